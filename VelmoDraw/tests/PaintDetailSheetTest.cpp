// The painting detail sheet on the cross-member drawer's bridge: two pages
// whatever the options, their titles, the groups and their drawings, the
// scales, the fixed formula tables and the DXF of both pages.
#include "VelmoDraw/steel/PaintDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/girder/PlateSplice.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"

#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>
#include <set>
#include <vector>

class PaintDetailSheet : public velmo_test::CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
		for (long i = 0; i < 18 && m_pSheet == nullptr; ++i)
			m_pSheet = dynamic_cast<CPaintDetailPage*>(m_pStd->GetPageManage()->GetPage(i));
	}
	CSheetOptions& O() { return m_pStd->m_Options; }
	long First() { return m_pSheet->GetSttPage() + 1; }
	// The ids registered on page nPage of the sheet (from 1).
	std::set<long> Draw(long nPage)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		const long p = First() + nPage - 1;
		EXPECT_TRUE(pMng->DrawPage(p)) << (LPCTSTR)pMng->GetLastFailure();
		std::set<long> ids;
		if (COutMovePoint* pMove = m_pStd->GetMovePoint(p))
			for (const OUT_MOVE_PART& reg : pMove->GetParts())
				ids.insert(reg.m_nID);
		return ids;
	}
	const OUT_MOVE_PART* Placed(long nPage, long nID) { return m_pStd->GetMovePoint(First() + nPage - 1)->FindPart(nID); }
	void AllOff()
	{
		O().m_bPaintGirGen = O().m_bPaintSection = O().m_bPaintSplice = O().m_bPaintCross = 0;
	}
	std::unique_ptr<CVelmoDrawStd> m_pStd;
	CPaintDetailPage* m_pSheet = nullptr;
};

namespace paint_sheet_test
{
// The ids of the drawings of the sheet (views, tables, titles).
std::set<long> PaintIds(std::initializer_list<long> l) { return std::set<long>(l); }
const std::set<long> kPaintPage1 = PaintIds({10, 11, 12, 13, 20, 21, 22, 23, 24, 25});
const std::set<long> kPaintPage2 = PaintIds({30, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45});
const std::set<long> kPaintCross = PaintIds({40, 41, 42, 43, 44, 45});

std::set<long> PaintOwn(const std::set<long>& ids)
{
	// The border's own registrations (material tables) stay out.
	std::set<long> out;
	for (long i : ids)
		if (i >= 10 && i < 100)
			out.insert(i);
	return out;
}
} // namespace paint_sheet_test

using namespace paint_sheet_test;

TEST_F(PaintDetailSheet, TwoPagesWithTheirTitlesWhateverTheOptions)
{
	ASSERT_NE(m_pSheet, nullptr);
	for (bool bOff : {false, true})
	{
		if (bOff)
			AllOff();
		EXPECT_EQ(m_pSheet->CalcPageCount(), 2);
		m_pStd->m_nCurPage = First();
		EXPECT_EQ(m_pSheet->GetTitle(), "도 장 상 세 도 (1/2)");
		m_pStd->m_nCurPage = First() + 1;
		EXPECT_EQ(m_pSheet->GetTitle(), "도 장 상 세 도 (2/2)");
	}
	// Every option off: the border and title block only.
	EXPECT_TRUE(PaintOwn(Draw(1)).empty());
	EXPECT_TRUE(PaintOwn(Draw(2)).empty());
}

TEST_F(PaintDetailSheet, PagesCarryNoDesignBasisLegendOrMemberClassification)
{
	// The formula tables stand at the border's upper right, where the member
	// sheets put the design-basis legend (1100) and the member table (1200).
	for (long nPage : {1L, 2L})
	{
		const std::set<long> ids = Draw(nPage);
		EXPECT_EQ(ids.count(1100), 0u) << nPage;
		EXPECT_EQ(ids.count(1200), 0u) << nPage;
		EXPECT_FALSE(PaintOwn(ids).empty()) << nPage;
	}
}

TEST_F(PaintDetailSheet, EachPageCarriesItsGroupsDrawingsAndEachSwitchItsOwn)
{
	ASSERT_NE(m_pSheet, nullptr);
	EXPECT_EQ(PaintOwn(Draw(1)), kPaintPage1);
	EXPECT_EQ(PaintOwn(Draw(2)), kPaintPage2);
	// The general view off: its table and title stay.
	O().m_bPaintGirGenFront = 0;
	std::set<long> p1 = kPaintPage1;
	p1.erase(10);
	p1.erase(11);
	EXPECT_EQ(PaintOwn(Draw(1)), p1);
}

