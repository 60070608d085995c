// The automatic dimension row and the dimension rows along an alignment:
// what they draw, read back from the drawing's lines and texts.
#include <QzBaseDraw/QzBaseDrawStd.h>
#include <QzBaseDraw/QzDimension.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace auto_dim_cont_test
{
std::vector<std::string> Texts(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back((LPCTSTR) static_cast<CObText*>(p)->m_sText);
	return out;
}

const CObText* FindText(const CDavaro& dom, const char* s)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == s)
			return static_cast<CObText*>(p);
	return nullptr;
}

// Horizontal lines at height y (the dimension lines of a row), as x ranges.
std::vector<std::pair<double, double>> RowSegments(const CDavaro& dom, double y)
{
	std::vector<std::pair<double, double>> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.y - y) < 1e-6 && std::fabs(l->m_EndPoint.y - y) < 1e-6 && l->GetLength() > 1.0)
			out.emplace_back(std::min(l->m_SttPoint.x, l->m_EndPoint.x), std::max(l->m_SttPoint.x, l->m_EndPoint.x));
	}
	std::sort(out.begin(), out.end());
	return out;
}

struct Row
{
	CDoubleArray dist;
	CStringArray upper, lower;
	explicit Row(std::initializer_list<double> d)
	{
		for (double v : d)
			dist.Add(v);
	}
};

void Draw(CDavaro& dom, Row& r, BOOL bTotal, BOOL bMerge, BOOL bOverSingle, CDPoint start = CDPoint(0, 0))
{
	CQzBaseDrawStd::AutoDimCont(&dom, start, r.dist, r.upper, r.lower, 0, "TOP", -1.0, bTotal, bMerge, FALSE,
	                            bOverSingle);
}

using Segs = std::vector<std::pair<double, double>>;
} // namespace auto_dim_cont_test

using namespace auto_dim_cont_test;

TEST(AutoDimCont, MergesEqualNeighboursIntoOneRun)
{
	CDavaro merged;
	Row a({100, 100, 100, 250});
	Draw(merged, a, FALSE, TRUE, FALSE);
	EXPECT_EQ(Texts(merged), (std::vector<std::string>{"3@100=300", "250"}));
	EXPECT_EQ(RowSegments(merged, merged.GetLevelOffset(0)), (Segs{{0, 300}, {300, 550}}));
	// The texts were padded with "0" in the caller's arrays.
	EXPECT_EQ(a.upper.GetSize(), 4);
	EXPECT_EQ(a.lower[3], "0");

	CDavaro single;
	Row b({100, 100, 100, 250});
	Draw(single, b, FALSE, FALSE, FALSE);
	EXPECT_EQ(Texts(single), (std::vector<std::string>{"100", "100", "100", "250"}));
	EXPECT_EQ(RowSegments(single, single.GetLevelOffset(0)).size(), 4u);
}

TEST(AutoDimCont, NegativeDistancesRunBackwardsAndTheTotalKeepsTheCallersStart)
{
	CDavaro dom;
	Row r({-100, -200});
	Draw(dom, r, TRUE, FALSE, FALSE, CDPoint(1000, 0));
	EXPECT_EQ(RowSegments(dom, dom.GetLevelOffset(0)), (Segs{{700, 900}, {900, 1000}}));
	ASSERT_EQ(r.dist.GetSize(), 2);
	EXPECT_DOUBLE_EQ(r.dist[0], 200);
	EXPECT_DOUBLE_EQ(r.dist[1], 100);
	// The total row one level out, from the caller's start point backwards.
	EXPECT_EQ(RowSegments(dom, dom.GetLevelOffset(1)), (Segs{{700, 1000}}));
	EXPECT_NE(FindText(dom, "300"), nullptr);
}

