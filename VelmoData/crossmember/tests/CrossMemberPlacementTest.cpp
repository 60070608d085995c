// Member sets at a Bx, cross beam placement and vertical bracing frames
// on the shared test bridge (girder centres -4500, -1500, 1500, 4500 mm;
// upper flanges 400 wide, webs 12 thick, girders 2000 high).

#include "CrossMemberFixture.h"

#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/CrossFramePlan.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include "common/geometry/GeoConst.h"

using velmo_test::CCrossMemberFixture;
using velmo_test::kGirderHeight;
using velmo_test::kLowerThick;
using velmo_test::kUpperThick;
using velmo_test::kUpperWidth;
using velmo_test::kWebThick;

namespace
{
constexpr double kStaGeneral = 25000.0;
constexpr double kStaFrame = 60000.0;
using geo::kSquare;

using geo::Mid;
}  // namespace

// --- member sets

TEST_F(CCrossMemberFixture, SectionDetailKinds)
{
	CSection* pSec = SectionAt(0, kStaGeneral);
	CPlateCrossBeam* pCr = MakeCrossBeam(0, kStaGeneral);
	ASSERT_NE(pCr, nullptr);
	EXPECT_EQ(pSec->GetCrossBeam(), pCr);
	EXPECT_EQ(pSec->GetVBracing(), nullptr);
	EXPECT_EQ(pSec->GetVStiff(), pCr->GetVStiff());
	EXPECT_EQ(pCr->GetBx(), BxAt(0, kStaGeneral));
	EXPECT_EQ(pCr->GetGirder(), Girder(0));
	EXPECT_EQ(pCr->GetVStiff()->GetBx(), BxAt(0, kStaGeneral));
	EXPECT_TRUE(pSec->IsSetDetType());
	EXPECT_EQ(pSec->IsenDetType(0), 1);

	// The same kind again keeps the member and its data.
	pCr->m_H = 1234.0;
	pSec->SetenDetType(0);
	EXPECT_EQ(pSec->GetCrossBeam(), pCr);
	EXPECT_EQ(pCr->m_H, 1234.0);

	// Another kind replaces it by a new member with its defaults.
	pSec->SetenDetType(1);
	CVBracing* pVb = pSec->GetVBracing();
	ASSERT_NE(pVb, nullptr);
	EXPECT_EQ(pSec->GetCrossBeam(), nullptr);
	EXPECT_EQ(pVb->m_S, 70.0);
	EXPECT_EQ(pVb->GetGirder(), Girder(0));
	EXPECT_EQ(pSec->GetVStiff(), pVb->GetVStiff());

	pSec->SetenDetType(2);
	ASSERT_NE(pSec->GetVStiff(), nullptr);
	EXPECT_EQ(pSec->GetVStiff(), pSec->GetMemberObject());
	// Without a height the stiffener takes the web depth of its girder at its Bx.
	CPlateBasicIndex* pStiffBx = pSec->GetVStiff()->GetBx();
	ASSERT_NE(pStiffBx, nullptr);
	const double dWeb = Girder(0)->GetHeightGirderByStaAng(pStiffBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	// The shared bridge's heights include the lower flange only.
	EXPECT_DOUBLE_EQ(dWeb, kGirderHeight - kLowerThick);
	EXPECT_EQ(pSec->GetVStiff()->GetVStiffHeight(TRUE, -1.0), dWeb);

	// An unknown kind holds no member and stores none.
	pSec->SetenDetType(5);
	EXPECT_EQ(pSec->GetMemberObject(), nullptr);
	EXPECT_EQ(pSec->GetVStiff(), nullptr);
	EXPECT_EQ(pSec->GetenDetType(), 5);
	pSec->m_strValue = "S1";
	pSec->m_dValueEx[1] = 2.5;
	const auto bytes = velmo_test::StoreBytes([&](CArchive& ar) { pSec->Serialize(ar); });
	EXPECT_EQ(bytes.size(), 8u + 16u + 32u + 3u + 4u + 16u);
	CSection loaded;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
	EXPECT_EQ(loaded.GetenDetType(), 5);
	EXPECT_EQ(loaded.GetMemberObject(), nullptr);
	EXPECT_STREQ(loaded.m_strValue, "S1");
	EXPECT_EQ(loaded.m_dValueEx[1], 2.5);
}

TEST_F(CCrossMemberFixture, SectionArchive)
{
	CSection* pSec = SectionAt(1, kStaFrame);
	CVBracing* pVb = MakeVBracing(1, kStaFrame);
	pSec->SetenType(CSection::SECTION_B);
	pSec->SetenTypeNum(3);
	pSec->m_dValue[2] = 7.0;
	pSec->m_nValue = 11;
	pVb->m_uL1 = 95.0;
	pVb->GetVStiff()->m_dThick[0] = 18.0;
	const auto bytes = velmo_test::StoreBytes([&](CArchive& ar) { pSec->Serialize(ar); });

	// Loading makes the stored kind's member; a member of another kind goes.
	CSection loaded;
	loaded.SetenDetType(0);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
	EXPECT_EQ(loaded.GetenType(), CSection::SECTION_B);
	EXPECT_EQ(loaded.IsenType(2), 1);
	EXPECT_EQ(loaded.GetenTypeNum(), 3);
	EXPECT_EQ(loaded.m_dValue[2], 7.0);
	EXPECT_EQ(loaded.m_nValue, 11);
	EXPECT_EQ(loaded.GetCrossBeam(), nullptr);
	ASSERT_NE(loaded.GetVBracing(), nullptr);
	EXPECT_EQ(loaded.GetVBracing()->m_uL1, 95.0);
	EXPECT_EQ(loaded.GetVStiff()->m_dThick[0], 18.0);

	// Version 0 has no trailing doubles.
	std::vector<BYTE> v0(bytes.begin(), bytes.end() - 16);
	const int32_t n0 = 0;
	std::memcpy(&v0[8], &n0, 4);
	CSection old;
	old.m_dValueEx[0] = 9.0;
	velmo_test::LoadBytes(v0, [&](CArchive& ar) { old.Serialize(ar); });
	EXPECT_EQ(old.m_dValueEx[0], 9.0);
	EXPECT_EQ(old.GetVBracing()->m_uL1, 95.0);

	for (size_t n = 1; n < bytes.size(); n += 11)
	{
		CSection cut;
		const int nCause = velmo_test::LoadErrorCause(std::vector<BYTE>(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(n)),
			[&](CArchive& ar) { cut.Serialize(ar); });
		EXPECT_TRUE(nCause == CArchiveException::endOfFile || nCause == CArchiveException::badData) << n;
	}
}

TEST(Section, StoredKindAlwaysCarriesItsMemberRecord)
{
	// A set whose member is missing still stores a member record of its
	// kind: the reader expects one wherever the kind names a member.
	for (long nKind : {CSection::SECDET_CROSSBEAM, CSection::SECDET_VBRACING, CSection::SECDET_VSTIFF})
	{
		CSection sec;
		sec.SetenDetType(nKind);
		sec.SetMemberObject(NULL);
		sec.m_dValueEx[0] = 4.5;
		sec.m_dValueEx[1] = -2.0;
		const auto bytes = velmo_test::StoreBytes([&](CArchive& ar) { sec.Serialize(ar); });
		CSection loaded;
		velmo_test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
		EXPECT_EQ(loaded.GetenDetType(), nKind);
		EXPECT_EQ(loaded.m_dValueEx[0], 4.5) << nKind;
		EXPECT_EQ(loaded.m_dValueEx[1], -2.0) << nKind;
		ASSERT_NE(loaded.GetVStiff(), nullptr) << nKind;
		EXPECT_EQ(loaded.GetVStiff()->m_dWidth[0], 150.0) << nKind;
	}
}

TEST_F(CCrossMemberFixture, OldStiffenerHeightsOfCrossFramesBecomeCutBacks)
{
	// A stiffener read from a record of the old layout holds its heights;
	// the girder turns them into cut-backs wherever the stiffener stands,
	// also the stiffener pair a cross beam or a vertical bracing owns.
	CVStiff* pStiffs[2] = {MakeCrossBeam(1, kStaFrame)->GetVStiff(), MakeVBracing(2, kStaFrame)->GetVStiff()};
	for (CVStiff* p : pStiffs)
	{
		ASSERT_NE(p, nullptr);
		p->m_bConverted = 0;
		p->m_dOldHeight[0] = 1900.0;
		p->m_dOldHeight[1] = 1850.0;
	}
	Girder(1)->ReStandVStiff();
	Girder(2)->ReStandVStiff();
	for (CVStiff* p : pStiffs)
	{
		EXPECT_EQ(p->m_bConverted, 1);
		EXPECT_DOUBLE_EQ(p->GetVStiffHeight(TRUE, -1.0), 1900.0);
		EXPECT_DOUBLE_EQ(p->GetVStiffHeight(FALSE, -1.0), 1850.0);
	}
}

TEST_F(CCrossMemberFixture, BracingMemberSizes)
{
	CSection* pSec = SectionAt(0, kStaFrame);
	CVBracing* pVb = MakeVBracing(0, kStaFrame);
	const double kSizes[3][3] = {{150, 100, 8.0}, {125, 90, 2.5}, {100, 75, 0.0}};  // H, B, Cx (cm)
	for (long k = 0; k < 3; ++k)
	{
		CSteelMaterialData* p = pVb->GetSteelMaterialData(k);
		p->m_nType = CSteelMaterialData::STEELTYPE_LDIFF;
		p->m_dH = kSizes[k][0];
		p->m_dB = kSizes[k][1];
		p->m_dCx = kSizes[k][2];
	}
	// Horizontal bracing record at the Bx: a CT whose centroid is on its web.
	CPlateGirderApp* pGir = Girder(0);
	CBracing* pBracing = new CBracing;
	pBracing->GetSteelMaterialData()->m_nType = CSteelMaterialData::STEELTYPE_CT;
	pBracing->GetSteelMaterialData()->m_dH = 80.0;
	pBracing->GetSteelMaterialData()->m_dB = 160.0;
	pBracing->GetSteelMaterialData()->m_dCx = 1.5;
	pGir->m_BracingArr.Add(pBracing);
	BxAt(0, kStaFrame)->SetObjLinkSeq(LK_BRACING, 0);
	pGir->SetPOSAndEachPointer();

	const struct { long nMember; long nKind; double d; } kCases[] = {{0, 0, 150}, {1, 1, 90}, {2, 1, 75}, {3, 1, 75},
		{0, 7, 80}, {1, 7, 25}, {2, 7, 50}, {0, 8, 50}, {4, 0, 80}, {5, 1, 160}, {4, 7, 80}, {0, 9, 0}, {6, 0, 0}};
	for (const auto& c : kCases)
		EXPECT_EQ(pSec->GetBeamJewon(c.nMember, c.nKind), c.d) << c.nMember << " " << c.nKind;
	EXPECT_DOUBLE_EQ(pSec->GetBeamJewon(2, 6), pVb->GetLengthBeam(2));

	EXPECT_EQ(pSec->GetBeamBaseHeight(0, TRUE, TRUE), 150.0);
	EXPECT_EQ(pSec->GetBeamBaseHeight(0, TRUE, FALSE), 100.0);
	EXPECT_EQ(pSec->GetBeamBaseHeight(0, FALSE, TRUE), 100.0);
	EXPECT_EQ(pSec->GetBeamBaseHeight(0, FALSE, FALSE), 150.0);
	EXPECT_EQ(pSec->GetBeamBaseHeight(4, FALSE, TRUE), 80.0);
	pVb->GetSteelMaterialData(1)->m_nType = 6;
	EXPECT_EQ(pSec->GetBeamBaseHeight(1, FALSE, TRUE), 0.0);
}

// --- cross beam placement

TEST_F(CCrossMemberFixture, CrossBeamBelowGirderTops)
{
	CPlateCrossBeam* pCr = MakeCrossBeam(0, kStaGeneral);
	pCr->m_LH = pCr->m_RH = 200.0;
	pCr->m_T2 = 20.0;
	pCr->m_P = 600.0;
	pCr->m_X = 15.0;
	pCr->SetType(CPlateCrossBeam::TYPE_FABRICATED);

	CDPoint hl[10];
	Girder(0)->GetHunchXyDom(BxAt(0, kStaGeneral), hl, 1, 0, 0);
	const CDPoint cL = Mid(hl[1], hl[2]);
	const double yL = cL.y - 220.0;
	const double yR = hl[7].y - 220.0;
	ASSERT_DOUBLE_EQ(cL.x, -4500.0);
	ASSERT_DOUBLE_EQ(hl[7].x, -1700.0);

	CDPoint xy[10];
	pCr->GetCrossXyDom(xy);
	EXPECT_DOUBLE_EQ(xy[0].x, -4494.0);
	EXPECT_DOUBLE_EQ(xy[0].y, yL);
	EXPECT_DOUBLE_EQ(xy[7].x, -1506.0);
	EXPECT_DOUBLE_EQ(xy[7].y, yR);
	EXPECT_DOUBLE_EQ(xy[8].x, -4506.0);
	EXPECT_DOUBLE_EQ(xy[8].y, yL);
	EXPECT_DOUBLE_EQ(xy[9].x, -1494.0);
	EXPECT_DOUBLE_EQ(xy[9].y, yR);

	// Level brackets: the splice zones run across at the joints' heights.
	// Bolt group 2 x (50 + 2 x 50) + 50 = 350; half of it plus X = 190.
	DM()->GetOwnGlobalOption()->SetDesignCrossBeamBracketType(1);
	pCr->GetCrossXyDom(xy);
	const double kX[7] = {-4494.0, -4084.0, -3894.0, -3704.0, -2296.0, -2106.0, -1916.0};
	for (int i = 1; i <= 6; ++i)
		EXPECT_NEAR(xy[i].x, kX[i], 1e-9) << i;
	EXPECT_DOUBLE_EQ(xy[1].y, yL);
	EXPECT_DOUBLE_EQ(xy[3].y, yL);
	EXPECT_DOUBLE_EQ(xy[6].y, yR);

	// A right end lower than the left: under the level rule the splice
	// points keep their joints' heights; along the top line they slope.
	pCr->m_RH = 300.0;
	pCr->GetCrossXyDom(xy);
	EXPECT_DOUBLE_EQ(xy[1].y, xy[2].y);
	EXPECT_DOUBLE_EQ(xy[3].y, xy[2].y);
	EXPECT_DOUBLE_EQ(xy[4].y, xy[5].y);
	DM()->GetOwnGlobalOption()->SetDesignCrossBeamBracketType(0);
	pCr->GetCrossXyDom(xy);
	const CDPoint u = (xy[7] - xy[0]).Unit();
	EXPECT_LT(xy[3].y, xy[2].y);
	EXPECT_NEAR(xy[2].x, -4506.0 + kWebThick + 600.0, 1e-9);
	EXPECT_NEAR((xy[3] - xy[2]).Unit().Dot(u), 1.0, 1e-12);
	EXPECT_NEAR(pCr->GetVectorCross().Dot(u), 1.0, 1e-12);
	EXPECT_NEAR(pCr->GetVectorGasset().Dot(u), 1.0, 1e-12);

	// Without a left bracket the beam starts past the stiffener and bolts.
	pCr->m_RH = 200.0;
	pCr->m_bBracketLeft = 0;
	pCr->GetCrossXyDom(xy);
	EXPECT_DOUBLE_EQ(xy[0].x, -4494.0 + 150.0 + 50.0);
	EXPECT_DOUBLE_EQ(xy[0].y, yL);
}

TEST_F(CCrossMemberFixture, CrossBeamRightEndLapsTheRightGirdersStiffenerWhateverItsSetHolds)
{
	// The bay beyond the right girder is braced by a frame: the stiffener
	// the cross beam laps at its right end is the frame's pair on G2.
	CPlateCrossBeam* pCr = MakeCrossBeam(0, kStaGeneral);
	CVBracing* pVb = MakeVBracing(1, kStaGeneral);
	pVb->GetVStiff()->m_dWidth[0] = 170.0;
	pCr->m_LH = pCr->m_RH = 200.0;
	pCr->m_T2 = 20.0;
	pCr->m_bBracketRight = 0;
	pCr->m_bR1 = 40.0;
	pCr->m_bR2 = 50.0;
	pCr->m_bR4 = 30.0;
	EXPECT_EQ(pCr->GetLengthGirWebToCrWeb(FALSE), 80.0);
	CDPoint xy[10];
	pCr->GetCrossXyDom(xy);
	EXPECT_DOUBLE_EQ(xy[7].x, -1506.0 - 170.0 - 30.0);
}

TEST_F(CCrossMemberFixture, CrossBeamEndsStayOnADamagedUprightTopLine)
{
	// Webs 3000 thick close the gap between G1 and G2: both web faces of the
	// cross beam stand at x = -3000, and its top line runs straight up.  An
	// end without a bracket has no run along such a line to move by.
	for (long g = 0; g < 2; ++g)
		static_cast<CPlateFactChain*>(Girder(g)->m_FactChainArr[2][0])->m_dThick = 3000.0;
	CPlateCrossBeam* pCr = MakeCrossBeam(0, kStaGeneral);
	pCr->m_LH = 200.0;
	pCr->m_RH = 300.0;
	pCr->m_T2 = 20.0;
	pCr->SetType(CPlateCrossBeam::TYPE_FABRICATED);
	CDPoint xy[10];
	pCr->GetCrossXyDom(xy);
	ASSERT_NEAR(xy[0].x, xy[7].x, 1e-9);
	const CDPoint p0 = xy[0];
	const CDPoint p7 = xy[7];
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 0;
	pCr->GetCrossXyDom(xy);
	EXPECT_EQ(xy[0], p0);
	EXPECT_EQ(xy[7], p7);
	for (const CDPoint& p : xy)
		EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(CCrossMemberFixture, CrossBeamFlushAndRolled)
{
	CPlateCrossBeam* pCr = MakeCrossBeam(1, kStaGeneral);
	pCr->m_LH = 0.0;
	pCr->m_RH = 200.0;
	pCr->m_P = 500.0;
	pCr->m_X = 20.0;
	CDPoint hl[10];
	Girder(1)->GetHunchXyDom(BxAt(1, kStaGeneral), hl, 1, 0, 0);
	CDPoint xy[10];
	pCr->GetCrossXyDom(xy);
	EXPECT_EQ(xy[0], hl[2]);
	EXPECT_EQ(xy[7], hl[7]);
	// A rolled beam has no bolt group: the zone is X either side.
	EXPECT_NEAR((xy[2] - xy[1]).GetLength(), 20.0, 1e-9);
	EXPECT_NEAR((xy[3] - xy[2]).GetLength(), 20.0, 1e-9);
	// The joint lies the bracket length from the web face: the flange's
	// overhang (200 - 6) is already covered.
	EXPECT_NEAR(xy[2].x, hl[2].x + 500.0 - 194.0, 1e-9);

	// Without a right bracket the end moves in by the next girder's
	// stiffener and the bolts, less the overhang.
	pCr->m_bBracketRight = 0;
	pCr->GetCrossXyDom(xy);
	EXPECT_NEAR(xy[7].x, hl[7].x - (150.0 + 50.0 - 194.0), 1e-9);

	// The last girder has no cross beam to place.
	CPlateCrossBeam* pLast = MakeCrossBeam(3, kStaGeneral);
	CDPoint none[10];
	pLast->GetCrossXyDom(none);
	for (const CDPoint& p : none)
		EXPECT_EQ(p, CDPoint(0.0, 0.0));
	EXPECT_EQ(pLast->GetLengthGirWebToCrWeb(FALSE), 0.0);
}

TEST_F(CCrossMemberFixture, CrossBeamWeldedSupportPlateCorners)
{
	// Bracket table: 30 set-back on the lower flange, 40 along and 15
	// below the bracket, for every bracket column.
	CDararIzidurApp* pBridge = Bridge();
	for (long c = 0; c < 6; ++c)
	{
		pBridge->m_dBracket[6 + c] = 30.0;
		pBridge->m_dBracket[12 + c] = 40.0;
		pBridge->m_dBracket[18 + c] = 15.0;
		pBridge->m_nBracketType[c] = 0;
	}
	CPlateCrossBeam* pCr = MakeCrossBeam(0, kStaGeneral);
	SectionAt(0, kStaGeneral)->SetenType(CSection::SECTION_C);
	pCr->m_LH = pCr->m_RH = 200.0;
	pCr->m_T2 = 20.0;
	pCr->m_T1 = 22.0;
	pCr->m_H = 1200.0;
	CPlateBasicIndex* pBx = BxAt(0, kStaGeneral);
	CDPoint hl[10];
	Girder(0)->GetHunchXyDom(pBx, hl, 1, 0, 0);
	const CDPoint cL = Mid(hl[1], hl[2]);
	const double h = Girder(0)->GetHeightGirderByStaAng(kStaGeneral, 0.0, kSquare, 1, 0);
	const double hR = Girder(1)->GetHeightGirderByStaAng(kStaGeneral, 0.0, kSquare, 1, 0);
	CDPoint xy[10];
	pCr->GetCrossXyDom(xy);
	const double yBelow = 1200.0 + 22.0 + 15.0;
	const struct { BOOL bUpper; BOOL bLeft; CDPoint pt; } kCases[] = {
		{TRUE, TRUE, CDPoint(xy[2].x - 40.0, xy[2].y - yBelow)},
		{TRUE, FALSE, CDPoint(xy[5].x + 40.0, xy[5].y - yBelow)},
		// On the lower flange (500 wide) 30 in from its edge towards the web.
		{FALSE, TRUE, CDPoint(cL.x + 250.0 - 30.0, cL.y - h)},
		{FALSE, FALSE, CDPoint(hl[7].x + 200.0 - 250.0 + 30.0, hl[7].y - hR)},
	};
	for (const auto& c : kCases)
	{
		const CDPoint p = pCr->GetPointGassetSupPlateEndBx(pBx, kSquare, c.bUpper, c.bLeft);
		EXPECT_NEAR(p.x, c.pt.x, 1e-9) << c.bUpper << c.bLeft;
		EXPECT_NEAR(p.y, c.pt.y, 1e-9) << c.bUpper << c.bLeft;
	}
	// A bolted bracket has no offsets under the bracket.
	for (long c = 0; c < 6; ++c)
		pBridge->m_nBracketType[c] = 1;
	const CDPoint pBolted = pCr->GetPointGassetSupPlateEndBx(pBx, kSquare, TRUE, TRUE);
	EXPECT_NEAR(pBolted.x, xy[2].x, 1e-9);
	EXPECT_NEAR(pBolted.y, xy[2].y - 1222.0, 1e-9);
	// A full-depth cross beam has no support plate.
	pCr->m_H = h;
	for (const auto& c : kCases)
		EXPECT_EQ(pCr->GetPointGassetSupPlateEndBx(pBx, kSquare, c.bUpper, c.bLeft), CDPoint(0.0, 0.0));
}

TEST_F(CCrossMemberFixture, CrossBeamPlanAndConnections)
{
	CPlateCrossBeam* pCr = MakeCrossBeam(0, kStaGeneral);
	CPlateCrossBeam* pCrR = MakeCrossBeam(1, kStaGeneral);
	EXPECT_FALSE(pCr->IsSkew());
	CDPoint ptL;
	CDPoint ptR;
	pCr->GetXyBaseLR(ptL, ptR);
	// The plan points lie half a web inside the girder lines.
	EXPECT_NEAR((ptR - ptL).GetLength(), 3000.0 - kWebThick, 1e-6);
	const CDPoint v = pCr->GetVectorPlan();
	const CDPoint a = Girder(0)->GetLine()->GetAngleAzimuth(kStaGeneral);
	EXPECT_NEAR(std::fabs(a.Cross(v)), 1.0, 1e-9);
	// A frame counts as skewed only when the sine of its angle to the
	// alignment, to three places, is below 1: 0.9995 is still square.
	const struct { double dSine; bool bSkew; } kSkews[] = {{1.0, false}, {0.9995, false}, {0.9994, true}, {0.9, true}};
	for (const auto& c : kSkews)
	{
		const double dCos = std::sqrt(1.0 - c.dSine * c.dSine);
		const CDPoint vTurned(a.x * dCos - a.y * c.dSine, a.x * c.dSine + a.y * dCos);
		EXPECT_EQ(IsCrossFrameSkew(BxAt(0, kStaGeneral), vTurned) != FALSE, c.bSkew) << c.dSine;
	}
	// On the last girder the pair is taken one girder to the left.
	CPlateCrossBeam* pLast = MakeCrossBeam(3, kStaGeneral);
	pLast->GetXyBaseLR(ptL, ptR);
	EXPECT_NEAR((ptR - ptL).GetLength(), 3000.0 - kWebThick, 1e-6);

	// Free stiffener length beside the bolts: this beam's face-1 stiffener
	// on the left, the next girder's face-0 stiffener on the right.
	pCr->GetVStiff()->m_dWidth[1] = 180.0;
	pCrR->GetVStiff()->m_dWidth[0] = 170.0;
	pCr->m_bR1 = 40.0;
	EXPECT_EQ(pCr->GetLengthGirWebToCrWeb(TRUE), 80.0);
	EXPECT_EQ(pCr->GetLengthGirWebToCrWeb(FALSE), 80.0);

	// Filler grip: two fillers of (28 - 10) / 2 = 9 on a 10 mm web.
	pCr->m_nFillerType = 2;
	pCr->m_T3 = 10.0;
	const struct { double dThick; double dGrip; } kCases[] = {{28.0, 28.0}, {26.0, 0.0}, {30.0, 30.0}};
	for (const auto& c : kCases)
	{
		pCr->GetVStiff()->m_dThick[1] = c.dThick;
		EXPECT_EQ(pCr->GetFillerBoltLength(BxAt(0, kStaGeneral), TRUE), c.dGrip) << c.dThick;
	}
	pCrR->GetVStiff()->m_dThick[0] = 28.0;
	EXPECT_EQ(pCr->GetFillerBoltLength(BxAt(0, kStaGeneral), FALSE), 28.0);
	pCr->m_nFillerType = 1;
	pCrR->GetVStiff()->m_dThick[0] = 19.4;
	EXPECT_EQ(pCr->GetFillerBoltLength(BxAt(0, kStaGeneral), FALSE), 19.0);
	EXPECT_EQ(pCr->GetFillerBoltLength(BxAt(3, kStaGeneral), FALSE), 0.0);
	EXPECT_EQ(pCr->GetFillerBoltLength(BxAt(0, velmo_test::kFixtureSpliceSta[0]), TRUE), 0.0);

	// Gusset plates on the cross-beam side.
	EXPECT_FALSE(pCr->IsLeftHBGu());
	CPlateGirderApp* pGir = Girder(0);
	CHBracingGusset* pGu = new CHBracingGusset;
	pGu->m_dPlateLength[1] = 420.0;
	pGir->m_HGussetArr.Add(pGu);
	BxAt(0, kStaGeneral)->SetObjLinkSeq(LK_HBRACINGGUSSET, 0);
	pGir->SetPOSAndEachPointer();
	EXPECT_TRUE(pCr->IsLeftHBGu());
	EXPECT_FALSE(pCr->IsRightHBGu());
}

TEST_F(CCrossMemberFixture, CrossBeamsWithBracketBoardsShareAMarkOnlyOnGirdersOfOneHeight)
{
	// The bracket board's length follows the girder's depth: equal beams on
	// girders more than 1 mm apart in height are different pieces.
	CPlateCrossBeam* pA = MakeCrossBeam(0, kStaGeneral);
	CPlateCrossBeam* pB = MakeCrossBeam(1, kStaGeneral);
	const struct { double dHeight; BYTE bBoard; bool bSame; } kCases[] = {
		{kGirderHeight, 1, true}, {kGirderHeight + 1.0, 1, true}, {kGirderHeight + 1.5, 1, false},
		{kGirderHeight - 1.5, 1, false}, {kGirderHeight + 1.5, 0, true}};
	for (const auto& c : kCases)
	{
		CPlateGirderApp* pGir = Girder(1);
		for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
			pGir->m_dHeightOnJijum[j] = c.dHeight;
		pGir->SetPOSAndEachPointer();
		pA->m_bBracketBoard = pB->m_bBracketBoard = c.bBoard;
		EXPECT_EQ(pA->IsSamePlateJewon(pB) != FALSE, c.bSame) << c.dHeight << " " << int(c.bBoard);
		EXPECT_EQ(pB->IsSamePlateJewon(pA) != FALSE, c.bSame) << c.dHeight << " " << int(c.bBoard);
	}
}

TEST(PlateCrossBeam, GassetPlateVertex)
{
	// Square bracket on the right side, edge 1: along (0, 1), across (1, 0).
	const CDPoint vRot(0.0, 1.0);
	const CDPoint vAz(1.0, 0.0);
	const struct { long n; double x; double y; } kCases[] = {{0, 0, 500}, {1, 150, 500}, {2, 300, 100}, {4, 300, 130}, {6, 0, 0}};
	for (const auto& c : kCases)
	{
		const CDPoint p = CPlateCrossBeam::GetGassetPlateVertex(c.n, 1000.0, 2000.0, 100.0, 500.0, 300.0, 150.0, 0.0, 30.0, TRUE, TRUE, vRot, vAz);
		EXPECT_NEAR(p.x, 1000.0 + c.x, 1e-9) << c.n;
		EXPECT_NEAR(p.y, 2000.0 + c.y, 1e-9) << c.n;
	}
	// No corner radius: the tangent point stays at the origin.
	EXPECT_EQ(CPlateCrossBeam::GetGassetPlateVertex(5, 10.0, 20.0, 100.0, 500.0, 300.0, 150.0, 0.0, 30.0, TRUE, TRUE, vRot, vAz),
		CDPoint(10.0, 20.0));
	// Turned a quarter by the azimuth.
	const CDPoint q = CPlateCrossBeam::GetGassetPlateVertex(0, 0.0, 0.0, 100.0, 500.0, 300.0, 150.0, 0.0, 30.0, TRUE, TRUE, vRot, CDPoint(0.0, 1.0));
	EXPECT_NEAR(q.x, -500.0, 1e-9);
	EXPECT_NEAR(q.y, 0.0, 1e-9);
	// With a radius the tangent point lies on the slanted edge from P3 to P1.
	const CDPoint p1 = CPlateCrossBeam::GetGassetPlateVertex(1, 0.0, 0.0, 100.0, 500.0, 300.0, 150.0, 40.0, 30.0, TRUE, TRUE, vRot, vAz);
	const CDPoint p5 = CPlateCrossBeam::GetGassetPlateVertex(5, 0.0, 0.0, 100.0, 500.0, 300.0, 150.0, 40.0, 30.0, TRUE, TRUE, vRot, vAz);
	const CDPoint p3(300.0 - 16.0, 100.0);
	EXPECT_NEAR((p5 - p3).Cross(p1 - p3), 0.0, 1e-6);
	EXPECT_GT((p5 - p3).GetLength(), 0.0);
	// The corner arc runs from the cut's end P4 = (300, 130) to P5 with its
	// centre on the segment's parallel a radius off, the far crossing of that
	// parallel with the circle about P4.
	EXPECT_NEAR(p5.x, 264.838603790396, 1e-6);
	EXPECT_NEAR(p5.y, 157.198197640609, 1e-6);
}

// --- vertical bracing frame

TEST_F(CCrossMemberFixture, VBracingFrame)
{
	CVBracing* pVb = MakeVBracing(0, kStaFrame);
	CPlateBasicIndex* pBx = BxAt(0, kStaFrame);
	// The frame stands on the web depth of the girders (height less flanges).
	const double h = Girder(0)->GetHeightGirderByStaAng(kStaFrame, 0.0, kSquare, 1, 0);
	// The shared bridge's heights include the lower flange only.
	ASSERT_DOUBLE_EQ(h, kGirderHeight - kLowerThick);
	CDPoint hl[10];
	Girder(0)->GetHunchXyDom(pBx, hl, 1, 0, 0);
	const CDPoint m = Mid(hl[1], hl[2]);
	const CDPoint n(hl[7].x + 200.0, hl[7].y);

	const CDPoint p0 = pVb->GetPointFrame(0);
	const CDPoint p1 = pVb->GetPointFrame(1);
	const CDPoint p2 = pVb->GetPointFrame(2);
	const CDPoint p3 = pVb->GetPointFrame(3);
	EXPECT_DOUBLE_EQ(p0.x, -4430.0);
	EXPECT_DOUBLE_EQ(p0.y, m.y - 200.0);
	EXPECT_DOUBLE_EQ(p2.x, -1570.0);
	EXPECT_DOUBLE_EQ(p2.y, n.y - 200.0);
	EXPECT_DOUBLE_EQ(p1.y, m.y - (h - 200.0));
	EXPECT_DOUBLE_EQ(p3.y, n.y - (h - 200.0));
	EXPECT_EQ(pVb->GetPointFrame(4), Mid(p1, p3));
	EXPECT_EQ(pVb->GetPointFrame(5), CDPoint(0.0, 0.0));
	EXPECT_DOUBLE_EQ(pVb->GetLengthFrameLine(4), h - 400.0);
	EXPECT_DOUBLE_EQ(pVb->GetLengthFrameLine(5), h - 400.0);
	EXPECT_DOUBLE_EQ(pVb->GetLengthFrameLine(0), (p2 - p0).GetLength());
	EXPECT_DOUBLE_EQ(pVb->GetLengthFrameLine(2), (Mid(p1, p3) - p0).GetLength());
	EXPECT_EQ(pVb->GetLengthFrameLine(6), 0.0);
	EXPECT_NEAR(pVb->GetVectorFrame(0).Dot((p2 - p0).Unit()), 1.0, 1e-12);
	EXPECT_NEAR(pVb->GetVectorFrame(3).Dot((Mid(p1, p3) - p2).Unit()), 1.0, 1e-12);
	EXPECT_EQ(pVb->GetVectorFrame(7), CDPoint(0.0, 0.0));
	EXPECT_NEAR(pVb->GetGiulFrameLine(TRUE), (p2.y - p0.y) / (p2.x - p0.x), 1e-12);

	// Square to the alignment: the diagonal's member length is its frame
	// length less its end offsets; a chord is measured in plan.
	EXPECT_FALSE(pVb->IsSkew());
	EXPECT_NEAR(pVb->GetLengthBeam(2), pVb->GetLengthFrameLine(2), 1e-9);
	pVb->m_dEndOffset[2] = 30.0;
	pVb->m_dEndOffset[3] = 20.0;
	EXPECT_NEAR(pVb->GetLengthBeam(2), pVb->GetLengthFrameLine(2) - 50.0, 1e-9);
	pVb->m_dEndOffset[0] = 10.0;
	pVb->m_dEndOffset[1] = 20.0;
	const double a = std::fabs(pVb->GetVectorFrame(0).x);
	EXPECT_NEAR(pVb->GetLengthBeam(0), 3000.0 - 140.0 - a * 30.0, 1e-6);
	EXPECT_EQ(pVb->GetLengthBeam(4), 0.0);

	// Inverted V: the diagonals meet at the middle of the upper chord.
	pVb->SetType(1);
	EXPECT_EQ(pVb->GetPointFrame(4), Mid(p0, p2));
	EXPECT_DOUBLE_EQ(pVb->GetLengthFrameLine(2), (Mid(p0, p2) - p1).GetLength());
	pVb->SetType(3);
	EXPECT_EQ(pVb->GetVectorFrame(2), CDPoint(0.0, 0.0));

	// The last girder has no frame to the right.
	CVBracing* pLast = MakeVBracing(3, kStaFrame);
	EXPECT_EQ(pLast->GetVectorFrame(0), CDPoint(1.0, 0.0));
}

TEST_F(CCrossMemberFixture, SkewedVBracingDiagonalsStretchOnlyTheirRun)
{
	// The right girder's Bx one girder spacing further on: the bracing plane
	// meets the alignment at 45 degrees.  The section view keeps the girder
	// spacing square to the alignment, so the diagonal's run in the plane is
	// its run in the view over the sine; its rise is the same in both.
	CVBracing* pVb = MakeVBracing(0, kStaFrame);
	CPlateBasicIndex* pBx = BxAt(0, kStaFrame);
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(Girder(1), FALSE);
	ASSERT_NE(pBxR, nullptr);
	const CDPoint cL = Girder(0)->GetXyGirderDis(kStaFrame, 0.0, kSquare);
	const CDPoint cRSquare = Girder(1)->GetXyGirderDis(kStaFrame, 0.0, kSquare);
	const double dSpacing = (cRSquare - cL).GetLength();
	pBxR->SetStation(kStaFrame + dSpacing);
	ASSERT_TRUE(pVb->IsSkew());
	const double dPlan = (Girder(1)->GetXyGirderDis(kStaFrame + dSpacing, 0.0, kSquare) - cL).GetLength();
	const double s = dSpacing / dPlan;
	ASSERT_NEAR(s, std::sqrt(0.5), 1e-3);

	struct Case
	{
		long nType, nBeam, nFrom, nOffA, nOffB;
	} cases[] = {{0, 2, 0, 2, 3}, {0, 3, 2, 4, 5}, {1, 2, 1, 2, 3}, {1, 3, 3, 4, 5}};
	for (const Case& c : cases)
	{
		pVb->SetType(c.nType);
		for (double& d : pVb->m_dEndOffset)
			d = 0.0;
		const CDPoint run = pVb->GetPointFrame(4) - pVb->GetPointFrame(c.nFrom);
		ASSERT_GT(std::fabs(run.y), 100.0);
		const double dTrue = std::hypot(run.x / s, run.y);
		EXPECT_NEAR(pVb->GetLengthBeam(c.nBeam), dTrue, 2.0) << c.nType << " " << c.nBeam;
		// End offsets are taken along the diagonal in the view: they shorten
		// the member in the same proportion.
		pVb->m_dEndOffset[c.nOffA] = 30.0;
		pVb->m_dEndOffset[c.nOffB] = 20.0;
		const double dLen = run.GetLength();
		EXPECT_NEAR(pVb->GetLengthBeam(c.nBeam), dTrue * (dLen - 50.0) / dLen, 2.0) << c.nType << " " << c.nBeam;
	}
}

TEST_F(CCrossMemberFixture, SkewedVBracingChordsLoseTheirInsetsAlongThePlane)
{
	// The chords' ends lie S and the run of the end offsets inside the
	// girder centre lines as the square section view measures them; along
	// the skewed bracing plane those insets are longer by 1 / sine.
	CVBracing* pVb = MakeVBracing(0, kStaFrame);
	CPlateBasicIndex* pBx = BxAt(0, kStaFrame);
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(Girder(1), FALSE);
	ASSERT_NE(pBxR, nullptr);
	const CDPoint cL = Girder(0)->GetXyGirderDis(kStaFrame, 0.0, kSquare);
	const double dSpacing = (Girder(1)->GetXyGirderDis(kStaFrame, 0.0, kSquare) - cL).GetLength();
	const double dSquareChord = pVb->GetLengthBeam(0);
	EXPECT_NEAR(dSquareChord, dSpacing - 2.0 * pVb->m_S, 1e-6);
	pBxR->SetStation(kStaFrame + dSpacing);
	ASSERT_TRUE(pVb->IsSkew());
	const double dPlan = (Girder(1)->GetXyGirderDis(kStaFrame + dSpacing, 0.0, kSquare) - cL).GetLength();
	const double s = dSpacing / dPlan;
	for (long nBeam : {0L, 1L})
	{
		for (double& d : pVb->m_dEndOffset)
			d = 0.0;
		EXPECT_NEAR(pVb->GetLengthBeam(nBeam), dPlan - 2.0 * pVb->m_S / s, 1.0) << nBeam;
		pVb->m_dEndOffset[nBeam == 0 ? 0 : 6] = 120.0;
		pVb->m_dEndOffset[nBeam == 0 ? 1 : 7] = 80.0;
		const double a = std::fabs(pVb->GetVectorFrame(nBeam).x);
		EXPECT_NEAR(pVb->GetLengthBeam(nBeam), dPlan - (2.0 * pVb->m_S + a * 200.0) / s, 1.0) << nBeam;
	}
}

TEST_F(CCrossMemberFixture, VBracingSpliceCentres)
{
	CVBracing* pVb = MakeVBracing(0, kStaFrame);
	pVb->GetSteelMaterialData(0)->m_dH = 120.0;
	pVb->GetSteelMaterialData(1)->m_dH = 100.0;
	pVb->GetSteelMaterialData(1)->m_dCx = 2.0;
	CGlobarOption* pOpt = DM()->GetOwnGlobalOption();

	// Members not set on their centroids: halfway into each chord.
	pOpt->SetInstallBeamAtCenter(FALSE);
	const CDPoint p4 = pVb->GetPointFrame(4);
	EXPECT_EQ(pVb->GetCenterSplice(4), CDPoint(p4.x, p4.y + 50.0));
	const CDPoint p0 = pVb->GetPointFrame(0);
	const CDPoint lt = pVb->GetCenterSplice(0);
	// The left stiffener's outer edge: centre -4500 + half web + 150.
	EXPECT_NEAR(lt.x, -4500.0 + kWebThick / 2.0 + 150.0, 1e-9);
	EXPECT_NEAR(lt.y, p0.y - 60.0, 1e-9);
	const CDPoint rd = pVb->GetCenterSplice(3);
	EXPECT_NEAR(rd.x, -1500.0 - kWebThick / 2.0 - 150.0, 1e-9);
	EXPECT_NEAR(rd.y, pVb->GetPointFrame(3).y + 50.0, 1e-9);
	EXPECT_EQ(pVb->GetCenterSplice(5), CDPoint(0.0, 0.0));

	// On their centroids: the lower chord's back is 20 mm from its centroid.
	pOpt->SetInstallBeamAtCenter(TRUE);
	EXPECT_EQ(pVb->GetCenterSplice(4), CDPoint(p4.x, p4.y + 80.0));
	pVb->SetType(1);
	const CDPoint p4Inv = pVb->GetPointFrame(4);
	EXPECT_EQ(pVb->GetCenterSplice(4), CDPoint(p4Inv.x, p4Inv.y - 60.0));
}

TEST_F(CCrossMemberFixture, VBracingRightEndsStandOnTheRightGirdersCentreLinePastAFlangeChange)
{
	// G2's upper flange widens from 400 to 600 at 61,000, between the
	// frame's station on G1 (60,000) and its Bx on G2 (62,000).  The
	// section view takes G2's flange edges at its own Bx, so G2's centre
	// line there is the left edge plus half the width at that Bx.
	CVBracing* pVb = MakeVBracing(0, kStaFrame);
	CPlateGirderApp* pGirR = Girder(1);
	velmo_test::AddFixtureBx(pGirR, 61000.0, BX_UPPERFLANGE);
	pGirR->MakeFactChain(2, 0);
	pGirR->SetLKPOS(LK_FACTCHAIN_UPPER);
	pGirR->GetFactChain(0, 0)->m_dWidth = kUpperWidth;
	pGirR->GetFactChain(0, 1)->m_dWidth = 600.0;
	pGirR->GetFactChain(0, 1)->m_dThick = kUpperThick;
	pGirR->SetPOSAndEachPointer();
	CPlateBasicIndex* pBxR = BxAt(0, kStaFrame)->GetBxMatchByCrossBeam(pGirR, FALSE);
	ASSERT_NE(pBxR, nullptr);
	pBxR->SetStation(62000.0);
	ASSERT_EQ(pGirR->GetWidthOnStation(kStaFrame, TRUE, TRUE), kUpperWidth);
	ASSERT_EQ(pGirR->GetWidthOnStation(62000.0, TRUE, TRUE), 600.0);

	EXPECT_NEAR(pVb->GetPointFrame(2).x, -1500.0 - pVb->m_S, 1e-9);
	EXPECT_NEAR(pVb->GetPointFrame(3).x, -1500.0 - pVb->m_S, 1e-9);
	EXPECT_NEAR(pVb->GetPointFrame(0).x, -4500.0 + pVb->m_S, 1e-9);
	// The chord's direction and its ends are read from the same points.
	EXPECT_NEAR(pVb->GetVectorFrame(0).Dot((pVb->GetPointFrame(2) - pVb->GetPointFrame(0)).Unit()), 1.0, 1e-12);
	ASSERT_NE(pBxR->GetSection(), nullptr);
	const double vsR = pBxR->GetSection()->GetVStiff() ? pBxR->GetSection()->GetVStiff()->m_dWidth[0] : 0.0;
	EXPECT_NEAR(pVb->GetCenterSplice(CVBracing::SPLICE_RT).x, -1500.0 - kWebThick / 2.0 - vsR, 1e-9);
}

TEST_F(CCrossMemberFixture, VBracingRightGussetsStandOnTheRightGirdersStiffener)
{
	// The right gussets are bolted to G2's stiffener at the frame's Bx on
	// G2: their centres stand at its outer edge, G2's web and the left face
	// of that pair, whatever member G2's set holds; the left gussets keep
	// G1's web and the right face of the bracing's own pair.
	CVBracing* pVb = MakeVBracing(0, kStaFrame);
	pVb->GetVStiff()->m_dWidth[1] = 140.0;
	static_cast<CPlateFactChain*>(Girder(1)->m_FactChainArr[2][0])->m_dThick = 16.0;
	const struct
	{
		long nDet;
		double dWidthRight;
	} kCases[] = {{CSection::SECDET_VBRACING, 180.0}, {CSection::SECDET_CROSSBEAM, 160.0}, {CSection::SECDET_VSTIFF, 130.0}};
	for (const auto& c : kCases)
	{
		CSection* pSecR = SectionAt(1, kStaFrame);
		pSecR->SetenDetType(CSection::SECDET_NONE);
		pSecR->SetenDetType(c.nDet);
		ASSERT_NE(pSecR->GetVStiff(), nullptr) << c.nDet;
		pSecR->GetVStiff()->m_dWidth[0] = c.dWidthRight;
		pSecR->GetVStiff()->m_dWidth[1] = 999.0;
		for (long nSplice : {CVBracing::SPLICE_RT, CVBracing::SPLICE_RD})
			EXPECT_NEAR(pVb->GetCenterSplice(nSplice).x, -1500.0 - 16.0 / 2.0 - c.dWidthRight, 1e-9) << c.nDet << " " << nSplice;
		for (long nSplice : {CVBracing::SPLICE_LT, CVBracing::SPLICE_LD})
			EXPECT_NEAR(pVb->GetCenterSplice(nSplice).x, -4500.0 + kWebThick / 2.0 + 140.0, 1e-9) << c.nDet << " " << nSplice;
	}
	// The right gusset pieces are built on those centres.
	CPlatePieceObject rt(Girder(0), -1);
	pVb->CreatePieceObj(&rt, FALSE, FALSE, CVBracing::SPLICE_RT);
	ASSERT_GT(rt.GetObjSize(), 0);
	double dRight = -1.0e9;
	for (long i = 0; i < rt.GetObjSize(); ++i)
		dRight = std::max(dRight, rt.GetPoint(i).x);
	EXPECT_NEAR(dRight, -1500.0 - 8.0 - 130.0 + pVb->m_uR3, 1e-6);
}
