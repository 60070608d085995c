#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseConc/TwinVectorArray.h>

#include <algorithm>

#include <cmath>

void CRebarPlacing::ConvertOffsetPointArrayToOffsetDoubleArray(const CDPointArray& groups, CDoubleArray& out, int nFlag)
{
	out.RemoveAll();
	double dSum = 0.0;
	for (INT_PTR i = 0; i < groups.GetSize(); ++i)
	{
		const long nCount = static_cast<long>(groups[i].x);
		for (long k = 0; k < nCount; ++k)
		{
			dSum += groups[i].y;
			out.Add(nFlag == 1 ? dSum : groups[i].y);
		}
	}
}

void CRebarPlacing::ConvertOffsetDoubleArrayToOffsetInfo(const CDoubleArray& values, CDPointArray& out,
                                                         double dTolerance, int, int)
{
	out.RemoveAll();
	INT_PTR i = 0;
	while (i < values.GetSize())
	{
		const double dFirst = values[i];
		INT_PTR n = 1;
		while (i + n < values.GetSize() && std::fabs(values[i + n] - dFirst) <= dTolerance)
			++n;
		out.Add(CDPoint(static_cast<double>(n), dFirst));
		i += n;
	}
}

void CRebarPlacing::ConvertPointArrayToOffsetInfo(const CDPointArray& positions, CDPointArray& out, int)
{
	CDoubleArray spaces;
	for (INT_PTR i = 1; i < positions.GetSize(); ++i)
		spaces.Add(positions[i].x - positions[i - 1].x);
	ConvertOffsetDoubleArrayToOffsetInfo(spaces, out, 0.0, 1, 1);
}

void CRebarPlacing::RemoveSamePoint(CDPointArray& points, int, double dTolerance)
{
	CDPointArray kept;
	for (INT_PTR i = 0; i < points.GetSize(); ++i)
	{
		const CDPoint& p = points[i];
		bool bSame = false;
		for (INT_PTR k = 0; k < kept.GetSize() && !bSame; ++k)
			bSame = std::hypot(kept[k].x - p.x, kept[k].y - p.y) <= dTolerance;
		if (!bSame)
			kept.Add(p);
	}
	points = kept;
}

void CRebarPlacing::ReverseRebar(CDPointArray& list)
{
	CDPointArray reversed;
	for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
		reversed.Add(list[i]);
	list = reversed;
}

int CRebarPlacing::CheckXyByPolygon(const CDPoint& pt, const CDPointArray& polygon, int) const
{
	INT_PTR n = polygon.GetSize();
	if (n > 1 && polygon[0].x == polygon[n - 1].x && polygon[0].y == polygon[n - 1].y)
		--n;
	if (n < 3)
		return 0;
	// Ray casting towards +x; an edge through the point itself counts as
	// inside before the crossing parity is looked at.
	constexpr double kOnEdge = 1.0e-9;
	bool bInside = false;
	for (INT_PTR i = 0, j = n - 1; i < n; j = i++)
	{
		const CDPoint& a = polygon[i];
		const CDPoint& b = polygon[j];
		const double ex = b.x - a.x, ey = b.y - a.y;
		const double len = std::hypot(ex, ey);
		const double cross = ex * (pt.y - a.y) - ey * (pt.x - a.x);
		const double dot = (pt.x - a.x) * ex + (pt.y - a.y) * ey;
		if (std::fabs(cross) <= kOnEdge * (len > 1.0 ? len : 1.0) && dot >= 0.0 && dot <= len * len)
			return 1;
		if ((a.y > pt.y) != (b.y > pt.y))
		{
			const double x = a.x + (pt.y - a.y) * ex / ey;
			if (pt.x < x)
				bInside = !bInside;
		}
	}
	return bInside ? 1 : 0;
}

CDPoint CRebarPlacing::RotateXy(const CDPoint& pt, const CDPoint& centre, double dDegree, int) const
{
	const double a = dDegree * 3.14159265358979323846 / 180.0;
	const double c = std::cos(a), s = std::sin(a);
	const double dx = pt.x - centre.x, dy = pt.y - centre.y;
	return CDPoint(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c);
}

