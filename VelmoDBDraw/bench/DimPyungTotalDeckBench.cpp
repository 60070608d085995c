// Time of the deck plan's dimension rows along the bridge with every row
// selected (main bars of both layers, spans, both totals, the slab-end skew
// and joint rows) on both sides, over the whole five-span skewed, curved
// benchmark bridge with its generated bar layout.  Must stay well under
// half a second.
#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <benchmark/benchmark.h>

namespace dim_pyung_total_deck_bench
{
void DimPyungTotalAllRows(benchmark::State& state)
{
	CDataManage dm;
	velmo_bench::MakeWideSkewedCurvedBridge(dm);
	CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
	velmo_test::SetDeckLayoutInputs(*pDeck);
	velmo_test::RunDeckLayoutPass(*pDeck);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxByStation(pGir->GetSSS(OFF_STT_SLAB), BX_STT_SLAB);
	CPlateBasicIndex* pBxEnd = pGir->GetBxByStation(pGir->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	const int64_t nAll = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x800 | 0x1000 | 0x4000 | 0x8000;
	long nEtt = 0;
	for (auto _ : state)
	{
		CDavaro dom;
		CDimDBDeckBasePlan plan(&dm);
		plan.DimPyungTotal(&dom, pBxStt, pBxEnd, nAll, 1, 1, "", 1);
		plan.DimPyungTotal(&dom, pBxStt, pBxEnd, nAll, 0, 1, "", 1);
		nEtt = dom.GetEttCount();
		benchmark::DoNotOptimize(nEtt);
	}
	state.counters["entities"] = static_cast<double>(nEtt);
}

BENCHMARK(DimPyungTotalAllRows)->Unit(benchmark::kMillisecond);
}  // namespace dim_pyung_total_deck_bench
