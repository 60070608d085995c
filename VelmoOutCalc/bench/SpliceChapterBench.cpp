// The field splice chapter of the report on a 6-girder, 5-span bridge with
// four bolted splices on every girder (24 blocks, pictures on), written on
// the sheet the report driver prepares.
#include "VelmoOutCalc/joint/XLSpliceCheck.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"

#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoCalc/tests/StressFixture.h"

#include <QApplication>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/girder/PlateSplice.h>
#include <VelmoData/steeltable/SteelBolt.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace splice_chapter_bench
{
constexpr long kGirders = 6, kSpans = 5, kSplicesPerGirder = 4;

struct Bridge : velmo_bench::ReportBridge
{
	Bridge()
	{
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		const double dSpan = dLen / kSpans;
		velmo_bench::MakeEvenSpanBridge(dm, kGirders, kSpans);
		// A splice at four fifths of each of the first four spans.
		for (long g = 0; g < kGirders; ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			for (long k = 0; k < kSplicesPerGirder; ++k)
				velmo_test::AddFixtureBx(pGir, dStt + dSpan * (k + 0.8), BX_SPLICE);
			pGir->MakeSplice(kSplicesPerGirder);
			pGir->SetLKPOS(LK_SPLICE);
		}
		velmo_test::GivePlates(dm);
		velmo_test::GiveGrades(dm, "SM490", "SM490");
		dm.GetSteelBolt()->SetDataInit();
		CVectorArray& list = dm.GetCalcData()->GetSectionSpliceList();
		list.RemoveAll();
		for (long g = 0; g < kGirders; ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			for (long k = 0; k < kSplicesPerGirder; ++k)
			{
				CPlateSplice* p = pGir->GetSplice(k);
				if (p == nullptr)
					return;
				p->SetSPType(TRUE);
				p->SetuA(40.0), p->SetuB(3), p->SetuC(75.0), p->SetuC1(10.0), p->SetuE(1), p->SetuT(12.0);
				p->SetuW(180.0);
				p->SetdA(40.0), p->SetdB(3), p->SetdC(75.0), p->SetdC1(10.0), p->SetdE(1), p->SetdT(16.0);
				p->SetdW(230.0);
				p->SetZzsBoltSize("M22");
				list.Add(CVector((double)g, dStt + dSpan * (k + 0.8), 0.0));
			}
		}
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		velmo_bench::MakeFrameResults(dm, *calc);
		MakeReport();
	}
};

void BM_SpliceChapterOnZeroForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no bridge");
		return;
	}
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CXLSpliceCheck* pSplice = b.report->GetSpliceCheck();
	CVelmoOutExcel* pDriver = b.report->GetVelmoOutExcel();
	for (auto _ : state)
	{
		CXLControl xl;
		if (!xl.NewXL())
		{
			state.SkipWithError("no book");
			return;
		}
		pDriver->m_nSheetNo = 1;
		pDriver->m_nProgress = 0;
		pDriver->AddReportSheet(&xl, "5.1 현장이음 설계", 4, "굴림체", 2.0, 22.5, 9);
		pSplice->m_pXL = &xl;
		pSplice->WriteFieldSplice();
		long nBlocks = 0;
		for (long r = 1; r < pSplice->m_nRow; ++r)
			nBlocks += CString(xl.GetXL(CXLControl::GetCellStr(r - 1, 1))).Find(") SPLICE - ") > 0;
		state.counters["blocks"] = (double)nBlocks;
		state.counters["rows"] = (double)pSplice->m_nRow;
	}
	pSplice->m_pXL = nullptr;
}
BENCHMARK(BM_SpliceChapterOnZeroForces)->Unit(benchmark::kSecond)->Iterations(3);
}  // namespace splice_chapter_bench
