// "단면응력계산" of step 30049 on the solved sample 3-span 4-girder bridge
// and on a 6-girder 5-span bridge: milliseconds of the calculation of every
// girder element's five points (the run and the reading before it are not
// timed).
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/calc/CalcSecStress.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "testsupport/ScratchDir.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/Document.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace sec_stress_bench
{
void MakeStressBridge(CDataManage& data, int nKind)
{
	if (nKind == 0)
	{
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		velmo_test::GivePlates(data);
	}
	else
	{
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		std::vector<double> sta;
		for (int i = 0; i <= 25; ++i)
			sta.push_back(dStt + dLen * i / 25.0);
		velmo_test::MakeVariantBridge(data, 6, 5, sta);
	}
	data.GetCalcData()->SetSettlement(1);
	hll_input::Settlement(data.GetCalcData()) = 10.0;
}

void SectionStressCalc(benchmark::State& state)
{
	EntravoApp();
	const int nKind = (int)state.range(0);
	for (auto _ : state)
	{
		velmo_test::ScratchDir dir("velmo-secstress-bench");
		CDataManage data;
		CVelmoCalcStd calc(&data);
		MakeStressBridge(data, nKind);
		velmo_test::RunTransverse(data, calc);
		CFemModelingCalc(&data, &calc).MakeFrameModeling();
		CDocument doc;
		doc.SetPathName(dir.File("Bench Bridge.brp").c_str(), FALSE);
		CGeneralBaseStd std(&data, &calc);
		std.m_pDoc = &doc;
		CStepFrameStub frame(&std);
		frame.Show(30047);
		auto* pResult = static_cast<CCalcModelingResult*>(std.GetDlgOfIDD(CCalcModelingResult::IDD));
		pResult->OnButtonAutoRun();
		pResult->GetResultDlg().WaitUntilIdle();
		pResult->GetResultDlg().OnOK();
		frame.Show(30049);
		auto* pStep = static_cast<CCalcSecStress*>(std.GetDlgOfIDD(CCalcSecStress::IDD));
		const auto t0 = std::chrono::steady_clock::now();
		const BOOL bDone = pStep->OnButtonCalc();
		const auto t1 = std::chrono::steady_clock::now();
		std::printf("%s: %ld elements; section stresses %.1f ms%s\n", nKind == 0 ? "3 spans, 4 girders" : "5 spans, 6 girders",
		            calc.GetModelingFemData(0) != nullptr ? calc.GetModelingFemData(0)->GetElementSize() : 0L,
		            std::chrono::duration<double, std::milli>(t1 - t0).count(), bDone ? "" : " (no results)");
		AfxClearRecordedMessages();
	}
}
}  // namespace sec_stress_bench
using namespace sec_stress_bench;

BENCHMARK(SectionStressCalc)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
