// Chapter 9.1 on the report template for the plate-girder sample bridge
// (three spans): the allowable ranges picked by the road class and the
// loading path, the gusset category, the check-section tables and the
// design fatigue stress checks with injected fatigue-load forces.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/stiff/XLUsingCheck.h"
#include "VelmoOutCalc/stiff/tests/FatigueDetailsFit.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DetailStepFields.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/HBracingGusset.h>
#include <VelmoData/girder/WebHStiff.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <Kelvo/FEMManage.h>

#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <string>

namespace fatigue_test
{
// Model 3 slots of the fatigue loads: truck max/min, lane max/min.
constexpr int kTruckMax = 13, kTruckMin = 14, kLaneMax = 15, kLaneMin = 16;

class FatigueBook : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pUsing = pStd->GetUsingCheck();
		pCalcXL = pStd->GetVelmoOutCalcXL();
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("9.1 피로검토"));
		pUsing->SetXLControl(&xl);
		fatigue_test_fit::FitFatigueDetails(dm);
	}
	void SetRoad(int nRoad, int nPath)
	{
		dm.GetCalcData()->m_nFatigueRoad = nRoad;
		dm.GetCalcData()->m_nFatigueStructure = nPath;
	}
	// The fatigue-load moment and shear ranges (kN·m, kN), growing over
	// every five elements so that each search finds one largest range
	// away from the first joint.
	void GiveFatigueForces(double dTruck, double dLane)
	{
		for (long e = 0; e < nElem; ++e)
			for (int c : {velmo_test::kMoment, velmo_test::kShear})
				for (int k = 0; k < 5; ++k)
				{
					const double f = 1.0 + 0.1 * (e % 5);
					auto& r = calc->GetModelingResult(3)->GetElementResult(e)->m_dValue;
					r[kTruckMax][c][k] = dTruck * f;
					r[kTruckMin][c][k] = -dTruck * f;
					r[kLaneMax][c][k] = dLane * f;
					r[kLaneMin][c][k] = -dLane * f;
				}
	}
	CString Named(const char* szName)
	{
		xl.Recalculate();
		const CString ref = pCalcXL->GetCellRef(szName);
		return ref.IsEmpty() ? CString("<none>") : xl.GetXL(ref);
	}
	double NamedNum(const char* szName) { return std::atof(Named(szName)); }

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLUsingCheck* pUsing = nullptr;
	CVelmoOutCalcXL* pCalcXL = nullptr;
	CXLControl xl;
};
}  // namespace fatigue_test

using fatigue_test::FatigueBook;

// The road class and the loading path pick the column of table 나) for
// every allowable range; the table's own texts stay as written.
TEST_F(FatigueBook, RoadClassAndLoadingPathPickTheRanges)
{
	struct Case
	{
		int nRoad, nPath;
		const char *szRoad, *szTruck, *szLane;
		double dDB, dDL;
	};
	for (const Case& c : {Case{0, 0, "주간선도로", "2백만회", "50만회", 126, 203},
	                      Case{1, 0, "기타도로", "10만회", "10만회", 344, 344},
	                      Case{0, 1, "주간선도로", "2백만회", "50만회", 112, 161},
	                      Case{1, 1, "기타도로", "10만회", "10만회", 274, 274}})
	{
		SetRoad(c.nRoad, c.nPath);
		pUsing->WriteFatigue();
		EXPECT_STREQ((LPCTSTR)Named("도로형태"), c.szRoad);
		EXPECT_STREQ((LPCTSTR)Named("재하경로"), c.nPath == 1 ? "단재하경로" : "다재하경로");
		EXPECT_STREQ((LPCTSTR)Named("트럭하중수"), c.szTruck);
		EXPECT_STREQ((LPCTSTR)Named("차선하중수"), c.szLane);
		EXPECT_EQ(NamedNum("SEC1_1_DB"), c.dDB) << c.nRoad << c.nPath;
		EXPECT_EQ(NamedNum("SEC1_1_DL"), c.dDL) << c.nRoad << c.nPath;
	}
	EXPECT_STREQ((LPCTSTR)xl.GetXL("A1"), "9. 사용성 검토");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("K18"), "91");  // written "91 ", read as the number
	EXPECT_STREQ((LPCTSTR)xl.GetXL("S16"), "84*");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("AJ20"), "42");
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}

// A bracket round radius of 50 gives category D (row 17), 49.9 E (row 18).
TEST_F(FatigueBook, GussetCategoryFromTheBracketRadius)
{
	SetRoad(0, 0);
	for (double dR : {50.0, 49.9})
	{
		detail_fields::BracketPlateR(*dm.GetBridge(), 1) = dR;
		pUsing->WriteFatigue();
		EXPECT_STREQ((LPCTSTR)Named("거셋판 응력"), dR >= 50.0 ? "D" : "E");
		EXPECT_EQ(NamedNum("SEC1_4_DB"), dR >= 50.0 ? 70 : 56) << dR;  // O17 or O18
		EXPECT_EQ(NamedNum("SEC3_4_DL"), dR >= 50.0 ? 112 : 91) << dR;  // K17 or K18
	}
}

