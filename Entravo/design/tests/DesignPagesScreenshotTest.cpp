// What a person sees of the pages: each page grabbed as a picture and
// checked by its pixels (cell colours, controls inside the page, a figure
// in the view).  With VELMO_SCREENSHOT_DIR set the pictures are kept there
// for a look by eye.

#include "Entravo/design/DesignBoltPage.h"
#include "Entravo/design/DesignRolledSteelPages.h"
#include "Entravo/design/DesignSteelPage.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace DesignScreenshotTesting
{
QColor FromColorRef(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Share of the pixels of the rectangle (inset by 3) that have the colour.
double ShareOf(const QImage& img, QRect r, const QColor& c)
{
	r = r.adjusted(3, 3, -3, -3).intersected(img.rect());
	if (r.isEmpty())
		return 0.0;
	long n = 0;
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			n += img.pixelColor(x, y) == c;
	return double(n) / double(r.width() * r.height());
}

// The cell's rectangle in the page's picture.
QRect CellRect(CGridCtrl& g, int nRow, int nCol)
{
	int x = 0, y = 0;
	for (int c = 0; c < nCol; ++c)
		x += g.GetColumnWidth(c);
	for (int r = 0; r < nRow; ++r)
		y += g.GetRowHeight(r);
	const QPoint at = g.GetSafeHwnd()->mapTo(g.GetSafeHwnd()->window(), QPoint(0, 0));
	return QRect(at.x() + x, at.y() + y, g.GetColumnWidth(nCol), g.GetRowHeight(nRow));
}

QImage Grab(CWnd& page, const char* pszName)
{
	QWidget* w = page.GetSafeHwnd();
	w->show();
	const QImage img = w->grab().toImage();
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/" + pszName + ".png");
	return img;
}

void ExpectControlsInside(CWnd& page)
{
	QWidget* w = page.GetSafeHwnd();
	for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
		if (child->isVisible())
		{
			EXPECT_TRUE(w->rect().contains(child->geometry())) << child->metaObject()->className();
		}
}


TEST(DesignPagesScreenshot, SteelGradePageShowsEditableAndReadOnlyCells)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	CDesignSteelPage page(&dm);
	ASSERT_TRUE(page.Create(CDesignSteelPage::IDD, nullptr));
	page.SetDataDefault();
	const QImage img = Grab(page, "steel-grades");
	CGridCtrl& g = page.GetGrid();
	EXPECT_GT(ShareOf(img, CellRect(g, 1, 5), FromColorRef(CDesignTablePage::kEditableBk)), 0.5);
	EXPECT_GT(ShareOf(img, CellRect(g, 1, 2), FromColorRef(CDesignTablePage::kReadOnlyBk)), 0.5);
	EXPECT_EQ(FromColorRef(CDesignTablePage::kEditableBk), QColor(225, 250, 250));
	EXPECT_EQ(FromColorRef(CDesignTablePage::kReadOnlyBk), QColor(255, 242, 200));
	ExpectControlsInside(page);
	page.DestroyWindow();
}

TEST(DesignPagesScreenshot, BoltPageAndHSectionPage)
{
	EntravoApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	CDesignBoltPage bolt(&dm);
	ASSERT_TRUE(bolt.Create(CDesignBoltPage::IDD, nullptr));
	bolt.SetDataDefault();
	// Tall enough for every row, the formula lines included.
	bolt.GetSafeHwnd()->resize(bolt.GetSafeHwnd()->width(), 560);
	bolt.UpdateLayout();
	const QImage imgBolt = Grab(bolt, "bolts");
	EXPECT_GT(ShareOf(imgBolt, CellRect(bolt.GetGrid(), 3, 4), QColor(225, 250, 250)), 0.5);
	ExpectControlsInside(bolt);
	bolt.DestroyWindow();

	CDesignHSteelPage h(&dm);
	ASSERT_TRUE(h.Create(CDesignHSteelPage::IDD, nullptr));
	h.SetDataInit();
	h.SelectGridRow(4);
	const QImage img = Grab(h, "h-sections");
	EXPECT_GT(ShareOf(img, CellRect(h.GetGrid(), 2, 0), QColor(225, 250, 250)), 0.5);
	EXPECT_GT(ShareOf(img, CellRect(h.GetGridProp(), 1, 0), QColor(240, 250, 255)), 0.5);
	ExpectControlsInside(h);
	// The figure stands in the view: not all of the view is background.
	QWidget* view = &h.GetView();
	const QRect rv(view->mapTo(view->window(), QPoint(0, 0)), view->size());
	const QColor bk = img.pixelColor(rv.left() + 2, rv.top() + 2);
	EXPECT_LT(ShareOf(img, rv, bk), 0.99);
	h.DestroyWindow();
}
}  // namespace DesignScreenshotTesting
