// Step 30013: the zone grids over every girder's compression ranges, the
// default buttons, the automatic setting from the sign-change lists, and
// the grid editing (length edits, moves, split and merge, the measure, the
// copy to all girders).
#include "Entravo/layout/tests/LayoutFixture.h"
#include "Entravo/layout/tests/LayoutBridge.h"

#include "Entravo/bridge/CrossSectionDlg.h"
#include "Entravo/bridge/tests/CurveRoad.h"

#include "Entravo/layout/MomentZoneDlg.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/RangePress.h"

#include <DavaroView/DavaroView.h>
#include <Trasso/LineInfoApp.h>
#include <mfc/AfxMessage.h>

#include <QApplication>
#include <QImage>

#include <mfcwnd/Controls.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace layout_test;
using MomentFixture = StepFixture<CMomentZoneDlg>;

namespace moment_test_parts
{
std::vector<std::string> Stresses(CGridCtrl& g, int nRow)
{
	std::vector<std::string> v;
	for (int c = 1; c < g.GetColumnCount(); ++c)
		v.push_back((LPCTSTR)g.GetTextMatrix(nRow, c));
	return v;
}

double Snap(CPlateGirderApp* pGir, double s, uint64_t mask)
{
	CPlateBasicIndex* p = pGir->GetBxByStation(s, mask);
	return p ? p->GetStation() : s;
}

// The station where zone k (1 ...) of the length row ends.
double EndOf(MomentFixture& f, CGridCtrl& g, int nRow, int k) { return f.pStep->GetStationByGrid(g, nRow, k); }
}

using namespace moment_test_parts;

TEST(MomentZoneDlg, DefaultsOfOneAndTwoSpans)
{
	{
		MomentFixture f(30013, {40000}, 0, 0, 4);
		CGridCtrl& up = f.pStep->GetGridUpper();
		CGridCtrl& lo = f.pStep->GetGridLower();
		EXPECT_EQ(up.GetColumnCount(), 2);
		EXPECT_EQ(Stresses(up, 4), (LayoutRow{"압축"}));
		EXPECT_EQ(Stresses(lo, 4), (LayoutRow{"인장"}));
		CRangePress* r = f.Bridge()->GetGirder(0)->GetRangePress();
		ASSERT_EQ(r->GetSize(TRUE), 1);
		EXPECT_TRUE(r->GetRange(TRUE, 0)->m_bCompress);
		EXPECT_FALSE(r->GetRange(FALSE, 0)->m_bCompress);
		EXPECT_EQ(up.GetTextMatrix(0, 0), CString("구 분"));
		EXPECT_EQ(up.GetTextMatrix(1, 0), CString("길이(CR)"));
		EXPECT_EQ(up.GetTextMatrix(4, 0), CString("응력(G1)"));
		EXPECT_EQ(up.GetItemBkColour(4, 1), RGB(255, 242, 200));
	}
	MomentFixture f(30013, {40000, 40000}, 0, 0, 4);
	CGridCtrl& up = f.pStep->GetGridUpper();
	CGridCtrl& lo = f.pStep->GetGridLower();
	for (long g = -1; g < f.Bridge()->GetGirdersu(); ++g)
	{
		const int r = 2 * (int)g + 3;
		CPlateGirderApp* pGir = f.Bridge()->GetGirder(g);
		const double s0 = pGir->GetStationOnJijum(0), s1 = pGir->GetStationOnJijum(1), s2 = pGir->GetStationOnJijum(2);
		EXPECT_EQ(Stresses(up, r + 1), (LayoutRow{"압축", "인장", "압축"})) << g;
		EXPECT_NEAR(EndOf(f, up, r, 1), Snap(pGir, s0 + 0.8 * (s1 - s0), 0xC003), 0.5) << g;
		EXPECT_NEAR(EndOf(f, up, r, 2), Snap(pGir, s1 + 0.2 * (s2 - s1), 0xC003), 0.5) << g;
		// The lower compression zone is the upper tension zone widened by 5,000.
		EXPECT_EQ(Stresses(lo, r + 1), (LayoutRow{"인장", "압축", "인장"})) << g;
		EXPECT_NEAR(EndOf(f, lo, r, 1), Snap(pGir, EndOf(f, up, r, 1) - 5000, 0xC003), 0.5) << g;
		EXPECT_NEAR(EndOf(f, lo, r, 2), Snap(pGir, EndOf(f, up, r, 2) + 5000, 0xC003), 0.5) << g;
	}

	// "기본값3(하)" changes the grid only; the model follows with the next save.
	CRangePress* r0 = f.Bridge()->GetGirder(0)->GetRangePress();
	const double dBefore = r0->GetRange(FALSE, 0)->m_dLength;
	f.Click(CMomentZoneDlg::IDC_BUTTON_DEFAULT3_LO);
	EXPECT_NE(std::atof(lo.GetTextMatrix(3, 1)), dBefore);
	EXPECT_EQ(r0->GetRange(FALSE, 0)->m_dLength, dBefore);
	f.pStep->OnButtonApply();
	EXPECT_EQ(r0->GetRange(FALSE, 0)->m_dLength, std::atof(lo.GetTextMatrix(3, 1)));
}

