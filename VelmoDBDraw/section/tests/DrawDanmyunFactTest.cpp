// The V-groove factory joint detail and the taper input figure.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "VelmoData/girder/PlateSangSeDo.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;
using section_test::Has;
using section_test::HasLine;
using section_test::Lines;
using section_test::Texts;

namespace
{
using DrawDanmyunFactTest = CPlanFixture;

double MaxX(const CDavaro& dom)
{
	double d = -1e300;
	for (const auto& s : Lines(dom))
		d = std::max({d, s.a.x, s.b.x});
	return d;
}
}  // namespace

TEST_F(DrawDanmyunFactTest, TaperInputFigureAtTwiceTheSize)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawInputDanTaper(&dom, 1.0);
	const double I = std::tan(M_PI / 6) * 20 + 2;
	EXPECT_NEAR(I, 13.547, 1e-3);
	const auto lines = Lines(dom);
	// The bottom face to x = 125, the thin plate's top to -I, the taper
	// from (I, 24) to (J, 36).
	EXPECT_TRUE(HasLine(lines, CDPoint(-50, 0), CDPoint(125, 0)));
	EXPECT_TRUE(HasLine(lines, CDPoint(-50, 24), CDPoint(-I, 24), 1e-9));
	EXPECT_TRUE(HasLine(lines, CDPoint(I, 24), CDPoint(I + 60, 36), 1e-9));
	EXPECT_NEAR(I + 60, 73.547, 1e-3);
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "1 : 5.0"));
	EXPECT_TRUE(Has(t, "H"));
	EXPECT_TRUE(Has(t, "W"));
	EXPECT_TRUE(Has(t, " 공장이음위치 "));
	EXPECT_FALSE(dom.GetObjectList(ETT_HATCH).empty());
}

TEST_F(DrawDanmyunFactTest, EqualThicknessAndLongTapers)
{
	CVelmoDrawDanmyun draw(DM());
	// Equal thickness: J = I, the taper length 0.
	CDavaro eq;
	draw.DrawFactDetail_VType(&eq, 12, 12, 1.0, 1, 2, 2, 60, 0, 0, 0, 1);
	EXPECT_TRUE(Has(Texts(eq), "0"));
	CDavaro eqPlain;
	draw.DrawFactDetail_VType(&eqPlain, 12, 12, 1.0, 1, 2, 2, 60, 0, 0, 0, 0);
	EXPECT_DOUBLE_EQ(MaxX(eqPlain), 125.0);
	// A 12 to 30 joint: J = I + 36 / 0.2 = I + 180 > 125, plates to J + 20.
	CDavaro lg;
	draw.DrawFactDetail_VType(&lg, 12, 30, 1.0, 1, 2, 2, 60, 0, 0, 0, 0);
	const double I = std::tan(M_PI / 6) * 20 + 2;
	EXPECT_NEAR(MaxX(lg), I + 180 + 20, 1e-9);
}

