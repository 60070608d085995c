// Time of the main-bar, skew-zone and skew reinforcing-bar spacing tables
// on a curved, skewed bridge of six girders and five spans: the sample
// girder bridge turned to 60 degrees, widened to six girders 3,000 apart
// over five spans of 20,000, on an alignment with one circular curve of
// R 300 m over the bridge.
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"

#include <cmath>

namespace
{
void SetSpacingInputs(CRimvoData* pDeck)
{
	pDeck->m_dCTCRebar[0][0] = 250.0;
	pDeck->m_dCTCRebar[2][0] = 125.0;
	pDeck->m_dCTCRebar[2][2] = 125.0;
	pDeck->m_dCTCRebar[6][2] = 250.0;
	pDeck->m_dLengthDanbuStt = pDeck->m_dLengthDanbuEnd = 1500.0;
	pDeck->m_dSkewValue[0] = pDeck->m_dSkewValue[2] = 2500.0;
	pDeck->m_dSkewValue[1] = pDeck->m_dSkewValue[3] = 3000.0;
	pDeck->m_nTypeCTCMainRebar = 1;
}

template <class Calc>
void RunSpacing(benchmark::State& state, Calc calc)
{
	CDataManage dm;
	velmo_bench::MakeWideSkewedCurvedBridge(dm);
	CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
	SetSpacingInputs(pDeck);
	for (auto _ : state)
	{
		calc(pDeck);
		benchmark::DoNotOptimize(pDeck->m_arrCTCMainRebar[0].GetSize());
	}
	state.counters["main pairs"] = static_cast<double>(pDeck->m_arrCTCMainRebar[0].GetSize());
}

void BM_CalcCTCMainRebar(benchmark::State& state)
{
	RunSpacing(state, [](CRimvoData* p) { p->CalcCTCMainRebar(); });
}
BENCHMARK(BM_CalcCTCMainRebar)->Unit(benchmark::kMillisecond);

void BM_CalcCTCMainRebarAtSkew(benchmark::State& state)
{
	RunSpacing(state, [](CRimvoData* p) { p->CalcCTCMainRebarAtSkew(); });
}
BENCHMARK(BM_CalcCTCMainRebarAtSkew)->Unit(benchmark::kMillisecond);

void BM_CalcCTCSabogangRebar(benchmark::State& state)
{
	RunSpacing(state, [](CRimvoData* p) { p->CalcCTCSabogangRebar(); });
}
BENCHMARK(BM_CalcCTCSabogangRebar)->Unit(benchmark::kMillisecond);
}  // namespace
