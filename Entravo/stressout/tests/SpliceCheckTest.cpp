// The field splice check on chosen values: the heading and section texts,
// the verdicts at their limits, the bolt rows of the web, the plate table,
// the keys of one check and the choice of girder per splice number.
#include "Entravo/stressout/SpliceCheckData.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <set>
#include <string>
#include <vector>

namespace splice_check_test
{
using namespace splice_check;

std::vector<std::string> Lines(const CStringArray& arr)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.emplace_back((LPCTSTR)arr[i]);
	return v;
}

bool Contains(const std::vector<std::string>& v, const std::string& s)
{
	for (const auto& l : v)
		if (l.find(s) != std::string::npos)
			return true;
	return false;
}

std::string LineWith(const std::vector<std::string>& v, const std::string& s)
{
	for (const auto& l : v)
		if (l.find(s) != std::string::npos)
			return l;
	return std::string();
}

Head SampleHead()
{
	Head h;
	h.nG = 0;
	h.nSp = 0;
	h.fu = 120.0;
	h.fl = -130.0;
	h.Ms = 400.0e6;
	h.Mv = 600.0e6;
	h.Ss = 200.0e3;
	h.Sv = 300.0e3;
	h.Mt = 5.0e6;
	h.sGradeU = h.sGradeL = h.sGradeW = "SM490";
	h.faU = h.faL = h.faW = 190.0;
	h.sBoltSize = "M22";
	h.sBoltGrade = "F10T";
	h.rhoA = 48000.0;
	h.dHole = 24.5;
	return h;
}

Flange SampleFlange(BOOL bUpper, double fs)
{
	Flange f;
	f.bUpper = bUpper;
	f.Ss = 200.0e3;
	f.Sv = 300.0e3;
	f.fs = fs;
	// The sample's stresses are those of an I girder, whose flange in
	// tension has the tensile stress.
	f.bTension = fs < 0.0;
	f.fa = f.faFlange = 190.0;
	f.rhoA = 96000.0;
	f.dHole = 24.5;
	f.tf = 20.0;
	f.bf = 400.0;
	f.T = 12.0;
	f.W = 170.0;
	f.A = 40.0;
	f.B = 2;
	f.C = 75.0;
	f.C1 = 10.0;
	f.E = 1;
	f.dYs = bUpper ? 900.0 : -600.0;
	f.dYv = bUpper ? 400.0 : -1100.0;
	f.Is = 2.0e10;
	f.Iv = 4.0e10;
	return f;
}

Web SampleWeb()
{
	Web w;
	w.Ss = 200.0e3;
	w.Sv = 300.0e3;
	w.Ms = 400.0e6;
	w.Mv = 600.0e6;
	w.fu = 120.0;
	w.fl = -130.0;
	w.fa = 190.0;
	w.rhoA = 96000.0;
	w.H = 1500.0;
	w.tw = 12.0;
	w.bu = 400.0;
	w.bl = 500.0;
	w.tfu = 20.0;
	w.tfl = 25.0;
	w.mB = 1;
	w.mE = 2;
	w.mD = 50.0;
	w.mF = 80.0;
	w.mG = 40.0;
	w.mT = 10.0;
	w.mW = 260.0;
	w.sB = 1;
	w.sE = 6;
	w.sF = 100.0;
	w.sE1 = 0;
	w.sT = 10.0;
	w.sW = 700.0;
	w.K = 5.0e6;
	w.Is = 2.0e10;
	w.Iv = 4.0e10;
	w.Mt = 5.0e6;
	return w;
}

TEST(SpliceCheckHead, HeadingFoldAndAllowablesByCase)
{
	struct Case
	{
		const char* what;
		double fu;
		BOOL bPositive, bComposite, bHybrid;
		double R;
		const char* heading;
	};
	// The region is named by the moment's sign, not by the upper flange's
	// stress: a TU girder's upper flange is in tension under a sagging moment.
	const Case cases[] = {
	    {"fu 0 composite, hogging", 0.0, FALSE, TRUE, FALSE, 1.0, " A. 검토단면 : 부 모멘트 구간 (G1, SP1)"},
	    {"fu > 0 hybrid, sagging", 0.01, TRUE, TRUE, TRUE, 0.9, " A. 검토단면 : 정 모멘트 구간 (G1, SP1)"},
	    {"non-composite, hogging", -5.0, FALSE, FALSE, FALSE, 1.0, " A. 검토단면 : 부 모멘트 구간 (G1, SP1)"},
	    {"upper flange in tension, sagging", -66.7, TRUE, TRUE, FALSE, 1.0, " A. 검토단면 : 정 모멘트 구간 (G1, SP1)"},
	};
	for (const Case& c : cases)
	{
		Head h = SampleHead();
		h.fu = c.fu;
		h.bPositive = c.bPositive;
		h.bComposite = c.bComposite;
		h.bHybrid = c.bHybrid;
		h.R = c.R;
		CStringArray arr;
		Results map;
		ASSERT_TRUE(WriteHead(arr, h, map)) << c.what;
		const auto v = Lines(arr);
		ASSERT_GE(v.size(), 2u);
		EXPECT_EQ(v[1], c.heading) << c.what;
		EXPECT_DOUBLE_EQ(map["Safu"], 190.0 * c.R) << c.what;
		EXPECT_DOUBLE_EQ(map["Saw"], 190.0 * c.R) << c.what;
		// The bolts' allowable is their slip resistance on two surfaces, the
		// one the flange and web checks judge by, hybrid or not.
		EXPECT_DOUBLE_EQ(map["BOLT_ALLOW_STRESS"], 2.0 * 48000.0) << c.what;
		EXPECT_DOUBLE_EQ(map["HyR"], c.R) << c.what;
		EXPECT_EQ(Contains(v, "합성후 하이브리드 계수  : R   =   0.900"), c.bHybrid == TRUE) << c.what;
		// The map keeps the moments as read.
		EXPECT_DOUBLE_EQ(map["Mv"], 600.0e6) << c.what;
		EXPECT_DOUBLE_EQ(map["Ms"], 400.0e6) << c.what;
		if (!c.bComposite)
		{
			EXPECT_TRUE(Contains(v, "    - 작용 총 휨모멘트        : Ms  =  1000.00 kN.m")) << c.what;
			EXPECT_TRUE(Contains(v, "    - 작용 총 전단력          : Ss  =   500.00 kN")) << c.what;
			EXPECT_FALSE(Contains(v, "합성후 휨모멘트")) << c.what;
			EXPECT_DOUBLE_EQ(h.Ms, 1000.0e6);
			EXPECT_DOUBLE_EQ(h.Mv, 0.0);
			EXPECT_DOUBLE_EQ(h.Sv, 0.0);
		}
		else
		{
			EXPECT_TRUE(Contains(v, "    - 합성후 휨모멘트         : Mv  =   600.00 kN.m")) << c.what;
			EXPECT_DOUBLE_EQ(h.Mv, 600.0e6);
		}
		EXPECT_EQ(v.back(), "    2) BOLT  : H.T.B M22 (F10T) ρa  =  48000 x 2면 마찰 = 96000 N") << c.what;
		EXPECT_TRUE(Contains(v, "       상  판 :     SM490   f =   190 MPa")) << c.what;
	}
}