// A girder stored with fewer zones than the others shows empty cells after
// its last zone; the lower default follows only the zones the girder has.
TEST(MomentZoneDlg, TheLowerDefaultOfAGirderWithFewerZonesEndsAtItsLastZone)
{
	MomentFixture f(30013, {40000, 40000}, 0, 0, 4);
	CPlateGirderApp* pG0 = f.Bridge()->GetGirder(0);
	CRangePress* r0 = pG0->GetRangePress();
	CPlateBxFinder finder(pG0);
	const double dEnd = finder.GetBxLast(BX_END_GIRDER)->GetStation();
	r0->MakeArray(1, TRUE);
	r0->GetRange(TRUE, 0)->m_bCompress = 1;
	r0->GetRange(TRUE, 0)->m_dLength =
	    f.Bridge()->GetLengthByStationInGrid(FALSE, 0, dEnd, 1, 0.0);
	f.pStep->SetDataInit();
	CGridCtrl& up = f.pStep->GetGridUpper();
	CGridCtrl& lo = f.pStep->GetGridLower();
	ASSERT_EQ(up.GetColumnCount(), 4);
	EXPECT_EQ(Stresses(up, 4), (LayoutRow{"압축", "", ""}));
	EXPECT_EQ(f.pStep->CountStressRuns(0), 2);
	f.Click(CMomentZoneDlg::IDC_BUTTON_DEFAULT1_LO);
	// One tension zone to the girder end; the grid's further columns are
	// stored as empty tension zones.
	EXPECT_EQ(Stresses(lo, 4), (LayoutRow{"인장", "인장", "인장"}));
	ASSERT_EQ(r0->GetSize(FALSE), 3);
	EXPECT_NEAR(EndOf(f, lo, 3, 1), dEnd, 0.5);
	EXPECT_EQ(r0->GetRange(FALSE, 1)->m_dLength, 0.0);
	EXPECT_EQ(r0->GetRange(FALSE, 2)->m_dLength, 0.0);
	// The other girders keep their three zones.
	EXPECT_EQ(Stresses(lo, 6), (LayoutRow{"인장", "압축", "인장"}));
}

