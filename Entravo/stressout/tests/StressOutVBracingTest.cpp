// The intermediate V-bracing check driven by bracing results set by hand:
// the member table, the wind and earthquake lines, each member's and each
// gusset's verdicts at their limits, which a value meets at equality.
#include "Entravo/stressout/tests/StressOutDesignFixture.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace stressout_design_test;

namespace stressout_vbracing_test
{
void FillMember(CBracingJewon& j, long nType, double B, double H, double A, double rx, double rmin, double l)
{
	j.m_nType = nType;
	j.m_dB = B;
	j.m_dH = H;
	j.m_dT1 = 10.0;
	j.m_dArea = A;
	j.m_dRx = rx;
	j.m_dRy = rx;
	j.m_dRmin = rmin;
	j.m_dLength = l;
}

// A bracing whose every check passes: B/D 4, Ww 8.8 kN/m, Hw > He.
void FillPassingBracing(CDesignVBracing& d)
{
	d.m_dFrameHeight = 1375.0;
	d.m_dGirderSpace = 2750.0;
	d.m_dTheta = std::atan(1.0);
	FillMember(*d.m_pJewonUp, 0, 100.0, 75.0, 1500.0, 30.0, 20.0, 2750.0);
	FillMember(*d.m_pJewonDg, 0, 90.0, 90.0, 1700.0, 27.5, 17.5, 1944.5);
	FillMember(*d.m_pJewonLo, 0, 75.0, 75.0, 1400.0, 22.0, 14.5, 2750.0);
	d.m_dBridgeWidth = 12000.0;
	d.m_dBridgeHeight = 3000.0;
	d.m_dBD = 4.0;
	d.m_dWindLoadCalc = 9.6;
	d.m_dWindLoad = 9.6;
	d.m_dLambda = 5000.0;
	d.m_dWindIncrease = 1.2;
	d.m_dHw = 20000.0;
	d.m_dHe = 12000.0;
	d.m_dQuakeIncrease = 1.5;
	d.m_dHorForce = 20000.0;
	d.m_dN1 = -15000.0;
	d.m_dN2 = 7071.0;
	d.m_dN3 = -10000.0;
	d.m_strUpMaterial = d.m_strDgMaterial = d.m_strLoMaterial = "SS400";
	d.m_dUpSlender = d.m_dDgSlender = d.m_dLoSlender = 120.0;
	d.m_dUpFca = d.m_dDgFca = d.m_dLoFca = 100.0;
	d.m_dUpFcaGusset = d.m_dDgFcaGusset = d.m_dLoFcaGusset = 80.0;
	d.m_dUpFc = d.m_dDgFc = d.m_dLoFc = 10.0;
	d.m_dDgFta = 140.0;
	d.m_dDgFt = 5.0;
	d.m_dUpWeldAllow = d.m_dDgWeldAllow = d.m_dLoWeldAllow = 80.0;
	d.m_dUpWeldLength = d.m_dDgWeldLength = d.m_dLoWeldLength = 300.0;
	d.m_dUpWeldSize = d.m_dDgWeldSize = d.m_dLoWeldSize = 6.0;
	d.m_dUpWeldStress = d.m_dDgWeldStress = d.m_dLoWeldStress = 40.0;
	d.m_dUpForce = 90000.0;
	d.m_dDgForce = 102000.0;
	d.m_dLoForce = 84000.0;
	d.m_dGpABWidth = 250.0;
	d.m_dGpABThick = 10.0;
	d.m_dGpABHeight = 300.0;
	d.m_dGpABFa = 140.0;
	d.m_dGpABForce = 150000.0;
	d.m_strGpABBolt = "F10T";
	d.m_dGpABBoltDia = 22.0;
	d.m_dGpABBoltAllow = 48000.0;
	d.m_dGpABBoltNeed = 3.125;
	d.m_dGpABBoltUsed = 4.0;
	d.m_dGpABHoles = 4.0;
	d.m_dGpABAn = 1500.0;
	d.m_dGpABStress = 100.0;
	d.m_dGpCEBoltNeed = 1.75;
	d.m_dGpCEBoltUsed = 2.0;
	d.m_dGpCEHoles = 2.0;
	d.m_dGpCEFa = 140.0;
	d.m_dGpCEStress = 50.0;
	d.m_dGpDWeldAllow = 80.0;
	d.m_dGpDWeldStress = 30.0;
	d.m_dGpDShearAllow = 80.0;
	d.m_dGpDShear = 20.0;
}

std::vector<std::string> BracingLines(CPlateStressOut out, CPlateBasicIndex* pBx)
{
	CStringArray arr;
	CPlateStressOut::Results values;
	out.StressCheckCenterCrossBeamVBracingType(arr, pBx, values);
	return LinesOf(arr);
}

bool HasLine(const std::vector<std::string>& v, const std::string& s)
{
	for (const auto& l : v)
		if (l == s)
			return true;
	return false;
}
}  // namespace stressout_vbracing_test
using namespace stressout_vbracing_test;

