// The rebar mark primitives of the plan drawer: mark lines, leaders by
// direction code, the two mark symbols with their attributes, reversal,
// guide lists and the symbol-only turn.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace deck_mark_primitives_test
{
constexpr double kScale = 10.0;  // dimension scale of the target
constexpr double kLeader = 500.0;

CDPointArray MarkPts(std::initializer_list<CDPoint> pts)
{
	CDPointArray out;
	for (const CDPoint& p : pts)
		out.Add(p);
	return out;
}

class DeckMarkPrimitives : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(velmo_test::LoadDeckSymbols());
		m_dom.SetScaleDim(kScale);
	}
	// The one leader (the line not of a count tick) and the one insert.
	const CObLine* Leader() const
	{
		const auto lines = m_dom.GetObjectList(ETT_LINE);
		EXPECT_EQ(lines.size(), 1u);
		return lines.empty() ? nullptr : static_cast<const CObLine*>(lines[0]);
	}
	const CObInsert* Symbol() const
	{
		const auto ins = velmo_test::DeckDrawInserts(m_dom);
		EXPECT_EQ(ins.size(), 1u);
		return ins.empty() ? nullptr : ins[0];
	}
	CDavaro m_dom;
	CDrawDBBaseRebarPlan m_plan{nullptr};
};

void ExpectPoint(const CVector& v, double x, double y, const char* what)
{
	EXPECT_NEAR(v.x, x, 1e-6) << what;
	EXPECT_NEAR(v.y, y, 1e-6) << what;
}

TEST_F(DeckMarkPrimitives, MarkLineTicksEveryPointAndJoinsThem)
{
	m_plan.DrawRebarMarkLine(&m_dom, MarkPts({{0, 0}, {100, 0}, {200, 50}}));
	EXPECT_EQ(m_dom.GetObjectList(ETT_LINE).size(), 5u) << "three ticks and two segments";
	CDavaro one;
	m_plan.DrawRebarMarkLine(&one, MarkPts({{0, 0}}));
	m_plan.DrawRebarMarkLine(nullptr, MarkPts({{0, 0}, {1, 1}}));
	EXPECT_EQ(one.GetEttCount(), 0);
}

TEST_F(DeckMarkPrimitives, CodeZeroLeadsStraightOnWithTheSymbolAtItsEnd)
{
	m_plan.DrawRebarMark(&m_dom, MarkPts({{0, 0}, {100, 0}}), "S12", "H16", 0, FALSE, kLeader, -1, FALSE);
	const CObLine* pLeader = Leader();
	const CObInsert* pSym = Symbol();
	ASSERT_TRUE(pLeader && pSym);
	ExpectPoint(pLeader->m_SttPoint, 100, 0, "from the last point");
	ExpectPoint(pLeader->m_EndPoint, 100 + kLeader, 0, "straight on");
	ExpectPoint(pSym->m_Pos, 100 + kLeader, 0, "symbol at the leader end");
	EXPECT_EQ(pSym->m_sBlockName, "CSBNUM1");
	EXPECT_EQ(pSym->m_dScaleX, kScale);
	EXPECT_EQ(velmo_test::DeckDrawAttrib(pSym, "RB_NO"), "S12");
	EXPECT_EQ(velmo_test::DeckDrawAttrib(pSym, "RB_DIA"), "H16");
}

TEST_F(DeckMarkPrimitives, SymbolByMarkLengthAndEmptyMarks)
{
	struct
	{
		const char* mark;
		const char* block;
	} cases[] = {{"S12", "CSBNUM1"}, {"S12A", "CSNUM1-KCFIT"}, {"", "CSBNUM1"}, {"상1", "CSBNUM1"},
	             {"상12", "CSNUM1-KCFIT"}};
	for (const auto& c : cases)
	{
		CDavaro dom;
		dom.SetScaleDim(kScale);
		m_plan.DrawRebarMark(&dom, MarkPts({{0, 0}, {100, 0}}), c.mark, "H13", 3, FALSE, kLeader, -1, FALSE);
		const auto ins = velmo_test::DeckDrawInserts(dom);
		ASSERT_EQ(ins.size(), 1u) << c.mark;
		EXPECT_EQ(ins[0]->m_sBlockName, c.block) << c.mark;
		ASSERT_NE(ins[0]->FindAttribute("RB_NO"), nullptr);
		EXPECT_EQ(velmo_test::DeckDrawAttrib(ins[0], "RB_NO"), c.mark);
		EXPECT_EQ(velmo_test::DeckDrawAttrib(ins[0], "RB_DIA"), "H13");
	}
}

