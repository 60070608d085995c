/*
 * Gives the geometry tests short ways to build point lists and to compare points one coordinate at
 * a time, so that a failure names the coordinate that is off. A tolerance of 0 asks for equal
 * values, and a coordinate that is not a number fails at any tolerance.
 */
#pragma once
// Point lists and comparisons of plane and space points in the geometry
// tests.

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/Vector.h>
#include "common/geometry/VectorArray.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The point is copied first, so an expression with side effects, such as a call that edits its
// list, runs once. The do/while (0) makes the macro one statement, usable as an unbraced loop
// body. Commas inside bare braces would split the arguments, so points are written as CDPoint(x,
// y).
#define EXPECT_XY_NEAR(p, ex, ey, tol)                                                                                \
	do                                                                                                                \
	{                                                                                                                 \
		const CDPoint p_ = (p);                                                                                       \
		EXPECT_NEAR(p_.x, (ex), (tol));                                                                               \
		EXPECT_NEAR(p_.y, (ey), (tol));                                                                               \
	} while (0)

#define EXPECT_XYZ_NEAR(v, ex, ey, ez, tol)                                                                           \
	do                                                                                                                \
	{                                                                                                                 \
		const CVector v_ = (v);                                                                                       \
		EXPECT_NEAR(v_.x, (ex), (tol));                                                                               \
		EXPECT_NEAR(v_.y, (ey), (tol));                                                                               \
		EXPECT_NEAR(v_.z, (ez), (tol));                                                                               \
	} while (0)

inline CDPointArray Points(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}

inline CVectorArray Vectors(std::initializer_list<CVector> pts)
{
	CVectorArray a;
	for (const CVector& p : pts)
		a.Add(p);
	return a;
}

// ASSERT_EQ leaves only this function when the sizes differ: no element is read out of range, but
// the calling test goes on.
inline void ExpectPoints(const CDPointArray& a, std::initializer_list<CDPoint> expected, double tol)
{
	ASSERT_EQ(a.GetSize(), static_cast<INT_PTR>(expected.size()));
	int i = 0;
	for (const CDPoint& p : expected)
	{
		EXPECT_NEAR(a[i].x, p.x, tol) << "point " << i;
		EXPECT_NEAR(a[i].y, p.y, tol) << "point " << i;
		++i;
	}
}
