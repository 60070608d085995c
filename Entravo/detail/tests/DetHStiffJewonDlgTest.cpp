// Step 30026 on the sample bridge: reading segments from the panel records,
// defaults by support height, the ratio table and fixed upper depths, the
// end gaps at stiffeners, rounding and minimum lengths, the segment tools
// and the checks on typed values.
#include "Entravo/detail/tests/StiffenerStepFixture.h"

#include "Entravo/detail/HStiffOptions.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/girder/RangePress.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateSplice.h"
#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace stiff_step_test;

namespace hstiff_step_test
{
// The girder's panel-start Bx holding a record.
std::vector<CWebHStiff*> Records(StiffProject& p, long g)
{
	std::vector<CWebHStiff*> v;
	for (CPlateBasicIndex* b : p.Bx(g, CDetHStiffJewonDlg::kPanelStart))
		if (CWebHStiff* h = b->GetWebHStiff())
			v.push_back(h);
	return v;
}

std::vector<std::string> Column(CGridCtrl& g, long nG, int c)
{
	std::vector<std::string> v;
	for (int k = 1; k < CDetHStiffJewonDlg::kRowsPerGirder; ++k)
		v.push_back((LPCTSTR)g.GetTextMatrix(CDetHStiffJewonDlg::kRowsPerGirder * (int)nG + 1 + k, c));
	return v;
}

// Supports of girder g as high (without flanges) as dHeight.
void SetSupportHeight(StiffProject& p, long g, double dHeight)
{
	CPlateGirderApp* pGir = p.Girder(g);
	const double dFlanges = pGir->m_dHeightOnJijum[0] - pGir->GetHeightGirderByJijum(0, 1);
	for (long j = 0; j <= p.Bridge()->m_nQtyJigan; ++j)
		pGir->m_dHeightOnJijum[j] = dHeight + dFlanges;
}
}  // namespace hstiff_step_test
using namespace hstiff_step_test;

TEST(DetHStiffJewonDlg, AProjectNeverAppliedShowsOneSegmentOfTheFallbackValues)
{
	StiffProject p(30024);
	for (long g = -1; g < p.Bridge()->GetGirdersu(); ++g)
		p.Girder(g)->MakeWebStiff(0);
	p.Girder(2)->m_nStiffSide = 2;
	p.pH->SetDataInit();
	CGridCtrl& g = p.pH->GetGrid();
	ASSERT_EQ(g.GetColumnCount(), 2);
	ASSERT_EQ(g.GetRowCount(), 6 * 4 + 1);
	EXPECT_EQ(Column(g, 0, 1), (std::vector<std::string>{"양측", "1", "2", "150", "12"}));
	EXPECT_EQ(Column(g, 2, 1), (std::vector<std::string>{"우측", "1", "2", "150", "12"}));
	// Girders are named from the project's first girder number.
	CString sTitle;
	sTitle.Format("간격    (G%ld)", p.Bridge()->GetNumberStartGirder() + 1);
	EXPECT_EQ(g.GetTextMatrix(1, 0), sTitle);
	// The one segment runs the whole girder and its length cell is locked.
	EXPECT_NEAR(p.pH->GetEndStation(1, 1), p.Girder(0)->GetSSS(OFF_END_GIRDER), 1.0);
	EXPECT_NE(g.GetItemState(1, 1) & GVIS_READONLY, 0);
	EXPECT_EQ(g.GetItemBkColour(1, 1), CDetHStiffJewonDlg::kReadOnly);
	EXPECT_EQ(g.GetItemBkColour(3, 1), CDetHStiffJewonDlg::kEditable);
}

TEST(DetHStiffJewonDlg, DefaultsGiveTwoLowerRowsOnlyAboveTwoAndAHalfMetres)
{
	StiffProject p(30026);
	SetSupportHeight(p, 0, 2500.0);
	SetSupportHeight(p, 1, 2501.0);
	ASSERT_DOUBLE_EQ(p.Girder(0)->GetHeightMaxByJijum(), 2500.0);
	p.pH->SetDataDefault();
	CGridCtrl& g = p.pH->GetGrid();
	EXPECT_EQ(Column(g, 0, 1)[2], "1");
	EXPECT_EQ(Column(g, 1, 1)[2], "2");
	EXPECT_EQ(Column(g, 1, 1)[3], "150");
	EXPECT_EQ(Column(g, 1, 1)[4], "12");
	const CDararIzidurApp& b = *p.Bridge();
	EXPECT_EQ(b.m_cValueL6[1], 50);
	EXPECT_EQ(b.m_dValueJ[2], 130.0);
	// Applied at once: every panel of girder 2 has its record with 1 + 2 rows.
	const std::vector<CWebHStiff*> recs = Records(p, 1);
	ASSERT_EQ(recs.size(), p.Bx(1, CDetHStiffJewonDlg::kPanelStart).size());
	EXPECT_EQ(recs[5]->GetTotalDansu(TRUE, TRUE), 1);
	EXPECT_EQ(recs[5]->GetTotalDansu(FALSE, TRUE), 2);
}

TEST(DetHStiffJewonDlg, RowHeightsFollowTheRatioTable)
{
	struct Case
	{
		long nUpper, nLower;
		double v[6];
	};
	const Case cases[] = {
	    {1, 1, {0.20, 0, 0, 0.80, 0, 0}},
	    {2, 2, {0.14, 0.36, 0, 0.64, 0.86, 0}},
	    {3, 3, {0.14, 0.26, 0.40, 0.60, 0.74, 0.86}},
	    {0, 0, {0, 0, 0, 0, 0, 0}},
	    // Counts beyond the table place nothing (never the lower flange).
	    {4, 5, {0, 0, 0, 0, 0, 0}},
	};
	for (const Case& c : cases)
		for (long i = 0; i < 6; ++i)
			EXPECT_NEAR(CDetHStiffJewonDlg::RowRatio(i, c.nUpper, c.nLower), c.v[i], 1e-12)
			    << c.nUpper << "/" << c.nLower << " row " << i;
}

TEST(DetHStiffJewonDlg, FixedUpperDepthsReplaceTheRatios)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	g.SetTextMatrix(3, 1, "3");
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_CHECK_FIXED_UPPER, 1);
	p.Click(p.pH, CDetHStiffJewonDlg::IDC_CHECK_FIXED_UPPER);
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_FIXED_1, "200");
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_FIXED_2, "400");
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_FIXED_3, "0");
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_MIN_LENGTH, "0");
	p.pH->OnButtonApply();
	const CWebHStiff* h = Records(p, 0)[4];
	EXPECT_EQ(h->GetTotalDansu(TRUE, TRUE), 3);
	EXPECT_EQ(h->m_dHeight[0][0], 200.0);
	EXPECT_EQ(h->m_dHeight[0][1], 400.0);
	EXPECT_EQ(h->m_dHeight[0][2], 0.0);
	EXPECT_EQ(p.Bridge()->m_cValueH9, 1);
	EXPECT_EQ(p.Bridge()->m_dValueL8[1], 400.0);
}

