// Time of rebuilding the field splices (step 30015, SetDataBx) and of
// saving all three plate-zone grids (step 30016, SaveZoneGrid(-1)) on the
// 3-span, 4-girder sample bridge with a stiffener every 1,250 mm.
// Reported in milliseconds.
#include "Entravo/bench/StepBench.h"
#include "Entravo/layout/tests/LayoutBridge.h"

#include "Entravo/layout/SectionChangeDlg.h"
#include "Entravo/layout/SplicePositionDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <benchmark/benchmark.h>

namespace layout_step_bench
{
// Sets up a bridge whose girders are rebuilt at a 1250.0 spacing, then times one call of a layout
// step in each benchmark. The step is shown through frame first and then fetched from std by its
// dialog ID. As calc, std and frame hold pointers to members declared above them, the declaration
// order must stay.
struct LayoutProject
{
	LayoutProject()
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		// Index -1 is rebuilt along with the numbered girders, so 4 girders take five calls.
		for (long g = -1; g < data.GetBridge()->GetGirdersu(); ++g)
			LayoutBridge::Rebuild(data.GetBridge()->GetGirder(g), 1250.0);
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
};

void BM_SpliceSetDataBx(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	LayoutProject p;
	p.frame.Show(30015);
	// The cast is unchecked and relies on the ID and the class belonging together; change both at
	// once.
	auto* pDlg = static_cast<CSplicePositionDlg*>(p.std.GetDlgOfIDD(CSplicePositionDlg::IDD));
	for (auto _ : state)
		pDlg->SetDataBx();
	// Counts the splices of girder 0 alone, not of the whole bridge.
	state.counters["splices"] = (double)p.data.GetBridge()->GetGirder(0)->GetQtySplice(2);
}
BENCHMARK(BM_SpliceSetDataBx)->Unit(benchmark::kMillisecond);

void BM_SectionChangeSaveAll(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	LayoutProject p;
	// The splice step is shown before the section step, so 30016 opens on a bridge that has
	// already been through 30015.
	p.frame.Show(30015);
	p.frame.Show(30016);
	auto* pDlg = static_cast<CSectionChangeDlg*>(p.std.GetDlgOfIDD(CSectionChangeDlg::IDD));
	for (auto _ : state)
		pDlg->SaveZoneGrid(-1);
	state.counters["girders"] = (double)p.data.GetBridge()->GetGirdersu();
}
BENCHMARK(BM_SectionChangeSaveAll)->Unit(benchmark::kMillisecond);
}
