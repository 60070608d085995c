// The main window's layout as a user meets it: the drawing view keeps the
// centre of the window (the control pane on its left, the input pane below)
// after New, Open, Close and the switches between input and drawing mode,
// and a picture of the window shows the view's background there.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseStd.h"

#include <Xtreme/DockingPane.h>
#include <Xtreme/ShortcutBar.h>
#include <mfcwnd/AfxMsg.h>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Lets the window system lay out, show and delete what is pending.
void Settle()
{
	for (int i = 0; i < 5; ++i)
	{
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QApplication::processEvents();
	}
}

QColor ColorOf(long nColorRef) { return QColor(nColorRef & 0xFF, (nColorRef >> 8) & 0xFF, (nColorRef >> 16) & 0xFF); }

class MainLayoutTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		// As at start-up: the first project, then the window is shown.
		ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
		m_pFrame->resize(1600, 1000);
		m_pFrame->show();
		Settle();
	}
	void TearDown() override
	{
		if (CVelmoDoc* pDoc = m_pApp->GetDocument())
			pDoc->SetModifiedFlag(FALSE);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
		Settle();
	}

	// The view's place in the frame, cut to the frame; empty without a view.
	QRect ViewRect() const
	{
		CVelmoView* pView = m_pFrame->GetActiveProjectView();
		if (pView == nullptr || !pView->isVisible())
			return QRect();
		return QRect(pView->mapTo(m_pFrame, QPoint(0, 0)), pView->size()) & m_pFrame->rect();
	}

	void ClearModified()
	{
		if (CVelmoDoc* pDoc = m_pApp->GetDocument())
			pDoc->SetModifiedFlag(FALSE);
	}

	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};

TEST_F(MainLayoutTest, ViewKeepsTheCentreThroughNewOpenCloseAndModes)
{
	const QString path = QDir(ShellTestDir()).filePath("Layout.brp");
	struct Step
	{
		const char* pszName;
		std::function<void()> run;
		bool bInputPane;  // whether the input pane is to be shown below the view
	};
	const Step steps[] = {
	    {"start-up", [] {}, false},
	    {"New on the start page",
	     [&] {
		     ClearModified();
		     m_pFrame->GetStartPane()->OnTaskPanelNotify(ID_TASK_NEW, QString());
	     },
	     true},
	    {"drawing mode", [&] { m_pFrame->GetShortcutBar()->SelectItem(ID_SHORTCUT_PAGES); }, false},
	    {"input mode", [&] { m_pFrame->GetShortcutBar()->SelectItem(ID_SHORTCUT_INPUT); }, true},
	    {"the next input step", [&] { m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30002, 1); }, true},
	    {"Close, then Open",
	     [&] {
		     ASSERT_TRUE(m_pApp->GetDocument()->DoSave(path.toUtf8().constData()));
		     m_pFrame->OnCmdMsg(ID_FILE_CLOSE, nullptr);
		     Settle();
		     ASSERT_EQ(m_pApp->GetDocument(), nullptr);
		     m_pApp->OpenDocumentFile(path.toUtf8().constData());
		     ASSERT_TRUE(m_pApp->LastOpenSucceeded());
	     },
	     true},
	    {"Open over an open project",
	     [&] {
		     ClearModified();
		     m_pApp->OpenDocumentFile(path.toUtf8().constData());
		     ASSERT_TRUE(m_pApp->LastOpenSucceeded());
	     },
	     true},
	    {"drawing mode of the opened project", [&] { m_pFrame->GetShortcutBar()->SelectItem(ID_SHORTCUT_PAGES); }, false},
	    {"New from the menu",
	     [&] {
		     ClearModified();
		     m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
	     },
	     true},
	};
	for (const Step& step : steps)
	{
		SCOPED_TRACE(step.pszName);
		step.run();
		Settle();
		ASSERT_NE(m_pFrame->GetActiveProjectView(), nullptr);
		const QRect view = ViewRect();
		EXPECT_GE(view.width(), m_pFrame->width() / 2);
		// The input pane takes the step's full height (the tallest steps are
		// some 400 pixels), so the view keeps a good third of the window.
		EXPECT_GE(view.height(), m_pFrame->height() / 3);
		// The control pane lies left of the view at its own width.
		QDockWidget* pControl = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_CONTROL);
		EXPECT_LE(pControl->geometry().right(), view.left());
		EXPECT_LT(pControl->width(), 400);
		QDockWidget* pInput = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
		EXPECT_EQ(!pInput->isHidden(), step.bInputPane);
		if (step.bInputPane)
		{
			EXPECT_GE(pInput->geometry().top(), view.bottom());
		}
	}

	// Without a project the empty workspace keeps the view's place.
	ClearModified();
	m_pFrame->OnCmdMsg(ID_FILE_CLOSE, nullptr);
	Settle();
	ASSERT_EQ(m_pApp->GetDocument(), nullptr);
	const QRect workspace = m_pFrame->centralWidget()->geometry();
	EXPECT_GE(workspace.width(), m_pFrame->width() / 2);
	EXPECT_GE(workspace.height(), m_pFrame->height() / 2);
}

TEST_F(MainLayoutTest, PictureAfterNewShowsTheViewsBackground)
{
	m_pFrame->GetStartPane()->OnTaskPanelNotify(ID_TASK_NEW, QString());
	Settle();
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	QDockWidget* pInput = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_FALSE(pInput->isHidden());

	const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
	if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR"))
		shot.save(QDir(qEnvironmentVariable("VELMO_SCREENSHOT_DIR")).filePath("main-window-after-new.png"));
	const QColor back = ColorOf(pView->GetDomBkColor());
	const QColor pane = pInput->palette().color(QPalette::Window);
	ASSERT_NE(back.rgb(), pane.rgb()) << "the test needs the view and the pane to differ";

	// The right half of the window, above the input pane, is the view's
	// place: a grid of samples there is mostly the view's background (the
	// preview may draw a few lines over it) and never the pane's colour.
	const int top = m_pFrame->height() / 5;
	const int bottom = pInput->geometry().top() - 10;
	ASSERT_GT(bottom, top);
	int nSamples = 0, nBack = 0, nPane = 0;
	for (int x = m_pFrame->width() / 2; x < m_pFrame->width() - 10; x += 23)
		for (int y = top; y < bottom; y += 17)
		{
			const QRgb c = shot.pixel(x, y);
			++nSamples;
			nBack += c == back.rgb();
			nPane += c == pane.rgb();
		}
	ASSERT_GT(nSamples, 100);
	EXPECT_GE(nBack * 10, nSamples * 8) << nBack << " of " << nSamples;
	EXPECT_EQ(nPane, 0);
}
}