TEST(SpliceCheckHead, WithoutABoltRecordTheListingStopsAndTheAllowableIsZero)
{
	Head h = SampleHead();
	h.bBolt = FALSE;
	h.sBoltSize = "M30";
	CStringArray arr;
	Results map;
	EXPECT_FALSE(WriteHead(arr, h, map));
	EXPECT_EQ(Lines(arr).back(), "    볼트 제원이 없습니다 (M30 F10T)");
	ASSERT_EQ(map.count("BOLT_ALLOW_STRESS"), 1u);
	EXPECT_EQ(map["BOLT_ALLOW_STRESS"], 0.0);
}

TEST(SpliceCheckFlange, BoltCountAtTheLimitFailsAndTheTensionFlangeUsesTheNetArea)
{
	// 20 × 400 × 15 / (1 × 10,000) = 12 bolts needed, 3 × 4 = 12 used.
	Flange f = SampleFlange(TRUE, 10.0);
	f.fa = f.faFlange = 20.0;
	f.rhoA = 10000.0;
	CStringArray arr;
	Results map;
	WriteFlange(arr, f, map);
	auto v = Lines(arr);
	EXPECT_TRUE(Contains(v, "       n =  --------- =  --------------------------  = 12 EA  >  n = 12 EA   N.G"));
	EXPECT_DOUBLE_EQ(map["REQ_BOLTSU_UP"], 12.0);
	EXPECT_DOUBLE_EQ(map["USE_BOLTSU_UP"], 12.0);
	EXPECT_TRUE(Contains(v, "     ∴이음판의 설계응력(fu)은 15 MPa을 적용한다."));

	// The net section (holes out) belongs to the flange the moment puts in
	// tension, whatever the sign of its own stress (a TU girder's can govern
	// in compression), and to a flange whose own stress is tensile (on a TU
	// girder the one on the compression side of the moment can be); a flange
	// in compression on the compression side keeps the gross section.
	const double Ag = 400.0 * 12.0 + 2.0 * 170.0 * 12.0;
	const struct
	{
		double fs;
		bool bMomentTension, bNet;
	} cases[] = {{0.0, false, false}, {150.0, false, false}, {-150.0, true, true},
	             {-150.0, false, true}, {150.0, true, true}, {0.0, true, true}};
	for (const auto& c : cases)
	{
		Flange g = SampleFlange(FALSE, c.fs);
		g.bTension = c.bMomentTension ? TRUE : FALSE;
		CStringArray lines;
		Results m;
		WriteFlange(lines, g, m);
		v = Lines(lines);
		const std::string what = std::to_string(c.fs) + (c.bMomentTension ? " moment's tension flange" : " moment's compression flange");
		const double A = c.bNet ? Ag - 2.0 * 24.5 * 12.0 * 4 : Ag;
		EXPECT_DOUBLE_EQ(m["REQ_AS_DN"], A) << what;
		// "USE_AS" is the area required: F / (R fa).
		const double fd = c.fs != 0.0 ? 150.0 : 0.75 * 190.0;
		EXPECT_DOUBLE_EQ(m["USE_AS_DN"], 20.0 * 400.0 * fd / 190.0) << what;
		EXPECT_DOUBLE_EQ(m["ALLOW_STRESS_DN"], 96000.0) << what;
		EXPECT_EQ(m.count("인장모재작용응력_DN"), c.bNet ? 1u : 0u) << what;
		EXPECT_EQ(Contains(v, "    4) 모재의 응력 검토"), c.bNet) << what;
		EXPECT_EQ(Contains(v, "       이음판의 순단면적 : 인장부의 순단면적은 BOLT지름을 공제"), c.bNet) << what;
		if (c.bNet)
		{
			// The flange's net section carries the force acting in it, not
			// the joint's design force: 20 × 400 × |fs| over 20 × (400 − 4 × 24.5).
			EXPECT_DOUBLE_EQ(m["인장모재작용응력_DN"], 20.0 * 400.0 * std::fabs(c.fs) / ((400.0 - 4 * 24.5) * 20.0)) << what;
		}
	}
}

// A 50 mm flange spliced with 12 mm plates: the 75 % design stress takes
// the flange's own thickness class (175 MPa), the splice plates theirs
// (190 MPa); the base metal on its net section is held to the flange's own
// class too.
TEST(SpliceCheckFlange, TheFlangeIsHeldToItsOwnThicknessClass)
{
	Flange f = SampleFlange(FALSE, -100.0);
	f.tf = 50.0;
	f.faFlange = 175.0;
	CStringArray arr;
	Results map;
	WriteFlange(arr, f, map);
	auto v = Lines(arr);
	EXPECT_TRUE(Contains(v, "     fs' = 0.75 x 175  =  131.25 MPa"));
	EXPECT_TRUE(Contains(v, "     ∴이음판의 설계응력(fl)은 131.25 MPa을 적용한다."));
	EXPECT_DOUBLE_EQ(map["USE_AS_DN"], 50.0 * 400.0 * 131.25 / 190.0);
	// The popup judges the base metal by the allowable the map gives beside it.
	EXPECT_DOUBLE_EQ(map["인장모재허용응력_DN"], 175.0);
	// fb = 50·400·100 / ((400 − 4·24.5)·50) = 132.45 MPa, against 175: O.K.
	EXPECT_NEAR(map["인장모재작용응력_DN"], 400.0 * 100.0 / (400.0 - 4 * 24.5), 1e-9);
	EXPECT_TRUE(Contains(v, "       모재의 응력  f  =  ---------------------  =   132.45  MPa <  f a ,  O.K"));
	f.faFlange = 130.0;  // the flange's own class below the acting 132.45 MPa
	CStringArray arr3;
	Results map3;
	WriteFlange(arr3, f, map3);
	EXPECT_TRUE(Contains(Lines(arr3), "       모재의 응력  f  =  ---------------------  =   132.45  MPa >  f a ,  N.G"));
}

