// The rebar design block of a slab strip: design conditions, required and
// minimum main bars, the bars provided and their verdict, steel ratio and
// design moment, distribution, shrinkage and end-zone bars.
#include "VelmoOutCalc/deck/tests/DeckSectionBook.h"
#include "VelmoOutCalc/deck/tests/DeckSheetCheck.h"
#include "VelmoOutCalc/report/OutExcel.h"

#include <Tabwerk/XLSheet.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace deck_section
{

namespace rec = deck_record;

class RebarDesignTest : public DeckSectionBook
{
protected:
	void SetUp() override
	{
		DeckSectionBook::SetUp();
		// The fixture's materials and slab as the sample bridge has them.
		ASSERT_DOUBLE_EQ(Calc()->m_dFck, 30.0);
		ASSERT_DOUBLE_EQ(Calc()->m_dFy, 400.0);
		ASSERT_DOUBLE_EQ(rec::SlabThick(dm.GetBridge()), 260.0);
		ASSERT_DOUBLE_EQ(rec::CoverTop(Calc()), 60.0);
		ASSERT_DOUBLE_EQ(rec::WidthUnit(Calc(), 0), 1000.0);
		for (long n = 0; n < 3; ++n)
		{
			for (int i = 0; i < 6; ++i)
				rec::BarText(Calc(), n, i) = "19";
			rec::MainSpacing(Calc(), n) = 250.0;
			rec::EndMainSpacing(Calc(), n) = 125.0;
			rec::DistSpacing(Calc(), n) = 250.0;
			rec::EndDistSpacing(Calc(), n) = 125.0;
		}
	}
	// The sample left sheet's governing moment and lengths (m).
	void SampleSheet()
	{
		Load("MAXMOMENT", 100.88);
		const char* keys[] = {"L1", "L2", "L3", "L4", "L5"};
		const double lengths[] = {0.03, 0.23, 0.07, 0.12, 0.675};
		for (int i = 0; i < 5; ++i)
		{
			Load(keys[i], lengths[i]);
			pFloor->m_sLengthKeys.Add(keys[i]);
		}
	}
	void Write(long nPart)
	{
		pFloor->WriteRebarQuantity(nPart);
		xl.Recalculate();
	}
	// An edited cell, as a person would change the sheet.
	void Edit(const char* szKey, const std::string& text)
	{
		xl.SetXL(Ref(szKey).c_str(), text.c_str(), 0);
		xl.Recalculate();
	}
	static constexpr long r = kFirstRow;
};

// The left cantilever of the sample bridge: Mu 100.88 kN·m, fck 30, fy 400,
// H 260, d' 60, b 1000, bars H19 at 250 in two cycles.
TEST_F(RebarDesignTest, SampleCantileverGivesTheRequiredAndMinimumBars)
{
	SampleSheet();
	Write(0);
	EXPECT_EQ(pFloor->m_nRow, r + 66);
	EXPECT_EQ(Formula(Ref("DEAD_L")), "=(SUM(" + Ref("L1") + ":" + Ref("L5") + ")*1000)");
	EXPECT_NEAR(Value("DEAD_L"), 1125.0, 1e-9);
	EXPECT_NEAR(Value("K"), 0.836, 1e-12);
	EXPECT_NEAR(Value("AVAIL_D"), 200.0, 1e-12);
	EXPECT_NEAR(Value("COEFFCIENT_A"), -2.667, 5e-4);
	// Mu = φ As fy (d − a/2), a = As fy / (0.85 fck b), φ 0.85 (the deck
	// design's own rule; β1 0.836 in place of φ and no 0.85 in a gave 1,611.98).
	EXPECT_NEAR(Value("COEFFCIENT_B"), 68000.0, 1e-6);
	EXPECT_NEAR(Value("COEFFCIENT_C"), 100.88e6, 1e-3);
	EXPECT_NEAR(Value("REQ_AS"), 1581.63, 0.01);
	EXPECT_NEAR(Value("MIN_AS1"), 2108.84, 0.01);
	EXPECT_NEAR(Value("MIN_AS2"), 400.0, 1e-9);
	EXPECT_NEAR(Value("MIN_AS3"), 700.0, 1e-9);
	EXPECT_NEAR(Value("MIN_AS4"), 0.25 * std::sqrt(30.0) / 400.0 * 1000.0 * 200.0, 1e-9);
	// Two cycles of H19 at 250: 286.5·1000/250 each.
	EXPECT_NEAR(Value("USEAS1_1CYCLE"), 1146.0, 1e-9);
	EXPECT_NEAR(Value("USEAS1_2CYCLE"), 1146.0, 1e-9);
	EXPECT_NEAR(Value("USEAS1"), 2292.0, 1e-9);
	EXPECT_EQ(At("S", r + 26), "... O.K");
	// d = 200, fy = 400: the largest neutral axis and stress block.
	EXPECT_NEAR(Value("MAX_C"), 90.0, 1e-9);
	// β1 = 0.836 at fck 30: the largest block is β1 c, not 0.85 c.
	EXPECT_NEAR(Value("MAX_A"), 0.836 * 90.0, 1e-9);
	EXPECT_EQ(At("F", r + 36), "a = β1 × c");
	EXPECT_NEAR(Value("BENDING_MN"), 0.85 * 400.0 * 2292.0 * Value("jd") / 1e6, 1e-9);
	// The block's rows where the sheet has them.
	EXPECT_EQ(At("C", r), "◀ 철근량 산정");
	EXPECT_EQ(At("D", r + 14), "[ Req'd d&As ]");
	EXPECT_EQ(At("C", r + 19), "∴ Req'd");
	EXPECT_EQ(At("D", r + 28), "[ RE-BAR RATIO CHECK ]");
	EXPECT_EQ(At("F", r + 30), "2292 / ( 1000 × 200 ) ");
	EXPECT_EQ(At("D", r + 34), "[ DESIGN MOMENT CHECK ]");
	EXPECT_EQ(At("S", r + 43), "... O.K");
	EXPECT_EQ(At("D", r + 45), "· 배력철근의 계산");
	EXPECT_EQ(At("C", r + 53), "② 단부설계");
	EXPECT_EQ(At("E", r + 64), " 캔틸레버판의 고정하중에 의한 지간 ( L = 1.125m )이상 적용");
	EXPECT_EQ(ErrorCells(), "");
}

// Mu beyond what the section can carry at any area: φ fy²/(1.7 fck b) As² −
// φ fy d As + Mu = 0 has no root above Mu = φ·1.7·fck·b·d²/4 = 433.5 kN·m
// (φ 0.85, fck 30, b 1,000, d 200).  The sheet then names the overload, the
// required area reads 0 and not an error value, and the main bars are N.G.
TEST_F(RebarDesignTest, OverloadedSectionSaysSoAndFailsTheMainBars)
{
	SampleSheet();
	Write(0);
	EXPECT_EQ(At("S", r + 19), "");
	Edit("MAXMOMENT", "433");
	EXPECT_GT(Value("REQ_AS"), 0.0);
	EXPECT_EQ(At("S", r + 19), "");
	Edit("MAXMOMENT", "434");
	EXPECT_DOUBLE_EQ(Value("REQ_AS"), 0.0);
	EXPECT_EQ(At("S", r + 19), "단면부족: Mu > 최대 ΦMn");
	EXPECT_EQ(At("S", r + 26), "... N.G");
	EXPECT_EQ(ErrorCells(), "");
}

// k and the steel ratio limit by fck: k falls by 0.007 per MPa above 28;
// Pmax takes β1 = k but not below 0.65, while "K" itself goes lower.
TEST_F(RebarDesignTest, StressBlockFactorAndLargestSteelRatioByConcreteStrength)
{
	struct Case
	{
		double dFck, dK, dBeta1, dPmax;
	} cases[] = {
	    {27.0, 0.85, 0.85, 0.75 * 0.85 * 0.85 * 27.0 / 400.0 * 600.0 / 1000.0},
	    {30.0, 0.836, 0.836, 0.75 * 0.85 * 0.836 * 30.0 / 400.0 * 600.0 / 1000.0},
	    {60.0, 0.626, 0.65, 0.75 * 0.85 * 0.65 * 60.0 / 400.0 * 600.0 / 1000.0},
	};
	SampleSheet();
	Write(0);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.dFck);
		Edit("FCK", std::to_string(c.dFck));
		EXPECT_NEAR(Value("K"), c.dK, 1e-12);
		EXPECT_NEAR(Value("PMAX"), c.dPmax, 1e-12);
		// The largest stress block β1·c is the block of the bars at Pmax, so
		// "a" against "Max. a" says what P against Pmax says.
		EXPECT_NEAR(Value("MAX_A"), c.dBeta1 * Value("MAX_C"), 1e-9);
		EXPECT_NEAR(Value("MAX_A"), c.dPmax * 1000.0 * 200.0 * 400.0 / (0.85 * c.dFck * 1000.0), 1e-9);
	}
	EXPECT_NEAR(cases[0].dPmax, 0.02195, 5e-6);
}

