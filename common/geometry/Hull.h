#pragma once
// Orientation and convex hull of plane point lists, the bounding rectangle
// of a list along a given or the best axis, and the development of a warped
// plate strip into the plane.  A closed polygon does not repeat its first
// point.  A strip holds the two edges of a plate alternately (pair order):
// p0 on the first edge, p1 on the second, p2 on the first and so on; each
// triple (pi, pi+1, pi+2) is one triangle of the strip.

#include <DavaroGeo/DPoint.h>

class CDPointArray;
class CVector;
class CVectorArray;

// +1 counter-clockwise, -1 clockwise, 0 when empty or not turning once.
int GetPolygonDirection(const CDPointArray& pts);
// Deletes every vertex whose turn is not strictly in the polygon's direction.
void RemoveNonConvexPoints(CDPointArray& pts);
// Appends the convex hull counter-clockwise, ending with the lowest point.
void GetConvexHullOfPoints(const CDPointArray& src, CDPointArray& hull);

// Results of GetXyRectangleOfPoints by nMode.
enum
{
	RECT_CORNER_SMIN_TMIN = 0,
	RECT_CORNER_SMIN_TMAX = 1,
	RECT_CORNER_SMAX_TMIN = 2,
	RECT_CORNER_SMAX_TMAX = 3,
	RECT_SIZE = 4,
	RECT_AXIS = 5
};
// Bounding rectangle in the frame of an axis a and its left normal.  With
// bMinArea the axis of smallest area is searched (a pair-ordered list is
// first turned into outline order in the caller's array, and its
// non-convex points are deleted; of axes whose areas agree within a share of
// 1e-9 the one nearer the reference vDir wins); otherwise a = vDir, or the
// first edge when vDir is (0, 0).  vDir is expected as a unit direction.
CDPoint GetXyRectangleOfPoints(CDPointArray& pts, BOOL bOutline, int nMode, BOOL bMinArea, CDPoint vDir);
// The strip in pair order laid flat with every triangle side kept; dst is
// emptied first.
void MakePointListFromVectorArray(const CVectorArray& src, CDPointArray& dst);
// TRUE when the projection of x into the plane of a, b, c lies inside the
// triangle or on its edges; out receives the projection (perpendicular, or
// vertical when x.z is 0).
BOOL IsVectorInTriangle(const CVector& x, const CVector& a, const CVector& b, const CVector& c, CVector& out);
// Where x falls on the development dev of the strip src; (0, 0) when it lies
// in no triangle.
CDPoint GetDevelopedXyOfVector(const CVector& x, const CVectorArray& src, const CDPointArray& dev);
// Direction of the smallest rectangle around the points in the plane of
// normal n, on the side of vRef.
CVector GetVectorRectangleAxis(const CVectorArray& pts, const CVector& n, const CVector& vRef);
