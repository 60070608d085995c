// The horizontal bracing design on the plate-girder sample bridge with a
// lateral bracing in every panel of G1; numbers worked by hand beside
// their inputs.
#include "VelmoCalc/design/BracingMemberCheck.h"
#include "VelmoCalc/design/DesignHorBracing.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/tests/design/DesignFixture.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;

class HorBracingDesign : public DesignBridge
{
protected:
	CPlateGirderApp* pGir = nullptr;
	void SetUp() override
	{
		DesignBridge::SetUp();
		dm.GetSteelSection()->SetSymbol(12, "SS400");
		pGir = dm.GetBridge()->GetGirder(0);
		// One bracing per cross-member Bx (10,000, 25,000, 40,000, ...), angle
		// L-90x90x10 (A 17.00 cm², Rx 2.71, Ru 3.41, Rv 1.74 cm).
		CPlateBxFinder finder(pGir);
		const long n = finder.GetBxFirst(BX_CROSSBEAM_VBRACING) ? finder.GetCountBx() : 0;
		pGir->MakeBracing(n);
		pGir->SetLKPOS(LK_BRACING);
		for (long i = 0; i < n; ++i)
		{
			CBracing* pBr = pGir->GetBracingInTotal(i);
			SetAngleRow(*pBr->GetSteelMaterialData(), 90.0, 90.0, 10.0, 17.0, 2.71, 3.41, 1.74);
			pBr->m_dLength[0] = 4000.0;
			pBr->SetType(CBracing::TYPE_INVERTED_V);
		}
		// A real gusset at 10,000 with "sB" = 2, "sE" = 1, bolts M22.
		CPlateBasicIndex* pBx = Bx(0, 10000.0);
		pBx->AddFlag(BX_HBRACINGGUSSET);
		pGir->MakeHGusset(1);
		pGir->SetLKPOS(LK_HBRACINGGUSSET);
		CHBracingGusset* pG = pBx->GetHBracingGusset();
		pG->m_nMatch[0] = 1;
		pG->m_sB = 2;
		pG->m_sE = 1;
		pG->m_ZzsBoltSize = "M22";
		// D = 5000, B = 20,000: B/D = 4, Ww = (4 - 0.8)·5 = 16 kN/m.
		SetWindSize(pBx, 20000.0, 5000.0);
	}
};

