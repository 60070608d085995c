// The end and intermediate cross-beam designs and their web stiffener
// checks on the plate-girder sample bridge; every expected number is worked
// by hand beside its inputs.
#include "VelmoCalc/design/CrossBeamStiffCheck.h"
#include "VelmoCalc/design/DesignCenterCrossBeam.h"
#include "VelmoCalc/design/DesignEndCrossBeam.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/tests/design/DesignFixture.h"

#include "VelmoData/bridge/GlobarOption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace velmo_test;

namespace cross_beam_design_test
{
// The joints of model nKind whose Bx is the given one.
std::vector<long> JointsAt(CVelmoCalcStd& calc, long nKind, CPlateBasicIndex* pBx)
{
	std::vector<long> v;
	CFEMManage* pFEM = calc.GetModelingFemData(nKind);
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (calc.GetBxByJoint(pFEM->GetJoint((WORD)j)) == pBx)
			v.push_back(j);
	return v;
}
}  // namespace cross_beam_design_test

class EndCrossBeamDesign : public DesignBridge
{
protected:
	CPlateBasicIndex* pA1 = nullptr;
	void SetUp() override
	{
		DesignBridge::SetUp();
		pA1 = Bx(0, 10000.0);
		// Plates 300 x 12 (T2), 300 x 12 (T1), web 1200 x 12; deck load
		// 0.01 N/mm², S = 400, Pr = 96 kN.
		SetPlates(0, 10000.0, 300.0, 12.0, 300.0, 12.0, 1200.0, 12.0);
		SetDeckLoads(pA1, 0.01, 400.0, 96000.0);
	}
};

TEST_F(EndCrossBeamDesign, DeckLoadsAndTheNormalCombination)
{
	CDesignEndCrossBeam d(calc.get(), pA1);
	EXPECT_DOUBLE_EQ(d.m_dGirderSpace, 3000.0);
	EXPECT_DOUBLE_EQ(d.m_dSlabEndDist, 400.0);
	EXPECT_EQ(d.m_pUpperFlange->m_strMaterial, "SS400");
	// i = 15/(40 + 3) = 0.3488 -> 0.3; q1 = 0.01·400 = 4, q2 = 0.01·1500 = 15 N/mm.
	EXPECT_NEAR(d.m_dImpactCalc, 15.0 / 43.0, 1e-12);
	EXPECT_DOUBLE_EQ(d.m_dImpact, 0.3);
	EXPECT_NEAR(d.m_dQ1, 4.0, 1e-9);
	EXPECT_NEAR(d.m_dQ2, 15.0, 1e-9);
	// Md = 4·3000²/8 + 15·3000²/12 = 15.75e6; Ml = 1.3·(96000·3000/4 + 48000·300).
	EXPECT_NEAR(d.m_dMd, 15.75e6, 1.0);
	EXPECT_NEAR(d.m_dMl, 112.32e6, 1.0);
	// Sd = 4·1500 + 15·750 = 17,250; Sl = 1.3·96000·(1 + 1800/3000) = 199,680.
	EXPECT_NEAR(d.m_dSd, 17250.0, 1e-6);
	EXPECT_NEAR(d.m_dSl, 199680.0, 1e-6);
	// ΣA = 2·3600 + 14,400; I = 2·43,200 + 1.728e9 + 2·3600·606² = 4.3722e9.
	EXPECT_DOUBLE_EQ(d.GetTotSectionArea(), 21600.0);
	EXPECT_NEAR(d.m_dI, 4.3722e9, 1e5);
	EXPECT_NEAR(d.m_dYo, 0.0, 1e-9);
	EXPECT_DOUBLE_EQ(d.m_dYu, 612.0);
	EXPECT_DOUBLE_EQ(d.m_dYl, 612.0);
	const double I = 2.0 * 43200.0 + 1.728e9 + 2.0 * 3600.0 * 606.0 * 606.0;
	// Row 4: M = 128.07e6, fu = 612·M/I = 17.93, τ = 216,930/14,400 = 15.06.
	EXPECT_NEAR(d.m_dCase[4][CDesignEndCrossBeam::COL_M], 128.07e6, 1.0);
	EXPECT_NEAR(d.m_dCase[4][CDesignEndCrossBeam::COL_FU], 612.0 * 128.07e6 / I, 1e-6);
	EXPECT_NEAR(d.m_dCase[4][CDesignEndCrossBeam::COL_FU], 17.93, 0.005);
	EXPECT_NEAR(d.m_dCase[4][CDesignEndCrossBeam::COL_TAU], 216930.0 / 14400.0, 1e-9);
	// Row 5: (0 + 1 + 2)/1.25, the wind row carrying no moment.
	EXPECT_NEAR(d.m_dCase[5][CDesignEndCrossBeam::COL_M], 102.456e6, 1.0);
	// No frame results: row 7 all zero; the maxima are at least those of row 4.
	for (int c = 0; c < CDesignEndCrossBeam::kCols; ++c)
		EXPECT_EQ(d.m_dCase[7][c], 0.0);
	EXPECT_GE(d.m_dMaxMoment, 128.07e6 - 1.0);
	EXPECT_NEAR(d.m_dMaxShearStress, 216930.0 / 14400.0, 1e-9);
	// Allowables of SS400 up to 40 mm: tension 140, shear 80; fca <= local.
	EXPECT_DOUBLE_EQ(d.m_dFta, 140.0);
	EXPECT_DOUBLE_EQ(d.m_dTaua, 80.0);
	EXPECT_LE(d.m_dFca, d.m_dFcaLocal);
	// b'/16 = ((300 - 12)/2)/16 = 9.
	EXPECT_DOUBLE_EQ(d.m_dUpperThickMin, 9.0);
	EXPECT_DOUBLE_EQ(d.m_dLowerThickMin, 9.0);
}

// The deck strip S beyond an end cross beam is the slab end of its own
// abutment: the start's end distances at the first support, the end's at
// the last.  Over a pier (40,000 and 80,000) the deck runs on and no slab end
// rests on the beam: only the slab's triangle between the girders loads it.
// The pier beam used to take the first abutment's strip.
TEST_F(EndCrossBeamDesign, TheSlabEndStripBelongsToTheAbutmentsAndNoneToAPier)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dDisEnd[3] = 150.0;
	pBridge->m_dDisEnd[4] = 350.0;
	struct Case
	{
		double dSta;
		double dS;
	};
	for (const Case c : {Case{10000.0, 400.0}, Case{40000.0, 0.0}, Case{80000.0, 0.0}, Case{110000.0, 500.0}})
	{
		SCOPED_TRACE(c.dSta);
		CPlateBasicIndex* pBx = Bx(0, c.dSta);
		SetPlates(0, c.dSta, 300.0, 12.0, 300.0, 12.0, 1200.0, 12.0);
		CDesignEndCrossBeam d(calc.get(), pBx);
		EXPECT_DOUBLE_EQ(d.m_dSlabEndDist, c.dS);
		EXPECT_NEAR(d.m_dQ1, 0.01 * c.dS, 1e-9);
	}
}

