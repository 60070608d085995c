// A picture of the main window with a new project at the plate-zone step
// (30016), checked by its pixels: the three grid tabs, the read-only length
// cell of each group's last zone in its colour, every control inside the
// input pane and a drawn preview.  With VELMO_SCREENSHOT_DIR set, the picture is
// kept there for a person to look at.
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/layout/SectionChangeDlg.h"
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

namespace section_change_shot_test
{

class SectionChangeShotTest : public ShellShotFixture
{
};
} // namespace section_change_shot_test

using namespace section_change_shot_test;

TEST_F(SectionChangeShotTest, ThePlateZoneStepShowsItsTabsReadOnlyCellsControlsAndPreview)
{
	m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
	SettleShot();
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	// The cross section, the spans (the girders' Bx) and the splices first.
	for (UINT nStep : {30003u, 30004u, 30015u, 30016u})
	{
		m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, nStep, 1);
		SettleShot();
	}
	SettleShot();
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;
	ASSERT_EQ(pStd->GetCurMenuID(), 30016u);
	auto* pDlg = dynamic_cast<CSectionChangeDlg*>(pStd->GetDlgOfMenuID(30016));
	ASSERT_NE(pDlg, nullptr);
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	ASSERT_EQ(pDlg->GetTabWnd().GetTabsNum(), 3);
	EXPECT_EQ(pDlg->GetTabWnd().GetTabLabel(2), "복부판공장이음");
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);

	const velmo_test::ScratchDir scratch("velmo-zone-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	SettleShot();
	const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
	EXPECT_TRUE(shot.save(QDir(dir).filePath("plate-zone-step.png")));

	// The last zone's length cell of the centre-line group: read only, in
	// its colour.
	CGridCtrl& g = pDlg->GetGrid(0);
	const int r = CSectionChangeDlg::LengthRow(0, -1);
	const int c = pDlg->GetLastFilledCol(0, r);
	ASSERT_GE(c, 1);
	EXPECT_FALSE(g.IsCellEditable(r, c));
	auto* pArea = qobject_cast<QAbstractScrollArea*>(g.GetSafeHwnd());
	QWidget* pCells = pArea != nullptr ? pArea->viewport() : g.GetSafeHwnd();
	int x = 0, y = 0;
	for (int i = 0; i < c; ++i)
		x += g.GetColumnWidth(i);
	for (int i = 0; i < r; ++i)
		y += g.GetRowHeight(i);
	const QPoint at = pCells->mapTo(m_pFrame, QPoint(x + 3, y + 3));
	ASSERT_TRUE(shot.rect().contains(at));
	EXPECT_EQ(QColor(shot.pixel(at)).name(), QColor(255, 242, 200).name());
	// An editable length cell beside it.
	if (c > 1)
	{
		const QPoint at2 = pCells->mapTo(m_pFrame, QPoint(x - g.GetColumnWidth(c - 1) + 3, y + 3));
		EXPECT_EQ(QColor(shot.pixel(at2)).name(), QColor(225, 250, 250).name());
	}

	// Every control of the step inside the input pane.
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	int nControls = 0;
	for (QWidget* w : pDlg->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (!w->isVisible())
			continue;
		++nControls;
		const QRect rc(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(pane.contains(rc)) << w->metaObject()->className() << " (" << rc.x() << "," << rc.y() << " "
		                               << rc.width() << "x" << rc.height() << ")";
	}
	EXPECT_GE(nControls, 20);

	// The view holds the plan.
	const QRect view(pView->mapTo(m_pFrame, QPoint(0, 0)), pView->size());
	ASSERT_FALSE(view.isEmpty());
	const QRgb back = QColor(pView->GetDomBkColor() & 0xFF, (pView->GetDomBkColor() >> 8) & 0xFF,
	                         (pView->GetDomBkColor() >> 16) & 0xFF)
	                      .rgb();
	int nDrawn = 0;
	for (int yy = view.top() + 2; yy < view.bottom() - 2; ++yy)
		for (int xx = view.left() + 2; xx < view.right() - 2; ++xx)
			nDrawn += shot.pixel(xx, yy) != back ? 1 : 0;
	EXPECT_GE(nDrawn, 100);
}

TEST_F(SectionChangeShotTest, TheFieldSpliceStepFitsTheInputPane)
{
	m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
	SettleShot();
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	for (UINT nStep : {30003u, 30004u, 30015u})
	{
		m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, nStep, 1);
		SettleShot();
	}
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;
	ASSERT_EQ(pStd->GetCurMenuID(), 30015u);
	CGeneralBaseDlg* pDlg = pStd->GetDlgOfMenuID(30015);
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);
	const velmo_test::ScratchDir scratch("velmo-splice-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
	EXPECT_TRUE(shot.save(QDir(dir).filePath("field-splice-step.png")));
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	int nControls = 0;
	for (QWidget* w : pDlg->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (!w->isVisible())
			continue;
		++nControls;
		const QRect rc(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(pane.contains(rc)) << w->metaObject()->className() << " (" << rc.x() << "," << rc.y() << " "
		                               << rc.width() << "x" << rc.height() << ")";
	}
	EXPECT_GE(nControls, 15);
}
