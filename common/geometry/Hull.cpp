#include "common/geometry/Hull.h"

#include <DavaroGeo/DPointArray.h>
#include "common/geometry/Intersect.h"
#include "common/geometry/VectorArray.h"
#include "common/text/Rounding.h"

#include <cmath>
#include <vector>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kPi;
using geo::kTwoPi;
// A vertex stays only when it turns by more than this in the polygon's sense.
const double kConvexTurnTolerance = 1e-10;
// Share of the area by which two enclosing rectangles count as equal.
const double kAreaTieShare = 1e-9;
// Share of a triangle's area by which a point of an edge may fall outside it.
const double kEdgeAreaShare = 1e-9;

using geo::IsZeroPoint;

// The places at distance l1 from c1 and l2 from c2, left (p) and right (q)
// of c1 -> c2.  Triangle sides that cannot close (mostly a flat triangle
// spoilt by rounding) give the point on the line c1-c2 that comes nearest,
// for both places.
void PlaceByTwoDistances(const CDPoint& c1, double l1, const CDPoint& c2, double l2, CDPoint& p, CDPoint& q)
{
	if (GetXyCircleAndCircle(c1, l1, c2, l2, &p, &q) != 0)
		return;
	const double D = (c2 - c1).GetLength();
	double a = D == 0.0 ? 0.0 : (D * D + l1 * l1 - l2 * l2) / (2.0 * D);
	if (a > l1)
		a = l1;
	if (a < -l1)
		a = -l1;
	p = c1 + (c2 - c1).Unit() * a;
	q = p;
}
} // namespace

int GetPolygonDirection(const CDPointArray& pts)
{
	const int n = static_cast<int>(pts.GetSize());
	if (n < 1)
		return 0;
	// A point repeated in the list (or the first one repeated at its end)
	// makes an edge of no length, which has no direction: the turn is taken
	// between the edges either side of it, so that it is not lost.
	std::vector<CDPoint> dirs;
	dirs.reserve(static_cast<size_t>(n));
	for (int i = 0; i < n; ++i)
	{
		const CDPoint d = (pts[(i + 1) % n] - pts[i]).Unit();
		if (!IsZeroPoint(d))
			dirs.push_back(d);
	}
	if (dirs.empty())
		return 0;
	CDPoint prev = dirs.back();
	double sum = 0.0;
	for (const CDPoint& d : dirs)
	{
		double turn = prev.RotateInv(d).GetAngleRadian();
		if (turn > kPi)
			turn -= kTwoPi;
		sum += turn;
		prev = d;
	}
	const int w = static_cast<int>(Round(sum / kTwoPi, 0));
	return (w == 1 || w == -1) ? w : 0;
}

void RemoveNonConvexPoints(CDPointArray& pts)
{
	const int w = GetPolygonDirection(pts);
	if (w == 0)
		return;
	int n = static_cast<int>(pts.GetSize());
	// A point removed at the end of the list gives the first point a new
	// neighbour that one walk has already passed: walk again until a whole
	// walk keeps every point, so that no reflex vertex is left.
	bool bRemoved = true;
	while (bRemoved && n >= 1)
	{
		bRemoved = false;
		int i = 0;
		while (i < n && n >= 1)
		{
			const int prev = (i - 1 + n) % n;
			const int next = (i + 1) % n;
			const CDPoint u = (pts[i] - pts[prev]).Unit();
			const CDPoint v = (pts[next] - pts[i]).Unit();
			if (u.Cross(v) * w <= kConvexTurnTolerance)
			{
				pts.RemoveAt(i);
				--n;
				bRemoved = true;
				// Test the point before the removed one again (from the first
				// point on, never before it).
				i = i >= 1 ? i - 1 : 0;
				continue;
			}
			++i;
		}
	}
}

void GetConvexHullOfPoints(const CDPointArray& src, CDPointArray& hull)
{
	const int n = static_cast<int>(src.GetSize());
	if (n < 1)
		return;
	int start = 0;
	for (int j = 1; j < n; ++j)
		if (src[j].y < src[start].y)
			start = j;
	const CDPoint first = src[start];
	CDPoint cur = first;
	CDPoint dir(1.0, 0.0);
	// Each hull point is appended once; the bound only guards against a walk
	// that rounding keeps from closing.
	for (int step = 0; step <= n; ++step)
	{
		int pick = -1;
		double best = -1.0;
		for (int j = 0; j < n; ++j)
		{
			if (src[j] == cur)
				continue;
			const double dot = (src[j] - cur).Unit().Dot(dir);
			if (dot >= best)
			{
				best = dot;
				pick = j;
			}
		}
		if (cur != first && (first - cur).Unit().Dot(dir) >= best)
			pick = start;
		if (pick < 0)
		{
			// Every point coincides with the start: the hull is that point.
			hull.Add(first);
			return;
		}
		const CDPoint picked = src[pick];
		dir = (picked - cur).Unit();
		cur = picked;
		hull.Add(cur);
		if (pick == start || cur == first)
			return;
	}
}

