// The end cross-member checks (plate type and inverted-V bracing), the web
// stiffener blocks, the span-bracing check and the girder deflection
// listing: the sample bridge's own designs, and design results set by hand
// at and beside every limit the verdicts turn on.
#include "Entravo/stressout/tests/StressOutDesignFixture.h"
#include "VelmoCalc/design/DesignEndCrossBeam.h"
#include "VelmoCalc/design/DesignInverseVBracing.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace stressout_design_test;

namespace end_cross_member_test
{
class EndDesigns : public SetDesigns
{
public:
	CDesignEndCrossBeam* EndCrossBeam(CDesignCrossBeam&) const override { return &end; }
	CDesignInverseVBracing* InverseVBracing(CDesignCrossBeam&) const override { return &inverse; }
	mutable CDesignEndCrossBeam end{nullptr, nullptr};
	mutable CDesignInverseVBracing inverse{nullptr, nullptr};
};

// Plates 300 x 12 / 300 x 14 / 10 x 800, spacing 2750, every check passing.
void FillEndCrossBeam(CDesignEndCrossBeam& d)
{
	d.m_pUpperFlange->m_strMaterial = "SM490";
	d.m_pUpperFlange->SetProperties(300.0, 12.0, 406.0);
	d.m_pLowerFlange->SetProperties(300.0, 14.0, -407.0);
	d.m_pWeb->SetProperties(10.0, 800.0, 0.0);
	d.m_dYo = -15.7;
	d.m_dI = 1.712e9;
	d.m_dYu = 427.7;
	d.m_dYl = 398.3;
	d.m_dWebThickMin = 9.5;
	d.m_dUpperThickMin = 9.0;
	d.m_dLowerThickMin = 9.0;
	d.m_dGirderSpace = 2750.0;
	d.m_dSlabEndDist = 1000.0;
	d.m_dImpactCalc = 0.35;
	d.m_dImpact = 0.3;
	d.m_dBridgeWidth = 12000.0;
	d.m_dBridgeHeight = 3000.0;
	d.m_dBD = 4.0;
	d.m_dWindLoadCalc = 9.6;
	d.m_dWindLoad = 9.6;
	d.m_dSpanLength = 30000.0;
	d.m_dHw = 144000.0;
	d.m_dSumRd = 1.2e6;  // the dead-load reactions of the support line (N)
	d.m_dFca = 180.0;
	d.m_dFta = 190.0;
	d.m_dTaua = 110.0;
	for (auto& row : d.m_dCase)
	{
		row[CDesignEndCrossBeam::COL_FU] = 50.0;
		row[CDesignEndCrossBeam::COL_FL] = 40.0;
		row[CDesignEndCrossBeam::COL_TAU] = 20.0;
	}
	CCrossBeamVerStiff& v = *d.m_pVerStiff;
	v.m_dTaua = 110.0;
	v.m_dTau = 55.0;
	v.m_dShearRatio = std::sqrt(2.0);
	v.m_dShearFactor = 1.2;
	v.m_dDepthCoeff = 70.0;
	v.m_dMaxDepthNoStiff = 700.0;
	v.m_dWebHeight = 800.0;
}

// The inverted-V design with every check passing.
void FillInverse(CDesignInverseVBracing& d)
{
	d.m_dFrameHeight = 1200.0;
	d.m_dGirderSpace = 3000.0;
	d.m_dTheta = std::atan2(1200.0, 1500.0);
	d.m_pJewonUp->m_dArea = 2000.0;
	d.m_pJewonUp->m_dRmin = 20.0;
	d.m_pJewonUp->m_dRx = 30.0;
	d.m_pJewonUp->m_dLength = 3000.0;
	d.m_pJewonUp->m_dZ = 40000.0;
	d.m_pJewonUp->m_nType = 3;
	for (CBracingJewon* pMember : {d.m_pJewonDg, d.m_pJewonLo})
	{
		pMember->m_dArea = 1500.0;
		pMember->m_dRmin = 15.0;
		pMember->m_dRx = 25.0;
		pMember->m_nType = 3;
	}
	d.m_pJewonDg->m_dLength = 2200.0;
	d.m_pJewonLo->m_dLength = 3000.0;
	d.m_dUpSlender = 100.0;
	d.m_dUpFca = 100.0;
	d.m_dUpFcaGusset = 80.0;
	d.m_dUpFba = 140.0;
	d.m_dUpFc = 20.0;
	d.m_dUpFb = 30.0;
	d.m_dUpCombined = 20.0 / 80.0 + 30.0 / 140.0;
	d.m_dUpWeldAllow = 80.0;
	d.m_dUpWeldStress = 10.0;
	d.m_dDgSlender = 100.0;
	d.m_dDgFcaGusset = 80.0;
	d.m_dDgFta = 140.0;
	d.m_dDgFt = 20.0;
	d.m_dDgFc = 20.0;
	d.m_dDgWeldAllow = 80.0;
	d.m_dDgWeldStress = 10.0;
	d.m_dLoSlender = 100.0;
	d.m_dLoFcaGusset = 80.0;
	d.m_dLoFta = 140.0;
	d.m_dLoFt = 20.0;
	d.m_dLoFc = 20.0;
	d.m_dLoWeldAllow = 80.0;
	d.m_dLoWeldStress = 10.0;
	d.m_dGpABFa = 140.0;
	d.m_dGpABBoltNeed = 2.5;
	d.m_dGpABBoltUsed = 4.0;
	d.m_dGpABHoles = 4.0;
	d.m_dGpABStress = 50.0;
	d.m_dGpCEFa = 140.0;
	d.m_dGpCEShearAllow = 80.0;
	d.m_dGpCEWeldAllow = 80.0;
	d.m_dGpCEWeldStress = 10.0;
	d.m_dGpCEStress = 10.0;
	d.m_dGpCEShear = 10.0;
	d.m_dGpDFa = 140.0;
	d.m_dGpDBoltNeed = 2.5;
	d.m_dGpDBoltUsed = 4.0;
	d.m_dGpDHoles = 4.0;
	d.m_dGpDStress = 50.0;
	d.m_dHw = 50000.0;
	d.m_dHe = 40000.0;
	d.m_dHorForce = 50000.0;
}

// Plates 300 x 12 / 300 x 14 / 10 x 800 on the cross beam of a member set.
void GiveCrossBeamPlates(CPlateCrossBeam& cr)
{
	cr.m_H = 800.0;
	cr.m_T1 = 14.0;
	cr.m_T2 = 12.0;
	cr.m_T3 = 10.0;
	cr.m_uM = 150.0;
	cr.m_dM = 150.0;
}

// The Bx over the first support of girder 0, made a member set of detail nDet.
CPlateBasicIndex* EndSupportBx(SampleProject& p, long nDet)
{
	CPlateBasicIndex* pBx = p.Bridge()->GetGirder(0)->GetBxOnJijum(0);
	if (pBx == nullptr || pBx->GetSection() == nullptr)
		return nullptr;
	pBx->GetSection()->SetenType(0);
	pBx->GetSection()->SetenDetType(nDet);
	return pBx;
}

std::vector<std::string> EndListing(CPlateStressOut out, CPlateBasicIndex* pBx, bool bInverse)
{
	CStringArray arr;
	CPlateStressOut::Results values{{"kept", 1.0}};
	if (bInverse)
		out.StressCheckEndCrossBeamVBracingType(arr, pBx, values);
	else
		out.StressCheckEndCrossBeamGeneralType(arr, pBx, values);
	EXPECT_EQ(values.size(), 1u) << "the result map is neither read nor written";
	return LinesOf(arr);
}

bool HasEndLine(const std::vector<std::string>& v, const std::string& s)
{
	return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace end_cross_member_test
using namespace end_cross_member_test;

TEST(EndCrossMember, TheSampleBridgesEndCrossBeamListsEverySection)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	GiveCrossBeamPlates(*pBx->GetSection()->GetCrossBeam());
	CStringArray arr;
	CPlateStressOut::Results values;
	p.Writer(nullptr).SectionCheckOutput(arr, pBx, values);
	const std::vector<std::string> v = LinesOf(arr);
	ASSERT_GT(v.size(), 100u);
	for (const std::string& s : v)
		EXPECT_TRUE(s.find("nan") == std::string::npos && s.find("inf") == std::string::npos) << s;
	EXPECT_EQ(v[1].rfind("    < 단부 가로보 - 거더 : 1    STA : ", 0), 0u) << v[1];
	long nAt = 0;
	for (const char* szSection :
	     {"    가) 하 중 산 정", "      (2) 수평하중", "        2) 지진하중", "    나) 부재력 계산", "        4) FRAME 해석결과집계",
	      "    다) 단면 설계", "- 부재력의 조합및 응력검토",
	      "         수직보강재를 생략할 수 있는 플랜지 순간격의 최대치 [도.설 3.8.5.1]"})
	{
		const long n = FindLine(v, szSection, nAt);
		EXPECT_GT(n, nAt) << szSection;
		nAt = std::max(nAt, n);
	}
	EXPECT_GE(FindLine(v, "        │FRAME해석결과   │"), 0);
	// The inverted-V variant of the same support goes to its own check; a V
	// bracing there (type 0) to the V bracing's check of its interval.
	CPlateBasicIndex* pInv = EndSupportBx(p, 1);
	ASSERT_NE(pInv->GetSection()->GetVBracing(), nullptr);
	pInv->GetSection()->GetVBracing()->SetType(0);
	arr.RemoveAll();
	p.Writer(nullptr).SectionCheckOutput(arr, pInv, values);
	EXPECT_GE(FindLine(LinesOf(arr), "    < 중간 수직브레이싱(V형) - 거더 : 1"), 0);
	EXPECT_LT(FindLine(LinesOf(arr), "    < 단부 수직브레이싱"), 0);
	pInv->GetSection()->GetVBracing()->SetType(1);
	arr.RemoveAll();
	p.Writer(nullptr).SectionCheckOutput(arr, pInv, values);
	const std::vector<std::string> w = LinesOf(arr);
	ASSERT_GT(w.size(), 100u);
	EXPECT_EQ(w[1].rfind("    < 단부 수직브레이싱(역 V형) - 거더 : 1    STA : ", 0), 0u) << w[1];
	EXPECT_GE(FindLine(w, "      3) 사재/하현재 연결 (D)"), 0);
	// An inverted V over a pier is a support bracing too: its own check,
	// with the deck of both sides (q2 over twice a/2), not the V bracing's,
	// which has no design for it.
	CPlateBasicIndex* pPier = p.Bridge()->GetGirder(0)->GetBxOnJijum(1);
	ASSERT_NE(pPier, nullptr);
	ASSERT_TRUE(pPier->IsPier());
	if (!pPier->GetSection()->IsenDetType(1))
		pPier->GetSection()->SetenDetType(1);
	pPier->GetSection()->GetVBracing()->SetType(1);
	arr.RemoveAll();
	p.Writer(nullptr).SectionCheckOutput(arr, pPier, values);
	const std::vector<std::string> wp = LinesOf(arr);
	ASSERT_GT(wp.size(), 100u);
	EXPECT_EQ(wp[1].rfind("    < 중간지점부 수직브레이싱(역 V형) - 거더 : 1    STA : ", 0), 0u) << wp[1];
	const double a = p.Bridge()->GetGirder(0)->GetDisGirderToGirder(pPier) / 1000.0;
	CString sQ2;
	sQ2.Format("            q2 = %.3f × ", a);
	EXPECT_GE(FindLine(wp, std::string(sQ2)), 0);
	for (const std::string& s : wp)
		EXPECT_TRUE(s.find("nan") == std::string::npos && s.find("inf") == std::string::npos) << s;
	// Without a Bx nothing is written.
	arr.RemoveAll();
	p.Writer(nullptr).StressCheckEndCrossBeamGeneralType(arr, nullptr, values);
	p.Writer(nullptr).StressCheckEndCrossBeamVBracingType(arr, nullptr, values);
	EXPECT_EQ(arr.GetSize(), 0);
}

TEST(EndCrossMember, PlateTypeLinesAtTheirLimits)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	using Fill = std::function<void(CDesignEndCrossBeam&)>;
	const struct
	{
		const char* szCase;
		Fill fill;
		std::vector<std::string> expect;
		std::vector<std::string> absent;
	} cases[] = {
	    {"spacing 2400: one wheel", [](CDesignEndCrossBeam& d) { d.m_dGirderSpace = 2400.0; },
	     {"           Ml = 1/4·Pr·L·( 1 + i )"}, {"           Ml = (1/4·Pr·L + 1/2·Pr·b )·( 1 + i )"}},
	    {"spacing 2400.1: two wheels", [](CDesignEndCrossBeam& d) { d.m_dGirderSpace = 2400.1; },
	     {"           Ml = (1/4·Pr·L + 1/2·Pr·b )·( 1 + i )"}, {"           Ml = 1/4·Pr·L·( 1 + i )"}},
	    {"B/D below 1 goes on", [](CDesignEndCrossBeam& d) { d.m_dBD = 0.9; d.m_dWindLoadCalc = 0.0; d.m_dWindLoad = 6.0; },
	     {"              재검토 요망", "              Ww < 6.0 kN/m    이므로 ∴ Ww = 6.000", "    나) 부재력 계산"}, {}},
	    {"B/D 8", [](CDesignEndCrossBeam& d) { d.m_dBD = 8.0; d.m_dWindLoadCalc = 7.2; d.m_dWindLoad = 7.2; },
	     {"              8 ≤ B / D   이므로  Ww = 2.4 ·D = 7.200 kN/m", "              Ww ≥ 6.0 kN/m    이므로 ∴ Ww = 7.200"}, {}},
	    // A plate as thick as its least thickness meets it, as in the check
	    // list; only a thinner one fails.
	    {"tw equal to twmin passes", [](CDesignEndCrossBeam& d) { d.m_dWebThickMin = 10.0; },
	     {"      tw = 10 mm = twmin = 10.0 mm .... O.K"}, {"      tw = 10 mm < twmin = 10.0 mm .... N.G"}},
	    {"tw below twmin fails", [](CDesignEndCrossBeam& d) { d.m_dWebThickMin = 10.2; },
	     {"      tw = 10 mm < twmin = 10.2 mm .... N.G"}, {}},
	    {"flange equal to its minimum passes",
	     [](CDesignEndCrossBeam& d) {
		     d.m_dUpperThickMin = 12.0;
		     d.m_dLowerThickMin = 14.0 * (1.0 + 1e-12);  // 14 but for rounding
	     },
	     {"      상판두께  tfu = 12 mm = tfu(min)    .... O.K", "      하판두께  tfl = 14 mm = tfl(min)    .... O.K"},
	     {"      상판두께  tfu = 12 mm < tfu(min)    .... N.G", "      하판두께  tfl = 14 mm < tfl(min)    .... N.G"}},
	    {"flanges below their minimum fail",
	     [](CDesignEndCrossBeam& d) {
		     d.m_dUpperThickMin = 12.1;
		     d.m_dLowerThickMin = 14.1;
	     },
	     {"      상판두께  tfu = 12 mm < tfu(min)    .... N.G", "      하판두께  tfl = 14 mm < tfl(min)    .... N.G"}, {}},
	    // Without shear the ratio √(υa/υ) has no value: said, never "inf".
	    {"no shear stress",
	     [](CDesignEndCrossBeam& d) {
		     d.m_pVerStiff->m_dTau = 0.0;
		     d.m_pVerStiff->m_dShearRatio = std::numeric_limits<double>::infinity();
	     },
	     {"          √(υa/υ) = √( 110.000 / 0.000 ) : 전단응력 없음  ⇒ 1.2"}, {"inf"}},
	    {"fu equal to fca passes", [](CDesignEndCrossBeam& d) { d.m_dCase[0][CDesignEndCrossBeam::COL_FU] = 180.0; },
	     {"        │1. 고정하중     │    0.000 │    0.000 │    0.000 │  180.000 │   40.000 │O.K │   20.000 │O.K │"}, {}},
	    {"fl above σta and υ above υa fail",
	     [](CDesignEndCrossBeam& d) {
		     d.m_dCase[4][CDesignEndCrossBeam::COL_FL] = 190.5;
		     d.m_dCase[4][CDesignEndCrossBeam::COL_TAU] = 110.5;
	     },
	     {"        │상시(1+2)       │    0.000 │    0.000 │    0.000 │   50.000 │  190.500 │N.G │  110.500 │N.G │"}, {}},
	    {"no frame result: said, and its row fails", [](CDesignEndCrossBeam&) {},
	     {"           (FRAME 해석결과 없음 : 가로보 요소의 해석결과가 없으므로 FRAME해석결과는 검토할 수 없음)",
	      "        │FRAME해석결과   │    0.000 │    0.000 │    0.000 │   50.000 │   40.000 │N.G │   20.000 │N.G │"},
	     {}},
	    {"a frame result is checked",
	     [](CDesignEndCrossBeam& d) {
		     d.m_pFrameLoad->m_dMoment[0] = d.m_pFrameLoad->m_dMomentMax = 1.0e7;
		     d.m_dCase[7][CDesignEndCrossBeam::COL_M] = 1.0e7;
	     },
	     {"        │FRAME해석결과   │   10.000 │    0.000 │    0.000 │   50.000 │   40.000 │O.K │   20.000 │O.K │"},
	     {"           (FRAME 해석결과 없음 : 가로보 요소의 해석결과가 없으므로 FRAME해석결과는 검토할 수 없음)"}},
	    {"a hogging frame row over the lower flange's fca fails",
	     [](CDesignEndCrossBeam& d) {
		     d.m_pFrameLoad->m_dMoment[0] = d.m_pFrameLoad->m_dMomentMin = -1.0e7;
		     d.m_dCase[7][CDesignEndCrossBeam::COL_M] = 1.0e7;
		     d.m_bLowerInCompression = true;
		     d.m_dStressLowerComp = 120.5;
		     d.m_dFcaLower = 110.0;
	     },
	     {"        │FRAME해석결과   │   10.000 │    0.000 │    0.000 │   50.000 │   40.000 │N.G │   20.000 │O.K │",
	      "      fl = |Mmin|·Ysl / I - Nmin / Ag = 120.500 MPa  >  fca(하부) = 110.000 MPa    .... N.G"},
	     {}},
	    {"a hogging frame row within the lower flange's fca passes",
	     [](CDesignEndCrossBeam& d) {
		     d.m_pFrameLoad->m_dMoment[0] = d.m_pFrameLoad->m_dMomentMin = -1.0e7;
		     d.m_dCase[7][CDesignEndCrossBeam::COL_M] = 1.0e7;
		     d.m_bLowerInCompression = true;
		     d.m_dStressLowerComp = 100.0;
		     d.m_dFcaLower = 110.0;
	     },
	     {"        │FRAME해석결과   │   10.000 │    0.000 │    0.000 │   50.000 │   40.000 │O.K │   20.000 │O.K │",
	      "      fl = |Mmin|·Ysl / I - Nmin / Ag = 100.000 MPa  <  fca(하부) = 110.000 MPa    .... O.K"},
	     {}},
	    {"a hogging frame row without the lower flange's fca fails",
	     [](CDesignEndCrossBeam& d) {
		     d.m_pFrameLoad->m_dMoment[0] = d.m_pFrameLoad->m_dMomentMin = -1.0e7;
		     d.m_dCase[7][CDesignEndCrossBeam::COL_M] = 1.0e7;
		     d.m_bLowerInCompression = true;
		     d.m_dStressLowerComp = 100.0;
	     },
	     {"        │FRAME해석결과   │   10.000 │    0.000 │    0.000 │   50.000 │   40.000 │N.G │   20.000 │O.K │",
	      "      fl = |Mmin|·Ysl / I - Nmin / Ag = 100.000 MPa  :  허용압축응력 없음    .... N.G"},
	     {}},
	    {"no stiffener blocks, section 8 still printed", [](CDesignEndCrossBeam&) {},
	     {"          70 × tw = 700.0 mm  <  bw = 800 mm  수직보강재 필요"},
	     {"     * 수직보강재  (  사용 )", "     * 수평보강재  (  사용 )"}},
	    {"stiffener blocks when flagged and rows 1",
	     [](CDesignEndCrossBeam& d) {
		     d.m_pVerStiff->m_bRequired = 1;
		     d.m_nHStiffRows = 1;
		     d.m_pVerStiff->m_strMaterial = "SM400";
		     d.m_pHorStiff->m_strMaterial = "SM400";
	     },
	     {"     * 수직보강재  ( SM400 사용 )", "     * 수평보강재  ( SM400 사용 )", "      수평보강재 사용단수 1 단"}, {}},
	};
	for (const auto& c : cases)
	{
		EndDesigns designs;
		FillEndCrossBeam(designs.end);
		c.fill(designs.end);
		const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, false);
		for (const std::string& s : c.expect)
			EXPECT_TRUE(HasEndLine(v, s)) << c.szCase << ": " << s;
		for (const std::string& s : c.absent)
			EXPECT_FALSE(HasEndLine(v, s)) << c.szCase << ": " << s;
	}
}

