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
	BOOL IsCantileverHunch() const override { return m_bCantHunch; }
	std::vector<CDPoint> GetXySlabAct(double dSta) const override
	{
		return m_bNoSlab ? std::vector<CDPoint>() : CFakeDeckBridge::GetXySlabAct(dSta);
	}
	CPlateBasicIndex* GetBxMatchByCrossBeam(long nG, CPlateBasicIndex* pBx) const override
	{
		return nG == m_nGirNoCrossBeam ? nullptr : CFakeDeckBridge::GetBxMatchByCrossBeam(nG, pBx);
	}
	BOOL m_bNoSlab = FALSE;
	BOOL m_bTU = TRUE;
	BOOL m_bCantHunch = FALSE;
	double GetThickWebAtBx(long, CPlateBasicIndex*) const override { return m_dThickWeb; }
	long m_nGirNoCrossBeam = -1;  // the girder the section's cross beam does not reach
	double m_dThickWeb = 0.0;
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
	// D19 class B: 0.8·(0.19·19·4000/√270 = 879) = 703, 1.3·703 = 914 → 920;
	// top bars 1.3·1.3·0.8·879 = 1188 → 1190.
	EXPECT_DOUBLE_EQ(Lap19(1), 920.0);
	EXPECT_DOUBLE_EQ(Lap19(3), 1190.0);
}

// One bar runs from leg to leg along the whole guide line; three bars
// overlap by half laps either side of each joint, the last one listed from
// the right edge leftward; joint distances out of order give the same
// joints as sorted ones.
TEST_F(RimvoShapeOnFake, UpperBarsFollowTheJointsWithHalfLaps)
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
		// The absent middle bar is stored with its flag.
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
	EXPECT_NEAR(overlap, 1030.6, 0.05);
}

