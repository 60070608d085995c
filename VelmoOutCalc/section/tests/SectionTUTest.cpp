// The TU-girder sheets of the section checks: the authored template blocks
// (their bounds, the cells the writers fill and the body's verdicts), the
// two block writers at their offsets, the kind driver's block placement and
// the single-section check of the main window, on the continuous TU
// fixture (3 spans) and on its simply supported reading (one span).
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoCalc/tests/StressFixture.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include <Entravo/framework/GeneralBaseStd.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/DanMyunProp.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/girder/PlateSplice.h>
#include <VelmoData/crossmember/PlateFactChain.h>

#include <gtest/gtest.h>

#include <utility>
#include <testsupport/ScratchDir.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace section_tu_test
{
const char* const kPos = "단면검토(정모멘트)";
const char* const kNeg = "단면검토(부모멘트)";
const char* const kPosWind = "단면검토(정모멘트)_풍하중";
const char* const kNegWind = "단면검토(부모멘트)_풍하중";

bool OpenTemplate(CXLControl& xl) { return xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook4.dll", "") != 0; }

// True when any cell of the row (1-based) holds a value or a formula.
bool RowHasContent(CXLControl& xl, long nRow)
{
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	for (int c = 0; c < 60; ++c)
	{
		const CXLCellData* p = sheet.FindCell((int)nRow - 1, c);
		if (p != nullptr && (!p->m_Value.IsEmpty() || p->m_pFormula))
			return true;
	}
	return false;
}
long LastRowWithContent(CXLControl& xl)
{
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	for (long r = sheet.GetRowCount(); r > 0; --r)
		if (RowHasContent(xl, r))
			return r;
	return 0;
}
std::string At(CXLControl& xl, const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
double Num(CXLControl& xl, const std::string& cell) { return std::atof(At(xl, cell).c_str()); }
// Every verdict of column Z in the rows, as the sheet shows it.
std::vector<std::string> Verdicts(CXLControl& xl, long nLast)
{
	xl.Recalculate();
	std::vector<std::string> out;
	for (long r = 1; r <= nLast; ++r)
	{
		const std::string v = At(xl, "Z" + std::to_string(r));
		if (!v.empty())
			out.push_back(v);
	}
	return out;
}

// Fills the input cells of a template block (defined below).
void FillSection(CXLControl& xl, bool bPositive, double dScale, bool bWind = false);

// ---------------------------------------------------------------- template

TEST(TUSectionTemplate, BlocksEndWhereTheDriverAndTheWritersExpect)
{
	report_test::TestApp();
	struct SCase
	{
		const char* szSheet;
		long nContentMax;  // last row the block's content may use
		long nBlockEnd;    // last row of the block the driver copies
	};
	const SCase cases[] = {{kPos, 419, 419}, {kPosWind, 496, 496}, {kNeg, 321, 373}, {kNegWind, 376, 442}};
	for (const SCase& c : cases)
	{
		SCOPED_TRACE(c.szSheet);
		CXLControl xl;
		ASSERT_TRUE(OpenTemplate(xl));
		ASSERT_TRUE(xl.SetActiveSheet(c.szSheet));
		const long nLast = LastRowWithContent(xl);
		EXPECT_LE(nLast, c.nContentMax);
		EXPECT_GT(nLast, 250);
		for (long r = c.nContentMax + 1; r <= c.nBlockEnd + 5; ++r)
			EXPECT_FALSE(RowHasContent(xl, r)) << "row " << r;
		// Input rows: label in B, the value range empty.
		EXPECT_FALSE(At(xl, "B3").empty());
		EXPECT_TRUE(At(xl, "U3").empty());
		EXPECT_FALSE(At(xl, "B5").empty());
		EXPECT_FALSE(At(xl, "B19").empty());
		EXPECT_TRUE(At(xl, "T19").empty());
	}
}

TEST(TUSectionTemplate, PositiveSheetsCarryTheSideTableAndPhaseLabels)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(OpenTemplate(xl));
	ASSERT_TRUE(xl.SetActiveSheet(kPos));
	for (const char* sz : {"AC1", "AC2", "AC3", "AC6", "AC7"})
		EXPECT_FALSE(At(xl, sz).empty()) << sz;
	EXPECT_TRUE(report_test::IsMerged(xl, 1, 34, 1, 36));  // AI2:AK2
	// The continuous-span labels the simply supported writer overwrites.
	EXPECT_EQ(At(xl, "B30").rfind("Mph3", 0), 0u);
	EXPECT_EQ(At(xl, "B36").rfind("Sph3", 0), 0u);
	// The inputs far down the block.
	EXPECT_EQ(At(xl, "B174").rfind("K", 0), 0u);
	EXPECT_EQ(At(xl, "B306").rfind("fck", 0), 0u);
	ASSERT_TRUE(xl.SetActiveSheet(kPosWind));
	EXPECT_EQ(At(xl, "B34").rfind("Mw", 0), 0u);
	EXPECT_EQ(At(xl, "B41").rfind("Sw", 0), 0u);
	EXPECT_EQ(At(xl, "B327").rfind("fckc", 0), 0u);
}

TEST(TUSectionTemplate, NegativeSheetsHoldTheRowsTheContinuousAdaptationRewrites)
{
	report_test::TestApp();
	struct SCase
	{
		const char* szSheet;
		long nHeading;               // phase-3 heading the adaptation renames
		const char* szUpper;         // its stresses
		const char* szLower;
		long nStage;                 // first stage row ("Ca1")
		long nSecondList;            // row of the second list the adaptation deletes
		std::vector<long> arrDelete;  // every row it deletes
		long nBlockEnd;
	};
	const SCase cases[] = {
	    {kNeg, 92, "V93", "V94", 247, 261, {29, 34, 87, 88, 89, 90, 91, 248, 261}, 373},
	    {kNegWind, 96, "V96", "V97", 263, 283, {29, 35, 91, 92, 93, 94, 95, 264, 283}, 442},
	};
	for (const SCase& c : cases)
	{
		SCOPED_TRACE(c.szSheet);
		CXLControl xl;
		ASSERT_TRUE(OpenTemplate(xl));
		ASSERT_TRUE(xl.SetActiveSheet(c.szSheet));
		EXPECT_EQ(At(xl, "B" + std::to_string(c.nHeading)).rfind("(3) Phase 3", 0), 0u);
		EXPECT_FALSE(At(xl, c.szUpper).empty());
		EXPECT_FALSE(At(xl, c.szLower).empty());
		EXPECT_EQ(At(xl, "A" + std::to_string(c.nStage)), "Ca1:(1)");
		EXPECT_FALSE(At(xl, "E" + std::to_string(c.nStage)).empty());
		EXPECT_FALSE(At(xl, "I" + std::to_string(c.nStage)).empty());
		EXPECT_EQ(At(xl, "A" + std::to_string(c.nSecondList)), "Ca1:(2)");
		EXPECT_EQ(At(xl, "B29").rfind("Mph2", 0), 0u);

		// The nine rows go as the adaptation removes them, with its new
		// phase-2 stage formula: the block keeps computing (no broken
		// reference in a verdict) and the block's shortened end is empty.
		FillSection(xl, false, 1.0, c.nStage == 263);
		const std::string strStage2 = std::to_string(c.nStage + 2), strStage1 = std::to_string(c.nStage);
		xl.SetXL(("E" + strStage2).c_str(), ("=E" + strStage1 + "+" + c.szUpper).c_str(), 0);
		xl.SetXL(("I" + strStage2).c_str(), ("=I" + strStage1 + "+" + c.szLower).c_str(), 0);
		for (long r : c.arrDelete)
			xl.DeleteRowLine(r, r);
		xl.DeleteRowLineEnd();
		const std::vector<std::string> verdicts = Verdicts(xl, c.nBlockEnd);
		ASSERT_FALSE(verdicts.empty());
		for (const std::string& v : verdicts)
			EXPECT_TRUE(v == "O.K" || v == "N.G") << v;
		EXPECT_FALSE(RowHasContent(xl, c.nBlockEnd - 9));
	}
}

// The body's verdicts on a hand-made section: a 600×20 upper and 800×30
// lower flange on a 1800×14 web under a 2500×250 deck; modest moments pass,
// the same raised tenfold fail.
void FillSection(CXLControl& xl, bool bPositive, double dScale, bool bWind)
{
	const std::vector<std::pair<const char*, double>> dims = {
	    {"U5", 2500}, {"U6", 250}, {"U7", 0},  {"U8", 0},  {"U9", 600},  {"U10", 20},
	    {"U11", 14},  {"U12", 1800}, {"U13", 800}, {"U14", 30}, {"U15", 0}};
	for (const auto& d : dims)
		xl.SetXL(d.first, std::to_string(d.second).c_str(), 0);
	const std::vector<std::pair<const char*, double>> consts = {
	    {"T19", 210000}, {"T20", 34000}, {"T21", 26700}, {"T22", 0.00015}, {"T23", 0.000012},
	    {"T24", 2},      {"T25", 6},     {"T26", 8},     {"T27", 10}};
	for (const auto& d : consts)
		xl.SetXL(d.first, std::to_string(d.second).c_str(), 0);
	const double dSign = bPositive ? 1.0 : -1.0;
	for (long r = 28; r <= 32; ++r)
		xl.SetXL(("T" + std::to_string(r)).c_str(), std::to_string(dSign * 300.0 * dScale).c_str(), 0);
	for (long r = 33; r <= 39; ++r)
		xl.SetXL(("T" + std::to_string(r)).c_str(), std::to_string(50.0 * dScale).c_str(), 0);
	if (bPositive)
	{
		xl.SetXL("T33", std::to_string(300.0 * dScale).c_str(), 0);  // Mph6
		for (const char* sz : {"T40", "T41", "T42"})
			xl.SetXL(sz, "0", 0);
		xl.SetXL("F291", "110", 0);
		xl.SetXL("F295", "190", 0);
		xl.SetXL("V298", "190", 0);
		xl.SetXL("S306", "27", 0);
		xl.SetXL("S309", "50", 0);
	}
	else
	{
		// Rows of the negative block: wind adds Mw, Sw and Mwt rows.
		const long w = bWind ? 1 : 0;
		auto put = [&xl](const std::string& cell, double d) { xl.SetXL(cell.c_str(), std::to_string(d).c_str(), 0); };
		for (long r = 28; r <= 32 + w; ++r)
			put("T" + std::to_string(r), -300.0 * dScale);
		for (long r = 33 + w; r <= 37 + 2 * w; ++r)
			put("T" + std::to_string(r), 50.0 * dScale);
		for (long r = 38 + 2 * w; r <= 40 + 3 * w; ++r)
			put("T" + std::to_string(r), -20.0 * dScale);
		const long p = 41 + 3 * w;
		put("T" + std::to_string(p), 40);
		put("W" + std::to_string(p), 40);
		put("K" + std::to_string(p + 9), 5000);
		put("K" + std::to_string(p + 10), 3000);
		const long sg = p + 10 + (bWind ? 89 + 83 : 82 + 85);
		const long u = sg + 11 + (bWind ? 17 : 9);
		put("F" + std::to_string(sg + 4), 110);
		put("F" + std::to_string(sg + 8), 190);
		put("V" + std::to_string(sg + 11), 190);
		put("F" + std::to_string(u), 20);
		put("E" + std::to_string(u + 3), 160);
		put("E" + std::to_string(u + 4), 180);
	}
}

TEST(TUSectionTemplate, BodyPassesAModestSectionAndFailsItTenfold)
{
	report_test::TestApp();
	for (bool bPositive : {true, false})
	{
		SCOPED_TRACE(bPositive ? "positive" : "negative");
		for (double dScale : {1.0, 10.0})
		{
			CXLControl xl;
			ASSERT_TRUE(OpenTemplate(xl));
			ASSERT_TRUE(xl.SetActiveSheet(bPositive ? kPos : kNeg));
			FillSection(xl, bPositive, dScale);
			const std::vector<std::string> verdicts = Verdicts(xl, 419);
			ASSERT_GE(verdicts.size(), 5u);
			long nNG = 0;
			for (const std::string& v : verdicts)
			{
				EXPECT_TRUE(v == "O.K" || v == "N.G") << v;
				nNG += v == "N.G" ? 1 : 0;
			}
			if (dScale == 1.0)
				EXPECT_EQ(nNG, 0);
			else
				EXPECT_GE(nNG, 2);
		}
	}
}

// The creep, drying-shrinkage and temperature phases of the negative sheet
// come from the deck's restraint forces on the composite section (n1, n2, n),
// not from the torsional moments the result map holds under Msct, Mst, Mvt.
// All three reach the cracked section of steel and bars as the continuous
// girder's secondary moment (K - 1)·P·e; the temperature adds the bars' own
// restraint Es·α·ΔT·Ar at their centroid, which balances over the section.
TEST(TUSectionTemplate, NegativeTimePhasesComeFromTheDeckNotTheTorsions)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(OpenTemplate(xl));
	ASSERT_TRUE(xl.SetActiveSheet(kNeg));
	FillSection(xl, false, 1.0);
	xl.SetXL("M133", "1", 0);  // K
	xl.SetXL("T31", "-300", 0);  // Mph4, the dead load after composition
	// The hand-made section of FillSection: flanges 600×20 / 800×30, web
	// 1800×14, deck 2500×250 without haunch; Es 210000, εs 0.00015, φ2 2,
	// n 8, α 0.000012, ΔT 10.
	const double H = 1850.0, As = 600.0 * 20 + 1800.0 * 14 + 800.0 * 30;
	const double ys = (800.0 * 30 * 15 + 1800.0 * 14 * 930 + 600.0 * 20 * 1840) / As;
	const double Is = 800.0 * std::pow(30, 3) / 12 + 800.0 * 30 * std::pow(ys - 15, 2) + 14.0 * std::pow(1800, 3) / 12 +
	                  1800.0 * 14 * std::pow(930 - ys, 2) + 600.0 * std::pow(20, 3) / 12 +
	                  600.0 * 20 * std::pow(1840 - ys, 2);
	const double Ac = 2500.0 * 250, yc = H + 125.0;
	struct Composite
	{
		double Av, yv, Iv;
	};
	auto composite = [&](double n) {
		const double Av = As + Ac / n, yv = (As * ys + Ac / n * yc) / Av;
		return Composite{Av, yv, Is + As * std::pow(yv - ys, 2) + Ac * 250.0 * 250.0 / (12 * n) +
		                             Ac / n * std::pow(yc - yv, 2)};
	};
	const double K = -0.3;
	const Composite cn = composite(8.0), c1 = composite(8.0 * (1 + 0.5)), c2 = composite(8.0 * (1 + 1.0));
	const double phi1 = 1.0;
	const double P2 = 210000.0 * 0.00015 * Ac / 16.0, P1 = 210000.0 * 0.000012 * 10 * Ac / 8.0;
	// Creep and shrinkage over the support act on the cracked section of
	// steel and bars (its centroid T64, inertia T65) as the secondary
	// moment (K - 1)·P·e alone; the deck creeps only under compression.
	xl.SetXL("M133", "-0.3", 0);
	for (double dMph4 : {-300.0, 300.0})
	{
		SCOPED_TRACE(dMph4);
		xl.SetXL("T31", std::to_string(dMph4).c_str(), 0);
		xl.Recalculate();
		const double yv = Num(xl, "T64"), Iv = Num(xl, "T65");
		ASSERT_GT(Iv, 0.0);
		auto secondary = [&](const Composite& c, double P, double y) { return (K - 1) * P * (yc - c.yv) * (y - yv) / Iv; };
		// The bars' own temperature force and its moment about the cracked
		// section's centroid.
		const double Ert = 210000.0 * 0.000012 * 10, Aru = Num(xl, "K50"), Arl = Num(xl, "K51");
		ASSERT_GT(Aru + Arl, 0.0);
		const double yru = Num(xl, "T61"), yrl = Num(xl, "T62");
		const double Prt = Ert * (Aru + Arl), Mrt = Ert * (Aru * (yru - yv) + Arl * (yrl - yv));
		const double Av = As + Aru + Arl;
		auto temperature = [&](double y) { return Prt / Av + (Mrt + (K - 1) * P1 * (yc - cn.yv)) * (y - yv) / Iv; };
		const double Nc = dMph4 * 1e6 * (yc - cn.yv) * Ac / (8.0 * cn.Iv);
		const double Pphi = std::max(Nc, 0.0) * 2 * phi1 / (2 + phi1);
		EXPECT_NEAR(Num(xl, "T74"), Pphi, 1e-6 * std::fabs(Nc) + 1e-6);
		struct Row
		{
			const char* fu;
			const char* fl;
			double dU, dL;
		} rows[] = {{"V108", "V109", secondary(c1, Pphi, H), secondary(c1, Pphi, 0)},
		            {"V113", "V114", secondary(c2, P2, H), secondary(c2, P2, 0)},
		            {"V118", "V119", temperature(H), temperature(0)}};
		for (const char* szTorsion : {"0", "500"})
		{
			SCOPED_TRACE(szTorsion);
			for (const char* sz : {"T38", "T39", "T40"})
				xl.SetXL(sz, szTorsion, 0);
			xl.Recalculate();
			EXPECT_EQ(At(xl, "B107"), "(6) Phase 6 - 크리프에 의한 응력");
			for (const Row& r : rows)
			{
				EXPECT_NEAR(Num(xl, r.fu), r.dU, 1e-3 * std::fabs(r.dU) + 1e-3) << r.fu;
				EXPECT_NEAR(Num(xl, r.fl), r.dL, 1e-3 * std::fabs(r.dL) + 1e-3) << r.fl;
			}
		}
		// A pure moment: the stress line passes through the cracked
		// section's centroid, so bars and steel carry no axial force.
		for (const auto& [fu, fl] : {std::pair{"V108", "V109"}, std::pair{"V113", "V114"}})
		{
			const double fAtCentroid = Num(xl, fl) + (Num(xl, fu) - Num(xl, fl)) * yv / H;
			EXPECT_NEAR(fAtCentroid, 0.0, 1e-3) << fu;
		}
		EXPECT_GT(std::fabs(Num(xl, "V114")), 1.0);
		EXPECT_EQ(Num(xl, "V109") == 0.0, dMph4 < 0.0);
		// The upper bars take the line of the section less the strain they
		// give back; with both layers the temperature sums to no force.
		EXPECT_NEAR(Num(xl, "V120"), temperature(yru) - Ert, 1e-3);
		EXPECT_NEAR(Num(xl, "T81"), Prt, 1e-6 * Prt);
		const double fSteel = temperature(ys);
		const double dForce = As * fSteel + Aru * (temperature(yru) - Ert) + Arl * (temperature(yrl) - Ert);
		EXPECT_NEAR(dForce, 0.0, 1e-6 * P1);
	}
	EXPECT_EQ(At(xl, "B38"), "Mst : 합성전 고정하중에 의한 비틀림모멘트");
	// The temperature adds to the rebar stress's magnitude, whatever its sign.
	EXPECT_NEAR(std::fabs(Num(xl, "T277")), std::fabs(Num(xl, "T275")) + std::fabs(Num(xl, "V120")), 2e-3);
}

// The deck's own weight (Mph4, the dead load before composition) is borne by
// the steel with the restraint concrete (nc); only the dead load after
// composition and the live load act on the composite section, whose deck
// lies Tc - S1 - S2 above the steel.
TEST(TUSectionTemplate, PositivePhasesActOnTheSectionsThatCarryThem)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(OpenTemplate(xl));
	ASSERT_TRUE(xl.SetActiveSheet(kPos));
	FillSection(xl, true, 1.0);
	// Restraint concrete 600 × 300 from 100 below the flange's top, 50 into
	// the deck; nc 6 (T25), n 8 (T26).
	for (const auto& [sz, v] : {std::pair<const char*, const char*>{"U7", "600"}, {"U8", "300"}, {"U15", "50"},
	                            {"U16", "100"}, {"T28", "0"}, {"T29", "0"}, {"T30", "0"}, {"T31", "500"},
	                            {"T32", "300"}, {"T33", "0"}})
		xl.SetXL(sz, v, 0);
	xl.Recalculate();
	// The hand-made section of FillSection: flanges 600×20 / 800×30, web
	// 1800×14, deck 2500×250.
	const double H = 1850.0, As = 600.0 * 20 + 1800.0 * 14 + 800.0 * 30;
	const double ys = (800.0 * 30 * 15 + 1800.0 * 14 * 930 + 600.0 * 20 * 1840) / As;
	const double Is = 800.0 * std::pow(30, 3) / 12 + 800.0 * 30 * std::pow(ys - 15, 2) + 14.0 * std::pow(1800, 3) / 12 +
	                  1800.0 * 14 * std::pow(930 - ys, 2) + 600.0 * std::pow(20, 3) / 12 +
	                  600.0 * 20 * std::pow(1840 - ys, 2);
	const double Ab = 600.0 * 300 / 6, yb = H - 100 + 150, A2 = As + Ab, y2 = (As * ys + Ab * yb) / A2;
	const double I2 = Is + As * std::pow(y2 - ys, 2) + 600.0 * std::pow(300, 3) / 72 + Ab * std::pow(yb - y2, 2);
	const double Ac = 2500.0 * 250 / 8, yc = H - 100 + 300 - 50 + 125, Av = A2 + Ac, yv = (A2 * y2 + Ac * yc) / Av;
	const double Iv = I2 + A2 * std::pow(yv - y2, 2) + 2500.0 * std::pow(250, 3) / 96 + Ac * std::pow(yc - yv, 2);
	EXPECT_NEAR(Num(xl, "T191"), 0.0, 1e-6);    // Ms: the steel's own weight
	EXPECT_NEAR(Num(xl, "T192"), 500.0, 1e-6);  // Mb
	EXPECT_NEAR(Num(xl, "T193"), 300.0, 1e-6);  // Mv
	EXPECT_NEAR(Num(xl, "T194"), -(500.0e6 * (H - y2) / I2 + 300.0e6 * (H - yv) / Iv), 1e-3);
	EXPECT_NEAR(Num(xl, "T195"), 500.0e6 * y2 / I2 + 300.0e6 * yv / Iv, 1e-3);
	EXPECT_NEAR(Num(xl, "T196"), 300.0e6 / (8 * Iv) * (yc + 125 - yv), 1e-3);
	const double yTop = H - 100 + 300;
	EXPECT_NEAR(Num(xl, "T197"), 500.0e6 / (6 * I2) * (yTop - y2) + 300.0e6 / (6 * Iv) * (yTop - yv), 1e-3);
	EXPECT_EQ(At(xl, "B31"), "Mph4  : 합성전 고정하중에 의한 모멘트");
	EXPECT_EQ(At(xl, "B16").rfind("S2 : ", 0), 0u);
}