TEST(DetHStiffJewonDlg, StiffenersStopClearOfTheVerticalStiffeners)
{
	StiffProject p(30026);
	for (long g = -1; g < 4; ++g)
		p.Girder(g)->GetSangse()->m_dHStiffDetail[0] = 35.0;
	for (long g = 0; g < 4; ++g)
		for (CPlateBasicIndex* b : p.Bx(g, BX_VSTIFF))
			b->GetSection()->GetVStiff()->m_dThick[0] = b->GetSection()->GetVStiff()->m_dThick[1] = 12.0;
	p.pH->OnButtonApply();
	// A panel between two stiffeners in the middle of the first span.
	const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelEnd);
	const size_t k = 6;
	ASSERT_TRUE(bx[k]->IsState(BX_VSTIFF) && bx[k + 1]->IsState(BX_VSTIFF));
	const CWebHStiff* h = bx[k]->GetWebHStiff();
	ASSERT_NE(h, nullptr);
	ASSERT_NE(h->m_dHeight[0][3], 0.0);
	CPlateGirderApp* pGir = p.Girder(0);
	EXPECT_NEAR(pGir->GetLengthDimType(bx[k]->GetStation(), h->m_dSttSta[0][3], 0.0, TRUE, 0), 41.0, 0.5);
	EXPECT_NEAR(pGir->GetLengthDimType(h->m_dEndSta[0][3], bx[k + 1]->GetStation(), 0.0, TRUE, 0), 41.0, 0.5);
}

TEST(DetHStiffJewonDlg, AJackupFlagWithoutItsRecordKeepsTheStopAtTheVerticalStiffener)
{
	StiffProject p(30026);
	for (long g = -1; g < 4; ++g)
		p.Girder(g)->GetSangse()->m_dHStiffDetail[0] = 35.0;
	for (long g = 0; g < 4; ++g)
		for (CPlateBasicIndex* b : p.Bx(g, BX_VSTIFF))
			b->GetSection()->GetVStiff()->m_dThick[0] = b->GetSection()->GetVStiff()->m_dThick[1] = 12.0;
	const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelEnd);
	const size_t k = 6;
	ASSERT_TRUE(bx[k]->IsState(BX_VSTIFF) && bx[k + 1]->IsState(BX_VSTIFF));
	// Both panel ends flagged for a jack-up stiffener that has no record:
	// the vertical stiffeners still stand there.
	for (size_t j : {k, k + 1})
	{
		bx[j]->SetState(BX_JACKUP, TRUE);
		bx[j]->SetObjLinkSeq(LK_JACKUP, -1);
		ASSERT_EQ(bx[j]->GetJackupStiff(), nullptr);
	}
	p.pH->OnButtonApply();
	ASSERT_TRUE(bx[k]->IsState(BX_JACKUP));
	const CWebHStiff* h = bx[k]->GetWebHStiff();
	ASSERT_NE(h, nullptr);
	ASSERT_NE(h->m_dHeight[0][3], 0.0);
	CPlateGirderApp* pGir = p.Girder(0);
	EXPECT_NEAR(pGir->GetLengthDimType(bx[k]->GetStation(), h->m_dSttSta[0][3], 0.0, TRUE, 0), 41.0, 5.0);
	EXPECT_NEAR(pGir->GetLengthDimType(h->m_dEndSta[0][3], bx[k + 1]->GetStation(), 0.0, TRUE, 0), 41.0, 5.0);
}

TEST(DetHStiffJewonDlg, RoundingTrimsTheExcessAndShortStiffenersAreDropped)
{
	StiffProject p(30026);
	p.pH->OnButtonApply();
	CWebHStiff* h = Records(p, 0)[6];
	CPlateGirderApp* pGir = p.Girder(0);
	// One lower row 137 mm long in the middle of its panel.
	const double a = h->m_dSttSta[0][3] + 100.0;
	h->m_dSttSta[0][3] = a;
	h->m_dEndSta[0][3] = pGir->GetStationByActLength(a, 137.0, 0.0);
	const double len = h->GetLength(3, TRUE, 1);
	ASSERT_NEAR(len, 137.0, 0.2);
	p.pH->m_bRounding = 1;
	p.pH->m_nUnit = 0;
	p.pH->m_sMinLength = "130";
	p.pH->TrimStiffeners();
	EXPECT_NE(h->m_dHeight[0][3], 0.0);
	EXPECT_NEAR(h->GetLength(3, TRUE, 1), len - std::fmod(len, 5.0), 0.1);
	EXPECT_NEAR(pGir->GetLengthDimType(a, h->m_dSttSta[0][3], 0.0, TRUE, 0), std::fmod(len, 5.0) / 2, 0.1);
	// Shorter than the minimum length: dropped.
	p.pH->m_sMinLength = "140";
	p.pH->TrimStiffeners();
	EXPECT_EQ(h->m_dHeight[0][3], 0.0);
}

TEST(DetHStiffJewonDlg, PanelsDifferingOnlyInTheirSideReadAsOneSegment)
{
	StiffProject p(30026);
	std::vector<CWebHStiff*> recs = Records(p, 0);
	recs[0]->m_nSide = 1;
	recs[1]->m_nSide = 0;
	recs[1]->m_nTotalDansu[0][1] = recs[1]->m_nTotalDansu[0][0];
	recs[1]->m_nTotalDansu[1][1] = recs[1]->m_nTotalDansu[1][0];
	recs[1]->m_dWidth[1] = recs[1]->m_dWidth[0];
	recs[1]->m_dThick[1] = recs[1]->m_dThick[0];
	// From the 10th panel on two upper rows; all read on their left side.
	for (size_t i = 2; i < recs.size(); ++i)
	{
		recs[i]->m_nSide = 1;
		if (i >= 9)
			recs[i]->m_nTotalDansu[0][0] = 2;
	}
	p.pH->SetDataInit();
	CGridCtrl& g = p.pH->GetGrid();
	ASSERT_EQ(g.GetColumnCount(), 3);
	EXPECT_EQ(Column(g, 0, 1)[0], "좌측");
	EXPECT_EQ(Column(g, 0, 1)[1], "1");
	EXPECT_EQ(Column(g, 0, 2)[1], "2");
	EXPECT_NEAR(p.pH->GetEndStation(1, 1), p.Bx(0, CDetHStiffJewonDlg::kPanelStart)[9]->GetStation(), 1.0);
	// Girders with one segment leave the second column empty.
	EXPECT_EQ(Column(g, 1, 2)[0], "");
}

TEST(DetHStiffJewonDlg, TypedValuesAreKeptWithinWhatTheRulesKnow)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	struct Case
	{
		int r;
		const char* typed;
		const char* kept;
		bool bMessage;
	};
	for (const Case& c : {Case{3, "-2", "0", false}, Case{4, "5", "3", false}, Case{5, "-150", "150", true},
	                      Case{6, "abc", "abc", false}})
	{
		AfxClearRecordedMessages();
		StiffProject::Type(p.pH, g, c.r, 1, c.typed);
		EXPECT_EQ(g.GetTextMatrix(c.r, 1), CString(c.kept)) << c.typed;
		EXPECT_EQ(!p.Messages().empty(), c.bMessage) << c.typed;
	}
	// The offset clearance fits a byte: 300 is refused and 50 kept.
	AfxClearRecordedMessages();
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_OFFSET, "300");
	p.pH->SetDataSave();
	ASSERT_EQ(p.Messages().size(), 1u);
	EXPECT_EQ(p.Messages()[0], "오프셋적용간격은 0 ~ 255 mm 사이의 정수로 입력하십시오.");
	EXPECT_EQ(hstiff_options::OffsetClearance(*p.Bridge()), 50);
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_OFFSET, "255");
	p.pH->SetDataSave();
	EXPECT_EQ(hstiff_options::OffsetClearance(*p.Bridge()), 255);
}