// Without cycles, slab lines or a bridge, or for a section outside 0 to
// 4, nothing changes.
TEST_F(RimvoShapeOnFake, SectionWithoutCyclesKeepsItsShapes)
{
	std::vector<_REBAR_SHAPE> kept(1);
	kept[0].m_sName = "kept";
	m_deck.AddRebarShapeArrAtSection(SECTION_DAN, kept);
	m_deck.MakeShapeMainRebar(SECTION_DAN);
	// With cycles but without slab lines, or without a bridge, the same.
	m_deck.AddRebarCycleBySection(SECTION_DAN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	m_pFake->m_bNoSlab = TRUE;
	m_deck.MakeShapeMainRebar(SECTION_DAN);
	m_pFake->m_bNoSlab = FALSE;
	m_deck.m_pDB = nullptr;
	m_deck.MakeShapeMainRebar(SECTION_DAN);
	m_deck.GetSabogangArr(TRUE, TRUE, 0)->push_back(_REBAR_PLAN());
	m_deck.MakePlanSabogang();
	m_deck.MakePlanMainRebarSkew();
	EXPECT_EQ(m_deck.GetSabogangArr(TRUE, TRUE, 0)->size(), 1u);
	m_deck.MakeShapeMainRebar(7);
	m_deck.MakeShapeMainRebar(-1);
	ASSERT_NE(m_deck.GetRebarShapeArrBySection(SECTION_DAN, 0), nullptr);
	EXPECT_EQ(NamesOf(*m_deck.GetRebarShapeArrBySection(SECTION_DAN, 0))[0], "kept");
}

// On a TU deck the lower bars of the end section lie end to end and
// alternate between the bays and the restraint concrete; a lower layer
// without joints falls back to the ordinary single bar.
TEST_F(RimvoShapeOnFake, TULowerBarsAlternateNamesEndToEnd)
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
	EXPECT_DOUBLE_EQ(Last(dn[3]).x, Last(dn[2]).x);  // the last bar ends where the previous one ended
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
// by position; bars beyond the cycle's bars take its centre diameter and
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

namespace rimvo_shape_test
{
// Distribution cycle of a base position: bar lengths of both layers.
_REBAR_CYCLE BeryukCycle(const std::vector<double>& up, const std::vector<double>& dn)
{
	_REBAR_CYCLE c;
	for (double d : up)
	{
		c.m_dArrJointUp.Add(d);
		c.m_dArrValue1.Add(19.0);
	}
	for (double d : dn)
	{
		c.m_dArrJointDn.Add(d);
		c.m_dArrValue2.Add(19.0);
	}
	return c;
}

// Bar lengths of a guide line of length dLen over nSpans spans: the end
// bars x and y, per support a bar 2a around it, the span bars between.
std::vector<double> BarLengths(double dLen, long nSpans, double x, double y, double a)
{
	if (nSpans <= 1)
		return {x, dLen - x - y, y};
	std::vector<double> out{x};
	const double span = dLen / nSpans;
	double at = x;
	for (long k = 1; k < nSpans; ++k)
	{
		const double s = span * k;
		out.push_back(s - a - at);
		out.push_back(a);
		out.push_back(a);
		at = s + a;
	}
	out.push_back(dLen - y - at);
	out.push_back(y);
	return out;
}

double LengthOf(const CDPointArray& g)
{
	return g.GetAt(g.GetSize() - 1).x - g.GetAt(0).x;
}

class RimvoBeryukShapeOnFake : public RimvoShapeOnFake
{
protected:
	// Fills nCycles equal cycles at the slab centre position.
	void FillCycles(long nCycles)
	{
		const double lu = LengthOf(m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, TRUE));
		const double ld = LengthOf(m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, FALSE));
		const long n = m_pFake->m_nSpans;
		m_deck.RemoveRebarCycleByJongBasePos(JONGBASEPOS_SLABCENTER);
		for (long c = 0; c < nCycles; ++c)
			m_deck.AddRebarCycleByJongBasePos(JONGBASEPOS_SLABCENTER,
			                                  BeryukCycle(BarLengths(lu, n, 2000.0, 2500.0, 1500.0),
			                                              BarLengths(ld, n, 2000.0, 2500.0, 1500.0)));
	}
	// Support-zone runs n times as dense as the general zone (end zone on
	// one span).
	void SetBesu(long nTimes)
	{
		m_deck.m_arrCTCBeryukCen[0].RemoveAll();
		m_deck.m_arrCTCBeryukCen[0].Add(CDPoint(9.0, 300.0));
		CDPointArray dense;
		dense.Add(CDPoint(10.0 * nTimes - 1.0, 300.0 / nTimes));
		m_deck.m_arrCTCBeryukJijum[0] = dense;
		m_deck.m_arrCTCBeryukDan[0] = dense;
	}
};

TEST_F(RimvoBeryukShapeOnFake, SpanBarsArePlacedByTheDensityTable)
{
	struct Case
	{
		long nSpans, nBesu;
		int nOpt;
		std::vector<int> expected;  // cycles 0 to 5
	};
	const Case cases[] = {
	    {1, 2, 0, {1, 0, 0, 0, 0, 0}}, {1, 1, 0, {1, 1, 1, 1, 1, 1}}, {1, 3, 1, {1, 1, 1, 1, 1, 1}},
	    // Support bars as dense as the span's: every cycle has its span bar.
	    {3, 1, 0, {1, 1, 1, 1, 1, 1}}, {3, 1, 1, {1, 1, 1, 1, 1, 1}},
	    {3, 2, 0, {1, 0, 1, 0, 1, 0}}, {3, 2, 1, {1, 0, 0, 0, 0, 0}},
	    {3, 3, 0, {1, 0, 0, 0, 0, 0}}, {3, 3, 1, {1, 0, 0, 1, 0, 0}}, {3, 4, 0, {0, 0, 0, 0, 0, 0}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.nSpans << " spans, " << c.nBesu << " times, option " << c.nOpt);
		m_pFake->m_nSpans = c.nSpans;
		SetBesu(c.nBesu);
		ASSERT_EQ(m_deck.GetBesu(0, 1), c.nBesu);
		m_deck.m_nOptionJujangRebar = c.nOpt;
		std::vector<int> got;
		for (long k = 0; k < 6; ++k)
			got.push_back(m_deck.IsInstallBeryukRebarAtCenter(k));
		EXPECT_EQ(got, c.expected);
	}
}

