// The girder member designs of the plate-girder sample project, worked by
// hand: the web-to-flange fillet welds, the stud shear connectors and the
// web's vertical and horizontal stiffeners of G1 (SM490 flanges 800 × 24,
// web 1952 × 24, slab 250 mm on a 50 mm haunch, n = 8, fck 27).
// Allowable stress design of 도로교설계기준 (강교편): mm, N, MPa.
#include "AnalysedSampleFixture.h"

#include "VelmoCalc/design/DesignStiff.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Kelvo/FEMManage.h>

#include <algorithm>
#include <cmath>

namespace
{
class GirderDesignSample : public AnalysedSampleFixture
{
protected:
	GirderDesignSample() : AnalysedSampleFixture("sample-plate.brp", "girder design sample") {}
	static double Value(const CPlateDesigCalc::CValueMap& map, const char* szKey)
	{
		double d = std::nan("");
		map.Lookup(szKey, d);
		return d;
	}
};

// The steel section 800 × 24 / 1952 × 24 / 800 × 24: As = 85,248 mm²,
// Is = 24·1952³/12 + 2·(800·24³/12 + 19,200·988²); the slab centroid dv =
// (1000 − 24) + 74 + 125 = 1175 mm above the steel centroid (the 50 mm haunch
// stands on the top flange: 74 mm from the web's top to the slab soffit).
const double kIs = 24.0 * std::pow(1952.0, 3) / 12.0 + 2.0 * (800.0 * std::pow(24.0, 3) / 12.0 + 19200.0 * 988.0 * 988.0);
constexpr double kAs = 85248.0, kDv = 1175.0;
// The composite section of an effective width b (slab 250 × b over n = 8).
struct Composite
{
	double Ac, Av, dvc, Iv, yvsu, yvsl;
};
Composite CompositeOf(double b)
{
	Composite c;
	c.Ac = b * 250.0;
	c.Av = kAs + c.Ac / 8.0;
	c.dvc = kDv * kAs / c.Av;
	c.Iv = kIs + kAs * std::pow(kDv - c.dvc, 2) + b * std::pow(250.0, 3) / 12.0 / 8.0 + c.Ac / 8.0 * c.dvc * c.dvc;
	// Down from the slab's centroid to its soffit, to the web's top, up to
	// the steel's top.
	c.yvsu = 125.0 + c.dvc - (250.0 + 74.0) + 24.0;
	c.yvsl = c.yvsu - 2000.0;
	return c;
}
}  // namespace