TEST(StressOutVBracing, TheBlockPrintsEachMemberWithItsOwnValues)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.MemberBx(4, 1);
	ASSERT_NE(pBx, nullptr);
	SetDesigns designs;
	FillPassingBracing(designs.bracing);
	const std::vector<std::string> v = BracingLines(p.Writer(&designs), pBx);
	ASSERT_GT(v.size(), 150u);
	EXPECT_EQ(v.front(), "");
	EXPECT_EQ(v.back(), "");
	EXPECT_EQ(v[2], "    ·h = 1375.0 mm    ·a = 2750.0 mm    ·θ = 45.000°");
	// H before B, as the catalogue designates the size.
	EXPECT_EQ(v[7], "       │   상현재   │ L - 75 X 100 X 10  │   1500.0 │     30.0 │     30.0 │     20.0 │   2750.0 │");
	EXPECT_EQ(v[9], "       │   사  재   │ L - 90 X 90 X 10   │   1700.0 │     27.5 │     27.5 │     17.5 │   1944.5 │");
	EXPECT_EQ(v[11], "       │   하현재   │ L - 75 X 75 X 10   │   1400.0 │     22.0 │     22.0 │     14.5 │   2750.0 │");
	for (size_t i = 4; i <= 12; ++i)
		EXPECT_EQ(GetCp949Length(v[i].c_str()), GetCp949Length(v[4].c_str())) << v[i];
	for (const char* s : {
	         "           B / D = 12.000 / 3.000 = 4.000 m",
	         "            1 ≤ B / D < 8  이므로  Ww = [ 4.0 - 0.2 ( B / D ) ] D = 9.600 kN/m",
	         "              Ww ≥ 6.0 kN/m    이므로 ∴ Ww = 9.600 kN/m",
	         "         거더수         n = 4",
	         "         Hw = 1/2·Ww·λ / 1.2 = 1/2 × 9.600 × 5.000 / 1.2 = 20.000 kN",
	         "         Hw  >  He 이므로   H = 20.000 kN 적용",
	         "      N1 = 3/4H    N2 = 1/4 H·secΘ    N3 = 1/2 H    secΘ = 1.414",
	         "         N1 = -3/4H = -15.000 kN (압축)",
	         "            ℓ/γmin = 2750.0 / 20.0 = 120.000  < 150      .... O.K  ( ☞ 도.설.기 3.4.1.4 )",
	         "            ℓ/γy = 2750.0 / 30.0 = 91.667",
	         "              fc = N1 / Ag = -15000.000 / 1500.0 = 10.000 MPa  <  fca'    .... O.K",
	         "             Fillet 용접각장          : ΣL = 150.0 × 2EA = 300.000 mm",
	         "             Fillet 용접목두께        :  a  = 6.0 / √2 = 4.243 mm",
	         "             작용응력이 모재 전강도에 75%이하 이므로 모재강도의 75%를 적용한다.",
	         "             N1' = 0.75 × 1500.0 × 80.000 = 90.000 kN",
	         "            인장 L형강의 유효단면적     (도설 3.4.5)",
	         "             fc = 10.0 MPa  <  0.75fca' = 60.0 MPa 이므로",
	         "          Rh = N1' + N2'cosΘ = 90.000 + 102.000 × cosΘ = 0.000 kN",
	         "          BOLT  F10T  M22  (1면마찰)   ρa = 48.0 kN",
	         "          n = P / ρa = 150.000 / 48.0 = 3.1 EA → 4 개사용    .... O.K",
	         "          An = ( 250 - 4 × 25 ) × 10 = 1500.0 mm²",
	         "         f = P / An = 150000.000 / 1500.0 = 100.0 MPa  <  fa    .... O.K",
	         "           υ = P / Ag = 20.000 MPa  <  υa    .... O.K",
	     })
		EXPECT_TRUE(HasLine(v, s)) << s;
	// The two bolted gussets head their plate check with 5 and 7 blanks.
	EXPECT_TRUE(HasLine(v, "     · Gusset Plate의 응력검토"));
	EXPECT_TRUE(HasLine(v, "       · Gusset Plate의 응력검토"));
}

