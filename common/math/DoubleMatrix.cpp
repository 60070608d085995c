#include "common/math/DoubleMatrix.h"
#include "common/math/MatrixMinor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

CDoubleMatrix::CDoubleMatrix() = default;

CDoubleMatrix::CDoubleMatrix(int nRows, int nCols, double dFill)
{
	Resize(nRows, nCols, dFill);
}

CDoubleMatrix CDoubleMatrix::GetMinor(int nRow, int nCol) const
{
	return MatrixMinorOf(*this, nRow, nCol);
}

double CDoubleMatrix::GetDeterminant() const
{
	return GetDeterminant(*this);
}

double CDoubleMatrix::GetDeterminant(const CDoubleMatrix& m)
{
	// Only a square matrix has a determinant; the cofactor expansion of a
	// single column would never end.
	if (!m.IsValid() || m.GetRows() != m.GetCols())
		return 0.0;
	if (m.GetRows() == 1)
		return m(0, 0);
	double sum = 0.0;
	for (int i = 0; i < m.GetRows(); ++i)
	{
		const double s = (i % 2 == 0) ? 1.0 : -1.0;
		sum += s * m(i, 0) * GetDeterminant(m.GetMinor(i, 0));
	}
	return sum;
}

CDoubleMatrix& CDoubleMatrix::operator+=(const CDoubleMatrix& b) { return *this = *this + b; }
CDoubleMatrix& CDoubleMatrix::operator-=(const CDoubleMatrix& b) { return *this = *this - b; }
CDoubleMatrix& CDoubleMatrix::operator*=(const CDoubleMatrix& b) { return *this = *this * b; }
CDoubleMatrix& CDoubleMatrix::operator/=(const CDoubleMatrix& b) { return *this = *this / b; }
CDoubleMatrix& CDoubleMatrix::operator+=(double x) { return *this = *this + x; }
CDoubleMatrix& CDoubleMatrix::operator-=(double x) { return *this = *this - x; }
CDoubleMatrix& CDoubleMatrix::operator*=(double x) { return *this = *this * x; }
CDoubleMatrix& CDoubleMatrix::operator/=(double x) { return *this = *this / x; }

void CDoubleMatrix::InsertLine(BOOL bRow, int nIndex)
{
	const CDoubleMatrix old(*this);
	const int nRows = old.GetRows() + (bRow ? 1 : 0);
	const int nCols = old.GetCols() + (bRow ? 0 : 1);
	if (!old.IsValid())
	{
		// An empty matrix has no other dimension to give the new line.
		return;
	}
	Resize(nRows, nCols, 0.0);
	for (int r = 0; r < old.GetRows(); ++r)
		for (int c = 0; c < old.GetCols(); ++c)
		{
			const int nr = (bRow && r > nIndex) ? r + 1 : r;
			const int nc = (!bRow && c > nIndex) ? c + 1 : c;
			(*this)(nr, nc) = old(r, c);
		}
}

void CDoubleMatrix::DeleteLine(BOOL bRow, int nIndex)
{
	if (!IsValid())
		return;
	if (nIndex < 0 || nIndex >= (bRow ? GetRows() : GetCols()))
		return;
	const CDoubleMatrix old(*this);
	Resize(old.GetRows() - (bRow ? 1 : 0), old.GetCols() - (bRow ? 0 : 1), 0.0);
	if (!IsValid())
		return;
	for (int r = 0; r < old.GetRows(); ++r)
	{
		if (bRow && r == nIndex)
			continue;
		for (int c = 0; c < old.GetCols(); ++c)
		{
			if (!bRow && c == nIndex)
				continue;
			const int nr = (bRow && r > nIndex) ? r - 1 : r;
			const int nc = (!bRow && c > nIndex) ? c - 1 : c;
			(*this)(nr, nc) = old(r, c);
		}
	}
}

void CDoubleMatrix::Serialize(CArchive& ar)
{
	m_cells.Serialize(ar, sizeof(double));
}

