// Girder queries on the sample bridge: flange sizes by station, the slab
// underside and haunch outline, distances and slopes between girders,
// member counts, cross-beam geometry, plate lengths and station lists, and
// pressing a flag's Bx list.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/Vector.h>
#include "common/geometry/VectorArray.h"

#include <cmath>
#include <algorithm>
#include <string>
#include <functional>
#include "common/geometry/GeoConst.h"

using namespace velmo_test;

namespace
{
using geo::kSquare;

// Plate segments of a fixture girder: upper flange 400 x 14 up to the
// splice at 34,000, then 500 x 20; lower flange 600 x 22; web 10.
void FillPlates(CPlateGirderApp* pGir, CPlateBasicIndex* pSplice)
{
	pSplice->AddFlag(BX_UPPERFLANGE);
	pGir->MakeFactChain(2, 0);
	pGir->MakeFactChain(1, 1);
	pGir->MakeFactChain(1, 2);
	for (long nRow = 0; nRow < 3; ++nRow)
		pGir->SetLKPOS(nRow);
	const double kWidth[4] = {400.0, 500.0, 600.0, 0.0};
	const double kThick[4] = {14.0, 20.0, 22.0, 10.0};
	CPlateFactChain* p[4] = {pGir->GetFactChain(0, 0), pGir->GetFactChain(0, 1), pGir->GetFactChain(1, 0), pGir->GetFactChain(2, 0)};
	for (int i = 0; i < 4; ++i)
	{
		p[i]->m_dWidth = kWidth[i];
		p[i]->m_dThick = kThick[i];
	}
	pGir->SetPOSAndEachPointer();
}

class CGirderQueryFixture : public CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		for (long g = 0; g < kFixtureGirders; ++g)
			FillPlates(Girder(g), BxAt(g, 34000.0));
	}
};
}  // namespace

// Two projects open: the girder reads the options of its own project, not
// those of the project opened after it.  Each case sets an option of this
// project to one value and of the other project to another value that
// would change the answer.
TEST_F(CGirderQueryFixture, AGirderReadsItsOwnProjectsOptions)
{
	CPlateGirderApp* pGir = Girder(0);
	CPlateBasicIndex* pBx = BxAt(0, 36000.0);
	struct Case
	{
		const char* sName;
		std::function<void(CGlobarOption*, long)> set;
		long nOwn, nOther;
		std::function<double()> measure;
	};
	const Case kCases[] = {
	    {"height basis", [](CGlobarOption* p, long v) { p->SetDesignHeigtBase(v); }, 1, 2,
	     [&] { return pGir->GetThickFlangeByBase(36000.0, TRUE); }},
	    {"fillet weld rule", [](CGlobarOption* p, long v) { p->SetDesignDimensionOfFilletWeld(v); }, 0, 3,
	     [&] { return pGir->GetSizeWeldFillet(pBx, 0, 2, 0); }},
	    {"expansion joint", [](CGlobarOption* p, long v) { p->SetSttExpansionJointWidth(static_cast<double>(v)); }, 0, 80,
	     [&] { return pGir->GetSSS(OFF_STT_EXPJOINT, 0.0); }},
	};
	for (const Case& c : kCases)
	{
		c.set(DM()->GetOwnGlobalOption(), c.nOther);
		const double dByOther = c.measure();
		c.set(DM()->GetOwnGlobalOption(), c.nOwn);
		const double dOwn = c.measure();
		if (dOwn == dByOther)
		{
			ADD_FAILURE() << c.sName << ": the case does not tell the options apart";
			continue;
		}
		CDataManage other;
		c.set(other.GetOwnGlobalOption(), c.nOther);
		ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
		EXPECT_DOUBLE_EQ(c.measure(), dOwn) << c.sName;
	}
}

TEST_F(CGirderQueryFixture, FlangeWidthAndThicknessInForceAtAStation)
{
	CPlateGirderApp* pGir = Girder(1);
	struct Case
	{
		double dSta;
		BOOL bOwn;
		double dWidth, dThick;
	};
	// Before the first change the first segment; on the change the own link
	// gives the segment that starts there and the covering one the one
	// that ends there; beyond the girder end the last segment.
	const Case kCases[] = {{5000.0, TRUE, 400.0, 14.0}, {20000.0, TRUE, 400.0, 14.0}, {34000.0, TRUE, 500.0, 20.0},
		{34000.0, FALSE, 400.0, 14.0}, {50000.0, TRUE, 500.0, 20.0}, {120000.0, TRUE, 500.0, 20.0}};
	for (const Case& c : kCases)
	{
		EXPECT_DOUBLE_EQ(pGir->GetWidthOnStation(c.dSta, TRUE, c.bOwn), c.dWidth) << c.dSta << " " << c.bOwn;
		EXPECT_DOUBLE_EQ(pGir->GetThickOnStation(c.dSta, TRUE, c.bOwn), c.dThick) << c.dSta << " " << c.bOwn;
	}
	EXPECT_DOUBLE_EQ(pGir->GetThickOnStation(60000.0, FALSE), 22.0);
	// Outstand beyond the web face: half the flange less half the web.
	EXPECT_DOUBLE_EQ(pGir->GetLengthSharpOnBx(BxAt(1, 25000.0), TRUE), 200.0 - 5.0);
	EXPECT_DOUBLE_EQ(pGir->GetLengthSharpOnBx(BxAt(1, 60000.0), FALSE), 300.0 - 5.0);
	EXPECT_DOUBLE_EQ(pGir->GetLengthSharpOnBx(nullptr, TRUE), 0.0);

	// A girder without segments answers the default flange sizes.
	CPlateGirderApp* pBare = Bridge()->GetGirder(-1);
	EXPECT_DOUBLE_EQ(pBare->GetThickOnStation(50000.0, TRUE), pBare->GetValueBasicDefault("FLANGE_T"));
	EXPECT_DOUBLE_EQ(pBare->GetWidthOnStation(50000.0, FALSE), pBare->GetValueBasicDefault("FLANGE_W"));
}

TEST_F(CGirderQueryFixture, WebDepthIsTheHeightLessTheIncludedFlangesOfTheSegments)
{
	// The fixture's heights include both flanges: 2100 at support 1.
	CPlateGirderApp* pGir = Girder(0);
	EXPECT_DOUBLE_EQ(pGir->GetThickFlangeByBase(30000.0, TRUE), 14.0);
	EXPECT_DOUBLE_EQ(pGir->GetThickFlangeByBase(36000.0, TRUE), 20.0);
	EXPECT_DOUBLE_EQ(pGir->GetThickFlangeByBase(36000.0, FALSE), 22.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByJijum(1, 1), 2100.0 - 20.0 - 22.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(41000.0, 0.0, kSquare, 1, 0), 2100.0 - 20.0 - 22.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(26000.0, 0.0, kSquare, 1, 0), 2100.0 - 14.0 - 22.0);
	// A basis without the upper flange leaves it out.
	DM()->GetOwnGlobalOption()->SetDesignHeigtBase(2);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(41000.0, 0.0, kSquare, 1, 0), 2100.0 - 22.0);
}

