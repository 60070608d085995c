// Time of the girder-layout steps' whole plan (DrawPyung with the plan
// types 5 and 8), which the steps redraw after every edit, on the drawing
// tests' bridge with its members.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include <benchmark/benchmark.h>

namespace draw_pyung_total_bench
{
void DrawPyungOfType(benchmark::State& state, long nType)
{
	CDataManage dm;
	velmo_test::MakePlanMemberBridge(dm);
	long nEtt = 0;
	for (auto _ : state)
	{
		CDavaro dom;
		CVelmoDrawPyung(&dm).DrawPyung(&dom, nType, TRUE);
		nEtt = dom.GetEttCount();
		benchmark::DoNotOptimize(nEtt);
	}
	state.counters["entities"] = static_cast<double>(nEtt);
}

BENCHMARK_CAPTURE(DrawPyungOfType, Type5, 5L)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPyungOfType, Type8, 8L)->Unit(benchmark::kMillisecond);
}  // namespace draw_pyung_total_bench
