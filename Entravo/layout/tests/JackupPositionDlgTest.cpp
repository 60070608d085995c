// Step 30007: jack-up offsets per support shared by all girders, plate
// sizes, the copy buttons by support kind, the detail tab, and the sole
// plate popup.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/layout/JackupPositionDlg.h"
#include "Entravo/layout/JackupSolePlateDlg.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/bridge/JackupSoleSlots.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include <mfc/AfxMessage.h>

#include <mfcwnd/Controls.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace layout_test;
using JackupFixture = StepFixture<CJackupPositionDlg>;

TEST(JackupPositionDlg, DefaultsOnEveryGirder)
{
	JackupFixture f(30007, {30000, 40000, 30000});
	CDararIzidurApp* b = f.Bridge();
	for (long nG = -1; nG < b->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = b->GetGirder(nG);
		std::vector<double> want;
		const double x[4][2] = {{600, 0}, {-600, 600}, {-600, 600}, {-600, 0}};
		for (long j = 0; j <= 3; ++j)
			for (double d : x[j])
				if (d != 0)
					want.push_back(pGir->GetStationOffset(pGir->GetStationOnJijum(j), pGir->GetAngleOnJijum(j), d));
		const std::vector<double> got = f.Stations(nG, BX_JACKUP);
		ASSERT_EQ(got.size(), 6u) << nG;
		for (size_t i = 0; i < got.size(); ++i)
			EXPECT_NEAR(got[i], want[i], 1e-6) << nG << " " << i;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_JACKUP); p != nullptr; p = finder.GetBxNext())
		{
			CJackupStiff* s = p->GetJackupStiff();
			ASSERT_NE(s, nullptr);
			EXPECT_EQ(s->GetWidth(TRUE), 200.0);
			EXPECT_EQ(s->GetThick(FALSE), 20.0);
			EXPECT_NEAR(s->GetHeight(TRUE), pGir->GetHeightGirderByStaAng(p->GetStation()), 1e-9);
			EXPECT_EQ(s->m_dVG, 10.0);
		}
	}
	const double h2 = b->GetGirder(0)->GetHeightGirderByStaAng(b->GetGirder(0)->GetStationOnJijum(1)) / 2;
	CString sHalf;
	sHalf.Format("%.lf", h2);
	EXPECT_EQ(f.Row(2, 1, 12), (LayoutRow{"-600", "600", "0", "0", "0", "0", "200", "20", "200", "20",
	                                (LPCTSTR)sHalf, "10"}));

	// Without a stiffener on girder 0 a support shows the proposal.
	f.SetCell(2, 1, "0");
	f.SetCell(2, 2, "0");
	f.pStep->SetDataInit();
	EXPECT_EQ(f.Row(2, 7, 12), (LayoutRow{"180", "20", "180", "20", (LPCTSTR)sHalf, "10"}));

	// A width changed in column 7 reaches every girder at that support on Apply.
	f.SetCell(3, 7, "250");
	f.pStep->OnButtonApply();
	for (long nG = -1; nG < b->GetGirdersu(); ++nG)
	{
		EXPECT_EQ(b->GetGirder(nG)->GetJackupByJijum(2, 0)->GetWidth(TRUE), 250.0) << nG;
		EXPECT_EQ(b->GetGirder(nG)->GetJackupByJijum(2, 1)->GetWidth(TRUE), 250.0) << nG;
		EXPECT_EQ(b->GetGirder(nG)->GetJackupByJijum(0, 0)->GetWidth(TRUE), 200.0) << nG;
	}
}

TEST(JackupPositionDlg, TwoOffsetsAtOneStationMakeOneStiffener)
{
	// 600 twice at the start support is one jack-up point: every girder
	// keeps one stiffener per jack-up Bx, none left without its Bx.
	JackupFixture f(30007, {30000, 40000, 30000});
	f.SetCell(1, 2, "600");
	CDararIzidurApp* b = f.Bridge();
	for (long nG = -1; nG < b->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = b->GetGirder(nG);
		const std::vector<double> got = f.Stations(nG, BX_JACKUP);
		EXPECT_EQ(got.size(), 6u) << nG;
		EXPECT_EQ(pGir->m_JackupArr.GetSize(), (INT_PTR)got.size()) << nG;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_JACKUP); p != nullptr; p = finder.GetBxNext())
			EXPECT_NE(p->GetJackupStiff(), nullptr) << nG;
	}
}