CDPoint GetXyRectangleOfPoints(CDPointArray& pts, BOOL bOutline, int nMode, BOOL bMinArea, CDPoint vDir)
{
	int n = static_cast<int>(pts.GetSize());
	if (n < 1)
		return CDPoint(0.0, 0.0);
	CDPoint a = vDir;
	if (!bMinArea)
	{
		if (IsZeroPoint(vDir))
		{
			// A single point has no edge to take the axis from: the x axis.
			if (n < 2)
				a = CDPoint(1.0, 0.0);
			else if (bOutline)
				a = (pts[1] - pts[0]).Unit();
			else
				a = (pts[n - 2] - pts[0]).Unit();
		}
	}
	else
	{
		if (!bOutline)
		{
			for (int i = n - 3; i > 0; i -= 2)
			{
				const CDPoint p = pts[i];
				pts.RemoveAt(i);
				pts.Add(p);
			}
		}
		if (pts.GetSize() == 0)
			return CDPoint(0.0, 0.0);
		RemoveNonConvexPoints(pts);
		n = static_cast<int>(pts.GetSize());
		if (n == 0)
			return CDPoint(0.0, 0.0);
		CDPoint r = vDir;
		if (IsZeroPoint(r))
			r = n < 2 ? CDPoint(1.0, 0.0) : (pts[1] - pts[0]).Unit();
		bool bFound = false;
		CDPoint best;
		double bestArea = 0.0;
		for (int i = 0; i < n; ++i)
		{
			const CDPoint e = (pts[(i + 1) % n] - pts[i]).Unit();
			// A zero edge gives no direction to try.
			if (IsZeroPoint(e))
				continue;
			const CDPoint normal(-e.y, e.x);
			const CDPoint cand = std::fabs(normal.Dot(r)) > std::fabs(e.Dot(r)) ? normal : e;
			const CDPoint size = GetXyRectangleOfPoints(pts, TRUE, RECT_SIZE, FALSE, cand);
			const double area = size.x * size.y;
			// Areas that differ by rounding only are equal: the reference
			// decides between them, not the last bit.
			const double tie = kAreaTieShare * (area > bestArea ? area : bestArea);
			if (!bFound || area < bestArea - tie
			    || (std::fabs(area - bestArea) <= tie && std::fabs(cand.Dot(r)) > std::fabs(best.Dot(r))))
			{
				best = cand;
				bestArea = area;
				bFound = true;
			}
		}
		a = bFound ? best : r;
	}

	const CDPoint normal(-a.y, a.x);
	double sMin = pts[0].Dot(a);
	double sMax = sMin;
	double tMin = pts[0].Dot(normal);
	double tMax = tMin;
	for (int i = 1; i < n; ++i)
	{
		const double s = pts[i].Dot(a);
		const double t = pts[i].Dot(normal);
		if (s < sMin)
			sMin = s;
		if (s > sMax)
			sMax = s;
		if (t < tMin)
			tMin = t;
		if (t > tMax)
			tMax = t;
	}
	auto corner = [&](double s, double t) { return a * s + normal * t; };
	switch (nMode)
	{
	case RECT_CORNER_SMIN_TMIN:
		return corner(sMin, tMin);
	case RECT_CORNER_SMIN_TMAX:
		return corner(sMin, tMax);
	case RECT_CORNER_SMAX_TMIN:
		return corner(sMax, tMin);
	case RECT_CORNER_SMAX_TMAX:
		return corner(sMax, tMax);
	case RECT_SIZE:
		return CDPoint(sMax - sMin, tMax - tMin);
	case RECT_AXIS:
		return a;
	default:
		return CDPoint(0.0, 0.0);
	}
}

