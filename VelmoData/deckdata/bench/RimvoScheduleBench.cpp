// Time of the deck bar schedule rebuild on a skewed deck of six girders and
// five spans with two main-bar and two distribution cycles and about 500
// plan bars in every plan list (the test bridge of known geometry, with
// the hand-made stores of the schedule tests).
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/ScheduleFakeBridge.h"

#include <cmath>

namespace
{
void BM_MakeRebarJewon(benchmark::State& state)
{
	velmo_test::CScheduleFakeDeck f;
	f.m_pBridge->m_nGirders = 6;
	f.m_pBridge->m_nSpans = 5;
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	f.m_pBridge->m_vAngStt = CDPoint(std::cos(a), std::sin(a));
	f.m_pBridge->m_vAngEnd = CDPoint(std::cos(a), std::sin(a));
	velmo_test::DeckStoreOptions o;
	o.nMainCycles = 2;
	o.nBeryukCycles = 2;
	o.bSecondLowerLayer = true;
	o.bHunchShapes = true;
	o.nPlanBars = 28;  // 2 cycles x 3 zones x 3 shapes x 28 = 504 bars per face
	o.nSkewPlanBars = 500;
	f.Fill(o);
	for (int i = 0; i < 4; ++i)
		if (f.m_deck.m_arrCTCSabogang[i].GetSize() == 0)
			f.m_deck.m_arrCTCSabogang[i].Add(CDPoint(10.0, 125.0));
	for (auto _ : state)
	{
		f.m_deck.MakeRebarJewon();
		benchmark::DoNotOptimize(f.m_deck.m_arrRebarJewon.GetSize());
	}
	state.counters["rows"] = static_cast<double>(f.m_deck.m_arrRebarJewon.GetSize());
	state.counters["planBarsUpper"] = static_cast<double>(f.m_deck.m_arrRebarPlanMain[0][0].size());
}
BENCHMARK(BM_MakeRebarJewon)->Unit(benchmark::kMillisecond);
}  // namespace
