// The vertical- and horizontal-bracing detail sheets on the cross-member
// drawer's bridge: paging and titles, the page layout and its shared view
// numbers, progress and stop, the material and note tables (the quantity
// creator's lists only read), the gusset list, the plan ranges and the
// detail slots, and the DXF of every page.
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/HBracingDetailPage.h"
#include "VelmoDraw/steel/VBracingDetailPage.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixtureDetail.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixtureHBracing.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Steelrol/BMCreator.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Davaro/GridDavaro.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bracing_sheet_test
{
template <class T>
T* FindBracingSheet(CVelmoDrawStd& std)
{
	CDrawPageMng* pMng = std.GetPageManage();
	for (long i = 0; i < 18; ++i)
		if (auto* p = dynamic_cast<T*>(pMng->GetPage(i)))
			return p;
	return nullptr;
}

struct CProgressLog : public CDrawProgressSink
{
	CDrawPageMng* pMng = nullptr;
	CString sStopAt;
	std::vector<CString> arr;
	std::vector<double> pct;
	void OnProgress(const CString& s, double d) override
	{
		arr.push_back(s);
		pct.push_back(d);
		if (!sStopAt.IsEmpty() && s == sStopAt)
			pMng->RequestStop();
	}
};

class CBracingBMCreator : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	void Fill(std::map<long, std::vector<CBMRecord>> lists) { SwapIn(std::move(lists)); }
};

// A vertical-bracing row of girder nGirder at the station.
CBMRecord BracingRow(long nGirder, double dSta, long nMark, const char* szName, double dWidth, long nQty, double dWeight)
{
	CBMRecord r;
	r.m_nGirder = nGirder;
	r.m_dStationRec = dSta;
	r.m_nFirstClass = BM_CLASS_BRACING;
	r.m_nMarkBuje = nMark;
	r.m_strEleName = "수직브레이싱";
	r.m_strSubEleName = szName;
	r.m_strMaterial = "SS400";
	r.m_dWidth = dWidth;
	r.m_dThick = 9.0;
	r.m_dLength = 1000.0;
	r.m_nQty = nQty;
	r.m_dUWeight = 7.85;
	r.m_dTWeight = dWeight;
	return r;
}

std::string Dump(const CBMRecordList* p)
{
	std::ostringstream o;
	if (p == nullptr)
		return o.str();
	for (POSITION pos = p->GetHeadPosition(); pos;)
	{
		const CBMRecord* r = p->GetNext(pos);
		o << r->m_nGirder << '|' << r->m_dStationRec << '|' << r->m_nMarkBuje << '|' << (LPCTSTR)r->m_strSubEleName
		  << '|' << r->m_nQty << '|' << r->m_dTWeight << '\n';
	}
	return o.str();
}

std::vector<const OUT_MOVE_PART*> ItemsOf(const COutMovePoint* pMove, long nID)
{
	std::vector<const OUT_MOVE_PART*> v;
	if (pMove)
		for (const OUT_MOVE_PART& p : pMove->GetParts())
			if (p.m_nID == nID)
				v.push_back(&p);
	return v;
}

std::vector<CString> PageTexts(const CDavaro& dom)
{
	std::vector<CString> v;
	for (const velmo_test::EntityRow& r : velmo_test::ListEntities(dom))
		if (!r.sText.empty())
			v.push_back(r.sText.c_str());
	return v;
}

void AuditEveryPage(CVelmoDrawStd& std, long nFirst, long nCount, const char* szDir)
{
	velmo_test::ScratchDir dir(szDir);
	std::vector<long> pages;
	for (long p = nFirst; p < nFirst + nCount; ++p)
		pages.push_back(p);
	CStringArray failed;
	EXPECT_EQ(std.OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), nCount);
	long nFiles = 0;
	for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
	{
		++nFiles;
		const EzdxfAuditResult a = RunEzdxfAudit(entry.path());
		if (!a.bAvailable)
			continue;
		EXPECT_TRUE(a.Clean()) << entry.path() << "\n" << a.sOutput;
	}
	EXPECT_EQ(nFiles, nCount);
}
} // namespace bracing_sheet_test

using namespace bracing_sheet_test;

// ---------------------------------------------------------------------------
// Vertical bracing

