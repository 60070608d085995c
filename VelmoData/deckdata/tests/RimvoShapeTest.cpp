// Main-bar and distribution-bar shapes on a bridge of known geometry: the
// cycles are filled by hand, the shapes are made and read back.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/RimvoQueryFake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace rimvo_shape_test
{
using deck_query_test::CFakeDeckBridge;

CDoubleArray Values(std::initializer_list<double> v)
{
	CDoubleArray a;
	for (double d : v)
		a.Add(d);
	return a;
}

// A main-bar cycle: joint distances, diameters and flags of both layers.
_REBAR_CYCLE MainCycle(std::initializer_list<double> jointUp, std::initializer_list<double> diaUp,
                       std::initializer_list<double> flagUp, std::initializer_list<double> jointDn,
                       std::initializer_list<double> diaDn, std::initializer_list<double> flagDn)
{
	_REBAR_CYCLE c;
	c.m_dArrJointUp = Values(jointUp);
	c.m_dArrValue1 = Values(diaUp);
	c.m_dArrValue3 = Values(flagUp);
	c.m_dArrJointDn = Values(jointDn);
	c.m_dArrValue2 = Values(diaDn);
	c.m_dArrValue4 = Values(flagDn);
	return c;
}

std::vector<std::string> NamesOf(const std::vector<_REBAR_SHAPE>& shapes)
{
	std::vector<std::string> out;
	for (const _REBAR_SHAPE& s : shapes)
		out.push_back(std::string(static_cast<const char*>(s.m_sName)));
	return out;
}

CDPoint First(const _REBAR_SHAPE& s)
{
	return s.m_xyArrShape.GetAt(0);
}
CDPoint Last(const _REBAR_SHAPE& s)
{
	return s.m_xyArrShape.GetAt(s.m_xyArrShape.GetSize() - 1);
}

class CTUFakeBridge : public CFakeDeckBridge
{
public:
	BOOL IsTUGir() const override { return m_bTU; }
	BOOL m_bTU = TRUE;
};

class RimvoShapeOnFake : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_pFake = std::make_shared<CTUFakeBridge>();
		m_pFake->m_bTU = FALSE;
		m_deck.SetBridgeLink(m_pFake);
		m_deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&m_tag);
		for (auto& row : m_deck.m_dLengthMainDolchul)
			for (double& v : row)
				v = 150.0;
		for (auto& row : m_deck.m_dDiaRebar)
			for (double& v : row)
				v = 19.0;
		for (auto& row : m_deck.m_dCTCRebar)
			for (double& v : row)
				v = 250.0;
		for (auto& row : m_deck.m_dDiaBeryukJijum)
			for (double& v : row)
				v = 19.0;
		m_deck.m_dDiaSabogang[0] = m_deck.m_dDiaSabogang[1] = 19.0;
	}
	// The D19 lap of the deck's rule (type 1 tension class B, type 3 the
	// same for top bars).
	double Lap19(long nType) { return m_deck.GetLapLength(19.0, nType, 60.0, 125.0); }

	std::shared_ptr<CTUFakeBridge> m_pFake;
	CRimvoData m_deck{nullptr};
	int m_tag = 0;
};

TEST_F(RimvoShapeOnFake, LapRuleGivesTheDocumentedLaps)
{
	EXPECT_DOUBLE_EQ(Lap19(1), 740.0);
	EXPECT_DOUBLE_EQ(Lap19(3), 950.0);
}

