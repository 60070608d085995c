// Options of the command bars: icon size and tool tips, kept as bits.
#include <Xtreme/CommandBars.h>

#include "TestApp.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QHelpEvent>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

TEST(CommandBarsOptions, BitsSetIconsAndTipsAndReadBack)
{
	App();
	QMainWindow frame;
	CXTPCommandBars bars(&frame, nullptr);
	bars.SetCommandText(57603, "저장(&S)\tCtrl+S");
	QToolBar* tb = bars.AddToolBar("기본 도구 상자", 128, {57603}, TRUE);
	bars.GetAction(57603)->setShortcut(QKeySequence("Ctrl+S"));
	EXPECT_EQ(bars.GetOptionBits(), 0u);
	EXPECT_EQ(bars.GetAction(57603)->toolTip(), QString("저장(S)"));

	struct Case
	{
		DWORD bits;
		QSize icon;
		QString tip;
		bool bTips;
	} cases[] = {{0x1, QSize(24, 24), "저장(S)", true},
	             {0x2, QSize(16, 16), "저장(S)", false},
	             {0x4, QSize(16, 16), "저장(S) (Ctrl+S)", true},
	             {0x0, QSize(16, 16), "저장(S)", true}};
	for (const Case& c : cases)
	{
		bars.SetOptionBits(c.bits);
		EXPECT_EQ(bars.GetOptionBits(), c.bits);
		EXPECT_EQ(tb->iconSize(), c.icon) << c.bits;
		EXPECT_EQ(bars.GetAction(57603)->toolTip(), c.tip) << c.bits;
		// A tip event on the button is held back while tips are off.
		QWidget* button = tb->widgetForAction(bars.GetAction(57603));
		ASSERT_NE(button, nullptr);
		QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
		QToolTip::showText(help.globalPos(), "-");
		QCoreApplication::sendEvent(button, &help);
		EXPECT_EQ(QToolTip::text() == c.tip, c.bTips) << c.bits;
	}
	// A bar added later takes the icon size in force.
	bars.SetOptionBits(0x1);
	EXPECT_EQ(bars.AddToolBar("확대/축소 도구 상자", 5010, {5209}, FALSE)->iconSize(), QSize(24, 24));
	EXPECT_FALSE(bars.LoadBarState(QByteArray()));
}