class VBracingDetailSheet : public velmo_test::CCrossDetailFixture
{
protected:
	void SetUp() override
	{
		CCrossDetailFixture::SetUp();
		m_pBM = std::make_unique<CBracingBMCreator>(DM());
		DM()->SetBMStandard(m_pBM.get());
		DM()->GetOwnGlobalOption()->SetPointValueOfGangJae(2);
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override
	{
		m_pStd.reset();
		DM()->SetBMStandard(nullptr);
		CCrossDetailFixture::TearDown();
	}
	CVBracingDetailPage* Sheet() { return FindBracingSheet<CVBracingDetailPage>(*m_pStd); }
	CSheetOptions& O() { return m_pStd->m_Options; }
	long First() { return Sheet()->GetSttPage() + 1; }
	COutMovePoint* Draw(long nPage = 1)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		const long p = First() + nPage - 1;
		EXPECT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		return m_pStd->GetMovePoint(p);
	}
	double S() { return Sheet()->GetScale(); }
	// The height of the sheet border of the first page.
	double BorderHeight()
	{
		CSheetOptions keep = O();
		O().m_bVBracingPlan = O().m_bVBracingFront = O().m_bVBracingDetail = 0;
		O().m_bVBracingKeyPlan = O().m_bVBracingAnchorBarDetail = O().m_bVBracingBm = O().m_bVBracingNote = 0;
		Draw();
		CDavaro* pPage = m_pStd->GetDavaro(First());
		pPage->SetCalcExtRect();
		const CDRect R = pPage->GetExtRect();
		O() = keep;
		return R.bottom - R.top;
	}
	void SetVBracing(double dSta)
	{
		CrossAt(0, dSta)->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
	}
	std::unique_ptr<CBracingBMCreator> m_pBM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(VBracingDetailSheet, PagesTakeTheBracingLinesOfGirderZeroSupportsFirstWithTheirTitles)
{
	ASSERT_NE(Sheet(), nullptr);
	struct Case
	{
		std::vector<double> arrSet;      // cross beams of girder 0 made vertical bracings
		std::vector<double> arrExpected; // the stations of the pages in order
		std::vector<const char*> arrTitle;
	};
	const Case cases[] = {
	    {{}, {velmo_test::kPlanVBracingSta}, {"수직브레이싱 상세도"}},
	    {{25000.0, 40000.0},
	     {40000.0, 25000.0, velmo_test::kPlanVBracingSta},
	     {"수직브레이싱 상세도 (1/3)", "수직브레이싱 상세도 (2/3)", "수직브레이싱 상세도 (3/3)"}},
	};
	for (const Case& c : cases)
	{
		for (double d : c.arrSet)
			SetVBracing(d);
		ASSERT_EQ(Sheet()->CalcPageCount(), (int)c.arrExpected.size());
		for (size_t i = 0; i < c.arrExpected.size(); ++i)
		{
			auto* pVb = static_cast<CVBracing*>(Sheet()->m_arrVBracing.GetAt((INT_PTR)i));
			EXPECT_DOUBLE_EQ(pVb->GetBx()->GetStation(), c.arrExpected[i]) << i;
			EXPECT_EQ(pVb->GetBx()->GetNumberGirder(), 0);
			m_pStd->m_nCurPage = First() + (long)i;
			EXPECT_EQ(Sheet()->GetTitle(), c.arrTitle[i]);
		}
	}
	// No bracing at girder 0: no page and the plain title.
	for (double d : {25000.0, 40000.0, velmo_test::kPlanVBracingSta})
		CrossAt(0, d)->GetSection()->SetenDetType(CSection::SECDET_CROSSBEAM);
	EXPECT_EQ(Sheet()->CalcPageCount(), 0);
	EXPECT_EQ(Sheet()->GetTitle(), "수직브레이싱 상세도");
}

TEST_F(VBracingDetailSheet, ScalesOfZeroOrBelowReadTheirDefaults)
{
	EXPECT_DOUBLE_EQ(S(), 25.0);
	O().m_arrVBracingScale = {0, 0, 0, -1, 0, 0, 0, 0};
	EXPECT_DOUBLE_EQ(S(), 25.0);
	const double kDefault[8] = {300, 300, 25, 25, 10, 10, 500, 500};
	for (int k = 0; k < 8; ++k)
		EXPECT_DOUBLE_EQ(Sheet()->VScale(k), kDefault[k]) << k;
	O().m_arrVBracingScale.clear();
	EXPECT_DOUBLE_EQ(Sheet()->VScale(4), 10.0);
	// Every view still draws (no division by a zero scale).
	O().m_bVBracingNote = 1;
	COutMovePoint* pMove = Draw();
	for (long id : {10L, 20L, 31L, 41L, 50L, 140L, 110L, 80L})
		EXPECT_FALSE(ItemsOf(pMove, id).empty()) << id;
}

TEST_F(VBracingDetailSheet, ViewsStandWhereTheCursorsPutThem)
{
	const double s = S();
	const double H = BorderHeight();
	// Details off: the row starts under the lower plan, the key plan first
	// (its upper edge 30 s above the row) and the slab anchor detail after
	// it; both stay on the sheet.
	O().m_bVBracingDetail = 0;
	COutMovePoint* pMove = Draw();
	auto lower = ItemsOf(pMove, 22);
	ASSERT_EQ(lower.size(), 1u);
	const double yRowOff = lower[0]->m_rtExt.top - 40 * s;
	auto key = ItemsOf(pMove, 140);
	ASSERT_EQ(key.size(), 1u);
	EXPECT_NEAR(key[0]->m_rtExt.left, 80 * s, 1e-6);
	EXPECT_NEAR(key[0]->m_rtExt.bottom, yRowOff + 30 * s, 1e-6);
	auto anchor = ItemsOf(pMove, 50);
	ASSERT_EQ(anchor.size(), 1u);
	EXPECT_NEAR(anchor[0]->m_rtExt.left, key[0]->m_rtExt.right + 30 * s, 1e-6);
	EXPECT_NEAR(anchor[0]->m_rtExt.bottom, yRowOff, 1e-6);
	for (const OUT_MOVE_PART* p : ItemsOf(pMove, 140))
		EXPECT_GT(p->m_rtExt.top, 0.0);
	for (const OUT_MOVE_PART* p : ItemsOf(pMove, 50))
		EXPECT_GT(p->m_rtExt.top, 0.0);

	// Plans and front view off: detail 1 at the column's start.
	O().m_bVBracingDetail = 1;
	O().m_bVBracingPlan = O().m_bVBracingFront = 0;
	pMove = Draw();
	auto d1 = ItemsOf(pMove, 31);
	ASSERT_EQ(d1.size(), 1u);
	EXPECT_NEAR(d1[0]->m_rtExt.left, 80 * s, 1e-6);
	EXPECT_NEAR(d1[0]->m_rtExt.bottom, H - 80 * s, 1e-6);
	// Details 4, 5 and the sections run along the row under detail 1.
	const double yRow = d1[0]->m_rtExt.top - 60 * s;
	auto d4 = ItemsOf(pMove, 34);
	ASSERT_EQ(d4.size(), 2u);  // detail 3's title and detail 4
	EXPECT_NEAR(d4[1]->m_rtExt.left, 80 * s, 1e-6);
	EXPECT_NEAR(d4[1]->m_rtExt.bottom, yRow, 1e-6);

	// All on: the front view stands under the upper plan.
	O().m_bVBracingPlan = O().m_bVBracingFront = 1;
	pMove = Draw();
	auto plan = ItemsOf(pMove, 20);
	auto front = ItemsOf(pMove, 10);
	ASSERT_EQ(plan.size(), 1u);
	ASSERT_EQ(front.size(), 1u);
	EXPECT_NEAR(plan[0]->m_rtExt.bottom, H - 80 * s, 1e-6);
	EXPECT_NEAR(front[0]->m_rtExt.bottom, plan[0]->m_rtExt.top - 40 * s, 1e-6);
	// Every view of the page has drawn something.
	for (long id : {10L, 20L, 22L, 31L, 32L, 33L, 34L, 35L, 41L, 42L, 50L, 140L, 110L})
		for (const OUT_MOVE_PART* p : ItemsOf(pMove, id))
		{
			EXPECT_GT(p->m_rtExt.right - p->m_rtExt.left, 0.0) << id << " " << (LPCTSTR)p->m_sName;
			EXPECT_GT(p->m_rtExt.bottom - p->m_rtExt.top, 0.0) << id << " " << (LPCTSTR)p->m_sName;
		}
	// Every view's title stands above its view, the key plan's too (over a
	// rectangle lowered into the plan it would be written across it).
	for (long id : {20L, 10L, 22L, 31L, 41L, 50L, 140L})
	{
		auto v = ItemsOf(pMove, id);
		auto t = ItemsOf(pMove, id + 1);
		ASSERT_FALSE(v.empty()) << id;
		ASSERT_FALSE(t.empty()) << id;
		// Shared numbers: the view is the last piece of its id, the title the first of id + 1.
		EXPECT_GE(t.front()->m_rtExt.top, v.back()->m_rtExt.bottom - 1e-6) << id;
	}
	// The material table's upper-left corner 60 s under the border's top.
	auto table = ItemsOf(pMove, 110);
	ASSERT_EQ(table.size(), 1u);
	EXPECT_NEAR(table[0]->m_rtExt.bottom, H - 60 * s, 1e-6);
}

TEST_F(VBracingDetailSheet, SharedNumbersMoveATitleWithTheNextViewAndAnchorsDecideTheSlabDetail)
{
	COutMovePoint* pMove = Draw();
	auto base32 = ItemsOf(pMove, 32);
	auto base42 = ItemsOf(pMove, 42);
	ASSERT_EQ(base32.size(), 2u);  // detail 1's title, detail 2
	ASSERT_EQ(base42.size(), 2u);  // section A-A's title, section B-B
	const CDRect t1 = base32[0]->m_rtExt, d2 = base32[1]->m_rtExt;
	const CDRect tA = base42[0]->m_rtExt, bB = base42[1]->m_rtExt;
	EXPECT_EQ(ItemsOf(pMove, 50).size(), 1u);
	EXPECT_EQ(ItemsOf(pMove, 51).size(), 1u);

	const CDPoint off(700.0, -300.0);
	pMove->SetPoint(32, off);
	pMove->SetPoint(42, off);
	pMove = Draw();
	auto moved32 = ItemsOf(pMove, 32);
	auto moved42 = ItemsOf(pMove, 42);
	ASSERT_EQ(moved32.size(), 2u);
	ASSERT_EQ(moved42.size(), 2u);
	EXPECT_NEAR(moved32[0]->m_rtExt.left - t1.left, off.x, 1e-6);
	EXPECT_NEAR(moved32[1]->m_rtExt.left - d2.left, off.x, 1e-6);
	EXPECT_NEAR(moved32[1]->m_rtExt.top - d2.top, off.y, 1e-6);
	EXPECT_NEAR(moved42[0]->m_rtExt.left - tA.left, off.x, 1e-6);
	EXPECT_NEAR(moved42[1]->m_rtExt.left - bB.left, off.x, 1e-6);
	pMove->InitOffsets();

	// A bracing without slab anchors registers neither 50 nor 51.
	Vb()->m_nAnchorsu = 0;
	pMove = Draw();
	EXPECT_TRUE(ItemsOf(pMove, 50).empty());
	EXPECT_TRUE(ItemsOf(pMove, 51).empty());
}

TEST_F(VBracingDetailSheet, ProgressFollowsTheViewsAndAStopKeepsWhatWasDrawn)
{
	O().m_bVBracingNote = 1;
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	CProgressLog log;
	log.pMng = pMng;
	pMng->SetProgressSink(&log);
	Draw();
	pMng->SetProgressSink(nullptr);
	const std::vector<std::pair<const char*, double>> kExpected = {
	    {"도각 출력중...", 0},       {"평면도 출력중 ...", 40},    {"횡단면도 출력중 ...", 30},
	    {"평면도 출력중 ...", 40},   {"상세도 1 출력중 ...", 50},  {"상세도 2 출력중 ...", 55},
	    {"상세도 3 출력중 ...", 60}, {"상세도 4 출력중 ...", 65},  {"상세도 5 출력중 ...", 70},
	    {"단면A-A 출력중 ...", 75},  {"단면B-B 출력중 ...", 80},   {"요약도 출력중...", 85},
	    {"슬래브앵커 상세 출력중...", 90}, {"재료표 출력중...", 95}, {"노트사항 출력중...", 100},
	    {"출력완료", 100}};
	// The border's note on a missing border file is the page manager's, not a view's.
	std::vector<std::pair<CString, double>> got;
	for (size_t i = 0; i < log.arr.size(); ++i)
		if (log.arr[i].Find("도각 파일") != 0)
			got.emplace_back(log.arr[i], log.pct[i]);
	ASSERT_EQ(got.size(), kExpected.size());
	for (size_t i = 0; i < kExpected.size(); ++i)
	{
		EXPECT_EQ(got[i].first, kExpected[i].first) << i;
		EXPECT_DOUBLE_EQ(got[i].second, kExpected[i].second) << i;
	}

	// A stop asked for while detail 2 is drawn ends the page before detail 3.
	log.arr.clear();
	log.sStopAt = "상세도 2 출력중 ...";
	pMng->SetProgressSink(&log);
	pMng->InitPage();
	EXPECT_FALSE(pMng->DrawPage(First()));
	pMng->SetProgressSink(nullptr);
	COutMovePoint* pMove = m_pStd->GetMovePoint(First());
	for (long id : {20L, 10L, 22L, 31L})
		EXPECT_FALSE(ItemsOf(pMove, id).empty()) << id;
	EXPECT_EQ(ItemsOf(pMove, 32).size(), 2u);  // detail 1's title and detail 2
	EXPECT_EQ(ItemsOf(pMove, 33).size(), 1u);  // detail 2's title, no detail 3
	for (long id : {34L, 41L, 140L, 110L, 80L})
		EXPECT_TRUE(ItemsOf(pMove, id).empty()) << id;
}

TEST_F(VBracingDetailSheet, TheMemberListCountsTheBoltsAndACrossBeamBxDrawsNothing)
{
	{
		CDavaro dom;
		dom.SetScaleDim(25.0);
		Sheet()->DrawMemberText(&dom, VBx(0));
		const std::vector<CString> texts = PageTexts(dom);
		ASSERT_EQ(texts.size(), 8u);
		EXPECT_EQ(texts[0].Find("1-L "), 0);
		EXPECT_EQ(texts[1].Find("2-Guss.PL "), 0);
		EXPECT_EQ(texts[3].Find("1-Guss.PL "), 0);
		// The plate lines name the plate once: "2-Guss.PL 300x10x400".
		for (const CString& t : texts)
			EXPECT_EQ(t.Find("PL PL"), -1) << (LPCTSTR)t;
		// Bolt spaces 3 and 2 by default: the gussets' columns hold 4 and 3
		// holes on each side, 14 bolts.
		EXPECT_EQ(texts[7].Find("14-H.T.B M"), 0) << (LPCTSTR)texts[7];
		Vb()->m_uB = 4;
		CDavaro dom2;
		dom2.SetScaleDim(25.0);
		Sheet()->DrawMemberText(&dom2, VBx(0));
		EXPECT_EQ(PageTexts(dom2)[7].Find("16-H.T.B M"), 0);
	}
	// Every view routine given a cross beam's Bx (or none) draws nothing.
	CPlateBasicIndex* pCross = CrBx(0);
	ASSERT_NE(pCross, nullptr);
	for (CPlateBasicIndex* pBx : {pCross, (CPlateBasicIndex*)nullptr})
	{
		const std::vector<std::function<void(CDavaro*)>> routines = {
		    [&](CDavaro* d) { Sheet()->DrawPlan(d, pBx, 1); },
		    [&](CDavaro* d) { Sheet()->DrawFront(d, pBx); },
		    [&](CDavaro* d) { Sheet()->DrawMemberText(d, pBx); },
		    [&](CDavaro* d) { Sheet()->DrawDetail(d, pBx, 1); },
		    [&](CDavaro* d) { Sheet()->DrawDetail(d, pBx, 5); },
		    [&](CDavaro* d) { Sheet()->DrawSectionAA(d, pBx); },
		    [&](CDavaro* d) { Sheet()->DrawSectionBB(d, pBx); },
		    [&](CDavaro* d) { Sheet()->DrawAnchorBarDetail(d, pBx); }};
		for (size_t i = 0; i < routines.size(); ++i)
		{
			CDavaro dom;
			dom.SetScaleDim(10.0);
			routines[i](&dom);
			EXPECT_EQ(dom.GetEttCount(), 0) << i << (pBx ? " cross beam" : " none");
		}
	}
	// A line whose last pair holds a cross beam: details 3 and 4 stay empty, 1 and 5 draw.
	const long nG = Bridge()->GetGirdersu();
	ASSERT_GE(nG, 3);
	CPlateBasicIndex* pLast = VBx(0)->GetBxMatchByCrossBeam(Girder(nG - 2), 0);
	ASSERT_NE(pLast, nullptr);
	pLast->GetSection()->SetenDetType(CSection::SECDET_CROSSBEAM);
	for (long k : {1L, 3L, 4L, 5L})
	{
		CDavaro dom;
		dom.SetScaleDim(10.0);
		Sheet()->DrawDetail(&dom, VBx(0), k);
		EXPECT_EQ(dom.GetEttCount() > 0, k == 1 || k == 5) << k;
	}
}

// The front view lists the members under every pair that holds a bracing;
// a pair holding a cross beam shows its girders only.  The dimension option
// reaches the front view and leaves the plan's member dimensions alone.
TEST_F(VBracingDetailSheet, TheFrontViewListsEveryBracingPairAndTheDimensionOptionLeavesThePlanAlone)
{
	const long nG = Bridge()->GetGirdersu();
	ASSERT_GE(nG, 3);
	auto front = [&](long& nLists, long& nEnts) {
		CDavaro dom;
		dom.SetScaleDim(25.0);
		Sheet()->DrawFront(&dom, VBx(0));
		nLists = 0;
		for (const CString& t : PageTexts(dom))
			nLists += t.Find("-H.T.B M") > 0 ? 1 : 0;
		nEnts = dom.GetEttCount();
	};
	auto plan = [&]() {
		CDavaro dom;
		dom.SetScaleDim(25.0);
		Sheet()->DrawPlan(&dom, VBx(0), 1);
		return dom.GetEttCount();
	};
	long nLists = 0, nWith = 0;
	front(nLists, nWith);
	EXPECT_EQ(nLists, nG - 1);
	const long nPlanWith = plan();
	EXPECT_GT(nPlanWith, 0);

	O().m_bVBracingDimTableDimension = 0;
	long nWithout = 0;
	front(nLists, nWithout);
	EXPECT_EQ(nLists, nG - 1);
	EXPECT_LT(nWithout, nWith);
	EXPECT_EQ(plan(), nPlanWith);
	O().m_bVBracingDimTableDimension = 1;

	// The second pair holds a cross beam: one list fewer, its girders stay.
	VBx(1)->GetSection()->SetenDetType(CSection::SECDET_CROSSBEAM);
	long nCross = 0;
	front(nLists, nCross);
	EXPECT_EQ(nLists, nG - 2);
	EXPECT_GT(nCross, 0);
}

TEST_F(VBracingDetailSheet, TheMaterialTableMergesTheLineAndLeavesTheCreatorsListsAlone)
{
	const double dSta = velmo_test::kPlanVBracingSta;
	CPlateBasicIndex* pBx1 = VBx(1);
	ASSERT_NE(pBx1, nullptr);
	const double dSta1 = pBx1->GetStation();
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = {BracingRow(0, dSta, 7, "상현재", 75, 1, 10.0), BracingRow(1, dSta1, 7, "상현재", 75, 1, 10.0),
	                         BracingRow(0, dSta, 8, "가세트", 300, 2, 5.5), BracingRow(1, dSta1, 9, "빈 부재", 50, 0, 0.0),
	                         // not a vertical bracing row, and another line
	                         BracingRow(0, dSta, 3, "가로보", 100, 1, 99.0), BracingRow(0, 60000.0, 7, "상현재", 75, 1, 10.0)};
	m_pBM->Fill(lists);
	const std::string sBefore = Dump(m_pBM->GetList(BM_LIST_DETAIL));
	O().m_arrVBracingScale[2] = 30.0;
	ASSERT_DOUBLE_EQ(S(), 30.0);
	auto table = [&]() {
		CDavaro dom;
		dom.SetScaleDim(S());
		Sheet()->DrawMaterialTable(&dom, VBx(0));
		return PageTexts(dom);
	};
	const std::vector<CString> first = table();
	const std::vector<CString> second = table();
	EXPECT_EQ(first, second);
	EXPECT_EQ(Dump(m_pBM->GetList(BM_LIST_DETAIL)), sBefore);
	auto count = [&](const char* sz) { return std::count(first.begin(), first.end(), CString(sz)); };
	EXPECT_EQ(count("상현재"), 1);  // merged over both girders
	EXPECT_EQ(count("가세트"), 1);
	EXPECT_EQ(count("빈 부재"), 0);  // count 0
	EXPECT_EQ(count("가로보"), 0);
	EXPECT_EQ(count("소 계"), 1);
	EXPECT_EQ(count("25.50"), 1);
	EXPECT_EQ(count("2"), 2);  // merged count of 상현재 and the gussets' own
	{
		// The names stand off the cell line by the tables' margin of 3, as in
		// the cross-beam tables.
		CDavaro dom;
		dom.SetScaleDim(S());
		Sheet()->DrawMaterialTable(&dom, VBx(0));
		long nNames = 0;
		for (const velmo_test::EntityRow& r : velmo_test::ListEntities(dom))
			if (r.sText == "상현재" || r.sText == "가세트")
			{
				++nNames;
				EXPECT_NEAR(r.pts.at(0).x, 3.0, 1e-9) << r.sText;
			}
		EXPECT_EQ(nNames, 2);
	}

	// The first column at scale 30, and an empty list.
	m_pBM->Fill({});
	CDavaro dom;
	dom.SetScaleDim(30.0);
	Sheet()->DrawMaterialTable(&dom, VBx(0));
	const std::vector<CString> empty = PageTexts(dom);
	EXPECT_EQ(std::count(empty.begin(), empty.end(), CString("소 계")), 1);
	EXPECT_EQ(std::count(empty.begin(), empty.end(), CString("0.00")), 1);
	EXPECT_EQ(std::count(empty.begin(), empty.end(), CString("부재명")), 1);
	dom.SetCalcExtRect();
	const CDRect R = dom.GetExtRect();
	EXPECT_NEAR(R.right - R.left, (35 + 18 * 4 + 22 + 24 + 22) * 30.0, 1e-6);
	bool bColumn = false;
	for (const velmo_test::EntityRow& r : velmo_test::ListEntities(dom))
		if (r.nKind == ETT_LINE && r.pts.size() == 2 && std::fabs(r.pts[0].x - 1050.0) < 1e-6 &&
		    std::fabs(r.pts[1].x - 1050.0) < 1e-6)
			bColumn = true;
	EXPECT_TRUE(bColumn);
}

// A bay left out of the layout (a "-" in the cross-member grid) leaves its
// girder without a member on the line: the table lists the line up to that
// girder, as the plans and the front view draw it, and never the pieces of
// another line's member, such as the one that girder has at its end support.
TEST_F(VBracingDetailSheet, TheMaterialTableEndsTheLineAtAGirderWithoutItsMember)
{
	const long nG = Bridge()->GetGirdersu();
	ASSERT_GE(nG, 3);
	CPlateBasicIndex* pBx1 = VBx(1);
	CPlateBasicIndex* pBx2 = VBx(2);
	ASSERT_NE(pBx1, nullptr);
	ASSERT_NE(pBx2, nullptr);
	CPlateBxFinder finder(Girder(1));
	CPlateBasicIndex* pLast1 = finder.GetBxLast(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pLast1, nullptr);
	ASSERT_NE(pLast1, pBx1);
	const double dSta = velmo_test::kPlanVBracingSta;
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = {BracingRow(0, dSta, 7, "상현재", 75, 1, 10.0),
	                         BracingRow(1, pBx1->GetStation(), 7, "상현재", 75, 1, 10.0),
	                         BracingRow(1, pLast1->GetStation(), 8, "끝 부재", 90, 1, 7.0),
	                         BracingRow(2, pBx2->GetStation(), 9, "셋째 부재", 60, 1, 3.0)};
	m_pBM->Fill(lists);
	auto table = [&]() {
		CDavaro dom;
		dom.SetScaleDim(S());
		Sheet()->DrawMaterialTable(&dom, VBx(0));
		return PageTexts(dom);
	};
	auto count = [](const std::vector<CString>& v, const char* sz) { return std::count(v.begin(), v.end(), CString(sz)); };
	const std::vector<CString> whole = table();
	EXPECT_EQ(count(whole, "셋째 부재"), 1);
	EXPECT_EQ(count(whole, "끝 부재"), 0);
	EXPECT_EQ(count(whole, "23.00"), 1);

	pBx1->SetMatchCol(pBx1->GetMatchCol() + 1000);  // girder 1 has no member on the line
	ASSERT_EQ(VBx(0)->GetBxMatchByCrossBeam(Girder(1), TRUE), nullptr);
	const std::vector<CString> cut = table();
	EXPECT_EQ(count(cut, "상현재"), 1);
	EXPECT_EQ(count(cut, "끝 부재"), 0);
	EXPECT_EQ(count(cut, "셋째 부재"), 0);
	EXPECT_EQ(count(cut, "10.00"), 2);  // the one row and the subtotal
}

TEST_F(VBracingDetailSheet, TheNotesHoldFiftyOneLinesInTwentyNotesWithTheGrades)
{
	CSteelSection* pSteel = DM()->GetSteelSection();
	ASSERT_NE(pSteel, nullptr);
	ASSERT_GE(pSteel->GetSize(), 2);
	pSteel->SetClass(0, "주부재");
	pSteel->SetSymbol(0, "SM490");
	pSteel->SetClass(1, "부부재");
	pSteel->SetSymbol(1, "SS400");
	Sheet()->MakeNoteText();
	ASSERT_EQ(Sheet()->m_arrNote.GetSize(), 51);
	EXPECT_EQ(Sheet()->m_arrNote[9], ".주부재(SM490)와 부부재(SS400)를 용접하는 곳은");
	CDavaro dom;
	dom.SetScaleDim(25.0);
	Sheet()->DrawNoteTable(&dom);
	const std::vector<CString> texts = PageTexts(dom);
	long nNumbers = 0;
	for (long k = 1; k <= 25; ++k)
		nNumbers += (long)std::count(texts.begin(), texts.end(), CProgramSettingMng::Comma((double)k) + ". ");
	EXPECT_EQ(nNumbers, 20);
	EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("보강재의 용접")), 1);
	EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("노트 사항")), 1);
	EXPECT_EQ(std::count(texts.begin(), texts.end(), CString("2) 거세트 연결부와 인장 플랜지는 용접하지 않고 밀착 시킨다")), 1);
}