// The design-stress table names each detail by the category its allowable
// range is read from: the gusset detail of sections 1 and 3 takes the
// bracket's D or E (a bracket rounded 50 or more reads D's range, so an "E"
// beside it misnames it); section 2's fourth detail is the stud-side C.
TEST(FatigueRules, DesignStressTableNamesTheCategoryOfItsRange)
{
	for (const char* szGusset : {"D", "E"})
	{
		for (int nSection : {1, 3})
		{
			EXPECT_EQ(CXLUsingCheck::GetDetailCategory(nSection, 4, szGusset), CString(szGusset)) << nSection;
			EXPECT_EQ(CXLUsingCheck::GetDetailCategory(nSection, 1, szGusset), CString("B"));
			EXPECT_EQ(CXLUsingCheck::GetDetailCategory(nSection, 2, szGusset), CString("C"));
			EXPECT_EQ(CXLUsingCheck::GetDetailCategory(nSection, 3, szGusset), CString("E"));
		}
		EXPECT_EQ(CXLUsingCheck::GetDetailCategory(2, 4, szGusset), CString("C"));
	}
}

// The chapter's sheet has the report's two-character columns (14.25 pt):
// its tables span A..AN, a page across, and the figure of the check
// sections takes 21 of them from the left of column C, a picture a page can
// carry, ending where column X begins at the latest.  At the default width
// (48 pt) the figure alone was 1008 pt across.
TEST_F(FatigueBook, TheCheckSectionFigureTakesTwentyOneOfTheReportsColumns)
{
	CDavaroRenderer::Install();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	SetRoad(0, 0);
	GiveFatigueForces(100.0, 80.0);
	pUsing->WriteFatigue();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	auto colLeft = [&](int nCol) {
		double d = 0.0;
		for (int i = 0; i < nCol - 1; ++i)
			d += sheet.GetColumnWidthPoints(i);
		return d;
	};
	const double kColumn = 14.25;
	for (int c = 0; c < 43; ++c)  // A..AQ
		EXPECT_DOUBLE_EQ(sheet.GetColumnWidthPoints(c), kColumn) << "column " << c + 1;
	ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
	const CXLPicture& pic = sheet.m_Pictures[0];
	const double dLeft = colLeft(pic.m_nCol + 1) + pic.m_dOffsetX;
	EXPECT_NEAR(dLeft, 2 * kColumn, 1e-6) << "the left of column C";
	// 21 columns wide, or narrower at a printed page's 30 rows high where
	// the drawing is taller than that at the columns' width.
	const double dPageHeight = 30 * xl.GetCellHeight(1, -1);
	EXPECT_TRUE(std::fabs(pic.m_dWidth - 21 * kColumn) < 1e-6 || std::fabs(pic.m_dHeight - dPageHeight) < 1e-6)
	    << pic.m_dWidth << " x " << pic.m_dHeight;
	EXPECT_LE(dLeft + pic.m_dWidth, colLeft(24) + 1e-6) << "the left of column X";
	CXLControl::RemoveTmpFiles();
}

// The written chapter prints one page across at the size of the other
// chapters: its tables to AP, the gusset note in AQ and the figure of the
// check sections (612.75 pt of two-character columns) are wider than a
// portrait A4 page prints (523.3 pt), which shrank the chapter to 85 % of
// them; its sheet prints across, where all of it stands at full size.
TEST_F(FatigueBook, TheWrittenChapterPrintsAcrossAtFullSize)
{
	CDavaroRenderer::Install();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	SetRoad(0, 0);
	GiveFatigueForces(100.0, 80.0);
	pUsing->WriteFatigue();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
	bool bNote = false;  // in AQ, column 43
	for (int r = 0; r < sheet.GetRowCount(); ++r)
		if (const CXLCellData* pCell = sheet.FindCell(r, 42))
			bNote = bNote || pCell->m_Value.m_strText.rfind("* 거셋판 라운드 50", 0) == 0;
	EXPECT_TRUE(bNote);
	const double dUsed = report_test::UsedWidth(sheet);
	EXPECT_DOUBLE_EQ(dUsed, 43 * 14.25) << "A..AQ";
	EXPECT_LE(dUsed, sheet.GetPrintWidth());

	velmo_test::ScratchDir scratch("fatigue-page");
	const auto file = scratch.Path() / "fatigue.xlsx";
	ASSERT_TRUE(xl.SaveAs(file.c_str()));
	const std::vector<std::string> names = report_test::SheetNames(file);
	const auto it = std::find(names.begin(), names.end(), "9.1 피로검토");
	ASSERT_NE(it, names.end());
	const std::string xml =
	    report_test::XlsxPart(file, "xl/worksheets/sheet" + std::to_string(it - names.begin() + 1) + ".xml");
	EXPECT_NE(xml.find("orientation=\"landscape\""), std::string::npos) << xml.substr(xml.size() > 600 ? xml.size() - 600 : 0);
	EXPECT_NE(xml.find("<pageSetUpPr fitToPage=\"1\"/>"), std::string::npos);
	EXPECT_NE(xml.find("paperSize=\"9\""), std::string::npos);
	CXLControl::RemoveTmpFiles();
}

