// Time of one full deck slab design pass (least thickness, dead loads,
// loads, combination, rebar, crack and interior-support checks; the three
// slab parts) on a 6-girder, 5-span plate-girder bridge with a cross beam
// every 5 m.  Reported in milliseconds per pass.
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignPass.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace slab_design_bench
{
void MakeBridge(CDataManage& dm)
{
	std::vector<double> crossSta;
	for (double s = velmo_test::kFixtureSupportSta[0]; s <= velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans];
	     s += 5000.0)
		crossSta.push_back(s);
	velmo_test::MakeVariantBridge(dm, 6, 5, crossSta);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_nQtyTendon = 0;
	pBridge->m_nDeckReport = 0;
	pBridge->m_dSlab[0] = pBridge->m_dSlab[2] = 200.0;
	pBridge->m_dSlab[1] = 260.0;
	pBridge->m_dSlab[3] = 0.0;
	pBridge->m_dSlab[5] = 80.0;
	CCalcData* pCalc = dm.GetCalcData();
	for (long n = 0; n < 3; ++n)
	{
		deck_record::BarIndex(pCalc, n, deck_record::kMainGen1) = 2;
		deck_record::BarIndex(pCalc, n, deck_record::kMainGen2) = 1;
		deck_record::MainSpacing(pCalc, n) = 125.0;
	}
}

void BM_SlabDesignPass(benchmark::State& state)
{
	CDataManage dm;
	MakeBridge(dm);
	CCalcFloor floor(&dm);
	for (auto _ : state)
		velmo_test::RunSlabDesignPass(floor);
}
BENCHMARK(BM_SlabDesignPass)->Unit(benchmark::kMillisecond)->Iterations(1000);
}  // namespace slab_design_bench