// The flange's net section carries the stress acting in it, whatever the
// joint's 75 % minimum: the check list's sample A case, an 800 × 24 flange
// at 85.43 MPa with 10 bolts of 25 mm holes across, gives 85.43 × 19,200 /
// 13,200 = 124.26 MPa (O.K against 190), where the 75 % design force over
// the net flange would give 142.5 × 19,200 / 13,200 = 207.27 MPa.
TEST(SpliceCheckFlange, TheBaseMetalIsCheckedOnTheActingStress)
{
	Flange f = SampleFlange(FALSE, -85.43);
	f.tf = 24.0;
	f.bf = 800.0;
	f.E = 4;
	f.dHole = 25.0;
	CStringArray arr;
	Results map;
	WriteFlange(arr, f, map);
	const auto v = Lines(arr);
	EXPECT_TRUE(Contains(v, "     ∴이음판의 설계응력(fl)은 142.5 MPa을 적용한다."));
	EXPECT_NEAR(map["인장모재작용응력_DN"], 85.43 * 19200.0 / 13200.0, 1e-9);
	EXPECT_TRUE(Contains(v, "                            19200.0  x    85.4"));
	EXPECT_TRUE(Contains(v, "       모재의 응력  f  =  ---------------------  =   124.26  MPa <  f a ,  O.K"));
	// The plates and bolts keep the design force: 24 × 800 × 142.5 over the
	// plates' net area.
	EXPECT_NEAR(map["SPLICE_STRESS_DN"], 24.0 * 800.0 * 142.5 / map["REQ_AS_DN"], 1e-9);
}

TEST(SpliceCheckFlange, WithoutItsOwnAllowableTheFlangeKeepsTheMinimumDesignStress)
{
	for (const double fs : {0.0, -100.0})
	{
		Flange f = SampleFlange(FALSE, fs);
		f.faFlange = 0.0;
		CStringArray arr;
		Results map;
		WriteFlange(arr, f, map);
		const auto v = Lines(arr);
		EXPECT_TRUE(Contains(v, "     fs' = 0.75 x 190  =  142.5 MPa")) << fs;
		EXPECT_TRUE(Contains(v, "     ∴이음판의 설계응력(fl)은 142.5 MPa을 적용한다.")) << fs;
		EXPECT_DOUBLE_EQ(map["USE_AS_DN"], 20.0 * 400.0 * 142.5 / 190.0) << fs;
		EXPECT_GT(map["REQ_BOLTSU_DN"], 0.0) << fs;
		// The check list is told which allowable the design stress rests on.
		EXPECT_DOUBLE_EQ(map["FLANGE_ALLOW_DN"], 190.0) << fs;
		if (fs < 0.0)
		{
			EXPECT_DOUBLE_EQ(map["인장모재허용응력_DN"], 190.0);
		}
	}
}

// A grade the steel table lacks gives neither the flange nor its plates an
// allowable: the 75 % minimum cannot be set, so there is no design stress.
// Sized on the acting stress alone, a lightly stressed flange would pass its
// bolts beside "fs' = 0.75 x 0 = 0": every check that rests on the design
// force says it is missing and fails instead.
TEST(SpliceCheckFlange, WithoutAnyAllowableThereIsNoDesignStressAndNothingPasses)
{
	for (const BOOL bUpper : {TRUE, FALSE})
	{
		// 20 × 400 × 20 / 96,000 = 1.7 bolts of 12 on the acting stress alone.
		Flange f = SampleFlange(bUpper, bUpper ? 20.0 : -20.0);
		f.fa = f.faFlange = 0.0;
		CStringArray arr;
		Results map;
		WriteFlange(arr, f, map);
		const auto v = Lines(arr);
		const char* szWhich = bUpper ? "upper" : "lower";
		EXPECT_TRUE(Contains(v, "     fs' = 0.75 x -  =  - MPa  (허용응력 없음)")) << szWhich;
		EXPECT_TRUE(Contains(v, bUpper ? "     ∴이음판의 설계응력(fu)은 - MPa을 적용한다."
		                               : "     ∴이음판의 설계응력(fl)은 - MPa을 적용한다."))
		    << szWhich;
		EXPECT_TRUE(Contains(v, "              As x fs       20.0  x  400.0  x  -")) << szWhich;
		EXPECT_TRUE(Contains(v, "       n =  --------- =  --------------------------  = - EA  >  n = 12 EA   N.G")) << szWhich;
		EXPECT_TRUE(Contains(v, "         ρP  =  ---- =  --------------------------  =   -  N/EA")) << szWhich;
		for (const auto& l : v)
		{
			EXPECT_EQ(l.find("O.K"), std::string::npos) << szWhich << ": " << l;
			EXPECT_EQ(l.find(" 0 MPa"), std::string::npos) << szWhich << ": " << l;
		}
		const std::string sfx = bUpper ? "_UP" : "_DN";
		// The check list reads the missing allowable from the map.
		EXPECT_EQ(map.count("FLANGE_ALLOW" + sfx), 1u) << szWhich;
		for (const char* szKey : {"FLANGE_ALLOW", "REQ_BOLTSU", "USE_AS", "SPLICE_STRESS", "BOLT_ACTING_STRESS"})
			EXPECT_EQ(map[szKey + sfx], 0.0) << szWhich << " " << szKey;
		// What the web check reads back does not rest on the allowable.
		EXPECT_DOUBLE_EQ(map["Tf" + sfx], 20.0) << szWhich;
		EXPECT_DOUBLE_EQ(map["Ys" + sfx], bUpper ? 900.0 : 600.0) << szWhich;
		EXPECT_DOUBLE_EQ(map["USE_BOLTSU" + sfx], 12.0) << szWhich;
	}
}

TEST(SpliceCheckFlange, MissingPlatesAllowableOrInertiaFailWithoutInfOrNan)
{
	using Edit = std::function<void(Flange&)>;
	const struct
	{
		const char* szCase;
		Edit edit;
		const char* szLine;
		const char* szKey;
	} cases[] = {
	    {"no splice plates", [](Flange& f) { f.T = 0.0; f.W = 0.0; },
	     "       이음판의 응력 f s =  --------------------------  =   -  MPa >  f sa , N.G", "SPLICE_STRESS_DN"},
	    {"no allowable", [](Flange& f) { f.fa = f.faFlange = 0.0; },
	     "       필요단면적 : As =  --------------------------  =  - mm²", "USE_AS_DN"},
	    {"no moment of inertia", [](Flange& f) { f.Is = 0.0; f.Iv = 0.0; },
	     "         ρh =  │------------------------- + ---------------------- │ x  ---------  =   -  N/EA", "BOLT_ACTING_STRESS_DN"},
	    {"holes wider than the flange", [](Flange& f) { f.dHole = 120.0; },
	     "       모재의 응력  f  =  ---------------------  =   -  MPa >  f a ,  N.G", "인장모재작용응력_DN"},
	};
	for (const auto& c : cases)
	{
		Flange f = SampleFlange(FALSE, -150.0);
		c.edit(f);
		CStringArray arr;
		Results map;
		WriteFlange(arr, f, map);
		const auto v = Lines(arr);
		EXPECT_TRUE(Contains(v, c.szLine)) << c.szCase;
		for (const auto& l : v)
		{
			EXPECT_EQ(l.find("nan"), std::string::npos) << c.szCase << ": " << l;
			EXPECT_EQ(l.find("inf"), std::string::npos) << c.szCase << ": " << l;
		}
		for (const auto& kv : map)
			EXPECT_TRUE(std::isfinite(kv.second)) << c.szCase << ": " << kv.first;
		if (std::string(c.szKey) != "BOLT_ACTING_STRESS_DN")
		{
			EXPECT_EQ(map[c.szKey], 0.0) << c.szCase;
		}
	}
}