// A check at its limit passes and reads "=" (ρ ≤ 0.75 ρb, φMn ≥ Mu), each
// pair judged as the sheet shows it: ΦMn and Mu to 3 decimals, P and Pmax
// to the 5 of Pmax; the depth a against Max. a reads "=" alike.  The
// end-zone bars equal to twice Req'd As pass.
TEST_F(RebarDesignTest, ChecksAtTheirLimitPassAndReadEqual)
{
	SampleSheet();
	Write(0);
	struct Case
	{
		const char* szKey;
		std::string strValue;
		const char* szSignCol;
		long nSignRow;
		const char* szSign;
		long nVerdictRow;  // 0: the row has no verdict
		const char* szVerdict;
	} cases[] = {
	    {"P", "=" + Ref("PMAX"), "I", r + 31, "=", r + 32, "... O.K"},
	    {"P", "=ROUND(" + Ref("PMAX") + ",5)+0.000004", "I", r + 31, "=", r + 32, "... O.K"},
	    {"P", "=ROUND(" + Ref("PMAX") + ",5)+0.00001", "I", r + 31, ">", r + 32, "... N.G"},
	    {"P", "=ROUND(" + Ref("PMAX") + ",5)-0.00001", "I", r + 31, "<", r + 32, "... O.K"},
	    {"a", "=" + Ref("MAX_A"), "S", r + 37, "=", 0, ""},
	    {"a", "=" + Ref("MAX_A") + "+0.001", "S", r + 37, ">", 0, ""},
	    {"BENDING_MN", "=" + Ref("MAXMOMENT"), "I", r + 43, "=", r + 43, "... O.K"},
	    {"BENDING_MN", "=" + Ref("MAXMOMENT") + "-0.0004", "I", r + 43, "=", r + 43, "... O.K"},
	    {"BENDING_MN", "=" + Ref("MAXMOMENT") + "-0.001", "I", r + 43, "<", r + 43, "... N.G"},
	    {"BENDING_MN", "=" + Ref("MAXMOMENT") + "+0.001", "I", r + 43, ">", r + 43, "... O.K"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.szKey) + " " + c.strValue);
		Edit(c.szKey, c.strValue);
		EXPECT_EQ(At(c.szSignCol, c.nSignRow), c.szSign);
		if (c.nVerdictRow != 0)
			EXPECT_EQ(At("S", c.nVerdictRow), c.szVerdict);
	}
	Edit("USEAS_DANBU", "=" + Ref("REQAS_DANBU"));
	EXPECT_EQ(At("S", r + 58), "... O.K");
	Edit("USEAS_DANBU", "=" + Ref("REQAS_DANBU") + "-0.001");
	EXPECT_EQ(At("S", r + 58), "... N.G");
	EXPECT_EQ(ErrorCells(), "");
}

