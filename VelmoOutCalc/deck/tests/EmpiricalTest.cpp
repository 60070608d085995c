// The empirical design of the slab between the girders: the conditions and
// the rebar table written on the centre span sheet, the prepared check
// sheet filled at its fixed cells, and the driver's choice of sheets, on the
// plate-girder sample bridge (4 girders 3,000 apart, no web plates, upper
// flanges 300, so the span between the girders is 2,850).
#include "VelmoOutCalc/deck/tests/DeckSectionBook.h"

#include "VelmoOutCalc/report/OutExcel.h"

#include <Tabwerk/XLBook.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/bridge/SlabApp.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <testsupport/ScratchDir.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace deck_empirical
{

namespace rec = deck_record;

class EmpiricalBook : public deck_section::DeckSectionBook
{
protected:
	void SetUp() override
	{
		DeckSectionBook::SetUp();
		Bridge()->m_dSlab[1] = 240.0;
		Bridge()->m_dSlab[3] = 0.0;
		SetOverhang(true, 1200.0);
		SetOverhang(false, 1300.0);
		CCalcData* p = Calc();
		p->m_dFy = 400.0;
		rec::CoverTop(p) = 60.0;
		rec::CoverBottom(p) = 50.0;
		// Bottom main 16 + 16 and top main 19 + 16 at 125; distribution D13 at
		// 250 on both faces.  The bottom layer is the record's general-zone
		// bars, the top layer the empirical bars.
		rec::BarIndex(p, 2, rec::kMainGen1) = 1;
		rec::BarIndex(p, 2, rec::kMainGen2) = 1;
		rec::MainSpacing(p, 2) = 125.0;
		rec::EmpTopIndex(p, 0) = 2;
		rec::EmpTopIndex(p, 1) = 1;
		rec::EmpTopSpacing(p) = 125.0;
		rec::BarIndex(p, 2, rec::kDistGen) = 0;
		rec::DistSpacing(p, 2) = 250.0;
		rec::EmpDistTopIndex(p) = 0;
		rec::EmpDistTopSpacing(p) = 250.0;
		rec::BarIndex(p, 2, rec::kMainEnd1) = 2;
		rec::BarIndex(p, 2, rec::kMainEnd2) = 2;
		rec::EndMainSpacing(p, 2) = 125.0;
		rec::BarIndex(p, 2, rec::kDistEnd) = 1;
		rec::EndDistSpacing(p, 2) = 125.0;
	}

	CDararIzidurApp* Bridge() { return dm.GetBridge(); }
	void SetOverhang(bool bLeft, double d)
	{
		CDararIzidurApp* b = Bridge();
		if (bLeft)
		{
			b->m_dWidthSlabLeft = d;
			b->GetSlabLeft()->m_dGirderCenter = b->GetGirder(0)->m_dGirderCenter - d;
		}
		else
		{
			b->m_dWidthSlabRight = d;
			b->GetSlabRight()->m_dGirderCenter = b->GetGirder(b->GetGirdersu() - 1)->m_dGirderCenter + d;
		}
	}
	// Girders nSpacing apart, so the span between them is nSpacing - 150.
	void SetGirderSpacing(double dSpacing)
	{
		CDararIzidurApp* b = Bridge();
		const long n = b->GetGirdersu();
		for (long g = 0; g < n; ++g)
			b->GetGirder(g)->m_dGirderCenter = (g - (n - 1) / 2.0) * dSpacing;
		SetOverhang(true, b->m_dWidthSlabLeft);
		SetOverhang(false, b->m_dWidthSlabRight);
	}
	// The barrier of place 0 (left) or 2 (right) turned into a median's
	// record, so the side has none; RestoreBarrier puts it back.
	void RemoveBarrier(long nPlace)
	{
		CCentSeparation* pGuard = Bridge()->GetCurGuardWall(nPlace);
		ASSERT_NE(pGuard, nullptr);
		m_removed.push_back({pGuard, pGuard->m_nPlace});
		pGuard->m_nPlace = 0;
		ASSERT_EQ(Bridge()->GetCurGuardWall(nPlace), nullptr);
	}
	void RestoreBarriers()
	{
		for (auto& [p, n] : m_removed)
			p->m_nPlace = n;
		m_removed.clear();
	}

	// A fresh sheet, the check written from kFirstRow and computed.
	void WriteCheck()
	{
		ASSERT_TRUE(xl.NewXL());
		pFloor->ResetItemLabels();
		pFloor->m_nRow = kFirstRow;
		pFloor->WriteEmpiricalSectionCheck();
		xl.Recalculate();
	}
	long RowOf(const char* szKey) { return std::atol(Ref(szKey).c_str() + Ref(szKey).find_first_of("0123456789")); }
	double Num(const char* szCol, long nRow)
	{
		const CXLValue v = ValueAt(szCol + std::to_string(nRow));
		EXPECT_TRUE(v.IsNumber()) << szCol << nRow << " holds " << At(szCol, nRow);
		return v.IsNumber() ? v.m_dNumber : std::nan("");
	}

	std::vector<std::pair<CCentSeparation*, long>> m_removed;
};

TEST_F(EmpiricalBook, CantileverLengthAgainstThreeOrFiveThicknesses)
{
	struct Case
	{
		bool bBarrier;
		double dMinLength;
		const char* szGuard;
		double dCoeff;
		const char* szSign;
		const char* szVerdict;
		int nDriver;  // what decides the driver's sheets
	};
	// T 240, aL 1,200: with a barrier 3 T = 0.72, without 5 T = 1.2, and a
	// length of the minimum itself passes ("5배 이상").
	const Case cases[] = {
	    {true, 0.72, "(방호책 있음)", 3, ">", "... O.K", 1},
	    {false, 1.2, "(방호책 없음)", 5, "=", "... O.K", 1},
	};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.szGuard);
		if (!k.bBarrier)
			RemoveBarrier(0);
		WriteCheck();
		const long r = RowOf("LENGTH_LEFT");
		EXPECT_EQ(At("I", r), k.szGuard);
		EXPECT_DOUBLE_EQ(Value("LENGTH_LEFT"), 1.2);
		EXPECT_DOUBLE_EQ(Value("LEFT_GUARD_COEFF"), k.dCoeff);
		EXPECT_NEAR(Value("MIN_LENGTH_LEFT"), k.dMinLength, 1e-12);
		EXPECT_EQ(At("P", r), k.szSign);
		EXPECT_EQ(At("Y", r), k.szVerdict);
		// The right side keeps its barrier: 1.3 against 0.72.
		EXPECT_EQ(At("I", r + 1), "(방호책 있음)");
		EXPECT_EQ(At("Y", r + 1), "... O.K");
		EXPECT_EQ(CCalcGeneral(&dm).CheckExperienceDesign(1), k.nDriver);
		EXPECT_EQ(ErrorCells(), "");
		RestoreBarriers();
	}
}