TEST_F(HorBracingDesign, WindAndPanelOfTheFirstMember)
{
	CDesignHorBracing d(calc.get(), 0, 0);
	EXPECT_NEAR(d.m_dWindLoad, 16.0, 1e-9);
	EXPECT_NEAR(d.m_dWindForce, 16.0 * 0.25 / 1.2, 1e-12);
	// Panel 10,000 -> 25,000 of span 1 (Lj = 30,000): x1 = 0, x2 = 15,000,
	// y1 = 0, y2 = 500, x0 = 0: A+ = 30,000·500/2 = 7.5e6, A- = 0.
	EXPECT_DOUBLE_EQ(d.m_dPanelLength, 15000.0);
	EXPECT_NEAR(d.m_dAreaPlus, 7.5e6, 1e-3);
	EXPECT_NEAR(d.m_dAreaMinus, 0.0, 1e-9);
	// θ = atan(7500/3000), ℓ = 15,000/(2 sin θ) = √(7500² + 3000²).
	const double th = std::atan(7500.0 / 3000.0);
	EXPECT_NEAR(d.m_dTheta, th, 1e-12);
	EXPECT_NEAR(d.m_dMemberLength, std::hypot(7500.0, 3000.0), 1e-9);
	EXPECT_NEAR(d.m_dNwPlus, 7.5 * d.m_dWindForce / std::cos(th), 1e-9);
	EXPECT_NEAR(d.m_dNwMinus, 0.0, 1e-12);
	// Member check: angle, γmin = Rv = 17.4 mm; fca' = (ℓ/Rx/1000 + 0.5)·fca.
	EXPECT_EQ(d.m_strMaterial, "SS400");
	EXPECT_EQ(d.m_strSection, "L-90x90x10");
	EXPECT_NEAR(d.m_dSlender, d.m_dMemberLength / 17.4, 1e-9);
	// fca of the weakest axis, ℓ/γmin > 93: 1,200,000/(6700 + (ℓ/γmin)²)
	// (도로교설계기준 3.3), the sheet's σca; not of ℓ/Rx.
	const double lmin = d.m_dMemberLength / 17.4;
	EXPECT_NEAR(d.m_dFca, 1200000.0 / (6700.0 + lmin * lmin), 1e-9);
	EXPECT_NEAR(d.m_dFcaGusset, (d.m_dMemberLength / 27.1 / 1000.0 + 0.5) * d.m_dFca, 1e-9);
	EXPECT_GT(d.m_dFa, 0.0);
	// An = 1700 - 10·80/2 = 1300.
	EXPECT_DOUBLE_EQ(d.m_dAn, 1300.0);
	const double Nmax = std::fabs(d.m_dNwPlus);
	EXPECT_NEAR(d.m_dFt, Nmax * 1000.0 / 1300.0, 1e-9);
	EXPECT_NEAR(d.m_dFc, Nmax * 1000.0 / 1700.0, 1e-9);
	EXPECT_NEAR(d.m_dForce, CDesignHorBracing::ConnectionForceKN(d.m_dFcaGusset, 1700.0, Nmax), 1e-12);
	// Bolts: F10T M22 48,000 N; n = P/48; used (2 + 1)(1 + 1) = 6.
	EXPECT_EQ(d.m_strBolt, "F10T");
	EXPECT_DOUBLE_EQ(d.m_dBoltDia, 22.0);
	EXPECT_DOUBLE_EQ(d.m_dBoltAllow, 48000.0);
	EXPECT_NEAR(d.m_dBoltNeed, d.m_dForce / 48.0, 1e-12);
	EXPECT_DOUBLE_EQ(d.m_dBoltUsed, 6.0);
	EXPECT_EQ(d.m_nFixed, 2);
	EXPECT_DOUBLE_EQ(d.m_pJewon->m_dLength, 4000.0);
}

// The member spans the panel as its arrangement lays it: in a V or an
// inverted V it meets the other girder at the panel's middle, λ/2 along
// the girders; a single diagonal or a diagonal of an X runs from one panel
// point to the other, the whole λ.  The panel 10,000 -> 25,000 (λ =
// 15,000, a = 3000): θ = atan(7500/3000) and ℓ = 8078 for V, θ =
// atan(15,000/3000) and ℓ = 15,297 for a diagonal, whose shear component
// N·cos θ carries the panel's shear.  (A diagonal designed as half a V was
// checked at 53 % of its length and of its force.)
TEST_F(HorBracingDesign, MemberSpansThePanelAsItsArrangementLaysIt)
{
	CBracing* pBr = pGir->GetBracingInTotal(0);
	const struct
	{
		long nType;
		double dAlong;
	} cases[] = {{CBracing::TYPE_INVERTED_V, 7500.0},
	             {CBracing::TYPE_V, 7500.0},
	             {CBracing::TYPE_DIAGONAL_LEFT, 15000.0},
	             {CBracing::TYPE_DIAGONAL_RIGHT, 15000.0},
	             {CBracing::TYPE_X, 15000.0}};
	for (const auto& c : cases)
	{
		pBr->SetType(c.nType);
		const CDesignHorBracing d(calc.get(), 0, 0);
		ASSERT_TRUE(d.m_bMember) << c.nType;
		const double th = std::atan(c.dAlong / 3000.0), l = std::hypot(c.dAlong, 3000.0);
		EXPECT_DOUBLE_EQ(d.m_dPanelLength, 15000.0) << c.nType;
		EXPECT_NEAR(d.m_dTheta, th, 1e-12) << c.nType;
		EXPECT_NEAR(d.m_dMemberLength, l, 1e-9) << c.nType;
		EXPECT_NEAR(d.m_dNwPlus, 7.5 * d.m_dWindForce / std::cos(th), 1e-9) << c.nType;
		EXPECT_NEAR(d.m_dSlender, l / 17.4, 1e-9) << c.nType;
		const double lmin = l / 17.4;
		EXPECT_NEAR(d.m_dFca, 1200000.0 / (6700.0 + lmin * lmin), 1e-9) << c.nType;
	}
}