TEST_F(CGirderQueryFixture, SlabUndersideAndHaunchOutline)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateGirderApp* pRight = Girder(2);
	CDararIzidurApp* pBridge = Bridge();
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	pBridge->m_dSlab[7] = 100.0;  // haunch extension beyond the widest flange

	// The slab underside over the girder: the lower slab height beside the
	// widest flange and its extension, less pavement and slab.
	const double w = 250.0 + 100.0;
	const double e = std::min(pBridge->GetHeightSlabFromRoadCenterDom(pBx, -1500.0 - w), pBridge->GetHeightSlabFromRoadCenterDom(pBx, -1500.0 + w)) -
					 (pBridge->GetThickPave() + pBridge->m_dSlab[1]);
	EXPECT_DOUBLE_EQ(pGir->GetElevation(pBx), e);
	EXPECT_DOUBLE_EQ(pGir->GetElevation(pBx, 123.0), e);

	// Without the flange thickness and without a haunch height.
	CDPoint h[10];
	pGir->GetHunchXyDom(pBx, h, 0, 0, 0);
	EXPECT_DOUBLE_EQ(h[0].x, -1500.0 - 250.0 - 100.0);
	EXPECT_DOUBLE_EQ(h[1].x, -1500.0 - 200.0);
	EXPECT_DOUBLE_EQ(h[2].x, -1500.0 + 200.0);
	EXPECT_DOUBLE_EQ(h[3].x, -1500.0 + 250.0 + 100.0);
	for (int i = 0; i < 4; ++i)
		EXPECT_DOUBLE_EQ(h[i].y, e) << i;
	EXPECT_EQ(h[4], h[3]);
	EXPECT_EQ(h[5], h[6]);
	CPlateBasicIndex* pBxR = BxAt(2, 25000.0);
	EXPECT_DOUBLE_EQ(h[6].x, 1500.0 - 350.0);
	EXPECT_DOUBLE_EQ(h[7].x, 1500.0 - 200.0);
	EXPECT_DOUBLE_EQ(h[9].x, 1500.0 + 350.0);
	EXPECT_DOUBLE_EQ(h[7].y, pRight->GetElevation(pBxR));

	// The flange thickness switch lowers every point by the included
	// upper flange; with the height on the upper side nothing moves.
	CDPoint t[10];
	pGir->GetHunchXyDom(pBx, t, 1, 0, 0);
	for (int i = 0; i < 10; ++i)
		EXPECT_DOUBLE_EQ(t[i].y, h[i].y - 14.0) << i;
	// A second project opened beside this one keeps its own basis: each
	// bridge's outline follows its own project's height basis.
	{
		CDataManage other;
		ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
		other.GetOwnGlobalOption()->SetDesignHeigtBase(0);
		pGir->GetHunchXyDom(pBx, t, 1, 0, 0);
		for (int i = 0; i < 10; ++i)
			EXPECT_DOUBLE_EQ(t[i].y, h[i].y - 14.0) << "beside another project, " << i;
		other.GetOwnGlobalOption()->SetDesignHeigtBase(DM()->GetOwnGlobalOption()->GetDesignHeigtBase());
		DM()->GetOwnGlobalOption()->SetDesignHeigtBase(0);
		pGir->GetHunchXyDom(pBx, t, 1, 0, 0);
		for (int i = 0; i < 10; ++i)
			EXPECT_DOUBLE_EQ(t[i].y, h[i].y) << "own basis beside another project, " << i;
	}
	DM()->GetOwnGlobalOption()->SetDesignHeigtBase(0);
	pGir->GetHunchXyDom(pBx, t, 1, 0, 0);
	for (int i = 0; i < 10; ++i)
		EXPECT_DOUBLE_EQ(t[i].y, h[i].y) << i;

	// A haunch height lets the slope rise 1 : k from the haunch foot to the
	// slab underside.
	pBridge->m_dSlab[3] = 50.0;
	pBridge->m_dSlab[4] = 3.0;
	pGir->GetHunchXyDom(pBx, h, 0, 0, 0);
	EXPECT_GT(h[4].x, h[3].x);
	EXPECT_NEAR((h[4].y - h[3].y) / (h[4].x - h[3].x), 1.0 / 3.0, 1e-9);
	EXPECT_LT(h[5].x, h[6].x);
	EXPECT_NEAR((h[5].y - h[6].y) / (h[6].x - h[5].x), 1.0 / 3.0, 1e-9);

	// The last girder has no neighbour: points 5 to 9 stay at the origin.
	Girder(3)->GetHunchXyDom(BxAt(3, 25000.0), h, 1, 0, 0);
	EXPECT_DOUBLE_EQ(h[1].x, 4500.0 - 200.0);
	for (int i = 5; i < 10; ++i)
		EXPECT_EQ(h[i], CDPoint(0.0, 0.0)) << i;
}

TEST_F(CGirderQueryFixture, HaunchOutlineAtTheSlabEndsTakesTheNeighboursSlabEnd)
{
	// The right neighbour's slab ends stand elsewhere than its girder ends:
	// its slab starts at its splice at 34,000 (upper flange 500 from there
	// on) and ends at its cross beam at 25,000 (flange 400).  At this
	// girder's slab ends, which carry no cross member, the outline takes the
	// neighbour's flange at its slab end, not at the same station.
	CPlateGirderApp* pRight = Girder(2);
	BxAt(2, kFixtureGirderStt)->SetState(BX_STT_SLAB, FALSE);
	BxAt(2, 34000.0)->SetState(BX_STT_SLAB, TRUE);
	BxAt(2, kFixtureGirderEnd)->SetState(BX_END_SLAB, FALSE);
	BxAt(2, 25000.0)->SetState(BX_END_SLAB, TRUE);
	ASSERT_DOUBLE_EQ(pRight->GetWidthOnStation(kFixtureGirderStt, TRUE, TRUE), 400.0);
	ASSERT_DOUBLE_EQ(pRight->GetWidthOnStation(kFixtureGirderEnd, TRUE, TRUE), 500.0);
	struct Case
	{
		double dSta;
		double dWidthRight;
	};
	const Case kCases[] = {{kFixtureGirderStt, 500.0}, {kFixtureGirderEnd, 400.0},
	                       // Elsewhere the neighbour's Bx at the same station.
	                       {34000.0, 500.0}};
	for (const Case& c : kCases)
	{
		CDPoint h[10];
		Girder(1)->GetHunchXyDom(BxAt(1, c.dSta), h, 0, 0, 0);
		EXPECT_DOUBLE_EQ(h[7].x, 1500.0 - c.dWidthRight / 2.0) << c.dSta;
		EXPECT_DOUBLE_EQ(h[8].x, 1500.0 + c.dWidthRight / 2.0) << c.dSta;
	}
}

TEST_F(CGirderQueryFixture, DistancesAndSlopesToTheNextGirder)
{
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	CPlateGirderApp* pGir = Girder(1);
	EXPECT_DOUBLE_EQ(pGir->GetDisGirderToGirder(pBx), 3000.0);
	EXPECT_NEAR(pGir->GetDisPlanPlateWebToWeb(pBx), 3000.0 - 10.0, 1e-6);
	EXPECT_NEAR(pGir->GetDisFrontPlateWebToWeb(pBx), 3000.0 - 10.0, 1e-6);
	EXPECT_NEAR(pGir->GetDisCRSttToCREndReal(pBx, 0), 3000.0, 1e-6);
	const double dz = Girder(2)->GetElevationFlangeCamber(25000.0, 0.0, kSquare, TRUE) - pGir->GetElevationFlangeCamber(25000.0, 0.0, kSquare, TRUE);
	EXPECT_NEAR(pGir->GetDisCRSttToCREndReal(pBx, 1), std::sqrt(3000.0 * 3000.0 + dz * dz), 1e-6);

	// The cross-beam top runs from this girder's flange edge less its drop
	// to the neighbour's.
	CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
	ASSERT_NE(pCr, nullptr);
	pCr->m_LH = 100.0;
	pCr->m_RH = 160.0;
	pCr->m_X = 250.0;
	CDPoint h[10];
	pGir->GetHunchXyDom(pBx, h, 1, 0, 0);
	const CDPoint l(h[2].x - 195.0, h[2].y - 100.0), r(h[7].x + 195.0, h[7].y - 160.0);
	EXPECT_NEAR(pGir->GetGiulCrossBeam(pBx), (r.y - l.y) / (r.x - l.x), 1e-12);
	CDPoint P[10];
	pCr->GetCrossXyDom(P);
	EXPECT_NEAR(pGir->GetGiulCrossBeamCenter(pBx), (P[4].y - P[3].y) / (P[4].x - P[3].x), 1e-12);
	ASSERT_GT((P[3] - P[2]).GetLength(), 0.0);
	EXPECT_NEAR(pGir->GetGiulPlateCrossGusset(pBx), (P[3].y - P[2].y) / (P[3] - P[2]).GetLength(), 1e-12);

	// The last girder: no neighbour, no distance and no slopes.
	CPlateBasicIndex* pLast = BxAt(3, 25000.0);
	EXPECT_EQ(Girder(3)->GetDisGirderToGirder(pLast), 0.0);
	EXPECT_EQ(Girder(3)->GetDisPlanPlateWebToWeb(pLast), 0.0);
	EXPECT_EQ(Girder(3)->GetDisCRSttToCREndReal(pLast, 1), 0.0);
	EXPECT_EQ(Girder(3)->GetGiulCrossBeam(pLast), 0.0);
	EXPECT_EQ(Girder(3)->GetGiulCrossBeamCenter(pLast), 0.0);
}

