// Ctrl+G and F5 invert the current step's whole-view box; a new view size
// fits the step's preview again.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A step with or without the whole-view box; it records the commands it
// is sent.
class CBoxStep : public CGeneralBaseDlg
{
public:
	explicit CBoxStep(bool bBox) : CGeneralBaseDlg(bBox ? 12998 : 12997), m_bBox(bBox)
	{
		CDlgTemplate t;
		t.nIDD = GetIDD();
		t.style = WS_CHILD;
		t.cx = 200;
		t.cy = 60;
		if (bBox)
			t.items = {{IDC_WHOLE_VIEW_CHECK, "AUTOCHECKBOX", "전체보기 (Ctrl-G)", 7, 7, 100, 12, WS_TABSTOP}};
		AfxRegisterDialogTemplate(t);
	}
	QWidget* CreateWindow(QWidget* pParent) override
	{
		QWidget* w = CGeneralBaseDlg::CreateWindow(pParent);
		if (m_bBox && GetDlgItem(IDC_WHOLE_VIEW_CHECK) != nullptr)
			m_pBox = qobject_cast<QCheckBox*>(GetDlgItem(IDC_WHOLE_VIEW_CHECK)->GetSafeHwnd());
		m_nDraws = 0;
		return w;
	}
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		if (message == WM_COMMAND)
			m_commands.push_back((UINT)wParam);
		(void)lParam;
		return 0;
	}
	void DrawInputDavaroView(BOOL) override { ++m_nDraws; }
	BOOL IsFocusItem(CString s) override { return s == "L1" || s == "H"; }
	void SetFocusItem(CString s) override { m_focus.push_back(s); }
	std::vector<CString> m_focus;
	std::vector<UINT> m_commands;
	bool m_bBox;
	QCheckBox* m_pBox = nullptr;
	int m_nDraws = 0;
};