// The negative sheet finds the deck, and its rebar, where the restraint
// concrete puts it: Tc - S1 - S2 above the steel.
TEST(TUSectionTemplate, NegativeDeckLiesOnTheRestraintConcrete)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(OpenTemplate(xl));
	ASSERT_TRUE(xl.SetActiveSheet(kNeg));
	FillSection(xl, false, 1.0);
	for (const auto& [sz, v] :
	     {std::pair<const char*, const char*>{"U7", "600"}, {"U8", "300"}, {"U15", "50"}, {"U16", "100"}})
		xl.SetXL(sz, v, 0);
	xl.Recalculate();
	const double dUnderside = 1850.0 - 100 + 300 - 50;  // the deck's underside above the steel's bottom
	EXPECT_NEAR(Num(xl, "T61"), dUnderside + 250 - 40, 1e-3);  // yru, cover 40
	EXPECT_NEAR(Num(xl, "T62"), dUnderside + 40, 1e-3);        // yrl
	EXPECT_NEAR(Num(xl, "T68"), dUnderside + 125, 1e-3);       // yc of the time phases
}

// ------------------------------------------------------------ the writers

class CTUProbe : public CXLSectionCheck
{
public:
	using CXLSectionCheck::CXLSectionCheck;
	using CXLSectionCheck::NegativeSection_TUGirder;
	using CXLSectionCheck::PositiveSection_TUGirder;
	using CXLSectionCheck::SetTUContinousNegativeDLL;
};

