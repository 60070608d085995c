#include "common/text/Rounding.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/Vector.h>

#include <cfloat>
#include <cmath>

namespace
{

// A decimal's binary form and the scaling by the power of ten are each off
// by a unit or so in the last place: 1.005 is 1.00499999999999989, and
// 0.07 * 100 is 7.000000000000001.  A scaled value this close to a whole
// number (relative to its size) stands for that number, so that a decimal
// half rounds up and a value already at n decimals stays as it is.
const double kWholeTolerance = 16 * DBL_EPSILON;

double SnapToWhole(double y)
{
	const double w = std::nearbyint(y);
	if (std::fabs(y - w) <= std::fabs(y) * kWholeTolerance)
		return w;
	return y;
}

} // namespace

double Round(double x, int n)
{
	const double p = std::pow(10.0, n);
	// The half is added before scaling; ties go toward +infinity.
	const double h = std::pow(10.0, -(n + 1)) * 5.0;
	const double r = std::floor(SnapToWhole((x + h) * p)) / p;
	// floor can only give -0 from a negative zero; 0.0 + -0.0 is +0.
	return r == 0.0 ? 0.0 : r;
}

double RoundUp(double x, int n)
{
	const double p = std::pow(10.0, n);
	const double r = std::ceil(SnapToWhole(p * x)) / p;
	// ceil of a small negative value is -0; the rounded value is +0.
	return r == 0.0 ? 0.0 : r;
}

double RoundDown(double x, int n)
{
	const double p = std::pow(10.0, n);
	const double r = std::floor(SnapToWhole(p * x)) / p;
	return r == 0.0 ? 0.0 : r;
}

CDPoint RoundPoint(const CDPoint& p, int n)
{
	return CDPoint(Round(p.x, n), Round(p.y, n));
}

CVector RoundVector(const CVector& v, int n)
{
	return CVector(Round(v.x, n), Round(v.y, n), Round(v.z, n));
}

BOOL CompareDouble(double a, double b, const CString& op, double tol)
{
	BOOL bResult = FALSE;
	if (op.Find('=') >= 0)
		bResult = std::fabs(a - b) <= tol;
	if (op.Find('>') >= 0)
		bResult = bResult || (a - b > tol);
	if (op.Find('<') >= 0)
		bResult = bResult || (b - a > tol);
	return bResult;
}

BOOL ComparePoint(const CDPoint& p, const CDPoint& q, const CString& op, double tol)
{
	return CompareDouble(p.x, q.x, op, tol) && CompareDouble(p.y, q.y, op, tol);
}

BOOL IsNotZero(double x)
{
	return x > 1e-10 || x < -1e-10;
}

BOOL IsTinyZero(double x)
{
	return -1e-100 < x && x < 1e-100;
}

void SortDoublesAscending(double* values, int count)
{
	for (int i = 1; i < count; ++i)
	{
		const double v = values[i];
		int j = i - 1;
		while (j >= 0 && values[j] > v)
		{
			values[j + 1] = values[j];
			--j;
		}
		values[j + 1] = v;
	}
}