// One span: the two end bars and one span bar lapped by lambdaA at both
// joints; without end tapers the first lower end bars hold no points and
// the second ones start at the guide's ends; upper shapes come first.
TEST_F(RimvoBeryukShapeOnFake, OneSpanShapesLapAtBothEndJoints)
{
	m_pFake->m_nSpans = 1;
	SetBesu(1);
	FillCycles(1);
	m_deck.MakeShapeBeryukRebar();
	std::vector<_REBAR_SHAPE> up, dn;
	m_deck.MakeShapeBeryukRebarUp(JONGBASEPOS_SLABCENTER, 0, up);
	m_deck.MakeShapeBeryukRebarDn(JONGBASEPOS_SLABCENTER, 0, dn);
	ASSERT_EQ(up.size(), 3u);
	EXPECT_EQ(NamesOf(up), (std::vector<std::string>{"시점부상부", "일반부상부(1)", "종점부상부"}));
	const CDPointArray J = m_deck.GetXyArrJointPosAtJongBasePos(JONGBASEPOS_SLABCENTER, 0, TRUE);
	const double lA = m_deck.GetLapLength(19.0, 1, m_deck.m_dCoverUp, 250.0);
	EXPECT_NEAR(Last(up[0]).x, J.GetAt(1).x + lA / 2.0, 1e-6);
	EXPECT_NEAR(First(up[1]).x, J.GetAt(1).x - lA / 2.0, 1e-6);
	EXPECT_NEAR(Last(up[1]).x, J.GetAt(J.GetSize() - 2).x + lA / 2.0, 1e-6);
	EXPECT_NEAR(Last(up[2]).x, J.GetAt(J.GetSize() - 2).x - lA / 2.0, 1e-6);
	EXPECT_EQ(up[1].m_nValue1, 1);

	const CDPointArray g = m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, FALSE);
	auto find = [&](const char* sz) -> const _REBAR_SHAPE* {
		for (const _REBAR_SHAPE& s : dn)
			if (s.m_sName == sz)
				return &s;
		return nullptr;
	};
	ASSERT_NE(find(deck_names::kShapeSttLower1), nullptr);
	ASSERT_NE(find(deck_names::kShapeEndLower1), nullptr);
	ASSERT_NE(find(deck_names::kShapeSttLower2), nullptr);
	EXPECT_EQ(find(deck_names::kShapeSttLower1)->m_xyArrShape.GetSize(), 0);
	EXPECT_EQ(find(deck_names::kShapeEndLower1)->m_xyArrShape.GetSize(), 0);
	EXPECT_DOUBLE_EQ(First(*find(deck_names::kShapeSttLower2)).x, g.GetAt(0).x);
	EXPECT_NE(find("일반부하부(1)"), nullptr);

	ASSERT_EQ(m_deck.m_arrRebarShapeJongCenter.size(), 1u);
	const auto& entry = m_deck.m_arrRebarShapeJongCenter[0];
	ASSERT_EQ(entry.size(), up.size() + dn.size());
	for (size_t i = 0; i < up.size(); ++i)
		EXPECT_EQ(entry[i].m_sName, up[i].m_sName);
}

