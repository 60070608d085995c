// Time of the girder section stress check at every Bx of the solved 3-span,
// 4-girder sample bridge.  Reported in milliseconds.
#include "Entravo/bench/SolvedBridgeBench.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/tests/StressFixture.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

namespace section_check_bench
{
// Holds the solved bridge and the girder and station pairs to check, so that the timed loop does
// nothing but check. The members stand in order of dependence: calc takes the address of dm, and
// pStd those of both, so dm has to be built first and destroyed last.
struct SolvedSample
{
	SolvedSample()
	{
		EntravoApp();
		solved_bridge_bench::MakeBenchBridge(dm, 0);
		velmo_test::GiveGrades(dm, "SM490", "SM490");
		dm.GetBridge()->m_dCrossBeamTerm = velmo_test::kCrossBeamSpacing;
		velmo_test::RunTransverse(dm, calc);
		CFemModelingCalc fem(&dm, &calc);
		solved_bridge_bench::SolveFrameModels(fem, calc);
		fem.MakeMaxMinForceDB();
		fem.MakeMaxMinForceDL();
		fem.MakeMaxMinForceMTY();
		fem.MakeMaxMinForcePeople();
		pStd = std::make_unique<CGeneralBaseStd>(&dm, &calc);
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateBxFinder finder(dm.GetBridge()->GetGirder(g));
			// The mask has every bit set, so that no kind of point is filtered out.
			for (CPlateBasicIndex* p = finder.GetBxFirst(~uint64_t(0)); p != nullptr; p = finder.GetBxNext())
				points.emplace_back(g, p->GetStation());
		}
	}
	CDataManage dm;
	CVelmoCalcStd calc{&dm};
	std::unique_ptr<CGeneralBaseStd> pStd;
	std::vector<std::pair<long, double>> points;
};

void BM_SectionCheckEveryBx(benchmark::State& state)
{
	// Static because the library may call this function several times to settle the iteration
	// count; the bridge is solved on the first call only.
	static SolvedSample sample;
	for (auto _ : state)
	{
		CPlateStressOut out(sample.pStd.get());
		INT_PTR nLines = 0;
		for (const auto& pt : sample.points)
		{
			CStringArray arr;
			out.StressCheckCoefOutput(arr, pt.first, pt.second, 1);
			nLines += arr.GetSize();
		}
		benchmark::DoNotOptimize(nLines);
	}
	state.counters["sections"] = (double)sample.points.size();
}
BENCHMARK(BM_SectionCheckEveryBx)->Unit(benchmark::kMillisecond);
}  // namespace section_check_bench