class TUSectionWriter : public velmo_test::StressTUBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressTUBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pCalcXL = pStd->GetVelmoOutCalcXL();
		pCheck = std::make_unique<CTUProbe>(pStd.get(), pCalcXL);
		ASSERT_TRUE(OpenTemplate(xl));
		pCheck->SetXLControl(&xl);
		SetPostDeadAndLive(500.0, 800.0, -100.0);
	}
	void TearDown() override { EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0); }
	// The one-span reading of the fixture for the simply supported cases.
	void SimplySupported() { dm.GetBridge()->m_nQtyJigan = 1; }
	CCalcData* Data() { return dm.GetCalcData(); }
	double Key(const char* szKey, double dSta)
	{
		CFemStressCalc stress(&dm, calc.get());
		stress.GetSectionStress(0, dSta, 1, 0.0, 0);
		return stress.GetMapValueSecStress(szKey);
	}
	std::string Cell(const std::string& s) { return At(xl, s); }
	double Value(const std::string& s) { return Num(xl, s); }

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CVelmoOutCalcXL* pCalcXL = nullptr;
	std::unique_ptr<CTUProbe> pCheck;
	CXLControl xl;
	const double dStaMid = 15000.0;
};

TEST_F(TUSectionWriter, PositiveBlockSimplySupportedWithoutWind)
{
	SimplySupported();
	ASSERT_TRUE(xl.SetActiveSheet(kPos));
	pCheck->m_nRow = 3;
	pCheck->PositiveSection_TUGirder(-1, 0, dStaMid, 0);
	EXPECT_EQ(pCheck->m_nRow, 420);
	EXPECT_EQ(Cell("U3").rfind("SM", 0), 0u);
	EXPECT_EQ(Cell("U4").rfind("SM", 0), 0u);
	EXPECT_GT(Value("U5"), 0.0);
	EXPECT_NEAR(Value("U9"), Key("Bu", dStaMid), 1e-3);
	// The restraint concrete's place: S1 (Dist) into the deck, S2 below the
	// upper flange's top.
	const girder_deck::TUConcrete tu = girder_deck::GetTUConcrete(dm.GetBridge());
	EXPECT_GT(tu.S2, 0.0);
	EXPECT_NEAR(Value("U15"), tu.S1, 1e-3);
	EXPECT_NEAR(Value("U16"), tu.S2, 1e-3);
	// The steel's modulus, not the deck rebar's (200000 in the fixture).
	ASSERT_NE(Data()->GetElasticModulusSteel(), Data()->m_dEs);
	EXPECT_NEAR(Value("T19"), Data()->GetElasticModulusSteel(), 0.5);
	EXPECT_NEAR(Value("T25"), Data()->m_nNc, 1e-9);
	EXPECT_EQ(Cell("B30"), "Mph3  : 턴오버 하중에 의한 모멘트");
	EXPECT_EQ(Cell("B36"), "Sph3  : 턴오버 하중에 의한 전단력");
	EXPECT_NEAR(Value("T28"), Key("Mph1", dStaMid) * 1e-6, 1e-3);
	EXPECT_EQ(Cell("K287").rfind("SM", 0), 0u);
	EXPECT_GT(Value("F295"), 0.0);
	EXPECT_GT(Value("V298"), 0.0);
	EXPECT_NEAR(Value("S306"), Data()->m_dFck, 1e-3);
	EXPECT_NEAR(Value("S309"), Data()->m_dFckConfined, 1e-3);
	// Nothing on the continuous-span side table.
	EXPECT_TRUE(Cell("AI2").empty());
}

TEST_F(TUSectionWriter, PositiveBlockWithWindMovesTheLaterRows)
{
	SimplySupported();
	Data()->SetWindLoad(1);
	ASSERT_TRUE(xl.SetActiveSheet(kPosWind));
	pCheck->m_nRow = 3;
	pCheck->PositiveSection_TUGirder(-1, 0, dStaMid, 0);
	EXPECT_EQ(pCheck->m_nRow, 511);
	// Mw on offset 31; Sph1..3 one row down, Sw at 41, G and L three down.
	for (const char* sz : {"T34", "T35", "T41", "T42", "T45", "T46", "T47", "M183", "F305", "V308", "S324", "S327"})
		EXPECT_FALSE(Cell(sz).empty()) << sz;
	EXPECT_EQ(Cell("B37"), "Sph3  : 턴오버 하중에 의한 전단력");
	EXPECT_NEAR(Value("T46"), Data()->m_dShearModulus, 0.5);
	// The bracing distance of the section, not the typed spacing.
	EXPECT_NEAR(Value("T47"), fem_stress::BracingSpan(dm.GetBridge(), 0, dStaMid), 0.5);
	EXPECT_EQ(Cell("K297").rfind("SM", 0), 0u);
}

TEST_F(TUSectionWriter, PositiveBlockOnContinuousSpansFillsTheSideTable)
{
	ASSERT_TRUE(dm.GetBridge()->IsTUContinuousSpan());
	ASSERT_TRUE(xl.SetActiveSheet(kPos));
	pCheck->m_nRow = 3;
	pCheck->PositiveSection_TUGirder(-1, 0, dStaMid, 0);
	EXPECT_EQ(pCheck->m_nRow, 420);
	double dX = 0;
	const double dL = dm.GetBridge()->GetGirder(0)->GetLengthPositiveSection(dStaMid, dX);
	EXPECT_NEAR(Value("AI2"), dL * 0.001, 1e-3);
	EXPECT_NEAR(Value("AI3"), dX * 0.001, 1e-3);
	EXPECT_FALSE(Cell("AI6").empty());
	EXPECT_FALSE(Cell("AI7").empty());
	// The first three phases are given too: the steel alone carries its own
	// weight, the steel with the restraint concrete the rest; the turnover
	// moment and shear of the side table are part of the third phase and
	// count once.
	const char* const kMoment[3] = {"Mph1", "Mph2", "Mph3"};
	const char* const kShear[3] = {"Sph1", "Sph2", "Sph3"};
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_NEAR(Value("T" + std::to_string(28 + i)), Key(kMoment[i], dStaMid) * 1e-6, 1e-3) << kMoment[i];
		EXPECT_NEAR(Value("T" + std::to_string(34 + i)), Key(kShear[i], dStaMid) * 1e-3, 1e-3) << kShear[i];
	}
	EXPECT_NE(Value("T28"), 0.0);
	EXPECT_EQ(Cell("B30").rfind("Mph3  : 턴오버", 0), 0u);
	xl.SetXL("AI6", "1234.5", 0);
	xl.SetXL("AI7", "-321.5", 0);
	xl.Recalculate();
	EXPECT_NEAR(Value("T191"), Value("T28"), 1e-9);
	EXPECT_NEAR(Value("T192"), Value("T29") + Value("T30") + Value("T31"), 1e-3);
	double dShear = 0.0;
	for (int r = 34; r <= 39; ++r)
		dShear += Value("T" + std::to_string(r));
	EXPECT_NEAR(Value("T198"), dShear, 1e-3);
}

// The stages before the deck (upside down, then turned over) are checked on
// the block as the section's flange check takes them: each flange by the
// sense of its own stress, the upper one in tension against its own tension
// allowable, the lower one in compression against its own buckling one.
TEST_F(TUSectionWriter, PositiveBlockChecksTheStagesBeforeTheDeck)
{
	ASSERT_TRUE(dm.GetBridge()->IsTUContinuousSpan());
	ASSERT_TRUE(xl.SetActiveSheet(kPos));
	pCheck->m_nRow = 3;
	pCheck->PositiveSection_TUGirder(-1, 0, dStaMid, 0);
	CFemStressCalc stress(&dm, calc.get());
	double d[8] = {};
	stress.GetFlangeStress(0, dStaMid, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], 0.0, 0);
	const CFemStressCalc::STUFlangeAllow a = stress.GetTUFlangeAllow();
	ASSERT_GT(a.dTopT, 0.0);
	ASSERT_GT(a.dBotC, 0.0);
	EXPECT_NEAR(Value("T320"), a.dTopT, 1e-3);
	EXPECT_NEAR(Value("T321"), a.dBotC, 1e-3);
	xl.Recalculate();
	// Tension is positive on this sheet, negative in the stage stresses.
	const double fu1 = -(stress.GetMapValueSecStress("Fsu1") + stress.GetMapValueSecStress("Fsu2"));
	const double fl1 = -(stress.GetMapValueSecStress("Fsl1") + stress.GetMapValueSecStress("Fsl2"));
	const double fu2 = fu1 - stress.GetMapValueSecStress("Fsu3");
	const double fl2 = fl1 - stress.GetMapValueSecStress("Fsl3");
	ASSERT_GT(fu1, 1.0);  // the top flange hangs in tension before turnover
	EXPECT_NEAR(Value("T322"), fu1, 1e-3 * std::fabs(fu1));
	EXPECT_NEAR(Value("T323"), fl1, 1e-3 * std::fabs(fl1));
	EXPECT_NEAR(Value("T324"), fu2, 1e-3 * std::fabs(fu2) + 1e-6);
	EXPECT_NEAR(Value("T325"), fl2, 1e-3 * std::fabs(fl2) + 1e-6);
	EXPECT_NEAR(Value("T326"), a.dTopT, 1e-3);
	EXPECT_NEAR(Value("T327"), fl1 > 0.0 ? Value("T295") : a.dBotC, 1e-3);
	EXPECT_EQ(Cell("Z326"), "O.K");
	// The final sum with the creep, the shrinkage and the temperature
	// difference: the flange check's last entries, each flange by its sense.
	auto sum = [&](std::initializer_list<const char*> keys) {
		double d = 0.0;
		for (const char* k : keys)
			d -= stress.GetMapValueSecStress(k);
		return d;
	};
	const double fup = sum({"Fsu_cc", "Fsu_cs", "Fsu_dc", "Fsu_ds"});
	const double flp = sum({"Fsl_cc", "Fsl_cs", "Fsl_dc", "Fsl_ds"});
	ASSERT_GT(std::fabs(fup), 1.0);
	EXPECT_NEAR(Value("T332"), fup, 1e-3);
	EXPECT_NEAR(Value("T333"), flp, 1e-3);
	EXPECT_NEAR(Value("T334"), -stress.GetMapValueSecStress("Fsu_dt"), 1e-3);
	EXPECT_NEAR(Value("T335"), -stress.GetMapValueSecStress("Fsl_dt"), 1e-3);
	EXPECT_NEAR(Value("T336"), Value("T194") + Value("T332"), 2e-3);
	EXPECT_NEAR(Value("T337"), Value("T195") + Value("T333"), 2e-3);
	const double dFus = Value("T336");
	EXPECT_NEAR(Value("T340"), 1.15 * (dFus > 0.0 ? a.dTopT : a.dTopC), 1e-3);
	// The temperature difference: 1.15 on the upper flange as on the lower
	// and in the flange check (it took 1.3).
	EXPECT_NEAR(Value("T342"), 1.15 * (dFus > 0.0 ? a.dTopT : a.dTopC), 1e-3);
	EXPECT_EQ(Cell("P342"), "1.15fa");
	for (const char* sz : {"Z340", "Z341", "Z342", "Z343"})
		EXPECT_EQ(Cell(sz), "O.K") << sz;
	// A shrinkage large enough fails the flange it stretches.
	xl.SetXL("T333", "-900", 0);
	xl.Recalculate();
	EXPECT_EQ(Cell("Z341"), "N.G");
	// A restraint concrete heavy enough to overstress the hanging top flange
	// fails the stage, whatever the final sum says.
	xl.SetXL("T29", std::to_string(Value("T29") * a.dTopT / std::max(1.0, fu1) * 3.0).c_str(), 0);
	xl.Recalculate();
	EXPECT_GT(Value("T322"), a.dTopT);
	EXPECT_EQ(Cell("Z326"), "N.G");
	// An allowable the tables do not give fails the check instead of
	// comparing with nothing.
	xl.SetXL("T320", "강종 없음", 0);
	xl.Recalculate();
	EXPECT_EQ(Cell("Z326"), "N.G");
	// The final sum judges each flange by the sense of its stress as well:
	// an upper flange the steel's own weight leaves in tension takes its own
	// tension allowable, not the compression one.
	xl.SetXL("T320", "100", 0);
	xl.SetXL("T28", "-20000", 0);
	xl.Recalculate();
	ASSERT_GT(Value("T194"), 0.0);
	EXPECT_NEAR(Value("T314"), 100.0, 1e-9);
	EXPECT_EQ(Cell("Z314"), Value("T194") <= 100.0 ? "O.K" : "N.G");
	xl.SetXL("T28", "20000", 0);
	xl.Recalculate();
	ASSERT_LT(Value("T194"), 0.0);
	EXPECT_NEAR(Value("T314"), Value("V298"), 1e-9);
}