TEST(SpliceCheckFlange, NonCompositeAndHybridForms)
{
	Flange f = SampleFlange(FALSE, 100.0);
	f.bComposite = FALSE;
	f.Sv = 0.0;
	f.bHybrid = TRUE;
	f.R = 0.9;
	CStringArray arr;
	Results map;
	WriteFlange(arr, f, map);
	const auto v = Lines(arr);
	EXPECT_TRUE(Contains(v, "         S  : 작용 총 전단력  ( 200.000 kN )"));
	// R lowers the flange's allowable, not the bolts' slip resistance: the
	// bolts are counted on ρa.
	EXPECT_TRUE(Contains(v, "               ρa                 96000.0"));
	for (const auto& l : v)
		EXPECT_EQ(l.find("R x ρa"), std::string::npos) << l;
	// The lower flange's own spacing in the shear-flow value line.
	EXPECT_TRUE(Contains(v, "                 200000.0 x"));
	// The web check reads these even on a non-composite bridge.
	EXPECT_DOUBLE_EQ(map["Ys_DN"], 600.0);
	EXPECT_DOUBLE_EQ(map["Yv_DN"], 1100.0);
	// The design stress 0.75·R·fa = 128.25 MPa over the acting 100 MPa.
	EXPECT_DOUBLE_EQ(map["REQ_BOLTSU_DN"], 20.0 * 400.0 * (0.75 * 0.9 * 190.0) / 96000.0);
}

// On a hybrid girder the plate and base-metal stresses of a tension flange
// are checked against R times the allowable stress, and the lines say so.
TEST(SpliceCheckFlange, HybridStressLinesCheckAgainstRTimesTheAllowable)
{
	const struct
	{
		double R;
		const char* szPlate;
		const char* szBase;
	} cases[] = {
	    {100.0, "MPa <  R x f sa , O.K", "MPa <  R x f a ,  O.K"},
	    {0.01, "MPa >  R x f sa , N.G", "MPa >  R x f a ,  N.G"},
	};
	for (const auto& c : cases)
	{
		Flange f = SampleFlange(FALSE, -150.0);
		f.bHybrid = TRUE;
		f.R = c.R;
		CStringArray arr;
		Results map;
		WriteFlange(arr, f, map);
		auto lineOf = [&](const std::string& szHead) {
			for (const auto& l : Lines(arr))
				if (l.rfind(szHead, 0) == 0)
					return l;
			return std::string();
		};
		const std::string szPlate = lineOf("       이음판의 응력 f s =  --------------------------  =   ");
		const std::string szBase = lineOf("       모재의 응력  f  =  ---------------------  =   ");
		EXPECT_TRUE(szPlate.ends_with(c.szPlate)) << c.R << ": " << szPlate;
		EXPECT_TRUE(szBase.ends_with(c.szBase)) << c.R << ": " << szBase;
		EXPECT_DOUBLE_EQ(map["인장모재허용응력_DN"], c.R * f.faFlange) << c.R;
	}
}

// A joint carries at least 75 % of the member's allowable, and a hybrid
// girder's flange has R·fa: fs' = 0.75·R·fa, below 0.75·fa, governs where
// the flange's own stress is lower, as in the report's splice chapter; the
// bolts and the plate area follow it.  A hybrid factor never computed
// (0) leaves fa whole, the larger design stress.
TEST(SpliceCheckFlange, AHybridFlangesDesignStressIsThreeQuartersOfRTimesFa)
{
	const struct
	{
		const char* szCase;
		BOOL bHybrid;
		double R, fs, fd;
		const char* szLeast;
	} cases[] = {
	    {"plain", FALSE, 1.0, 100.0, 142.5, "     fs' = 0.75 x 190  =  142.5 MPa"},
	    {"hybrid, fs' governs", TRUE, 0.9, 100.0, 128.25, "     fs' = 0.75 x 190 x R 0.900  =  128.25 MPa"},
	    {"hybrid, the stress governs", TRUE, 0.9, -130.0, 130.0, "     fs' = 0.75 x 190 x R 0.900  =  128.25 MPa"},
	    {"hybrid without R", TRUE, 0.0, 100.0, 142.5, "     fs' = 0.75 x 190  =  142.5 MPa"},
	};
	for (const auto& c : cases)
	{
		Flange f = SampleFlange(FALSE, c.fs);
		f.bHybrid = c.bHybrid;
		f.R = c.R;
		CStringArray arr;
		Results map;
		WriteFlange(arr, f, map);
		const auto v = Lines(arr);
		EXPECT_TRUE(Contains(v, c.szLeast)) << c.szCase;
		EXPECT_TRUE(Contains(v, std::string("     ∴이음판의 설계응력(fl)은 ") + (LPCTSTR)Fmt("%g", c.fd) +
		                            " MPa을 적용한다."))
		    << c.szCase;
		EXPECT_DOUBLE_EQ(map["REQ_BOLTSU_DN"], 20.0 * 400.0 * c.fd / 96000.0) << c.szCase;
		if (c.R > 0.0)
		{
			EXPECT_DOUBLE_EQ(map["USE_AS_DN"], 20.0 * 400.0 * c.fd / (c.R * 190.0)) << c.szCase;
		}
	}
}

// Row forces of the web: the strip of each of the five rows.
double RowForce(const Web& w, int nRow, double& y, double& fPrev, double p, long nB)
{
	const double fmax = std::max(std::max(std::fabs(w.fu), 0.75 * w.fa), std::max(std::fabs(w.fl), 0.75 * w.fa));
	(void)nRow;
	y += p;
	const double f = (w.H / 2.0 - y) * fmax / (w.H / 2.0);
	const double rho = (fPrev + f) / 2.0 * p * w.tw / nB;
	fPrev = f;
	return rho;
}

