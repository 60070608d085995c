// The tendon layout popup and the bridge type's tendon switch: defaults from
// the girders and the slab, the point count, OK against the close box, and
// the preview written as DXF.
#include "Entravo/bridge/tests/WalkedBridge.h"
#include "platform/Davaro/tests/EzdxfAudit.h"

#include "Entravo/bridge/TendonLayoutDlg.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/Controls.h>

#include <QApplication>
#include <QTimer>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tendon_layout_test
{
// Holds dLength, dHeight and dValue of one tendon record, in that order, because Points fills the
// fields by position.
struct Point
{
	double L, H, R;
};
// Copies just the first GetQtyTendon records, so leftovers beyond the count never reach a
// comparison. The result is a snapshot: later edits of the bridge do not change it.
std::vector<Point> Points(const CDararIzidurApp* b)
{
	std::vector<Point> v;
	for (long i = 0; i < b->GetQtyTendon(); ++i)
		v.push_back({b->m_Tendon[i].dLength, b->m_Tendon[i].dHeight, b->m_Tendon[i].dValue});
	return v;
}
}
using namespace tendon_layout_test;

// Three girders give 2 * 3 - 1 = 5 points, one over each girder and one midway between neighbours.
TEST(TendonLayoutDlg, DefaultsFollowTheGirdersAndTheSlab)
{
	WalkedBridge w(0, 3);
	CDararIzidurApp* b = w.Bridge();
	ASSERT_EQ(b->GetGirdersu(), 3);
	struct Case
	{
		double T, H, T1, T2;
		// The expected depth midway between two girders, the same in the three cases although the
		// slab sizes differ.
		double dBetween;
	} cases[] = {{300, 50, 250, 260, 150}, {250, 0, 200, 200, 150}, {280, 30, 220, 240, 150}};
	const double s1 = b->GetGirder(1)->m_dGirderCenter - b->GetGirder(0)->m_dGirderCenter;
	const double s2 = b->GetGirder(2)->m_dGirderCenter - b->GetGirder(1)->m_dGirderCenter;
	for (const Case& c : cases)
	{
		// The indexes do not follow the struct's order: T goes to slot 1, H to 3, T1 to 0 and T2
		// to 2.
		b->m_dSlab[1] = c.T;
		b->m_dSlab[3] = c.H;
		b->m_dSlab[0] = c.T1;
		b->m_dSlab[2] = c.T2;
		// The dialog is a temporary that is never shown: the defaults are written straight into
		// the bridge, where the checks below read them.
		CTendonLayoutDlg(w.m_pStd.get(), b).SetDataDefault();
		const std::vector<Point> p = Points(b);
		ASSERT_EQ(p.size(), 5u);
		// Each length counts from the point before it. The first runs from the slab edge to the
		// first girder, the others are half a girder spacing.
		const double L[] = {b->GetWidthSlabLeft(), s1 / 2, s1 / 2, s2 / 2, s2 / 2};
		for (int i = 0; i < 5; ++i)
		{
			EXPECT_DOUBLE_EQ(p[i].L, L[i]) << i;
			// Even indexes lie over a girder, odd ones between two.
			EXPECT_DOUBLE_EQ(p[i].H, i % 2 == 0 ? 120.0 : c.dBetween) << i;
			EXPECT_DOUBLE_EQ(p[i].R, i % 2 == 0 ? 10000.0 : 15000.0) << i;
		}
		// Half of the slab's end thickness: T1 = 250 gives 125, T2 = 260 gives 130.
		EXPECT_EQ(b->GetTendonHeightLeft(), c.T1 / 2);
		EXPECT_EQ(b->GetTendonHeightRight(), c.T2 / 2);
		EXPECT_EQ(b->GetTendonLengthTension(), 200.0);
		EXPECT_EQ(b->GetTendonLengthAnchor(), 200.0);
		EXPECT_EQ(b->GetTendonFixDuctOffset(), 600.0);
		EXPECT_EQ(b->GetTendonTensionEdgeDis(), 110.0);
		EXPECT_EQ(b->GetTendonFixEdgeDis(), b->GetLengthHDanDom(nullptr, 0));
		EXPECT_EQ(b->GetTendonFixModel(), 0);
		EXPECT_EQ(b->GetTendonFixDraw(), 0);
	}
}

