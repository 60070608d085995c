// The end cross-member checks of every end support of the 6-girder 5-span
// bridge: each girder's Bx over the first and the last support, as an end
// cross beam of the plate type and as an inverted-V end bracing, through
// the member-set dispatcher.  The designs are made inside the timed loop,
// as each check makes its own.
#include "Entravo/bench/SolvedBridgeBench.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/crossmember/Section.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace end_cross_member_bench
{
void EndCrossMemberChecks(benchmark::State& state)
{
	using namespace solved_bridge_bench;
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc(&data);
	MakeBenchBridge(data, 1);
	CGeneralBaseStd std(&data, &calc);
	CDararIzidurApp* pBridge = data.GetBridge();
	std::vector<CPlateBasicIndex*> ends;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j : {0L, (long)pBridge->m_nQtyJigan})
			if (CPlateBasicIndex* pBx = pBridge->GetGirder(g)->GetBxOnJijum(j); pBx && pBx->GetSection())
			{
				pBx->GetSection()->SetenType(0);
				ends.push_back(pBx);
			}
	const long nDet = state.range(0);
	long nLines = 0;
	for (auto _ : state)
	{
		nLines = 0;
		for (CPlateBasicIndex* pBx : ends)
		{
			pBx->GetSection()->SetenDetType(nDet);
			CStringArray arrLines;
			CPlateStressOut::Results values;
			CPlateStressOut(&std).SectionCheckOutput(arrLines, pBx, values);
			nLines += (long)arrLines.GetSize();
			benchmark::DoNotOptimize(arrLines.GetData());
		}
	}
	state.SetLabel(std::string(BridgeLabel(1)) + ", " + std::to_string(ends.size()) + " end supports, " +
	               std::to_string(nLines) + " lines");
}
}  // namespace end_cross_member_bench
using namespace end_cross_member_bench;

BENCHMARK(EndCrossMemberChecks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
