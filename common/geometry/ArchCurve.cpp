#include "common/geometry/ArchCurve.h"

#include "common/geometry/Intersect.h"

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
// The arch-axis formula was set up with e to ten decimals.
const double kArchE = 2.7182818284;
using geo::kMmPerM;
const double kLengthChord = 10.0;
const double kCrossingChord = 500.0;
} // namespace

double GetVariableSectionCurveHeight(double L, double h, double s, int type)
{
	if (h == 0.0 || !(L > 0.0))
		return 0.0;
	// The distance comes as a difference of stations and can round a hair
	// past an end of the transition, where the root and the power of the
	// curves have no value; beyond the ends the rise is that of the end.
	if (s < 0.0)
		s = 0.0;
	if (s > L)
		s = L;
	const double sign = h < 0.0 ? -1.0 : 1.0;
	const double a = std::fabs(h);
	switch (type)
	{
	case VARSECTION_CIRCLE:
	{
		const double R = (L * L + a * a) / (2.0 * a);
		return sign * (R - std::sqrt(R * R - s * s));
	}
	case VARSECTION_PARABOLA:
		return s * (s * (h / (L * L)));
	case VARSECTION_POWER:
	{
		const double p = std::log10(a) / std::log10(L);
		// A rise or a length of 1 mm or less gives no positive exponent: the
		// curve would leave the two depths (and reach -inf at its end), so
		// the transition runs straight from one depth to the other.
		if (!(p > 0.0) || !std::isfinite(p))
			return h * (s / L);
		return sign * (a - std::pow(L - s, p));
	}
	default:
		return 0.0;
	}
}

double GetCatenaryArchY(double L, double f, double m, double x)
{
	if (m == 1.0 || !(m > 1.0) || L == 0.0)
		return 0.0;
	L /= kMmPerM;
	f /= kMmPerM;
	x /= kMmPerM;
	const double k = std::log(m + std::sqrt(m * m - 1.0)) / std::log(kArchE);
	const double xi = x / (L / 2.0);
	const double y = (std::cosh(k * xi) - 1.0) * f / (m - 1.0);
	return -y * kMmPerM;
}

CDPoint GetCatenaryArchPoint(double L, double f, double m, CDPoint crown, double x)
{
	return CDPoint(crown.x + x, crown.y + GetCatenaryArchY(L, f, m, x));
}

CDPoint GetCatenaryArchTangent(double L, double f, double m, CDPoint crown, double x)
{
	const CDPoint p1 = GetCatenaryArchPoint(L, f, m, crown, x - 1.0);
	const CDPoint p2 = GetCatenaryArchPoint(L, f, m, crown, x + 1.0);
	return (p2 - p1).Unit();
}

double GetCatenaryArchLength(double L, double f, double m, CDPoint crown, double x1, double x2)
{
	if (!std::isfinite(x1) || !std::isfinite(x2))
		return 0.0;
	double b = x1;
	double sum = 0.0;
	for (;;)
	{
		const CDPoint p0 = GetCatenaryArchPoint(L, f, m, crown, b);
		double nb = b + kLengthChord;
		// Beyond 1e17 a chord no longer moves the abscissa.
		if (nb > x2 || nb == b)
			nb = x2;
		b = nb;
		const CDPoint p1 = GetCatenaryArchPoint(L, f, m, crown, b);
		sum += (p1 - p0).GetLength();
		if (b == x2)
			break;
	}
	return sum;
}

double GetCatenaryArchXByLength(double L, double f, double m, CDPoint crown, double x0, double s)
{
	if (!std::isfinite(s) || !std::isfinite(x0))
		return x0;
	// A negative length walks towards -x; the corrections then move the end
	// back towards the start in that direction as well.
	const double dir = s < 0.0 ? -1.0 : 1.0;
	const double len = std::fabs(s);
	double x = x0;
	double sum = 0.0;
	double xn = x0;
	CDPoint p0;
	CDPoint p1;
	for (;;)
	{
		p0 = GetCatenaryArchPoint(L, f, m, crown, x);
		xn = x + dir * kLengthChord;
		p1 = GetCatenaryArchPoint(L, f, m, crown, xn);
		sum += (p1 - p0).GetLength();
		if (len > sum && xn != x)
			x = xn;
		else
			break;
	}
	CDPoint t = GetCatenaryArchTangent(L, f, m, crown, xn);
	xn = xn - dir * (sum - len) * t.x;
	sum -= (p1 - p0).GetLength();
	p1 = GetCatenaryArchPoint(L, f, m, crown, xn);
	sum += (p1 - p0).GetLength();
	t = GetCatenaryArchTangent(L, f, m, crown, xn);
	xn = xn - dir * (sum - len) * t.x;
	return xn;
}

BOOL GetCatenaryArchAndLine(double L, double f, double m, CDPoint crown, CDPoint q, CDPoint d, CDPoint* out,
                            double dy, double k)
{
	const double xa = std::fabs(k) * (-L / 2.0);
	const double xb = std::fabs(k) * (L / 2.0);
	const CDPoint up(0.0, dy);
	bool bFound = false;
	CDPoint best;
	double bestDist = 0.0;
	double x = xa;
	for (;;)
	{
		const CDPoint p0 = GetCatenaryArchPoint(L, f, m, crown, x) + up;
		double xn = x + kCrossingChord;
		if (xn >= xb || xn == x)
			xn = xb;
		const CDPoint p1 = GetCatenaryArchPoint(L, f, m, crown, xn) + up;
		CDPoint hit;
		if (GetXySegmentAndLine(p0, p1, q, d, &hit))
		{
			const double dist = (hit - q).GetLength();
			if (!bFound || dist <= bestDist)
			{
				best = hit;
				bestDist = dist;
			}
			bFound = true;
		}
		if (xn == xb || !(xn > x))
			break;
		x = xn;
	}
	if (bFound)
		*out = best;
	return bFound ? TRUE : FALSE;
}