TEST(SpliceCheckWeb, StripsOfTheBoltRowsByPlateLayout)
{
	struct Case
	{
		const char* what;
		long mE, sE1;
		double p[5];
		long nB[5];
	};
	// H 1500: mE 2 → zoneM 2 (2·80 + 50) = 420, zoneS 600 → gap 240.
	// mE 0 → zoneM 100, gap 400; mE 4 → zoneM 740, gap 80.
	// sE1 2 (sF1 50): zoneS 800, mE 2 → gap 140.
	const Case cases[] = {
	    {"mE 2", 2, 0, {90.0, 80.0, 40.0 + 120.0, 50.0 + 120.0, 100.0}, {2, 2, 2, 2, 2}},
	    {"mE 0", 0, 0, {50.0 + 400.0, 100.0, 100.0, 100.0, 100.0}, {2, 2, 2, 2, 2}},
	    {"mE 4", 4, 0, {90.0, 80.0, 80.0, 80.0, 40.0 + 40.0}, {2, 2, 2, 2, 2}},
	    {"sE1 2", 2, 2, {90.0, 80.0, 40.0 + 70.0, 25.0 + 70.0, 50.0}, {2, 2, 2, 2, 2}},
	};
	for (const Case& c : cases)
	{
		Web w = SampleWeb();
		w.mE = c.mE;
		w.sE1 = c.sE1;
		w.sF1 = 50.0;
		CStringArray arr;
		Results map;
		WriteWeb(arr, w, map);
		const auto v = Lines(arr);
		double y = 0.0, fPrev = std::max(std::max(std::fabs(w.fu), 0.75 * w.fa), std::max(std::fabs(w.fl), 0.75 * w.fa));
		double dMax = 0.0;
		for (int i = 0; i < 5; ++i)
		{
			const double rho = RowForce(w, i, y, fPrev, c.p[i], c.nB[i]);
			dMax = std::max(dMax, rho);
			const std::string key = "BOLT_ALLOW_" + std::to_string(i + 1);
			EXPECT_NEAR(map[key], rho, 1e-9 * std::max(1.0, std::fabs(rho))) << c.what << " row " << i + 1;
			char sz[64];
			std::snprintf(sz, sizeof sz, "%d열 : ------------------- x  %4.1f  x  12.0 mm  ÷ %ld", i + 1, c.p[i], c.nB[i]);
			EXPECT_TRUE(Contains(v, sz)) << c.what << " " << sz;
		}
		EXPECT_NEAR(map["RbMax"], dMax, 1e-9 * dMax) << c.what;
	}
}

TEST(SpliceCheckWeb, RowForceAtTheAllowablePassesAndANegativeSpliceReadsTheLowerEdge)
{
	Web w = SampleWeb();
	double y = 0.0, fPrev = 0.75 * 190.0 > 130.0 ? 0.75 * 190.0 : 130.0;
	w.rhoA = RowForce(w, 0, y, fPrev, 90.0, 2);
	CStringArray arr;
	Results map = {{"Ms", -400.0e6}, {"Mv", 100.0e6}, {"Ys_UP", 600.0}, {"Ys_DN", 900.0},
	               {"Yv_UP", 300.0}, {"Yv_DN", 1200.0}, {"Tf_UP", 20.0},  {"Tf_DN", 25.0}};
	WriteWeb(arr, w, map);
	const auto v = Lines(arr);
	const std::string row1 = LineWith(v, "1열 :");
	// A bolt may carry ρa itself (ρ ≤ ρa); just above it the row fails.
	EXPECT_NE(row1.find("N/EA  <  ρa   O.K"), std::string::npos) << row1;
	CStringArray arrAbove;
	Results mapAbove = map;
	w.rhoA *= 1.0 - 1e-9;
	WriteWeb(arrAbove, w, mapAbove);
	const std::string row1Above = LineWith(Lines(arrAbove), "1열 :");
	EXPECT_NE(row1Above.find("N/EA  >  ρa   N.G"), std::string::npos) << row1Above;
	// Ms + Mv ≤ 0: Ysu is measured to the lower plate edge, from the axis
	// Ys_DN above the lower face (D = 1545): 900 - (25 + 750 - 710).
	EXPECT_TRUE(Contains(v, "        Ysu  =  835.00 mm,      Ysl  =  585.00 mm"));
	EXPECT_TRUE(Contains(v, "        Yvu  =  1135.00 mm,      Yvl  =  285.00 mm"));
	EXPECT_DOUBLE_EQ(map["WEB_ALLOW_STRESS"], 190.0);
	EXPECT_DOUBLE_EQ(map["WEB_STRESS"], std::max(map["UP_WEB_STRESS"], map["DN_WEB_STRESS"]));
}

TEST(SpliceCheckWeb, MissingPlatesOrSectionCoefficientsFailWithoutInfOrNan)
{
	// No web splice plates (Isw, Ivw 0) and no section coefficients (K, Is,
	// Iv 0), composite and not: dashes and N.G, finite results.
	for (BOOL bComposite : {TRUE, FALSE})
	{
		Web w = SampleWeb();
		w.bComposite = bComposite;
		if (!bComposite)
			w.Mv = 0.0;
		w.mT = w.mW = w.sT = w.sW = 0.0;
		w.K = w.Is = w.Iv = 0.0;
		CStringArray arr;
		Results map;
		WriteWeb(arr, w, map);
		const auto v = Lines(arr);
		long nNg = 0;
		for (const auto& l : v)
		{
			EXPECT_EQ(l.find("nan"), std::string::npos) << l;
			EXPECT_EQ(l.find("inf"), std::string::npos) << l;
			EXPECT_EQ(l.find("O.K"), l.find("열 :") != std::string::npos ? l.find("O.K") : std::string::npos) << l;
			nNg += l.find("f sa    N.G") != std::string::npos ? 1 : 0;
		}
		EXPECT_EQ(nNg, 2) << bComposite;
		EXPECT_TRUE(Contains(v, bComposite ? "        이음판의 응력 : Is, Iv, Isw, Ivw 없음" : "        이음판의 응력 : Is, Isw 없음"));
		long nShear = 0;
		for (const auto& l : v)
			nShear += l.rfind("         ρs = (500000.0 +  2 × - / 12.0 ) / ", 0) == 0 &&
			                  l.find("EA  =  - N/EA  >  ρa   N.G") != std::string::npos
			              ? 1
			              : 0;
		EXPECT_EQ(nShear, 1);
		for (const auto& kv : map)
			EXPECT_TRUE(std::isfinite(kv.second)) << kv.first;
	}
}

