// What a person sees of step 30020 on the sample bridge: the grid of the
// four plate groups with editable and locked cells in their colours, the
// lists, the copy buttons and the design row inside the step's window.
// With VELMO_SCREENSHOT_DIR set the picture is kept.
#include "Entravo/detail/tests/SpliceStepFixture.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace splice_step_shot
{
int CountSpliceColour(const QImage& img, QRgb rgb)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
				++n;
	return n;
}
}
using namespace splice_step_test;

TEST(DetFieldJoinScreenshot, TheStepShowsItsGridWithLockedAndEditableCells)
{
	SpliceProject p;
	p.Splice(0, 0)->SetWebSpliceType(2);
	p.pStep->SetDataInit();
	QWidget* w = p.pStep->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(w->size()));
	w->show();
	EXPECT_EQ(p.Grid().GetItemBkColour(7, 2), RGB(225, 250, 250));
	EXPECT_EQ(p.Grid().GetItemBkColour(5, 10), RGB(255, 242, 200));
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	// Type 2 locks sE1, sF1, sW and seven moment-plate cells; the rest of
	// the value rows are editable.
	const int nEdit = splice_step_shot::CountSpliceColour(shot, qRgb(225, 250, 250));
	const int nLocked = splice_step_shot::CountSpliceColour(shot, qRgb(255, 242, 200));
	EXPECT_GT(nEdit, 20 * 40 * 20);
	EXPECT_GT(nLocked, 8 * 40 * 15);
	for (UINT id : {13742u, 13372u, 13373u, 13382u, 13376u, 13371u, 50002u})
	{
		CWnd* pItem = p.pStep->GetDlgItem((int)id);
		ASSERT_NE(pItem, nullptr) << id;
		QWidget* c = pItem->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	for (UINT id : {13375u, 13374u})
		EXPECT_FALSE(p.pStep->GetDlgItem((int)id)->GetSafeHwnd()->isVisible()) << id;
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/field-splice-30020.png");
}
