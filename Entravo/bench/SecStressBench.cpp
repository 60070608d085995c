// "단면응력계산" of step 30049 on the solved sample 3-span 4-girder bridge
// and on a 6-girder 5-span bridge: milliseconds of the calculation of every
// girder element's five points (the run and the reading before it are not
// timed).
#include "Entravo/bench/SolvedBridgeBench.h"
#include "Entravo/calc/CalcSecStress.h"

#include <mfc/AfxMessage.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace sec_stress_bench
{
void SectionStressCalc(benchmark::State& state)
{
	EntravoApp();
	const int nKind = (int)state.range(0);
	for (auto _ : state)
	{
		solved_bridge_bench::ResultStepBridge b("velmo-secstress-bench", nKind, true);
		b.pResult->OnButtonAutoRun();
		b.pResult->GetResultDlg().WaitUntilIdle();
		b.pResult->GetResultDlg().OnOK();
		b.pFrame->Show(30049);
		auto* pStep = static_cast<CCalcSecStress*>(b.pStd->GetDlgOfIDD(CCalcSecStress::IDD));
		const auto t0 = std::chrono::steady_clock::now();
		const BOOL bDone = pStep->OnButtonCalc();
		const auto t1 = std::chrono::steady_clock::now();
		std::printf("%s: %ld elements; section stresses %.1f ms%s\n", solved_bridge_bench::BridgeLabel(nKind),
		            b.calc.GetModelingFemData(0) != nullptr ? b.calc.GetModelingFemData(0)->GetElementSize() : 0L,
		            std::chrono::duration<double, std::milli>(t1 - t0).count(), bDone ? "" : " (no results)");
		AfxClearRecordedMessages();
	}
}
}  // namespace sec_stress_bench
using namespace sec_stress_bench;

BENCHMARK(SectionStressCalc)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
