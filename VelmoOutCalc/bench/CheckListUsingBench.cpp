// The check list's cross-beam and bracing sheets (item 9) and its deflection
// sheet (item 11.2) on a 6-girder bridge of five spans with frame results:
// every element carries moments and shears, and the deflection model holds
// a downward deflection at every node.  Reported: seconds per item.
#include <benchmark/benchmark.h>

#include "VelmoOutCalc/bench/BenchBridge.h"
#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"
#include "VelmoOutCalc/checklist/XLCheckListUsing.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <DavaroRender/DavaroRenderer.h>
#include <Entravo/framework/GeneralBaseStd.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoCalc/analysis/ResultArray.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>

#include <memory>

namespace checklist_using_bench
{
constexpr long kGirders = 6, kSpans = 5;

struct Bridge : velmo_bench::ReportBridge
{
	std::unique_ptr<CGeneralBaseStd> input;

	Bridge()
	{
		velmo_bench::MakeEvenSpanBridge(dm, kGirders, kSpans);
		// Plate girders, the bridges the check list is written for.
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		dm.GetOwnGlobalOption()->SetDesignHeigtBase(1);
		velmo_test::GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		if (!velmo_bench::MakeFrameResults(dm, *calc))
			return;
		// Moments and shears of every slot, changing sign along the girders.
		for (long nKind : {0L, 2L, 3L})
		{
			CResultArray* pRes = calc->GetModelingResult(nKind);
			CFEMManage* pFEM = calc->GetModelingFemData(nKind);
			for (long e = 0; pRes && pFEM && e < pFEM->GetElementSize(); ++e)
			{
				const double f = (e % 3 == 0 ? -1.0 : 1.0) * (100.0 + 10.0 * (e % 7));
				auto& v = pRes->GetElementResult(e)->m_dValue;
				for (auto& slot : v)
					for (int k = 0; k < 5; ++k)
					{
						slot[0][k] = 0.4 * f;
						slot[4][k] = f;
					}
			}
		}
		dm.GetCalcData()->SetFrameResultFlag(0, 1);
		dm.GetCalcData()->SetFrameResultFlag(1, 1);
		CFEMManage* p3 = calc->GetModelingFemData(3);
		p3->m_szLCName.Add("DESIGN MIN");
		const long nCase = p3->GetLoadCaseIndex("DESIGN MIN");
		for (long j = 0; j < p3->GetJointSize(); ++j)
			p3->GetJoint((WORD)j)->MakeResultForce(nCase)->m_vDisp.z = -0.001 * (1 + j % 9);
		MakeReport();
		input = std::make_unique<CGeneralBaseStd>(&dm, calc.get());
		report->m_pGeneralBaseStd = input.get();
	}
	~Bridge()
	{
		if (report)
			report->m_pGeneralBaseStd = nullptr;
	}
};

int RowCount(CXLControl& xl)
{
	return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetRowCount();
}

void BM_CrossBeamItemOnMadeUpForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no bridge");
		return;
	}
	CXLCheckListCrossBeam* p = b.report->GetXLCheckListCrossBeam();
	for (auto _ : state)
	{
		CXLControl xl;
		xl.NewXL();
		p->m_pXL = &xl;
		p->WriteCrossBeamCheck();
		const int nRows = RowCount(xl);
		xl.AddSheet();
		p->WriteBracingCheck();
		state.counters["rows"] = nRows + RowCount(xl);
	}
	p->m_pXL = nullptr;
}
BENCHMARK(BM_CrossBeamItemOnMadeUpForces)->Unit(benchmark::kSecond)->Iterations(3);

void BM_DeflectionItemOnMadeUpForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDavaroRenderer::Install();
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no bridge");
		return;
	}
	CXLCheckListUsing* p = b.report->GetXLCheckListUsing();
	for (auto _ : state)
	{
		CXLControl xl;
		xl.NewXL();
		p->m_pXL = &xl;
		p->WriteDeflectionCheck();
		state.counters["rows"] = RowCount(xl);
		state.counters["pictures"] = (double)xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures.size();
	}
	p->m_pXL = nullptr;
	CXLControl::RemoveTmpFiles();
}
BENCHMARK(BM_DeflectionItemOnMadeUpForces)->Unit(benchmark::kSecond)->Iterations(3);
}  // namespace checklist_using_bench