TEST(MomentZoneDlg, AutomaticSettingFromTheSignChanges)
{
	MomentFixture f(30013, {40000, 40000}, 0, 0, 4);
	CCalcData* pCalc = f.w.m_pData->GetCalcData();
	CDWordArray& up = pCalc->GetMomentSignChanges(TRUE);
	CDWordArray& lo = pCalc->GetMomentSignChanges(FALSE);
	struct Case
	{
		int bResults;
		std::vector<DWORD> upper, lower;
		const char* message;
	} cases[] = {
	    {0, {}, {}, "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오."},
	    {1, {}, {40000}, "수평보강재 관련 교번구간 데이타가 없습니다.\n단면요약도 입력화면을 실행시켜주십시요."},
	};
	const double dKeep = f.Bridge()->GetGirder(0)->GetRangePress()->GetRange(TRUE, 0)->m_dLength;
	for (const Case& c : cases)
	{
		pCalc->SetFrameResultFlag(0, c.bResults);
		up.RemoveAll();
		lo.RemoveAll();
		for (DWORD v : c.lower)
			lo.Add(v);
		AfxClearRecordedMessages();
		f.Click(CMomentZoneDlg::IDC_BUTTON_AUTO);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
		EXPECT_EQ(AfxGetRecordedMessages()[0].text, CString(c.message));
		EXPECT_EQ(f.Bridge()->GetGirder(0)->GetRangePress()->GetRange(TRUE, 0)->m_dLength, dKeep);
	}
	CPlateGirderApp* pG0 = f.Bridge()->GetGirder(0);
	const double s1 = pG0->GetStationOnJijum(1);
	// Unsorted: the step sorts the stored list.
	up.RemoveAll();
	up.Add((DWORD)(s1 + 8000));
	up.Add((DWORD)(s1 - 8000));
	lo.RemoveAll();
	lo.Add((DWORD)(s1 - 8000));
	lo.Add((DWORD)(s1 + 8000));
	AfxClearRecordedMessages();
	f.Click(CMomentZoneDlg::IDC_BUTTON_AUTO);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	EXPECT_EQ(up.GetAt(0), (DWORD)(s1 - 8000));
	CGridCtrl& gu = f.pStep->GetGridUpper();
	CGridCtrl& gl = f.pStep->GetGridLower();
	EXPECT_EQ(Stresses(gu, 4), (LayoutRow{"압축", "인장", "압축"}));
	EXPECT_EQ(Stresses(gl, 4), (LayoutRow{"인장", "압축", "인장"}));
	EXPECT_NEAR(EndOf(f, gu, 3, 1), Snap(pG0, s1 - 8000 + 1250, 0x46C001), 0.5);
	EXPECT_NEAR(EndOf(f, gu, 3, 2), Snap(pG0, s1 + 8000 - 1250, 0x46C001), 0.5);
	EXPECT_NEAR(EndOf(f, gl, 3, 1), Snap(pG0, s1 - 8000 - 1250, 0x46C001), 0.5);
	EXPECT_NEAR(EndOf(f, gl, 3, 2), Snap(pG0, s1 + 8000 + 1250, 0x46C001), 0.5);
	EXPECT_EQ(pG0->GetRangePress()->GetSize(FALSE), 3);
}

