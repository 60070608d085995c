// Time to draw the deck rebar plan on a six-girder, five-span bridge with
// generated deck data: one page per span (zones, both faces with laps,
// marks, distribution bars, bubbles) and the whole plan.
#include "VelmoDBDraw/deckrebar/tests/DeckPlanPage.h"

#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"

#include <benchmark/benchmark.h>

namespace deck_plan_rebar_bench
{
struct PlanBenchDeck
{
	CDataManage dm;
	PlanBenchDeck()
	{
		velmo_bench::MakeSpansGirderBridge(dm, velmo_bench::kDeckBenchSpans, velmo_bench::kDeckBenchGirders, 90.0,
		                                   false);
		CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
		velmo_test::SetDeckLayoutInputs(*pDeck);
		velmo_test::RunDeckLayoutPass(*pDeck);
		pDeck->MakeRebarJewon();
		velmo_test::SetDeckPlanPicks(*pDeck);
	}
};

void DeckPlanPage(benchmark::State& state)
{
	PlanBenchDeck deck;
	const long nJigan = static_cast<long>(state.range(0));
	long nEtt = 0;
	for (auto _ : state)
	{
		CDavaro page;
		page.SetScaleDim(100.0);
		velmo_test::DrawDeckPlanPage(&deck.dm, page, nJigan);
		nEtt = page.GetEttCount();
		benchmark::DoNotOptimize(nEtt);
	}
	state.counters["entities"] = static_cast<double>(nEtt);
}

void DeckPlanWhole(benchmark::State& state)
{
	PlanBenchDeck deck;
	for (auto _ : state)
	{
		CDavaro page;
		page.SetScaleDim(100.0);
		for (long j = 0; j < velmo_bench::kDeckBenchSpans; ++j)
			velmo_test::DrawDeckPlanPage(&deck.dm, page, j);
		benchmark::DoNotOptimize(page.GetEttCount());
	}
}

BENCHMARK(DeckPlanPage)->DenseRange(0, velmo_bench::kDeckBenchSpans - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(DeckPlanWhole)->Unit(benchmark::kMillisecond);
}  // namespace deck_plan_rebar_bench