TEST_F(CGirderQueryFixture, MemberCountsAndTheBxOfTheNthMember)
{
	CPlateGirderApp* pGir = Girder(0);
	// Sections at 10,000 and 110,000 are type A, at the piers type P.
	EXPECT_EQ(pGir->GetQtyCrossBeamVBracing(), 7);
	EXPECT_EQ(pGir->GetQtyCrossBeamOnly(), 7);
	EXPECT_EQ(pGir->GetQtyVBracingOnly(), 0);
	EXPECT_EQ(pGir->GetQtyCrossAType(), 2);
	EXPECT_EQ(pGir->GetQtyCrossPType(), 2);
	EXPECT_EQ(pGir->GetQtyCrossBType(), 0);
	EXPECT_EQ(pGir->GetQtyHGusset(), 0);
	EXPECT_EQ(pGir->GetBxATypeByNo(0), BxAt(0, 10000.0));
	EXPECT_EQ(pGir->GetBxATypeByNo(1), BxAt(0, 110000.0));
	EXPECT_EQ(pGir->GetBxATypeByNo(2), nullptr);
	EXPECT_EQ(pGir->GetBxATypeByNo(-1), nullptr);
	EXPECT_EQ(pGir->GetBxPTypeByNo(1), BxAt(0, 80000.0));
	EXPECT_EQ(pGir->GetBxBySectionType(1, 0), BxAt(0, 40000.0));
	EXPECT_EQ(pGir->GetBxCrossBeamOnly(3), BxAt(0, 60000.0));

	// A vertical bracing at 60,000 and a bare stiffener set at 95,000: the
	// latter counts as a cross frame Bx but neither as cross beam nor bracing.
	BxAt(0, 60000.0)->GetSection()->SetenDetType(1);
	BxAt(0, 95000.0)->GetSection()->SetenDetType(2);
	EXPECT_EQ(pGir->GetQtyCrossBeamVBracing(), 7);
	EXPECT_EQ(pGir->GetQtyCrossBeamOnly(), 5);
	EXPECT_EQ(pGir->GetQtyVBracingOnly(), 1);
	EXPECT_EQ(pGir->GetBxVBracingOnly(0), BxAt(0, 60000.0));
	EXPECT_EQ(pGir->GetBxVBracingByNo(0), BxAt(0, 60000.0));
	EXPECT_EQ(pGir->GetBxByVBracingPos(0), BxAt(0, 60000.0));
	EXPECT_EQ(pGir->GetVBracingPosByBx(BxAt(0, 80000.0)), 1);
	EXPECT_EQ(pGir->GetVBracingPosByBx(BxAt(0, 40000.0)), 0);
	// Bracing at an end support adds to the type-B count.
	EXPECT_EQ(pGir->GetQtyVBracing(), 0);
	BxAt(0, 10000.0)->GetSection()->SetenDetType(1);
	EXPECT_EQ(pGir->GetQtyVBracing(), 1);
	EXPECT_EQ(pGir->GetJijumVStiffByJijum(0, 6), nullptr);

	// The same cross-section line on the neighbour, by column and by vertical.
	CPlateBasicIndex* pBx = BxAt(0, 25000.0);
	EXPECT_EQ(pGir->GetBxMatchByCrossBeam(pBx, Girder(1)), BxAt(1, 25000.0));
	EXPECT_EQ(pGir->GetBxMatchByVert(pBx, Girder(1), BX_CROSSBEAM_VBRACING), BxAt(1, 25000.0));
	EXPECT_EQ(pGir->GetPOSMatchByCross(nullptr, Girder(1)), nullptr);
	EXPECT_EQ(pGir->GetBxMatchByVStiff(pBx, Girder(1)), nullptr);
}

TEST_F(CGirderQueryFixture, CrossBeamStiffenerPointsAndHaunch)
{
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	CPlateGirderApp* pGir = Girder(1);
	CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
	ASSERT_NE(pCr, nullptr);
	CDPoint pts[18];
	// Without stiffeners: the four end points, sorted by x.
	pCr->m_nVStiffsu = 0;
	pCr->m_cVStiffSide = 0;
	ASSERT_EQ(pGir->GetPointVStiffOnCrossBeam(pBx, pts, FALSE), 4);
	for (int i = 1; i < 4; ++i)
		EXPECT_LE(pts[i - 1].x, pts[i].x) << i;
	EXPECT_EQ(pts[4], CDPoint(-1.0, -1.0));
	EXPECT_EQ(pGir->GetPointVStiffOnCrossBeamPrv(pBx, pts, FALSE), 4);
	// Two stiffeners 500 apart.
	pCr->m_nVStiffsu = 2;
	pCr->m_dVStiffDis[0] = 500.0;
	pCr->m_dVStiffDis[1] = 500.0;
	ASSERT_EQ(pGir->GetPointVStiffOnCrossBeam(pBx, pts, FALSE), 6);
	CDPoint P[10];
	pCr->GetCrossXyDom(P);
	const double base = pCr->sB * pCr->sC + pCr->sC1 * 0.5 + pCr->sA;
	bool bFound = false;
	for (int i = 0; i < 6; ++i)
		bFound = bFound || std::fabs(pts[i].x - (P[2].x + base + 1000.0)) < 1e-9;
	EXPECT_TRUE(bFound);
	// Layout 1 hides them from the section view, 2 from the connection view.
	pCr->m_cVStiffSide = 1;
	EXPECT_EQ(pGir->GetPointVStiffOnCrossBeam(pBx, pts, FALSE), 0);
	EXPECT_EQ(pGir->GetPointVStiffOnCrossBeamPrv(pBx, pts, FALSE), 6);
	pCr->m_cVStiffSide = 2;
	EXPECT_EQ(pGir->GetPointVStiffOnCrossBeam(pBx, pts, FALSE), 6);
	EXPECT_EQ(pGir->GetPointVStiffOnCrossBeamPrv(pBx, pts, FALSE), 0);

	// A slab haunch over a cross beam needs a slab haunch and a beam flush
	// with a girder top.
	pCr->m_LH = 0.0;
	pCr->m_RH = 80.0;
	EXPECT_FALSE(pGir->IsCrossBeamBxHasHunch(pBx));
	Bridge()->m_dSlab[3] = 50.0;
	EXPECT_TRUE(pGir->IsCrossBeamBxHasHunch(pBx));
	EXPECT_EQ(pGir->GetBxCrossBeamHasHunch(), pBx);
	EXPECT_EQ(pGir->GetQtyCrossBeamVBracingHunch(), 1);
	pCr->m_LH = 30.0;
	EXPECT_FALSE(pGir->IsCrossBeamBxHasHunch(pBx));
	EXPECT_FALSE(pGir->IsCrossBeamBxHasHunch(BxAt(1, 34000.0)));

	// Any taper at the Bx, a notch cut up or one built down, keeps the
	// haunch off that cross beam.
	CPlateBasicIndex* pEnd = BxAt(1, 10000.0);
	CPlateCrossBeam* pCrEnd = pEnd->GetSection()->GetCrossBeam();
	ASSERT_NE(pCrEnd, nullptr);
	pCrEnd->m_LH = 0.0;
	EXPECT_TRUE(pGir->IsCrossBeamBxHasHunch(pEnd));
	Bridge()->SetGirderEndDim(0, 0, 300.0);
	Bridge()->SetGirderEndDim(0, 1, 300.0);
	for (double dC : {100.0, -100.0})
	{
		Bridge()->SetGirderEndDim(0, 2, dC);
		ASSERT_NE(pGir->GetHeightTaper(pEnd->GetStation(), 0.0, CDPoint(0.0, 1.0)), 0.0) << dC;
		EXPECT_FALSE(pGir->IsCrossBeamBxHasHunch(pEnd)) << dC;
	}

	// Slab overhangs belong to the outer girders only.
	EXPECT_DOUBLE_EQ(Girder(0)->GetWidthSlabLeftDom(pBx), 1200.0);
	EXPECT_DOUBLE_EQ(Girder(1)->GetWidthSlabLeftDom(pBx), 0.0);
	EXPECT_DOUBLE_EQ(Girder(3)->GetWidthSlabRightDom(pBx), 1300.0);
	EXPECT_DOUBLE_EQ(Girder(2)->GetWidthSlabRightDom(pBx), 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisCenterLineToGirderDom(pBx), -1500.0);
}

// On a cross beam whose top line slopes (one end 20 below the girder top,
// the other 80) every stiffener point stands on that line:
// its height is the line's at its own x, the web splice plate's half
// length past the bracket end included.
TEST_F(CGirderQueryFixture, CrossBeamStiffenerPointsStandOnTheSlopedTopLine)
{
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	CPlateGirderApp* pGir = Girder(1);
	CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
	ASSERT_NE(pCr, nullptr);
	pCr->m_LH = 20.0;
	pCr->m_RH = 80.0;
	pCr->m_cVStiffSide = 0;
	pCr->m_nVStiffsu = 2;
	pCr->m_dVStiffDis[0] = 500.0;
	pCr->m_dVStiffDis[1] = 700.0;
	pCr->sA = 40.0;
	pCr->sB = 3;
	pCr->sC = 80.0;
	pCr->sC1 = 100.0;
	CDPoint P[10];
	pCr->GetCrossXyDom(P);
	const double k = pGir->GetGiulCrossBody(pBx, FALSE);
	ASSERT_GT(std::fabs(k), 1e-4) << "the fixture's top line must slope";
	const double base = 3 * 80.0 + 100.0 * 0.5 + 40.0;
	for (long bLeft : {1L, 0L})
	{
		pCr->m_bBracketLeft = bLeft;
		for (bool bPrv : {false, true})
		{
			if (!bPrv && !bLeft)
				continue;
			SCOPED_TRACE(std::string(bPrv ? "connection view" : "section view") + (bLeft ? ", bracket" : ", no bracket"));
			CDPoint pts[18];
			const long n = bPrv ? pGir->GetPointVStiffOnCrossBeamPrv(pBx, pts, FALSE) : pGir->GetPointVStiffOnCrossBeam(pBx, pts, FALSE);
			ASSERT_EQ(n, 6);
			const double x0 = bLeft ? P[2].x + base
			                        : pCr->GetLengthGirWebToCrWeb(TRUE) + P[8].x + pGir->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
			for (double a : {500.0, 1200.0})
			{
				const double x = x0 + a;
				const CDPoint* pHit = std::find_if(pts, pts + n, [&](const CDPoint& q) { return std::fabs(q.x - x) < 1e-9; });
				ASSERT_NE(pHit, pts + n) << "stiffener at " << a;
				EXPECT_NEAR(pHit->y, P[3].y + k * (x - P[3].x), 1e-9) << "stiffener at " << a;
			}
		}
	}
}

