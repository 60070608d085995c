// The sheet titles the page list asks for and the heaviest pages of the
// general plan and bearing layout, on the 6-girder 5-span bridge of the
// girder general benchmark with bolted splices of two kinds.
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace girder_general_bench
{
void BuildWideBridge(CDataManage& dm);
}

namespace plan_shoe_splice_bench
{
struct WIDE
{
	std::unique_ptr<CDataManage> pDM;
	std::unique_ptr<CVelmoDrawStd> pStd;
};

WIDE* Wide()
{
	static WIDE w;
	if (!w.pDM)
	{
		w.pDM = std::make_unique<CDataManage>();
		girder_general_bench::BuildWideBridge(*w.pDM);
		CDararIzidurApp* pBridge = w.pDM->GetBridge();
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			pGir->MakeSplice(4);
			pGir->SetLKPOS(LK_SPLICE);
			pGir->SetPOSAndEachPointer();
			CPlateBxFinder finder(pGir);
			long k = 0;
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext(), ++k)
				if (CPlateSplice* p = pBx->GetSplice())
				{
					p->m_bSpliceBolt = 1;
					p->uA = k % 2 ? 50 : 45, p->uB = 3, p->uC = 75, p->uC1 = 100;
					p->dA = 50, p->dB = 3, p->dC = 75, p->dC1 = 100;
				}
		}
		w.pStd = std::make_unique<CVelmoDrawStd>(w.pDM.get());
		w.pStd->m_pBridge = pBridge;
		w.pStd->GetPageManage()->InitPage();
	}
	return &w;
}

constexpr long kSpliceFamily = 3, kShoeFamily = 9, kPlanFamily = 12;

void SpliceTitle(benchmark::State& state)
{
	CDrawPage* pPage = Wide()->pStd->GetPageManage()->GetPage(kSpliceFamily);
	Wide()->pStd->m_nCurPage = pPage->GetSttPage() + 1;
	for (auto _ : state)
		benchmark::DoNotOptimize(pPage->GetTitle());
	state.counters["pages"] = (double)pPage->GetPage();
}
BENCHMARK(SpliceTitle)->Unit(benchmark::kMillisecond);

void DrawFamilyPage(benchmark::State& state, long nFamily)
{
	CDrawPageMng* pMng = Wide()->pStd->GetPageManage();
	const long nPage = pMng->GetPage(nFamily)->GetSttPage() + 1;
	for (auto _ : state)
	{
		if (!pMng->DrawPage(nPage))
			state.SkipWithError((LPCTSTR)pMng->GetLastFailure());
		benchmark::DoNotOptimize(Wide()->pStd->GetDavaro(nPage));
	}
	state.counters["entities"] = (double)Wide()->pStd->GetDavaro(nPage)->GetEttCount();
}
void GeneralPlanPage(benchmark::State& state) { DrawFamilyPage(state, kPlanFamily); }
void ShoeLayoutPage1(benchmark::State& state) { DrawFamilyPage(state, kShoeFamily); }
BENCHMARK(GeneralPlanPage)->Unit(benchmark::kMillisecond);
BENCHMARK(ShoeLayoutPage1)->Unit(benchmark::kMillisecond);
} // namespace plan_shoe_splice_bench
