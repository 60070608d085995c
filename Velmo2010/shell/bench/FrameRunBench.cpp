// The frame step's full analysis on the curved sample (6 girders, 5 spans):
// from the run button until the step holds the results and their
// summaries, as the person sees it (the run window's jobs, its close
// button).  The result files the run leaves are timed apart: they are
// written on a worker thread after the step has its results, so the
// benchmark waits for them outside its timing and gives their time as the
// counter "files_ms".  The run is timed by the clock (the wall time the
// person waits), and so is its minimum time: the main thread alone uses a
// tenth of it.
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/calc/ResultDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"

#include <Kelvo/FEMManage.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace frame_run_bench
{
// Waits for the result files of the run where the step writes them in the
// background; a step that writes them during the run has nothing to wait for.
template <class Step>
auto WaitForFiles(int) -> decltype(Step::WaitForResultFiles(), void())
{
	Step::WaitForResultFiles();
}
template <class Step>
void WaitForFiles(long)
{
}

struct CurvedSample
{
	velmo_test::ScratchDir dir{"velmo frame run bench"};
	CVelmoDoc doc;
	std::unique_ptr<CStepFrameStub> pFrame;
	CCalcModelingResult* pStep = nullptr;
	std::string szFault;

	CurvedSample()
	{
		EntravoApp();
		AfxSetUserDataFolder(dir.Path().c_str());
		const char* szSource = std::getenv("VELMO_SOURCE_DIR");
		const std::filesystem::path from = std::filesystem::path(szSource != nullptr ? szSource : ".") / "data" /
		                                   "samples" / "sample-curved.brp";
		const std::string to = dir.File("sample-curved.brp");
		std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
		if (!doc.OnOpenDocument(to.c_str()))
		{
			szFault = "the curved sample did not open";
			return;
		}
		CDataManage* pDM = doc.m_pDataManage;
		CVelmoCalcStd* pCalc = doc.m_pCalcStd;
		if (pCalc->GetSizeModelingFemData() == 0)
		{
			CFemHLLCalc hll(pDM, pCalc);
			hll.RunCrossAnalysis();
			if (pDM->GetCalcData()->IsWindLoad())
				hll.RunWindAnalysis();
			if (!CFemModelingCalc(pDM, pCalc).MakeFrameModeling())
			{
				szFault = "the frame models were not built";
				return;
			}
		}
		pFrame = std::make_unique<CStepFrameStub>(doc.m_pGeneralBaseStd);
		pFrame->Show(30047);
		pStep = dynamic_cast<CCalcModelingResult*>(doc.m_pGeneralBaseStd->GetDlgOfIDD(CCalcModelingResult::IDD));
		if (pStep == nullptr)
			szFault = "the frame step did not show";
	}
};

void BM_FrameRunToResultsCurvedSample(benchmark::State& state)
{
	static CurvedSample s;
	if (!s.szFault.empty())
	{
		state.SkipWithError(s.szFault.c_str());
		return;
	}
	double dFiles = 0.0;
	for (auto _ : state)
	{
		AfxClearRecordedMessages();
		s.pStep->SendMessage(WM_COMMAND, MAKELONG(CCalcModelingResult::IDC_BUTTON_AUTORUN, BN_CLICKED), 0);
		CResultDlg& run = s.pStep->GetResultDlg();
		run.WaitUntilIdle();
		if (run.m_bError)
		{
			state.SkipWithError("the run ended with an error");
			return;
		}
		run.OnOK();
		state.PauseTiming();
		const auto t0 = std::chrono::steady_clock::now();
		WaitForFiles<CCalcModelingResult>(0);
		dFiles += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
		if (s.doc.m_pCalcStd->GetModelingFemData(0)->GetTotalResultSize(2) == 0 ||
		    s.doc.m_pDataManage->GetCalcData()->GetFrameResultFlag(0) != 1)
		{
			state.SkipWithError("the step holds no results");
			return;
		}
		state.ResumeTiming();
	}
	state.counters["files_ms"] = benchmark::Counter(dFiles, benchmark::Counter::kAvgIterations);
	state.counters["elements"] = (double)s.doc.m_pCalcStd->GetModelingFemData(0)->GetElementSize();
}
}  // namespace frame_run_bench

BENCHMARK(frame_run_bench::BM_FrameRunToResultsCurvedSample)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