TEST_F(VBracingDetailSheet, EveryPageWritesACleanDxfWithItsTitle)
{
	SetVBracing(40000.0);
	O().m_bVBracingNote = 1;
	m_pStd->GetPageManage()->InitPage();
	const long n = Sheet()->CalcPageCount();
	ASSERT_EQ(n, 2);
	AuditEveryPage(*m_pStd, First(), n, "vbracing-sheet");
	Draw(1);
	const std::vector<CString> texts = PageTexts(*m_pStd->GetDavaro(First()));
	EXPECT_NE(std::find(texts.begin(), texts.end(), CString("수직브레이싱 상세도 (1/2)")), texts.end());
}

// ---------------------------------------------------------------------------
// Horizontal bracing

class HBracingDetailSheet : public velmo_test::CHBracingFixture
{
protected:
	void SetUp() override
	{
		CHBracingFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	CHBracingDetailPage* Sheet() { return FindBracingSheet<CHBracingDetailPage>(*m_pStd); }
	CSheetOptions& O() { return m_pStd->m_Options; }
	long First() { return Sheet()->GetSttPage() + 1; }
	COutMovePoint* Draw(long nPage)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		const long p = First() + nPage - 1;
		EXPECT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		return m_pStd->GetMovePoint(p);
	}
	static long Ceil(long a, long b) { return a / b + (a % b ? 1 : 0); }
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(HBracingDetailSheet, TheGussetListKeepsOneDetailPerGirderAndPlatesSupportsFirst)
{
	Sheet()->CalcPageCount();
	const CObArray& L = Sheet()->m_arrGusset;
	ASSERT_GT(L.GetSize(), 0);
	BOOL bOthers = FALSE;
	for (long i = 0; i < L.GetSize(); ++i)
	{
		auto* a = static_cast<CHBracingGusset*>(L.GetAt(i));
		EXPECT_TRUE(a->IsReal()) << i;
		if (!a->GetBx()->IsJijum())
		{
			bOthers = TRUE;
		}
		else
		{
			EXPECT_FALSE(bOthers) << "a support after a span gusset at " << i;
		}
		for (long j = 0; j < i; ++j)
		{
			auto* b = static_cast<CHBracingGusset*>(L.GetAt(j));
			if (a->GetBx()->GetNumberGirder() == b->GetBx()->GetNumberGirder())
			{
				EXPECT_FALSE(a->IsSamePlateJewon(b)) << i << " " << j;
			}
		}
	}
	// Equal plates on another girder keep their own detail.
	long nGirders = 0;
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		for (long i = 0; i < L.GetSize(); ++i)
			if (static_cast<CHBracingGusset*>(L.GetAt(i))->GetBx()->GetNumberGirder() == g)
			{
				++nGirders;
				break;
			}
	EXPECT_GT(nGirders, 1);
}

TEST_F(HBracingDetailSheet, EqualPlatesShareADetailOnOneGirderAndNotAcrossGirders)
{
	Sheet()->CalcPageCount();
	const CObArray& L = Sheet()->m_arrGusset;
	auto listed = [&](CHBracingGusset* p) {
		for (long i = 0; i < L.GetSize(); ++i)
			if (L.GetAt(i) == p)
				return true;
		return false;
	};
	long nShared = 0, nOwn = 0;
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(Girder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_HBRACINGGUSSET); p; p = finder.GetBxNext())
		{
			CHBracingGusset* pGu = p->GetHBracingGusset();
			if (pGu == nullptr || !pGu->IsReal() || listed(pGu))
				continue;
			// Left out: a listed gusset of the same girder has the same plates.
			bool bSameGirder = false;
			for (long i = 0; i < L.GetSize(); ++i)
			{
				auto* q = static_cast<CHBracingGusset*>(L.GetAt(i));
				bSameGirder = bSameGirder || (q->GetBx()->GetNumberGirder() == g && q->IsSamePlateJewon(pGu));
			}
			EXPECT_TRUE(bSameGirder) << g << " " << p->GetStation();
			++nShared;
		}
		for (long i = 0; i < L.GetSize(); ++i)
		{
			auto* a = static_cast<CHBracingGusset*>(L.GetAt(i));
			for (long j = 0; j < L.GetSize(); ++j)
			{
				auto* b = static_cast<CHBracingGusset*>(L.GetAt(j));
				if (a->GetBx()->GetNumberGirder() == g && b->GetBx()->GetNumberGirder() != g && a->IsSamePlateJewon(b))
					++nOwn;
			}
		}
	}
	EXPECT_GT(nShared, 0);  // the fixture repeats plates on a girder
	EXPECT_GT(nOwn, 0);     // and across girders, where each keeps its detail
}

