// The whole deck chapter of report part 1 on a 6-girder, 5-span turnover-girder
// bridge from the fixture's builder, in seconds per round: each round opens
// the template book, runs the chapter's writers in the report driver's order
// and computes the book.
//   - by strips, the slab prestressed transversely without its frame model:
//     both cantilevers, the centre span, prestress losses with the slab
//     stresses, the ultimate check, the support region, the distribution
//     rebar and the anchorage zone;
//   - on the deck frame model (built and solved once, before the rounds):
//     the nine frame-model sheets.
// And report part 1 as a person runs it, through the report driver on its
// worker thread into a saved book, on both paths: cover, contents, design
// conditions, section assumption and the deck chapter, the book saved.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"
#include "VelmoOutCalc/bench/DeckBench.h"
#include "VelmoOutCalc/deck/tests/CantileverBars.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemCantileverCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/SlabApp.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <testsupport/ScratchDir.h>

#include <mfc/AfxMessage.h>
#include <mfc/ThreadWorkOwner.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace deck_chapter_bench
{

// The six-girder bridge with its slab edges where the slab's widths put them,
// transverse strands, the deck's bars and spans, and the prestressed switch.
void MakeBridge(CDataManage& dm)
{
	velmo_bench::MakeEvenSpanBridge(dm, 6, 5);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->GetSlabLeft()->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - pBridge->m_dWidthSlabLeft;
	pBridge->GetSlabRight()->m_dGirderCenter =
	    pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter + pBridge->m_dWidthSlabRight;
	pBridge->m_dSlab[0] = pBridge->m_dSlab[2] = 200.0;
	pBridge->SetTendonOn(TRUE);
	pBridge->SetTendonHeightLeft(150.0);
	pBridge->SetTendonHeightRight(150.0);
	pBridge->m_nDeckReport = 1;
	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_dTendonCTC = 600.0;
	deck_cantilever_fixture::GiveDeckBars(pCalc, 3);
	const double dSpan[3] = {1200.0, 1300.0, 2700.0};
	for (long n = 0; n < 3; ++n)
		deck_record::Span(pCalc, n) = dSpan[n];
	for (int i = 0; i < 2; ++i)
	{
		deck_record::ISupIndex(pCalc, i) = 1;
		deck_record::ISupText(pCalc, i) = "16";
		deck_record::ISupSpacing(pCalc, i) = 125.0;
	}
}

void BM_DeckChapterByStrips(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	MakeBridge(dm);
	CVelmoOutCalcStd report(&dm, nullptr, nullptr);
	CXLDesignFloor* pFloor = report.GetDesignFloor();
	const bool bRan = velmo_bench::TimeDeckSheets(state, pFloor, [&](CXLControl& xl) {
		auto templ = [&](const char* szTemplate, const char* szName) {
			xl.SetActiveSheet(szTemplate);
			xl.SheetMoveCopy(0, 0, szName);
		};
		auto added = [&](const char* szName) {
			xl.AddSheet();
			xl.SetSheetName(szName);
		};
		pFloor->WriteCantilever(1);
		pFloor->WriteCantilever(0);
		added("3.3 중앙지간부");
		pFloor->WriteCenterSpan();
		templ("3.4 프리스트레스의 손실", "3.3 프리스트레스의 손실");
		long nRow = pFloor->WritePrestressLoss();
		pFloor->WriteSlabStressCheck(&nRow);
		templ("3.7 극한하중에 대한 단면검토", "3.5 극한하중에 대한 단면검토");
		pFloor->WriteUltimateCheck();
		added("3.6 지점부 바닥판검토");
		pFloor->WriteSupportRebarRatio();
		added("3.7 바닥판 배력 철근량산정");
		pFloor->WriteDistributionRebar("3.7 바닥판 배력 철근량산정");
		templ("3.10 정착부 보강 설계", "3.8 정착부 보강 설계");
		pFloor->WriteAnchorageReinforcement();
	});
	if (!bRan)
		return;
	state.counters["girders"] = 6;
	state.counters["spans"] = 5;
}
BENCHMARK(BM_DeckChapterByStrips)->Unit(benchmark::kSecond)->Iterations(5);

void BM_DeckChapterOnTheFrameModel(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	MakeBridge(dm);
	CVelmoCalcStd calc(&dm);
	CFemCantileverCalc deck(&dm, &calc);
	if (!deck.MakeCantileverModeling(0))
	{
		state.SkipWithError("the deck model is not built");
		return;
	}
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	velmo_test::ScratchDir dir("deck-chapter-bench");
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	CLoadMidasOutput reader(pFEM);
	if (!CSolverDriver::RunModel(*pFEM, szOut, szError) || !reader.LoadData(szOut))
	{
		state.SkipWithError(("the deck model is not solved: " + std::string(szError)).c_str());
		return;
	}
	CVelmoOutCalcStd report(&dm, &calc, nullptr);
	CXLDesignFloor* pFloor = report.GetDesignFloor();
	if (!pFloor->HasSolvedDeckModel())
	{
		state.SkipWithError("the deck model has no results");
		return;
	}
	velmo_bench::TimeFrameModelSheets(state, pFloor);
	state.counters["elements"] = (double)pFEM->GetElementSize();
}
BENCHMARK(BM_DeckChapterOnTheFrameModel)->Unit(benchmark::kSecond)->Iterations(5);

// The driver's posts are not looked at.
struct DeckChapterBench_QuietOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

// Report part 1 by the report driver into book.xlsx of dir, once per round;
// false (the benchmark stopped) where a run fails.  The message boxes of a
// run (the warning of a deck without its solved model) are answered OK.
bool DeckChapterBench_TimePartOne(benchmark::State& state, CVelmoOutCalcStd& report, const velmo_test::ScratchDir& dir)
{
	long nBoxes = 0;
	AfxMessageBoxHandler old = AfxSetMessageBoxHandler([&](const CString&, const CString&, UINT) {
		++nBoxes;
		return IDOK;
	});
	CVelmoOutExcel* pDriver = report.GetVelmoOutExcel();
	const std::filesystem::path path = dir.Path() / "book.xlsx";
	bool bOk = true;
	for (auto _ : state)
	{
		CDWordArray arr;
		arr.Add(1);
		pDriver->m_bSplitBooks = 0;
		pDriver->m_strBookFile[0] = path.c_str();
		pDriver->SetRunChoice(0, arr, 0);
		pDriver->Abort(FALSE);
		DeckChapterBench_QuietOwner owner;
		if (!pDriver->Begin(&owner, WM_REPORT_PROGRESS))
		{
			bOk = false;
			break;
		}
		pDriver->WaitForWork();
		if (pDriver->GetResult() != 0u || !std::filesystem::exists(path))
		{
			bOk = false;
			break;
		}
	}
	AfxSetMessageBoxHandler(old);
	if (!bOk)
		state.SkipWithError("report part 1 did not run to its end");
	// Message boxes per run: 1 for the warning of a deck without its model.
	state.counters["messages"] = state.iterations() > 0 ? (double)nBoxes / (double)state.iterations() : 0.0;
	return bOk;
}

void BM_ReportPartOneByStrips(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	MakeBridge(dm);
	CVelmoCalcStd calc(&dm);
	CVelmoOutCalcStd report(&dm, &calc, nullptr);
	velmo_test::ScratchDir dir("deck-part-one-bench");
	DeckChapterBench_TimePartOne(state, report, dir);
}
// The run is on the driver's worker thread: the time is the elapsed time.
BENCHMARK(BM_ReportPartOneByStrips)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

void BM_ReportPartOneOnTheFrameModel(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	MakeBridge(dm);
	CVelmoCalcStd calc(&dm);
	CFemCantileverCalc deck(&dm, &calc);
	velmo_test::ScratchDir dir("deck-part-one-bench");
	CFEMManage* pFEM = deck.MakeCantileverModeling(0) ? calc.GetCantileverFemData(0) : nullptr;
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	if (pFEM == nullptr || !CSolverDriver::RunModel(*pFEM, szOut, szError) || !CLoadMidasOutput(pFEM).LoadData(szOut))
	{
		state.SkipWithError(("the deck model is not solved: " + std::string(szError)).c_str());
		return;
	}
	CVelmoOutCalcStd report(&dm, &calc, nullptr);
	if (!report.GetDesignFloor()->HasSolvedDeckModel())
	{
		state.SkipWithError("the deck model has no results");
		return;
	}
	DeckChapterBench_TimePartOne(state, report, dir);
	state.counters["elements"] = (double)pFEM->GetElementSize();
}
BENCHMARK(BM_ReportPartOneOnTheFrameModel)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace deck_chapter_bench