TEST_F(EmpiricalBook, RatioOfSpanToThicknessFromSixBelowFifteen)
{
	struct Case
	{
		double dThick;
		double dRate;
		const char* szSignMin;
		const char* szSignMax;
		const char* szVerdict;
	};
	// "6 이상 15 이하": both limits pass, the ratios beyond them fail.
	const Case cases[] = {{150.0, 19.0, "<", ">", "...N.G"},   {190.0, 15.0, "<", "=", "... O.K"},
	                      {570.0, 5.0, ">", "<", "...N.G"},    {475.0, 6.0, "=", "<", "... O.K"},
	                      {240.0, 11.875, "<", "<", "... O.K"}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.dThick);
		Bridge()->m_dSlab[1] = k.dThick;
		WriteCheck();
		// The ratio divides mm by mm, while the cantilever rows take T in m.
		EXPECT_DOUBLE_EQ(Value("RATE"), k.dRate);
		const long r = RowOf("RATE");
		EXPECT_EQ(At("E", r), k.szSignMin);
		EXPECT_EQ(At("N", r), k.szSignMax);
		EXPECT_EQ(At("Q", r), k.szVerdict);
		EXPECT_NEAR(Value("MIN_LENGTH_RIGHT"), 3.0 * k.dThick * 0.001, 1e-12);
	}
}

// A slab without thickness between the haunches has no span-to-thickness
// ratio: the row shows no error cell and its verdict says what is missing.
TEST_F(EmpiricalBook, RatioWithoutSlabThicknessNamesTheMissingThickness)
{
	Bridge()->m_dSlab[1] = Bridge()->m_dSlab[3];
	WriteCheck();
	const long r = RowOf("RATE");
	std::vector<std::string> errors;
	for (const char* szCol : {"D", "E", "F", "I", "L", "N", "O", "Q"})
	{
		const std::string ref = szCol + std::to_string(r);
		if (ValueAt(ref).IsError())
			errors.push_back(ref);
	}
	EXPECT_EQ(errors, std::vector<std::string>());
	EXPECT_DOUBLE_EQ(Value("RATE"), 0.0);
	EXPECT_NE(At("Q", r).find("입력 없음"), std::string::npos) << At("Q", r);
	EXPECT_EQ(At("Q", r).find("O.K"), std::string::npos);
}

// "3.6m 이하": a span of the lane width itself passes.
TEST_F(EmpiricalBook, SpanAgainstTheLaneWidthAdmitsTheWidthItself)
{
	struct Case
	{
		double dSpacing;
		double dSpan;
		const char* szSign;
		const char* szVerdict;
	};
	const Case cases[] = {
	    {3850.0, 3.7, ">", "... N.G"}, {3750.0, 3.6, "=", "... O.K"}, {3000.0, 2.85, "<", "... O.K"}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.dSpacing);
		SetGirderSpacing(k.dSpacing);
		WriteCheck();
		EXPECT_NEAR(Value("LENGTH_SLAB_PARA"), k.dSpan, 1e-12);
		EXPECT_DOUBLE_EQ(Value("WIDTH_LANE"), 3.6);
		const long r = RowOf("WIDTH_LANE");
		EXPECT_EQ(At("F", r), k.szSign);
		EXPECT_EQ(At("J", r), k.szVerdict);
	}
}

