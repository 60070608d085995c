// The tab control's notification and the shell's "open".
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CommonControls.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/ShellExecute.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QTabBar>

#include <string>
#include <vector>

namespace
{

class CTabDlg : public CDialog
{
public:
	enum
	{
		IDD = 3891,
		IDC_TAB = 3892
	};
	CTabDlg() : CDialog(IDD) {}
	// Ties m_tab to the template's control while the dialog is created, so the member is usable
	// once Create has returned.
	void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TAB, m_tab); }
	void OnSelchange(NMHDR* pHdr, LRESULT* pResult)
	{
		// Asks the control for its selection, which is already the new one when the notification
		// arrives.
		changes.push_back(m_tab.GetCurSel());
		from = pHdr->idFrom;
		*pResult = 0;
	}
	CTabCtrl m_tab;
	std::vector<int> changes;
	// The control id taken from the notification header; 0 until one has come.
	UINT_PTR from = 0;
	DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTabDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CTabDlg::IDC_TAB, &CTabDlg::OnSelchange)
END_MESSAGE_MAP()

TEST(TabCtrl, APersonsChangeNotifiesTheParentAndSetCurSelDoesNot)
{
	App();
	CDlgTemplate t;
	t.nIDD = CTabDlg::IDD;
	t.cx = 200;
	t.cy = 100;
	t.items = {{CTabDlg::IDC_TAB, "SysTabControl32", "", 4, 4, 190, 90, WS_TABSTOP}};
	AfxRegisterDialogTemplate(t);
	CTabDlg dlg;
	ASSERT_TRUE(dlg.Create(CTabDlg::IDD));
	EXPECT_EQ(dlg.m_tab.InsertItem(0, "구조계산서"), 0);
	EXPECT_EQ(dlg.m_tab.InsertItem(1, "구조설계 점검 리스트"), 1);
	EXPECT_EQ(dlg.m_tab.GetItemCount(), 2);
	EXPECT_EQ(dlg.m_tab.GetCurSel(), 0);
	// SetCurSel returns the tab selected before, here 0, and the empty list below shows that it
	// sends no notification.
	EXPECT_EQ(dlg.m_tab.SetCurSel(1), 0);
	EXPECT_EQ(dlg.m_tab.GetCurSel(), 1);
	EXPECT_TRUE(dlg.changes.empty());
	auto* bar = qobject_cast<QTabBar*>(dlg.m_tab.GetSafeHwnd());
	ASSERT_NE(bar, nullptr);
	EXPECT_EQ(bar->tabText(1).toStdString(), "구조설계 점검 리스트");
	bar->setCurrentIndex(0);  // as a click does
	EXPECT_EQ(dlg.changes, std::vector<int>{0});
	EXPECT_EQ(dlg.from, (UINT_PTR)CTabDlg::IDC_TAB);
	// Only tabs 0 and 1 exist, so index 5 is refused with -1.
	EXPECT_EQ(dlg.m_tab.SetCurSel(5), -1);
	dlg.DestroyWindow();
}

TEST(ShellExecute, OpenGoesToTheOpenerOtherVerbsAndEmptyPathsDoNot)
{
	std::vector<std::string> opened;
	// The opener writes down each path, so nothing is really launched.
	AfxShellOpenHandler old = AfxSetShellOpenHandler([&](const CString& s) {
		opened.push_back(std::string(s));
		return TRUE;
	});
	// The result is a number in the form of a handle: above 32 means success, 32 or less an error.
	EXPECT_GT(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "/tmp/a b/book.xlsx", nullptr, nullptr, SW_SHOWNORMAL)), 32);
	EXPECT_LE(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "print", "/tmp/x", nullptr, nullptr, SW_SHOWNORMAL)), 32);
	EXPECT_LE(reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "", nullptr, nullptr, SW_SHOWNORMAL)), 32);
	// The handler refers to the local vector, so the old one goes back before the test ends.
	AfxSetShellOpenHandler(old);
	// One entry proves that neither the print verb nor the empty path got as far as the opener.
	EXPECT_EQ(opened, std::vector<std::string>{"/tmp/a b/book.xlsx"});
}

} // namespace
