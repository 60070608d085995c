#include <XvControlBar/XvControls.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Menu.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>

#include <utility>
#include <vector>

namespace
{
// A dialog that records commands and messages.
class CRecordDlg : public CDialog
{
public:
	explicit CRecordDlg(UINT id) : CDialog(id) {}
	std::vector<std::pair<UINT, UINT>> commands; // (id, code)
	std::vector<std::pair<UINT, int>> tabMessages; // (message, wParam)
	std::vector<int> activeDuringMessage;
	CXvTabWnd* m_pTab = nullptr;

protected:
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
	{
		commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
		return CDialog::OnCommand(wParam, lParam);
	}
	LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		if (message == BCGM_CHANGE_ACTIVE_PRE_TAB || message == BCGM_CHANGE_ACTIVE_TAB)
		{
			tabMessages.emplace_back(message, static_cast<int>(wParam));
			activeDuringMessage.push_back(m_pTab ? m_pTab->GetActiveTab() : -2);
			return 0;
		}
		return CDialog::WindowProc(message, wParam, lParam);
	}
};

} // namespace

TEST(MenuButton, CarriesAPopupOfAMenuAndReportsThePickedCommand)
{
	App();
	CDlgTemplate t;
	t.nIDD = 44001;
	t.cx = 200;
	t.cy = 60;
	t.items = {{14340, "PUSHBUTTON", "교량받침제원참조", 5, 5, 170, 14, 0}};
	AfxRegisterDialogTemplate(t);
	CRecordDlg dlg(44001);
	ASSERT_TRUE(dlg.Create(44001));
	CMenu menu;
	ASSERT_TRUE(menu.LoadMenu(15221));
	CXvMenuButton button;
	button.SubclassWindow(dlg.GetDlgItem(14340)->GetSafeHwnd());
	button.SetMenu(menu.GetSubMenu(0));
	button.PickCommand(21097);
	ASSERT_EQ(dlg.commands.size(), 1u);
	EXPECT_EQ(dlg.commands[0].first, 14340u);
	EXPECT_EQ(button.GetMenuResult(), 21097u);
	button.PickCommand(21110);
	EXPECT_EQ(button.GetMenuResult(), 21110u);
	EXPECT_EQ(button.GetPickedItem(), 0);
	button.UnsubclassWindow();
	dlg.DestroyWindow();
}

TEST(FlatEdit, TellsFocusAndEnteredValues)
{
	App();
	CDlgTemplate t;
	t.nIDD = 44002;
	t.cx = 200;
	t.cy = 60;
	t.items = {{13981, "EDITTEXT", "", 5, 5, 60, 12, 0}, {13982, "EDITTEXT", "", 5, 20, 60, 12, 0}};
	AfxRegisterDialogTemplate(t);
	CRecordDlg dlg(44002);
	ASSERT_TRUE(dlg.Create(44002));
	CFlatEdit edit;
	edit.SubclassWindow(dlg.GetDlgItem(13981)->GetSafeHwnd());
	QWidget* w = edit.GetSafeHwnd();
	QFocusEvent in(QEvent::FocusIn);
	QCoreApplication::sendEvent(w, &in);
	// Enter goes to the dialog first (its OnOK); the value counts as entered
	// when the focus leaves the edit.
	QFocusEvent out(QEvent::FocusOut);
	QCoreApplication::sendEvent(w, &out);
	std::vector<std::pair<UINT, UINT>> flat;
	for (const auto& c : dlg.commands)
		if (c.second == WM_FLATEDIT_SETFOCUS || c.second == WM_FLATEDIT_ENTERED)
			flat.push_back(c);
	ASSERT_EQ(flat.size(), 2u);
	EXPECT_EQ(flat[0], std::make_pair(13981u, static_cast<UINT>(WM_FLATEDIT_SETFOCUS)));
	EXPECT_EQ(flat[1], std::make_pair(13981u, static_cast<UINT>(WM_FLATEDIT_ENTERED)));
	edit.UnsubclassWindow();
	dlg.DestroyWindow();
}

