#include "common/geometry/Offset.h"

#include <DavaroGeo/DPointArray.h>
#include "common/geometry/GeoConst.h"
#include "common/geometry/Hull.h"
#include "common/geometry/Intersect.h"
#include "common/geometry/Tangent.h"

#include <cmath>
#include <vector>

namespace
{
using geo::kStraightSine;
} // namespace

BOOL OffsetPolygon(CDPointArray& pts, double d)
{
	const double s = GetPolygonDirection(pts) * d;
	if (s == 0.0)
		return FALSE;
	const int n = static_cast<int>(pts.GetSize());
	std::vector<CDPoint> q(static_cast<size_t>(n));
	for (int i = 0; i < n; ++i)
	{
		// The corner's legs run to the nearest points that differ from it, so
		// a point listed twice (the first again at the end, say) moves with
		// its twin to the same corner.
		int prev = (i + n - 1) % n, next = (i + 1) % n;
		for (int k = 1; k < n && pts[prev] == pts[i]; ++k)
			prev = (prev + n - 1) % n;
		for (int k = 1; k < n && pts[next] == pts[i]; ++k)
			next = (next + 1) % n;
		q[i] = GetXyFilletCenter(pts[i], pts[prev], pts[next], s);
	}
	BOOL bReversed = FALSE;
	for (int i = 0; i < n; ++i)
	{
		const int j = (i + 1) % n;
		if ((pts[j] - pts[i]).Dot(q[j] - q[i]) < 0.0)
			bReversed = TRUE;
	}
	for (int i = 0; i < n; ++i)
		pts[i] = q[i];
	return bReversed;
}

CDPointArray OffsetPolyline(const CDPointArray& pts, double d, double bx, double by)
{
	// A point listed twice in a row is one point: a segment of no length
	// has no side to move to.
	std::vector<CDPoint> a;
	for (int i = 0; i < static_cast<int>(pts.GetSize()); ++i)
		if (a.empty() || !(pts[i] == a.back()))
			a.push_back(pts[i]);
	const int n = static_cast<int>(a.size());
	std::vector<CDPoint> p;
	if (n < 3)
		p = a;
	else
	{
		p.push_back(a[0]);
		for (int i = 0; i + 2 < n; ++i)
		{
			// Exact test: only a point between its neighbours, where the line
			// runs on in the same direction, is redundant; a point where the
			// line turns back is a vertex.
			const CDPoint u = (a[i + 1] - a[i]).Unit();
			const CDPoint w = (a[i + 2] - a[i + 1]).Unit();
			if (!(u == w))
				p.push_back(a[i + 1]);
		}
		p.push_back(a[n - 1]);
	}

	CDPointArray result;
	const int m = static_cast<int>(p.size());
	if (m < 2)
		return result;
	result.Add(p[0] + CDPoint(bx, by) * d);
	for (int k = 1; k + 1 < m; ++k)
	{
		CDPoint a1 = p[k - 1];
		CDPoint a2 = p[k];
		CDPoint b1 = p[k];
		CDPoint b2 = p[k + 1];
		OffsetLine(&a1, &a2, d);
		OffsetLine(&b1, &b2, d);
		// Pieces that run on within rounding (a point inside a straight run
		// that the exact cleaning kept) have no crossing worth the name: it
		// would land anywhere along them.  The moved point itself is the vertex.
		const CDPoint ua = (a2 - a1).Unit();
		const CDPoint ub = (b2 - b1).Unit();
		const bool bStraightOn = std::fabs(ua.Cross(ub)) <= kStraightSine && ua.Dot(ub) > 0.0;
		CDPoint x = a2;
		if (!bStraightOn && !GetXyLineIntersect(a1, ua, b1, ub, &x))
			x = a2;
		result.Add(x);
	}
	const CDPoint u = (p[m - 1] - p[m - 2]).Unit();
	result.Add(p[m - 1] + CDPoint(u.y, -u.x) * d);
	return result;
}
