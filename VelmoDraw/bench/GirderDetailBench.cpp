// Time to draw each page of the girder detail sheet, on the plate-girder
// sample bridge (4 girders, 3 spans) and on a 6-girder 5-span bridge built
// the same way.  One benchmark per page; the page is drawn afresh on every
// iteration.
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The 6-girder, 5-span bridge of the cross-beam detail benchmark.
namespace cross_detail_bench
{
void BuildWideBridge(CDataManage& dm);
}

namespace girder_detail_bench
{

struct BRIDGE_SHEETS
{
	std::unique_ptr<CDataManage> pDM;
	std::unique_ptr<CVelmoDrawStd> pStd;
};

BRIDGE_SHEETS* Sheets(bool bWide)
{
	static BRIDGE_SHEETS sheets[2];
	BRIDGE_SHEETS& b = sheets[bWide ? 1 : 0];
	if (!b.pDM)
	{
		b.pDM = std::make_unique<CDataManage>();
		if (bWide)
			cross_detail_bench::BuildWideBridge(*b.pDM);
		else
			velmo_test::MakeSampleGirderBridge(*b.pDM, 90.0);
		b.pStd = std::make_unique<CVelmoDrawStd>(b.pDM.get());
		b.pStd->GetPageManage()->InitPage();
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
		CDrawPageMng* pMng = Sheets(bWide)->pStd->GetPageManage();
		const long nPages = pMng->GetPageCountOfIdx(1);
		const long nFirst = pMng->GetPage(1)->GetSttPage() + 1;
		for (long p = nFirst; p < nFirst + nPages; ++p)
		{
			const std::string name = std::string("GirderDetail/") + (bWide ? "6girders5spans" : "testbridge") +
			                         "/page" + std::to_string(p - nFirst + 1);
			benchmark::RegisterBenchmark(name.c_str(), [bWide, p](benchmark::State& st) { DrawOnePage(st, bWide, p); })
			    ->Unit(benchmark::kMillisecond);
		}
	}
	return true;
}();
} // namespace girder_detail_bench
