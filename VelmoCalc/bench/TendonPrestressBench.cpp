// Time of the transverse tendon geometry and the prestress by the code
// formulas for the three slab portions: lengths to the four sections, angle
// changes to three, the anchorage model's transition points and leg
// lengths from three sections, and the prestress map of each portion (the
// profile is rebuilt on every call).  On the shared turnover-girder bridge
// with deck prestressing on and three tendon points of radius 3 m.
// Reported in milliseconds per run, 100 runs.
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>

#include <benchmark/benchmark.h>

namespace tendon_prestress_bench
{
void TendonRun(CCalcFloor& floor)
{
	double d = 0.0;
	for (long n = 0; n < 4; ++n)
		d += floor.CalcPrestressLength(n);
	for (long n = 0; n < 3; ++n)
		d += floor.CalcPrestressTotAngle(n);
	CDPointArray pts;
	CDoubleArray ang, dis;
	floor.GetTransPointDistance(pts, ang);
	for (long n = 0; n < 3; ++n)
		floor.ReSetTendonDistance(pts, n, dis);
	for (long n = 0; n < 3; ++n)
	{
		CCalcFloor::DeckMap map;
		floor.CalcPreStress(map, n);
	}
	benchmark::DoNotOptimize(d);
}

void BM_TendonAndPrestress(benchmark::State& state)
{
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	CDararIzidurApp* pBridge = dm.GetBridge();
	deck_record::PrestressedDeck(pBridge) = 1;
	pBridge->SetQtyTendon(3);
	pBridge->m_Tendon[0] = {1000.0, 90.0, 3000.0, 0};
	pBridge->m_Tendon[1] = {4500.0, 200.0, 3000.0, 1};
	pBridge->m_Tendon[2] = {4500.0, 90.0, 3000.0, 0};
	pBridge->SetTendonHeightLeft(130.0);
	pBridge->SetTendonHeightRight(130.0);
	pBridge->SetTendonFixEdgeDis(500.0);
	pBridge->SetTendonTensionEdgeDis(500.0);
	CCalcFloor floor(&dm);
	for (auto _ : state)
		TendonRun(floor);
}
BENCHMARK(BM_TendonAndPrestress)->Unit(benchmark::kMillisecond)->Iterations(100);
}  // namespace tendon_prestress_bench