// Sections 2 and 3 for three spans; n 1 writes nothing, n 2 ends 21 rows
// below its start; one span leaves sections 2 and 3 out.
TEST_F(FatigueBook, CheckSectionTables)
{
	SetRoad(0, 0);
	pUsing->WriteFatigue();
	EXPECT_EQ(NamedNum("SEC2_1S_DB"), 63);  // category F, O20
	EXPECT_EQ(NamedNum("SEC2_1S_DL"), 84);  // K20, written "84 "
	EXPECT_EQ(NamedNum("SEC2_4_DB"), 91);   // category C, O15
	EXPECT_EQ(NamedNum("SEC3_1_DB"), 126);
	const CString ref = pCalcXL->GetCellRef("SEC2_1S_DB");
	const long nShearRow = std::atol((LPCTSTR)ref + 2);
	CString strRemark;
	strRemark.Format("AJ%ld", nShearRow);
	EXPECT_STREQ((LPCTSTR)xl.GetXL(strRemark), "전단피로검토");
	strRemark.Format("AJ%ld", nShearRow - 1);
	EXPECT_TRUE(xl.GetXL(strRemark).IsEmpty());

	pUsing->m_nRow = 200;
	pUsing->WriteFatigueSections(1);
	EXPECT_EQ(pUsing->m_nRow, 200);
	pUsing->WriteFatigueSections(2);
	EXPECT_EQ(pUsing->m_nRow, 221);
	EXPECT_STREQ((LPCTSTR)xl.GetXL("B200"), "단면 2");
	EXPECT_TRUE(xl.GetXL("B221").IsEmpty());

	dm.GetBridge()->m_nQtyJigan = 1;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet("9.1 피로검토"));
	pUsing->WriteFatigue();
	EXPECT_FALSE(pCalcXL->HasCellRef("SEC2_1_DB"));
	EXPECT_TRUE(pCalcXL->HasCellRef("SEC1_4_DL"));
}

TEST(FatigueRules, WeldSizeAndDetailDistances)
{
	struct Weld
	{
		double t, tw, s;
	};
	for (const Weld& w : {Weld{30, 12, 8}, Weld{16, 12, 6}, Weld{12, 10, 6}, Weld{50, 12, 10}})
		EXPECT_EQ(CXLUsingCheck::GetFatigueWeldSize(w.t, w.tw), w.s) << w.t << " " << w.tw;
	double y[4];
	// Section 2 uses the upper flange: y1 = y2 = Yvsu − tu, y4 = Yvsu.
	CXLUsingCheck::GetFatigueDistances(2, 900.0, -700.0, 20.0, 30.0, 150.0, 20.0, 260.0, y);
	EXPECT_EQ(y[0], 880.0);
	EXPECT_EQ(y[1], 880.0);
	EXPECT_EQ(y[2], 730.0);
	EXPECT_EQ(y[3], 900.0);
	// Sections 1 and 3: the lower side, written as absolute values.
	CXLUsingCheck::GetFatigueDistances(1, 900.0, -700.0, 20.0, 30.0, 150.0, 20.0, 260.0, y);
	EXPECT_EQ(y[0], 670.0);
	EXPECT_EQ(y[1], 650.0);
	EXPECT_EQ(y[2], 730.0);
	EXPECT_EQ(y[3], 440.0);
}

// With fatigue-load forces every section gets its table; a lane-load range
// over its allowable gives "N.G." though the truck range passes; the shear
// verdict is "NG" only above υsr.
TEST_F(FatigueBook, DesignStressChecksAndVerdicts)
{
	SetRoad(0, 0);
	GiveFatigueForces(1.0, 1.0e6);
	pUsing->WriteFatigue();
	ASSERT_TRUE(pCalcXL->HasCellRef("DELTA_F1_DB"));
	EXPECT_LT(NamedNum("DELTA_F1_DB"), NamedNum("FSR1_DB"));
	EXPECT_GT(NamedNum("DELTA_F1_DL"), NamedNum("FSR1_DL"));
	const CString strVerdict = pCalcXL->GetCellRef("DELTA_F1_DB");
	CString strCell;
	strCell.Format("AN%s", (LPCTSTR)strVerdict.Mid(1));
	xl.Recalculate();
	EXPECT_STREQ((LPCTSTR)xl.GetXL(strCell), "N.G.");
	EXPECT_EQ(NamedNum("FSR1_DB"), NamedNum("SEC3_1_DB"));  // the last section written is 3
	// Section 1 skipped the unknown names: no formula lost its reference.
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);

	// The lower-flange shear table: Δυ equal to υsr passes, above it fails.
	ASSERT_TRUE(pCalcXL->HasCellRef("DELTA_SHEAR_DB"));
	const CString strShear = pCalcXL->GetCellRef("DELTA_SHEAR_DB");
	const CString strAllow = pCalcXL->GetCellRef("DELTA_SHEAR_R_DB");
	CString strShearVerdict;
	strShearVerdict.Format("AO%s", (LPCTSTR)strShear.Mid(2));
	xl.SetXL(strShear, "=" + strAllow, 0);
	xl.Recalculate();
	EXPECT_STREQ((LPCTSTR)xl.GetXL(strShearVerdict), "OK");
	xl.SetXL(strShear, "=" + strAllow + "+0.001", 0);
	xl.Recalculate();
	EXPECT_STREQ((LPCTSTR)xl.GetXL(strShearVerdict), "NG");
}