TEST(DetHStiffJewonDlg, LengthOptionsThatAreNoNumberOrNegativeAreRefused)
{
	StiffProject p(30026);
	CDararIzidurApp& b = *p.Bridge();
	hstiff_options::MinLength(b) = 130.0;
	hstiff_options::JackupMinLength(b) = 77.0;
	hstiff_options::FixedDepth(b, 0) = 200.0;
	p.pH->SetDataInit();
	struct Case
	{
		UINT nID;
		const char* typed;
		const char* kept;
	};
	// A minimum length read as 0 would keep stiffeners of any length.
	for (const Case& c : {Case{CDetHStiffJewonDlg::IDC_EDIT_MIN_LENGTH, "13O", "130"},
	                      Case{CDetHStiffJewonDlg::IDC_EDIT_MIN_LENGTH, "", "130"},
	                      Case{CDetHStiffJewonDlg::IDC_EDIT_JACKUP_MIN, "-5", "77"},
	                      Case{CDetHStiffJewonDlg::IDC_EDIT_FIXED_1, "abc", "200"}})
	{
		AfxClearRecordedMessages();
		p.pH->SetDlgItemText((int)c.nID, c.typed);
		p.pH->SetDataSave();
		ASSERT_EQ(p.Messages().size(), 1u) << c.typed;
		EXPECT_EQ(p.Messages()[0], "최소길이, 잭업 최소거리와 상부 보강재 높이는 0 이상의 숫자로 입력하십시오.");
		CString s;
		p.pH->GetDlgItemText((int)c.nID, s);
		EXPECT_EQ(s, CString(c.kept)) << c.typed;
	}
	EXPECT_EQ(hstiff_options::MinLength(b), 130.0);
	EXPECT_EQ(hstiff_options::JackupMinLength(b), 77.0);
	EXPECT_EQ(hstiff_options::FixedDepth(b, 0), 200.0);
	// Numbers, also 0 and with spaces around them, are taken.
	AfxClearRecordedMessages();
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_MIN_LENGTH, " 140 ");
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_JACKUP_MIN, "0");
	p.pH->SetDataSave();
	EXPECT_TRUE(p.Messages().empty());
	EXPECT_EQ(hstiff_options::MinLength(b), 140.0);
	EXPECT_EQ(hstiff_options::JackupMinLength(b), 0.0);
}

TEST(DetHStiffJewonDlg, SteppingKeepsCountsAndWidthsInRangeAndMovesBoundariesBxByBx)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	struct Case
	{
		int r;
		const char* before;
		int nDir;
		const char* after;
	};
	for (const Case& c : {Case{3, "3", +1, "3"}, Case{3, "0", -1, "0"}, Case{4, "1", -1, "0"}, Case{4, "2", +1, "3"},
	                      Case{5, "5", -1, "0"}, Case{5, "150", +1, "160"}, Case{6, "12", -1, "10"}})
	{
		g.SetTextMatrix(c.r, 1, c.before);
		g.SetFocusCell(c.r, 1);
		p.pH->StepFocusedCell(c.nDir);
		EXPECT_EQ(g.GetTextMatrix(c.r, 1), CString(c.after)) << c.r << " " << c.before;
	}
	// Two segments: the boundary steps to the next panel Bx, on every girder
	// with "동일구간동일적용".
	p.pH->SetGridFrame(3);
	const std::vector<CPlateBasicIndex*> bx0 = p.Bx(0, CDetHStiffJewonDlg::kPanelStart);
	for (long nG = 0; nG < 4; ++nG)
	{
		const int r0 = 6 * (int)nG + 1;
		const std::vector<CPlateBasicIndex*> bx = p.Bx(nG, CDetHStiffJewonDlg::kPanelStart);
		p.pH->SetStationToCell(r0, 1, bx[8]->GetStation());
		p.pH->SetStationToCell(r0, 2, p.Girder(nG)->GetSSS(OFF_END_GIRDER));
		for (int k = 1; k < 6; ++k)
			g.SetTextMatrix(r0 + k, 2, g.GetTextMatrix(r0 + k, 1));
	}
	p.pH->m_bSameSegments = 1;
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_CHECK_SAME_SEGMENTS, 1);
	const double dEnd = p.pH->GetEndStation(7, 2);
	g.SetFocusCell(1, 1);
	p.Click(p.pH, CDetHStiffJewonDlg::IDC_BUTTON_MOVE_RIGHT);
	for (long nG = 0; nG < 4; ++nG)
		EXPECT_NEAR(p.pH->GetEndStation(6 * (int)nG + 1, 1), p.Bx(nG, CDetHStiffJewonDlg::kPanelStart)[9]->GetStation(),
		            1.0)
		    << nG;
	EXPECT_NEAR(p.pH->GetEndStation(7, 2), dEnd, 1.0);
	EXPECT_EQ(g.GetValidCol(1, 0), 3);
	// A boundary one panel from its neighbour steps no further: the segment
	// between them keeps a length, never 0 or less.
	p.pH->m_bSameSegments = 0;
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_CHECK_SAME_SEGMENTS, 0);
	p.pH->SetGridFrame(4);
	p.pH->SetStationToCell(1, 1, bx0[4]->GetStation());
	p.pH->SetStationToCell(1, 2, bx0[5]->GetStation());
	p.pH->SetStationToCell(1, 3, p.Girder(0)->GetSSS(OFF_END_GIRDER));
	for (int k = 1; k < 6; ++k)
		g.SetTextMatrix(1 + k, 3, g.GetTextMatrix(1 + k, 1));
	for (int nStep = 0; nStep < 3; ++nStep)
	{
		g.SetFocusCell(1, 2);
		p.Click(p.pH, CDetHStiffJewonDlg::IDC_BUTTON_MOVE_LEFT);
		EXPECT_NEAR(p.pH->GetEndStation(1, 2), bx0[5]->GetStation(), 1.0) << nStep;
		EXPECT_GT(g.GetTextMatrixDouble(1, 2), 0.0) << nStep;
		g.SetFocusCell(1, 1);
		p.Click(p.pH, CDetHStiffJewonDlg::IDC_BUTTON_MOVE_RIGHT);
		EXPECT_NEAR(p.pH->GetEndStation(1, 1), bx0[4]->GetStation(), 1.0) << nStep;
		EXPECT_GT(g.GetTextMatrixDouble(1, 2), 0.0) << nStep;
	}
}

