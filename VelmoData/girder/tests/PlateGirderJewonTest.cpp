// Member dimensions by member mark code on the sample bridge: the first
// girder carries flange and web plates (the upper flange thickens at the
// first splice), field splices, cross beams, a vertical bracing, a
// horizontal bracing gusset, support and jack-up stiffeners, web
// stiffeners, bearings and detail settings.

#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "common/text/Rounding.h"
#include <DelvoConfig/ProgramSettingMng.h>

#include <cmath>
#include <string>

using namespace velmo_test;

namespace
{
constexpr double kStaCross = 25000.0;   // cross beam between supports
constexpr double kStaSplice = 34000.0;  // first field splice
constexpr double kStaPier = 40000.0;    // first pier: cross beam, support and jack-up stiffeners
constexpr double kStaVBracing = 60000.0;

class CJewonFixture : public CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		// Bolt lengths as entered.
		DM()->GetOwnGlobalOption()->SetBoltLengthAuto(FALSE);
		for (long g = 0; g < kFixtureGirders; ++g)
			FillGirder(Girder(g));
		FillCenterLineDetails(Girder(-1)->GetSangse());
	}

	void FillGirder(CPlateGirderApp* pGir)
	{
		// Plate segments: the upper flange changes at the first splice.
		BxOn(pGir, kStaSplice)->AddFlag(BX_UPPERFLANGE);
		pGir->MakeFactChain(2, 0);
		pGir->MakeFactChain(1, 1);
		pGir->MakeFactChain(1, 2);
		for (long nRow = 0; nRow < 3; ++nRow)
			pGir->SetLKPOS(nRow);
		Chain(pGir, 0, 0)->m_dThick = 14.0;
		Chain(pGir, 0, 0)->m_dWidth = 420.0;
		Chain(pGir, 0, 1)->m_dThick = 18.0;
		Chain(pGir, 0, 1)->m_dWidth = 440.0;
		Chain(pGir, 1, 0)->m_dThick = 16.0;
		Chain(pGir, 1, 0)->m_dWidth = 480.0;
		Chain(pGir, 2, 0)->m_dThick = 10.0;

		pGir->MakeSplice(2);
		pGir->SetLKPOS(LK_SPLICE);
		for (long i = 0; i < 2; ++i)
			FillSplice(pGir->GetSplice(i));

		for (long i = 0; i < 7; ++i)
			if (CPlateCrossBeam* pCr = pGir->m_CrossSectionArr.GetAt(i) ? static_cast<CSection*>(pGir->m_CrossSectionArr.GetAt(i))->GetCrossBeam() : NULL)
				FillCrossBeam(pCr);
		// A vertical bracing in place of the cross beam in the middle span.
		CSection* pSecV = BxOn(pGir, kStaVBracing)->GetSection();
		pSecV->SetenDetType(CSection::SECDET_VBRACING);
		CVBracing* pVb = pSecV->GetVBracing();
		pVb->GetSteelMaterialData(0)->m_dT1 = 9.0;
		pVb->GetSteelMaterialData(1)->m_dT1 = 10.0;
		pVb->GetSteelMaterialData(2)->m_dT1 = 8.0;
		pVb->m_sL = 85.0;

		// Horizontal bracing gusset at the cross beam between supports.
		BxOn(pGir, kStaCross)->AddFlag(BX_HBRACINGGUSSET);
		pGir->MakeHGusset(1);
		pGir->SetLKPOS(LK_HBRACINGGUSSET);
		CHBracingGusset* pHg = BxOn(pGir, kStaCross)->GetHBracingGusset();
		pHg->m_W[0] = 200.0;
		pHg->m_W[1] = 210.0;
		pHg->m_W[2] = 220.0;
		pHg->m_W[3] = 230.0;
		pHg->m_dPlateLength[0] = 150.0;
		pHg->m_dPlateLength[1] = 160.0;
		pHg->m_dT = 12.0;
		pHg->m_sL = 80.0;

		// Support and jack-up stiffeners at the first pier; web stiffeners at
		// every stiffened Bx.
		BxOn(pGir, kStaPier)->AddFlag(BX_JIJUMSTIFF | BX_JACKUP);
		pGir->SetLKPOS(LK_JIJUM_STIFF);
		CVStiff* pJs = BxOn(pGir, kStaPier)->GetJijumStiff();
		pJs->m_dWidth[0] = 200.0;
		pJs->m_dWidth[1] = 190.0;
		pJs->m_dThick[0] = 20.0;
		pJs->m_dThick[1] = 22.0;
		pJs->m_dGap[0] = 35.0;
		pGir->MakeJackupStiff(1);
		pGir->SetLKPOS(LK_JACKUP);
		CJackupStiff* pJu = BxOn(pGir, kStaPier)->GetJackupStiff();
		pJu->m_vJewon[0] = CVector(180.0, 16.0, 900.0);
		pJu->m_vJewon[1] = CVector(170.0, 15.0, 850.0);
		pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
		CWebHStiff* pWs = BxOn(pGir, kStaCross)->GetWebHStiff();
		pWs->m_dWidth[0] = 130.0;
		pWs->m_dWidth[1] = 120.0;
		pWs->m_dThick[0] = 11.0;
		pWs->m_dThick[1] = 12.0;
		pWs->m_dSttSta[0][0] = 24000.0;
		pWs->m_dEndSta[0][0] = 26500.0;
		pWs->m_dSttSta[1][0] = 24500.0;
		pWs->m_dEndSta[1][0] = 26500.0;

		// Bearings: a 400 x 300 sole plate with 50 and 40 edges, 30 thick.
		for (long j = 0; j <= kFixtureSpans; ++j)
		{
			CShoe* pShoe = pGir->GetShoe(j);
			pShoe->SetSolePlate_W(400.0);
			pShoe->SetSolePlate_W2(50.0);
			pShoe->SetSolePlate_H(300.0);
			pShoe->SetSolePlate_H2(40.0);
			pShoe->SetSolePlate_T(30.0);
		}
		Bridge()->m_dJijumValue[1][0][0] = 400.0;
		Bridge()->m_dJijumValue[1][0][1] = 30.0;
		Bridge()->m_dJijumValue[1][0][2] = 350.0;

		CPlateSangSeDo* pSang = pGir->GetSangse();
		pSang->m_dStud[0] = 22.0;
		pSang->m_dStud[1] = 120.0;
		pSang->m_dStud[2] = 10.0;
		pSang->m_dSlabAnchor[0] = 100.0;
		pSang->m_dSlabAnchor[1] = 200.0;
		pSang->m_dSlabAnchor[2] = 50.0;
		pSang->m_dSlabAnchor[3] = 13.0;
		pSang->m_dLiftLug[7][0] = 25.0;
		pSang->m_dLiftLug[11][0] = 20.0;
		pSang->m_dLiftLug[10][0] = 12.0;
		pSang->m_dStagingRing[7] = 10.0;
	}

	static void FillCenterLineDetails(CPlateSangSeDo* pSang)
	{
		pSang->m_bStagingRingType = 0;
		pSang->m_dStagingRing[1] = 130.0;
		pSang->m_dStagingRing[4] = 133.0;
		pSang->m_dStagingRing[6] = 90.0;
	}

	static void FillSplice(CPlateSplice* pSp)
	{
		pSp->SetuA(40.0);
		pSp->SetuB(3);
		pSp->SetuC(75.0);
		pSp->SetuC1(100.0);
		pSp->SetuW(180.0);
		pSp->SetuT(12.0);
		pSp->SetuL(85.0);
		pSp->SetdA(40.0);
		pSp->SetdB(2);
		pSp->SetdC(75.0);
		pSp->SetdC1(100.0);
		pSp->SetdW(200.0);
		pSp->SetdT(14.0);
		pSp->SetdL(90.0);
		pSp->SetmA(40.0);
		pSp->SetmB(2);
		pSp->SetmC(77.0);
		pSp->SetmC1(107.0);
		pSp->SetmE(1);
		pSp->SetmF(80.0);
		pSp->SetmW(200.0);
		pSp->SetmT(10.0);
		pSp->SetsA(40.0);
		pSp->SetsB(1);
		pSp->SetsC(80.0);
		pSp->SetsC1(100.0);
		pSp->SetsW(500.0);
		pSp->SetsT(9.0);
		pSp->SetsL(75.0);
		pSp->SetWebType(1);
		pSp->SetZzsBoltSize("M22");
	}

	static void FillCrossBeam(CPlateCrossBeam* pCr)
	{
		pCr->m_H = 800.0;
		pCr->m_T1 = 12.0;
		pCr->m_T2 = 14.0;
		pCr->m_T3 = 10.0;
		pCr->m_P = 500.0;
		pCr->m_uM = 150.0;
		pCr->m_dM = 140.0;
		pCr->m_uN = 50.0;
		pCr->m_dN = 40.0;
		pCr->m_uM1 = 100.0;
		pCr->m_dM1 = 90.0;
		pCr->m_vW = 100.0;
		pCr->m_vT = 10.0;
		pCr->m_vL = 800.0;
		pCr->m_hW = 80.0;
		pCr->m_hT = 9.0;
		pCr->m_nVStiffsu = 1;
		pCr->m_dVStiffDis[0] = 500.0;
		pCr->GetVStiff()->m_dWidth[0] = 150.0;
		pCr->GetVStiff()->m_dWidth[1] = 160.0;
		pCr->GetVStiff()->m_dThick[0] = 12.0;
		pCr->GetVStiff()->m_dThick[1] = 13.0;
		pCr->GetSteelMaterialData()->m_dT1 = 9.0;
		pCr->GetSteelMaterialData()->m_dT2 = 14.0;
		pCr->SetZzsBoltSize("M22");
	}

	CPlateBasicIndex* BxOn(CPlateGirderApp* pGir, double dSta)
	{
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->GetStation() == dSta)
				return pGir->GetBx(pos);
		return NULL;
	}

	static CPlateFactChain* Chain(CPlateGirderApp* pGir, long nRow, long n)
	{
		return static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, n));
	}

	CPlateGirderApp* G() { return Girder(0); }
	CPlateBasicIndex* Bx(double dSta) { return BxOn(G(), dSta); }
	double H(double dSta) { return G()->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 1, 0); }
};

