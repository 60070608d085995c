// Clipping, trimming and splitting of segment lists and their extreme
// points.
#include <QzBaseConc/RebarPlacing.h>

#include <DavaroGeo/LineIntersect.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace RebarPlacingCutLocal
{
CDPoint Xy(const CVector& v) { return CDPoint(v.x, v.y); }

CTwinVector Stretch(const CTwinVector& src, const CDPoint& a, const CDPoint& b)
{
	CTwinVector tv(src);
	tv.m_v1 = CVector(a.x, a.y, src.m_v1.z);
	tv.m_v2 = CVector(b.x, b.y, src.m_v2.z);
	return tv;
}

// Parameter along a → b where it meets the segment c → d (or -1).
double CrossParam(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d)
{
	const CDPoint r = b - a;
	const CDPoint s = d - c;
	const double den = r.Cross(s);
	if (std::fabs(den) < 1e-12)
		return -1.0;
	const double t = (c - a).Cross(s) / den;
	const double u = (c - a).Cross(r) / den;
	if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9)
		return -1.0;
	return std::clamp(t, 0.0, 1.0);
}
} // namespace RebarPlacingCutLocal

void CRebarPlacing::GetTvArrayByCrossVectorArrayArea(CTwinVectorArray& tvArr, const CTwinVectorArray& tvArrArea,
                                                     BOOL bInside)
{
	using namespace RebarPlacingCutLocal;
	if (tvArrArea.GetSize() < 3)
		return;
	CDPointArray polygon;
	for (INT_PTR i = 0; i < tvArrArea.GetSize(); ++i)
		polygon.Add(Xy(tvArrArea.GetAt(i).m_v1));

	CTwinVectorArray result;
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		const CTwinVector& tv = tvArr.GetAt(i);
		const CDPoint a = Xy(tv.m_v1);
		const CDPoint b = Xy(tv.m_v2);
		std::vector<double> params{0.0, 1.0};
		for (INT_PTR k = 0; k < tvArrArea.GetSize(); ++k)
		{
			const double t = CrossParam(a, b, Xy(tvArrArea.GetAt(k).m_v1), Xy(tvArrArea.GetAt(k).m_v2));
			if (t > 0.0 && t < 1.0)
				params.push_back(t);
		}
		std::sort(params.begin(), params.end());
		double dKeptFrom = -1.0;
		double dKeptTo = -1.0;
		auto flush = [&]() {
			if (dKeptFrom >= 0.0 && dKeptTo > dKeptFrom)
				result.Add(Stretch(tv, a + (b - a) * dKeptFrom, a + (b - a) * dKeptTo));
			dKeptFrom = dKeptTo = -1.0;
		};
		const BOOL bPoint = (b - a).GetLength() < 1e-9;
		if (bPoint)
		{
			if ((CheckXyByPolygon(a, polygon, 1) != 0) == (bInside != FALSE))
				result.Add(tv);
			continue;
		}
		for (size_t k = 0; k + 1 < params.size(); ++k)
		{
			const double t0 = params[k];
			const double t1 = params[k + 1];
			if (t1 - t0 < 1e-12)
				continue;
			const CDPoint mid = a + (b - a) * ((t0 + t1) / 2);
			const BOOL bIn = CheckXyByPolygon(mid, polygon, 1) != 0;
			if ((bIn != FALSE) == (bInside != FALSE))
			{
				if (dKeptFrom < 0.0)
					dKeptFrom = t0;
				dKeptTo = t1;
			}
			else
				flush();
		}
		if (dKeptFrom == 0.0 && dKeptTo == 1.0)
		{
			result.Add(tv);
			dKeptFrom = dKeptTo = -1.0;
		}
		flush();
	}
	tvArr = result;
}

void CRebarPlacing::TrimVectorArrayByLine(CTwinVectorArray& tvArr, const CDPoint& p1, const CDPoint& p2, int nSide,
                                          BOOL bTrim, BOOL)
{
	using namespace RebarPlacingCutLocal;
	const CDPoint d = p2 - p1;
	if (d.GetLength() < 1e-12)
		return;
	const CDPoint u = d.Unit();
	// Signed distance: positive on the kept side.
	auto side = [&](const CDPoint& p) {
		const double c = u.Cross(p - p1);
		return nSide == 0 ? c : -c;
	};
	const double eps = 1e-9;
	CTwinVectorArray result;
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		const CTwinVector& tv = tvArr.GetAt(i);
		const CDPoint a = Xy(tv.m_v1);
		const CDPoint b = Xy(tv.m_v2);
		const double sa = side(a);
		const double sb = side(b);
		if (sa >= -eps && sb >= -eps)
		{
			result.Add(tv);
			continue;
		}
		if (sa < -eps && sb < -eps)
			continue;
		if (!bTrim)
			continue;
		const double t = sa / (sa - sb);
		const CDPoint x = a + (b - a) * t;
		if (sa >= -eps)
		{
			if ((x - a).GetLength() > 1e-9)
				result.Add(Stretch(tv, a, x));
		}
		else if ((b - x).GetLength() > 1e-9)
			result.Add(Stretch(tv, x, b));
	}
	tvArr = result;
}

