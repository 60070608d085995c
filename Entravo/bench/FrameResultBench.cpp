// "SAP2000 자동실행" to results read on the frame-result step: the sample
// 3-span 4-girder bridge and a 6-girder 5-span bridge.  Prints the
// milliseconds of each phase: writing the input of every model, solving in
// the run window's jobs, reading the result files, rebuilding the summaries.
#include "Entravo/calc/CalcFileNames.h"
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "testsupport/ScratchDir.h"

#include <mfcwnd/Document.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace frame_result_bench
{
double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
	return std::chrono::duration<double, std::milli>(b - a).count();
}

void MakeBridge(CDataManage& data, int nKind)
{
	if (nKind == 0)
	{
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		velmo_test::GivePlates(data);
		return;
	}
	const double dStt = velmo_test::kFixtureSupportSta[0];
	const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
	std::vector<double> sta;
	for (int i = 0; i <= 25; ++i)
		sta.push_back(dStt + dLen * i / 25.0);
	velmo_test::MakeVariantBridge(data, 6, 5, sta);
	data.GetCalcData()->SetSettlement(1);
	hll_input::Settlement(data.GetCalcData()) = 10.0;
}

void FrameResultRun(benchmark::State& state)
{
	EntravoApp();
	const int nKind = (int)state.range(0);
	for (auto _ : state)
	{
		velmo_test::ScratchDir dir("velmo-frame-bench");
		CDataManage data;
		CVelmoCalcStd calc(&data);
		MakeBridge(data, nKind);
		velmo_test::RunTransverse(data, calc);
		CFemModelingCalc(&data, &calc).MakeFrameModeling();
		CDocument doc;
		doc.SetPathName(dir.File("Bench Bridge.brp").c_str(), FALSE);
		CGeneralBaseStd std(&data, &calc);
		std.m_pDoc = &doc;
		CStepFrameStub frame(&std);
		frame.Show(30047);
		auto* pStep = static_cast<CCalcModelingResult*>(std.GetDlgOfIDD(CCalcModelingResult::IDD));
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
		            nKind == 0 ? "3 spans, 4 girders" : "5 spans, 6 girders", calc.GetSizeModelingFemData(),
		            calc.GetModelingFemData(0) != nullptr ? calc.GetModelingFemData(0)->GetElementSize() : 0L,
		            Ms(t0, t1), Ms(t1, t2), Ms(t2, t3), Ms(t3, t4), bRead ? "" : " (reading failed)");
		AfxClearRecordedMessages();
	}
}
}
using namespace frame_result_bench;

BENCHMARK(FrameResultRun)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