struct Dims
{
	long nCode;
	double dSta;
	long i1, i2;
	double L, W, T;
};
}  // namespace

// Values by hand from the fixture's members.
TEST_F(CJewonFixture, RepresentativeCodesByHand)
{
	// Cross beam: webs 3000 apart between centres, 10 thick: 2990 clear,
	// less the 500 brackets at both ends.
	const double dCrWeb = 2990.0 - 2.0 * 500.0;
	const Dims cases[] = {
	    // flanges and web: the upper flange piece runs from the girder start
	    // to the first splice
	    {0, kStaCross, 0, 0, kStaSplice - kFixtureGirderStt, 420.0, 14.0},
	    {1, kStaCross, 0, 0, kStaSplice - kFixtureGirderStt, 480.0, 16.0},
	    {0, kStaSplice, 0, 0, kFixtureSpliceSta[1] - kStaSplice, 440.0, 18.0},
	    // flange splices: (3 x 75 + 40) x 2 + 100 and (2 x 75 + 40) x 2 + 100; the narrower flange; filler
	    // fills the 4 mm step
	    {15, kStaSplice, 0, 0, 630.0, 420.0, 12.0},
	    {16, kStaSplice, 0, 0, 630.0, 180.0, 12.0},
	    {17, kStaSplice, 0, 0, 315.0, 180.0, 4.0},
	    {18, kStaSplice, 0, 0, 85.0, 0.0, 22.0},
	    {19, kStaSplice, 0, 0, 480.0, 480.0, 14.0},
	    {20, kStaSplice, 0, 0, 480.0, 200.0, 14.0},
	    {21, kStaSplice, 0, 0, 240.0, 200.0, 0.0},
	    {22, kStaSplice, 0, 0, 90.0, 0.0, 22.0},
	    // web splice: (2 x 77 + 40) x 2 + 107 and (80 + 40) x 2 + 100
	    {23, kStaSplice, 0, 0, 495.0, 200.0, 10.0},
	    {24, kStaSplice, 0, 0, 340.0, 500.0, 9.0},
	    {25, kStaSplice, 0, 0, 247.5, 200.0, 0.0},
	    {25, kStaSplice, 1, 0, 170.0, 500.0, 0.0},
	    {25, kStaSplice, 3, 0, 85.0, 0.0, 0.0},
	    {26, kStaSplice, 0, 0, 75.0, 0.0, 22.0},
	    // cross beam
	    {27, kStaCross, 0, 0, dCrWeb, 800.0, 10.0},
	    {28, kStaCross, 0, 0, dCrWeb, 300.0, 14.0},
	    {29, kStaCross, 0, 0, dCrWeb, 280.0, 12.0},
	    {30, kStaCross, 0, 0, dCrWeb, 0.0, 14.0},
	    {31, kStaCross, 0, 0, 800.0, 500.0, 10.0},
	    {32, kStaCross, 0, 0, 300.0, 500.0, 14.0},
	    {33, kStaCross, 0, 0, 260.0, 500.0, 12.0},
	    {36, kStaCross, 0, 0, 800.0, 100.0, 10.0},
	    // splice plates of a new cross beam: uA 50, uB 2, uC 50, uC1 50
	    {38, kStaCross, 0, 0, 350.0, 300.0, 10.0},
	    {39, kStaCross, 0, 0, 350.0, 74.0, 10.0},
	    {40, kStaCross, 0, 0, 350.0, 74.0, 10.0},
	    {41, kStaCross, 0, 0, 350.0, 74.0, 10.0},
	    {43, kStaCross, 0, 0, 1100.0, 250.0, 12.0},
	    {44, kStaCross, 0, 0, 1100.0, 250.0, 0.0},
	    {45, kStaCross, 0, 0, 80.0, 0.0, 22.0},
	    // stiffeners, bracings
	    // web stiffener rows 2500 and 2000 long
	    {3, kStaCross, 0, 0, 2500.0, 130.0, 11.0},
	    {4, kStaCross, 0, 0, 2000.0, 120.0, 12.0},
	    {5, kStaCross, 0, 0, H(kStaCross), 150.0, 12.0},
	    {5, kStaCross, 0, 1, H(kStaCross), 160.0, 13.0},
	    {6, kStaPier, 0, 0, H(kStaPier) - 35.0, 200.0, 20.0},
	    {6, kStaPier, 1, 0, H(kStaPier), 190.0, 22.0},
	    // a side past the two: side 1's height, no width or thickness
	    {6, kStaPier, 2, 0, H(kStaPier), 0.0, 0.0},
	    {7, kStaVBracing, 0, 0, 0.0, 0.0, 9.0},
	    {8, kStaVBracing, 0, 0, 0.0, 0.0, 10.0},
	    {9, kStaVBracing, 0, 0, 0.0, 0.0, 8.0},
	    // corner LT of a new bracing: 90 + 250 high, 100 + 200 wide
	    {10, kStaVBracing, 0, 0, 340.0, 300.0, 15.0},
	    {10, kStaVBracing, 0, 5, 100.0, 100.0, 15.0},
	    // its bolts: the bracing's bolt length, not a member's, of every member
	    {11, kStaVBracing, 0, 0, 85.0, 0.0, 22.0},
	    {11, kStaVBracing, 2, 0, 85.0, 0.0, 22.0},
	    {12, kStaCross, 0, 0, 150.0, 410.0, 0.0},
	    {13, kStaCross, 1, 0, 160.0, 450.0, 12.0},
	    {14, kStaCross, 0, 0, 80.0, 0.0, 22.0},  // "M22"
	    // other pieces
	    {127, kStaCross, 0, 0, 130.0, 0.0, 22.0},
	    {128, kStaCross, 0, 0, 250.0, 30.0, 50.0},
	    {129, kStaCross, 0, 0, 500.0, 0.0, 13.0},
	    {130, kStaPier, 0, 0, 380.0, 500.0, 30.0},
	    {131, kStaPier, 0, 0, 0.0, 100.0, 10.0},
	    {132, kStaCross, 0, 0, 0.0, 0.0, 25.0},
	    {133, kStaCross, 0, 0, 0.0, 0.0, 20.0},
	    {134, kStaCross, 0, 0, 0.0, 0.0, 12.0},
	    {135, kStaPier, 0, 0, 900.0, 180.0, 16.0},
	    {136, kStaPier, 0, 0, 850.0, 170.0, 15.0},
	    {137, kStaPier, 0, 0, 400.0, 350.0, 30.0},
	    {138, kStaCross, 0, 0, 0.0, 90.0, 0.0},
	    {139, kStaCross, 0, 0, 266.0, 90.0, 10.0},
	};
	for (const Dims& c : cases)
		for (long nKind : {0L, 1L})
		{
			SCOPED_TRACE(testing::Message() << "code " << c.nCode << " at " << c.dSta << " i1 " << c.i1 << " i2 " << c.i2 << " kind " << nKind);
			CPlateBasicIndex* pBx = Bx(c.dSta);
			ASSERT_NE(pBx, nullptr);
			// Kind 1 follows the cambered flanges: a little longer than the
			// line where the girder depth changes along the span.
			const double tol = nKind == 1 && c.nCode <= 2 ? 0.5 : 1e-6;
			EXPECT_NEAR(G()->GetLengthJewon(c.nCode, pBx, c.i1, c.i2, nKind), c.L, tol);
			EXPECT_NEAR(G()->GetWidthJewon(c.nCode, pBx, c.i1, c.i2, nKind), c.W, 1e-6);
			EXPECT_NEAR(G()->GetThickJewon(c.nCode, pBx, c.i1, c.i2, nKind), c.T, 1e-6);
		}
}

