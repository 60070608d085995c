// Time to draw each page of the slab general and slab reinforcement sheets,
// on the shared test bridge (3 spans, 4 turnover girders) and on the
// 6-girder 5-span bridge of the cross-beam detail benchmark.
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/deck/SlabRebarPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace cross_detail_bench
{
void BuildWideBridge(CDataManage& dm);
}

namespace deck_sheets_bench
{
struct DECK_SHEETS
{
	std::unique_ptr<CDataManage> pDM;
	std::unique_ptr<CVelmoDrawStd> pStd;
	CDrawPage* pSheet[2] = {nullptr, nullptr};  // slab general, slab reinforcement
};

DECK_SHEETS* Sheets(bool bWide)
{
	static DECK_SHEETS sheets[2];
	DECK_SHEETS& d = sheets[bWide ? 1 : 0];
	if (!d.pDM)
	{
		d.pDM = std::make_unique<CDataManage>();
		if (bWide)
			cross_detail_bench::BuildWideBridge(*d.pDM);
		else
			velmo_test::BuildBridge(*d.pDM);
		d.pStd = std::make_unique<CVelmoDrawStd>(d.pDM.get());
		d.pStd->m_pBridge = d.pDM->GetBridge();
		d.pStd->GetPageManage()->InitPage();
		for (long i = 0; i < 18; ++i)
		{
			CDrawPage* p = d.pStd->GetPageManage()->GetPage(i);
			if (dynamic_cast<CSlabGeneralPage*>(p))
				d.pSheet[0] = p;
			if (dynamic_cast<CSlabRebarPage*>(p))
				d.pSheet[1] = p;
		}
	}
	return &d;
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
		for (int nSheet : {0, 1})
		{
			CDrawPage* pSheet = Sheets(bWide)->pSheet[nSheet];
			if (pSheet == nullptr)
				continue;
			const std::string sName = std::string(nSheet == 0 ? "SlabGeneral/" : "SlabRebar/") +
			                          (bWide ? "6girders5spans" : "testbridge");
			const long nPages = pSheet->CalcPageCount();
			const long nFirst = pSheet->GetSttPage() + 1;
			for (long p = nFirst; p < nFirst + nPages; ++p)
			{
				const std::string name = sName + "/page" + std::to_string(p - nFirst + 1);
				benchmark::RegisterBenchmark(name.c_str(), [bWide, p](benchmark::State& st) { DrawOnePage(st, bWide, p); })
				    ->Unit(benchmark::kMillisecond);
			}
		}
	return true;
}();
} // namespace deck_sheets_bench
