// Time to build the frame models (joints, elements, sections, bearings and
// their loads, taken from the lateral-distribution models solved once
// before) of the test bridge and of a larger one: 6 girders over 5 spans of
// 20 m with a cross beam every 5 m. Reported in milliseconds.
#include "VelmoCalc/tests/CalcFixture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace frame_model_bench
{
void RunMakeFrameModeling(benchmark::State& state, CDataManage& dm)
{
	CVelmoCalcStd calc(&dm);
	velmo_test::RunTransverse(dm, calc);
	CFemModelingCalc fem(&dm, &calc);
	for (auto _ : state)
	{
		const BOOL bDone = fem.MakeFrameModeling();
		if (!bDone)
		{
			state.SkipWithError("the frame model was not built");
			break;
		}
		benchmark::DoNotOptimize(calc.GetModelingFemData(0));
	}
	CFEMManage* pFEM = calc.GetModelingFemData(0);
	if (pFEM)
	{
		state.counters["joints"] = (double)pFEM->GetJointSize();
		state.counters["elements"] = (double)pFEM->GetElementSize();
	}
}

void BM_MakeFrameModeling_Fixture(benchmark::State& state)
{
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	RunMakeFrameModeling(state, dm);
}

void BM_MakeFrameModeling_SixGirdersFiveSpans(benchmark::State& state)
{
	CDataManage dm;
	std::vector<double> crossSta;
	for (double s = velmo_test::kFixtureSupportSta[0]; s <= velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans];
	     s += 5000.0)
		crossSta.push_back(s);
	velmo_test::MakeVariantBridge(dm, 6, 5, crossSta);
	RunMakeFrameModeling(state, dm);
}
}  // namespace frame_model_bench

BENCHMARK(frame_model_bench::BM_MakeFrameModeling_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(frame_model_bench::BM_MakeFrameModeling_SixGirdersFiveSpans)->Unit(benchmark::kMillisecond);
