// Status texts and progress of the calculations in the frame's status bar.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/StatusProgressSink.h"

#include <Xtreme/StatusBar.h>
#include <mfcwnd/Controls.h>

#include <QProgressBar>

#include <gtest/gtest.h>

namespace
{
TEST(StatusProgressSinkTest, PaneTextAndABarInsideTheStatusBar)
{
	ShellTestSetUp();
	CXTPStatusBar bar;
	const UINT ids[] = {0, 1};
	bar.SetIndicators(ids, 2);
	CStatusProgressSink sink(&bar);
	CTStandard status;
	status.SetStatusSink(&sink);

	status.SetPaneText(0, "3D Frame 모델링 생성중...", TRUE);
	EXPECT_EQ(bar.GetPaneText(0), "3D Frame 모델링 생성중...");
	status.SetPaneText(5, "no pane", TRUE);  // ignored

	EXPECT_EQ(sink.GetProgressCtrl(), nullptr);
	status.SetProgressRange(0, 100);
	status.ShowProgress(TRUE);
	status.SetProgressPos(40);
	CProgressCtrl* pCtl = sink.GetProgressCtrl();
	ASSERT_NE(pCtl, nullptr);
	auto* pBar = qobject_cast<QProgressBar*>(pCtl->GetSafeHwnd());
	ASSERT_NE(pBar, nullptr);
	EXPECT_EQ(pBar->parentWidget(), &bar);
	EXPECT_EQ(pBar->geometry(), QRect(200, 3, 200, 15));
	EXPECT_EQ(pBar->property("dlgCtrlId").toInt(), 101);
	EXPECT_EQ(pCtl->GetPos(), 40);
	status.ShowProgress(FALSE);
	EXPECT_TRUE(pBar->isHidden());
}
}  // namespace
