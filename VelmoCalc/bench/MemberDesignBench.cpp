// Time of the designs of all 21 transverse members of the plate-girder
// sample bridge (7 cross-member lines x 3 girder pairs), each made through
// the dispatcher, with the frame models built and result records present.
#include "VelmoCalc/design/DesignCrossBeam.h"
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/steeltable/SteelBolt.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace member_design_bench
{
struct Bridge
{
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	bool bReady = false;

	Bridge()
	{
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		velmo_test::GivePlates(dm);
		dm.GetSteelBolt()->SetDataInit();
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		CFemModelingCalc fem(&dm, calc.get());
		if (!fem.MakeFrameModeling())
			return;
		calc->MakeResultArray(4);
		for (long nKind : {0L, 2L, 3L, 4L})
		{
			CFEMManage* pFEM = calc->GetModelingFemData(nKind);
			CResultArray* pRes = calc->GetModelingResult(nKind);
			if (!pFEM || !pRes)
				return;
			pRes->MakeElementResult(pFEM->GetElementSize());
			pRes->MakeJointResult(pFEM->GetJointSize());
		}
		bReady = true;
	}
	CPlateBasicIndex* Bx(long nG, double dSta)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(nG);
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->GetStation() == dSta)
				return pGir->GetBx(pos);
		return nullptr;
	}
};

void BM_AllTransverseMembers(benchmark::State& state)
{
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no frame model");
		return;
	}
	for (auto _ : state)
	{
		double dSum = 0.0;
		for (long g = 0; g < 3; ++g)
			for (double dSta : velmo_test::kFixtureCrossBeamSta)
			{
				CDesignCrossBeam disp(b.calc.get(), b.Bx(g, dSta));
				disp.GetDesignCrossBeam();
				dSum += disp.GetFlangeShear();
			}
		benchmark::DoNotOptimize(dSum);
	}
}
BENCHMARK(BM_AllTransverseMembers)->Unit(benchmark::kMillisecond);
}  // namespace member_design_bench

namespace member_design_bench
{
// The weld review of every section of the analysis and every support, one
// report's worth, in one loop.
void BM_WeldReviewAllSectionsAndSupports(benchmark::State& state)
{
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no frame model");
		return;
	}
	CPlateDesigCalc c(&b.dm, b.calc.get());
	for (auto _ : state)
	{
		long nWritten = 0;
		for (long s = 0; s < 20; ++s)
		{
			CPlateDesigCalc::CValueMap map;
			c.GetMapWeldReview(s, map);
			nWritten += (long)map.GetCount();
		}
		for (int j = 0; j <= b.dm.GetBridge()->m_nQtyJigan; ++j)
		{
			CPlateDesigCalc::CValueMap map;
			c.GetMapWeldJijumStiff(map, j);
			nWritten += (long)map.GetCount();
		}
		benchmark::DoNotOptimize(nWritten);
	}
}
BENCHMARK(BM_WeldReviewAllSectionsAndSupports)->Unit(benchmark::kMillisecond);
}  // namespace member_design_bench
