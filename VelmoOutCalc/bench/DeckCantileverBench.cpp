// Chapter 3.1 and 3.2 of the report on the plate-girder sample bridge: both
// cantilever sheets with their load items, combinations and the section
// design and serviceability of each cantilever, written into a new book and
// computed.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"
#include "VelmoOutCalc/bench/DeckBench.h"
#include "VelmoOutCalc/deck/tests/CantileverBars.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace deck_cantilever_bench
{

void BM_DeckCantileverSheets(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	// A slab designed by strips, with the cantilevers' bars: H19 at 250 in
	// two cycles, the end zone at 125.
	dm.GetBridge()->m_nQtyTendon = 0;
	deck_cantilever_fixture::GiveCantileverBars(dm.GetCalcData());
	CVelmoOutCalcStd report(&dm, nullptr, nullptr);
	CXLDesignFloor* pFloor = report.GetDesignFloor();
	long nRows = 0;
	const bool bRan = velmo_bench::TimeDeckSheets(state, pFloor, [&](CXLControl&) {
		pFloor->WriteCantilever(1);
		nRows = pFloor->m_nRow;
		pFloor->WriteCantilever(0);
	});
	if (!bRan)
		return;
	state.counters["left_rows"] = (double)nRows;
}
BENCHMARK(BM_DeckCantileverSheets)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace deck_cantilever_bench