// Section 1 (the end spans' section, effective width 2450): the fillet welds
// between web and flanges (도로교설계기준 3.5 필릿용접: the leg s ≥ √(2·t)
// of the thicker plate, at least 6 mm, at most the thinner plate; two welds
// of throat s/√2 carry the shear flow S·Q/I: τ = S·Q/(I·2·s/√2) ≤ τa of the
// base metal, SM490 t ≤ 40: 110 MPa).
TEST_F(GirderDesignSample, WebToFlangeWeldsOfTheFirstSection)
{
	CPlateDesigCalc design(m_pDM, m_pCalc);
	CPlateDesigCalc::CValueMap map;
	design.GetMapWeldReview(0, map);
	EXPECT_DOUBLE_EQ(Value(map, "Tfu"), 24.0);
	EXPECT_DOUBLE_EQ(Value(map, "Tfl"), 24.0);
	EXPECT_DOUBLE_EQ(Value(map, "Tw"), 24.0);
	// √(2·24) = 6.93: leg 7 mm (rounded up), least 6.93, largest 24.
	EXPECT_DOUBLE_EQ(Value(map, "Su"), 7.0);
	EXPECT_DOUBLE_EQ(Value(map, "Sl"), 7.0);
	EXPECT_NEAR(Value(map, "Sumin"), std::sqrt(48.0), 1e-12);
	EXPECT_DOUBLE_EQ(Value(map, "Sumax"), 24.0);
	EXPECT_DOUBLE_EQ(Value(map, "Slmax"), 24.0);
	// The shear flow S·Q/I takes the section where the largest shear acts,
	// under a positive moment the composite section there, not the one of
	// the section's largest moment (the uncracked composite section of
	// effective width 2450 at mid-span: Iv = 1.08449e11 mm⁴, yvsu = 444.04).
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFemStressCalc stress(m_pDM, m_pCalc);
	long nG = -1;
	double dSta = -1.0;
	fem.GetMaxForcePositionOfSection(1, nG, dSta, 0, 2, 1);
	ASSERT_GE(nG, 0);
	ASSERT_TRUE(stress.IsPositive(4, nG, dSta));
	stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
	fem.GetSectionCoefficient(nG, dSta, 1, 0.0, 0);
	const double yu = std::fabs(fem.GetMapValueSecCo("Yvsu")), yl = std::fabs(fem.GetMapValueSecCo("Yvsl"));
	const double I = fem.GetSectionCoeffI33(2, nullptr, 1);
	const Composite c = CompositeOf(2450.0);
	ASSERT_LT(I, 0.9 * c.Iv);
	EXPECT_NEAR(Value(map, "Yvsu"), yu, 1e-6);
	EXPECT_NEAR(Value(map, "Yvsl"), yl, 1e-6);
	EXPECT_NEAR(Value(map, "Iv"), I, 1.0);
	// The flanges' first moments about that axis: Q = (y − t/2)·t·b; the
	// upper weld's adds the slab's, its transformed area times its arm to
	// the composite axis (the slab's shear reaches the web through the upper
	// flange's welds: with the flange alone τ came out 8.31 MPa).
	const double S = Value(map, "Smax");
	ASSERT_GT(S, 9.0e5);  // the section's largest shear, about 972 kN
	const double Qd = std::round(fem.GetMapValueSecCo("Acs_SUM") * fem.GetMapValueSecCo("dvc"));
	const double Qu = std::round((yu - 12.0) * 24.0 * 800.0) + Qd;
	const double Ql = std::round((yl - 12.0) * 24.0 * 800.0);
	// By stage (도로교설계기준 3.5): the pre-composite dead shear Ss acts on
	// the steel section alone, the flanges' Q about its own axis; the rest
	// on the composite section.  With all of S on the composite section the
	// upper weld came out about 6 MPa higher and the lower about 4 MPa lower.
	long nGS = nG;
	double dStaS = dSta;
	const double dSigned = stress.GetElementForce(0, 0, nGS, dStaS, 4);
	const double Ss = (dSigned < 0.0 ? -1.0 : 1.0) * stress.GetMapValueSecStress("ShearPreDead");
	ASSERT_GT(Ss, 0.2 * S);
	ASSERT_LT(Ss, S);
	// The steel section of the place: 800 × 24 flanges on the web there.
	const double ysu = fem.GetMapValueSecCo("Ysu"), ysl = std::fabs(fem.GetMapValueSecCo("Ysl"));
	const double hw = ysu + ysl - 48.0;
	const double Is = 24.0 * std::pow(hw, 3) / 12.0 + 2.0 * (800.0 * std::pow(24.0, 3) / 12.0 + 19200.0 * std::pow((hw + 24.0) / 2.0, 2));
	EXPECT_NEAR(fem.GetMapValueSecCo("I33"), Is, 1e-6 * Is);
	EXPECT_NEAR(ysu, ysl, 1e-6);
	const double Qsu = std::round((ysu - 12.0) * 24.0 * 800.0), Qsl = std::round((ysl - 12.0) * 24.0 * 800.0);
	const double Ir = std::round(I * 10.0) / 10.0, Sa = 7.0 * 2.0 / std::sqrt(2.0);
	const double tu = ((S - Ss) * Qu / Ir + Ss * Qsu / Is) / Sa;
	const double tl = ((S - Ss) * Ql / Ir + Ss * Qsl / Is) / Sa;
	EXPECT_NEAR(tu, 48.74, 0.01);
	EXPECT_NEAR(tl, 34.28, 0.01);
	EXPECT_NEAR(Value(map, "Tu"), tu, 1e-3);
	EXPECT_NEAR(Value(map, "Tl"), tl, 1e-3);
	EXPECT_DOUBLE_EQ(Value(map, "Tau"), 110.0);
	EXPECT_DOUBLE_EQ(Value(map, "Tal"), 110.0);
	EXPECT_LT(Value(map, "Tl"), Value(map, "Tal"));
}