// A member table row names the rolled section as the catalogue does: a cut
// T keeps its 6.5 mm web and its flange, a channel its 7.5 mm web; neither
// is an angle "L - 150 X 150 X 6".
TEST(StressOutVBracing, TheMemberTableNamesEachSectionByItsCatalogueSize)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.MemberBx(4, 1);
	ASSERT_NE(pBx, nullptr);
	SetDesigns designs;
	FillPassingBracing(designs.bracing);
	CBracingJewon& up = *designs.bracing.m_pJewonUp;
	FillMember(up, CSteelMaterialData::STEELTYPE_CT, 150.0, 150.0, 2000.0, 30.0, 20.0, 2750.0);
	up.m_dT1 = 6.5;
	up.m_dT2 = 9.0;
	CBracingJewon& lo = *designs.bracing.m_pJewonLo;
	FillMember(lo, CSteelMaterialData::STEELTYPE_C, 75.0, 200.0, 2000.0, 30.0, 20.0, 2750.0);
	lo.m_dT1 = 7.5;
	lo.m_dT2 = 11.0;
	const std::vector<std::string> v = BracingLines(p.Writer(&designs), pBx);
	ASSERT_GT(v.size(), 12u);
	EXPECT_NE(v[7].find("│ CT - 150 X 150 X 6.5 X 9 │   2000.0 │"), std::string::npos) << v[7];
	EXPECT_NE(v[11].find("│ ㄷ - 200 X 75 X 7.5 X 11 │   2000.0 │"), std::string::npos) << v[11];
}