// Condition 9 judges the project's concrete against the 27 MPa the
// empirical design asks; a weaker concrete fails it.
TEST_F(EmpiricalBook, ConcreteStrengthAgainstTwentySevenMegapascals)
{
	const struct
	{
		double dFck;
		const char* szSign;
		const char* szVerdict;
	} cases[] = {{24.0, "<", "... N.G"}, {27.0, "=", "... O.K"}, {30.0, ">", "... O.K"}};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.dFck);
		Calc()->m_dFck = k.dFck;
		WriteCheck();
		EXPECT_DOUBLE_EQ(Value("FCK_EMPIRICAL"), k.dFck);
		EXPECT_DOUBLE_EQ(Value("MIN_FCK_EMPIRICAL"), 27.0);
		const long r = RowOf("FCK_EMPIRICAL");
		EXPECT_EQ(At("D", r - 1), "콘크리트의 28일 압축강도는 27 MPa 이상");
		EXPECT_EQ(At("F", r), k.szSign);
		EXPECT_EQ(At("J", r), k.szVerdict);
	}
}

// Conditions 5 and 7 are judged from the slab data: at least 240 mm of slab
// and 150 mm between the outer faces of the bars (the covers reach the bar
// centres: top H19 of 19.1, bottom H16 of 15.9, covers 60 and 50); a face
// without a bar size cannot be judged and fails.
TEST_F(EmpiricalBook, SlabThicknessAndCoreDepthAgainstTheirLeastValues)
{
	const struct
	{
		double dThick;
		long nTopIndex;
		double dCore;
		const char* szCoreSign;
		const char* szCoreVerdict;
		const char* szThickSign;
		const char* szThickVerdict;
	} cases[] = {
	    {240.0, 2, 147.5, "<", "... N.G", "=", "... O.K"},
	    {242.5, 2, 150.0, "=", "... O.K", ">", "... O.K"},
	    {260.0, 2, 167.5, ">", "... O.K", ">", "... O.K"},
	    {220.0, 2, 127.5, "<", "... N.G", "<", "... N.G"},
	    // No top bar size: the covers alone, and no verdict but the missing bar.
	    {260.0, 8, 150.0, "=", "... N.G 철근 입력 없음", ">", "... O.K"},
	};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.dThick + 1000.0 * k.nTopIndex);
		Bridge()->m_dSlab[1] = k.dThick;
		rec::EmpTopIndex(Calc(), 0) = k.nTopIndex;
		WriteCheck();
		const long r = RowOf("CORE_DEPTH");
		EXPECT_NEAR(Value("CORE_DEPTH"), k.dCore, 1e-9);
		EXPECT_DOUBLE_EQ(Value("MIN_CORE_DEPTH"), 150.0);
		EXPECT_EQ(At("D", r - 1), "바닥판의 상부와 하부에 배근된 철근의 외측면 사이의 두께가 150mm 이상");
		EXPECT_EQ(At("F", r), k.szCoreSign);
		EXPECT_EQ(At("J", r), k.szCoreVerdict);
		const long t = RowOf("THICK_EMPIRICAL");
		EXPECT_DOUBLE_EQ(Value("THICK_EMPIRICAL"), k.dThick);
		EXPECT_DOUBLE_EQ(Value("MIN_THICK_EMPIRICAL"), 240.0);
		EXPECT_EQ(At("D", t - 1), "바닥판의 흠집, 마모면, 그리고 보호덮개층을 제외한 바닥판의 최소두께가 240mm");
		EXPECT_EQ(At("F", t), k.szThickSign);
		EXPECT_EQ(At("J", t), k.szThickVerdict);
		// Condition 6 follows the depth row, as it followed the empty row.
		EXPECT_EQ(At("C", r + 1), "⑥");
		EXPECT_EQ(ErrorCells(), "");
	}
}

