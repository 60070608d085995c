// Time to draw the girders of the whole plan (DrawGirder, upper flanges)
// and the whole fixture plan, on the drawing tests' bridge, straight and on
// the R 300,000 arc.  Each iteration draws into a fresh drawing.
#include "VelmoDBDraw/tests/PlanDrawing.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <benchmark/benchmark.h>

namespace draw_pyung_bench
{
void DrawGirderWhole(benchmark::State& state, velmo_test::PlanLine eLine)
{
	CDataManage dm;
	velmo_test::MakePlanBridge(dm, velmo_test::PlanOptions{90.0, false, eLine, false});
	long nEtt = 0;
	for (auto _ : state)
	{
		CDavaro dom;
		CVelmoDrawPyung(&dm).DrawGirder(&dom, TRUE, 0);
		nEtt = dom.GetEttCount();
		benchmark::DoNotOptimize(nEtt);
	}
	state.counters["entities"] = static_cast<double>(nEtt);
}

void DrawPlanWhole(benchmark::State& state)
{
	CDataManage dm;
	velmo_test::MakePlanBridge(dm);
	for (auto _ : state)
	{
		CDavaro dom;
		velmo_test::DrawFixturePlan(&dm, dom);
		benchmark::DoNotOptimize(dom.GetEttCount());
	}
}

BENCHMARK_CAPTURE(DrawGirderWhole, Straight, velmo_test::PlanLine::Straight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawGirderWhole, Arc, velmo_test::PlanLine::Circle)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawPlanWhole)->Unit(benchmark::kMillisecond);
}  // namespace draw_pyung_bench