TEST(MomentZoneDlg, EditsMovesSplitsAndMerges)
{
	MomentFixture f(30013, {40000, 40000, 40000}, 0, 0, 4);
	CGridCtrl& g = f.pStep->GetGridUpper();
	f.pStep->m_bSameApply = 1;
	f.pStep->SetCurGrid(&g);
	const int nLast = g.GetColumnCount() - 1;
	// The last zone's length comes back.
	const CString sLast = g.GetTextMatrix(3, nLast);
	g.SetFocusCell(3, nLast);
	g.EditCell(3, nLast, "1", true);
	g.EndEdit(TRUE);
	EXPECT_EQ(g.GetTextMatrix(3, nLast), sLast);

	// An edit of zone 1 moves the end of zone 1 of every girder by the same
	// shift; zone 2 keeps its end.
	std::vector<double> e1, e2;
	for (int r = 1; r < g.GetRowCount(); r += 2)
	{
		e1.push_back(EndOf(f, g, r, 1));
		e2.push_back(EndOf(f, g, r, 2));
	}
	CString s;
	s.Format("%.0f", std::atof(g.GetTextMatrix(3, 1)) + 700.0);
	g.SetFocusCell(3, 1);
	g.EditCell(3, 1, s, true);
	g.EndEdit(TRUE);
	for (int r = 1, i = 0; r < g.GetRowCount(); r += 2, ++i)
	{
		EXPECT_NEAR(EndOf(f, g, r, 1), e1[(size_t)i] + 700.0, 1.0) << r;
		EXPECT_NEAR(EndOf(f, g, r, 2), e2[(size_t)i], 1.0) << r;
	}

	// Both move buttons toggle a stress cell; an empty one becomes "압축".
	g.SetFocusCell(4, 2);
	f.Click(CMomentZoneDlg::IDC_BUTTON_MOVE_LEFT);
	EXPECT_EQ(g.GetTextMatrix(4, 2), CString("압축"));
	f.Click(CMomentZoneDlg::IDC_BUTTON_MOVE_RIGHT);
	EXPECT_EQ(g.GetTextMatrix(4, 2), CString("인장"));
	f.pStep->m_bSameApply = 0;
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_CHECK_SAME_APPLY))->SetCheck(0);
	g.SetTextMatrix(4, 2, "");
	f.pStep->MoveZoneByStep(0, 1, 2, TRUE);
	EXPECT_EQ(g.GetTextMatrix(4, 2), CString("압축"));
	g.SetTextMatrix(4, 2, "인장");

	// A move of a zone end goes to the neighbouring panel point.
	const double before = EndOf(f, g, 3, 1);
	const double next2 = EndOf(f, g, 3, 2);
	f.pStep->MoveZoneByStep(0, 0, 1, FALSE);
	CPlateBxFinder finder(f.Bridge()->GetGirder(0));
	CPlateBasicIndex* pNext = finder.GetBxFirst(0xC003, f.Bridge()->GetGirder(0)->GetBxByStation(before, 0xC003), nullptr, FALSE);
	ASSERT_NE(pNext, nullptr);
	EXPECT_NEAR(EndOf(f, g, 3, 1), pNext->GetStation(), 1.0);
	EXPECT_NEAR(EndOf(f, g, 3, 2), next2, 1.0);

	// A split gives two zones of the same stress.
	const int nCols = g.GetColumnCount();
	g.SetFocusCell(3, 2);
	f.pStep->ApplyInsertDelete(TRUE);
	EXPECT_EQ(g.GetColumnCount(), nCols + 1);
	EXPECT_EQ(g.GetTextMatrix(4, 2), g.GetTextMatrix(4, 3));
	EXPECT_EQ(g.GetTextMatrix(4, 3), CString("인장"));
	EXPECT_TRUE(g.GetTextMatrix(6, nCols).IsEmpty()) << "girder 2 keeps its zones";
	// Girder 2 is split too; deleting girder 1's new zone while girder 2
	// still uses the last column keeps the column count, and girder 1's
	// emptied cells are saved as a tension zone of length 0.
	g.SetFocusCell(5, 2);
	f.pStep->ApplyInsertDelete(TRUE);
	EXPECT_EQ(g.GetColumnCount(), nCols + 1);
	const int nZones = nCols;
	g.SetFocusCell(3, 2);
	f.pStep->ApplyInsertDelete(FALSE);
	EXPECT_EQ(g.GetColumnCount(), nCols + 1);
	EXPECT_TRUE(g.GetTextMatrix(3, nZones).IsEmpty());
	f.pStep->SetDataSave();
	CRangePress* r0 = f.Bridge()->GetGirder(0)->GetRangePress();
	ASSERT_EQ(r0->GetSize(TRUE), nZones);
	EXPECT_EQ(r0->GetRange(TRUE, nZones - 1)->m_dLength, 0.0);
	EXPECT_FALSE(r0->GetRange(TRUE, nZones - 1)->m_bCompress);

	// The last zone merges into the one before, which ends at the girder end.
	f.pStep->SetDataInit();
	f.pStep->SetCurGrid(&g);
	const int nUsed = g.GetColumnCount() - 1;
	g.SetFocusCell(5, nUsed);
	f.pStep->ApplyInsertDelete(FALSE);
	EXPECT_TRUE(g.GetTextMatrix(5, nUsed).IsEmpty());
	EXPECT_NEAR(EndOf(f, g, 5, nUsed - 1), f.Bridge()->GetGirder(1)->GetSSS(OFF_END_GIRDER), 1.0);
	// A row's only zone stays.
	for (int k = nUsed - 1; k > 1; --k)
	{
		g.SetFocusCell(5, k);
		f.pStep->ApplyInsertDelete(FALSE);
	}
	g.SetFocusCell(5, 1);
	f.pStep->ApplyInsertDelete(FALSE);
	EXPECT_FALSE(g.GetTextMatrix(5, 1).IsEmpty());
}

TEST(MomentZoneDlg, AnEditThatWouldLeaveAZoneWithANegativeLengthIsRefused)
{
	MomentFixture f(30013, {40000, 40000, 40000}, 0, 0, 4);
	CGridCtrl& g = f.pStep->GetGridUpper();
	f.pStep->m_bSameApply = 1;
	f.pStep->SetCurGrid(&g);
	std::vector<std::vector<std::string>> before;
	for (int r = 1; r < g.GetRowCount(); r += 2)
		before.push_back(Stresses(g, r));
	const double z1 = std::atof(g.GetTextMatrix(3, 1)), z2 = std::atof(g.GetTextMatrix(3, 2));
	// Zone 1 of G1 negative, or so long that zone 2 would end before it starts.
	for (double v : {-100.0, z1 + z2 + 1000.0})
	{
		AfxClearRecordedMessages();
		CString s;
		s.Format("%.0f", v);
		g.SetFocusCell(3, 1);
		g.EditCell(3, 1, s, true);
		g.EndEdit(TRUE);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << v;
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("모멘트구간 설정"));
		for (int r = 1, i = 0; r < g.GetRowCount(); r += 2, ++i)
			EXPECT_EQ(Stresses(g, r), before[(size_t)i]) << v << " row " << r;
	}
	// Up to the end of the next zone is still a zone of length 0.
	AfxClearRecordedMessages();
	CString s;
	s.Format("%.0f", z1 + z2);
	g.SetFocusCell(3, 1);
	g.EditCell(3, 1, s, true);
	g.EndEdit(TRUE);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	EXPECT_EQ(g.GetTextMatrix(3, 2), CString("0"));
}