TEST(SpliceCheckWeb, TorsionEntersTheBoltsAsTheCoupleOfTheTwoSplicePlates)
{
	// Ss + Sv = 500 kN; Mt = 40 kN·m, K = 5.0e6 mm⁴, t = 12, h = 1500, the
	// shear plates 10 mm.  The web's share of the torque Tw = Mt·(h·t³/3)/K
	// = 40e6 × 864,000 / 5e6 = 6,912,000 N·mm; the two plates carry it as
	// opposite forces Tw/(t + tp) = 314,181.8 N, one on each shear plane, so
	// over both planes 2 × 314,181.8 = 628,363.6 N join the 500,000 N.
	// (Taken as the force τt·h·t = 96 × 1500 × 12 it would be 1,728,000 N:
	// St Venant shear has no vertical resultant.)
	Web w = SampleWeb();
	w.Mt = 0.0;
	CStringArray arr0;
	Results map0;
	WriteWeb(arr0, w, map0);
	const double rho0 = map0["SHEAR_BOLT_STRESS"];
	ASSERT_GT(rho0, 0.0);
	const double nBolts = 500.0e3 / rho0;
	EXPECT_NEAR(nBolts, 26.0, 1e-9);
	const struct
	{
		double sT, dCouple;
	} cases[] = {{10.0, 2.0 * 6.912e6 / 22.0}, {0.0, 2.0 * 6.912e6 / 12.0}};
	for (const auto& c : cases)
	{
		w.Mt = 40.0e6;
		w.sT = c.sT;
		CStringArray arr;
		Results map;
		WriteWeb(arr, w, map);
		EXPECT_NEAR(map["SHEAR_BOLT_STRESS"], (500.0e3 + c.dCouple) / nBolts, 1e-6) << c.sT;
		const auto v = Lines(arr);
		EXPECT_TRUE(Contains(v, "         Tw = 40000000 × (1500.0 × 12.0³ / 3) / 5000000 = 6912000 N·mm")) << c.sT;
		EXPECT_NEAR(map["WEB_COMPOSE_STRESS"],
		            std::hypot(map["RbMax"], (500.0e3 + c.dCouple) / nBolts), 1e-6) << c.sT;
	}
	const auto v = Lines(arr0);
	EXPECT_TRUE(Contains(v, "St=2·Tw/(t+tp),  Tw=Mt·(h·t³/3)/K"));
}

// The shear Ss + Sv = 500 kN over the bolts of one side: with moment plates
// (2·1 + 2)·(2 + 1) = 12 of theirs and (1 + 1)·(6 + 1) = 14 of the shear
// plate; a web spliced by shear plates alone has only the 14.
TEST(SpliceCheckWeb, ShearIsSharedByTheBoltsOfThePlatesThereAre)
{
	for (const bool bMoment : {true, false})
	{
		Web w = SampleWeb();
		w.Mt = 0.0;
		w.bMomentPlates = bMoment;
		CStringArray arr;
		Results map;
		WriteWeb(arr, w, map);
		const int nBolts = bMoment ? 26 : 14;
		EXPECT_NEAR(map["SHEAR_BOLT_STRESS"], 500.0e3 / nBolts, 1e-6) << bMoment;
		const auto v = Lines(arr);
		const std::string sCount = ") / " + std::to_string(nBolts) + " EA";
		EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const std::string& l) {
			return l.find("ρs =") != std::string::npos && l.find(sCount) != std::string::npos;
		})) << bMoment;
	}
}

TEST(SpliceCheckWeb, NonCompositeBridgeTakesTheSteelSectionOnly)
{
	Web w = SampleWeb();
	w.bComposite = FALSE;
	w.Ms = 1000.0e6;
	w.Mv = 0.0;
	w.Sv = 0.0;
	w.Iv = 0.0;
	CStringArray arr;
	Results map = {{"Ms", 400.0e6}, {"Mv", 600.0e6}, {"Ys_UP", 700.0}, {"Tf_UP", 20.0}, {"Tf_DN", 25.0}};
	WriteWeb(arr, w, map);
	const auto v = Lines(arr);
	EXPECT_FALSE(Contains(v, "Ivw ="));
	EXPECT_TRUE(Contains(v, "        Mw  : 복부에 작용하는 모멘트,  M =  1000.00 kN.m "));
	// The plate stresses come from Msw alone and are finite.
	EXPECT_TRUE(std::isfinite(map["UP_WEB_STRESS"]));
	EXPECT_GT(map["UP_WEB_STRESS"], 0.0);
	const double ratio = map["DN_WEB_STRESS"] / map["UP_WEB_STRESS"];
	// The plates' edges 710 mm off the web's middle, which lies 70 mm
	// below the axis.
	EXPECT_NEAR(ratio, (710.0 + 70.0) / (710.0 - 70.0), 1e-9);
}

// The plate-stress lines print the moment in kN·m with the factor that turns
// it into N·mm: the printed moment times the factor, over the printed Isw
// and times the printed distance, gives the printed stress.
TEST(SpliceCheckWeb, PlateStressLinesTurnKiloNewtonMetresIntoNewtonMillimetres)
{
	for (const BOOL bComposite : {FALSE, TRUE})
	{
		Web w = SampleWeb();
		w.bComposite = bComposite;
		if (!bComposite)
		{
			w.Ms = 1000.0e6;
			w.Mv = 0.0;
			w.Sv = 0.0;
		}
		CStringArray arr;
		Results map = {{"Ms", 400.0e6}, {"Mv", 600.0e6}, {"Ys_UP", 700.0}, {"Yv_UP", 400.0}, {"Tf_UP", 20.0}, {"Tf_DN", 25.0}};
		WriteWeb(arr, w, map);
		const auto v = Lines(arr);
		size_t i = 0;
		while (i < v.size() && v[i] != "        이음판의 응력 ")
			++i;
		ASSERT_LT(i + 4, v.size()) << bComposite;
		double M = 0, factor = 0, Y = 0, I = 0;
		ASSERT_EQ(std::sscanf(v[i + 1].c_str(), " %lf x %lf", &M, &factor), 2) << v[i + 1];
		EXPECT_EQ(factor, 1.0e6) << v[i + 1];
		const std::string& sMid = v[i + 2];
		ASSERT_EQ(std::sscanf(sMid.substr(sMid.find(" x ") + 3).c_str(), "%lf", &Y), 1) << sMid;
		ASSERT_EQ(std::sscanf(v[i + 3].c_str(), "%lf", &I), 1) << v[i + 3];
		ASSERT_GT(I, 0.0);
		// The part of the upper edge's stress from the moment before composite action.
		const double dPrinted = bComposite ? std::atof(v[i + 4].substr(v[i + 4].find("=") + 1).c_str())
		                                   : std::atof(sMid.substr(sMid.rfind("=") + 1).c_str());
		EXPECT_NEAR(M * factor * Y / I, dPrinted, 0.01 * std::fabs(dPrinted) + 0.01) << bComposite;
		EXPECT_GT(dPrinted, 0.0);
	}
}