// Web stiffener rows: kind 0 is the plan length along the girder line,
// the other kinds the true length of the row through its rise (girder top
// with camber less the row depth at each end), to a tenth of a millimetre.
TEST_F(CJewonFixture, WebStiffenerRowsTakeTheirTrueLength)
{
	CPlateBasicIndex* pBx = Bx(kStaCross);
	CWebHStiff* pWs = pBx->GetWebHStiff();
	ASSERT_NE(pWs, nullptr);
	// Upper row 0 of the left face at a fifth of the girder depth, which
	// changes along the row towards the pier.
	pWs->m_dHeight[0][0] = 0.2;
	const CDPoint sq(0.0, 1.0);
	const double a = 24000.0, b = 26500.0;
	const double za = G()->GetElevationFlangeCamber(a, 0.0, sq, TRUE) - 0.2 * G()->GetHeightGirderByStaAng(a, 0.0, sq, 0, 0);
	const double zb = G()->GetElevationFlangeCamber(b, 0.0, sq, TRUE) - 0.2 * G()->GetHeightGirderByStaAng(b, 0.0, sq, 0, 0);
	ASSERT_GT(std::fabs(zb - za), 1.0);
	const double dTrue = std::round(std::hypot(2500.0, zb - za) * 10.0) / 10.0;
	EXPECT_NEAR(G()->GetLengthJewon(3, pBx, 0, 0, 0), 2500.0, 1e-6);
	for (long nKind : {1L, 2L})
	{
		SCOPED_TRACE(nKind);
		EXPECT_DOUBLE_EQ(G()->GetLengthJewon(3, pBx, 0, 0, nKind), dTrue);
		EXPECT_DOUBLE_EQ(G()->GetLengthJewon(3, pBx, 0, 0, nKind), pWs->GetLength(0, TRUE, nKind));
	}
	// A row index outside the six rows has no length.
	EXPECT_EQ(G()->GetLengthJewon(3, pBx, CWebHStiff::kRows, 0, 1), 0.0);
}

