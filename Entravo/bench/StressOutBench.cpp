// The member-force listing of the report writer on solved frame models: the
// sample 3-span 4-girder bridge and a 6-girder 5-span bridge.  Solving and
// the summaries happen once, outside the timed loop.
#include "Entravo/bench/SolvedBridgeBench.h"
#include "Entravo/stressout/PlateStressOut.h"

#include <Kelvo/FEMManage.h>

#include <benchmark/benchmark.h>

#include <string>

namespace stress_out_bench
{
void ElementForceListing(benchmark::State& state)
{
	using namespace solved_bridge_bench;
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc(&data);
	MakeBenchBridge(data, (int)state.range(0));
	GiveSettlement(data);
	velmo_test::RunTransverse(data, calc);
	CFemModelingCalc fem(&data, &calc);
	SolveFrameModels(fem, calc);
	CGeneralBaseStd std(&data, &calc);
	long nLines = 0;
	for (auto _ : state)
	{
		CStringArray arrLines;
		CPlateStressOut(&std).ElementForceOutput(arrLines);
		nLines = (long)arrLines.GetSize();
		benchmark::DoNotOptimize(arrLines.GetData());
	}
	state.SetLabel(std::string(BridgeLabel((int)state.range(0))) + ", " + std::to_string(nLines) + " lines, " +
	               std::to_string(calc.GetModelingFemData(0)->GetElementSize()) + " elements");
}
}  // namespace stress_out_bench
using namespace stress_out_bench;

BENCHMARK(ElementForceListing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