// The flange-weld shear range takes the flange's first moment to its centroid
// over the two throats of the fillet welds at one flange, as the check list does.
TEST_F(FatigueBook, FlangeWeldShearOverTwoThroats)
{
	SetRoad(0, 0);
	GiveFatigueForces(100.0, 80.0);
	pUsing->WriteFatigue();
	ASSERT_TRUE(pCalcXL->HasCellRef("SUM_A"));
	const double s = NamedNum("s");
	ASSERT_GT(s, 0.0);
	EXPECT_NEAR(NamedNum("SUM_A"), 2.0 * s / std::sqrt(2.0), 1e-3);
	const double dQ = NamedNum("AREA") * (NamedNum("Yvs") - NamedNum("FLANGE_T") / 2.0);
	EXPECT_NEAR(NamedNum("Q"), dQ, 1e-3 * std::fabs(dQ));
	const double dV = NamedNum("DELTA_S_DB") * 1000.0 * dQ / (NamedNum("Iv") * 2.0 * s / std::sqrt(2.0));
	EXPECT_NEAR(NamedNum("DELTA_SHEAR_DB"), dV, 1e-3 * std::fabs(dV) + 1e-3);
	bool bText = false;
	for (long r = 1; r < 2000 && !bText; ++r)
		bText = std::string((LPCTSTR)xl.GetXL(("Q" + std::to_string(r)).c_str())).find("= 2 × s / √2") != std::string::npos;
	EXPECT_TRUE(bText);
}

// The slab's shear reaches the web through the upper flange's welds: the
// upper table's Q adds the slab's transformed area times its arm to the
// composite axis to the flange's A·y (the lower table's is its flange's
// alone).  With the flange alone the upper weld's shear range was a small
// fraction of what it carries, the composite axis standing near the slab.
TEST_F(FatigueBook, UpperFlangeWeldShearCarriesTheDeck)
{
	SetRoad(0, 0);
	GiveFatigueForces(100.0, 80.0);
	pUsing->WriteFatigue();
	xl.Recalculate();
	long nUpper = 0, nLower = 0;
	for (long r = 1; r < 400 && nLower == 0; ++r)
	{
		const std::string c((LPCTSTR)xl.GetXL(("C" + std::to_string(r)).c_str()));
		if (c == "⊙ 상부 플랜지와 복부판")
			nUpper = r;
		else if (c == "⊙ 하부 플랜지와 복부판")
			nLower = r;
	}
	ASSERT_GT(nUpper, 0);
	ASSERT_GT(nLower, nUpper);
	const int nSheet = xl.GetActiveSheetIndex();
	auto num = [&](const char* szCol, long r) { return std::atof(xl.GetXL((szCol + std::to_string(r)).c_str())); };
	const std::regex deck(R"(^=.*\)\+(\d+)$)");
	std::smatch m;
	const long ru = nUpper + 3, rl = nLower + 3;
	const std::string fu = xl.GetBook()->GetFormulaText(nSheet, (int)ru - 1, 19);
	ASSERT_TRUE(std::regex_match(fu, m, deck)) << fu;
	const double dFlange = num("N", ru) * (num("Q", ru) - num("I", ru) / 2.0);
	ASSERT_GT(dFlange, 0.0);
	EXPECT_GT(std::stod(m[1].str()), dFlange);
	EXPECT_NEAR(num("T", ru), dFlange + std::stod(m[1].str()), 1e-4 * num("T", ru));
	EXPECT_FALSE(std::regex_match(xl.GetBook()->GetFormulaText(nSheet, (int)rl - 1, 19), deck));
}

