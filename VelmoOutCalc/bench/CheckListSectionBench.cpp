// The check list's section stress sheets (item 4, acting and ultimate
// stresses) and its weld sheet (item 7) on a 6-girder bridge of five spans
// with frame results whose sign changes every third element and the field
// splices of the sample bridge on every girder.  Reported: seconds per
// sheet pair and the rows written.
#include <benchmark/benchmark.h>

#include "VelmoOutCalc/bench/BenchBridge.h"
#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Kelvo/FrameSection.h>
#include <VelmoCalc/analysis/ResultArray.h>
#include <VelmoCalc/stress/DanMyunProp.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace checklist_section_bench
{
struct CheckedBridge
{
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> report;
	bool bReady = false;

	CheckedBridge()
	{
		std::vector<double> cross;
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		for (long i = 0; i <= 25; ++i)
			cross.push_back(dStt + dLen / 25 * i);
		velmo_test::MakeVariantBridge(dm, 6, 5, cross);
		velmo_test::GivePlates(dm);
		GiveFlangeChanges();
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			pGir->MakeSplice(2);
			pGir->SetLKPOS(LK_SPLICE);
		}
		dm.GetCalcData()->SetWindLoad(1);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		CFemModelingCalc fem(&dm, calc.get());
		if (!fem.MakeFrameModeling())
			return;
		// One section check position for each girder section of the model.
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
			dm.GetCalcData()->GetSectionTypeList().Add(CVector(0, dStt, (double)(k + 1)));
		const long nElem = pFEM->GetElementSize();
		calc->MakeResultArray(4);
		for (long n = 0; n < 4; ++n)
			calc->m_arrModelingResult[(size_t)n]->MakeElementResult(nElem);
		// Moments (kN·m) and shears (kN): steel and composite dead load,
		// live maximum and minimum.
		for (long e = 0; e < nElem; ++e)
		{
			const double s = e % 3 == 0 ? -1.0 : 1.0;
			for (int k = 0; k < 5; ++k)
			{
				calc->GetModelingResult(0)->GetElementResult(e)->m_dValue[0][4][k] = 900.0 * s;
				calc->GetModelingResult(0)->GetElementResult(e)->m_dValue[0][0][k] = 300.0;
				calc->GetModelingResult(2)->GetElementResult(e)->m_dValue[6][4][k] = 500.0 * s;
				calc->GetModelingResult(3)->GetElementResult(e)->m_dValue[7][4][k] = s > 0 ? 800.0 : 100.0;
				calc->GetModelingResult(3)->GetElementResult(e)->m_dValue[8][4][k] = s > 0 ? -100.0 : -800.0;
			}
		}
		GiveSectionRecords(pFEM);
		report = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		bReady = true;
	}
	// The upper and lower flanges thicken over the supports: the flange
	// plates change at every support, so the frame model has several
	// girder sections along each girder.
	void GiveFlangeChanges()
	{
		const long nSpans = dm.GetBridge()->m_nQtyJigan;
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			for (long j = 1; j < nSpans; ++j)
				if (CPlateBasicIndex* pBx = pGir->GetBxOnJijum(j))
					pBx->AddFlag(BX_UPPERFLANGE | BX_LOWERFLANGE);
			for (long nRow = 0; nRow < 2; ++nRow)
			{
				pGir->MakeFactChain(nSpans, nRow);
				pGir->SetLKPOS(nRow);
				for (long i = 0; i < nSpans; ++i)
				{
					CPlateFactChain* p = pGir->GetFactChain(nRow, i);
					p->m_dWidth = nRow == 0 ? 400.0 : 500.0;
					p->m_dThick = (nRow == 0 ? 20.0 : 24.0) + 4.0 * (i % 3);
				}
			}
			pGir->SetPOSAndEachPointer();
		}
	}

	// Every girder uses every girder section of the model, one stretch each
	// between its first and its last support, as the stress preparation
	// records them.
	void GiveSectionRecords(CFEMManage* pFEM)
	{
		std::vector<long> numbers;
		for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
			if (pFEM->GetFrameSection(k)->m_nKind == 0)
				numbers.push_back(std::atol(pFEM->GetFrameSection(k)->m_szName));
		if (numbers.empty())
			return;
		const long nGirders = dm.GetBridge()->GetGirdersu();
		calc->m_vByundanInfo.assign((size_t)nGirders, {});
		for (long g = 0; g < nGirders; ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			const double dStt = pGir->GetBxOnJijum(0)->GetStation();
			const double dEnd = pGir->GetBxOnJijum(dm.GetBridge()->m_nQtyJigan)->GetStation();
			const size_t n = numbers.size();
			for (size_t k = 0; k <= n; ++k)
			{
				CDanMyunProp rec(calc.get(), pGir->GetBxByStation(dStt + (dEnd - dStt) * k / n, BX_CROSSBEAM_VBRACING));
				rec.m_JewonRight.m_nIndex = numbers[k < n ? k : n - 1];
				rec.m_JewonRight.m_bUsed = 1;
				calc->m_vByundanInfo[(size_t)g].push_back(rec);
			}
		}
	}
};

template <class Write>
void RunSheets(benchmark::State& state, Write write)
{
	velmo_bench::EnsureApp();
	CheckedBridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no frame model");
		return;
	}
	CXLCheckListSection* pSheet = b.report->GetXLCheckListSection();
	for (auto _ : state)
	{
		CXLControl xl;
		if (!xl.NewXL())
		{
			state.SkipWithError("no book");
			return;
		}
		pSheet->m_pXL = &xl;
		state.counters["rows"] = (double)write(xl, pSheet);
		state.counters["sections"] = (double)b.calc->GetModelingFemData(0)->GetFrameSectionSize();
		xl.Recalculate();
	}
}

// Item 4: both sheets, each on a sheet of its own as the driver prepares them.
void BM_CheckListSectionStressesOnMadeUpForces(benchmark::State& state)
{
	RunSheets(state, [](CXLControl& xl, CXLCheckListSection* pSheet) {
		pSheet->WriteActingStressCheck();
		const long nActing = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetRowCount();
		xl.AddSheet();
		pSheet->WriteUltimateStressCheck();
		const long nUltimate = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetRowCount();
		return nActing * 10000 + nUltimate;
	});
}
BENCHMARK(BM_CheckListSectionStressesOnMadeUpForces)->Unit(benchmark::kSecond)->Iterations(3);

// Item 7: both weld tables over every girder section of the frame model.
void BM_CheckListWeldsOnMadeUpForces(benchmark::State& state)
{
	RunSheets(state, [](CXLControl&, CXLCheckListSection* pSheet) {
		pSheet->WriteWeldCheck();
		return pSheet->m_nRow;
	});
}
BENCHMARK(BM_CheckListWeldsOnMadeUpForces)->Unit(benchmark::kSecond)->Iterations(3);
}  // namespace checklist_section_bench
