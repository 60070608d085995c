// The plate-girder section checks of chapter 4.7, kinds 0 and 1, on a
// 6-girder bridge of five spans with every girder checked apart (the
// report option "SH4THGIR" 1): injected frame results whose sign changes
// every third element, ten numbered sections per girder.  Reported: the
// time of both kinds and the sections written per second.
#include <benchmark/benchmark.h>

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include <Kelvo/FEMManage.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/ResultArray.h>
#include <VelmoCalc/stress/DanMyunProp.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>

#include <memory>
#include <vector>

namespace section_check_bench
{
struct CheckedBridge
{
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> report;

	CheckedBridge()
	{
		std::vector<double> cross;
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		for (long i = 0; i <= 25; ++i)
			cross.push_back(dStt + dLen / 25 * i);
		velmo_test::MakeVariantBridge(dm, 6, 5, cross);
		// A composite plate-girder bridge, every girder checked apart.
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		dm.GetOwnGlobalOption()->SetDesignHeigtBase(1);
		dm.GetOwnGlobalOption()->m_nReportSheetGirder[3] = 1;
		velmo_test::GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		CFemModelingCalc fem(&dm, calc.get());
		fem.MakeFrameModeling();
		const long nElem = calc->GetModelingFemData(0)->GetElementSize();
		calc->MakeResultArray(4);
		for (long n = 0; n < 4; ++n)
			calc->m_arrModelingResult[(size_t)n]->MakeElementResult(nElem);
		// Moments (kN·m): composite dead load, live maximum and minimum.
		for (long e = 0; e < nElem; ++e)
		{
			const double s = e % 3 == 0 ? -1.0 : 1.0;
			for (int k = 0; k < 5; ++k)
			{
				calc->GetModelingResult(2)->GetElementResult(e)->m_dValue[6][4][k] = 500.0 * s;
				calc->GetModelingResult(3)->GetElementResult(e)->m_dValue[7][4][k] = s > 0 ? 800.0 : 100.0;
				calc->GetModelingResult(3)->GetElementResult(e)->m_dValue[8][4][k] = s > 0 ? -100.0 : -800.0;
			}
		}
		report = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		report->GetFemModelingCalc()->MakeMaxMinForceDB();
		// Ten girder sections in the frame model ("1" to "10"), each along a
		// tenth of every girder.
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		long nBasic = 0;
		for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
			nBasic += pFEM->GetFrameSection(i)->m_nKind == 0;
		for (long i = nBasic + 1; i <= 10; ++i)
		{
			CString strName;
			strName.Format("%ld", i);
			pFEM->AddFrameSection(strName, "STEEL", 0.05, 0.02, 0.001, 0.0001, 0.0, "", 0);
		}
		calc->m_vByundanInfo.assign(6, {});
		for (long g = 0; g < 6; ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			for (long i = 0; i <= 10; ++i)
			{
				CDanMyunProp rec(calc.get(), pGir->GetBxByStation(dStt + dLen / 10 * i, BX_CROSSBEAM_VBRACING));
				rec.m_JewonRight.m_nIndex = i < 10 ? i + 1 : 10;
				rec.m_JewonRight.m_bUsed = 1;
				calc->m_vByundanInfo[(size_t)g].push_back(rec);
			}
		}
	}
};

CheckedBridge& TheBridge()
{
	static CheckedBridge b;
	return b;
}

void BM_SectionCheckKinds0And1OnMadeUpForces(benchmark::State& state)
{
	CheckedBridge& b = TheBridge();
	CXLSectionCheck* pCheck = b.report->GetSectionCheck();
	long nSections = 0;
	for (auto _ : state)
	{
		CXLControl xl(0);
		xl.NewXL();
		pCheck->SetXLControl(&xl);
		b.report->GetVelmoOutExcel()->m_nSheetNo = 1;
		CStringArray arrSheet;
		for (long nKind : {0L, 1L})
		{
			CDWordArray sec, gir;
			CDDWordArray sta;
			pCheck->GetSectionCheckData(sec, gir, sta, nKind, nKind == 0);
			nSections += (long)sec.GetSize();
			pCheck->SectionCheck(nKind, arrSheet);
		}
		xl.Recalculate();
		pCheck->SetXLControl(nullptr);
	}
	state.counters["sections"] = benchmark::Counter((double)nSections / (double)state.iterations());
	state.counters["sections/s"] = benchmark::Counter((double)nSections, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SectionCheckKinds0And1OnMadeUpForces)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace section_check_bench