TEST(AutoDimCont, WideRunLabelSplitsOnlyAfterTheRowHasStarted)
{
	CDavaro later;
	later.SetTextHeight(50);
	Row a({2000, 100, 100, 100});
	Draw(later, a, FALSE, TRUE, FALSE);
	ASSERT_GT(later.GetTextWidth("3@100=300", 0), 300);
	ASSERT_LT(later.GetTextWidth("3@100", 0), 300);
	EXPECT_NE(FindText(later, "3@100"), nullptr);
	EXPECT_NE(FindText(later, "=300"), nullptr);
	EXPECT_EQ(FindText(later, "3@100=300"), nullptr);

	CDavaro first;
	first.SetTextHeight(50);
	Row b({100, 100, 100});
	Draw(first, b, FALSE, TRUE, FALSE);
	EXPECT_NE(FindText(first, "3@100=300"), nullptr);
	EXPECT_EQ(FindText(first, "=300"), nullptr);
}

TEST(AutoDimCont, SingleNarrowDistanceIsWrittenBeyondOrAtTheStart)
{
	CDavaro over;
	over.SetTextHeight(40);
	Row a({10});
	Draw(over, a, FALSE, FALSE, FALSE);
	const CObText* pOver = FindText(over, "10");
	ASSERT_NE(pOver, nullptr);
	EXPECT_GT(pOver->m_Pos.x, 10.0); // beyond the segment's end

	CDavaro atStart;
	atStart.SetTextHeight(40);
	Row b({10});
	Draw(atStart, b, FALSE, FALSE, TRUE);
	const CObText* pStart = FindText(atStart, "10");
	ASSERT_NE(pStart, nullptr);
	EXPECT_NEAR(pStart->m_Pos.x, 5.0, 1e-9); // over the segment
}

TEST(AutoDimCont, TextConventionsAndEmptyInput)
{
	// "" writes nothing where "0" writes the number.
	CDavaro dom;
	Row r({500, 600});
	r.upper.Add("");
	r.upper.Add("0");
	Draw(dom, r, FALSE, FALSE, FALSE);
	EXPECT_EQ(FindText(dom, "500"), nullptr);
	EXPECT_NE(FindText(dom, "600"), nullptr);

	for (std::initializer_list<double> d : {std::initializer_list<double>{}, {0.0, 0.0}})
	{
		CDavaro empty;
		empty.SetDirection("LEFT");
		Row e(d);
		Draw(empty, e, TRUE, TRUE, FALSE);
		EXPECT_EQ(empty.GetObjectList(ETT_LINE).size(), 0u);
		EXPECT_EQ(empty.GetObjectList(ETT_TEXT).size(), 0u);
		EXPECT_EQ(empty.GetDirection(), 1); // the direction is set even so
	}
}

TEST(AutoDimCont, SameSignDropsTheOtherSign)
{
	CDavaro dom;
	Row r({100, -50, 200});
	CQzBaseDrawStd::AutoDimCont(&dom, CDPoint(0, 0), r.dist, r.upper, r.lower, 0, "TOP", -1.0, FALSE, FALSE, TRUE,
	                            FALSE);
	ASSERT_EQ(r.dist.GetSize(), 2);
	EXPECT_DOUBLE_EQ(r.dist[1], 200);
	EXPECT_EQ(RowSegments(dom, dom.GetLevelOffset(0)), (Segs{{0, 100}, {100, 300}}));
}

namespace auto_dim_cont_test
{
// Lines at 45° (the slashes of cut ends) and lines square to the row.
long CountSlashes(const CDavaro& dom)
{
	long n = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		const double dx = l->m_EndPoint.x - l->m_SttPoint.x, dy = l->m_EndPoint.y - l->m_SttPoint.y;
		if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 1e-6 && std::fabs(dx) > 1e-6)
			++n;
	}
	return n;
}
long CountSquare(const CDavaro& dom)
{
	long n = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_EndPoint.x - l->m_SttPoint.x) < 1e-6 && l->GetLength() > 1e-6)
			++n;
	}
	return n;
}
} // namespace auto_dim_cont_test

