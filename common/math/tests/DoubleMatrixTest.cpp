#include "common/math/DoubleMatrix.h"
#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

namespace
{

CDoubleMatrix Make(int rows, int cols, std::initializer_list<double> values)
{
	CDoubleMatrix m(rows, cols);
	int i = 0;
	for (double v : values)
	{
		m(i / cols, i % cols) = v;
		++i;
	}
	return m;
}

// The framework throws exceptions by pointer; the catcher deletes them.
bool LoadThrowsArchiveError(const std::vector<BYTE>& bytes, CDoubleMatrix& m)
{
	try
	{
		LoadBytes(bytes, [&](CArchive& ar) { m.Serialize(ar); });
	}
	catch (CArchiveException* e)
	{
		e->Delete();
		return true;
	}
	return false;
}

void ExpectNear(const CDoubleMatrix& m, int rows, int cols, std::initializer_list<double> values, double tol)
{
	ASSERT_EQ(m.GetRows(), rows);
	ASSERT_EQ(m.GetCols(), cols);
	int i = 0;
	for (double v : values)
	{
		EXPECT_NEAR(m(i / cols, i % cols), v, tol) << "element " << i;
		++i;
	}
}

TEST(DoubleMatrix, EmptyShapesHaveNoBlock)
{
	CDoubleMatrix a(0, 5, 1.0);
	EXPECT_FALSE(a.IsValid());
	EXPECT_EQ(a.GetRows(), 0);
	EXPECT_EQ(a.GetCols(), 0);
	CDoubleMatrix b(2, 2, 7.0);
	b.Resize(3, 0, 1.0);
	EXPECT_FALSE(b.IsValid());
	EXPECT_EQ(b.GetRows(), 0);
	EXPECT_FALSE(MakeEmptyDoubleMatrix().IsValid());

	// More elements than an int can index: refused as out of memory.
	bool bThrown = false;
	try
	{
		b.Resize(70000, 70000, 0.0);
	}
	catch (CMemoryException* e)
	{
		e->Delete();
		bThrown = true;
	}
	EXPECT_TRUE(bThrown);
	EXPECT_FALSE(b.IsValid());
}

TEST(DoubleMatrix, ResizeLosesOldValuesAndCopyIsDeep)
{
	CDoubleMatrix a = Make(2, 2, {1, 2, 3, 4});
	CDoubleMatrix b(a);
	b(0, 0) = 9.0;
	EXPECT_EQ(a(0, 0), 1.0);
	a.Resize(2, 2, 0.0);
	ExpectNear(a, 2, 2, {0, 0, 0, 0}, 0.0);
	b = b;
	EXPECT_EQ(b(0, 0), 9.0);
	b = CDoubleMatrix();
	EXPECT_FALSE(b.IsValid());
}

TEST(DoubleMatrix, ShapeMismatchGivesEmpty)
{
	CDoubleMatrix a(2, 3, 1.0);
	const CDoubleMatrix b(3, 2, 1.0);
	EXPECT_FALSE((a + b).IsValid());
	EXPECT_FALSE((a - b).IsValid());
	a += b;
	EXPECT_FALSE(a.IsValid());

	const CDoubleMatrix p = CDoubleMatrix(2, 3, 1.0) * CDoubleMatrix(3, 4, 2.0);
	EXPECT_EQ(p.GetRows(), 2);
	EXPECT_EQ(p.GetCols(), 4);
	EXPECT_EQ(p(1, 3), 6.0);
	EXPECT_FALSE((CDoubleMatrix(2, 3, 1.0) * CDoubleMatrix(2, 3, 1.0)).IsValid());
}

TEST(DoubleMatrix, ElementWiseAndScalarOperators)
{
	const CDoubleMatrix a = Make(2, 2, {1, 2, 3, 4});
	ExpectNear(a + 1.0, 2, 2, {2, 3, 4, 5}, 0.0);
	ExpectNear(10.0 - a, 2, 2, {9, 8, 7, 6}, 0.0);
	ExpectNear(a - 1.0, 2, 2, {0, 1, 2, 3}, 0.0);
	ExpectNear(-a, 2, 2, {-1, -2, -3, -4}, 0.0);
	ExpectNear(a * 2.0, 2, 2, {2, 4, 6, 8}, 0.0);
	ExpectNear(a / 2.0, 2, 2, {0.5, 1, 1.5, 2}, 0.0);
	ExpectNear(a * a, 2, 2, {7, 10, 15, 22}, 0.0);
	ExpectNear(GetTransposedMatrix(Make(2, 3, {1, 2, 3, 4, 5, 6})), 3, 2, {1, 4, 2, 5, 3, 6}, 0.0);
	EXPECT_TRUE(a == Make(2, 2, {1, 2, 3, 4}));
	EXPECT_TRUE(a != Make(2, 2, {1, 2, 3, 5}));
	EXPECT_TRUE(a != CDoubleMatrix(2, 3, 1.0));
}

TEST(DoubleMatrix, Determinant)
{
	EXPECT_EQ(Make(2, 2, {1, 2, 3, 4}).GetDeterminant(), -2.0);
	EXPECT_EQ(Make(1, 1, {7.5}).GetDeterminant(), 7.5);
	EXPECT_DOUBLE_EQ(Make(3, 3, {2, 0, 1, 1, 3, 2, 1, 1, 2}).GetDeterminant(), 6.0);
	// Without a square shape there is no determinant; a single column no
	// longer recurses for ever.
	EXPECT_EQ(CDoubleMatrix(3, 1, 2.0).GetDeterminant(), 0.0);
	EXPECT_EQ(CDoubleMatrix().GetDeterminant(), 0.0);
}

TEST(DoubleMatrix, MinorRemovesRowAndColumn)
{
	const CDoubleMatrix a = Make(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
	ExpectNear(a.GetMinor(1, 0), 2, 2, {2, 3, 8, 9}, 0.0);
	ExpectNear(a.GetMinor(2, 2), 2, 2, {1, 2, 4, 5}, 0.0);
	// One row: the matrix itself.
	ExpectNear(Make(1, 3, {1, 2, 3}).GetMinor(0, 1), 1, 3, {1, 2, 3}, 0.0);
	// An index outside the matrix removes the nearest line and reads no cell
	// outside it.
	ExpectNear(a.GetMinor(-1, 5), 2, 2, {4, 5, 7, 8}, 0.0);
}

TEST(DoubleMatrix, Inverse)
{
	ExpectNear(GetInverseMatrix(Make(2, 2, {4, 7, 2, 6})), 2, 2, {0.6, -0.7, -0.2, 0.4}, 1e-15);
	const CDoubleMatrix a = Make(3, 3, {2, 1, 1, 1, 3, 2, 1, 0, 0});
	ExpectNear(a * GetInverseMatrix(a), 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-14);
	// Not square: the zero matrix of the same shape.
	ExpectNear(GetInverseMatrix(CDoubleMatrix(2, 3, 1.0)), 2, 3, {0, 0, 0, 0, 0, 0}, 0.0);
	// A zero pivot is passed by exchanging rows instead of dividing by it.
	ExpectNear(GetInverseMatrix(Make(2, 2, {0, 1, 1, 0})), 2, 2, {0, 1, 1, 0}, 0.0);
	ExpectNear(GetInverseMatrix(Make(3, 3, {1, 2, 3, 2, 4, 7, 1, 1, 1})) * Make(3, 3, {1, 2, 3, 2, 4, 7, 1, 1, 1}), 3,
	           3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-14);
	// Singular: the zero matrix, never infinities.
	ExpectNear(GetInverseMatrix(Make(2, 2, {1, 2, 2, 4})), 2, 2, {0, 0, 0, 0}, 0.0);
	// Also where the elimination rounds the zero pivot to a hair instead of
	// 0 (with or without row exchanges): not an inverse of some 1e16.
	const CDoubleMatrix singular[] = {
		Make(4, 4, {-1, -1, 2, 1, 2, -1, 2, 1, 1, 2, 2, 0, -1, 2, -1, -1}),
		Make(4, 4, {0, 1, 0, -1, 1, 2, 0, -2, 2, -1, 2, 0, -1, -1, 2, 0}),
		Make(4, 4, {-1, 1, 2, 0, 0, 0, 2, -2, -1, -2, -2, 1, 1, 1, 1, -1}),
		Make(3, 3, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}),
	};
	for (const CDoubleMatrix& m : singular)
	{
		const CDoubleMatrix inv = GetInverseMatrix(m);
		ASSERT_EQ(inv.GetRows(), m.GetRows());
		ASSERT_EQ(inv.GetCols(), m.GetCols());
		for (int i = 0; i < inv.GetRows(); ++i)
			for (int j = 0; j < inv.GetCols(); ++j)
				EXPECT_EQ(inv(i, j), 0.0) << m(0, 0) << " " << i << " " << j;
	}
	// A small but regular matrix is still inverted.
	ExpectNear(GetInverseMatrix(Make(2, 2, {4e-9, 7e-9, 2e-9, 6e-9})), 2, 2, {0.6e9, -0.7e9, -0.2e9, 0.4e9}, 1e-6);
	ExpectNear(Make(2, 2, {4, 7, 2, 6}) / Make(2, 2, {4, 7, 2, 6}), 2, 2, {1, 0, 0, 1}, 1e-15);
}

TEST(DoubleMatrix, InsertAndDeleteLines)
{
	CDoubleMatrix a = Make(2, 2, {1, 2, 3, 4});
	a.InsertLine(TRUE, 0);
	ExpectNear(a, 3, 2, {1, 2, 0, 0, 3, 4}, 0.0);
	a.InsertLine(FALSE, -1);
	ExpectNear(a, 3, 3, {0, 1, 2, 0, 0, 0, 0, 3, 4}, 0.0);
	a.DeleteLine(TRUE, 1);
	ExpectNear(a, 2, 3, {0, 1, 2, 0, 3, 4}, 0.0);
	a.DeleteLine(FALSE, 0);
	ExpectNear(a, 2, 2, {1, 2, 3, 4}, 0.0);
	a.DeleteLine(FALSE, 5);
	ExpectNear(a, 2, 2, {1, 2, 3, 4}, 0.0);
	a.DeleteLine(TRUE, 0);
	a.DeleteLine(TRUE, 0);
	EXPECT_FALSE(a.IsValid());
}

TEST(DoubleMatrix, StoredTwoByThreeIs56BytesAndLoadsEqual)
{
	CDoubleMatrix a = Make(2, 3, {1.5, -2, 3, 4, 5.25, -0.0});
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	ASSERT_EQ(bytes.size(), 56u);
	int rows = 0;
	int cols = 0;
	double d = 0;
	std::memcpy(&rows, bytes.data(), 4);
	std::memcpy(&cols, bytes.data() + 4, 4);
	std::memcpy(&d, bytes.data() + 8 + 8 * 4, 8);
	EXPECT_EQ(rows, 2);
	EXPECT_EQ(cols, 3);
	EXPECT_EQ(d, 5.25);

	CDoubleMatrix b(4, 4, 9.0);
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_TRUE(a == b);
}

TEST(DoubleMatrix, DamagedCountsAreRefusedAndLeaveTheMatrix)
{
	std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { Make(2, 3, {1, 2, 3, 4, 5, 6}).Serialize(ar); });
	const CDoubleMatrix keep = Make(1, 1, {7});

	std::vector<BYTE> bigger = bytes;
	bigger[0] = 0x40; // 64 rows promised, 2 stored
	CDoubleMatrix b(keep);
	EXPECT_TRUE(LoadThrowsArchiveError(bigger, b));
	EXPECT_TRUE(b == keep);

	std::vector<BYTE> negative = bytes;
	negative[3] = 0xFF;
	EXPECT_TRUE(LoadThrowsArchiveError(negative, b));
	EXPECT_TRUE(b == keep);
}

} // namespace