// A member starting on the inner support P1 (40,000; panel to the cross
// beam at 60,000) lies in span 2 (40,000 -> 80,000, Lj = 40,000), the span
// of its panel's midpoint 50,000: x1 = 0, x2 = 20,000, y1 = 0,
// y2 = 20,000/40,000·1000 = 500, x0 = 0: A+ = 40,000·500/2 = 10e6, A- = 0.
// (Span 1's line evaluated beyond its 30,000 gave A+ 20e6 and A- −45e6.)
TEST_F(HorBracingDesign, MemberOnAnInnerSupportTakesTheSpanOfItsPanel)
{
	ASSERT_NEAR(Bx(0, 40000.0)->GetStation(), 40000.0, 1e-9);
	CDesignHorBracing d(calc.get(), 0, 2);
	EXPECT_DOUBLE_EQ(d.m_dPanelLength, 20000.0);
	EXPECT_NEAR(d.m_dAreaPlus, 10.0e6, 1e-3);
	EXPECT_NEAR(d.m_dAreaMinus, 0.0, 1e-6);
	const double th = std::atan(10000.0 / 3000.0);
	EXPECT_NEAR(d.m_dNwPlus, 10.0 * d.m_dWindForce / std::cos(th), 1e-9);
	EXPECT_NEAR(d.m_dNe, 10.0 * d.m_dQuakeForce / std::cos(th), 1e-9);
}

// A braced panel whose rolled section is gone (an all-zero row, as a
// project saved before the layout step always gave one a named section
// holds it), or whose row has no area: its forces and its gusset's bolts
// stand, the section text says "단면 없음" and nothing that rests on the
// section is given.  Before, A = 0 gave ft = fc = 0 and ℓ/γmin = 0, which
// the check list and the report passed.
TEST_F(HorBracingDesign, MemberWithoutASectionSaysSoAndGivesNoStress)
{
	const CDesignHorBracing whole(calc.get(), 0, 0);
	ASSERT_TRUE(whole.m_bSection);
	ASSERT_GT(whole.m_dFt, 0.0);
	for (bool bAllZero : {true, false})
	{
		CSteelMaterialData* p = pGir->GetBracingInTotal(0)->GetSteelMaterialData();
		SetAngleRow(*p, 90.0, 90.0, 10.0, 17.0, 2.71, 3.41, 1.74);
		if (bAllZero)
			*p <<= CSteelMaterialData();
		else
			p->m_dArea = 0.0;
		const CDesignHorBracing d(calc.get(), 0, 0);
		ASSERT_TRUE(d.m_bMember) << bAllZero;
		EXPECT_FALSE(d.m_bSection) << bAllZero;
		EXPECT_EQ(d.m_strSection, "단면 없음") << bAllZero;
		EXPECT_EQ(d.m_strMaterial, "SS400");
		EXPECT_DOUBLE_EQ(d.m_dNwPlus, whole.m_dNwPlus);
		EXPECT_DOUBLE_EQ(d.m_dMemberLength, whole.m_dMemberLength);
		EXPECT_EQ(d.m_strBolt, "F10T");
		EXPECT_DOUBLE_EQ(d.m_dBoltAllow, 48000.0);
		EXPECT_DOUBLE_EQ(d.m_dBoltUsed, 6.0);
		for (double v : {d.m_dSlender, d.m_dFca, d.m_dFcaGusset, d.m_dFa, d.m_dAn, d.m_dFt, d.m_dFc, d.m_dForce,
		                 d.m_dBoltNeed})
			EXPECT_EQ(v, 0.0) << bAllZero;
	}
}