TEST_F(CGirderQueryFixture, PlateLengthsAndStationLists)
{
	CPlateGirderApp* pGir = Girder(1);
	EXPECT_DOUBLE_EQ(pGir->GetLengthDimType(5000.0, 2000.0, 0.0, TRUE, 0), pGir->GetLengthDimType(2000.0, 5000.0, 0.0, TRUE, 0));
	EXPECT_NEAR(pGir->GetLengthDimType(20000.0, 30000.0, 0.0, TRUE, 0), 10000.0, 1e-6);
	EXPECT_NEAR(pGir->GetLengthDimType(20000.0, 30000.0, 0.0, FALSE, 0), 10000.0, 1e-6);
	EXPECT_NEAR(pGir->GetLengthDimType(20000.0, 30000.0, 0.0, TRUE, 3), 10000.0, 1e-6);
	EXPECT_GE(pGir->GetLengthDimType(20000.0, 30000.0, 0.0, TRUE, 1), 10000.0 - 1e-6);
	EXPECT_EQ(pGir->GetLengthDimType(20000.0, 30000.0, 0.0, TRUE, 2), 0.0);

	CDPointArray arr;
	arr.Add(CDPoint(1.0, 2.0));
	pGir->GetStationArrayByFlangeSection(arr, 30000.0, 30000.0, 0.0, BX_CROSSBEAM_VBRACING);
	ASSERT_EQ(arr.GetSize(), 1);
	pGir->GetStationArrayByFlangeSection(arr, 26000.0, 30000.0, 0.0, BX_CROSSBEAM_VBRACING);
	ASSERT_EQ(arr.GetSize(), 2);
	EXPECT_EQ(arr.GetAt(0), CDPoint(26000.0, 0.0));
	EXPECT_EQ(arr.GetAt(1), CDPoint(30000.0, 0.0));
	pGir->GetStationArrayByFlangeSection(arr, 20000.0, 45000.0, 0.0, BX_CROSSBEAM_VBRACING | BX_SPLICE);
	ASSERT_EQ(arr.GetSize(), 5);
	const double kSta[5] = {20000.0, 25000.0, 34000.0, 40000.0, 45000.0};
	for (int i = 0; i < 5; ++i)
		EXPECT_DOUBLE_EQ(arr.GetAt(i).x, kSta[i]) << i;
	EXPECT_EQ(arr.GetAt(2).y, static_cast<double>(BxAt(1, 34000.0)->GetBxFlagState()));

	// The upper flange piece holding 25,000 runs from the girder start to
	// the plate change at the splice: its vertices pair the two edges.
	CVectorArray v;
	pGir->GetVertexFlange(v, BxAt(1, 25000.0), TRUE);
	ASSERT_GE(v.GetSize(), 4);
	EXPECT_NEAR(v.GetAt(0).x, 9800.0, 1e-6);
	EXPECT_NEAR(v.GetAt(1).y - v.GetAt(0).y, -400.0, 1e-6);
	EXPECT_NEAR(v.GetAt(v.GetSize() - 1).x, 34000.0, 1e-6);
	EXPECT_NEAR(pGir->GetLengthFlangeUpperJewon(BxAt(1, 25000.0), TRUE, 0), 34000.0 - 9800.0, 1e-6);

	// Field splices of one section.
	pGir->MakeSplice(2);
	pGir->SetLKPOS(LK_SPLICE);
	EXPECT_FALSE(pGir->IsSameTypeBySplice(BxAt(1, 34000.0), BxAt(1, 70000.0), TRUE));
	EXPECT_FALSE(pGir->IsSameTypeBySplice(BxAt(1, 34000.0), BxAt(1, 25000.0), TRUE));
}

TEST_F(CGirderQueryFixture, LowerFlangeAlongVariableDepthSpans)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	// Span 2 (40,000 to 80,000) drops to 1,500 in straight transitions of
	// 10,000 after 5,000 at each support.
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	pBridge->m_nJiganLong[1][1] = 9;
	const double v[5] = {1500.0, 5000.0, 10000.0, 10000.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(1));
	const double H1 = pGir->GetHeightGirderByJijum(1, 0) - 1500.0;
	const double H2 = pGir->GetHeightGirderByJijum(2, 0) - 1500.0;
	const double L = 10000.0;
	const double dExpect = 5000.0 + std::sqrt(L * L + H1 * H1) + 10000.0 + std::sqrt(L * L + H2 * H2) + 5000.0;
	EXPECT_NEAR(pGir->GetLengthDimType(40000.0, 80000.0, 0.0, FALSE, 0), dExpect, 1e-6);
	// Ending in the first constant zone of the variable span keeps the
	// length of the span before.
	EXPECT_NEAR(pGir->GetLengthDimType(30000.0, 42000.0, 0.0, FALSE, 0), 12000.0, 1e-6);
	// The upper flange does not follow the lower curves.
	EXPECT_NEAR(pGir->GetLengthDimType(40000.0, 80000.0, 0.0, TRUE, 0), 40000.0, 1e-6);
}


TEST_F(CGirderQueryFixture, LowerFlangeOfASpanDeeperAtMidSpanThanAtItsSupports)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	// Span 2 (40,000 to 80,000) deepens towards mid-span in curved
	// transitions of 10,000 after 5,000 at each support: a curve's length
	// does not depend on which way it rises.
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	const double H1 = pGir->GetHeightGirderByJijum(1, 0), H2 = pGir->GetHeightGirderByJijum(2, 0);
	const double hm = std::max(H1, H2) + 500.0;
	const double v[5] = {hm, 5000.0, 10000.0, 10000.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(1));
	const double L = 10000.0;
	auto arc = [L](double h) {
		const double r = (L * L + h * h) / (2.0 * h);
		return r * std::asin(L / r);
	};
	auto chord = [L](double h) { return std::sqrt(L * L + h * h); };
	const double h1 = hm - H1, h2 = hm - H2;
	struct Case
	{
		long nCurve;
		double dExpect;  // both transitions
		double dTol;
	};
	const Case cases[] = {
		{0, arc(h1) + arc(h2), 1e-6},
		// The parabola in chords of 0.1 mm lies close to the arc.
		{1, arc(h1) + arc(h2), 5.0},
		// The power curve: between its chords and the two legs L + h.
		{2, (chord(h1) + chord(h2) + 2.0 * L + h1 + h2) / 2.0, (2.0 * L + h1 + h2 - chord(h1) - chord(h2)) / 2.0},
		{9, chord(h1) + chord(h2), 1e-6},
	};
	for (const Case& c : cases)
	{
		pBridge->m_nJiganLong[1][1] = c.nCurve;
		const double d = pGir->GetLengthDimType(40000.0, 80000.0, 0.0, FALSE, 0);
		EXPECT_TRUE(std::isfinite(d)) << "curve " << c.nCurve;
		EXPECT_NEAR(d, 20000.0 + c.dExpect, c.dTol) << "curve " << c.nCurve;
	}
}

TEST_F(CGirderQueryFixture, LowerFlangeLengthFollowsTheDepthCurve)
{
	// Span 2 (40,000 to 80,000) drops from the support heights 2100 and
	// 2200 (flanges included) to 1,500 in curved transitions of 10,000
	// after 5,000 at each support: the lower flange is as long as the line
	// that its depth draws along the span.
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	const double v[5] = {1500.0, 5000.0, 10000.0, 10000.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(1));
	for (long nCurve : {0L, 1L})
	{
		pBridge->m_nJiganLong[1][1] = nCurve;
		double dTraced = 0.0;
		constexpr double kStep = 1.0;
		for (double s = 40000.0; s < 80000.0; s += kStep)
			dTraced += std::hypot(kStep, pGir->GetHeightFlangeLower(s + kStep, 0.0, 0) - pGir->GetHeightFlangeLower(s, 0.0, 0));
		EXPECT_NEAR(pGir->GetLengthDimType(40000.0, 80000.0, 0.0, FALSE, 0), dTraced, 0.5) << "curve " << nCurve;
	}
}

TEST_F(CGirderQueryFixture, LowerFlangePiecesEndingInsideATransitionFollowTheDepthCurve)
{
	// The same span cut into lower-flange pieces at splices inside the
	// transitions (45,000 to 55,000 and 65,000 to 75,000): each piece is as
	// long as the stretch of the depth line it covers.  The power curve
	// rises steeply at the support end and lies flat where it meets the
	// middle depth, so a piece near the support is the longer one.
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	const double v[5] = {1500.0, 5000.0, 10000.0, 10000.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(1));
	auto traced = [pGir](double a, double b) {
		constexpr double kStep = 1.0;
		double d = 0.0;
		for (double s = a; s < b; s += kStep)
			d += std::hypot(kStep, pGir->GetHeightFlangeLower(s + kStep, 0.0, 0) - pGir->GetHeightFlangeLower(s, 0.0, 0));
		return d;
	};
	const double kPieces[][2] = {
		{40000.0, 47000.0}, {47000.0, 53000.0}, {53000.0, 67000.0}, {67000.0, 73000.0}, {73000.0, 80000.0},
		// From the span before into the first transition.
		{38000.0, 46000.0},
	};
	for (long nCurve : {0L, 1L, 2L})
	{
		pBridge->m_nJiganLong[1][1] = nCurve;
		for (const auto& r : kPieces)
			EXPECT_NEAR(pGir->GetLengthDimType(r[0], r[1], 0.0, FALSE, 0), traced(r[0], r[1]), 0.5)
				<< "curve " << nCurve << " from " << r[0] << " to " << r[1];
	}
}