TEST_F(PaintDetailSheet, WithoutAFlaggedSpliceThe2ndPageHasTheCrossBeamGroupAlone)
{
	ASSERT_NE(m_pSheet, nullptr);
	CPlateGirderApp* G = Girder(0);
	for (POSITION pos = G->GetPOSHead(); pos; pos = G->GetPOSNext(pos, 1))
		if (CPlateSplice* pSp = G->GetBx(pos)->GetSplice())
			pSp->m_bSpliceBolt = 0;
	EXPECT_EQ(PaintOwn(Draw(2)), kPaintCross);
}

TEST_F(PaintDetailSheet, TheSectionScaleDrawsTheSectionViewsLargerWithTheirScaleLine)
{
	ASSERT_NE(m_pSheet, nullptr);
	// On a 1:40 sheet, so that the sections at 1:20 still stand inside the
	// border (at 1:10 on the 1:20 sheet the fixture's girder would not).
	O().m_dPaintScaleGirGen = 40;
	O().m_dPaintScaleSection = 40;
	Draw(1);
	const CDRect a = Placed(1, 20)->m_rtExt;
	O().m_dPaintScaleSection = 20;
	m_pStd->GetMovePoint(First())->ClearParts();
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	ASSERT_TRUE(pMng->DrawPage(First()));
	const CDRect b = Placed(1, 20)->m_rtExt;
	// The note under the view keeps its paper size (and may reach further
	// right than the view); the section doubles in height.
	EXPECT_GT(b.bottom - b.top, 1.5 * (a.bottom - a.top));
	bool bLine = false;
	for (CDrawObject* p : m_pStd->GetDavaro(First())->GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == "S = 1 : 20")
			bLine = true;
	EXPECT_TRUE(bLine);
	// A scale of 0 or below draws at 20.
	O().m_dPaintScaleGirGen = 0;
	EXPECT_DOUBLE_EQ(m_pSheet->GetScale(), 20.0);
}

TEST_F(PaintDetailSheet, EveryFormulaTableHasSixColumnsAndEveryCellWritten)
{
	ASSERT_NE(m_pSheet, nullptr);
	struct Case
	{
		const std::vector<std::vector<CString>>& rows;
		size_t n;
		void (CPaintDetailPage::*draw)(CDavaro*);
	} cases[] = {
	    {CPaintDetailPage::TableGeneralRows(), 8, &CPaintDetailPage::DrawPaintTableGeneral},
	    {CPaintDetailPage::TableSectionRows(), 4, &CPaintDetailPage::DrawPaintTableSection},
	    {CPaintDetailPage::TableSpliceRows(), 10, &CPaintDetailPage::DrawPaintTableSplice},
	    {CPaintDetailPage::TableCrossRows(), 17, &CPaintDetailPage::DrawPaintTableCross},
	};
	for (const Case& c : cases)
	{
		ASSERT_EQ(c.rows.size(), c.n);
		EXPECT_EQ(c.rows[0][0], "구분");
		for (const auto& r : c.rows)
			EXPECT_EQ(r.size(), 6u);
		// Drawn twice on two drawings: the same texts in the same places.
		CDavaro a, b;
		a.SetScaleDim(20);
		b.SetScaleDim(20);
		(m_pSheet->*c.draw)(&a);
		(m_pSheet->*c.draw)(&b);
		ASSERT_EQ(a.GetObjectList(ETT_TEXT).size(), b.GetObjectList(ETT_TEXT).size());
		EXPECT_GT(a.GetObjectList(ETT_TEXT).size(), 0u);
		// The grid's lines span six columns of 40 at the drawing's scale.
		double x0 = 1e30, x1 = -1e30;
		for (CDrawObject* p : a.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			x0 = std::min({x0, l->m_SttPoint.x, l->m_EndPoint.x});
			x1 = std::max({x1, l->m_SttPoint.x, l->m_EndPoint.x});
		}
		EXPECT_NEAR(x1 - x0, 6 * 40 * 20.0, 1e-6);
		// Every row keeps its height, those with a line break in a cell
		// too: the header 15, each further row 10, at the drawing's scale.
		double y0 = 1e30, y1 = -1e30;
		for (CDrawObject* p : a.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			y0 = std::min({y0, l->m_SttPoint.y, l->m_EndPoint.y});
			y1 = std::max({y1, l->m_SttPoint.y, l->m_EndPoint.y});
		}
		EXPECT_NEAR(y1 - y0, (15.0 + 10.0 * (double)(c.n - 1)) * 20.0, 1e-6);
	}
	EXPECT_EQ(CPaintDetailPage::TableSpliceRows()[6][3], "W*L-(W1-W2)*L2\n+(W1*2-W2+L)*2*T");
	// The pavement-side face of the gusset upper plate is the same trapezoid
	// (GB1 + GB2) / 2 x GW1 as its outer faces, plus its edges (on a line
	// of their own).
	const auto& upper = CPaintDetailPage::TableCrossRows()[12];
	EXPECT_EQ(upper[0], "거세트 상판");
	EXPECT_EQ(upper[5], upper[1] + "\n+GL1*T*2");
	// The sniped stiffener is the plain one less the cut triangle WV x H2 on
	// each face: an area, not a width less a height.
	const auto& sniped = CPaintDetailPage::TableSectionRows()[2];
	EXPECT_EQ(sniped[0], "수직보강재*");
	EXPECT_EQ(sniped[1], "WV*(HV*2-H2)+HV*TV");
	EXPECT_EQ(sniped[2], sniped[1]);
	// A plate painted alike in the shop and on site has one formula in both
	// outer-paint columns, in its own letters.
	for (const auto* rows : {&CPaintDetailPage::TableGeneralRows(), &CPaintDetailPage::TableSectionRows(),
	                         &CPaintDetailPage::TableCrossRows()})
		for (size_t i = 1; i < rows->size(); ++i)
		{
			const auto& r = (*rows)[i];
			if (!r[1].IsEmpty() && !r[2].IsEmpty())
			{
				EXPECT_EQ(r[2], r[1]) << (LPCTSTR)r[0];
			}
		}
}

