// The small grid popups' window: its grid is the template's control, and
// the grid keeps the keys meant for it while the window's own Enter and Esc
// still press OK and Cancel.
#include "EntravoTestApp.h"

#include "Entravo/framework/GridPopupDlg.h"

#include <mfcwnd/DialogTemplate.h>

#include <gtest/gtest.h>

namespace
{
// Sends key messages straight to PreTranslateMessage of a popup whose OnOK and OnCancel only
// count, so a key press can be checked without the window closing. The constructor registers the
// template under IDD, which has to be done before Create asks for it, and KeyDown builds the
// messages.
class CCountingGridPopup : public CGridPopupDlg
{
public:
	enum { IDD = 9181, IDC_POPUP_GRID = 13790 };
	CCountingGridPopup() : CGridPopupDlg(IDD, nullptr, IDC_POPUP_GRID)
	{
		CDlgTemplate t;
		t.nIDD = IDD;
		t.cx = 200;
		t.cy = 100;
		t.items = {{IDC_POPUP_GRID, "MFCGridCtrl", "", 5, 5, 190, 70, WS_TABSTOP},
		           {IDOK, "DEFPUSHBUTTON", "확인", 5, 80, 50, 14, WS_TABSTOP},
		           {IDCANCEL, "PUSHBUTTON", "취소", 60, 80, 50, 14, WS_TABSTOP}};
		AfxRegisterDialogTemplate(t);
	}
	void OnOK() override { ++m_nOk; }
	void OnCancel() override { ++m_nCancel; }
	using CGridPopupDlg::PreTranslateMessage;
	int m_nOk = 0;
	int m_nCancel = 0;
};

MSG KeyDown(HWND hwnd, WPARAM nKey)
{
	MSG msg{};
	msg.message = WM_KEYDOWN;
	msg.hwnd = hwnd;
	msg.wParam = nKey;
	return msg;
}
}

TEST(GridPopupDlg, TheGridTakesItsKeysAndTheWindowKeepsEnterAndEsc)
{
	EntravoApp();
	CCountingGridPopup dlg;
	ASSERT_TRUE(dlg.Create(CCountingGridPopup::IDD));
	CGridCtrl& g = dlg.GetGrid();
	ASSERT_NE(g.GetSafeHwnd(), nullptr) << "the grid is bound to the template's control";
	CWnd* pItem = dlg.GetDlgItem(CCountingGridPopup::IDC_POPUP_GRID);
	ASSERT_NE(pItem, nullptr);
	EXPECT_EQ(pItem->GetSafeHwnd(), g.GetSafeHwnd());

	// FALSE means the message was not consumed, so in a running loop it would go on to the grid.
	for (WPARAM nKey : {(WPARAM)VK_RETURN, (WPARAM)VK_ESCAPE})
	{
		MSG inGrid = KeyDown(g.GetSafeHwnd(), nKey);
		EXPECT_FALSE(dlg.PreTranslateMessage(&inGrid)) << nKey;
	}
	EXPECT_EQ(dlg.m_nOk, 0) << "Enter in the grid does not close the popup";
	EXPECT_EQ(dlg.m_nCancel, 0);

	// Addressed to the popup itself, the same keys are consumed, and each moves its own counter
	// from 0 to 1.
	MSG enter = KeyDown(dlg.GetSafeHwnd(), VK_RETURN);
	EXPECT_TRUE(dlg.PreTranslateMessage(&enter));
	EXPECT_EQ(dlg.m_nOk, 1);
	MSG esc = KeyDown(dlg.GetSafeHwnd(), VK_ESCAPE);
	EXPECT_TRUE(dlg.PreTranslateMessage(&esc));
	EXPECT_EQ(dlg.m_nCancel, 1);
	// The overridden handlers never end the dialog, so the test destroys the window itself.
	dlg.DestroyWindow();
}