TEST_F(TUSectionWriter, NegativeBlockRowsByContinuityAndWind)
{
	struct SCase
	{
		bool bContinuous, bWind;
		long nEnd;
		std::vector<const char*> arrFilled;
	};
	const SCase cases[] = {
	    {false, false, 330, {"T41", "W41", "T42", "T43", "K50", "K51", "M133", "K218", "F226", "V229", "F238"}},
	    {true, false, 313, {"T39", "W39", "K48", "M126", "K211", "F219", "V222", "F231"}},
	    {false, true, 385, {"T33", "T39", "T43", "T44", "K53", "M143", "K226", "F254"}},
	    {true, true, 368, {"T32", "T42", "K51", "M136", "K219", "F247"}},
	};
	for (const SCase& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.bContinuous) + std::to_string(c.bWind));
		dm.GetBridge()->m_nQtyJigan = c.bContinuous ? 3 : 1;
		Data()->SetWindLoad(c.bWind ? 1 : 0);
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		ASSERT_TRUE(book.SetActiveSheet(c.bWind ? kNegWind : kNeg));
		pCheck->SetXLControl(&book);
		pCheck->m_nRow = 3;
		pCheck->NegativeSection_TUGirder(-1, 0, dStaMid, 1);
		EXPECT_EQ(pCheck->m_nRow, c.nEnd);
		for (const char* sz : c.arrFilled)
			EXPECT_FALSE(At(book, sz).empty()) << sz;
		if (!c.bContinuous && !c.bWind)
		{
			EXPECT_NEAR(Num(book, "T41"), Data()->GetRebarDistUpper(), 0.5);
			EXPECT_NEAR(Num(book, "W41"), Data()->GetRebarDistLower(), 0.5);
			EXPECT_NEAR(Num(book, "E241"), 160.0, 1e-9);
			EXPECT_NEAR(Num(book, "E242"), 180.0, 1e-9);
			// σca is the restraint concrete's own allowable, 0.4 fck, not the flange's.
			EXPECT_NEAR(Num(book, "F238"), 0.4 * Data()->m_dFckConfined, 1e-3);
			EXPECT_FALSE(At(book, "T29").empty());  // Mph2
			// K as the stresses take it: without an influence-line model
			// the girder counts as determinate, 1, not 0.
			EXPECT_NEAR(Num(book, "M133"), 1.0, 1e-12);
		}
		pCheck->SetXLControl(&xl);
	}
}

// The bars' allowable tension of the negative block, without and with the
// temperature difference, follows the project's bar grade (130 / 155 / 160
// and 149.5 / 175 / 180 MPa); the template's bar checks compare with it.
// Without a grade the cells say why and the bar checks fail.
TEST_F(TUSectionWriter, NegativeBlockBarAllowablesFollowTheBarGrade)
{
	SimplySupported();
	Data()->SetWindLoad(0);
	const struct
	{
		double fy;
		double fsa, fsat;  // 0: none
	} cases[] = {{300, 130, 149.5}, {350, 155, 175}, {400, 160, 180}, {0, 0, 0}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE("fy " + std::to_string(c.fy));
		Data()->m_dFy = c.fy;
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		ASSERT_TRUE(book.SetActiveSheet(kNeg));
		pCheck->SetXLControl(&book);
		pCheck->m_nRow = 3;
		pCheck->NegativeSection_TUGirder(-1, 0, dStaMid, 1);
		book.Recalculate();
		// The bar checks: the rows whose allowable is labelled fsa.
		std::vector<long> checks;
		for (long r = 1; r <= 330; ++r)
			if (At(book, "P" + std::to_string(r)) == "fsa")
				checks.push_back(r);
		ASSERT_EQ(checks.size(), 2u);
		if (c.fsa > 0)
		{
			EXPECT_NEAR(Num(book, "E241"), c.fsa, 1e-9);
			EXPECT_NEAR(Num(book, "E242"), c.fsat, 1e-9);
			EXPECT_NEAR(Num(book, "T" + std::to_string(checks[0])), c.fsa, 1e-9);
			EXPECT_NEAR(Num(book, "T" + std::to_string(checks[1])), c.fsat, 1e-9);
		}
		else
		{
			for (const char* sz : {"E241", "E242"})
				EXPECT_EQ(At(book, sz), "N.G (입력 없음: 철근 항복강도 fy)") << sz;
			for (long r : checks)
				EXPECT_EQ(At(book, "Z" + std::to_string(r)), "N.G") << r;
		}
		pCheck->SetXLControl(&xl);
	}
}

// Over a support the sheet's drying shrinkage, creep and temperature
// difference of the deck are the stresses the calculation takes into the
// flange checks: the continuous girder's secondary moment (K - 1)·P·e on
// steel and bars, with the spans' section of steel, restraint concrete and
// deck for e, and for the temperature the bars' own restraint besides.  A
// hogging dead load leaves the deck in tension: no creep on either.
TEST_F(TUSectionWriter, NegativeDeckCreepShrinkageAndTemperatureAgreeWithTheSectionStresses)
{
	using namespace velmo_test;
	dm.GetBridge()->m_nQtyJigan = 3;
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	// An influence-line model of girder 1 whose moment at the section is K.
	const double dK = -0.35;
	{
		calc->MakeInfluenceFemData(4);
		CFEMManage* pInf = calc->GetInfluenceFemData(0);
		CFemModelingCalc fem(&dm, calc.get());
		double r = 0.0;
		const long e = fem.GetElemNoAndRatioAtInfK(0, dStaMid, r);
		for (int j = 0; j <= e + 1; ++j)
			pInf->AddJoint((unsigned short)j, j * 1.0, 0.0, 0.0);
		for (int k = 0; k <= e; ++k)
			pInf->AddElement((unsigned short)k, (unsigned short)k, (unsigned short)(k + 1));
		double table[2][7] = {{0.0, 0.0, dK, 0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, dK, 0.0, 0.0, 0.0, 0.0}};
		pInf->SetElementData(0, (WORD)e, 2, table);
	}
	CFemStressCalc stress(&dm, calc.get());
	ASSERT_EQ(stress.IsPositive(4, 0, dStaMid), 0);
	ASSERT_NEAR(Key("K", dStaMid), dK, 1e-12);
	ASSERT_GT(Key("Bc", dStaMid) * Key("Tc", dStaMid), 0.0);  // the restraint concrete counts
	for (bool bWind : {false, true})
	{
		SCOPED_TRACE(bWind ? "wind" : "no wind");
		Data()->SetWindLoad(bWind ? 1 : 0);
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		ASSERT_TRUE(book.SetActiveSheet(bWind ? kNegWind : kNeg));
		pCheck->SetXLControl(&book);
		pCheck->m_nRow = 3;
		pCheck->SetTUContinousNegativeDLL();
		pCheck->NegativeSection_TUGirder(-1, 0, dStaMid, 1);
		book.Recalculate();
		pCheck->SetXLControl(&xl);
		auto phaseRow = [&](const char* szTail) {
			for (long r = 1; r <= 400; ++r)
			{
				const std::string b = At(book, "B" + std::to_string(r));
				if (b.size() >= std::string(szTail).size() && b.find(szTail) != std::string::npos)
					return r;
			}
			return 0L;
		};
		// The phase's "fu =" row: the title's own row or the next one.
		auto fuRow = [&](long nTitle) {
			return At(book, "R" + std::to_string(nTitle)) == "fu =" ? nTitle : nTitle + 1;
		};
		const long nTitleShrink = phaseRow("건조수축에 의한 응력"), nTitleCreep = phaseRow("크리프에 의한 응력");
		ASSERT_GT(nTitleShrink, 0);
		ASSERT_GT(nTitleCreep, 0);
		const long nShrink = fuRow(nTitleShrink) - 1, nCreep = fuRow(nTitleCreep) - 1;
		ASSERT_EQ(At(book, "R" + std::to_string(nShrink + 2)), "fl =");
		auto V = [&](long r) { return Num(book, "V" + std::to_string(r)); };
		const double fu = Key("Fsu_ds", dStaMid), fl = Key("Fsl_ds", dStaMid);
		ASSERT_GT(std::fabs(fl), 0.5);
		EXPECT_NEAR(V(nShrink + 1), fu, 2e-3 + 1e-4 * std::fabs(fu));
		EXPECT_NEAR(V(nShrink + 2), fl, 2e-3 + 1e-4 * std::fabs(fl));
		EXPECT_EQ(V(nCreep + 1), 0.0);
		EXPECT_EQ(V(nCreep + 2), 0.0);
		EXPECT_EQ(Key("Fsu_dc", dStaMid), 0.0);
		const long nTitleTemp = phaseRow("온도차에 의한 응력");
		ASSERT_GT(nTitleTemp, 0);
		const long nTemp = fuRow(nTitleTemp) - 1;
		ASSERT_EQ(At(book, "R" + std::to_string(nTemp + 2)), "fl =");
		const double fuT = Key("Fsu_dt", dStaMid), flT = Key("Fsl_dt", dStaMid);
		ASSERT_GT(std::fabs(flT), 0.5);
		EXPECT_NEAR(V(nTemp + 1), fuT, 2e-3 + 1e-4 * std::fabs(fuT));
		EXPECT_NEAR(V(nTemp + 2), flT, 2e-3 + 1e-4 * std::fabs(flT));
	}
}