// The slab panels and the wind a support's cross beam carries.  The slab
// between the girders (0.01 N/mm², a = 3000) loads the beam in a triangle of
// height a/2 = 15 N/mm on each side where the deck spans on: one side at an
// abutment, both over a pier of the continuous deck, q2 = 30 N/mm there.
// The wind of a span goes half to each of its supports, so a pier takes half
// of each span beside it: with four girders Hw = ½·Ww·(L behind + L ahead).
// Spans 30, 40 and 30 m.  The pier beams took one triangle and the wind of
// the one span ahead.
TEST_F(EndCrossBeamDesign, APierBeamCarriesTheSlabAndTheWindOfBothSides)
{
	struct Case
	{
		double dSta;
		long nSides;
		double dAhead, dBack;
	};
	for (const Case c : {Case{10000.0, 1, 30000.0, 0.0}, Case{40000.0, 2, 40000.0, 30000.0},
	                     Case{80000.0, 2, 30000.0, 40000.0}, Case{110000.0, 1, 30000.0, 0.0}})
	{
		SCOPED_TRACE(c.dSta);
		CPlateBasicIndex* pBx = Bx(0, c.dSta);
		SetPlates(0, c.dSta, 300.0, 12.0, 300.0, 12.0, 1200.0, 12.0);
		SetWindSize(pBx, 8.0 * 3000.0, 3000.0);  // Ww = 2.4·3 = 7.2 kN/m
		CDesignEndCrossBeam d(calc.get(), pBx);
		EXPECT_EQ(d.m_nDeckSides, c.nSides);
		const double q2 = 15.0 * (double)c.nSides;
		EXPECT_NEAR(d.m_dQ2, q2, 1e-9);
		// Md = q1·l²/8 + q2·l²/12, Sd = q1·l/2 + q2·l/4.
		EXPECT_NEAR(d.m_dMd, d.m_dQ1 * 3000.0 * 3000.0 / 8.0 + q2 * 3000.0 * 3000.0 / 12.0, 1.0);
		EXPECT_NEAR(d.m_dSd, d.m_dQ1 * 1500.0 + q2 * 750.0, 1e-6);
		EXPECT_NEAR(d.m_dCase[0][CDesignEndCrossBeam::COL_M], d.m_dMd, 1e-6);
		EXPECT_DOUBLE_EQ(d.m_dSpanLength, c.dAhead);
		EXPECT_DOUBLE_EQ(d.m_dSpanBack, c.dBack);
		EXPECT_NEAR(d.m_dWindLoad, 7.2, 1e-9);
		EXPECT_NEAR(d.m_dHw, 0.5 * 7.2 * (c.dAhead + c.dBack), 1e-6);
		EXPECT_NEAR(d.m_dCase[2][CDesignEndCrossBeam::COL_N], d.m_dHw, 1e-9);
	}
}

TEST_F(EndCrossBeamDesign, ShortAndLongBeamsAndTheImpactLimit)
{
	// a = 2400 -> (1 + i)·Pr·L/4; a = 10,000 -> i = 15/50 = 0.3 exactly.
	CDesignEndCrossBeam d(calc.get(), pA1);
	d.m_dGirderSpace = 2400.0;
	d.m_dImpact = 0.3;
	d.SetElementLoad();
	EXPECT_NEAR(d.m_dMl, 1.3 * 96000.0 * 2400.0 / 4.0, 1e-6);
	d.m_dGirderSpace = 2401.0;
	d.SetElementLoad();
	EXPECT_NEAR(d.m_dMl, 1.3 * (96000.0 * 2401.0 / 4.0 + 48000.0 * 0.5), 1e-6);
	dm.GetBridge()->GetGirder(0)->m_dGirderCenter = -10000.0 - 1500.0;
	CDesignEndCrossBeam wide(calc.get(), pA1);
	EXPECT_NEAR(wide.m_dGirderSpace, 10000.0, 1e-6);
	EXPECT_DOUBLE_EQ(wide.m_dImpactCalc, 0.3);
	EXPECT_DOUBLE_EQ(wide.m_dImpact, 0.3);
}

TEST_F(EndCrossBeamDesign, WindByTheRatioOfWidthToHeight)
{
	// Four girders: Hw = ½·Ww·L, L = the first span 30,000.
	SetWindSize(pA1, 8.0 * 3000.0, 3000.0);
	CDesignEndCrossBeam d(calc.get(), pA1);
	EXPECT_NEAR(d.m_dBridgeHeight, 3000.0, 1e-6);
	EXPECT_NEAR(d.m_dBD, 8.0, 1e-9);
	EXPECT_NEAR(d.m_dWindLoadCalc, 2.4 * 3.0, 1e-9);
	EXPECT_NEAR(d.m_dWindLoad, 7.2, 1e-9);
	EXPECT_DOUBLE_EQ(d.m_dSpanLength, 30000.0);
	EXPECT_NEAR(d.m_dHw, 0.5 * 7.2 * 30000.0, 1e-6);
	EXPECT_NEAR(d.m_dCase[2][CDesignEndCrossBeam::COL_N], d.m_dHw, 1e-9);
	// B/D = 0.9: the table gives 0, raised to 6.0.
	SetWindSize(pA1, 0.9 * 3000.0, 3000.0);
	CDesignEndCrossBeam low(calc.get(), pA1);
	EXPECT_DOUBLE_EQ(low.m_dWindLoadCalc, 0.0);
	EXPECT_DOUBLE_EQ(low.m_dWindLoad, 6.0);
	// 1 <= B/D < 8: (4 - 0.2·4)·5 = 16.
	EXPECT_NEAR(member_design::WindLoadByTable(4.0, 5000.0), 16.0, 1e-12);
}