TEST_F(EmpiricalBook, RebarTableRequirementsAndProvidedAreas)
{
	for (double dFy : {400.0, 300.0})
	{
		SCOPED_TRACE(dFy);
		Calc()->m_dFy = dFy;
		WriteCheck();
		const char* szMark = dFy >= 400.0 ? "H" : "D";
		EXPECT_DOUBLE_EQ(Value("SLAB_AREA"), 240000.0);
		EXPECT_DOUBLE_EQ(Value("Asreq_MainLo"), 960.0);
		EXPECT_DOUBLE_EQ(Value("Asreq_BaeLo"), 720.0);
		const long h = FindRow("B", "위    치");
		ASSERT_GT(h, kFirstRow);
		EXPECT_EQ(pFloor->m_nRow, h + 19);
		// Bottom main bars 16 + 16 at 125: 198.6 × 1000 / 125 each.
		EXPECT_EQ(At("E", h + 1), "하면철근");
		EXPECT_DOUBLE_EQ(Num("S", h + 1), 960.0);
		for (long r : {h + 2, h + 3})
		{
			EXPECT_EQ(At("L", r), szMark);
			EXPECT_EQ(At("M", r), "16");
			EXPECT_NEAR(Num("S", r), 198.6 * 1000.0 / 125.0, 1e-9);
		}
		EXPECT_NEAR(Num("S", h + 4), 2.0 * 198.6 * 1000.0 / 125.0, 1e-9);
		EXPECT_EQ(At("X", h + 1), "O.K");
		// Top main bars 19 + 16 against 0.3 %.
		EXPECT_DOUBLE_EQ(Num("S", h + 5), 720.0);
		EXPECT_NEAR(Num("S", h + 8), (286.5 + 198.6) * 1000.0 / 125.0, 1e-9);
		// The distribution faces take two rows each: D13 at 250 = 506.8.
		EXPECT_EQ(At("E", h + 9), "하면철근");
		EXPECT_NEAR(Num("S", h + 10), 506.8, 1e-9);
		EXPECT_EQ(At("X", h + 9), "N.G");
		EXPECT_EQ(At("E", h + 11), "상면철근");
		// The end zone needs twice the bottom requirements.
		EXPECT_EQ(At("E", h + 13), "주철근");
		EXPECT_DOUBLE_EQ(Num("S", h + 13), 2.0 * 960.0);
		EXPECT_EQ(At("O", h + 13), "2 배");
		EXPECT_EQ(At("E", h + 17), "배력철근");
		EXPECT_DOUBLE_EQ(Num("S", h + 17), 2.0 * 720.0);
		EXPECT_NEAR(Num("S", h + 18), 198.6 * 1000.0 / 125.0, 1e-9);
		EXPECT_EQ(At("X", h + 17), "O.K");
		EXPECT_EQ(ErrorCells(), "");
	}
}

TEST_F(EmpiricalBook, BarSizeOutsideTheTableProvidesNothing)
{
	for (int nIndex : {8, -1})
	{
		SCOPED_TRACE(nIndex);
		rec::BarIndex(Calc(), 2, rec::kDistGen) = nIndex;  // the bottom distribution bar
		WriteCheck();
		const long h = FindRow("B", "위    치");
		EXPECT_EQ(At("M", h + 10), "");
		EXPECT_DOUBLE_EQ(Num("S", h + 10), 0.0);
		EXPECT_EQ(At("X", h + 9), "N.G");
		EXPECT_EQ(ErrorCells(), "");
	}
}

// The slab end holds the bottom bars that run on through it beside its own
// end bars: together they must exceed twice the bottom requirement, as the
// deck design judges it.
TEST_F(EmpiricalBook, SlabEndCountsTheBottomBarsThatRunThroughIt)
{
	rec::BarIndex(Calc(), 2, rec::kMainEnd1) = 0;  // D13 + D13 at 300: 844.7 mm² alone
	rec::BarIndex(Calc(), 2, rec::kMainEnd2) = 0;
	rec::EndMainSpacing(Calc(), 2) = 300.0;
	WriteCheck();
	const long h = FindRow("B", "위    치");
	EXPECT_DOUBLE_EQ(Num("S", h + 13), 2.0 * 960.0);
	EXPECT_NEAR(Num("S", h + 16), 2.0 * 126.7 * 1000.0 / 300.0, 1e-9);
	// With the bottom main bars (16 + 16 at 125) the end passes.
	EXPECT_EQ(At("X", h + 13), "O.K");
	EXPECT_NE(At("W", h + 13).find("일반부"), std::string::npos) << At("W", h + 13);
	// Without them it would not: bottom bars D13 at 1000 give 253.4 mm².
	rec::BarIndex(Calc(), 2, rec::kMainGen1) = 0;
	rec::BarIndex(Calc(), 2, rec::kMainGen2) = 0;
	rec::MainSpacing(Calc(), 2) = 1000.0;
	WriteCheck();
	EXPECT_EQ(At("X", h + 13), "N.G");
	EXPECT_EQ(ErrorCells(), "");
}

// The largest bar the deck design offers, D35, provides its own area.
TEST_F(EmpiricalBook, LargestBarProvidesItsArea)
{
	rec::BarIndex(Calc(), 2, rec::kDistGen) = 7;  // the bottom distribution bar, D35
	WriteCheck();
	const long h = FindRow("B", "위    치");
	EXPECT_EQ(At("M", h + 10), "35");
	EXPECT_NEAR(Num("S", h + 10), 956.6 * 1000.0 / 250.0, 1e-9);
	EXPECT_EQ(At("X", h + 9), "O.K");
	EXPECT_EQ(ErrorCells(), "");
}

