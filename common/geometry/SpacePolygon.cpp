// The polygon and strip members of CVectorArray, with the free helpers of
// SpacePolygon.h.
#include "common/geometry/SpacePolygon.h"

#include "common/geometry/Space.h"
#include "common/geometry/VectorArray.h"

#include <cmath>
#include <vector>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kPi;
// Angle below which a projected point counts as on an edge or its line.
const double kBoundaryAngle = 0.0001;

// The untyped pointer array under the list: moving elements moves the
// objects themselves, nothing is copied or deleted.
CPtrArray& Slots(CVectorArray& poly)
{
	return static_cast<CPtrArray&>(poly);
}

int Count(const CVectorArray& poly)
{
	return static_cast<int>(poly.GetSize());
}

CVector NormalOrOwn(const CVectorArray& poly, const CVector& N)
{
	return N.IsZero() ? poly.GetPolygonNormal(0) : N;
}

// End of the segment that starts at element i of line.
int SegmentEnd(const CVectorArray& line, int i, BOOL bLineOutline)
{
	const int m = Count(line);
	return bLineOutline ? (i + 1) % m : line.GetNextOutlineIndex(i, TRUE);
}

// The foot of the perpendicular from x on the plane of the triangle a, b, c,
// and whether it lies inside the triangle or on its edges.  Always the
// perpendicular: a point at height 0 is not dropped vertically, so its
// distance to a tilted strip is the true one.
bool PerpendicularFootInTriangle(const CVector& x, const CVector& a, const CVector& b, const CVector& c, CVector& foot)
{
	const CVector n = (b - a).Cross(c - a).Unit();
	if (n.IsZero())
		return false;
	foot = x + n * (a - x).Dot(n);
	return (a - foot).Cross(b - foot).Dot(n) >= 0.0 && (b - foot).Cross(c - foot).Dot(n) >= 0.0
	       && (c - foot).Cross(a - foot).Dot(n) >= 0.0;
}

// Nearest distance from the segments of line to poly (normal N): 0 as soon as
// one segment touches, -1 when line has no segment.
double NearestSegmentDist(const CVectorArray& poly, const CVectorArray& line, BOOL bLineOutline, const CVector& N)
{
	const int m = Count(line);
	double best = -1.0;
	for (int i = 0; i < m; ++i)
	{
		const int j = SegmentEnd(line, i, bLineOutline);
		if (j < 0 || j >= m)
			continue;
		CVector A = line[i];
		CVector B = line[j];
		const double d = poly.GetDistSegmentToPolygon(&A, &B, N);
		if (d <= 0.0)
			return d;
		if (best < 0.0 || d < best)
			best = d;
	}
	return best;
}
} // namespace

CVector CVectorArray::GetPolygonNormal(int index) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	if (n < 3)
		return CVector();
	index = ((index % n) + n) % n;
	CVector e1 = poly[index] - poly[(index + n - 1) % n];
	CVector e2 = poly[(index + 1) % n] - poly[index];
	CVector N = e1.Cross(e2).Unit();
	for (int j = 1; j < n && N.IsZero(); ++j)
	{
		e1 = poly[j] - poly[j - 1];
		e2 = poly[(j + 1) % n] - poly[j];
		N = e1.Cross(e2).Unit();
	}
	// A repeated point makes an edge of no length, which turns nowhere: the
	// turn at it is the one between the edges either side of it.  Without
	// this, an outline whose corners are all repeated would have no normal,
	// and one with enough of them the opposite one.
	std::vector<CVector> edges;
	edges.reserve(static_cast<size_t>(n));
	for (int j = 0; j < n; ++j)
	{
		const CVector e = poly[(j + 1) % n] - poly[j];
		if (!e.IsZero())
			edges.push_back(e);
	}
	const int m = static_cast<int>(edges.size());
	for (int j = 0; j < m && N.IsZero(); ++j)
		N = edges[static_cast<size_t>((j + m - 1) % m)].Cross(edges[static_cast<size_t>(j)]).Unit();
	if (N.IsZero())
		return N;
	double sum = 0.0;
	for (int j = 0; j < m; ++j)
	{
		e1 = edges[static_cast<size_t>((j + m - 1) % m)];
		e2 = edges[static_cast<size_t>(j)];
		double a = e1.GetBetweenAngle(e2).GetAngleRadian();
		if (e1.Cross(e2).Dot(N) < 0.0)
			a = -a;
		sum += a;
	}
	if (sum < 0.0)
		N = N * -1.0;
	return N;
}

int CVectorArray::Reverse()
{
	CVectorArray& poly = *this;
	CPtrArray& slots = Slots(poly);
	const int n = Count(poly);
	for (int i = 0; i < n / 2; ++i)
	{
		void* p = slots.GetAt(i);
		slots.SetAt(i, slots.GetAt(n - 1 - i));
		slots.SetAt(n - 1 - i, p);
	}
	return n / 2;
}

