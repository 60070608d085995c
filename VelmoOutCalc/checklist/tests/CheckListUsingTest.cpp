// Item 12: the expansion joints of both bridge ends in the fixed cells of
// the check-list template's own sheet.

#include "VelmoOutCalc/checklist/XLCheckListUsing.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace checklist_using
{
// Every cell the sheet writes, start row and end row.
const std::vector<std::pair<const char*, int>>& WrittenCells()
{
	static const std::vector<std::pair<const char*, int>> k = {
	    {"C", 6},   {"E", 6},   {"I", 6},   {"M", 6},   {"P", 6},   {"S", 6},   {"V", 6},  {"Y", 6},
	    {"AB", 6},  {"AH", 6},  {"AK", 6},  {"AN", 6},  {"E", 14},  {"I", 14},  {"M", 14}, {"S", 14},
	    {"AM", 14}, {"AI", 14}, {"I", 20},  {"AI", 20}, {"AM", 20}};
	return k;
}

int ColumnIndex(const std::string& s)
{
	int n = 0;
	for (char ch : s)
		n = n * 26 + (ch - 'A' + 1);
	return n - 1;
}

class CheckListExpansionJoint : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		// The records are given by hand: with no bearing fixed there is no
		// fixed point to measure from, and the design keeps their lengths.
		SetBearings(1);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pWriter = pStd->GetXLCheckListUsing();
		ASSERT_TRUE(xl.OpenXL("CalcbookCheck.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("12. 신축이음검토"));
		pWriter->m_pXL = &xl;
	}

	// The two ends as the input step makes them: lengths and girder end in
	// mm, extras given on the first side unless a case clears them.
	void GiveJoints(double dExtraStt1 = 0.5, double dExtraStt2 = 0.0)
	{
		CDesignExpansionJoint* p = calc->GetDesignExpansionJoint();
		p->RemoveAll();
		CExpansionJointData d;
		d.m_strName = "A1";
		d.m_strModel = "A%dB";
		d.m_dLength1 = 0.0;
		d.m_dLength2 = 45000.0;
		d.m_dGirderEnd = 400.0;
		d.m_dJointGapMin = 40.0;
		d.m_dJointGapMax = 80.0;
		d.m_dMoveAllow = 100.0;
		d.m_dExtra1 = dExtraStt1;
		d.m_dExtra2 = dExtraStt2;
		p->InsertBridge(d);
		d.m_strName = "A2";
		d.m_strModel = "M-120";
		d.m_dLength1 = 55000.0;
		d.m_dLength2 = 0.0;
		d.m_dGirderEnd = 350.0;
		d.m_dExtra1 = 0.0;
		d.m_dExtra2 = 0.0;
		p->InsertBridge(d);
	}

	// Every bearing of the bridge to one direction code.
	void SetBearings(BYTE nDir)
	{
		CDararIzidurApp* pBridge = dm.GetBridge();
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
				pBridge->GetGirder(g)->GetShoe(j)->SetDir(nDir);
	}

	std::string Shown(const char* sz) { return std::string(xl.GetXL(sz)); }
	std::string Shown(const char* szCol, int nRow)
	{
		return Shown((std::string(szCol) + std::to_string(nRow)).c_str());
	}
	const CXLSheet& Sheet() { return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()); }
	// The top-left cell of the merged block holding (r, c), 0-based.
	std::pair<int, int> BlockStart(int r, int c)
	{
		for (const CXLRect& m : Sheet().m_Merges)
			if (m.Contains(r, c))
				return {m.m_nRow1, m.m_nCol1};
		return {r, c};
	}

	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLCheckListUsing* pWriter = nullptr;
	CXLControl xl;
};

TEST_F(CheckListExpansionJoint, WritesBothEndsInTheirRowsAsMetresAndMillimetres)
{
	GiveJoints();
	pWriter->WriteExpansionJointCheck();
	const CExpansionJointData* pStt = calc->GetDesignExpansionJoint()->GetExpansionJointData(0);
	ASSERT_NE(pStt, nullptr);
	// The design ran before the sheet was written: its values are the sheet's.
	EXPECT_GT(pStt->m_dResult[2], 0.0);
	CString strDelta;
	strDelta.Format("%.3f", pStt->m_dResult[2]);

	const std::pair<const char*, const char*> kExpected[] = {
	    {"C6", "A1"},         {"E6", "0.000"},   {"I6", "45.000"},  {"AK6", "400.000"}, {"AN6", "100.000"},
	    {"M6", strDelta},     {"E14", "A%dB"},   {"M14", "40.000"}, {"S14", "80.000"},  {"C7", "A2"},
	    {"E7", "55.000"},     {"I7", "0.000"},   {"AK7", "350.000"}, {"E15", "M-120"},  {"AH6", "O.K"},
	    {"AM14", "-"},        {"I20", "-"},      {"A6", "시점"},     {"A7", "종점"}};
	for (const auto& [szCell, szText] : kExpected)
		EXPECT_EQ(Shown(szCell), szText) << szCell;
}

