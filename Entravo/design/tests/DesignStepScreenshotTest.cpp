// What a person sees of step 30001 on the turnover-girder bridge: the tree,
// the shown page and the bottom row inside the step's window, editable and
// locked cells in their colours.  With VELMO_SCREENSHOT_DIR set the
// pictures are kept.
#include "Entravo/design/tests/DesignStepFixture.h"

#include "Entravo/design/DesignPage.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>

using design_test::DesignStepTest;

namespace
{
int CountColour(const QImage& img, QRgb rgb)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
				++n;
	return n;
}

// Every shown control of the step lies inside its window.
bool ChildrenInside(QWidget* w)
{
	for (QWidget* c : w->findChildren<QWidget*>())
		if (c->isVisible() && c->parentWidget() == w && !w->rect().contains(c->geometry()))
			return false;
	return true;
}
}

TEST_F(DesignStepTest, TheStepShowsItsTreePagesAndColours)
{
	CDesignPageDlg* pDlg = Enter();
	QWidget* w = pDlg->GetSafeHwnd();
	w->show();
	struct Case
	{
		UINT nPage;
		const char* szFile;
		UINT nShownControl;
	} cases[] = {{12103, "design-basic-12103.png", CDesignPageDlg::IDC_TREE_MENU},
	             {12101, "design-bolt-12101.png", CDesignPageDlg::IDC_COMBO_BOLTLENGTH},
	             {12088, "design-hsteel-12088.png", CDesignPageDlg::IDC_TREE_MENU}};
	for (const Case& c : cases)
	{
		pDlg->GetTree().SelectItem(pDlg->FindTreeItem(c.nPage));
		QImage shot = w->grab().toImage();
		ASSERT_FALSE(shot.isNull());
		EXPECT_TRUE(ChildrenInside(w)) << c.szFile;
		QWidget* pControl = pDlg->GetDlgItem((int)c.nShownControl)->GetSafeHwnd();
		EXPECT_TRUE(pControl->isVisible()) << c.szFile;
		EXPECT_TRUE(w->rect().contains(pControl->geometry())) << c.szFile;
		// The page stands inside the window, to the right of the tree.
		QWidget* pPage = pDlg->GetPageObject(c.nPage)->GetSafeHwnd();
		EXPECT_TRUE(w->rect().contains(pPage->geometry())) << c.szFile;
		EXPECT_GE(pPage->geometry().left(), pDlg->GetTree().GetSafeHwnd()->geometry().right()) << c.szFile;
		if (c.nPage == 12103)
		{
			// Editable values and the locked height reference of a
			// turnover-girder bridge, each in its colour.
			EXPECT_GT(CountColour(shot, qRgb(225, 250, 250)), 5000);
			EXPECT_GT(CountColour(shot, qRgb(255, 242, 200)), 500);
		}
		else
		{
			// The bolt table and the H-section catalogue fill the page with
			// editable cells.
			EXPECT_GT(CountColour(shot, qRgb(225, 250, 250)), 50000) << c.szFile;
		}
		if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
			shot.save(QString(dir) + "/" + c.szFile);
	}
}