TEST(DimLineDavaro, KindsCutTheirEnds)
{
	struct Case
	{
		long kind;
		long extLines;
		long slashes;
	} cases[] = {{15, 2, 0}, {26, 1, 1}, {37, 1, 1}, {48, 0, 2}};
	for (const Case& c : cases)
	{
		CDavaro parent;
		CDimLineDavaro dim(&parent, nullptr);
		dim.SetDirection("TOP");
		dim.DimMoveToOnLine(100, 0, 0);
		EXPECT_DOUBLE_EQ(dim.DimLineToOnLine(1000, "", "", c.kind), 1100) << c.kind;
		EXPECT_EQ(CountSquare(dim), c.extLines) << c.kind;
		EXPECT_EQ(CountSlashes(dim), c.slashes) << c.kind;
		// The slash is 3 paper units long.
		for (CDrawObject* p : dim.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(std::fabs(l->m_EndPoint.x - l->m_SttPoint.x) - std::fabs(l->m_EndPoint.y - l->m_SttPoint.y)) <
			        1e-6 &&
			    l->GetLength() > 1e-6)
			{
				EXPECT_NEAR(l->GetLength(), 3.0 * dim.GetScaleDim(), 1e-9);
			}
		}
		// An empty upper text writes the length.
		EXPECT_NE(FindText(dim, "1,000"), nullptr) << c.kind;
	}
}

TEST(DimLineDavaro, ALowerTextAloneStandsAlone)
{
	CDavaro parent;
	CDimLineDavaro dim(&parent, nullptr);
	dim.SetDirection("TOP");
	dim.DimMoveToOnLine(0, 0, 0);
	dim.DimLineToOnLine(150, "", "150", 15);
	// Written once, below the line: no length above it as well.
	const std::vector<std::string> t = Texts(dim);
	EXPECT_EQ(std::count(t.begin(), t.end(), std::string("150")), 1);
	EXPECT_EQ(t.size(), 1u);
}

TEST(DimLineDavaro, RowsLieOutsideTheirSideAndOverTextsOutsideTheirSegment)
{
	CDavaro parent;
	parent.SetScaleDim(10);
	CDimLineDavaro top(&parent, nullptr);
	top.SetDirection("TOP");
	top.DimMoveToOnLine(0, 0, 1);
	top.DimLineToOnLine(500, "A", "B", 15);
	const double off = top.GetLevelOffset(1);
	// Without an alignment the offset is -y: a TOP row lies above.
	EXPECT_EQ(RowSegments(top, off), (Segs{{0, 500}}));
	const CObText* pA = FindText(top, "A");
	const CObText* pB = FindText(top, "B");
	ASSERT_NE(pA, nullptr);
	ASSERT_NE(pB, nullptr);
	EXPECT_GT(pA->m_Pos.y, off);
	EXPECT_LT(pB->m_Pos.y, off);

	// The over text of a row's first segment stands before its start and
	// reads away from it; that of the last segment beyond its end.
	CDimLineDavaro bottom(&parent, nullptr);
	bottom.SetDirection("BOTTOM");
	bottom.DimMoveToOnLine(0, 0, 1);
	bottom.DimLineOverText("W", "", 1, 0.0);
	bottom.DimLineToOnLine(50, "", "", 15);
	bottom.DimLineToOnLine(400, "", "", 15);
	bottom.DimLineOverText("V", "", 0, 0.0);
	bottom.DimLineToOnLine(50, "", "", 15);
	EXPECT_EQ(RowSegments(bottom, -off), (Segs{{0, 50}, {50, 450}, {450, 500}}));
	const CObText* pW = FindText(bottom, "W");
	const CObText* pV = FindText(bottom, "V");
	ASSERT_NE(pW, nullptr);
	ASSERT_NE(pV, nullptr);
	EXPECT_LT(pW->m_Pos.x, 0.0);
	EXPECT_EQ(pW->m_Style.m_nAlignHorz, DAVARO_TA_RIGHT);
	EXPECT_GT(pV->m_Pos.x, 500.0);
	EXPECT_EQ(pV->m_Style.m_nAlignHorz, DAVARO_TA_LEFT);
	EXPECT_EQ(FindText(bottom, "50"), nullptr);
}
