#pragma once
// Point lists moved from one frame (origin, normal, reference direction)
// into another, a plane polygon in space flattened into its own axes, and
// small builders of point lists and slope directions.

#include <DavaroGeo/Vector.h>

class CDPointArray;
class CVectorArray;

// Every point moved by B - A, then turned so that N1 ends along N2 and the
// old reference direction U1 along the projection of U2 square to N2.
void TransformPointsToPlane(CVectorArray& list, const CVector& A, const CVector& B, const CVector& N1,
                            const CVector& N2, const CVector& U1, const CVector& U2);
void TransformPointToPlane(CVector& P, const CVector& A, const CVector& B, const CVector& N1, const CVector& N2,
                           const CVector& U1, const CVector& U2);
// A plate drawn in the horizontal plane placed at B with its x axis along dir.
void TransformPointsForHori(CVectorArray& list, const CVector& A, const CVector& B, const CDPoint& dir);
// A plate drawn in the x-z plane laid into the x-y plane at B, x along dir.
void TransformPointsForVert(CVectorArray& list, const CVector& A, const CVector& B, const CDPoint& dir);
// The polygon turned into its own plane axes (first vertex at the origin,
// normal to +z, first edge to +x, counter-clockwise); out is emptied and
// receives the (x, y) of every vertex.
void TransformPolygonToXy(CVectorArray& polygon, CDPointArray& out);
void RotatePointsAroundAxis(CVectorArray& list, const CVector& origin, const CVector& axis, const CDPoint& angle);
void MovePoints(CVectorArray& list, const CVector& v);
// dst emptied, then src[i] + dir * dist for every point; answers src's count.
int OffsetPointsAlongVector(const CVectorArray& src, CVectorArray& dst, CVector dir, double dist);
void SetVectorArrayFromArray(const CVector* src, int n, CVectorArray& list);
// Unit direction towards the plan point (x, y) on a surface rising by the
// slope d1 (rise / run) along x and d2 along y.
CVector GetVectorBySlopeDirs(double x, double y, CDPoint d1, CDPoint d2);
CVector GetVectorBySlopes(CDPoint P, double s1, double s2);
// P moved by dist along the plan direction D on a deck with the grade G and
// the cross slope S skewed by the direction C (each slope as (run, rise)).
CVector GetXyzMovedOnSlope(CVector P, CDPoint G, CDPoint S, CDPoint C, CDPoint D, double dist);