void CVectorArray::ArrangeStripAsOutline()
{
	CVectorArray& poly = *this;
	CPtrArray& slots = Slots(poly);
	const int n = Count(poly);
	for (int i = n - 3; i > 0; i -= 2)
	{
		void* p = slots.GetAt(i);
		slots.RemoveAt(i);
		slots.Add(p);
	}
}

void CVectorArray::RemoveCollinearPoints()
{
	CVectorArray& poly = *this;
	int n = Count(poly);
	int i = 0;
	while (i < n && n >= 3)
	{
		const CVector e1 = poly[i] - poly[(i + n - 1) % n];
		const CVector e2 = poly[(i + 1) % n] - poly[i];
		if (e1.Cross(e2).IsZero())
		{
			poly.RemoveAt(i);
			--n;
		}
		else
			++i;
	}
}

CVectorArray& CVectorArray::RotateAroundAxis(const CVector& origin, const CVector& axis, const CDPoint& angle)
{
	CVectorArray& poly = *this;
	for (int i = 0; i < Count(poly); ++i)
		poly[i] = poly[i].RotateAroundAxis(origin, axis, angle);
	return poly;
}

CVectorArray& CVectorArray::Move(const CVector& v)
{
	CVectorArray& poly = *this;
	for (int i = 0; i < Count(poly); ++i)
		poly[i] += v;
	return poly;
}

CVectorArray& CVectorArray::Append(const CVectorArray& other)
{
	CVectorArray& poly = *this;
	// Counted first: the list may be appended to itself.
	const int m = Count(other);
	for (int i = 0; i < m; ++i)
		poly.Add(other.GetAt(i));
	return poly;
}

double CVectorArray::GetPolygonAreaAndCentroid(CVector* centroid, BOOL bSigned) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	if (n < 3)
		return 0.0;
	double area = 0.0;
	CVector S;
	CVector N;
	if (bSigned)
		N = GetPolygonNormal(0);
	const CVector& A = poly[0];
	for (int i = 0; i + 2 < n; ++i)
	{
		const CVector& B = poly[i + 1];
		const CVector& C = poly[i + 2];
		const CVector c = (B - A).Cross(C - A);
		double w = c.GetLength() / 2.0;
		const CVector g = (A + B + C) / 3.0;
		if (bSigned && !(c.Dot(N) > 0.0))
			w = -w;
		area += w;
		S += g * w;
	}
	if (area != 0.0)
		*centroid = S / area;
	return area;
}

BOOL CVectorArray::IsPointInPolygon(CVector* P, CVector* projected, CVector N, BOOL bBoundaryOut) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	if (n < 3)
		return FALSE;
	N = NormalOrOwn(poly, N);
	const CVector Pp = *P + N * (poly[0] - *P).Dot(N);
	*projected = Pp;
	// Vertices all on one line have no normal and enclose no area: without
	// the sense of a normal every angle would count forward, and a point
	// beside the line would be inside.
	if (N.IsZero())
		return FALSE;
	CVector prev = poly[n - 1] - Pp;
	double sum = 0.0;
	for (int i = 0; i < n; ++i)
	{
		const CVector cur = poly[i] - Pp;
		double a = prev.GetBetweenAngle(cur).GetAngleRadian();
		if (bBoundaryOut && (std::fabs(a) <= kBoundaryAngle || std::fabs(a - kPi) <= kBoundaryAngle))
			return FALSE;
		if (prev.Cross(cur).Dot(N) < 0.0)
			a = -a;
		sum += a;
		prev = cur;
	}
	return sum > kPi ? TRUE : FALSE;
}

BOOL CVectorArray::IsSegmentThroughPolygon(CVector* A, CVector* B, CVector N, BOOL bBoundaryOut) const
{
	const CVectorArray& poly = *this;
	if (Count(poly) < 3)
		return FALSE;
	N = NormalOrOwn(poly, N);
	const double dA = (*A - poly[0]).Dot(N);
	const double dB = (*B - poly[0]).Dot(N);
	if (dA * dB >= 0.0)
		return FALSE;
	CVector X;
	if (!GetXyzLineAndPlane(poly[0], N, *A, (*B - *A).Unit(), &X))
		return FALSE;
	CVector scratch;
	return IsPointInPolygon(&X, &scratch, N, bBoundaryOut);
}

double CVectorArray::GetDistSegmentToPolygon(CVector* A, CVector* B, CVector N) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	if (n < 3)
		return 0.0;
	N = NormalOrOwn(poly, N);
	if (IsSegmentThroughPolygon(A, B, N, FALSE))
		return 0.0;
	const double dA = (*A - poly[0]).Dot(N);
	const double dB = (*B - poly[0]).Dot(N);
	if (dA * dB >= 0.0)
	{
		CVector E = std::fabs(dB) > std::fabs(dA) ? *A : *B;
		CVector Pp;
		if (IsPointInPolygon(&E, &Pp, N, FALSE))
			return (E - Pp).GetLength();
	}
	double best = GetDistSegmentToSegment(*A, *B, poly[n - 1], poly[0]);
	for (int i = 0; i + 1 < n; ++i)
	{
		const double d = GetDistSegmentToSegment(*A, *B, poly[i], poly[i + 1]);
		if (d < best)
			best = d;
	}
	return best;
}

