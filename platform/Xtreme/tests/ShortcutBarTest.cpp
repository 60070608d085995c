// The shortcut bar's item buttons: expanded or icon only, always clickable.
#include <Xtreme/ShortcutBar.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QIcon>
#include <QToolButton>

TEST(ShortcutBar, CollapsedItemsKeepTheirIconAndStayClickable)
{
	App();
	CXTPShortcutBar bar;
	QWidget a, b, c;
	bar.AddItem(3274, "시작", &a, QIcon());
	bar.AddItem(3275, "입력", &b, QIcon());
	bar.AddItem(3276, "도면", &c, QIcon());
	EXPECT_EQ(bar.GetExpandedLinesCount(), 3);
	bar.SetExpandedLinesCount(1);
	EXPECT_EQ(bar.GetExpandedLinesCount(), 1);
	const QList<QToolButton*> buttons = bar.findChildren<QToolButton*>();
	ASSERT_EQ(buttons.size(), 3);
	int nIconOnly = 0;
	for (QToolButton* p : buttons)
		nIconOnly += p->toolButtonStyle() == Qt::ToolButtonIconOnly ? 1 : 0;
	EXPECT_EQ(nIconOnly, 2);
	UINT nHeard = 0;
	bar.SetSelectHandler([&](UINT n) { nHeard = n; });
	buttons[2]->click();
	EXPECT_EQ(nHeard, 3276u);
	EXPECT_EQ(bar.GetSelectedItem(), 3276u);
	// Out of range: all expanded again.
	bar.SetExpandedLinesCount(7);
	EXPECT_EQ(bar.GetExpandedLinesCount(), 3);
	// No application profile here: loading the state leaves the bar as it is.
	bar.SetExpandedLinesCount(2);
	bar.LoadState("ShortcutBar");
	EXPECT_EQ(bar.GetExpandedLinesCount(), 2);
}