TEST_F(EndCrossBeamDesign, SupportReactionsOfTheSupportLineOnly)
{
	using namespace cross_beam_design_test;
	dm.GetOwnGlobalOption()->SetRiskCoefficient(1.4);
	dm.GetOwnGlobalOption()->SetZoneCoefficient(0.11);
	// A restrained joint of A1 (G2) and one of P1 get reactions: steel 10,
	// slab 5 kN (model 0), after composite action 2 kN (model 2).
	CFEMManage* p0 = calc->GetModelingFemData(0);
	long nA1 = -1, nP1 = -1;
	for (long j : JointsAt(*calc, 0, Bx(1, 10000.0)))
		if (p0->GetJoint((WORD)j)->IsRestraintJoint())
			nA1 = j;
	for (long j : JointsAt(*calc, 0, Bx(1, 40000.0)))
		if (p0->GetJoint((WORD)j)->IsRestraintJoint())
			nP1 = j;
	ASSERT_GE(nA1, 0);
	ASSERT_GE(nP1, 0);
	for (long j : {nA1, nP1})
	{
		p0->GetJoint((WORD)j)->SetRestraint(1, 1, 1);
		calc->GetModelingFemData(2)->GetJoint((WORD)j)->SetRestraint(1, 1, 1);
		CJointResult* r0 = calc->GetModelingResult(0)->GetJointResult(j);
		r0->m_vValue[0][CJointResult::kReaction].z = 10.0;
		r0->m_vValue[5][CJointResult::kReaction].z = 5.0;
		calc->GetModelingResult(2)->GetJointResult(j)->m_vValue[6][CJointResult::kReaction].z = 2.0;
	}
	CDesignEndCrossBeam d(calc.get(), pA1);
	// ΣRd = 1000·(10 + 5) + 1000·2 = 17,000 N; A = 1.4·0.11; He = A·ΣRd/(4 - 1).
	EXPECT_NEAR(d.m_dSumRd, 17000.0, 1e-9);
	EXPECT_NEAR(d.m_dAccelCoeff, 0.154, 1e-12);
	EXPECT_NEAR(d.m_dSumHe, 0.154 * 17000.0, 1e-9);
	EXPECT_NEAR(d.m_dHe, 0.154 * 17000.0 / 3.0, 1e-9);
	EXPECT_NEAR(d.m_dCase[6][CDesignEndCrossBeam::COL_N], d.m_dHe / 1.5, 1e-9);
	// Without the vertical restraint bit the joint does not count.
	p0->GetJoint((WORD)nA1)->SetRestraint(1, 1, 0);
	calc->GetModelingFemData(2)->GetJoint((WORD)nA1)->SetRestraint(1, 1, 0);
	CDesignEndCrossBeam free(calc.get(), pA1);
	EXPECT_EQ(free.m_dSumRd, 0.0);
}

TEST_F(EndCrossBeamDesign, FrameForcesGiveTheLastRow)
{
	CFemModelingCalc fem(&dm, calc.get());
	const long e = (long)fem.GetElemByCrossBx(pA1);
	ASSERT_GE(e, 0);
	// Dead load before composite action only: M = -50 kN·m, S = 30 kN, N = -20 kN.
	SetElementForce(0, e, kDesignSlotSteel, kDesignMoment, -50.0);
	SetElementForce(0, e, kDesignSlotSteel, kDesignShear, 30.0);
	SetElementForce(0, e, kDesignSlotSteel, kDesignAxial, -20.0);
	CDesignEndCrossBeam d(calc.get(), pA1);
	const double A = 21600.0, I = d.m_dI;
	EXPECT_NEAR(d.m_dCase[7][CDesignEndCrossBeam::COL_M], 50e6, 1e-3);
	EXPECT_NEAR(d.m_dCase[7][CDesignEndCrossBeam::COL_S], 30e3, 1e-6);
	EXPECT_NEAR(d.m_dCase[7][CDesignEndCrossBeam::COL_N], 20e3, 1e-6);
	EXPECT_NEAR(d.m_dCase[7][CDesignEndCrossBeam::COL_FU], 20e3 / A + 612.0 * 50e6 / I, 1e-9);
	EXPECT_NEAR(d.m_dCase[7][CDesignEndCrossBeam::COL_FL], 20e3 / A + 612.0 * 50e6 / I, 1e-9);
	EXPECT_NEAR(d.m_dCase[7][CDesignEndCrossBeam::COL_TAU], 30e3 / 14400.0, 1e-9);
}

// The frame row of an end cross beam can hog it although its deck loads
// sag it: a lower flange smaller than the upper one is then the compression
// flange and is judged against its own compression allowable, as in an
// intermediate cross beam; under a sagging frame row it stays the tension
// fibre against fta.
TEST_F(EndCrossBeamDesign, HoggingFrameRowCompressesTheSmallerLowerFlange)
{
	CFemModelingCalc fem(&dm, calc.get());
	const long e = (long)fem.GetElemByCrossBx(pA1);
	ASSERT_GE(e, 0);
	SetPlates(0, 10000.0, 400.0, 16.0, 200.0, 10.0, 1200.0, 12.0);
	SetElementForce(0, e, kDesignSlotSteel, kDesignMoment, -800.0);
	SetElementForce(0, e, kDesignSlotSteel, kDesignAxial, -50.0);
	CDesignEndCrossBeam d(calc.get(), pA1);
	ASSERT_GT(d.m_dYl, d.m_dYu);
	const double A = d.GetTotSectionArea();
	const double flc = 50e3 / A + 800e6 * d.m_dYl / d.m_dI;
	EXPECT_NEAR(d.m_dStressLowerComp, flc, 1e-9);
	const member_design::CrossBeamAllow lower =
	    member_design::GetCrossBeamAllow(29, d.m_pLowerFlange, d.m_pUpperFlange, d.m_pWeb, d.m_dGirderSpace);
	ASSERT_GT(lower.dFca, 0.0);
	EXPECT_NEAR(d.m_dFcaLower, lower.dFca, 1e-12);
	ASSERT_LT(d.m_dFcaLower, d.m_dFta);
	EXPECT_TRUE(d.m_bLowerInCompression);
	EXPECT_NEAR(d.m_dLowerGoverning, flc, 1e-9);
	EXPECT_NEAR(d.m_dLowerAllow, d.m_dFcaLower, 1e-12);
	EXPECT_GT(flc / d.m_dFcaLower, d.m_dStressLowerTension / d.m_dFta);
	// The web's least thickness takes the compressed lower flange.
	ASSERT_GT(flc, d.m_dMaxStressUpper);
	EXPECT_NEAR(d.m_dWebThickMin,
	            member_design::GetMinWebThick(d.m_pWeb, d.m_nHStiffRows, member_design::WebBaseAllow(d.m_pWeb), flc),
	            1e-9);
	// The web panel's σ is the lower edge's, 10 mm inside the compressed
	// lower fibre, above every upper edge of the rows.
	const double dLowerEdge = flc - 800e6 * 10.0 / d.m_dI;
	for (int r = 0; r < CDesignEndCrossBeam::kRows; ++r)
		ASSERT_LT(member_design::WebEdgeCompression(d.m_dCase[r][CDesignEndCrossBeam::COL_FU],
		                                            d.m_dCase[r][CDesignEndCrossBeam::COL_M], 16.0, d.m_dI),
		          dLowerEdge)
		    << r;
	EXPECT_NEAR(d.m_pVerStiff->m_dSigma, dLowerEdge, 1e-9);

	// Sagging frame row: the lower fibre is the tension fibre of the
	// combinations, against fta, and the panel takes the upper edge.
	SetElementForce(0, e, kDesignSlotSteel, kDesignMoment, 150.0);
	CDesignEndCrossBeam s(calc.get(), pA1);
	EXPECT_FALSE(s.m_bLowerInCompression);
	double dUpperEdge = 0.0;
	for (int r = 0; r < CDesignEndCrossBeam::kRows; ++r)
		dUpperEdge = std::max(dUpperEdge, member_design::WebEdgeCompression(s.m_dCase[r][CDesignEndCrossBeam::COL_FU],
		                                                                    s.m_dCase[r][CDesignEndCrossBeam::COL_M],
		                                                                    16.0, s.m_dI));
	EXPECT_NEAR(s.m_pVerStiff->m_dSigma, dUpperEdge, 1e-9);
	double dTension = s.m_dCase[4][CDesignEndCrossBeam::COL_FL];
	for (int r = 5; r < CDesignEndCrossBeam::kRows; ++r)
		dTension = std::max(dTension, s.m_dCase[r][CDesignEndCrossBeam::COL_FL]);
	EXPECT_NEAR(s.m_dStressLowerTension, dTension, 1e-12);
	EXPECT_NEAR(s.m_dLowerGoverning, dTension, 1e-12);
	EXPECT_NEAR(s.m_dLowerAllow, s.m_dFta, 1e-12);
}

