// The drain-opening drawer on hand-filled opening records: the opening
// itself by kind, the round bars of seven points, the mark only with its
// bar record, and the dimension forms of the box bars.
#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/OpenBar.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/Rebar.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace open_drawer_test
{
std::vector<CObArc*> OpenArcs(const CDavaro& dom)
{
	std::vector<CObArc*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_ARC))
		out.push_back(static_cast<CObArc*>(p));
	return out;
}

class OpenDrawer : public velmo_test::CDeckFixture
{
protected:
	void SetUp() override
	{
		CDeckFixture::SetUp();
		m_pDeck->m_RoundOpenBar.SetDataDefault(1);
		m_pDeck->m_RoundOpenBar.SetOpenCenter(0.0, 0.0);
		m_pDeck->m_RoundOpenBar.SetOpenType(0);
		m_pDeck->m_RoundOpenBar.SetCntRebar(3);
		m_pDeck->m_BoxOpenBar.SetDataDefault(1);
		m_pDeck->m_BoxOpenBar.SetOpenCenter(0.0, 0.0);
		m_pDeck->m_BoxOpenBar.SetOpenType(1);
	}
	// The drain bar record, as the bar schedule would hold it.
	void AddDrainBar()
	{
		CRebar* pRB = new CRebar;
		pRB->m_sDescription = deck_names::kDrainBar;
		pRB->m_dDia = 13.0;
		pRB->m_sMark = "W1";
		m_pDeck->m_arrRebarJewon.Add(pRB);
	}
};
}  // namespace open_drawer_test

using namespace open_drawer_test;

TEST_F(OpenDrawer, RoundBarsNeedSevenPointsAndTurnTheirArcsByTheFace)
{
	CDrawOpenRebar draw(m_pDM.get());
	std::vector<CDPointArray> bars, mirrors;
	m_pDeck->m_RoundOpenBar.GetPosRebar(bars, mirrors);
	ASSERT_EQ(bars.front().GetSize(), 7);
	std::vector<CDPointArray> list = {bars.front()};
	CDPointArray six = bars.front();
	six.RemoveAt(6);
	list.push_back(six);

	const double A = m_pDeck->m_RoundOpenBar.GetAngle();
	for (const int bUpper : {1, 0})
	{
		CDavaro dom;
		draw.DrawPosRoundRebar(&dom, list, bUpper);
		EXPECT_EQ(dom.GetObjectList(ETT_LINE).size(), 2u) << bUpper;
		const std::vector<CObArc*> arcs = OpenArcs(dom);
		ASSERT_EQ(arcs.size(), 1u);
		EXPECT_NEAR(arcs[0]->GetStartAngle(), (bUpper ? 90.0 : 270.0) - A / 2.0, 1e-9);
		EXPECT_NEAR(arcs[0]->GetRadius(), m_pDeck->m_RoundOpenBar.GetRadius(), 1e-9);
	}
}

