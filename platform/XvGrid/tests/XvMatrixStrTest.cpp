#include <XvGrid/XvMatrixStr.h>

#include <gtest/gtest.h>

namespace
{

TEST(XvMatrixStr, RowByRowStorageAndConversions)
{
	CXvMatrixStr m(2, 3);
	m.SetTextMatrix(1, 2, "12.5");
	m.SetTextMatrix(0, 1, "7");
	m.SetTextMatrix(1, 0, "교량");
	EXPECT_EQ(m.GetCols(), 3);
	EXPECT_EQ(m.GetData().GetSize(), 6);
	EXPECT_EQ(m.GetData().GetAt(5), CString("12.5"));
	EXPECT_EQ(m.GetData().GetAt(3), CString("교량"));
	EXPECT_EQ(m.GetData(0, 1), CString("7"));
	EXPECT_EQ(m.GetTextMatrix(1, 2), CString("12.5"));
	EXPECT_EQ(m.GetTextMatrixDouble(1, 2), 12.5);
	EXPECT_EQ(m.GetTextMatrixLong(0, 1), 7);
	EXPECT_EQ(m.GetTextMatrixLong(1, 0), 0);
	EXPECT_EQ(m.GetTextMatrixDouble(0, 0), 0.0);
}

TEST(XvMatrixStr, OutsideCellsAndEquality)
{
	CXvMatrixStr m(2, 2);
	m.SetTextMatrix(2, 0, "x");
	m.SetTextMatrix(0, -1, "x");
	EXPECT_TRUE(m.GetTextMatrix(5, 5).IsEmpty());
	CXvMatrixStr n(m);
	EXPECT_FALSE(m != n);
	n.SetTextMatrix(1, 1, "a");
	EXPECT_TRUE(m != n);
	m = n;
	EXPECT_FALSE(m != n);
	EXPECT_TRUE(CXvMatrixStr(1, 4) != CXvMatrixStr(2, 2));
	m.SetSize(0, 3);
	EXPECT_EQ(m.GetRows(), 0);
	EXPECT_EQ(m.GetData().GetSize(), 0);
}

} // namespace
