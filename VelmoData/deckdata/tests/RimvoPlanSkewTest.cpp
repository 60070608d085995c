// Plan bars at the slab ends on a bridge of known geometry (straight
// alignment along x, station = x, offset = -y; square slab ends unless a
// test turns them).

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/RimvoQueryFake.h"

#include <QzBaseConc/TwinVector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace rimvo_plan_skew_test
{
using deck_query_test::CFakeDeckBridge;

CDPoint Start(const _REBAR_PLAN& r)
{
	return CDPoint(r.m_tvLine.m_v1.x, r.m_tvLine.m_v1.y);
}
CDPoint End(const _REBAR_PLAN& r)
{
	return CDPoint(r.m_tvLine.m_v2.x, r.m_tvLine.m_v2.y);
}

class RimvoPlanSkewOnFake : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_pFake = std::make_shared<CFakeDeckBridge>();
		m_deck.SetBridgeLink(m_pFake);
		m_deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&m_tag);
	}
	// Counts of the twelve skew-triangle lists, [start][upper][width zone].
	std::vector<size_t> SkewCounts()
	{
		std::vector<size_t> out;
		for (int bStt = 1; bStt >= 0; --bStt)
			for (int bUpper = 1; bUpper >= 0; --bUpper)
				for (long w = -1; w <= 1; ++w)
					out.push_back(m_deck.GetMainRebarArrAtSkew(bStt, bUpper, w)->size());
		return out;
	}
	std::shared_ptr<CFakeDeckBridge> m_pFake;
	CRimvoData m_deck{nullptr};
	int m_tag = 0;
};

// Square ends with empty skew spacings give twelve empty lists (also
// after earlier content); unequal lists of one end and layer stop the
// whole operation.
TEST_F(RimvoPlanSkewOnFake, EmptyOrUnequalSkewSpacingsGiveNoBars)
{
	m_deck.GetMainRebarArrAtSkew(TRUE, TRUE, 0)->push_back(_REBAR_PLAN());
	m_deck.MakePlanMainRebarSkew();
	EXPECT_EQ(SkewCounts(), std::vector<size_t>(12, 0));

	m_deck.m_arrCTCMainRebarSkew[0].Add(CDPoint(2.0, 100.0));  // upper start, left line only
	m_deck.MakePlanMainRebarSkew();
	EXPECT_EQ(SkewCounts(), std::vector<size_t>(12, 0));
}

// Square ends (90 degrees) with seven bars per line: the cutting table
// keeps every bar at the start where it applies, only the first five of
// the full-width and right-half bars at the end, none of the left half at
// the start; the lower layer has no left half, the upper no right half;
// lower bars run the other way.
TEST_F(RimvoPlanSkewOnFake, SquareEndsFollowTheCuttingTable)
{
	for (CDPointArray& a : m_deck.m_arrCTCMainRebarSkew)
		a.Add(CDPoint(7.0, 100.0));
	m_deck.MakePlanMainRebarSkew();
	// start upper (-1, 0, 1), start lower, end upper, end lower
	EXPECT_EQ(SkewCounts(), (std::vector<size_t>{0, 7, 0, 0, 7, 7, 7, 5, 0, 0, 5, 5}));

	const auto& up = *m_deck.GetMainRebarArrAtSkew(TRUE, TRUE, 0);
	const auto& dn = *m_deck.GetMainRebarArrAtSkew(TRUE, FALSE, 0);
	for (const _REBAR_PLAN& r : up)
	{
		EXPECT_EQ(r.m_sName, deck_names::kShapeMainUpperFirst);
		EXPECT_EQ(r.m_nZone, -1);
		EXPECT_GT(Start(r).y, End(r).y);  // left line (offset < 0, y > 0) first
	}
	for (const _REBAR_PLAN& r : dn)
	{
		EXPECT_EQ(r.m_sName, deck_names::kShapeMainLowerFirst);
		EXPECT_LT(Start(r).y, End(r).y);
	}
	// Each bar one spacing farther out towards the slab start.
	for (size_t i = 1; i < up.size(); ++i)
		EXPECT_NEAR(Start(up[i - 1]).x - Start(up[i]).x, 100.0, 1e-6);
	for (const _REBAR_PLAN& r : *m_deck.GetMainRebarArrAtSkew(FALSE, TRUE, 0))
		EXPECT_EQ(r.m_nZone, 1);
}