TEST(MomentZoneDlg, AGirderWithFewerZonesKeepsItsLastZoneAtTheGirderEnd)
{
	// G1 (row 3) loses its last zone: its zone 2 is now its last and ends
	// at the girder end, while the other girders still have three zones.
	MomentFixture f(30013, {40000, 40000}, 0, 0, 4);
	CGridCtrl& g = f.pStep->GetGridUpper();
	f.pStep->SetCurGrid(&g);
	f.pStep->m_bSameApply = 0;
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_CHECK_SAME_APPLY))->SetCheck(0);
	ASSERT_EQ(g.GetColumnCount(), 4);
	g.SetFocusCell(3, 3);
	f.pStep->ApplyInsertDelete(FALSE);
	ASSERT_EQ(g.GetColumnCount(), 4);
	ASSERT_TRUE(g.GetTextMatrix(3, 3).IsEmpty());
	const double dEnd = f.Bridge()->GetGirder(0)->GetSSS(OFF_END_GIRDER);
	ASSERT_NEAR(EndOf(f, g, 3, 2), dEnd, 1.0);
	const double dCrEnd2 = EndOf(f, g, 1, 2);

	auto edit = [&](int r, int c, double dAdd) {
		CString s;
		s.Format("%.0f", std::atof(g.GetTextMatrix(r, c)) + dAdd);
		g.SetFocusCell(r, c);
		g.EditCell(r, c, s, true);
		g.EndEdit(TRUE);
	};
	// Its own last zone: the edit is put back.
	const CString sLast = g.GetTextMatrix(3, 2);
	edit(3, 2, -700.0);
	EXPECT_EQ(g.GetTextMatrix(3, 2), sLast);
	EXPECT_NEAR(EndOf(f, g, 3, 2), dEnd, 1.0);

	// With the same-zone flag an edit of zone 2 on the centre line moves
	// zone 2 of the girders that have a zone 3, and leaves G1's end alone.
	f.pStep->m_bSameApply = 1;
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_CHECK_SAME_APPLY))->SetCheck(1);
	edit(1, 2, 700.0);
	EXPECT_NEAR(EndOf(f, g, 1, 2), dCrEnd2 + 700.0, 1.0);
	EXPECT_NEAR(EndOf(f, g, 3, 2), dEnd, 1.0);
	EXPECT_TRUE(g.GetTextMatrix(3, 3).IsEmpty());

	// A move of zone 2's end on every girder: G1's zone 2 stays at its end.
	g.SetFocusCell(1, 2);
	f.Click(CMomentZoneDlg::IDC_BUTTON_MOVE_LEFT);
	EXPECT_NEAR(EndOf(f, g, 3, 2), dEnd, 1.0);
	EXPECT_TRUE(g.GetTextMatrix(3, 3).IsEmpty());
	// On G1's own last zone both move buttons are off.
	g.SetFocusCell(3, 2);
	f.pStep->UpdateMoveButtons();
	EXPECT_FALSE(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_BUTTON_MOVE_LEFT)->IsWindowEnabled());

	// The saved zones of G1 still cover the whole girder.
	f.pStep->SetDataSave();
	CRangePress* r0 = f.Bridge()->GetGirder(0)->GetRangePress();
	double dSum = 0.0;
	for (long k = 0; k < r0->GetSize(TRUE); ++k)
		dSum += r0->GetRange(TRUE, k)->m_dLength;
	EXPECT_NEAR(f.pStep->GetStationByGrid(g, 3, 0) + dSum, dEnd, 1.0);
}