namespace
{
bool SameShape(const CDoubleMatrix& a, const CDoubleMatrix& b)
{
	return a.GetRows() == b.GetRows() && a.GetCols() == b.GetCols();
}

template <class Op>
CDoubleMatrix EachElement(const CDoubleMatrix& a, Op op)
{
	CDoubleMatrix r(a.GetRows(), a.GetCols());
	for (int i = 0; i < a.GetRows(); ++i)
		for (int j = 0; j < a.GetCols(); ++j)
			r(i, j) = op(a(i, j));
	return r;
}

template <class Op>
CDoubleMatrix EachPair(const CDoubleMatrix& a, const CDoubleMatrix& b, Op op)
{
	if (!SameShape(a, b))
		return CDoubleMatrix();
	CDoubleMatrix r(a.GetRows(), a.GetCols());
	for (int i = 0; i < a.GetRows(); ++i)
		for (int j = 0; j < a.GetCols(); ++j)
			r(i, j) = op(a(i, j), b(i, j));
	return r;
}

// Share of the largest element below which a pivot of the elimination counts
// as zero: the pivot a singular matrix leaves rounds to a hair of its size,
// not to 0, and dividing by it would answer an inverse of some 1e16.
const double kSingularPivotShare = 1e-12;

double LargestMagnitude(const CDoubleMatrix& a)
{
	double m = 0.0;
	for (int i = 0; i < a.GetRows(); ++i)
		for (int j = 0; j < a.GetCols(); ++j)
			m = std::max(m, std::fabs(a(i, j)));
	return m;
}

// Inverse by Gauss-Jordan elimination with row exchanges.  Used only for a
// matrix whose elimination without exchanges meets a zero pivot; an empty
// result means singular (no pivot above dZeroPivot).
CDoubleMatrix InverseWithRowExchange(const CDoubleMatrix& a, double dZeroPivot)
{
	const int n = a.GetRows();
	CDoubleMatrix m(a);
	CDoubleMatrix inv(n, n, 0.0);
	for (int i = 0; i < n; ++i)
		inv(i, i) = 1.0;
	for (int t = 0; t < n; ++t)
	{
		int p = t;
		for (int i = t + 1; i < n; ++i)
			if (std::fabs(m(i, t)) > std::fabs(m(p, t)))
				p = i;
		if (std::fabs(m(p, t)) <= dZeroPivot)
			return CDoubleMatrix();
		if (p != t)
			for (int j = 0; j < n; ++j)
			{
				std::swap(m(p, j), m(t, j));
				std::swap(inv(p, j), inv(t, j));
			}
		const double pivot = m(t, t);
		for (int j = 0; j < n; ++j)
		{
			m(t, j) /= pivot;
			inv(t, j) /= pivot;
		}
		for (int i = 0; i < n; ++i)
		{
			if (i == t || m(i, t) == 0.0)
				continue;
			const double f = m(i, t);
			for (int j = 0; j < n; ++j)
			{
				m(i, j) -= f * m(t, j);
				inv(i, j) -= f * inv(t, j);
			}
		}
	}
	return inv;
}
} // namespace

CDoubleMatrix operator+(const CDoubleMatrix& a, const CDoubleMatrix& b)
{
	return EachPair(a, b, [](double x, double y) { return x + y; });
}
CDoubleMatrix operator+(const CDoubleMatrix& a, double x)
{
	return EachElement(a, [x](double v) { return v + x; });
}
CDoubleMatrix operator+(double x, const CDoubleMatrix& a)
{
	return EachElement(a, [x](double v) { return x + v; });
}
CDoubleMatrix operator-(const CDoubleMatrix& a, const CDoubleMatrix& b)
{
	return EachPair(a, b, [](double x, double y) { return x - y; });
}
CDoubleMatrix operator-(const CDoubleMatrix& a, double x)
{
	return EachElement(a, [x](double v) { return v - x; });
}
CDoubleMatrix operator-(double x, const CDoubleMatrix& a)
{
	return EachElement(a, [x](double v) { return x - v; });
}
CDoubleMatrix operator-(const CDoubleMatrix& a)
{
	return EachElement(a, [](double v) { return -v; });
}

