// Time of rebuilding the Bx of the cross-member and vertical-stiffener
// position steps (their SetDataBx) on the 3-span, 4-girder sample bridge,
// each step opened once with its default layout.  Reported in milliseconds.
#include "Entravo/bench/StepBench.h"
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/layout/CrossBeamPositionDlg.h"
#include "Entravo/layout/VStiffPositionDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <benchmark/benchmark.h>

namespace layout_position_bench
{
// Prepares a bridge on which both position steps have been shown once, then times SetDataBx of the
// step chosen by the benchmark argument. The members depend on their order: calc points to data,
// std to both and frame to std, so they must be constructed in this sequence. Counting the Bx
// happens after the loop and is not timed.
struct LayoutProject
{
	LayoutProject()
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		CDataManage::GetGlobalOption()->SetDesignVStiffInstall(0);
		// Both ends are included, and a number without a dialog is skipped. The flags are set
		// before the first Show so that the steps count as visited by then.
		for (UINT n = 30000; n <= 30005; ++n)
			if (CGeneralBaseDlg* pDlg = std.GetDlgOfMenuID(n))
				pDlg->SetUsedFlag(TRUE);
		frame.Show(30010);
		frame.Show(30011);
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
};

void BM_PositionStepSetDataBx(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	LayoutProject p;
	// Show takes the menu number, but GetDlgOfIDD needs the dialog's own ID, so the argument is
	// translated here; anything other than 30010 selects the stiffener step.
	const UINT nIDD = state.range(0) == 30010 ? (UINT)CCrossBeamPositionDlg::IDD : (UINT)CVStiffPositionDlg::IDD;
	// The constructor showed 30011 last, so 30010 has to be shown again before it is timed.
	p.frame.Show((UINT)state.range(0));
	CGeneralBaseDlg* pDlg = p.std.GetDlgOfIDD(nIDD);
	if (pDlg == nullptr || pDlg->GetWindow() == nullptr)
	{
		state.SkipWithError("the step has no window");
		return;
	}
	for (auto _ : state)
		pDlg->SetDataBx();
	CDararIzidurApp* pBridge = p.data.GetBridge();
	state.counters["girders"] = (double)pBridge->GetGirdersu();
	state.counters["spans"] = (double)pBridge->m_nQtyJigan;
	long nBx = 0;
	// Starts at -1, which GetGirder accepts as an index too: 4 girders give five passes, -1 to 3.
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		nBx += state.range(0) == 30010 ? pBridge->GetGirder(g)->GetQtyCrossBeamVBracing() : pBridge->GetGirder(g)->GetQtyVStiff();
	state.counters["Bx"] = (double)nBx;
}
BENCHMARK(BM_PositionStepSetDataBx)->Arg(30010)->Arg(30011)->Unit(benchmark::kMillisecond);
}  // namespace layout_position_bench