// One span without end tapers: where the cycle leaves out the lower bar of
// an end (its piece length 0), the span bar runs to that end of the guide
// line, at the slab start as at the slab end, and never past it.
TEST_F(RimvoBeryukShapeOnFake, OneSpanBarRunsToAnEndWithoutItsEndBar)
{
	m_pFake->m_nSpans = 1;
	SetBesu(1);
	const double lu = LengthOf(m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, TRUE));
	const double ld = LengthOf(m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, FALSE));
	const CDPointArray g = m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, FALSE);
	const double lA = m_deck.GetLapLength(19.0, 1, m_deck.m_dCoverDn, 250.0);
	struct Case
	{
		double dStt, dEnd;  // lower end pieces of the cycle
		double xFirst, xLast;  // of the lower span bar
	};
	const double x0 = g.GetAt(0).x, xN = g.GetAt(g.GetSize() - 1).x;
	const Case cases[] = {
	    {2000.0, 0.0, x0 + 2000.0 - lA / 2.0, xN},
	    {0.0, 2500.0, x0, xN - 2500.0 + lA / 2.0},
	    {2000.0, 2500.0, x0 + 2000.0 - lA / 2.0, xN - 2500.0 + lA / 2.0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.dStt << " / " << c.dEnd);
		m_deck.RemoveRebarCycleByJongBasePos(JONGBASEPOS_SLABCENTER);
		m_deck.AddRebarCycleByJongBasePos(
		    JONGBASEPOS_SLABCENTER,
		    BeryukCycle(BarLengths(lu, 1, 2000.0, 2500.0, 0.0), {c.dStt, ld - c.dStt - c.dEnd, c.dEnd}));
		std::vector<_REBAR_SHAPE> dn;
		m_deck.MakeShapeBeryukRebarDn(JONGBASEPOS_SLABCENTER, 0, dn);
		const _REBAR_SHAPE* pSpan = nullptr;
		for (const _REBAR_SHAPE& s : dn)
			if (s.m_sName == "일반부하부(1)")
				pSpan = &s;
		ASSERT_NE(pSpan, nullptr);
		EXPECT_NEAR(First(*pSpan).x, c.xFirst, 1e-6);
		EXPECT_NEAR(Last(*pSpan).x, c.xLast, 1e-6);
	}
}

// Three spans: start, two supports, end and three span bars per cycle;
// the span bars of a cycle without them carry flag 0.
TEST_F(RimvoBeryukShapeOnFake, ThreeSpansMarkTheAbsentSpanBars)
{
	m_pFake->m_nSpans = 3;
	SetBesu(2);
	m_deck.m_nOptionJujangRebar = 0;
	FillCycles(3);
	m_deck.MakeShapeBeryukRebar();
	ASSERT_EQ(m_deck.m_arrRebarShapeJongCenter.size(), 3u);
	for (long c = 0; c < 3; ++c)
	{
		SCOPED_TRACE(c);
		std::vector<_REBAR_SHAPE> up;
		m_deck.MakeShapeBeryukRebarUp(JONGBASEPOS_SLABCENTER, c, up);
		ASSERT_EQ(up.size(), 7u);
		int nSpanBars = 0;
		for (const _REBAR_SHAPE& s : up)
			if (std::string(static_cast<const char*>(s.m_sName)).rfind("일반부상부", 0) == 0)
			{
				++nSpanBars;
				EXPECT_EQ(s.m_nValue1, c == 1 ? 0 : 1);
			}
		EXPECT_EQ(nSpanBars, 3);
		// Left to right by the middle of each bar.
		for (size_t i = 1; i < up.size(); ++i)
			EXPECT_LE((First(up[i - 1]).x + Last(up[i - 1]).x), (First(up[i]).x + Last(up[i]).x));
	}
}

// A girder that the section's cross beam does not reach gets no outer
// girder bar; the other side's bar stays unless it needs that girder's bay
// (of two girders the first holds the only bay).
TEST_F(RimvoShapeOnFake, OuterGirderBarNeedsTheCrossBeamCounterpart)
{
	m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	const struct
	{
		long nGir;
		std::vector<std::string> names;
	} cases[] = {{1, {"좌측거더상면"}}, {0, {}}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.nGir);
		m_pFake->m_nGirNoCrossBeam = c.nGir;
		std::vector<_REBAR_SHAPE> bars;
		m_deck.MakeShapeMainRebarAtUpperGirderWithoutCycle(SECTION_CEN, 0, bars);
		EXPECT_EQ(NamesOf(bars), c.names);
	}
}

