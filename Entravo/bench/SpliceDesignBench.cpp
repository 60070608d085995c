// Time of the automatic design of every bolted field splice (step 30020,
// AutoDesignSplice over all girders) on a 6-girder 5-span bridge, with a
// splice check whose flange stress falls as the plates thicken.  The
// stress report's checks are not written yet, so a stand-in check answers.
// Reported in milliseconds.
#include "Entravo/bench/StepBench.h"
#include "Entravo/detail/DetFieldJoinDlg.h"
#include "Entravo/layout/tests/LayoutBridge.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"

#include <benchmark/benchmark.h>

namespace splice_design_bench
{
void BM_AutoDesignEverySplice(benchmark::State& state)
{
	const entravo_bench::QuietMessages quiet;
	LayoutBridge w({40000.0, 50000.0, 50000.0, 50000.0, 40000.0}, 1250.0, 0, 6);
	w.m_pFrame->Show(30015);
	w.m_pFrame->Show(30016);
	w.m_pFrame->Show(30020);
	auto* pDlg = static_cast<CDetFieldJoinDlg*>(w.m_pStd->GetDlgOfIDD(CDetFieldJoinDlg::IDD));
	pDlg->SetSpliceCheck([pDlg](CStringArray& lines, long g, long j, CPlateStressOut::Results& r) {
		CPlateSplice* pSp = pDlg->Splice(g, j);
		lines.Add("check");
		const double uT = pSp != nullptr ? pSp->uT : 10.0;
		r = {{"Safu", 210.0}, {"Safl", 210.0}, {"WEB_ALLOW_STRESS", 210.0}, {"BOLT_ALLOW_STRESS", 50.0},
		     {"SPLICE_STRESS_UP", 4000.0 / uT}};
	});
	long nSplices = 0;
	for (auto _ : state)
	{
		nSplices = 0;
		for (long g = 0; g < pDlg->QtyGirder(); ++g)
			for (long j = 0; j < pDlg->QtyBoltedSplice(g); ++j, ++nSplices)
				pDlg->AutoDesignSplice(g, j);
	}
	state.counters["splices"] = (double)nSplices;
}
BENCHMARK(BM_AutoDesignEverySplice)->Unit(benchmark::kMillisecond);
}
