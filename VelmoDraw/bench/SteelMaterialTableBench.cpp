// The steel material table sheet on the 6-girder 5-span bridge of the girder
// general benchmark, with quantity lists of about five thousand records
// each: the titles of every page (what the page tree asks for), one title
// counted from scratch, and the drawing of each page.
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/SteelMaterialTablePage.h"

#include "VelmoData/bridge/DataManage.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/PaintCreator.h>
#include <Steelrol/WeldStandard.h>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace girder_general_bench
{
void BuildWideBridge(CDataManage& dm);
}

namespace steel_table_bench
{
class CFilledBM : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	void Fill(std::map<long, std::vector<CBMRecord>> lists) { SwapIn(std::move(lists)); }
};

class CFilledPaint : public CPaintCreator
{
public:
	using CPaintCreator::CPaintCreator;
	void Fill(const std::vector<CPaintRecord>& v, const std::vector<CPaintBoltRecord>& b) { SwapInLists(v, v, v, b); }
};

struct SHEET
{
	std::unique_ptr<CDataManage> pDM;
	std::unique_ptr<CFilledBM> pBM;
	std::unique_ptr<CFilledPaint> pPaint;
	std::unique_ptr<CWeldStandard> pWeld;
	std::unique_ptr<CVelmoDrawStd> pStd;
	~SHEET()
	{
		if (pDM)
		{
			pDM->SetBMStandard(nullptr);
			pDM->SetPaintStandard(nullptr);
			pDM->SetWeldStandard(nullptr);
		}
	}
};

SHEET* Sheet()
{
	static SHEET b;
	if (!b.pDM)
	{
		constexpr long kRecords = 5000;
		b.pDM = std::make_unique<CDataManage>();
		girder_general_bench::BuildWideBridge(*b.pDM);
		b.pBM = std::make_unique<CFilledBM>(b.pDM.get());
		b.pPaint = std::make_unique<CFilledPaint>(b.pDM.get());
		b.pWeld = std::make_unique<CWeldStandard>(b.pDM.get());
		std::vector<CBMRecord> steel(kRecords);
		std::vector<CPaintRecord> paint(kRecords);
		for (long i = 0; i < kRecords; ++i)
		{
			CBMRecord& r = steel[(size_t)i];
			r.m_nGirder = i / 900;
			r.m_nSplice = (i / 100) % 9;
			r.m_nGroup = r.m_nGirder * 100 + r.m_nSplice;
			r.m_strEleName = i % 7 ? "주부재" : "부부재";
			r.m_strSubEleName.Format("부재%ld", i % 40);
			r.m_strMaterial = i % 3 ? "SM490" : "SM520";
			r.m_dThick = 12 + i % 20;
			r.m_dWidth = 300;
			r.m_dLength = 1000 + i;
			r.m_nQty = 1 + i % 4;
			r.m_dTWeight = 100 + i % 50;
			paint[(size_t)i].m_nGroup = r.m_nGroup;
			paint[(size_t)i].m_strSubEleName = r.m_strSubEleName;
			paint[(size_t)i].m_dPaintArea[0] = 1e6 + i;
			CWeldRecord w;
			w.m_nGroup = r.m_nGroup;
			w.m_strWeldType = i % 2 ? "필렛" : "그루브";
			w.m_dWeldThick = 6 + i % 5;
			w.m_dWeldLength = 100 + i;
			for (CWeldRecordList* p : {&b.pWeld->m_listWeld, &b.pWeld->m_listWeldType, &b.pWeld->m_listWeldThick})
				p->AddTail(new CWeldRecord(w));
		}
		std::map<long, std::vector<CBMRecord>> lists;
		for (long k : {BM_LIST_DETAIL, BM_LIST_STANDARD, BM_LIST_CAR, BM_LIST_SECTION, BM_LIST_THICK, BM_LIST_MEMBER,
		               BM_LIST_MEMBER_TOTAL, BM_LIST_DEDUCT, BM_LIST_DEDUCT_MEMBER, BM_LIST_GIRDER_TOTAL,
		               BM_LIST_SIZECLASS_TOTAL})
			lists[k] = steel;
		b.pBM->Fill(lists);
		b.pPaint->Fill(paint, {CPaintBoltRecord()});
		b.pWeld->NoteListsChanged();
		b.pDM->SetBMStandard(b.pBM.get());
		b.pDM->SetPaintStandard(b.pPaint.get());
		b.pDM->SetWeldStandard(b.pWeld.get());
		b.pStd = std::make_unique<CVelmoDrawStd>(b.pDM.get());
		b.pStd->m_pBridge = b.pDM->GetBridge();
		b.pStd->GetPageManage()->InitPage();
	}
	return &b;
}