TEST(StressOutVBracing, LinesAtTheirLimits)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.MemberBx(4, 1);
	ASSERT_NE(pBx, nullptr);
	using Change = std::function<void(CDesignVBracing&)>;
	const struct
	{
		const char* szName;
		Change change;
		std::vector<const char*> present;
		std::vector<const char*> absent;
	} cases[] = {
	    {"B/D 1", [](CDesignVBracing& d) { d.m_dBD = 1.0; },
	     {"            1 ≤ B / D < 8  이므로  Ww = [ 4.0 - 0.2 ( B / D ) ] D = 9.600 kN/m"}, {"              재검토 요망"}},
	    {"B/D 8", [](CDesignVBracing& d) { d.m_dBD = 8.0; }, {"              8 ≤ B / D   이므로  Ww = 2.4 ·D = 9.600 kN/m"}, {}},
	    {"B/D below 1",
	     [](CDesignVBracing& d) {
		     d.m_dBD = 0.99;
		     d.m_dWindLoadCalc = 0.0;
		     d.m_dWindLoad = 6.0;
	     },
	     {"              재검토 요망", "              Ww < 6.0 kN/m    이므로 ∴ Ww = 6.000 kN/m"},
	     {"            1 ≤ B / D < 8  이므로  Ww = [ 4.0 - 0.2 ( B / D ) ] D = 0.000 kN/m"}},
	    {"Ww 6.0",
	     [](CDesignVBracing& d) { d.m_dWindLoadCalc = d.m_dWindLoad = 6.0; },
	     {"              Ww ≥ 6.0 kN/m    이므로 ∴ Ww = 6.000 kN/m"}, {}},
	    {"Hw = He", [](CDesignVBracing& d) { d.m_dHe = d.m_dHw; }, {"         Hw  <  He 이므로   H = 20.000 kN 적용"}, {}},
	    // A value at its limit meets it (도로교설계기준: ℓ/γ ≤ 150, f ≤ fa): "≤"
	    // and O.K, never "150.000  > 150 .... N.G".
	    {"slenderness 150",
	     [](CDesignVBracing& d) { d.m_dUpSlender = d.m_dDgSlender = d.m_dLoSlender = 150.0; },
	     {"            ℓ/γmin = 2750.0 / 20.0 = 150.000  ≤ 150      .... O.K  ( ☞ 도.설.기 3.4.1.4 )",
	      "             ℓ/γmin = 1944.5 / 17.5 = 150.000  ≤  150    .... O.K  ( ☞ 도.설.기 3.4.1.4 )",
	      "             ℓ/γmin = 2750.0 / 14.5 = 150.000  ≤  150    .... O.K  ( ☞ 도.설.기 3.4.1.4 )"},
	     {}},
	    {"fc = fca'",
	     [](CDesignVBracing& d) { d.m_dUpFc = d.m_dDgFc = d.m_dLoFc = 80.0; },
	     {"              fc = N1 / Ag = -15000.000 / 1500.0 = 80.000 MPa  ≤  fca'    .... O.K",
	      "            fc = N2 / Ag = 80.000 MPa  ≤  fca'    .... O.K",
	      "                fc = N3 / An = -10000.0 / 1400.0 = 80.000 MPa  ≤  fca'    .... O.K",
	      "             작용응력이 모재 전강도에 75%이상 이므로 작용하중을 적용한다.", "             N1' = N1 = 90.000 kN"},
	     {}},
	    {"ft = fta, υ = υa",
	     [](CDesignVBracing& d) {
		     d.m_dDgFt = d.m_dDgFta;
		     d.m_dUpWeldStress = d.m_dUpWeldAllow;
		     d.m_dGpDShear = d.m_dGpDShearAllow;
	     },
	     {"            ft = N2 / An = 140.000 MPa  ≤  fta    .... O.K", "             υ = N1'/ a·ΣL = 80.000 MPa  ≤  υa    .... O.K",
	      "           υ = P / Ag = 80.000 MPa  ≤  υa    .... O.K"},
	     {}},
	    // On 0.75·fca' the design force is the member force.
	    {"fc = 0.75 fca'",
	     [](CDesignVBracing& d) { d.m_dDgFc = d.m_dLoFc = 60.0; },
	     {"             fc = 60.0 MPa  >  0.75fca' = 60.0 MPa 이므로", "             N2' = N2 = 102.000 kN",
	      "             N3' = N3 = 84.000 kN"},
	     {"             N2' = 0.75 × 1700.0 × 80.0 = 102.000 kN"}},
	    // As many bolts as required are enough (used ≥ required).
	    {"bolts used = required",
	     [](CDesignVBracing& d) { d.m_dGpABBoltNeed = 4.0; d.m_dGpABStress = 140.0; },
	     {"          n = P / ρa = 150.000 / 48.0 = 4.0 EA → 4 개사용    .... O.K",
	      "         f = P / An = 150000.000 / 1500.0 = 140.0 MPa  ≤  fa    .... O.K"},
	     {}},
	    // Each check compares the two numbers as the block prints them: fca'
	    // 80.04 prints 80.0, and fc 80.020 stands above it; f 140.25 prints
	    // 140.2 (printf's rounding), the fa of 140.2 it is judged against.
	    {"compared as printed",
	     [](CDesignVBracing& d) {
		     d.m_dDgFcaGusset = 80.04;
		     d.m_dDgFc = 80.02;
		     d.m_dGpABFa = 140.2;
		     d.m_dGpABStress = 140.25;
	     },
	     {"            fc = N2 / Ag = 80.020 MPa  >  fca'    .... N.G",
	      "         f = P / An = 150000.000 / 1500.0 = 140.2 MPa  ≤  fa    .... O.K"},
	     {}},
	    // Passing at equality passes nothing against an allowable of 0 or a
	    // stress that is no number, and the line never prints "nan".
	    {"no allowable, no stress",
	     [](CDesignVBracing& d) {
		     d.m_dGpCEFa = 0.0;
		     d.m_dGpCEStress = 0.0;
		     d.m_dGpDShear = std::nan("");
	     },
	     {"         f = P / An = 0.000 / 0.0 = 0.0 MPa  >  fa    .... N.G", "           υ = P / Ag = - MPa  >  υa    .... N.G    (검토값 없음 : 0 으로 나눈 값)"},
	     {}},
	    // fca' = fca·(0.5 + (ℓ/γ)/1000) is the clause on a single angle on one
	    // face of its gusset (도로교설계기준 3.3.2.1): a channel or a cut T keeps
	    // fca.  γ is the radius about the axis parallel to the gusset the
	    // angle's H leg lies on, γy.
	    {"angles are reduced", [](CDesignVBracing&) {},
	     {"             fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 )",
	      "            fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 ) = 80.0 MPa"},
	     {"            한쪽 연결 ㄱ형강이 아니므로 허용압축응력을 저감하지 않는다.   ( ☞ 도.설.기 3.3.2.1 )",
	      "             fca＇=  fca × ( 0.5 + ( ℓ/γx ) / 1000 )"}},
	    {"an unequal angle shows its γy",
	     [](CDesignVBracing& d) {
		     for (CBracingJewon* j : {d.m_pJewonUp, d.m_pJewonDg, d.m_pJewonLo})
			     j->m_nType = 1;
		     d.m_pJewonUp->m_dRy = 22.0;
		     d.m_pJewonDg->m_dRy = 19.445;
		     d.m_pJewonLo->m_dRy = 25.0;
	     },
	     {"            ℓ/γy = 2750.0 / 22.0 = 125.000", "            ℓ/γy = 1944.5 / 19.4 = 100.000",
	      "            ℓ/γy = 2750.0 / 25.0 = 110.000"},
	     {"            ℓ/γx = 2750.0 / 30.0 = 91.667", "            ℓ/γy = 2750.0 / 30.0 = 91.667"}},
	    {"a cut T or a channel keeps fca",
	     [](CDesignVBracing& d) {
		     d.m_pJewonUp->m_nType = d.m_pJewonLo->m_nType = 3;
		     d.m_pJewonDg->m_nType = 2;
		     d.m_dUpFcaGusset = d.m_dDgFcaGusset = d.m_dLoFcaGusset = 100.0;
	     },
	     {"            한쪽 연결 ㄱ형강이 아니므로 허용압축응력을 저감하지 않는다.   ( ☞ 도.설.기 3.3.2.1 )",
	      "             fca＇=  fca", "                  = 100.000 MPa", "            fca＇=  fca = 100.0 MPa",
	      "            ℓ/γx = 2750.0 / 30.0 = 91.667"},
	     {"             fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 )",
	      "            fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 ) = 100.0 MPa"}},
	    // The tension diagonal's net area is headed by its kind.
	    {"angle diagonal", [](CDesignVBracing&) {},
	     {"            인장 L형강의 유효단면적     (도설 3.4.5)"}, {"            인장 T형강의 유효단면적     (도설 3.4.5)"}},
	    {"cut T diagonal", [](CDesignVBracing& d) { d.m_pJewonDg->m_nType = 3; },
	     {"            인장 T형강의 유효단면적     (도설 3.4.5)"}, {"            인장 L형강의 유효단면적     (도설 3.4.5)"}},
	    {"channel diagonal", [](CDesignVBracing& d) { d.m_pJewonDg->m_nType = 2; },
	     {"            인장 ㄷ형강의 유효단면적     (도설 3.4.5)"}, {"            인장 L형강의 유효단면적     (도설 3.4.5)"}},
	};
	for (const auto& c : cases)
	{
		SetDesigns designs;
		FillPassingBracing(designs.bracing);
		c.change(designs.bracing);
		const std::vector<std::string> v = BracingLines(p.Writer(&designs), pBx);
		for (const char* s : c.present)
			EXPECT_TRUE(HasLine(v, s)) << c.szName << ": " << s;
		for (const char* s : c.absent)
			EXPECT_FALSE(HasLine(v, s)) << c.szName << ": " << s;
	}
}