TEST_F(HBracingDetailSheet, PageCountsFollowTheDivisionAndTheDetailCount)
{
	Sheet()->CalcPageCount();
	const long n = (long)Sheet()->m_arrGusset.GetSize();
	const long nDetailPages = Ceil(n, 8);
	const long nSpans = Bridge()->m_nQtyJigan;
	const long nCross = Girder(0)->GetQtyCrossBeamVBracing();
	struct Case
	{
		long nMode, nUnit, nPlan;
	};
	const Case cases[] = {{0, 1, nSpans}, {0, 0, nSpans},      {0, -3, nSpans}, {0, 2, Ceil(nSpans, 2)},
	                      {3, 1, 1},      {2, 1, nCross},      {2, 4, Ceil(nCross, 4)},
	                      {1, 1, Girder(0)->GetQtySplice(2) + 1}, {7, 1, 0},  {-1, 1, 0}};
	for (const Case& c : cases)
	{
		O().m_General_DivDom = c.nMode;
		O().m_General_UnitsPerPage = c.nUnit;
		EXPECT_EQ(Sheet()->CalcPageCount(), c.nPlan + nDetailPages) << c.nMode << " " << c.nUnit;
		EXPECT_EQ(Sheet()->GetPlanPageCount(), c.nPlan) << c.nMode << " " << c.nUnit;
	}
	// The first detail page's title counts the plan pages before it.
	O().m_General_DivDom = 0;
	O().m_General_UnitsPerPage = 1;
	m_pStd->m_nCurPage = First() + nSpans;
	CString s;
	s.Format("수평브레이싱 상세도 (%d/%d)", (int)(nSpans + 1), (int)(nSpans + nDetailPages));
	EXPECT_EQ(Sheet()->GetTitle(), s);
	// A page full to the last slot needs no further page; one more does.
	for (long nPer : {n, n > 1 ? n - 1 : 1L})
	{
		Sheet()->m_nDetailsPerPage = nPer;
		EXPECT_EQ(Sheet()->CalcPageCount() - nSpans, Ceil(n, nPer)) << nPer;
	}
	Sheet()->m_nDetailsPerPage = 8;
}