TEST(MomentZoneDlg, TheMeasureKeepsTheStationsAndTheCopyAsks)
{
	MomentFixture f(30013, {40000, 40000}, 0, 0, 4);
	CGridCtrl& g = f.pStep->GetGridUpper();
	f.pStep->m_nLengthType = 1;
	f.pStep->m_dDisCenter = 0.0;
	f.pStep->SetDataSave();
	f.pStep->SetDataInit();
	std::vector<double> ends;
	for (int k = 1; k < g.GetColumnCount(); ++k)
		ends.push_back(EndOf(f, g, 5, k));
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_RADIO_LENGTH_LINE))->SetCheck(0);
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_RADIO_LENGTH_GIRDER))->SetCheck(1);
	f.Click(CMomentZoneDlg::IDC_RADIO_LENGTH_GIRDER);
	EXPECT_EQ(f.pStep->m_nLengthType, 0);
	for (int k = 1; k < g.GetColumnCount(); ++k)
		EXPECT_NEAR(EndOf(f, g, 5, k), ends[(size_t)k - 1], 1.0) << k;
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_RADIO_LENGTH_GIRDER))->SetCheck(0);
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_RADIO_LENGTH_LINE))->SetCheck(1);
	f.Click(CMomentZoneDlg::IDC_RADIO_LENGTH_LINE);
	EXPECT_EQ(f.pStep->m_nLengthType, 1);
	// In mode 1 at offset 0 a length is the station difference (the centre line's).
	EXPECT_NEAR(std::atof(g.GetTextMatrix(1, 2)), EndOf(f, g, 1, 2) - EndOf(f, g, 1, 1), 1.0);
	for (int k = 1; k < g.GetColumnCount(); ++k)
		EXPECT_NEAR(EndOf(f, g, 5, k), ends[(size_t)k - 1], 1.0) << k;

	// The copy from the centre line asks with girder 0 and the upper ribs.
	f.pStep->SetCurGrid(&g);
	g.SetFocusCell(1, 1);
	AfxClearRecordedMessages();
	f.Click(CMomentZoneDlg::IDC_BUTTON_SAMEALL);
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(AfxGetRecordedMessages()[0].text, CString("  0번 거더 기준으로 상부종리브를 설정합니다. \n    계속하시겠습니까?"));
	EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("모든 거더 동일적용"));
	for (int r = 1; r < g.GetRowCount(); r += 2)
	{
		EXPECT_EQ(Stresses(g, r + 1), (LayoutRow{"압축", "인장", "압축"})) << r;
		for (int k = 1; k < g.GetColumnCount(); ++k)
			EXPECT_FALSE(std::isnan(std::atof(g.GetTextMatrix(r, k)))) << r << " " << k;
		EXPECT_NEAR(EndOf(f, g, r, g.GetColumnCount() - 1), f.Bridge()->GetGirder(r / 2 - 1)->GetSSS(OFF_END_GIRDER), 1.0) << r;
	}
}

TEST(MomentZoneDlg, ScreenshotOfBothZoneGrids)
{
	EntravoApp();
	CDavaroGLView view;
	view.resize(700, 400);
	view.show();
	MomentFixture f(30013, {40000, 40000, 40000}, 3, 0, 4);
	CMomentZoneDlg* pStep = f.pStep;
	pStep->SetView(&view, nullptr);
	// A new bridge measures along the line at offset 0 with the same-zone flag.
	EXPECT_EQ(pStep->m_nLengthType, 1);
	EXPECT_EQ(pStep->m_bSameApply, 1);
	EXPECT_EQ(pStep->m_dBaseLength, 1250.0);
	QWidget* pWnd = pStep->GetWindow();
	ASSERT_NE(pWnd, nullptr);
	pWnd->resize(1100, 360);
	pWnd->show();
	QApplication::processEvents();
	pStep->DrawInputDavaroView(TRUE);
	QApplication::processEvents();
	const QImage shot = pWnd->grab().toImage();
	const QImage plan = view.grab().toImage();
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		shot.save(QString(dir) + "/step30013.png");
		plan.save(QString(dir) + "/step30013-view.png");
	}
	// The stress cells of both grids are read only: their background shows.
	long nReadOnly = 0;
	for (int y = 0; y < shot.height(); ++y)
		for (int x = 0; x < shot.width(); ++x)
			nReadOnly += (shot.pixel(x, y) & 0xFFFFFF) == 0xFFF2C8 ? 1 : 0;
	EXPECT_GT(nReadOnly, 2 * 4 * 40 * 10) << "two grids, four stress rows";
	long nLeft = 0, nRight = 0;
	for (int y = 0; y < shot.height(); ++y)
		for (int x = 0; x < shot.width(); ++x)
			if ((shot.pixel(x, y) & 0xFFFFFF) == 0xFFF2C8)
				(x < shot.width() / 2 ? nLeft : nRight) += 1;
	EXPECT_GT(nLeft, 0) << "upper grid";
	EXPECT_GT(nRight, 0) << "lower grid";
	// The plan view holds a drawing.
	const QRgb bk = plan.pixel(1, 1);
	long nDrawn = 0;
	for (int y = 0; y < plan.height(); ++y)
		for (int x = 0; x < plan.width(); ++x)
			nDrawn += plan.pixel(x, y) != bk ? 1 : 0;
	EXPECT_GT(nDrawn, 100);
	pStep->SetView(nullptr, nullptr);
}