// Without the wheel load of the bridge grade the live load reads 0, and
// without the frame analysis's support reactions the earthquake force does:
// the listing says which, and the rows that hold it fail instead of passing
// on a load that was never applied.
TEST(EndCrossMember, PlateTypeWithoutTheWheelLoadOrTheReactionsFailsTheRowsThatHoldThem)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	const std::string sNoWheel =
	    "           (윤하중 없음 : 설계조건의 교량등급 하중이 없으므로 활하중이 포함된 조합은 검토할 수 없음)";
	const std::string sNoReaction =
	    "             (지점반력 없음 : FRAME 해석결과의 지점반력이 없으므로 지진하중이 포함된 조합은 검토할 수 없음)";
	auto row = [](const char* szLabel, bool bOk) {
		const char* sz = bOk ? "O.K" : "N.G";
		return std::string("        │") + szLabel + "│    0.000 │    0.000 │    0.000 │   50.000 │   40.000 │" + sz +
		       " │   20.000 │" + sz + " │";
	};
	for (const bool bWheel : {false, true})
		for (const bool bReaction : {false, true})
		{
			EndDesigns designs;
			FillEndCrossBeam(designs.end);
			designs.end.m_dSumRd = bReaction ? 1.2e6 : 0.0;
			p.data.GetCalcData()->SetGradeLoad(1, bWheel ? 96000.0 : 0.0);
			const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, false);
			const std::string sCase = std::string(bWheel ? "wheel" : "no wheel") + (bReaction ? ", reactions" : ", none");
			EXPECT_EQ(HasEndLine(v, sNoWheel), !bWheel) << sCase;
			EXPECT_EQ(HasEndLine(v, sNoReaction), !bReaction) << sCase;
			EXPECT_TRUE(HasEndLine(v, row("1. 고정하중     ", true))) << sCase;
			EXPECT_TRUE(HasEndLine(v, row("2. 활하중       ", bWheel))) << sCase;
			EXPECT_TRUE(HasEndLine(v, row("3. 풍하중       ", true))) << sCase;
			EXPECT_TRUE(HasEndLine(v, row("4. 지진하중     ", bReaction))) << sCase;
			EXPECT_TRUE(HasEndLine(v, row("상시(1+2)       ", bWheel))) << sCase;
			EXPECT_TRUE(HasEndLine(v, row("풍시(1+2+3)/1.25", bWheel))) << sCase;
			EXPECT_TRUE(HasEndLine(v, row("지진시(1+4)/1.5 ", bReaction))) << sCase;
		}
}