// The main bars must reach Req'd As when the largest minimum is not above
// it, 4/3 Req'd As when the largest minimum reaches that, else that minimum.
TEST_F(RebarDesignTest, MainBarVerdictTakesTheGoverningRequirement)
{
	struct Case
	{
		const char* szName;
		double dReq, dMin3, dUse;
		const char* szVerdict;
	} cases[] = {
	    {"minimum below Req'd, equal", 1000.0, 900.0, 1000.0, "... O.K"},
	    {"minimum below Req'd, short", 1000.0, 900.0, 999.0, "... N.G"},
	    {"minimum between, equal", 1000.0, 1200.0, 1200.0, "... O.K"},
	    {"minimum between, short", 1000.0, 1200.0, 1199.0, "... N.G"},
	    {"minimum above 4/3, reaches 4/3", 1000.0, 1500.0, 1333.34, "... O.K"},
	    {"minimum above 4/3, short of 4/3", 1000.0, 1500.0, 1333.3, "... N.G"},
	    // Judged as the cells show them, to 3 decimals.
	    {"minimum below Req'd, equal as shown", 1000.0, 900.0, 999.9996, "... O.K"},
	    {"minimum below Req'd, short as shown", 1000.0, 900.0, 999.9994, "... N.G"},
	    {"minimum between, equal as shown", 1000.0, 1200.0, 1199.9996, "... O.K"},
	    {"minimum above 4/3, 4/3 as shown", 1000.0, 1500.0, 1333.3331, "... O.K"},
	};
	SampleSheet();
	Write(0);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szName);
		Edit("REQ_AS", std::to_string(c.dReq));
		Edit("MIN_AS2", "100");
		Edit("MIN_AS3", std::to_string(c.dMin3));
		Edit("MIN_AS4", "100");
		Edit("USEAS1", std::to_string(c.dUse));
		EXPECT_EQ(At("S", r + 26), c.szVerdict);
	}
}