// One piece runs from leg to leg along the whole guide line; three pieces
// overlap by half laps either side of each joint, the last one listed from
// the right edge leftward; joint distances out of order give the same
// joints as sorted ones.
TEST_F(RimvoShapeOnFake, UpperPiecesFollowTheJointsWithHalfLaps)
{
	m_pFake->m_dims.dHh = 0.0;  // no haunches: the lower layer is cut by the cycle too
	const CDPointArray g = m_deck.GetXyArrGuideLineForMainRebar(SECTION_CEN, TRUE);
	ASSERT_GE(g.GetSize(), 2);
	const CDPoint g0 = g.GetAt(0), gN = g.GetAt(g.GetSize() - 1);
	const double legL = m_deck.GetLengthMainDolchul(SECTION_CEN, 1, 1);
	const double half = Lap19(1) / 2.0;

	struct Case
	{
		const char* szWhat;
		std::initializer_list<double> joints;
	};
	const Case cases[] = {{"sorted", {3000.0, 3000.0}}, {"out of order", {6000.0, -3000.0}}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szWhat);
		m_deck.RemoveRebarCycleBySection(SECTION_CEN);
		m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
		m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle(c.joints, {19, 19, 19}, {1, 0, 1}, {}, {19}, {1}));
		m_deck.MakeShapeMainRebar(SECTION_CEN);
		ASSERT_EQ(m_deck.GetRebarCycleSuBySection(SECTION_CEN), 2);

		const auto one = m_deck.GetNewRebarShapeArrBySection(SECTION_CEN, 0, TRUE);
		ASSERT_EQ(one.size(), 1u);
		EXPECT_EQ(NamesOf(one)[0], deck_names::kShapeMainUpperFirst);
		EXPECT_EQ(one[0].m_xyArrShape.GetSize(), g.GetSize() + 2);
		EXPECT_DOUBLE_EQ(First(one[0]).x, g0.x);
		EXPECT_DOUBLE_EQ(First(one[0]).y, g0.y - legL);
		EXPECT_DOUBLE_EQ(Last(one[0]).x, gN.x);

		const auto three = m_deck.GetNewRebarShapeArrBySection(SECTION_CEN, 1, TRUE);
		ASSERT_EQ(three.size(), 3u);
		EXPECT_EQ(NamesOf(three), (std::vector<std::string>{"상부1", "상부2", "상부3"}));
		const double j0 = g0.x + 3000.0, j1 = g0.x + 6000.0;
		EXPECT_NEAR(Last(three[0]).x, j0 + half, 1e-6);
		EXPECT_NEAR(First(three[1]).x, j0 - half, 1e-6);
		EXPECT_NEAR(Last(three[1]).x, j1 + half, 1e-6);
		EXPECT_NEAR(First(three[2]).x, gN.x, 1e-6);  // from the right edge
		EXPECT_NEAR(Last(three[2]).x, j1 - half, 1e-6);
		// The absent middle piece is stored with its flag.
		EXPECT_EQ(three[1].m_nValue1, 0);
		EXPECT_EQ(three[2].m_nValue1, 1);
		EXPECT_EQ(three[2].m_nValue2, 1);
		EXPECT_EQ(three[2].m_bUpper, 1);
		// Upper shapes precede the lower ones in the stored cycle entry.
		const auto* pStored = m_deck.GetRebarShapeArrBySection(SECTION_CEN, 1);
		ASSERT_NE(pStored, nullptr);
		EXPECT_EQ(pStored->size(), 4u);
		EXPECT_EQ(NamesOf(*pStored).back(), deck_names::kShapeMainLowerFirst);
	}
}

// In the skew sections the laps shrink by |y| of the slab-end direction;
// elsewhere they are whole.
TEST_F(RimvoShapeOnFake, SkewSectionShrinksTheLaps)
{
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	m_pFake->m_vAngStt = CDPoint(std::cos(a), std::sin(a));
	m_deck.AddRebarCycleBySection(SECTION_SKEW_STT, MainCycle({4000.0}, {19, 19}, {1, 1}, {}, {19}, {1}));
	m_deck.MakeShapeMainRebar(SECTION_SKEW_STT);
	const auto up = m_deck.GetNewRebarShapeArrBySection(SECTION_SKEW_STT, 0, TRUE);
	ASSERT_EQ(up.size(), 2u);
	const double overlap = Last(up[0]).x - Last(up[1]).x;
	EXPECT_NEAR(overlap, Lap19(3) * std::sin(a), 1e-6);
	EXPECT_NEAR(overlap, 822.7, 0.05);
}

// Without cycles, or for a section outside 0 to 4, nothing changes.
TEST_F(RimvoShapeOnFake, SectionWithoutCyclesKeepsItsShapes)
{
	std::vector<_REBAR_SHAPE> kept(1);
	kept[0].m_sName = "kept";
	m_deck.AddRebarShapeArrAtSection(SECTION_DAN, kept);
	m_deck.MakeShapeMainRebar(SECTION_DAN);
	m_deck.MakeShapeMainRebar(7);
	m_deck.MakeShapeMainRebar(-1);
	ASSERT_NE(m_deck.GetRebarShapeArrBySection(SECTION_DAN, 0), nullptr);
	EXPECT_EQ(NamesOf(*m_deck.GetRebarShapeArrBySection(SECTION_DAN, 0))[0], "kept");
}

