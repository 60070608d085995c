#pragma once
// Dense rectangular matrix of doubles.  The plate-piece design data keeps its
// lookup tables of default lengths and cuts in such matrices.  Elements are
// row-major; the stored form is rows, cols (4 bytes each) and the elements
// row by row as 8-byte doubles, without a version number.

#include "common/math/DenseCells.h"

#include <mfc/Afx.h>

class CDoubleMatrix : public CObject
{
public:
	CDoubleMatrix();
	CDoubleMatrix(int nRows, int nCols, double dFill = 0.0);
	CDoubleMatrix(const CDoubleMatrix& src) : CObject(), m_cells(src.m_cells) {}
	~CDoubleMatrix() override = default;

	CDoubleMatrix& operator=(const CDoubleMatrix& src)
	{
		m_cells = src.m_cells;
		return *this;
	}

	// The old contents are not kept; rows or cols of 0 or less give the
	// empty matrix (no block).
	void Resize(int nRows, int nCols, double dFill = 0.0) { m_cells.Resize(nRows, nCols, dFill); }
	BOOL IsValid() const { return m_cells.IsValid(); }
	int GetRows() const { return m_cells.GetRows(); }
	int GetCols() const { return m_cells.GetCols(); }

	// No bounds check: callers stay within the size.
	double& operator()(int nRow, int nCol) { return m_cells(nRow, nCol); }
	double operator()(int nRow, int nCol) const { return m_cells(nRow, nCol); }

	void Fill(double dValue) { m_cells.Fill(dValue); }
	CDoubleMatrix GetMinor(int nRow, int nCol) const;
	double GetDeterminant() const;
	static double GetDeterminant(const CDoubleMatrix& m);

	CDoubleMatrix& operator+=(const CDoubleMatrix& b);
	CDoubleMatrix& operator-=(const CDoubleMatrix& b);
	CDoubleMatrix& operator*=(const CDoubleMatrix& b);
	CDoubleMatrix& operator/=(const CDoubleMatrix& b);
	CDoubleMatrix& operator+=(double x);
	CDoubleMatrix& operator-=(double x);
	CDoubleMatrix& operator*=(double x);
	CDoubleMatrix& operator/=(double x);

	// A zero row (bRow) or column inserted after nIndex; -1 inserts in front.
	void InsertLine(BOOL bRow, int nIndex);
	// Row (bRow) or column nIndex removed; an index outside the matrix
	// changes nothing.
	void DeleteLine(BOOL bRow, int nIndex);

	void Serialize(CArchive& ar) override;

private:
	TDenseCells<double> m_cells;
};

CDoubleMatrix operator+(const CDoubleMatrix& a, const CDoubleMatrix& b);
CDoubleMatrix operator+(const CDoubleMatrix& a, double x);
CDoubleMatrix operator+(double x, const CDoubleMatrix& a);
CDoubleMatrix operator-(const CDoubleMatrix& a, const CDoubleMatrix& b);
CDoubleMatrix operator-(const CDoubleMatrix& a, double x);
CDoubleMatrix operator-(double x, const CDoubleMatrix& a);
CDoubleMatrix operator-(const CDoubleMatrix& a);
CDoubleMatrix operator*(const CDoubleMatrix& a, const CDoubleMatrix& b);
CDoubleMatrix operator*(const CDoubleMatrix& a, double x);
CDoubleMatrix operator*(double x, const CDoubleMatrix& a);
CDoubleMatrix operator/(const CDoubleMatrix& a, const CDoubleMatrix& b);
CDoubleMatrix operator/(const CDoubleMatrix& a, double x);
CDoubleMatrix operator/(double x, const CDoubleMatrix& a);
BOOL operator==(const CDoubleMatrix& a, const CDoubleMatrix& b);
BOOL operator!=(const CDoubleMatrix& a, const CDoubleMatrix& b);

CDoubleMatrix GetTransposedMatrix(const CDoubleMatrix& a);
// Inverse of a square matrix.  A matrix that is not square, or that is
// singular (a pivot of the elimination within 1e-12 of its largest element
// of 0), gives the zero matrix of its own shape: no true inverse is ever a
// zero matrix, so callers can tell.
CDoubleMatrix GetInverseMatrix(const CDoubleMatrix& a);
CDoubleMatrix MakeEmptyDoubleMatrix();
