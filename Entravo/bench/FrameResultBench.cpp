// "SAP2000 자동실행" to results read on the frame-result step: the sample
// 3-span 4-girder bridge and a 6-girder 5-span bridge.  Prints the
// milliseconds of each phase: writing the input of every model, solving in
// the run window's jobs, reading the result files, rebuilding the summaries.
#include "Entravo/bench/SolvedBridgeBench.h"
#include "Entravo/calc/CalcFileNames.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace frame_result_bench
{
double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
	return std::chrono::duration<double, std::milli>(b - a).count();
}

void FrameResultRun(benchmark::State& state)
{
	EntravoApp();
	const int nKind = (int)state.range(0);
	for (auto _ : state)
	{
		// The sample bridge runs without a support settlement here.
		solved_bridge_bench::ResultStepBridge b("velmo-frame-bench", nKind, false);
		CCalcModelingResult* pStep = b.pResult;
		const auto t0 = std::chrono::steady_clock::now();
		pStep->OnButtonAutoRun();
		const auto t1 = std::chrono::steady_clock::now();
		pStep->GetResultDlg().WaitUntilIdle();
		const auto t2 = std::chrono::steady_clock::now();
		const BOOL bRead = pStep->ReadOutFile(PathToPathNum(pStep->GetFileBase(), 1, "OUT"), FALSE);
		const auto t3 = std::chrono::steady_clock::now();
		pStep->RefreshResultSummary();
		const auto t4 = std::chrono::steady_clock::now();
		std::printf("%s: %ld models, %ld elements; write %.1f ms, solve %.1f ms, read %.1f ms, summaries %.1f ms%s\n",
		            solved_bridge_bench::BridgeLabel(nKind), b.calc.GetSizeModelingFemData(),
		            b.calc.GetModelingFemData(0) != nullptr ? b.calc.GetModelingFemData(0)->GetElementSize() : 0L,
		            Ms(t0, t1), Ms(t1, t2), Ms(t2, t3), Ms(t3, t4), bRead ? "" : " (reading failed)");
		AfxClearRecordedMessages();
	}
}
}
using namespace frame_result_bench;

BENCHMARK(FrameResultRun)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