// The distribution bars: 120/√L % of Req'd As, at most 67 %; the shown line
// names the governing percentage and fraction.  The span between the
// girders is the part's own (a text), the end zone reaches half of it.
TEST_F(RebarDesignTest, DistributionBarsByTheSpanOfTheCentrePart)
{
	struct Case
	{
		double dSpan;
		double dRate;
		const char* szCompare;
		double dFraction;
		const char* szShownPercent;
	} cases[] = {
	    {4000.0, 60.0, "<", 0.60, "60%"},
	    {2350.0, 120.0 / std::sqrt(2.35), ">", 0.67, "67%"},
	    // 66.873 % shows as 67 %, the limit: "=", and the percentage itself applies.
	    {3220.0, 120.0 / std::sqrt(3.22), "=", 120.0 / std::sqrt(3.22) / 100.0, "66.873%"},
	    {0.0, 67.0, "=", 0.67, "67%"},  // no span: the limit, not an error cell
	};
	Load("MAXMOMENT", 40.0);
	dm.GetBridge()->m_dSlab[3] = 20.0;  // the haunch
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.dSpan);
		pFloor->m_nRow = r;
		rec::LengthCant(Calc(), 2) = c.dSpan;
		Write(2);
		EXPECT_EQ(Formula(Ref("DEAD_L")), "");
		EXPECT_EQ(Ref("DEAD_L"), "R" + std::to_string(r + 6));
		EXPECT_NEAR(Value("DEAD_L"), c.dSpan, 1e-9);
		EXPECT_NEAR(Value("H"), 240.0, 1e-12);
		EXPECT_NEAR(Value("D"), 40.0, 1e-12);
		EXPECT_NEAR(Value("RATE"), c.dRate, 1e-9);
		EXPECT_EQ(At("R", r + 47), c.szCompare);
		EXPECT_NEAR(Value("AS_BAERUCK"), Value("REQ_AS") * c.dFraction, 1e-6);
		EXPECT_NE(At("F", r + 48).find(c.szShownPercent), std::string::npos) << At("F", r + 48);
		EXPECT_NEAR(Value("AS_TEMPARATURE"), 0.002 * 1000.0 * 240.0, 1e-9);
		EXPECT_NEAR(Value("REQAS_DANBU"), 2.0 * Value("REQ_AS"), 1e-9);
		CString strHalf;
		strHalf.Format("%g", c.dSpan / 2000.0);
		EXPECT_NE(At("E", r + 64).find(std::string(" --------------> ") + (const char*)strHalf + " m 적용"),
		          std::string::npos)
		    << At("E", r + 64);
		EXPECT_EQ(ErrorCells(), "");
	}
}

