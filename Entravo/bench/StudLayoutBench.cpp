// Time of the stud step's "기본값(상)" (reference zones) followed by
// "기본값(하)" (layout runs) for every girder of a 6-girder, 5-span bridge
// with cross members at every support and two between.  Reported in
// milliseconds.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/detail/DetStudPositionDlg.h"

#include <benchmark/benchmark.h>

namespace stud_layout_bench
{
void BM_StudDefaultsBaseThenSpace(benchmark::State& state)
{
	layout_test::StepFixture<CDetStudPositionDlg> f(30027, {30000, 35000, 35000, 35000, 30000}, 6, 0, 3);
	for (auto _ : state)
	{
		f.pStep->OnButtonDefaultBase();
		f.pStep->OnButtonRecommend();
	}
}
}  // namespace stud_layout_bench

BENCHMARK(stud_layout_bench::BM_StudDefaultsBaseThenSpace)->Unit(benchmark::kMillisecond);