TEST_F(HBracingDetailSheet, NoRealGussetGivesNoPage)
{
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(Girder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_HBRACINGGUSSET); p; p = finder.GetBxNext())
			if (CHBracingGusset* pGu = p->GetHBracingGusset())
			{
				for (int k = 0; k < 4; ++k)
					pGu->m_nMatch[k] = 0;
				pGu->m_nBracingsu = 0;
			}
	}
	EXPECT_EQ(Sheet()->CalcPageCount(), 0);
	EXPECT_EQ(Sheet()->GetPlanPageCount(), 0);
	EXPECT_EQ(Sheet()->GetTitle(), "수평브레이싱 상세도");
}

TEST_F(HBracingDetailSheet, PlanRangesChainAlongEveryGirderAndEndAtItsEnd)
{
	Sheet()->CalcPageCount();
	for (long nMode : {0L, 1L, 2L, 3L})
	{
		O().m_General_DivDom = nMode;
		O().m_General_UnitsPerPage = 1;
		const long P = Sheet()->GetPlanPageCount();
		ASSERT_GT(P, 0) << nMode;
		for (long g = -1; g < Bridge()->GetGirdersu(); ++g)
		{
			CPlateBxFinder finder(Bridge()->GetGirder(g));
			CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_GIRDER);
			for (long b = 1; b <= P; ++b)
			{
				CPlateBasicIndex* a = Sheet()->GetBxSttOnPage(g, b);
				CPlateBasicIndex* e = Sheet()->GetBxEndOnPage(g, b);
				ASSERT_NE(a, nullptr) << nMode << " " << g << " " << b;
				ASSERT_NE(e, nullptr) << nMode << " " << g << " " << b;
				EXPECT_LE(a->GetStation(), e->GetStation()) << nMode << " " << g << " " << b;
				if (b < P)
				{
					EXPECT_EQ(e, Sheet()->GetBxSttOnPage(g, b + 1)) << nMode << " " << g << " " << b;
				}
			}
			EXPECT_EQ(Sheet()->GetBxEndOnPage(g, P), pEnd) << nMode << " " << g;
		}
	}
	O().m_General_DivDom = 9;
	EXPECT_EQ(Sheet()->GetBxSttOnPage(0, 1), nullptr);
}