// The distribution and end-zone bars are judged on the areas as their
// cells show them (3 decimals), as the text report prints and judges them:
// a requirement a hair above the bars that shows the same number passes,
// bars a shown decimal below it fail.
TEST_F(RebarDesignTest, FurtherBarsAreJudgedAsTheirCellsShowThem)
{
	SampleSheet();
	Write(0);
	ASSERT_LT(Value("AS_TEMPARATURE"), 999.0);
	struct Case
	{
		const char* szRequired;
		const char* szUsed;
		const char* szRequiredValue;
		const char* szUsedValue;
		long nVerdictRow;
		const char* szVerdict;
	} cases[] = {
	    {"AS_BAERUCK", "USEAS_BAERUCK", "1000.0004", "1000", r + 52, "... O.K"},
	    {"AS_BAERUCK", "USEAS_BAERUCK", "1000.0004", "999.999", r + 52, "... N.G"},
	    {"REQAS_DANBU", "USEAS_DANBU", "3000.0004", "3000", r + 58, "... O.K"},
	    {"REQAS_DANBU", "USEAS_DANBU", "3000.0004", "2999.999", r + 58, "... N.G"},
	    {"REQAS_DANBU_BAERUCK", "USEAS_DANBU_BAERUCK_SUM", "2000.0004", "2000", r + 62, "... O.K"},
	    {"REQAS_DANBU_BAERUCK", "USEAS_DANBU_BAERUCK_SUM", "2000.0004", "1999.999", r + 62, "... N.G"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.szUsed) + " " + c.szUsedValue);
		Edit(c.szRequired, c.szRequiredValue);
		Edit(c.szUsed, c.szUsedValue);
		EXPECT_EQ(At("S", c.nVerdictRow), c.szVerdict);
	}
	EXPECT_EQ(ErrorCells(), "");
}

// A distribution bar that covers the percentage but not 0.002·b·h fails.
TEST_F(RebarDesignTest, DistributionBarsMustAlsoCoverShrinkage)
{
	// A small moment: the percentage asks less than the shrinkage rule.
	Load("MAXMOMENT", 20.0);
	rec::LengthCant(Calc(), 0) = 1125.0;
	Write(0);
	const double dPercent = Value("AS_BAERUCK");
	const double dShrink = Value("AS_TEMPARATURE");
	ASSERT_LT(dPercent, dShrink);
	Edit("USEAS_BAERUCK", std::to_string((dPercent + dShrink) / 2.0));
	EXPECT_EQ(At("S", r + 52), "... N.G");
	Edit("USEAS_BAERUCK", std::to_string(dShrink));
	EXPECT_EQ(At("S", r + 52), "... O.K");
	// As shown, to 3 decimals, the shrinkage bars too.
	Edit("USEAS_BAERUCK", std::to_string(dShrink - 0.0004));
	EXPECT_EQ(At("S", r + 52), "... O.K");
	Edit("USEAS_BAERUCK", std::to_string(dShrink - 0.0006));
	EXPECT_EQ(At("S", r + 52), "... N.G");
}

