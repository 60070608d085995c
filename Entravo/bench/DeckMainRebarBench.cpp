// Time of Apply on the two main-bar steps, generation included: the
// assembly step re-makes the bar shapes of every section, the spacing step
// the plan of the main bars, each followed by its preview.  On the sample
// bridge (3 spans over 4 girders) and on 5 spans over 6 girders; reported in
// milliseconds.
#include "Entravo/deckrebar/DeckMainRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckMainRebarDlg.h"
#include "Entravo/deckrebar/tests/DeckMainRebarFixture.h"

#include <benchmark/benchmark.h>

namespace deck_main_rebar_bench
{
using deck_main_fixture::Kind;
using deck_main_fixture::MainRebarProject;

Kind KindOf(const benchmark::State& state)
{
	return state.range(0) == 0 ? Kind::kThreeSpans : Kind::kFiveSpansSixGirders;
}

void BM_MainRebarAssemblyApply(benchmark::State& state)
{
	MainRebarProject p(KindOf(state));
	p.Open(30057);
	auto* s = p.Step<CDeckMainRebarDlg>(30057);
	for (auto _ : state)
		s->OnButtonApply();
}
BENCHMARK(BM_MainRebarAssemblyApply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MainRebarSpacingApply(benchmark::State& state)
{
	MainRebarProject p(KindOf(state));
	p.Open(30057);
	p.Open(30060);
	auto* s = p.Step<CDeckMainRebarCTCDlg>(30060);
	for (auto _ : state)
		s->OnButtonApply();
}
BENCHMARK(BM_MainRebarSpacingApply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace deck_main_rebar_bench
