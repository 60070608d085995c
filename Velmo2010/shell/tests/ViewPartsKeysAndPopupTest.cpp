// What a person sees of the movable parts in the drawing view: Escape lets
// go of them in every mode, the sheet's edit mode (command 32857) lets the
// mouse pick and drag them, and the right button over one of them offers
// the placement commands before the zoom commands.  The program settings
// the view reads when a project opens.
#include "ShellFrameFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/EnvRegist.h>
#include <DrovanView/OutMsgDlg.h>
#include <Drovan/OutMovePoint.h>
#include <Xtreme/ShortcutBar.h>
#include <Xtreme/StatusBar.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
class ViewPartsTest : public ShellFrameFixture
{
protected:
	void SetUp() override
	{
		ShellFrameFixture::SetUp();
		if (HasFatalFailure())
			return;
		m_pDoc = m_pApp->OpenDocumentFile(nullptr);
		ASSERT_NE(m_pDoc, nullptr);
		m_pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
		m_old = AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
		m_pFrame->resize(1200, 900);
		m_pFrame->show();
		QApplication::processEvents();
		m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
		m_pView = m_pFrame->GetActiveProjectView();
		ASSERT_NE(m_pView, nullptr);
		m_pView->ZoomAll();
		m_pMove = m_pDoc->m_pDrawStd->GetMovePoint(m_pDoc->m_pDrawStd->GetCurPage());
		ASSERT_NE(m_pMove->FindPart(1100), nullptr);
		ASSERT_NE(m_pMove->FindPart(1200), nullptr);
		ASSERT_GT(m_pView->width(), 300);
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(m_old);
		if (m_pDoc != nullptr)
			m_pDoc->SetModifiedFlag(FALSE);
		ShellFrameFixture::TearDown();
	}
	// The pixel at the middle of a part's extent.
	QPoint PartPixel(long nID) const
	{
		const CDRect& r = m_pMove->FindPart(nID)->m_rtExt;
		return m_pView->ExtToClient(CDPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
	}
	// A pixel of the view far from every part.
	QPoint EmptyPixel() const
	{
		for (int y = 1; y < m_pView->height(); y += 7)
			for (int x = 1; x < m_pView->width(); x += 7)
				if (m_pMove->HitTest(m_pView->ClientToExt(QPointF(x, y))) < 0)
					return QPoint(x, y);
		return QPoint(-1, -1);
	}
	void Press(const QPoint& pt, Qt::KeyboardModifiers mods = Qt::NoModifier)
	{
		QTest::mousePress(m_pView, Qt::LeftButton, mods, pt);
		QTest::mouseRelease(m_pView, Qt::LeftButton, mods, pt);
	}
	void Drag(const QPoint& from, const QPoint& to)
	{
		QTest::mousePress(m_pView, Qt::LeftButton, Qt::NoModifier, from);
		QMouseEvent move(QEvent::MouseMove, QPointF(to), m_pView->mapToGlobal(QPointF(to)), Qt::NoButton,
		                 Qt::LeftButton, Qt::NoModifier);
		QApplication::sendEvent(m_pView, &move);
		QTest::mouseRelease(m_pView, Qt::LeftButton, Qt::NoModifier, to);
	}
	// The command numbers of the popup as the right button opens it at pt.
	std::vector<UINT> PopupAt(const QPoint& pt, QMenu& menu)
	{
		QMouseEvent moveTo(QEvent::MouseMove, QPointF(pt), m_pView->mapToGlobal(QPointF(pt)), Qt::NoButton,
		                   Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(m_pView, &moveTo);
		m_pView->BuildContextMenu(menu);
		std::vector<UINT> ids;
		for (QAction* a : menu.actions())
			if (!a->isSeparator())
				ids.push_back(a->data().toUInt());
		return ids;
	}

	CVelmoDoc* m_pDoc = nullptr;
	CVelmoView* m_pView = nullptr;
	COutMovePoint* m_pMove = nullptr;
	AfxMessageBoxHandler m_old;
};
} // namespace

TEST_F(ViewPartsTest, EscapeLetsGoOfTheChosenPartsAndThePickInEveryMode)
{
	struct Case
	{
		const char* what;
		BOOL bMoveMode;
		BOOL bEditMode;
	};
	const Case cases[] = {{"plain drawing mode", FALSE, FALSE}, {"move mode", TRUE, FALSE}, {"edit mode", FALSE, TRUE}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		m_pDoc->m_bMoveMode = c.bMoveMode;
		m_pDoc->m_pDrawStd->m_bEditMode = c.bEditMode;
		m_pMove->Select(1100, FALSE);
		m_pMove->Select(1200, TRUE);
		CDavaro* pDom = m_pView->GetDavaro();
		ASSERT_NE(pDom, nullptr);
		ASSERT_FALSE(pDom->GetEttList().empty());
		pDom->SetSelObj(pDom->GetEttList().front().get());
		m_pView->SetSelObjType(3);
		m_pView->SetTool(DAVARO_TOOL_ZOOMWINDOW);

		QTest::keyClick(m_pView, Qt::Key_Escape);
		EXPECT_TRUE(m_pMove->GetSelection().empty());
		EXPECT_EQ(pDom->GetSelObj(), nullptr);
		EXPECT_EQ(m_pView->GetSelObjType(), -1);
		EXPECT_EQ(m_pView->GetTool(), DAVARO_TOOL_NONE);
		EXPECT_FALSE(m_pDoc->m_bMoveMode);
		EXPECT_FALSE(m_pDoc->m_pDrawStd->m_bEditMode);
		// The placement commands are off again.
		CCmdUI ui(ID_ALIGN_LEFT);
		m_pView->OnCmdMsg(ID_ALIGN_LEFT, &ui);
		EXPECT_FALSE(ui.m_bEnabled);
	}
}

TEST_F(ViewPartsTest, TheSheetEditModeLetsTheMousePickAndDragPartsOnAPageOnly)
{
	const QPoint at = PartPixel(1100);
	// Off: a click on a part chooses nothing.
	Press(at);
	EXPECT_TRUE(m_pMove->GetSelection().empty());

	m_pFrame->SendMessage(WM_COMMAND, ID_SHEET_EDIT);
	ASSERT_TRUE(m_pDoc->m_pDrawStd->m_bEditMode);
	Press(at);
	ASSERT_EQ(m_pMove->GetSelection(), std::vector<long>{1100});
	// Shift adds, a click beside every part lets go.
	Press(PartPixel(1200), Qt::ShiftModifier);
	EXPECT_EQ(m_pMove->GetSelection().size(), 2u);
	const QPoint empty = EmptyPixel();
	ASSERT_GE(empty.x(), 0);
	Press(empty);
	EXPECT_TRUE(m_pMove->GetSelection().empty());

	// A drag of a chosen part moves it by the drawing distance dragged.
	Press(at);
	const QPoint to = at + QPoint(20, 0);
	const double dx = m_pView->ClientToExt(QPointF(to)).x - m_pView->ClientToExt(QPointF(at)).x;
	Drag(at, to);
	EXPECT_NEAR(m_pMove->GetPoint(1100).x, dx, 1e-9);
	EXPECT_TRUE(m_pMove->CanUnDo());
	EXPECT_TRUE(m_pDoc->IsModified());

	// A drawing tool takes the press even in edit mode.
	m_pMove->Select(-1, FALSE);
	m_pView->SetTool(DAVARO_TOOL_ZOOMWINDOW);
	QTest::mousePress(m_pView, Qt::LeftButton, Qt::NoModifier, PartPixel(1200));
	EXPECT_TRUE(m_pMove->GetSelection().empty());
	m_pView->SetTool(DAVARO_TOOL_NONE);

	// Input mode: the flag stays, the parts of the sheet are out of reach.
	m_pDoc->m_pGeneralBaseStd->SetSaveMenuIDD(12060);
	Press(at);
	EXPECT_TRUE(m_pMove->GetSelection().empty());
}

TEST_F(ViewPartsTest, F8MovesThePartsStraightAlongTheLongerAxisAndTheStatusBarSaysHow)
{
	m_pDoc->m_bStarted = TRUE;
	m_pFrame->SendMessage(WM_COMMAND, ID_SHEET_EDIT);
	ASSERT_TRUE(m_pDoc->m_pDrawStd->m_bEditMode);
	const QPoint at = PartPixel(1100);
	Press(at);
	ASSERT_EQ(m_pMove->GetSelection(), std::vector<long>{1100});
	// The drawing-setup enabling rule writes the way of moving in pane 4.
	auto shownMode = [&]() {
		m_pFrame->GetStatusBar()->SetPaneText(4, "");
		CCmdUI ui(ID_DRAW_SETUP_LAYER);
		m_pView->OnCmdMsg(ID_DRAW_SETUP_LAYER, &ui);
		return std::string((LPCTSTR)m_pFrame->GetStatusBar()->GetPaneText(4));
	};
	EXPECT_EQ(shownMode(), "자유");
	QTest::keyClick(m_pView, Qt::Key_F8);
	EXPECT_EQ(shownMode(), "직각");

	// A slanting drag, steeper than it is wide: the part goes straight up
	// or down by the drawing distance dragged, not sideways.
	const QPoint to = at + QPoint(10, -30);
	const CDPoint ptAt = m_pView->ClientToExt(QPointF(at));
	const CDPoint ptTo = m_pView->ClientToExt(QPointF(to));
	ASSERT_GT(std::fabs(ptTo.x - ptAt.x), 1e-6);
	Drag(at, to);
	EXPECT_NEAR(m_pMove->GetPoint(1100).x, 0.0, 1e-9);
	EXPECT_NEAR(m_pMove->GetPoint(1100).y, ptTo.y - ptAt.y, 1e-9);
	QTest::keyClick(m_pView, Qt::Key_F8);
	EXPECT_EQ(shownMode(), "자유");
}

TEST_F(ViewPartsTest, ThePartsToolTipGoesWithMoveModeAndFollowsTheToolTipSetting)
{
	m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
	ASSERT_TRUE(m_pDoc->m_bMoveMode);
	const QPoint at = PartPixel(1100);
	QMouseEvent over(QEvent::MouseMove, QPointF(at), m_pView->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
	                 Qt::NoModifier);
	QApplication::sendEvent(m_pView, &over);
	ASSERT_FALSE(m_pView->toolTip().isEmpty());
	// A press in move mode puts the tip away; the next move shows it again.
	QTest::mousePress(m_pView, Qt::LeftButton, Qt::NoModifier, at);
	EXPECT_TRUE(m_pView->toolTip().isEmpty());
	QTest::mouseRelease(m_pView, Qt::LeftButton, Qt::NoModifier, at);
	QApplication::sendEvent(m_pView, &over);
	ASSERT_FALSE(m_pView->toolTip().isEmpty());
	m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
	EXPECT_FALSE(m_pDoc->m_bMoveMode);
	EXPECT_TRUE(m_pView->toolTip().isEmpty());

	// With tool tips switched off in the environment none is shown.
	m_pView->m_bUseToolTip = FALSE;
	m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
	QApplication::sendEvent(m_pView, &over);
	EXPECT_TRUE(m_pView->toolTip().isEmpty());
}

// Move mode takes the cross lines of the cursor away, so that the parts and
// the move cursor over them are seen; leaving it, by its command or by
// Escape, gives the lines back.
TEST_F(ViewPartsTest, MoveModeHidesTheCursorLinesAndLeavingItBringsThemBack)
{
	const QPoint at = EmptyPixel();
	ASSERT_GE(at.x(), 0);
	QMouseEvent moveTo(QEvent::MouseMove, QPointF(at), m_pView->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
	                   Qt::NoModifier);
	auto shot = [&]() {
		QApplication::sendEvent(m_pView, &moveTo);
		return m_pView->grab().toImage();
	};
	const QImage plain = shot();
	ASSERT_FALSE(plain.isNull());

	struct Leave
	{
		const char* what;
		bool bEscape;
	};
	for (const Leave& c : {Leave{"by its command", false}, Leave{"by Escape", true}})
	{
		SCOPED_TRACE(c.what);
		m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
		ASSERT_TRUE(m_pDoc->m_bMoveMode);
		EXPECT_TRUE(shot() != plain) << "the cursor lines are still drawn in move mode";
		if (c.bEscape)
			QTest::keyClick(m_pView, Qt::Key_Escape);
		else
			m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
		ASSERT_FALSE(m_pDoc->m_bMoveMode);
		EXPECT_TRUE(shot() == plain) << "the cursor lines are not back";
	}
}

// The pointer is always seen: where the cross lines are drawn they are the
// pointer, in move mode (no cross lines) it is the arrow and, over a part
// the mouse may pick, the move cursor, and the frame model (GL mode, which
// draws no cross lines) shows the arrow.
TEST_F(ViewPartsTest, ThePointerIsSeenInEveryMode)
{
	const QPoint empty = EmptyPixel();
	ASSERT_GE(empty.x(), 0);
	auto shapeAt = [&](const QPoint& pt) {
		QMouseEvent move(QEvent::MouseMove, QPointF(pt), m_pView->mapToGlobal(QPointF(pt)), Qt::NoButton,
		                 Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(m_pView, &move);
		return m_pView->cursor().shape();
	};
	EXPECT_EQ(shapeAt(empty), Qt::BlankCursor) << "the cross lines stand for the pointer";

	m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
	ASSERT_TRUE(m_pDoc->m_bMoveMode);
	EXPECT_EQ(shapeAt(empty), Qt::ArrowCursor);
	EXPECT_EQ(shapeAt(PartPixel(1100)), Qt::SizeAllCursor);
	EXPECT_EQ(shapeAt(empty), Qt::ArrowCursor);
	QTest::keyClick(m_pView, Qt::Key_Escape);
	ASSERT_FALSE(m_pDoc->m_bMoveMode);
	EXPECT_EQ(shapeAt(PartPixel(1100)), Qt::BlankCursor);

	// The sheet's edit mode keeps the cross lines; over a part the move cursor.
	m_pFrame->SendMessage(WM_COMMAND, ID_SHEET_EDIT);
	ASSERT_TRUE(m_pDoc->m_pDrawStd->m_bEditMode);
	EXPECT_EQ(shapeAt(PartPixel(1100)), Qt::SizeAllCursor);
	EXPECT_EQ(shapeAt(empty), Qt::BlankCursor);
	m_pFrame->SendMessage(WM_COMMAND, ID_SHEET_EDIT);

	// A frame-analysis step's model.
	m_pDoc->m_pGeneralBaseStd->SetSaveMenuIDD(12139);
	m_pView->SetGL(TRUE);
	EXPECT_EQ(shapeAt(empty), Qt::ArrowCursor);
	m_pView->SetGL(FALSE);
	m_pDoc->m_pGeneralBaseStd->SetSaveMenuIDD(DRAWING_MODE_STEP);
	EXPECT_EQ(shapeAt(empty), Qt::BlankCursor);
}

TEST_F(ViewPartsTest, TheRightButtonOverAPartOffersThePlacementCommandsBeforeTheZoom)
{
	const std::vector<UINT> zoom = {ID_ZOOM_PREV, ID_ZOOM_WINDOW,   ID_ZOOM_DYNAMIC, ID_ZOOM_IN,     ID_ZOOM_OUT,
	                                ID_ZOOM_ALL,  ID_ZOOM_REALTIME, ID_ZOOM_MOVE,    ID_MEASURE_DIST, ID_OBJECT_INFO};
	{
		QMenu menu;
		const QPoint empty = EmptyPixel();
		ASSERT_GE(empty.x(), 0);
		EXPECT_EQ(PopupAt(empty, menu), zoom);
		EXPECT_FALSE(m_pView->m_bOverMovePart);
	}
	QMenu menu;
	std::vector<UINT> ids = PopupAt(PartPixel(1100), menu);
	EXPECT_TRUE(m_pView->m_bOverMovePart);
	std::vector<UINT> want;
	for (UINT id = ID_ALIGN_LEFT; id <= ID_ATTACH_VER; ++id)
		want.push_back(id);
	want.insert(want.end(), zoom.begin(), zoom.end());
	ASSERT_EQ(ids, want);
	auto action = [&menu](UINT id) -> QAction* {
		for (QAction* a : menu.actions())
			if (!a->isSeparator() && a->data().toUInt() == id)
				return a;
		return nullptr;
	};
	EXPECT_EQ(action(ID_ALIGN_LEFT)->text(), QString("왼쪽정렬"));
	// One part chosen: nothing to place against.
	m_pMove->Select(1100, FALSE);
	{
		QMenu again;
		PopupAt(PartPixel(1100), again);
		int nOff = 0;
		for (QAction* a : again.actions())
		{
			const UINT id = a->data().toUInt();
			if (!a->isSeparator() && id >= ID_ALIGN_LEFT && id <= ID_ATTACH_VER)
			{
				EXPECT_FALSE(a->isEnabled()) << id;
				++nOff;
			}
			else if (!a->isSeparator())
			{
				EXPECT_TRUE(a->isEnabled()) << id;
			}
		}
		EXPECT_EQ(nOff, 10);
	}
	// Two chosen: the items are on and reach the placement of the page.
	m_pMove->Select(1200, TRUE);
	QMenu two;
	PopupAt(PartPixel(1100), two);
	QAction* left = nullptr;
	for (QAction* a : two.actions())
		if (a->data().toUInt() == ID_ALIGN_LEFT)
			left = a;
	ASSERT_NE(left, nullptr);
	EXPECT_TRUE(left->isEnabled());
	const double l1 = m_pMove->FindPart(1100)->m_rtExt.left + m_pMove->GetPoint(1100).x;
	const double l2 = m_pMove->FindPart(1200)->m_rtExt.left + m_pMove->GetPoint(1200).x;
	left->trigger();
	EXPECT_TRUE(m_pMove->CanUnDo());
	EXPECT_NE(l1, l2);
	// The zoom item still reaches its tool.
	for (QAction* a : two.actions())
		if (a->data().toUInt() == ID_ZOOM_WINDOW)
			a->trigger();
	EXPECT_EQ(m_pView->GetTool(), DAVARO_TOOL_ZOOMWINDOW);
}

namespace
{
// The program settings as the view reads them when a project opens.
class ViewSettingsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dOld2 = m_env.LoadEnvDouble(2);
		m_nOld6 = m_env.LoadEnvInt(6);
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
	}
	void TearDown() override
	{
		m_env.SaveEnvDouble(2, m_dOld2);
		m_env.SaveEnvInt(6, m_nOld6);
		delete m_pFrame;
		m_pApp.reset();
		COutMsgDlg::m_bStatsMessage = TRUE;
	}
	CVelmoView* Open()
	{
		CVelmoDoc* pDoc = m_pApp->OpenDocumentFile(nullptr);
		return pDoc != nullptr ? m_pFrame->GetActiveProjectView() : nullptr;
	}
	CEnvRegist m_env;
	double m_dOld2 = 0.0;
	long m_nOld6 = 0;
	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};
} // namespace