TEST_F(HorBracingDesign, NotRealGussetTakesTheNextGusset)
{
	// The member at 25,000 has no gusset of its own: the next gusset Bx
	// (none after it) leaves the bolt values of a missing gusset.
	CDesignHorBracing d(calc.get(), 0, 1);
	EXPECT_DOUBLE_EQ(d.m_dPanelLength, 15000.0);
	// Panel 25,000 -> 40,000: x1 = 15,000, x2 = 30,000: A+ = 0, A- = 30,000·(-500)/2.
	EXPECT_NEAR(d.m_dAreaPlus, 0.0, 1e-6);
	EXPECT_NEAR(d.m_dAreaMinus, -7.5e6, 1e-3);
	EXPECT_DOUBLE_EQ(d.m_dBoltUsed, 0.0);
	// The gusset at 10,000 not real: falls to the next gusset Bx (none).
	Bx(0, 10000.0)->GetHBracingGusset()->m_nMatch[0] = 0;
	CDesignHorBracing e(calc.get(), 0, 0);
	EXPECT_DOUBLE_EQ(e.m_dBoltUsed, 0.0);
}

TEST(HorBracingFormulas, PanelShearAreasAndTheSeventyFivePercentRule)
{
	const struct
	{
		double Lj, x1, x2, dPlus, dMinus;
	} cases[] = {
	    {30000.0, 0.0, 15000.0, 7.5e6, 0.0},
	    {30000.0, 15000.0, 30000.0, 0.0, -7.5e6},
	    // Centred in its span: equal areas of opposite sign.
	    {40000.0, 15000.0, 25000.0, 20000.0 * 375.0 / 2.0, -20000.0 * 375.0 / 2.0},
	};
	for (const auto& c : cases)
	{
		double p = 0.0, m = 0.0;
		CDesignHorBracing::PanelShearAreas(c.Lj, c.x1, c.x2, p, m);
		EXPECT_NEAR(p, c.dPlus, 1e-6) << c.x1;
		EXPECT_NEAR(m, c.dMinus, 1e-6) << c.x1;
		if (c.x1 == 15000.0 && c.Lj == 40000.0)
		{
			EXPECT_NEAR(p + m, 0.0, 1e-6);  // so Ne = 0 and Nw+ = -Nw-
		}
	}
	// fca' = 100, A = 2000: 0.75·100·2000/1000 = 150 kN against Nmax.
	EXPECT_DOUBLE_EQ(CDesignHorBracing::ConnectionForceKN(100.0, 2000.0, 120.0), 150.0);
	EXPECT_DOUBLE_EQ(CDesignHorBracing::ConnectionForceKN(100.0, 2000.0, 160.0), 160.0);
	// With "M22": 150/48 = 3.125 bolts.
	EXPECT_DOUBLE_EQ(150.0 / (48000.0 / 1000.0), 3.125);
}