// Type 2 switches the tendon on and fills in its points. Type 0 switches it off and clears the
// points, the end heights and the tension length, but not the edge distance.
TEST(TendonLayoutDlg, TheBridgeTypeSwitchesTheTendonOnAndOff)
{
	WalkedBridge w(0, 3);
	CDararIzidurApp* b = w.Bridge();
	CLineBridgeSetDlg* pStep = w.m_pStd->GetLineBridgeSetDlg();
	// The walk has moved on to later steps, so the first one is shown again before its combo box
	// is fetched.
	w.m_pFrame->Show(30000);
	auto* pType = static_cast<CComboBox*>(pStep->GetDlgItem(14077));
	pType->SetCurSel(2);
	// Setting the selection from code sends no change notification, so the handler is called by
	// hand.
	pStep->OnSelChangeBridgeType();
	EXPECT_TRUE(b->IsTendonOn());
	EXPECT_EQ(b->GetQtyTendon(), 5);
	b->SetTendonFixEdgeDis(77.0);
	pType->SetCurSel(0);
	pStep->OnSelChangeBridgeType();
	EXPECT_FALSE(b->IsTendonOn());
	EXPECT_EQ(b->GetQtyTendon(), 0);
	EXPECT_EQ(b->GetTendonHeightLeft(), 0.0);
	EXPECT_EQ(b->GetTendonLengthTension(), 0.0);
	EXPECT_EQ(b->GetTendonFixEdgeDis(), 77.0) << "the other values stay";

	// The count is held to the records there are: none without girders,
	// at most 20.
	for (auto [nGirders, nPoints] : {std::pair{0L, 0L}, {12L, 20L}, {1L, 1L}})
	{
		// Twelve girders would need 2 * 12 - 1 = 23 points and are cut to 20. No girder would give
		// -1 and is held at 0.
		b->MakeGirder(nGirders);
		CTendonLayoutDlg(w.m_pStd.get(), b).SetDataDefault();
		EXPECT_EQ(b->GetQtyTendon(), nPoints) << nGirders;
	}
}

// Both passes use the same bridge. The close box has to come first, since it must leave the switch
// off and m_arrTendonJong empty, which could no longer be seen once OK has set them.
TEST(TendonLayoutDlg, NoPointsRefillsAndOkRebuildsWhereTheCloseBoxDoesNot)
{
	WalkedBridge w(0, 3);
	CDararIzidurApp* b = w.Bridge();
	b->SetTendonOn(FALSE);
	b->SetQtyTendon(0);
	b->m_arrTendonJong.RemoveAll();
	for (BOOL bOk : {FALSE, TRUE})
	{
		CTendonLayoutDlg dlg(w.m_pStd.get(), b);
		// The -1 start values make the checks fail if the queued function never ran.
		long nShown = -1, nAfterNone = -1;
		// Queued before DoModal, which blocks until the dialog closes; the function then runs
		// inside the modal loop. It must end by closing the dialog, or DoModal would not return.
		QTimer::singleShot(0, [&] {
			// Opening a bridge without points applied the defaults first.
			nShown = dlg.GetGrid().GetColumnCount() - 1;
			static_cast<CComboBox*>(dlg.GetDlgItem(14044))->SetCurSel(0);
			dlg.OnSelChangeCount();
			nAfterNone = b->GetQtyTendon();
			if (bOk)
				dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
			else
				dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
		});
		const INT_PTR r = dlg.DoModal();
		EXPECT_EQ(nShown, 5);
		EXPECT_EQ(nAfterNone, 5) << "사용안함 is refilled with the defaults";
		EXPECT_EQ(r, bOk ? IDOK : IDCANCEL);
		EXPECT_EQ(b->IsTendonOn(), bOk);
		EXPECT_EQ(b->m_arrTendonJong.GetSize() > 0, bOk);
	}
}