// One page title of the sheet after another (the count is kept between them).
void AllTitles(benchmark::State& state)
{
	CDrawPageMng* pMng = Sheet()->pStd->GetPageManage();
	CDrawPage* pPage = pMng->GetPage(7);
	const long nFirst = pPage->GetSttPage();
	const long nPages = pMng->GetPageCountOfIdx(7);
	long a = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(pPage->GetPageTitle(nFirst + 1 + (a++ % nPages), nFirst + 1));
	state.counters["pages"] = (double)nPages;
}

// Every page's title, as the page tree asks for them: after a change of the
// lists or options (the first title counts the sheet, the others keep that
// count), or with nothing changed since the last count.
void TreeTitles(benchmark::State& state, bool bChanged)
{
	CDrawPageMng* pMng = Sheet()->pStd->GetPageManage();
	auto* pPage = dynamic_cast<CSteelMaterialTablePage*>(pMng->GetPage(7));
	const long nFirst = pPage->GetSttPage();
	const long nPages = pMng->GetPageCountOfIdx(7);
	for (auto _ : state)
	{
		if (bChanged)
			pPage->ForgetCount();
		for (long p = 1; p <= nPages; ++p)
			benchmark::DoNotOptimize(pPage->GetPageTitle(nFirst + p, nFirst + 1));
	}
	state.counters["pages"] = (double)nPages;
}

// One title with the kept count dropped: what every title cost before the
// count was kept.
void OneTitleRecounted(benchmark::State& state)
{
	CDrawPageMng* pMng = Sheet()->pStd->GetPageManage();
	auto* pPage = dynamic_cast<CSteelMaterialTablePage*>(pMng->GetPage(7));
	const long nFirst = pPage->GetSttPage();
	for (auto _ : state)
	{
		pPage->ForgetCount();
		benchmark::DoNotOptimize(pPage->GetPageTitle(nFirst + 1, nFirst + 1));
	}
}

void DrawOnePage(benchmark::State& state, long nPage)
{
	CDrawPageMng* pMng = Sheet()->pStd->GetPageManage();
	for (auto _ : state)
	{
		if (!pMng->DrawPage(nPage))
			state.SkipWithError((LPCTSTR)pMng->GetLastFailure());
	}
	state.counters["entities"] = (double)Sheet()->pStd->GetDavaro(nPage)->GetEttCount();
}

const bool g_bRegistered = [] {
	benchmark::RegisterBenchmark("SteelMaterialTable/6girders5spans/titles", AllTitles)->Unit(benchmark::kMillisecond);
	benchmark::RegisterBenchmark("SteelMaterialTable/6girders5spans/alltitles/afterchange",
	                             [](benchmark::State& st) { TreeTitles(st, true); })
	    ->Unit(benchmark::kMillisecond);
	benchmark::RegisterBenchmark("SteelMaterialTable/6girders5spans/alltitles/unchanged",
	                             [](benchmark::State& st) { TreeTitles(st, false); })
	    ->Unit(benchmark::kMillisecond);
	benchmark::RegisterBenchmark("SteelMaterialTable/6girders5spans/onetitle/recounted", OneTitleRecounted)
	    ->Unit(benchmark::kMillisecond);
	CDrawPageMng* pMng = Sheet()->pStd->GetPageManage();
	const long nFirst = pMng->GetPage(7)->GetSttPage();
	const long nPages = pMng->GetPageCountOfIdx(7);
	for (long a = 1; a <= nPages; a += 50)
	{
		const long p = nFirst + a;
		const std::string name = "SteelMaterialTable/6girders5spans/page" + std::to_string(a);
		benchmark::RegisterBenchmark(name.c_str(), [p](benchmark::State& st) { DrawOnePage(st, p); })
		    ->Unit(benchmark::kMillisecond);
	}
	return true;
}();
} // namespace steel_table_bench