TEST(TabWnd, SendsPreChangeAndChangeMessages)
{
	App();
	CDlgTemplate t;
	t.nIDD = 44003;
	t.cx = 300;
	t.cy = 200;
	AfxRegisterDialogTemplate(t);
	CRecordDlg dlg(44003);
	ASSERT_TRUE(dlg.Create(44003));
	CXvTabWnd tab;
	dlg.m_pTab = &tab;
	ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 250), &dlg, 13801));
	CWnd pages[3];
	const char* labels[] = {"상판", "하판", "복부판공장이음"};
	for (int i = 0; i < 3; ++i)
	{
		pages[i].AttachOwned(new QWidget(tab.GetSafeHwnd()));
		tab.AddTab(&pages[i], labels[i]);
	}
	EXPECT_EQ(tab.GetTabsNum(), 3);
	EXPECT_EQ(tab.GetActiveTab(), 0);
	EXPECT_EQ(tab.GetTabLabel(2), "복부판공장이음");
	// The person clicks tab 2.
	auto* bar = tab.GetSafeHwnd()->findChild<QTabBar*>();
	ASSERT_NE(bar, nullptr);
	bar->setCurrentIndex(2);
	ASSERT_EQ(dlg.tabMessages.size(), 2u);
	EXPECT_EQ(dlg.tabMessages[0].first, BCGM_CHANGE_ACTIVE_PRE_TAB);
	EXPECT_EQ(dlg.tabMessages[1].first, BCGM_CHANGE_ACTIVE_TAB);
	EXPECT_EQ(dlg.tabMessages[1].second, 2);
	EXPECT_EQ(dlg.activeDuringMessage[0], 0);
	EXPECT_EQ(dlg.activeDuringMessage[1], 2);
	EXPECT_EQ(tab.GetActiveTab(), 2);
	EXPECT_TRUE(tab.SetActiveTab(1));
	EXPECT_EQ(dlg.tabMessages.size(), 4u);
	EXPECT_FALSE(tab.SetActiveTab(3));
	EXPECT_NE(BCGM_CHANGE_ACTIVE_PRE_TAB, BCGM_CHANGE_ACTIVE_TAB);
	EXPECT_EQ(RegisterWindowMessage("BCGM_CHANGE_ACTIVE_TAB"), BCGM_CHANGE_ACTIVE_TAB);
	tab.DestroyWindow();
	dlg.DestroyWindow();
}

TEST(XvFileDialogs, OneDialogBehindEveryName)
{
	std::vector<CFileDialogRequest> seen;
	auto previous = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		seen.push_back(req);
		return req.bFolder ? CString("/opt/sap2000") : CString("/work/bridge.btx");
	});
	CXvFileDialogBase base(FALSE, "*.btx", "bridge", 6, "교량정보파일 Files (*.btx)|*.btx||");
	base.SetTitle("교량정보파일 저장");
	EXPECT_EQ(base.DoModal(), IDOK);
	EXPECT_EQ(base.GetPathName(), "/work/bridge.btx");
	CXvFileDialog xv("교량 파일 불러오기", TRUE, nullptr, nullptr, 6,
	                 "Velmo Files (.brp)|*.brp|All Files (*.*)|*.*||", nullptr, 10009);
	xv.DoModal();
	CFileDialogEx ex(TRUE, nullptr, nullptr, 6, "Surmo 파일 (*.lin)|*.lin||");
	ex.DoModal();
	CFolderDialog folder("<< Sap2000 프로그램이 설치된 디렉토리를 선택하세요 >>");
	EXPECT_EQ(folder.DoModal(), IDOK);
	EXPECT_EQ(folder.GetPathName(), "/opt/sap2000");
	ASSERT_EQ(seen.size(), 4u);
	EXPECT_EQ(seen[0].strTitle, "교량정보파일 저장");
	EXPECT_EQ(seen[0].strDefExt, "btx");
	EXPECT_FALSE(seen[0].bOpen);
	EXPECT_EQ(seen[1].strTitle, "교량 파일 불러오기");
	EXPECT_EQ(xv.GetBitmap(), 10009u);
	EXPECT_EQ(seen[2].strFilter, "Surmo 파일 (*.lin)|*.lin||");
	EXPECT_TRUE(seen[3].bFolder);
	EXPECT_EQ(seen[3].strTitle, "<< Sap2000 프로그램이 설치된 디렉토리를 선택하세요 >>");
	AfxSetFileDialogHandler(previous);
}