namespace rebar_placing_match
{
constexpr double kMatchTol = 1e-9;
constexpr double kPi = 3.14159265358979323846;

// Crossing of the segments a-b and c-d (ends included); false when parallel.
bool SegmentCross(CDPoint a, CDPoint b, CDPoint c, CDPoint d, CDPoint& out)
{
	const CDPoint r(b.x - a.x, b.y - a.y), s(d.x - c.x, d.y - c.y);
	const double den = r.x * s.y - r.y * s.x;
	const double lr = std::hypot(r.x, r.y), ls = std::hypot(s.x, s.y);
	if (lr == 0.0 || ls == 0.0 || std::fabs(den) <= 1e-12 * lr * ls)
		return false;
	const double t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / den;
	const double u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / den;
	const double tolT = 1e-7, tolU = 1e-7;
	if (t < -tolT || t > 1.0 + tolT || u < -tolU || u > 1.0 + tolU)
		return false;
	out = CDPoint(a.x + t * r.x, a.y + t * r.y);
	return true;
}

// Angle of v in [0, 2 pi).
double AngleOf(double x, double y)
{
	double a = std::atan2(y, x);
	if (a < 0.0)
		a += 2.0 * kPi;
	return a;
}
}  // namespace rebar_placing_match

long CRebarPlacing::GetXyMatchTvArrAndTv(const CTwinVectorArray& tvArr, const CTwinVector& tv, CDPointArray& out,
                                         int) const
{
	using namespace rebar_placing_match;
	long nAdded = 0;
	const CDPoint p1(tv.m_v1.x, tv.m_v1.y), p2(tv.m_v2.x, tv.m_v2.y);
	const bool bArc = tv.m_v1.z == -1.0 && tv.m_v2.z < 0.0;
	CDPoint centre;
	double r = 0.0, aStt = 0.0, sweep = 0.0;
	if (bArc)
	{
		r = -tv.m_v2.z;
		const double cx = p2.x - p1.x, cy = p2.y - p1.y;
		const double chord = std::hypot(cx, cy);
		if (chord == 0.0 || chord > 2.0 * r + kMatchTol)
			return 0;
		// Clockwise the long way: the centre lies left of the chord p1 -> p2.
		const double h = std::sqrt(std::max(0.0, r * r - chord * chord / 4.0));
		centre = CDPoint((p1.x + p2.x) / 2.0 - cy / chord * h, (p1.y + p2.y) / 2.0 + cx / chord * h);
		aStt = AngleOf(p1.x - centre.x, p1.y - centre.y);
		const double aEnd = AngleOf(p2.x - centre.x, p2.y - centre.y);
		sweep = aStt - aEnd;  // clockwise sweep
		if (sweep < 0.0)
			sweep += 2.0 * kPi;
	}
	CDPoint last;
	bool bHasLast = false;
	auto append = [&](const CDPoint& p) {
		if (bHasLast && std::hypot(p.x - last.x, p.y - last.y) < 1e-6)
			return;
		out.Add(p);
		last = p;
		bHasLast = true;
		++nAdded;
	};
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		const CTwinVector& seg = tvArr.GetAt(i);
		const CDPoint a(seg.m_v1.x, seg.m_v1.y), b(seg.m_v2.x, seg.m_v2.y);
		if (!bArc)
		{
			CDPoint x;
			if (SegmentCross(a, b, p1, p2, x))
				append(x);
			continue;
		}
		const double dx = b.x - a.x, dy = b.y - a.y;
		const double qa = dx * dx + dy * dy;
		if (qa == 0.0)
			continue;
		const double fx = a.x - centre.x, fy = a.y - centre.y;
		const double qb = 2.0 * (fx * dx + fy * dy);
		const double qc = fx * fx + fy * fy - r * r;
		const double disc = qb * qb - 4.0 * qa * qc;
		if (disc < 0.0)
			continue;
		const double sq = std::sqrt(disc);
		for (double t : {(-qb - sq) / (2.0 * qa), (-qb + sq) / (2.0 * qa)})
		{
			if (t < -1e-9 || t > 1.0 + 1e-9)
				continue;
			const CDPoint x(a.x + t * dx, a.y + t * dy);
			double off = aStt - AngleOf(x.x - centre.x, x.y - centre.y);
			if (off < 0.0)
				off += 2.0 * kPi;
			if (off <= sweep + 1e-9 || off >= 2.0 * kPi - 1e-9)
				append(x);
		}
	}
	return nAdded;
}