TEST_F(CGirderQueryFixture, WebSpliceSlopesAndDerivedValues)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pBx = BxAt(1, 34000.0);
	// A level road: level web edges at the splice.
	EXPECT_DOUBLE_EQ(pGir->GetGiulWebSplice(pBx, TRUE), 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetGiulWebSplice(pBx, FALSE), 0.0);
	EXPECT_EQ(pGir->GetRadiusString(50000.0, 0.0), CString());
	// The flange normal of a level girder on a road along x points up.
	const CVector n = pGir->GetVectorNormalOnFlange(50000.0, 0.0);
	EXPECT_NEAR(n.x, 0.0, 1e-12);
	EXPECT_NEAR(n.y, 0.0, 1e-12);
	EXPECT_NEAR(n.z, 1.0, 1e-12);
	// Highest and lowest flange over the cross beams.
	CPlateBasicIndex* pStt = BxAt(1, 9800.0);
	const double e40 = pGir->GetElevationFlangeCamber(40000.0, 0.0, kSquare, TRUE);
	double dMax = -1e9, dMin = 1e9;
	for (double s : kFixtureCrossBeamSta)
	{
		dMax = std::max(dMax, pGir->GetElevationFlangeCamber(s, 0.0, kSquare, TRUE));
		dMin = std::min(dMin, pGir->GetElevationFlangeCamber(s, 0.0, kSquare, TRUE));
	}
	EXPECT_DOUBLE_EQ(pGir->GetMaxPlanEL(pStt, nullptr), dMax);
	EXPECT_DOUBLE_EQ(pGir->GetMinPlanEL(pStt, nullptr), dMin);
	EXPECT_DOUBLE_EQ(pGir->GetMaxPlanEL(BxAt(1, 40000.0), BxAt(1, 40000.0)), e40);
	EXPECT_EQ(pGir->GetMaxPlanEL(nullptr, nullptr), 0.0);
	// On the girder's own line the centre-line match is the skew line's station.
	EXPECT_NEAR(pGir->GetStationMatchByCRLine(50000.0, kSquare), 50000.0, 1e-6);
	EXPECT_NEAR(pGir->GetAngleMatchByCRLine(50000.0, kSquare).y, 1.0, 1e-12);
	EXPECT_DOUBLE_EQ(pGir->GetHeightDiffBySectionDist(pBx, 0.0, TRUE, FALSE), 0.0);
}

TEST_F(CGirderQueryFixture, PressingAFlagReplacesItsBxAndKeepsOtherFlags)
{
	CPlateGirderApp* pGir = Girder(1);
	// Vertical stiffeners at 20,000 and at the cross beam at 25,000.
	CPlateBasicIndex bx;
	bx.SetStation(20000.0);
	bx.AddFlag(BX_VSTIFF);
	pGir->InsertBx(&bx);
	BxAt(1, 25000.0)->AddFlag(BX_VSTIFF);
	pGir->MakeVStiffSection(2);
	pGir->SetLKPOS(LK_VSTIFF);
	const long nBx = pGir->GetBxList().GetCount();

	// New positions: 21,000 and 25,000 (same station as an old one).
	CPlateBasicIndex a, b;
	a.SetStation(21000.0);
	a.AddFlag(BX_VSTIFF);
	b.SetStation(25000.0);
	b.AddFlag(BX_VSTIFF);
	CPtrList list;
	list.AddTail(&a);
	list.AddTail(&b);
	pGir->PressBxList(list, BX_VSTIFF);
	// The caller keeps its Bx.
	EXPECT_EQ(list.GetCount(), 2);
	EXPECT_EQ(BxAt(1, 20000.0), nullptr);
	ASSERT_NE(BxAt(1, 21000.0), nullptr);
	EXPECT_TRUE(BxAt(1, 21000.0)->IsState(BX_VSTIFF));
	// The cross beam Bx keeps its own flag and carries the stiffener again.
	EXPECT_TRUE(BxAt(1, 25000.0)->IsState(BX_CROSSBEAM_VBRACING));
	EXPECT_TRUE(BxAt(1, 25000.0)->IsState(BX_VSTIFF));
	EXPECT_EQ(pGir->GetBxList().GetCount(), nBx);
	EXPECT_EQ(pGir->GetQtyVStiff(), 2);
	// The stiffener list points at the new Bx in station order.
	EXPECT_EQ(pGir->m_VStiffSectionArr.GetAt(0)->GetBx(), BxAt(1, 21000.0));
	EXPECT_EQ(pGir->m_VStiffSectionArr.GetAt(1)->GetBx(), BxAt(1, 25000.0));
	EXPECT_TRUE(pGir->CheckSelfData(TRUE));

	// A flag carried together with another stays only as the other.
	CPtrList none;
	pGir->PressBxList(none, BX_VSTIFF);
	EXPECT_TRUE(BxAt(1, 25000.0)->IsState(BX_CROSSBEAM_VBRACING));
	EXPECT_FALSE(BxAt(1, 25000.0)->IsState(BX_VSTIFF));
	EXPECT_EQ(BxAt(1, 21000.0), nullptr);
	EXPECT_EQ(pGir->GetQtyVStiff(), 0);
}

// Joints of a continuous TU girder come in pairs; between the two of a
// pair the girder is made continuous, and the positive sections are the
// simple spans between the girder's first and last cross beams and the
// joints, each station measured from the start of its own section.
TEST_F(CGirderQueryFixture, PositiveSectionsBetweenTheJointPairsOfATUGirder)
{
	CPlateGirderApp* pGir = Girder(1);
	BxAt(1, 34000.0)->SetShift(TRUE);
	BxAt(1, 70000.0)->SetShift(TRUE);
	double dDis = -1.0;
	// A plate-girder bridge has no continuity zone.
	EXPECT_FALSE(pGir->IsShiftSection(50000.0, TRUE));
	m_pDM->GetOwnGlobalOption()->SetDesignBridgeType(2);
	struct Case
	{
		double dSta;
		BOOL bHead, bTail;  // IsShiftSection with bTail FALSE and TRUE
		double dLength, dDis;
	};
	const Case kCases[] = {
		{20000.0, FALSE, FALSE, 24000.0, 10000.0},
		{34000.0, FALSE, TRUE, 0.0, 0.0},
		{50000.0, TRUE, TRUE, 0.0, 0.0},
		// On the pair's second joint: the start of the section after it.
		{70000.0, TRUE, FALSE, 40000.0, 0.0},
		{90000.0, FALSE, FALSE, 40000.0, 20000.0},
		{110000.0, FALSE, FALSE, 40000.0, 40000.0},
		{5000.0, FALSE, FALSE, 0.0, 0.0},
	};
	for (const Case& c : kCases)
	{
		EXPECT_EQ(pGir->IsShiftSection(c.dSta, FALSE), c.bHead) << c.dSta;
		EXPECT_EQ(pGir->IsShiftSection(c.dSta, TRUE), c.bTail) << c.dSta;
		EXPECT_DOUBLE_EQ(pGir->GetLengthPositiveSection(c.dSta, dDis), c.dLength) << c.dSta;
		EXPECT_DOUBLE_EQ(dDis, c.dDis) << c.dSta;
	}
}

TEST_F(CGirderQueryFixture, JointsSectionsAndSupportRows)
{
	CPlateGirderApp* pGir = Girder(1);
	EXPECT_EQ(pGir->GetQtyJoint(), 7);
	BxAt(1, 34000.0)->SetShift(TRUE);
	EXPECT_EQ(pGir->GetQtyJoint(), 8);
	EXPECT_EQ(pGir->GetCrossBeamsu(), 7);
	EXPECT_EQ(pGir->GetVBracingsu(), 0);
	EXPECT_EQ(pGir->GetSectionBySectionNo(6), BxAt(1, 110000.0)->GetSection());
	EXPECT_EQ(pGir->GetSectionBySectionNo(7), nullptr);
	EXPECT_EQ(pGir->GetSectionCRandVBByNo(-1), nullptr);
	EXPECT_EQ(pGir->GetVStiffByPos(0), nullptr);
	// The member tables by entry.
	pGir->MakeSplice(2);
	EXPECT_EQ(pGir->GetSpliceInTotal(1), pGir->GetSplice(1));
	EXPECT_EQ(pGir->GetSpliceInTotal(2), nullptr);
	EXPECT_EQ(pGir->GetSpliceInTotal(-1), nullptr);
	EXPECT_EQ(pGir->GetHBracingGussetInTotal(0), nullptr);
	EXPECT_EQ(pGir->GetBracingInTotal(0), nullptr);
	// The first cross beam away from the supports that reaches every girder.
	EXPECT_EQ(pGir->GetBxAllSafeHDan(), BxAt(1, 25000.0));

	// Plate ends of the upper flange inside the segment before the splice.
	EXPECT_EQ(pGir->GetFactConnectType(BxAt(1, 25000.0), 0), 0);
	BxAt(1, 25000.0)->AddFlag(BX_UPPERFLANGE);
	EXPECT_EQ(pGir->GetFactConnectType(BxAt(1, 9800.0), 0), 1);
	EXPECT_EQ(pGir->GetFactConnectType(BxAt(1, 25000.0), 0), 1);
	EXPECT_EQ(pGir->GetFactConnectType(BxAt(1, 25000.0), 1), 0);

	// Support stiffener rows of the shared bridge: two at every support;
	// jack-up rows only where given.
	CPlateBasicIndex* pPier = BxAt(1, 40000.0);
	EXPECT_EQ(pGir->GetQtyRowJijumVStiffByBx(pPier), 2);
	EXPECT_EQ(pGir->GetQtyRowJackupByBx(pPier), 0);
	for (int i = 0; i < 3; ++i)
		Bridge()->m_dJijumRowB[1][i] = 500.0 * (i + 1);
	EXPECT_EQ(pGir->GetQtyRowJackupByBx(pPier), 3);
	EXPECT_EQ(pGir->GetQtyJackupByBx(pPier), 0);
	EXPECT_EQ(pGir->GetJackupBxByJijumBx(pPier, 0, 1), nullptr);

	// Panels between cross beams: the splice at 34,000 lies in the panel of
	// 30,000, none in the panel of 50,000.
	EXPECT_TRUE(pGir->IsBxObjectInMidByStation(30000.0, BX_SPLICE));
	EXPECT_FALSE(pGir->IsBxObjectInMidByStation(50000.0, BX_SPLICE));
}

