// Time of the deck model steps on the strands-on sample bridge (3 spans,
// 4 girders): building the deck model as the modeling defaults do, filling
// the combination grids, the "Civil" job of the run window (a copy of the
// model solved and written as "<base>_.anl") with the reading of its
// results, and filling the rebar grid of the strands-off deck.  Reported in
// milliseconds.
#include "Entravo/calc/ResultDlg.h"
#include "Entravo/deckdesign/CalcCantileverComboLoadDlg.h"
#include "Entravo/deckdesign/CalcCantileverRebarDlg.h"
#include "Entravo/deckdesign/tests/DeckModelBridge.h"
#include "Entravo/bench/StepBench.h"

#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "testsupport/ScratchDir.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <mfc/Archive.h>
#include <mfc/File.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace deck_model_steps_bench
{
// Times the deck model steps on bridges that each benchmark builds for itself before its timed
// loop, so making the bridge is not measured. DeckBenchProject fills the project data, and Build()
// puts the deck model into calc, where it is fetched as cantilever model 0. The combination and
// job benchmarks therefore call Build() before anything else touches that model, while the rebar
// grid runs without it. CopyOf hands separate models to the job and to the result reader, which
// leaves the one in calc as built.
struct DeckBenchProject : entravo_bench::StepProject
{
	explicit DeckBenchProject(bool bStrands)
	{
		deck_model_project::MakeDeckModelBridge(data, bStrands);
	}
	BOOL Build()
	{
		CFemCantileverCalc deck(&data, &calc);
		return deck.MakeCantileverModeling(0);
	}
};

// Copies a model by storing it to a memory file and loading the bytes into a new object, so the
// copy holds just what Serialize carries. The caller owns the result.
std::unique_ptr<CFEMManage> CopyOf(CFEMManage& fem)
{
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		fem.Serialize(ar);
		// CArchive buffers its writes; closing it flushes them, so the bytes taken below are
		// complete.
		ar.Close();
	}
	std::vector<BYTE> bytes = file.GetBufferCopy();
	auto p = std::make_unique<CFEMManage>();
	// The memory file reads straight from the vector's storage, so bytes must stay alive and
	// unresized until the load is finished.
	CMemFile in(bytes.data(), (UINT)bytes.size());
	CArchive ar(&in, CArchive::load);
	p->Serialize(ar);
	ar.Close();
	return p;
}

void BM_DeckModelBuild(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	DeckBenchProject p(true);
	for (auto _ : state)
		if (!p.Build())
			state.SkipWithError("the deck model was not built");
}
BENCHMARK(BM_DeckModelBuild)->Unit(benchmark::kMillisecond);

void BM_DeckComboGrids(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	DeckBenchProject p(true);
	p.Build();
	auto* pDlg = dynamic_cast<CCalcCantileverComboLoadDlg*>(entravo_bench::OpenStep(state, p, 30033));
	if (pDlg == nullptr)
		return;
	for (auto _ : state)
		pDlg->SetDataInit();
	state.counters["combinations"] = (double)p.calc.GetCantileverFemData(0)->GetComboSize();
}
BENCHMARK(BM_DeckComboGrids)->Unit(benchmark::kMillisecond);

void BM_DeckCivilJobAndReading(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	DeckBenchProject p(true);
	p.Build();
	CFEMManage* pFem = p.calc.GetCantileverFemData(0);
	velmo_test::ScratchDir dir("velmo-deckbench");
	const CString szInput = dir.File("Deck_.mct").c_str();
	CString szOutput = dir.File("Deck_.anl").c_str();
	for (auto _ : state)
	{
		// Ownership of the model passes to the run window, hence a fresh copy in each iteration.
		// Both CopyOf calls lie inside the loop and count towards the reported time.
		CResultDlg::SetCivilModel(szInput, CopyOf(*pFem));
		if (!CResultDlg::RunJob(dir.Path().string().c_str(), "Civil Deck_.mct", [](const CString&) {}))
			state.SkipWithError("the job failed");
		// The results go into a second copy, so no iteration starts from a model already filled by
		// the one before.
		auto pRead = CopyOf(*pFem);
		CLoadMidasOutput reader(pRead.get());
		if (!reader.LoadData(szOutput))
			state.SkipWithError("the results were not read");
	}
}
BENCHMARK(BM_DeckCivilJobAndReading)->Unit(benchmark::kMillisecond);

void BM_DeckRebarGrid(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	DeckBenchProject p(false);
	auto* pDlg = dynamic_cast<CCalcCantileverRebarDlg*>(entravo_bench::OpenStep(state, p, 30038));
	if (pDlg == nullptr)
		return;
	for (auto _ : state)
	{
		pDlg->SetGridRebar();
		pDlg->SetDataInit();
	}
}
BENCHMARK(BM_DeckRebarGrid)->Unit(benchmark::kMillisecond);
}  // namespace deck_model_steps_bench
