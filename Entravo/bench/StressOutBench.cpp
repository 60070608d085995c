// The member-force listing of the report writer on solved frame models: the
// sample 3-span 4-girder bridge and a 6-girder 5-span bridge.  Solving and
// the summaries happen once, outside the timed loop.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace stress_out_bench
{
void MakeListingBridge(CDataManage& data, CVelmoCalcStd& calc, int nKind)
{
	if (nKind == 0)
	{
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		velmo_test::GivePlates(data);
	}
	else
	{
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		std::vector<double> sta;
		for (int i = 0; i <= 25; ++i)
			sta.push_back(dStt + dLen * i / 25.0);
		velmo_test::MakeVariantBridge(data, 6, 5, sta);
	}
	data.GetCalcData()->SetSettlement(1);
	hll_input::Settlement(data.GetCalcData()) = 10.0;
	velmo_test::RunTransverse(data, calc);
	CFemModelingCalc fem(&data, &calc);
	fem.MakeFrameModeling();
	for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
		CFEMAnalysis(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i))).RunFemAnalysisOnASolver();
	fem.MakeResultData();
	fem.MakeSummaryOfElementForce();
	fem.MakeSummaryOfJointForce();
}

void ElementForceListing(benchmark::State& state)
{
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc(&data);
	MakeListingBridge(data, calc, (int)state.range(0));
	CGeneralBaseStd std(&data, &calc);
	long nLines = 0;
	for (auto _ : state)
	{
		CStringArray arrLines;
		CPlateStressOut(&std).ElementForceOutput(arrLines);
		nLines = (long)arrLines.GetSize();
		benchmark::DoNotOptimize(arrLines.GetData());
	}
	state.SetLabel((state.range(0) == 0 ? "3 spans, 4 girders, " : "5 spans, 6 girders, ") + std::to_string(nLines) +
	               " lines, " + std::to_string(calc.GetModelingFemData(0)->GetElementSize()) + " elements");
}
}  // namespace stress_out_bench
using namespace stress_out_bench;

BENCHMARK(ElementForceListing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
