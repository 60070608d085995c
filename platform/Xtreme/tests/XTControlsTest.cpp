#include <Xtreme/XTControls.h>

#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Gdi.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include <vector>

namespace
{
class CTabHost : public CDialog
{
public:
	CTabHost() : CDialog(12120) {}
	CXTTabCtrl m_ctlTab;
	CXTColorPicker m_ctlColor;
	std::vector<std::pair<UINT, int>> m_heard; // message, current tab then
	COLORREF m_crChosen = 0;
	void DoDataExchange(CDataExchange* pDX) override
	{
		DDX_Control(pDX, 100, m_ctlTab);
		DDX_Control(pDX, 101, m_ctlColor);
	}
	LRESULT OnSelChanging(WPARAM, LPARAM) { m_heard.emplace_back(WM_XT_TAB_SELCHANGING, m_ctlTab.GetCurSel()); return 0; }
	LRESULT OnSelChange(WPARAM, LPARAM) { m_heard.emplace_back(WM_XT_TAB_SELCHANGED, m_ctlTab.GetCurSel()); return 0; }
	void OnColor() { m_crChosen = m_ctlColor.GetColor(); }
	DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTabHost, CDialog)
	ON_MESSAGE(WM_XT_TAB_SELCHANGING, &CTabHost::OnSelChanging)
	ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CTabHost::OnSelChange)
	ON_CPN_XT_SELENDOK(101, &CTabHost::OnColor)
END_MESSAGE_MAP()
} // namespace

TEST(XTControlsTest, ChoosingAnotherTabSendsBeforeAndAfter)
{
	App();
	CDlgTemplate t;
	t.nIDD = 12120;
	t.cx = 200;
	t.cy = 100;
	t.items = {{100, "SysTabControl32", "", 0, 0, 200, 14, 0}, {101, "PUSHBUTTON", "", 0, 20, 30, 14, 0}};
	AfxRegisterDialogTemplate(t);
	CTabHost dlg;
	ASSERT_TRUE(dlg.Create(12120));
	dlg.ShowWindow(SW_SHOW);
	dlg.m_ctlTab.InsertItem(0, "설계 환경");
	dlg.m_ctlTab.InsertItem(1, "철근 정착장");
	dlg.m_ctlTab.SetCurSel(0);
	EXPECT_TRUE(dlg.m_heard.empty()) << "a program's change sends nothing";
	EXPECT_EQ(dlg.m_ctlTab.GetItemText(1), CString("철근 정착장"));

	auto* bar = qobject_cast<QTabBar*>(dlg.m_ctlTab.GetSafeHwnd());
	const QPointF p = bar->tabRect(1).center();
	QMouseEvent press(QEvent::MouseButtonPress, p, bar->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QCoreApplication::sendEvent(bar, &press);
	ASSERT_EQ(dlg.m_heard.size(), 2u);
	EXPECT_EQ(dlg.m_heard[0], std::make_pair(static_cast<UINT>(WM_XT_TAB_SELCHANGING), 0));
	EXPECT_EQ(dlg.m_heard[1], std::make_pair(static_cast<UINT>(WM_XT_TAB_SELCHANGED), 1));

	dlg.m_ctlColor.ChooseColor(RGB(255, 0, 0));
	EXPECT_EQ(dlg.m_crChosen, RGB(255, 0, 0));
	dlg.DestroyWindow();
}

// A tab bar outlives its window object when the dialog around it is
// destroyed (Qt deletes the widgets later) and may be bound to a new one:
// a press then reaches the control bound to the bar at that time, and no
// window hears of it while none is bound.
TEST(XTControlsTest, APressOnATabReachesTheControlBoundToTheBarThen)
{
	App();
	CDlgTemplate t;
	t.nIDD = 12121;
	t.cx = 200;
	t.cy = 100;
	t.items = {{100, "SysTabControl32", "", 0, 0, 200, 14, 0}, {101, "PUSHBUTTON", "", 0, 20, 30, 14, 0}};
	AfxRegisterDialogTemplate(t);
	CTabHost dlg;
	ASSERT_TRUE(dlg.Create(12121));
	dlg.ShowWindow(SW_SHOW);
	dlg.m_ctlTab.InsertItem(0, "일반도");
	dlg.m_ctlTab.InsertItem(1, "상세도");
	dlg.m_ctlTab.InsertItem(2, "단면도");
	dlg.m_ctlTab.SetCurSel(0);
	QPointer<QTabBar> bar = qobject_cast<QTabBar*>(dlg.m_ctlTab.GetSafeHwnd());
	ASSERT_NE(bar, nullptr);
	auto press = [&bar](int nTab) {
		const QPointF p = bar->tabRect(nTab).center();
		QMouseEvent e(QEvent::MouseButtonPress, p, bar->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
		              Qt::NoModifier);
		QCoreApplication::sendEvent(bar, &e);
	};

	// The dialog's control lets go of the bar; another one takes it.
	dlg.m_ctlTab.UnsubclassWindow();
	CXTTabCtrl second;
	second.SubclassWindow(bar);
	press(2);
	ASSERT_EQ(dlg.m_heard.size(), 2u) << "the bar's new control hears the pick";
	EXPECT_EQ(second.GetCurSel(), 2);

	// Unbound, the bar is left to itself.
	second.UnsubclassWindow();
	dlg.m_heard.clear();
	press(1);
	EXPECT_TRUE(dlg.m_heard.empty());
	dlg.DestroyWindow();
}

TEST(XTControlsTest, FlatButtonShowsItsPicture)
{
	App();
	QWidget host;
	auto* b = new QPushButton("H1", &host);
	CXTPButton button;
	button.SubclassWindow(b);
	button.SetFlatStyle(TRUE);
	CBitmap picture;
	picture.CreateBitmap(224, 40, 1, 32, nullptr);
	EXPECT_TRUE(button.SetBitmap(CSize(224, 40), &picture));
	EXPECT_TRUE(button.HasBitmap());
	EXPECT_TRUE(b->isFlat());
	EXPECT_EQ(b->iconSize(), QSize(224, 40));
	EXPECT_FALSE(b->icon().isNull());
	EXPECT_TRUE(button.SetBitmap(CSize(224, 40), nullptr));
	EXPECT_FALSE(button.HasBitmap());
	button.UnsubclassWindow();
}