// The cross-beam bar of the central placement ends a development length
// beyond the haunch: "헌치 상단부 기준" from the haunch top, "헌치 하단부
// 기준" from the haunch corner, "복부판 내측기준" from the inner face of
// the outer girders' webs (the girder centre moved by half the web).
TEST_F(RimvoShapeOnFake, AnchorageBasisSetsTheCrossBeamBarEnds)
{
	m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	m_deck.m_nTypeMainLowerCenter = 1;
	m_pFake->m_dThickWeb = 12.0;
	const double La = m_deck.GetValueSettle(270.0, 4000.0, 19.0, 1, 4.0, m_deck.GetCTCMainForJoint(0, 0, SECTION_CEN) * 0.1,
	                                        2, 1);
	EXPECT_DOUBLE_EQ(La, 710.0);
	CDPoint b[10];
	m_pFake->GetHunchXyDom(nullptr, b, FALSE);
	const double first[] = {b[4].x - La, b[3].x - La, (b[1].x + b[2].x) / 2.0 + 6.0 - La};
	const double last[] = {b[5].x + La, b[6].x + La, (b[7].x + b[8].x) / 2.0 - 6.0 + La};
	for (int nBasis = 0; nBasis < 3; ++nBasis)
	{
		SCOPED_TRACE(nBasis);
		m_deck.m_nTypeAnchorBase = nBasis;
		std::vector<_REBAR_SHAPE> bar;
		m_deck.MakeShapeMainRebarAtUpperCbStgWithoutCycle(SECTION_CEN, 0, bar);
		ASSERT_EQ(bar.size(), 1u);
		EXPECT_NEAR(First(bar[0]).x, first[nBasis], 1e-6);
		EXPECT_NEAR(First(bar[0]).y, b[4].y + m_deck.m_dCoverDn, 1e-6);
		EXPECT_NEAR(Last(bar[0]).x, last[nBasis], 1e-6);
	}
}

// Each development length is the anchored bar's own (ld grows with db):
// the bar between the girders takes the centre lower diameter and spacing,
// a cantilever bar its side's, each of its own cycle (an odd cycle the
// second diameter column), not the left cantilever's bar of the first.
TEST_F(RimvoShapeOnFake, DevelopmentLengthsTakeTheAnchoredBarsDiameter)
{
	const double dDia[2][3] = {{13.0, 16.0, 22.0}, {16.0, 19.0, 25.0}};  // left, right, centre
	for (int c = 0; c < 2; ++c)
		for (int part = 0; part < 3; ++part)
			m_deck.m_dDiaRebar[c == 0 ? 6 : 8][part] = dDia[c][part];
	m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	auto La = [&](double dDia, long nPart) {
		return m_deck.GetValueSettle(270.0, 4000.0, dDia, 1, 4.0,
		                             m_deck.GetCTCMainForJoint(0, nPart, SECTION_CEN) * 0.1, 2, 1);
	};
	ASSERT_NE(La(13.0, 0), La(22.0, 2));
	CDPoint b[10], cant[8];
	m_pFake->GetHunchXyDom(nullptr, b, FALSE);
	m_pFake->GetXyFrontCantilever(nullptr, cant, TRUE);
	m_deck.m_nTypeMainLowerCenter = 1;
	m_pFake->m_bCantHunch = TRUE;
	m_deck.m_bDivideMainAtCantHunch = 1;
	for (long c = 0; c < 2; ++c)
	{
		SCOPED_TRACE(c);
		std::vector<_REBAR_SHAPE> bar;
		m_deck.MakeShapeMainRebarAtUpperCbStgWithoutCycle(SECTION_CEN, c, bar);
		ASSERT_EQ(bar.size(), 1u);
		EXPECT_NEAR(First(bar[0]).x, b[4].x - La(dDia[c][2], 2), 1e-6);
		EXPECT_NEAR(Last(bar[0]).x, b[5].x + La(dDia[c][2], 2), 1e-6);

		std::vector<_REBAR_SHAPE> bars;
		m_deck.MakeShapeMainRebarAtUpperGirderWithoutCycle(SECTION_CEN, c, bars);
		ASSERT_EQ(NamesOf(bars), (std::vector<std::string>{"좌측거더상면", "좌측캔틸레버상면", "우측거더상면", "우측캔틸레버상면"}));
		const CDPoint u = (cant[1] - cant[0]) / std::fabs(cant[1].x - cant[0].x);
		EXPECT_NEAR(Last(bars[1]).x, cant[1].x + u.x * La(dDia[c][0], 0), 1e-6);
		EXPECT_NEAR(Last(bars[3]).x, -cant[1].x - u.x * La(dDia[c][1], 1), 1e-6);
	}
}

