// Main bars in plan and the bars under the expansion joints, on the square
// sample bridge with hand-made cycles and shapes.

#include "VelmoData/bridge/DeckBridgeLink.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"

#include <gtest/gtest.h>

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace rimvo_plan_main_test
{
CDPoint P(const CVector& v)
{
	return CDPoint(v.x, v.y);
}

double Dist(CDPoint a, CDPoint b)
{
	return (a - b).GetLength();
}

// Hand-made spacings, cycles and shapes for the plan walk: ten spacings of
// 125 on every line, two cycles in the end and the general section, each
// with one bar across the lines, one beyond the right line and one not placed.
template <class Fixture>
class PlanMainBarsOn : public Fixture
{
protected:
	void SetUp() override
	{
		Fixture::SetUp();
		CRimvoData* pDeck = this->m_pDeck;
		pDeck->m_bInstallMainRebarAtBlockOut = 1;
		pDeck->m_dLengthDanbuStt = 400.0;
		pDeck->m_dLengthDanbuEnd = 300.0;
		m_dL = pDeck->GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
		m_dR = pDeck->GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
		for (int i = 0; i < 6; ++i)
		{
			pDeck->m_arrCTCMainRebar[i].RemoveAll();
			pDeck->m_arrCTCMainRebar[i].Add(CDPoint(10, 125.0));
		}
		for (long nSection : {SECTION_DAN, SECTION_CEN})
		{
			pDeck->RemoveRebarCycleBySection(nSection);
			pDeck->RemoveRebarShapeBySection(nSection);
			for (int c = 0; c < 2; ++c)
			{
				pDeck->AddRebarCycleBySection(nSection, _REBAR_CYCLE());
				CRimvoData::ShapeList shapes;
				for (int bUpper = 0; bUpper < 2; ++bUpper)
				{
					shapes.push_back(Shape(m_dL - 100.0, m_dR + 100.0, bUpper, 1));
					// Wholly beyond the right line, and one not placed.
					shapes.push_back(Shape(m_dR + 500.0, m_dR + 900.0, bUpper, 1));
					shapes.push_back(Shape(m_dL, m_dR, bUpper, 0));
				}
				pDeck->AddRebarShapeArrAtSection(nSection, shapes);
			}
		}
	}
	static _REBAR_SHAPE Shape(double x0, double x1, int bUpper, int bPlaced)
	{
		_REBAR_SHAPE s;
		s.m_xyArrShape.Add(CDPoint(x0, -60.0));
		s.m_xyArrShape.Add(CDPoint(x1, -60.0));
		s.m_bUpper = bUpper;
		s.m_nValue1 = bPlaced;
		s.m_sName = bUpper ? "상부1" : "하부1";
		s.m_dValue = 19.0;
		return s;
	}
	double m_dL = 0.0, m_dR = 0.0;
};
using PlanMainBars = PlanMainBarsOn<velmo_test::CDeckFixture>;
using PlanMainBarsSkew = PlanMainBarsOn<velmo_test::CSkewDeckFixture>;

TEST_F(PlanMainBars, OneRecordPerBarZonesAndCyclesInTurn)
{
	m_pDeck->MakePlanMainRebar();
	const long nStt = m_pDeck->GetRebarSuAtDanbu(TRUE, TRUE);
	const long nEnd = m_pDeck->GetRebarSuAtDanbu(TRUE, FALSE);
	ASSERT_GT(nStt, 0);
	ASSERT_GT(nEnd, 0);
	ASSERT_LT(nStt + nEnd, 11);
	for (long nWidth = -1; nWidth <= 1; ++nWidth)
	{
		SCOPED_TRACE(nWidth);
		const std::vector<_REBAR_PLAN>& list = *m_pDeck->GetMainRebarArr(TRUE, nWidth);
		// 10 spacings: 11 bars, one record each (the others lie outside the
		// lines or are not placed).
		ASSERT_EQ(list.size(), 11u);
		for (size_t z = 0; z < list.size(); ++z)
		{
			const _REBAR_PLAN& r = list[z];
			EXPECT_EQ(r.m_tvLine.m_v1.z, static_cast<double>(z));
			const long zone = static_cast<long>(z) < nStt ? -1 : (static_cast<long>(z) >= 11 - nEnd ? 1 : 0);
			EXPECT_EQ(r.m_nZone, zone) << z;
			const long j = zone == -1 ? z : (zone == 0 ? z - nStt : z - (11 - nEnd));
			EXPECT_EQ(r.m_nCycle, j % 2) << z;
			EXPECT_EQ(r.m_nShape, 0);
			EXPECT_EQ(r.m_sName, CString("상부1"));
		}
		// Neighbouring bars lie 125 apart along the lines.
		EXPECT_NEAR(Dist(P(list[1].m_tvLine.m_v1), P(list[0].m_tvLine.m_v1)), 125.0, 1e-3);
	}
	// Full-width bars run between the side lines, half bars to the centre.
	const double W = m_dR - m_dL;
	const _REBAR_PLAN& full = (*m_pDeck->GetMainRebarArr(TRUE, 0))[3];
	const _REBAR_PLAN& left = (*m_pDeck->GetMainRebarArr(TRUE, -1))[3];
	const _REBAR_PLAN& right = (*m_pDeck->GetMainRebarArr(TRUE, 1))[3];
	EXPECT_NEAR(Dist(P(full.m_tvLine.m_v1), P(full.m_tvLine.m_v2)), W, 1e-3);
	EXPECT_NEAR(Dist(P(left.m_tvLine.m_v1), P(left.m_tvLine.m_v2)), W / 2.0, 1e-3);
	EXPECT_NEAR(Dist(P(right.m_tvLine.m_v1), P(right.m_tvLine.m_v2)), W / 2.0, 1e-3);
	EXPECT_NEAR(Dist(P(left.m_tvLine.m_v2), P(right.m_tvLine.m_v1)), 0.0, 1e-3);
	EXPECT_NEAR(Dist(P(full.m_tvLine.m_v1), P(left.m_tvLine.m_v1)), 0.0, 1e-3);
	// The lower layer runs from the right line to the left one.
	const _REBAR_PLAN& lower = (*m_pDeck->GetMainRebarArr(FALSE, 0))[3];
	EXPECT_EQ(lower.m_sName, CString("하부1"));
	EXPECT_NEAR(Dist(P(lower.m_tvLine.m_v2), P(full.m_tvLine.m_v1)), 0.0, 1e-3);
	EXPECT_NEAR(Dist(P(lower.m_tvLine.m_v1), P(full.m_tvLine.m_v2)), 0.0, 1e-3);
}

TEST_F(PlanMainBars, FirstBarAtCoverPlusBlockOut)
{
	m_pDeck->m_bInstallMainRebarAtBlockOut = 0;
	m_pDeck->MakePlanMainRebar();
	CRimvoBridge* p = m_pDeck->GetBridgeLink();
	const CLineInfo* pLine = p->GetLine();
	const double sL = m_pDeck->GetStationMainRebarPos(TRUE, -1);
	const double first = m_pDeck->GetWidthBlockOut(TRUE, 1) + m_pDeck->GetLengthCoverSd(TRUE, 1);
	const CDPoint want = pLine->GetXyLineDis(pLine->GetStationByDisLength(sL, first, m_dL), m_dL);
	EXPECT_NEAR(Dist(P((*m_pDeck->GetMainRebarArr(TRUE, 0))[0].m_tvLine.m_v1), want), 0.0, 1e-3);
	// The lower layer never takes the block-out width.
	const CDPoint wantDn =
	    pLine->GetXyLineDis(pLine->GetStationByDisLength(sL, m_pDeck->GetLengthCoverSd(TRUE, 1), m_dL), m_dL);
	EXPECT_NEAR(Dist(P((*m_pDeck->GetMainRebarArr(FALSE, 0))[0].m_tvLine.m_v2), wantDn), 0.0, 1e-3);
}

TEST_F(PlanMainBars, UnequalListsStopAndKeepWhatWasMade)
{
	m_pDeck->m_arrCTCSinchuk.RemoveAll();
	m_pDeck->m_arrCTCSinchuk.Add(CDPoint(2, 150.0));
	m_pDeck->MakePlanMainRebar();
	const size_t nSinchuk = m_pDeck->GetMainRebarArrUnderSinChuk(TRUE, 0)->size();
	ASSERT_GT(nSinchuk, 0u);
	m_pDeck->m_arrCTCMainRebar[3].RemoveAll();
	m_pDeck->m_arrCTCMainRebar[3].Add(CDPoint(9, 125.0));  // lower left one short
	m_pDeck->m_arrCTCSinchuk.Add(CDPoint(5, 100.0));
	m_pDeck->MakePlanMainRebar();
	EXPECT_EQ(m_pDeck->GetMainRebarArr(TRUE, 1)->size(), 11u);
	for (long nWidth = -1; nWidth <= 1; ++nWidth)
		EXPECT_TRUE(m_pDeck->GetMainRebarArr(FALSE, nWidth)->empty());
	EXPECT_EQ(m_pDeck->GetMainRebarArrUnderSinChuk(TRUE, 0)->size(), nSinchuk);
}

TEST_F(PlanMainBars, ExpansionJointBarsAtCoverAndEachSpacing)
{
	m_pDeck->m_arrCTCSinchuk.RemoveAll();
	m_pDeck->m_arrCTCSinchuk.Add(CDPoint(2, 150.0));
	m_pDeck->m_arrCTCSinchuk.Add(CDPoint(0, 100.0));
	m_pDeck->MakePlanUnderSinchuk();
	for (int bStt = 0; bStt < 2; ++bStt)
		for (long nWidth = -1; nWidth <= 1; ++nWidth)
		{
			SCOPED_TRACE(testing::Message() << bStt << " " << nWidth);
			const std::vector<_REBAR_PLAN>& list = *m_pDeck->GetMainRebarArrUnderSinChuk(bStt, nWidth);
			ASSERT_EQ(list.size(), 3u);
			EXPECT_EQ(list[0].m_nZone, bStt ? -1 : 1);
			EXPECT_NEAR(Dist(P(list[1].m_tvLine.m_v1), P(list[0].m_tvLine.m_v1)), 150.0, 1e-3);
			EXPECT_NEAR(Dist(P(list[2].m_tvLine.m_v1), P(list[0].m_tvLine.m_v1)), 300.0, 1e-3);
			const double want = nWidth == 0 ? m_dR - m_dL : (m_dR - m_dL) / 2.0;
			EXPECT_NEAR(Dist(P(list[0].m_tvLine.m_v1), P(list[0].m_tvLine.m_v2)), want, 1e-3);
		}
}

// The live bridge as on a curve: the slab-end line moved along the girder
// turns by 1/4,000 of a radian per millimetre.
class CTurningEndLink : public CDeckBridgeLink
{
public:
	using CDeckBridgeLink::CDeckBridgeLink;
	CDPoint GetAAAByDis(long nG, long nKind, double dDis) const override
	{
		const CDPoint v = GetAAA(nG, nKind);
		const double t = dDis / 4000.0;
		return CDPoint(v.x * std::cos(t) - v.y * std::sin(t), v.x * std::sin(t) + v.y * std::cos(t));
	}
};

TEST_F(PlanMainBars, ExpansionJointBarsTakeTheSlabEndDirectionAtTheirOwnDistance)
{
	auto pLink = std::make_shared<CTurningEndLink>(m_pDM.get());
	m_pDeck->SetBridgeLink(pLink);
	m_pDeck->m_arrCTCSinchuk.RemoveAll();
	m_pDeck->m_arrCTCSinchuk.Add(CDPoint(2, 150.0));
	m_pDeck->MakePlanUnderSinchuk();
	const CLineInfo* pLine = pLink->GetLine();
	ASSERT_NE(pLine, nullptr);
	for (int bStt = 0; bStt < 2; ++bStt)
	{
		SCOPED_TRACE(bStt ? "slab start" : "slab end");
		const long nKind = bStt ? 1 : 9;
		const double c = m_pDeck->GetLengthCoverSd(bStt, 1) * (bStt ? 1.0 : -1.0);
		const std::vector<_REBAR_PLAN>& list = *m_pDeck->GetMainRebarArrUnderSinChuk(bStt, 0);
		ASSERT_EQ(list.size(), 3u);
		// The first bar: the girder point at the cover, along the end line there.
		const CDPoint first = pLink->GetXyGirderDis(-1, pLink->GetSSS(-1, nKind, c), m_dL, pLink->GetAAAByDis(-1, nKind, c));
		EXPECT_NEAR(Dist(P(list[0].m_tvLine.m_v1), first), 0.0, 1e-6);
		for (size_t q = 1; q < 3; ++q)
		{
			const double D = (bStt ? 150.0 : -150.0) * static_cast<double>(q) + c;
			const double t = pLine->GetStationByScInLine(pLink->GetSSS(-1, nKind, D), m_dL, pLink->GetAAAByDis(-1, nKind, D), 0.0);
			EXPECT_NEAR(Dist(P(list[q].m_tvLine.m_v1), pLine->GetXyLineDis(t, m_dL)), 0.0, 1e-6) << q;
		}
	}
}

TEST_F(PlanMainBars, WithoutBridgeNothingChanges)
{
	m_pDeck->MakePlanMainRebar();
	m_pDeck->m_pDB = nullptr;
	m_pDeck->MakePlanMainRebar();
	m_pDeck->MakePlanUnderSinchuk();
	m_pDeck->m_pDB = m_pDM->GetBridge();
	EXPECT_EQ(m_pDeck->GetMainRebarArr(TRUE, 0)->size(), 11u);
}
// A start turned to 60 degrees: the first bar of every width part lies
// square to the alignment, all at one station, the cover beyond the corner
// of the start line that lies farther into the slab, so no bar end pokes out
// of the slab.
TEST_F(PlanMainBarsSkew, FirstBarsLieSquareBeyondTheFartherCorner)
{
	ASSERT_TRUE(m_pDeck->IsSkewStt());
	m_pDeck->MakePlanMainRebar();
	const CLineInfo* pLine = m_pDeck->GetBridgeLink()->GetLine();
	const double sFar = std::max(m_pDeck->GetStationMainRebarPos(TRUE, -1), m_pDeck->GetStationMainRebarPos(TRUE, 1));
	const double want = pLine->GetStationByDisLength(sFar, m_pDeck->GetLengthCoverSd(TRUE, 1), m_dL);
	ASSERT_GT(want, sFar);
	for (long nWidth = -1; nWidth <= 1; ++nWidth)
	{
		SCOPED_TRACE(nWidth);
		const std::vector<_REBAR_PLAN>& list = *m_pDeck->GetMainRebarArr(TRUE, nWidth);
		ASSERT_FALSE(list.empty());
		for (const CVector& v : {list[0].m_tvLine.m_v1, list[0].m_tvLine.m_v2})
		{
			double t = 0.0;
			pLine->GetStationMatchByXyAndAngle(P(v), CDPoint(0.0, 1.0), t, 0.0);
			EXPECT_NEAR(t, want, 1e-3);
		}
	}
}
}  // namespace rimvo_plan_main_test