// Every check of the block about its limit: a step of the printed decimal
// under it and on it pass, so does a value that prints as the limit, a step
// over it fails; the sign is "<", "≤" where the two print the same, ">".
// The limits of the passing bracing: fca' 80.000, υa 80.000 (upper chord,
// gusset D) and 80.0 (diagonal, lower chord), fta 140.0, fa 140.0, the
// bolts used 4 (A,B) and 2 (C,E).
TEST(StressOutVBracing, EachCheckPassesAtItsLimitAsPrinted)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.MemberBx(4, 1);
	ASSERT_NE(pBx, nullptr);
	using Set = std::function<void(CDesignVBracing&, double)>;
	const struct
	{
		const char* szCheck;
		Set set;
		double dLimit;
		int nDecimals;
		const char* szLine;
	} rows[] = {
	    {"upper chord ℓ/γmin", [](CDesignVBracing& d, double x) { d.m_dUpSlender = x; }, 150.0, 3,
	     "            ℓ/γmin = 2750.0 / 20.0 = @V  @S 150      .... @K  ( ☞ 도.설.기 3.4.1.4 )"},
	    {"diagonal ℓ/γmin", [](CDesignVBracing& d, double x) { d.m_dDgSlender = x; }, 150.0, 3,
	     "             ℓ/γmin = 1944.5 / 17.5 = @V  @S  150    .... @K  ( ☞ 도.설.기 3.4.1.4 )"},
	    {"lower chord ℓ/γmin", [](CDesignVBracing& d, double x) { d.m_dLoSlender = x; }, 150.0, 3,
	     "             ℓ/γmin = 2750.0 / 14.5 = @V  @S  150    .... @K  ( ☞ 도.설.기 3.4.1.4 )"},
	    {"upper chord fc", [](CDesignVBracing& d, double x) { d.m_dUpFc = x; }, 80.0, 3,
	     "              fc = N1 / Ag = -15000.000 / 1500.0 = @V MPa  @S  fca'    .... @K"},
	    {"upper chord weld", [](CDesignVBracing& d, double x) { d.m_dUpWeldStress = x; }, 80.0, 3,
	     "             υ = N1'/ a·ΣL = @V MPa  @S  υa    .... @K"},
	    {"diagonal ft", [](CDesignVBracing& d, double x) { d.m_dDgFt = x; }, 140.0, 3,
	     "            ft = N2 / An = @V MPa  @S  fta    .... @K"},
	    {"diagonal fc", [](CDesignVBracing& d, double x) { d.m_dDgFc = x; }, 80.0, 3,
	     "            fc = N2 / Ag = @V MPa  @S  fca'    .... @K"},
	    {"diagonal weld", [](CDesignVBracing& d, double x) { d.m_dDgWeldStress = x; }, 80.0, 1,
	     "             υ = N2'/ a·ΣL = @V MPa  @S  υa    .... @K"},
	    {"lower chord fc", [](CDesignVBracing& d, double x) { d.m_dLoFc = x; }, 80.0, 3,
	     "                fc = N3 / An = -10000.0 / 1400.0 = @V MPa  @S  fca'    .... @K"},
	    {"lower chord weld", [](CDesignVBracing& d, double x) { d.m_dLoWeldStress = x; }, 80.0, 1,
	     "             υ = N3'/ a·ΣL = @V MPa  @S  υa    .... @K"},
	    // The bolts required against the 4 used: 4.0 required are met.
	    {"A,B bolts required", [](CDesignVBracing& d, double x) { d.m_dGpABBoltNeed = x; }, 4.0, 1,
	     "          n = P / ρa = 150.000 / 48.0 = @V EA → 4 개사용    .... @K"},
	    {"A,B plate f", [](CDesignVBracing& d, double x) { d.m_dGpABStress = x; }, 140.0, 1,
	     "         f = P / An = 150000.000 / 1500.0 = @V MPa  @S  fa    .... @K"},
	    {"C,E bolts required", [](CDesignVBracing& d, double x) { d.m_dGpCEBoltNeed = x; }, 2.0, 1,
	     "          n = P / ρa = 0.000 / 0.0 = @V EA → 2 개사용    .... @K"},
	    {"C,E plate f", [](CDesignVBracing& d, double x) { d.m_dGpCEStress = x; }, 140.0, 1,
	     "         f = P / An = 0.000 / 0.0 = @V MPa  @S  fa    .... @K"},
	    {"D weld", [](CDesignVBracing& d, double x) { d.m_dGpDWeldStress = x; }, 80.0, 3,
	     "          υ = P/ a·ΣL = @V MPa  @S  υa    .... @K"},
	    {"D plate shear", [](CDesignVBracing& d, double x) { d.m_dGpDShear = x; }, 80.0, 3,
	     "           υ = P / Ag = @V MPa  @S  υa    .... @K"},
	};
	for (const auto& r : rows)
		for (const AtLimit& c : AroundLimit(r.dLimit, r.nDecimals))
		{
			SetDesigns designs;
			FillPassingBracing(designs.bracing);
			r.set(designs.bracing, c.dValue);
			const std::vector<std::string> v = BracingLines(p.Writer(&designs), pBx);
			const std::string sLine = CheckLine(r.szLine, c.dValue, r.nDecimals, c.szSign, c.szVerdict);
			EXPECT_TRUE(HasLine(v, sLine)) << r.szCheck << " " << c.szWhere << ": " << sLine;
		}
}

