#pragma once
// A CVectorArray seen as a closed polygon in space (edge i from V[i] to
// V[(i+1) % n], vertices meant to lie in one plane) or as a strip in
// zig-zag order (V[0], V[1] the first pair across, V[2], V[3] the next; its
// triangles are (V[i], V[i+1], V[i+2])).  A normal passed as the zero
// vector stands for the polygon's own normal; a non-zero one is used as
// given and expected as a unit vector.

#include "common/geometry/Vector.h"

class CVectorArray;

// Unit normal about which the vertices run counter-clockwise, tried first at
// vertex index; the zero vector for fewer than 3 vertices or no two
// crossing adjacent edges.
CVector GetPolygonNormal(const CVectorArray& poly, int index);
// Reverses the element order in place; answers n / 2.
int Reverse(CVectorArray& poly);
// Reorders a strip into its outline: along one side and back the other.
void ArrangeStripAsOutline(CVectorArray& poly);
// Deletes duplicate, straight-through and spike vertices; stops below 3.
void RemoveCollinearPoints(CVectorArray& poly);
CVectorArray& RotateAroundAxis(CVectorArray& poly, const CVector& origin, const CVector& axis,
                               const CDPoint& angle);
CVectorArray& Move(CVectorArray& poly, const CVector& v);
CVectorArray& Append(CVectorArray& poly, const CVectorArray& other);
// Area by a fan from V[0]; bSigned weighs each triangle by its sense about
// the normal (right for concave polygons).  The centroid is written when
// the area is not 0.
double GetPolygonAreaAndCentroid(const CVectorArray& poly, CVector* centroid, BOOL bSigned);
// P projected into the polygon's plane along N (written to projected) lies
// inside by its winding angle; with bBoundaryOut a projection on an edge,
// an edge's line or a vertex is outside.
BOOL IsPointInPolygon(const CVectorArray& poly, CVector* P, CVector* projected, CVector N, BOOL bBoundaryOut);
// The segment A-B crosses the plane (ends strictly on both sides) inside
// the polygon.
BOOL IsSegmentThroughPolygon(const CVectorArray& poly, CVector* A, CVector* B, CVector N, BOOL bBoundaryOut);
double GetDistSegmentToPolygon(const CVectorArray& poly, CVector* A, CVector* B, CVector N);
// Smallest distance of the segments of line (closed when bLineOutline,
// else a strip walked along its outline) to the polygon; -1 for an empty
// line.
double GetDistPolylineToPolygon(const CVectorArray& poly, const CVectorArray& line, BOOL bLineOutline);
// The same against every triangle of this strip.
double GetDistPolylineToStrip(const CVectorArray& poly, const CVectorArray& line, BOOL bLineOutline);
// Smaller of the two shapes measured against each other; 0 when either has
// fewer than 3 elements.
double GetDistBetweenShapes(const CVectorArray& poly, const CVectorArray& other, BOOL bThisOutline,
                            BOOL bOtherOutline);
double GetDistPointToPolygon(const CVectorArray& poly, CVector* P, CVector N);
// Distance from p to the strip's triangles and their sides.
double GetDistanceToStrip(const CVectorArray& poly, const CVector& p);
// Successor of element i on the outline of a strip of an even number of
// elements (even indices on one side, odd on the other).  An index outside
// the list (from an odd count) is answered as it comes; the distance walks
// leave such a segment out.
int GetNextOutlineIndex(const CVectorArray& poly, int i, BOOL reverse);
// FALSE as soon as two vertices turn in opposite senses; straight-through
// vertices do not count.
BOOL IsConvex(const CVectorArray& poly);
// Unit normal of A -> B -> C by the right-hand rule (its opposite when
// bAsIs is FALSE).
CVector GetNormalOf3Points(const CVector& A, const CVector& B, const CVector& C, BOOL bAsIs);