TEST(JackupPositionDlg, APlateWithoutSizeOrAStiffenerOffItsGirderIsRefused)
{
	JackupFixture f(30007, {30000, 40000, 30000});
	CDararIzidurApp* b = f.Bridge();
	const LayoutRow start = f.Row(1, 1, 12), pier = f.Row(2, 1, 12), end = f.Row(4, 1, 12);
	struct Case
	{
		int row, col;
		const char* text;
	} const refused[] = {{2, 7, "0"}, {2, 8, "-20"}, {2, 9, ""}, {2, 10, "0"}, {1, 1, "-5000"}, {4, 1, "5000"}};
	for (const Case& c : refused)
	{
		AfxClearRecordedMessages();
		f.SetCell(c.row, c.col, c.text);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c.row << "," << c.col << " " << c.text;
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("잭업보강재 위치"));
		EXPECT_EQ(f.Row(1, 1, 12), start);
		EXPECT_EQ(f.Row(2, 1, 12), pier);
		EXPECT_EQ(f.Row(4, 1, 12), end);
		EXPECT_EQ(b->m_dJijumRowB[0][0], 600.0);
		EXPECT_EQ(b->m_dJijumRowB[3][0], -600.0);
		for (long nG = -1; nG < b->GetGirdersu(); ++nG)
		{
			EXPECT_EQ(f.Stations(nG, BX_JACKUP).size(), 6u) << nG;
			EXPECT_EQ(b->GetGirder(nG)->GetJackupByJijum(1, 0)->GetWidth(TRUE), 200.0) << nG;
			EXPECT_EQ(b->GetGirder(nG)->GetJackupByJijum(1, 0)->GetThick(TRUE), 20.0) << nG;
		}
	}
	// Within the girder and with plates, edits are taken.
	AfxClearRecordedMessages();
	f.SetCell(2, 3, "900");
	f.SetCell(2, 8, "24");
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	EXPECT_EQ(b->m_dJijumRowB[1][2], 900.0);
	EXPECT_EQ(f.Stations(0, BX_JACKUP).size(), 7u);
	EXPECT_EQ(b->GetGirder(0)->GetJackupByJijum(1, 0)->GetThick(TRUE), 24.0);
}

TEST(JackupPositionDlg, CopyToAllAbutmentsByTheSupportKind)
{
	JackupFixture f(30007, {30000, 40000, 30000});
	CDararIzidurApp* b = f.Bridge();
	struct Case
	{
		const char* names[4];
		const char* ask;
	} cases[] = {
	    {{"A1", "P1", "P2", "A2"}, "  1번 교대 기준으로 잭업 보강재를 배치합니다. \n    계속하시겠습니까?"},
	    {{"교대1", "교각1", "교각2", "교대2"}, "  대번 교대 기준으로 잭업 보강재를 배치합니다. \n    계속하시겠습니까?"},
	};
	for (const Case& c : cases)
	{
		for (int j = 0; j < 4; ++j)
			b->m_strJijumName[j] = c.names[j];
		f.pStep->SetDataInit();
		f.SetCell(1, 1, "600");
		f.SetCell(1, 2, "900");
		f.Grid().SetFocusCell(1, 1);
		f.pStep->OnCursorChange(1, 1);
		EXPECT_TRUE(f.pStep->GetDlgItem(CJackupPositionDlg::IDC_BUTTON_SAME_ABUT)->IsWindowEnabled());
		EXPECT_FALSE(f.pStep->GetDlgItem(CJackupPositionDlg::IDC_BUTTON_SAME_PIER)->IsWindowEnabled());
		AfxClearRecordedMessages();
		f.Click(CJackupPositionDlg::IDC_BUTTON_SAME_ABUT);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
		EXPECT_EQ(AfxGetRecordedMessages()[0].text, CString(c.ask));
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("모든 교대 동일적용"));
		EXPECT_EQ(f.Row(4, 1, 3), (LayoutRow{"-600", "-900", "0"})) << c.names[0];
		EXPECT_EQ(b->m_dJijumRowB[3][1], -900.0);
		EXPECT_EQ(f.Row(2, 1, 2), (LayoutRow{"-600", "600"})) << "piers untouched";
		f.pStep->OnCursorChange(2, 1);
		EXPECT_FALSE(f.pStep->GetDlgItem(CJackupPositionDlg::IDC_BUTTON_SAME_ABUT)->IsWindowEnabled());
		EXPECT_TRUE(f.pStep->GetDlgItem(CJackupPositionDlg::IDC_BUTTON_SAME_PIER)->IsWindowEnabled());
	}
}