void MakePointListFromVectorArray(const CVectorArray& src, CDPointArray& dst)
{
	dst.RemoveAll();
	const int n = static_cast<int>(src.GetSize());
	if (n < 1)
		return;
	dst.Add(CDPoint(src[0].x, src[0].y));
	if (n < 2)
		return;
	const CVector side1 = src[1] - src[0];
	CDPoint g(side1.x, side1.y);
	g = IsZeroPoint(g) ? CDPoint(0.0, -1.0) : g.Unit();
	dst.Add(dst[0] + g * side1.GetLength());
	if (n < 3)
		return;
	const int side = side1.Cross(src[2] - src[0]).z >= 0.0 ? 1 : 0;
	for (int k = 2; k < n; ++k)
	{
		const double l1 = (src[k] - src[k - 2]).GetLength();
		const double l2 = (src[k] - src[k - 1]).GetLength();
		CDPoint next;
		if (l1 != 0.0 && l2 != 0.0)
		{
			CDPoint p;
			CDPoint q;
			PlaceByTwoDistances(dst[k - 2], l1, dst[k - 1], l2, p, q);
			next = (k % 2 == side) ? q : p;
		}
		else if (l1 != 0.0)
			next = dst[k - 1];
		else
			next = dst[k - 2];
		dst.Add(next);
	}
}

BOOL IsVectorInTriangle(const CVector& x, const CVector& a, const CVector& b, const CVector& c, CVector& out)
{
	const CVector n = (b - a).Cross(c - a).Unit();
	if (n.IsZero())
		return FALSE;
	const double beta = (a - x).Dot(n);
	if (x.z != 0.0)
		out = x + n * beta;
	else
	{
		if (n.z == 0.0)
			return FALSE;
		out = x + CVector(0.0, 0.0, 1.0) * (beta / n.z);
	}
	// A point of an edge rounds to either side of it: the three areas it cuts
	// the triangle into may fall short of zero by a hair of the whole one.
	const double tol = -kEdgeAreaShare * (b - a).Cross(c - a).GetLength();
	const bool bIn = (a - out).Cross(b - out).Dot(n) >= tol && (b - out).Cross(c - out).Dot(n) >= tol
	                 && (c - out).Cross(a - out).Dot(n) >= tol;
	return bIn ? TRUE : FALSE;
}

CDPoint GetDevelopedXyOfVector(const CVector& x, const CVectorArray& src, const CDPointArray& dev)
{
	const int n = static_cast<int>(src.GetSize());
	const int nDev = static_cast<int>(dev.GetSize());
	for (int k = 0; k + 2 < n && k + 2 < nDev; ++k)
	{
		CVector p;
		if (!IsVectorInTriangle(x, src[k], src[k + 1], src[k + 2], p))
			continue;
		const double d0 = (p - src[k]).GetLength();
		const double d1 = (p - src[k + 1]).GetLength();
		CDPoint left;
		CDPoint right;
		PlaceByTwoDistances(dev[k], d0, dev[k + 1], d1, left, right);
		if ((dev[k + 1] - dev[k]).Cross(dev[k + 2] - dev[k]) > 0.0)
			return left;
		return right;
	}
	return CDPoint(0.0, 0.0);
}

CVector GetVectorRectangleAxis(const CVectorArray& pts, const CVector& n, const CVector& vRef)
{
	const CVector zAxis(0.0, 0.0, 1.0);
	const CVector origin;
	const CVector axis = n.Cross(zAxis).Unit();
	const CDPoint angle = n.GetBetweenAngle(zAxis);
	CDPointArray flat;
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
	{
		const CVector p = pts[i].RotateAroundAxis(origin, axis, angle);
		flat.Add(CDPoint(p.x, p.y));
	}
	const CVector ref3 = vRef.RotateAroundAxis(origin, axis, angle);
	const CDPoint ref(ref3.x, ref3.y);
	CDPointArray hull;
	GetConvexHullOfPoints(flat, hull);
	CDPoint a = GetXyRectangleOfPoints(hull, TRUE, RECT_AXIS, TRUE, ref);
	if (a.Dot(ref) <= 0.0)
		a = -a;
	const CDPoint turn = ref.Unit().RotateInv(a.Unit());
	// A turn in the flat plane is a turn about n only when the flattening
	// carried n onto +z; a normal along -z is not turned, so its plane is
	// turned about +z.
	const CVector turnAxis = axis.IsZero() ? zAxis : n.Unit();
	return vRef.RotateAroundAxis(origin, turnAxis, turn);
}