// The bracket gusset's support plate (code 35): its length is the distance
// between the plate's upper and lower corners less the gusset plate table's
// set-backs 6 and 9. Under a bracket the welded plate gives the corners; at
// an end without a bracket the bolted plate does, with the table's values
// for a bolted end.
TEST_F(CJewonFixture, BracketGussetSupportPlateWeldedOrBolted)
{
	CPlateBasicIndex* pBx = Bx(kStaCross);
	CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
	CDararIzidurApp* pBridge = Bridge();
	const CDPoint ang = pBx->GetAngle();
	pCr->m_bBracketBoard = 0;
	EXPECT_EQ(G()->GetLengthJewon(35, pBx, 0, 0, 0), 0.0);
	pCr->m_bBracketBoard = 1;
	auto welded = [&](BOOL e) { return (pCr->GetPointGassetSupPlateEndBx(pBx, ang, TRUE, e) - pCr->GetPointGassetSupPlateEndBx(pBx, ang, FALSE, e)).GetLength(); };
	auto bolted = [&](BOOL e) { return (pCr->GetPointGassetSupPlateByBoltEndBx(pBx, ang, TRUE, e) - pCr->GetPointGassetSupPlateByBoltEndBx(pBx, ang, FALSE, e)).GetLength(); };
	auto setBack = [&](int nSwitch) { return pBridge->GetGussetPlateJewon(pBx, nSwitch, 6) + pBridge->GetGussetPlateJewon(pBx, nSwitch, 9); };
	struct Case
	{
		int bL, bR;
		long nEnd;
		bool bBolted;
		BOOL e;
		int nSwitch;
	};
	const Case cases[] = {
	    {1, 1, 0, false, TRUE, 0}, {1, 1, 1, false, FALSE, 0}, {1, 0, 0, true, TRUE, 0}, {1, 0, 1, true, FALSE, 1},
	    {0, 1, 0, true, TRUE, 1},  {0, 1, 1, false, FALSE, 0}, {0, 0, 0, true, TRUE, 1}, {0, 0, 1, true, FALSE, 1},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "brackets " << c.bL << c.bR << " end " << c.nEnd);
		pCr->m_bBracketLeft = c.bL;
		pCr->m_bBracketRight = c.bR;
		const double dCorner = c.bBolted ? bolted(c.e) : welded(c.e);
		if (c.bBolted)
		{
			// The bolted plate stands: its corners are apart.
			EXPECT_GT(dCorner, 0.0);
		}
		EXPECT_NEAR(G()->GetLengthJewon(35, pBx, 0, c.nEnd, 0), dCorner - setBack(c.nSwitch), 1e-9);
	}
}

// Every code 0 to 139 at every kind of Bx: finite and not negative; the
// codes of a member present at the Bx give a size; 46 to 64 repeat 27 to 45.
TEST_F(CJewonFixture, EveryCodeAnswersEveryDimension)
{
	const double stations[] = {kStaCross, kStaSplice, kStaPier, kStaVBracing};
	for (double dSta : stations)
	{
		CPlateBasicIndex* pBx = Bx(dSta);
		ASSERT_NE(pBx, nullptr);
		for (long nCode = -1; nCode <= 140; ++nCode)
			for (long i1 = 0; i1 < 2; ++i1)
				for (long i2 = 0; i2 < 2; ++i2)
					for (long nKind : {0L, 1L})
					{
						SCOPED_TRACE(testing::Message() << "code " << nCode << " at " << dSta << " kind " << nKind);
						const double L = G()->GetLengthJewon(nCode, pBx, i1, i2, nKind);
						const double W = G()->GetWidthJewon(nCode, pBx, i1, i2, nKind);
						const double T = G()->GetThickJewon(nCode, pBx, i1, i2, nKind);
						for (double v : {L, W, T})
						{
							EXPECT_TRUE(std::isfinite(v));
							EXPECT_GE(v, 0.0);
						}
						if (nCode >= 46 && nCode <= 64)
						{
							EXPECT_EQ(L, G()->GetLengthJewon(nCode - 19, pBx, i1, i2, nKind));
							EXPECT_EQ(W, G()->GetWidthJewon(nCode - 19, pBx, i1, i2, nKind));
							EXPECT_EQ(T, G()->GetThickJewon(nCode - 19, pBx, i1, i2, nKind));
						}
						if (nCode < 0 || (nCode > 64 && nCode < 127) || nCode > 139)
						{
							EXPECT_EQ(L, 0.0);
							EXPECT_EQ(W, 0.0);
							EXPECT_EQ(T, 0.0);
						}
					}
	}

	// The member of each code is present at its Bx: every dimension the
	// code defines is a size there.  Letters: L, W, T the dimension given.
	struct Present
	{
		long nFirst, nLast;
		double dSta;
		const char* szDims;
	};
	const Present present[] = {
	    {0, 2, kStaCross, "LWT"},       {3, 4, kStaCross, "LWT"},       {5, 5, kStaCross, "LWT"},
	    {6, 6, kStaPier, "LWT"},        {7, 9, kStaVBracing, "T"},     {10, 10, kStaVBracing, "LWT"},
	    {11, 11, kStaVBracing, "LT"},    {12, 12, kStaCross, "LW"},     {14, 14, kStaCross, "LT"},     {13, 13, kStaCross, "LWT"},
	    {15, 16, kStaSplice, "LWT"},    {17, 17, kStaSplice, "LWT"},   {18, 18, kStaSplice, "LT"},
	    {19, 20, kStaSplice, "LWT"},    {21, 21, kStaSplice, "LW"},    {22, 22, kStaSplice, "LT"},
	    {23, 24, kStaSplice, "LWT"},    {25, 25, kStaSplice, "LW"},    {26, 26, kStaSplice, "LT"},
	    {27, 29, kStaCross, "LWT"},     {30, 30, kStaCross, "LT"},     {31, 33, kStaCross, "LWT"},
	    {34, 34, kStaCross, "LWT"},     {36, 36, kStaCross, "LWT"},    {37, 37, kStaCross, "LWT"},
	    {38, 41, kStaCross, "LWT"},     {43, 43, kStaCross, "LWT"},    {44, 44, kStaCross, "LW"},
	    {45, 45, kStaCross, "LT"},      {127, 127, kStaCross, "LT"},   {128, 128, kStaCross, "LWT"},
	    {129, 129, kStaCross, "LT"},    {130, 130, kStaPier, "LWT"},   {131, 131, kStaPier, "WT"},
	    {132, 134, kStaCross, "T"},     {135, 137, kStaPier, "LWT"},   {138, 138, kStaCross, "W"},
	    {139, 139, kStaCross, "LWT"},
	};
	for (const Present& p : present)
		for (long nCode = p.nFirst; nCode <= p.nLast; ++nCode)
			for (long nKind : {0L, 1L})
			{
				SCOPED_TRACE(testing::Message() << "code " << nCode << " kind " << nKind);
				CPlateBasicIndex* pBx = Bx(p.dSta);
				const std::string dims = p.szDims;
				const double L = G()->GetLengthJewon(nCode, pBx, 0, 0, nKind);
				const double W = G()->GetWidthJewon(nCode, pBx, 0, 0, nKind);
				const double T = G()->GetThickJewon(nCode, pBx, 0, 0, nKind);
				EXPECT_EQ(L > 0.0, dims.find('L') != std::string::npos) << L;
				EXPECT_EQ(W > 0.0, dims.find('W') != std::string::npos) << W;
				EXPECT_EQ(T > 0.0, dims.find('T') != std::string::npos) << T;
			}
}