TEST_F(EndCrossBeamDesign, SecondMomentByTheParallelAxisRule)
{
	// Upper 300 x 12, lower 400 x 16, web 1200 x 12: ȳ = ΣAy/ΣA, I = ΣIo + ΣAy² - ΣA·ȳ².
	SetPlates(0, 10000.0, 300.0, 12.0, 400.0, 16.0, 1200.0, 12.0);
	CDesignEndCrossBeam d(calc.get(), pA1);
	const double Au = 3600.0, Al = 6400.0, Aw = 14400.0, yu = 606.0, yl = -608.0;
	const double A = Au + Al + Aw, AY = Au * yu + Al * yl;
	const double ybar = AY / A;
	const double Io = 12.0 * 12.0 * 12.0 * 300.0 / 12.0 + 16.0 * 16.0 * 16.0 * 400.0 / 12.0 + 1.728e9;
	const double I = Io + Au * yu * yu + Al * yl * yl - A * ybar * ybar;
	EXPECT_NEAR(d.m_dYo, ybar, 1e-9);
	EXPECT_NEAR(d.m_dI, I, 1.0);
	EXPECT_NEAR(d.m_dI, 5.296e9, 0.001e9);
	EXPECT_GT(std::fabs(d.m_dI - 5.418e9), 0.1e9);
	EXPECT_NEAR(d.m_dYu, 600.0 + 12.0 - ybar, 1e-9);
	EXPECT_NEAR(d.m_dYl, 600.0 + 16.0 + ybar, 1e-9);
}

TEST_F(EndCrossBeamDesign, WebStiffenerChecks)
{
	// One spacing 1000, vW 100, vT 10, both faces, τ = 15.06 (row 4).
	CPlateCrossBeam* pCr = CrossBeam(0, 10000.0);
	pCr->m_nVStiffsu = 1;
	pCr->m_dVStiffDis[0] = 1000.0;
	pCr->m_vW = 100.0;
	pCr->m_vT = 10.0;
	pCr->m_cVStiffSide = 0;
	pCr->m_hW = 80.0;
	pCr->m_hT = 8.0;
	CDesignEndCrossBeam d(calc.get(), pA1);
	const CCrossBeamVerStiff* v = d.m_pVerStiff;
	const double tau = 216930.0 / 14400.0;
	EXPECT_EQ(v->m_strMaterial, "SS400");
	EXPECT_NEAR(v->m_dTau, tau, 1e-9);
	EXPECT_DOUBLE_EQ(v->m_dSpacing, 1000.0);
	EXPECT_NEAR(v->m_dAB, 1000.0 / 1200.0, 1e-12);
	// σ: the largest compression at the web's upper edge over the rows,
	// N/A + 600·M/I (the edge 600 mm above the axis); row 4 carries
	// 600·128.07e6/4.3722e9 = 17.575, row 5 (N = Hw/1.25) more when the wind
	// force is large.
	double dSigma = 0.0;
	for (int r = 0; r < CDesignEndCrossBeam::kRows; ++r)
		dSigma = std::max(dSigma, d.m_dCase[r][CDesignEndCrossBeam::COL_N] / 21600.0 +
		                              600.0 * d.m_dCase[r][CDesignEndCrossBeam::COL_M] / d.m_dI);
	EXPECT_NEAR(v->m_dSigma, dSigma, 1e-9);
	EXPECT_GE(v->m_dSigma, 17.57);
	// a/b = 0.833 <= 1, no rows: denominator 61 + 81·1.44 = 177.64, r = 1.
	const double s = v->m_dSigma / 365.0, t = tau / 177.64;
	EXPECT_NEAR(v->m_dPanelCheck, s * s + t * t, 1e-12);
	EXPECT_GT(v->m_dPanelCheck, 0.00719 + 0.0023);
	// γ = 8·1.44 = 11.52; I_req = 12³·1200·11.52/10.92; I_use = 100³·10/3·2.
	EXPECT_NEAR(v->m_dGamma, 11.52, 1e-12);
	EXPECT_NEAR(v->m_dIReq, 1728.0 * 1200.0 * 11.52 / 10.92, 1e-6);
	EXPECT_NEAR(v->m_dIReq, 2.1875e6, 100.0);
	EXPECT_NEAR(v->m_dIUse, 1e6 * 10.0 / 3.0 * 2.0, 1e-6);
	EXPECT_EQ(v->m_nSides, 2);
	EXPECT_DOUBLE_EQ(v->m_dWidthMin, 90.0);
	EXPECT_NEAR(v->m_dThickMin, 100.0 / 13.0, 1e-12);
	// √(τa/τ) is kept, not used.
	EXPECT_NEAR(v->m_dShearRatio, std::sqrt(80.0 / tau), 1e-12);
	EXPECT_DOUBLE_EQ(v->m_dShearFactor, 1.2);
	// The horizontal check: a from the vertical one, γh = 30·a/b.
	const CCrossBeamHorStiff* h = d.m_pHorStiff;
	EXPECT_DOUBLE_EQ(h->m_dSpacing, 1000.0);
	EXPECT_NEAR(h->m_dGamma, 25.0, 1e-12);
	EXPECT_NEAR(h->m_dIReq, 1728.0 * 1200.0 * 25.0 / 10.92, 1e-6);
	EXPECT_NEAR(h->m_dIUse, 80.0 * 80.0 * 80.0 * 8.0 / 3.0 * 2.0, 1e-6);
	EXPECT_DOUBLE_EQ(h->m_dThickMin, 5.0);
	// "전면" halves the provided stiffness.
	pCr->m_cVStiffSide = 1;
	CDesignEndCrossBeam front(calc.get(), pA1);
	EXPECT_NEAR(front.m_pVerStiff->m_dIUse, v->m_dIUse / 2.0, 1e-6);
	EXPECT_EQ(front.m_pHorStiff->m_nSides, 1);
}

