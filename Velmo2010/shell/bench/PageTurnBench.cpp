// A page turn in drawing mode on the solved plate sample (A, 4 girders x
// 3 spans), as the program does it: the main window shown (offscreen), the
// sample opened and solved, drawing mode entered; then, for every page of
// one family of the page tree, the "next page" command (the previous
// page's for page 1), the page drawn, the view fitted and painted, the
// page tree and toolbar told.  The argument is the family's index in the
// page tree (0 = 거더 일반도).  The second argument says whether every
// page is drawn again (1: marked stale first, as after an input change or
// a click in the page tree) or shown as drawn before (0: each page drawn
// once before the timing).  Time per iteration is the sum over the
// family's pages; counters give the pages, the time per page and the
// slowest page (milliseconds), the same two in processor time of the
// turning thread (steadier than the clock on a loaded machine), and the
// share of turns that found their page stale (to be drawn).  With
// VELMO_BENCH_PLAIN_FIT set the fitted sheets draw every view anew while
// they look for its scale (the plain search), for comparison; with
// VELMO_BENCH_PLAIN_MARKS the slab rebar plan makes its marks whole at
// every trial of its scale search.
#include "Velmo2010/shell/bench/ShownSampleBench.h"

#include "VelmoDBDraw/deckrebar/PlanMarkHeads.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace page_turn_bench
{
using shown_sample_bench::ShownSample;

// Processor seconds the calling thread has used.
double ThreadSeconds()
{
	timespec t{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
	return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

ShownSample& Shown()
{
	ShownSample& s = shown_sample_bench::Shown(shown_sample_bench::Sample::A);
	if (std::getenv("VELMO_BENCH_PLAIN_FIT") != nullptr)
		SheetFit::SetTrialsKept(false);
	if (std::getenv("VELMO_BENCH_PLAIN_MARKS") != nullptr)
		CPlanMarkHeads::SetKept(false);
	static bool bDrawingMode = false;
	if (s.szFault.empty() && !bDrawingMode)
	{
		bDrawingMode = true;
		s.pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
		QApplication::processEvents();
		AfxClearRecordedMessages();
	}
	return s;
}

// Turns to nPage as the toolbar's arrows do and lets the view paint it.
void TurnTo(const ShownSample& s, long nPage)
{
	CVelmoDrawStd* pDraw = s.pDoc->m_pDrawStd;
	if (nPage == 1)
	{
		pDraw->SetCurPage(2);
		s.pFrame->SendMessage(WM_COMMAND, ID_PAGE_PREV);
	}
	else
	{
		pDraw->SetCurPage(nPage - 1);
		s.pFrame->SendMessage(WM_COMMAND, ID_PAGE_NEXT);
	}
	QApplication::processEvents();
}

void BM_PageTurnPlateSample(benchmark::State& state)
{
	ShownSample& s = Shown();
	if (!s.szFault.empty())
	{
		state.SkipWithError(s.szFault.c_str());
		return;
	}
	CVelmoDrawStd* pDraw = s.pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pDraw->GetPageManage();
	const long nFamily = (long)state.range(0);
	const bool bRedraw = state.range(1) != 0;
	if (nFamily >= pMng->GetPagesSize() || pMng->GetPageCountOfIdx(nFamily) <= 0 || pMng->GetTotalPageCount() < 2)
	{
		state.SkipWithError("the sample has no page in this family");
		return;
	}
	const long nFirst = pMng->GetPageByIdx(nFamily);
	const long nPages = pMng->GetPageCountOfIdx(nFamily);
	state.SetLabel((LPCTSTR)pMng->GetPage(nFamily)->GetPartTitle());
	double dWorst = 0.0;
	double dSum = 0.0;
	double dCpuWorst = 0.0;
	double dCpuSum = 0.0;
	long nTurns = 0;
	long nStale = 0;  // turns that found their page to be drawn again
	// Shown as drawn before: every page of the family drawn once first.
	if (!bRedraw)
		for (long p = nFirst; p < nFirst + nPages; ++p)
			TurnTo(s, p);
	for (auto _ : state)
	{
		double dIteration = 0.0;
		for (long p = nFirst; p < nFirst + nPages; ++p)
		{
			if (bRedraw)
				pMng->SetPageModified(p, TRUE);
			if (pMng->IsPageModified(p))
				++nStale;
			const auto t0 = std::chrono::steady_clock::now();
			const double c0 = ThreadSeconds();
			TurnTo(s, p);
			const double d = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
			const double c = ThreadSeconds() - c0;
			dCpuSum += c;
			dCpuWorst = std::max(dCpuWorst, c);
			if (pDraw->GetCurPage() != p)
			{
				state.SkipWithError("the page turn did not reach the page");
				return;
			}
			dIteration += d;
			dWorst = std::max(dWorst, d);
			++nTurns;
		}
		dSum += dIteration;
		state.SetIterationTime(dIteration);
	}
	AfxClearRecordedMessages();
	state.counters["pages"] = (double)nPages;
	state.counters["per_page_ms"] = nTurns > 0 ? 1000.0 * dSum / (double)nTurns : 0.0;
	state.counters["worst_ms"] = 1000.0 * dWorst;
	state.counters["cpu_per_page_ms"] = nTurns > 0 ? 1000.0 * dCpuSum / (double)nTurns : 0.0;
	state.counters["cpu_worst_ms"] = 1000.0 * dCpuWorst;
	state.counters["stale"] = nTurns > 0 ? (double)nStale / (double)nTurns : 0.0;
}
BENCHMARK(BM_PageTurnPlateSample)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 17, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
}  // namespace page_turn_bench