// A missing member gives 0: cross-beam codes at a bracing, splice codes
// away from a splice, stiffener codes without a stiffener, no Bx at all.
TEST_F(CJewonFixture, MissingMemberGivesZero)
{
	for (long nCode : {27L, 28L, 31L, 34L, 38L, 43L, 45L, 46L, 64L})
	{
		EXPECT_EQ(G()->GetLengthJewon(nCode, Bx(kStaVBracing)), 0.0) << nCode;
		EXPECT_EQ(G()->GetWidthJewon(nCode, Bx(kStaVBracing)), 0.0) << nCode;
		EXPECT_EQ(G()->GetThickJewon(nCode, Bx(kStaVBracing)), 0.0) << nCode;
	}
	for (long nCode = 15; nCode <= 26; ++nCode)
	{
		EXPECT_EQ(G()->GetLengthJewon(nCode, Bx(kStaCross)), 0.0) << nCode;
		EXPECT_EQ(G()->GetThickJewon(nCode, Bx(kStaCross)), 0.0) << nCode;
	}
	for (long nCode : {6L, 135L, 136L})
		EXPECT_EQ(G()->GetThickJewon(nCode, Bx(kStaCross)), 0.0) << nCode;
	for (long nCode = 0; nCode <= 26; ++nCode)
	{
		EXPECT_EQ(G()->GetLengthJewon(nCode, NULL), 0.0) << nCode;
		EXPECT_EQ(G()->GetThickJewon(nCode, NULL), 0.0) << nCode;
	}
	// The last girder has no right neighbour for its cross beams.
	CPlateGirderApp* pLast = Girder(kFixtureGirders - 1);
	EXPECT_EQ(pLast->GetLengthJewon(27, BxOn(pLast, kStaCross)), 0.0);
	EXPECT_EQ(pLast->GetWidthJewon(27, BxOn(pLast, kStaCross)), 800.0);
}

// Web splice of arrangement 2: one plate as long as the longer group.
TEST_F(CJewonFixture, CombinedWebSplicePlate)
{
	CPlateSplice* pSp = Bx(kStaSplice)->GetSplice();
	pSp->SetWebType(2);
	EXPECT_EQ(G()->GetLengthJewon(24, Bx(kStaSplice)), 495.0);
	// sW + the two moment plate widths
	EXPECT_EQ(G()->GetWidthJewon(24, Bx(kStaSplice)), 900.0);
	pSp->SetsC(200.0);
	EXPECT_EQ(G()->GetLengthJewon(24, Bx(kStaSplice)), 580.0);
}

// Cross-beam splice plates with a connection side: the plate runs the
// bracket's bolt columns on one side of the joint, the cross beam's on the
// other; the lower bottom-face plate is a full plate once the girder is no
// deeper than the cross beam or has no bracket board.
TEST_F(CJewonFixture, CrossBeamSplicePlatesWithConnectionSide)
{
	CPlateCrossBeam* pCr = Bx(kStaCross)->GetSection()->GetCrossBeam();
	pCr->m_bConnectionPlate = 1;
	pCr->m_uB1 = 3.0;
	// 50 + (2 x 50 + 50 x 3 + 2 x 50)
	EXPECT_EQ(G()->GetLengthJewon(38, Bx(kStaCross)), 400.0);
	EXPECT_EQ(G()->GetWidthJewon(38, Bx(kStaCross)), 200.0);
	EXPECT_EQ(G()->GetWidthJewon(41, Bx(kStaCross)), 74.0);
	pCr->m_bBracketBoard = 0;
	EXPECT_EQ(G()->GetWidthJewon(41, Bx(kStaCross)), 180.0);
	pCr->m_bConnectionPlate = 0;
	EXPECT_EQ(G()->GetWidthJewon(41, Bx(kStaCross)), 280.0);
	// Without the board there is no bracket gusset either.
	EXPECT_EQ(G()->GetLengthJewon(34, Bx(kStaCross)), 0.0);
	EXPECT_EQ(G()->GetWidthJewon(34, Bx(kStaCross)), 0.0);
}

// Brackets: the bracket gusset below a bracket reaches from the cross beam's
// lower flange to the girder's bottom; without a bracket it keeps the leg
// height of its bolted support plate.  The web loses the girder stiffener's
// free length at an end without a bracket.
TEST_F(CJewonFixture, CrossBeamEndsWithAndWithoutBracket)
{
	CPlateCrossBeam* pCr = Bx(kStaCross)->GetSection()->GetCrossBeam();
	EXPECT_NEAR(G()->GetLengthJewon(34, Bx(kStaCross), 0, 0), H(kStaCross) - (200.0 + 14.0 + 12.0 + 800.0), 1e-9);
	pCr->m_bBracketLeft = 0;
	EXPECT_EQ(G()->GetLengthJewon(34, Bx(kStaCross), 0, 0), 400.0);
	// Free length of the stiffener: 160 - 50 - 50.
	EXPECT_NEAR(G()->GetLengthJewon(27, Bx(kStaCross)), 2990.0 - 500.0 - 60.0, 1e-6);
	pCr->m_bBracketRight = 0;
	// Right end: the neighbour's stiffener face 0, 150 - 50 - 50.
	EXPECT_NEAR(G()->GetLengthJewon(27, Bx(kStaCross)), 2990.0 - 60.0 - 50.0, 1e-6);
	EXPECT_NEAR(G()->GetLengthJewon(28, Bx(kStaCross)), 2990.0 - 60.0 - 50.0, 1e-6);
}

// Sole plates lie on the grade; the jack-up sole plate table has two rows.
// The face plate (the reinforcing plate round a girder-end manhole) takes
// its length from the girder-end step's E, G and R of its end of the bridge:
// bent round the opening with round corners, back and legs apart otherwise.
TEST_F(CJewonFixture, FacePlateLengthFollowsTheGirderEndManhole)
{
	CDararIzidurApp* pBridge = Bridge();
	const double kStt[3] = {800.0, 150.0, 50.0};  // E, G, R
	const double kEnd[3] = {900.0, 200.0, 40.0};
	for (int k = 0; k < 3; ++k)
	{
		pBridge->SetGirderEndDim(0, 4 + k, kStt[k]);
		pBridge->SetGirderEndDim(1, 4 + k, kEnd[k]);
	}
	constexpr double kPi = 3.141592653589793;
	constexpr long kFacePlateCode = 131;
	const struct
	{
		double dSta;
		BYTE cRound;
		long bA;
		double L;
	} cases[] = {
	    {kFixtureGirderStt, 0, 1, 800.0},
	    {kFixtureGirderStt, 0, 0, 150.0},
	    {kFixtureGirderStt, 1, 0, 800.0 + 2.0 * 150.0 - 4.0 * 50.0 + kPi * 50.0},
	    {kFixtureSupportSta[0], 1, 1, 800.0 + 2.0 * 150.0 - 4.0 * 50.0 + kPi * 50.0},
	    {kStaPier, 0, 1, 800.0},
	    {kFixtureSupportSta[3], 0, 1, 900.0},
	    {kFixtureGirderEnd, 0, 1, 900.0},
	    {kFixtureGirderEnd, 0, 0, 200.0},
	    {kFixtureGirderEnd, 1, 1, 900.0 + 2.0 * 200.0 - 4.0 * 40.0 + kPi * 40.0},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "at " << c.dSta << " round " << int(c.cRound) << " bA " << c.bA);
		pBridge->m_cGirderEndSwitch[CDararIzidur::kCornerType] = c.cRound;
		CPlateBasicIndex* pBx = Bx(c.dSta);
		ASSERT_NE(pBx, nullptr);
		for (long nKind : {0L, 1L, 2L})
			EXPECT_NEAR(G()->GetLengthJewon(kFacePlateCode, pBx, c.bA, 0, nKind), c.L, 1e-9);
		EXPECT_EQ(G()->GetWidthJewon(kFacePlateCode, pBx, c.bA, 0, 0), 100.0);
		EXPECT_EQ(G()->GetThickJewon(kFacePlateCode, pBx, c.bA, 0, 0), 10.0);
	}
}

