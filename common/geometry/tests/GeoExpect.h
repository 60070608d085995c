#pragma once
// Comparisons of plane and space points in the geometry tests.

#include "common/geometry/Vector.h"

#include <gtest/gtest.h>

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
