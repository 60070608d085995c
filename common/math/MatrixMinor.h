#pragma once
// The minor of a dense matrix: every cell but those of one row and one
// column.  Shared by the number and text matrices; M offers GetRows,
// GetCols, IsValid, a (rows, cols) constructor and operator()(r, c).

template <class M>
M MatrixMinorOf(const M& m, int nRow, int nCol)
{
	const int nRows = m.GetRows();
	const int nCols = m.GetCols();
	if (nRows == 1 || nCols == 1 || !m.IsValid())
		return m;
	// A row or column index outside the matrix removes the nearest line, so
	// no cell outside the matrix is ever read.
	M minor(nRows - 1, nCols - 1);
	for (int r = 0; r < nRows - 1; ++r)
		for (int c = 0; c < nCols - 1; ++c)
			minor(r, c) = m(r < nRow ? r : r + 1, c < nCol ? c : c + 1);
	return minor;
}
