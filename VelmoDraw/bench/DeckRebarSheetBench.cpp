// Time to draw each page of the slab reinforcement sheet on the turnover-
// girder test bridge (3 spans, 4 girders) and on a 6-girder 5-span bridge,
// both with their deck bars laid out as the rebar input steps lay them.
#include "VelmoDraw/deck/SlabRebarPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include <Drovan/DrawPageMng.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace deck_rebar_sheet_bench
{
constexpr long kRebarFamily = 16;

struct REBAR_SHEET
{
	velmo_test::DeckDrawBridge b;
	std::unique_ptr<CVelmoDrawStd> pStd;
};

REBAR_SHEET* Sheet(bool bWide)
{
	static REBAR_SHEET sheets[2];
	REBAR_SHEET& s = sheets[bWide ? 1 : 0];
	if (!s.pStd)
	{
		if (bWide)
		{
			auto pDM = std::make_unique<CDataManage>();
			velmo_bench::MakeSpansGirderBridge(*pDM, 5, 6, 90.0, false);
			s.b = velmo_test::FinishDeckDraw(std::move(pDM));
		}
		else
			s.b = velmo_test::MakeTUDeckDraw();
		s.pStd = std::make_unique<CVelmoDrawStd>(s.b.pDM.get());
		s.pStd->m_pBridge = s.b.pBridge;
		// The standard detail page reads its blocks from the source tree's data.
		s.pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
		s.pStd->GetPageManage()->InitPage();
	}
	return &s;
}

void BM_DeckRebarPage(benchmark::State& state)
{
	REBAR_SHEET* s = Sheet(state.range(0) != 0);
	CDrawPageMng* pMng = s->pStd->GetPageManage();
	CDrawPage* pSheet = pMng->GetPage(kRebarFamily);
	const long a = state.range(1);
	if (a > pSheet->GetPage())
	{
		state.SkipWithError("no such page");
		return;
	}
	const long nPage = pSheet->GetSttPage() + a;
	for (auto _ : state)
		benchmark::DoNotOptimize(pMng->DrawPage(nPage));
}
// Bridge 0 the test bridge, 1 the wide one; pages 1 to 12.
BENCHMARK(BM_DeckRebarPage)->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(1, 12, 1)})->Unit(benchmark::kMillisecond);
} // namespace deck_rebar_sheet_bench