// On a TU deck the lower pieces of the end section lie end to end and
// alternate between the bays and the restraint concrete; a lower layer
// without joints falls back to the ordinary single piece.
TEST_F(RimvoShapeOnFake, TULowerPiecesAlternateNamesEndToEnd)
{
	m_pFake->m_bTU = TRUE;
	m_deck.AddRebarCycleBySection(SECTION_DAN,
	                              MainCycle({}, {19}, {1}, {800.0, 300.0, 900.0}, {19, 19, 19, 19}, {1, 0, 1, 0}));
	m_deck.AddRebarCycleBySection(SECTION_DAN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	m_deck.MakeShapeMainRebar(SECTION_DAN);
	const auto dn = m_deck.GetNewRebarShapeArrBySection(SECTION_DAN, 0, FALSE);
	ASSERT_EQ(dn.size(), 4u);
	EXPECT_EQ(NamesOf(dn), (std::vector<std::string>{"하부1", "주철근구속콘크리트부1", "하부2", "주철근구속콘크리트부2"}));
	for (size_t i = 1; i + 1 < dn.size(); ++i)
	{
		EXPECT_DOUBLE_EQ(First(dn[i]).x, Last(dn[i - 1]).x);
		EXPECT_DOUBLE_EQ(First(dn[i]).y, Last(dn[i - 1]).y);
	}
	EXPECT_DOUBLE_EQ(Last(dn[3]).x, Last(dn[2]).x);  // the last piece ends where the previous one ended
	EXPECT_EQ(dn[1].m_nValue1, 0);
	for (const _REBAR_SHAPE& s : dn)
		for (INT_PTR k = 0; k < s.m_xyArrShape.GetSize(); ++k)
			EXPECT_TRUE(std::isfinite(s.m_xyArrShape.GetAt(k).x) && std::isfinite(s.m_xyArrShape.GetAt(k).y));

	const auto single = m_deck.GetNewRebarShapeArrBySection(SECTION_DAN, 1, FALSE);
	ASSERT_EQ(single.size(), 1u);
	EXPECT_EQ(NamesOf(single)[0], deck_names::kShapeMainLowerFirst);
}

// A haunched general section with two girders: the fixed girder and
// cross-beam bars, sorted left to right, take the cycle's lower diameters
// by position; bars beyond the cycle's pieces take its centre diameter and
// are placed.
TEST_F(RimvoShapeOnFake, HaunchedGeneralSectionUsesTheFixedLowerBars)
{
	ASSERT_TRUE(m_deck.IsBridgeHasSlabHunch());
	for (double& v : m_deck.m_dDiaRebar[6])
		v = 22.0;  // lower centre diameter of the general zone
	m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {5000.0}, {13, 16}, {1, 0}));
	m_deck.MakeShapeMainRebar(SECTION_CEN);
	const auto dn = m_deck.GetNewRebarShapeArrBySection(SECTION_CEN, 0, FALSE);
	ASSERT_EQ(dn.size(), 3u);
	EXPECT_EQ(NamesOf(dn), (std::vector<std::string>{"좌측거더상면", "가로보상부전체", "우측거더상면"}));
	EXPECT_DOUBLE_EQ(dn[0].m_dValue, 13.0);
	EXPECT_EQ(dn[0].m_nValue1, 1);
	EXPECT_DOUBLE_EQ(dn[1].m_dValue, 16.0);
	EXPECT_EQ(dn[1].m_nValue1, 0);
	EXPECT_DOUBLE_EQ(dn[2].m_dValue, m_deck.GetRebarDiaBySection(SECTION_CEN, 2, 0, 0));
	EXPECT_EQ(dn[2].m_nValue1, 1);
	// The cross-beam bar's points run in non-decreasing x.
	for (INT_PTR k = 1; k < dn[1].m_xyArrShape.GetSize(); ++k)
		EXPECT_LE(dn[1].m_xyArrShape.GetAt(k - 1).x, dn[1].m_xyArrShape.GetAt(k).x);
}

// The girder bars of the "상부ㄱ타입" begin with two equal points (no leg);
// "중앙부배치" keeps the cross-beam bar off the slab edges.
TEST_F(RimvoShapeOnFake, UpperTypeAndCentrePlacementShapeTheHaunchBars)
{
	m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	std::vector<_REBAR_SHAPE> plain, noLeg, centre;
	m_deck.MakeShapeMainRebarAtUpperGirderWithoutCycle(SECTION_CEN, 0, plain);
	m_deck.m_nTypeMainRebarUp = 1;
	m_deck.MakeShapeMainRebarAtUpperGirderWithoutCycle(SECTION_CEN, 0, noLeg);
	ASSERT_EQ(plain.size(), 2u);
	ASSERT_EQ(noLeg.size(), 2u);
	EXPECT_NE(First(plain[0]).y, plain[0].m_xyArrShape.GetAt(1).y);
	EXPECT_EQ(First(noLeg[0]), noLeg[0].m_xyArrShape.GetAt(1));
	EXPECT_EQ(First(noLeg[1]), noLeg[1].m_xyArrShape.GetAt(1));

	std::vector<_REBAR_SHAPE> whole;
	m_deck.MakeShapeMainRebarAtUpperCbStgWithoutCycle(SECTION_CEN, 0, whole);
	m_deck.m_nTypeMainLowerCenter = 1;
	m_deck.MakeShapeMainRebarAtUpperCbStgWithoutCycle(SECTION_CEN, 0, centre);
	ASSERT_EQ(whole.size(), 1u);
	ASSERT_EQ(centre.size(), 1u);
	EXPECT_LT(First(whole[0]).x, First(centre[0]).x);
	EXPECT_GT(Last(whole[0]).x, Last(centre[0]).x);
	for (const auto* pList : {&whole, &centre})
		for (INT_PTR k = 1; k < (*pList)[0].m_xyArrShape.GetSize(); ++k)
			EXPECT_LE((*pList)[0].m_xyArrShape.GetAt(k - 1).x, (*pList)[0].m_xyArrShape.GetAt(k).x);
}
}  // namespace rimvo_shape_test