TEST_F(DeckMarkPrimitives, ReverseMarksTheCallersFirstPoint)
{
	m_plan.DrawRebarMark(&m_dom, MarkPts({{0, 0}, {100, 0}}), "S1", "H13", 0, FALSE, kLeader, -1, TRUE);
	const CObLine* pLeader = Leader();
	ASSERT_NE(pLeader, nullptr);
	ExpectPoint(pLeader->m_SttPoint, 0, 0, "the first point");
	ExpectPoint(pLeader->m_EndPoint, -kLeader, 0, "straight on past it");
}

TEST_F(DeckMarkPrimitives, MiddleCodesSideOfTheSegment)
{
	// Segment 1 of the list runs in +x: code 4 right of it (below), 5 to 7 left (above).
	struct
	{
		long code;
		double sign;
	} cases[] = {{4, -1.0}, {5, 1.0}, {6, 1.0}, {7, 1.0}};
	for (const auto& c : cases)
	{
		CDavaro dom;
		dom.SetScaleDim(kScale);
		m_plan.DrawRebarMark(&dom, MarkPts({{0, 100}, {0, 0}, {200, 0}}), "S1", "H13", c.code, FALSE, kLeader, 1,
		                     FALSE);
		const auto lines = dom.GetObjectList(ETT_LINE);
		ASSERT_EQ(lines.size(), 1u) << c.code;
		const CObLine* l = static_cast<const CObLine*>(lines[0]);
		ExpectPoint(l->m_SttPoint, 100, 0, "anchor at the segment's middle");
		EXPECT_NEAR(l->m_EndPoint.x, 100.0, 1e-6) << c.code;
		EXPECT_NEAR(l->m_EndPoint.y, c.sign * kLeader, 1e-6) << c.code;
	}
}

TEST_F(DeckMarkPrimitives, ShiftZeroSegmentAndBadCodes)
{
	// Code 0 with the shift: the symbol moves Always(20) back, turned with the mark.
	m_plan.DrawRebarMark(&m_dom, MarkPts({{0, 0}, {100, 0}}), "S1", "H13", 0, TRUE, kLeader, -1, FALSE);
	const CObInsert* pSym = Symbol();
	ASSERT_NE(pSym, nullptr);
	ExpectPoint(pSym->m_Pos, 100 + kLeader, 20 * kScale, "shifted in the child's frame before the turn");

	// A zero-length last segment leaves the child unturned.
	CDavaro still;
	still.SetScaleDim(kScale);
	m_plan.DrawRebarMark(&still, MarkPts({{5, 5}, {5, 5}}), "S1", "H13", 0, FALSE, kLeader, -1, FALSE);
	const auto lines = still.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 1u);
	ExpectPoint(static_cast<const CObLine*>(lines[0])->m_EndPoint, 5, 5 + kLeader, "leader as drawn, up");
	EXPECT_EQ(velmo_test::DeckDrawInserts(still)[0]->m_dRotation, 0.0);

	// Codes 6 and 7 turn by an angle from the reference direction: on a
	// zero-length segment that angle is 0, so they still make their quarter
	// turn and both lead upwards.
	for (long nCode : {6L, 7L})
	{
		CDavaro turned;
		turned.SetScaleDim(kScale);
		m_plan.DrawRebarMark(&turned, MarkPts({{5, 5}, {5, 5}}), "S1", "H13", nCode, FALSE, kLeader, -1, FALSE);
		const auto legs = turned.GetObjectList(ETT_LINE);
		ASSERT_EQ(legs.size(), 1u) << nCode;
		ExpectPoint(static_cast<const CObLine*>(legs[0])->m_SttPoint, 5, 5, "anchor at the midpoint");
		ExpectPoint(static_cast<const CObLine*>(legs[0])->m_EndPoint, 5, 5 + kLeader, "a quarter turn from the x axis");
	}

	// Code 8, a segment without its end point, one point, no target: nothing.
	CDavaro none;
	m_plan.DrawRebarMark(&none, MarkPts({{0, 0}, {100, 0}}), "S1", "H13", 8, FALSE, kLeader, -1, FALSE);
	m_plan.DrawRebarMark(&none, MarkPts({{0, 0}, {100, 0}}), "S1", "H13", 5, FALSE, kLeader, 1, FALSE);
	m_plan.DrawRebarMark(&none, MarkPts({{0, 0}}), "S1", "H13", 0, FALSE, kLeader, -1, FALSE);
	m_plan.DrawRebarMark(nullptr, MarkPts({{0, 0}, {100, 0}}), "S1", "H13", 0, FALSE, kLeader, -1, FALSE);
	m_plan.DrawRebarMarkByAngle(&none, MarkPts({{0, 0}, {100, 0}}), "S1", "H13", CDPoint(1, 0), 3, kLeader, -1,
	                            FALSE);
	m_plan.DrawRebarMark2(&none, MarkPts({{0, 0}, {100, 0}}), MarkPts({{0, 0}}), "S1", "H13", 6, FALSE, kLeader,
	                      -1, FALSE);
	EXPECT_EQ(none.GetEttCount(), 0);
	EXPECT_TRUE(none.GetBlockArray().empty());
}

