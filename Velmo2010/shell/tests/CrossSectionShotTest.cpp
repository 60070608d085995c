// A picture of the main window with a new project at the cross-section step
// (30003), checked by its pixels: the grid's editable and read-only cells
// carry their colours, every control of the step lies inside the input pane
// and the view shows the section.  With VELMO_SCREENSHOT_DIR set, the picture is
// kept there for a person to look at.
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/bridge/CrossSectionDlg.h"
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
#include <QComboBox>
#include <QMouseEvent>
#include <QScreen>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace cross_section_shot_test
{

QColor FromColorRef(long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class CrossSectionShotTest : public ShellShotFixture
{
};
} // namespace cross_section_shot_test

using namespace cross_section_shot_test;

TEST_F(CrossSectionShotTest, TheCrossSectionStepShowsItsCellColoursControlsAndPreview)
{
	m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
	SettleShot();
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30003, 1);
	SettleShot();
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;
	ASSERT_EQ(pStd->GetCurMenuID(), 30003u);
	auto* pDlg = dynamic_cast<CCrossSectionDlg*>(pStd->GetDlgOfMenuID(30003));
	ASSERT_NE(pDlg, nullptr);
	ASSERT_NE(pDlg->GetWindow(), nullptr);
	EXPECT_STREQ((LPCTSTR)pDlg->GetTabTitle(0), "입력");
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);
	ASSERT_FALSE(pPane->isHidden());

	const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
	ASSERT_FALSE(shot.isNull());
	const velmo_test::ScratchDir scratch("velmo-cross-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	const QString file = QDir(dir).filePath("cross-section-step.png");
	ASSERT_TRUE(shot.save(file));
	ASSERT_EQ(QImage(file).size(), shot.size());

	// The cells of grid 13787 (SL, the girders, SR; the line columns are
	// hidden): a few pixels inside each cell, away from its text and lines.
	CGridCtrl& g = pDlg->GetGrid();
	QWidget* pGridWnd = g.GetSafeHwnd();
	ASSERT_NE(pGridWnd, nullptr);
	auto* pArea = qobject_cast<QAbstractScrollArea*>(pGridWnd);
	QWidget* pCells = pArea != nullptr ? pArea->viewport() : pGridWnd;
	const QColor editable(225, 250, 250), readOnly(255, 242, 200);
	int nEditable = 0;
	for (int r = g.GetFixedRowCount(); r < g.GetRowCount(); ++r)
		for (int c = g.GetFixedColumnCount(); c < g.GetColumnCount(); ++c)
		{
			if (g.GetColumnWidth(c) <= 6 || g.GetRowHeight(r) <= 6)
				continue;
			int x = 0, y = 0;
			for (int i = 0; i < c; ++i)
				x += g.GetColumnWidth(i);
			for (int i = 0; i < r; ++i)
				y += g.GetRowHeight(i);
			const bool bReadOnly = (g.GetItemState(r, c) & GVIS_READONLY) != 0 || !g.IsCellEditable(r, c);
			const QColor want = bReadOnly ? readOnly : editable;
			nEditable += bReadOnly ? 0 : 1;
			// Corners of the cell, inside its lines; the focus cell draws a frame
			// of its own, so its samples keep a larger inset.
			const int in = (r == g.GetFocusCell().row && c == g.GetFocusCell().col) ? 5 : 3;
			const QPoint probes[] = {{x + in, y + in}, {x + g.GetColumnWidth(c) - in - 1, y + in},
			                         {x + in, y + g.GetRowHeight(r) - in - 1}};
			for (const QPoint& pr : probes)
			{
				const QPoint at = pCells->mapTo(m_pFrame, pr);
				ASSERT_TRUE(shot.rect().contains(at)) << r << "," << c;
				EXPECT_EQ(QColor(shot.pixel(at)).name(), want.name()) << "cell " << r << "," << c << " at " << at.x() << "," << at.y();
			}
		}
	// SL, the girders (two on a new project's few-main-girder bridge) and SR.
	EXPECT_EQ(nEditable, pDoc->m_pDataManage->GetBridge()->GetGirdersu() + 2);

	// Every control of the step, its button row included, inside the input pane.
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	int nControls = 0;
	for (QWidget* w : pDlg->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (!w->isVisible())
			continue;
		++nControls;
		const QRect r(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(pane.contains(r)) << w->metaObject()->className() << " " << w->objectName().toStdString() << " ("
		                              << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ") pane ("
		                              << pane.x() << "," << pane.y() << " " << pane.width() << "x" << pane.height() << ")";
	}
	EXPECT_GE(nControls, 15);

	// The view holds the section: pixels other than its background.
	const QRect view(pView->mapTo(m_pFrame, QPoint(0, 0)), pView->size());
	ASSERT_FALSE(view.isEmpty());
	const QRgb back = FromColorRef(pView->GetDomBkColor()).rgb();
	int nDrawn = 0;
	for (int y = view.top() + 2; y < view.bottom() - 2; y += 2)
		for (int x = view.left() + 2; x < view.right() - 2; x += 2)
			nDrawn += shot.pixel(x, y) != back ? 1 : 0;
	EXPECT_GE(nDrawn, 200);
}

namespace cross_section_shot_test
{
// The colour at a point of a grid's cell area as the screen shows it: the
// window's pixels as last painted, not a fresh rendering of the grid.
QColor CellPixel(CGridCtrl& g, int nRow, int nCol, QPoint offset)
{
	auto* pArea = qobject_cast<QAbstractScrollArea*>(g.GetSafeHwnd());
	QWidget* pCells = pArea != nullptr ? pArea->viewport() : g.GetSafeHwnd();
	QWidget* pTop = pCells->window();
	const QImage shot = pTop->screen()->grabWindow(pTop->winId()).toImage();
	int x = 0, y = 0;
	for (int i = 0; i < nCol; ++i)
		x += g.GetColumnWidth(i);
	for (int i = 0; i < nRow; ++i)
		y += g.GetRowHeight(i);
	const QPoint at = pCells->mapTo(pTop, QPoint(x, y) + offset) * shot.devicePixelRatio();
	return shot.rect().contains(at) ? QColor(shot.pixel(at)) : QColor();
}
} // namespace cross_section_shot_test

// One girder more: both grids show its column at once, and a click puts the
// focus frame on the clicked cell.
TEST_F(CrossSectionShotTest, BothGridsFollowTheGirderCountAtOnce)
{
	m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
	SettleShot();
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30003, 1);
	SettleShot();
	auto* pDlg = dynamic_cast<CCrossSectionDlg*>(pDoc->m_pGeneralBaseStd->GetDlgOfMenuID(30003));
	ASSERT_NE(pDlg, nullptr);
	auto* pCombo = qobject_cast<QComboBox*>(pDlg->GetDlgItem(13736)->GetSafeHwnd());
	ASSERT_NE(pCombo, nullptr);
	CDararIzidurApp* pBridge = pDoc->m_pDataManage->GetBridge();
	const int n = static_cast<int>(pBridge->GetGirdersu()) + 1;
	pCombo->setCurrentIndex(n - 1);
	emit pCombo->activated(n - 1);
	SettleShot();
	ASSERT_EQ(pBridge->GetGirdersu(), n);

	CGridCtrl& g = pDlg->GetGrid();
	CGridCtrl& h = pDlg->GetGridN();
	EXPECT_EQ(g.GetColumnCount(), 2 * n + 5);
	EXPECT_EQ(h.GetColumnCount(), n + 1);
	// The last girder's cell and SR after it are drawn as editable cells, and
	// the heading of the new girder reads on screen where it belongs.
	const QColor editable(225, 250, 250);
	EXPECT_EQ(CellPixel(g, 1, n + 1, {3, 3}).name(), editable.name());
	EXPECT_EQ(CellPixel(g, 1, n + 2, {3, 3}).name(), editable.name());
	EXPECT_EQ(CellPixel(h, 1, n, {3, 3}).name(), CellPixel(h, 1, 1, {3, 3}).name());
	EXPECT_NE(CellPixel(h, 1, n, {3, 3}).name(), CellPixel(h, 1, n + 1, {3, 3}).name());
	CString title;
	title.Format("G%d", n);
	EXPECT_EQ(h.GetTextMatrix(0, n), title);

	// A click on SR: the focus and its black frame go there.
	auto* pArea = qobject_cast<QAbstractScrollArea*>(g.GetSafeHwnd());
	ASSERT_NE(pArea, nullptr);
	int x = 0;
	for (int i = 0; i < n + 2; ++i)
		x += g.GetColumnWidth(i);
	const QPointF at(x + g.GetColumnWidth(n + 2) / 2, g.GetRowHeight(0) + g.GetRowHeight(1) / 2);
	for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
	{
		QMouseEvent e(t, at, pArea->viewport()->mapToGlobal(at), Qt::LeftButton,
		              t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(pArea->viewport(), &e);
	}
	SettleShot();
	EXPECT_EQ(g.GetFocusCell(), CCellID(1, n + 2));
	EXPECT_EQ(CellPixel(g, 1, n + 2, {1, g.GetRowHeight(1) / 2}).name(), QColor(Qt::black).name());
	EXPECT_NE(CellPixel(g, 1, 1, {1, g.GetRowHeight(1) / 2}).name(), QColor(Qt::black).name());
}