TEST(DetHStiffJewonDlg, InsertingAColumnSplitsItsNeighbourAndDeletingGivesTheLengthOn)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	p.pH->SetGridFrame(3);
	g.SetTextMatrix(1, 1, "12000");
	g.SetTextMatrix(1, 2, "30000");
	g.SetTextMatrix(4, 1, "2");
	g.InsertColumn("", DT_CENTER, 1);
	p.pH->OnColumnInserted(1);
	ASSERT_EQ(g.GetColumnCount(), 4);
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("6000"));
	EXPECT_EQ(g.GetTextMatrix(1, 2), CString("6000"));
	EXPECT_EQ(g.GetTextMatrix(4, 1), CString("2"));
	EXPECT_EQ(g.GetTextMatrix(4, 2), CString("2"));
	EXPECT_EQ(g.GetTextMatrix(0, 3), CString("3"));
	p.pH->OnBeforeColumnDelete(1);
	g.DeleteColumn(1);
	p.pH->OnAfterColumnDelete();
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("12000"));
	EXPECT_EQ(g.GetTextMatrix(1, 2), CString("30000"));
	EXPECT_NE(g.GetItemState(1, 2) & GVIS_READONLY, 0);
}

// A column added after the last one gets the frame of the others: its
// title, the side list, and the locked last length (the one before it is
// open again).
TEST(DetHStiffJewonDlg, AColumnAddedAtTheEndGetsTheGridFrame)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	p.pH->SetGridFrame(3);
	g.SetTextMatrix(1, 1, "12000");
	g.SetTextMatrix(1, 2, "30000");
	ASSERT_NE(g.GetItemState(1, 2) & GVIS_READONLY, 0);
	g.InsertColumn("", DT_CENTER, 3);
	p.pH->OnColumnInserted(3);
	ASSERT_EQ(g.GetColumnCount(), 4);
	EXPECT_EQ(g.GetTextMatrix(0, 3), CString("3"));
	EXPECT_EQ(g.GetItemState(1, 2) & GVIS_READONLY, 0);
	EXPECT_NE(g.GetItemState(1, 3) & GVIS_READONLY, 0);
	EXPECT_EQ(g.GetCellType(2, 3), g.GetCellType(2, 1));
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("12000"));
	EXPECT_EQ(g.GetTextMatrix(1, 2), CString("30000"));
	EXPECT_EQ(g.GetTextMatrix(1, 3), CString(""));
}

// A girder with fewer segments than the grid has columns gets no segment
// of length 0 when a column past its last one is deleted.
TEST(DetHStiffJewonDlg, DeletingAColumnPastAGirdersLastSegmentAddsNoSegmentToIt)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	p.pH->SetGridFrame(4);
	g.SetTextMatrix(1, 1, "10000");
	g.SetTextMatrix(1, 2, "20000");
	g.SetTextMatrix(1, 3, "30000");
	for (int c = 1; c <= 3; ++c)
		g.SetTextMatrix(7, c, c == 1 ? "60000" : "");
	p.pH->OnBeforeColumnDelete(2);
	g.DeleteColumn(2);
	p.pH->OnAfterColumnDelete();
	EXPECT_EQ(g.GetTextMatrix(1, 2), CString("50000"));
	EXPECT_EQ(g.GetTextMatrix(7, 1), CString("60000"));
	EXPECT_EQ(g.GetTextMatrix(7, 2), CString(""));
	EXPECT_EQ(g.GetValidCol(7, 1), 1);

	// The deleted column held girder 2's last segment: its length goes to
	// the segment before; a girder's only segment keeps its values.
	p.pH->SetGridFrame(4);
	for (int r : {7, 13})
		for (int c = 1; c <= 3; ++c)
			g.SetTextMatrix(r, c, "");
	g.SetTextMatrix(7, 1, "60000");
	g.SetTextMatrix(7, 2, "5000");
	g.SetTextMatrix(7 + 3, 1, "1");
	g.SetTextMatrix(13, 1, "40000");
	g.SetTextMatrix(13 + 3, 1, "2");
	p.pH->OnBeforeColumnDelete(2);
	g.DeleteColumn(2);
	p.pH->OnAfterColumnDelete();
	EXPECT_EQ(g.GetTextMatrix(7, 1), CString("65000"));
	EXPECT_EQ(g.GetTextMatrix(7, 2), CString(""));
	EXPECT_EQ(g.GetTextMatrix(7 + 3, 1), CString("1"));
	p.pH->OnBeforeColumnDelete(1);
	g.DeleteColumn(1);
	p.pH->OnAfterColumnDelete();
	EXPECT_EQ(g.GetTextMatrix(13, 1), CString("40000"));
	EXPECT_EQ(g.GetTextMatrix(13 + 3, 1), CString("2"));
}

TEST(DetHStiffJewonDlg, SymmetryMirrorsTheSegmentEndsAboutTheGirderMiddle)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	CPlateGirderApp* pGir = p.Girder(0);
	const double s0 = pGir->GetSSS(OFF_STT_GIRDER), s1 = pGir->GetSSS(OFF_END_GIRDER);
	const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelStart);
	p.pH->SetGridFrame(4);
	p.pH->SetStationToCell(1, 1, bx[8]->GetStation());
	p.pH->SetStationToCell(1, 2, bx[12]->GetStation());
	p.pH->SetStationToCell(1, 3, s1);
	for (int c = 1; c <= 3; ++c)
		g.SetTextMatrix(4, c, c == 1 ? "1" : (c == 2 ? "2" : "3"));
	g.SetFocusCell(2, 1);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	p.Click(p.pH, CDetHStiffJewonDlg::IDC_BUTTON_SYMMETRY);
	ASSERT_GE(g.GetColumnCount(), 6);
	const double m = (s0 + s1) / 2;
	const double e1 = p.pH->GetEndStation(1, 1), e2 = p.pH->GetEndStation(1, 2);
	const double e3 = p.pH->GetEndStation(1, 3), e4 = p.pH->GetEndStation(1, 4);
	EXPECT_NEAR(e1, bx[8]->GetStation(), 1.0);
	EXPECT_NEAR(e2, bx[12]->GetStation(), 1.0);
	// Mirrored to the panel Bx nearest the mirror points.
	EXPECT_NEAR(e3, pGir->GetBxByStationDir(2 * m - e2, 0, CDetHStiffJewonDlg::kPanelStart)->GetStation(), 1.0);
	EXPECT_NEAR(e4, pGir->GetBxByStationDir(2 * m - e1, 0, CDetHStiffJewonDlg::kPanelStart)->GetStation(), 1.0);
	EXPECT_NEAR(std::fabs(m - e3), std::fabs(e2 - m), 1250.0);
	EXPECT_NEAR(p.pH->GetEndStation(1, 5), s1, 1.0);
	// The first segments' values mirrored into the last ones.
	EXPECT_EQ(g.GetTextMatrix(4, 5), CString("1"));
	EXPECT_EQ(g.GetTextMatrix(4, 4), CString("2"));
	// Girder 2 was not touched.
	EXPECT_EQ(g.GetTextMatrix(7 + 1, 4), CString(""));
}