TEST_F(CJewonFixture, SolePlatesAndJackupRows)
{
	EXPECT_EQ(G()->GetThickJewon(137, Bx(kStaPier), 2, 0), 0.0);
	EXPECT_EQ(G()->GetLengthJewon(137, Bx(kStaPier), 0, 2), 0.0);
	EXPECT_EQ(G()->GetThickSolePlateJackupJewon(Bx(kStaPier), 1, 0), 0.0);
}

// Flange widths along the girder and the Bx that carry them.
TEST_F(CJewonFixture, FlangeWidthExtremes)
{
	EXPECT_EQ(G()->GetMaxWidthFlange(TRUE), 440.0);
	EXPECT_EQ(G()->GetMinWidthFlange(TRUE), 420.0);
	EXPECT_EQ(G()->GetMinWidthFlange(FALSE), 480.0);
	EXPECT_EQ(G()->GetBxMaxFlangeWidth(), Bx(kFixtureGirderStt));
	// The first cross frame at or after the wider flange's start.
	EXPECT_EQ(G()->GetCrossBxAtMaxFlangeWidth(), Bx(kStaPier));
	EXPECT_EQ(G()->GetCrossBxAtMinFlangeWidth(), Bx(10000.0));
	CDPoint r = G()->GetRectangleJRib(Bx(kStaCross), 0, 0, 0);
	EXPECT_EQ(r.x, 0.0);
	EXPECT_EQ(r.y, 0.0);
}

TEST_F(CJewonFixture, WidestFlangeFromTheGirderStartStillGivesACrossBx)
{
	// The widest flange is the first piece: no flange change carries its
	// width, yet the deck design needs the section there, not none.
	Chain(G(), 0, 0)->m_dWidth = 440.0;
	Chain(G(), 0, 1)->m_dWidth = 420.0;
	EXPECT_EQ(G()->GetMaxWidthFlange(TRUE), 440.0);
	EXPECT_EQ(G()->GetCrossBxAtMaxFlangeWidth(), G()->GetBxOnJijum(0));
	EXPECT_EQ(G()->GetCrossBxAtMinFlangeWidth(), Bx(kStaPier));
}

// Horizontal stiffener panels of a cross beam with one vertical stiffener
// 500 beyond the shear splice (half width 50 + 25 + 50 = 125): the web
// between the far web faces splits at the two splice joints and at the
// stiffener; each panel keeps the 35 detail gaps clear of the splice plate,
// the girder web (10) and half the stiffener (5).
TEST_F(CJewonFixture, CrossBeamHorizontalStiffenerPanels)
{
	const double expected[] = {510.0 - (125.0 + 10.0 + 70.0), 625.0 - (5.0 + 125.0 + 70.0), 1365.0 - (5.0 + 125.0 + 70.0),
							   510.0 - (125.0 + 10.0 + 70.0)};
	for (long nPanel = 0; nPanel < 4; ++nPanel)
		EXPECT_NEAR(G()->GetLengthJewon(37, Bx(kStaCross), 0, nPanel), expected[nPanel], 1e-9) << nPanel;
	// Past the last panel the last one is kept.
	EXPECT_NEAR(G()->GetLengthJewon(37, Bx(kStaCross), 0, 9), expected[3], 1e-9);
	// Without stiffeners the middle panel loses a splice half and a gap at
	// each bracket end.
	Bx(kStaCross)->GetSection()->GetCrossBeam()->m_nVStiffsu = 0;
	EXPECT_NEAR(G()->GetLengthJewon(37, Bx(kStaCross), 0, 1), 1990.0 - 2.0 * (125.0 + 35.0), 1e-9);
}

// Dimension kind 2 measures the plate as the cross beam builds it: the
// rolled-type web runs between the two stiffener connections (free lengths
// 160 - 100 and 150 - 100 beyond the webs 2990 apart) and is as deep as
// the beam.
TEST_F(CJewonFixture, KindTwoMeasuresTheBuiltCrossBeamPlates)
{
	CPlateBasicIndex* pBx = Bx(kStaCross);
	// A rolled cross beam bolted to the girder stiffeners at both ends.
	CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 0;
	EXPECT_NEAR(G()->GetLengthJewon(27, pBx, 0, 0, 2), 2990.0 - 60.0 - 50.0, 1e-6);
	EXPECT_NEAR(G()->GetWidthJewon(27, pBx, 0, 0, 2), 800.0, 1e-6);
	EXPECT_EQ(G()->GetLengthJewon(46, pBx, 0, 0, 2), G()->GetLengthJewon(27, pBx, 0, 0, 2));
	// Every cross-beam code answers kind 2 with a finite size, 0 at a bracing.
	for (long nCode = 27; nCode <= 64; ++nCode)
		for (long i2 = 0; i2 < 2; ++i2)
		{
			SCOPED_TRACE(testing::Message() << "code " << nCode << " i2 " << i2);
			const double L = G()->GetLengthJewon(nCode, pBx, 0, i2, 2);
			const double W = G()->GetWidthJewon(nCode, pBx, 0, i2, 2);
			EXPECT_TRUE(std::isfinite(L) && L >= 0.0) << L;
			EXPECT_TRUE(std::isfinite(W) && W >= 0.0) << W;
			EXPECT_EQ(G()->GetLengthJewon(nCode, Bx(kStaVBracing), 0, i2, 2), 0.0);
		}
	// Any kind other than 0 and 1 measures the built plate as kind 2 does;
	// the bracket plate's built outline is not its stored size, so a kind
	// read from the stored values shows.
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	ASSERT_NE(G()->GetLengthJewon(32, pBx, 0, 0, 2), G()->GetLengthJewon(32, pBx, 0, 0, 0));
	for (long nCode = 27; nCode <= 45; ++nCode)
		for (long i2 = 0; i2 < 2; ++i2)
		{
			SCOPED_TRACE(testing::Message() << "code " << nCode << " i2 " << i2);
			EXPECT_EQ(G()->GetLengthJewon(nCode, pBx, 0, i2, 3), G()->GetLengthJewon(nCode, pBx, 0, i2, 2));
			EXPECT_EQ(G()->GetWidthJewon(nCode, pBx, 0, i2, 3), G()->GetWidthJewon(nCode, pBx, 0, i2, 2));
		}
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 0;
	// The older queries measure the same pieces.
	EXPECT_EQ(G()->GetLengthCrossWebJewon(pBx, 2), G()->GetLengthJewon(27, pBx, 0, 0, 2));
	EXPECT_EQ(G()->GetWidthCrossWebPlate(pBx, 2), G()->GetWidthJewon(27, pBx, 0, 0, 2));
	EXPECT_EQ(G()->GetLengthCrossWebJewon(Bx(kStaVBracing), 2), 0.0);
}