// Skew reinforcing bars: (3, 200) gives four bars per width zone at
// W + C, +200, +400, +600 from the slab end along each line (the
// block-out width only for the upper layer), cycles in turn, a full-width
// bar cut at the centre line in the half zones, lower bars reversed.
TEST_F(RimvoPlanSkewOnFake, SkewReinforcingBarsRunParallelToTheEnd)
{
	const double dL = m_deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, TRUE);
	const double dR = m_deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, FALSE);
	ASSERT_LT(dL, dR);
	for (long c = 0; c < 2; ++c)
	{
		m_deck.AddRebarCycleBySection(SECTION_SKEW_STT, _REBAR_CYCLE());
		std::vector<_REBAR_SHAPE> shapes(2);
		shapes[0].m_xyArrShape.Add(CDPoint(dL - 100.0, -60.0));
		shapes[0].m_xyArrShape.Add(CDPoint(dR + 100.0, -60.0));
		shapes[0].m_sName = deck_names::kShapeMainUpperFirst;
		shapes[0].m_nValue1 = 1;
		shapes[0].m_bUpper = 1;
		shapes[1] = shapes[0];
		shapes[1].m_sName = deck_names::kShapeMainLowerFirst;
		shapes[1].m_bUpper = 0;
		m_deck.AddRebarShapeArrAtSection(SECTION_SKEW_STT, shapes);
	}
	m_deck.m_arrCTCSabogang[0].Add(CDPoint(3.0, 200.0));  // upper start
	m_deck.m_arrCTCSabogang[2].Add(CDPoint(3.0, 200.0));  // lower start
	m_deck.MakePlanSabogang();

	const double s0 = m_pFake->GetSSS(-1, 1, 0.0);
	const double C = m_deck.GetLengthCoverSd(TRUE, 1), W = m_deck.GetWidthBlockOut(TRUE, 1);
	for (int bUpper = 1; bUpper >= 0; --bUpper)
		for (long w = -1; w <= 1; ++w)
		{
			SCOPED_TRACE(testing::Message() << "upper " << bUpper << " width zone " << w);
			const auto& bars = *m_deck.GetSabogangArr(TRUE, bUpper, w);
			ASSERT_EQ(bars.size(), 4u);
			for (size_t j = 0; j < bars.size(); ++j)
			{
				const double first = s0 + (bUpper ? W : 0.0) + C;
				const CDPoint a = bUpper ? Start(bars[j]) : End(bars[j]);  // the line A end
				const CDPoint b = bUpper ? End(bars[j]) : Start(bars[j]);
				EXPECT_NEAR(a.x, first + 200.0 * j, 1e-6);
				EXPECT_EQ(bars[j].m_nCycle, static_cast<int>(j % 2));
				EXPECT_EQ(bars[j].m_nZone, -1);
				const double mid = (dL + dR) / 2.0;
				EXPECT_NEAR(-a.y, w == 1 ? mid : dL, 1e-6);
				EXPECT_NEAR(-b.y, w == -1 ? mid : dR, 1e-6);
			}
		}
	// Nothing at the slab end: its spacings are empty.
	for (int bUpper = 0; bUpper < 2; ++bUpper)
		for (long w = -1; w <= 1; ++w)
			EXPECT_TRUE(m_deck.GetSabogangArr(FALSE, bUpper, w)->empty());
}

// With the main bars laid in the block-out concrete the upper skew
// reinforcing bars start at the cover length alone, like the lower ones;
// an earlier layout is replaced, not added to.
TEST_F(RimvoPlanSkewOnFake, SkewReinforcingBarsInTheBlockOutStartAtTheCover)
{
	const double dL = m_deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, TRUE);
	const double dR = m_deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, FALSE);
	m_deck.AddRebarCycleBySection(SECTION_SKEW_STT, _REBAR_CYCLE());
	_REBAR_SHAPE s;
	s.m_xyArrShape.Add(CDPoint(dL - 100.0, -60.0));
	s.m_xyArrShape.Add(CDPoint(dR + 100.0, -60.0));
	s.m_sName = deck_names::kShapeMainUpperFirst;
	s.m_nValue1 = 1;
	s.m_bUpper = 1;
	m_deck.AddRebarShapeArrAtSection(SECTION_SKEW_STT, {s});
	m_deck.m_arrCTCSabogang[0].Add(CDPoint(1.0, 250.0));  // upper start
	const double s0 = m_pFake->GetSSS(-1, 1, 0.0);
	const double C = m_deck.GetLengthCoverSd(TRUE, 1), W = m_deck.GetWidthBlockOut(TRUE, 1);
	ASSERT_GT(W, 0.0);
	struct Case
	{
		int nInBlockOut;
		double dFirst;
	};
	for (const Case& c : {Case{0, W + C}, Case{1, C}})
	{
		SCOPED_TRACE(c.nInBlockOut);
		m_deck.m_bInstallMainRebarAtBlockOut = c.nInBlockOut;
		m_deck.MakePlanSabogang();
		const auto& bars = *m_deck.GetSabogangArr(TRUE, TRUE, 0);
		ASSERT_EQ(bars.size(), 2u);
		EXPECT_NEAR(Start(bars[0]).x, s0 + c.dFirst, 1e-6);
		EXPECT_NEAR(Start(bars[1]).x, s0 + c.dFirst + 250.0, 1e-6);
	}
}

