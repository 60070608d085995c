/*
 * Runs a three-page sheet as a modal dialog and shows that a page's window is made when the page
 * is first shown, and that OK calls OnApply just on those pages.
 */
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/PropertySheet.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QTimer>

namespace
{
class CCountPage : public CPropertyPage
{
public:
	explicit CCountPage(UINT id) : CPropertyPage(id) {}
	int m_nApplied = 0;
	BOOL OnApply() override
	{
		++m_nApplied;
		return TRUE;
	}
};
} // namespace

TEST(PropertySheetTest, OkAppliesOnlyThePagesShown)
{
	App();
	for (UINT id : {9301u, 9302u, 9303u})
	{
		CDlgTemplate t;
		t.nIDD = id;
		t.caption = id == 9301 ? "일반" : id == 9302 ? "치수" : "문자";
		t.cx = 100;
		t.cy = 60;
		t.items = {{1000, "EDITTEXT", "", 5, 5, 50, 12, 0}};
		AfxRegisterDialogTemplate(t);
	}
	CCountPage p1(9301), p2(9302), p3(9303);
	CPropertySheet sheet("도면 설정");
	sheet.AddPage(&p1);
	sheet.AddPage(&p2);
	sheet.AddPage(&p3);
	// DoModal blocks, so the checks are queued beforehand and run inside its event loop.
	QTimer::singleShot(0, [&]() {
		EXPECT_TRUE(sheet.IsPageCreated(0));
		EXPECT_FALSE(sheet.IsPageCreated(1));
		EXPECT_TRUE(sheet.SetActivePage(2));
		EXPECT_TRUE(sheet.IsPageCreated(2));
		EXPECT_FALSE(sheet.IsPageCreated(1));
		// Acts as a press on OK and ends the loop; without it DoModal would not return.
		sheet.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	EXPECT_EQ(sheet.DoModal(), IDOK);
	EXPECT_EQ(p1.m_nApplied, 1);
	EXPECT_EQ(p2.m_nApplied, 0);
	EXPECT_EQ(p3.m_nApplied, 1);
	// The page objects outlive their windows, so the same sheet can be opened again.
	EXPECT_EQ(p1.GetSafeHwnd(), nullptr);

	// Modeless, again: the pages are made anew.
	ASSERT_TRUE(sheet.Create());
	EXPECT_TRUE(sheet.IsPageCreated(sheet.GetActiveIndex()));
	sheet.DestroyWindow();
}