// The web's shear stress the block checks is the one the section stresses
// give: the shear force over the web and the St Venant shear of the
// torsion over the composite section's torsion constant, their magnitudes
// added; with wind the largest of the three combinations.  The torsion
// alone (no shear force) shows that τT is counted.
TEST_F(TUSectionWriter, WebShearIsTheSectionStressesShear)
{
	using namespace velmo_test;
	struct SCase
	{
		bool bPositive, bWind;
		double dShear;
	};
	const SCase cases[] = {{true, false, 150.0}, {true, true, 150.0}, {false, false, 150.0},
	                       {false, true, 150.0},  {true, false, 0.0},   {false, false, 0.0}};
	for (const SCase& c : cases)
	{
		SCOPED_TRACE(std::string(c.bPositive ? "positive" : "negative") + (c.bWind ? " wind" : "") +
		             (c.dShear == 0.0 ? " torsion alone" : ""));
		// Positive: the simply supported reading; negative: the continuous
		// bridge hogging at the section.
		dm.GetBridge()->m_nQtyJigan = c.bPositive ? 1 : 3;
		Data()->SetWindLoad(c.bWind ? 1 : 0);
		if (c.bPositive)
			SetPostDeadAndLive(500.0, 800.0, -100.0);
		else
			SetPostDeadAndLive(-500.0, 100.0, -800.0);
		for (long nKind = 0; nKind < 4; ++nKind)
			for (int nSlot : {kSlotSteel, kSlotSlab, kSlotPostDead, kSlotLiveMax, kSlotLiveMin, kSlotPeoCarMax,
			                  kSlotPeoCarMin, kSlotWindMax, kSlotWindMin})
			{
				FillAll(nKind, nSlot, kShear, c.dShear);
				FillAll(nKind, nSlot, kTorsion, nSlot == kSlotLiveMin || nSlot == kSlotWindMin ? -120.0 : 90.0);
			}
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		ASSERT_TRUE(book.SetActiveSheet(c.bPositive ? (c.bWind ? kPosWind : kPos) : (c.bWind ? kNegWind : kNeg)));
		pCheck->SetXLControl(&book);
		pCheck->m_nRow = 3;
		if (c.bPositive)
			pCheck->PositiveSection_TUGirder(-1, 0, dStaMid, 0);
		else
		{
			// The continuous bridge's sheet as the driver adapts it first.
			pCheck->SetTUContinousNegativeDLL();
			pCheck->NegativeSection_TUGirder(-1, 0, dStaMid, 1);
		}
		book.Recalculate();
		pCheck->SetXLControl(&xl);
		const char* szTau = c.bWind ? "τ = max(τ1, τ2, τ3)" : "τ = |S| / (Hw·Tw) + |T|·Tw / Kt";
		long nTau = 0;
		for (long r = 150; r < 330 && nTau == 0; ++r)
			nTau = At(book, "B" + std::to_string(r)) == szTau ? r : 0;
		ASSERT_NE(nTau, 0);
		const double dExpected = c.bWind ? std::max({Key("Tau_shear", dStaMid), Key("Tau_shear_w", dStaMid),
		                                             Key("Tau_shear_wl", dStaMid)})
		                                 : Key("Tau_shear", dStaMid);
		EXPECT_GT(Key("Mst", dStaMid) + Key("Msct", dStaMid) + Key("Mvt", dStaMid), 0.0);
		EXPECT_GT(dExpected, 0.1);
		const CXLValue v = book.GetBook()->GetValue(book.GetActiveSheetIndex(), (int)nTau - 1, 19);
		ASSERT_TRUE(v.IsNumber());
		EXPECT_NEAR(v.m_dNumber, dExpected, 1e-9 * dExpected);
	}
	Data()->SetWindLoad(0);
}

// The allowables a block compares with: each flange's by its own grade and
// thickness (here SM570 flanges on an SM490 web), the web's shear by the
// web's; a flange grade the tables do not hold is named in the allowable
// cell and fails the checks over it, never a comparison with 0.
TEST_F(TUSectionWriter, AllowablesFollowThePlateTheyCheck)
{
	SimplySupported();
	struct SCase
	{
		bool bPositive, bWind;
		long nGrade;  // row of the web grade
	};
	for (const SCase& c : {SCase{true, false, 287}, SCase{true, true, 297}, SCase{false, false, 218},
	                       SCase{false, true, 226}})
	{
		SCOPED_TRACE(std::string(c.bPositive ? "positive" : "negative") + (c.bWind ? ", wind" : ""));
		Data()->SetWindLoad(c.bWind ? 1 : 0);
		if (!c.bPositive)
			SetPostDeadAndLive(-500.0, 100.0, -800.0);
		const double dSta = dStaMid;
		for (const char* szFlange : {"SM570", "SM999"})
		{
			SCOPED_TRACE(szFlange);
			velmo_test::GiveGrades(dm, szFlange, "SM490");
			CXLControl book;
			ASSERT_TRUE(OpenTemplate(book));
			ASSERT_TRUE(book.SetActiveSheet(c.bPositive ? (c.bWind ? kPosWind : kPos) : (c.bWind ? kNegWind : kNeg)));
			pCheck->SetXLControl(&book);
			pCheck->m_nRow = 3;
			if (c.bPositive)
				pCheck->PositiveSection_TUGirder(-1, 0, dSta, 0);
			else
				pCheck->NegativeSection_TUGirder(-1, 0, dSta, 1);
			pCheck->SetXLControl(&xl);
			book.Recalculate();
			EXPECT_EQ(At(book, "K" + std::to_string(c.nGrade)), "SM490");
			const std::string strShear = "F" + std::to_string(c.nGrade + 4);
			const std::string strTension = "F" + std::to_string(c.nGrade + 8);
			const std::string strCompression = "V" + std::to_string(c.nGrade + 11);
			// Tension in the lower flange under a positive moment, in the upper under a negative one.
			const double dTl = Key("Tl", dSta), dTu = Key("Tu", dSta);
			const double dTensionT = c.bPositive ? dTl : dTu, dCompressionT = c.bPositive ? dTu : dTl;
			EXPECT_NEAR(Num(book, strShear), CAllowStress(0, 2).GetAllowStress("SM490", Key("Tw", dSta)), 1e-9);
			// The verdicts of the checks over the three allowables.
			std::map<std::string, std::string> verdict;
			for (long r = c.nGrade + 12; r <= c.nGrade + 100; ++r)
			{
				const std::string strLimit = At(book, "P" + std::to_string(r));
				if (strLimit == "fta" || strLimit == "fca" || strLimit == "τa")
					verdict[strLimit] = At(book, "Z" + std::to_string(r));
			}
			ASSERT_EQ(verdict.size(), 3u);
			EXPECT_TRUE(verdict["τa"] == "O.K" || verdict["τa"] == "N.G") << verdict["τa"];
			if (std::string(szFlange) == "SM570")
			{
				const double dFta = CAllowStress(1, 0).GetAllowStress("SM570", dTensionT);
				// The compression flange's: the one the flange check takes.
				CFemStressCalc stress(&dm, calc.get());
				double d[8] = {};
				stress.GetFlangeStress(0, dSta, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], 0.0, 0);
				const CFemStressCalc::STUFlangeAllow a = stress.GetTUFlangeAllow();
				const double dFca = c.bPositive ? a.dTopC : a.dBotC;
				ASSERT_GT(dFta, CAllowStress(1, 0).GetAllowStress("SM490", dTensionT));
				const CString strFault = c.bPositive ? a.strTopC : a.strBotC;
				ASSERT_GT(dFca, 0.0);
				ASSERT_LE(dFca, CAllowStress(2, 0).GetAllowStress("SM570", dCompressionT));
				EXPECT_NEAR(Num(book, strTension), dFta, 1e-9);
				for (const auto& v : verdict)
					EXPECT_TRUE(v.second == "O.K" || v.second == "N.G") << v.first << " " << v.second;
				// A compression flange braced farther apart than the lateral
				// table reaches (SM570 lower flange, l/b past 25) has no
				// allowable of the code: the cell says why and its check fails.
				if (strFault.IsEmpty())
					EXPECT_NEAR(Num(book, strCompression), dFca, 0.05) << At(book, strCompression);
				else
				{
					EXPECT_EQ(At(book, strCompression), std::string(strFault));
					EXPECT_EQ(verdict["fca"], "N.G");
				}
			}
			else
			{
				EXPECT_EQ(At(book, strTension), "강종 없음: SM999");
				EXPECT_EQ(At(book, strCompression), "강종 없음: SM999");
				EXPECT_EQ(verdict["fta"], "N.G");
				EXPECT_EQ(verdict["fca"], "N.G");
			}
		}
	}
	velmo_test::GiveGrades(dm, "SM490", "SM490");
}

// The compression flange's allowable a block prints (fca) is the one its
// checks and the section's flange check judge the flange by: the allowable
// bending compression held to the local buckling of the free outstand
// (도로교설계기준 강교편 3.3.2, 표 3.3.2 and 3.4.4), not the plain allowable
// compression of 표 3.3.4.  A thin plate of wide outstand (b/t past the
// limit of its steel) shows the reduced value; the check beside it reads it.
TEST_F(TUSectionWriter, CompressionFlangeAllowableIsTheFlangeChecks)
{
	SimplySupported();
	struct SCase
	{
		bool bPositive, bWind;
		long nPlate;      // the compression flange: 0 upper, 1 lower
		double dThick;    // its thickness, its outstand (b - tw)/2 past 11.2 t
		long nFca;        // row of fca
	};
	const SCase kCases[] = {
	    {true, false, 0, 15.0, 298},
	    {true, true, 0, 15.0, 308},
	    {false, false, 1, 18.0, 229},
	};
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	for (const SCase& c : kCases)
	{
		SCOPED_TRACE(std::string(c.bPositive ? "positive" : "negative") + (c.bWind ? ", wind" : ""));
		Data()->SetWindLoad(c.bWind ? 1 : 0);
		SetPostDeadAndLive(c.bPositive ? 500.0 : -500.0, c.bPositive ? 800.0 : 100.0, c.bPositive ? -100.0 : -800.0);
		const double dWidth = c.nPlate == 0 ? velmo_test::kPlateUpW : velmo_test::kPlateDnW;
		for (long i = 0; i < pGir->GetQtyFactChain(c.nPlate); ++i)
			pGir->GetFactChain(c.nPlate, i)->m_dThick = c.dThick;
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		ASSERT_TRUE(book.SetActiveSheet(c.bPositive ? (c.bWind ? kPosWind : kPos) : kNeg));
		pCheck->SetXLControl(&book);
		pCheck->m_nRow = 3;
		if (c.bPositive)
			pCheck->PositiveSection_TUGirder(-1, 0, dStaMid, 0);
		else
			pCheck->NegativeSection_TUGirder(-1, 0, dStaMid, 1);
		pCheck->SetXLControl(&xl);
		CFemStressCalc stress(&dm, calc.get());
		double d[8] = {};
		stress.GetFlangeStress(0, dStaMid, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], 0.0, 0);
		const CFemStressCalc::STUFlangeAllow a = stress.GetTUFlangeAllow();
		const double dCheck = c.nPlate == 0 ? a.dTopC : a.dBotC;
		// By hand: 24000·(t/b)² over the outstand b = (B - tw)/2 (SM490, t ≤ 40).
		const double b = (dWidth - velmo_test::kPlateWebT) / 2.0;
		const double dLocal = 24000.0 * (c.dThick / b) * (c.dThick / b);
		ASSERT_GT(b / c.dThick, 11.2);
		if (c.bPositive)
			EXPECT_NEAR(dCheck, dLocal, 1e-9);
		else
			EXPECT_LE(dCheck, dLocal + 1e-9);
		EXPECT_LT(dCheck, CAllowStress(2, c.nPlate).GetAllowStress("SM490", c.dThick));
		const std::string strFca = "V" + std::to_string(c.nFca);
		EXPECT_NEAR(Num(book, strFca), dCheck, 0.05);  // shown with one decimal
		// The block's check of the compressed flange compares with that cell
		// (the final sum of a positive block with its upper flange pressed).
		if (c.bPositive)
			book.SetXL("T28", "20000", 0);
		book.Recalculate();
		bool bFound = false;
		for (long r = c.nFca + 1; r <= c.nFca + 120 && !bFound; ++r)
			if (At(book, "P" + std::to_string(r)) == "fca")
			{
				bFound = true;
				EXPECT_NEAR(Num(book, "T" + std::to_string(r)), dCheck, 0.05) << r;
			}
		EXPECT_TRUE(bFound);
		for (long i = 0; i < pGir->GetQtyFactChain(c.nPlate); ++i)
			pGir->GetFactChain(c.nPlate, i)->m_dThick = c.nPlate == 0 ? velmo_test::kPlateUpT : velmo_test::kPlateDnT;
	}
}

