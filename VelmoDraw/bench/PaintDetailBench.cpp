// Time to draw each page of the painting detail sheet, on the plate-girder
// sample bridge and on the 6-girder 5-span bridge of the cross-beam detail
// benchmark.
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/PaintDetailPage.h"

#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPageMng.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace cross_detail_bench
{
void BuildWideBridge(CDataManage& dm);
}

namespace paint_detail_bench
{
struct PAINT_SHEETS
{
	std::unique_ptr<CDataManage> pDM;
	std::unique_ptr<CVelmoDrawStd> pStd;
	CPaintDetailPage* pSheet = nullptr;
};

PAINT_SHEETS* Sheets(bool bWide)
{
	static PAINT_SHEETS sheets[2];
	PAINT_SHEETS& b = sheets[bWide ? 1 : 0];
	if (!b.pDM)
	{
		b.pDM = std::make_unique<CDataManage>();
		if (bWide)
			cross_detail_bench::BuildWideBridge(*b.pDM);
		else
			velmo_test::MakeSampleGirderBridge(*b.pDM, 90.0);
		b.pStd = std::make_unique<CVelmoDrawStd>(b.pDM.get());
		b.pStd->GetPageManage()->InitPage();
		for (long i = 0; i < 18 && b.pSheet == nullptr; ++i)
			b.pSheet = dynamic_cast<CPaintDetailPage*>(b.pStd->GetPageManage()->GetPage(i));
	}
	return &b;
}

void DrawOnePage(benchmark::State& state, bool bWide, long nPage)
{
	CDrawPageMng* pMng = Sheets(bWide)->pStd->GetPageManage();
	for (auto _ : state)
	{
		if (!pMng->DrawPage(nPage))
			state.SkipWithError((LPCTSTR)pMng->GetLastFailure());
		benchmark::DoNotOptimize(Sheets(bWide)->pStd->GetDavaro(nPage));
	}
	state.counters["entities"] = (double)Sheets(bWide)->pStd->GetDavaro(nPage)->GetEttCount();
}

const bool g_bRegistered = [] {
	for (bool bWide : {false, true})
	{
		const std::string sBridge = bWide ? "6girders5spans" : "testbridge";
		CPaintDetailPage* pSheet = Sheets(bWide)->pSheet;
		const long nPages = pSheet->CalcPageCount();
		const long nFirst = pSheet->GetSttPage() + 1;
		for (long p = nFirst; p < nFirst + nPages; ++p)
		{
			const std::string name = "PaintDetail/" + sBridge + "/page" + std::to_string(p - nFirst + 1);
			benchmark::RegisterBenchmark(name.c_str(), [bWide, p](benchmark::State& st) { DrawOnePage(st, bWide, p); })
			    ->Unit(benchmark::kMillisecond);
		}
	}
	return true;
}();
} // namespace paint_detail_bench
