/*
 * Checks the array types for points, vectors and numbers, along with a few point operations the
 * calculations use. The archive tests store an array into bytes and compare them with a layout put
 * together by hand, or load bytes back into an array that may already hold something. Damaged
 * input is fed in the same way, and both the cause of the error and the untouched target are
 * checked. The remaining tests cover copying, sorting, thinning out near points, finding the
 * smallest value and resizing.
 */
#include <DavaroGeo/GeoTypes.h>
#include "common/geometry/Space.h"
#include "common/geometry/VectorArray.h"
#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace
{

// Copies the doubles as they lie in memory, 8 bytes each with nothing between them, so the
// expected layout is in the machine's own byte order.
std::vector<BYTE> DoubleBytes(std::initializer_list<double> values)
{
	std::vector<BYTE> out;
	for (double d : values)
	{
		BYTE b[8];
		std::memcpy(b, &d, 8);
		out.insert(out.end(), b, b + 8);
	}
	return out;
}

// Serves both for the 4-byte count in front of an array and for the elements of CLongArray, as a
// long has 4 bytes on Windows.
std::vector<BYTE> IntBytes(int n)
{
	BYTE b[4];
	std::memcpy(b, &n, 4);
	return std::vector<BYTE>(b, b + 4);
}

// The first list is taken by value, so appending changes only the copy and calls can be nested.
std::vector<BYTE> Concat(std::vector<BYTE> a, const std::vector<BYTE>& b)
{
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

} // namespace

TEST(OwningArrayTest, DeepCopyAndSelfAssignment)
{
	CDPointArray a;
	a.Add(CDPoint(1, 2));
	a.Add(CDPoint(3, 4));
	// Held across the insertion below: elements already in the array must not move in memory when
	// it grows.
	const CDPoint& ref = a.GetAt(0);
	a.InsertAt(1, CDPoint(9, 9), 3);  // references survive insertion
	EXPECT_EQ(ref, CDPoint(1, 2));
	EXPECT_EQ(a.GetSize(), 5);

	// An assignment that emptied the target before copying would lose all five points here.
	a = a;
	EXPECT_EQ(a.GetSize(), 5);
	EXPECT_EQ(a.GetAt(4), CDPoint(3, 4));

	CDPointArray b;
	b = a;
	// Each array is changed at a different index, so shared storage would show up in either one.
	b.SetAt(0, CDPoint(7, 7));
	a.SetAt(1, CDPoint(8, 8));
	EXPECT_EQ(a.GetAt(0), CDPoint(1, 2));
	EXPECT_EQ(b.GetAt(1), CDPoint(9, 9));
	EXPECT_EQ(b.GetAt(0), CDPoint(7, 7));

	// Takes out (8, 8) and the two (9, 9) left behind it, so the two points added first remain.
	a.RemoveAt(1, 3);
	EXPECT_EQ(a.GetSize(), 2);
	EXPECT_EQ(a.GetAt(1), CDPoint(3, 4));

	CVectorArray va;
	EXPECT_EQ(va.Add(CVector(1, 2, 3)), 0);
	EXPECT_EQ(va.Add(CVector(4, 5, 6)), 1);
	CVectorArray vb(va);
	va.SetAt(0, CVector());
	EXPECT_EQ(vb.GetAt(0), CVector(1, 2, 3));
	va = va;
	EXPECT_EQ(va.GetSize(), 2);
}

// An array is stored as a 4-byte count followed by its bare elements; an empty one is the count
// alone.
TEST(OwningArrayTest, ArchiveLayouts)
{
	CDPointArray pts;
	pts.Add(CDPoint(1.5, -2));
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { pts.Serialize(ar); }), Concat(IntBytes(1), DoubleBytes({ 1.5, -2 })));

	CDPointArray empty;
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { empty.Serialize(ar); }), IntBytes(0));

	CVectorArray vecs;
	vecs.Add(CVector(1, 2, 3));
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { vecs.Serialize(ar); }), Concat(IntBytes(1), DoubleBytes({ 1, 2, 3 })));

	CLongArray longs;
	longs.Add(-2);
	// 70000 does not fit in 16 bits, so a narrower element would show in the bytes.
	longs.Add(70000);
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { longs.Serialize(ar); }),
	          Concat(Concat(IntBytes(2), IntBytes(-2)), IntBytes(70000)));

	CDoubleArray dbl;
	dbl.Add(0.25);
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { dbl.Serialize(ar); }), Concat(IntBytes(1), DoubleBytes({ 0.25 })));
}