TEST_F(HBracingDetailSheet, DetailSlotsAndPlanMarks)
{
	const long nPlan = Sheet()->GetPlanPageCount();
	const long n = (long)Sheet()->m_arrGusset.GetSize();
	ASSERT_GE(n, 5);
	const double s = Sheet()->GetScale();
	COutMovePoint* pMove = Draw(nPlan + 1);
	CDavaro* pPage = m_pStd->GetDavaro(First() + nPlan);
	const std::vector<CString> texts = PageTexts(*pPage);
	auto slot = [&](long id) { return ItemsOf(pMove, id); };
	ASSERT_EQ(slot(150).size(), 1u);
	ASSERT_EQ(slot(154).size(), 1u);
	EXPECT_EQ(slot(150)[0]->m_sName, "상세 1");
	EXPECT_EQ(slot(160)[0]->m_sName, "상세 1 제목");
	EXPECT_NEAR(slot(150)[0]->m_rtExt.left, 80 * s, 1e-6);
	EXPECT_NEAR(slot(154)[0]->m_rtExt.left, 80 * s, 1e-6);  // the fifth at the left of row 2
	const CDRect r0 = slot(150)[0]->m_rtExt, r1 = slot(151)[0]->m_rtExt, r4 = slot(154)[0]->m_rtExt;
	// Each detail 20 right of the one before it, the second row 40 under the
	// first row's tallest detail.
	EXPECT_NEAR(r1.left, r0.right + 20 * s, 1e-6);
	double hRow0 = 0;
	for (long id = 150; id < 154; ++id)
		if (!slot(id).empty())
			hRow0 = std::max(hRow0, slot(id)[0]->m_rtExt.bottom - slot(id)[0]->m_rtExt.top);
	EXPECT_NEAR(r0.bottom - r4.bottom, hRow0 + 40 * s, 1e-6);
	EXPECT_NE(std::find(texts.begin(), texts.end(), CString("상세 1")), texts.end());

	// The plan pages together mark every detailed gusset at least once.
	std::vector<long> marks((size_t)n, 0);
	for (long b = 1; b <= nPlan; ++b)
	{
		pMove = Draw(b);
		EXPECT_EQ(ItemsOf(pMove, 100).size(), 1u);
		EXPECT_EQ(ItemsOf(pMove, 101).size(), 1u);
		for (const CString& t : PageTexts(*m_pStd->GetDavaro(First() + b - 1)))
			for (long k = 0; k < n; ++k)
			{
				CString sMark;
				sMark.Format("상세 %d", (int)(k + 1));
				marks[(size_t)k] += t == sMark;
			}
	}
	for (long k = 0; k < n; ++k)
		EXPECT_GE(marks[(size_t)k], 1) << k;
}