TEST(JackupPositionDlg, TheDetailTabFollowsTheSpliceStep)
{
	JackupFixture f(30007);
	EXPECT_EQ(f.pStep->GetTabCount(), 1);
	f.w.m_pStd->GetDlgOfIDD(12011)->SetUsedFlag(TRUE);
	EXPECT_EQ(f.pStep->GetTabCount(), 2);
	EXPECT_EQ(f.pStep->GetTabTitle(1), CString("상세도"));
	// The detail tab draws the girder section at the support of the focus
	// row with its jack-up stiffeners beside the web (200 wide each side).
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(1);
	f.Grid().SetFocusCell(2, 1);
	f.pStep->DrawInputDavaroView(FALSE);
	dom.SetCalcExtRect();
	EXPECT_GE(dom.GetExtRect().Width(), 400.0);
	f.pStep->SetView(nullptr, nullptr);
}

TEST(JackupSolePlateDlg, GradesThicknessesAndTheSwitch)
{
	JackupFixture f(30007, {30000, 30000});
	CDararIzidurApp* b = f.Bridge();
	CJackupSolePlateDlg dlg(b);
	ASSERT_TRUE(dlg.Create(CJackupSolePlateDlg::IDD, nullptr));
	CGridCtrl& g = dlg.GetGrid();
	ASSERT_EQ(g.GetRowCount(), 7);
	// A new bridge has the switch on: every data cell "-", the plates 0.
	EXPECT_EQ(dlg.m_bNoSolePlate, 1);
	for (int r = 1; r < 7; ++r)
		for (int c = 2; c < 9; ++c)
		{
			EXPECT_EQ(g.GetTextMatrix(r, c), CString("-"));
			EXPECT_TRUE(g.GetItemState(r, c) & GVIS_READONLY);
		}
	EXPECT_EQ(CJackupSolePlateDlg::GetSoleT(b, 1, 0), 0.0);

	static_cast<CButton*>(dlg.GetDlgItem(CJackupSolePlateDlg::IDC_CHECK_NOSOLE))->SetCheck(0);
	dlg.SendMessage(WM_COMMAND, MAKELONG(CJackupSolePlateDlg::IDC_CHECK_NOSOLE, BN_CLICKED), 0);
	EXPECT_FALSE(CJackupSolePlateDlg::IsNoSolePlate(b));
	// Support 1 has jack-ups at -600 and +600: L 600 on both sides.
	EXPECT_EQ(g.GetTextMatrix(3, 3), CString("600"));
	EXPECT_EQ(g.GetTextMatrix(4, 3), CString("600"));
	EXPECT_EQ(g.GetTextMatrix(1, 3), CString("0")) << "nothing before the start support";
	EXPECT_EQ(g.GetTextMatrix(2, 3), CString("600"));
	for (int r = 1; r < 7; ++r)
	{
		EXPECT_EQ(g.GetTextMatrix(r, 4), CString("600"));
		EXPECT_EQ(g.GetTextMatrix(r, 5), CString("500"));
		EXPECT_EQ(g.GetTextMatrix(r, 7), CString("22"));
	}
	EXPECT_EQ(CJackupSolePlateDlg::GetSoleH(b, 2, 0), 600.0);
	EXPECT_EQ(CJackupSolePlateDlg::GetSoleW(b, 2, 0), 500.0);

	// A grade of 2 %: T1 and T2 from T at the middle.
	g.SetTextMatrix(3, 2, "2.000");
	g.SetTextMatrix(3, 7, "22");
	g.SetFocusCell(3, 7);
	dlg.OnCellChangedData(nullptr, nullptr);
	EXPECT_EQ(g.GetTextMatrix(3, 6), CString("17.000"));
	EXPECT_EQ(g.GetTextMatrix(3, 8), CString("27.000"));
	g.SetTextMatrix(3, 5, "480.5");
	g.SetFocusCell(3, 5);
	dlg.OnCellChangedData(nullptr, nullptr);
	EXPECT_EQ(CJackupSolePlateDlg::GetSoleW(b, 1, 0), 480.5);
	// A new W gives new end thicknesses at once: 22 -/+ 240.25 x 2 %.
	EXPECT_EQ(g.GetTextMatrix(3, 6), CString("17.195"));
	EXPECT_EQ(g.GetTextMatrix(3, 8), CString("26.805"));
	// A new L reads the grade where the plate now sits.
	g.SetTextMatrix(3, 3, "900");
	g.SetFocusCell(3, 3);
	dlg.OnCellChangedData(nullptr, nullptr);
	EXPECT_EQ(CJackupSolePlateDlg::GetSoleL(b, 1, 0), 900.0);
	CPlateGirderApp* pCR = b->GetGirder(-1);
	const double dGrade =
	    pCR->GetGiulJongDanOnlyLine(pCR->GetStationOnJijum(1) - 900.0, 0.0, CDPoint(0, 1)) * 100.0;
	CString sGrade, sT1;
	sGrade.Format("%.3f", dGrade);
	sT1.Format("%.3f", 22.0 - 480.5 / 2 * std::atof(sGrade) / 100.0);
	EXPECT_EQ(g.GetTextMatrix(3, 2), sGrade);
	EXPECT_EQ(g.GetTextMatrix(3, 6), sT1);
	dlg.DestroyWindow();
}