TEST(OwningArrayTest, LoadingResizesToStoredCount)
{
	CDPointArray src;
	src.Add(CDPoint(1, 1));
	src.Add(CDPoint(2, 2));
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { src.Serialize(ar); });

	CDPointArray dst;
	// Starts out longer than the stored list: loading must drop the surplus points, not just
	// overwrite the first two.
	for (int i = 0; i < 5; ++i)
		dst.Add(CDPoint(9, 9));
	LoadBytes(bytes, [&](CArchive& ar) { dst.Serialize(ar); });
	ASSERT_EQ(dst.GetSize(), 2);
	EXPECT_EQ(dst.GetAt(1), CDPoint(2, 2));

	CVectorArray vsrc;
	vsrc.Add(CVector(1, 2, 3));
	vsrc.Add(CVector(-4, 5.5, 6));
	CVectorArray vdst;
	LoadBytes(StoreBytes([&](CArchive& ar) { vsrc.Serialize(ar); }), [&](CArchive& ar) { vdst.Serialize(ar); });
	ASSERT_EQ(vdst.GetSize(), 2);
	EXPECT_EQ(vdst.GetAt(1), CVector(-4, 5.5, 6));

	CIntArray isrc;
	isrc.Add(-7);
	CIntArray idst;
	LoadBytes(StoreBytes([&](CArchive& ar) { isrc.Serialize(ar); }), [&](CArchive& ar) { idst.Serialize(ar); });
	ASSERT_EQ(idst.GetSize(), 1);
	EXPECT_EQ(idst.GetAt(0), -7);
}

TEST(OwningArrayTest, DamagedCountIsRefused)
{
	// A negative count, and a count far beyond the data that follows.
	CDPointArray dst;
	dst.Add(CDPoint(1, 1));
	EXPECT_EQ(LoadErrorCause(IntBytes(-1), [&](CArchive& ar) { dst.Serialize(ar); }), CArchiveException::badData);
	EXPECT_EQ(LoadErrorCause(Concat(IntBytes(100000000), DoubleBytes({ 1, 2 })),
	                         [&](CArchive& ar) { dst.Serialize(ar); }),
	          CArchiveException::endOfFile);
	// The refused load leaves the array as it was, not half overwritten.
	ASSERT_EQ(dst.GetSize(), 1);
	EXPECT_EQ(dst.GetAt(0), CDPoint(1, 1));
	// Two of the three announced values can be read before the data ends; neither may show up in
	// the array.
	CDoubleArray ddst;
	ddst.Add(5.0);
	ddst.Add(6.0);
	EXPECT_EQ(LoadErrorCause(Concat(IntBytes(3), DoubleBytes({ 1, 2 })), [&](CArchive& ar) { ddst.Serialize(ar); }),
	          CArchiveException::endOfFile);
	ASSERT_EQ(ddst.GetSize(), 2);
	EXPECT_EQ(ddst.GetAt(0), 5.0);
	EXPECT_EQ(ddst.GetAt(1), 6.0);
	// The vector list reports a count that is too large as badData, where the point and double
	// arrays above report endOfFile.
	CVectorArray vdst;
	vdst.Add(CVector(7, 8, 9));
	EXPECT_EQ(LoadErrorCause(IntBytes(-5), [&](CArchive& ar) { vdst.Serialize(ar); }), CArchiveException::badData);
	// A count beyond the points that follow is refused before any is read:
	// the array keeps what it held.
	EXPECT_EQ(LoadErrorCause(Concat(IntBytes(2), DoubleBytes({ 1, 2, 3 })), [&](CArchive& ar) { vdst.Serialize(ar); }),
	          CArchiveException::badData);
	ASSERT_EQ(vdst.GetSize(), 1);
	EXPECT_EQ(vdst.GetAt(0), CVector(7, 8, 9));
}