TEST(EndCrossMember, PlateTypeAllowableNotGivenIsNamedAndFailsItsChecks)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	const struct
	{
		const char* szCase;
		double dFca, dFta, dTaua;
		const char* szAllow;
		const char* szReason;
		const char* szRow;
	} cases[] = {
	    {"fca beyond the table", 0.0, 190.0, 110.0, "       ∴ fca = - MPa,    σta = 190.000 MPa,    υa = 110.000 MPa",
	     "         (허용응력 없음 : fca - l/b = 34.5 > 30)",
	     "        │4. 지진하중     │    0.000 │    0.000 │    0.000 │    0.000 │    0.000 │N.G │    0.000 │O.K │"},
	    {"σta without a grade", 180.0, 0.0, 110.0, "       ∴ fca = 180.000 MPa,    σta = - MPa,    υa = 110.000 MPa",
	     "         (허용응력 없음 : σta - 하부플랜지 , t = 14.0 mm)",
	     "        │4. 지진하중     │    0.000 │    0.000 │    0.000 │    0.000 │    0.000 │N.G │    0.000 │O.K │"},
	    {"υa without a grade", 180.0, 190.0, 0.0, "       ∴ fca = 180.000 MPa,    σta = 190.000 MPa,    υa = - MPa",
	     "         (허용응력 없음 : υa - 복부판 , t = 10.0 mm)",
	     "        │4. 지진하중     │    0.000 │    0.000 │    0.000 │    0.000 │    0.000 │O.K │    0.000 │N.G │"},
	};
	for (const auto& c : cases)
	{
		EndDesigns designs;
		FillEndCrossBeam(designs.end);
		designs.end.m_dFca = c.dFca;
		designs.end.m_dFta = c.dFta;
		designs.end.m_dTaua = c.dTaua;
		if (!(c.dFca > 0.0))
			designs.end.m_strFcaFault = "l/b = 34.5 > 30";
		// A row without stress: against an allowable of 0 it would read O.K.
		for (int col = CDesignEndCrossBeam::COL_FU; col <= CDesignEndCrossBeam::COL_TAU; ++col)
			designs.end.m_dCase[3][col] = 0.0;
		const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, false);
		EXPECT_TRUE(HasEndLine(v, c.szAllow)) << c.szCase;
		EXPECT_TRUE(HasEndLine(v, c.szReason)) << c.szCase;
		EXPECT_TRUE(HasEndLine(v, c.szRow)) << c.szCase;
	}
}

// A cross beam whose plates have no size (a member set made a cross beam
// before its detail input) has no section: the sheet names the plates and
// fails, and never prints "nan" or a verdict worked from 0 / 0.
TEST(EndCrossMember, PlateTypeWithoutItsPlatesNamesThemAndFails)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	CPlateCrossBeam& cr = *pBx->GetSection()->GetCrossBeam();
	const struct
	{
		const char* szCase;
		std::function<void(CPlateCrossBeam&)> fill;
		const char* szLine;
	} cases[] = {
	    {"no plate has a size", [](CPlateCrossBeam&) {},
	     "       단면 제원 없음 : 상부플랜지, 복부, 하부플랜지의 폭 또는 두께가 0 이므로 단면 설계와 응력검토를 할 수 없음    .... N.G"},
	    {"the web without its thickness",
	     [](CPlateCrossBeam& c) {
		     GiveCrossBeamPlates(c);
		     c.m_T3 = 0.0;
	     },
	     "       단면 제원 없음 : 복부의 폭 또는 두께가 0 이므로 단면 설계와 응력검토를 할 수 없음    .... N.G"},
	};
	for (const auto& c : cases)
	{
		cr.m_H = cr.m_T1 = cr.m_T2 = cr.m_T3 = cr.m_uM = cr.m_dM = 0.0;
		c.fill(cr);
		CStringArray arr;
		CPlateStressOut::Results values;
		p.Writer(nullptr).SectionCheckOutput(arr, pBx, values);
		const std::vector<std::string> v = LinesOf(arr);
		ASSERT_FALSE(v.empty()) << c.szCase;
		EXPECT_EQ(v.back(), c.szLine) << c.szCase;
		const long nSection = FindLine(v, "    다) 단면 설계");
		EXPECT_GT(nSection, 0) << c.szCase;
		for (size_t i = 0; i < v.size(); ++i)
		{
			EXPECT_TRUE(v[i].find("nan") == std::string::npos && v[i].find("inf") == std::string::npos)
			    << c.szCase << ": " << v[i];
			if ((long)i > nSection)
			{
				EXPECT_EQ(v[i].find("O.K"), std::string::npos) << c.szCase << ": " << v[i];
			}
		}
	}
	// A stress the design could not work out fails its check.
	EndDesigns designs;
	FillEndCrossBeam(designs.end);
	designs.end.m_dCase[0][CDesignEndCrossBeam::COL_TAU] = std::nan("");
	designs.end.m_dCase[0][CDesignEndCrossBeam::COL_FL] = std::nan("");
	const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, false);
	const long nRow = FindLine(v, "        │1. 고정하중     │");
	ASSERT_GE(nRow, 0);
	EXPECT_EQ(v[nRow].find("O.K"), std::string::npos) << v[nRow];
}

TEST(EndCrossMember, WindForceOfOneBeamFollowsTheGirderCount)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	EndDesigns designs;
	FillEndCrossBeam(designs.end);
	FillInverse(designs.inverse);
	const struct
	{
		long nGirders;
		const char* szPlate;
		const char* szInverse;
	} cases[] = {
	    {2, "             Hw = Ww · L = 144.000 kN", "             Hw = Ww · L  / 1.2 = 50.000 kN"},
	    {3, "             Hw = 1/2 · Ww · L = 144.000 kN", "             Hw = 1/2 · Ww · L / 1.2 = 50.000 kN"},
	};
	for (const auto& c : cases)
	{
		CDataManage other;
		other.GetBridge()->MakeGirder(c.nGirders);
		CGeneralBaseStd std(&other, &p.calc);
		CPlateStressOut out(&std);
		out.SetDesigns(&designs);
		EXPECT_TRUE(HasEndLine(EndListing(out, pBx, false), c.szPlate)) << c.nGirders;
		EXPECT_TRUE(HasEndLine(EndListing(out, pBx, true), c.szInverse)) << c.nGirders;
	}
}

// A support cross beam over a pier carries the slab panels of both its
// sides and the wind of both spans beside the pier: q2 is printed with the
// whole girder spacing, L with the two spans, as the design takes them.
TEST(EndCrossMember, APierBeamPrintsBothPanelsAndBothSpans)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	EndDesigns designs;
	FillEndCrossBeam(designs.end);
	CDesignEndCrossBeam& d = designs.end;
	d.m_dPaveLoad = 0.002;
	d.m_dSlabLoad = 0.006;  // 8 kN/m²
	d.m_nDeckSides = 2;
	d.m_dQ2 = 0.008 * 2750.0;
	d.m_dSpanBack = 40000.0;
	d.m_dHw = 0.5 * 9.6 * 70000.0;
	const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, false);
	for (const char* s : {"          q2 = 2.750 × 8.000 = 22.000 kN/m",
	                      "             해당 지간장 L = 40.000 + 30.000 = 70.000 m",
	                      "             Hw = 1/2 · Ww · L = 336.000 kN"})
		EXPECT_TRUE(HasEndLine(v, s)) << s;
	// An abutment's beam: one panel, one span.
	d.m_nDeckSides = 1;
	d.m_dQ2 = 0.008 * 1375.0;
	d.m_dSpanBack = 0.0;
	const std::vector<std::string> w = EndListing(p.Writer(&designs), pBx, false);
	for (const char* s : {"          q2 = 1.375 × 8.000 = 11.000 kN/m", "             해당 지간장 L = 30.000 m"})
		EXPECT_TRUE(HasEndLine(w, s)) << s;
}

// A cross beam over a pier (the sample's P1, a pier set as entered) is a
// support cross beam: it is listed with the support design, its deck loads,
// the wind and the pier line's earthquake beside the frame forces, and named
// as a pier's.  It was listed as a load-distribution beam (frame forces
// alone).  A vertical bracing over the pier keeps the listing of a bracing
// between supports.
TEST(EndCrossMember, ACrossBeamOverAPierIsListedAsASupportBeam)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.Bridge()->GetGirder(0)->GetBxOnJijum(1);
	ASSERT_NE(pBx, nullptr);
	ASSERT_TRUE(pBx->IsPier());
	pBx->GetSection()->SetenDetType(0);
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	GiveCrossBeamPlates(*pBx->GetSection()->GetCrossBeam());
	CStringArray arr;
	CPlateStressOut::Results values;
	p.Writer(nullptr).SectionCheckOutput(arr, pBx, values);
	const std::vector<std::string> v = LinesOf(arr);
	ASSERT_GT(v.size(), 100u);
	EXPECT_EQ(v[1].rfind("    < 중간지점부 가로보 - 거더 : 1    STA : ", 0), 0u) << v[1];
	long nAt = 0;
	for (const char* szLine : {"      (2) 수평하중", "          풍하중에 대하여는 2조의 지점부 가로보가 받는 것으로 하며,",
	                           "          지진하중에 대하여는 해당 지점의 지점부 가로보가 균등하게 부담하는 것으로 한다.",
	                           "        2) 지진하중", "        4) FRAME 해석결과집계"})
	{
		const long n = FindLine(v, szLine, nAt);
		EXPECT_GT(n, nAt) << szLine;
		nAt = std::max(nAt, n);
	}
	pBx->GetSection()->SetenDetType(1);
	arr.RemoveAll();
	p.Writer(nullptr).SectionCheckOutput(arr, pBx, values);
	const std::vector<std::string> w = LinesOf(arr);
	EXPECT_GE(FindLine(w, "    < 중간 수직브레이싱(V형) - 거더 : 1"), 0);
	EXPECT_LT(FindLine(w, "    < 단부 수직브레이싱"), 0);
}

TEST(EndCrossMember, SeismicClassAndZoneFollowTheOptionsInBothVariants)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 0);
	ASSERT_NE(pBx, nullptr);
	EndDesigns designs;
	FillEndCrossBeam(designs.end);
	FillInverse(designs.inverse);
	const struct
	{
		long nDegree, nRegion;
		const char* szClass;
		const char* szZone;
	} cases[] = {
	    {0, 0, "              내진등급 : Ⅰ등급  ⇒  위험도 계수 : 1.400",
	     "              내진구역 : Ⅰ구역  ⇒  지진구역계수 : 0.110"},
	    {1, 1, "              내진등급 : Ⅱ등급  ⇒  위험도 계수 : 1.400",
	     "              내진구역 : Ⅱ구역  ⇒  지진구역계수 : 0.110"},
	    {0, 1, "              내진등급 : Ⅰ등급  ⇒  위험도 계수 : 1.400",
	     "              내진구역 : Ⅱ구역  ⇒  지진구역계수 : 0.110"},
	};
	for (const auto& c : cases)
	{
		// The writer reads the options of the project the calculation runs on.
		CGlobarOption* pOpt = p.data.GetOwnGlobalOption();
		ASSERT_NE(pOpt, nullptr);
		pOpt->SetDegreeEarthQuake(c.nDegree);
		pOpt->SetRegionEarthQuake(c.nRegion);
		pOpt->SetRiskCoefficient(1.4);
		pOpt->SetZoneCoefficient(0.11);
		const CPlateStressOut out = p.Writer(&designs);
		for (bool bInverse : {false, true})
		{
			const std::vector<std::string> v = EndListing(out, pBx, bInverse);
			const auto it = std::find(v.begin(), v.end(), c.szClass);
			ASSERT_NE(it, v.end()) << c.szClass << (bInverse ? " inverted V" : " plate");
			ASSERT_NE(it + 1, v.end());
			EXPECT_EQ(*(it + 1), c.szZone) << (bInverse ? "inverted V" : "plate");
			// The acceleration coefficient takes the same two values.
			ASSERT_NE(it + 2, v.end());
			EXPECT_NE((it + 2)->find("A = 1.400 × 0.110 = "), std::string::npos) << *(it + 2);
		}
	}
}

