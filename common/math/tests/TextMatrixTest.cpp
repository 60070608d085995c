#include "common/math/TextMatrix.h"
#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

namespace
{

TEST(TextMatrix, CopyIsDeepAndShapesFollowTheNumberMatrix)
{
	CTextMatrix a(2, 2, CString("x"));
	CTextMatrix b;
	b = a;
	b(1, 1) = "교량";
	EXPECT_EQ(CString(a(1, 1)), CString("x"));
	EXPECT_EQ(CString(b(1, 1)), CString("교량"));
	EXPECT_FALSE(CTextMatrix(0, 3, CString("x")).IsValid());
	b = CTextMatrix();
	EXPECT_FALSE(b.IsValid());
	EXPECT_EQ(b.GetRows(), 0);

	// Filling from one of its own cells keeps the text.
	a(0, 0) = "fill";
	a.Fill(a(0, 0));
	EXPECT_EQ(CString(a(1, 1)), CString("fill"));
}

TEST(TextMatrix, EqualityIsCaseSensitive)
{
	CTextMatrix a(1, 2, CString("abc"));
	CTextMatrix b(1, 2, CString("abc"));
	EXPECT_TRUE(a == b);
	b(0, 1) = "ABC";
	EXPECT_TRUE(a != b);
	EXPECT_TRUE(a != CTextMatrix(2, 1, CString("abc")));
}

TEST(TextMatrix, MinorFollowsTheNumberMatrixRule)
{
	CTextMatrix a(3, 3);
	for (int r = 0; r < 3; ++r)
		for (int c = 0; c < 3; ++c)
			a(r, c).Format("%d%d", r, c);
	const CTextMatrix m = a.GetMinor(0, 1);
	ASSERT_EQ(m.GetRows(), 2);
	ASSERT_EQ(m.GetCols(), 2);
	EXPECT_EQ(CString(m(0, 0)), CString("10"));
	EXPECT_EQ(CString(m(1, 1)), CString("22"));
	EXPECT_TRUE(CTextMatrix(1, 3, CString("k")).GetMinor(0, 0) == CTextMatrix(1, 3, CString("k")));
}

TEST(TextMatrix, StoresRowsColsAndTextsAndLoadsEqual)
{
	CTextMatrix a(2, 1);
	a(0, 0) = "A";
	a(1, 0) = "";
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	const std::vector<BYTE> expected = {2, 0, 0, 0, 1, 0, 0, 0, 1, 'A', 0};
	EXPECT_EQ(bytes, expected);
	CTextMatrix b(5, 5, CString("old"));
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_TRUE(a == b);

	// More cells promised than bytes stored: refused, the matrix unchanged.
	std::vector<BYTE> damaged = bytes;
	damaged[0] = 200;
	const CTextMatrix keep(b);
	bool bThrown = false;
	try
	{
		LoadBytes(damaged, [&](CArchive& ar) { b.Serialize(ar); });
	}
	catch (CArchiveException* e)
	{
		e->Delete();
		bThrown = true;
	}
	EXPECT_TRUE(bThrown);
	EXPECT_TRUE(b == keep);
}

} // namespace