TEST_F(EndCrossBeamDesign, StiffenerSpacingAndRequirement)
{
	CPlateCrossBeam* pCr = CrossBeam(0, 10000.0);
	CCrossBeamVerStiff v(pA1);
	v.m_strMaterial = "SS400";
	v.m_strWebMaterial = "SS400";
	v.m_dTaua = 80.0;
	v.m_dTau = 15.0;
	v.m_dWebThick = 12.0;
	// a is the largest panel, wherever it stands in the list: a short last
	// panel must not hide a wide one from a/b and the panel buckling value.
	const struct
	{
		long n;
		double d0, d1, d2, a;
	} cases[] = {
	    {3, 1500.0, 0.0, 1200.0, 1500.0},
	    {3, 1800.0, 1800.0, 600.0, 1800.0},
	    {3, 900.0, 1700.0, 1100.0, 1700.0},
	    {2, 1000.0, 1000.0, 0.0, 1000.0},
	    {3, 0.0, 0.0, 0.0, 0.0},
	};
	v.m_dWebHeight = 1200.0;
	v.m_dSigma = 60.0;
	for (const auto& c : cases)
	{
		pCr->m_nVStiffsu = c.n;
		pCr->m_dVStiffDis[0] = c.d0;
		pCr->m_dVStiffDis[1] = c.d1;
		pCr->m_dVStiffDis[2] = c.d2;
		v.SetCrossBeamVerStiff();
		EXPECT_DOUBLE_EQ(v.m_dSpacing, c.a) << c.d0 << ", " << c.d1 << ", " << c.d2;
		if (c.a > 0.0)
		{
			const double r = std::pow(1200.0 / (100.0 * 12.0), 4), beta = (1200.0 / c.a) * (1200.0 / c.a);
			EXPECT_DOUBLE_EQ(v.m_dAB, c.a / 1200.0);
			EXPECT_DOUBLE_EQ(v.m_dPanelCheck,
			                 member_design::WebPanelValue(0, c.a / 1200.0, r, beta, 60.0, 15.0));
		}
	}
	pCr->m_dVStiffDis[1] = pCr->m_dVStiffDis[2] = 0.0;
	v.m_dSigma = 0.0;
	// b equal to the kind-10 depth is not required.
	const double k = v.GetDepthCoefficient();
	ASSERT_GT(k, 0.0);
	pCr->m_dVStiffDis[0] = 1000.0;
	v.m_dWebHeight = k * 12.0;
	v.SetCrossBeamVerStiff();
	EXPECT_EQ(v.m_bRequired, 0);
	EXPECT_DOUBLE_EQ(v.m_dMaxDepthNoStiff, k * 12.0);
	v.m_dWebHeight = k * 12.0 + 1.0;
	v.SetCrossBeamVerStiff();
	EXPECT_EQ(v.m_bRequired, 1);
	// No stiffener input on a web too deep for its thickness: stiffeners are
	// required all the same; only the least width is known, the rest 0.
	pCr->m_nVStiffsu = 0;
	CCrossBeamVerStiff none(pA1);
	none.m_strMaterial = "SS400";
	none.m_strWebMaterial = "SS400";
	none.m_dWebHeight = 5000.0;
	none.m_dWebThick = 12.0;
	none.SetCrossBeamVerStiff();
	EXPECT_EQ(none.m_bRequired, 1);
	EXPECT_DOUBLE_EQ(none.m_dWidthMin, 5000.0 / 30.0 + 50.0);
	EXPECT_EQ(none.m_dPanelCheck + none.m_dIUse + none.m_dAB, 0.0);
	// A web within the limit needs none.
	none.m_dWebHeight = k * 12.0;
	none.SetCrossBeamVerStiff();
	EXPECT_EQ(none.m_bRequired, 0);
	EXPECT_EQ(none.m_dWidthMin, 0.0);
}

// The depth a web may have without vertical stiffeners is that of the
// web's own steel: an SM490 web with SS400 stiffeners is held to 60·t, not
// the 70·t of the stiffeners' grade.
TEST_F(DesignBridge, DepthWithoutVerticalStiffenersByTheWebsGrade)
{
	const struct
	{
		const char* what;
		double dSta;
		long nWeb, nVStiff;
	} cases[] = {{"support", 10000.0, 27, 36}, {"intermediate", 25000.0, 46, 55}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A 780 mm web of 12 mm: within 70·12 = 840, past 60·12 = 720.
		SetPlates(0, c.dSta, 300.0, 12.0, 300.0, 12.0, 780.0, 12.0);
		CSteelSection* pSec = dm.GetSteelSection();
		pSec->SetSymbol(c.nWeb, "SM490");
		pSec->SetSymbol(c.nVStiff, "SS400");
		CPlateBasicIndex* p = Bx(0, c.dSta);
		CPlateCrossBeam* pCr = CrossBeam(0, c.dSta);
		pCr->m_nVStiffsu = 1;
		pCr->m_dVStiffDis[0] = 1000.0;
		const CCrossBeamVerStiff* v = nullptr;
		std::unique_ptr<CDesignEndCrossBeam> pEnd;
		std::unique_ptr<CDesignCenterCrossBeam> pCenter;
		if (c.nWeb == 27)
			v = (pEnd = std::make_unique<CDesignEndCrossBeam>(calc.get(), p))->m_pVerStiff;
		else
			v = (pCenter = std::make_unique<CDesignCenterCrossBeam>(calc.get(), p))->m_pVerStiff;
		EXPECT_EQ(v->m_strMaterial, "SS400");
		EXPECT_EQ(v->m_strWebMaterial, "SM490");
		EXPECT_DOUBLE_EQ(v->m_dDepthCoeff, 60.0);
		EXPECT_DOUBLE_EQ(v->m_dMaxDepthNoStiff, 720.0);
		EXPECT_EQ(v->m_bRequired, 1);
	}
}