// The flange-weld shear check takes the girder's own weld as the design
// settings size it, the one the weld chapter checks: a whole bridge welded
// at 8 mm shows s = 8 and carries s/8 of the ranges of the weld the plates
// of the Bx call for (a size made up from the plates stayed the same
// whatever the settings said).
TEST_F(FatigueBook, FlangeWeldShearTakesTheGirdersOwnWeld)
{
	SetRoad(0, 0);
	GiveFatigueForces(100.0, 80.0);
	const long kOptions[2] = {0, 3};
	double dS[2] = {}, dDB[2] = {}, dDL[2] = {};
	for (int k = 0; k < 2; ++k)
	{
		dm.GetOwnGlobalOption()->SetDesignDimensionOfFilletWeld(kOptions[k]);
		pUsing->WriteFatigue();
		ASSERT_TRUE(pCalcXL->HasCellRef("SUM_A"));
		dS[k] = NamedNum("s");
		dDB[k] = NamedNum("DELTA_SHEAR_DB");
		dDL[k] = NamedNum("DELTA_SHEAR_DL");
	}
	EXPECT_EQ(dS[1], 8.0);
	ASSERT_GE(dS[0], 6.0);
	ASSERT_NE(dS[0], dS[1]);
	EXPECT_GT(std::fabs(dDB[0]), 0.01);
	EXPECT_NEAR(dDB[1], dDB[0] * dS[0] / 8.0, 1e-3 * std::fabs(dDB[0]) + 1e-3);
	EXPECT_NEAR(dDL[1], dDL[0] * dS[0] / 8.0, 1e-3 * std::fabs(dDL[0]) + 1e-3);
}

// Where the moment hogs at the joint of the largest shear range, the flange's
// distance to the neutral axis belongs to the section whose Iv the shear
// flow divides by (the cracked section, or the steel without deck rebar),
// not to the uncracked composite section.
TEST_F(FatigueBook, FlangeWeldShearTakesQAndIvOfOneSection)
{
	SetRoad(0, 0);
	SetPostDeadAndLive(-1000.0, -500.0, -1500.0);
	GiveFatigueForces(100.0, 80.0);
	for (double dRebar : {3000.0, 0.0})
	{
		SCOPED_TRACE(dRebar);
		dm.GetCalcData()->SetRebarArea(dRebar, dRebar);
		pUsing->WriteFatigue();
		ASSERT_TRUE(pCalcXL->HasCellRef("Yvs"));

		CFemModelingCalc fem(&dm, calc.get());
		CFemStressCalc stress(&dm, calc.get());
		long nE = 0;
		double dRatio = 0.0;
		const long jS = fem.GetMaxFatigueIndex(4, nE, dRatio, 1);
		ASSERT_GE(jS, 0);
		CPlateBasicIndex* pBx = calc->GetBxByJoint(calc->GetModelingFemData(0)->GetJoint((WORD)jS));
		ASSERT_NE(pBx, nullptr);
		const long nG = fem.GetGirderNoByJointID(jS);
		const double dSta = pBx->GetStation();
		fem.GetSectionCoefficient(nG, dSta, 0, 0.0, 0);
		stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
		ASSERT_FALSE(stress.IsPositive(4, nG, dSta));
		const CXLUsingCheck::SCrackedSection s = CXLUsingCheck::GetFatigueCrackedSection(
		    stress.GetMapValueSecStress("Aru") + stress.GetMapValueSecStress("Arl"), stress.GetMapValueSecStress("Irv"),
		    stress.GetMapValueSecStress("Yvsu"), stress.GetMapValueSecStress("Yvsl"), fem.GetMapValueSecCo("I33"),
		    fem.GetMapValueSecCo("Ysu"), fem.GetMapValueSecCo("Ysl"));
		ASSERT_GT(std::fabs(fem.GetMapValueSecCo("Yvsl") - s.dYvsl), 1.0) << "the two sections differ";

		EXPECT_NEAR(NamedNum("Iv"), s.dIv, 1e-3 * s.dIv);
		EXPECT_NEAR(NamedNum("Yvs"), -s.dYvsl, 0.051) << "lower flange";
		xl.Recalculate();
		long nUpper = 0;
		for (long r = 1; r < 400 && nUpper == 0; ++r)
			if (std::string((LPCTSTR)xl.GetXL(("C" + std::to_string(r)).c_str())) == "⊙ 상부 플랜지와 복부판")
				nUpper = r;
		ASSERT_GT(nUpper, 0);
		EXPECT_NEAR(std::atof(xl.GetXL(("Q" + std::to_string(nUpper + 3)).c_str())), s.dYvsu, 0.051)
		    << "upper flange";
	}
}