// With cantilever haunches and the bars divided there, each outer girder
// bar starts on the upper bar line and a separate cantilever bar reaches a
// development length past the start of the cantilever haunch.
TEST_F(RimvoShapeOnFake, DividedCantileverHaunchAddsCantileverBars)
{
	m_pFake->m_bCantHunch = TRUE;
	m_deck.m_bDivideMainAtCantHunch = 1;
	m_deck.AddRebarCycleBySection(SECTION_CEN, MainCycle({}, {19}, {1}, {}, {19}, {1}));
	std::vector<_REBAR_SHAPE> bars;
	m_deck.MakeShapeMainRebarAtUpperGirderWithoutCycle(SECTION_CEN, 0, bars);
	EXPECT_EQ(NamesOf(bars), (std::vector<std::string>{"좌측거더상면", "좌측캔틸레버상면", "우측거더상면", "우측캔틸레버상면"}));
	ASSERT_EQ(bars.size(), 4u);
	CDPoint c[8];
	m_pFake->GetXyFrontCantilever(nullptr, c, TRUE);
	const double La = m_deck.GetValueSettle(270.0, 4000.0, 19.0, 1, 4.0, m_deck.GetCTCMainForJoint(0, 0, SECTION_CEN) * 0.1,
	                                        2, 1);
	const CDPoint R(c[1].x, c[1].y + m_deck.m_dCoverDn);
	const CDPoint u = (c[1] - c[0]) / std::sqrt((c[1] - c[0]).x * (c[1] - c[0]).x + (c[1] - c[0]).y * (c[1] - c[0]).y);
	EXPECT_NEAR(Last(bars[1]).x, (R + u * La).x, 1e-6);
	EXPECT_NEAR(Last(bars[1]).y, (R + u * La).y, 1e-6);
	EXPECT_EQ(bars[1].m_xyArrShape.GetSize(), 4);
}

