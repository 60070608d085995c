// Time of the Bx rebuilds of the support stiffener, jack-up and horizontal
// bracing steps and of the moment zone defaults of all girders, on a
// 4-girder, 3-span bridge with cross members every 6 to 8 m.  Reported in
// milliseconds.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/layout/HBracingPositionDlg.h"
#include "Entravo/layout/JackupPositionDlg.h"
#include "Entravo/layout/JijumStiffPositionDlg.h"
#include "Entravo/layout/MomentZoneDlg.h"

#include <benchmark/benchmark.h>

namespace layout_steps_bench
{
const std::vector<double> kSpans = {30000.0, 40000.0, 30000.0};
constexpr long kGirders = 4;
constexpr long kCrossDiv = 5;

template <class TStep>
void RunBx(benchmark::State& state, UINT nMenuID)
{
	layout_test::StepFixture<TStep> f(nMenuID, kSpans, kGirders, 0, kCrossDiv);
	for (auto _ : state)
		f.pStep->SetDataBx();
	state.counters["girders"] = (double)f.Bridge()->GetGirdersu();
}

void BM_JijumStiffBx(benchmark::State& state) { RunBx<CJijumStiffPositionDlg>(state, 30006); }
void BM_JackupBx(benchmark::State& state) { RunBx<CJackupPositionDlg>(state, 30007); }
void BM_HBracingBx(benchmark::State& state) { RunBx<CHBracingPositionDlg>(state, 30012); }

void BM_MomentZoneDefaults(benchmark::State& state)
{
	layout_test::StepFixture<CMomentZoneDlg> f(30013, kSpans, kGirders, 0, kCrossDiv);
	for (auto _ : state)
		f.pStep->SetDataDefault();
	state.counters["girders"] = (double)f.Bridge()->GetGirdersu();
}
}
using namespace layout_steps_bench;

BENCHMARK(BM_JijumStiffBx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JackupBx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HBracingBx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentZoneDefaults)->Unit(benchmark::kMillisecond);