// A plan page marks exactly the detailed gussets whose station lies within
// their girder's range on that page, both ends included: a gusset at the
// station where one page ends and the next begins is marked on both.
TEST_F(HBracingDetailSheet, APlanPageMarksTheDetailedGussetsWithinItsRangesBothEndsIncluded)
{
	O().m_General_UnitsPerPage = 1;
	long nOnBoundary = 0;
	for (long nMode : {0L, 1L, 2L, 3L})
	{
		O().m_General_DivDom = nMode;
		Sheet()->CalcPageCount();
		const long P = Sheet()->GetPlanPageCount();
		const long n = (long)Sheet()->m_arrGusset.GetSize();
		ASSERT_GT(n, 0);
		for (long b = 1; b <= P; ++b)
		{
			Draw(b);
			const std::vector<CString> texts = PageTexts(*m_pStd->GetDavaro(First() + b - 1));
			for (long k = 0; k < n; ++k)
			{
				CPlateBasicIndex* pBx = static_cast<CHBracingGusset*>(Sheet()->m_arrGusset.GetAt(k))->GetBx();
				ASSERT_NE(pBx, nullptr);
				const long g = pBx->GetNumberGirder();
				const double a = Sheet()->GetBxSttOnPage(g, b)->GetStation();
				const double e = Sheet()->GetBxEndOnPage(g, b)->GetStation();
				const double sta = pBx->GetStation();
				const bool bIn = a <= sta && sta <= e;
				nOnBoundary += bIn && b < P && sta == e;
				CString sMark;
				sMark.Format("상세 %d", (int)(k + 1));
				EXPECT_EQ(std::count(texts.begin(), texts.end(), sMark), bIn ? 1 : 0)
				    << "mode " << nMode << " page " << b << " gusset " << k << " at " << sta << " in " << a << " - " << e;
			}
		}
	}
	EXPECT_GT(nOnBoundary, 0);
}

