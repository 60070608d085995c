// A frame's message bar is its own status bar: not one inside a child
// window, and none for a window without one.
#include <mfcwnd/MessageBar.h>
#include <mfcwnd/Wnd.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>

TEST(MessageBar, IsTheFramesOwnStatusBar)
{
	App();
	EXPECT_EQ(AfxGetMessageBar(nullptr), nullptr);
	QMainWindow frame;
	CWnd* pFrame = CWnd::FromHandle(&frame);
	// A child window's status bar is not the frame's.
	auto* pChild = new QWidget(&frame);
	new QStatusBar(pChild);
	EXPECT_EQ(AfxGetMessageBar(pFrame), nullptr);
	auto* pBar = new QStatusBar;
	frame.setStatusBar(pBar);
	CWnd* pMessageBar = AfxGetMessageBar(pFrame);
	ASSERT_NE(pMessageBar, nullptr);
	EXPECT_EQ(pMessageBar->GetSafeHwnd(), pBar);
}
