// Chapters 9.1 to 11 of the report (fatigue, deflection, camber and the
// expansion joints; the shear connector chapter left out) on a 6-girder,
// 5-span bridge with fatigue-load forces and deflection results, written
// into the template book.
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/stiff/XLEtcCheck.h"
#include "VelmoOutCalc/stiff/XLUsingCheck.h"

#include "VelmoOutCalc/bench/BenchBridge.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <QApplication>
#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/CalcData.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace serviceability_bench
{
constexpr long kGirders = 6, kSpans = 5;

struct Bridge : velmo_bench::ReportBridge
{
	Bridge()
	{
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		velmo_bench::MakeEvenSpanBridge(dm, kGirders, kSpans);
		velmo_test::GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		if (!velmo_bench::MakeFrameResults(dm, *calc))
			return;
		// Fatigue-load ranges (model 3 slots 13 to 16) and the deflections.
		CFEMManage* p3 = calc->GetModelingFemData(3);
		for (long e = 0; e < p3->GetElementSize(); ++e)
			for (int nSlot = 13; nSlot <= 16; ++nSlot)
				for (int c : {0, 4})
					for (int k = 0; k < 5; ++k)
						calc->GetModelingResult(3)->GetElementResult(e)->m_dValue[nSlot][c][k] =
						    (nSlot % 2 ? 1.0 : -1.0) * (100.0 + e % 7);
		dm.GetCalcData()->SetFrameResultFlag(1, 1);
		p3->m_szLCName.Add("DESIGN MIN");
		const long nCase = p3->GetLoadCaseIndex("DESIGN MIN");
		for (long j = 0; j < p3->GetJointSize(); ++j)
			p3->GetJoint((WORD)j)->MakeResultForce(nCase)->m_vDisp.z = -0.001 * (j % 11);
		CDesignExpansionJoint* pJoint = calc->GetDesignExpansionJoint();
		for (const char* sz : {"A1", "A2"})
		{
			CExpansionJointData d;
			d.m_strName = sz;
			d.m_dLength1 = dLen / 2;
			d.m_dMoveAllow = 80.0;
			pJoint->InsertBridge(d);
		}
		MakeReport();
	}
};

void BM_ServiceabilityChaptersOnMadeUpForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no frame model");
		return;
	}
	CXLUsingCheck* pUsing = b.report->GetUsingCheck();
	CXLEtcCheck* pEtc = b.report->GetEtcCheck();
	for (auto _ : state)
	{
		CXLControl xl;
		if (!velmo_bench::OpenTemplateBook(state, xl, "Calcbook8.dll"))
			return;
		pUsing->SetXLControl(&xl);
		pEtc->SetXLControl(&xl);
		xl.SetActiveSheet("9.1 피로검토");
		pUsing->WriteFatigue();
		const long nFatigueRows = pUsing->m_nRow;
		xl.SetActiveSheet("9.2 처짐검토");
		pUsing->WriteDeflection();
		xl.SetActiveSheet("10. 솟음");
		pEtc->WriteCamber();
		xl.SetActiveSheet("11. 신축이음검토(정밀식)");
		pEtc->WriteExpansionJoint(0);
		xl.SetActiveSheet("11. 신축이음검토(간편식)");
		pEtc->WriteExpansionJoint(1);
		xl.Recalculate();
		state.counters["fatigue_rows"] = (double)nFatigueRows;
	}
}
BENCHMARK(BM_ServiceabilityChaptersOnMadeUpForces)->Unit(benchmark::kSecond)->Iterations(3);
}  // namespace serviceability_bench