// The older cross-beam sizes from the stored dimensions (kinds 0 and 1).
TEST_F(CJewonFixture, OlderCrossBeamSizes)
{
	CPlateBasicIndex* pBx = Bx(kStaCross);
	for (long nKind : {0L, 1L})
	{
		EXPECT_NEAR(G()->GetLengthCrossWebJewon(pBx, nKind), 2990.0 - 1000.0, 1e-6);
		EXPECT_NEAR(G()->GetLengthCrossFlangeJewon(28, pBx, nKind), 2990.0 - 1000.0, 1e-6);
		EXPECT_EQ(G()->GetLengthCrossBracketWebJewon(pBx, 0, nKind), 800.0);
		// 2 x (150 + 50) and 2 x (140 + 40)
		EXPECT_EQ(G()->GetLengthCrossBracketPlate(pBx, 0, 0, nKind), 400.0);
		EXPECT_EQ(G()->GetLengthCrossBracketPlate(pBx, 1, 0, nKind), 360.0);
		EXPECT_EQ(G()->GetLengthCrossBracketPlate(pBx, 2, 0, nKind), 0.0);
		EXPECT_NEAR(G()->GetLengthCrossBracketGasset(pBx, 0, nKind), H(kStaCross) - 812.0, 1e-9);
		EXPECT_EQ(G()->GetLengthCrossVStiff(pBx, 0, 0, nKind), 0.0);
		EXPECT_EQ(G()->GetWidthCrossFlangeUpper(pBx, nKind), 300.0);
		EXPECT_EQ(G()->GetWidthCrossFlangeLower(pBx, nKind), 280.0);
		EXPECT_EQ(G()->GetWidthCrossWebPlate(pBx, nKind), 800.0);
		// (500 - 10) / 1 and less the detail settings' gusset value 1
		EXPECT_EQ(G()->GetWidthCrossBracketWebJewon(pBx, 0, nKind), 490.0);
		EXPECT_EQ(G()->GetWidthCrossBracketGasset(pBx, 0, nKind), 490.0 - G()->GetSangse()->m_dGussetDetail[1]);
	}
	for (long nCode : {0L, 1L})
		EXPECT_EQ(G()->GetWidthCrossWebPlate(Bx(kStaVBracing), nCode), 0.0);
}

// Plate rectangles of the flange and web pieces: a Bx at the girder start
// takes the first piece, one at the girder end the last; kind 2 of the
// girder plates reads them.
TEST_F(CJewonFixture, FlangeAndWebPieceRectangles)
{
	const CDPoint first = G()->GetRectangleFlangeByBx(Bx(kFixtureGirderStt), TRUE);
	EXPECT_NEAR(first.x, kStaSplice - kFixtureGirderStt, 1.0);
	// The outline ends on the joint, where the wider flange after it is in force.
	EXPECT_GE(first.y, 420.0 - 1e-6);
	EXPECT_LE(first.y, 440.0 + 1e-6);
	const CDPoint last = G()->GetRectangleFlangeByBx(Bx(kFixtureGirderEnd), TRUE);
	EXPECT_NEAR(last.x, kFixtureGirderEnd - kFixtureSpliceSta[1], 1.0);
	EXPECT_NEAR(last.y, 440.0, 1e-6);
	EXPECT_EQ(G()->GetLengthJewon(0, Bx(kStaCross), 0, 0, 2), G()->GetRectangleFlangeByBx(Bx(kStaCross), TRUE).x);
	const CDPoint web = G()->GetRectangleFlangeWebByBx(Bx(kStaCross));
	EXPECT_NEAR(web.x, kStaSplice - kFixtureGirderStt, 1.0);
	EXPECT_GT(web.y, 0.0);
	EXPECT_EQ(G()->GetWidthJewon(2, Bx(kStaCross), 0, 0, 2), web.y);

	// A girder without Bx has no flange widths to compare.
	CPlateGirderApp empty;
	EXPECT_EQ(empty.GetMinWidthFlange(TRUE), 10000.0);
	EXPECT_EQ(empty.GetMaxWidthFlange(TRUE), 0.0);
	EXPECT_EQ(empty.GetBxMaxFlangeWidth(), nullptr);
	EXPECT_EQ(empty.GetRectangleFlangeByBx(NULL, TRUE).x, 0.0);
}

// Member texts write the length a member is cut to, a whole millimetre
// (half up), grouped by thousands as the drawings write every dimension:
// the fixture's diagonal of 2,272.368 reads "x2,272".
TEST_F(CJewonFixture, MemberTextsGroupTheCutLengthByThousands)
{
	CPlateGirderApp* pGir = Girder(0);
	CPlateBasicIndex* pBxV = BxOn(pGir, kStaVBracing);
	CPlateBasicIndex* pBxC = BxOn(pGir, kStaCross);
	const double dChord = pBxV->GetSection()->GetBeamJewon(0, 6);
	const double dDiagonal = pBxV->GetSection()->GetBeamJewon(2, 6);
	const double dCross = pGir->GetLengthJewon(30, pBxC, 0, 0, 0);
	ASSERT_GE(dChord, 1000.0);
	ASSERT_GE(dCross, 1000.0);
	const std::string sChord = pGir->GetStringVBracingBeamJewon(pBxV, 0).GetString();
	const std::string sDiagonal = pGir->GetStringVBracingBeamJewon(pBxV, 3).GetString();
	const std::string sCross = pGir->GetStringCrossHSteelJewon(pBxC).GetString();
	auto tail = [](const std::string& s) { return s.substr(s.rfind('x') + 1); };
	EXPECT_EQ(tail(sChord), CProgramSettingMng::Comma(Round(dChord, 0)).GetString()) << sChord;
	EXPECT_EQ(tail(sDiagonal), CProgramSettingMng::Comma(Round(dDiagonal, 0)).GetString()) << sDiagonal;
	EXPECT_EQ(tail(sCross), CProgramSettingMng::Comma(Round(dCross, 0)).GetString()) << sCross;
	for (const std::string& s : {sChord, sDiagonal, sCross})
		EXPECT_EQ(tail(s).find('.'), std::string::npos) << s;
	EXPECT_NE(tail(sChord).find(','), std::string::npos) << sChord;
	EXPECT_NE(tail(sCross).find(','), std::string::npos) << sCross;
}

