// Merged cells of a drawn table: rows of a column and columns of a row,
// merged and unmerged again, and merges reaching outside the table refused.
#include <Davaro/GridDavaro.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void ExpectCellRect(const CDRect& r, double left, double y1, double right, double y2)
{
	EXPECT_EQ(r.left, left);
	EXPECT_EQ(r.right, right);
	EXPECT_EQ(std::min(r.top, r.bottom), std::min(y1, y2));
	EXPECT_EQ(std::max(r.top, r.bottom), std::max(y1, y2));
}

}  // namespace

TEST(GridDavaro, MergesRowsAndColumnsAndUndoesThem)
{
	CDavaro dom;
	CGridDavaroEx g(&dom);
	g.SetRowCount(3);
	g.SetColumnCount(3);
	g.SetRowHeightAll(10);
	g.SetColumnWidthAll(30);
	const CDRect top = g.GetCellRect(0, 1), mid = g.GetCellRect(1, 1), low = g.GetCellRect(2, 1);
	const CDRect left = g.GetCellRect(1, 0), right = g.GetCellRect(1, 2);

	// Rows 0 to 2 of column 1, given last first: one cell over all three.
	EXPECT_TRUE(g.SetMergeRow(2, 0, 1));
	ExpectCellRect(g.GetCellRect(1, 1), top.left, std::min({top.top, top.bottom, low.top, low.bottom}), top.right,
	               std::max({top.top, top.bottom, low.top, low.bottom}));
	EXPECT_TRUE(g.SetMergeRow(0, 2, 1, FALSE));
	ExpectCellRect(g.GetCellRect(1, 1), mid.left, mid.top, mid.right, mid.bottom);

	// Columns 0 to 2 of row 1.
	EXPECT_TRUE(g.SetMergeCol(1, 2, 0));
	ExpectCellRect(g.GetCellRect(1, 2), left.left, mid.top, right.right, mid.bottom);
	EXPECT_TRUE(g.SetMergeCol(1, 0, 2, FALSE));
	ExpectCellRect(g.GetCellRect(1, 2), right.left, right.top, right.right, right.bottom);

	// Any cell outside the 3 x 3 table refuses the merge and adds none.
	EXPECT_FALSE(g.SetMergeRow(0, 3, 0));
	EXPECT_FALSE(g.SetMergeRow(-1, 1, 0));
	EXPECT_FALSE(g.SetMergeRow(0, 1, 3));
	EXPECT_FALSE(g.SetMergeRow(0, 1, -1));
	EXPECT_FALSE(g.SetMergeCol(3, 0, 1));
	EXPECT_FALSE(g.SetMergeCol(-1, 0, 1));
	EXPECT_FALSE(g.SetMergeCol(0, 0, 3));
	EXPECT_FALSE(g.SetMergeCol(0, -1, 1));
	for (long r = 0; r < 3; ++r)
		for (long c = 0; c < 3; ++c)
		{
			const CDRect cell = g.GetCellRect(r, c);
			EXPECT_DOUBLE_EQ(cell.right - cell.left, 30.0);
			EXPECT_DOUBLE_EQ(std::max(cell.top, cell.bottom) - std::min(cell.top, cell.bottom), 10.0);
		}
}
