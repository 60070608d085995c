// GL mode of the drawing view: the input manager's frame-model view paints
// it, the keys C, E, J and R switch its labels, drawing mode leaves it.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseStd.h"

#include <KelvoView/FEMDraw.h>
#include <mfcwnd/AfxMsg.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(GLModeTest, FrameModelPaintsTheViewAndKeysSwitchItsFlags)
{
	ShellTestSetUp();
	auto app = std::make_unique<CVelmoApp>();
	auto* frame = new CMainFrame(app.get());
	app->SetMainFrame(frame);
	AfxSetMainWnd(frame);
	ASSERT_TRUE(frame->LoadFrame());
	CVelmoDoc* doc = app->OpenDocumentFile(nullptr);
	ASSERT_NE(doc, nullptr);
	CVelmoView* view = frame->GetActiveProjectView();
	ASSERT_NE(view, nullptr);
	CFEMDraw* fem = doc->m_pGeneralBaseStd->GetFEMDraw();
	ASSERT_NE(fem, nullptr);
	frame->resize(900, 700);
	frame->show();
	QApplication::processEvents();

	// The frame-analysis steps put the view in GL mode; the frame model's
	// background then fills the view.
	fem->SetBkColor(RGB(12, 34, 56));
	doc->m_pGeneralBaseStd->SetSaveMenuIDD(12139);
	view->SetGL(TRUE);
	const QImage shot = view->grab().toImage();
	EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(12, 34, 56));
	EXPECT_TRUE(view->IsGLMode());

	// C, E, J and R (either case) switch flags 11, 7, 3 and 15.
	struct Case
	{
		int key;
		Qt::KeyboardModifiers mods;
		long flag;
	};
	for (const Case& c : {Case{Qt::Key_C, Qt::NoModifier, 11}, Case{Qt::Key_E, Qt::ShiftModifier, 7},
	                      Case{Qt::Key_J, Qt::NoModifier, 3}, Case{Qt::Key_R, Qt::NoModifier, 15}})
	{
		const BOOL before = fem->GetFlag(c.flag);
		QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
		QApplication::sendEvent(view, &press);
		EXPECT_NE(fem->GetFlag(c.flag), before) << c.flag;
	}

	// In drawing mode the next paint leaves GL mode.
	doc->m_pGeneralBaseStd->SetSaveMenuIDD(DRAWING_MODE_STEP);
	view->grab();
	EXPECT_FALSE(view->IsGLMode());

	// The right button opens the zoom popup unless it ends a drawing tool.
	auto rightPress = [view]() {
		const QPointF pt(view->width() / 2.0, view->height() / 2.0);
		QMouseEvent press(QEvent::MouseButtonPress, pt, view->mapToGlobal(pt), Qt::RightButton, Qt::RightButton,
		                  Qt::NoModifier);
		QApplication::sendEvent(view, &press);
	};
	rightPress();
	EXPECT_TRUE(view->m_bPopupAllowed);
	view->SetTool(DAVARO_TOOL_ZOOMWINDOW);
	rightPress();
	EXPECT_FALSE(view->m_bPopupAllowed);
	EXPECT_EQ(view->GetTool(), DAVARO_TOOL_NONE);
	QMenu menu;
	view->BuildContextMenu(menu);
	std::vector<UINT> ids;
	for (QAction* a : menu.actions())
		if (!a->isSeparator())
			ids.push_back(a->data().toUInt());
	ASSERT_EQ(ids.size(), 10u);
	EXPECT_EQ(ids.front(), (UINT)ID_ZOOM_PREV);
	EXPECT_EQ(menu.actions().front()->text(), "Zoom &Previous");
	menu.actions()[5]->trigger();  // Zoom All through the frame

	doc->SetModifiedFlag(FALSE);
	app->CloseCurrentDocument();
	delete frame;
}
} // namespace