TEST_F(HorBracingDesign, SlendernessAndNetAreaBySectionKind)
{
	CBracing* pBr = pGir->GetBracingInTotal(0);
	CSteelMaterialData& r = *pBr->GetSteelMaterialData();
	// Cut T 150x150x6.5x9: A 23.4 cm², Rx 3.7, Ry 3.2 cm (no principal radii):
	// γmin = 32; An = 2340 - 6.5·(150 - 9)/2 - 9·50 = 1431.75.
	r.m_nType = CSteelMaterialData::STEELTYPE_CT;
	r.m_dH = 150.0, r.m_dB = 150.0, r.m_dT1 = 6.5, r.m_dT2 = 9.0, r.m_dArea = 23.4;
	r.m_dRx = 3.7, r.m_dRy = 3.2, r.m_dRu = 0.0, r.m_dRv = 0.0;
	CDesignHorBracing ct(calc.get(), 0, 0);
	EXPECT_DOUBLE_EQ(ct.m_pJewon->m_dRmin, 32.0);
	EXPECT_NEAR(ct.m_dSlender, ct.m_dMemberLength / 32.0, 1e-9);
	EXPECT_DOUBLE_EQ(ct.m_dAn, 2340.0 - 6.5 * 141.0 / 2.0 - 450.0);
	EXPECT_DOUBLE_EQ(ct.m_dAn, CBracingMemberCheck::GetNetArea(ct.m_pJewon) - 9.0 * 50.0);
	// A channel: gross area; an H without principal radii: the smaller axis radius.
	r.m_nType = CSteelMaterialData::STEELTYPE_C;
	CDesignHorBracing ch(calc.get(), 0, 0);
	EXPECT_DOUBLE_EQ(ch.m_dAn, 2340.0);
	r.m_nType = CSteelMaterialData::STEELTYPE_H;
	CDesignHorBracing h(calc.get(), 0, 0);
	EXPECT_DOUBLE_EQ(h.m_pJewon->m_dRmin, 32.0);
	EXPECT_TRUE(std::isfinite(h.m_dSlender));
	// An angle with γmin = 20 mm (Rv 2.0 cm): slenderness ℓ/20 (150 for ℓ = 3000).
	SetAngleRow(r, 90.0, 90.0, 10.0, 17.0, 2.71, 3.41, 2.0);
	CDesignHorBracing a(calc.get(), 0, 0);
	EXPECT_DOUBLE_EQ(a.m_pJewon->m_dRmin, 20.0);
	EXPECT_NEAR(a.m_dSlender, a.m_dMemberLength / 20.0, 1e-9);
	EXPECT_DOUBLE_EQ(3000.0 / a.m_pJewon->m_dRmin, 150.0);
}

// The horizontal bracing reduces its allowable compression for the gusset
// as the vertical bracing does (도로교설계기준 3.3.2.1, 한쪽 연결 ㄱ형강):
// a single angle only, with the radius about the axis parallel to the
// gusset, Ry of the row, its H leg lying flat on the lower-flange gusset
// (for an unequal 100x75x7: 21.9 mm, not Rx 31.7 mm).  A channel or a cut T
// keeps fca; the 75 % rule takes fca' as it stands.
TEST_F(HorBracingDesign, OnlyAnglesTakeTheGussetReductionAboutTheGussetAxis)
{
	CSteelMaterialData& row = *pGir->GetBracingInTotal(0)->GetSteelMaterialData();
	const struct
	{
		long nType;
		double dRx, dRy;  // cm
		bool bReduced;
	} kinds[] = {{CSteelMaterialData::STEELTYPE_LSAME, 2.71, 2.71, true},
	             {CSteelMaterialData::STEELTYPE_LDIFF, 3.17, 2.19, true},
	             {CSteelMaterialData::STEELTYPE_C, 3.17, 2.19, false},
	             {CSteelMaterialData::STEELTYPE_CT, 3.17, 2.19, false}};
	for (const auto& k : kinds)
	{
		SetAngleRow(row, 100.0, 75.0, 7.0, 11.87, k.dRx, 3.41, 1.74);
		row.m_nType = k.nType;
		row.m_dRy = k.dRy;
		row.m_dT2 = k.bReduced ? 0.0 : 9.0;
		CDesignHorBracing d(calc.get(), 0, 0);
		ASSERT_GT(d.m_dFca, 0.0) << k.nType;
		const double dFactor = k.bReduced ? 0.5 + d.m_dMemberLength / (k.dRy * 10.0) / 1000.0 : 1.0;
		EXPECT_NEAR(d.m_dFcaGusset, d.m_dFca * dFactor, 1e-9) << k.nType;
		const double Nmax = std::max({std::fabs(d.m_dNwPlus), std::fabs(d.m_dNwMinus), std::fabs(d.m_dNe)});
		EXPECT_NEAR(d.m_dForce, CDesignHorBracing::ConnectionForceKN(d.m_dFcaGusset, 1187.0, Nmax), 1e-9) << k.nType;
	}
}

