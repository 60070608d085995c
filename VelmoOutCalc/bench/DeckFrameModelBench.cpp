// Chapter 3 of the report for a deck designed on its frame model: the deck
// model of the shared turnover-girder fixture (4 girders, 3 spans) built
// and solved once, then the nine frame-model sheets written into the
// template book and computed.  (The 6-girder, 5-span variant is timed in
// DeckChapterBench.)
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"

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
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	const struct
	{
		const char* szSheet;
		void (CXLDesignFloor::*pfn)();
	} steps[] = {{"3. 바닥판 설계", &CXLDesignFloor::WriteFemDesignData},
	             {"3.3 하중산정", &CXLDesignFloor::WriteFemLoadCalc},
	             {"3.4 단면력 집계(1)", &CXLDesignFloor::WriteFemForceSummary},
	             {"3.5 프리스트레스의 손실(1)", &CXLDesignFloor::WriteFemPrestressLoss},
	             {"3.6 바닥판 슬래브 응력 검토", &CXLDesignFloor::WriteFemSlabStress},
	             {"3.7 극한하중에 대한 단면검토", &CXLDesignFloor::WriteFemUltimateCheck},
	             {"3.8 정착구 설계", &CXLDesignFloor::WriteFemAnchorageDesign},
	             {"3.9 내부 지점부 주장률 검토", &CXLDesignFloor::WriteFemSupportRebarRatio},
	             {"3.11 거더 단부 바닥판의 보강", &CXLDesignFloor::WriteFemGirderEndSlab}};
	for (auto _ : state)
	{
		CXLControl xl;
		if (!velmo_bench::OpenTemplateBook(state, xl, "Calcbook1-1.dll"))
			return;
		pFloor->m_pXL = &xl;
		for (const auto& s : steps)
		{
			xl.SetActiveSheet(s.szSheet);
			(pFloor->*s.pfn)();
		}
		xl.Recalculate();
		pFloor->m_pXL = nullptr;
	}
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	state.counters["elements"] = (double)pFEM->GetElementSize();
}
BENCHMARK(BM_DeckFrameModelChapter)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace deck_frame_model_bench
