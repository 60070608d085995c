// Time of the deck design steps on a 6-girder, 5-span bridge whose deck is
// designed on its frame model: building the deck model (the modeling step's
// defaults), filling the modeling grid of the slab weight, filling the four
// grids of the design considerations and the dead-load table.  Reported in
// milliseconds.
#include "Entravo/deckdesign/CalcCantileverDeadLoadDlg.h"
#include "Entravo/deckdesign/CalcCantileverModelingDlg.h"
#include "Entravo/deckdesign/CalcCantileverSetup.h"
#include "Entravo/bench/StepBench.h"

#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/DataManage.h"

#include <Kelvo/FEMManage.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace deck_design_bench
{
struct WideDeck : entravo_bench::StepProject
{
	WideDeck()
	{
		std::vector<double> sta;
		for (long j = 0; j <= 5; ++j)
			sta.push_back(10000.0 + 20000.0 * j);
		velmo_test::MakeVariantBridge(data, 6, 5, sta);
		data.GetBridge()->SetTendonOn(TRUE);
	}
};

void BM_DeckModelBuild(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	WideDeck p;
	for (auto _ : state)
	{
		CFemCantileverCalc fem(&p.data, &p.calc);
		benchmark::DoNotOptimize(fem.MakeCantileverModeling(0));
	}
	CFEMManage* pFEM = p.calc.GetSizeCantileverFemData() > 0 ? p.calc.GetCantileverFemData(0) : nullptr;
	state.counters["elements"] = pFEM != nullptr ? (double)pFEM->GetElementSize() : 0.0;
	state.counters["cases"] = pFEM != nullptr ? (double)pFEM->GetLoadCaseSize() : 0.0;
}
BENCHMARK(BM_DeckModelBuild)->Unit(benchmark::kMillisecond);

// Fills the step's grids once per iteration: 30030 its four grids, 30031
// the dead-load table, 30032 the modeling grid of the first tab.
void BM_DeckStepFill(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	WideDeck p;
	const UINT nStep = static_cast<UINT>(state.range(0));
	CGeneralBaseDlg* pDlg = entravo_bench::OpenStep(state, p, nStep);
	if (pDlg == nullptr)
		return;
	for (auto _ : state)
		pDlg->SetDataInit();
	if (auto* pModel = dynamic_cast<CCalcCantileverModelingDlg*>(pDlg))
		state.counters["rows"] = (double)pModel->GetGrid().GetRowCount();
}
BENCHMARK(BM_DeckStepFill)->Arg(30030)->Arg(30031)->Arg(30032)->Unit(benchmark::kMillisecond);
}
