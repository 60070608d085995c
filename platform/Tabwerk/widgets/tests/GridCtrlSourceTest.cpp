#include <Tabwerk/GridCtrlSource.h>

#include <XvGrid/GridCtrl.h>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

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

// The grid-saving dialog reads a grid control as it is handed over, hidden
// rows and columns included.
TEST(GridCtrlSourceTest, TheSavingDialogTakesAGridControl)
{
	CGridCtrl grid(3, 2, 1, 0);
	grid.SetTextMatrix(0, 0, "부재");
	grid.SetTextMatrix(0, 1, "중량");
	grid.SetTextMatrix(2, 0, "상판");
	grid.SetTextMatrix(2, 1, "12.5");
	grid.SetRowHeight(2, 0);
	grid.SetColumnWidth(1, 0);
	const velmo_test::ScratchDir scratch("velmo-grid-save");
	const std::filesystem::path path = scratch.Path() / "velmo-grid-save.xlsx";
	CMsgDlg dlg;
	dlg.SetCmdType(1);
	dlg.AddGridCtrl(&grid);
	dlg.AddSaveSheetName("강재집계");
	dlg.SetSaveFileName(path.string().c_str());
	ASSERT_TRUE(dlg.Run(nullptr, 0));
	EXPECT_TRUE(std::filesystem::exists(path));
	EXPECT_GT(std::filesystem::file_size(path), 0u);
}