TEST(EndCrossMember, InvertedVLinesAtTheirLimits)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 1);
	ASSERT_NE(pBx, nullptr);
	using Fill = std::function<void(CDesignInverseVBracing&)>;
	const struct
	{
		const char* szCase;
		Fill fill;
		std::vector<std::string> expect;
	} cases[] = {
	    // A value at its limit meets it (도로교설계기준: ℓ/γ ≤ 150, f ≤ fa, bolts
	    // used ≥ required): "≤" and O.K, never "150.000  > 150 .... N.G".
	    {"slenderness 150 passes", [](CDesignInverseVBracing& d) { d.m_dUpSlender = 150.0; },
	     {"            ℓ/γmin = 3000.0 / 20.0 = 150.000  ≤ 150      .... O.K  ( ☞ 도.설.기 3.4.1.4 )"}},
	    {"slenderness 149.9 passes", [](CDesignInverseVBracing& d) { d.m_dUpSlender = 149.9; },
	     {"            ℓ/γmin = 3000.0 / 20.0 = 149.900  < 150      .... O.K  ( ☞ 도.설.기 3.4.1.4 )"}},
	    {"diagonal slenderness 150 passes", [](CDesignInverseVBracing& d) { d.m_dDgSlender = 150.0; },
	     {"             ℓ/γmin = 2200.0 / 15.0 = 150.000  ≤  150    .... O.K  ( ☞ 도.설.기 3.4.1.4 )"}},
	    {"fc equal to fca' passes", [](CDesignInverseVBracing& d) { d.m_dUpFc = 80.0; },
	     {"              fc = N1 / Ag = 0.000 / 2000.0 = 80.000 MPa  ≤  fca'    .... O.K"}},
	    {"ft equal to fta passes", [](CDesignInverseVBracing& d) { d.m_dDgFt = 140.0; },
	     {"            ft = N2 / An = 140.000 MPa  ≤  fta    .... O.K"}},
	    {"weld stress equal to its allowable passes", [](CDesignInverseVBracing& d) { d.m_dLoWeldStress = 80.0; },
	     {"             υ = N3'/ a·ΣL = 80.0 MPa  ≤  υa    .... O.K"}},
	    // The count used is printed whole: 2.5 prints 2, short of 2.5 required.
	    {"bolts used equal to required pass", [](CDesignInverseVBracing& d) { d.m_dGpABBoltUsed = 3.0; d.m_dGpABBoltNeed = 3.0; },
	     {"          n = P / ρa = 0.000 / 0.0 = 3.0 EA → 3 개사용    .... O.K"}},
	    {"bolts used printed short of the required fail",
	     [](CDesignInverseVBracing& d) { d.m_dGpABBoltUsed = 2.5; d.m_dGpABBoltNeed = 2.5; },
	     {"          n = P / ρa = 0.000 / 0.0 = 2.5 EA → 2 개사용    .... N.G"}},
	    {"fc equal to 0.75 fca' takes the acting force",
	     [](CDesignInverseVBracing& d) {
		     d.m_dDgFc = 60.0;
		     d.m_dDgForce = 12345.0;
	     },
	     {"             fc = 60.0 MPa  >  0.75fca' = 60.0 MPa 이므로",
	      "             작용응력이 모재 전강도에 75%이상 이므로 작용하중을 적용한다.", "             N2' = N2 = 12.345 kN"}},
	    {"fc below 0.75 fca' takes 75 % of the strength", [](CDesignInverseVBracing& d) { d.m_dUpForce = 120000.0; },
	     {"             작용응력이 모재 전강도에 75%이하 이므로 모재강도의 75%를 적용한다.",
	      "             N1' = 0.75 × 2000.0 × 80.000 = 120.000 kN"}},
	    // The lower chord's deck tension N3 = 150 kN on 2000 mm² (75 MPa) is
	    // above 0.75 fca' and above 0.75·H: its connection takes N3.
	    {"the lower chord's tension governs its connection",
	     [](CDesignInverseVBracing& d) {
		     d.m_pJewonLo->m_dArea = 2000.0;
		     d.m_dN3 = 150000.0;
		     d.m_dN3Hor = 40000.0;
		     d.m_dLoForce = 150000.0;
		     d.m_dGpABForce = 120000.0;
	     },
	     {"             fc = 75.0 MPa  >  0.75fca' = 60.0 MPa 이므로", "             N3' = N3 = 150.000 kN",
	      "          P = N1' = 120.000 kN"}},
	    // Axial stress and bending each within their allowables, together over
	    // them: 60/80 + 42/140 = 1.05 > 1.
	    {"axial and bending together over 1 fail",
	     [](CDesignInverseVBracing& d) {
		     d.m_dUpFc = 60.0;
		     d.m_dUpFb = 42.0;
		     d.m_dUpMoment = 1.68e6;
		     d.m_dUpCombined = 60.0 / 80.0 + 42.0 / 140.0;
	     },
	     {"              f = M / Zx = 1680000.000 / 40000.0 = 42.000  < fa    .... O.K",
	      "              fc/fca' + f/fa = 60.000 / 80.000 + 42.000 / 140.0 = 1.050  > 1.0    .... N.G"}},
	    {"axial and bending together at 1 pass",
	     [](CDesignInverseVBracing& d) {
		     d.m_dUpFc = 40.0;
		     d.m_dUpFb = 70.0;
		     d.m_dUpCombined = 40.0 / 80.0 + 70.0 / 140.0;
	     },
	     {"              fc/fca' + f/fa = 40.000 / 80.000 + 70.000 / 140.0 = 1.000  ≤ 1.0    .... O.K"}},
	    {"no bending allowable fails the combined check", [](CDesignInverseVBracing& d) { d.m_dUpFba = 0.0; },
	     {"              fc/fca' + f/fa : 허용응력 없음    .... N.G"}},
	    {"Hw equal to He", [](CDesignInverseVBracing& d) { d.m_dHe = d.m_dHw; },
	     {"           Hw  <  He  이므로   H = 50.000 kN"}},
	    {"Hw above He", [](CDesignInverseVBracing&) {}, {"           Hw  >  He  이므로   H = 50.000 kN"}},
	    // A pier bracing takes the wind of half of each span beside it.
	    {"a pier bracing prints both spans",
	     [](CDesignInverseVBracing& d) {
		     d.m_dSpanLength = 40000.0;
		     d.m_dSpanBack = 30000.0;
	     },
	     {"             해당 지간장 L = 30.000 + 40.000 = 70.000 m"}},
	    {"an abutment bracing prints its one span", [](CDesignInverseVBracing& d) { d.m_dSpanLength = 30000.0; },
	     {"             해당 지간장 L = 30.000 m"}},
	    // The chord bends about its x axis; a cut T keeps fca (the reduction is
	    // the clause on a single angle on one face of its gusset).
	    // Its tension members' net area is headed by their kind.
	    {"cut T members keep fca", [](CDesignInverseVBracing&) {},
	     {"        단면 계수             :     Zx = 40000.0 mm³",
	      "            한쪽 연결 ㄱ형강이 아니므로 허용압축응력을 저감하지 않는다.   ( ☞ 도.설.기 3.3.2.1 )",
	      "             fca＇=  fca", "            fca＇=  fca = 80.0 MPa", "            ℓ/γx = 3000.0 / 30.0 = 100.000",
	      "            인장 T형강의 유효단면적     (도설 3.4.5)"}},
	    // An angle is reduced with the radius about the axis parallel to the
	    // gusset its H leg lies on, γy (Rx where the record has none).
	    {"angle members are reduced",
	     [](CDesignInverseVBracing& d) {
		     for (CBracingJewon* pMember : {d.m_pJewonUp, d.m_pJewonDg, d.m_pJewonLo})
			     pMember->m_nType = 0;
	     },
	     {"        단면 계수             :     Zx = 40000.0 mm³", "             fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 )",
	      "            fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 ) = 80.0 MPa", "            ℓ/γy = 3000.0 / 30.0 = 100.000",
	      "            인장 L형강의 유효단면적     (도설 3.4.5)"}},
	    {"an unequal angle is reduced with its γy",
	     [](CDesignInverseVBracing& d) {
		     for (CBracingJewon* pMember : {d.m_pJewonUp, d.m_pJewonDg, d.m_pJewonLo})
			     pMember->m_nType = 1, pMember->m_dRy = 22.0;
	     },
	     {"            ℓ/γy = 3000.0 / 22.0 = 136.364", "            인장 L형강의 유효단면적     (도설 3.4.5)"}},
	    {"a channel diagonal", [](CDesignInverseVBracing& d) { d.m_pJewonDg->m_nType = 2; },
	     {"            인장 ㄷ형강의 유효단면적     (도설 3.4.5)"}},
	};
	for (const auto& c : cases)
	{
		EndDesigns designs;
		FillInverse(designs.inverse);
		c.fill(designs.inverse);
		// The chord's bending holds the wheel load: its cases are read with it.
		const bool bBending = std::string(c.szCase).find("bending") != std::string::npos;
		p.data.GetCalcData()->SetGradeLoad(1, bBending ? 96000.0 : 0.0);
		const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, true);
		for (const std::string& s : c.expect)
			EXPECT_TRUE(HasEndLine(v, s)) << c.szCase << ": " << s;
	}
}