TEST(CrossBeamPanelCheck, ExactLimitsTakeTheSecondDenominator)
{
	// β = 1, r = 1, σ = 0, τ = 100: the value is (100/denominator)².
	const struct
	{
		long nRows;
		double dAB, dDen;
	} cases[] = {
	    {0, 1.0, 61.0 + 81.0}, {0, 1.01, 81.0 + 61.0}, {1, 0.8, 95.0 + 81.0},  {1, 0.81, 127.0 + 61.0},
	    {2, 0.64, 148.0 + 81.0}, {2, 0.65, 197.0 + 61.0}, {3, 0.5, 148.0 + 81.0}, {3, 0.7, 197.0 + 61.0},
	};
	for (const auto& c : cases)
	{
		const double v = member_design::WebPanelValue(c.nRows, c.dAB, 1.0, 1.0, 0.0, 100.0);
		EXPECT_NEAR(v, c.dDen > 0.0 ? (100.0 / c.dDen) * (100.0 / c.dDen) : 0.0, 1e-12) << c.nRows << " " << c.dAB;
	}
	// σ enters with 365, 950, 3150.
	EXPECT_NEAR(member_design::WebPanelValue(0, 1.0, 1.0, 1.0, 365.0, 0.0), 1.0, 1e-12);
	EXPECT_NEAR(member_design::WebPanelValue(1, 1.0, 1.0, 1.0, 950.0, 0.0), 1.0, 1e-12);
	EXPECT_NEAR(member_design::WebPanelValue(2, 1.0, 1.0, 1.0, 3150.0, 0.0), 1.0, 1e-12);
}

class CenterCrossBeamDesign : public DesignBridge
{
protected:
	CPlateBasicIndex* pBx = nullptr;
	long nElem = -1;
	void SetUp() override
	{
		DesignBridge::SetUp();
		pBx = Bx(0, 25000.0);
		SetPlates(0, 25000.0, 300.0, 12.0, 300.0, 12.0, 1200.0, 12.0);
		CFemModelingCalc fem(&dm, calc.get());
		nElem = (long)fem.GetElemByCrossBx(pBx);
	}
};

TEST_F(CenterCrossBeamDesign, FrameForcesGiveTheFibreStresses)
{
	ASSERT_GE(nElem, 0);
	// M: max 80 kN·m (sets 0 + 2), min -40 (set 3 alone -120); S = 50 kN; N = 10 kN.
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignMoment, 40.0);
	SetElementForce(3, nElem, kDesignSlotLiveMax, kDesignMoment, 40.0);
	SetElementForce(3, nElem, kDesignSlotLiveMin, kDesignMoment, -120.0);
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignShear, 50.0);
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignAxial, 10.0);
	CDesignCenterCrossBeam d(calc.get(), pBx);
	const double I = d.m_dI, A = 21600.0;
	// M = max(|80|, |-80|) = 80e6; a tension of 10 kN (Nmin = Nmax) eases
	// the compressed upper fibre and adds to the lower one's tension.
	EXPECT_NEAR(d.m_dStressUpper, -10e3 / A + 80e6 * 612.0 / I, 1e-9);
	EXPECT_NEAR(d.m_dStressLower, 10e3 / A + 80e6 * 612.0 / I, 1e-9);
	EXPECT_NEAR(d.m_dShearStress, 50e3 / 14400.0, 1e-9);
	// The fibre with the larger ratio governs.
	ASSERT_LT(d.m_dFca, d.m_dFta);
	const double ru = d.m_dStressUpper / d.m_dFca, rl = d.m_dStressLower / d.m_dFta;
	const double rf = std::max(ru, rl), rt = d.m_dShearStress / d.m_dTaua;
	EXPECT_NEAR(d.m_dCombined, rf * rf + rt * rt, 1e-12);
	// The panel check's σ: the web's upper edge, 600 mm above the axis.
	EXPECT_NEAR(d.m_pVerStiff->m_dSigma, -10e3 / A + 80e6 * 600.0 / I, 1e-9);
	EXPECT_NEAR(d.m_dGirderSpace, 3000.0, 1e-9);
	// Minimum web thickness: k of kind 11 (no rows), f = √(140/fu) held to 1.2.
	CAllowStress ratio(11, 46);
	const double k = ratio.GetAllowStress("SS400", 0.0);
	const double f = std::min(1.2, std::sqrt(140.0 / d.m_dStressUpper));
	EXPECT_NEAR(d.m_dWebThickMin, 1200.0 / (k * f), 1e-9);
}

TEST_F(CenterCrossBeamDesign, TwoRowsTakeTheThirdColumnAndNegativeUpperStress)
{
	ASSERT_GE(nElem, 0);
	CPlateCrossBeam* pCr = CrossBeam(0, 25000.0);
	pCr->m_nHStiffUppersu = 1;
	pCr->m_nHStiffLowersu = 2;
	// A tension of 200 kN without moment leaves the upper fibre in tension:
	// fu < 0, and the web's edge no compression for the panel check.
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignAxial, 200.0);
	CDesignCenterCrossBeam d(calc.get(), pBx);
	EXPECT_EQ(d.GetHorStiff(), 2);
	EXPECT_EQ(d.m_pVerStiff->m_nHStiffRows, 2);
	EXPECT_NEAR(d.m_dStressUpper, -200e3 / 21600.0, 1e-9);
	EXPECT_EQ(d.m_pVerStiff->m_dSigma, 0.0);
	CAllowStress ratio(11, 46);
	// fu < 0: f = 1.2.
	EXPECT_NEAR(d.m_dWebThickMin, 1200.0 / (ratio.GetAllowStress("SS400", 2.0) * 1.2), 1e-9);
	EXPECT_NE(ratio.GetAllowStress("SS400", 2.0), ratio.GetAllowStress("SS400", 0.0));
}

// A compressive axial force adds to the bending compression of the upper
// fibre and eases the lower fibre's tension (frame axial forces are
// positive in tension).
TEST_F(CenterCrossBeamDesign, AxialCompressionLoadsTheUpperFibre)
{
	ASSERT_GE(nElem, 0);
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignMoment, 80.0);
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignAxial, -200.0);
	CDesignCenterCrossBeam d(calc.get(), pBx);
	const double A = 21600.0, fb = 80e6 * 612.0 / d.m_dI;
	EXPECT_NEAR(d.m_dStressUpper, 200e3 / A + fb, 1e-9);
	EXPECT_NEAR(d.m_dStressLower, -200e3 / A + fb, 1e-9);
	EXPECT_GT(d.m_dStressUpper, d.m_dStressLower);
}

