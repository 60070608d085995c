// Time of applying the horizontal-stiffener step (records rebuilt and the
// rows placed and trimmed in every web panel): on the sample 3-span
// 4-girder bridge with a stiffener every 1,250 mm, and on a 6-girder,
// 5-span bridge with cross members at every support and two between.
// Reported in milliseconds.
#include "Entravo/detail/tests/StiffenerStepFixture.h"
#include "Entravo/layout/tests/LayoutFixture.h"

#include <benchmark/benchmark.h>

namespace hstiff_apply_bench
{
void BM_HStiffApplySampleBridge(benchmark::State& state)
{
	stiff_step_test::StiffProject p(30026);
	for (auto _ : state)
		p.pH->OnButtonApply();
}

void BM_HStiffApplySixGirdersFiveSpans(benchmark::State& state)
{
	layout_test::StepFixture<CDetHStiffJewonDlg> f(30026, {30000, 35000, 35000, 35000, 30000}, 6, 0, 3);
	for (auto _ : state)
		f.pStep->OnButtonApply();
}
}  // namespace hstiff_apply_bench

BENCHMARK(hstiff_apply_bench::BM_HStiffApplySampleBridge)->Unit(benchmark::kMillisecond);
BENCHMARK(hstiff_apply_bench::BM_HStiffApplySixGirdersFiveSpans)->Unit(benchmark::kMillisecond);