// A cross beam's web moment plates are listed with their own thickness,
// the shear plate with its own.
TEST_F(CJewonFixture, CrossBeamWebSplicePlatesKeepTheirThicknesses)
{
	CPlateCrossBeam* pCr = Bx(kStaCross)->GetSection()->GetCrossBeam();
	pCr->SetsT(12.0);
	pCr->SetmT(16.0);
	EXPECT_EQ(G()->GetThickJewon(42, Bx(kStaCross)), 16.0);
	EXPECT_EQ(G()->GetThickJewon(61, Bx(kStaCross)), 16.0);
	EXPECT_EQ(G()->GetThickJewon(43, Bx(kStaCross)), 12.0);
}

TEST_F(CJewonFixture, WebBoltsOfAShearPlateOnlySpliceGripBothShearPlates)
{
	CPlateSplice* pSp = Bx(kStaSplice)->GetSplice();
	ASSERT_NE(pSp, nullptr);
	DM()->GetOwnGlobalOption()->SetBoltLengthAuto(TRUE);
	DM()->GetSteelBolt()->SetDataInit();
	// No moment plates: the web bolts pass the two shear plates and the web,
	// the same grip as the shear plate's own bolts, not the web alone.
	pSp->SetmT(0.0);
	pSp->SetsT(10.0);
	EXPECT_EQ(pSp->GetmL(12.0), pSp->GetsL(12.0));
	EXPECT_GT(pSp->GetmL(12.0), 0.0);
	// With moment plates their thickness sets the grip.
	pSp->SetmT(14.0);
	pSp->SetsT(0.0);
	EXPECT_GT(pSp->GetmL(12.0), 0.0);
	pSp->SetmT(0.0);
	EXPECT_EQ(pSp->GetmL(12.0), 0.0);
}

// The moment bolts grip the plates the joint type has beside the flanges:
// a moment thickness left in a shear-only or combined joint's record sizes
// no bolt (they pass the shear or combined plates, sT 10 a face), while a
// moment-and-shear joint's moment plates (mT 16) do.  An entered length
// stands when lengths are not automatic, whatever the type.
TEST_F(CJewonFixture, MomentBoltsGripThePlatesOfTheJointType)
{
	CPlateSplice* pSp = Bx(kStaSplice)->GetSplice();
	ASSERT_NE(pSp, nullptr);
	DM()->GetOwnGlobalOption()->SetBoltLengthAuto(TRUE);
	DM()->GetSteelBolt()->SetDataInit();
	pSp->SetsT(10.0);
	pSp->SetmT(16.0);
	pSp->SetmL(999.0);
	const double tW = 12.0;
	const double dShearGrip = pSp->GetsL(tW);
	const double dMomentGrip =
	    DM()->GetSteelBolt()->GetBoltLength(pSp->GetBx(), CPlateSpliceBase::kMarkBujeBoltWeb, pSp->GetZzsBoltSize(), 2.0 * 16.0 + tW);
	ASSERT_GT(dMomentGrip, dShearGrip) << "the bolt table must tell the two grips apart";
	struct Case
	{
		long nWebType;
		double mT;
		bool bMomentGrip;
	};
	const Case cases[] = {{0, 16.0, false}, {1, 16.0, true}, {1, 0.0, false}, {2, 16.0, false}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "type " << c.nWebType << ", mT " << c.mT);
		pSp->SetWebType(c.nWebType);
		pSp->SetmT(c.mT);
		EXPECT_EQ(pSp->GetmL(tW), c.bMomentGrip ? dMomentGrip : dShearGrip);
	}
	DM()->GetOwnGlobalOption()->SetBoltLengthAuto(FALSE);
	for (long nType : {0L, 1L, 2L})
	{
		pSp->SetWebType(nType);
		EXPECT_EQ(pSp->GetmL(tW), 999.0);
	}
}

TEST_F(CJewonFixture, AutomaticBoltLengthsWithoutTheBoltInTheTableKeepTheEnteredLength)
{
	CPlateSplice* pSp = Bx(kStaSplice)->GetSplice();
	ASSERT_NE(pSp, nullptr);
	DM()->GetOwnGlobalOption()->SetBoltLengthAuto(TRUE);
	// With the table filled the lengths come from it (the splice grid shows
	// them and stores them as the entered lengths the quantities read).
	DM()->GetSteelBolt()->SetDataInit();
	const double dAuto = pSp->GetuL(16.0);
	EXPECT_GT(dAuto, 0.0);
	EXPECT_NE(dAuto, 85.0);
	// A table without the bolt of the grade and size: each group keeps the
	// length entered for it, not a length of 0 that would be stored and
	// counted as a bolt without length.
	DM()->GetSteelBolt()->RemoveAll();
	EXPECT_EQ(pSp->GetuL(16.0), 85.0);
	EXPECT_EQ(pSp->GetdL(16.0), 90.0);
	EXPECT_EQ(pSp->GetsL(10.0), 75.0);
	// Without plates there is still no bolt.
	pSp->SetuT(0.0);
	EXPECT_EQ(pSp->GetuL(16.0), 0.0);
}

// A cross beam between girders of unequal skew: each end of its web loses its
// own bracket or its own stiffener gap along the beam by that end's sine.  A
// bracket at the left end only is divided by the left Bx's sine, not by the
// matched Bx's, and the gap at the right end by the right one's.
TEST_F(CJewonFixture, CrossBeamWebEndsTakeTheirOwnSkew)
{
	CPlateBasicIndex* pBx = Bx(kStaCross);
	CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(G()->GetNextGirder());
	ASSERT_NE(pBxR, nullptr);
	const double s = 0.5, sR = std::sqrt(3.0) / 2.0;
	pBx->SetAngle(CDPoint(std::sqrt(1.0 - s * s), s));
	pBxR->SetAngle(CDPoint(0.5, sR));
	const double D = G()->GetDisPlanPlateWebToWeb(pBx);
	const double P = pCr->m_P;
	const double gRight = pCr->GetLengthGirWebToCrWeb(FALSE), gLeft = pCr->GetLengthGirWebToCrWeb(TRUE);
	ASSERT_GT(P, 0.0);
	const struct
	{
		BOOL bL, bR;
		double dLeft, dRight;
	} cases[] = {
	    {1, 1, P / s, P / sR},
	    {1, 0, P / s, gRight / sR},
	    {0, 1, gLeft / s, P / sR},
	    {0, 0, gLeft / s, gRight / sR},
	};
	for (const auto& c : cases)
	{
		pCr->m_bBracketLeft = c.bL;
		pCr->m_bBracketRight = c.bR;
		EXPECT_NEAR(G()->GetLengthCrossBeamWeb(pBx, 0), D - c.dLeft - c.dRight, 1e-6) << c.bL << c.bR;
	}
	// The bracket gusset beside an end without a bracket loses that end's
	// own gap by that end's own sine: P/s - G2 - gLeft/s at the left end,
	// P/s' - G2 - gRight/s' at the right end.
	pCr->m_bBracketBoard = 1;
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 0;
	const double G2 = P / s - gLeft / s - G()->GetWidthCrossBeamBracketGasset(pBx, 0, 0);
	EXPECT_NEAR(G()->GetWidthCrossBeamBracketGasset(pBx, 1, 0), P / sR - G2 - gRight / sR, 1e-6);
}