// A bar without a spacing (not chosen) provides nothing: the row says the
// spacing is missing and the face fails, with no division error.
TEST_F(EmpiricalBook, BarWithoutSpacingProvidesNothing)
{
	rec::DistSpacing(Calc(), 2) = 0.0;  // the bottom distribution bar
	WriteCheck();
	const long h = FindRow("B", "위    치");
	EXPECT_DOUBLE_EQ(Num("S", h + 10), 0.0);
	EXPECT_EQ(At("W", h + 10), "← 간격 입력 없음");
	EXPECT_EQ(At("X", h + 9), "N.G");
	EXPECT_EQ(ErrorCells(), "");
}

TEST_F(EmpiricalBook, CantileverLengthTakesTheSupportWebWithoutCrossBeams)
{
	// A 12 mm web on the first girder.
	CPlateGirderApp* pGir = Bridge()->GetGirder(0);
	pGir->MakeFactChain(1, 2);
	pGir->SetLKPOS(2);
	static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 0))->m_dThick = 12.0;
	ASSERT_DOUBLE_EQ(pGir->GetThickJewon(2, pGir->GetBxOnJijum(0), 0, 0, 0, 1, 1), 12.0);
	const CCalcGeneral general(&dm);
	EXPECT_DOUBLE_EQ(general.GetExperienceCantileverLength(1), 1200.0 - 6.0);

	// Without any cross beam or bracing the web over the first support counts.
	CPtrList none;
	pGir->PressBxList(none, BX_CROSSBEAM_VBRACING);
	CPlateBxFinder finder(pGir);
	ASSERT_EQ(finder.GetBxFirst(BX_CROSSBEAM_VBRACING), nullptr);
	EXPECT_DOUBLE_EQ(general.GetExperienceCantileverLength(1), 1200.0 - 6.0);
	// The sheet shows the length the driver judged: 1.194 < 5 × 0.2389.
	Bridge()->m_dSlab[1] = 238.9;
	RemoveBarrier(0);
	WriteCheck();
	EXPECT_DOUBLE_EQ(Value("LENGTH_LEFT"), 1.194);
	EXPECT_EQ(At("Y", RowOf("LENGTH_LEFT")), "... N.G");
	EXPECT_EQ(general.CheckExperienceDesign(1), 0);
	RestoreBarriers();
}

// ---- the prepared check sheet ----------------------------------------------------

class EmpiricalSheet : public EmpiricalBook
{
protected:
	void SetUp() override
	{
		EmpiricalBook::SetUp();
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("3.4 경험적설계검토"));
	}
	std::string FormulaAt(const char* szCol, long nRow) { return Formula(szCol + std::to_string(nRow)); }
};

TEST_F(EmpiricalSheet, TemplateTakesItsInputsAtTheFixedCells)
{
	// The input cells are empty: the writer's values are the sheet's only inputs.
	for (long r = 4; r <= 8; ++r)
		EXPECT_EQ(At("AL", r), "") << r;
	for (long r : {16, 17})
		for (const char* c : {"M", "S"})
			EXPECT_EQ(At(c, r), "") << c << r;
	const long kBarRows[] = {29, 30, 32, 33, 35, 37, 39, 40, 42};
	for (long r : kBarRows)
	{
		for (const char* c : {"U", "V", "Y"})
			EXPECT_EQ(At(c, r), "") << c << r;
		// Each bar's area follows its own size and spacing.
		const std::string f = FormulaAt("AB", r);
		EXPECT_NE(f.find("V" + std::to_string(r) + "="), std::string::npos) << f;
		EXPECT_NE(f.find("/Y" + std::to_string(r)), std::string::npos) << f;
	}
	EXPECT_EQ(FormulaAt("F", 8), "=AL5");
	EXPECT_EQ(FormulaAt("I", 8), "=AL4");
	for (long r : {16, 17})
	{
		EXPECT_NE(FormulaAt("Z", r).find("M" + std::to_string(r)), std::string::npos);
		EXPECT_NE(FormulaAt("AF", r).find("S" + std::to_string(r)), std::string::npos);
	}
	EXPECT_NE(FormulaAt("M", 10).find("V32"), std::string::npos);
	EXPECT_NE(FormulaAt("M", 10).find("V29"), std::string::npos);
	EXPECT_EQ(FormulaAt("W", 18), "=AL8");
}