TEST_F(DeckMarkPrimitives, ByAngleTurnsOnlyTheSymbol)
{
	// A bar at 45 degrees; code 1 leads straight down whatever its direction.
	const double c = std::sqrt(0.5);
	m_plan.DrawRebarMarkByAngle(&m_dom, MarkPts({{0, 0}, {100 * c, 100 * c}}), "S1", "H13", CDPoint(0, 1), 1,
	                            kLeader, -1, FALSE);
	const CObLine* pLeader = Leader();
	const CObInsert* pSym = Symbol();
	ASSERT_TRUE(pLeader && pSym);
	ExpectPoint(pLeader->m_EndPoint, 100 * c, 100 * c - kLeader, "vertical, downwards");
	ExpectPoint(pSym->m_Pos, 100 * c, 100 * c - kLeader, "at the leader end (angle 90: not shifted)");
	EXPECT_NEAR(std::fmod(pSym->m_dRotation + 360.0, 360.0), 90.0, 1e-6) << "the symbol turned by the vector";

	// Index 1 with code 6 names segment 0.
	CDavaro seg;
	seg.SetScaleDim(kScale);
	m_plan.DrawRebarMarkByAngle(&seg, MarkPts({{0, 0}, {100, 0}, {100, 100}}), "S1", "H13", CDPoint(0, 1), 6,
	                            kLeader, 1, FALSE);
	const auto lines = seg.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 1u);
	const CObLine* l = static_cast<const CObLine*>(lines[0]);
	ExpectPoint(l->m_SttPoint, 50, 0, "the middle of segment 0");
	ExpectPoint(l->m_EndPoint, 50, -kLeader, "back along the vector");
}

TEST_F(DeckMarkPrimitives, GuideListPlacesTheAnchorOnTheChordExtension)
{
	// The guide segment's perpendicular (x = 300) misses the chord 0..100.
	m_plan.DrawRebarMark2(&m_dom, MarkPts({{0, 0}, {100, 0}}), MarkPts({{250, 50}, {350, 50}}), "S1", "H13", 7, FALSE,
	                      kLeader, -1, FALSE);
	const CObLine* pLeader = Leader();
	ASSERT_NE(pLeader, nullptr);
	ExpectPoint(pLeader->m_SttPoint, 300, 0, "on the chord's extension");
	ExpectPoint(pLeader->m_EndPoint, 300, kLeader, "code 7: left of the bar");

	// A guide longer than the bars: the guide segment (3) that the index
	// names lies beyond the bars' last segment (1).  The anchor still
	// comes from the guide, the turn from the bars' last segment.
	for (long nCode : {4L, 5L})
	{
		CDavaro longer;
		longer.SetScaleDim(kScale);
		m_plan.DrawRebarMark2(&longer, MarkPts({{0, 0}, {200, 0}, {400, 0}}),
		                      MarkPts({{0, 50}, {100, 50}, {200, 50}, {300, 50}, {400, 50}, {500, 50}}), "S1", "H13",
		                      nCode, FALSE, kLeader, 3, FALSE);
		const auto legs = longer.GetObjectList(ETT_LINE);
		ASSERT_EQ(legs.size(), 1u) << nCode;
		ExpectPoint(static_cast<const CObLine*>(legs[0])->m_SttPoint, 350, 0, "under the middle of guide segment 3");
		ExpectPoint(static_cast<const CObLine*>(legs[0])->m_EndPoint, 350, nCode == 4 ? -kLeader : kLeader,
		            "square to the bars");
		EXPECT_EQ(velmo_test::DeckDrawInserts(longer).size(), 1u) << nCode;
	}

	// Codes 0 to 3 are DrawRebarMark's.
	CDavaro same;
	same.SetScaleDim(kScale);
	m_plan.DrawRebarMark2(&same, MarkPts({{0, 0}, {100, 0}}), CDPointArray(), "S1", "H13", 0, FALSE, kLeader, -1,
	                      FALSE);
	ASSERT_EQ(same.GetObjectList(ETT_LINE).size(), 1u);
	ExpectPoint(static_cast<const CObLine*>(same.GetObjectList(ETT_LINE)[0])->m_EndPoint, 100 + kLeader, 0, "code 0");
}
}  // namespace deck_mark_primitives_test
