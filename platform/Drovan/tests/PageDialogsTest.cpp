// The page dialogs keep what they edit and show through the window hook.
#include <Drovan/OutMovePoint.h>
#include <Drovan/PageDialogs.h>
#include <Drovan/DrawDogak.h>

#include <gtest/gtest.h>

TEST(PageDialogs, TheyKeepTheirValuesAndShowThroughTheHook)
{
	CPageInfoDlg info;
	info.Show();  // no hook: nothing happens
	int nShown = -1;
	info.m_fnShowWindow = [&](int n) { nShown = n; };
	info.Show();
	EXPECT_EQ(nShown, kPageDlgShow);

	// The list rows: title, first page, page count; a reset forgets them.
	info.AddPageInfo("거더 일반도", 1, 3);
	info.AddPageInfo("거더 상세도", 4, 2);
	info.SetListData();
	ASSERT_EQ(info.GetListData().size(), 2u);
	EXPECT_EQ(info.GetListData()[1], (std::vector<CString>{"거더 상세도", "4", "2"}));
	info.ResetPageInfo();
	info.SetListData();
	EXPECT_TRUE(info.GetListData().empty());

	CDRect a(0, 0, 10, 10), b(1, 2, 3, 4);
	CRectInfoDlg rect;
	rect.SetBoundRect(&a, &b);
	rect.SetBlockName("BLOCK1");
	EXPECT_EQ(rect.GetBoundRect1(), &a);
	EXPECT_EQ(rect.GetBoundRect2(), &b);
	EXPECT_EQ(rect.GetBlockName(), "BLOCK1");

	COutMovePoint moves;
	EXPECT_TRUE(moves.IsEmpty());
	moves.SetPoint(10, CDPoint(1, 1));
	EXPECT_FALSE(moves.IsEmpty());
	CDrawDogak dogak;
	dogak.SetFileName("border.dgk");
	EXPECT_EQ(dogak.GetFileName(), "border.dgk");
}