// A block checked at a joint of two lower-flange pieces of different steels
// names and checks the steel of the piece whose thickness it shows: the
// positive user check takes the plates ending at the joint, the negative one
// the thinner plate, or of two as thick the weaker steel.
TEST_F(TUSectionWriter, AtATwoSteelJointTheShownPlateGivesTheGradeAndAllowables)
{
	SimplySupported();
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	const double dJoint = dStaMid;
	CPlateBasicIndex* pJoint = velmo_test::AddFixtureBx(pGir, dJoint, BX_LOWERFLANGE);
	pGir->MakeFactChain(2, 1);
	pGir->SetLKPOS(1);
	CPlateFactChain* pLeft = pGir->GetFactChain(1, 0);
	CPlateFactChain* pRight = pGir->GetFactChain(1, 1);
	ASSERT_EQ(pJoint->GetFactChain(1, FALSE), pLeft);
	ASSERT_EQ(pJoint->GetFactChain(1, TRUE), pRight);
	struct SCase
	{
		bool bPositive;
		double dLeftT, dRightT;
		const char* szLeft;
		const char* szRight;
		const char* szShown;
		double dShownT;
	};
	const SCase kCases[] = {
	    {true, 24.0, 40.0, "SM490", "SM570", "SM490", 24.0},
	    {true, 24.0, 24.0, "SM570", "SM490", "SM570", 24.0},
	    {false, 24.0, 40.0, "SM490", "SM570", "SM490", 24.0},
	    {false, 24.0, 24.0, "SM490", "SM570", "SM490", 24.0},
	    {false, 40.0, 24.0, "SM490", "SM570", "SM570", 24.0},
	};
	for (const SCase& c : kCases)
	{
		SCOPED_TRACE(std::string(c.bPositive ? "positive " : "negative ") + c.szLeft + " " +
		             std::to_string(c.dLeftT) + " | " + c.szRight + " " + std::to_string(c.dRightT));
		for (CPlateFactChain* p : {pLeft, pRight})
			p->m_dWidth = velmo_test::kPlateDnW;
		pLeft->m_dThick = c.dLeftT;
		pRight->m_dThick = c.dRightT;
		pLeft->m_strMaterial = c.szLeft;
		pRight->m_strMaterial = c.szRight;
		SetPostDeadAndLive(c.bPositive ? 500.0 : -500.0, c.bPositive ? 800.0 : 100.0, c.bPositive ? -100.0 : -800.0);
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		ASSERT_TRUE(book.SetActiveSheet(c.bPositive ? kPos : kNeg));
		pCheck->SetXLControl(&book);
		pCheck->m_nRow = 3;
		if (c.bPositive)
			pCheck->PositiveSection_TUGirder(-1, 0, dJoint, 0);
		else
			pCheck->NegativeSection_TUGirder(-1, 0, dJoint, 1);
		pCheck->SetXLControl(&xl);
		book.Recalculate();
		EXPECT_NEAR(Num(book, "U14"), c.dShownT, 1e-9);  // Tl
		EXPECT_EQ(At(book, "U4"), c.szShown);           // the lower flange's grade
		// The lower flange's own allowable: in tension under a positive
		// moment, in compression under a negative one (the smaller of its
		// outstand's and its lateral buckling over the cross-beam panel, or
		// why the tables give none).
		if (c.bPositive)
			EXPECT_NEAR(Num(book, "F295"), CAllowStress(1, 1).GetAllowStress(c.szShown, c.dShownT), 1e-9);
		else
		{
			const fem_stress::CompressionAllow ca = fem_stress::FlangeCompressionAllow(
			    1, c.szShown, c.dShownT, velmo_test::kPlateDnW, Key("Tw", dJoint), Key("Hw", dJoint),
			    fem_stress::CrossBeamSpacing(dm.GetBridge(), 0, dJoint));
			const CString strFault = ca.strLocalFault.IsEmpty() ? ca.strLateralFault : ca.strLocalFault;
			if (strFault.IsEmpty())
				EXPECT_NEAR(Num(book, "V229"), ca.dAllow, 0.05);
			else
				EXPECT_EQ(At(book, "V229"), std::string(strFault));
		}
	}
}

// The stage lists of a negative sheet, as copied and as the continuous
// adaptation leaves it: every phase stress is replaced by a number of its
// own load (one bit each), so each stage shows which loads it sums.  A
// label "CaA:CaB+½(p)" must say what its formula adds: the stage CaB of the
// same list and the stress of the phase headed "(p)".  The flange list sums
// the upper (E) and lower (I) flange stresses, the restraint concrete list
// the lower flange's over nc with the opposite sign; a stage a label names
// that its list does not hold (the concrete before it was cast) is 0.
class TUStageLists
{
public:
	explicit TUStageLists(CXLControl& xl) : m_xl(xl) {}

	struct Phase
	{
		long nUpper, nLower;  // rows of fu and fl
		std::string load;
	};
	struct Stage
	{
		long nRow;
		std::string label;
	};

	// Reads the phase headings and gives each phase its load's bit.
	void CodePhases(const std::vector<std::string>& arrLoads)
	{
		m_xl.Recalculate();
		const std::regex heading(R"(^\((\d+)\) Phase (\d+) - (.+)에 의한 응력$)");
		for (long r = 1; r <= 160; ++r)
		{
			std::smatch m;
			const std::string b = At(m_xl, "B" + std::to_string(r));
			if (!std::regex_match(b, m, heading))
				continue;
			EXPECT_EQ(m[1].str(), m[2].str()) << b;
			const long nUpper = At(m_xl, "R" + std::to_string(r)) == "fu =" ? r : r + 1;
			const int k = std::stoi(m[1].str());
			EXPECT_EQ(phases.count(k), 0u) << "phase (" << k << ") twice";
			phases[k] = Phase{nUpper, nUpper + 1, m[3].str()};
			const auto it = std::find(arrLoads.begin(), arrLoads.end(), m[3].str());
			EXPECT_NE(it, arrLoads.end()) << m[3].str();
			const double dBit = std::pow(2.0, (double)(it - arrLoads.begin()));
			m_xl.SetXL(("V" + std::to_string(nUpper)).c_str(), std::to_string(dBit).c_str(), 0);
			m_xl.SetXL(("V" + std::to_string(nUpper + 1)).c_str(), std::to_string(-3.0 * dBit).c_str(), 0);
		}
		m_xl.SetXL("T25", "3", 0);  // nc: the concrete list shows the bits
		m_xl.Recalculate();
		// The phases are numbered 1, 2, ... without a gap.
		long n = 0;
		for (const auto& p : phases)
			EXPECT_EQ(p.first, ++n) << "phase headings";
		// The stage lists: runs of "Ca" labels in column A.
		for (long r = 200; r <= 320; ++r)
		{
			const std::string a = At(m_xl, "A" + std::to_string(r));
			if (a.rfind("Ca", 0) != 0)
				continue;
			if (lists.empty() || lists.back().back().nRow != r - 1)
				lists.emplace_back();
			lists.back().push_back(Stage{r, a});
		}
	}
	// The loads of one stage of a list: bit sums, upper and lower flange
	// (the concrete list: its stress).
	double Upper(size_t nList, size_t i) { return Num(m_xl, "E" + std::to_string(lists[nList][i].nRow)); }
	double Lower(size_t nList, size_t i) { return Num(m_xl, "I" + std::to_string(lists[nList][i].nRow)); }

	void ExpectLabelsSayTheFormulas()
	{
		ASSERT_EQ(lists.size(), 2u);
		const std::regex label(R"(^Ca(\d+):(?:Ca(\d+)([+-]))?(½)?\((\d+)\)$)");
		for (size_t l = 0; l < 2; ++l)
			for (size_t i = 0; i < lists[l].size(); ++i)
			{
				const Stage& st = lists[l][i];
				SCOPED_TRACE(st.label + " in row " + std::to_string(st.nRow));
				std::smatch m;
				ASSERT_TRUE(std::regex_match(st.label, m, label));
				const int p = std::stoi(m[5].str());
				ASSERT_EQ(phases.count(p), 1u) << "no phase (" << p << ")";
				const double dFactor = (m[3].str() == "-" ? -1.0 : 1.0) * (m[4].matched ? 0.5 : 1.0);
				double dBaseU = 0, dBaseL = 0;
				if (m[2].matched)
					for (size_t j = 0; j < lists[l].size(); ++j)
						if (lists[l][j].label.rfind("Ca" + m[2].str() + ":", 0) == 0)
						{
							dBaseU = Upper(l, j);
							dBaseL = l == 0 ? Lower(l, j) : 0.0;
						}
				const double fu = Num(m_xl, "V" + std::to_string(phases[p].nUpper));
				const double fl = Num(m_xl, "V" + std::to_string(phases[p].nLower));
				if (l == 0)
				{
					EXPECT_DOUBLE_EQ(Upper(l, i), dBaseU + dFactor * fu);
					EXPECT_DOUBLE_EQ(Lower(l, i), dBaseL + dFactor * fl);
				}
				else
					EXPECT_DOUBLE_EQ(Upper(l, i), dBaseU + dFactor * (-fl) / 3.0);
			}
	}

	std::map<int, Phase> phases;
	std::vector<std::vector<Stage>> lists;

private:
	CXLControl& m_xl;
};

const std::vector<std::string> kNegativeLoads = {
    "강재 자중", "구속 콘크리트 자중", "바닥판 콘크리트 자중", "2차 고정하중", "활하중+지점침하",
    "풍하중",    "크리프",            "건조수축",             "온도차",       "구속 콘크리트+바닥판 콘크리트 자중"};

