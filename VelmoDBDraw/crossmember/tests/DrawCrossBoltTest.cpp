// Bolt patterns, chord splice bolts and the gusset support plate.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixtureDetail.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>

using namespace velmo_test;

namespace
{
class DrawCrossBoltTest : public CCrossDetailFixture
{
};

// One bolt pattern per row, fed unchanged to both drawers. The drawing arguments that are not
// fields here stay the same for all cases.
struct PatternCase
{
	const char* pName;
	// These count spaces, not bolts: nCol = 2 gives three columns in each side group and nRow = 1
	// gives two rows.
	long nCol, nRow;
	// dFirst and dLast are the slopes of the first and last row. A nonzero dGap repeats the block
	// of rows, so two rows become four.
	double dFirst, dLast, dGap;
	long bFixed;
	size_t nHoles;  // 0: nothing drawn
};

TEST_F(DrawCrossBoltTest, PatternsDrawTheirRowsAndBothDrawersAgree)
{
	CVelmoDrawCross cross(DM());
	CVelmoDrawPyung plan(DM());
	// Expected holes are columns times rows. With both side groups on, nCol = 2 gives 2 * 3 = 6
	// columns, and nCol = 1 gives 4. A gap combined with different first and last slopes is
	// expected to draw nothing.
	const PatternCase cases[] = {
	    {"no spaces", 0, 0, 0.0, 0.0, 0.0, 0, 0},
	    {"plain", 2, 1, 0.0, 0.0, 0.0, 0, 6 * 2},
	    {"two blocks", 2, 1, 0.0, 0.0, 50.0, 0, 6 * 4},
	    {"gap with two slopes", 2, 1, 0.0, 0.1, 50.0, 0, 0},
	    {"sloped", 1, 2, 0.1, 0.3, 0.0, 0, 4 * 3},
	    {"constant slope", 1, 2, 0.1, 0.3, 0.0, 1, 4 * 3},
	};
	for (const PatternCase& c : cases)
	{
		CDavaro a, b, la, lb;
		cross.DstDrawBoltHole(&a, 0.0, c.nCol, 75.0, 100.0, 40.0, c.nRow, 80.0, 22.0, c.dFirst, c.dLast, c.dGap, 0.3,
		                      1, 1, c.bFixed, CDPoint(10.0, 20.0));
		plan.DstDrawBoltHole(&b, 0.0, c.nCol, 75.0, 100.0, 40.0, c.nRow, 80.0, 22.0, c.dFirst, c.dLast, c.dGap, 0.3, 1,
		                     1, c.bFixed, CDPoint(10.0, 20.0));
		cross.DstDrawBoltLine(&la, 0.0, c.nCol, 75.0, 100.0, 40.0, c.nRow, 80.0, 22.0, c.dFirst, c.dLast, c.dGap, 0.3,
		                      1, 1, c.bFixed, CDPoint(10.0, 20.0));
		plan.DstDrawBoltLine(&lb, 0.0, c.nCol, 75.0, 100.0, 40.0, c.nRow, 80.0, 22.0, c.dFirst, c.dLast, c.dGap, 0.3, 1,
		                     1, c.bFixed, CDPoint(10.0, 20.0));
		// Each hole brings centre lines with it, so only the arcs are counted as holes.
		const auto holes = RowsOfKind(Rows(a), ETT_ARC);
		EXPECT_EQ(holes.size(), c.nHoles) << c.pName;
		EXPECT_EQ(Rows(a).size(), Rows(b).size()) << c.pName;
		EXPECT_EQ(Rows(la).size(), Rows(lb).size()) << c.pName;
		// The size check above does not stop the test, so the loop runs to the shorter list and
		// cannot index past either one.
		for (size_t i = 0; i < std::min(Rows(a).size(), Rows(b).size()); ++i)
			EXPECT_NEAR((Rows(a)[i].pts[0] - Rows(b)[i].pts[0]).GetLength(), 0.0, 1e-9) << c.pName;
		if (c.nHoles == 0)
		{
			// Checking la is enough, because lb was already compared with it by row count.
			EXPECT_EQ(la.GetEttCount(), 0) << c.pName;
		}
	}
}

// Standard holes of high-strength bolts are 2.5 mm over the bolt, as the
// bolt table reckons them: M20 22.5, M22 24.5, M24 26.5.
TEST_F(DrawCrossBoltTest, PatternHolesAreTheStandardHolesOfTheBolt)
{
	CVelmoDrawCross cross(DM());
	const struct
	{
		const char* pSize;
		double dBolt, dHole;
	} cases[] = {{"M20", 20.0, 22.5}, {"M22", 22.0, 24.5}, {"M24", 24.0, 26.5}};
	for (const auto& c : cases)
	{
		CDavaro dom;
		cross.DstDrawBoltHole(&dom, 0.0, 1, 75.0, 100.0, 40.0, 1, 80.0, c.dBolt, 0.0, 0.0, 0.0, 0.0, 1, 1, 0,
		                      CDPoint(0.0, 0.0));
		const auto holes = RowsOfKind(Rows(dom), ETT_ARC);
		// Two columns on each side times two rows gives 8. The assertion must stop the test here,
		// since front() below needs at least one hole.
		ASSERT_EQ(holes.size(), 8u) << c.dBolt;
		for (const EntityRow& h : holes)
			EXPECT_NEAR(2.0 * h.dRadius, c.dHole, 1e-9) << "M" << c.dBolt;
		// Ties the drawn radius to the bolt table's own value, so the two cannot drift apart: M22
		// gives 12.25 in both.
		EXPECT_NEAR(holes.front().dRadius, BoltHoleRadius(c.pSize), 1e-9) << c.pSize;
	}
}

TEST_F(DrawCrossBoltTest, SlopesOfTheRows)
{
	CVelmoDrawCross cross(DM());
	// One column space right group only: columns at 50 and 125; rows 0..2.
	for (long bFixed : {0L, 1L})
	{
		CDavaro dom;
		// The flags 0, 1 after the slopes leave out the left group, so there are 2 columns by 3
		// rows. The holes come row by row, which the index k * 2 + i below relies on.
		cross.DstDrawBoltHole(&dom, 0.0, 1, 75.0, 100.0, 40.0, 2, 80.0, 22.0, 0.1, 0.3, 0.0, 0.0, 0, 1, bFixed,
		                      CDPoint(0.0, 0.0));
		const auto holes = RowsOfKind(Rows(dom), ETT_ARC);
		ASSERT_EQ(holes.size(), 6u);
		// Row k at x: -40 - 80 k + s_k x.
		const double s1 = bFixed ? 0.1 : 0.2;
		// Without bFixed the middle row takes the mean of 0.1 and 0.3; with it, the row keeps the
		// first slope. The last row has 0.3 either way. For k = 1 at x = 125, y is -40 - 80 + 25 =
		// -95, or -107.5 with bFixed.
		const double expect[3] = {0.1, s1, 0.3};
		for (long k = 0; k < 3; ++k)
			for (long i = 0; i < 2; ++i)
			{
				// Half the 100 between the two side groups, then one 75 space per column.
				const double x = 50.0 + 75.0 * i;
				EXPECT_NEAR(holes[k * 2 + i].pts[0].y, -40.0 - 80.0 * k + expect[k] * x, 1e-9) << bFixed << k;
			}
	}
}

TEST_F(DrawCrossBoltTest, BoltHoleHasItsCentreLines)
{
	CVelmoDrawCross cross(DM());
	CDavaro dom;
	cross.BoltHole(&dom, CDPoint(1.0, 0.0), CDPoint(100.0, 50.0), 12.5, 1.0);
	const auto rows = Rows(dom);
	ASSERT_EQ(RowsOfKind(rows, ETT_ARC).size(), 1u);
	// The centre lines reach twice the radius from the centre: 2 * 12.5 = 25 each way.
	EXPECT_EQ(CountLine(rows, CDPoint(100.0, 25.0), CDPoint(100.0, 75.0)), 1u);
	EXPECT_EQ(CountLine(rows, CDPoint(75.0, 50.0), CDPoint(125.0, 50.0)), 1u);
}

TEST_F(DrawCrossBoltTest, OnlyTheLeftChordSplicesCarryTheirChains)
{
	CVelmoDrawCross draw(DM());
	struct Case
	{
		void (CVelmoDrawCross::*fn)(CDavaro*, CPlateBasicIndex*, int, int);
		const char* pBolts;
		const char* pEnd;
	};
	// A null pBolts marks a right-hand splice, which must draw its holes but no text.
	const Case cases[] = {{&CVelmoDrawCross::DrawVBracingSpliceBoltLT, "uB@uC", "uE"},
	                      {&CVelmoDrawCross::DrawVBracingSpliceBoltLD, "dB@dC", "dE"},
	                      {&CVelmoDrawCross::DrawVBracingSpliceBoltRT, nullptr, nullptr},
	                      {&CVelmoDrawCross::DrawVBracingSpliceBoltRD, nullptr, nullptr}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		(draw.*c.fn)(&dom, VBx(), 0, 1);
		const auto s = Texts(dom);
		EXPECT_GT(RowsOfKind(Rows(dom), ETT_ARC).size(), 0u);
		if (c.pBolts == nullptr)
		{
			EXPECT_TRUE(s.empty());
			continue;
		}
		EXPECT_TRUE(Has(s, c.pBolts));
		EXPECT_TRUE(Has(s, c.pEnd));
		const std::set<std::string> distinct(s.begin(), s.end());
		// The bolt row is centred on the splice, so the length left over from the spaces is
		// halved. For lengths adding up to 400 and 4 spaces of 80, E is (400 - 320) / 2 = 40.
		const double E = c.pEnd[0] == 'u' ? (Vb()->m_uL1 + Vb()->m_uL2 - Vb()->m_uB * Vb()->m_uC) / 2.0
		                                  : (Vb()->m_dL1 + Vb()->m_dL2 - Vb()->m_dB * Vb()->m_dC) / 2.0;
		// The three distinct texts are the chain name, the end name and one number, which both
		// edge segments share.
		EXPECT_EQ(distinct.size(), 3u) << "the two edge segments show numbers";
		EXPECT_TRUE(Has(s, CProgramSettingMng::Comma(E).GetString()));
		// The wrong member kind and a null Bx draw nothing.
		CDavaro none;
		(draw.*c.fn)(&none, CrBx(), 0, 1);
		(draw.*c.fn)(&none, nullptr, 0, 1);
		EXPECT_EQ(none.GetEttCount(), 0);
	}
}

TEST_F(DrawCrossBoltTest, SupportPlateIsShiftedUnlessItsFormIsSet)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrBx();
	CDararIzidurApp* pBridge = Bridge();
	for (double& d : pBridge->m_dBracket)
		d = 40.0;
	// The table has rows for the support and general cross-beam positions.
	pBx->GetSection()->SetenType(CSection::SECTION_C);
	for (long nForm : {0L, 1L})
	{
		// Every entry is set, so the result does not depend on which joint's entry the drawing
		// reads.
		for (long& n : pBridge->m_nBracketType)
			n = nForm;
		// The cross beam's plate as the beam builds it.
		CPlatePieceObject obj(pBx->GetGirder(), pBx->IsJijum() ? 35 : 54);
		// This reference outline is built apart from the drawing under test, so the comparison
		// covers position as well as shape.
		Cr()->CreatePieceObjPlate(&obj, 1, 1, 0);
		CDavaro ref;
		obj.DrawPieceOutline(&ref, DM()->GetOptionStd(), 1);
		const auto plate = Rows(ref);
		CDavaro dom;
		draw.DstDrawGassetSupPlate(&dom, pBx, 600.0, 12.0, 1);
		const auto rows = Rows(dom);
		// The plate's entities come first and in the same order as in the reference, followed by
		// eight more. The loop below pairs them by index.
		ASSERT_EQ(rows.size(), plate.size() + 8) << nForm;
		// Shifted down by item 9 (40) unless the plate form is set.
		const double dShift = nForm ? 0.0 : 40.0;
		for (size_t i = 0; i < plate.size(); ++i)
			for (size_t k = 0; k < plate[i].pts.size(); ++k)
				EXPECT_NEAR((rows[i].pts[k] - plate[i].pts[k] + CDPoint(0.0, dShift)).GetLength(), 0.0, 1e-6) << nForm;
		// The support plate itself: its top on the origin, 600 long.
		EXPECT_GE(CountLine(rows, CDPoint(-6.0, 0.0), CDPoint(6.0, 0.0)), 1u);
		// The 12 mm thickness lies half on each side of x = 0. At least one match is asked for, as
		// another entity may share the edge.
		EXPECT_GE(CountLine(rows, CDPoint(-6.0, -600.0), CDPoint(6.0, -600.0)), 1u);
	}
	CDavaro none;
	draw.DstDrawGassetSupPlate(&none, VBx(), 600.0, 12.0, 1);
	draw.DstDrawGassetSupPlate(&none, nullptr, 600.0, 12.0, 1);
	EXPECT_EQ(none.GetEttCount(), 0);
}
}  // namespace
