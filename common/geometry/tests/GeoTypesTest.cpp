#include "common/geometry/GeoTypes.h"
#include "common/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace
{

const double kPi = 3.141592653589793;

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

std::vector<BYTE> IntBytes(int n)
{
	BYTE b[4];
	std::memcpy(b, &n, 4);
	return std::vector<BYTE>(b, b + 4);
}

std::vector<BYTE> Concat(std::vector<BYTE> a, const std::vector<BYTE>& b)
{
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

} // namespace

TEST(DPointTest, DirectionAngle)
{
	struct Case
	{
		CDPoint p;
		double dRadian;
	};
	const Case cases[] = {
		{ CDPoint(0, 0), 0.0 },
		{ CDPoint(1, 0), 0.0 },
		{ CDPoint(-1, 0), kPi },
		{ CDPoint(0, -1), 3 * kPi / 2 },
		{ CDPoint(1, -0.0), 0.0 },  // negative zero counts as y >= 0
		{ CDPoint(0, 2), kPi / 2 },
	};
	for (const Case& c : cases)
	{
		EXPECT_DOUBLE_EQ(c.p.GetAngleRadian(), c.dRadian) << c.p.x << "," << c.p.y;
		EXPECT_DOUBLE_EQ(c.p.GetAngleDegree(), c.dRadian * 57.29577951308232);
	}
	EXPECT_EQ(CDPoint(-1, 0).GetAngleDegree(), 180.0);
}

TEST(DPointTest, DivisionAndUnitOfZero)
{
	const CDPoint q = CDPoint(3, 4) / 0.0;
	EXPECT_EQ(q.x, 0.0);
	EXPECT_EQ(q.y, 0.0);
	const CVector v = CVector(3, 4, 0) / 0.0;
	EXPECT_TRUE(std::isinf(v.x));
	EXPECT_TRUE(std::isinf(v.y));
	EXPECT_TRUE(std::isnan(v.z));

	EXPECT_EQ(CDPoint(0, 0).Unit(), CDPoint(0, 0));
	EXPECT_TRUE(CVector().Unit().IsZero());
	EXPECT_EQ(CDPoint(3, 4).Unit(), CDPoint(0.6, 0.8));
}

TEST(DPointTest, Rotations)
{
	EXPECT_EQ(CDPoint(0, 1).RotateInv(CDPoint(1, 0)), CDPoint(0, -1));
	EXPECT_EQ(CDPoint(1, 0).Rotate(CDPoint(0, 1)), CDPoint(0, 1));
	EXPECT_EQ(CDPoint(2, 3).RotateBack(CDPoint(0, 1)), CDPoint(3, -2));
	EXPECT_EQ(CDPoint(2, 3).Rotate90(), CDPoint(-3, 2));
	EXPECT_EQ(CDPoint(2, 3).RotateMinus90(), CDPoint(3, -2));
	EXPECT_EQ(CDPoint(2, 3).Mirror(), CDPoint(2, -3));
	EXPECT_EQ(CDPoint(2, 3).Cross(CDPoint(4, 5)), 2.0 * 5 - 3.0 * 4);
	CDPoint p(2, 3);
	p.NegateX();
	EXPECT_EQ(p, CDPoint(-2, 3));
}

TEST(VectorTest, BetweenAngleAndAxisRotation)
{
	const CDPoint par = CVector(1, 2, 3).GetBetweenAngle(CVector(2, 4, 6));
	EXPECT_DOUBLE_EQ(par.x, 1.0);
	EXPECT_NEAR(par.y, 0.0, 1e-15);
	const CDPoint opp = CVector(1, 0, 0).GetBetweenAngle(CVector(-3, 0, 0));
	EXPECT_EQ(opp, CDPoint(-1, 0));
	EXPECT_EQ(CVector(1, 2, 3).GetBetweenAngle(CVector()), CDPoint(0, 0));

	const CDPoint quarter(std::cos(kPi / 2), std::sin(kPi / 2));
	const CVector r = CVector(1, 0, 5).RotateAroundAxis(CVector(), CVector(0, 0, 1), quarter);
	EXPECT_NEAR(r.x, 0.0, 1e-15);
	EXPECT_NEAR(r.y, 1.0, 1e-15);
	EXPECT_EQ(r.z, 5.0);
	const CVector same = CVector(1, 0, 5).RotateAroundAxis(CVector(), CVector(0, 0, 1), CDPoint(0, 0));
	EXPECT_EQ(same, CVector(1, 0, 5));
}

TEST(VectorTest, AssignFromPlanePointKeepsZ)
{
	CVector v(1, 2, 7);
	v = CDPoint(4, 5);
	EXPECT_EQ(v, CVector(4, 5, 7));
	EXPECT_EQ(CVector(CDPoint(4, 5)), CVector(4, 5, 0));
	EXPECT_EQ(CVector(1, 2, 3).Transform3x3(0, 1, 0, 1, 0, 0, 0, 0, 2), CVector(2, 1, 6));
	EXPECT_EQ(CVector(1, 0, 0).Cross(CVector(0, 1, 0)), CVector(0, 0, 1));
}

TEST(DRectTest, CornersAndInclusion)
{
	CDRect r(0, 10, 20, 0);  // top above bottom, as in drawings
	EXPECT_EQ(r.Height(), -10.0);
	EXPECT_EQ(r.CenterPoint(), CDPoint(10, 5));
	EXPECT_TRUE(r.PtInRect(0, 0, TRUE));
	EXPECT_FALSE(r.PtInRect(0, 0, FALSE));
	EXPECT_TRUE(r.PtInRect(5, 5, FALSE));
	r.TopLeft() = CDPoint(1, 11);
	EXPECT_EQ(r.left, 1.0);
	EXPECT_EQ(r.top, 11.0);
	EXPECT_EQ(r.BottomRight(), CDPoint(20, 0));
}

TEST(DRectTest, Intersections)
{
	const CDRect a(0, 0, 10, 10);
	struct Case
	{
		CDRect b;
		BOOL bInclusive;
		BOOL bExpected;
	};
	const Case cases[] = {
		{ CDRect(5, 5, 15, 15), FALSE, TRUE },     // corner inside
		{ CDRect(10, 0, 20, 10), TRUE, TRUE },     // touching edge, inclusive
		{ CDRect(20, 20, 30, 30), TRUE, FALSE },   // apart
		{ CDRect(-5, 3, 15, 7), FALSE, TRUE },     // cross: no corner inside
		{ CDRect(3, -5, 7, 15), FALSE, TRUE },     // the other cross
		{ CDRect(15, 15, 5, 5), FALSE, TRUE },     // given reversed
	};
	for (const Case& c : cases)
		EXPECT_EQ(a.IntersectsRect(c.b, c.bInclusive), c.bExpected) << c.b.left << "," << c.b.top;

	EXPECT_TRUE(a.IntersectsSegment(CDPoint(-5, 5), CDPoint(15, 5)));
	EXPECT_TRUE(a.IntersectsSegment(CDPoint(5, 5), CDPoint(50, 50)));
	EXPECT_FALSE(a.IntersectsSegment(CDPoint(-5, 20), CDPoint(15, 20)));
}

TEST(OwningArrayTest, DeepCopyAndSelfAssignment)
{
	CDPointArray a;
	a.Add(CDPoint(1, 2));
	a.Add(CDPoint(3, 4));
	const CDPoint& ref = a.GetAt(0);
	a.InsertAt(1, CDPoint(9, 9), 3);  // references survive insertion
	EXPECT_EQ(ref, CDPoint(1, 2));
	EXPECT_EQ(a.GetSize(), 5);

	a = a;
	EXPECT_EQ(a.GetSize(), 5);
	EXPECT_EQ(a.GetAt(4), CDPoint(3, 4));

	CDPointArray b;
	b = a;
	b.SetAt(0, CDPoint(7, 7));
	a.SetAt(1, CDPoint(8, 8));
	EXPECT_EQ(a.GetAt(0), CDPoint(1, 2));
	EXPECT_EQ(b.GetAt(1), CDPoint(9, 9));
	EXPECT_EQ(b.GetAt(0), CDPoint(7, 7));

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
	CVectorArray vdst;
	EXPECT_EQ(LoadErrorCause(IntBytes(-5), [&](CArchive& ar) { vdst.Serialize(ar); }), CArchiveException::badData);
}

TEST(OwningArrayTest, StableBubbleSorts)
{
	CDPointArray pts;
	pts.Add(CDPoint(2, 1));
	pts.Add(CDPoint(1, 2));
	pts.Add(CDPoint(2, 0));
	pts.Add(CDPoint(0, 3));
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

	struct Case
	{
		std::vector<double> values;
		BOOL bByAbs;
		int nExpected;
	};
	const Case cases[] = { { { -5, 3 }, TRUE, 1 }, { { 2, 1, 1 }, FALSE, 2 }, { {}, FALSE, -1 }, { { -5, 3 }, FALSE, 0 } };
	for (const Case& c : cases)
	{
		CDoubleArray d;
		for (double x : c.values)
			d.Add(x);
		EXPECT_EQ(d.GetIndexMin(c.bByAbs), c.nExpected);
	}
}

TEST(OwningArrayTest, SetSizeGrowsAndShrinks)
{
	CVectorArray v;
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
