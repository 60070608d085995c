// Time of the camber step's take-over of the dead-load deflections on a
// 6-girder, 5-span bridge with cross members at every support and two
// between, and of the comparison that precedes it.  Milliseconds.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/detail/DetCamberDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>

#include <benchmark/benchmark.h>

namespace camber_takeover_bench
{
struct SixGirderCamber
{
	SixGirderCamber() : f(30025, {30000, 35000, 35000, 35000, 30000}, 6, 0, 3)
	{
		CVelmoCalcStd* pCalc = f.w.m_pCalc.get();
		pCalc->MakeModelingFemData(3);
		for (long m = 0; m < 3; ++m)
		{
			CFEMManage* pFem = pCalc->GetModelingFemData(m);
			for (long j = 0; j < 2000; ++j)
			{
				CJoint* pJ = pFem->AddJoint((unsigned short)j, 0.0, 0.0, 0.0);
				for (long c = 0; c < 3; ++c)
					pJ->MakeResultForce(c)->m_vDisp.z = -0.001 * (j % 50) - 0.0001 * m - 0.00001 * c;
			}
		}
		f.w.m_pData->GetCalcData()->SetFrameResultFlag(0, 1);
		// Nodes at every cross member, so that every girder is taken over.
		for (long g = 0; g < f.Bridge()->GetGirdersu(); ++g)
		{
			f.pStep->ResetStationByCrossBeam(g);
			nNodes += f.Bridge()->GetGirder(g)->GetQtyNodeCamber();
		}
	}
	long nNodes = 0;
	layout_test::StepFixture<CDetCamberDlg> f;
};

void BM_CamberTakeOverOfMadeUpDeflections(benchmark::State& state)
{
	SixGirderCamber b;
	for (auto _ : state)
	{
		benchmark::DoNotOptimize(b.f.pStep->IsSameCamberAsFemResult());
		b.f.pStep->SetCamberByFemResult();
		b.f.pStep->ResetCamberValues();
	}
	state.counters["nodes"] = (double)b.nNodes;
}
}  // namespace camber_takeover_bench

BENCHMARK(camber_takeover_bench::BM_CamberTakeOverOfMadeUpDeflections)->Unit(benchmark::kMillisecond);