TEST(MomentZoneDlg, SymmetryMirrorsTheFirstHalf)
{
	MomentFixture f(30013, {40000, 40000, 40000}, 0, 0, 4);
	CGridCtrl& g = f.pStep->GetGridUpper();
	f.pStep->SetCurGrid(&g);
	f.pStep->m_bSameApply = 0;
	static_cast<CButton*>(f.pStep->GetDlgItem(CMomentZoneDlg::IDC_CHECK_SAME_APPLY))->SetCheck(0);
	const int nZones = g.GetColumnCount() - 1;
	std::vector<double> ends;
	for (int k = 1; k <= nZones; ++k)
		ends.push_back(EndOf(f, g, 3, k));
	std::vector<std::string> stress = Stresses(g, 4);
	// The second half is spoiled: zone 4 ends one panel later.
	f.pStep->MoveZoneByStep(0, 0, 4, FALSE);
	ASSERT_GT(EndOf(f, g, 3, 4), ends[3] + 1.0);
	g.SetFocusCell(3, 1);
	f.Click(CMomentZoneDlg::IDC_BUTTON_SYMMETRY);
	ASSERT_EQ(g.GetColumnCount() - 1, nZones);
	for (int k = 1; k <= nZones; ++k)
		EXPECT_NEAR(EndOf(f, g, 3, k), ends[(size_t)k - 1], 1.0) << k;
	EXPECT_EQ(Stresses(g, 4), stress);
	EXPECT_EQ(f.Bridge()->GetGirder(0)->GetRangePress()->GetSize(TRUE), nZones);
}

TEST(MomentZoneDlg, CopyToAllGirdersPlacesTheZoneEndsAfterASpanWithoutEndsByTheSupportWalk)
{
	// Three spans over four girders, the last two support lines skewed at
	// 60 degrees: the middle span of the outer girders differs by metres,
	// the last span not.  G1's upper zones end in the first and the last
	// span only; the middle span holds no zone end.
	MomentFixture f(30013, {40000.0, 50000.0, 40000.0}, 4, 0, 4);
	CDararIzidurApp* b = f.Bridge();
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	for (long j = 2; j <= 3; ++j)
		b->m_vAngJijum[j] = CDPoint(std::cos(a), std::sin(a));
	f.w.m_pStd->GetCrossSectionDlg()->MakeJijumNames(b);
	f.w.m_pStd->GetJijumAngleDlg()->SetDataBx();
	for (long g = -1; g < b->GetGirdersu(); ++g)
		LayoutBridge::Rebuild(b->GetGirder(g), 1000.0);
	f.pStep->SetDataInit();
	ASSERT_EQ(b->GetGirdersu(), 4);
	const CPlateGirderApp& R = *b->GetGirder(0);
	const CPlateGirderApp& T = *b->GetGirder(3);
	auto span = [](const CPlateGirderApp& gir, long j) { return gir.GetStationOnJijum(j) - gir.GetStationOnJijum(j - 1); };
	ASSERT_GT(std::fabs(span(T, 2) - span(R, 2)), 3000.0);
	ASSERT_NEAR(span(T, 3), span(R, 3), 1.0);

	CGridCtrl& g = f.pStep->GetGridUpper();
	f.pStep->SetCurGrid(&g);
	const int LR = 3, LT = 9;
	for (int c = 1; c < g.GetColumnCount(); ++c)
	{
		g.SetTextMatrix(LR, c, "");
		g.SetTextMatrix(LR + 1, c, "");
	}
	f.pStep->SetGridByStation(g, LR, 1, R.GetStationOnJijum(0) + 20300.0);
	f.pStep->SetGridByStation(g, LR, 2, R.GetStationOnJijum(2) + 35300.0);
	f.pStep->SetGridByStation(g, LR, 3, R.GetSSS(OFF_END_GIRDER));
	const LayoutRow stress{"인장", "압축", "인장"};
	for (int c = 1; c <= 3; ++c)
		g.SetTextMatrix(LR + 1, c, stress[(size_t)c - 1].c_str());
	// The last span's zone end of G4 at the same fraction of G4's own last
	// span; mapped by the middle span's proportion it would land metres off.
	const double s3 = EndOf(f, g, LR, 2);
	const double dWanted = T.GetStationOnJijum(2) + (s3 - R.GetStationOnJijum(2)) / span(R, 3) * span(T, 3);
	const double dLag = (s3 - R.GetStationOnJijum(2)) / span(R, 2) * (span(T, 2) - span(R, 2));
	ASSERT_GT(std::fabs(dLag), 2000.0);

	g.SetFocusCell(LR, 1);
	f.Click(CMomentZoneDlg::IDC_BUTTON_SAMEALL);
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_NEAR(EndOf(f, g, LT, 2), dWanted, 1000.0);
	EXPECT_NEAR(EndOf(f, g, LT, 3), T.GetSSS(OFF_END_GIRDER), 1.0);
	for (int c = 1; c <= 3; ++c)
		EXPECT_EQ(std::string((LPCTSTR)g.GetTextMatrix(LT + 1, c)), stress[(size_t)c - 1]) << c;
}