TEST_F(OpenDrawer, OpeningStandsBetweenTheBarsOrAtItsStoredCentre)
{
	// Round bars: the circle stands between the arc of the first upper bar
	// and that of the last lower bar, on the bars' axis, and clear of both
	// arcs; a stored centre elsewhere does not move it off the bars.
	m_pDeck->m_RoundOpenBar.SetOpenCenter(-3000.0, 700.0);
	CDrawOpenRebar round(m_pDM.get());
	std::vector<CDPointArray> list1, list2;
	m_pDeck->m_RoundOpenBar.GetPosRebar(list1, list2);
	CDavaro dom;
	round.DrawOpen(&dom, 0);
	std::vector<CObArc*> arcs = OpenArcs(dom);
	ASSERT_EQ(arcs.size(), 1u);
	EXPECT_TRUE(arcs[0]->IsCircle());
	const CDPoint up = list1.front()[6], dn = list2.back()[6];
	EXPECT_NEAR(arcs[0]->GetCenter().x, (up.x + dn.x) / 2.0, 1e-9);
	EXPECT_NEAR(arcs[0]->GetCenter().y, (list1.front()[0].y + list2.back()[0].y) / 2.0, 1e-9);
	const double R = m_pDeck->m_RoundOpenBar.GetRadius(), r = m_pDeck->m_RoundOpenBar.GetOpenRadius();
	const CDPoint c(arcs[0]->GetCenter().x, arcs[0]->GetCenter().y);
	// The upper bar's arc passes over the opening, the lower bar's under it.
	EXPECT_GT(up.y + R * std::cos(m_pDeck->m_RoundOpenBar.GetAngle() / 2.0 * M_PI / 180.0), c.y + r);
	EXPECT_LT(dn.y - R * std::cos(m_pDeck->m_RoundOpenBar.GetAngle() / 2.0 * M_PI / 180.0), c.y - r);
	EXPECT_EQ(dom.GetObjectList(ETT_TEXT).size(), 0u);
	// A rectangular opening between round bars stands there too.
	m_pDeck->m_RoundOpenBar.SetOpenType(1);
	CDavaro square;
	round.DrawOpen(&square, 0);
	double xSum = 0.0, ySum = 0.0;
	const std::vector<CDrawObject*> sides = square.GetObjectList(ETT_LINE);
	ASSERT_FALSE(sides.empty());
	for (CDrawObject* p : sides)
	{
		const CObLine* pLine = static_cast<const CObLine*>(p);
		xSum += pLine->m_SttPoint.x + pLine->m_EndPoint.x;
		ySum += pLine->m_SttPoint.y + pLine->m_EndPoint.y;
	}
	EXPECT_NEAR(xSum / (2.0 * sides.size()), c.x, 1e-6);
	EXPECT_NEAR(ySum / (2.0 * sides.size()), c.y, 1e-6);
	m_pDeck->m_RoundOpenBar.SetOpenType(0);
	m_pDeck->m_RoundOpenBar.SetOpenCenter(0.0, 0.0);

	// Box bars: the rectangle with both diagonals about the stored centre,
	// and the name centred on it.
	CBoxOpenBar& box = m_pDeck->m_BoxOpenBar;
	box.SetOpenCenter(1000.0, 500.0);
	box.SetNameOpenType("배수구");
	CDrawOpenRebar boxDraw(m_pDM.get());
	boxDraw.SetType(1);
	CDavaro rect;
	boxDraw.DrawOpen(&rect, 1);
	const double W = box.GetWidthOpen(), L = box.GetLengthOpen();
	std::vector<CDPoint> ends;
	for (CDrawObject* p : rect.GetObjectList(ETT_LINE))
	{
		const CObLine* pLine = static_cast<const CObLine*>(p);
		ends.push_back(CDPoint(pLine->m_SttPoint.x, pLine->m_SttPoint.y));
		ends.push_back(CDPoint(pLine->m_EndPoint.x, pLine->m_EndPoint.y));
	}
	ASSERT_FALSE(ends.empty());
	double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
	for (const CDPoint& p : ends)
	{
		xMin = std::min(xMin, p.x);
		xMax = std::max(xMax, p.x);
		yMin = std::min(yMin, p.y);
		yMax = std::max(yMax, p.y);
	}
	EXPECT_DOUBLE_EQ(xMin, 1000.0 - W / 2.0);
	EXPECT_DOUBLE_EQ(xMax, 1000.0 + W / 2.0);
	EXPECT_DOUBLE_EQ(yMin, 500.0 - L / 2.0);
	EXPECT_DOUBLE_EQ(yMax, 500.0 + L / 2.0);
	const std::vector<CDrawObject*> texts = rect.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(static_cast<CObText*>(texts[0])->m_sText, "배수구");
}