// Saved and recalculated by LibreOffice: editing "도로형태" moves every
// allowable range as Tabwerk computes it.
TEST_F(FatigueBook, LibreOfficeFollowsTheRoadClass)
{
	SetRoad(0, 0);
	GiveFatigueForces(100.0, 80.0);
	pUsing->WriteFatigue();
	const CString strRoad = pCalcXL->GetCellRef("도로형태");
	xl.SetXL(strRoad, "기타도로", 0);
	xl.Recalculate();
	const char* const kNames[] = {"SEC1_1_DB", "SEC1_4_DL", "SEC2_1S_DB", "SEC3_3_DL", "FSR1_DB", "DELTA_F1_DB",
	                              "DELTA_SHEAR_R_DL"};
	velmo_test::ScratchDir scratch("fatigue-chapter");
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "fatigue.xlsx").c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "fatigue.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto rows = report_test::ReadCsv(scratch.Path() / "out" / "fatigue-9.1 피로검토.csv");
	for (const char* szName : kNames)
	{
		const CString ref = pCalcXL->GetCellRef(szName);
		ASSERT_FALSE(ref.IsEmpty()) << szName;
		int c = 0, k = 0;
		for (; ref[k] >= 'A' && ref[k] <= 'Z'; ++k)
			c = c * 26 + (ref[k] - 'A' + 1);
		const size_t r = (size_t)std::atoi((LPCTSTR)ref + k) - 1;
		ASSERT_GT(rows.size(), r) << log;
		ASSERT_GT(rows[r].size(), (size_t)c - 1) << szName;
		EXPECT_NEAR(std::atof(rows[r][c - 1].c_str()), NamedNum(szName), 1e-3) << szName;
	}
	EXPECT_EQ(NamedNum("SEC1_1_DB"), 344);
}

// A negative-moment place of a deck without longitudinal rebar in the
// calculation data takes the steel section; with rebar the rebar section.
TEST(FatigueRules, CrackedSectionWithoutRebarIsTheSteel)
{
	const double kNan = std::nan("");
	struct Case
	{
		double dAr, dIrv, dYvsu, dYvsl;
		double dIv, dYu, dYl;
	};
	// Steel: Is 4e10, Ysu 900, Ysl -700.
	for (const Case& c : {Case{3000.0, 5e10, 800.0, -850.0, 5e10, 800.0, -850.0},
	                      Case{0.0, kNan, kNan, kNan, 4e10, 900.0, -700.0},
	                      Case{0.0, 4e10, 900.0, -700.0, 4e10, 900.0, -700.0},
	                      Case{3000.0, kNan, 800.0, -850.0, 4e10, 900.0, -700.0}})
	{
		const CXLUsingCheck::SCrackedSection s =
		    CXLUsingCheck::GetFatigueCrackedSection(c.dAr, c.dIrv, c.dYvsu, c.dYvsl, 4e10, 900.0, -700.0);
		EXPECT_EQ(s.dIv, c.dIv) << c.dAr;
		EXPECT_EQ(s.dYvsu, c.dYu) << c.dAr;
		EXPECT_EQ(s.dYvsl, c.dYl) << c.dAr;
	}
}

namespace fatigue_test
{
// Continuous TU girders, whose rebar section has no value without rebar.
class FatigueTUBook : public FatigueBook
{
protected:
	void MakeBridge() override { velmo_test::BuildBridge(dm); }
};
}  // namespace fatigue_test

// Hogging everywhere and no longitudinal deck rebar: every section property,
// distance and stress range of the chapter is a number, no cell "nan" or an
// error value.
using fatigue_test::FatigueTUBook;

TEST_F(FatigueTUBook, NoRebarGivesNumbersNotNan)
{
	SetRoad(0, 0);
	SetPostDeadAndLive(-1000.0, -500.0, -1500.0);
	GiveFatigueForces(100.0, 80.0);
	dm.GetCalcData()->SetRebarArea(0.0, 0.0);
	pUsing->WriteFatigue();
	xl.Recalculate();
	ASSERT_TRUE(pCalcXL->HasCellRef("Iv"));
	EXPECT_GT(NamedNum("Iv"), 0.0);
	int nCells = 0;
	for (int r = 1; r <= 200; ++r)
		for (int c = 1; c <= 42; ++c)
		{
			const std::string v = (LPCTSTR)xl.GetXL(r, c);
			if (v.empty())
				continue;
			++nCells;
			EXPECT_EQ(v.find("nan"), std::string::npos) << r << "," << c << " " << v;
			EXPECT_NE(v[0], '#') << r << "," << c << " " << v;
		}
	EXPECT_GT(nCells, 100);
}