// A formula wider than its 40 column would run into its neighbour's and
// the two could no longer be told apart: every line of every cell stays
// within its column (a long formula goes on to a second line, "\n").
TEST_F(PaintDetailSheet, EveryFormulaKeepsToItsColumn)
{
	ASSERT_NE(m_pSheet, nullptr);
	const double d = 20.0, w = 40.0 * d;
	for (auto draw : {&CPaintDetailPage::DrawPaintTableGeneral, &CPaintDetailPage::DrawPaintTableSection,
	                  &CPaintDetailPage::DrawPaintTableSplice, &CPaintDetailPage::DrawPaintTableCross})
	{
		CDavaro dom;
		dom.SetScaleDim(d);
		(m_pSheet->*draw)(&dom);
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* o = static_cast<CObText*>(p);
			if (o->m_sText.IsEmpty())
				continue;
			CDPoint box[4];
			o->GetBox(box);
			const double l = std::min({box[0].x, box[1].x, box[2].x, box[3].x});
			const double r = std::max({box[0].x, box[1].x, box[2].x, box[3].x});
			// The column the text stands in, by its middle.
			const double x0 = std::floor((l + r) / 2.0 / w) * w;
			EXPECT_GE(l, x0) << (LPCTSTR)o->m_sText;
			EXPECT_LE(r, x0 + w) << (LPCTSTR)o->m_sText;
		}
	}
}

TEST_F(PaintDetailSheet, TheNoteWritesItsKindsTextOrLeavesItEmpty)
{
	ASSERT_NE(m_pSheet, nullptr);
	struct Case
	{
		long nKind;
		const char* sText;
	} cases[] = {{1, "전단연결재 : HB=STUD의 높이, D=STUD의 직경"},
	             {2, "D : ANCHOR BAR의 직경, HB : ANCHOR BAR의 높이"},
	             {3, "TV : 수직보강재 두께"},
	             {0, nullptr},
	             {4, nullptr}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		m_pSheet->DrawPaintNote(&dom, CDPoint(0, 0), c.nKind);
		std::vector<CString> t;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			if (!static_cast<CObText*>(p)->m_sText.IsEmpty())
				t.push_back(static_cast<CObText*>(p)->m_sText);
		ASSERT_EQ(t.size(), c.sText ? 3u : 2u) << c.nKind;
		EXPECT_EQ(t[0], "NOTE)");
		EXPECT_EQ(t[1], "1.");
		if (c.sText)
		{
			EXPECT_EQ(t[2], c.sText);
		}
		// The texts follow one another from the left: the note, longer than
		// its cell, runs on to the right, not back over "NOTE)" and "1.".
		double xRight = -1e30;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* o = static_cast<CObText*>(p);
			if (o->m_sText.IsEmpty())
				continue;
			CDPoint box[4];
			o->GetBox(box);
			const double l = std::min({box[0].x, box[1].x, box[2].x, box[3].x});
			const double r = std::max({box[0].x, box[1].x, box[2].x, box[3].x});
			EXPECT_GE(l, xRight - 1e-6) << (LPCTSTR)o->m_sText;
			xRight = r;
		}
	}
}