TEST_F(EmpiricalSheet, FilledCopyChecksTheSlab)
{
	RemoveBarrier(2);
	ASSERT_TRUE(xl.SheetMoveCopy(0, 0, "3.3 경험적 설계검토"));
	pFloor->WriteEmpiricalDesign();
	xl.Recalculate();
	EXPECT_EQ(At("A", 1), "3.3 경험적 설계법에 의한 바닥판 슬래브계산");
	EXPECT_DOUBLE_EQ(Num("AL", 4), 240.0);
	EXPECT_DOUBLE_EQ(Num("AL", 5), 2850.0);
	EXPECT_DOUBLE_EQ(Num("AL", 6), 60.0);
	EXPECT_DOUBLE_EQ(Num("AL", 7), 50.0);
	EXPECT_EQ(At("M", 16), "(방호책있음)");
	EXPECT_EQ(At("M", 17), "(방호책없음)");
	EXPECT_DOUBLE_EQ(Num("S", 16), 1.2);
	EXPECT_DOUBLE_EQ(Num("S", 17), 1.3);
	// Top main bars 19 and 16 with their one spacing.
	EXPECT_EQ(At("V", 32), "19");
	EXPECT_EQ(At("V", 33), "16");
	EXPECT_DOUBLE_EQ(Num("Y", 32), 125.0);
	EXPECT_DOUBLE_EQ(Num("Y", 33), 125.0);
	EXPECT_EQ(At("U", 29), std::string((const char*)rec::BarGrade(Calc())));
	EXPECT_EQ(At("V", 42), "16");

	// The template's checks over those inputs.
	EXPECT_DOUBLE_EQ(Num("L", 8), 2850.0 / 240.0);
	EXPECT_EQ(At("Q", 8), "... O.K");
	EXPECT_EQ(At("J", 12), "... O.K");
	EXPECT_DOUBLE_EQ(Num("Z", 16), 3.0);
	EXPECT_DOUBLE_EQ(Num("Z", 17), 5.0);
	EXPECT_EQ(At("AF", 16), "... O.K");
	EXPECT_EQ(At("AF", 17), "... O.K");  // 1.3 > 1.2
	EXPECT_NEAR(Num("AB", 29), 198.6 * 1000.0 / 125.0, 1e-9);
	EXPECT_NEAR(Num("AB", 28), 2.0 * 198.6 * 1000.0 / 125.0, 1e-9);
	EXPECT_DOUBLE_EQ(Num("R", 28), 960.0);
	EXPECT_EQ(At("AG", 28), "O.K");
	EXPECT_DOUBLE_EQ(Num("R", 38), 1920.0);
	EXPECT_DOUBLE_EQ(Num("R", 41), 1440.0);
	EXPECT_EQ(ErrorCells(60, 45), "");
	RestoreBarriers();
}

// The prepared sheet admits the limits of its conditions as the centre span
// sheet does: a ratio of 15, a span of 3.6 m and a cantilever of 5 T.
TEST_F(EmpiricalSheet, FilledCopyAdmitsTheLimitsThemselves)
{
	RemoveBarrier(0);
	SetGirderSpacing(3750.0);
	ASSERT_TRUE(xl.SheetMoveCopy(0, 0, "3.3 경험적 설계검토"));
	pFloor->WriteEmpiricalDesign();
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(Num("L", 8), 15.0);
	EXPECT_EQ(At("N", 8), "≤");
	EXPECT_EQ(At("Q", 8), "... O.K");
	EXPECT_DOUBLE_EQ(Num("D", 12), 3.6);
	EXPECT_EQ(At("J", 12), "... O.K");
	EXPECT_EQ(At("M", 16), "(방호책없음)");
	EXPECT_DOUBLE_EQ(Num("AB", 16), 1.2);
	EXPECT_EQ(At("V", 16), "≥");
	EXPECT_EQ(At("AF", 16), "... O.K");
	RestoreBarriers();
}

