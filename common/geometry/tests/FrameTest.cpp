/*
 * Checks how points are carried from one plane to another, flattened to x-y, shifted, turned and
 * moved along slopes. The transforms change the list they are given, so a test fills a list, calls
 * the function and reads the same list back, and a second case starts from a freshly built one.
 * Turns in plan are passed as (cos, sin) pairs, so CDPoint(0, 1) is a quarter turn
 * counter-clockwise.
 */
#include <DavaroGeo/DPointArray.h>
#include "common/geometry/Frame.h"
#include "common/geometry/VectorArray.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const CVector kX(1, 0, 0);
const CVector kY(0, 1, 0);
const CVector kZ(0, 0, 1);

TEST(Frame, SameFrameLeavesThePoints)
{
	CVectorArray pts = Vectors({{1, 2, 3}, {-4, 5, 6}});
	// The arguments come in from/to pairs: base points, normals, reference sides. Equal pairs must
	// give back the exact coordinates, hence the tolerance of 0.
	TransformPointsToPlane(pts, CVector(1, 1, 1), CVector(1, 1, 1), kZ, kZ, kX, kX);
	EXPECT_XYZ_NEAR(pts[0], 1, 2, 3, 0);
	EXPECT_XYZ_NEAR(pts[1], -4, 5, 6, 0);
}

TEST(Frame, HorizontalAndVerticalPlates)
{
	const CVector A(5, 5, 0);
	const CVector B(1, 2, 3);
	CVectorArray pts = Vectors({A + kX, A});
	// The offset (1, 0, 0) from A turns to (0, 1, 0) and is added to B, giving (1, 3, 3); A itself
	// lands on B.
	TransformPointsForHori(pts, A, B, CDPoint(0, 1));
	EXPECT_XYZ_NEAR(pts[0], 1, 3, 3, 1e-15);
	EXPECT_XYZ_NEAR(pts[1], 1, 2, 3, 0);

	// (x, 0, z) from A lands at (x, -z, 0) from B, then turned onto dir.
	CVectorArray vert = Vectors({A + CVector(2, 0, 3)});
	TransformPointsForVert(vert, A, B, CDPoint(1, 0));
	EXPECT_XYZ_NEAR(vert[0], 3, -1, 3, 1e-15);
	CVectorArray turned = Vectors({A + CVector(2, 0, 3)});
	// In plan the offset is (2, -3); the quarter turn makes it (3, 2), and adding B gives (4, 4,
	// 3).
	TransformPointsForVert(turned, A, B, CDPoint(0, 1));
	EXPECT_XYZ_NEAR(turned[0], 4, 4, 3, 1e-15);
}

TEST(Frame, OppositeNormalsTurnHalfAboutTheReferenceSide)
{
	CVector p(1, 0, 1);
	// Opposite normals have a zero cross product and so give no axis to turn about; the reference
	// side x serves instead. The half turn keeps x and negates y and z.
	TransformPointToPlane(p, CVector(), CVector(), kZ, -kZ, kX, kX);
	EXPECT_XYZ_NEAR(p, 1, 0, -1, 1e-15);
	CVector q(0, 1, 1);
	TransformPointToPlane(q, CVector(), CVector(), kZ, -kZ, kX, kX);
	EXPECT_XYZ_NEAR(q, 0, -1, -1, 1e-15);

	// A slanted normal and its opposite: their cosine rounds a hair beyond
	// -1, yet the plate is still turned over, and its reference side keeps
	// its bearing.
	const CVector n1(0.82524356765678242, -0.31238990384811544, -0.47051631429193896);
	// Square to n1, so it lies in the plate and is itself the axis of the half turn.
	const CVector u1 = n1.Cross(kZ).Unit();
	CVectorArray pts = Vectors({n1, u1});
	TransformPointsToPlane(pts, CVector(), CVector(), n1, -n1, u1, u1);
	EXPECT_XYZ_NEAR(pts[0], -n1.x, -n1.y, -n1.z, 1e-12);
	EXPECT_XYZ_NEAR(pts[1], u1.x, u1.y, u1.z, 1e-12);
}