// The net-area line deducts the hole the design deducted: the bolt's
// diameter and its table clearance, 3 mm up to M24 and 4 mm for M27 and M30.
TEST(StressOutVBracing, TheNetAreaLineDeductsTheHoleOfTheBoltTable)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.MemberBx(4, 1);
	ASSERT_NE(pBx, nullptr);
	// The bolt table as a new project has it.
	p.data.GetSteelBolt()->SetDataInit();
	const CSteelBoltData* pM27 = p.data.GetSteelBolt()->GetBolt("F10T", 27.0);
	ASSERT_NE(pM27, nullptr);
	ASSERT_EQ(pM27->m_dHoleMargin, 4.0);
	SetDesigns designs;
	CDesignVBracing& d = designs.bracing;
	FillPassingBracing(d);
	d.m_dGpABWidth = 300.0;
	d.m_dGpABBoltDia = 27.0;
	d.m_dGpABAn = (300.0 - 4.0 * 31.0) * 10.0;
	d.m_strGpCEBolt = "F10T";
	d.m_dGpCEWidth = 200.0;
	d.m_dGpCEThick = 10.0;
	d.m_dGpCEBoltDia = 20.0;
	d.m_dGpCEAn = (200.0 - 2.0 * 23.0) * 10.0;
	const std::vector<std::string> v = BracingLines(p.Writer(&designs), pBx);
	EXPECT_TRUE(HasLine(v, "          An = ( 300 - 4 × 31 ) × 10 = 1760.0 mm²"));
	EXPECT_TRUE(HasLine(v, "          An = ( 200 - 2 × 23 ) × 10 = 1540.0 mm²"));

	// A gusset notched round a girder's horizontal stiffener has 3 bolts in
	// its column of 4 places: the bolt check counts the 3 and fails, the net
	// section deducts the 3 holes and the 40 the notch cuts from the
	// column's line, as the design took it.
	d.m_dGpABBoltUsed = 3.0;
	d.m_dGpABHoles = 3.0;
	d.m_dGpABNotch = 40.0;
	d.m_dGpABAn = (300.0 - 40.0 - 3.0 * 31.0) * 10.0;
	const std::vector<std::string> w = BracingLines(p.Writer(&designs), pBx);
	EXPECT_TRUE(HasLine(w, "          n = P / ρa = 150.000 / 48.0 = 3.1 EA → 3 개사용    .... N.G"));
	EXPECT_TRUE(HasLine(w, "          An = ( 300 - 40 - 3 × 31 ) × 10 = 1670.0 mm²  (노치 40 mm 공제)"));
}