// A joint moves with the bridge as it stands, whatever length its record
// kept from the input step: from the fixed bearing (the second support) to
// the girder end at the joint, the girder end G = 200 mm beyond the end
// bearing included, and each end shows that G as its girder end (AK), not
// the 400 and 350 its record kept.  The bridge is straight and square, so
// every girder gives the spans and G.
TEST_F(CheckListExpansionJoint, TheLengthsRunFromTheFixedBearingToTheGirderEnds)
{
	GiveJoints();
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_GE(pBridge->m_nQtyJigan, 2);
	SetBearings(3);
	pBridge->GetGirder(0)->GetShoe(1)->SetDir(0);
	double dAfter = 0.0;
	for (long i = 1; i < pBridge->m_nQtyJigan; ++i)
		dAfter += pBridge->m_dLengthJigan[i];
	const double dStt = pBridge->m_dLengthJigan[0] + 200.0, dEnd = dAfter + 200.0;
	pWriter->WriteExpansionJointCheck();
	const CExpansionJointData* pStt = calc->GetDesignExpansionJoint()->GetExpansionJointData(0);
	const CExpansionJointData* pEnd = calc->GetDesignExpansionJoint()->GetExpansionJointData(1);
	EXPECT_NEAR(pStt->m_dLength1 + pStt->m_dLength2, dStt, 1e-6);
	EXPECT_NEAR(pEnd->m_dLength1 + pEnd->m_dLength2, dEnd, 1e-6);
	CString s;
	s.Format("%.3f", dStt * 0.001);
	EXPECT_EQ(Shown("I6"), (LPCTSTR)s);
	s.Format("%.3f", dEnd * 0.001);
	EXPECT_EQ(Shown("E7"), (LPCTSTR)s);
	EXPECT_NEAR(pStt->m_dGirderEnd, 200.0, 1e-6);
	EXPECT_NEAR(pEnd->m_dGirderEnd, 200.0, 1e-6);
	EXPECT_EQ(Shown("AK6"), "200.000");
	EXPECT_EQ(Shown("AK7"), "200.000");
	// Δt = 1.2e-5 × 60 × L at the start (the design's α without calculation data).
	const double dAlpha = calc->GetDesignExpansionJoint()->GetAlpha();
	EXPECT_NEAR(pStt->m_dResult[0], dAlpha * 60.0 * dStt, 1e-9);
}

// The check list moves a joint with α and εs of the calculation data, as
// the report's chapter 11 does, not with the design's defaults (or with
// whatever the chapter left in the design when it ran first).
TEST_F(CheckListExpansionJoint, MovementsTakeTheCalculationDataExpansionAndShrinkage)
{
	GiveJoints();
	dm.GetCalcData()->m_dConcConst[0] = 27e-5;  // εs
	dm.GetCalcData()->m_dConcConst[1] = 1.0e-5;  // α
	calc->GetDesignExpansionJoint()->SetMaterial(3e-5, 50e-5);
	pWriter->WriteExpansionJointCheck();
	const CExpansionJointData* pStt = calc->GetDesignExpansionJoint()->GetExpansionJointData(0);
	ASSERT_NE(pStt, nullptr);
	// L = 45 m: Δt = 1.0e-5 × 60 × 45,000, Δs = 27e-5 × 45,000 × 0.5.
	EXPECT_NEAR(pStt->m_dResult[0], 27.0, 1e-9);
	EXPECT_NEAR(pStt->m_dResult[1], 6.075, 1e-9);
	EXPECT_EQ(Shown("Y6"), "27.000");
	EXPECT_EQ(Shown("AB6"), "6.075");
}

