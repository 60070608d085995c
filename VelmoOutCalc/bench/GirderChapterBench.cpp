// Report parts 2 and 3 of the girder chapter on a 6-girder bridge of five
// spans with its frame models built: each part's sheets written into its
// template book, in the driver's order.
#include <benchmark/benchmark.h>

#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMAnalysis.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoData/bridge/DataManage.h>

#include <memory>
#include <vector>

namespace girder_chapter_bench
{

struct Bridge
{
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> std;
	Bridge()
	{
		std::vector<double> cross;
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		for (long i = 0; i <= 20; ++i)
			cross.push_back(dStt + dLen / 20 * i);
		velmo_test::MakeVariantBridge(dm, 6, 5, cross);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		CFemModelingCalc fem(&dm, calc.get());
		fem.MakeFrameModeling();
		// Each frame analysis solved in process, then the result summaries.
		for (long i = 0; i < fem.GetFrameAnalysisSize(); ++i)
		{
			CFEMAnalysis run(nullptr, calc->GetModelingFemData(calc->GetAnalysisTypeByIndex(i)));
			run.RunFemAnalysisOnASolver();
		}
		fem.MakeResultData();
		fem.MakeSummaryOfElementForce();
		fem.MakeSummaryOfJointForce();
		fem.MakeMaxMinForceDB();
		fem.MakeMaxMinForceDL();
		fem.MakeMaxMinForceMTY();
		fem.MakeMaxMinForcePeople();
		std = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
	}
};

Bridge& TheBridge()
{
	static Bridge b;
	return b;
}

typedef void (CXLDesignOfMold::*Entry)();
struct Sheet
{
	const char* name;
	Entry entry;
};

void RunPart(benchmark::State& state, const char* book, const std::vector<Sheet>& sheets)
{
	CXLDesignOfMold* pMold = TheBridge().std->GetDesignOfMold();
	for (auto _ : state)
	{
		CXLControl xl(0);
		xl.OpenXL(CXLControl::GetTemplateFolder() + "/" + book, "");
		pMold->m_pXL = &xl;
		for (const Sheet& s : sheets)
		{
			xl.SetActiveSheet(s.name);
			(pMold->*s.entry)();
		}
		xl.Recalculate();
		pMold->m_pXL = nullptr;
	}
}

void BM_ReportPart2(benchmark::State& state)
{
	RunPart(state, "Calcbook2.dll",
	        {{"4.1 유효폭 계산", &CXLDesignOfMold::WriteEffectiveWidth},
	         {"4.2 단면가정-거더(일반)", &CXLDesignOfMold::WriteGirderSection},
	         {"4.2 단면가정-가로보", &CXLDesignOfMold::WriteCrossBeamSection},
	         {"4.3 작용하중의 산정(1)", &CXLDesignOfMold::WriteLateralDistribution},
	         {"4.3 작용하중의 산정(2)", &CXLDesignOfMold::WriteWindLoad},
	         {"4.3 작용하중의 산정(2)", &CXLDesignOfMold::WriteImpactFactor},
	         {"4.3 작용하중의 산정(3)", &CXLDesignOfMold::WriteGirderLoads},
	         {"4.4 가) 모델링", &CXLDesignOfMold::WriteFrameModelFigure},
	         {"4.4 나) 단면제원", &CXLDesignOfMold::WriteSectionProperty},
	         {"4.4 다) 하중재하", &CXLDesignOfMold::WriteLoadCase}});
}
BENCHMARK(BM_ReportPart2)->Unit(benchmark::kSecond)->Iterations(2);

void BM_ReportPart3(benchmark::State& state)
{
	RunPart(state, "Calcbook3.dll",
	        {{"4.4 라) 부재력집계", &CXLDesignOfMold::WriteMemberForce},
	         {"4.4 마) 작용하중별 부재력집계", &CXLDesignOfMold::WriteVehicleForce},
	         {"4.4 바) 부재력 요약", &CXLDesignOfMold::WriteForceSummary},
	         {"4.4 사) 반 력 집 계", &CXLDesignOfMold::WriteReaction},
	         {"4.5 뒴비틀림(WARPING TORSION)", &CXLDesignOfMold::WriteWarpingTorsion},
	         {"4.6 2차응력", &CXLDesignOfMold::WriteSecondaryStress}});
}
BENCHMARK(BM_ReportPart3)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace girder_chapter_bench
