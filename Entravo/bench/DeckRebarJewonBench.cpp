// Time of the rebar schedule step: Defaults (the schedule made anew with
// twenty locked records put back in their places) and the filling of the
// main-bar tab (grid rows, number texts, row colours, hidden columns and
// the weight label).  On the sample bridge (3 spans over 4 girders) and on
// 5 spans over 6 girders; reported in milliseconds.
#include "Entravo/deckrebar/tests/DeckRebarJewonFixture.h"

#include <benchmark/benchmark.h>

namespace deck_rebar_jewon_bench
{
using deck_main_fixture::Kind;
using deck_rebar_jewon_fixture::BridgeKind;
using deck_rebar_jewon_fixture::JewonProject;

Kind JewonBenchKind(const benchmark::State& state)
{
	return state.range(0) == 0 ? Kind::kThreeSpans : Kind::kFiveSpansSixGirders;
}

void BM_RebarJewonDefaultWithLocks(benchmark::State& state)
{
	JewonProject p(BridgeKind::kPlate, JewonBenchKind(state));
	CRimvoData* pDeck = p.Deck();
	const INT_PTR nLocks = std::min<INT_PTR>(20, pDeck->m_arrRebarJewon.GetSize());
	for (INT_PTR i = 0; i < nLocks; ++i)
		pDeck->m_arrRebarJewon[i]->m_bLock = 1;
	for (auto _ : state)
		p.s->SetDataDefault();
	state.counters["records"] = static_cast<double>(pDeck->m_arrRebarJewon.GetSize());
}
BENCHMARK(BM_RebarJewonDefaultWithLocks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RebarJewonMainTabInit(benchmark::State& state)
{
	JewonProject p(BridgeKind::kPlate, JewonBenchKind(state));
	for (auto _ : state)
		p.s->SetDataInit();
	state.counters["rows"] = static_cast<double>(p.s->GetGrid().GetRowCount() - 1);
}
BENCHMARK(BM_RebarJewonMainTabInit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace deck_rebar_jewon_bench