TEST_F(ViewSettingsTest, OpeningAProjectReadsTheDisplayValueAndTheOutputStatisticsSwitch)
{
	struct Case
	{
		double dDisplay;
		long nStats;
		BOOL bStats;
	};
	for (const Case& c : {Case{1.5, 0, FALSE}, Case{0.25, 1, TRUE}})
	{
		m_env.SaveEnvDouble(2, c.dDisplay);
		m_env.SaveEnvInt(6, c.nStats);
		COutMsgDlg::m_bStatsMessage = !c.bStats;
		CVelmoView* pView = Open();
		ASSERT_NE(pView, nullptr);
		EXPECT_DOUBLE_EQ(pView->GetDisplaySetting(), c.dDisplay);
		EXPECT_EQ(COutMsgDlg::m_bStatsMessage, c.bStats) << c.nStats;
		m_pApp->CloseCurrentDocument();
	}
}

// A project saved in drawing mode goes back to its pages on opening only
// when the program settings say so (entry 10); a project saved at a step
// reopens the step either way.
TEST_F(ViewSettingsTest, AProjectSavedInDrawingModeReopensItsPagesOnlyWhenEntry10Says)
{
	const long nOld10 = m_env.LoadEnvInt(10);
	const QString path = ShellTestDir() + "/drawing-mode-reopen.brp";
	struct Case
	{
		UINT nSaved;
		long nEntry10;
		UINT nStepShown;   // 0: none
		BOOL bPages;       // the drawings item is chosen
	};
	for (const Case& c : {Case{DRAWING_MODE_STEP, 0, 0, FALSE}, Case{DRAWING_MODE_STEP, 1, 0, TRUE},
	                      Case{12026, 0, 30000, FALSE}, Case{12026, 1, 30000, FALSE}})
	{
		SCOPED_TRACE(testing::Message() << c.nSaved << ", entry 10 = " << c.nEntry10);
		{
			CVelmoDoc doc;
			ASSERT_TRUE(doc.OnNewDocument());
			doc.m_pGeneralBaseStd->SetSaveMenuIDD(c.nSaved);
			ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
		}
		m_env.SaveEnvInt(10, c.nEntry10);
		CVelmoDoc* pDoc = m_pApp->OpenDocumentFile(path.toUtf8().constData());
		ASSERT_NE(pDoc, nullptr);
		EXPECT_EQ(pDoc->m_pGeneralBaseStd->GetCurMenuID(), c.nStepShown);
		EXPECT_EQ(m_pFrame->GetShortcutBar()->GetSelectedItem() == ID_SHORTCUT_PAGES, c.bPages);
		if (c.nSaved == DRAWING_MODE_STEP)
			EXPECT_EQ(pDoc->m_pGeneralBaseStd->GetSaveMenuIDD(), DRAWING_MODE_STEP);
		m_pApp->CloseCurrentDocument();
	}
	m_env.SaveEnvInt(10, nOld10);
	QFile::remove(path);
	QFile::remove(path + ".bak1");
	QFile::remove(path + ".bak2");
}

// The periodic update check runs only while "CheckVersion" reads as 0.
TEST_F(ViewSettingsTest, TheUpdateCheckRunsOnlyWhenCheckVersionIsZero)
{
	const CString sOld = m_pApp->GetProfileString("Program Option", "CheckVersion", "");
	for (const char* p : {"", "0", "3", "5"})
	{
		m_pApp->WriteProfileString("Program Option", "CheckVersion", p);
		CVelmoView view;
		EXPECT_EQ(view.IsUpdateCheckOn(), atoi(p) == 0) << p;
	}
	m_pApp->WriteProfileString("Program Option", "CheckVersion", sOld);
}