TEST_F(OpenDrawer, MarkNeedsTheDrainBarRecordWhileBarsAndRowsDoNot)
{
	for (const int nType : {0, 1})
	{
		CDrawOpenRebar draw(m_pDM.get());
		draw.SetType(nType);
		CDavaro bars, rows, mark;
		draw.DrawRebar(&bars);
		draw.DimRebar(&rows, 1);
		draw.MarkRebar(&mark);
		EXPECT_GT(bars.GetEttCount(), 0) << nType;
		EXPECT_GT(rows.GetEttCount(), 0) << nType;
		EXPECT_EQ(mark.GetEttCount(), 0) << nType;
	}
	AddDrainBar();
	for (const int nType : {0, 1})
	{
		CDrawOpenRebar draw(m_pDM.get());
		draw.SetType(nType);
		CDavaro mark;
		draw.MarkRebar(&mark);
		EXPECT_GT(mark.GetEttCount(), 0) << nType;
	}
	// Another kind draws nothing.
	CDrawOpenRebar other(m_pDM.get());
	other.SetType(2);
	CDavaro none;
	other.DrawRebar(&none);
	other.DimRebar(&none, 1);
	other.MarkRebar(&none);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(OpenDrawer, DiagonalRowExtendsTheSegmentsOfOneSpacing)
{
	// On a square opening the corner bars cross the reference bar square,
	// one spacing apart: those segments write their value below the line
	// (the extended form), once; on an oblong opening they cross at a
	// slant, farther apart, and are written above.
	auto count = [](const CDavaro& dom, const CString& s) {
		long n = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			n += static_cast<CObText*>(p)->m_sText == s ? 1 : 0;
		return n;
	};
	CBoxOpenBar& box = m_pDeck->m_BoxOpenBar;
	const CString sSpace = CProgramSettingMng::Comma(box.GetSpaceRebar());
	CDrawOpenRebar draw(m_pDM.get());
	draw.SetType(1);
	CDavaro square;
	draw.DimBoxDiagonalBar(&square);
	const long nSquare = count(square, sSpace);
	EXPECT_GT(nSquare, 0);
	// One text per segment: no two texts stand at one place along the row.
	const CDPointArray ref = box.GetPosDiagonalBar(3);
	ASSERT_GE(ref.GetSize(), 2);
	const CDPoint u = (ref[ref.GetSize() - 1] - ref[ref.GetSize() - 2]).Unit();
	std::vector<double> along;
	for (CDrawObject* p : square.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (CString(t->m_sText).Trim().IsEmpty())
			continue;
		const double a = t->m_Pos.x * u.x + t->m_Pos.y * u.y;
		for (double b : along)
			EXPECT_GT(std::fabs(a - b), 1e-6) << static_cast<const char*>(t->m_sText);
		along.push_back(a);
	}

	box.SetWidthOpen(600.0);
	CDavaro oblong;
	draw.DimBoxDiagonalBar(&oblong);
	EXPECT_GT(oblong.GetObjectList(ETT_TEXT).size(), 0u);
	EXPECT_EQ(count(oblong, sSpace), 0);
}

TEST_F(OpenDrawer, LegRowsWriteTheAnchorageOnceBelowTheLine)
{
	// Each straight leg of the last upper bar: the anchorage (extended, its
	// value below the line) and the rest of the leg; then the arc.
	const CRoundOpenBar& round = m_pDeck->m_RoundOpenBar;
	const CString sAnchor = CProgramSettingMng::Comma(round.GetLengthAnchorage());
	const CString sRest = CProgramSettingMng::Comma(round.GetLengthLine() - round.GetLengthAnchorage());
	ASSERT_NE(sAnchor, sRest);
	CDrawOpenRebar draw(m_pDM.get());
	CDavaro dom;
	draw.DimRebar(&dom, 1);
	std::vector<std::string> texts;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		CString s = static_cast<CObText*>(p)->m_sText;
		if (!s.Trim().IsEmpty())
			texts.push_back(static_cast<const char*>(s));
	}
	EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(static_cast<const char*>(sAnchor))), 2);
	EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(static_cast<const char*>(sRest))), 2);
	EXPECT_EQ(texts.size(), 6u) << "two legs of two values, the arc's length and radius";
}

TEST_F(OpenDrawer, ArcRowOfTheRoundBarsFollowsTheBarsNotTheStoredCentre)
{
	// The round bars are laid out about the origin; an opening record that
	// carries another centre (read from a file) moves neither the bars nor
	// the dimension of their arc.
	CDavaro atOrigin;
	CDrawOpenRebar(m_pDM.get()).DimRebar(&atOrigin, 1);
	const std::vector<CObArc*> ref = OpenArcs(atOrigin);
	ASSERT_FALSE(ref.empty());
	std::vector<CDPointArray> list1, list2;
	m_pDeck->m_RoundOpenBar.GetPosRebar(list1, list2);
	ASSERT_FALSE(list1.empty());
	const CDPoint P6 = list1.back()[6];
	for (const CObArc* a : ref)
	{
		EXPECT_NEAR(a->GetCenter().x, P6.x, 1e-6);
		EXPECT_NEAR(a->GetCenter().y, P6.y, 1e-6);
	}

	m_pDeck->m_RoundOpenBar.SetOpenCenter(1000.0, 500.0);
	CDavaro moved;
	CDrawOpenRebar(m_pDM.get()).DimRebar(&moved, 1);
	const std::vector<CObArc*> arcs = OpenArcs(moved);
	ASSERT_EQ(arcs.size(), ref.size());
	for (size_t i = 0; i < arcs.size(); ++i)
	{
		EXPECT_NEAR(arcs[i]->GetCenter().x, ref[i]->GetCenter().x, 1e-6) << i;
		EXPECT_NEAR(arcs[i]->GetCenter().y, ref[i]->GetCenter().y, 1e-6) << i;
		EXPECT_NEAR(arcs[i]->GetRadius(), ref[i]->GetRadius(), 1e-6) << i;
	}
}