TEST_F(DrawDanmyunFactTest, ThickerFirstPlateLiesOnTheLeft)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawFactDetail_VType(&dom, 18, 12, 1.0, 1, 2, 2, 60, 0, 0, 0, 1);
	// The thick plate's top (y = 36) lies left of the joint.
	for (const auto& s : Lines(dom))
		if (s.a.y == 36.0 && s.b.y == 36.0)
		{
			EXPECT_LE(std::max(s.a.x, s.b.x), 0.0);
		}
	// Values are half the drawn lengths: thicknesses 12 and 18.
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "12"));
	EXPECT_TRUE(Has(t, "18"));
	EXPECT_TRUE(Has(t, "60%%d"));
}
// The value chains follow the thick plate (values are half the passed
// thicknesses here): with the first plate thicker, the thin plate's
// thickness stands right of the joint and the thick end's step and
// thickness, the taper length and the slope text left of it, the mirror of
// the ordinary order.
TEST_F(DrawDanmyunFactTest, DimensionChainsFollowTheThickPlate)
{
	struct Case
	{
		double t1, t2;
		double thinSide;  // sign of x of the thin plate's thickness text
	} cases[] = {{12, 18, -1.0}, {18, 12, 1.0}};
	for (const Case& c : cases)
	{
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		draw.DimFactDetail_VType(&dom, c.t1, c.t2, 1.0, 1, 2, 2, 60, 0, 0, 0);
		struct Chain
		{
			const char* sText;
			double side;
			long nFound = 0;
		} chains[] = {{"6", c.thinSide}, {"3", -c.thinSide}, {"9", -c.thinSide}, {"15", -c.thinSide},
		              {"1 : 5.0", -c.thinSide}};
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const auto* t = static_cast<CObText*>(p);
			for (Chain& ch : chains)
				if (t->m_sText == ch.sText)
				{
					++ch.nFound;
					EXPECT_GT(t->m_Pos.x * ch.side, 0.0) << c.t1 << " " << ch.sText;
				}
		}
		for (const Chain& ch : chains)
			EXPECT_EQ(ch.nFound, 1) << c.t1 << " " << ch.sText;
	}
}

TEST_F(DrawDanmyunFactTest, TaperSlopeIsTheRiseOverTheRunOfTheDetailData)
{
	// A run of 2.5 for a rise of 1: the thick plate falls 1 in 2.5.
	CPlateSangSeDo* pS = DM()->GetBridge()->GetGirder(-1)->GetSangse();
	ASSERT_NE(pS, nullptr);
	pS->m_dFactDetail[0] = 2.5;
	pS->m_dFactDetail[1] = 1.0;
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawFactDetail_VType(&dom, 12, 18, 1.0, 1, 2, 2, 60, 0, 0, 0, 1);
	EXPECT_TRUE(Has(Texts(dom), "1 : 2.5"));
	// Drawn at twice the size, the taper climbs the 12 step over 12 x 2.5.
	const double I = std::tan(M_PI / 6) * 20 + 2;
	EXPECT_TRUE(HasLine(Lines(dom), CDPoint(I, 24), CDPoint(I + 30, 36), 1e-9));
}

// The weld cap and the groove-angle dimension span the groove, from one
// face to the other, whatever the groove angle (seen from either face).
TEST_F(DrawDanmyunFactTest, WeldCapAndAngleSpanTheGroove)
{
	struct Case
	{
		double angle;
		long nSide;
	} cases[] = {{45, 1}, {45, -1}, {60, 1}, {60, -1}, {70, 1}};
	for (const Case& c : cases)
	{
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		draw.DrawFactDetail_VType(&dom, 12, 18, 1.0, c.nSide, 2, 2, c.angle, 0, 0, 0, 1);
		// Drawn at twice the size: t = 24, gap 4, root face 4.
		const double half = c.angle * M_PI / 360.0;
		const double I = std::tan(half) * 20 + 2;
		const double yApex = c.nSide == -1 ? -(4 - 2 / std::tan(half)) : 4 - 2 / std::tan(half);
		const double yTop = c.nSide == -1 ? -24.0 : 24.0;
		const double mid = c.nSide == -1 ? 270.0 : 90.0;
		long nArcs = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_ARC))
		{
			const auto* a = static_cast<CObArc*>(p);
			if (std::fabs(a->GetCenter().x) > 1e-9 || std::fabs(a->GetCenter().y - yApex) > 1e-9)
				continue;
			++nArcs;
			EXPECT_NEAR(a->GetSweep(), c.angle, 1e-9) << c.angle << " " << c.nSide;
			// Centred on the groove's axis.
			const CDPoint m = a->PointAt(std::fmod(a->GetStartAngle() + c.angle / 2, 360.0));
			EXPECT_NEAR(m.x, 0.0, 1e-9) << c.angle << " " << c.nSide;
			EXPECT_NEAR(std::fmod(a->GetStartAngle() + c.angle / 2 + 360.0, 360.0), mid, 1e-9) << c.angle;
			// The cap runs from the top of one groove face to the other.
			const double r = a->GetRadius();
			if (std::fabs(r - std::hypot(I, yTop - yApex)) < 1e-9)
			{
				const CDPoint s = a->PointAt(a->GetStartAngle());
				EXPECT_NEAR(std::fabs(s.x), I, 1e-9) << c.angle << " " << c.nSide;
				EXPECT_NEAR(s.y, yTop, 1e-9) << c.angle << " " << c.nSide;
			}
		}
		// The cap and the angle dimension.
		EXPECT_EQ(nArcs, 2) << c.angle << " " << c.nSide;
	}
}