// With end tapers the first lower end bar follows the taper: from the
// block-out corner (A1 plus the block-out width in, at the block-out depth)
// or, with the distribution bars in the block-out, from 100 above the
// slab underside at the slab end; the span bar after it starts a lap
// before the first joint.
TEST_F(RimvoBeryukShapeOnFake, EndTaperShapesTheFirstLowerBars)
{
	m_pFake->m_nSpans = 1;
	m_pFake->m_dims.dDs = m_pFake->m_dims.dDe = 100.0;
	m_pFake->m_dims.dLs = m_pFake->m_dims.dLe = 1000.0;
	m_deck.m_dLengthBeryukDanbu[0][0] = 300.0;  // A1
	SetBesu(1);
	FillCycles(1);
	const CDPointArray g = m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, FALSE);
	const CDPointArray J = m_deck.GetXyArrJointPosAtJongBasePos(JONGBASEPOS_SLABCENTER, 0, FALSE);
	const double lA = m_deck.GetLapLength(19.0, 1, m_deck.m_dCoverDn, 250.0);
	const double T = m_pFake->m_dims.dT;
	struct Case
	{
		int bInBlockOut;
		INT_PTR nPoints;
		CDPoint first;
	};
	const double bS = m_deck.GetWidthBlockOut(TRUE, JONGBASEPOS_SLABCENTER);
	const Case cases[] = {
	    {0, 5, CDPoint(g.GetAt(0).x + 300.0 + bS, -m_deck.m_dCoverUp)},
	    {1, 4, CDPoint(g.GetAt(0).x, 100.0 - (T + 100.0))},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.bInBlockOut);
		m_deck.m_bInstallBeryukAtBlockOut = c.bInBlockOut;
		std::vector<_REBAR_SHAPE> dn;
		m_deck.MakeShapeBeryukRebarDn(JONGBASEPOS_SLABCENTER, 0, dn);
		const _REBAR_SHAPE* pStt = nullptr;
		const _REBAR_SHAPE* pSpan = nullptr;
		for (const _REBAR_SHAPE& s : dn)
		{
			if (s.m_sName == deck_names::kShapeSttLower1)
				pStt = &s;
			if (s.m_sName == "일반부하부(1)")
				pSpan = &s;
		}
		ASSERT_NE(pStt, nullptr);
		ASSERT_NE(pSpan, nullptr);
		ASSERT_EQ(pStt->m_xyArrShape.GetSize(), c.nPoints);
		EXPECT_NEAR(First(*pStt).x, c.first.x, 1e-6);
		EXPECT_NEAR(First(*pStt).y, c.first.y, 1e-6);
		EXPECT_NEAR(Last(*pStt).y, -m_deck.m_dCoverUp, 1e-6);  // climbs to the upper bar level
		EXPECT_NEAR(First(*pSpan).x, J.GetAt(1).x - lA / 2.0, 1e-6);
	}
}
// The lower span bars lap the end bars by the end zone's lap and the
// support bars by the support zone's, with or without end tapers: a lap is
// centred on its joint whichever zone is the denser.
TEST_F(RimvoBeryukShapeOnFake, LowerSpanBarsLapEachJointByItsOwnZone)
{
	m_deck.m_dDiaBeryukJijum[1][2] = 25.0;  // support bars of the slab centre, lower face
	const double lA = m_deck.GetLapLength(19.0, 1, m_deck.m_dCoverDn, 250.0);
	const double lB = m_deck.GetLapLength(25.0, 1, m_deck.m_dCoverDn, 250.0);
	ASSERT_GT(lB, lA);
	auto bar = [](const std::vector<_REBAR_SHAPE>& dn, const char* sz) -> const _REBAR_SHAPE& {
		for (const _REBAR_SHAPE& s : dn)
			if (s.m_sName == sz)
				return s;
		ADD_FAILURE() << sz;
		return dn.front();
	};
	{
		SCOPED_TRACE("three spans, no end tapers");
		m_pFake->m_nSpans = 3;
		SetBesu(1);
		FillCycles(1);
		const CDPointArray J = m_deck.GetXyArrJointPosAtJongBasePos(JONGBASEPOS_SLABCENTER, 0, FALSE);
		const long m = static_cast<long>(J.GetSize());
		std::vector<_REBAR_SHAPE> dn;
		m_deck.MakeShapeBeryukRebarDn(JONGBASEPOS_SLABCENTER, 0, dn);
		EXPECT_NEAR(First(bar(dn, "일반부하부(1)")).x, J.GetAt(1).x - lA / 2.0, 1e-6);
		EXPECT_NEAR(Last(bar(dn, "일반부하부(1)")).x, J.GetAt(2).x + lB / 2.0, 1e-6);
		EXPECT_NEAR(First(bar(dn, "일반부하부(2)")).x, J.GetAt(4).x - lB / 2.0, 1e-6);
		EXPECT_NEAR(First(bar(dn, "일반부하부(3)")).x, J.GetAt(7).x - lB / 2.0, 1e-6);
		EXPECT_NEAR(Last(bar(dn, "일반부하부(3)")).x, J.GetAt(m - 2).x + lA / 2.0, 1e-6);
	}
	{
		SCOPED_TRACE("one span with end tapers");
		m_pFake->m_nSpans = 1;
		m_pFake->m_dims.dDs = m_pFake->m_dims.dDe = 100.0;
		m_pFake->m_dims.dLs = m_pFake->m_dims.dLe = 1000.0;
		SetBesu(1);
		FillCycles(1);
		const CDPointArray J = m_deck.GetXyArrJointPosAtJongBasePos(JONGBASEPOS_SLABCENTER, 0, FALSE);
		std::vector<_REBAR_SHAPE> dn;
		m_deck.MakeShapeBeryukRebarDn(JONGBASEPOS_SLABCENTER, 0, dn);
		EXPECT_NEAR(First(bar(dn, "일반부하부(1)")).x, J.GetAt(1).x - lA / 2.0, 1e-6);
		EXPECT_NEAR(Last(bar(dn, "일반부하부(1)")).x, J.GetAt(J.GetSize() - 2).x + lA / 2.0, 1e-6);
	}
}
}  // namespace rimvo_shape_test