// What the popup stores is what the plan draws: the distance L from the
// support, W along the girder, H across it.
TEST(JackupSolePlateDlg, ThePlanDrawsThePlatesAsStored)
{
	JackupFixture f(30007, {30000, 30000});
	CDararIzidurApp* b = f.Bridge();
	CJackupSolePlateDlg dlg(b);
	ASSERT_TRUE(dlg.Create(CJackupSolePlateDlg::IDD, nullptr));
	static_cast<CButton*>(dlg.GetDlgItem(CJackupSolePlateDlg::IDC_CHECK_NOSOLE))->SetCheck(0);
	dlg.SendMessage(WM_COMMAND, MAKELONG(CJackupSolePlateDlg::IDC_CHECK_NOSOLE, BN_CLICKED), 0);
	CGridCtrl& g = dlg.GetGrid();
	// Row 4: support 1, after it.  L 700, H 300, W 450.
	const struct
	{
		int nCol;
		const char* szText;
	} kCells[] = {{CJackupSolePlateDlg::kColL, "700"}, {CJackupSolePlateDlg::kColH, "300"},
	              {CJackupSolePlateDlg::kColW, "450"}};
	for (const auto& c : kCells)
	{
		g.SetTextMatrix(4, c.nCol, c.szText);
		g.SetFocusCell(4, c.nCol);
		dlg.OnCellChangedData(nullptr, nullptr);
	}
	dlg.DestroyWindow();
	// Only that plate.
	for (long j = 0; j <= b->m_nQtyJigan; ++j)
		for (long s = 0; s < 2; ++s)
			if (!(j == 1 && s == 1))
				b->m_dJijumValue[j][s][jackup_sole::kSlotL] = 0.0;
	CVelmoDrawPyung draw(f.w.m_pData.get());
	CDavaro dom;
	draw.DrawJSolplatePyung(&dom);
	CPlateGirderApp* pGir = b->GetGirder(0);
	const double sta = pGir->GetStationOnJijum(1) + 700.0;
	const CDPoint c = pGir->GetXyGirderDis(sta);
	const CDPoint a = pGir->GetLine()->GetAngleAzimuth(sta);
	const CDPoint across(-a.y, a.x);
	double dAlong = 0.0, dAcross = 0.0, dMid = 0.0;
	long nLines = 0;
	for (const auto& e : dom.GetEttList())
	{
		if (e->GetEttKind() != ETT_LINE)
			continue;
		const CObLine* l = static_cast<const CObLine*>(e.get());
		const CDPoint p(l->m_SttPoint.x, l->m_SttPoint.y), q(l->m_EndPoint.x, l->m_EndPoint.y);
		if (((p + q) / 2.0 - c).GetLength() > 1000.0)
			continue;  // another girder's plate
		++nLines;
		const CDPoint d = q - p;
		dAlong = std::max(dAlong, std::fabs(d.x * a.x + d.y * a.y));
		dAcross = std::max(dAcross, std::fabs(d.x * across.x + d.y * across.y));
		dMid += ((p + q) / 2.0 - c).GetLength();
	}
	ASSERT_EQ(nLines, 4);
	EXPECT_NEAR(dAlong, 450.0, 1e-6);
	EXPECT_NEAR(dAcross, 300.0, 1e-6);
	EXPECT_LT(dMid / 4.0, 450.0) << "centred on the girder at L after the support";
}

