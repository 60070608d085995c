// Time to draw each page of the other-detail, camber and alignment-data
// sheets, on the plate-girder test bridge and on the 6-girder 5-span bridge
// of the girder general benchmark.  One benchmark per page.
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#ifndef VELMO_SOURCE_DIR
#define VELMO_SOURCE_DIR "."
#endif

namespace girder_general_bench
{
void BuildWideBridge(CDataManage& dm);
}

namespace girder_sheets_bench
{
struct SHEETS
{
	std::unique_ptr<CDataManage> pDM;
	std::unique_ptr<CVelmoDrawStd> pStd;
};

SHEETS* Sheets(bool bWide)
{
	static SHEETS sheets[2];
	SHEETS& b = sheets[bWide ? 1 : 0];
	if (!b.pDM)
	{
		b.pDM = std::make_unique<CDataManage>();
		if (bWide)
			girder_general_bench::BuildWideBridge(*b.pDM);
		else
			velmo_test::MakeSampleGirderBridge(*b.pDM, 90.0);
		b.pStd = std::make_unique<CVelmoDrawStd>(b.pDM.get());
		b.pStd->m_pBridge = b.pDM->GetBridge();
		b.pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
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
	const struct
	{
		long nFamily;
		const char* szName;
	} families[3] = {{6, "OtherDetail"}, {10, "Camber"}, {13, "AlignmentData"}};
	for (bool bWide : {false, true})
		for (const auto& f : families)
		{
			CDrawPageMng* pMng = Sheets(bWide)->pStd->GetPageManage();
			const long nFirst = pMng->GetPage(f.nFamily)->GetSttPage();
			const long nPages = pMng->GetPageCountOfIdx(f.nFamily);
			for (long a = 1; a <= nPages; ++a)
			{
				const std::string name = std::string(f.szName) + "/" + (bWide ? "6girders5spans" : "testbridge") +
				                         "/page" + std::to_string(a);
				const long p = nFirst + a;
				benchmark::RegisterBenchmark(name.c_str(), [bWide, p](benchmark::State& st) { DrawOnePage(st, bWide, p); })
				    ->Unit(benchmark::kMillisecond);
			}
		}
	return true;
}();
} // namespace girder_sheets_bench
