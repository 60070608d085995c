#pragma once
// Dense rectangular matrix of doubles.  The plate-piece design data keeps its
// lookup tables of default lengths and cuts in such matrices.  Elements are
// row-major; the stored form is rows, cols (4 bytes each) and the elements
// row by row as 8-byte doubles, without a version number.

#include <mfc/Afx.h>

class CDoubleMatrix : public CObject
{
public:
	CDoubleMatrix();
	CDoubleMatrix(int nRows, int nCols, double dFill = 0.0);
	CDoubleMatrix(const CDoubleMatrix& src);
	~CDoubleMatrix() override;

	CDoubleMatrix& operator=(const CDoubleMatrix& src);

	// The old contents are not kept; rows or cols of 0 or less give the
	// empty matrix (no block).
	void Resize(int nRows, int nCols, double dFill = 0.0);
	BOOL IsValid() const { return m_nRows != 0 && m_nCols != 0 && m_pData != nullptr; }
	int GetRows() const { return m_nRows; }
	int GetCols() const { return m_nCols; }

	// No bounds check: callers stay within the size.
	double& operator()(int nRow, int nCol) { return m_pData[nRow * m_nCols + nCol]; }
	double operator()(int nRow, int nCol) const { return m_pData[nRow * m_nCols + nCol]; }

	void Fill(double dValue);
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
	int m_nRows;
	int m_nCols;
	double* m_pData;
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
// singular, gives the zero matrix of its own shape: no true inverse is ever
// a zero matrix, so callers can tell.
CDoubleMatrix GetInverseMatrix(const CDoubleMatrix& a);
CDoubleMatrix MakeEmptyDoubleMatrix();
