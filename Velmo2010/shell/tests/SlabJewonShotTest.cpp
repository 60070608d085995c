// A picture of the main window with a new project at the slab step (30017),
// checked by its pixels: the tendon check-mark button shows its face by its
// state, the variable segments' length cells are read-only in their colour,
// every control of the step lies inside the input pane and the view shows
// the deck section.  With VELMO_SCREENSHOT_DIR set, the pictures are kept there
// for a person to look at (Korean texts, the two-line titles, nothing
// clipped).
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/bridge/ByunDanJewonDlg.h"
#include "Entravo/bridge/SlabJewonDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/DockingPane.h>
#include <mfcwnd/AfxMsg.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QPixmap>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace slab_jewon_shot_test
{

QColor FromColorRef(long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class SlabJewonShotTest : public ShellShotFixture
{
};
} // namespace slab_jewon_shot_test

using namespace slab_jewon_shot_test;

TEST_F(SlabJewonShotTest, TheSlabStepShowsItsButtonFacesReadOnlyCellsControlsAndPreview)
{
	m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
	SettleShot();
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	// The cross section first: the slab edges the layout divides.
	m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30003, 1);
	SettleShot();
	m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30017, 1);
	SettleShot();
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;
	ASSERT_EQ(pStd->GetCurMenuID(), 30017u);
	auto* pDlg = dynamic_cast<CSlabJewonDlg*>(pStd->GetDlgOfMenuID(30017));
	ASSERT_NE(pDlg, nullptr);
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);
	ASSERT_FALSE(pPane->isHidden());

	const velmo_test::ScratchDir scratch("velmo-slab-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	auto grab = [&](const char* name) {
		SettleShot();
		const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
		EXPECT_TRUE(shot.save(QDir(dir).filePath(name)));
		return shot;
	};
	// The face of the tendon button, right of its caption.
	QWidget* pButton = pDlg->GetTendonButton().GetSafeHwnd();
	ASSERT_NE(pButton, nullptr);
	auto face = [&](const QImage& shot) {
		return QColor(shot.pixel(pButton->mapTo(m_pFrame, QPoint(pButton->width() - 5, pButton->height() / 2)))).name();
	};
	// A new project is a few-main-girder bridge: prestressed across.
	ASSERT_TRUE(pDoc->m_pDataManage->GetBridge()->IsTendonOn());
	ASSERT_EQ(pDlg->GetTendonButton().GetCheck(), 1);
	const QImage shot = grab("slab-step.png");
	EXPECT_EQ(face(shot), QColor(220, 220, 220).name());
	pDlg->GetTendonButton().SetCheckState(0);
	EXPECT_EQ(face(grab("slab-step-tendon-off.png")), QColor(128, 128, 128).name());
	pDlg->GetTendonButton().SetCheckState(1);

	// The length cells of the variable segments: read only, in their colour.
	CGridCtrl& g = pDlg->GetGrid();
	auto* pArea = qobject_cast<QAbstractScrollArea*>(g.GetSafeHwnd());
	QWidget* pCells = pArea != nullptr ? pArea->viewport() : g.GetSafeHwnd();
	int nReadOnly = 0;
	for (int c = 1; c < g.GetColumnCount(); ++c)
	{
		if (g.GetTextMatrix(4, c) != "있  음")
			continue;
		EXPECT_FALSE(g.IsCellEditable(1, c)) << c;
		int x = 0;
		for (int i = 0; i < c; ++i)
			x += g.GetColumnWidth(i);
		const int y = g.GetRowHeight(0);
		const QPoint at = pCells->mapTo(m_pFrame, QPoint(x + 3, y + 3));
		ASSERT_TRUE(shot.rect().contains(at)) << c;
		EXPECT_EQ(QColor(shot.pixel(at)).name(), QColor(255, 242, 200).name()) << "column " << c;
		++nReadOnly;
	}
	EXPECT_EQ(nReadOnly, 2);

	// Every control of the step inside the input pane.
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	int nControls = 0;
	for (QWidget* w : pDlg->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (!w->isVisible())
			continue;
		++nControls;
		const QRect r(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(pane.contains(r)) << w->metaObject()->className() << " (" << r.x() << "," << r.y() << " "
		                              << r.width() << "x" << r.height() << ")";
	}
	EXPECT_GE(nControls, 9);

	// The view holds the section.
	const QRect view(pView->mapTo(m_pFrame, QPoint(0, 0)), pView->size());
	ASSERT_FALSE(view.isEmpty());
	const QRgb back = FromColorRef(pView->GetDomBkColor()).rgb();
	int nDrawn = 0;
	for (int y = view.top() + 2; y < view.bottom() - 2; y += 2)
		for (int x = view.left() + 2; x < view.right() - 2; x += 2)
			nDrawn += shot.pixel(x, y) != back ? 1 : 0;
	EXPECT_GE(nDrawn, 200);
}

TEST_F(SlabJewonShotTest, TheVariableDepthStepFitsTheInputPane)
{
	m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
	SettleShot();
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30009, 1);
	SettleShot();
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;
	ASSERT_EQ(pStd->GetCurMenuID(), 30009u);
	auto* pDlg = dynamic_cast<CByunDanJewonDlg*>(pStd->GetDlgOfMenuID(30009));
	ASSERT_NE(pDlg, nullptr);
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);
	const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
	const velmo_test::ScratchDir scratch("velmo-byundan-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	EXPECT_TRUE(shot.save(QDir(dir).filePath("variable-depth-step.png")));
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	int nControls = 0;
	for (QWidget* w : pDlg->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (!w->isVisible())
			continue;
		++nControls;
		const QRect r(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(pane.contains(r)) << w->metaObject()->className() << " (" << r.x() << "," << r.y() << " "
		                              << r.width() << "x" << r.height() << ")";
	}
	EXPECT_GE(nControls, 14);
}