// A bar size outside the eight sizes of the deck design (an empty size is
// a bar not chosen) provides nothing, as the deck design counts it, and its
// row names the missing size; D32 and D35 have their own areas.  A spacing
// of 0 (a bar not chosen) provides 0, its row names the missing spacing,
// its verdict fails, and no cell turns into an error.
TEST_F(RebarDesignTest, OddBarSizesAndZeroSpacing)
{
	SampleSheet();
	const struct
	{
		const char* szSize;
		double dArea;
		const char* szNote;
	} sizes[] = {
	    {"32", 794.2 * 1000.0 / 250.0, ""},
	    {"35", 956.6 * 1000.0 / 250.0, ""},
	    {"", 0.0, CXLDesignFloor::kMissingBarSize},
	    {"10", 0.0, CXLDesignFloor::kMissingBarSize},
	};
	for (const auto& k : sizes)
	{
		SCOPED_TRACE(k.szSize);
		rec::BarText(Calc(), 0, rec::kMainGen2) = k.szSize;
		pFloor->m_nRow = r;
		Write(0);
		EXPECT_NEAR(Value("USEAS1_2CYCLE"), k.dArea, 1e-9);
		EXPECT_NEAR(Value("USEAS1"), 286.5 * 1000.0 / 250.0 + k.dArea, 1e-9);
		EXPECT_EQ(At("S", r + 25), k.szNote);
		EXPECT_EQ(ErrorCells(), "");
	}

	rec::BarText(Calc(), 0, rec::kMainGen2) = "19";
	rec::DistSpacing(Calc(), 0) = 0.0;
	pFloor->m_nRow = r;
	Write(0);
	EXPECT_EQ(Value("USEAS_BAERUCK"), 0.0);
	EXPECT_EQ(ErrorCells(), "");
	int nRow = 0, nCol = 0;
	deck_sheet_check::ParseCell(Ref("USEAS_BAERUCK"), nRow, nCol);
	EXPECT_EQ(At("S", nRow), CXLDesignFloor::kMissingSpacing);
	EXPECT_EQ(At("S", r + 52), "... N.G");
	EXPECT_EQ(At("S", r + 24), "");
}

// The slab end holds the general main bars, which run on through it, and
// the end bars laid between them: both count against twice Req'd As, and
// the general distribution bars with the end ones against twice theirs.
// End bars H16 @ 250 beside general H19 @ 250 (the sample bridge's) fail
// alone and pass with the general bars.
TEST_F(RebarDesignTest, EndZoneCountsTheGeneralBarsWithTheEndBars)
{
	SampleSheet();
	rec::BarText(Calc(), 0, rec::kMainEnd1) = "16";
	rec::BarText(Calc(), 0, rec::kMainEnd2) = "16";
	rec::EndMainSpacing(Calc(), 0) = 250.0;
	rec::EndDistSpacing(Calc(), 0) = 250.0;
	Write(0);
	EXPECT_NEAR(Value("USEAS_DANBU_1CYCLE") + Value("USEAS_DANBU_2CYCLE"), 2.0 * 198.6 * 1000.0 / 250.0, 1e-9);
	EXPECT_LT(Value("USEAS_DANBU_1CYCLE") + Value("USEAS_DANBU_2CYCLE"), Value("REQAS_DANBU"));
	EXPECT_NEAR(Value("USEAS_DANBU"), 2292.0 + 2.0 * 198.6 * 1000.0 / 250.0, 1e-9);
	EXPECT_EQ(At("E", r + 58), "일반부 포함 합계 :");
	EXPECT_EQ(At("S", r + 58), "... O.K");
	// Distribution: Req'd As × 0.67 (L 1.125 m) twice, 2,119 mm²; H19 @ 250
	// at the end gives 1,146 alone, 2,292 with the general H19 @ 250.
	EXPECT_LT(Value("USEAS_DANBU_BAERUCK"), Value("REQAS_DANBU_BAERUCK"));
	EXPECT_NEAR(Value("USEAS_DANBU_BAERUCK_SUM"), 2292.0, 1e-9);
	EXPECT_EQ(At("E", r + 62), "일반부 포함 합계 :");
	EXPECT_EQ(At("S", r + 62), "... O.K");
	// Short of twice the requirement even with the general bars: N.G.
	Edit("MAXMOMENT", "140");
	EXPECT_GT(Value("REQAS_DANBU"), Value("USEAS_DANBU"));
	EXPECT_EQ(At("S", r + 58), "... N.G");
	EXPECT_GT(Value("REQAS_DANBU_BAERUCK"), Value("USEAS_DANBU_BAERUCK_SUM"));
	EXPECT_EQ(At("S", r + 62), "... N.G");
	EXPECT_EQ(pFloor->m_nRow, r + 66);
	EXPECT_EQ(ErrorCells(), "");
}

