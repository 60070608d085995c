// Time of the analysis runs on the test bridge and on a larger one (6
// girders over 5 spans of 20 m, a cross beam every 5 m): the three
// transverse runs, and the solver-driver path for every frame model (write
// the SAP2000 input, run the driver, read the results back) followed by the
// result summaries.  The in-memory path hands the solved models to the
// reader without the result files (written afterwards, off the clock, on
// the writer's thread).  Reported in milliseconds.
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "testsupport/ScratchDir.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace analysis_run_bench
{
void MakeLarge(CDataManage& dm)
{
	std::vector<double> crossSta;
	for (double s = velmo_test::kFixtureSupportSta[0]; s <= velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans];
	     s += 5000.0)
		crossSta.push_back(s);
	velmo_test::MakeVariantBridge(dm, 6, 5, crossSta);
}

void MakeFixture(CDataManage& dm)
{
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
}

void SwitchOn(CDataManage& dm)
{
	CCalcData* p = dm.GetCalcData();
	p->m_PartTable[0].m_nSoundWall = 1;
	p->m_PartTable[0].m_dSoundWall[1] = 2500.0;
	hll_input::IsWindLoad(p) = 1;
	p->m_nTank = 1;
	p->m_nTankTrailer = 1;
}

void RunTransverse(benchmark::State& state, void (*make)(CDataManage&))
{
	CDataManage dm;
	make(dm);
	SwitchOn(dm);
	CVelmoCalcStd calc(&dm);
	for (auto _ : state)
	{
		dm.GetCalcData()->SetDoneHLL(0);
		dm.GetCalcData()->SetDoneWind(0);
		dm.GetCalcData()->SetDoneInfluence(0);
		CFemHLLCalc hll(&dm, &calc);
		hll.RunCrossAnalysis();
		hll.RunWindAnalysis();
		hll.RunInfluenceAnalysis();
		if (!dm.GetCalcData()->IsDoneHLL() || !dm.GetCalcData()->IsDoneInfluence())
		{
			state.SkipWithError("a transverse run failed");
			break;
		}
	}
	state.counters["sections"] = (double)calc.GetSizeHLLFemData();
}

void RunDriverAndSummaries(benchmark::State& state, void (*make)(CDataManage&), bool bInMemory = false)
{
	CDataManage dm;
	make(dm);
	SwitchOn(dm);
	CVelmoCalcStd calc(&dm);
	CFemHLLCalc hll(&dm, &calc);
	hll.RunCrossAnalysis();
	hll.RunWindAnalysis();
	CFemModelingCalc fem(&dm, &calc);
	if (!fem.MakeFrameModeling())
	{
		state.SkipWithError("the frame models were not built");
		return;
	}
	// A bridge the solver cannot solve (a support without a bearing) is
	// named instead of being timed.
	CStringArray arrFault;
	fem.GetFrameModelFaults(arrFault);
	if (arrFault.GetSize() > 0)
	{
		state.SkipWithError(arrFault.GetAt(0).GetString());
		return;
	}
	velmo_test::ScratchDir dir("velmo-bench");
	for (auto _ : state)
	{
		std::vector<CResultFileWriter::Job> jobs;
		for (long i = 0; i < fem.GetFrameAnalysisSize(); ++i)
		{
			CFEMManage* pFEM = calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i));
			pFEM->RemoveResultData();
			CString szIn = dir.File("m" + std::to_string(i) + ".s2k").c_str();
			CString szOut = dir.File("m" + std::to_string(i) + "01.OUT").c_str();
			CString szError;
			CFEMLoadSAP2000Output reader(pFEM);
			if (bInMemory)
			{
				auto pSolved = std::make_shared<CFEMManage>();
				if (!pFEM->SaveAsSap2000(szIn) || !CSolverDriver::SolveSap2000Input(szIn, *pSolved, szError) ||
				    !reader.LoadSolved(*pSolved))
				{
					state.SkipWithError("the in-memory driver path failed");
					return;
				}
				jobs.push_back({pSolved, szOut});
				continue;
			}
			if (!pFEM->SaveAsSap2000(szIn) || !CSolverDriver::RunSap2000Input(szIn, szOut, szError) ||
			    !reader.LoadData(szOut))
			{
				state.SkipWithError("the driver path failed");
				return;
			}
		}
		fem.MakeResultData();
		fem.MakeSummaryOfElementForce();
		fem.MakeSummaryOfJointForce();
		fem.MakeMaxMinForceDB();
		fem.MakeMaxMinForceDL();
		fem.MakeMaxMinForceMTY();
		fem.MakeMaxMinForcePeople();
		fem.MakeMaxMinForceWind();
		if (!jobs.empty())
		{
			state.PauseTiming();
			CResultFileWriter::Start(std::move(jobs), nullptr);
			CResultFileWriter::Wait();
			state.ResumeTiming();
		}
	}
	state.counters["elements"] = (double)calc.GetModelingFemData(0)->GetElementSize();
}

void BM_TransverseRuns_Fixture(benchmark::State& s) { RunTransverse(s, MakeFixture); }
void BM_TransverseRuns_SixGirdersFiveSpans(benchmark::State& s) { RunTransverse(s, MakeLarge); }
void BM_DriverPathAndSummaries_Fixture(benchmark::State& s) { RunDriverAndSummaries(s, MakeFixture); }
void BM_DriverPathAndSummaries_SixGirdersFiveSpans(benchmark::State& s) { RunDriverAndSummaries(s, MakeLarge); }
void BM_DriverInMemoryAndSummaries_Fixture(benchmark::State& s) { RunDriverAndSummaries(s, MakeFixture, true); }
void BM_DriverInMemoryAndSummaries_SixGirdersFiveSpans(benchmark::State& s)
{
	RunDriverAndSummaries(s, MakeLarge, true);
}
}  // namespace analysis_run_bench

BENCHMARK(analysis_run_bench::BM_TransverseRuns_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(analysis_run_bench::BM_TransverseRuns_SixGirdersFiveSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(analysis_run_bench::BM_DriverPathAndSummaries_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(analysis_run_bench::BM_DriverPathAndSummaries_SixGirdersFiveSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(analysis_run_bench::BM_DriverInMemoryAndSummaries_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(analysis_run_bench::BM_DriverInMemoryAndSummaries_SixGirdersFiveSpans)->Unit(benchmark::kMillisecond);