TEST_F(CheckListExpansionJoint, DashesReplaceTheValuesOfAnEndWithoutExtras)
{
	struct Case
	{
		double dExtra1, dExtra2;
		bool bDash;
	};
	const Case kCases[] = {{0.0, 0.5, false}, {0.5, 0.0, false}, {0.0, 0.0, true}, {-0.0, 0.0, true}};
	for (const Case& k : kCases)
	{
		ASSERT_TRUE(xl.OpenXL("CalcbookCheck.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("12. 신축이음검토"));
		GiveJoints(k.dExtra1, k.dExtra2);
		pWriter->WriteExpansionJointCheck();
		// AM14 holds "결과 8", which the design does not compute: a dash
		// with or without extras.
		EXPECT_EQ(Shown("AM14"), "-");
		const char* szStt[] = {"AI14", "AI20", "AM20"};
		for (const char* sz : szStt)
			EXPECT_EQ(Shown(sz) == "-", k.bDash) << sz << " extras " << k.dExtra1 << ", " << k.dExtra2;
		// The end has no extras in every case.
		for (const char* sz : {"AI15", "AM15", "AI21", "AM21"})
			EXPECT_EQ(Shown(sz), "-") << sz;
		// The values beside the dashed ones stay, the verdicts too.
		EXPECT_EQ(Shown("AH6"), "O.K");
		EXPECT_EQ(Shown("AH7"), "O.K");
		EXPECT_EQ(Shown("AK6"), "400.000");
		EXPECT_EQ(Shown("AK7"), "350.000");
	}
}

// "결과 8" to "결과 10" are slots the joint design does not compute: they
// show "-" at both ends, extras given or not, never a 0.000 that reads as a
// computed value; the designed values beside them stay numbers.
TEST_F(CheckListExpansionJoint, ResultsTheDesignDoesNotComputeShowADash)
{
	for (double dExtra : {0.5, 0.0})
	{
		SCOPED_TRACE(dExtra);
		ASSERT_TRUE(xl.OpenXL("CalcbookCheck.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("12. 신축이음검토"));
		GiveJoints(dExtra, 0.0);
		pWriter->WriteExpansionJointCheck();
		for (const char* sz : {"I14", "I15", "I20", "I21", "AM14", "AM15"})
			EXPECT_EQ(Shown(sz), "-") << sz;
		EXPECT_EQ(Shown("AB6"), "6.075");
		EXPECT_EQ(Shown("M14"), "40.000");
		EXPECT_EQ(Shown("S15"), "80.000");
	}
}

// Each end is judged on the sheet as the report's chapters 11 judge it: the
// precise Δ = 1.2(Δt + Δs) in V, the simplified Δ = 1.2Δt in AH, each
// against the joint's allowable movement.
TEST_F(CheckListExpansionJoint, EachEndShowsThePreciseAndTheSimplifiedVerdict)
{
	GiveJoints();
	pWriter->WriteExpansionJointCheck();
	const CExpansionJointData d = *calc->GetDesignExpansionJoint()->GetExpansionJointData(1);
	const double dPrecise = d.m_dResult[2], dSimple = d.m_dResult[3];
	ASSERT_GT(dPrecise, dSimple);
	struct Case
	{
		double dAllow;
		const char* szPrecise;
		const char* szSimple;
	};
	const Case kCases[] = {{dPrecise, "O.K", "O.K"},
	                       {0.5 * (dPrecise + dSimple), "N.G", "O.K"},
	                       {0.5 * dSimple, "N.G", "N.G"},
	                       {0.0, "N.G", "N.G"}};  // no allowable: not checked
	for (const Case& k : kCases)
	{
		ASSERT_TRUE(xl.OpenXL("CalcbookCheck.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("12. 신축이음검토"));
		calc->GetDesignExpansionJoint()->GetExpansionJointData(1)->m_dMoveAllow = k.dAllow;
		pWriter->WriteExpansionJointCheck();
		EXPECT_EQ(Shown("V5"), "판정(정밀)");
		EXPECT_EQ(Shown("AH4"), "판정(간이)");
		EXPECT_EQ(Shown("V7"), k.szPrecise) << k.dAllow;
		EXPECT_EQ(Shown("AH7"), k.szSimple) << k.dAllow;
		// The same verdicts as the report's chapters.
		EXPECT_EQ(Shown("V7"), std::string(calc->GetDesignExpansionJoint()->GetCheckSuccess(1)));
		EXPECT_EQ(Shown("AH7"), std::string(calc->GetDesignExpansionJoint()->GetSimpleCheckSuccess(1)));
		EXPECT_EQ(Shown("V6"), "O.K");
	}
}

// An end without an allowable movement is not checked: its allowable cells
// say so instead of showing a 0 it would be read against.
TEST_F(CheckListExpansionJoint, AnEndWithoutAnAllowableMovementShowsItMissing)
{
	GiveJoints();
	calc->GetDesignExpansionJoint()->GetExpansionJointData(1)->m_dMoveAllow = 0.0;
	pWriter->WriteExpansionJointCheck();
	EXPECT_EQ(Shown("S6"), "100.000");
	EXPECT_EQ(Shown("AN6"), "100.000");
	EXPECT_EQ(Shown("S7"), "미입력");
	EXPECT_EQ(Shown("AN7"), "미입력");
}

TEST_F(CheckListExpansionJoint, ADesignWithoutBothEndsLeavesTheLabelsAlone)
{
	CDesignExpansionJoint* p = calc->GetDesignExpansionJoint();
	p->RemoveAll();
	CExpansionJointData d;
	d.m_strName = "A1";
	d.m_dLength1 = 45000.0;
	p->InsertBridge(d);
	pWriter->WriteExpansionJointCheck();
	EXPECT_EQ(Shown("A1"), "12. 신축이음검토");
	EXPECT_EQ(Shown("C6"), "");
	EXPECT_EQ(Shown("E6"), "");
	EXPECT_EQ(Shown("C7"), "");
}

// Every address the writer fills lies in an outlined block whose column
// carries a label in the header line just above its table.
TEST_F(CheckListExpansionJoint, EveryWrittenCellIsLabelledAndOutlined)
{
	for (const auto& [szCol, nRow] : WrittenCells())
		for (int nOffset = 0; nOffset < 2; ++nOffset)
		{
			const int r = nRow + nOffset - 1;
			const int c = ColumnIndex(szCol);
			const CXLStyle* pStyle = report_test::CellStyle(xl, r, c);
			ASSERT_NE(pStyle, nullptr) << szCol << r + 1;
			for (int nEdge = 0; nEdge < 4; ++nEdge)
				EXPECT_TRUE(pStyle->m_nBorder[nEdge] && *pStyle->m_nBorder[nEdge] != 0)
				    << szCol << r + 1 << " edge " << nEdge;
			// The header line right above the table, or the block reaching
			// down into it, names the value.
			const auto [r0, c0] = BlockStart(nRow - 2, c);
			EXPECT_FALSE(std::string(xl.GetXL(r0, c0)).empty()) << szCol << r + 1 << " has no label above it";
			// The written cell begins its own block, so a value never lands
			// inside a neighbour's merged cell.
			EXPECT_EQ(BlockStart(r, c), std::make_pair(r, c)) << szCol << r + 1;
		}
}

// The template's sheet stands one page across at full size: A..AP on
// 3.5-character columns were 945 pt, printed at 55 % (42 % as LibreOffice
// lays them out).  Its columns are now as wide as each block's label and
// value need, and the sheet prints across; every label of a block and every
// value written fits its block, as a spreadsheet draws 굴림체 (a Hangul
// character one em, others half) and as LibreOffice draws DejaVu Sans on
// its wider columns.
TEST_F(CheckListExpansionJoint, TheSheetPrintsAcrossAtFullSizeWithEveryTextInItsBlock)
{
	GiveJoints();
	pWriter->WriteExpansionJointCheck();
	const CXLSheet& sheet = Sheet();
	EXPECT_TRUE(sheet.m_bLandscape);
	EXPECT_LE(report_test::UsedWidth(sheet), sheet.GetPrintWidth());
	EXPECT_LE(report_test::ShownWidth(sheet), sheet.GetPrintWidth());

	auto ems = [](const std::string& s, bool bDejaVu) {
		double d = 0.0;
		for (size_t i = 0; i < s.size();)
		{
			const unsigned char ch = static_cast<unsigned char>(s[i]);
			const size_t n = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
			const bool bWide = n >= 3;  // Hangul
			d += bWide ? 1.0 : bDejaVu ? report_test::NarrowGlyphEm(static_cast<char>(ch)) : 0.5;
			i += n;
		}
		return d;
	};
	int nBlocks = 0;
	for (const CXLRect& m : sheet.m_Merges)
	{
		const std::string text(xl.GetXL(m.m_nRow1, m.m_nCol1));
		if (text.empty())
			continue;
		++nBlocks;
		double dPoints = 0.0;
		for (int c = m.m_nCol1; c <= m.m_nCol2; ++c)
			dPoints += sheet.GetColumnWidthPoints(c);
		const std::string where = std::string(CXLControl::GetCellStr(m.m_nRow1, m.m_nCol1)) + " \"" + text + "\"";
		EXPECT_LE(ems(text, false) * 9.0 + 2.0, dPoints) << where;
		EXPECT_LE(ems(text, true) * 9.0 + 2.0, dPoints / 0.75) << where;
	}
	EXPECT_GT(nBlocks, 40);
	// A movement of three figures before the point shows in the narrowest
	// value block.
	EXPECT_TRUE(report_test::NumberShows(xl, 5, ColumnIndex("M"), "155.634"));
	EXPECT_TRUE(report_test::NumberShows(xl, 5, ColumnIndex("AK"), "501.615"));
}

}  // namespace checklist_using