TEST(DetHStiffJewonDlg, SwitchingTheMeasuringBaseAndBackGivesTheSameLengths)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	p.pH->SetGridFrame(3);
	const std::vector<CPlateBasicIndex*> bx = p.Bx(1, CDetHStiffJewonDlg::kPanelStart);
	p.pH->SetStationToCell(7, 1, bx[10]->GetStation());
	p.pH->SetStationToCell(7, 2, p.Girder(1)->GetSSS(OFF_END_GIRDER));
	const CString a = g.GetTextMatrix(7, 1), b = g.GetTextMatrix(7, 2);
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_BASE_DISTANCE, "3000");
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_BASE_GIRDER, 0);
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_BASE_LINE, 1);
	p.pH->OnChangeMeasureBase();
	EXPECT_EQ(p.pH->m_nMeasureBase, 1);
	const double d1 = g.GetTextMatrixDouble(7, 1);
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_BASE_LINE, 0);
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_BASE_GIRDER, 1);
	p.pH->OnChangeMeasureBase();
	EXPECT_NEAR(g.GetTextMatrixDouble(7, 1), std::atof((LPCTSTR)a), 1.0);
	EXPECT_NEAR(g.GetTextMatrixDouble(7, 2), std::atof((LPCTSTR)b), 1.0);
	(void)d1;
}

TEST(DetHStiffJewonDlg, AnotherDistanceFromTheAlignmentKeepsTheSegmentEnds)
{
	// On a curve a length along a line off the alignment depends on the
	// line's distance: a distance typed anew re-expresses the lengths along
	// the new line and leaves the segment ends where they were.
	StiffProject p(30026);
	CLineInfoApp* pLine = p.data.GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(60000.0, 0.0));
	pLine->SetRadiusIp(0, 100000.0);
	pLine->SetXyEp(CDPoint(60000.0, 0.0) + CDPoint(std::cos(M_PI / 3), std::sin(M_PI / 3)) * 140000.0);
	CString sMsg;
	pLine->SetDataIp(sMsg);
	CGridCtrl& g = p.pH->GetGrid();
	p.pH->SetGridFrame(3);
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_BASE_DISTANCE, "0");
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_BASE_GIRDER, 0);
	p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_BASE_LINE, 1);
	p.pH->OnChangeMeasureBase();
	ASSERT_EQ(p.pH->m_nMeasureBase, 1);
	const std::vector<CPlateBasicIndex*> bx = p.Bx(1, CDetHStiffJewonDlg::kPanelStart);
	ASSERT_GT(bx.size(), 30u);
	p.pH->SetStationToCell(7, 1, bx[30]->GetStation());
	p.pH->SetStationToCell(7, 2, p.Girder(1)->GetSSS(OFF_END_GIRDER));
	const double dEnd1 = p.pH->GetEndStation(7, 1);
	const double dLen1 = g.GetTextMatrixDouble(7, 1);
	p.pH->SetDlgItemText(CDetHStiffJewonDlg::IDC_EDIT_BASE_DISTANCE, "8000");
	p.pH->OnChangeMeasureBase();
	EXPECT_EQ(p.pH->m_sDistance, CString("8000"));
	// The line 8 m off the alignment on a 100 m curve is 8 % longer or shorter.
	EXPECT_GT(std::fabs(g.GetTextMatrixDouble(7, 1) - dLen1), 100.0);
	EXPECT_NEAR(p.pH->GetEndStation(7, 1), dEnd1, 2.0);
}

TEST(DetHStiffJewonDlg, MinimumLengthProposalTakesWOfTheFocusedSegment)
{
	StiffProject p(30026);
	CGridCtrl& g = p.pH->GetGrid();
	p.Bridge()->GetGirder(-1)->GetSangse()->m_dHStiffDetail[1] = 0.0;
	g.SetTextMatrix(6 + 5, 1, "180");
	g.SetFocusCell(6 + 3, 1);
	p.Click(p.pH, CDetHStiffJewonDlg::IDC_BUTTON_MIN_LENGTH);
	// 2 x (180 - 10) + 10.
	EXPECT_EQ(p.pH->m_sMinLength, CString("350"));
}

TEST(DetHStiffJewonDlg, TurnoverGirdersDefaultToNoStiffeners)
{
	StiffProject p(30026, 2);
	ASSERT_TRUE(p.Bridge()->IsTUGir());
	CGridCtrl& g = p.pH->GetGrid();
	EXPECT_EQ(Column(g, 0, 1), (std::vector<std::string>{"양측", "0", "0", "0", "0"}));
	EXPECT_NE(g.GetItemState(1, 1) & GVIS_READONLY, 0);
	for (const CWebHStiff* h : Records(p, 2))
		for (int i = 0; i < CWebHStiff::kRows; ++i)
			EXPECT_EQ(h->m_dHeight[0][i] + h->m_dHeight[1][i], 0.0);
}

TEST(DetHStiffJewonDlg, APanelWhoseUpperWebIsInTensionGetsNoUpperRows)
{
	StiffProject p(30026);
	// The upper web of girder 1 is in tension over its first 20 m.
	CRangePress* pRange = p.Girder(0)->GetRangePress();
	pRange->MakeArray(2, TRUE);
	pRange->GetRange(TRUE, 0)->m_dLength = 20000;
	pRange->GetRange(TRUE, 0)->m_bCompress = FALSE;
	pRange->GetRange(TRUE, 1)->m_dLength = 1e7;
	pRange->GetRange(TRUE, 1)->m_bCompress = TRUE;
	p.pH->OnButtonApply();
	const std::vector<CWebHStiff*> recs = Records(p, 0);
	const CWebHStiff* pTension = recs[2];
	EXPECT_EQ(pTension->GetTotalDansu(TRUE, TRUE), 1);
	EXPECT_EQ(pTension->m_dHeight[0][0], 0.0);
	EXPECT_NE(pTension->m_dHeight[0][3], 0.0);
	EXPECT_NEAR(recs.back()->m_dHeight[0][0], 0.20, 1e-12);
}

TEST(DetHStiffJewonDlg, BothPreviewTabsDraw)
{
	StiffProject p(30026);
	for (long nTab : {0L, 1L})
	{
		p.pH->OnSelChangedTab(nTab);
		EXPECT_GT(p.dom.GetEttCount(), 0) << nTab;
	}
	EXPECT_EQ(p.pH->GetTabTitle(0), CString("평면도"));
	EXPECT_EQ(p.pH->GetTabTitle(1), CString("종단면도"));
}

// The step opens on the elevation; a segment is marked on the plan only.
TEST(DetHStiffJewonDlg, TheStepOpensOnTheElevationAndMarksSegmentsOnThePlan)
{
	StiffProject p(30026);
	EXPECT_EQ(p.pH->GetCurTabNumber(), 1);
	auto focus = [&p](int r, int c) {
		NM_GRIDVIEW nm{};
		nm.iRow = r;
		nm.iColumn = c;
		p.pH->OnGridFocusChanged(&nm.hdr, nullptr);
	};
	const CDPoint before = p.dom.GetCursorPoint();
	focus(7, 1);
	EXPECT_EQ(p.pH->m_nFocusRow, 7);
	EXPECT_EQ(p.dom.GetCursorPoint().x, before.x);
	EXPECT_EQ(p.dom.GetCursorPoint().y, before.y);
	p.pH->SetCurTabNumber(0);
	p.pH->OnSelChangedTab(0);
	focus(7, 1);
	const CDPoint at = p.dom.GetCursorPoint();
	EXPECT_TRUE(at.x != before.x || at.y != before.y);
}