TEST(Frame, PolygonToItsOwnPlane)
{
	CVectorArray tri = Vectors({{0, 0, 5}, {0, 4, 5}, {0, 0, 8}});
	CDPointArray out;
	// A leftover point that the call must replace, not append to.
	out.Add(CDPoint(9, 9));
	TransformPolygonToXy(tri, out);
	ASSERT_EQ(out.GetSize(), 3);
	EXPECT_XY_NEAR(out[0], 0, 0, 1e-15);
	EXPECT_XY_NEAR(out[1], 4, 0, 1e-15);
	EXPECT_NEAR(out[2].x, 0, 1e-15);
	EXPECT_NEAR(out[2].y, 3, 1e-15);
	// The input list is flattened too: tri no longer holds its space coordinates after the call.
	EXPECT_NEAR(tri[2].z, 0, 1e-15);

	// A clockwise square in a sloped plane comes out counter-clockwise.
	CVectorArray sq = Vectors({{0, 0, 0}, {0, 2, 2}, {3, 2, 2}, {3, 0, 0}});
	TransformPolygonToXy(sq, out);
	ASSERT_EQ(out.GetSize(), 4);
	EXPECT_XY_NEAR(out[1], std::sqrt(8.0), 0, 1e-14);
	EXPECT_XY_NEAR(out[2], std::sqrt(8.0), 3, 1e-14);
	EXPECT_XY_NEAR(out[3], 0, 3, 1e-14);
}

TEST(Frame, ListBuilders)
{
	const CVectorArray src = Vectors({{1, 0, 0}, {2, 0, 0}});
	CVectorArray dst = Vectors({{9, 9, 9}});
	EXPECT_EQ(OffsetPointsAlongVector(src, dst, kZ, 2.5), 2);
	ASSERT_EQ(dst.GetSize(), 2);
	EXPECT_XYZ_NEAR(dst[1], 2, 0, 2.5, 0);
	// Source and target may be the same list.
	EXPECT_EQ(OffsetPointsAlongVector(dst, dst, kY, 1), 2);
	EXPECT_XYZ_NEAR(dst[1], 2, 1, 2.5, 0);

	const CVector raw[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
	SetVectorArrayFromArray(raw, 3, dst);
	ASSERT_EQ(dst.GetSize(), 3);
	EXPECT_XYZ_NEAR(dst[2], 3, 3, 3, 0);
	MovePoints(dst, CVector(-1, 0, 0));
	EXPECT_XYZ_NEAR(dst[0], 0, 1, 1, 0);
	// A quarter turn about z takes (0, 1, 1) to (-1, 0, 1).
	RotatePointsAroundAxis(dst, CVector(), kZ, CDPoint(0, 1));
	EXPECT_XYZ_NEAR(dst[0], -1, 0, 1, 1e-15);
}

TEST(Frame, SlopeDirections)
{
	// The rise is 1 * 0.1 + 1 * 0.2 = 0.3, and the result is scaled to unit length.
	EXPECT_XYZ_NEAR(GetVectorBySlopes(CDPoint(1, 1), 0.1, 0.2), CVector(1, 1, 0.3).Unit().x,
	                CVector(1, 1, 0.3).Unit().y, CVector(1, 1, 0.3).Unit().z, 1e-15);
	EXPECT_XYZ_NEAR(GetVectorBySlopeDirs(2, 0, CDPoint(1, 1), CDPoint(1, 5)), std::sqrt(0.5), 0, std::sqrt(0.5),
	                1e-15);
}

TEST(Frame, MovedOnSlope)
{
	const CVector P(10, 20, 30);
	EXPECT_XYZ_NEAR(GetXyzMovedOnSlope(P, CDPoint(1, 0.02), CDPoint(1, -0.02), CDPoint(0, 1), CDPoint(1, 0), 0), 10,
	                20, 30, 0);
	// Square to the line (90 degrees): grade only.
	EXPECT_XYZ_NEAR(GetXyzMovedOnSlope(P, CDPoint(1, 0.02), CDPoint(1, -0.02), CDPoint(0, 1), CDPoint(1, 0), 10), 20,
	                20, 30.2, 1e-12);
	// Skewed at 45 degrees: the cross slope comes in with the skew.
	const CDPoint c45(std::sqrt(0.5), std::sqrt(0.5));
	// The plan move grows to 10 / sin 45 = 14.14, and the rise of 0.4 is twice that of the square
	// case.
	EXPECT_XYZ_NEAR(GetXyzMovedOnSlope(P, CDPoint(1, 0.02), CDPoint(1, -0.02), c45, CDPoint(1, 0), 10),
	                10 + 10 / std::sqrt(0.5), 20, 30.4, 1e-12);
	// The skew mirrored to 135 degrees is expected to reach the same point.
	const CDPoint c135(-std::sqrt(0.5), std::sqrt(0.5));
	EXPECT_XYZ_NEAR(GetXyzMovedOnSlope(P, CDPoint(1, 0.02), CDPoint(1, -0.02), c135, CDPoint(1, 0), 10),
	                10 + 10 / std::sqrt(0.5), 20, 30.4, 1e-12);
}

} // namespace
