#include "common/geometry/Frame.h"

#include <DavaroGeo/DPointArray.h>
#include "common/geometry/SpacePolygon.h"
#include "common/geometry/VectorArray.h"
#include "common/text/Rounding.h"

#include <cmath>

void TransformPointsToPlane(CVectorArray& list, const CVector& A, const CVector& B, const CVector& N1,
                            const CVector& N2, const CVector& U1, const CVector& U2)
{
	// Arguments may be elements of the list itself: take them before anything moves.
	const CVector origin = B;
	const CVector move = B - A;
	const CVector n1 = N1;
	const CVector n2 = N2;
	const CVector u1 = U1;
	const CVector u2 = U2;
	MovePoints(list, move);

	CVector axis = n1.Cross(n2).Unit();
	CDPoint ang = n1.GetBetweenAngle(n2);
	// Opposite normals have no common axis: the plate is turned over about
	// the line square to the old normal and reference direction.  Their
	// cosine can round a hair beyond -1, so the sense decides, not equality.
	if (axis.IsZero() && ang.x < 0.0)
	{
		axis = n1.Cross(u1).Unit();
		ang = CDPoint(-1.0, 0.0);
	}
	CVector U = u1;
	if (!axis.IsZero())
	{
		RotatePointsAroundAxis(list, origin, axis, ang);
		U = U.RotateAroundAxis(CVector(), axis, ang);
	}

	CDPoint ang2 = n2.Cross(U).GetBetweenAngle(n2.Cross(u2));
	if (U.Cross(u2).Dot(n2) < 0.0)
		ang2.y = -ang2.y;
	if (ang2.x != 0.0 || ang2.y != 0.0)
		RotatePointsAroundAxis(list, origin, n2, ang2);
}

void TransformPointToPlane(CVector& P, const CVector& A, const CVector& B, const CVector& N1, const CVector& N2,
                           const CVector& U1, const CVector& U2)
{
	CVectorArray one;
	one.Add(P);
	TransformPointsToPlane(one, A, B, N1, N2, U1, U2);
	P = one.GetAt(0);
}

void TransformPointsForHori(CVectorArray& list, const CVector& A, const CVector& B, const CDPoint& dir)
{
	const CVector z(0.0, 0.0, 1.0);
	TransformPointsToPlane(list, A, B, z, z, CVector(1.0, 0.0, 0.0), CVector(dir.x, dir.y, 0.0));
}

void TransformPointsForVert(CVectorArray& list, const CVector& A, const CVector& B, const CDPoint& dir)
{
	TransformPointsToPlane(list, A, B, CVector(0.0, 1.0, 0.0), CVector(0.0, 0.0, 1.0), CVector(1.0, 0.0, 0.0),
	                       CVector(dir.x, dir.y, 0.0));
}

void TransformPolygonToXy(CVectorArray& polygon, CDPointArray& out)
{
	CVectorArray copy(polygon);
	copy.RemoveCollinearPoints();
	const CVector N = copy.GetPolygonNormal(0);
	if (polygon.GetSize() >= 2)
	{
		const CVector v0 = polygon.GetAt(0);
		const CVector d = (polygon.GetAt(1) - v0).Unit();
		TransformPointsToPlane(polygon, v0, CVector(), N, CVector(0.0, 0.0, 1.0), d, CVector(1.0, 0.0, 0.0));
	}
	out.RemoveAll();
	for (INT_PTR i = 0; i < polygon.GetSize(); ++i)
		out.Add(CDPoint(polygon[i].x, polygon[i].y));
}

void RotatePointsAroundAxis(CVectorArray& list, const CVector& origin, const CVector& axis, const CDPoint& angle)
{
	list.RotateAroundAxis(origin, axis, angle);
}

void MovePoints(CVectorArray& list, const CVector& v)
{
	list.Move(v);
}

int OffsetPointsAlongVector(const CVectorArray& src, CVectorArray& dst, CVector dir, double dist)
{
	// src and dst may be the same list.
	const CVectorArray from(src);
	dst.RemoveAll();
	for (INT_PTR i = 0; i < from.GetSize(); ++i)
		dst.Add(from[i] + dir * dist);
	return static_cast<int>(from.GetSize());
}

void SetVectorArrayFromArray(const CVector* src, int n, CVectorArray& list)
{
	list.RemoveAll();
	for (int i = 0; i < n; ++i)
		list.Add(src[i]);
}

CVector GetVectorBySlopeDirs(double x, double y, CDPoint d1, CDPoint d2)
{
	const double z = x * d1.y / d1.x + y * d2.y / d2.x;
	return CVector(x, y, z).Unit();
}

CVector GetVectorBySlopes(CDPoint P, double s1, double s2)
{
	return GetVectorBySlopeDirs(P.x, P.y, CDPoint(1.0, s1).Unit(), CDPoint(1.0, s2).Unit());
}

CVector GetXyzMovedOnSlope(CVector P, CDPoint G, CDPoint S, CDPoint C, CDPoint D, double dist)
{
	if (dist == 0.0)
		return P;
	const double deg = Round(C.GetAngleDegree(), 0);
	const CDPoint w = C.y == 0.0 ? CDPoint(0.0, 0.0) : D * dist / std::fabs(C.y);
	const CVector moved(P.x + w.x, P.y + w.y, P.z);
	double z = moved.z + dist / G.x * G.y;
	const double t = dist / C.y * C.x / S.x * S.y;
	if ((deg > 0.0 && deg < 90.0) || (deg > 180.0 && deg < 270.0))
		z -= t;
	else if ((deg > 90.0 && deg < 180.0) || (deg > 270.0 && deg < 360.0))
		z += t;
	return CVector(moved.x, moved.y, z);
}