TEST(DetHStiffJewonDlg, TheOptionsShowWhatTheBridgeHolds)
{
	StiffProject p(30026);
	CDararIzidurApp& b = *p.Bridge();
	hstiff_options::MeasureDistance(b) = 1234.0;
	hstiff_options::FixedDepth(b, 2) = 300.0;
	hstiff_options::JackupMinLength(b) = 77.0;
	hstiff_options::OffsetClearance(b) = 60;
	hstiff_options::MinLength(b) = 140.0;
	p.pH->SetDataInit();
	CString s;
	const std::pair<UINT, const char*> shown[] = {{CDetHStiffJewonDlg::IDC_EDIT_BASE_DISTANCE, "1234"},
	                                              {CDetHStiffJewonDlg::IDC_EDIT_FIXED_3, "300"},
	                                              {CDetHStiffJewonDlg::IDC_EDIT_JACKUP_MIN, "77"},
	                                              {CDetHStiffJewonDlg::IDC_EDIT_OFFSET, "60"},
	                                              {CDetHStiffJewonDlg::IDC_EDIT_MIN_LENGTH, "140"}};
	for (const auto& [id, text] : shown)
	{
		p.pH->GetDlgItemText((int)id, s);
		EXPECT_EQ(s, CString(text)) << id;
	}
	// Saved back unchanged.
	p.pH->SetDataSave();
	EXPECT_EQ(hstiff_options::MeasureDistance(b), 1234.0);
	EXPECT_EQ(hstiff_options::JackupMinLength(b), 77.0);
}

TEST(DetHStiffJewonDlg, EachOptionControlKeepsItsOwnFlagInTheBridge)
{
	StiffProject p(30026);
	CDararIzidurApp& b = *p.Bridge();
	using Flag = BYTE& (*)(CDararIzidur&);
	struct Case
	{
		UINT nCheck;
		Flag flag;
	};
	const Case cases[] = {{CDetHStiffJewonDlg::IDC_CHECK_ROUNDING, hstiff_options::Rounding},
	                      {CDetHStiffJewonDlg::IDC_CHECK_FIXED_UPPER, hstiff_options::FixedUpperHeights},
	                      {CDetHStiffJewonDlg::IDC_CHECK_SAME_SEGMENTS, hstiff_options::SameSegments}};
	const Flag all[] = {hstiff_options::Rounding, hstiff_options::FixedUpperHeights, hstiff_options::SameSegments,
	                    hstiff_options::RoundingUnit};
	for (const Case& c : cases)
		for (const int nOn : {1, 0})
		{
			for (Flag f : all)
				f(b) = 7;
			p.pH->CheckDlgButton((int)c.nCheck, nOn);
			p.Click(p.pH, c.nCheck);
			for (Flag f : all)
				EXPECT_EQ(f(b), f == c.flag ? nOn : 7) << c.nCheck << " " << nOn;
		}
	// The unit radios: 10 mm is 1, 5 mm is 0; the other flags stay.
	for (const auto& [nRadio, nUnit] : {std::pair<UINT, int>{CDetHStiffJewonDlg::IDC_RADIO_UNIT_10, 1},
	                                    std::pair<UINT, int>{CDetHStiffJewonDlg::IDC_RADIO_UNIT_5, 0}})
	{
		hstiff_options::Rounding(b) = 7;
		p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_UNIT_5, nUnit == 0);
		p.pH->CheckDlgButton(CDetHStiffJewonDlg::IDC_RADIO_UNIT_10, nUnit == 1);
		p.Click(p.pH, nRadio);
		EXPECT_EQ(hstiff_options::RoundingUnit(b), nUnit) << nRadio;
		EXPECT_EQ(hstiff_options::Rounding(b), 7) << nRadio;
	}
}

