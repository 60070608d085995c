// Time to fill each detail grid of the deck quantity options (one builder
// per quantity item) and to rebuild the summary text, on the 3-span,
// 4-girder sample bridge.  Reported in microseconds.
#include "Entravo/bench/StepBench.h"

#include "Entravo/deckdesign/DeckBMOptionDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <benchmark/benchmark.h>

namespace deck_bmoption_bench
{
struct OptionProject : entravo_bench::StepProject
{
	OptionProject() { velmo_test::MakeSampleGirderBridge(data, 90.0); }
	// The options step shown; nullptr, the benchmark stopped, without a window.
	CDeckBMOptionDlg* Open(benchmark::State& state)
	{
		return entravo_bench::OpenStep(state, *this, 30069) ? std.GetDeckBMOptionDlg() : nullptr;
	}
};

// Argument: the item's button; the item's builder runs on every click.
void BM_FillItemGrid(benchmark::State& state)
{
	OptionProject p;
	CDeckBMOptionDlg* pStep = p.Open(state);
	if (pStep == nullptr)
		return;
	const long nCode = (long)state.range(0);
	const UINT nID = CDeckBMOptionDlg::kItemButtons[nCode - CDeckBMOptionDlg::kFirstItem].nID;
	for (auto _ : state)
		pStep->OnItemClicked(nID);
	state.counters["rows"] = (double)pStep->GetGrid().GetRowCount();
}
BENCHMARK(BM_FillItemGrid)->DenseRange(1001, 1029)->Unit(benchmark::kMicrosecond);

void BM_SummaryAndButtons(benchmark::State& state)
{
	OptionProject p;
	CDeckBMOptionDlg* pStep = p.Open(state);
	if (pStep == nullptr)
		return;
	for (auto _ : state)
		pStep->SetDataInit();
}
BENCHMARK(BM_SummaryAndButtons)->Unit(benchmark::kMicrosecond);
}