TEST_F(HorBracingDesign, NarrowBridgeTakesTheLeastWindAndQuakeFromTheWholeDeadLoad)
{
	SetWindSize(Bx(0, 10000.0), 4000.0, 5000.0);  // B/D = 0.8
	dm.GetOwnGlobalOption()->SetRiskCoefficient(1.4);
	dm.GetOwnGlobalOption()->SetZoneCoefficient(0.11);
	const long n0 = SetDeadReactions(*calc, 10.0, 5.0, 3.0);
	const long n2 = calc->GetModelingFemData(2)->GetJointSize();
	CDesignHorBracing d(calc.get(), 0, 0);
	// Below the table's first B/D the wind is still at least 6 kN/m, as on
	// the cross beams and vertical bracings of the same bridge.
	EXPECT_DOUBLE_EQ(d.m_dWindLoad, 6.0);
	EXPECT_NEAR(d.m_dWindForce, 6.0 * 0.25 / 1.2, 1e-12);
	EXPECT_NEAR(d.m_dNwPlus, d.m_dAreaPlus / 1e6 * d.m_dWindForce / std::cos(d.m_dTheta), 1e-12);
	EXPECT_GT(d.m_dNwPlus, 0.0);
	// ΣR = the whole dead load: 1000·(10 + 5) per joint of model 0 and
	// 1000·3 per joint of model 2.
	const double L = dm.GetBridge()->GetLengthBridge();
	EXPECT_NEAR(d.m_dQuakeLoad, 0.154 * 1000.0 * (15.0 * n0 + 3.0 * n2) / L, 1e-9);
	EXPECT_NEAR(d.m_dQuakeForce, d.m_dQuakeLoad * 0.25 / 1.5, 1e-12);
	// Ne = (A+ + A-)/10⁶·He/cos θ.
	EXPECT_NEAR(d.m_dNe, 7.5 * d.m_dQuakeForce / std::cos(d.m_dTheta), 1e-9);
}

TEST_F(HorBracingDesign, MissingMemberLeavesTheMemberResultsZero)
{
	const struct
	{
		long nG, nB;
	} cases[] = {{0, 99}, {-1, 0}, {7, 0}, {0, -1}};
	for (const auto& c : cases)
	{
		CDesignHorBracing d(calc.get(), c.nG, c.nB);
		EXPECT_NEAR(d.m_dWindLoad, 16.0, 1e-9) << c.nG << " " << c.nB;
		EXPECT_EQ(d.m_dPanelLength + d.m_dNwPlus + d.m_dForce + d.m_dBoltNeed + d.m_dAn, 0.0);
		EXPECT_EQ(d.m_strSection, "");
	}
	CDesignHorBracing none(nullptr, 0, 0);
	EXPECT_EQ(none.m_dWindLoad, 0.0);
}

using HorBracingWithoutBracing = DesignBridge;

TEST_F(HorBracingWithoutBracing, WindAndQuakeStillComputed)
{
	ASSERT_EQ(dm.GetBridge()->GetGirder(0)->GetBracingInTotal(0), nullptr);
	// D at girder 0's first cross-member Bx (10,000): B/D = 4, Ww = 16 kN/m.
	SetWindSize(Bx(0, 10000.0), 20000.0, 5000.0);
	CDesignHorBracing d(calc.get(), 0, 0);
	EXPECT_NEAR(d.m_dWindLoad, 16.0, 1e-9);
	EXPECT_NEAR(d.m_dWindForce, 16.0 * 0.25 / 1.2, 1e-12);
	EXPECT_EQ(d.m_dPanelLength + d.m_dForce + d.m_dSlender, 0.0);
}