TEST(DetHStiffJewonDlg, SymmetryOnAFortyMetreGirder)
{
	// One 40 m span, a stiffener every metre from the girder start.
	LayoutBridge lb({40000.0}, 1000.0);
	lb.m_pFrame->Show(30026);
	auto* p = static_cast<CDetHStiffJewonDlg*>(lb.m_pStd->GetDlgOfMenuID(30026));
	CPlateGirderApp* pGir = lb.Bridge()->GetGirder(0);
	const double s0 = pGir->GetSSS(OFF_STT_GIRDER), s1 = pGir->GetSSS(OFF_END_GIRDER);
	p->SetGridFrame(4);
	p->SetStationToCell(1, 1, s0 + 10000.0);
	p->SetStationToCell(1, 2, s0 + 15000.0);
	p->SetStationToCell(1, 3, s1);
	p->GetGrid().SetFocusCell(1, 1);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	p->OnButtonSymmetry();
	AfxSetMessageBoxHandler(nullptr);
	const double L = s1 - s0;
	// The mirror points fall on the stiffener nearest them.
	const double e[4] = {10000.0, 15000.0, L - 15000.0, L - 10000.0};
	for (int c = 1; c <= 4; ++c)
		EXPECT_NEAR(p->GetEndStation(1, c) - s0, e[c - 1], 500.0) << c;
	EXPECT_NEAR(p->GetEndStation(1, 5), s1, 1.0);
	// Asked nothing with a single data column.
	AfxClearRecordedMessages();
	p->SetGridFrame(2);
	p->OnButtonSymmetry();
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

namespace hstiff_step_test
{
// The first panel of girder g that starts at a cross beam and has a lower
// row 3, after the step has been applied once.
size_t CrossBeamPanel(StiffProject& p, long g)
{
	const std::vector<CPlateBasicIndex*> bx = p.Bx(g, CDetHStiffJewonDlg::kPanelEnd);
	for (size_t k = 0; k + 1 < bx.size(); ++k)
	{
		const CSection* pSec = bx[k]->GetSection();
		const CWebHStiff* h = bx[k]->GetWebHStiff();
		if (bx[k]->IsState(BX_CROSSBEAM_VBRACING) && pSec != nullptr &&
		    pSec->GetenDetType() == CSection::SECDET_CROSSBEAM && h != nullptr && h->m_dHeight[0][3] != 0.0)
			return k;
	}
	return bx.size();
}
}  // namespace hstiff_step_test

// A row passing the cross beam's lower flange stops clear of that flange's
// half width; the flange levels come from the upper flange (T2) on top and
// the lower flange (T1) below the web, and on the last girder from the
// depth of the beam's top at its right end (RH).
TEST(DetHStiffJewonDlg, RowsAtACrossBeamFlangeStopClearOfTheFlange)
{
	StiffProject p(30026);
	const long nLast = p.Bridge()->GetQtyGirder() - 1;
	for (long g = -1; g <= nLast; ++g)
		p.Girder(g)->GetSangse()->m_dHStiffDetail[0] = 35.0;
	p.pH->OnButtonApply();
	struct Case
	{
		long g;
		double T1, T2, LH, RH;
	};
	// First girder: flanges of very different thickness; last girder: the
	// beam's top lies deeper at the girder it reaches from the left.
	for (const Case& c : {Case{0, 200.0, 10.0, 100.0, 100.0}, Case{nLast, 10.0, 10.0, 100.0, 300.0}})
	{
		SCOPED_TRACE(c.g);
		const size_t k = CrossBeamPanel(p, c.g);
		const std::vector<CPlateBasicIndex*> bx = p.Bx(c.g, CDetHStiffJewonDlg::kPanelEnd);
		ASSERT_LT(k, bx.size());
		CPlateBasicIndex* pBx = bx[k];
		const double h = pBx->GetWebHStiff()->GetHeightHStiffBySta(3, TRUE, pBx->GetStation());
		CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
		if (c.g == nLast && c.g > 0)
		{
			CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(p.Girder(c.g - 1));
			ASSERT_NE(pMatch, nullptr);
			pCr = pMatch->GetSection()->GetCrossBeam();
		}
		ASSERT_NE(pCr, nullptr);
		pCr->m_T1 = c.T1;
		pCr->m_T2 = c.T2;
		pCr->m_T3 = 10.0;
		pCr->m_LH = c.LH;
		pCr->m_RH = c.RH;
		pCr->m_uM = pCr->m_uN = 0.0;
		pCr->m_dM = 100.0;
		pCr->m_dN = 20.0;
		// The lower flange's middle at the row's depth.
		const double dTop = c.g == nLast ? c.RH : c.LH;
		pCr->m_H = h - c.T1 / 2 - dTop - c.T2;
		p.pH->OnButtonApply();
		const CWebHStiff* pRec = pBx->GetWebHStiff();
		ASSERT_NE(pRec->m_dHeight[0][3], 0.0);
		const double ay = pBx->GetAngle().y != 0.0 ? pBx->GetAngle().y : 1.0;
		EXPECT_NEAR(p.Girder(c.g)->GetLengthDimType(pBx->GetStation(), pRec->m_dSttSta[0][3], 0.0, TRUE, 0),
		            120.0 / ay + 35.0, 0.5);
	}
}

TEST(DetHStiffJewonDlg, AtABoltedSpliceARowNearTheFlangeClearsTheMomentPlate)
{
	struct Case
	{
		const char* name;
		bool bBolted;
		double mW;      // moment plate width: V = mG + mW + 50 against the row's distance from the flange
		double dExtra;  // expected stop beyond S
	};
	// Moment plate 40 + 3 x 75 + 90 / 2 = 310, shear plate 40 + 2 x 75 + 90 / 2 = 235 from the joint.
	const Case cases[] = {{"row clear of both plates", true, 100.0, 235.0},
	                      {"row beside the moment plate", true, 1500.0, 310.0},
	                      {"field-welded joint", false, 1500.0, 0.0}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		StiffProject p(30026);
		CPlateGirderApp* pGir = p.Girder(0);
		for (long g = -1; g < 4; ++g)
			p.Girder(g)->GetSangse()->m_dHStiffDetail[2] = 30.0;
		pGir->MakeSplice(2);
		pGir->SetLKPOS(LK_SPLICE);
		CPlateBasicIndex* pJoint = pGir->GetBxByStation(34000.0, BX_SPLICE);
		ASSERT_NE(pJoint, nullptr);
		CPlateSplice* pSp = pJoint->GetSplice();
		ASSERT_NE(pSp, nullptr);
		pSp->SetSPType(c.bBolted);
		pSp->mA = pSp->sA = 40.0;
		pSp->mB = 3;
		pSp->sB = 2;
		pSp->mC = pSp->sC = 75.0;
		pSp->mC1 = pSp->sC1 = 90.0;
		pSp->mG = 60.0;
		pSp->mW = c.mW;
		p.pH->OnButtonApply();
		const CWebHStiff* h = pJoint->GetWebHStiff();
		ASSERT_NE(h, nullptr);
		ASSERT_NE(h->m_dHeight[0][0], 0.0);
		EXPECT_NEAR(pGir->GetLengthDimType(pJoint->GetStation(), h->m_dSttSta[0][0], 0.0, TRUE, 0), 30.0 + c.dExtra, 0.5);
		// The panel before the joint ends as far short of it.
		const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelEnd);
		const auto it = std::find(bx.begin(), bx.end(), pJoint);
		ASSERT_TRUE(it != bx.begin() && it != bx.end());
		const CWebHStiff* hPrev = (*(it - 1))->GetWebHStiff();
		ASSERT_NE(hPrev, nullptr);
		EXPECT_NEAR(pGir->GetLengthDimType(hPrev->m_dEndSta[0][0], pJoint->GetStation(), 0.0, TRUE, 0),
		            30.0 + c.dExtra, 0.5);
	}
}

// Whether a row meets a cross-beam flange is judged with that flange's
// thickness: a 30 mm lower flange whose mid-plane lies 66 mm from a 12 mm
// row leaves 45 mm between the plates, less than the 50 mm clearance.
TEST(DetHStiffJewonDlg, AThickCrossBeamFlangeNearARowIsClearedByItsOwnThickness)
{
	StiffProject p(30026);
	for (long g = -1; g < p.Bridge()->GetGirdersu(); ++g)
		p.Girder(g)->GetSangse()->m_dHStiffDetail[0] = 35.0;
	p.pH->OnButtonApply();
	ASSERT_EQ(hstiff_options::OffsetClearance(*p.Bridge()), 50);
	struct Case
	{
		const char* name;
		double dApart;  // flange mid-plane below the row (mm)
		double dHalf;   // the stop's half width the row keeps from the beam's centre
	};
	const Case cases[] = {{"plates 45 mm apart", 66.0, 120.0}, {"plates 55 mm apart", 76.0, 5.0}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		const size_t k = CrossBeamPanel(p, 0);
		const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelEnd);
		ASSERT_LT(k, bx.size());
		CPlateBasicIndex* pBx = bx[k];
		const CWebHStiff* pRec = pBx->GetWebHStiff();
		ASSERT_EQ(pRec->m_dThick[0], 12.0);
		const double h = pRec->GetHeightHStiffBySta(3, TRUE, pBx->GetStation());
		CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
		ASSERT_NE(pCr, nullptr);
		pCr->m_T1 = 30.0;
		pCr->m_T2 = 10.0;
		pCr->m_T3 = 10.0;
		pCr->m_LH = 100.0;
		pCr->m_uM = pCr->m_uN = 0.0;
		pCr->m_dM = 100.0;
		pCr->m_dN = 20.0;
		pCr->m_H = h + c.dApart - pCr->m_T1 / 2 - pCr->m_LH - pCr->m_T2;
		p.pH->OnButtonApply();
		ASSERT_NE(pRec->m_dHeight[0][3], 0.0);
		const double ay = pBx->GetAngle().y != 0.0 ? pBx->GetAngle().y : 1.0;
		EXPECT_NEAR(p.Girder(0)->GetLengthDimType(pBx->GetStation(), pRec->m_dSttSta[0][3], 0.0, TRUE, 0),
		            c.dHalf / ay + 35.0, 0.5);
	}
}

