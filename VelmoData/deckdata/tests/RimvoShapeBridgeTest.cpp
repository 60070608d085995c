// Shapes and skew-end plan bars on the plate-girder sample bridge (square,
// turned to 60 degrees, haunched): hand-filled cycles, every generator of
// the shapes and the skew ends run twice, every stored point checked.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <QzBaseConc/TwinVector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace rimvo_shape_bridge_test
{
CDoubleArray Values(const std::vector<double>& v)
{
	CDoubleArray a;
	for (double d : v)
		a.Add(d);
	return a;
}

// Main cycles of every section: two cycles, the upper layer in three
// bars, the lower in two (one absent bar in the second cycle).
void FillMainCycles(CRimvoData& d)
{
	for (long s = SECTION_DAN; s <= SECTION_PIER; ++s)
	{
		d.RemoveRebarCycleBySection(s);
		for (long c = 0; c < 2; ++c)
		{
			_REBAR_CYCLE cy;
			cy.m_dArrJointUp = Values({3000.0 + 600.0 * c, 4000.0});
			cy.m_dArrValue1 = Values({19.0, 19.0, 19.0});
			cy.m_dArrValue3 = Values({1.0, 1.0, 1.0});
			cy.m_dArrJointDn = Values({5000.0 + 600.0 * c});
			cy.m_dArrValue2 = Values({16.0, 16.0});
			cy.m_dArrValue4 = Values({1.0, c == 1 ? 0.0 : 1.0});
			d.AddRebarCycleBySection(s, cy);
		}
	}
}

void FillBeryukCycles(CRimvoData& d, long nSpans)
{
	for (long pos = JONGBASEPOS_SLABCENTER; pos <= JONGBASEPOS_ONCB; ++pos)
	{
		d.RemoveRebarCycleByJongBasePos(pos);
		const CDPointArray gu = d.GetXyArrGuideLineForBeryukRebar(pos, TRUE);
		const CDPointArray gd = d.GetXyArrGuideLineForBeryukRebar(pos, FALSE);
		if (gu.GetSize() < 2 || gd.GetSize() < 2)
			continue;
		for (long c = 0; c < 2; ++c)
		{
			_REBAR_CYCLE cy;
			cy.m_dArrJointUp =
			    velmo_test::BeryukCycleLengths(gu.GetAt(gu.GetSize() - 1).x - gu.GetAt(0).x, nSpans);
			cy.m_dArrJointDn =
			    velmo_test::BeryukCycleLengths(gd.GetAt(gd.GetSize() - 1).x - gd.GetAt(0).x, nSpans);
			d.AddRebarCycleByJongBasePos(pos, cy);
		}
	}
}

// Runs every generator of the shapes and the skew ends.
void RunPass(CRimvoData& d)
{
	for (long s = SECTION_DAN; s <= SECTION_PIER; ++s)
		d.MakeShapeMainRebar(s);
	d.MakeShapeBeryukRebar();
	d.MakePlanMainRebarSkew();
	d.MakePlanSabogang();
}

// Every stored shape point and skew-end plan segment, in a fixed order.
std::vector<double> Sweep(CRimvoData& d)
{
	std::vector<double> v;
	auto shapes = [&](const std::vector<std::vector<_REBAR_SHAPE>>& store) {
		for (const auto& list : store)
			for (const _REBAR_SHAPE& s : list)
			{
				v.push_back(s.m_dValue);
				v.push_back(s.m_nValue1);
				for (INT_PTR k = 0; k < s.m_xyArrShape.GetSize(); ++k)
				{
					v.push_back(s.m_xyArrShape.GetAt(k).x);
					v.push_back(s.m_xyArrShape.GetAt(k).y);
				}
			}
	};
	for (const auto* p : {&d.m_arrRebarShapeDan, &d.m_arrRebarShapeCen, &d.m_arrRebarShapeJijum,
	                      &d.m_arrRebarShapeSkewStt, &d.m_arrRebarShapeSkewEnd, &d.m_arrRebarShapeJongLeft,
	                      &d.m_arrRebarShapeJongRight, &d.m_arrRebarShapeJongCenter, &d.m_arrRebarShapeJongLC,
	                      &d.m_arrRebarShapeJongRC, &d.m_arrRebarShapeJongOnCB})
		shapes(*p);
	for (int s = 0; s < 2; ++s)
		for (int w = 0; w < 3; ++w)
			for (int l = 0; l < 2; ++l)
				for (const auto* pList : {&d.m_arrRebarPlanSkew[s][w][l], &d.m_arrRebarPlanSabogang[s][w][l]})
					for (const _REBAR_PLAN& r : *pList)
						for (double x : {r.m_tvLine.m_v1.x, r.m_tvLine.m_v1.y, r.m_tvLine.m_v2.x, r.m_tvLine.m_v2.y})
							v.push_back(x);
	return v;
}

std::vector<std::string> NamesOf(const std::vector<_REBAR_SHAPE>& shapes)
{
	std::vector<std::string> out;
	for (const _REBAR_SHAPE& s : shapes)
		out.push_back(std::string(static_cast<const char*>(s.m_sName)));
	return out;
}

void CheckWholePass(CRimvoData& d)
{
	velmo_test::SetDeckBarInputs(d);
	FillMainCycles(d);
	FillBeryukCycles(d, 3);
	// Skew spacings as the spacing steps would leave them on a skewed deck.
	for (CDPointArray& a : d.m_arrCTCMainRebarSkew)
	{
		a.RemoveAll();
		a.Add(CDPoint(6.0, 125.0));
	}
	for (CDPointArray& a : d.m_arrCTCSabogang)
	{
		a.RemoveAll();
		a.Add(CDPoint(4.0, 150.0));
	}
	RunPass(d);
	const std::vector<double> first = Sweep(d);
	ASSERT_FALSE(first.empty());
	for (double x : first)
		ASSERT_TRUE(std::isfinite(x));
	for (long s = SECTION_DAN; s <= SECTION_PIER; ++s)
	{
		SCOPED_TRACE(s);
		EXPECT_EQ(d.GetNewRebarShapeArrBySection(s, 1, TRUE).size(), 3u);
		EXPECT_FALSE(d.GetNewRebarShapeArrBySection(s, 1, FALSE).empty());
	}
	EXPECT_EQ(d.m_arrRebarShapeJongCenter.size(), 2u);
	RunPass(d);
	EXPECT_EQ(Sweep(d), first);  // a second pass gives the same stores
}

class ShapeOnSampleBridge : public velmo_test::CDeckFixture
{
};
class ShapeOnSkewSampleBridge : public velmo_test::CSkewDeckFixture
{
};

TEST_F(ShapeOnSampleBridge, WholePassIsFiniteAndRepeatable)
{
	CheckWholePass(*m_pDeck);
	// Skew reinforcing bars also at a square end: five bar lines per list
	// (the alignment runs along x), 150 apart, each of one or more bars.
	for (int bStt = 0; bStt < 2; ++bStt)
		for (int bUpper = 0; bUpper < 2; ++bUpper)
			for (long w = -1; w <= 1; ++w)
			{
				SCOPED_TRACE(testing::Message() << bStt << bUpper << w);
				std::set<long> lines;
				for (const _REBAR_PLAN& r : *m_pDeck->GetSabogangArr(bStt, bUpper, w))
				{
					lines.insert(std::lround(r.m_tvLine.m_v1.x));
					lines.insert(std::lround(r.m_tvLine.m_v2.x));
				}
				ASSERT_EQ(lines.size(), 5u);
				EXPECT_EQ(*lines.rbegin() - *lines.begin(), 600);
			}
}

TEST_F(ShapeOnSkewSampleBridge, WholePassIsFiniteAndRepeatable)
{
	CheckWholePass(*m_pDeck);
	ASSERT_TRUE(m_pDeck->IsSkewStt());
	// The skew triangles get bars; the lower layer never a left half, the
	// upper never a right half.
	EXPECT_FALSE(m_pDeck->GetMainRebarArrAtSkew(TRUE, TRUE, 0)->empty());
	for (int bStt = 0; bStt < 2; ++bStt)
	{
		EXPECT_TRUE(m_pDeck->GetMainRebarArrAtSkew(bStt, FALSE, -1)->empty());
		EXPECT_TRUE(m_pDeck->GetMainRebarArrAtSkew(bStt, TRUE, 1)->empty());
	}
	// Every skew-triangle bar lies on the slab side of its cut line (the
	// block-out edge for the upper layer, the slab end for the lower).
	const CRimvoBridge* pLink = m_pDeck->GetBridgeLink();
	for (int bStt = 0; bStt < 2; ++bStt)
		for (int bUpper = 0; bUpper < 2; ++bUpper)
		{
			CDPoint cut[4], far[4];
			ASSERT_TRUE(pLink->GetXySss(bUpper ? (bStt ? 2 : 10) : (bStt ? 1 : 9), cut));
			ASSERT_TRUE(pLink->GetXySss(bStt ? 9 : 1, far));
			const CDPoint dir = cut[3] - cut[0];
			auto side = [&](CDPoint q) {
				const CDPoint r = q - cut[0];
				return (dir.x * r.y - dir.y * r.x) / std::sqrt(dir.x * dir.x + dir.y * dir.y);
			};
			const double inward = side((far[0] + far[3]) / 2.0);
			for (long w = -1; w <= 1; ++w)
				for (const _REBAR_PLAN& r : *m_pDeck->GetMainRebarArrAtSkew(bStt, bUpper, w))
					for (CDPoint q : {CDPoint(r.m_tvLine.m_v1.x, r.m_tvLine.m_v1.y),
					                  CDPoint(r.m_tvLine.m_v2.x, r.m_tvLine.m_v2.y)})
						EXPECT_GT(side(q) * (inward > 0.0 ? 1.0 : -1.0), -1e-3);
		}
	// Skew section laps shrink by the end's |y| (sin 60 degrees): the upper
	// type-3 D19 lap of 1190 becomes 1030.6 at each joint.
	const auto up = m_pDeck->GetNewRebarShapeArrBySection(SECTION_SKEW_STT, 0, TRUE);
	ASSERT_EQ(up.size(), 3u);
	const CDPointArray& a = up[0].m_xyArrShape;
	const CDPointArray& b = up[1].m_xyArrShape;
	EXPECT_NEAR(a.GetAt(a.GetSize() - 1).x - b.GetAt(0).x, 1190.0 * std::sin(60.0 * 3.14159265358979323846 / 180.0),
	            0.05);
}

TEST_F(ShapeOnSampleBridge, HaunchedGeneralSectionNamesTheGirderBars)
{
	m_pDM->GetBridge()->m_dSlab[3] = 50.0;  // haunch height
	ASSERT_TRUE(m_pDeck->IsBridgeHasSlabHunch());
	velmo_test::SetDeckBarInputs(*m_pDeck);
	FillMainCycles(*m_pDeck);
	m_pDeck->MakeShapeMainRebar(SECTION_CEN);
	const auto dn = m_pDeck->GetNewRebarShapeArrBySection(SECTION_CEN, 0, FALSE);
	EXPECT_EQ(NamesOf(dn), (std::vector<std::string>{"좌측거더상면", "G1상면", "가로보상부전체", "G2상면", "우측거더상면"}));
	for (size_t i = 1; i < dn.size(); ++i)
	{
		const CDPointArray& p = dn[i - 1].m_xyArrShape;
		const CDPointArray& q = dn[i].m_xyArrShape;
		EXPECT_LE(p.GetAt(0).x + p.GetAt(p.GetSize() - 1).x, q.GetAt(0).x + q.GetAt(q.GetSize() - 1).x);
	}
	// Two lower bars in the cycle: the first two bars take them, the rest
	// the centre lower diameter.
	ASSERT_EQ(dn.size(), 5u);
	EXPECT_DOUBLE_EQ(dn[0].m_dValue, 16.0);
	EXPECT_DOUBLE_EQ(dn[4].m_dValue, m_pDeck->GetRebarDiaBySection(SECTION_CEN, 2, 0, 0));
	for (const _REBAR_SHAPE& s : dn)
		for (INT_PTR k = 0; k < s.m_xyArrShape.GetSize(); ++k)
			EXPECT_TRUE(std::isfinite(s.m_xyArrShape.GetAt(k).x) && std::isfinite(s.m_xyArrShape.GetAt(k).y));
}

// The generated stores travel in the deck archive unchanged.
TEST_F(ShapeOnSkewSampleBridge, GeneratedStoresRoundTripThroughTheArchive)
{
	CheckWholePass(*m_pDeck);
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { m_pDeck->Serialize(ar); });
	CRimvoData copy(nullptr);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { copy.Serialize(ar); });
	EXPECT_EQ(Sweep(copy), Sweep(*m_pDeck));
	for (long s = SECTION_DAN; s <= SECTION_PIER; ++s)
		EXPECT_EQ(copy.GetRebarCycleSuBySection(s), m_pDeck->GetRebarCycleSuBySection(s));
}

// The bar schedule reads the generated shapes: every row it makes from
// them has a count above 0 and whole-millimetre lengths.
TEST_F(ShapeOnSampleBridge, ScheduleReadsTheGeneratedShapes)
{
	CheckWholePass(*m_pDeck);
	m_pDeck->CalcCTCMainRebar();
	m_pDeck->MakeRebarJewon();
	ASSERT_GT(m_pDeck->m_arrRebarJewon.GetSize(), 0);
	for (INT_PTR i = 0; i < m_pDeck->m_arrRebarJewon.GetSize(); ++i)
	{
		const CRebar* pRB = m_pDeck->m_arrRebarJewon.GetAt(i);
		SCOPED_TRACE(static_cast<const char*>(pRB->m_sDescription));
		EXPECT_GT(pRB->m_nEa, 0);
		for (double len : {pRB->m_dLengthA, pRB->m_dLengthB, pRB->m_dLengthC, pRB->m_dLengthD})
			EXPECT_EQ(len, std::round(len));
	}
}
}  // namespace rimvo_shape_bridge_test