// Every check of the inverted-V sheet about its limit, the wheel load given:
// a step of the printed decimal under it and on it pass, so does a value
// that prints as the limit, a step over it fails; the sign is "<" ("≤" on
// the combined line), "≤" where the two print the same, ">".  The limits of
// the passing bracing: fca' 80.000 (upper chord) and 80.0, fa 140.0, fta
// 140.0, υa 80.000 (upper chord, welds at C,E) and 80.0, the bolts used 4.
TEST(EndCrossMember, InvertedVChecksPassAtTheirLimitsAsPrinted)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 1);
	ASSERT_NE(pBx, nullptr);
	p.data.GetCalcData()->SetGradeLoad(1, 96000.0);
	using Set = std::function<void(CDesignInverseVBracing&, double)>;
	const struct
	{
		const char* szCheck;
		Set set;
		double dLimit;
		int nDecimals;
		const char* szLine;
		const char* szUnder;
	} rows[] = {
	    {"upper chord ℓ/γmin", [](CDesignInverseVBracing& d, double x) { d.m_dUpSlender = x; }, 150.0, 3,
	     "            ℓ/γmin = 3000.0 / 20.0 = @V  @S 150      .... @K  ( ☞ 도.설.기 3.4.1.4 )", "<"},
	    {"diagonal ℓ/γmin", [](CDesignInverseVBracing& d, double x) { d.m_dDgSlender = x; }, 150.0, 3,
	     "             ℓ/γmin = 2200.0 / 15.0 = @V  @S  150    .... @K  ( ☞ 도.설.기 3.4.1.4 )", "<"},
	    {"lower chord ℓ/γmin", [](CDesignInverseVBracing& d, double x) { d.m_dLoSlender = x; }, 150.0, 3,
	     "             ℓ/γmin = 3000.0 / 15.0 = @V  @S  150    .... @K  ( ☞ 도.설.기 3.4.1.4 )", "<"},
	    {"upper chord fc", [](CDesignInverseVBracing& d, double x) { d.m_dUpFc = x; }, 80.0, 3,
	     "              fc = N1 / Ag = 0.000 / 2000.0 = @V MPa  @S  fca'    .... @K", "<"},
	    {"upper chord bending", [](CDesignInverseVBracing& d, double x) { d.m_dUpFb = x; }, 140.0, 3,
	     "              f = M / Zx = 0.000 / 40000.0 = @V  @S fa    .... @K", "<"},
	    {"upper chord axial and bending", [](CDesignInverseVBracing& d, double x) { d.m_dUpCombined = x; }, 1.0, 3,
	     "              fc/fca' + f/fa = 20.000 / 80.000 + 30.000 / 140.0 = @V  @S 1.0    .... @K", "≤"},
	    {"upper chord weld", [](CDesignInverseVBracing& d, double x) { d.m_dUpWeldStress = x; }, 80.0, 3,
	     "             υ = N1'/ a·ΣL = @V MPa  @S  υa    .... @K", "<"},
	    {"diagonal ft", [](CDesignInverseVBracing& d, double x) { d.m_dDgFt = x; }, 140.0, 3,
	     "            ft = N2 / An = @V MPa  @S  fta    .... @K", "<"},
	    {"diagonal fc", [](CDesignInverseVBracing& d, double x) { d.m_dDgFc = x; }, 80.0, 3,
	     "            fc = N2 / Ag = @V MPa  @S  fca'    .... @K", "<"},
	    {"diagonal weld", [](CDesignInverseVBracing& d, double x) { d.m_dDgWeldStress = x; }, 80.0, 1,
	     "             υ = N2'/ a·ΣL = @V MPa  @S  υa    .... @K", "<"},
	    {"lower chord ft", [](CDesignInverseVBracing& d, double x) { d.m_dLoFt = x; }, 140.0, 3,
	     "                ft = N3 / An = 0.0 / 0.0 = @V MPa  @S  fta    .... @K", "<"},
	    {"lower chord fc", [](CDesignInverseVBracing& d, double x) { d.m_dLoFc = x; }, 80.0, 3,
	     "                fc = N3 / Ag = 0.0 / 1500.0 = @V MPa  @S  fca'    .... @K", "<"},
	    {"lower chord weld", [](CDesignInverseVBracing& d, double x) { d.m_dLoWeldStress = x; }, 80.0, 1,
	     "             υ = N3'/ a·ΣL = @V MPa  @S  υa    .... @K", "<"},
	    // The bolts required against the 4 used (A,B needs 2.5 otherwise).
	    {"A,B bolts required", [](CDesignInverseVBracing& d, double x) { d.m_dGpABBoltNeed = x; }, 4.0, 1,
	     "          n = P / ρa = 0.000 / 0.0 = @V EA → 4 개사용    .... @K", "<"},
	    {"A,B plate f", [](CDesignInverseVBracing& d, double x) { d.m_dGpABStress = x; }, 140.0, 1,
	     "         f = P / An = 0.000 / 0.0 = @V MPa  @S  fa    .... @K", "<"},
	    {"C,E weld", [](CDesignInverseVBracing& d, double x) { d.m_dGpCEWeldStress = x; }, 80.0, 3,
	     "          υ = P/ a·ΣL = @V MPa  @S  υa    .... @K", "<"},
	    {"C,E plate f", [](CDesignInverseVBracing& d, double x) { d.m_dGpCEStress = x; }, 140.0, 1,
	     "         f = Pv / Agv = 0.000 / 0.0 = @V MPa  @S  fa    .... @K", "<"},
	    {"C,E plate shear", [](CDesignInverseVBracing& d, double x) { d.m_dGpCEShear = x; }, 80.0, 1,
	     "         υ = Ph / Agh = 0.000 / 0.0 = @V MPa  @S  υa    .... @K", "<"},
	    {"D bolts required", [](CDesignInverseVBracing& d, double x) { d.m_dGpDBoltNeed = x; }, 4.0, 1,
	     "          n = P / ρa = 0.000 / 0.0 = @V EA → 4 개사용    .... @K", "<"},
	    {"D plate f", [](CDesignInverseVBracing& d, double x) { d.m_dGpDStress = x; }, 140.0, 3,
	     "           f = P / An = @V MPa  @S  fa    .... @K", "<"},
	};
	for (const auto& r : rows)
		for (const AtLimit& c : AroundLimit(r.dLimit, r.nDecimals, r.szUnder))
		{
			EndDesigns designs;
			FillInverse(designs.inverse);
			r.set(designs.inverse, c.dValue);
			const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, true);
			const std::string sLine = CheckLine(r.szLine, c.dValue, r.nDecimals, c.szSign, c.szVerdict);
			EXPECT_TRUE(HasEndLine(v, sLine)) << r.szCheck << " " << c.szWhere << ": " << sLine;
		}
}

// The inverted-V bracing without the wheel load: the checks whose force holds
// the live load (chord bending, diagonal compression, lower-chord tension,
// the vertical load at C,E) fail and keep the comparison they print; the
// others stand.
TEST(EndCrossMember, InvertedVWithoutTheWheelLoadFailsTheChecksThatHoldTheLiveLoad)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 1);
	ASSERT_NE(pBx, nullptr);
	const std::string sNote =
	    "         (윤하중 없음 : 설계조건의 교량등급 하중이 없으므로 활하중이 포함된 검토는 할 수 없음)";
	const std::vector<std::string> live = {
	    "              f = M / Zx = 0.000 / 40000.0 = 30.000  < fa    .... ",
	    "              fc/fca' + f/fa = 20.000 / 80.000 + 30.000 / 140.0 = 0.464  ≤ 1.0    .... ",
	    "            fc = N2 / Ag = 20.000 MPa  <  fca'    .... ",
	    "                ft = N3 / An = 0.0 / 0.0 = 20.000 MPa  <  fta    .... ",
	    "          υ = P/ a·ΣL = 10.000 MPa  <  υa    .... ",
	    "         f = Pv / Agv = 0.000 / 0.0 = 10.0 MPa  <  fa    .... "};
	const std::vector<std::string> other = {
	    "              fc = N1 / Ag = 0.000 / 2000.0 = 20.000 MPa  <  fca'    .... O.K",
	    "            ft = N2 / An = 20.000 MPa  <  fta    .... O.K",
	    "                fc = N3 / Ag = 0.0 / 1500.0 = 20.000 MPa  <  fca'    .... O.K",
	    "         υ = Ph / Agh = 0.000 / 0.0 = 10.0 MPa  <  υa    .... O.K"};
	EndDesigns designs;
	FillInverse(designs.inverse);
	for (double dPr : {0.0, 96000.0})
	{
		p.data.GetCalcData()->SetGradeLoad(1, dPr);
		const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, true);
		const bool bWheel = dPr > 0.0;
		EXPECT_EQ(HasEndLine(v, sNote), !bWheel) << dPr;
		for (const std::string& s : live)
			EXPECT_TRUE(HasEndLine(v, s + (bWheel ? "O.K" : "N.G"))) << dPr << ": " << s;
		for (const std::string& s : other)
			EXPECT_TRUE(HasEndLine(v, s)) << dPr << ": " << s;
	}
}

TEST(EndCrossMember, TheWindHeightPrintedIsTheOneTheWindLoadWasComputedWith)
{
	// Ww = [4.0 - 0.2 (B/D)] D is worked from the design's own height D; the
	// sheet prints that D, so that B / D and Ww can be followed on paper.
	SampleProject p;
	for (const bool bInverse : {false, true})
	{
		CPlateBasicIndex* pBx = EndSupportBx(p, bInverse ? 1 : 0);
		ASSERT_NE(pBx, nullptr);
		EndDesigns designs;
		FillEndCrossBeam(designs.end);
		FillInverse(designs.inverse);
		designs.inverse.m_dBridgeWidth = designs.end.m_dBridgeWidth = 12000.0;
		designs.inverse.m_dBridgeHeight = designs.end.m_dBridgeHeight = 3000.0;
		designs.inverse.m_dBD = designs.end.m_dBD = 4.0;
		designs.inverse.m_dWindLoadCalc = designs.end.m_dWindLoadCalc = 9.6;
		designs.inverse.m_dWindLoad = designs.end.m_dWindLoad = 9.6;
		const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, bInverse);
		const char* szKind = bInverse ? "inverted V" : "plate";
		EXPECT_TRUE(HasEndLine(v, "           교량 높이 (D) = 3.000 m")) << szKind;
		EXPECT_TRUE(HasEndLine(v, "           B / D = 12.000 / 3.000 = 4.000 m")) << szKind;
	}
}

TEST(EndCrossMember, TheInvertedVEarthquakeShareShowsTheIncreaseFactorItIsDividedBy)
{
	// Member design gives one bracing ΣHe / (n - 1) / 1.5 (the earthquake
	// case's increase of the allowables taken on the force, as the wind's
	// 1.2 on Hw): the line must lead from the printed ΣHe to the printed He.
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 1);
	ASSERT_NE(pBx, nullptr);
	const long n = p.Bridge()->GetGirdersu();
	ASSERT_GT(n, 1);
	EndDesigns designs;
	FillInverse(designs.inverse);
	designs.inverse.m_dSumHe = 360000.0;
	designs.inverse.m_dHe = 360000.0 / (double)(n - 1) / 1.5;
	const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, true);
	CString sExpected;
	sExpected.Format("           He = 1/ (n-1)·ΣHe / 1.5 = 1/(%d-1) × 360.000 / 1.5 = %.3f kN", (int)n,
	                 360.0 / (double)(n - 1) / 1.5);
	EXPECT_TRUE(HasEndLine(v, std::string((LPCTSTR)sExpected))) << (LPCTSTR)sExpected;
}

TEST(EndCrossMember, AnInvertedVDesignNotComputedSaysSoInsteadOfCheckingZeros)
{
	// Member design leaves every value 0 for a bracing that is not of the
	// inverted-V type: the sheet names the missing design and fails.
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 1);
	ASSERT_NE(pBx, nullptr);
	EndDesigns designs;
	const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, true);
	ASSERT_EQ(v.size(), 4u);
	EXPECT_EQ(v[2], "    역 V형 수직브레이싱의 설계값이 없음 (역 V형 브레이싱 또는 부재 제원이 없음 : h, a = 0)    .... N.G");
	for (const std::string& s : v)
		EXPECT_EQ(s.find("O.K"), std::string::npos) << s;
	// A computed design still gets the whole sheet.
	FillInverse(designs.inverse);
	EXPECT_GT(EndListing(p.Writer(&designs), pBx, true).size(), 100u);
}

// A bracing member whose rolled section is not chosen (area and radii 0)
// is named and failed instead of printing ℓ/0 = inf and fca' = nan; the
// members that have their sections and the gussets are checked as before.
// The gusset at D is bolted: its net area deducts the holes, as at A,B.
TEST(EndCrossMember, InvertedVMemberWithoutItsSectionAndTheBoltedGussetAtD)
{
	SampleProject p;
	CPlateBasicIndex* pBx = EndSupportBx(p, 1);
	ASSERT_NE(pBx, nullptr);
	EndDesigns designs;
	FillInverse(designs.inverse);
	CDesignInverseVBracing& d = designs.inverse;
	*d.m_pJewonDg = CBracingJewon();
	d.m_dDgFcaGusset = std::nan("");
	d.m_dGpDWidth = 240.0;
	d.m_dGpDHeight = 250.0;
	d.m_dGpDThick = 15.0;
	d.m_dGpDBoltUsed = 3.0;
	d.m_dGpDHoles = 3.0;
	d.m_dGpDBoltDia = 22.0;
	d.m_dGpDAn = (240.0 - 3.0 * 25.0) * 15.0;
	const std::vector<std::string> v = EndListing(p.Writer(&designs), pBx, true);
	const std::string szMissing =
	    "          부재 제원 없음 : 단면적 또는 단면2차 반경이 0 이므로 세장비, 응력, 연결부 검토를 할 수 없음    .... N.G";
	const long nDiagonal = FindLine(v, "     2) 사 재"), nLower = FindLine(v, "     3) 하 현 재");
	ASSERT_GT(nDiagonal, 0);
	ASSERT_GT(nLower, nDiagonal);
	EXPECT_EQ(v[nDiagonal + 4], szMissing);
	EXPECT_EQ(std::count(v.begin(), v.end(), szMissing), 1) << "the chords have their sections";
	EXPECT_EQ(v[nDiagonal + 5], v[nLower]) << "nothing more of the diagonal is printed";
	EXPECT_GE(FindLine(v, "             ℓ/γmin = 3000.0 / 15.0 = ", nLower), 0) << "the lower chord is checked";
	for (const std::string& s : v)
		EXPECT_TRUE(s.find("nan") == std::string::npos && s.find("inf") == std::string::npos) << s;
	EXPECT_TRUE(HasEndLine(v, "           An = ( 240 - 3 × 25 ) × 15 = 2475.0 mm²"));

	// A notch round a girder's horizontal stiffener across the column's line
	// is deducted with the holes, as the design took it.
	d.m_dGpDNotch = 40.0;
	d.m_dGpDAn = (240.0 - 40.0 - 3.0 * 25.0) * 15.0;
	const std::vector<std::string> w = EndListing(p.Writer(&designs), pBx, true);
	EXPECT_TRUE(HasEndLine(w, "           An = ( 240 - 40 - 3 × 25 ) × 15 = 1875.0 mm²  (노치 40 mm 공제)"));
}

