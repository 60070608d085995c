// Time to give every page title of the vertical- and horizontal-bracing
// detail sheets and to draw each of their pages, on the drawing tests' bridge
// with its members (horizontal bracing and gussets included) and on a
// 6-girder 5-span bridge built as in the cross-beam detail benchmark (no
// horizontal bracing there), the intermediate cross members of both made
// vertical bracings.
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/HBracingDetailPage.h"
#include "VelmoDraw/steel/VBracingDetailPage.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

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

namespace bracing_detail_bench
{

// Every intermediate cross member (not at a support) a vertical bracing.
void MakeVBracings(CDataManage& dm)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
			if (p->GetSection() != nullptr && !p->IsJijum())
				p->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
	}
}

struct BRACING_SHEETS
{
	std::unique_ptr<CDataManage> pDM;
	std::unique_ptr<CVelmoDrawStd> pStd;
	CDrawPage* pSheet[2] = {nullptr, nullptr};  // vertical, horizontal
};

BRACING_SHEETS* Sheets(bool bWide)
{
	static BRACING_SHEETS sheets[2];
	BRACING_SHEETS& b = sheets[bWide ? 1 : 0];
	if (!b.pDM)
	{
		b.pDM = std::make_unique<CDataManage>();
		if (bWide)
			cross_detail_bench::BuildWideBridge(*b.pDM);
		else
			velmo_test::MakePlanMemberBridge(*b.pDM);
		MakeVBracings(*b.pDM);
		b.pStd = std::make_unique<CVelmoDrawStd>(b.pDM.get());
		b.pStd->GetPageManage()->InitPage();
		for (long i = 0; i < 18; ++i)
		{
			CDrawPage* p = b.pStd->GetPageManage()->GetPage(i);
			if (dynamic_cast<CVBracingDetailPage*>(p))
				b.pSheet[0] = p;
			if (dynamic_cast<CHBracingDetailPage*>(p))
				b.pSheet[1] = p;
		}
	}
	return &b;
}

void AllTitles(benchmark::State& state, bool bWide, int nSheet)
{
	BRACING_SHEETS* b = Sheets(bWide);
	CDrawPage* pSheet = b->pSheet[nSheet];
	const long n = pSheet->CalcPageCount();
	const long nFirst = pSheet->GetSttPage() + 1;
	for (auto _ : state)
		for (long p = nFirst; p < nFirst + n; ++p)
		{
			b->pStd->m_nCurPage = p;
			benchmark::DoNotOptimize(pSheet->GetTitle());
		}
	state.counters["pages"] = (double)n;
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
			const std::string sName = std::string(nSheet == 0 ? "VBracingDetail/" : "HBracingDetail/") +
			                          (bWide ? "6girders5spans" : "testbridge");
			benchmark::RegisterBenchmark((sName + "/titles").c_str(),
			                             [bWide, nSheet](benchmark::State& st) { AllTitles(st, bWide, nSheet); })
			    ->Unit(benchmark::kMicrosecond);
			CDrawPage* pSheet = Sheets(bWide)->pSheet[nSheet];
			const long nPages = pSheet->CalcPageCount();
			const long nFirst = pSheet->GetSttPage() + 1;
			for (long p = nFirst; p < nFirst + nPages; ++p)
			{
				const std::string name = sName + "/page" + std::to_string(p - nFirst + 1);
				benchmark::RegisterBenchmark(name.c_str(),
				                             [bWide, p](benchmark::State& st) { DrawOnePage(st, bWide, p); })
				    ->Unit(benchmark::kMillisecond);
			}
		}
	return true;
}();
} // namespace bracing_detail_bench