// The section picture of the part stands at D beside the design conditions
// whether or not the output dialog asks for drawings.
TEST_F(RebarDesignTest, SectionPictureStandsBesideTheConditions)
{
	CXLControl pictures(0);
	ASSERT_TRUE(pictures.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook12.dll", ""));
	pStd->GetVelmoOutExcel()->m_pPictureXL = &pictures;
	struct Case
	{
		long nPart;
		BOOL bPictureBox;
		const char* szPicture;
	} cases[] = {{0, TRUE, "철근단면_좌우"}, {0, FALSE, "철근단면_좌우"}, {2, FALSE, "철근단면_중앙"}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.nPart * 10 + c.bPictureBox);
		CVelmoOutCalcXL::SetDialogState(0, c.bPictureBox);
		ASSERT_TRUE(xl.NewXL());
		pFloor->m_nRow = r;
		Write(c.nPart);
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		ASSERT_EQ(sheet.m_Pictures.size(), 1u);
		EXPECT_EQ(sheet.m_Pictures[0].m_strName, c.szPicture);
		EXPECT_EQ(sheet.m_Pictures[0].m_nRow + 1, r + 3);
		EXPECT_EQ(sheet.m_Pictures[0].m_nCol, 3);  // D
	}
	pStd->GetVelmoOutExcel()->m_pPictureXL = nullptr;
}

// Without a combination block there is no design moment: the Mu row says
// so and stays an empty input cell, no formula shows an error value, and
// every check that rests on Mu fails until a moment is typed into that cell.
TEST_F(RebarDesignTest, MissingGoverningMomentSaysSoAndFailsItsChecks)
{
	SampleSheet();
	Cell()->ClearCellNames();
	pFloor->m_sLengthKeys.RemoveAll();
	Write(0);
	EXPECT_EQ(pFloor->m_nRow, r + 66);
	EXPECT_EQ(Value("AVAIL_D"), 200.0);
	EXPECT_EQ(ErrorCells(), "");
	EXPECT_EQ(Ref("MAXMOMENT"), "R" + std::to_string(r + 5));
	EXPECT_EQ(At("R", r + 5), "");
	EXPECT_EQ(At("V", r + 5), CXLDesignFloor::kMissingDesignMoment);
	for (long n : {r + 26, r + 43, r + 52, r + 58, r + 62})
		EXPECT_EQ(At("S", n), "... N.G") << n;
	// The moment typed in: the checks follow it.
	Edit("MAXMOMENT", "100.88");
	EXPECT_NEAR(Value("REQ_AS"), 1581.63, 0.01);
	EXPECT_EQ(At("S", r + 26), "... O.K");
	EXPECT_EQ(At("S", r + 43), "... O.K");
	EXPECT_EQ(At("S", r + 58), "... O.K");
	EXPECT_EQ(ErrorCells(), "");
}

}  // namespace deck_section