TEST_F(CGirderQueryFixture, CurveFactorOfAVariableDepthSpan)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	EXPECT_EQ(pGir->GetFactorByByunDan(60000.0, 0.0), 0.0);
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	pBridge->m_nJiganLong[1][1] = 1;
	const double v[5] = {1500.0, 5000.0, 10000.0, 10000.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	// Parabola: rise over the square of the transition length, the rise
	// from the whole support height to the middle height.
	const double dRise = pGir->GetHeightGirderByJijum(1, 0) - 1500.0;
	EXPECT_NEAR(pGir->GetFactorByByunDan(60000.0, 0.0), dRise / (10000.0 * 10000.0), 1e-15);
	EXPECT_EQ(pGir->GetFactorByByunDan(20000.0, 0.0), 0.0);
}

TEST_F(CGirderQueryFixture, CurveFactorOfASpanDeeperAtMidSpanIsARealSize)
{
	// Span 2 deepens towards mid-span (type 1, first transition 10,000 long):
	// the radius that the detail sheets write beside a circular zone is a
	// length, and the power curve's exponent a number, whichever way the
	// depth changes.
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	const double H1 = pGir->GetHeightGirderByJijum(1, 0);
	const double hm = std::max(H1, pGir->GetHeightGirderByJijum(2, 0)) + 500.0;
	const double v[5] = {hm, 5000.0, 10000.0, 10000.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(1));
	const double L = 10000.0, h = hm - H1;
	struct Case
	{
		long nCurve;
		double dExpect;
	};
	const Case cases[] = {
		{0, (L * L + h * h) / (2.0 * h)},
		{1, -h / (L * L)},
		{2, std::log10(h) / std::log10(L)},
	};
	for (const Case& c : cases)
	{
		pBridge->m_nJiganLong[1][1] = c.nCurve;
		const double f = pGir->GetFactorByByunDan(60000.0, 0.0);
		EXPECT_TRUE(std::isfinite(f)) << "curve " << c.nCurve;
		EXPECT_NEAR(f, c.dExpect, std::fabs(c.dExpect) * 1e-9) << "curve " << c.nCurve;
	}
}

TEST_F(CGirderQueryFixture, VariableSpanMiddleHeightIsAWholeGirderHeight)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	pBridge->m_nJiganLong[1][1] = 1;
	const double v[5] = {2100.0, 5000.0, 10000.0, 10000.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	// Supports 1 and 2 both 2,100 high, as the middle: nothing varies.
	pGir->SetHeightGirderAtJijum(2, 2100.0);
	EXPECT_FALSE(pGir->IsByunDanMyunInJigan(1));
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(60000.0, 0.0, kSquare, 0, 0), 2100.0);
	// A middle as high as the webs at the supports (2,100 less 20 and 22)
	// is still a dip of the whole girder.
	pBridge->m_dJiganValue[1][0] = 2058.0;
	ASSERT_DOUBLE_EQ(pGir->GetHeightGirderByJijum(1, 1), 2058.0);
	EXPECT_TRUE(pGir->IsByunDanMyunInJigan(1));
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(60000.0, 0.0, kSquare, 0, 0), 2058.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(60000.0, 0.0, kSquare, 1, 0), 2058.0 - 42.0);
	EXPECT_NEAR(pGir->GetFactorByByunDan(60000.0, 0.0), 42.0 / (10000.0 * 10000.0), 1e-15);
}

TEST_F(CGirderQueryFixture, SymmetricSpanTransitionsMeetAtMidSpan)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	pBridge->SetVariableDepth(TRUE);
	// Span 1 (supports of 2,100 and 2,200, 40,000 long): shape 4 with 5,000
	// straight at each end, parabolas down to 1,500; its stored transition
	// lengths are not used.
	pBridge->m_nJiganLong[1][0] = 4;
	pBridge->m_nJiganLong[1][1] = 1;
	const double v[5] = {1500.0, 5000.0, 1.0, 1.0, 5000.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[1][i] = v[i];
	const double s0 = pGir->GetStationOnJijum(1);
	ASSERT_DOUBLE_EQ(pGir->GetStationOnJijum(2) - s0, 40000.0);
	struct Case
	{
		double x, h;
	};
	// Transitions of 15,000: 600 (700) x (7,500 / 15,000)^2 above the middle.
	const Case cases[] = {{4000.0, 2100.0}, {5000.0, 2100.0}, {12500.0, 1650.0}, {20000.0, 1500.0},
	                      {27500.0, 1675.0}, {35000.0, 2200.0}, {38000.0, 2200.0}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.x);
		EXPECT_NEAR(pGir->GetHeightFlangeLower(s0 + c.x, 0.0, 0), c.h, 1e-9);
	}
}

TEST_F(CGirderQueryFixture, WebHeightTakesTheFlangesOffOnceWhereverTheSectionLies)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(1);
	pBridge->SetVariableDepth(TRUE);
	const double v[5] = {1500.0, 5000.0, 10000.0, 10000.0, 5000.0};
	for (long n : {0L, 1L})
	{
		pBridge->m_nJiganLong[n][0] = 1;
		pBridge->m_nJiganLong[n][1] = 1;
		for (int i = 0; i < 5; ++i)
			pBridge->m_dJiganValue[n][i] = v[i];
	}
	// Before the girder's start the depth is support 0's web (2,000 less
	// 14 and 22), even in a variable first span.
	const double dStt = pGir->GetSSS(OFF_STT_GIRDER, 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(dStt - 100.0, 0.0, kSquare, 1, 0), 2000.0 - 36.0);
	// Skew sections whose offset point lies across support 1 (40,000) from
	// the section itself, with either span the variable one: the web is the
	// depth there less the section's flanges (20 and 22), never less them
	// twice and never the whole height.
	const CDPoint vSkew(std::sqrt(0.5), std::sqrt(0.5));
	struct Case
	{
		double dSta, dDis;
		long nVariable;
	};
	const Case cases[] = {{39900.0, -2500.0, 1}, {39900.0, -2500.0, 0}, {40100.0, 0.0, 1}, {40100.0, 0.0, 0}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.dSta << " " << c.dDis << " " << c.nVariable);
		const double s = pGir->GetStationBySc(c.dSta, c.dDis, vSkew);
		ASSERT_NE(s < 40000.0, c.dSta < 40000.0);
		ASSERT_TRUE(std::fabs(s - 40000.0) < 5000.0);
		pBridge->m_nJiganLong[c.nVariable][0] = 1;
		pBridge->m_nJiganLong[1 - c.nVariable][0] = 0;
		EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(c.dSta, c.dDis, vSkew, 1, 0), 2100.0 - 42.0);
	}
}

TEST_F(CGirderQueryFixture, MemberDimensionTripleAndPieceRectangles)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	const CVector v = pGir->GetJewonTotal(0, pBx, 0, 0, 0, 1, 1);
	EXPECT_DOUBLE_EQ(v.x, pGir->GetWidthJewon(0, pBx, 0, 0, 0, 1, 1));
	EXPECT_DOUBLE_EQ(v.y, 14.0);
	EXPECT_NEAR(v.z, 34000.0 - 9800.0, 1e-6);
	// Kind 2 lengths measure the piece's rectangle.
	EXPECT_DOUBLE_EQ(pGir->GetLengthFlangeUpperJewon(pBx, TRUE, 2), pGir->GetRectangleFlangeByBx(pBx, TRUE).x);
	EXPECT_DOUBLE_EQ(pGir->GetWidthFlangeWebJewon(pBx, 2), pGir->GetRectangleFlangeWebByBx(pBx).y);
	// The web depth is the largest between the Bx and the next web point
	// (the splice at 34,000): 2100 less the flanges in force.
	const double h25 = pGir->GetHeightGirderByStaAng(25000.0, 0.0, kSquare, 1, 0);
	const double h34 = pGir->GetHeightGirderByStaAng(34000.0, 0.0, kSquare, 1, 0);
	EXPECT_DOUBLE_EQ(h25, 2100.0 - 14.0 - 22.0);
	EXPECT_DOUBLE_EQ(h34, 2100.0 - 20.0 - 22.0);
	EXPECT_DOUBLE_EQ(pGir->GetWidthFlangeWebJewon(pBx), h25);
}

