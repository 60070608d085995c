#pragma once
// Small plane helpers the deck queries share.

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>

#include <cmath>

namespace rimvo_query
{
constexpr double kPi = 3.14159265358979323846;

// Position kinds of a girder's characteristic stations.
constexpr long kGirderStt = 0, kSlabStt = 1, kBlockOutStt = 2, kCoverStt = 3, kTaperStt = 6;
constexpr long kGirderEnd = 8, kSlabEnd = 9, kBlockOutEnd = 10, kCoverEnd = 11, kTaperEnd = 14;

inline double Dist(const CDPoint& a, const CDPoint& b)
{
	return std::hypot(b.x - a.x, b.y - a.y);
}

// Unit vector of d; d itself when it has no length.
inline CDPoint Unit(const CDPoint& d)
{
	const double len = std::hypot(d.x, d.y);
	return len == 0.0 ? d : CDPoint(d.x / len, d.y / len);
}

inline CDPoint Add(const CDPoint& a, const CDPoint& b)
{
	return CDPoint(a.x + b.x, a.y + b.y);
}

inline CDPoint Sub(const CDPoint& a, const CDPoint& b)
{
	return CDPoint(a.x - b.x, a.y - b.y);
}

inline CDPoint Mul(const CDPoint& a, double k)
{
	return CDPoint(a.x * k, a.y * k);
}

// Plan angle of a direction in degrees within [0, 360); 0 for a zero vector.
inline double AngleDeg(const CDPoint& v)
{
	const double len = std::hypot(v.x, v.y);
	if (len == 0.0)
		return 0.0;
	double a = std::acos(std::fmax(-1.0, std::fmin(1.0, v.x / len)));
	if (v.y < 0.0)
		a = 2.0 * kPi - a;
	return a * 180.0 / kPi;
}

inline CDoubleArray Copy(const CDoubleArray& a)
{
	CDoubleArray r;
	for (INT_PTR i = 0; i < a.GetSize(); ++i)
		r.Add(a.GetAt(i));
	return r;
}

// Sorts in place, ascending (bubble sort, as the layouts are built).
inline void SortAscending(CDoubleArray& a)
{
	for (bool swapped = true; swapped;)
	{
		swapped = false;
		for (INT_PTR i = 0; i + 1 < a.GetSize(); ++i)
			if (a.GetAt(i) > a.GetAt(i + 1))
			{
				const double t = a.GetAt(i);
				a.SetAt(i, a.GetAt(i + 1));
				a.SetAt(i + 1, t);
				swapped = true;
			}
	}
}

// The midpoint of two neighbouring bar positions (running sums of a spacing
// run) nearest to dPos, searched from a limit of 1,000,000 mm and replaced
// only when strictly nearer; 0 when there is none.
double NearestMid(const CDoubleArray& off, double dPos);
}  // namespace rimvo_query