TEST(StressOutVBracing, TheWindForceOfOneBracingFollowsTheGirderCount)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.MemberBx(4, 1);
	ASSERT_NE(pBx, nullptr);
	SetDesigns designs;
	FillPassingBracing(designs.bracing);
	const struct
	{
		long nGirders;
		const char* szLine;
	} cases[] = {
	    {2, "         Hw = Ww·λ / 1.2 = 9.600 × 5.000 / 1.2 = 20.000 kN"},
	    {3, "         Hw = 1/2·Ww·λ / 1.2 = 1/2 × 9.600 × 5.000 / 1.2 = 20.000 kN"},
	};
	for (const auto& c : cases)
	{
		// The count is the input manager's bridge's.
		CDataManage other;
		other.GetBridge()->MakeGirder(c.nGirders);
		CGeneralBaseStd std(&other, &p.calc);
		CPlateStressOut out(&std);
		out.SetDesigns(&designs);
		const std::vector<std::string> v = BracingLines(out, pBx);
		EXPECT_TRUE(HasLine(v, c.szLine)) << c.nGirders;
		EXPECT_EQ(FindLine(v, "         Hw = ", 0), FindLine(v, c.szLine)) << c.nGirders;
	}
}

// A bracing the design could not check (an inverse V between the supports,
// or one without its rolled sections) leaves every result 0: the writer
// then writes no block of zero allowables and N.G verdicts, and a member
// without its section area writes none of its infinite stresses either.
// A bracing the design did not check writes its heading and the members it
// lacks a section for, never a block of zero allowables and infinite stresses.
TEST(StressOutVBracing, ABracingTheDesignDidNotCheckNamesTheMembersItLacks)
{
	SampleProject p;
	CPlateBasicIndex* pBx = p.MemberBx(4, 1);
	ASSERT_NE(pBx, nullptr);
	const std::string heading = "    < 중간 수직브레이싱(V형) - 거더 : ";
	auto expectLines = [&](const std::vector<std::string>& v, const std::string& sWhy) {
		ASSERT_EQ(v.size(), 4u);
		EXPECT_EQ(v[0], "");
		EXPECT_EQ(v[1].rfind(heading, 0), 0u) << v[1];
		EXPECT_EQ(v[2], "    V형 수직브레이싱의 설계값이 없음 (" + sWhy + ")    .... N.G");
		EXPECT_EQ(v[3], "");
	};
	auto expectNotChecked = [&](const std::vector<std::string>& v, const std::string& sMembers) {
		expectLines(v, "부재 단면이 없음 : " + sMembers);
	};
	{
		SetDesigns designs;
		expectNotChecked(BracingLines(p.Writer(&designs), pBx), "상현재, 사재, 하현재");
	}
	const std::pair<CBracingJewon* CDesignVBracing::*, const char*> members[] = {
	    {&CDesignVBracing::m_pJewonUp, "상현재"}, {&CDesignVBracing::m_pJewonDg, "사재"}, {&CDesignVBracing::m_pJewonLo, "하현재"}};
	for (const auto& [member, sName] : members)
	{
		SetDesigns designs;
		FillPassingBracing(designs.bracing);
		(designs.bracing.*member)->m_dArea = 0.0;
		expectNotChecked(BracingLines(p.Writer(&designs), pBx), sName);
	}
	// The same Bx through the bracing design itself, its bracing an inverse V:
	// the design of the intermediate bracings checks V bracings only.
	CVBracing* pVBr = pBx->GetSection()->GetVBracing();
	ASSERT_NE(pVBr, nullptr);
	pVBr->SetType(1);
	expectLines(BracingLines(CPlateStressOut(&p.std), pBx), "역 V형 브레이싱 : 중간 수직브레이싱은 V형만 검토");
}