TEST(EndCrossMember, StiffenerCasesByRowsAndRatio)
{
	CStringArray unused;
	const struct
	{
		long nRows;
		double dAB, dValue;
		const char* szCase;     // null: no case block
		const char* szVerdict;
	} cases[] = {
	    {0, 1.0, 0.5, "        수평보강재를 사용하지 않고  a/b ≤ 1", "         = 0.500  <  1.0  .... O.K"},
	    {0, 1.01, 1.0, "        수평보강재를 사용하지 않고  a/b ＞ 1", "         = 1.000  =  1.0  .... O.K"},
	    {1, 0.8, 0.5, "        수평보강재 1단을 사용하고  a/b ≤ 0.8", "         = 0.500  <  1.0  .... O.K"},
	    {1, 0.81, 0.5, "        수평보강재 1단을 사용하고  a/b ＞ 0.8", "         = 0.500  <  1.0  .... O.K"},
	    {2, 0.64, 0.12345, "        수평보강재 2단을 사용하고  a/b ≤ 0.64", "         = 0.1235  <  1.0  .... O.K"},
	    {2, 0.65, 0.12345, "        수평보강재 2단을 사용하고  a/b ＞ 0.64", "         = 0.123  <  1.0  .... O.K"},
	    // Three rows take the two-row case the design computes them by.
	    {3, 0.5, 0.5, "        수평보강재 3단을 사용하고  a/b ≤ 0.64", "         = 0.5000  <  1.0  .... O.K"},
	    {3, 0.7, 1.2, "        수평보강재 3단을 사용하고  a/b ＞ 0.64", "         = 1.200  >  1.0  .... N.G"},
	};
	for (const auto& c : cases)
	{
		CCrossBeamVerStiff v;
		v.m_strMaterial = "SM490";
		v.m_dSpacing = 800.0 * c.dAB;
		v.m_dWebHeight = 800.0;
		v.m_dAB = c.dAB;
		v.m_dPanelCheck = c.dValue;
		v.m_dStiffWidth = 100.0;
		v.m_dWidthMin = 76.7;
		v.m_dStiffThick = 10.0;
		v.m_dThickMin = 100.0 / 13.0;
		v.m_nSides = 2;
		CStringArray arr;
		CPlateStressOut(nullptr).VerStiff(arr, &v, c.nRows);
		const std::vector<std::string> lines = LinesOf(arr);
		const long nAt = FindLine(lines, "       수직보강재의 간격검토");
		ASSERT_GE(nAt, 0);
		if (c.szCase == nullptr)
		{
			EXPECT_EQ(lines[nAt + 1], "      수직보강재의 강도검토    [도.설 3.8.5.2]") << c.nRows;
			continue;
		}
		EXPECT_EQ(lines[nAt + 1], c.szCase) << c.nRows << " " << c.dAB;
		EXPECT_EQ(lines[nAt + 2].rfind("        ( b / 100t )⁴", 0), 0u);
		EXPECT_EQ(lines[nAt + 3], c.szVerdict) << c.nRows << " " << c.dAB;
	}
}

TEST(EndCrossMember, AWebThatNeedsStiffenersWithoutAnyFailsInsteadOfCheckingZeros)
{
	// The design requires stiffeners (the web is deeper than its limit) but
	// the beam has none: no a/b or width check on zeros, one N.G line.
	CCrossBeamVerStiff v;
	v.m_bRequired = 1;
	v.m_dWebHeight = 800.0;
	v.m_dWidthMin = 800.0 / 30.0 + 50.0;
	v.m_strMaterial = "SM400";
	CStringArray arr;
	CPlateStressOut(nullptr).VerStiff(arr, &v, 0);
	const std::vector<std::string> lines = LinesOf(arr);
	EXPECT_TRUE(HasEndLine(lines, "       수직보강재 없음 : bw = 800 mm 의 복부에 수직보강재가 필요함, bvs(min) = b / 30 + 50 = 76.7 mm    .... N.G"));
	for (const std::string& l : lines)
	{
		EXPECT_EQ(l.find("a / b"), std::string::npos) << l;
		EXPECT_EQ(l.find("O.K"), std::string::npos) << l;
	}
}

// Stiffeners given without their spacing: a/b would read 0 and pass, the
// panel and γ divide by it, and the horizontal stiffener's γh would be 0.
// Each check that reads the spacing fails and says why; the plate sizes are
// still judged.
TEST(EndCrossMember, StiffenersWithoutASpacingFailTheChecksThatReadIt)
{
	CCrossBeamVerStiff v;
	v.m_strMaterial = "SM400";
	v.m_dSpacing = 0.0;
	v.m_dWebHeight = 800.0;
	v.m_dStiffWidth = 100.0;
	v.m_dWidthMin = 80.0;
	v.m_dStiffThick = 10.0;
	v.m_dThickMin = 7.7;
	v.m_nSides = 1;
	CStringArray arr;
	CPlateStressOut(nullptr).VerStiff(arr, &v, 0);
	std::vector<std::string> lines = LinesOf(arr);
	EXPECT_TRUE(HasEndLine(lines, "        수직보강재 간격 없음 : a / b, 간격검토, 강도검토를 할 수 없음    .... N.G"));
	EXPECT_TRUE(HasEndLine(lines, "        bvs = 100.0 mm  >  bvs(min) = b / 30 + 50 = 80.0 mm    .... O.K"));
	for (const std::string& l : lines)
	{
		EXPECT_EQ(l.find("a / b ="), std::string::npos) << l;
		EXPECT_EQ(l.find("I(use)"), std::string::npos) << l;
	}

	CCrossBeamHorStiff h;
	h.m_strMaterial = "SM400";
	h.m_dSpacing = 0.0;
	h.m_dWebHeight = 800.0;
	h.m_dWidth = 96.0;
	h.m_dThick = 8.0;
	h.m_dThickMin = 6.0;
	h.m_dIUse = 1000.0;
	arr.RemoveAll();
	CPlateStressOut(nullptr).HorStiff(arr, &h);
	lines = LinesOf(arr);
	EXPECT_EQ(lines.back(), "       수직보강재 간격 없음 : 수평보강재의 강도검토를 할 수 없음    .... N.G");
	for (const std::string& l : lines)
		EXPECT_EQ(l.find("I(use)"), std::string::npos) << l;
}

TEST(EndCrossMember, StiffenerLimitsAreMetAtEquality)
{
	CCrossBeamVerStiff v;
	v.m_dSpacing = 1200.0;
	v.m_dWebHeight = 800.0;
	v.m_dAB = 1.5;
	v.m_dStiffWidth = 80.0;
	v.m_dWidthMin = 80.0;
	v.m_dStiffThick = 8.0;
	v.m_dThickMin = 8.0;
	v.m_dIReq = 5000.0;
	v.m_dIUse = 5000.0;
	v.m_nSides = 1;
	CStringArray arr;
	CPlateStressOut(nullptr).VerStiff(arr, &v, 0);
	const std::vector<std::string> lines = LinesOf(arr);
	for (const char* s : {"        a / b = 1200.0 / 800.0 = 1.500  =  1.5    .... O.K",
	                      "        bvs = 80.0 mm  =  bvs(min) = b / 30 + 50 = 80.0 mm    .... O.K",
	                      "        tvs = 8.0 mm  =  tvs(min) = bvs / 13 = 8.0 mm    .... O.K",
	                      "        I(use) = 8.0 × 80.0³/ 3 × 1본 = 5000.0 mm⁴  =  I(req)    .... O.K"})
		EXPECT_TRUE(HasEndLine(lines, s)) << s;

	CCrossBeamHorStiff h;
	h.m_strMaterial = "SM400";
	h.m_dSpacing = 1200.0;
	h.m_dWebHeight = 800.0;
	h.m_dWidth = 96.0;
	h.m_dThick = 6.0;
	h.m_dThickMin = 6.0;
	h.m_dGamma = 45.0;
	arr.RemoveAll();
	CPlateStressOut(nullptr).HorStiff(arr, &h);
	const std::vector<std::string> hl = LinesOf(arr);
	ASSERT_EQ(hl.size(), 7u);
	EXPECT_EQ(hl[3], "        사용 수평보강재의 두께 : ths = 6.0 mm  =  tmin = b / 16 = 6.000 mm    .... O.K");
	EXPECT_EQ(hl[4], "      γ = 30.0 × (a/b) = 30.0 × ( 1200.000 / 800.000 ) = 45.000");
	h.m_dThick = 6.1;
	arr.RemoveAll();
	CPlateStressOut(nullptr).HorStiff(arr, &h);
	EXPECT_EQ(LinesOf(arr)[3], "        사용 수평보강재의 두께 : ths = 6.1 mm  >  tmin = b / 16 = 6.000 mm    .... O.K");
	// The stiffness has its verdict; equal to the requirement passes.
	const struct
	{
		double dUse;
		const char* pszLine;
	} stiff[] = {{1000.0, "       I(use) = ⅓ × 6 × 96³ = 1000.0mm⁴  =  I(req)    .... O.K"},
	             {1000.1, "       I(use) = ⅓ × 6 × 96³ = 1000.1mm⁴  >  I(req)    .... O.K"},
	             {999.0, "       I(use) = ⅓ × 6 × 96³ = 999.0mm⁴  <  I(req)    .... N.G"}};
	for (const auto& c : stiff)
	{
		h.m_dIReq = 1000.0;
		h.m_dIUse = c.dUse;
		arr.RemoveAll();
		CPlateStressOut(nullptr).HorStiff(arr, &h);
		EXPECT_EQ(LinesOf(arr)[6], c.pszLine);
	}
}