// Results without fatigue ranges place no check section and no shear joint:
// item 라) says under each section and under the shear check that the check
// cannot be made, shows no joint 0 and no verdict, where it left them out
// unseen; with the ranges given no such line stands.
TEST_F(FatigueBook, ChecksWithoutFatigueRangesSaySo)
{
	SetRoad(0, 0);
	const int n = (int)std::min<long>(dm.GetBridge()->m_nQtyJigan, 3);
	auto scan = [&](int& nNoPosition, int& nVerdicts, bool& bShearJointDash) {
		xl.Recalculate();
		nNoPosition = nVerdicts = 0;
		bShearJointDash = false;
		bool bItem = false;
		for (int r = 0; r <= 400; ++r)
			for (int c = 0; c <= 45; ++c)
			{
				const std::string v = (LPCTSTR)xl.GetXL(r, c);
				if (v == "라) 설계피로응력")
					bItem = true;
				if (!bItem)
					continue;
				nNoPosition += v.rfind("검토위치 없음", 0) == 0;
				nVerdicts += v == "O.K." || v == "N.G." || v == "OK" || v == "NG";
				if (v.rfind("이 부위의 피로상세범주는", 0) == 0)
					bShearJointDash = (LPCTSTR)xl.GetXL(r, 28) == std::string("-");
			}
	};
	int nNoPosition = 0, nVerdicts = 0;
	bool bDash = false;
	{
		CFemModelingCalc fem(&dm, calc.get());
		long e = 0;
		double d = 0.0;
		for (int k : {1, 2, 3, 4})
			ASSERT_LT(fem.GetMaxFatigueIndex(k, e, d, 1), 0) << k;
	}
	pUsing->WriteFatigue();
	scan(nNoPosition, nVerdicts, bDash);
	EXPECT_EQ(nNoPosition, n + 1);
	EXPECT_EQ(nVerdicts, 0);
	EXPECT_TRUE(bDash);

	// With the ranges given every section the search places gets its four
	// verdicts and the shear its two flanges' two; only a kind of section
	// this coarse model has no joint for still says it has no position.
	GiveFatigueForces(100.0, 80.0);
	CFemModelingCalc fem(&dm, calc.get());
	int nPlaced = 0;
	for (int k = 1; k <= n; ++k)
	{
		long e = 0;
		double d = 0.0;
		nPlaced += fem.GetMaxFatigueIndex(k, e, d, 1) > 0;
	}
	long e = 0;
	double d = 0.0;
	ASSERT_GE(fem.GetMaxFatigueIndex(4, e, d, 1), 0);
	ASSERT_GT(nPlaced, 0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet("9.1 피로검토"));
	pUsing->WriteFatigue();
	scan(nNoPosition, nVerdicts, bDash);
	EXPECT_EQ(nNoPosition, n - nPlaced);
	EXPECT_EQ(nVerdicts, 4 * nPlaced + 4);
	EXPECT_FALSE(bDash);
}

// A cancelled run stops before the rows of table 나) and keeps what it wrote.
TEST_F(FatigueBook, CancelKeepsWhatWasWritten)
{
	SetRoad(0, 0);
	pStd->GetVelmoOutExcel()->Abort(TRUE);
	pUsing->WriteFatigue();
	pStd->GetVelmoOutExcel()->Abort(FALSE);
	EXPECT_STREQ((LPCTSTR)xl.GetXL("B3"), "가) 응력반복횟수");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("K6"), "2 백만");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("B9"), "나) 허용응력 범위  fsr ( MPa )");
	EXPECT_TRUE(xl.GetXL("C12").IsEmpty());
	EXPECT_FALSE(pCalcXL->HasCellRef("도로형태"));
}

namespace fatigue_test
{
// The first row of check section k's table in item 라) (its heading row
// "구분"), 0 when the item has none.
long DesignTableRow(CXLControl& xl, int k)
{
	CString strTitle;
	strTitle.Format("단면 %d", k);
	for (long r = 1; r <= 400; ++r)
	{
		CString a, b;
		a.Format("B%ld", r);
		b.Format("C%ld", r + 1);
		if (xl.GetXL(a) == strTitle && xl.GetXL(b) == "구분")
			return r + 1;
	}
	return 0;
}

// The sample bridge's plate girders over three equal spans with a cross
// beam every quarter span: every check section finds a joint.
class FatigueBookVariant : public FatigueBook
{
protected:
	void MakeBridge() override
	{
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		std::vector<double> sta;
		for (long i = 0; i <= 12; ++i)
			sta.push_back(dStt + dLen / 12 * i);
		velmo_test::MakeVariantBridge(dm, 4, 3, sta);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		dm.GetOwnGlobalOption()->SetDesignHeigtBase(1);
	}
};

// The Bx of check section k's joint.
CPlateBasicIndex* SectionBx(CDataManage& dm, CVelmoCalcStd& calc, int k)
{
	CFemModelingCalc fem(&dm, &calc);
	long e = 0;
	double d = 0.0;
	const long j = fem.GetMaxFatigueIndex(k, e, d, 1);
	return j > 0 ? calc.GetBxByJoint(calc.GetModelingFemData(0)->GetJoint((WORD)j)) : nullptr;
}
}  // namespace fatigue_test

// Item 라) checks the details whose welds are at the joint, as the fatigue
// step does.  Detail ③ is the end of the horizontal stiffener farthest from
// the section's axis, of the rows kept in three upper and three lower slots
// (here slots 0 and 3): in the positive section 3 the lower row, in the
// tension zone, not the upper row beside the composite axis.  A web
// without horizontal stiffeners, and in the positive sections a point that
// no horizontal bracing meets, have no ③ or ④ row: a note under the table
// names them.
using fatigue_test::FatigueBookVariant;

