// Time of the distribution-bar assembly step's defaults: the zero-moment
// stations of the first and last girder, the cycles of every base line and
// their bar shapes.  On the sample bridge (3 spans over 4 girders) and on 5
// spans over 6 girders, each once without frame results (the supports only)
// and once with the frame models solved (the moment read at every quarter
// point); reported in milliseconds.
#include "Entravo/deckrebar/DeckDistriRebarDlg.h"
#include "Entravo/deckrebar/tests/DeckDistriRebarFixture.h"

#include <benchmark/benchmark.h>

namespace deck_distri_rebar_bench
{
using deck_distri_fixture::DistriOptions;
using deck_distri_fixture::DistriProject;

void BM_DistriRebarSetDataDefault(benchmark::State& state)
{
	DistriOptions o;
	o.bFiveSpans = state.range(0) != 0;
	o.bSolved = state.range(1) != 0;
	DistriProject p(o);
	CDeckDistriRebarDlg* s = p.Open();
	state.SetLabel(std::string(o.bFiveSpans ? "5 spans, 6 girders" : "3 spans, 4 girders") +
	               (o.bSolved ? ", frame results" : ", no frame results"));
	for (auto _ : state)
		s->SetDataDefault();
}
BENCHMARK(BM_DistriRebarSetDataDefault)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
}  // namespace deck_distri_rebar_bench
