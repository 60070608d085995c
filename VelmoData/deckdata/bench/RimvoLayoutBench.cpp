// Time of a whole bar layout pass (spacing runs, distribution cycles and
// shapes, main cycles and shapes of sections 0 to 4, the spacing tables,
// plan, skew-triangle and skew reinforcing bars) on the benchmarks' skewed,
// curved bridge of six girders and five spans, with slab haunches 50 high.
#include <benchmark/benchmark.h>

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

namespace rimvo_layout_bench
{
void BM_BarLayoutPass(benchmark::State& state)
{
	CDataManage dm;
	velmo_bench::MakeWideSkewedCurvedBridge(dm);
	dm.GetBridge()->m_dSlab[3] = 50.0;
	CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
	velmo_test::SetDeckLayoutInputs(*pDeck);
	for (auto _ : state)
	{
		velmo_test::RunDeckLayoutPass(*pDeck, true);
		benchmark::DoNotOptimize(pDeck->GetMainRebarArr(TRUE, 0)->size());
	}
	state.counters["plan bars"] = static_cast<double>(pDeck->GetMainRebarArr(TRUE, 0)->size());
}
BENCHMARK(BM_BarLayoutPass)->Unit(benchmark::kMillisecond);
}  // namespace rimvo_layout_bench
