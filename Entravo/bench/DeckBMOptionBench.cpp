// Time to fill each detail grid of the deck quantity options (one builder
// per quantity item) and to rebuild the summary text, on the 3-span,
// 4-girder sample bridge.  Reported in microseconds.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/deckdesign/DeckBMOptionDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <benchmark/benchmark.h>

namespace deck_bmoption_bench
{
struct OptionProject
{
	OptionProject()
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		frame.Show(30069);
		pStep = std.GetDeckBMOptionDlg();
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CDeckBMOptionDlg* pStep = nullptr;
};

// Argument: the item's button; the item's builder runs on every click.
void BM_FillItemGrid(benchmark::State& state)
{
	OptionProject p;
	if (p.pStep == nullptr || p.pStep->GetWindow() == nullptr)
	{
		state.SkipWithError("the step has no window");
		return;
	}
	const long nCode = (long)state.range(0);
	const UINT nID = CDeckBMOptionDlg::kItemButtons[nCode - CDeckBMOptionDlg::kFirstItem].nID;
	for (auto _ : state)
		p.pStep->OnItemClicked(nID);
	state.counters["rows"] = (double)p.pStep->GetGrid().GetRowCount();
}
BENCHMARK(BM_FillItemGrid)->DenseRange(1001, 1029)->Unit(benchmark::kMicrosecond);

void BM_SummaryAndButtons(benchmark::State& state)
{
	OptionProject p;
	if (p.pStep == nullptr || p.pStep->GetWindow() == nullptr)
	{
		state.SkipWithError("the step has no window");
		return;
	}
	for (auto _ : state)
		p.pStep->SetDataInit();
}
BENCHMARK(BM_SummaryAndButtons)->Unit(benchmark::kMicrosecond);
}