// A web plate that starts under a thick flange and runs on under a thinner
// one is cut as high as its highest part, whichever panel that lies in.
TEST_F(CGirderQueryFixture, WebPlateIsAsHighAsItsHighestPanel)
{
	CPlateGirderApp* pGir = Girder(1);
	BxAt(1, 25000.0)->AddFlag(BX_UPPERFLANGE);
	pGir->MakeFactChain(3, 0);
	pGir->SetLKPOS(0);
	const double kThick[3] = {30.0, 14.0, 20.0};
	for (long i = 0; i < 3; ++i)
		pGir->GetFactChain(0, i)->m_dThick = kThick[i];
	pGir->SetPOSAndEachPointer();
	// The web plate runs from the girder start (9,800) to the splice at
	// 34,000 over the supports' and cross beams' Bx at 10,000 and 25,000.
	const double hLow = pGir->GetHeightGirderByStaAng(20000.0, 0.0, kSquare, 1, 0);
	const double hHigh = pGir->GetHeightGirderByStaAng(30000.0, 0.0, kSquare, 1, 0);
	ASSERT_LT(hLow + 50.0, hHigh);
	ASSERT_DOUBLE_EQ(hHigh, 2100.0 - 14.0 - 22.0);
	for (double dSta : {9800.0, 10000.0, 25000.0})
		EXPECT_DOUBLE_EQ(pGir->GetWidthFlangeWebJewon(BxAt(1, dSta)), hHigh) << dSta;
	EXPECT_DOUBLE_EQ(pGir->GetWidthJewon(2, BxAt(1, 9800.0)), hHigh);
}

TEST_F(CGirderQueryFixture, WebStiffenerRowsOnTheGirder)
{
	CPlateGirderApp* pGir = Girder(1);
	pGir->MakeWebStiff(1);
	CWebHStiff* pSt = static_cast<CWebHStiff*>(pGir->m_WebHStiffArr.GetAt(0));
	ASSERT_EQ(pSt->GetGirder(), pGir);
	pSt->m_dHeight[0][0] = 0.2;
	pSt->m_dSttSta[0][0] = 20000.0;
	pSt->m_dEndSta[0][0] = 30000.0;
	// Outside the bent zones: a ratio of the girder depth (2000 at 20,000,
	// nearest support 0; 2100 at 30,000).
	EXPECT_DOUBLE_EQ(pSt->GetHeightHStiffOnStt(0, TRUE, TRUE), 400.0);
	EXPECT_DOUBLE_EQ(pSt->GetHeightHStiffOnStt(0, TRUE, FALSE), 420.0);
	EXPECT_DOUBLE_EQ(pSt->GetLength(0, TRUE, 0), 10000.0);
	const double z1 = pGir->GetElevationFlangeCamber(20000.0, 0.0, kSquare, TRUE) - 400.0;
	const double z2 = pGir->GetElevationFlangeCamber(30000.0, 0.0, kSquare, TRUE) - 420.0;
	EXPECT_DOUBLE_EQ(pSt->GetLength(0, TRUE, 1), std::round(std::hypot(10000.0, z2 - z1) * 10.0) / 10.0);
	const double a = std::acos(10000.0 / std::hypot(10000.0, z2 - z1));
	EXPECT_NEAR(pSt->GetAngleRadianHStiff(0, TRUE), z2 >= z1 ? a : 6.283185307179586 - a, 1e-12);
	// An excluded face or an empty row has no angle.
	pSt->m_nSide = 1;
	EXPECT_EQ(pSt->GetAngleRadianHStiff(0, FALSE), 0.0);
	EXPECT_EQ(pSt->GetAngleRadianHStiff(1, TRUE), 0.0);

	// A start bent zone 100 deep over the first 1,000 past the support:
	// the girder top drops u = 100 while the lower flange stays 2000 down.
	double* g = Bridge()->m_dGirderEnd;
	g[0] = 1000.0;
	g[1] = 1000.0;
	g[2] = 100.0;
	ASSERT_DOUBLE_EQ(pGir->GetHeightFlangeUpperByTaper(10500.0, 0.0, kSquare, 0), 100.0);
	struct Case
	{
		BYTE cFixed;
		long nFollow;
		long nRow;
		double v, dDepth;
	};
	const Case kCases[] = {
		{0, 0, 0, 0.2, 2000.0 * 0.2 - 100.0},
		{0, 1, 0, 0.2, 1900.0 * 0.2},
		{1, 0, 0, 150.0, 150.0 - 100.0},
		{1, 1, 0, 150.0, 150.0 * 1900.0 / 2000.0},
		// The fixed distance holds for the upper rows only.
		{1, 0, 3, 0.2, 2000.0 * 0.2 - 100.0},
	};
	for (const Case& c : kCases)
	{
		Bridge()->m_cValueH9 = c.cFixed;
		Bridge()->m_nValueH4 = c.nFollow;
		pSt->m_dHeight[0][c.nRow] = c.v;
		EXPECT_DOUBLE_EQ(pSt->GetHeightHStiffBySta(c.nRow, TRUE, 10500.0), c.dDepth) << int(c.cFixed) << " " << c.nFollow << " " << c.nRow;
	}
}

// The jack-up sole plate sits under the lower flange: where the girder top
// drops through an end bent zone the plate still follows the lower flange.
TEST_F(CGirderQueryFixture, JackupSolePlateFollowsTheLowerFlange)
{
	CPlateGirderApp* pGir = Girder(1);
	// Bent zone 100 deep, flat to 11,000 and rising to the full depth at
	// 12,000; a jack-up point at 11,500 on support 0.
	double* g = Bridge()->m_dGirderEnd;
	g[0] = 1000.0;
	g[1] = 1000.0;
	g[2] = 100.0;
	CPlateBasicIndex* pBx = AddFixtureBx(pGir, 11500.0, BX_JACKUP);
	ASSERT_NE(pBx, nullptr);
	ASSERT_EQ(pGir->GetNumberJijumByBx(pBx), 0);
	Bridge()->m_dJijumValue[0][0][0] = 400.0;  // length
	Bridge()->m_dJijumValue[0][0][1] = 30.0;   // thickness at the thin end
	const double su = pGir->GetGiulFlangeUpperLower(11500.0, 0.0, TRUE);
	const double sl = pGir->GetGiulFlangeUpperLower(11500.0, 0.0, FALSE);
	ASSERT_GT(std::fabs(su - sl), 0.05);
	EXPECT_DOUBLE_EQ(pGir->GetThickSolePlateJackupJewon(pBx, 0, 0), std::ceil(30.0 + std::fabs(sl) * 400.0 * 0.5));
	EXPECT_DOUBLE_EQ(pGir->GetThickSolePlateJackupJewon(pBx, 2, 0), 0.0);
}

// Two jack-up points are the same section of a face when width, thickness
// and height agree in whole millimetres.
TEST_F(CGirderQueryFixture, JackupStiffenersAlikeInWholeMillimetres)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pA = AddFixtureBx(pGir, 11500.0, BX_JACKUP);
	CPlateBasicIndex* pB = AddFixtureBx(pGir, 38500.0, BX_JACKUP);
	ASSERT_NE(pA, nullptr);
	ASSERT_NE(pB, nullptr);
	pGir->MakeJackupStiff(2);
	pGir->SetLKPOS(LK_JACKUP);
	CJackupStiff* a = pA->GetJackupStiff();
	CJackupStiff* b = pB->GetJackupStiff();
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	ASSERT_NE(a, b);
	a->m_vJewon[0] = CVector(200.0, 20.0, 1800.0);
	a->m_vJewon[1] = CVector(180.0, 16.0, 1800.0);
	struct Case
	{
		CVector vLeft, vRight;
		BOOL bLeftSame, bRightSame;
	};
	const Case kCases[] = {
		{CVector(200.4, 20.0, 1800.0), CVector(180.0, 16.0, 1800.0), TRUE, TRUE},
		{CVector(200.6, 20.0, 1800.0), CVector(180.0, 15.6, 1800.0), FALSE, TRUE},
		{CVector(200.0, 20.0, 1801.0), CVector(180.0, 16.0, 1799.4), FALSE, FALSE},
		{CVector(200.0, 19.4, 1800.0), CVector(181.0, 16.0, 1800.0), FALSE, FALSE},
	};
	for (const Case& c : kCases)
	{
		b->m_vJewon[0] = c.vLeft;
		b->m_vJewon[1] = c.vRight;
		EXPECT_EQ(a->IsSameByMarkSection(b, TRUE), c.bLeftSame) << c.vLeft.x << " " << c.vLeft.y << " " << c.vLeft.z;
		EXPECT_EQ(a->IsSameByMarkSection(b, FALSE), c.bRightSame) << c.vRight.x << " " << c.vRight.y << " " << c.vRight.z;
	}
	// Without a jack-up stiffener at the other Bx there is nothing alike.
	EXPECT_FALSE(a->IsSameByMarkSection(nullptr, TRUE));
}

