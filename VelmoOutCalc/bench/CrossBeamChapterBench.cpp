// Chapter 7 of the report on a 6-girder, 5-span bridge (cross members at the
// six supports and at the middle of every span, every one checked; the
// intermediate ones vertical bracing): the four member sheets, the
// horizontal-bracing sheet and the connection sheet written into the
// template book.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoOutCalc/bench/BenchBridge.h"

#include "VelmoCalc/tests/CalcFixture.h"

#include <QApplication>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/crossmember/VBracing.h>
#include <VelmoData/steeltable/SteelBolt.h>
#include <VelmoData/steeltable/SteelSection.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace crossbeam_chapter_bench
{
constexpr long kGirders = 6, kSpans = 5;

struct Bridge : velmo_bench::ReportBridge
{
	Bridge()
	{
		velmo_bench::MakeEvenSpanBridge(dm, kGirders, kSpans);
		velmo_test::GivePlates(dm);
		dm.GetSteelBolt()->SetDataInit();
		for (long n : {7L, 8L, 9L, 10L, 12L, 27L, 28L, 29L, 36L, 37L, 46L, 47L, 48L, 55L, 56L})
			dm.GetSteelSection()->SetSymbol(n, "SS400");
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		velmo_test::RunTransverse(dm, *calc);
		// The frame model where the variant bridge allows one; without it the
		// designs run on zero member forces, the sheets are written all the same.
		velmo_bench::MakeFrameResults(dm, *calc);
		for (long g = 0; g < kGirders; ++g)
		{
			CPlateBxFinder finder(dm.GetBridge()->GetGirder(g));
			for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
			{
				CSection* pSec = p->GetSection();
				if (!pSec)
					continue;
				if (pSec->GetenType() != 0 && pSec->GetenType() != 1)
					pSec->SetenDetType(1);
				if (CPlateCrossBeam* pCr = pSec->GetCrossBeam())
					pCr->SetSectionCheck(TRUE);
				if (CVBracing* pVr = pSec->GetVBracing())
					pVr->SetSectionCheck(TRUE);
			}
		}
		MakeReport();
	}
};

void BM_CrossBeamChapterOnZeroForces(benchmark::State& state)
{
	velmo_bench::EnsureApp();
	Bridge b;
	if (!b.bReady)
	{
		state.SkipWithError("no bridge");
		return;
	}
	CXLDesignCrossBeam* pCross = b.report->GetDesignCrossBeam();
	for (auto _ : state)
	{
		CXLControl xl;
		if (!velmo_bench::OpenTemplateBook(state, xl, "Calcbook7.dll"))
			return;
		pCross->SetXLControl(&xl);
		CStringArray arr;
		long c = 1;
		pCross->WriteCrossBeam(arr, &c);
		pCross->WriteVBracing(arr, &c);
		pCross->WriteHBracing(arr, &c);
		xl.SetActiveSheet("Sheet1");
		pCross->WriteCrossBeamConnection(c);
		state.counters["sheets"] = (double)arr.GetSize();
		state.counters["connection_rows"] = (double)pCross->m_nRow;
	}
}
BENCHMARK(BM_CrossBeamChapterOnZeroForces)->Unit(benchmark::kSecond)->Iterations(3);
}  // namespace crossbeam_chapter_bench
