// A posted message reaches its window later on the GUI thread, and only
// while that window still exists.
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/MsgMap.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>

namespace
{
const UINT kIDD = 9477;
const UINT WM_POKE = WM_USER + 77;
int g_nHeard = 0;

class CPokeDlg : public CDialog
{
public:
	CPokeDlg() : CDialog(kIDD) {}
	LRESULT OnPoke(WPARAM w, LPARAM)
	{
		g_nHeard += static_cast<int>(w);
		return 0;
	}
	DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPokeDlg, CDialog)
	ON_MESSAGE(WM_POKE, &CPokeDlg::OnPoke)
END_MESSAGE_MAP()

void SetUpApp()
{
	App();
	CDlgTemplate t;
	t.nIDD = kIDD;
	t.cx = 80;
	t.cy = 30;
	AfxRegisterDialogTemplate(t);
}
} // namespace

TEST(PostMessageTest, APostToAWindowGoneBeforeItRunsIsDropped)
{
	SetUpApp();
	g_nHeard = 0;

	// Delivered while the window lives.
	CPokeDlg live;
	ASSERT_TRUE(live.Create(kIDD));
	EXPECT_TRUE(live.PostMessage(WM_POKE, 1, 0));
	PumpMessages();
	EXPECT_EQ(g_nHeard, 1);

	// The window destroyed first, the object kept: nothing runs.
	EXPECT_TRUE(live.PostMessage(WM_POKE, 10, 0));
	live.DestroyWindow();
	PumpMessages();
	EXPECT_EQ(g_nHeard, 1);

	// The object deleted first: nothing touches it.
	auto* gone = new CPokeDlg;
	ASSERT_TRUE(gone->Create(kIDD));
	EXPECT_TRUE(gone->PostMessage(WM_POKE, 100, 0));
	delete gone;
	PumpMessages();
	EXPECT_EQ(g_nHeard, 1);

	// The window made again: a post from before does not reach the new one.
	ASSERT_TRUE(live.Create(kIDD));
	live.PostMessage(WM_POKE, 1000, 0);
	live.DestroyWindow();
	ASSERT_TRUE(live.Create(kIDD));
	PumpMessages();
	EXPECT_EQ(g_nHeard, 1);
	live.DestroyWindow();

	// A window object without its window cannot be posted to.
	CPokeDlg never;
	EXPECT_FALSE(never.PostMessage(WM_POKE, 1, 0));
}