// The plan marks the stretch from the support to the jack-up point of the
// focus cell; the mark ends at the stiffener on every girder, also where a
// pier is skewed unlike the start line.
TEST(JackupPositionDlg, TheCursorMarkEndsAtTheStiffenerOnASkewedPier)
{
	JackupFixture f(30007, {30000, 30000});
	CDararIzidurApp* b = f.Bridge();
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	b->m_vAngJijum[1] = CDPoint(std::cos(a), std::sin(a));
	f.w.m_pStd->GetJijumAngleDlg()->SetDataBx();
	f.pStep->SetDataDefault();
	f.pStep->SetDataInit();
	const long nLast = b->GetGirdersu() - 1;
	CPlateGirderApp* pGir = b->GetGirder(nLast);
	ASSERT_GT(std::fabs(pGir->GetStationOnJijum(1) - b->GetGirder(0)->GetStationOnJijum(1)), 1000.0);
	// The first jack-up point after the pier (offset +600, column 2).
	double dBx = 0.0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_JACKUP); p != nullptr; p = finder.GetBxNext())
		if (p->GetStation() > pGir->GetStationOnJijum(1))
		{
			dBx = p->GetStation();
			break;
		}
	ASSERT_GT(dBx, 0.0);
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(0);
	f.Grid().SetFocusCell(2, 2);
	f.pStep->OnCursorChange(2, 2);
	CDavaro want;
	CVelmoDrawPyung(f.w.m_pData.get()).SetCursorPosition(nLast, pGir->GetStationOnJijum(1), dBx, &want, TRUE, 100.0, -1, 2);
	EXPECT_NEAR(dom.GetCursorPoint().x, want.GetCursorPoint().x, 1.0);
	EXPECT_NEAR(dom.GetCursorPoint().y, want.GetCursorPoint().y, 1.0);
	f.pStep->SetView(nullptr, nullptr);
}

// On opening, the end thicknesses come from the grade at the plate itself,
// not from its three-decimal text: a grade of 1.23456 % under a plate 500
// wide thins it by 3.0864 mm, "18.914" where the shown 1.235 % would give
// "18.913".
TEST(JackupSolePlateDlg, TheEndThicknessesOnOpeningTakeTheGradeItself)
{
	JackupFixture f(30007, {30000, 30000});
	CDararIzidurApp* b = f.Bridge();
	CLineInfo* pLine = f.w.m_pStd->GetLineInfoApp()->GetLine(0);
	const double s0 = b->m_dStationBridgeStt;
	pLine->SetQtyJong(2);
	pLine->SetStationJong(0, s0 - 1.0e6);
	pLine->SetElevationJong(0, 10000.0);
	pLine->SetStationJong(1, s0 + 1.0e6);
	pLine->SetElevationJong(1, 10000.0 + 2.0e6 * 0.0123456);
	CString sMsg;
	ASSERT_TRUE(f.w.m_pStd->GetLineInfoApp()->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	b->SetNoSolePlate(FALSE);
	for (long j = 0; j <= 2; ++j)
		for (long s = 0; s < 2; ++s)
		{
			b->m_dJijumValue[j][s][jackup_sole::kSlotL] = 600.0;
			b->m_dJijumValue[j][s][jackup_sole::kSlotH] = 600.0;
			b->m_dJijumValue[j][s][jackup_sole::kSlotW] = 500.0;
			b->m_dJijumValue[j][s][jackup_sole::kSlotT] = 22.0;
		}
	CJackupSolePlateDlg dlg(b);
	ASSERT_TRUE(dlg.Create(CJackupSolePlateDlg::IDD, nullptr));
	CGridCtrl& g = dlg.GetGrid();
	EXPECT_EQ(g.GetTextMatrix(3, 2), CString("1.235"));
	EXPECT_EQ(g.GetTextMatrix(3, 6), CString("18.914"));
	EXPECT_EQ(g.GetTextMatrix(3, 8), CString("25.086"));
	dlg.DestroyWindow();
}
