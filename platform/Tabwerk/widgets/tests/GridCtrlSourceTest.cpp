#include <Tabwerk/GridCtrlSource.h>

#include <XvGrid/GridCtrl.h>

#include <gtest/gtest.h>

TEST(GridCtrlSourceTest, EveryCellHiddenOnesIncluded)
{
	CGridCtrl grid(3, 2, 1, 0);
	grid.SetTextMatrix(0, 0, "부재");
	grid.SetTextMatrix(2, 1, "12.5");
	grid.SetRowHeight(2, 0);
	grid.SetColumnWidth(1, 0);
	CGridCtrlSource source(grid);
	EXPECT_EQ(source.GetRowCount(), 3);
	EXPECT_EQ(source.GetColumnCount(), 2);
	EXPECT_EQ(source.GetItemText(0, 0), CString("부재"));
	EXPECT_EQ(source.GetItemText(2, 1), CString("12.5"));
	EXPECT_EQ(source.GetItemText(5, 5), CString(""));
}