// A detail page shows each gusset cut out alone at the detail scale of the
// options, or the next smaller one where four do not fit a row: at the
// scale at which the whole bracing panel across the girders fits (1:100 and
// smaller) the bolt spans shrink under a millimetre and the dimension texts
// pile on each other.
TEST_F(HBracingDetailSheet, EachDetailShowsItsGussetAtTheDetailScale)
{
	const long nPlan = Sheet()->GetPlanPageCount();
	const long n = Sheet()->CalcPageCount();
	ASSERT_GT(n, nPlan);
	const double p = O().GetHBracingScale(1);
	for (long k = nPlan + 1; k <= n; ++k)
	{
		Draw(k);
		CDavaro* pPage = m_pStd->GetDavaro(First() + k - 1);
		// The scale lines of the detail titles: "S = 1 : N".
		long nTitles = 0;
		double nMax = 0;
		for (const CString& t : PageTexts(*pPage))
		{
			double N = 0;
			if (std::sscanf((LPCTSTR)t, "S = 1 : %lf", &N) != 1)
				continue;
			++nTitles;
			nMax = std::max(nMax, N);
		}
		EXPECT_GT(nTitles, 0) << "page " << k;
		EXPECT_LE(nMax, 2 * p) << "page " << k << ": details at 1 : " << nMax;
	}
}

TEST_F(HBracingDetailSheet, EveryPageWritesACleanDxf)
{
	const long n = Sheet()->CalcPageCount();
	ASSERT_GT(n, 1);
	AuditEveryPage(*m_pStd, First(), n, "hbracing-sheet");
}

// The note table keeps clear of the material table above it, however long
// the table of the line is.
TEST_F(VBracingDetailSheet, TheNotesKeepClearOfTheMaterialTable)
{
	const double dSta = velmo_test::kPlanVBracingSta;
	std::vector<CBMRecord> rows;
	for (long i = 0; i < 24; ++i)
	{
		CString s;
		s.Format("부재 %ld", i + 1);
		rows.push_back(BracingRow(0, dSta, 7, s, 75 + i, 1, 10.0));
	}
	std::map<long, std::vector<CBMRecord>> lists;
	lists[BM_LIST_DETAIL] = rows;
	m_pBM->Fill(lists);
	O().m_bVBracingNote = 1;
	COutMovePoint* pMove = Draw();
	auto note = ItemsOf(pMove, 80);
	auto table = ItemsOf(pMove, 110);
	ASSERT_EQ(note.size(), 1u);
	ASSERT_EQ(table.size(), 1u);
	const CDRect n = note[0]->m_rtExt, t = table[0]->m_rtExt;
	const bool bApartX = n.right <= t.left || t.right <= n.left;
	const bool bApartY = n.bottom <= t.top || t.bottom <= n.top;
	EXPECT_TRUE(bApartX || bApartY) << "note [" << n.left << ", " << n.top << ", " << n.right << ", " << n.bottom
	                                << "] table [" << t.left << ", " << t.top << ", " << t.right << ", " << t.bottom
	                                << "]";
	// And both stay on the sheet.
	EXPECT_GT(n.top, 0.0);
}

// On a skewed line (each girder's Bx of the line further along than the
// last) the key plan's band still has its two ends parallel: each end
// stands square to the line through the girders' own points.
TEST_F(VBracingDetailSheet, TheKeyPlanBandFollowsASkewedLine)
{
	const long nG = Bridge()->GetGirdersu();
	ASSERT_GE(nG, 3);
	CPlateBasicIndex* pBx0 = VBx(0);
	ASSERT_NE(pBx0, nullptr);
	for (long g = 1; g < nG; ++g)
	{
		CPlateBasicIndex* p = pBx0->GetBxMatchByCrossBeam(Girder(g), 0);
		ASSERT_NE(p, nullptr);
		p->SetStation(pBx0->GetStation() + 1000.0 * g);
	}
	CDavaro dom;
	dom.SetScaleDim(S());
	Sheet()->DrawKeyPlan(&dom, pBx0);
	long nBands = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_HATCH))
	{
		const std::vector<CDPoint> poly = static_cast<CObHatch*>(p)->GetPolygon(0);
		if (poly.size() < 4)
			continue;
		// a1, a2, b2, b1: the first end a1 a2, the second b2 b1.
		const CDPoint e1 = poly[1] - poly[0], e2 = poly[2] - poly[3];
		if (std::fabs(e1.GetLength() - e2.GetLength()) > 1e-6 * e1.GetLength())
			continue;
		++nBands;
		EXPECT_NEAR((e1.x * e2.y - e1.y * e2.x) / (e1.GetLength() * e2.GetLength()), 0.0, 1e-9);
	}
	EXPECT_EQ(nBands, 1);
}

// The member list of a pair stands under its left girder with the next
// pair's list beside it.  Lines wider than the girder spacing (lengths with
// decimals, a small sheet scale) are written smaller so that each list keeps
// clear of the next girder and of the next list, at every scale.
TEST_F(VBracingDetailSheet, EachMemberListKeepsClearOfTheNextPairsList)
{
	const long nG = Bridge()->GetGirdersu();
	ASSERT_GE(nG, 3);
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma;
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	for (double dScale : {25.0, 60.0, 100.0})
	{
		std::vector<CDRect> lists;
		for (long g = 0; g + 1 < nG; ++g)
		{
			CDavaro dom;
			dom.SetScaleDim(dScale);
			Sheet()->DrawMemberText(&dom, VBx(g));
			ASSERT_EQ(PageTexts(dom).size(), 8u) << g;
			dom.SetCalcExtRect();
			lists.push_back(dom.GetExtRect());
		}
		CDPoint A[10];
		for (long g = 0; g + 1 < nG; ++g)
		{
			Girder(g + 1)->GetHunchXyDom(VBx(g + 1), A, 1, 0, 0);
			EXPECT_LT(lists[(size_t)g].right, A[2].x) << "scale 1:" << dScale << ", list of pair " << g;
			if (g + 2 < nG)
			{
				EXPECT_LT(lists[(size_t)g].right, lists[(size_t)g + 1].left)
				    << "scale 1:" << dScale << ", lists of pairs " << g << " and " << g + 1;
			}
		}
	}
	CProgramSettingMng::m_bDelvoTypeComma = bType;
}
