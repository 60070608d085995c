// Time of the plan marks of every span on a skewed deck of six girders and
// five spans with two main-bar and two distribution cycles and about 500
// plan bars in every plan list (the test bridge of known geometry, with the
// hand-made stores of the schedule tests, every shape used on both faces).
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/ScheduleFakeBridge.h"

#include <cmath>

namespace
{
void BM_MakeRebarMarkPosPlanAllSpans(benchmark::State& state)
{
	velmo_test::CScheduleFakeDeck f;
	f.m_pBridge->m_nGirders = 6;
	f.m_pBridge->m_nSpans = 5;
	// Six supports 6000 apart over the 30 m slab.
	f.m_pBridge->m_bx = {{1000.0, 0, 0},  {7000.0, 1, 0},  {13000.0, 2, 0},
	                     {19000.0, 3, 0}, {25000.0, 4, 0}, {31000.0, 5, 0}};
	f.m_pBridge->m_support = {0, 1, 2, 3, 4, 5};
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
	for (long sec = 0; sec <= 3; ++sec)
		if (CRimvoData::CycleStore* pCycles = f.m_deck.GetRebarCycleBySection(sec))
			for (_REBAR_CYCLE& c : *pCycles)
				for (int k = 0; k < 3; ++k)
				{
					c.m_dArrValue3.Add(1.0);
					c.m_dArrValue4.Add(1.0);
				}
	for (double d : {5000.0, 2000.0, 4000.0, 2000.0, 4000.0, 2000.0, 4000.0, 2000.0, 4000.0, 1000.0, 0.0})
		f.m_deck.m_arrLengthPlanCut.Add(d);
	const long nSpans = f.m_pBridge->m_nSpans;
	for (auto _ : state)
	{
		for (long n = 0; n < nSpans; ++n)
			f.m_deck.MakeRebarMarkPosPlan(n, 50.0);
		benchmark::DoNotOptimize(f.m_deck.m_arrMarkPosPlan[0].size());
	}
	size_t nEntries = 0;
	for (long n = 0; n < nSpans; ++n)
		nEntries += f.m_deck.m_arrMarkPosPlan[n].size();
	state.counters["entries"] = static_cast<double>(nEntries);
}
BENCHMARK(BM_MakeRebarMarkPosPlanAllSpans)->Unit(benchmark::kMillisecond);
}  // namespace
