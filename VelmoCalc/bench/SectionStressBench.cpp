// Time of the section stress check on a plate-girder bridge of 6 girders
// over 5 spans with a cross beam every 5 m and injected frame results: one
// GetSectionStress call, one GetFlangeStress call, and the whole check-point
// set-up of every girder followed by one flange check per check point.
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace section_stress_bench
{
struct Bridge
{
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	bool bReady = false;

	Bridge()
	{
		std::vector<double> crossSta;
		for (double s = velmo_test::kFixtureSupportSta[0];
		     s <= velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans]; s += 5000.0)
			crossSta.push_back(s);
		velmo_test::MakeVariantBridge(dm, 6, 5, crossSta);
		// Plate girders (the variant starts from the TU fixture).
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		dm.GetOwnGlobalOption()->SetDesignHeigtBase(1);
		dm.GetBridge()->m_dCrossBeamTerm = 5000.0;
		dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		CFemModelingCalc fem(&dm, calc.get());
		if (!fem.MakeFrameModeling())
			return;
		const long nElem = calc->GetModelingFemData(0)->GetElementSize();
		calc->MakeResultArray(4);
		// Every slot of every model a value that varies along the elements.
		for (long n = 0; n < 4; ++n)
		{
			CResultArray* pRes = calc->m_arrModelingResult[(size_t)n];
			pRes->MakeElementResult(nElem);
			for (long e = 0; e < nElem; ++e)
				for (int s = 0; s < 29; ++s)
					for (int c = 0; c < 8; ++c)
						for (int k = 0; k < 5; ++k)
							pRes->GetElementResult(e)->m_dValue[s][c][k] = ((e * 7 + s * 3 + k) % 11 - 5) * 10.0;
		}
		bReady = true;
	}
};

Bridge& Shared()
{
	static Bridge b;
	return b;
}

void BM_GetSectionStressOnMadeUpForces(benchmark::State& state)
{
	Bridge& b = Shared();
	if (!b.bReady)
	{
		state.SkipWithError("the frame model was not built");
		return;
	}
	CFemStressCalc stress(&b.dm, b.calc.get());
	for (auto _ : state)
	{
		stress.GetSectionStress(2, 47500.0, 1, 0.0, 0);
		benchmark::DoNotOptimize(stress.m_mapSecStress.size());
	}
}

void BM_GetFlangeStressOnMadeUpForces(benchmark::State& state)
{
	Bridge& b = Shared();
	if (!b.bReady)
	{
		state.SkipWithError("the frame model was not built");
		return;
	}
	CFemStressCalc stress(&b.dm, b.calc.get());
	double su, sl, sau, sal, tu, tl, tau, tal;
	for (auto _ : state)
	{
		stress.GetFlangeStress(2, 47500.0, su, sl, sau, sal, tu, tl, tau, tal);
		benchmark::DoNotOptimize(su);
	}
}

void BM_CheckPointSetUpAndFlangeChecksOnMadeUpForces(benchmark::State& state)
{
	Bridge& b = Shared();
	if (!b.bReady)
	{
		state.SkipWithError("the frame model was not built");
		return;
	}
	const long nGirders = b.dm.GetBridge()->GetGirdersu();
	long nPoints = 0;
	for (auto _ : state)
	{
		CFemStressCalc stress(&b.dm, b.calc.get());
		stress.SetSectionGugan();
		stress.SetSectionSplice();
		for (long g = 0; g < nGirders; ++g)
			stress.MakeDanmyunMomentData(g);
		nPoints = 0;
		double su, sl, sau, sal, tu, tl, tau, tal;
		for (long g = 0; g < nGirders; ++g)
			for (long i = 0; i < b.calc->GetSizeByundanInfo(g); ++i, ++nPoints)
				stress.GetFlangeStress(g, b.calc->GetStationOnByundanInfo(g, i), su, sl, sau, sal, tu, tl, tau, tal);
	}
	state.counters["checkpoints"] = (double)nPoints;
}
}  // namespace section_stress_bench

BENCHMARK(section_stress_bench::BM_GetSectionStressOnMadeUpForces)->Unit(benchmark::kMicrosecond);
BENCHMARK(section_stress_bench::BM_GetFlangeStressOnMadeUpForces)->Unit(benchmark::kMicrosecond);
BENCHMARK(section_stress_bench::BM_CheckPointSetUpAndFlangeChecksOnMadeUpForces)->Unit(benchmark::kMillisecond);