TEST_F(TUSectionWriter, NegativeStageLabelsSayWhatTheirFormulasSum)
{
	for (bool bContinuous : {false, true})
		for (bool bWind : {false, true})
		{
			SCOPED_TRACE(std::string(bWind ? "wind" : "no wind") + (bContinuous ? ", continuous" : ""));
			Data()->SetWindLoad(bWind ? 1 : 0);
			CXLControl book;
			ASSERT_TRUE(OpenTemplate(book));
			ASSERT_TRUE(book.SetActiveSheet(bWind ? kNegWind : kNeg));
			pCheck->SetXLControl(&book);
			if (bContinuous)
				pCheck->SetTUContinousNegativeDLL();
			TUStageLists stages(book);
			stages.CodePhases(kNegativeLoads);
			EXPECT_EQ(stages.phases.size(), size_t(8 + (bWind ? 1 : 0) - (bContinuous ? 1 : 0)));
			stages.ExpectLabelsSayTheFormulas();
			// The heading after the phases goes on from the last of them.
			const long nPhases = (long)stages.phases.size();
			EXPECT_EQ(At(book, "B" + std::to_string(stages.lists[0][0].nRow - 2)),
			          "(" + std::to_string(nPhases + 1) + ") 단계별 플랜지 응력");
			if (!bWind || bContinuous)
				continue;
			// With wind: the wind on every dead load, half of it with the
			// live load, each then with creep, shrinkage and the temperature
			// difference of both signs.  Bits: 1 steel, 2 restraint
			// concrete, 4 deck, 8 second dead load, 16 live, 32 wind, 64
			// creep, 128 shrinkage, 256 temperature.
			const double expected[] = {1,  3,  7,  15, 31,  95,  223, 479, -33,
			                           47, 47, 111, 239, 495, -17};
			ASSERT_EQ(stages.lists[0].size(), 15u);
			for (size_t i = 0; i < 15; ++i)
				EXPECT_DOUBLE_EQ(stages.Upper(0, i), expected[i]) << stages.lists[0][i].label;
		}
	pCheck->SetXLControl(&xl);
}

// ------------------------------------------- the driver and the user check

// A numbered section whose own stretch (two records before a thicker
// upper flange) lies away from the checked station: the block shows the
// plates of the checked station, whose forces it holds, not those of the
// numbered stretch.  Both writers, simply supported and continuous.
TEST_F(TUSectionWriter, BlocksShowThePlatesOfTheCheckedStation)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	std::vector<CPlateBasicIndex*> cross;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
		cross.push_back(p);
	ASSERT_GE(cross.size(), 3u);
	// The upper flange thickens halfway between the second and third cross beams.
	const double dChange = (cross[1]->GetStation() + cross[2]->GetStation()) / 2.0;
	const double dSta = (dChange + cross[2]->GetStation()) / 2.0;
	velmo_test::AddFixtureBx(pGir, dChange, BX_UPPERFLANGE);
	pGir->MakeFactChain(2, 0);
	pGir->SetLKPOS(0);
	for (long i = 0; i < 2; ++i)
	{
		CPlateFactChain* pChain = pGir->GetFactChain(0, i);
		pChain->m_dWidth = velmo_test::kPlateUpW;
		pChain->m_dThick = i == 0 ? velmo_test::kPlateUpT : 2.0 * velmo_test::kPlateUpT;
		pChain->m_strMaterial = "SM490";
	}
	calc->m_vByundanInfo.assign(4, {});
	for (CPlateBasicIndex* pBx : {cross[0], cross[1]})
	{
		CDanMyunProp rec(calc.get(), pBx);
		rec.m_JewonRight.m_nIndex = 0;
		rec.m_JewonRight.m_bUsed = 1;
		calc->m_vByundanInfo[0].push_back(rec);
	}
	long nSide = 0;
	CFemModelingCalc fem(&dm, calc.get());
	const double dStaSec = fem.GetStationSecJewon(1, 0, dSta, nSide);
	ASSERT_LT(dStaSec, dChange);  // the numbered stretch has the thin flange
	struct SCase
	{
		bool bPositive, bContinuous;
		const char* szSheet;
	};
	for (const SCase& c : {SCase{false, false, kNeg}, SCase{false, true, kNeg}, SCase{true, false, kPos}})
	{
		SCOPED_TRACE(std::string(c.szSheet) + (c.bContinuous ? " continuous" : ""));
		dm.GetBridge()->m_nQtyJigan = c.bContinuous ? 3 : 1;
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		ASSERT_TRUE(book.SetActiveSheet(c.szSheet));
		pCheck->SetXLControl(&book);
		pCheck->m_nRow = 3;
		if (c.bPositive)
			pCheck->PositiveSection_TUGirder(1, 0, dSta, 0);
		else
			pCheck->NegativeSection_TUGirder(1, 0, dSta, 1);
		EXPECT_NEAR(Num(book, "U10"), 2.0 * velmo_test::kPlateUpT, 1e-9);  // Tu
		EXPECT_NEAR(Num(book, "U9"), velmo_test::kPlateUpW, 1e-9);         // Bu
		pCheck->SetXLControl(&xl);
	}
}

class TUSectionDriver : public TUSectionWriter
{
protected:
	void GiveSectionRecords()
	{
		pStd->GetFemModelingCalc()->MakeMaxMinForceDB();
		const long nGirders = dm.GetBridge()->GetGirdersu();
		calc->m_vByundanInfo.assign((size_t)nGirders, {});
		for (long g = 0; g < nGirders; ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			for (double dSta : {pGir->GetBxOnJijum(0)->GetStation(), 40000.0, pGir->GetBxOnJijum(3)->GetStation()})
			{
				CDanMyunProp rec(calc.get(), pGir->GetBxByStation(dSta, BX_CROSSBEAM_VBRACING));
				rec.m_JewonRight.m_nIndex = dSta < 40000.0 ? 0 : 1;  // numbered from 0
				rec.m_JewonRight.m_bUsed = 1;
				calc->m_vByundanInfo[(size_t)g].push_back(rec);
			}
		}
		while (Data()->GetSizeAddCheckSection() > 0)
			Data()->RemoveUserSection(0);
	}
};

TEST_F(TUSectionDriver, NegativeKindBlocksFollowOneAnotherWithoutOverlap)
{
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	GiveSectionRecords();
	pStd->GetVelmoOutExcel()->m_nProgress = 10;
	CStringArray arrSheet;
	pCheck->SectionCheck(1, arrSheet);
	ASSERT_EQ(arrSheet.GetSize(), 1);
	EXPECT_EQ(std::string(arrSheet[0]), "4.7 단면검토(부모멘트)");
	EXPECT_EQ(std::string(xl.GetSheetName()), "4.7 단면검토(부모멘트)");
	EXPECT_EQ(Cell("B2"), "< 거더 1 단면 - 1 >");
	EXPECT_EQ(Cell("H2").rfind("절점 ", 0), 0u);
	EXPECT_FALSE(Cell("U3").empty());
	// The template sheet itself is left as it was.
	ASSERT_TRUE(xl.SetActiveSheet(kNeg));
	EXPECT_TRUE(Cell("U3").empty());
	ASSERT_TRUE(xl.SetActiveSheet("4.7 단면검토(부모멘트)"));
	// The second block: title on 314, the first block's content above 313.
	ASSERT_FALSE(Cell("B314").empty());
	EXPECT_EQ(Cell("B314").rfind("< 거더 ", 0), 0u);
	for (long r = 282; r <= 313; ++r)
		EXPECT_FALSE(RowHasContent(xl, r)) << "row " << r;
	EXPECT_FALSE(Cell("U315").empty());
	EXPECT_FALSE(Cell("M438").empty());  // K of the second block (315 + 123)
}

// The phase stresses of the negative sheet (hundreds of MPa with their sign
// under the large moments over a pier) show in their cells, in both blocks.
TEST_F(TUSectionDriver, NegativeSheetNumbersShow)
{
	SetPostDeadAndLive(-5000.0, 1000.0, -8000.0);
	GiveSectionRecords();
	pStd->GetVelmoOutExcel()->m_nProgress = 10;
	CStringArray arrSheet;
	pCheck->SectionCheck(1, arrSheet);
	ASSERT_TRUE(xl.SetActiveSheet("4.7 단면검토(부모멘트)"));
	xl.Recalculate();
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>());
}

// The TU section sheets print their print area A..AA of 3.5-character
// columns (607.5 pt) one page across at full size: wider than a portrait A4
// page prints (523.3 pt, which shrank them to 86 %), they print across.
// The side table beyond AA is the sheet's working values, left out of print.
TEST_F(TUSectionDriver, WrittenSheetsPrintTheirAreaAcrossAtFullSize)
{
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	GiveSectionRecords();
	pStd->GetVelmoOutExcel()->m_nProgress = 10;
	for (long nKind : {0L, 1L})
	{
		SCOPED_TRACE("kind " + std::to_string(nKind));
		CStringArray arrSheet;
		pCheck->SectionCheck(nKind, arrSheet);
		ASSERT_EQ(arrSheet.GetSize(), 1);
		ASSERT_TRUE(xl.SetActiveSheet(arrSheet[0]));
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		ASSERT_TRUE(sheet.m_PrintArea.has_value());
		double dArea = 0.0;
		for (int c = sheet.m_PrintArea->m_nCol1; c <= sheet.m_PrintArea->m_nCol2; ++c)
			dArea += sheet.GetColumnWidthPoints(c);
		EXPECT_DOUBLE_EQ(dArea, 27 * 22.5) << "A..AA";
		EXPECT_TRUE(sheet.m_bLandscape);
		EXPECT_LE(dArea, sheet.GetPrintWidth());
	}
}

TEST_F(TUSectionDriver, PositiveKindOfASimplySupportedBridgeLosesTheSideTable)
{
	SimplySupported();
	GiveSectionRecords();
	CStringArray arrSheet;
	pCheck->SectionCheck(0, arrSheet);
	ASSERT_EQ(arrSheet.GetSize(), 1);
	EXPECT_EQ(Cell("B2").rfind("< 거더 1 단면 - ", 0), 0u);
	for (const char* sz : {"AC1", "AC2", "AI2", "AC7"})
		EXPECT_TRUE(Cell(sz).empty()) << sz;
	EXPECT_EQ(Cell("B30"), "Mph3  : 턴오버 하중에 의한 모멘트");
	// Without the side table the turnover terms count 0, not an error.
	xl.Recalculate();
	EXPECT_NEAR(Value("T192"), Value("T29") + Value("T30") + Value("T31"), 1e-3 * (std::fabs(Value("T31")) + 1.0));
	EXPECT_EQ(Cell("T192").find('#'), std::string::npos) << Cell("T192");
	// A second block starts one row below the writer's row 420.
	if (!Cell("B421").empty())
	{
		EXPECT_EQ(Cell("B421").rfind("< 거더 ", 0), 0u);
		EXPECT_FALSE(Cell("U422").empty());
	}
}

TEST_F(TUSectionDriver, UserCheckFillsTheTemplateSheetAndReturnsTheWritersRow)
{
	SimplySupported();
	// The input manager lists the sheets the preview shows.
	CGeneralBaseStd input(&dm, calc.get());
	pStd->m_pGeneralBaseStd = &input;
	EXPECT_EQ(pCheck->SectionUserCheck(0, dStaMid), 420);
	ASSERT_EQ(input.m_arrTextList.GetSize(), 1);
	EXPECT_EQ(std::string(input.m_arrTextList[0]), kPos);
	EXPECT_EQ(std::string(xl.GetSheetName()), kPos);
	EXPECT_EQ(Cell("B2"), "설계점검");
	EXPECT_EQ(Cell("H2").rfind("절점 ", 0), 0u);
	EXPECT_FALSE(Cell("U3").empty());
	EXPECT_TRUE(Cell("AC1").empty());
	EXPECT_TRUE(Cell("AI2").empty());

	// A negative point of the continuous bridge with wind.
	dm.GetBridge()->m_nQtyJigan = 3;
	Data()->SetWindLoad(1);
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	CXLControl book;
	ASSERT_TRUE(OpenTemplate(book));
	pCheck->SetXLControl(&book);
	EXPECT_EQ(pCheck->SectionUserCheck(0, dStaMid), 368);
	EXPECT_EQ(std::string(book.GetSheetName()), kNegWind);
	EXPECT_FALSE(At(book, "U3").empty());
	ASSERT_EQ(input.m_arrTextList.GetSize(), 2);
	EXPECT_EQ(std::string(input.m_arrTextList[1]), kNegWind);
	pStd->m_pGeneralBaseStd = nullptr;
	pCheck->SetXLControl(&xl);
}