TEST(TendonLayoutDlg, TheDxfButtonWritesAFileThatPassesTheAudit)
{
	WalkedBridge w(2);
	CDararIzidurApp* b = w.Bridge();
	const velmo_test::ScratchDir scratch("velmo-tendon-dxf");
	// The hook lambda captures nothing, so the path has to be static for it to reach.
	static std::filesystem::path s_path;
	s_path = scratch.Path() / "tendon.dxf";
	const DAVARO_FILENAME_HOOK old = CDavaro::GetFileNameHook();
	CDavaro::SetFileNameHook([](const CString&) -> CString { return CString(s_path.c_str()); });
	CTendonLayoutDlg dlg(w.m_pStd.get(), b);
	QTimer::singleShot(0, [&] {
		dlg.OnButtonDxf();
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	});
	dlg.DoModal();
	// Puts the earlier hook back before the first assertion that can leave the test, so later
	// tests do not write to this path.
	CDavaro::SetFileNameHook(old);
	ASSERT_TRUE(std::filesystem::exists(s_path));
	const EzdxfAuditResult a = RunEzdxfAudit(s_path);
	if (!a.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	EXPECT_TRUE(a.Clean()) << a.sOutput;
}

// The bridge stores millimetres and the grid shows metres with three decimals: 120 mm reads
// "0.120".
TEST(TendonLayoutDlg, TheGridShowsMetresAndEditsReachTheBridge)
{
	WalkedBridge w(1, 3);
	CDararIzidurApp* b = w.Bridge();
	CTendonLayoutDlg(w.m_pStd.get(), b).SetDataDefault();
	CTendonLayoutDlg dlg(w.m_pStd.get(), b);
	std::vector<std::string> titles, row1;
	double dEdited = 0.0;
	int nAsked = 0;
	QTimer::singleShot(0, [&] {
		CGridCtrl& g = dlg.GetGrid();
		for (int c = 0; c < g.GetColumnCount(); ++c)
			titles.emplace_back((LPCTSTR)g.GetTextMatrix(0, c));
		// Row 2 holds the depths, and column c shows m_Tendon[c - 1] because column 0 carries the
		// titles.
		for (int c = 1; c < g.GetColumnCount(); ++c)
			row1.emplace_back((LPCTSTR)g.GetTextMatrix(2, c));
		g.SetTextMatrix(2, 2, "0.175");
		g.SetFocusCell(2, 2);
		dlg.OnCellChangedData(nullptr, nullptr);
		dEdited = b->m_Tendon[1].dHeight;
		// "기본값" asks first; No keeps the edit.
		AfxSetMessageBoxHandler([&](const CString& text, const CString& caption, UINT) {
			++nAsked;
			EXPECT_STREQ((LPCTSTR)text, "기존의 입력한 데이터가 모두 지워집니다.\n 계속 하시겠습니까");
			EXPECT_STREQ((LPCTSTR)caption, "강선배치 기본값");
			return IDNO;
		});
		dlg.OnButtonDefault();
		// The handler refers to locals of this test, so it is removed while they still exist.
		AfxSetMessageBoxHandler(nullptr);
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	});
	dlg.DoModal();
	EXPECT_EQ(titles, (std::vector<std::string>{"변곡점", "변곡점1", "변곡점2", "변곡점3", "변곡점4", "변곡점5"}));
	EXPECT_EQ(row1[0], "0.120");
	EXPECT_EQ(row1[2], "0.120");
	EXPECT_DOUBLE_EQ(dEdited, 175.0);
	EXPECT_EQ(nAsked, 1);
	EXPECT_DOUBLE_EQ(b->m_Tendon[1].dHeight, 175.0) << "the edit stays in the bridge after the close box";
}

TEST(TendonLayoutDlg, ATendonOutsideTheSlabIsRefusedAndTheBridgeKeepsItsLayout)
{
	WalkedBridge w(1, 3);
	CDararIzidurApp* b = w.Bridge();
	b->m_dSlab[0] = b->m_dSlab[2] = 250;  // T1, T2
	CTendonLayoutDlg(w.m_pStd.get(), b).SetDataDefault();
	const double dH = b->m_Tendon[1].dHeight, dL = b->m_Tendon[1].dLength, dR = b->m_Tendon[1].dValue;
	const double dH1 = b->GetTendonHeightLeft();
	const double dDeepest = b->m_dSlab[1] + b->m_dSlab[3];
	CTendonLayoutDlg dlg(w.m_pStd.get(), b);
	std::vector<std::string> refusedAt;
	bool bOpenAfterOk = false;
	QTimer::singleShot(0, [&] {
		CGridCtrl& g = dlg.GetGrid();
		CString sDeep;
		// 10 mm below the deepest allowed point, turned into metres as the grid expects.
		sDeep.Format("%.3f", (dDeepest + 10.0) / 1000.0);
		// Row, text: a depth of 0, one below the slab's underside, a negative
		// distance and a negative radius.
		const std::pair<int, CString> cases[] = {{2, "0"}, {2, sDeep}, {1, "-0.5"}, {3, "-1"}};
		for (const auto& c : cases)
		{
			AfxClearRecordedMessages();
			g.SetTextMatrix(c.first, 2, c.second);
			g.SetFocusCell(c.first, 2);
			dlg.OnCellChangedData(nullptr, nullptr);
			// An entry counts as refused only with exactly one message under this caption, so the
			// final count of 4 covers both the refusal and its wording.
			if (AfxGetRecordedMessages().size() == 1 && AfxGetRecordedMessages()[0].caption == "강선 배치")
				refusedAt.push_back((LPCTSTR)c.second);
			EXPECT_EQ(b->m_Tendon[1].dHeight, dH) << (LPCTSTR)c.second;
			EXPECT_EQ(b->m_Tendon[1].dLength, dL) << (LPCTSTR)c.second;
			EXPECT_EQ(b->m_Tendon[1].dValue, dR) << (LPCTSTR)c.second;
			EXPECT_DOUBLE_EQ(g.GetTextMatrixDouble(2, 2) * 1000, dH) << "the grid shows the bridge's layout";
		}
		// An H1 that is negative, 0 (the slab top), no number or empty,
		// entered and applied: refused, the bridge keeps its H1.
		for (const char* sH1 : {"-10", "0", "12O", "abc", ""})
		{
			AfxClearRecordedMessages();
			// "12O" ends in the letter O: text that merely begins like a number must be refused as
			// a whole.
			dlg.SetDlgItemText(13984, sH1);
			dlg.OnButtonApply();
			EXPECT_EQ(AfxGetRecordedMessages().size(), 1u) << sH1;
			EXPECT_EQ(b->GetTendonHeightLeft(), dH1) << sH1;
		}
		// A number with blanks around it is taken.
		AfxClearRecordedMessages();
		dlg.SetDlgItemText(13984, " 100 ");
		dlg.OnButtonApply();
		EXPECT_TRUE(AfxGetRecordedMessages().empty());
		EXPECT_EQ(b->GetTendonHeightLeft(), 100.0);
		// 125 is half of T1 = 250, which restores the default H1 before OK is tried.
		dlg.SetDlgItemText(13984, "125");
		dlg.OnButtonApply();
		// "닫  기" with a refused value keeps the popup open.
		g.SetTextMatrix(2, 2, "0");
		// The cell handler was not called for the 0 just typed, so OK itself has to find the bad
		// value.
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		bOpenAfterOk = dlg.IsWindowVisible() != FALSE;
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	});
	dlg.DoModal();
	EXPECT_EQ(refusedAt.size(), 4u);
	EXPECT_TRUE(bOpenAfterOk);
	EXPECT_EQ(b->m_Tendon[1].dHeight, dH);
}