CDoubleMatrix operator*(const CDoubleMatrix& a, const CDoubleMatrix& b)
{
	if (a.GetCols() != b.GetRows())
		return CDoubleMatrix();
	CDoubleMatrix r(a.GetRows(), b.GetCols(), 0.0);
	for (int i = 0; i < a.GetRows(); ++i)
		for (int j = 0; j < b.GetCols(); ++j)
			for (int k = 0; k < a.GetCols(); ++k)
				r(i, j) += a(i, k) * b(k, j);
	return r;
}
CDoubleMatrix operator*(const CDoubleMatrix& a, double x)
{
	return EachElement(a, [x](double v) { return v * x; });
}
CDoubleMatrix operator*(double x, const CDoubleMatrix& a)
{
	return EachElement(a, [x](double v) { return x * v; });
}
CDoubleMatrix operator/(const CDoubleMatrix& a, const CDoubleMatrix& b)
{
	return a * GetInverseMatrix(b);
}
CDoubleMatrix operator/(const CDoubleMatrix& a, double x)
{
	return EachElement(a, [x](double v) { return v / x; });
}
CDoubleMatrix operator/(double x, const CDoubleMatrix& a)
{
	return x * GetInverseMatrix(a);
}

BOOL operator==(const CDoubleMatrix& a, const CDoubleMatrix& b)
{
	if (!SameShape(a, b))
		return FALSE;
	for (int i = 0; i < a.GetRows(); ++i)
		for (int j = 0; j < a.GetCols(); ++j)
			if (a(i, j) != b(i, j))
				return FALSE;
	return TRUE;
}
BOOL operator!=(const CDoubleMatrix& a, const CDoubleMatrix& b)
{
	return !(a == b);
}

CDoubleMatrix GetTransposedMatrix(const CDoubleMatrix& a)
{
	CDoubleMatrix t(a.GetCols(), a.GetRows());
	for (int i = 0; i < a.GetRows(); ++i)
		for (int j = 0; j < a.GetCols(); ++j)
			t(j, i) = a(i, j);
	return t;
}

CDoubleMatrix GetInverseMatrix(const CDoubleMatrix& a)
{
	const int n = a.GetRows();
	if (n != a.GetCols())
		return CDoubleMatrix(a.GetRows(), a.GetCols(), 0.0);
	if (!a.IsValid())
		return CDoubleMatrix();

	// LU factorisation without row exchanges, as the tables have always been
	// inverted; a zero pivot hands over to elimination with exchanges, and a
	// singular matrix answers the zero matrix.
	const double dZeroPivot = kSingularPivotShare * LargestMagnitude(a);
	auto fallback = [&a, n, dZeroPivot]() {
		CDoubleMatrix inv = InverseWithRowExchange(a, dZeroPivot);
		if (!inv.IsValid())
			return CDoubleMatrix(n, n, 0.0);
		return inv;
	};
	if (std::fabs(a(0, 0)) <= dZeroPivot)
		return fallback();
	CDoubleMatrix U(a);
	CDoubleMatrix L(n, n, 0.0);
	for (int i = 0; i < n; ++i)
		L(i, i) = 1.0;
	for (int i = 1; i < n; ++i)
		L(i, 0) = a(i, 0) / a(0, 0);
	for (int t = 0; t < n; ++t)
	{
		if (std::fabs(U(t, t)) <= dZeroPivot)
			return fallback();
		const CDoubleMatrix before(U);
		for (int i = t + 1; i < n; ++i)
			for (int j = t; j < n; ++j)
				U(i, j) = before(i, j) - (before(i, t) / before(t, t)) * before(t, j);
		const int v = t + 1;
		if (v < n)
		{
			if (std::fabs(U(v, v)) <= dZeroPivot)
				return fallback();
			for (int w = v + 1; w < n; ++w)
				if (U(w, v) != 0.0)
					L(w, v) = U(w, v) / U(v, v);
		}
	}

	CDoubleMatrix inv(n, n, 0.0);
	std::vector<double> y(n);
	std::vector<double> x(n);
	for (int k = 0; k < n; ++k)
	{
		for (int i = 0; i < n; ++i)
		{
			if (i < k)
				y[i] = 0.0;
			else if (i == k)
				y[i] = 1.0;
			else
			{
				double s = 0.0;
				for (int j = 0; j < i; ++j)
					s += L(i, j) * y[j];
				y[i] = -s;
			}
		}
		x[n - 1] = y[n - 1] / U(n - 1, n - 1);
		for (int i = n - 2; i >= 0; --i)
		{
			double s = 0.0;
			for (int j = i + 1; j < n; ++j)
				s += U(i, j) * x[j] / U(i, i);
			x[i] = y[i] / U(i, i) - s;
		}
		for (int i = 0; i < n; ++i)
			inv(i, k) = x[i];
	}
	return inv;
}

CDoubleMatrix MakeEmptyDoubleMatrix()
{
	return CDoubleMatrix();
}