double CVectorArray::GetDistPolylineToPolygon(const CVectorArray& line, BOOL bLineOutline) const
{
	return NearestSegmentDist(*this, line, bLineOutline, GetPolygonNormal(0));
}

double CVectorArray::GetDistPolylineToStrip(const CVectorArray& line, BOOL bLineOutline) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	double best = -1.0;
	for (int r = 0; r + 2 < n; ++r)
	{
		CVectorArray tri;
		tri.Add(poly[r]);
		tri.Add(poly[r + 1]);
		tri.Add(poly[r + 2]);
		const double d = NearestSegmentDist(tri, line, bLineOutline, CVector());
		if (d < 0.0)
			continue;
		if (d <= 0.0)
			return d;
		if (best < 0.0 || d < best)
			best = d;
	}
	return best;
}

double CVectorArray::GetDistBetweenShapes(const CVectorArray& other, BOOL bThisOutline, BOOL bOtherOutline) const
{
	const CVectorArray& poly = *this;
	if (Count(poly) < 3 || Count(other) < 3)
		return 0.0;
	const double c = bThisOutline ? GetDistPolylineToPolygon(other, bOtherOutline)
	                              : GetDistPolylineToStrip(other, bOtherOutline);
	const double d = bOtherOutline ? other.GetDistPolylineToPolygon(poly, bThisOutline)
	                               : other.GetDistPolylineToStrip(poly, bThisOutline);
	return c < d ? c : d;
}

double CVectorArray::GetDistPointToPolygon(CVector* P, CVector N) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	if (n < 3)
		return 0.0;
	N = NormalOrOwn(poly, N);
	CVector Pp;
	if (IsPointInPolygon(P, &Pp, N, FALSE))
		return (*P - Pp).GetLength();
	double best = GetDistPointToSegment(*P, poly[n - 1], poly[0]);
	for (int i = 0; i + 1 < n; ++i)
	{
		const double d = GetDistPointToSegment(*P, poly[i], poly[i + 1]);
		if (d < best)
			best = d;
	}
	return best;
}

double CVectorArray::GetDistanceToStrip(const CVector& p) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	if (n < 3)
		return 0.0;
	double best = GetDistPointToSegment(p, poly[n - 2], poly[n - 1]);
	auto keep = [&best](double d) {
		if (d < best)
			best = d;
	};
	for (int i = 0; i + 2 < n; ++i)
	{
		CVector foot;
		if (PerpendicularFootInTriangle(p, poly[i], poly[i + 1], poly[i + 2], foot))
			keep((p - foot).GetLength());
		keep(GetDistPointToSegment(p, poly[i], poly[i + 1]));
		keep(GetDistPointToSegment(p, poly[i], poly[i + 2]));
	}
	return best;
}

int CVectorArray::GetNextOutlineIndex(int i, BOOL reverse) const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	const bool bEven = i % 2 == 0;
	if (!reverse)
	{
		if (bEven)
			return i == n - 2 ? n - 1 : i + 2;
		return i == 1 ? 0 : i - 2;
	}
	if (i == 0)
		return 1;
	if (i == n - 1)
		return n - 2;
	return bEven ? i - 2 : i + 2;
}

BOOL CVectorArray::IsConvex() const
{
	const CVectorArray& poly = *this;
	const int n = Count(poly);
	if (n < 3)
		return FALSE;
	// Each vertex is compared with the last one that turns at all, so a
	// straight-through vertex between two opposite turns hides nothing.
	bool bHaveRef = false;
	CVector ref;
	for (int i = 0; i < n; ++i)
	{
		const CVector toPrev = (poly[(i + n - 1) % n] - poly[i]).Unit();
		const CVector toNext = (poly[(i + 1) % n] - poly[i]).Unit();
		const CVector normal = toPrev.Cross(toNext);
		if (normal.IsZero())
			continue;
		if (bHaveRef && normal.Dot(ref) < 0.0)
			return FALSE;
		ref = normal;
		bHaveRef = true;
	}
	return TRUE;
}

double GetPolygonAreaAndCentroid(const CVectorArray& poly, CVector* centroid, BOOL bSigned)
{
	return poly.GetPolygonAreaAndCentroid(centroid, bSigned);
}

CVector GetNormalOf3Points(const CVector& A, const CVector& B, const CVector& C, BOOL bAsIs)
{
	CVectorArray tri;
	tri.Add(A);
	tri.Add(B);
	tri.Add(C);
	const CVector N = tri.GetPolygonNormal(0);
	return bAsIs ? N : -N;
}