// Stud shear connectors (도로교설계기준 3.9.5.6, SI form): Qa = 9.4·d²·√fck
// per stud for H/d ≥ 5.5 (1.72·d·H·√fck below); the sample's G1: rows of
// m = 5 studs, d = 22, H = 150 (H/d = 6.8): Qa = 5·9.4·484·√27 = 118,202 N
// a row.  The horizontal shear flows over the joint at 215.65 m (G1, 5 m past
// the abutment, the section 1952 × 24 of effective width 2450):
//   shrinkage (ratio 3n = 24): Ps = Es·εsh·Ac/24, k = Ac/(24·As) + 1,
//     β = 1/(dv²·Ac/(24·Is + Ic) + k), Hs = Ps·β, Ss = 2·Hs/a;
//   temperature ΔT = 10 °C (ratio n): Pt = Es·α·ΔT·Ac/n, kt, βt alike, St;
//   a = min(girder spacing 2500, bridge length / 10 = 13,130) = 2500.
// Largest spacing Qa/(max(Sv, Ss) + St).
TEST_F(GirderDesignSample, StudShearConnectorsOfTheFirstGirder)
{
	CPlateSangSeDo* pSang = m_pBridge->GetGirder(0)->GetSangse();
	ASSERT_EQ(pSang->m_nStudCount, 5);
	ASSERT_DOUBLE_EQ(pSang->m_dStud[0], 22.0);
	ASSERT_DOUBLE_EQ(pSang->m_dStud[1] + pSang->m_dStud[2], 150.0);
	const CCalcData* pC = m_pDM->GetCalcData();
	ASSERT_DOUBLE_EQ(pC->m_dFck, 27.0);
	const double Qa = 5.0 * 9.4 * 22.0 * 22.0 * std::sqrt(27.0);
	EXPECT_NEAR(Qa, 118202.0, 0.5);
	// The short-stud form: H = 100 (H/d = 4.5): 1.72·22·100·√27 = 19,662 N.
	EXPECT_NEAR(plate_stud::AllowableShear(22.0, 100.0, 27.0), 1.72 * 22.0 * 100.0 * std::sqrt(27.0), 1e-9);
	EXPECT_NEAR(plate_stud::AllowableShear(22.0, 100.0, 27.0), 19662.0, 0.5);

	CFEMManage* pFEM = m_pCalc->GetModelingFemData(2);
	CPlateBasicIndex* pBx = m_pCalc->GetBxByJoint(pFEM->GetJoint(1));
	ASSERT_EQ(pBx->GetNumberGirder(), 0);
	ASSERT_DOUBLE_EQ(pBx->GetStation(), 215650.0);
	CPlateDesigCalc design(m_pDM, m_pCalc);
	CPlateDesigCalc::CValueMap map;
	design.GetMapStud(1, map);
	EXPECT_NEAR(Value(map, "Qa"), Qa, 1e-6);

	ASSERT_DOUBLE_EQ(pC->GetShrinkageStrain(), 0.00027);
	ASSERT_DOUBLE_EQ(pC->GetThermalExpansion(), 1.2e-5);
	ASSERT_DOUBLE_EQ(pC->GetTemperatureDiff(), 10.0);
	const double Ac = 2450.0 * 250.0, Ic = 2450.0 * std::pow(250.0, 3) / 12.0, a = 2500.0;
	auto flow = [&](double P, double r) {
		const double k = Ac / (r * kAs) + 1.0;
		const double beta = 1.0 / (kDv * kDv * Ac / (r * kIs + Ic) + k);
		return 2.0 * P * std::round(beta * 1000.0) / 1000.0 / a;
	};
	// Ps = 210,000·0.00027·612,500/24 = 1,447,031 N, β = 0.507: Ss = 586.92;
	// Pt = 210,000·1.2e-5·10·612,500/8 = 1,929,375 N, βt = 0.256: St = 395.14.
	const double Ss = flow(210000.0 * 0.00027 * Ac / 24.0, 24.0);
	const double St = flow(210000.0 * 1.2e-5 * 10.0 * Ac / 8.0, 8.0);
	EXPECT_NEAR(Ss, 586.92, 0.005);
	EXPECT_NEAR(St, 395.14, 0.005);
	EXPECT_NEAR(Value(map, "Ss"), Ss, 1e-6);
	EXPECT_NEAR(Value(map, "St"), St, 1e-6);
	// The vertical shear's flow Sv = V·Q/Iv with Q = (Ac/n)·dvc lies below
	// Ss here.  Shrinkage and temperature shear gather at the slab's ends:
	// joint 1 is the girder's first inner joint, so its spacing takes Sv
	// alone; the girder's first joint (its end, on its own section) takes
	// max(Ss, Sv) + St of that section.
	const double Sv = Value(map, "Sv");
	ASSERT_GT(Sv, 0.0);
	ASSERT_LT(Sv, Ss);
	EXPECT_NEAR(Value(map, "ReqSpace"), Qa / Sv, 1e-6);
	CPlateDesigCalc::CValueMap end;
	design.GetMapStud(0, end);
	const double dEndFlow = std::max(Value(end, "Ss"), Value(end, "Sv")) + Value(end, "St");
	ASSERT_GT(Value(end, "St"), 0.0);
	EXPECT_NEAR(Value(end, "ReqSpace"), Value(end, "Qa") / dEndFlow, 1e-6);
}