TEST(OwningArrayTest, StableBubbleSorts)
{
	CDPointArray pts;
	pts.Add(CDPoint(2, 1));
	pts.Add(CDPoint(1, 2));
	pts.Add(CDPoint(2, 0));
	pts.Add(CDPoint(0, 3));
	// Both flags set sort by rising x; both clear, as below, sort by falling y.
	pts.Sort(TRUE, TRUE);
	EXPECT_EQ(pts.GetAt(0), CDPoint(0, 3));
	EXPECT_EQ(pts.GetAt(1), CDPoint(1, 2));
	EXPECT_EQ(pts.GetAt(2), CDPoint(2, 1));  // equal keys keep their order
	EXPECT_EQ(pts.GetAt(3), CDPoint(2, 0));
	pts.Sort(FALSE, FALSE);
	EXPECT_EQ(pts.GetAt(0), CDPoint(0, 3));
	EXPECT_EQ(pts.GetAt(3), CDPoint(2, 0));

	CDoubleArray d;
	for (double v : { 3.0, -1.0, 2.0 })
		d.Add(v);
	d.Sort(FALSE);
	EXPECT_EQ(d.GetAt(0), 3.0);
	EXPECT_EQ(d.GetAt(2), -1.0);

	CVectorArray v;
	v.Add(CVector(0, 0, 2));
	v.Add(CVector(1, 1, 1));
	// Index 2 is z, which puts (1, 1, 1) first; the sort by x that follows swaps the two again, so
	// it cannot pass by doing nothing.
	v.Sort(2, TRUE);
	EXPECT_EQ(v.GetAt(0), CVector(1, 1, 1));
	v.Sort(7, TRUE);  // any other coordinate sorts by x
	EXPECT_EQ(v.GetAt(0), CVector(0, 0, 2));
}

TEST(OwningArrayTest, RemoveSamePointAndIndexMin)
{
	CDPointArray pts;
	for (double x : { 0.0, 0.5, 1.2 })
		pts.Add(CDPoint(x, 0));
	// Distances are taken from the last point kept: 0.5 goes, being within 1.0 of 0, while 1.2
	// stays although it is only 0.7 from the removed point.
	pts.RemoveSamePoint(1.0);
	ASSERT_EQ(pts.GetSize(), 2);
	EXPECT_EQ(pts.GetAt(1), CDPoint(1.2, 0));

	CVectorArray v;
	for (double x : { 0.0, 0.4, 0.8 })
		v.Add(CVector(x, 0, 0));
	v.RemoveSamePoint(0.5);
	ASSERT_EQ(v.GetSize(), 2);
	EXPECT_EQ(v.GetAt(1), CVector(0.8, 0, 0));
	v.RemoveSamePoint(0.0);
	EXPECT_EQ(v.GetSize(), 2);

	// A point whose coordinates are not numbers is near no other point: a
	// list that begins with one keeps the real points after it.
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// Comparisons with NaN are false, so a test written as "not farther than the tolerance" would
	// count every point as near the first one.
	CDPointArray withNan;
	for (const CDPoint& p : { CDPoint(nan, 0), CDPoint(0, 0), CDPoint(5, 5) })
		withNan.Add(p);
	withNan.RemoveSamePoint(0.5);
	ASSERT_EQ(withNan.GetSize(), 3);
	EXPECT_EQ(withNan.GetAt(2), CDPoint(5, 5));
	CVectorArray vNan;
	for (const CVector& p : { CVector(0, nan, 0), CVector(0, 0, 0), CVector(0, 0, 5) })
		vNan.Add(p);
	vNan.RemoveSamePoint(0.5);
	ASSERT_EQ(vNan.GetSize(), 3);
	EXPECT_EQ(vNan.GetAt(2), CVector(0, 0, 5));

	struct Case
	{
		std::vector<double> values;
		BOOL bByAbs;
		int nExpected;
	};
	// Of equal values the last one wins: { 2, 1, 1 } gives index 2, and { -1, 1 } by absolute
	// value gives 1. The sign matters only without bByAbs: { -5, 3 } gives 0 by value but 1 by
	// size. An empty array gives -1.
	const Case cases[] = { { { -5, 3 }, TRUE, 1 },  { { 2, 1, 1 }, FALSE, 2 }, { { 2, 1, 1 }, TRUE, 2 },
		                   { { -1, 1 }, TRUE, 1 },  { {}, FALSE, -1 },         { {}, TRUE, -1 },
		                   { { -5, 3 }, FALSE, 0 },
		                   // Values that are not numbers are passed over, wherever
		                   // they stand; an array of nothing else has no smallest.
		                   { { nan, 3, 5 }, FALSE, 1 }, { { nan, -1 }, TRUE, 1 },   { { 2, nan, 1 }, FALSE, 2 },
		                   { { 1, nan }, FALSE, 0 },    { { nan, nan }, FALSE, -1 }, { { nan }, TRUE, -1 } };
	for (const Case& c : cases)
	{
		CDoubleArray d;
		for (double x : c.values)
			d.Add(x);
		// c refers into the table, so the pointer difference is the number of the failing row.
		EXPECT_EQ(d.GetIndexMin(c.bByAbs), c.nExpected) << "case " << (&c - cases);
	}
}

