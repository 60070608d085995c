// Time of one full transverse design pass of the deck slab (thickness, dead
// loads, loads, combination, rebar, crack and interior-support checks of the
// three slab parts) on a square bridge of six girders over five spans, with
// the slab design fixture's deck (RC deck, D19 + D16 at 125).
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"

#include <benchmark/benchmark.h>

namespace slab_design_bench
{
void MakeBridge(CDataManage& dm)
{
	velmo_bench::MakeSpansGirderBridge(dm, velmo_bench::kDeckBenchSpans, velmo_bench::kDeckBenchGirders, 90.0, false);
	velmo_test::PlaceDeckOnBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_nQtyTendon = 0;
	pBridge->m_nDeckReport = 0;
	pBridge->m_dSlab[0] = 200.0;
	pBridge->m_dSlab[1] = 260.0;
	pBridge->m_dSlab[2] = 200.0;
	pBridge->m_dSlab[3] = 0.0;
	pBridge->m_dSlab[5] = 80.0;
	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_dEc = 26000.0;
	for (long n = 0; n < 3; ++n)
	{
		deck_record::BarIndex(pCalc, n, deck_record::kMainGen1) = 2;
		deck_record::BarIndex(pCalc, n, deck_record::kMainGen2) = 1;
		deck_record::BarText(pCalc, n, deck_record::kMainGen1) = "19";
		deck_record::MainSpacing(pCalc, n) = 125.0;
		deck_record::DistSpacing(pCalc, n) = 150.0;
	}
	deck_record::ISupIndex(pCalc, 0) = 2;
	deck_record::ISupIndex(pCalc, 1) = 1;
	deck_record::ISupSpacing(pCalc, 0) = 125.0;
	deck_record::ISupSpacing(pCalc, 1) = 250.0;
}

void DesignPass(CCalcFloor& floor, CCalcFloor::DeckMap& map)
{
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	CStringArray arr;
	floor.CalcSlabLeftDeadLoad(arr);
	floor.CalcSlabRightDeadLoad(arr);
	floor.CalcSlabCenterDeadLoad(arr);
	floor.SetLiveLoad(0);
	floor.SetLiveLoad(1);
	floor.SetLiveLoadCenter();
	floor.SetCollisionLoad(0);
	floor.SetCollisionLoad(1);
	floor.SetWindLoad(0);
	floor.SetWindLoad(1);
	for (long n = 0; n < 3; ++n)
		floor.SetCentriodLoad(n);
	for (long n = 0; n < 3; ++n)
		floor.SetLoadComposite(n);
	for (long n = 0; n < 3; ++n)
	{
		floor.SetCantileverRebar(n, 0);
		floor.SetCantileverCrack(map, n);
	}
	floor.SetCantileverRebar(2, 1);
	floor.SetInnerJijumRebar();
	floor.CalcCantileverInnerPositionCheck(map);
}

void BM_SlabDesignPass(benchmark::State& state)
{
	CDataManage dm;
	MakeBridge(dm);
	CCalcFloor floor(&dm);
	CCalcFloor::DeckMap map;
	for (auto _ : state)
	{
		DesignPass(floor, map);
		benchmark::DoNotOptimize(deck_record::CrackWidth(dm.GetCalcData(), 0));
	}
	// The left crack width, to see that the pass designed something.
	state.counters["crack_w_mm"] = deck_record::CrackWidth(dm.GetCalcData(), 0);
}
BENCHMARK(BM_SlabDesignPass)->Iterations(1000)->Unit(benchmark::kMillisecond);
}  // namespace slab_design_bench
