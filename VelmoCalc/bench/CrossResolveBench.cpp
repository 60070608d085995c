// Time of the lateral distribution run with a section at every cross beam
// position, on the test bridge and on the larger one (6 girders over 5
// spans), and of one solve of a transverse model again, as the run step
// does after each load edit.  Reported in milliseconds.
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Kelvo/FEMAnalysis.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace cross_resolve_bench
{
void MakeLargeCross(CDataManage& dm)
{
	std::vector<double> crossSta;
	for (double s = velmo_test::kFixtureSupportSta[0]; s <= velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans];
	     s += 5000.0)
		crossSta.push_back(s);
	velmo_test::MakeVariantBridge(dm, 6, 5, crossSta);
}

void MakeFixtureCross(CDataManage& dm)
{
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
}

void RunEveryCrossBeam(benchmark::State& state, void (*make)(CDataManage&))
{
	CDataManage dm;
	make(dm);
	hll_input::SectionMethod(dm.GetCalcData()) = 1;
	CVelmoCalcStd calc(&dm);
	for (auto _ : state)
	{
		dm.GetCalcData()->SetDoneHLL(0);
		CFemHLLCalc hll(&dm, &calc);
		hll.RunCrossAnalysis();
		if (!dm.GetCalcData()->IsDoneHLL())
		{
			state.SkipWithError("the lateral distribution run failed");
			break;
		}
	}
	state.counters["models"] = (double)calc.GetSizeHLLFemData();
}

void ResolveOne(benchmark::State& state)
{
	CDataManage dm;
	MakeFixtureCross(dm);
	CVelmoCalcStd calc(&dm);
	CFemHLLCalc hll(&dm, &calc);
	hll.RunCrossAnalysis();
	CFEMManage* pFEM = calc.GetHLLFemData(0);
	if (pFEM == nullptr)
	{
		state.SkipWithError("no transverse model");
		return;
	}
	for (auto _ : state)
	{
		CFEMAnalysis run(nullptr, pFEM);
		run.SetWriteM3t(calc.m_bWriteM3t);
		if (!run.RunFemAnalysisOnASolver(0))
		{
			state.SkipWithError("the solve failed");
			break;
		}
	}
}

void BM_CrossEveryBeam_Fixture(benchmark::State& s) { RunEveryCrossBeam(s, MakeFixtureCross); }
void BM_CrossEveryBeam_SixGirdersFiveSpans(benchmark::State& s) { RunEveryCrossBeam(s, MakeLargeCross); }
void BM_CrossResolveOneModel(benchmark::State& s) { ResolveOne(s); }
}  // namespace cross_resolve_bench

BENCHMARK(cross_resolve_bench::BM_CrossEveryBeam_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(cross_resolve_bench::BM_CrossEveryBeam_SixGirdersFiveSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(cross_resolve_bench::BM_CrossResolveOneModel)->Unit(benchmark::kMillisecond);
