// Every input step's Apply on the solved plate sample (A, 4 girders x 3
// spans): the step shown as the frame shows it (not timed), then its
// "적용" button and the events it posts, its view drawn again included.
// Steps the sample's bridge has no window for are skipped.  A question a
// step asks is answered at once.
#include "Velmo2010/shell/bench/SolvedSampleBench.h"

#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfcwnd/Wnd.h>

#include <QApplication>

#include <benchmark/benchmark.h>

namespace sample_steps_bench
{
using solved_sample_bench::Sample;

void BM_InputStepApplyPlateSample(benchmark::State& state)
{
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	solved_sample_bench::SolvedSample& s = solved_sample_bench::Solved(Sample::A);
	if (!s.szFault.empty())
	{
		AfxSetMessageBoxHandler(nullptr);
		state.SkipWithError(s.szFault.c_str());
		return;
	}
	const UINT nStep = (UINT)state.range(0);
	CGeneralBaseDlg* pDlg = s.pDoc->m_pGeneralBaseStd->GetDlgOfMenuID(nStep);
	if (pDlg == nullptr)
	{
		AfxSetMessageBoxHandler(nullptr);
		state.SkipWithError("the step has no window for this bridge");
		return;
	}
	s.pFrame->Show(nStep);
	PumpMessages();
	QApplication::processEvents();
	for (auto _ : state)
	{
		pDlg->OnButtonApply();
		PumpMessages();
		QApplication::processEvents();
		state.PauseTiming();
		AfxClearRecordedMessages();
		state.ResumeTiming();
	}
	AfxSetMessageBoxHandler(nullptr);
}
BENCHMARK(BM_InputStepApplyPlateSample)
    ->DenseRange(30000, 30054)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.3);
}  // namespace sample_steps_bench