TEST(SpanBracing, LinesAtTheirLimits)
{
	CPlateStressOut::VBracingGenInputs base;
	base.dBarrier = 1000.0;
	base.dSlab = 250.0;
	base.dWeb = 1750.0;  // D = 3 m
	base.dWidth = 12000.0;
	base.dPrev = base.dNext = 5.0;
	base.dFrameHeight = 1200.0;
	base.dChordLine = 3200.0;
	base.chord = {90.0, 90.0, 10.0, 2400.0, 17.0, 1.75, 2.74, "SS400", ""};
	base.diagonal = {75.0, 75.0, 9.0, 2000.0, 12.69, 1.46, 2.28, "SS400", ""};
	using Edit = std::function<void(CPlateStressOut::VBracingGenInputs&)>;
	const struct
	{
		const char* szCase;
		Edit edit;
		std::vector<std::string> expect;
	} cases[] = {
	    // The wind load of the code in kN/m: [4.0 - 0.2 B/D] D, 2.4 D from
	    // B/D 8 on, never below 6.0 kN/m.
	    {"B/D 4", [](auto&) {},
	     {"       ∴ 1 ≤ B/D < 8", "     Pw = [4.0 - 0.2 (B/D)]D ≥ 6.0 kN/m",
	      "          (4.0 - 0.2 × 4.000) × 3.000 = 9.600 kN/m > 6.0 kN/m"}},
	    {"B/D exactly 8 takes 2.4 D", [](auto& in) { in.dWidth = 24000.0; },
	     {"       ∴ 8 ≤ B/D", "     Pw = 2.4 × D ≥ 6.0 kN/m", "          2.4 × 3.000 = 7.200 kN/m > 6.0 kN/m"}},
	    {"B/D exactly 1", [](auto& in) { in.dWidth = 3000.0; }, {"       ∴ 1 ≤ B/D < 8"}},
	    {"B/D below 1", [](auto& in) { in.dWidth = 2400.0; }, {"       ∴ B/D < 1"}},
	    {"Pw exactly 6 kN/m", [](auto& in) { in.dWidth = 10000.0; in.dBarrier = 0.0; in.dWeb = 1750.0; },
	     {"          (4.0 - 0.2 × 5.000) × 2.000 = 6.000 kN/m = 6.0 kN/m", "       He = 6.000 kN/m × 5.00 m = 30.000 kN"}},
	    {"Pw below 6 kN/m takes the minimum", [](auto& in) { in.dWidth = 5000.0; in.dBarrier = 0.0; in.dWeb = 1000.0; },
	     {"          (4.0 - 0.2 × 4.000) × 1.250 = 4.000 kN/m < 6.0 kN/m", "       ∴ Pw = 6.000 kN/m (최소값 적용)",
	      "       He = 6.000 kN/m × 5.00 m = 30.000 kN"}},
	    // He = 9.6 × 5 = 48 kN; ℓ = 1.6 m, h = 1.2 m, d = 2.0 m.
	    {"member forces in kN", [](auto&) {},
	     {"       He = 9.600 kN/m × 5.00 m = 48.000 kN", "        Nℓ = -1/2 * He = -24.000 kN  (압축)",
	      "        Nd(af) = - 1/2 × Nℓ × d/ℓ = -1/2 × -24.000 × 2.000 / 1.600 = 15.000 kN (인장)",
	      "        Nu = - (He / 2) - Nd(af) ×ℓ/ d = - (48.000 / 2) - 15.000 × 1.600/2.000 = -36.000 kN (압축)"}},
	    // The bracing carries the wind of half of each panel beside it: the
	    // smaller panel alone would leave a third of it out.
	    {"panels of 10 and 5 m", [](auto& in) { in.dPrev = 10.0; },
	     {"     수직브레이싱의 간격 : 10.0 m  (최소 간격 규정 6m)", "       부담길이 : s = (10.0 + 5.0) / 2 = 7.50 m",
	      "       He = 9.600 kN/m × 7.50 m = 72.000 kN"}},
	    {"over an end support one panel", [](auto& in) { in.dPrev = 0.0; },
	     {"     수직브레이싱의 간격 : 5.0 m  (최소 간격 규정 6m)", "       부담길이 : s = (0.0 + 5.0) / 2 = 2.50 m",
	      "       He = 9.600 kN/m × 2.50 m = 24.000 kN"}},
	    {"slenderness exactly 120 fails", [](auto& in) { in.chord.dLength = 2100.0; },
	     {"        ℓ/γmin = 2100.0 / 17.50 = 120.000  >  120   N.G"}},
	    // The allowable compressive stress of the grade in N/mm² (표 3.3.2):
	    // SS400 140 up to ℓ/γ 20, the line to 93, 1,200,000 / (6700 + λ²)
	    // beyond; ℓ/γ = 2400 / 27.4 = 87.59.
	    {"chord of slenderness 88", [](auto&) {},
	     {"          σca   = 140 - 0.84·(ℓ/γ - 20) = 140 - 0.84·(2400.0/27.40 - 20) = 83.223 N/mm²",
	      "        ∴ σca' = σca × ( 0.5 + ( ℓ/γX ) / 1000 ) = 83.2 × ( 0.5 + ( 2400.0/27.40) / 1000 ) = 48.901 N/mm²"}},
	    {"stocky chord keeps 140", [](auto& in) { in.chord.dLength = 500.0; },
	     {"          σca   = 140 (ℓ/γ ≤ 20) = 140.000 N/mm²"}},
	    {"slender chord beyond 93", [](auto& in) { in.chord.dLength = 2740.0; },
	     {"          σca   = 1,200,000 / (6700 + (ℓ/γ)²) = 1,200,000 / (6700 + (2740.0/27.40)²) = 71.856 N/mm²"}},
	    // SM490 ends its line at 80: 87.59 is on its long-column branch.
	    {"an SM490 chord takes its own curve", [](auto& in) { in.chord.sGrade = "SM490B"; in.chord.sBaseGrade = "SM490"; },
	     {"          (SM490, 도.설.기 표 3.3.2 국부좌굴을 고려하지 않은 허용축방향압축응력)",
	      "          σca   = 1,200,000 / (5000 + (ℓ/γ)²) = 1,200,000 / (5000 + (2400.0/27.40)²) = 94.695 N/mm²"}},
	    {"a grade the code does not hold has no allowable and fails", [](auto& in) { in.chord.sGrade = "XS100"; },
	     {"          σca   : XS100 강재의 허용압축응력 없음 (도.설.기 표 3.3.2)   N.G"}},
	    // No neighbouring bracing: no length of girder to carry, so no load,
	    // and the stresses of zero prove nothing.
	    {"zero spacing: no load, said, and the stresses fail", [](auto& in) { in.dPrev = in.dNext = 0.0; },
	     {"     수직브레이싱의 간격 : 0.0 m  (최소 간격 규정 6m)", "       He = 9.600 kN/m × 0.00 m = 0.000 kN",
	      "       (수직브레이싱의 간격 없음 : 이웃한 수직브레이싱이 없어 풍하중을 부담하는 길이를 정할 수 없음)",
	      "        Nℓ = -1/2 * He = 0.000 kN  (인장)", "        Nd(bf) = - Nd(af) = 0.000 kN (인장)",
	      "             σ  = 0 / 1700.0 = 0.000 N/mm² < σca'    N.G"}},
	    // σ = N / A in N and mm²: the chord's 36 kN on 17.0 cm²; the
	    // diagonal's 15 kN in compression on its 12.69 cm² against σca', in
	    // tension on 3/4 of them against σta of SS400, 140 N/mm² (표 3.3.1).
	    {"a spacing: the stresses are checked", [](auto&) {},
	     {"                 단면적                : A             1700.0 mm²",
	      "             σ  = 36000 / 1700.0 = 21.176 N/mm² < σca'    O.K",
	      "           압축 : σc = 15000 / 1269.0 = 11.820 N/mm² < σca'    O.K",
	      "           As = A × 3 / 4 = 1269.0 × 3 / 4 = 951.8 mm²",
	      "           인장 : σt = 15000 / 951.8 = 15.760 N/mm² < σta = 140 N/mm²    O.K"}},
	    // Ten times the spacing: 150 kN in tension on the effective area,
	    // 150 kN / 951.75 mm² = 157.6 N/mm² > 140, fails.
	    {"the diagonal's tension is checked against the tension allowable",
	     [](auto& in) { in.dPrev = in.dNext = 50.0; in.diagonal.dLength = 500.0; },
	     {"           인장 : σt = 150000 / 951.8 = 157.604 N/mm² > σta = 140 N/mm²    N.G"}},
	};
	for (const auto& c : cases)
	{
		CPlateStressOut::VBracingGenInputs in = base;
		c.edit(in);
		CStringArray arr;
		CPlateStressOut::VBracingGenLines(arr, in);
		const std::vector<std::string> v = LinesOf(arr);
		for (const std::string& s : c.expect)
			EXPECT_TRUE(HasEndLine(v, s)) << c.szCase << ": " << s;
		for (const std::string& s : v)
			EXPECT_EQ(s.find("kgf"), std::string::npos) << c.szCase << ": " << s;
	}
	// A grade without an allowable leaves the member without a verdict of O.K.
	CPlateStressOut::VBracingGenInputs in = base;
	in.chord.sGrade = "XS100";
	CStringArray arr;
	CPlateStressOut::VBracingGenLines(arr, in);
	const std::vector<std::string> v = LinesOf(arr);
	const long nChord = FindLine(v, "   ① 상 현 재"), nDiag = FindLine(v, "   ② 사  재");
	ASSERT_GT(nChord, 0);
	ASSERT_GT(nDiag, nChord);
	for (long i = nChord; i < nDiag; ++i)
		EXPECT_EQ(v[i].find("O.K"), std::string::npos) << v[i];
}

// The members are named by their catalogue size: a cut T chord keeps its
// 6.5 mm web and its flange thickness, H before B; no "L - 150 × 150 × 6".
TEST(SpanBracing, TheMembersAreNamedByTheirCatalogueSize)
{
	CPlateStressOut::VBracingGenInputs in;
	in.dWeb = 1750.0;
	in.dWidth = 12000.0;
	in.dPrev = in.dNext = 5.0;
	in.dFrameHeight = 1200.0;
	in.dChordLine = 3200.0;
	in.chord = {150.0, 150.0, 6.5, 2400.0, 23.39, 3.0, 4.0, "SS400", "", CSteelMaterialData::STEELTYPE_CT, 9.0};
	in.diagonal = {75.0, 100.0, 7.0, 2000.0, 11.87, 1.6, 3.0, "SS400", "", CSteelMaterialData::STEELTYPE_LDIFF, 0.0};
	CStringArray arr;
	CPlateStressOut::VBracingGenLines(arr, in);
	const std::vector<std::string> v = LinesOf(arr);
	EXPECT_TRUE(HasEndLine(v, "     상현재(ab), 하현재(eg) : CT - 150 × 150 × 6.5 × 9  (SS400)"));
	EXPECT_TRUE(HasEndLine(v, "     사재(af, bf)           : L - 100 × 75 × 7  (SS400)"));
	EXPECT_NE(FindLine(v, "   ① 상 현 재 : CT - 150 × 150 × 6.5 × 9 × 2400 (SS400)"), -1);
}

TEST(SpanBracing, TheSupportBracingsHaveNoSpacingAndTheSupportCheckIsNotOffered)
{
	SampleProject p;
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(0);
	// Every member set of the girder a vertical bracing.
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
		if (CSection* pSec = pBx->GetSection())
			pSec->SetenDetType(1);
	CPlateBasicIndex* pFirst = pGir->GetBxOnJijum(0);
	ASSERT_NE(pFirst, nullptr);
	// A bracing over an end support has the bracing beside it and no other:
	// its one panel, half of whose wind it carries.
	const long nLastPos = pGir->GetQtyVBracing() - 1;
	const double dFirst = std::fabs(pGir->GetBxByVBracingPos(1)->GetStation() - pFirst->GetStation());
	CPlateBasicIndex* pLast = pGir->GetBxOnJijum(p.Bridge()->m_nQtyJigan);
	const double dLast = std::fabs(pLast->GetStation() - pGir->GetBxByVBracingPos(nLastPos - 1)->GetStation());
	ASSERT_GT(dFirst, 0.0);
	double dBefore = -1.0, dAfter = -1.0;
	CPlateStressOut::VBracingNeighbours(pFirst, dBefore, dAfter);
	EXPECT_DOUBLE_EQ(dBefore, 0.0);
	EXPECT_DOUBLE_EQ(dAfter, dFirst / 1000.0);
	CPlateStressOut::VBracingNeighbours(pLast, dBefore, dAfter);
	EXPECT_DOUBLE_EQ(dBefore, dLast / 1000.0);
	EXPECT_DOUBLE_EQ(dAfter, 0.0);
	CPlateBasicIndex* pSecond = pGir->GetBxByVBracingPos(1);
	ASSERT_NE(pSecond, nullptr);
	const double dPrev = std::fabs(pSecond->GetStation() - pGir->GetBxByVBracingPos(0)->GetStation());
	const double dNext = std::fabs(pGir->GetBxByVBracingPos(2)->GetStation() - pSecond->GetStation());
	CPlateStressOut::VBracingNeighbours(pSecond, dBefore, dAfter);
	EXPECT_DOUBLE_EQ(dBefore, dPrev / 1000.0);
	EXPECT_DOUBLE_EQ(dAfter, dNext / 1000.0);

	CStringArray arr;
	p.Writer(nullptr).StressCheckVBracingGenOutput(arr, pFirst);
	const std::vector<std::string> v = LinesOf(arr);
	CString sSpacing;
	sSpacing.Format("     수직브레이싱의 간격 : %.1f m  (최소 간격 규정 6m)", dFirst / 1000.0);
	EXPECT_TRUE(HasEndLine(v, (LPCTSTR)sSpacing));
	CString sShare;
	sShare.Format("       부담길이 : s = (0.0 + %.1f) / 2 = %.2f m", dFirst / 1000.0, dFirst / 2000.0);
	EXPECT_TRUE(HasEndLine(v, (LPCTSTR)sShare)) << (LPCTSTR)sShare;
	ASSERT_GE(FindLine(v, "       He = "), 0);
	EXPECT_TRUE(v[FindLine(v, "       He = ")].find("= 0.000 kN") == std::string::npos);

	// Each bracing's title names its place on the girder, 1 for the first.
	EXPECT_EQ(v[0], "< 수직브레이싱의 설계 - 거더:1 - 1>");
	arr.RemoveAll();
	p.Writer(nullptr).StressCheckVBracingGenOutput(arr, pSecond);
	ASSERT_GT(arr.GetSize(), 0);
	EXPECT_EQ(arr[0], CString("< 수직브레이싱의 설계 - 거더:1 - 2>"));
	arr.RemoveAll();
	p.Writer(nullptr).StressCheckVBracingJijumOutput(arr, pSecond);
	ASSERT_GT(arr.GetSize(), 0);
	EXPECT_EQ(arr[0], CString("< 수직브레이싱의 설계 - 거더:1 - 2>"));

	arr.RemoveAll();
	p.Writer(nullptr).StressCheckVBracingJijumOutput(arr, pFirst);
	ASSERT_EQ(arr.GetSize(), 3);
	EXPECT_EQ(arr[0].Left(std::string("< 수직브레이싱의 설계 - 거더:1 - ").size()), CString("< 수직브레이싱의 설계 - 거더:1 - "));
	EXPECT_EQ(arr[2], CString("현재 지원되지 않고 있습니다."));
}

