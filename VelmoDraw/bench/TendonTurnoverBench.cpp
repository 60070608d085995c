// Time to draw each page of the transverse tendon sheet and of the TU girder
// sheet on the 6-girder 5-span bridge of the cross-beam detail benchmark:
// prestressed across as a few-girder bridge for the tendon sheet, and as a
// TU girder bridge with its TU deck data generated for the TU sheet.
#include "VelmoDraw/deck/TendonLayoutPage.h"
#include "VelmoDraw/deck/TurnoverGirderPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoData/bridge/GlobarOption.h"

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

namespace tendon_turnover_bench
{
struct SHEET
{
	velmo_test::DeckDrawBridge b;
	std::unique_ptr<CVelmoDrawStd> pStd;
	CDrawPage* pSheet = nullptr;
};

// bTU: the TU girder sheet, else the transverse tendon sheet.
SHEET* Sheet(bool bTU)
{
	static SHEET sheets[2];
	SHEET& d = sheets[bTU ? 1 : 0];
	if (!d.pStd)
	{
		auto pDM = std::make_unique<CDataManage>();
		cross_detail_bench::BuildWideBridge(*pDM);
		pDM->GetOwnGlobalOption()->SetDesignBridgeType(bTU ? 2 : 1);
		pDM->GetBridge()->SetTendonOn(TRUE);
		if (bTU)
			velmo_test::MakeTUGirderLines(*pDM);
		d.b = velmo_test::FinishDeckDraw(std::move(pDM), bTU);
		if (bTU)
			velmo_test::GenerateDeckDataTU(*d.b.pTU);
		d.pStd = std::make_unique<CVelmoDrawStd>(d.b.pDM.get());
		d.pStd->m_pBridge = d.b.pBridge;
		d.pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
		d.pStd->GetPageManage()->InitPage();
		for (long i = 0; i < d.pStd->GetPageManage()->GetPagesSize(); ++i)
		{
			CDrawPage* p = d.pStd->GetPageManage()->GetPage(i);
			if (bTU ? dynamic_cast<CTurnoverGirderPage*>(p) != nullptr : dynamic_cast<CTendonLayoutPage*>(p) != nullptr)
				d.pSheet = p;
		}
	}
	return &d;
}

void DrawOnePage(benchmark::State& state, bool bTU, long nPage)
{
	CDrawPageMng* pMng = Sheet(bTU)->pStd->GetPageManage();
	for (auto _ : state)
	{
		if (!pMng->DrawPage(nPage))
			state.SkipWithError((LPCTSTR)pMng->GetLastFailure());
		benchmark::DoNotOptimize(Sheet(bTU)->pStd->GetDavaro(nPage));
	}
	state.counters["entities"] = (double)Sheet(bTU)->pStd->GetDavaro(nPage)->GetEttCount();
}

const bool g_bRegistered = [] {
	for (bool bTU : {false, true})
	{
		CDrawPage* pSheet = Sheet(bTU)->pSheet;
		if (pSheet == nullptr)
			continue;
		const std::string sName = std::string(bTU ? "TurnoverGirder" : "TendonLayout") + "/6girders5spans";
		const long nPages = pSheet->CalcPageCount();
		const long nFirst = pSheet->GetSttPage() + 1;
		for (long p = nFirst; p < nFirst + nPages; ++p)
		{
			const std::string name = sName + "/page" + std::to_string(p - nFirst + 1);
			benchmark::RegisterBenchmark(name.c_str(), [bTU, p](benchmark::State& st) { DrawOnePage(st, bTU, p); })
			    ->Unit(benchmark::kMillisecond);
		}
	}
	return true;
}();
} // namespace tendon_turnover_bench