// The fake with its slab-start lines turned to the start direction.
class CSkewStartBridge : public CFakeDeckBridge
{
public:
	bool GetXySss(long nKind, CDPoint* pts) const override
	{
		const CDPoint v = GetAAA(-1, nKind);
		for (int i = 0; i < 4; ++i)
		{
			const double d = -5000.0 + i * 10000.0 / 3.0;
			pts[i] = CDPoint(StaOfKind(nKind) + d * v.x / v.y, -d);
		}
		return true;
	}
};

// A skewed start: at 120 degrees the full-width bars keep their left-line
// end (upper from it, lower to it); at 60 degrees their right-line end
// (upper to it, lower from it); the left half keeps the left-line end in
// both.
TEST(RimvoPlanSkewAtSkewedStart, CuttingTableKeepsTheLineEndOfTheAngle)
{
	for (double dDeg : {120.0, 60.0})
	{
		SCOPED_TRACE(dDeg);
		auto pFake = std::make_shared<CSkewStartBridge>();
		const double a = dDeg * 3.14159265358979323846 / 180.0;
		pFake->m_vAngStt = CDPoint(std::cos(a), std::sin(a));
		CRimvoData deck(nullptr);
		int tag = 0;
		deck.SetBridgeLink(pFake);
		deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
		ASSERT_TRUE(deck.IsSkewStt());
		for (CDPointArray& arr : deck.m_arrCTCMainRebarSkew)
			arr.Add(CDPoint(12.0, 250.0));
		deck.MakePlanMainRebarSkew();
		const double dL = deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, TRUE);
		const double dR = deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, FALSE);
		const bool bObtuse = dDeg > 90.0;
		const auto& up = *deck.GetMainRebarArrAtSkew(TRUE, TRUE, 0);
		const auto& dn = *deck.GetMainRebarArrAtSkew(TRUE, FALSE, 0);
		const auto& half = *deck.GetMainRebarArrAtSkew(TRUE, TRUE, -1);
		ASSERT_FALSE(up.empty());
		ASSERT_FALSE(dn.empty());
		ASSERT_FALSE(half.empty());
		for (const _REBAR_PLAN& r : up)
			EXPECT_NEAR(bObtuse ? -Start(r).y : -End(r).y, bObtuse ? dL : dR, 1e-6);
		for (const _REBAR_PLAN& r : dn)
			EXPECT_NEAR(bObtuse ? -End(r).y : -Start(r).y, bObtuse ? dL : dR, 1e-6);
		for (const _REBAR_PLAN& r : half)
		{
			if (bObtuse)
				EXPECT_NEAR(-Start(r).y, dL, 1e-6);
			else
				EXPECT_NEAR(-End(r).y, (dL + dR) / 2.0, 1e-6);
		}
	}
}
}  // namespace rimvo_plan_skew_test

