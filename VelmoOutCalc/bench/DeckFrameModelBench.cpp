// Chapter 3 of the report for a deck designed on its frame model: the deck
// model of the shared turnover-girder fixture (4 girders, 3 spans) built
// and solved once, then the nine frame-model sheets written into the
// template book and computed.  (The 6-girder, 5-span variant is timed in
// DeckChapterBench.)
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"
#include "VelmoOutCalc/bench/DeckBench.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemCantileverCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/SlabApp.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>
#include <testsupport/ScratchDir.h>

#include <benchmark/benchmark.h>

#include <string>

namespace deck_frame_model_bench
{

void BM_DeckFrameModelChapter(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	// Slab edges 1.2 m outside the outer girders.
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->GetSlabLeft()->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - 1200.0;
	pBridge->GetSlabRight()->m_dGirderCenter = pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter + 1200.0;
	dm.GetBridge()->m_dSlab[0] = dm.GetBridge()->m_dSlab[2] = 200.0;
	dm.GetBridge()->SetTendonOn(TRUE);
	dm.GetBridge()->SetTendonHeightLeft(150.0);
	dm.GetBridge()->SetTendonHeightRight(150.0);
	dm.GetCalcData()->m_dTendonCTC = 600.0;
	CVelmoCalcStd calc(&dm);
	CFemCantileverCalc deck(&dm, &calc);
	if (!deck.MakeCantileverModeling(0))
	{
		state.SkipWithError("the deck model is not built");
		return;
	}
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	velmo_test::ScratchDir dir("deck-frame-bench");
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	CLoadMidasOutput reader(pFEM);
	if (!CSolverDriver::RunModel(*pFEM, szOut, szError) || !reader.LoadData(szOut))
	{
		state.SkipWithError(("the deck model is not solved: " + std::string(szError)).c_str());
		return;
	}
	CVelmoOutCalcStd report(&dm, &calc, nullptr);
	CXLDesignFloor* pFloor = report.GetDesignFloor();
	velmo_bench::TimeFrameModelSheets(state, pFloor);
	state.counters["elements"] = (double)pFEM->GetElementSize();
}
BENCHMARK(BM_DeckFrameModelChapter)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace deck_frame_model_bench