TEST(OwningArrayTest, SetSizeGrowsAndShrinks)
{
	CVectorArray v;
	// Elements added by growing must read as zero, for vectors and doubles alike.
	v.SetSize(3);
	EXPECT_EQ(v.GetSize(), 3);
	EXPECT_TRUE(v.GetAt(2).IsZero());
	v.SetSize(1);
	EXPECT_EQ(v.GetSize(), 1);

	CDoubleArray d;
	d.SetSize(2);
	EXPECT_EQ(d.GetAt(1), 0.0);
	d.GetAt(1) = 5.0;  // reference to the stored value
	EXPECT_EQ(d[1], 5.0);
	d.RemoveAll();
	EXPECT_EQ(d.GetSize(), 0);
}

TEST(OwningArrayTest, PointOperationsOfTheCalculations)
{
	// Millimetres to metres, each component.
	EXPECT_EQ(VectorMmToM(CVector(1500, -250, 3)), CVector(1.5, -0.25, 0.003));
	EXPECT_EQ(VectorMmToM(CVector(0, 0, 0)), CVector(0, 0, 0));
	// From an integer point; 2-D cross product; x negated in place.
	struct IntPoint
	{
		long x, y;
	};
	// IntPoint is local to this test, so the constructor has to accept any type with x and y
	// members.
	EXPECT_EQ(CDPoint(IntPoint{ 3, -4 }), CDPoint(3, -4));
	EXPECT_DOUBLE_EQ(CDPoint(2, 3).Cross(CDPoint(5, 7)), 2.0 * 7.0 - 3.0 * 5.0);
	CDPoint p(2, 3);
	p.NegateX();
	EXPECT_EQ(p, CDPoint(-2, 3));

	// Three points 0.4 apart: tolerance 0.5 keeps the first and the third,
	// tolerance 0 removes nothing.
	CDPointArray pts;
	for (double x : { 0.0, 0.4, 0.8 })
		pts.Add(CDPoint(x, 0));
	// Runs before the call with 0.5, which needs all three points still in the list.
	pts.RemoveSamePoint(0.0);
	EXPECT_EQ(pts.GetSize(), 3);
	pts.RemoveSamePoint(0.5);
	ASSERT_EQ(pts.GetSize(), 2);
	EXPECT_EQ(pts.GetAt(0), CDPoint(0.0, 0));
	EXPECT_EQ(pts.GetAt(1), CDPoint(0.8, 0));

	// Empty and one-element arrays are left as they are by the sorts.
	CDPointArray none;
	none.Sort(TRUE, TRUE);
	EXPECT_EQ(none.GetSize(), 0);
	CDPointArray one;
	one.Add(CDPoint(4, 5));
	one.Sort(FALSE, FALSE);
	EXPECT_EQ(one.GetAt(0), CDPoint(4, 5));

	// A stored and loaded vector list: 4 + 24·n bytes, same order.
	CVectorArray v;
	// The components differ in sign and size, as in (2, -2, 1) for i = 2, so swapped coordinates
	// would be noticed.
	for (int i = 0; i < 3; ++i)
		v.Add(CVector(i, -i, 0.5 * i));
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { v.Serialize(ar); });
	EXPECT_EQ(bytes.size(), 4u + 24u * 3u);
	CVectorArray w;
	LoadBytes(bytes, [&](CArchive& ar) { w.Serialize(ar); });
	ASSERT_EQ(w.GetSize(), 3);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(w.GetAt(i), v.GetAt(i));
}