TEST(MomentZoneDlg, OnACurveASplitKeepsTheLaterZoneEndsInEitherMeasure)
{
	// On a curve the lengths along a girder's own line, or along a line off
	// the alignment, are no station differences: both halves of a split zone
	// are written in the grid's own measure, so every later zone end stays.
	MomentFixture f(30013, {40000, 40000, 40000}, 0, 0, 4);
	CLineInfo* pLine = f.w.m_pStd->GetLineInfoApp()->GetLine(0);
	const double s0 = f.Bridge()->GetGirder(-1)->GetSSS(OFF_STT_SHOE);
	CString sMsg;
	ASSERT_TRUE(entravo_test::CurveRoad(pLine, s0 - 50000.0, 150000.0, 200000.0, sMsg)) << (LPCTSTR)sMsg;
	CGridCtrl& g = f.pStep->GetGridUpper();
	for (long nMode : {0L, 1L})
	{
		f.Bridge()->m_nValueG[7] = nMode;
		f.Bridge()->m_dValueI3 = nMode == 1 ? 3000.0 : 0.0;
		f.Bridge()->m_cSwitchK[8] = 0;
		f.pStep->SetDataDefault();
		f.pStep->SetDataInit();
		f.pStep->SetCurGrid(&g);
		const int r = 3;  // G1, off the alignment
		const int nUsed = g.GetColumnCount() - 1;
		std::vector<double> ends;
		for (int k = 1; k <= nUsed; ++k)
			ends.push_back(EndOf(f, g, r, k));
		g.SetFocusCell(r, 2);
		f.pStep->ApplyInsertDelete(TRUE);
		ASSERT_EQ(g.GetColumnCount(), nUsed + 2) << nMode;
		EXPECT_NEAR(EndOf(f, g, r, 1), ends[0], 1.0) << nMode;
		const double s = Snap(f.Bridge()->GetGirder(0), (ends[0] + ends[1]) / 2, 0xC003);
		EXPECT_NEAR(EndOf(f, g, r, 2), s, 1.0) << nMode;
		for (int k = 2; k <= nUsed; ++k)
			EXPECT_NEAR(EndOf(f, g, r, k + 1), ends[(size_t)k - 1], 1.0) << nMode << " " << k;
	}
}

TEST(MomentZoneDlg, ALengthThatIsNoNumberIsRefusedAndEveryZoneKeepsItsEnd)
{
	MomentFixture f(30013, {40000, 40000, 40000}, 0, 0, 4);
	CGridCtrl& g = f.pStep->GetGridUpper();
	f.pStep->m_bSameApply = 1;
	f.pStep->SetCurGrid(&g);
	for (const char* szText : {"abc", "", "12x"})
	{
		std::vector<CString> before;
		for (int r = 1; r < g.GetRowCount(); ++r)
			before.push_back(g.GetTextMatrix(r, 1));
		AfxClearRecordedMessages();
		g.SetFocusCell(3, 1);
		g.EditCell(3, 1, szText, true);
		g.EndEdit(TRUE);
		EXPECT_EQ(AfxGetRecordedMessages().size(), 1u) << szText;
		for (int r = 1; r < g.GetRowCount(); ++r)
			EXPECT_EQ(g.GetTextMatrix(r, 1), before[(size_t)r - 1]) << szText << " row " << r;
	}
}