namespace rimvo_plan_skew_test
{
// Skew reinforcing bars at a 60-degree start and at the square end: each
// end takes its own section's pieces, the start bars lie along the turned
// end line, the end bars are walked back from the slab end; a piece that is
// not placed or lies beyond the lines gives no record, a piece reaching only
// part of the width is cut at its own end.
TEST(RimvoPlanSkewAtSkewedStart, SkewReinforcingBarsFollowEachSlabEnd)
{
	auto pFake = std::make_shared<CFakeDeckBridge>();
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	pFake->m_vAngStt = CDPoint(std::cos(a), std::sin(a));
	CRimvoData deck(nullptr);
	int tag = 0;
	deck.SetBridgeLink(pFake);
	deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
	const double dL = deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, TRUE);
	const double dR = deck.GetSideBarDistFromCenterGir(SECTION_SKEW_STT, FALSE);
	const double dC = (dL + dR) / 2.0;
	ASSERT_LT(dL, dR);
	// Start section: a full piece, a piece not placed and one beyond the
	// right line; end section: a piece from the left line to the centre.
	auto piece = [](double x0, double x1, const char* name, int placed)
	{
		_REBAR_SHAPE s;
		s.m_xyArrShape.Add(CDPoint(x0, -60.0));
		s.m_xyArrShape.Add(CDPoint(x1, -60.0));
		s.m_sName = name;
		s.m_nValue1 = placed;
		s.m_bUpper = 1;
		return s;
	};
	deck.AddRebarCycleBySection(SECTION_SKEW_STT, _REBAR_CYCLE());
	deck.AddRebarShapeArrAtSection(SECTION_SKEW_STT, {piece(dL - 100.0, dR + 100.0, "A", 1),
	                                                  piece(dL, dR, "B", 0), piece(dR + 10.0, dR + 500.0, "C", 1)});
	deck.AddRebarCycleBySection(SECTION_SKEW_END, _REBAR_CYCLE());
	deck.AddRebarShapeArrAtSection(SECTION_SKEW_END, {piece(dL - 100.0, dC, "D", 1)});
	deck.m_arrCTCSabogang[0].Add(CDPoint(2.0, 150.0));  // upper start
	deck.m_arrCTCSabogang[1].Add(CDPoint(1.0, 300.0));  // upper end
	deck.MakePlanSabogang();

	const CDPoint e0 = pFake->GetAAA(-1, 1);
	const double s0 = pFake->GetSSS(-1, 1, 0.0), s9 = pFake->GetSSS(-1, 9, 0.0);
	// Station of the start line on offset o (alignment along x, offset -y).
	auto endLineSta = [&](double o) { return s0 + (-o) * e0.x / e0.y; };
	const double first[2] = {deck.GetWidthBlockOut(TRUE, 1) + deck.GetLengthCoverSd(TRUE, 1),
	                         deck.GetWidthBlockOut(TRUE, 2) + deck.GetLengthCoverSd(TRUE, 2)};
	const auto& stt = *deck.GetSabogangArr(TRUE, TRUE, 0);
	ASSERT_EQ(stt.size(), 3u);
	for (size_t j = 0; j < stt.size(); ++j)
	{
		SCOPED_TRACE(j);
		EXPECT_EQ(stt[j].m_sName, CString("A"));
		EXPECT_EQ(stt[j].m_nShape, 0);
		EXPECT_EQ(stt[j].m_nZone, -1);
		EXPECT_NEAR(Start(stt[j]).x, endLineSta(dL) + first[0] + 150.0 * j, 1e-6);
		EXPECT_NEAR(End(stt[j]).x, endLineSta(dR) + first[1] + 150.0 * j, 1e-6);
		EXPECT_NEAR(-Start(stt[j]).y, dL, 1e-6);
		EXPECT_NEAR(-End(stt[j]).y, dR, 1e-6);
	}

	const double firstEnd[2] = {deck.GetWidthBlockOut(FALSE, 1) + deck.GetLengthCoverSd(FALSE, 1),
	                            deck.GetWidthBlockOut(FALSE, 2) + deck.GetLengthCoverSd(FALSE, 2)};
	const auto& end = *deck.GetSabogangArr(FALSE, TRUE, 0);
	ASSERT_EQ(end.size(), 2u);
	for (size_t j = 0; j < end.size(); ++j)
	{
		SCOPED_TRACE(j);
		EXPECT_EQ(end[j].m_sName, CString("D"));
		EXPECT_EQ(end[j].m_nZone, 1);
		EXPECT_NEAR(-Start(end[j]).y, dL, 1e-6);
		EXPECT_NEAR(-End(end[j]).y, dC, 1e-6);
		EXPECT_NEAR(Start(end[j]).x, s9 - firstEnd[0] - 300.0 * j, 1e-6);
	}
	// The right half of the end lies beyond the piece.
	EXPECT_TRUE(deck.GetSabogangArr(FALSE, TRUE, 1)->empty());
	EXPECT_EQ(deck.GetSabogangArr(FALSE, TRUE, -1)->size(), 2u);
}
}  // namespace rimvo_plan_skew_test