// The bridge height takes the girder depth at the middle of the first span,
// whose stations start at the first support's, not at 0.
TEST(SpanBracing, TheGirderDepthIsTakenAtTheMiddleOfTheFirstSpan)
{
	SampleProject p;
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(0);
	CPlateBasicIndex* pFirst = pGir->GetBxOnJijum(0);
	ASSERT_NE(pFirst, nullptr);
	ASSERT_NE(pFirst->GetSection(), nullptr);
	pFirst->GetSection()->SetenDetType(1);
	const double s0 = pFirst->GetStation(), s1 = pGir->GetBxOnJijum(1)->GetStation();
	ASSERT_GT(s0, 0.0) << "the fixture's girder must not start at station 0";
	const double dMid = (s0 + s1) / 2.0;
	// From the bottom of the lower flange to the top of the barrier: the
	// whole girder depth, not less its upper flange.
	const double hw = pGir->GetHeightGirderByStaAng(dMid);
	const double hwHalf = pGir->GetHeightGirderByStaAng((s1 - s0) / 2.0);
	ASSERT_NE(hw, hwHalf) << "the fixture must tell the two stations apart";
	// An upper flange of 24 mm, which the bridge height must not lose.
	pGir->MakeFactChain(1, 0);
	pGir->SetLKPOS(0);
	CPlateFactChain* pUpper = pGir->GetFactChain(0, 0);
	ASSERT_NE(pUpper, nullptr);
	pUpper->m_dThick = 24.0;
	ASSERT_DOUBLE_EQ(pGir->GetThickFactByStation(dMid, 0), 24.0);
	ASSERT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(dMid), hw);
	CStringArray arr;
	p.Writer(nullptr).StressCheckVBracingGenOutput(arr, pFirst);
	const std::vector<std::string> v = LinesOf(arr);
	const int nD = FindLine(v, "     D = ");
	ASSERT_GE(nD, 0);
	CString sWeb;
	sWeb.Format(" + %.3lf = ", hw / 1000.0);
	EXPECT_NE(v[nD].find((LPCTSTR)sWeb), std::string::npos) << v[nD];
}

// A chord of cut T or channel section has no principal radii (0 in its
// row): its slenderness is taken with the smaller of rx and ry, never with
// that 0, which would print l/0 = 0 and an O.K that cannot fail.
TEST(SpanBracing, ChordOfCutTeeOrChannelTakesItsLeastAxisRadius)
{
	SampleProject p;
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(0);
	CPlateBasicIndex* pFirst = pGir->GetBxOnJijum(0);
	ASSERT_NE(pFirst, nullptr);
	ASSERT_NE(pFirst->GetSection(), nullptr);
	pFirst->GetSection()->SetenDetType(1);
	CVBracing* pVr = pFirst->GetSection()->GetVBracing();
	ASSERT_NE(pVr, nullptr);
	CSteelMaterial* pCat = p.data.GetSteelMaterial();
	for (long nType : {2L, 3L})
	{
		CSteelMaterialData row;
		pCat->SetSteelMaterialDefault(&row, nType);
		ASSERT_DOUBLE_EQ(row.m_dRv, 0.0);
		pVr->SetSteelMaterialData(&row, 0);
		CStringArray arr;
		p.Writer(nullptr).StressCheckVBracingGenOutput(arr, pFirst);
		const std::vector<std::string> v = LinesOf(arr);
		CString sLine;
		sLine.Format("                 단면2차 반경의 최소값 : γmin         %.2lf mm", 10.0 * std::min(row.m_dRx, row.m_dRy));
		EXPECT_TRUE(HasEndLine(v, (LPCTSTR)sLine)) << nType << ": " << (LPCTSTR)sLine;
		EXPECT_LT(FindLine(v, "        ℓ/γmin = 0.0"), 0) << nType;
	}
}

// A bracing whose rolled sections are not chosen yet (every dimension and
// radius 0): its slenderness ℓ/0 and stress N/0 cannot be checked, so each
// member block says so and fails instead of printing 0.000 < 120 O.K.
TEST(SpanBracing, AMemberWithoutItsSectionIsNamedAndFails)
{
	SampleProject p;
	CPlateGirderApp* pGir = p.Bridge()->GetGirder(0);
	CPlateBasicIndex* pFirst = pGir->GetBxOnJijum(0);
	ASSERT_NE(pFirst, nullptr);
	ASSERT_NE(pFirst->GetSection(), nullptr);
	pFirst->GetSection()->SetenDetType(1);
	CVBracing* pVr = pFirst->GetSection()->GetVBracing();
	ASSERT_NE(pVr, nullptr);
	CSteelMaterialData none;
	for (long n : {0L, 2L})
		pVr->SetSteelMaterialData(&none, n);
	CStringArray arr;
	p.Writer(nullptr).StressCheckVBracingGenOutput(arr, pFirst);
	std::vector<std::string> v = LinesOf(arr);
	const long nCheck = FindLine(v, "(3) 단면결정 및 검토");
	ASSERT_GT(nCheck, 0);
	const std::string szMissing = "     부재 제원 없음 : 단면적 또는 단면2차 반경이 0 이므로 세장비와 응력검토를 할 수 없음   N.G";
	EXPECT_EQ(std::count(v.begin() + nCheck, v.end(), szMissing), 2);
	for (size_t i = nCheck; i < v.size(); ++i)
		EXPECT_EQ(v[i].find("O.K"), std::string::npos) << v[i];
	// With its sections the bracing is checked as before.
	CSteelMaterial* pCat = p.data.GetSteelMaterial();
	CSteelMaterialData row;
	pCat->SetSteelMaterialDefault(&row, 0);
	ASSERT_GT(row.m_dArea, 0.0);
	for (long n : {0L, 2L})
		pVr->SetSteelMaterialData(&row, n);
	arr.RemoveAll();
	p.Writer(nullptr).StressCheckVBracingGenOutput(arr, pFirst);
	v = LinesOf(arr);
	EXPECT_EQ(std::count(v.begin(), v.end(), szMissing), 0);
	EXPECT_GE(FindLine(v, "        ℓ/γmin = "), 0);
}

TEST(GirderDeflection, FirstSpanGivesTheAllowable)
{
	const struct
	{
		double dMax, dSpan;
		const char* szAllow;
		const char* szCompare;
		const char* szVerdict;
	} cases[] = {
	    // The table's three span ranges of a plate girder with an RC slab.
	    {9.9, 50000.0, "    ∴ 허용 처짐량 Δa = L / 500 = 50.000 / 500 = 0.100 m = 10.000 cm\r\n",
	     "      Δmax  = 9.900 cm   <   Δa = 10.000 cm\r\n", "      ∴ O.K\r\n"},
	    // A deflection equal to the allowable one passes (δ ≤ δa), one above it fails.
	    {10.0, 50000.0, nullptr, "      Δmax  = 10.000 cm   =   Δa = 10.000 cm\r\n", "      ∴ O.K\r\n"},
	    {10.001, 50000.0, nullptr, "      Δmax  = 10.001 cm   >   Δa = 10.000 cm\r\n", "      ∴ N.G\r\n"},
	    {8.0, 40000.0, nullptr, "      Δmax  = 8.000 cm   =   Δa = 8.000 cm\r\n", "      ∴ O.K\r\n"},
	    {11.0, 40000.0,
	     "    ∴ 허용 처짐량 Δa = L / (20,000/L) = 40.000 / ( 20,000 / 40.000 ) = 0.080 m = 8.000 cm\r\n",
	     "      Δmax  = 11.000 cm   >   Δa = 8.000 cm\r\n", "      ∴ N.G\r\n"},
	    {0.4, 10000.0, "    ∴ 허용 처짐량 Δa = L / 2,000 = 10.000 / 2,000 = 0.005 m = 0.500 cm\r\n",
	     "      Δmax  = 0.400 cm   <   Δa = 0.500 cm\r\n", "      ∴ O.K\r\n"},
	    // No span: the allowable is missing, not 0.
	    {0.0, 0.0, "    ∴ 허용 처짐량 Δa = -   (지간 길이 없음 : L = 0.000 m)\r\n",
	     "      Δmax  = 0.000 cm   :   Δa = -  (지간 길이 없음)\r\n", "      ∴ N.G\r\n"},
	};
	for (const auto& c : cases)
	{
		CStringArray arr;
		CPlateStressOut::NodeDisplaceCheckLines(arr, c.dMax, c.dSpan);
		const std::vector<std::string> v = LinesOf(arr);
		ASSERT_EQ(v.size(), 31u);
		EXPECT_EQ(v[0], "\r\n");
		if (c.szAllow)
		{
			EXPECT_EQ(v[27], c.szAllow);
		}
		EXPECT_EQ(v[29], c.szCompare);
		EXPECT_EQ(v[30], c.szVerdict);
	}
	// The listing reads span 1 of the input manager's bridge only.
	SampleProject p;
	p.Bridge()->m_dLengthJigan[0] = 50000.0;
	CStringArray first;
	p.Writer(nullptr).Output_NodeDisplaceCheck(first);
	p.Bridge()->m_dLengthJigan[1] = 1.0;
	p.Bridge()->m_dLengthJigan[2] = 99000.0;
	CStringArray second;
	p.Writer(nullptr).Output_NodeDisplaceCheck(second);
	ASSERT_EQ(first.GetSize(), 31);
	EXPECT_EQ(LinesOf(first), LinesOf(second));
	EXPECT_EQ(first[27], CString(cases[0].szAllow));
	// The sample has not been analysed: no live-load deflection is no
	// deflection of 0, and the check says so and fails.
	EXPECT_EQ(first[2], CString("    ⇒ 활화중에 의한 최대 처짐 : -   (활하중 해석 결과 없음)\r\n"));
	EXPECT_EQ(first[29], CString("      Δmax  = -   :   Δa = 10.000 cm  (활하중 해석 결과 없음)\r\n"));
	EXPECT_EQ(first[30], CString("      ∴ N.G\r\n"));
	CStringArray noSpan;
	CPlateStressOut::NodeDisplaceCheckLines(noSpan, 0.0, 0.0, -1, false);
	ASSERT_EQ(noSpan.GetSize(), 31);
	EXPECT_EQ(noSpan[29], CString("      Δmax  = -   :   Δa = -  (활하중 해석 결과 없음)\r\n"));
	EXPECT_EQ(noSpan[30], CString("      ∴ N.G\r\n"));
	CStringArray none;
	p.Writer(nullptr).Output_GiJumReview(none);
	EXPECT_EQ(none.GetSize(), 0);
}