// The last girder has no girder to its right: a bracing record there is the
// far end of the members of the girder before it, not a member of its own.
// Before, its girder distance a = 0 gave θ = atan(7500/0) = 90° and member
// forces of 7.5·Hw/cos 90° ≈ 10¹⁷ kN; now it has no member and no check,
// while the same panel on G1 keeps θ = atan(7500/3000) = 68.2°.
TEST_F(HorBracingDesign, LastGirderBracingHasNoMember)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	const long nLast = pBridge->GetGirdersu() - 1;
	ASSERT_GT(nLast, 0);
	CPlateGirderApp* pLast = pBridge->GetGirder(nLast);
	ASSERT_EQ(pLast->m_pRight, nullptr);
	CPlateBxFinder finder(pLast);
	const long n = finder.GetBxFirst(BX_CROSSBEAM_VBRACING) ? finder.GetCountBx() : 0;
	ASSERT_GT(n, 0);
	pLast->MakeBracing(n);
	pLast->SetLKPOS(LK_BRACING);
	for (long i = 0; i < n; ++i)
	{
		CBracing* pBr = pLast->GetBracingInTotal(i);
		SetAngleRow(*pBr->GetSteelMaterialData(), 90.0, 90.0, 10.0, 17.0, 2.71, 3.41, 1.74);
		pBr->SetType(CBracing::TYPE_INVERTED_V);
	}
	CBracing* pBr = pLast->GetBracingInTotal(0);
	ASSERT_NE(pBr, nullptr);
	EXPECT_FALSE(CDesignHorBracing::IsMemberPanel(pLast, pBr->GetBx()));
	CDesignHorBracing d(calc.get(), nLast, 0);
	EXPECT_FALSE(d.m_bMember);
	EXPECT_NEAR(d.m_dWindLoad, 16.0, 1e-9);
	EXPECT_EQ(d.m_dTheta, 0.0);
	for (double v : {d.m_dNwPlus, d.m_dNwMinus, d.m_dNe, d.m_dFt, d.m_dFc, d.m_dForce, d.m_dBoltNeed})
		EXPECT_EQ(v, 0.0);

	EXPECT_TRUE(CDesignHorBracing::IsMemberPanel(pGir, pGir->GetBracingInTotal(0)->GetBx()));
	CDesignHorBracing g1(calc.get(), 0, 0);
	EXPECT_TRUE(g1.m_bMember);
	EXPECT_NEAR(g1.m_dTheta * 180.0 / M_PI, 68.198590513648, 1e-9);
	EXPECT_LT(std::fabs(g1.m_dNwPlus), 100.0);
}

// A panel whose arrangement is "none" holds no member even when its record
// still carries a rolled section (as the plate sample's inner panels of G2
// do): no design, where it was checked as a member of slenderness 292.
TEST_F(HorBracingDesign, PanelWithoutArrangementHasNoMember)
{
	CBracing* pBr = pGir->GetBracingInTotal(1);
	ASSERT_NE(pBr, nullptr);
	ASSERT_TRUE(CDesignHorBracing::IsMemberPanel(pGir, pBr->GetBx()));
	pBr->SetType(CBracing::TYPE_NONE);
	EXPECT_FALSE(CDesignHorBracing::IsMemberPanel(pGir, pBr->GetBx()));
	CDesignHorBracing d(calc.get(), 0, 1);
	EXPECT_FALSE(d.m_bMember);
	EXPECT_NEAR(d.m_dWindLoad, 16.0, 1e-9);
	for (double v : {d.m_dPanelLength, d.m_dNwPlus, d.m_dNwMinus, d.m_dSlender, d.m_dFt, d.m_dForce})
		EXPECT_EQ(v, 0.0);
	// Every arrangement that draws members has one.
	for (long nType : {CBracing::TYPE_V, CBracing::TYPE_INVERTED_V, CBracing::TYPE_DIAGONAL_LEFT,
	                   CBracing::TYPE_DIAGONAL_RIGHT})
	{
		pBr->SetType(nType);
		EXPECT_TRUE(CDesignHorBracing::IsMemberPanel(pGir, pBr->GetBx())) << nType;
	}
}