TEST_F(CGirderQueryFixture, CrossBeamSlopesTaperAndLinesAcross)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
	ASSERT_NE(pCr, nullptr);
	pCr->m_LH = 100.0;
	pCr->m_RH = 160.0;
	pCr->m_X = 250.0;
	CDPoint P[10];
	pCr->GetCrossXyDom(P);
	auto slope = [](CDPoint a, CDPoint b) { return (b.y == a.y) ? 0.0 : (b.y - a.y) / (b.x - a.x); };
	EXPECT_DOUBLE_EQ(pGir->GetGiulCrossBody(pBx), slope(P[2], P[5]));
	EXPECT_DOUBLE_EQ(pGir->GetGiulCrossGasset(pBx, 0, 1), slope(P[0], P[2]));
	EXPECT_DOUBLE_EQ(pGir->GetGiulCrossGasset(pBx, 0, 0), slope(P[5], P[7]));
	EXPECT_DOUBLE_EQ(pGir->GetGiulCrossGasset(pBx, 0, 2), P[2].y == P[0].y ? 0.0 : slope(P[5], P[7]));
	// A fabricated cross beam's taper is measured at its body corners.
	pCr->SetType(CPlateCrossBeam::TYPE_FABRICATED);
	EXPECT_DOUBLE_EQ(pGir->GetHeightCrossTaper(pBx), P[5].y - P[2].y);
	CDPoint ptL, ptR;
	pCr->GetXyBaseLR(ptL, ptR);
	EXPECT_DOUBLE_EQ(pGir->GetLengthCrossTaper(pBx), (ptR - ptL).GetLength());

	// The slab base points over the cross beam, offset by the flange widths.
	EXPECT_EQ(pGir->GetXyPlanSlabCrossbeamBase(pBx, TRUE), pGir->GetXyGirderDis(25000.0, 600.0, pBx->GetAngle()));
	EXPECT_EQ(pGir->GetXyPlanSlabCrossbeamBase(pBx, FALSE), Girder(2)->GetXyGirderDis(25000.0, -400.0, pBx->GetAngle()));
	EXPECT_EQ(Girder(3)->GetXyPlanSlabCrossbeamBase(BxAt(3, 25000.0), FALSE), CDPoint(0.0, 0.0));
	EXPECT_EQ(pGir->GetXyPlanSlabCrossbeamBase(BxAt(1, 34000.0), TRUE), CDPoint(0.0, 0.0));

	// The girder top under the slab for drawings, and the pavement above
	// the haunch feet.
	CDararIzidurApp* pBridge = Bridge();
	const double r = pGir->GetLengthSharpOnBx(pBx, TRUE);
	const double e = std::min(pBridge->GetHeightSlabFromRoadCenterDom(pBx, -1500.0 - r), pBridge->GetHeightSlabFromRoadCenterDom(pBx, -1500.0 + r)) -
					 (pBridge->GetThickPave() + pBridge->m_dSlab[1]);
	EXPECT_DOUBLE_EQ(pGir->GetElevationDom(pBx), e);
	// The slab top is taken the reference-thickness position W beyond the
	// flange outstand; the haunch reach W1 beside it does not enter.
	pBridge->m_dSlab[6] = -20.0;
	pBridge->m_dSlab[7] = 100.0;
	const double eW = std::min(pBridge->GetHeightSlabFromRoadCenterDom(pBx, -1500.0 - r + 20.0),
	                           pBridge->GetHeightSlabFromRoadCenterDom(pBx, -1500.0 + r - 20.0)) -
	                  (pBridge->GetThickPave() + pBridge->m_dSlab[1]);
	EXPECT_DOUBLE_EQ(pGir->GetElevationDom(pBx), eW);
	pBridge->m_dSlab[6] = pBridge->m_dSlab[7] = 0.0;
	// The left slab edge line 1,200 beyond the first girder.
	pBridge->GetSlabLeft()->m_dGirderCenter = -4500.0 - 1200.0;
	CDPoint h[10];
	pGir->GetHunchXyDom(pBx, h, TRUE, FALSE, FALSE);
	EXPECT_GT(pGir->GetHunchXyHeightDom(pBx, TRUE), 0.0);
	EXPECT_NEAR(pGir->GetHunchXyHeightDom(pBx, TRUE), pBridge->GetElevationPaveDomByDis(pBx, h[0].x) - h[0].y, 1e-6);

	// Square cross-beam lines: the line to the right is square and meets
	// the girder at the Bx's own station.
	EXPECT_EQ(pGir->FindAngleSectionRight(pBx), CDPoint(0.0, 1.0));
	EXPECT_NEAR(pGir->FindStaCrossRigh(pBx), 25000.0, 1e-6);
	EXPECT_NEAR(pGir->FindStaCrossLeft(pBx), 25000.0, 1e-6);
	EXPECT_EQ(pGir->FindStaCrossRigh(BxAt(1, 34000.0)), -1.0);
	EXPECT_EQ(pGir->FindStaCrossRigh(nullptr), -1.0);
}

TEST_F(CGirderQueryFixture, PressedStiffenersLeaveNoLinksBehindAtTheCrossBeam)
{
	// A stiffener at 20,000 and one on the cross beam at 25,000 move off:
	// the one that left the cross beam stands later (26,000) or earlier
	// (24,000) than it.  No Bx may keep a link of a member it no longer
	// carries, or re-linking the list (as on reopening) hands the member to
	// the wrong Bx.
	for (const double dMoved : {26000.0, 24000.0})
	{
		SetUp();
		CPlateGirderApp* pGir = Girder(1);
		CPlateBasicIndex bx;
		bx.SetStation(20000.0);
		bx.AddFlag(BX_VSTIFF);
		pGir->InsertBx(&bx);
		BxAt(1, 25000.0)->AddFlag(BX_VSTIFF);
		pGir->MakeVStiffSection(2);
		pGir->SetLKPOS(LK_VSTIFF);
		CSection* pCross = BxAt(1, 25000.0)->GetSection();
		ASSERT_NE(pCross, nullptr);

		CPlateBasicIndex a, b;
		a.SetStation(dMoved == 26000.0 ? 21000.0 : 19000.0);
		a.AddFlag(BX_VSTIFF);
		b.SetStation(dMoved);
		b.AddFlag(BX_VSTIFF);
		CPtrList list;
		list.AddTail(&a);
		list.AddTail(&b);
		pGir->PressBxList(list, BX_VSTIFF);

		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		{
			CPlateBasicIndex::m_sBxError.Empty();
			EXPECT_TRUE(pGir->GetBx(pos)->CheckSelfData(FALSE))
			    << dMoved << ": Bx at " << pGir->GetBx(pos)->GetStation() << " "
			    << static_cast<const char*>(CPlateBasicIndex::m_sBxError);
		}
		EXPECT_LT(BxAt(1, 25000.0)->GetObjLinkSeq(LK_VSTIFF), 0) << dMoved;
		EXPECT_LT(BxAt(1, dMoved)->GetObjLinkSeq(LK_CROSSBEAM), 0) << dMoved;

		pGir->SetPOSAndEachPointer();
		EXPECT_EQ(pCross->GetBx(), BxAt(1, 25000.0)) << dMoved;
		EXPECT_EQ(pGir->m_VStiffSectionArr.GetAt(1)->GetBx(), BxAt(1, dMoved)) << dMoved;
		EXPECT_EQ(BxAt(1, dMoved)->GetSection(), pGir->m_VStiffSectionArr.GetAt(1)) << dMoved;
	}
}

TEST_F(CGirderQueryFixture, CrossPositionsOnTheNeighboursFollowTheirCrossBeamsOnly)
{
	// A stiffener of the left girder numbered in its own grid column 3 stands
	// ahead of that girder's cross beam of column 3 (60,000).
	AddFixtureBx(Girder(0), 15000.0, BX_VSTIFF, 3);
	Girder(0)->SetPOSAndEachPointer();
	CPlateGirderApp* pGir = Girder(1);
	pGir->SetBxPosMatchCross();
	CPlateBasicIndex* pBx = BxAt(1, 60000.0);
	EXPECT_EQ(pBx->GetBxInLeftGirderSection(), BxAt(0, 60000.0));
	EXPECT_EQ(pBx->GetBxInRighGirderSection(), BxAt(2, 60000.0));

	// A cross beam whose column the neighbour does not carry names no Bx there.
	BxAt(0, 95000.0)->SetMatchCol(9);
	pGir->SetBxPosMatchCross();
	EXPECT_EQ(BxAt(1, 95000.0)->GetBxInLeftGirderSection(), nullptr);
	EXPECT_EQ(BxAt(1, 95000.0)->GetBxInRighGirderSection(), BxAt(2, 95000.0));
	// The first girder has no left neighbour.
	Girder(0)->SetBxPosMatchCross();
	EXPECT_EQ(BxAt(0, 60000.0)->GetBxInLeftGirderSection(), nullptr);
	EXPECT_EQ(BxAt(0, 60000.0)->GetBxInRighGirderSection(), BxAt(1, 60000.0));
}
