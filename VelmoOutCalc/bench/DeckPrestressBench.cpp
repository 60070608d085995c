// The sheets of a transversely prestressed deck on a 6-girder turnover-girder
// bridge of five spans from the fixture's builder: prestress losses with the
// slab stresses, the ultimate-load check, the expansion-joint slab end, the
// distribution rebar and the anchorage zone, prepared from the report
// template as the driver does and computed.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"
#include "VelmoOutCalc/bench/DeckBench.h"

#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>

#include <benchmark/benchmark.h>

namespace deck_prestress_bench
{

void BM_DeckPrestressSheets(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	CDataManage dm;
	velmo_bench::MakeEvenSpanBridge(dm, 6, 5);
	CVelmoOutCalcStd report(&dm, nullptr, nullptr);
	CXLDesignFloor* pFloor = report.GetDesignFloor();
	long nStressRow = 0;
	const bool bRan = velmo_bench::TimeDeckSheets(state, pFloor, [&](CXLControl& xl) {
		auto prepare = [&](const char* szTemplate, const char* szName) {
			xl.SetActiveSheet(szTemplate);
			xl.SheetMoveCopy(0, 0, szName);
		};
		prepare("3.4 프리스트레스의 손실", "3.3 프리스트레스의 손실");
		long nRow = pFloor->WritePrestressLoss();
		nStressRow = nRow;
		pFloor->WriteSlabStressCheck(&nRow);
		prepare("3.7 극한하중에 대한 단면검토", "3.5 극한하중에 대한 단면검토");
		pFloor->m_nUltimateComboRow = 18;
		pFloor->m_nCantileverUltimateRow[0] = 99;
		pFloor->m_nCantileverUltimateRow[1] = 202;
		pFloor->WriteUltimateCheck();
		prepare("3.6 지점캔틸레버부(신축이음부)", "3.4 지점캔틸레버부(신축이음부)");
		pFloor->WriteExpansionJointCantilever();
		xl.AddSheet();
		xl.SetSheetName("3.6 바닥판 배력 철근량산정");
		pFloor->WriteDistributionRebar("3.6 바닥판 배력 철근량산정");
		prepare("3.10 정착부 보강 설계", "3.7 정착부 보강 설계");
		pFloor->WriteAnchorageReinforcement();
	});
	if (!bRan)
		return;
	state.counters["stress_row"] = (double)nStressRow;
}
BENCHMARK(BM_DeckPrestressSheets)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace deck_prestress_bench