TEST_F(TUSectionDriver, UserCheckRefusesWhatItCannotCheck)
{
	// A null control, a girder the bridge lacks, a book of another template.
	pCheck->SetXLControl(nullptr);
	EXPECT_EQ(pCheck->SectionUserCheck(0, dStaMid), 0);
	pCheck->SetXLControl(&xl);
	EXPECT_EQ(pCheck->SectionUserCheck(99, dStaMid), 0);
	CXLControl other;
	ASSERT_TRUE(other.NewXL());
	const std::string strActive(other.GetSheetName());
	pCheck->SetXLControl(&other);
	EXPECT_EQ(pCheck->SectionUserCheck(0, dStaMid), 0);
	EXPECT_EQ(std::string(other.GetSheetName()), strActive);
	EXPECT_TRUE(At(other, "B2").empty());
	EXPECT_TRUE(At(other, "U3").empty());
	pCheck->SetXLControl(&xl);
}

TEST_F(TUSectionDriver, SplicesAreTitledAsFieldSplicesAndProgressRisesByTwo)
{
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
		pGir->MakeSplice(2);
		pGir->SetLKPOS(LK_SPLICE);
		pGir->GetSplice(0)->m_bSpliceBolt = 1;
		pGir->GetSplice(1)->m_bSpliceBolt = 1;
	}
	GiveSectionRecords();
	CDWordArray sec, gir;
	CDDWordArray sta;
	pCheck->GetSectionCheckData(sec, gir, sta, 2, 1);
	ASSERT_EQ(sec.GetSize(), 2);
	pStd->GetVelmoOutExcel()->m_nProgress = 10;
	CStringArray arrSheet;
	pCheck->SectionCheck(2, arrSheet);
	ASSERT_EQ(arrSheet.GetSize(), 1);
	EXPECT_EQ(std::string(arrSheet[0]), "4.7 단면검토(현장이음 정모멘트)");
	EXPECT_EQ(Cell("B2"), "현장이음 - 1");
	// The writer leaves row 420; the second block is inserted on 421.
	EXPECT_EQ(Cell("B421"), "현장이음 - 2");
	EXPECT_FALSE(Cell("U422").empty());
	EXPECT_EQ(pStd->GetVelmoOutExcel()->GetProgress(), 12);
	// The continuous bridge keeps its side table in both blocks.
	EXPECT_FALSE(Cell("AC1").empty());
	EXPECT_FALSE(Cell("AI421").empty());
}

TEST_F(TUSectionDriver, MainWindowMessageHandsGirderAndStationToTheUserCheck)
{
	SimplySupported();
	const double point[2] = {0.0, dStaMid};
	EXPECT_EQ(pStd->OnSectionUserCheck((WPARAM)&xl, (LPARAM)point), 420);
	EXPECT_EQ(std::string(xl.GetSheetName()), kPos);
	EXPECT_EQ(pStd->OnSectionUserCheck((WPARAM)&xl, 0), 0);
}

TEST_F(TUSectionDriver, ContinuousNegativePointAfterTheAdaptationReadsWhatEachRowHolds)
{
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	struct SCase
	{
		bool bWind;
		const char* szSheet;
		long nRow;        // the row the user check returns
		long nBlockEnd;   // the adapted block's last row
		long nHeading;    // the renamed phase-2 heading after the deletions
	};
	for (const SCase& c : {SCase{false, kNeg, 313, 364, 85}, SCase{true, kNegWind, 368, 433, 89}})
	{
		SCOPED_TRACE(c.szSheet);
		Data()->SetWindLoad(c.bWind ? 1 : 0);
		CXLControl book;
		ASSERT_TRUE(OpenTemplate(book));
		pCheck->SetXLControl(&book);
		EXPECT_EQ(pCheck->SectionUserCheck(0, dStaMid), c.nRow);
		EXPECT_EQ(std::string(book.GetSheetName()), c.szSheet);
		// The phase rows lost their separate restraint-concrete phase.
		EXPECT_EQ(At(book, "B29").rfind("Mph2  : 구속콘크리트 자중 + 바닥판 자중", 0), 0u);
		EXPECT_EQ(At(book, "B" + std::to_string(c.nHeading)).rfind("(2) Phase 2 - 구속 콘크리트+바닥판", 0), 0u);
		// The values landed on the adapted rows: K, the web grade, σca.
		EXPECT_FALSE(At(book, c.bWind ? "M136" : "M126").empty());
		EXPECT_EQ(At(book, c.bWind ? "K219" : "K211").rfind("SM", 0), 0u);
		// The block still computes and ends on an empty row the driver
		// leaves out of its copy; nothing below it.
		for (const std::string& v : Verdicts(book, c.nBlockEnd))
			EXPECT_TRUE(v == "O.K" || v == "N.G") << v;
		for (long r = c.nRow - 1; r <= c.nBlockEnd + 10; ++r)
			EXPECT_FALSE(RowHasContent(book, r)) << "row " << r;
	}
	pCheck->SetXLControl(&xl);
}

TEST_F(TUSectionDriver, LibreOfficeRecomputesTheTUSheetsAsTabwerkDoes)
{
	for (bool bSimple : {false, true})
	{
		SCOPED_TRACE(bSimple ? "simply supported" : "continuous");
		// Both kinds of the continuous bridge: positive everywhere first, then
		// negative everywhere (the adapted negative sheet); the positive kind of
		// a simply supported bridge, whose sheet loses the side table.
		if (bSimple)
		{
			// A fresh book for the second bridge.
			ASSERT_TRUE(OpenTemplate(xl));
			SimplySupported();
			SetPostDeadAndLive(500.0, 800.0, -100.0);
		}
		GiveSectionRecords();
		CStringArray arrSheet;
		pCheck->SectionCheck(0, arrSheet);
		if (!bSimple)
		{
			SetPostDeadAndLive(-500.0, 100.0, -800.0);
			pCheck->SectionCheck(1, arrSheet);
		}
		ASSERT_EQ(arrSheet.GetSize(), bSimple ? 1 : 2);
		xl.Recalculate();

		velmo_test::ScratchDir scratch("tu-section-book");
		ASSERT_TRUE(xl.SaveAs((scratch.Path() / "book.xlsx").string().c_str()));
		int status = 0;
		const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "book.xlsx", &status);
		ASSERT_EQ(status, 0) << log;
		for (long k = 0; k < (long)arrSheet.GetSize(); ++k)
		{
			const std::string strSheet(arrSheet[k]);
			ASSERT_TRUE(xl.SetActiveSheet(strSheet.c_str()));
			const auto rows = report_test::ReadCsv(scratch.Path() / "out" / ("book-" + strSheet + ".csv"));
			ASSERT_FALSE(rows.empty()) << strSheet;
			const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
			long nCompared = 0, nVerdicts = 0;
			for (int r = 0; r < sheet.GetRowCount(); ++r)
			{
				const CXLRow* pRow = sheet.FindRow(r);
				for (size_t c = 0; pRow && c < pRow->m_Cells.size(); ++c)
				{
					const CXLCellData& cell = pRow->m_Cells[c];
					if (!cell.m_pFormula)
						continue;
					ASSERT_GT(rows.size(), (size_t)r) << strSheet;
					ASSERT_GT(rows[r].size(), c) << strSheet << " row " << r + 1;
					const std::string theirs = rows[r][c];
					if (cell.m_Value.m_nType == CXLValue::Number)
					{
						const double ours = cell.m_Value.m_dNumber;
						EXPECT_NEAR(std::atof(theirs.c_str()), ours, 1e-6 * std::max(1.0, std::fabs(ours)))
						    << strSheet << " row " << r + 1 << " column " << c + 1;
					}
					else if (cell.m_Value.m_nType == CXLValue::Text)
					{
						EXPECT_EQ(theirs, cell.m_Value.m_strText) << strSheet << " row " << r + 1 << " column " << c + 1;
						nVerdicts += c == 25 && (theirs == "O.K" || theirs == "N.G");
					}
					++nCompared;
				}
			}
			EXPECT_GT(nCompared, 50) << strSheet;
			EXPECT_GE(nVerdicts, 5) << strSheet;
		}
		CXLControl::RemoveTmpFiles();
	}
}

class PlateSectionUser : public velmo_test::StressBridge
{
};

TEST_F(PlateSectionUser, UserCheckOnAPlateGirderBridgeWritesNothing)
{
	report_test::TestApp();
	CVelmoOutCalcStd std(&dm, calc.get(), nullptr);
	CXLSectionCheck check(&std, std.GetVelmoOutCalcXL());
	CXLControl book;
	ASSERT_TRUE(OpenTemplate(book));
	check.SetXLControl(&book);
	ASSERT_FALSE(dm.GetBridge()->IsTUGir());
	EXPECT_EQ(check.SectionUserCheck(0, 15000.0), 0);
	for (const char* szSheet : {kPos, kNeg})
	{
		ASSERT_TRUE(book.SetActiveSheet(szSheet));
		EXPECT_TRUE(At(book, "H2").empty());
		EXPECT_TRUE(At(book, "U3").empty());
	}
}
}  // namespace section_tu_test

namespace section_tu_test
{
// The error cells and the formula cells of the active sheet.
std::pair<long, long> ErrorsAndFormulas(CXLControl& xl)
{
	long nErrors = 0, nFormulas = 0;
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	for (int r = 0; r < sheet.GetRowCount(); ++r)
		if (const CXLRow* pRow = sheet.FindRow(r))
			for (const CXLCellData& cell : pRow->m_Cells)
			{
				nErrors += cell.m_Value.m_nType == CXLValue::Error;
				nFormulas += cell.m_pFormula != nullptr;
			}
	return {nErrors, nFormulas};
}

// Without the slab's modular ratio every TU block would divide by 0: the
// sheet keeps the section titles, each with what is missing and N.G.
TEST_F(TUSectionDriver, MissingModularRatioIsNamedInsteadOfDividedBy)
{
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	GiveSectionRecords();
	Data()->m_nN = 0;
	CStringArray arrSheet;
	pCheck->SectionCheck(1, arrSheet);
	ASSERT_EQ(arrSheet.GetSize(), 1);
	xl.Recalculate();
	EXPECT_EQ(Cell("B2"), "< 거더 1 단면 - 1 >");
	EXPECT_EQ(Cell("C3").rfind("∴ 탄성계수비 n 없음", 0), 0u) << Cell("C3");
	EXPECT_EQ(Cell("Y3"), "N.G");
	const auto [nErrors, nFormulas] = ErrorsAndFormulas(xl);
	EXPECT_EQ(nErrors, 0);
	EXPECT_EQ(nFormulas, 0) << "no block of the template is left to divide by n";
}

// The single-section check of the girder design input says the same: no
// block of divisions by a missing n is left on its sheet.
TEST_F(TUSectionDriver, UserCheckWithoutTheModularRatioNamesItAndFails)
{
	SimplySupported();
	Data()->m_nN = 0;
	EXPECT_EQ(pCheck->SectionUserCheck(0, dStaMid), 4);
	xl.Recalculate();
	EXPECT_EQ(Cell("B2"), "설계점검");
	EXPECT_EQ(Cell("C3").rfind("∴ 탄성계수비 n 없음", 0), 0u) << Cell("C3");
	EXPECT_EQ(Cell("Y3"), "N.G");
	const auto [nErrors, nFormulas] = ErrorsAndFormulas(xl);
	EXPECT_EQ(nErrors, 0);
	EXPECT_EQ(nFormulas, 0);
}
}  // namespace section_tu_test