// A lower flange narrower and thinner than the upper one, under a hogging
// moment: the lower fibre is compressed and is judged against the lower
// flange's own compression allowable, not against fta; under a sagging
// moment it stays the tension fibre.
TEST_F(CenterCrossBeamDesign, HoggingCompressesTheSmallerLowerFlange)
{
	ASSERT_GE(nElem, 0);
	SetPlates(0, 25000.0, 400.0, 16.0, 200.0, 10.0, 1200.0, 12.0);
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignMoment, -800.0);
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignAxial, -50.0);
	CDesignCenterCrossBeam d(calc.get(), pBx);
	ASSERT_GT(d.m_dYl, d.m_dYu);
	const double A = d.GetTotSectionArea();
	const double flc = 50e3 / A + 800e6 * d.m_dYl / d.m_dI;
	EXPECT_NEAR(d.m_dStressLowerComp, flc, 1e-9);
	const member_design::CrossBeamAllow lower =
	    member_design::GetCrossBeamAllow(48, d.m_pLowerFlange, d.m_pUpperFlange, d.m_pWeb, 3000.0);
	ASSERT_GT(lower.dFca, 0.0);
	EXPECT_NEAR(d.m_dFcaLower, lower.dFca, 1e-12);
	ASSERT_LT(d.m_dFcaLower, d.m_dFta);
	EXPECT_LT(d.m_dFcaLower, flc);
	EXPECT_TRUE(d.m_bLowerInCompression);
	EXPECT_NEAR(d.m_dLowerGoverning, flc, 1e-9);
	EXPECT_NEAR(d.m_dLowerAllow, d.m_dFcaLower, 1e-12);
	// The compressed lower fibre over its allowable governs the combined value.
	const double r = flc / d.m_dFcaLower;
	EXPECT_GT(r, d.m_dStressUpper / d.m_dFca);
	EXPECT_NEAR(d.m_dCombined, r * r, 1e-12);
	// The web's least thickness and its panel check take the compressed
	// lower flange and the web's lower edge.
	ASSERT_GT(flc, d.m_dStressUpper);
	EXPECT_NEAR(d.m_dWebThickMin,
	            member_design::GetMinWebThick(d.m_pWeb, 0, member_design::WebBaseAllow(d.m_pWeb), flc), 1e-9);
	EXPECT_NEAR(d.m_pVerStiff->m_dSigma, flc - 800e6 * 10.0 / d.m_dI, 1e-9);

	// Sagging: the lower fibre is in tension against fta, as before.
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignMoment, 150.0);
	CDesignCenterCrossBeam s(calc.get(), pBx);
	EXPECT_FALSE(s.m_bLowerInCompression);
	EXPECT_NEAR(s.m_dStressLowerComp, 50e3 / A, 1e-9);
	EXPECT_NEAR(s.m_dLowerGoverning, s.m_dStressLower, 1e-12);
	EXPECT_NEAR(s.m_dLowerAllow, s.m_dFta, 1e-12);
}

TEST_F(CenterCrossBeamDesign, NoFrameElementLeavesTheStressesZero)
{
	// The frame model removed: no element for the cross beam.
	calc->RemoveModelingFemData();
	CDesignCenterCrossBeam d(calc.get(), pBx);
	EXPECT_EQ(d.m_dStressUpper, 0.0);
	EXPECT_EQ(d.m_dStressLower, 0.0);
	EXPECT_EQ(d.m_dShearStress, 0.0);
	EXPECT_EQ(d.m_dCombined, 0.0);
	EXPECT_GT(d.m_dI, 0.0);
}

TEST_F(CenterCrossBeamDesign, OtherDetailTypeLeavesEverythingZero)
{
	pBx->GetSection()->SetenDetType(2);
	CDesignCenterCrossBeam d(calc.get(), pBx);
	EXPECT_EQ(d.m_dI + d.m_dFca + d.m_dStressUpper + d.m_dWebThickMin + d.m_dGirderSpace, 0.0);
	EXPECT_EQ(d.m_pWeb->m_dArea, 0.0);
	CDesignEndCrossBeam nullBx(calc.get(), nullptr);
	EXPECT_EQ(nullBx.m_dMaxMoment + nullBx.m_dI, 0.0);
	CDesignCenterCrossBeam nullCalc(nullptr, pBx);
	EXPECT_EQ(nullCalc.m_dI, 0.0);
}

TEST(CenterCrossBeamCombined, TheFibreWithTheLargerRatioGoverns)
{
	// τ/τa = 40/80 = 0.5 in every case.
	const struct
	{
		double fu, fl, fca, fta, dValue;
	} cases[] = {
	    {70.0, 98.0, 100.0, 140.0, 0.7 * 0.7 + 0.25},     // equal ratios: the lower fibre, 98/140
	    {-90.0, 70.0, 100.0, 140.0, 0.9 * 0.9 + 0.25},    // upper larger (by magnitude)
	    {50.0, -112.0, 100.0, 140.0, 0.8 * 0.8 + 0.25},   // lower larger
	};
	for (const auto& c : cases)
		EXPECT_NEAR(member_design::CombinedStressValue(c.fu, c.fl, 40.0, c.fca, c.fta, 80.0), c.dValue, 1e-12)
		    << c.fu << " " << c.fl;
	// A missing allowable (a flange past the buckling table, no grade) fails
	// the check, whatever the stress: never 0 (a pass) and never NaN.
	const struct
	{
		double fu, fl, tau, fca, fta, taua;
	} missing[] = {
	    {60.0, 60.0, 10.0, 0.0, 140.0, 80.0},  // no fca
	    {0.0, 0.0, 0.0, 0.0, 140.0, 80.0},     // no fca and no forces
	    {10.0, 10.0, 0.0, 100.0, 0.0, 80.0},   // no fta
	    {10.0, 10.0, 0.0, 100.0, 140.0, 0.0},  // no τa
	};
	for (const auto& c : missing)
	{
		const double v = member_design::CombinedStressValue(c.fu, c.fl, c.tau, c.fca, c.fta, c.taua);
		EXPECT_FALSE(std::isnan(v)) << c.fu << " " << c.fca << " " << c.fta << " " << c.taua;
		EXPECT_FALSE(v < 1.2) << c.fu << " " << c.fca << " " << c.fta << " " << c.taua;
	}
}