TEST_F(FatigueBookVariant, DesignStressRowsAreTheDetailsAtTheJoint)
{
	SetRoad(0, 0);
	GiveFatigueForces(100.0, 80.0);
	CPlateBasicIndex* pBx = fatigue_test::SectionBx(dm, *calc, 2);
	ASSERT_NE(pBx, nullptr);
	CWebHStiff* pH = pBx->GetWebHStiff();
	ASSERT_NE(pH, nullptr);
	const double dSta = pBx->GetStation();
	for (int s = 0; s < 2; ++s)
		for (int i = 0; i < CWebHStiff::kRows; ++i)
			pH->m_dHeight[s][i] = 0.0;
	pH->m_nSide = 0;
	pH->m_dHeight[0][0] = 0.2;
	pH->m_dHeight[0][3] = 0.8;
	const double h0 = pH->GetHeightHStiffBySta(0, TRUE, dSta);
	const double h3 = pH->GetHeightHStiffBySta(3, TRUE, dSta);
	ASSERT_GT(h3, h0);

	auto cell = [&](const char* c, long r) {
		CString s;
		s.Format("%s%ld", c, r);
		return std::string((LPCTSTR)xl.GetXL(s));
	};
	auto write = [&]() {
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("9.1 피로검토"));
		pUsing->WriteFatigue();
		xl.Recalculate();
	};
	write();
	long R = fatigue_test::DesignTableRow(xl, 2);
	ASSERT_GT(R, 0);
	EXPECT_EQ(cell("C", R + 4), "③");
	// ③ on the row farther from the axis, y1 (①) below it being the
	// top-flange weld.
	const double y1 = std::atof(cell("R", R + 2).c_str());
	EXPECT_NEAR(std::atof(cell("R", R + 4).c_str()), std::max(std::fabs(y1 - h0), std::fabs(y1 - h3)), 0.051);
	EXPECT_EQ(cell("C", R + 5), "④");
	EXPECT_EQ(cell("AC", R + 5), "C");

	// No row on either face: section 2 checks ①, ② and ④, and says why ③
	// is not there.
	pH->m_dHeight[0][0] = pH->m_dHeight[0][3] = 0.0;
	write();
	R = fatigue_test::DesignTableRow(xl, 2);
	ASSERT_GT(R, 0);
	EXPECT_EQ(cell("C", R + 2), "①");
	EXPECT_EQ(cell("C", R + 3), "②");
	EXPECT_EQ(cell("C", R + 4), "④");
	EXPECT_EQ(cell("AC", R + 4), "C");
	EXPECT_TRUE(cell("AN", R + 4) == "O.K." || cell("AN", R + 4) == "N.G.") << cell("AN", R + 4);
	EXPECT_TRUE(cell("C", R + 5).rfind("※ ③ 수평보강재 용접 끝부분 : 수평보강재 없음", 0) == 0) << cell("C", R + 5);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);

	// Section 3 (a positive section): ④ only where a horizontal bracing
	// meets the gusset at the joint.
	CPlateBasicIndex* pBx3 = fatigue_test::SectionBx(dm, *calc, 3);
	ASSERT_NE(pBx3, nullptr);
	ASSERT_NE(pBx3->GetHBracingGusset(), nullptr);
	R = fatigue_test::DesignTableRow(xl, 3);
	ASSERT_GT(R, 0);
	// Its ③ is the lower row, in the tension zone below the composite
	// section's axis, not the upper row close to the axis.
	{
		CFemModelingCalc fem(&dm, calc.get());
		CFemStressCalc stress(&dm, calc.get());
		const long nG = pBx3->GetGirder()->GetNumberGirder();
		const double x = pBx3->GetStation();
		ASSERT_TRUE(stress.IsPositive(4, nG, x));
		fem.GetSectionCoefficient(nG, x, 0, 0.0, 0);
		stress.GetSectionStress(nG, x, 1, 0.0, 0);
		const double a = stress.GetMapValueSecStress("Yvsu") - pBx3->GetGirder()->GetThickFactByStation(x, 0, 0);
		const CWebHStiff* pH3 = pBx3->GetWebHStiff();
		ASSERT_NE(pH3, nullptr);
		const double yTop = a - pH3->GetHeightHStiffBySta(0, TRUE, x);
		const double yBottom = a - pH3->GetHeightHStiffBySta(3, TRUE, x);
		ASSERT_LT(yBottom, 0.0);
		ASSERT_GT(-yBottom, std::fabs(yTop));
		EXPECT_EQ(cell("C", R + 4), "③");
		EXPECT_NEAR(std::atof(cell("R", R + 4).c_str()), -yBottom, 0.051);
	}
	EXPECT_EQ(cell("C", R + 5), "④");
	const double y4 = std::atof(cell("R", R + 5).c_str());
	for (long& n : pBx3->GetHBracingGusset()->m_nMatch)
		n = 0;
	write();
	R = fatigue_test::DesignTableRow(xl, 3);
	ASSERT_GT(R, 0);
	EXPECT_EQ(cell("C", R + 4), "③");
	EXPECT_TRUE(cell("C", R + 5).rfind("※ ④ 거셋판 용접 끝부분 : 수평브레이싱 거셋판 없음", 0) == 0) << cell("C", R + 5);
	EXPECT_GT(y4, 0.0);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}