// The root gap is too narrow for its value between the extension lines:
// the chain's start carries it, once, seen from either face.
TEST_F(DrawDanmyunFactTest, TheRootGapValueIsWrittenOnceAtTheChainStart)
{
	for (long nSide : {1L, -1L})
	{
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		// Drawn sizes: gap 4 (value "2"), root face 2 (value "1").
		draw.DimFactDetail_VType(&dom, 24, 36, 1.0, nSide, 4, 2, 60, 0, 0, 0);
		long nGap = 0;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const auto* t = static_cast<CObText*>(p);
			if (t->m_sText == "2")
			{
				++nGap;
				// Left of the gap's start.
				EXPECT_LT(t->m_Pos.x, -2.0) << nSide;
			}
		}
		EXPECT_EQ(nGap, 1) << nSide;
	}
}

// The taper length is one dimension between the taper's two ends: it has
// its end mark at both of them, whichever plate is the thicker and from
// whichever face the joint is seen.
TEST_F(DrawDanmyunFactTest, TheTaperLengthHasItsMarkAtBothEnds)
{
	struct Case
	{
		double t1, t2;
		long nSide;
	} cases[] = {{12, 18, 1}, {12, 18, -1}, {18, 12, 1}, {18, 12, -1}};
	// Drawn at twice the size: t = 24, T = 36, root face 4, gap 4.
	const double I = std::tan(M_PI / 6) * 20 + 2;
	const double J = I + 12 / 0.2;
	for (const Case& c : cases)
	{
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		draw.DrawFactDetail_VType(&dom, c.t1, c.t2, 1.0, c.nSide, 2, 2, 60, 0, 0, 0, 1);
		const std::vector<EntityRow> rows = ListEntities(dom);
		const double f = c.t1 > c.t2 ? -1.0 : 1.0;
		const double xI = f * I, xJ = f * J;
		// The dimension line: the horizontal line from one taper end to the other.
		const EntityRow* pLine = nullptr;
		const std::vector<EntityRow> lines = RowsOfKind(rows, ETT_LINE);
		for (const EntityRow& r : lines)
			if (r.pts.size() == 2 && std::fabs(r.pts[0].y - r.pts[1].y) < 1e-9 &&
			    std::fabs(std::min(r.pts[0].x, r.pts[1].x) - std::min(xI, xJ)) < 1e-6 &&
			    std::fabs(std::max(r.pts[0].x, r.pts[1].x) - std::max(xI, xJ)) < 1e-6 && r.sLayer != "OUTLINE")
				pLine = &r;
		ASSERT_NE(pLine, nullptr) << c.t1 << " " << c.nSide;
		const double yB = pLine->pts[0].y;
		for (double x : {xI, xJ})
		{
			long nMarks = 0;
			for (const EntityRow& r : RowsOfKind(rows, ETT_SOLID))
				nMarks += (r.pts[0] - CDPoint(x, yB)).GetLength() < 1e-6 ? 1 : 0;
			EXPECT_EQ(nMarks, 1) << c.t1 << " side " << c.nSide << " at x " << x;
		}
	}
}