// The splice plates' stresses stand at the plates' own edges: the moment
// plates' outer edge mG inside the flange, or the shear plate's edge sW/2
// off the web's middle where it is spliced by shear plates alone, not the
// faces of the flanges.  D = 1500 + 20 + 25; the neutral axis lies dS above
// the web's middle (below it for the hogging splice, measured from the
// lower face), the edges e - dS and e + dS from it.
TEST(SpliceCheckWeb, SplicePlateStressesStandAtThePlatesEdges)
{
	struct Case
	{
		const char* what;
		double Ms, mW;
		const char* szYs;
		double dYs, dS, e;
		const char* szDistances;
	};
	const Case cases[] = {
	    {"moment plates, sagging", 400.0e6, 260.0, "Ys_UP", 700.0, (1545.0 - 700.0) - 25.0 - 750.0, 750.0 - 40.0,
	     "        Ysu  =  640.00 mm,      Ysl  =  780.00 mm"},
	    {"shear plate alone, sagging", 400.0e6, 0.0, "Ys_UP", 700.0, (1545.0 - 700.0) - 25.0 - 750.0, 700.0 / 2.0,
	     "        Ysu  =  280.00 mm,      Ysl  =  420.00 mm"},
	    {"moment plates, hogging", -400.0e6, 260.0, "Ys_DN", 600.0, (1545.0 - 600.0) - 20.0 - 750.0, 750.0 - 40.0,
	     "        Ysu  =  535.00 mm,      Ysl  =  885.00 mm"},
	};
	for (const Case& k : cases)
	{
		Web w = SampleWeb();
		w.bComposite = FALSE;
		w.Ms = k.Ms;
		w.Mv = 0.0;
		w.Sv = 0.0;
		w.mW = k.mW;
		CStringArray arr;
		Results map = {{"Ms", k.Ms}, {"Mv", 0.0}, {k.szYs, k.dYs}, {"Tf_UP", 20.0}, {"Tf_DN", 25.0}};
		WriteWeb(arr, w, map);
		const auto v = Lines(arr);
		EXPECT_TRUE(Contains(v, k.szDistances)) << k.what << ": " << LineWith(v, "        Ysu  =  ");
		const double tw = w.tw, H = w.H;
		const double Ym = H / 2.0 - (w.mW / 2.0 + w.mG);
		const double A = 4.0 * w.mW * w.mT + 2.0 * w.sW * w.sT;
		const double I = 4.0 * w.mT * w.mW * w.mW * w.mW / 12.0 + 2.0 * w.sT * w.sW * w.sW * w.sW / 12.0 +
		                 4.0 * w.mW * w.mT * Ym * Ym;
		const double Isw = I + A * k.dS * k.dS;
		const double IswOwn = tw * H * H * H / 12.0 + tw * H * k.dS * k.dS;
		const double Mw = std::max(std::fabs(k.Ms) * IswOwn / w.Is, 142.5 * tw * H * H / 6.0);
		EXPECT_NEAR(map["UP_WEB_STRESS"], Mw * (k.e - k.dS) / Isw, 1e-9) << k.what;
		EXPECT_NEAR(map["DN_WEB_STRESS"], Mw * (k.e + k.dS) / Isw, 1e-9) << k.what;
	}
}

// The web and its splice plates are shifted to the neutral axis from the
// web's mid-height: Ysl reaches the outer face of the flange on its side,
// so that flange's thickness lies between it and the web.
TEST(SpliceCheckWeb, WebAndPlatesAreShiftedFromTheWebsMidHeight)
{
	struct Case
	{
		const char* what;
		double Ms;
		const char* szYs;
		double dYs, dOffset;  // the flange at Ysl: 25 mm below, 20 mm above
	};
	// D = 1500 + 20 + 25 = 1545.
	const Case cases[] = {{"positive moment", 400.0e6, "Ys_UP", 700.0, (1545.0 - 700.0) - 25.0 - 750.0},
	                      {"negative moment", -400.0e6, "Ys_DN", 600.0, (1545.0 - 600.0) - 20.0 - 750.0}};
	for (const Case& k : cases)
	{
		Web w = SampleWeb();
		w.bComposite = FALSE;
		w.Ms = k.Ms;
		w.Mv = 0.0;
		w.Sv = 0.0;
		CStringArray arr;
		Results map = {{"Ms", k.Ms}, {"Mv", 0.0}, {k.szYs, k.dYs}, {"Tf_UP", 20.0}, {"Tf_DN", 25.0}};
		WriteWeb(arr, w, map);
		const auto v = Lines(arr);
		const double tw = w.tw, H = w.H;
		const double IswOwn = tw * H * H * H / 12.0 + tw * H * k.dOffset * k.dOffset;
		const std::string sOwn = LineWith(v, "        Isw' = ");
		ASSERT_FALSE(sOwn.empty()) << k.what;
		EXPECT_NEAR(std::atof(sOwn.substr(sOwn.rfind("=") + 1).c_str()), IswOwn, 0.01) << k.what << ": " << sOwn;
		// The line states the two terms it adds, tw·H³/12 over the line and
		// tw·H·(offset)², and no other.
		char szOwn[200];
		std::snprintf(szOwn, sizeof szOwn, "        Isw' = ---------------  +  %4.1f x %5.1f x ( %6.2f - %6.2f )² =  %.2f mm⁴", tw,
		              H, H / 2.0 + k.dOffset, H / 2.0, IswOwn);
		EXPECT_EQ(sOwn, szOwn) << k.what;
		// The two plates: 4 moment plates at Ym from mid-height, 2 shear plates on it.
		const double Ym = H / 2.0 - (w.mW / 2.0 + w.mG);
		const double A = 4.0 * w.mW * w.mT + 2.0 * w.sW * w.sT;
		const double I = 4.0 * w.mT * w.mW * w.mW * w.mW / 12.0 + 2.0 * w.sT * w.sW * w.sW * w.sW / 12.0 +
		                 4.0 * w.mW * w.mT * Ym * Ym;
		const std::string sIsw = LineWith(v, "        Isw =  ");
		ASSERT_FALSE(sIsw.empty()) << k.what;
		EXPECT_NEAR(std::atof(sIsw.substr(sIsw.rfind("=") + 1).c_str()), I + A * k.dOffset * k.dOffset, 0.01)
		    << k.what << ": " << sIsw;
		// The moment the web carries follows its own inertia; the plates are
		// designed for at least the web's 75 % moment the bolts take,
		// fmax·t·h²/6 with fmax = 0.75 × 190 (over the flanges' 120 and 130).
		const double Msw = std::fabs(k.Ms) * IswOwn / w.Is;
		const double Mw = std::max(Msw, 142.5 * tw * H * H / 6.0);
		// The upper plate edge: the moment plates' 710 mm off the middle.
		EXPECT_NEAR(map["UP_WEB_STRESS"], Mw * (710.0 - k.dOffset) / (I + A * k.dOffset * k.dOffset), 1e-9) << k.what;
	}
}

