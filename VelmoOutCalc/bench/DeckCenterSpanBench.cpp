// Chapter 3.3 of the report on the shared turnover-girder bridge: the two
// cantilever sheets, then the centre span sheet with its combination block
// on the ultimate-check sheet, written into the template book and computed.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"
#include "VelmoOutCalc/bench/DeckBench.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>

#include <benchmark/benchmark.h>

namespace deck_center_span_bench
{

void BM_DeckCenterSpanSheet(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	// A slab designed by strips.
	dm.GetBridge()->m_nQtyTendon = 0;
	deck_record::PrestressedDeck(dm.GetBridge()) = 0;
	CVelmoOutCalcStd report(&dm, nullptr, nullptr);
	CXLDesignFloor* pFloor = report.GetDesignFloor();
	long nRows = 0;
	const bool bRan = velmo_bench::TimeDeckSheets(state, pFloor, [&](CXLControl& xl) {
		pFloor->WriteCantilever(1);
		pFloor->WriteCantilever(0);
		report.GetVelmoOutExcel()->AddReportSheet(&xl, "3.3 중앙지간부", 0, "굴림체", 2.0, 22.5, 9);
		pFloor->WriteCenterSpan();
		nRows = pFloor->m_nRow;
	});
	if (!bRan)
		return;
	state.counters["centre_rows"] = (double)nRows;
}
BENCHMARK(BM_DeckCenterSpanSheet)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace deck_center_span_bench
