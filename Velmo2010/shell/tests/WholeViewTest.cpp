// Ctrl+G and F5 invert the current step's whole-view box; a new view size
// fits the step's preview again.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include <mfcwnd/AfxMsg.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The step's window object: records the commands it is sent.
class CRecordingWnd : public CWnd
{
public:
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		if (message == WM_COMMAND)
			m_commands.push_back((UINT)wParam);
		(void)lParam;
		return 0;
	}
	std::vector<UINT> m_commands;
};

class CBoxStep : public CGeneralBaseDlg
{
public:
	explicit CBoxStep(bool bBox) : CGeneralBaseDlg(12998, "시험"), m_bBox(bBox) {}
	QWidget* CreateWindow(QWidget* pParent) override
	{
		m_pWnd = new QWidget(pParent);
		if (m_bBox)
		{
			m_pBox = new QCheckBox("전체보기 (Ctrl-G)", m_pWnd);
			m_pBox->setProperty("dlgCtrlId", (int)IDC_WHOLE_VIEW_CHECK);
		}
		m_wnd.SubclassWindow(m_pWnd);
		return m_pWnd;
	}
	void DrawInputDavaroView(BOOL) override { ++m_nDraws; }
	bool m_bBox;
	QCheckBox* m_pBox = nullptr;
	CRecordingWnd m_wnd;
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
	EXPECT_TRUE(plain.m_wnd.m_commands.empty());

	CBoxStep step(true);
	step.CreateWindow(frame);
	pStd->SetCurruntDialog(&step);
	EXPECT_TRUE(frame->ToggleWholeView());
	EXPECT_TRUE(step.m_pBox->isChecked());
	ASSERT_EQ(step.m_wnd.m_commands.size(), 1u);
	EXPECT_EQ(step.m_wnd.m_commands[0], (UINT)IDC_WHOLE_VIEW_CHECK);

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
} // namespace
