#include "common/text/Rounding.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/Vector.h>

#include <cmath>

double Round(double x, int n)
{
	const double p = std::pow(10.0, n);
	// The half is added before scaling; no tolerance, so a value whose
	// binary form lies just below the half rounds down (1.005 -> 1.0).
	const double h = std::pow(10.0, -(n + 1)) * 5.0;
	const double r = std::floor((x + h) * p) / p;
	// floor can only give -0 from a negative zero; 0.0 + -0.0 is +0.
	return r == 0.0 ? 0.0 : r;
}

double RoundUp(double x, int n)
{
	const double p = std::pow(10.0, n);
	const double r = std::ceil(p * x) / p;
	// ceil of a small negative value is -0; the rounded value is +0.
	return r == 0.0 ? 0.0 : r;
}

double RoundDown(double x, int n)
{
	const double p = std::pow(10.0, n);
	const double r = std::floor(p * x) / p;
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