// A cross beam whose flange is too narrow for its unbraced length (l/b past
// 30) has no compression allowable: the fault is named and the combined
// check fails, also before the frame analysis gives it forces.
TEST_F(CenterCrossBeamDesign, NoCompressionAllowableFailsTheCombinedCheck)
{
	SetPlates(0, 25000.0, 90.0, 12.0, 90.0, 12.0, 1200.0, 12.0);
	calc->RemoveModelingFemData();
	CDesignCenterCrossBeam d(calc.get(), pBx);
	EXPECT_EQ(d.m_dFca, 0.0);
	EXPECT_FALSE(d.m_strFcaFault.IsEmpty());
	EXPECT_EQ(d.m_dStressUpper, 0.0);
	EXPECT_FALSE(std::isnan(d.m_dCombined));
	EXPECT_GE(d.m_dCombined, 1.2);
}

// Each allowable is that of its own plate: compression the upper flange's,
// tension the lower flange's, shear the web's, each by grade and thickness.
TEST_F(DesignBridge, CrossBeamAllowablesOfTheirOwnPlates)
{
	const struct
	{
		const char* what;
		double dSta;
		long nUpper, nLower, nWeb;
	} cases[] = {{"support", 10000.0, 28, 29, 27}, {"intermediate", 25000.0, 47, 48, 46}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// Upper flange SM490 12 mm, lower SS400 50 mm, web SS400 12 mm.
		SetPlates(0, c.dSta, 300.0, 12.0, 300.0, 50.0, 1200.0, 12.0);
		CSteelSection* pSec = dm.GetSteelSection();
		pSec->SetSymbol(c.nUpper, "SM490");
		pSec->SetSymbol(c.nLower, "SS400");
		pSec->SetSymbol(c.nWeb, "SS400");
		CPlateBasicIndex* p = Bx(0, c.dSta);
		const double dFta = CAllowStress(1, c.nLower).GetAllowStress("SS400", 50.0);
		const double dTaua = CAllowStress(0, c.nWeb).GetAllowStress("SS400", 12.0);
		ASSERT_GT(dFta, 0.0);
		EXPECT_LT(dFta, CAllowStress(1, c.nUpper).GetAllowStress("SM490", 12.0));
		EXPECT_LT(dTaua, CAllowStress(0, c.nUpper).GetAllowStress("SM490", 12.0));
		EXPECT_NE(dFta, CAllowStress(1, c.nLower).GetAllowStress("SS400", 12.0));
		double dFtaGot = 0.0, dTauaGot = 0.0;
		if (c.nUpper == 28)
		{
			CDesignEndCrossBeam d(calc.get(), p);
			ASSERT_EQ(d.m_pLowerFlange->m_strMaterial, "SS400");
			dFtaGot = d.m_dFta, dTauaGot = d.m_dTaua;
		}
		else
		{
			CDesignCenterCrossBeam d(calc.get(), p);
			ASSERT_EQ(d.m_pLowerFlange->m_strMaterial, "SS400");
			dFtaGot = d.m_dFta, dTauaGot = d.m_dTaua;
		}
		EXPECT_DOUBLE_EQ(dFtaGot, dFta);
		EXPECT_DOUBLE_EQ(dTauaGot, dTaua);
	}
}

// The least web thickness takes the ratio of the web's grade and reduces
// it by √(fa/fu) with fa the web grade's own base allowable, not the lower
// flange's tension allowable.
TEST_F(CenterCrossBeamDesign, LeastWebThicknessByTheWebsGrade)
{
	ASSERT_GE(nElem, 0);
	CSteelSection* pSec = dm.GetSteelSection();
	pSec->SetSymbol(47, "SM490");
	pSec->SetSymbol(48, "SM490");
	pSec->SetSymbol(46, "SS400");
	// 857 kN·m gives fu = 612·857e6/4.3722e9 = 120 MPa: √(140/120) = 1.08
	// for the SS400 web, where √(190/120) would be held to 1.2.
	SetElementForce(0, nElem, kDesignSlotSteel, kDesignMoment, 857.0);
	CDesignCenterCrossBeam d(calc.get(), pBx);
	ASSERT_NEAR(d.m_dStressUpper, 120.0, 0.1);
	ASSERT_DOUBLE_EQ(d.m_dFta, CAllowStress(1, 48).GetAllowStress("SM490", 12.0));
	const double fa = CAllowStress(1, 46).GetAllowStress("SS400", 12.0);
	EXPECT_DOUBLE_EQ(fa, 140.0);
	const double k = CAllowStress(11, 46).GetAllowStress("SS400", 0.0);
	EXPECT_NEAR(d.m_dWebThickMin, 1200.0 / (k * std::sqrt(fa / d.m_dStressUpper)), 1e-9);
}

// Without a compression allowable the upper flange's record says why: the
// flange or the girder spacing missing, or l/b (spacing over the flange
// width) past the bending table of the code.
TEST(CrossBeamAllowFault, NamesWhatLeavesTheUpperFlangeWithoutAnAllowable)
{
	CCrossBeamJewon web;
	web.m_strMaterial = "SS400";
	web.SetProperties(10.0, 800.0, 0.0);
	const struct
	{
		const char* what;
		double dWidth, dThick, dSpacing;
		const char* szFault;
	} cases[] = {
	    {"an allowable", 200.0, 12.0, 3000.0, ""},
	    {"l/b at the limit", 200.0, 12.0, 6000.0, ""},
	    {"l/b past the table", 200.0, 12.0, 6900.0, "l/b = 34.5 > 30 : 도.설.기 표 3.3.2 범위 초과"},
	    {"no girder spacing", 200.0, 12.0, 0.0, "입력 없음: 거더 간격"},
	    {"no flange", 0.0, 0.0, 3000.0, "입력 없음: 상부플랜지"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		CCrossBeamJewon up;
		up.m_strMaterial = "SS400";
		up.SetProperties(c.dWidth, c.dThick, 400.0);
		const member_design::CrossBeamAllow a = member_design::GetCrossBeamAllow(0, &up, &up, &web, c.dSpacing);
		EXPECT_EQ(a.strFcaFault, CString(c.szFault));
		EXPECT_EQ(a.strFcaFault.IsEmpty(), a.dFca > 0.0);
	}
	CCrossBeamJewon unknown;
	unknown.m_strMaterial = "XX999";
	unknown.SetProperties(200.0, 12.0, 400.0);
	EXPECT_EQ(member_design::GetCrossBeamAllow(0, &unknown, &unknown, &web, 3000.0).strFcaFault,
	          CString("강종 없음: XX999"));
}