// The web splice plates carry the force the web bolts are designed for: the
// larger of the web's acting moments and fmax·t·h²/6 at the 75 % floor.
// fa = 10 MPa puts the floor (fmax = 7.5 MPa, 33.75 kN·m) under the acting
// moments, which then stand; at fa = 190 MPa the floor (142.5 MPa, 641.25
// kN·m) governs and both edges rise by the same factor.
TEST(SpliceCheckWeb, SplicePlatesCarryTheBoltsDesignMoment)
{
	auto run = [](double fa, double fEdge, Results& map) {
		Web w = SampleWeb();
		w.fa = fa;
		w.fu = fEdge;
		w.fl = -fEdge;
		map = {{"Ms", w.Ms}, {"Mv", w.Mv}, {"Ys_UP", 700.0}, {"Yv_UP", 450.0}, {"Tf_UP", 20.0}, {"Tf_DN", 25.0}};
		CStringArray arr;
		WriteWeb(arr, w, map);
		return Lines(arr);
	};
	Results mapAct, mapDes;
	const auto vAct = run(10.0, 1.0, mapAct);
	const auto vDes = run(190.0, 1.0, mapDes);
	const std::string sAct = LineWith(vAct, "설계모멘트 : Mw = max(");
	ASSERT_FALSE(sAct.empty());
	const double MwAct = std::atof(sAct.substr(sAct.find(") = max(") + 8).c_str());
	ASSERT_GT(MwAct, 33.75);
	EXPECT_NE(sAct.find("= 33.75) = " + std::string(Fmt("%.2f", MwAct))), std::string::npos) << sAct;
	EXPECT_FALSE(Contains(vAct, "최소설계력 75% 적용"));
	ASSERT_LT(MwAct, 641.25);
	const double k = 641.25 / MwAct;
	EXPECT_TRUE(Contains(vDes, std::string(Fmt("        (최소설계력 75%% 적용 : Msw, Mvw x %.3f)", k))));
	// k comes of the acting moment as printed (two decimals of kN·m).
	EXPECT_NEAR(mapDes["UP_WEB_STRESS"], k * mapAct["UP_WEB_STRESS"], 0.01);
	EXPECT_NEAR(mapDes["DN_WEB_STRESS"], k * mapAct["DN_WEB_STRESS"], 0.01);
	EXPECT_NEAR(mapDes["WEB_STRESS"], std::max(mapDes["UP_WEB_STRESS"], mapDes["DN_WEB_STRESS"]), 1e-9);
	// The bolts take the same floor: row 1's strip starts at fmax.
	EXPECT_TRUE(Contains(vDes, "                 142.5  +"));
}

TEST(SpliceCheckWeb, PlateTableSumsAndDashesWhereYIsZero)
{
	double rows[3][8] = {{4.0, 260.0, 10.0, 0, 600.0, 0, 0, -1.0}, {2.0, 700.0, 10.0, 0, 0.0, 0, 0, 1.0}, {}};
	CStringArray arr;
	IoTable(arr, rows, 2, 7);
	const auto v = Lines(arr);
	ASSERT_EQ(v.size(), 8u);
	EXPECT_EQ(v[6], "       ┃     합      계     ┃ 24400.00 ┃        ┃6240000.0 ┃3744000000.0 ┃   58703333.3 ┃");
	EXPECT_DOUBLE_EQ(rows[0][3], 10400.0);
	EXPECT_DOUBLE_EQ(rows[0][7], 4.0 * 10.0 * 260.0 * 260.0 * 260.0 / 12.0);
	EXPECT_DOUBLE_EQ(rows[1][7], 2.0 * 700.0 * 1000.0 / 12.0);
	EXPECT_DOUBLE_EQ(rows[2][3], 10400.0 + 14000.0);
	EXPECT_DOUBLE_EQ(rows[2][6], 10400.0 * 600.0 * 600.0);
	EXPECT_EQ(v[3], "       ┃ 4 - PL   260 x  10 ┃ 10400.00 ┃ 600.00 ┃6240000.0 ┃3744000000.0 ┃   58586666.7 ┃");
	EXPECT_EQ(v[4], "       ┃ 2 - PL   700 x  10 ┃ 14000.00 ┃    -   ┃     -    ┃      -     ┃     116666.7 ┃");
	EXPECT_EQ(v[0].rfind("       ┏", 0), 0u);
}

TEST(SpliceCheck, OneCompositeCheckWritesTheWholeKeySet)
{
	Head h = SampleHead();
	CStringArray arr;
	Results map;
	ASSERT_TRUE(WriteHead(arr, h, map));
	WriteFlange(arr, SampleFlange(TRUE, h.fu), map);
	WriteFlange(arr, SampleFlange(FALSE, h.fl), map);
	WriteWeb(arr, SampleWeb(), map);
	std::set<std::string> keys;
	for (const auto& kv : map)
		keys.insert(kv.first);
	std::set<std::string> expect = {"ISPLUS_MOMENT", "Ms", "Mv", "HyR", "Su", "Sl", "Safu", "Safl", "Saw",
	                                "BOLT_ALLOW_STRESS", "ALLOW_STRESS_DN", "RbMax", "SHEAR_BOLT_STRESS",
	                                "WEB_COMPOSE_STRESS", "UP_WEB_STRESS", "DN_WEB_STRESS", "WEB_STRESS",
	                                "WEB_ALLOW_STRESS", "인장모재작용응력_DN", "인장모재허용응력_DN"};
	for (const char* stem : {"Tf", "FLANGE_ALLOW", "REQ_BOLTSU", "USE_BOLTSU", "REQ_AS", "USE_AS", "SPLICE_STRESS",
	                         "BOLT_ACTING_STRESS", "Ys", "Yv"})
		for (const char* sfx : {"_UP", "_DN"})
			expect.insert(std::string(stem) + sfx);
	for (int i = 1; i <= 5; ++i)
		expect.insert("BOLT_ALLOW_" + std::to_string(i));
	EXPECT_EQ(keys, expect);
}

TEST(SpliceCheck, GirderOfEachSpliceNumber)
{
	struct Case
	{
		std::vector<double> moments;
		long chosen;
	};
	// Negative: the girder has no splice of that number.
	const Case cases[] = {
	    {{5.0, -1.0, 7.0}, 2},   {{5.0, -1.0, 5.0}, 0}, {{3.0, 3.0, 3.0, 3.0}, 0}, {{0.0, 0.0}, 0},
	    {{-1.0, 0.0, 0.0}, 1},   {{-1.0, 0.0, 2.0}, 2}, {{-1.0, -1.0}, -1},      {{1.0, 9.0, 9.0}, 1},
	};
	for (const Case& c : cases)
		EXPECT_EQ(ChooseSpliceGirder(c.moments), c.chosen);
}
}