BOOL CRebarPlacing::CuttingHorRange(const CTwinVectorArray& tvArr, const CDRect& rect, CTwinVectorArray& tvArrPart1,
                                    CTwinVectorArray& tvArrPart2, BOOL, double)
{
	using namespace RebarPlacingCutLocal;
	tvArrPart1.RemoveAll();
	tvArrPart2.RemoveAll();
	const double yHi = std::max(rect.top, rect.bottom);
	const double yLo = std::min(rect.top, rect.bottom);
	if (yHi - yLo <= 1e-9)
		return FALSE;
	BOOL bInBand = FALSE;
	CTwinVectorArray above, below;
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		const CTwinVector& tv = tvArr.GetAt(i);
		const CDPoint a = Xy(tv.m_v1);
		const CDPoint b = Xy(tv.m_v2);
		// The stretch of a → b with y between lo and hi.
		auto clip = [&](double lo, double hi, CDPoint& pa, CDPoint& pb) {
			double t0 = 0.0, t1 = 1.0;
			const double dy = b.y - a.y;
			if (std::fabs(dy) < 1e-12)
			{
				if (a.y < lo - 1e-9 || a.y > hi + 1e-9)
					return FALSE;
			}
			else
			{
				double ta = (lo - a.y) / dy, tb = (hi - a.y) / dy;
				if (ta > tb)
					std::swap(ta, tb);
				t0 = std::max(t0, ta);
				t1 = std::min(t1, tb);
				if (t1 - t0 < 1e-12 && !(t0 == 0.0 && t1 == 0.0 && (b - a).GetLength() < 1e-12))
					return FALSE;
			}
			pa = a + (b - a) * t0;
			pb = a + (b - a) * t1;
			return TRUE;
		};
		CDPoint pa, pb;
		if (clip(yLo + 1e-9, yHi - 1e-9, pa, pb) && ((pb - pa).GetLength() > 1e-9 || std::fabs(b.y - a.y) < 1e-12))
			bInBand = TRUE;
		if (clip(yHi, 1e300, pa, pb) && (pb - pa).GetLength() > 1e-9)
			above.Add(Stretch(tv, pa, pb));
		if (clip(-1e300, yLo, pa, pb) && (pb - pa).GetLength() > 1e-9)
			below.Add(Stretch(tv, pa, pb));
	}
	if (!bInBand || above.GetSize() == 0 || below.GetSize() == 0)
		return FALSE;
	tvArrPart1 = above;
	tvArrPart2 = below;
	return TRUE;
}

CDPoint CRebarPlacing::GetXyEdgePoint(const CDPointArray& points, long nCode) const
{
	if (points.GetSize() == 0)
		return CDPoint(0, 0);
	// Primary key and its sense, then the tie-breaking key and its sense.
	BOOL bByX = TRUE, bMaxFirst = TRUE, bMaxSecond = TRUE;
	switch (nCode)
	{
	case 1: bByX = TRUE; bMaxFirst = TRUE; bMaxSecond = TRUE; break;
	case 2: bByX = TRUE; bMaxFirst = FALSE; bMaxSecond = TRUE; break;
	case 4: bByX = TRUE; bMaxFirst = FALSE; bMaxSecond = FALSE; break;
	case 8: bByX = TRUE; bMaxFirst = TRUE; bMaxSecond = FALSE; break;
	case 16: bByX = FALSE; bMaxFirst = TRUE; bMaxSecond = TRUE; break;
	case 32: bByX = FALSE; bMaxFirst = TRUE; bMaxSecond = FALSE; break;
	case 64: bByX = FALSE; bMaxFirst = FALSE; bMaxSecond = FALSE; break;
	case 128: bByX = FALSE; bMaxFirst = FALSE; bMaxSecond = TRUE; break;
	default: return CDPoint(0, 0);
	}
	const double tol = 1e-6;
	CDPoint best = points.GetAt(0);
	for (INT_PTR i = 1; i < points.GetSize(); ++i)
	{
		const CDPoint& p = points.GetAt(i);
		const double k1 = bByX ? p.x : p.y, b1 = bByX ? best.x : best.y;
		const double k2 = bByX ? p.y : p.x, b2 = bByX ? best.y : best.x;
		const double d1 = bMaxFirst ? k1 - b1 : b1 - k1;
		if (d1 > tol)
			best = p;
		else if (d1 >= -tol && (bMaxSecond ? k2 > b2 : k2 < b2))
			best = p;
	}
	return best;
}

void CRebarPlacing::GetPointsOfTvArray(const CTwinVectorArray& tvArr, CDPointArray& points)
{
	points.RemoveAll();
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		points.Add(RebarPlacingCutLocal::Xy(tvArr.GetAt(i).m_v1));
		points.Add(RebarPlacingCutLocal::Xy(tvArr.GetAt(i).m_v2));
	}
}

BOOL CRebarPlacing::IsParallel(const CDPoint& xyDir1, const CDPoint& xyDir2, double dTolerance) const
{
	if (xyDir1.GetLength() < 1e-12 || xyDir2.GetLength() < 1e-12)
		return FALSE;
	return std::fabs(xyDir1.Unit().Cross(xyDir2.Unit())) <= dTolerance;
}