// The prepared sheet judges the rebar table as the centre span sheet and the
// deck design do: an area equal to the one required passes, a face without
// bars fails, and the slab end counts the bottom bars that run on through it
// beside its own end bars, against twice the bottom requirement.
TEST_F(EmpiricalSheet, RebarVerdictsAgreeWithTheCentreSpanSheet)
{
	struct Case
	{
		const char* szName;
		double dThick;          // slab thickness T, mm
		int nBottom;            // bottom main bars (both), size index
		double dBottomSpacing;  // mm
		int nEnd;               // end-zone main bars (both), size index
		double dEndSpacing;     // mm
		int nEndDist;           // end-zone distribution bar, size index
		const char* szBottom;   // verdicts: bottom main, end main, end distribution
		const char* szEnd;
		const char* szEndDist;
	};
	const Case cases[] = {
	    // 16 + 16 at 331 give 1,200 mm², exactly 0.4 % of 1,000 × 300; the
	    // end's D19 + D19 at 125 give 4,584 mm² of the 2,400 it needs.
	    {"area equal to the requirement", 300.0, 1, 331.0, 2, 125.0, 1, "O.K", "O.K", "O.K"},
	    // End bars D13 + D13 at 300 (844.7 mm²) and the bottom bars 16 + 16 at
	    // 125 (3,177.6 mm²) running through: 4,022.3 of 1,920 mm².
	    {"end with the bottom bars through it", 240.0, 1, 125.0, 0, 300.0, 1, "O.K", "O.K", "O.K"},
	    // D13 + D13 at 1,000 below: 253.4 + 844.7 mm² fall short of 1,920.
	    {"end short with the bottom bars", 240.0, 0, 1000.0, 0, 300.0, 1, "N.G", "N.G", "O.K"},
	    // No end distribution bar: the bottom distribution D13 at 250 (506.8
	    // mm²) alone stays below 2 × 720.
	    {"end distribution without its bar", 240.0, 1, 125.0, 2, 125.0, 8, "O.K", "O.K", "N.G"},
	};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.szName);
		Bridge()->m_dSlab[1] = k.dThick;
		CCalcData* p = Calc();
		rec::BarIndex(p, 2, rec::kMainGen1) = k.nBottom;
		rec::BarIndex(p, 2, rec::kMainGen2) = k.nBottom;
		rec::MainSpacing(p, 2) = k.dBottomSpacing;
		rec::BarIndex(p, 2, rec::kMainEnd1) = k.nEnd;
		rec::BarIndex(p, 2, rec::kMainEnd2) = k.nEnd;
		rec::EndMainSpacing(p, 2) = k.dEndSpacing;
		rec::BarIndex(p, 2, rec::kDistEnd) = k.nEndDist;

		// The centre span sheet's verdicts.
		WriteCheck();
		const long h = FindRow("B", "위    치");
		ASSERT_GT(h, kFirstRow);
		EXPECT_EQ(At("X", h + 1), k.szBottom);
		EXPECT_EQ(At("X", h + 13), k.szEnd);
		EXPECT_EQ(At("X", h + 17), k.szEndDist);

		// The prepared sheet's, over the same bars.
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("3.4 경험적설계검토"));
		ASSERT_TRUE(xl.SheetMoveCopy(0, 0, "3.3 경험적 설계검토"));
		pFloor->WriteEmpiricalDesign();
		xl.Recalculate();
		EXPECT_EQ(At("AG", 28), k.szBottom);
		EXPECT_EQ(At("AG", 38), k.szEnd);
		EXPECT_EQ(At("AG", 41), k.szEndDist);
		// The sign beside each verdict reads the same way.
		for (long r : {28, 31, 34, 36, 38, 41})
			EXPECT_EQ(At("AF", r), Num("AB", r) >= Num("R", r) ? "≥" : "<") << r;
		// The end rows name the bottom bars' part of their sum.
		EXPECT_NEAR(Num("AB", 38), Num("AB", 28) + Num("AB", 39) + Num("AB", 40), 1e-9);
		EXPECT_NEAR(Num("AB", 41), Num("AB", 34) + Num("AB", 42), 1e-9);
		EXPECT_NE(At("H", 40).find("일반부"), std::string::npos) << At("H", 40);
		EXPECT_NE(At("M", 42).find("일반부"), std::string::npos) << At("M", 42);
		EXPECT_EQ(ErrorCells(60, 45), "");
	}
}

// Condition ⑨ of the prepared sheet judges the project's concrete against
// the 27 MPa the empirical design asks, as the centre span sheet does; the
// limit itself passes, a missing strength fails.
TEST_F(EmpiricalSheet, ConcreteStrengthAgainstTwentySevenMegapascals)
{
	struct Case
	{
		double dFck;
		const char* szSign;
		const char* szVerdict;
	};
	const Case cases[] = {{24.0, "<", "... N.G"}, {27.0, "≥", "... O.K"}, {30.0, "≥", "... O.K"}, {0.0, "<", "... N.G"}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.dFck);
		Calc()->m_dFck = k.dFck;
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("3.4 경험적설계검토"));
		ASSERT_TRUE(xl.SheetMoveCopy(0, 0, "3.3 경험적 설계검토"));
		pFloor->WriteEmpiricalDesign();
		xl.Recalculate();
		EXPECT_EQ(At("AE", 8), "콘크리트강도 (fck)");
		EXPECT_DOUBLE_EQ(Num("AL", 8), k.dFck);
		EXPECT_EQ(At("AO", 8), "MPa");
		EXPECT_EQ(At("D", 18), "콘크리트의 28일 압축강도는 27 MPa 이상");
		EXPECT_DOUBLE_EQ(Num("W", 18), k.dFck);
		EXPECT_DOUBLE_EQ(Num("Z", 18), 27.0);
		EXPECT_EQ(At("Y", 18), k.szSign);
		EXPECT_EQ(At("AF", 18), k.szVerdict);
		// The cantilever rows keep their cells.
		EXPECT_EQ(At("M", 16), "(방호책있음)");
		EXPECT_DOUBLE_EQ(Num("S", 17), 1.3);
		EXPECT_EQ(ErrorCells(60, 45), "");
	}
}

TEST_F(EmpiricalSheet, TitleAndSizesOutOfTheTable)
{
	struct Case
	{
		const char* szSheet;
		const char* szTitle;
	};
	const Case cases[] = {
	    {"3.4 경험적 설계검토", "3.4 경험적 설계법에 의한 바닥판 슬래브계산"},
	    {"설계검토", "경험적 설계법에 의한 바닥판 슬래브계산"},
	};
	rec::EmpTopIndex(Calc(), 1) = 8;  // the second top main bar
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.szSheet);
		ASSERT_TRUE(xl.SheetMoveCopy(0, 0, k.szSheet));
		pFloor->WriteEmpiricalDesign();
		xl.Recalculate();
		EXPECT_EQ(At("A", 1), k.szTitle);
		EXPECT_EQ(At("V", 33), "");
		EXPECT_DOUBLE_EQ(Num("AB", 33), 0.0);
		EXPECT_EQ(ErrorCells(60, 45), "");
	}
}

