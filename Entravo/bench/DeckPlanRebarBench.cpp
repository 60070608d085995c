// Time of the whole-deck rebar plan's detail preview ("상세보기"): the
// outline, break lines, bars cut zone by zone and the detail circles with
// their contents.  On the sample bridge (3 spans over 4 girders) and on 5
// spans over 6 girders with ten detail circles; reported in milliseconds
// (the larger bridge should stay under one second).
#include "Entravo/deckrebar/tests/DeckPlanRebarMoreFixture.h"

#include <benchmark/benchmark.h>

namespace deck_plan_rebar_bench
{
using deck_plan_more_fixture::PlanBridge;
using deck_plan_more_fixture::PlanMoreProject;

void BM_DeckPlanRebarDetailPreview(benchmark::State& state)
{
	const bool bLarge = state.range(0) != 0;
	PlanMoreProject p(bLarge ? PlanBridge::kFiveSpansSixGirders : PlanBridge::kThreeSpans);
	p.frame.Show(30066);
	CDeckPlanRebarDlg* s = p.Step();
	if (s == nullptr || s->GetWindow() == nullptr)
	{
		state.SkipWithError("the step has no window");
		return;
	}
	if (bLarge)
	{
		p.PlaceCircles(10);
		if (p.Circles() < 10)
		{
			state.SkipWithError("fewer than ten detail circles could be placed");
			return;
		}
	}
	s->SetCurTabNumber(1);
	for (auto _ : state)
		s->DrawInputDavaroView(FALSE);
	state.counters["circles"] = static_cast<double>(p.Circles());
	state.counters["entities"] = static_cast<double>(s->GetDavaro()->GetEttCount());
}
BENCHMARK(BM_DeckPlanRebarDetailPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace deck_plan_rebar_bench