// In a panel that ends at a jack-up stiffener, a row's end against a
// support stiffener is as wide as the narrower of the row and the support
// stiffener's plate on the row's own face, less 10 mm.
TEST(DetHStiffJewonDlg, AnEndAtASupportStiffenerTakesThePlateOnItsOwnFace)
{
	StiffProject p(30026);
	p.pH->OnButtonApply();
	CPlateGirderApp* pGir = p.Girder(0);
	const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelEnd);
	const size_t k = 6;
	ASSERT_TRUE(bx[k]->IsState(BX_VSTIFF) && bx[k + 1]->IsState(BX_VSTIFF));
	// The panel starts at a jack-up flag without its stiffener and ends at
	// a support stiffener 100 mm wide on the left face, 200 mm on the right.
	bx[k]->SetState(BX_JACKUP, TRUE);
	bx[k]->SetObjLinkSeq(LK_JACKUP, -1);
	bx[k + 1]->SetState(BX_JIJUMSTIFF, TRUE);
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	CVStiff* pJ = bx[k + 1]->GetJijumStiff();
	ASSERT_NE(pJ, nullptr);
	pJ->m_dWidth[0] = 100.0;
	pJ->m_dWidth[1] = 200.0;
	pJ->m_dThick[0] = pJ->m_dThick[1] = 12.0;
	p.pH->OnButtonApply();
	const CWebHStiff* h = bx[k]->GetWebHStiff();
	ASSERT_NE(h, nullptr);
	ASSERT_EQ(h->m_nSide, 0);
	ASSERT_EQ(h->m_dWidth[0], 150.0);
	ASSERT_EQ(h->m_dWidth[1], 150.0);
	ASSERT_NE(h->m_dHeight[0][3], 0.0);
	ASSERT_NE(h->m_dHeight[1][3], 0.0);
	EXPECT_EQ(h->m_dSttCut[0][3], 140.0) << "no jack-up stiffener: the row's own width less 10";
	EXPECT_EQ(h->m_dEndCut[0][3], 90.0) << "left face";
	EXPECT_EQ(h->m_dEndCut[1][3], 140.0) << "right face";
}

// A row stops half the thickness of the jack-up plate on its own face of
// the web away from the jack-up point, and the clear gap B further where
// the clearance option asks for it toward a vertical stiffener.
TEST(DetHStiffJewonDlg, ARowStopsHalfTheJackupPlateOnItsOwnFaceAway)
{
	StiffProject p(30026);
	p.pH->OnButtonApply();
	CPlateGirderApp* pGir = p.Girder(0);
	const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelEnd);
	const size_t k = 6;
	ASSERT_TRUE(bx[k]->IsState(BX_VSTIFF) && bx[k + 1]->IsState(BX_VSTIFF) && !bx[k]->IsState(BX_JACKUP));
	ASSERT_TRUE(p.Bx(0, BX_JACKUP).empty());
	bx[k]->SetState(BX_JACKUP, TRUE);
	pGir->MakeJackupStiff(1);
	pGir->SetLKPOS(LK_JACKUP);
	CJackupStiff* pJ = bx[k]->GetJackupStiff();
	ASSERT_NE(pJ, nullptr);
	pJ->m_vJewon[0] = CVector(150.0, 30.0, 0.0);
	pJ->m_vJewon[1] = CVector(150.0, 10.0, 0.0);
	pJ->m_dVL = 0.0;
	for (int bClear : {0, 1})
	{
		SCOPED_TRACE(bClear ? "clearance on" : "clearance off");
		p.pH->m_bJackupClear = bClear;
		p.pH->UpdateData(FALSE);
		p.pH->OnButtonApply();
		const double B = bClear ? pGir->GetSangse()->m_dHStiffDetail[0] : 0.0;
		const CWebHStiff* h = bx[k]->GetWebHStiff();
		ASSERT_NE(h, nullptr);
		ASSERT_EQ(h->m_nSide, 0);
		for (int s : {0, 1})
		{
			SCOPED_TRACE(s == 0 ? "left face" : "right face");
			ASSERT_NE(h->m_dHeight[s][3], 0.0);
			EXPECT_NEAR(pGir->GetLengthDimType(bx[k]->GetStation(), h->m_dSttSta[s][3], 0.0, TRUE, 0),
			            (s == 0 ? 15.0 : 5.0) + B, 0.1);
		}
	}
}

// In a span of varying depth the web stiffener rules measure the girder in
// web height (flanges off), as every stiffener step does: a jack-up
// stiffener whose top lies above a row's depth in the web stops that row,
// even where the girder's whole depth would put its top below the row.
TEST(DetHStiffJewonDlg, AHaunchedSpanMeasuresTheJackupTopInWebHeight)
{
	StiffProject p(30026);
	CDararIzidurApp* pBridge = p.Bridge();
	velmo_test::GiveUniformPlates(pBridge, 20.0, 22.0, 10.0);
	// The first span deepens from 1,500 at mid-span towards its supports.
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[0][0] = 4;
	pBridge->m_nJiganLong[0][1] = 0;
	const double v[5] = {1500.0, 0.0, 0.0, 0.0, 0.0};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[0][i] = v[i];
	CPlateGirderApp* pGir = p.Girder(0);
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(0));
	p.pH->OnButtonApply();
	const std::vector<CPlateBasicIndex*> bx = p.Bx(0, CDetHStiffJewonDlg::kPanelEnd);
	const size_t k = 6;
	ASSERT_TRUE(bx[k]->IsState(BX_VSTIFF) && bx[k + 1]->IsState(BX_VSTIFF) && !bx[k]->IsState(BX_JACKUP));
	const double sp = bx[k]->GetStation();
	ASSERT_LT(sp, pGir->GetStationOnJijum(1));
	const double dWhole = pGir->GetHeightGirderByStaAng(sp, 0.0, CDPoint(0.0, 1.0), 0, 0);
	const double dWeb = pGir->GetHeightGirderByStaAng(sp, 0.0, CDPoint(0.0, 1.0), TRUE, FALSE);
	const double dFlanges = dWhole - dWeb;
	ASSERT_GT(dFlanges, 10.0);
	const CWebHStiff* h0 = bx[k]->GetWebHStiff();
	ASSERT_NE(h0, nullptr);
	ASSERT_NE(h0->m_dHeight[0][3], 0.0);
	const double hp = h0->GetHeightHStiffBySta(3, TRUE, sp);

	bx[k]->SetState(BX_JACKUP, TRUE);
	pGir->MakeJackupStiff(1);
	pGir->SetLKPOS(LK_JACKUP);
	CJackupStiff* pJ = bx[k]->GetJackupStiff();
	ASSERT_NE(pJ, nullptr);
	pJ->m_vJewon[0] = CVector(150.0, 30.0, 0.0);
	pJ->m_vJewon[1] = CVector(150.0, 30.0, 0.0);
	// Its top half the flanges above the row's depth in the web, half the
	// flanges below it in the whole depth.
	pJ->m_dVL = dWeb - hp + dFlanges / 2;
	p.pH->m_bJackupClear = 0;
	p.pH->UpdateData(FALSE);
	p.pH->OnButtonApply();
	const CWebHStiff* h = bx[k]->GetWebHStiff();
	ASSERT_NE(h, nullptr);
	ASSERT_NE(h->m_dHeight[0][3], 0.0);
	ASSERT_NEAR(h->GetHeightHStiffBySta(3, TRUE, sp), hp, 1e-9);
	EXPECT_NEAR(pGir->GetLengthDimType(sp, h->m_dSttSta[0][3], 0.0, TRUE, 0), 15.0, 0.1) << "half the jack-up plate";
}