// ---- LibreOffice's recalculation of the same book ---------------------------------

// Every used cell of the three sheets as Tabwerk computed it and as
// LibreOffice computes it again on loading the saved book: the same texts,
// numbers to the decimals the sheet shows, and no error value.
TEST_F(EmpiricalSheet, LibreOfficeComputesWhatTabwerkComputed)
{
	CCalcData* p = Calc();
	rec::WidthUnit(p, 2) = 1000.0;
	rec::PerimeterInner(p) = 0.0045;
	for (int i = 0; i < 2; ++i)
	{
		rec::ISupText(p, i) = i == 0 ? "19" : "16";
		rec::ISupSpacing(p, i) = 125.0;
	}
	ASSERT_TRUE(xl.SheetMoveCopy(0, 0, "3.4 경험적 설계검토"));
	pFloor->WriteEmpiricalDesign();
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("3.3 중앙지간부"));
	pFloor->ResetItemLabels();
	pFloor->WriteEmpiricalSectionCheck();
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("3.5 지점부 바닥판검토"));
	pFloor->WriteSupportRebarRatio();
	xl.Recalculate();
	ASSERT_TRUE(xl.DeleteSheetNotUsed([] {
		CStringArray keep;
		for (const char* s : {"3.4 경험적 설계검토", "3.3 중앙지간부", "3.5 지점부 바닥판검토"})
			keep.Add(s);
		return keep;
	}()));

	velmo_test::ScratchDir scratch{"deck-empirical-lo"};
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "deck.xlsx").c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "deck.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	long nCompared = 0;
	for (const char* szSheet : {"3.4 경험적 설계검토", "3.3 중앙지간부", "3.5 지점부 바닥판검토"})
	{
		SCOPED_TRACE(szSheet);
		ASSERT_TRUE(xl.SetActiveSheet(szSheet));
		const auto rows = report_test::ReadCsv(scratch.Path() / "out" / (std::string("deck-") + szSheet + ".csv"));
		ASSERT_GT(rows.size(), 10u) << log;
		EXPECT_EQ(ErrorCells(80, 45), "");
		for (int r = 0; r < 80; ++r)
			for (int c = 0; c < 45; ++c)
			{
				const CXLValue v = xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), r, c);
				const std::string lo = r < (int)rows.size() && c < (int)rows[r].size() ? rows[r][c] : std::string();
				if (v.IsNumber())
				{
					// The decimals LibreOffice shows bound the difference.
					const size_t dot = lo.find('.');
					const double tol = 0.5 * std::pow(10.0, -(dot == std::string::npos ? 0.0 : double(lo.size() - dot - 1)));
					EXPECT_NEAR(std::atof(lo.c_str()), v.m_dNumber, tol * 1.0001) << "row " << r + 1 << " col " << c + 1;
					++nCompared;
				}
				else if (v.IsText())
				{
					EXPECT_EQ(lo, std::string((const char*)xl.GetXL(r, c))) << "row " << r + 1 << " col " << c + 1;
					++nCompared;
				}
			}
	}
	EXPECT_GT(nCompared, 300);
}

// ---- the driver's choice of sheets ------------------------------------------------

struct SilentOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

TEST_F(EmpiricalBook, DriverNamesTheEmpiricalSheetByTheCantilevers)
{
	dm.GetOwnGlobalOption()->SetSlabCentDesignMethod(1);
	AfxMessageBoxHandler old = AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	velmo_test::ScratchDir scratch{"deck-empirical"};
	SilentOwner owner;
	struct Case
	{
		double dLeft;  // overhang; the right one stays 1,300 (> 3 T)
		std::vector<std::string> sheets;
	};
	const Case cases[] = {
	    {1200.0, {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 경험적 설계검토", "3.4 지점부 바닥판검토"}},
	    {700.0,
	     {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부", "3.3 중앙지간부", "3.4 경험적 설계검토", "3.5 지점부 바닥판검토"}},
	};
	int n = 0;
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.dLeft);
		SetOverhang(true, k.dLeft);
		const std::filesystem::path path = scratch.Path() / ("part1-" + std::to_string(n++) + ".xlsx");
		CVelmoOutExcel* p = pStd->GetVelmoOutExcel();
		CDWordArray arr;
		arr.Add(1);
		p->m_bSplitBooks = 0;
		p->m_strBookFile[0] = path.c_str();
		p->SetRunChoice(0, arr, 0);
		p->Abort(FALSE);
		ASSERT_TRUE(p->Begin(&owner, WM_REPORT_PROGRESS));
		p->WaitForWork();
		ASSERT_EQ(p->GetResult(), 0u);
		std::vector<std::string> chapter;
		for (const std::string& s : report_test::SheetNames(path))
			if (s.rfind("3.", 0) == 0)
				chapter.push_back(s);
		EXPECT_EQ(chapter, k.sheets);
	}
	AfxSetMessageBoxHandler(old);
}

}  // namespace deck_empirical