TEST_F(PaintDetailSheet, BothPagesWriteACleanDxfWithTheirTitle)
{
	ASSERT_NE(m_pSheet, nullptr);
	velmo_test::ScratchDir dir("paint-sheet");
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	std::vector<long> pages = {First(), First() + 1};
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), 2);
	long nFiles = 0;
	std::set<std::string> titles;
	for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
	{
		++nFiles;
		std::ifstream in(entry.path(), std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		for (const char* t : {"도 장 상 세 도 (1/2)", "도 장 상 세 도 (2/2)", "도장 산출 근거 : 일반", "도장 산출 근거 : 가로보"})
			if (ss.str().find(t) != std::string::npos)
				titles.insert(t);
		const EzdxfAuditResult a = RunEzdxfAudit(entry.path());
		if (!a.bAvailable)
			continue;
		EXPECT_TRUE(a.Clean()) << entry.path() << "\n" << a.sOutput;
	}
	EXPECT_EQ(nFiles, 2);
	EXPECT_EQ(titles.size(), 4u);
}

namespace paint_sheet_test
{
struct CPaintProgress : public CDrawProgressSink
{
	std::vector<CString> arr;
	std::vector<double> pct;
	void OnProgress(const CString& s, double d) override
	{
		arr.push_back(s);
		pct.push_back(d);
	}
};
} // namespace paint_sheet_test

TEST_F(PaintDetailSheet, EachPageReportsItsDrawingsInOrder)
{
	ASSERT_NE(m_pSheet, nullptr);
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	paint_sheet_test::CPaintProgress sink;
	pMng->SetProgressSink(&sink);
	Draw(1);
	const std::vector<CString> k1 = {"도각 출력중...",         "정면도(일반) 출력중...", "도장산출근거(일반) 출력중...",
	                                 "정면도(단면) 출력중...", "도장산출근거(단면) 출력중...", "출력완료"};
	const std::vector<double> p1 = {0, 30, 50, 70, 90, 100};
	std::vector<CString> got;
	std::vector<double> pct;
	for (size_t i = 0; i < sink.arr.size(); ++i)
		if (std::find(k1.begin(), k1.end(), sink.arr[i]) != k1.end())
		{
			got.push_back(sink.arr[i]);
			pct.push_back(sink.pct[i]);
		}
	EXPECT_EQ(got, k1);
	EXPECT_EQ(pct, p1);
	pMng->SetProgressSink(nullptr);
}

TEST_F(PaintDetailSheet, TheCrossBeamTableKeepsItsPaperSizeWhateverTheGroupScale)
{
	ASSERT_NE(m_pSheet, nullptr);
	// The formula table is drawn at the sheet's scale: a group drawn at 1:40
	// on the 1:20 sheet makes its views smaller, not the table's texts.
	Draw(2);
	const CDRect a = Placed(2, 44)->m_rtExt;
	const CDRect plan = Placed(2, 40)->m_rtExt;
	O().m_dPaintScaleCross = 40;
	m_pStd->GetMovePoint(First() + 1)->ClearParts();
	Draw(2);
	const CDRect b = Placed(2, 44)->m_rtExt;
	const CDRect plan40 = Placed(2, 40)->m_rtExt;
	EXPECT_NEAR(b.right - b.left, a.right - a.left, 1e-6);
	EXPECT_NEAR(b.bottom - b.top, a.bottom - a.top, 1e-6);
	EXPECT_LT(plan40.right - plan40.left, 0.6 * (plan.right - plan.left));
}

TEST_F(PaintDetailSheet, TheWebSpliceViewShowsTheBoltedSpliceOfTheFlangeViews)
{
	ASSERT_NE(m_pSheet, nullptr);
	// Girder 0's splices welded but the second: the web plates are those of
	// that one bolted splice, as the flange plates are, also when a welded
	// splice stands before it.
	CPlateGirderApp* G = Girder(0);
	ASSERT_GE(G->GetQtySplice(2), 2);
	for (long i = 0; i < G->GetQtySplice(2); ++i)
		G->GetSplice(i)->m_bSpliceBolt = i == 1 ? 1 : 0;
	ASSERT_EQ(G->GetQtySplice(0), 1);
	EXPECT_TRUE(PaintOwn(Draw(2)).count(32));
	const CDRect web = Placed(2, 32)->m_rtExt;
	const CDRect up = Placed(2, 30)->m_rtExt;
	EXPECT_GT(web.right - web.left, 0.0);
	EXPECT_GT(web.bottom - web.top, 0.5 * (up.bottom - up.top));
}