// The web stiffeners of G1 at 213.15 m (an intermediate stiffener: 120 ×
// 10 vertical, one horizontal row 150 × 12, spacing a = 1250), on the web
// b = 2000 − 24 − 24 = 1952 mm deep, t = 24 (도로교설계기준 3.8.5-3.8.6, b
// the web's depth between the flanges, the web's own grade SM490):
//   vertical: a/b = 0.640 ≤ 3, bs ≥ b/30 + 50 = 115.07, ts ≥ bs/13 = 9.23,
//     I ≥ b·t³·γ/10.92 with γ = 8·(b/a)² = 19.51: 4.821e7 mm⁴ against
//     ts·bs³/3 = 5.76e6 (N.G: the stiffener is too small for this web);
//   horizontal: t ≥ b/220 = 8.87 (SM490 web, one row), γh = 30·a/b = 19.21,
//     I ≥ b·t³·γh/10.92 = 4.747e7 against 12·150³/3 = 1.35e7; the row at
//     0.2·b = 390 below the compression flange.
TEST_F(GirderDesignSample, WebStiffenersOfTheFirstGirder)
{
	CPlateBasicIndex* pBx = m_pBridge->GetGirder(0)->GetBxByStation(213150.0, BX_VSTIFF);
	ASSERT_NE(pBx, nullptr);
	ASSERT_NEAR(pBx->GetStation(), 213150.0, 1e-3);
	ASSERT_FALSE(pBx->IsJijum());
	CDesignStiff d(m_pCalc);
	d.SetVerStiff(pBx);
	d.SetHorStiff(pBx);
	const double a = 1250.0, b = 1952.0, t = 24.0;
	EXPECT_DOUBLE_EQ(d.m_dSpacing, a);
	EXPECT_NEAR(d.m_dWebHeight, b, 1e-6);
	EXPECT_DOUBLE_EQ(d.m_dWebThick, t);
	EXPECT_DOUBLE_EQ(d.m_dABMax, 1.5);
	EXPECT_NEAR(d.m_dAB, a / b, 1e-9);
	EXPECT_DOUBLE_EQ(d.m_dStiffWidth, 120.0);
	EXPECT_DOUBLE_EQ(d.m_dStiffThick, 10.0);
	EXPECT_NEAR(d.m_dWidthMin, 1952.0 / 30.0 + 50.0, 1e-6);
	EXPECT_NEAR(d.m_dThickMin, 120.0 / 13.0, 1e-12);
	const double gamma = 8.0 * (b / a) * (b / a);
	EXPECT_NEAR(d.m_dIReq, b * t * t * t * gamma / 10.92, 1.0);
	EXPECT_NEAR(d.m_dIReq, 4.821e7, 0.001e7);
	EXPECT_DOUBLE_EQ(d.m_dIUse, 10.0 * 120.0 * 120.0 * 120.0 / 3.0);
	EXPECT_EQ(d.m_strVerMaterial, "SM400");  // the girder's vertical stiffener row

	EXPECT_DOUBLE_EQ(d.m_dHSpacing, a);
	EXPECT_EQ(d.m_nHRows, 1);
	EXPECT_NEAR(d.m_dHWebHeight, b, 1e-6);
	EXPECT_DOUBLE_EQ(d.m_dHWebThick, t);
	EXPECT_NEAR(d.m_dHWebThickMin, b / 220.0, 1e-6);
	EXPECT_DOUBLE_EQ(d.m_dHStiffWidth, 150.0);
	EXPECT_DOUBLE_EQ(d.m_dHStiffThick, 12.0);
	EXPECT_NEAR(d.m_dHIReq, b * t * t * t * 30.0 * a / b / 10.92, 1.0);
	EXPECT_NEAR(d.m_dHIReq, 4.747e7, 0.001e7);
	EXPECT_DOUBLE_EQ(d.m_dHIUse, 12.0 * 150.0 * 150.0 * 150.0 / 3.0);
	EXPECT_EQ(d.m_strHPosition, "'390");
	EXPECT_EQ(d.m_strHorMaterial, "SM490");  // the girder's horizontal stiffener row
}
namespace
{
// The sample's girders are symmetric about the middle of span 2 and so is
// their stud layout (overhang 500 as one space, 125 and 250 over 5 m each
// from the end bearings, 500 between).  The pitch in use read at a joint and
// at its mirror joint is the same: 125 at both end bearings, the sparser
// zone where a joint sits on the end of a zone.
TEST_F(GirderDesignSample, StudPitchInUseIsSymmetricOverTheSymmetricGirder)
{
	CFemModelingCalc fem(m_pDM, m_pCalc);
	CFEMManage* pFEM = m_pCalc->GetModelingFemData(2);
	ASSERT_NE(pFEM, nullptr);
	for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
	{
		long nFirst = 0, nLast = -1;
		fem.GetJointRangeByGirder(g, nFirst, nLast);
		ASSERT_GT(nLast, nFirst);
		auto pitch = [&](long j) {
			CPlateBasicIndex* pBx = m_pCalc->GetBxByJoint(pFEM->GetJoint((WORD)j));
			return fem.GetUseBasePitchByStation(g, pBx ? pBx->GetStation() : 0.0, j == nLast ? 1 : 0);
		};
		EXPECT_EQ(pitch(nFirst), 125.0) << "girder " << g;
		EXPECT_EQ(pitch(nLast), 125.0) << "girder " << g;
		for (long j = nFirst; j <= nLast; ++j)
			EXPECT_EQ(pitch(j), pitch(nFirst + nLast - j)) << "girder " << g << " joint " << j + 1;
	}
}
}  // namespace
