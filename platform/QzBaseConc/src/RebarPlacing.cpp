#include <QzBaseConc/RebarPlacing.h>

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