TEST(WholeViewTest, CtrlGAndF5InvertTheStepsWholeViewBox)
{
	ShellTestSetUp();
	auto app = std::make_unique<CVelmoApp>();
	auto* frame = new CMainFrame(app.get());
	app->SetMainFrame(frame);
	AfxSetMainWnd(frame);
	ASSERT_TRUE(frame->LoadFrame());

	// No project: nothing.
	EXPECT_FALSE(frame->ToggleWholeView());

	CVelmoDoc* doc = app->OpenDocumentFile(nullptr);
	ASSERT_NE(doc, nullptr);
	CGeneralBaseStd* pStd = doc->m_pGeneralBaseStd;

	// A step without the box: nothing.
	CBoxStep plain(false);
	plain.CreateWindow(frame);
	pStd->SetCurruntDialog(&plain);
	EXPECT_FALSE(frame->ToggleWholeView());
	EXPECT_TRUE(plain.m_commands.empty());

	CBoxStep step(true);
	step.CreateWindow(frame);
	pStd->SetCurruntDialog(&step);
	EXPECT_TRUE(frame->ToggleWholeView());
	EXPECT_TRUE(step.m_pBox->isChecked());
	ASSERT_EQ(step.m_commands.size(), 1u);
	EXPECT_EQ(step.m_commands[0], (UINT)IDC_WHOLE_VIEW_CHECK);

	// F5 in the view inverts the box again and redraws the preview.
	CVelmoView* view = frame->GetActiveProjectView();
	ASSERT_NE(view, nullptr);
	QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
	QApplication::sendEvent(view, &f5);
	EXPECT_FALSE(step.m_pBox->isChecked());
	EXPECT_EQ(step.m_nDraws, 1);

	// A resized view is fitted at the next idle update while a step is shown.
	view->TakeLayoutPending();
	view->resize(view->width() + 40, view->height() + 30);
	frame->UpdateCommandUI();
	EXPECT_FALSE(view->TakeLayoutPending());

	pStd->SetCurruntDialog(nullptr);
	step.DestroyWindow();
	plain.DestroyWindow();
	doc->SetModifiedFlag(FALSE);
	app->CloseCurrentDocument();
	delete frame;
}
// A text of the preview that names an item of the step is framed sunken
// while pressed and raised once chosen, and the step is told the text.
TEST(WholeViewTest, ClickedItemTextGoesToTheStep)
{
	ShellTestSetUp();
	auto app = std::make_unique<CVelmoApp>();
	auto* frame = new CMainFrame(app.get());
	app->SetMainFrame(frame);
	AfxSetMainWnd(frame);
	ASSERT_TRUE(frame->LoadFrame());
	CVelmoDoc* doc = app->OpenDocumentFile(nullptr);
	ASSERT_NE(doc, nullptr);
	frame->resize(900, 700);
	frame->show();
	QApplication::processEvents();
	CVelmoView* view = frame->GetActiveProjectView();
	CBoxStep step(false);
	step.CreateWindow(frame);
	doc->m_pGeneralBaseStd->SetCurruntDialog(&step);

	CDavaro* dom = view->GetDavaro();
	ASSERT_NE(dom, nullptr);
	dom->SetTextHeight(5);
	CObText* other = dom->TextOutA(0, 0, "B1");
	CObText* item = dom->TextOutA(0, 40, "L1");
	view->ZoomAll();
	const QRect rItem = view->GetTextRect(item);
	const QRect rOther = view->GetTextRect(other);
	ASSERT_FALSE(rItem.isEmpty());

	QRect found;
	EXPECT_EQ(view->FindFocusText(rItem.center(), &found), item);
	EXPECT_EQ(found, rItem);
	EXPECT_EQ(view->FindFocusText(rOther.center(), nullptr), nullptr) << "not one of the step's items";
	EXPECT_EQ(view->FindFocusText(QPoint(rItem.right() + 2, rItem.center().y()), nullptr), item) << "within 2 pixels";
	EXPECT_EQ(view->FindFocusText(QPoint(rItem.right() + 6, rItem.center().y()), nullptr), nullptr);

	auto mouse = [view](QEvent::Type type, const QPoint& pt) {
		QMouseEvent e(type, QPointF(pt), view->mapToGlobal(QPointF(pt)), Qt::LeftButton,
		              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
		QApplication::sendEvent(view, &e);
	};
	// A press and its release test the square of the view's pick size
	// around the cursor, wider than the hover's 2 pixels.
	ASSERT_EQ(view->GetSelectionRectSize(), 4);
	const QPoint ptNear(rItem.right() + 4, rItem.center().y());
	ASSERT_EQ(view->FindFocusText(ptNear, nullptr), nullptr);
	mouse(QEvent::MouseButtonPress, ptNear);
	EXPECT_TRUE(view->m_bPressed);
	EXPECT_EQ(view->GetFocusFrame(), 2);
	mouse(QEvent::MouseButtonRelease, ptNear);
	EXPECT_EQ(view->GetFocusFrame(), 1);
	ASSERT_EQ(step.m_focus.size(), 1u);
	step.m_focus.clear();
	mouse(QEvent::MouseButtonPress, QPoint(rItem.right() + 6, rItem.center().y()));
	EXPECT_FALSE(view->m_bPressed) << "beyond the pick square";
	mouse(QEvent::MouseButtonRelease, QPoint(rItem.right() + 6, rItem.center().y()));

	mouse(QEvent::MouseButtonPress, rItem.center());
	EXPECT_TRUE(view->m_bPressed);
	EXPECT_EQ(view->GetFocusFrame(), 2);
	mouse(QEvent::MouseButtonRelease, rItem.center());
	EXPECT_FALSE(view->m_bPressed);
	EXPECT_EQ(view->GetFocusFrame(), 1);
	ASSERT_EQ(step.m_focus.size(), 1u);
	EXPECT_STREQ((LPCTSTR)step.m_focus[0], "L1");

	// A click on another text tells the step nothing.
	mouse(QEvent::MouseButtonPress, rOther.center());
	mouse(QEvent::MouseButtonRelease, rOther.center());
	EXPECT_EQ(step.m_focus.size(), 1u);

	doc->m_pGeneralBaseStd->SetCurruntDialog(nullptr);
	step.DestroyWindow();
	doc->SetModifiedFlag(FALSE);
	app->CloseCurrentDocument();
	delete frame;
}
} // namespace
