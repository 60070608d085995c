// The weld chapter on a 6-girder, 5-span bridge (every girder section of
// the frame model in both tables, the two support stiffener blocks), and
// the web connection with its figure and the web splice plates of the 8
// field splices of the 4-girder sample bridge, pictures on.
#include "VelmoOutCalc/joint/XLSpliceCheck.h"
#include "VelmoOutCalc/joint/XLWeldingCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <QApplication>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSplice.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace weld_chapter_bench
{
struct Solved : velmo_bench::ReportBridge
{
	// Frame model with empty results (the tables are written all the same).
	void Finish()
	{
		velmo_test::GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		if (!velmo_bench::MakeFrameResults(dm, *calc, {0L, 1L, 2L, 3L}))
			return;
		MakeReport();
	}
};

void BM_WeldChapterOnZeroForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	Solved b;
	const double dStt = velmo_test::kFixtureSupportSta[0];
	const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
	std::vector<double> sta;
	for (long j = 0; j <= 5; ++j)
		sta.push_back(dStt + dLen / 5 * j);
	velmo_test::MakeVariantBridge(b.dm, 6, 5, sta);
	b.Finish();
	if (!b.bReady)
	{
		state.SkipWithError("no frame model");
		return;
	}
	CXLWeldingCheck* pWeld = b.report->GetWeldingCheck();
	for (auto _ : state)
	{
		CXLControl xl;
		if (!xl.NewXL())
		{
			state.SkipWithError("no book");
			return;
		}
		pWeld->m_pXL = &xl;
		pWeld->WriteWeld();
		xl.Recalculate();
		state.counters["rows"] = (double)pWeld->m_nRow;
	}
}
BENCHMARK(BM_WeldChapterOnZeroForces)->Unit(benchmark::kSecond)->Iterations(3);

void BM_SpliceWebSubSectionsOnZeroForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	Solved b;
	velmo_test::MakeSampleGirderBridge(b.dm, 90.0);
	b.Finish();
	if (!b.bReady)
	{
		state.SkipWithError("no frame model");
		return;
	}
	std::vector<CPlateBasicIndex*> splices;
	for (long g = 0; g < b.dm.GetBridge()->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = b.dm.GetBridge()->GetGirder(g);
		pGir->MakeSplice(2);
		pGir->SetLKPOS(LK_SPLICE);
		for (double s : velmo_test::kFixtureSpliceSta)
			if (CPlateBasicIndex* pBx = pGir->GetBxByStation(s, BX_SPLICE); pBx && pBx->GetSplice())
			{
				CPlateSplice* p = pBx->GetSplice();
				p->SetmB(1);
				p->SetmD(80.0);
				p->SetmE(2);
				p->SetmF(90.0);
				p->SetsB(1);
				p->SetsE(6);
				p->SetsF(100.0);
				p->SetWebType(1);
				splices.push_back(pBx);
			}
	}
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CXLSpliceCheck* pSplice = b.report->GetSpliceCheck();
	CVelmoOutCalcXL* pCell = b.report->GetVelmoOutCalcXL();
	pSplice->SetSpliceCheckSource([](long, long, CXLSpliceCheck::SpliceCheckValues&) {});
	for (auto _ : state)
	{
		CXLControl xl;
		if (!xl.NewXL())
		{
			state.SkipWithError("no book");
			return;
		}
		pSplice->m_pXL = &xl;
		pSplice->m_nRow = 1;
		for (CPlateBasicIndex* pBx : splices)
		{
			pCell->ClearCellNames();
			long r = pSplice->m_nRow;
			for (const char* szName : {"DesignFs_CP", "DesignFs_TS", "Ss_SP", "Sv_SP", "Mt_SP", "faBoltTotal_SP",
			                           "Ms_SP", "Mv_SP", "dYQs_CP", "dYQs_TS", "dYQv_CP", "dYQv_TS", "FlangeT_CP",
			                           "FlangeT_TS", "Is_SP", "Iv_SP", "ALLOW_COMP", "ALLOW_TENSION"})
				pCell->SetXLNumber(&xl, 100.0, &r, "AD", "AD", 1, 0, 9, 0, 0, szName, 3);
			pSplice->WriteWebConnection(pBx);
			pSplice->WriteWebSplicePlateStress(pBx);
		}
		xl.Recalculate();
		state.counters["splices"] = (double)splices.size();
		state.counters["rows"] = (double)pSplice->m_nRow;
	}
}
BENCHMARK(BM_SpliceWebSubSectionsOnZeroForces)->Unit(benchmark::kSecond)->Iterations(3);
}  // namespace weld_chapter_bench
