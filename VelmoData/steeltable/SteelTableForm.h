#pragma once
// What the steel tables share: splitting a built-in row text into its
// items, reading a number item, and reading a stored row count that the
// archive must not be trusted with.

#include <mfc/Afx.h>

// No table written by the program holds more rows than this; a larger
// stored count is damage.
constexpr long kSteelTableMaxRows = 10000;

// Splits a built-in row text at ',' with "//" as comment mark, keeping
// empty items; pads with empty items up to nMinItems.  FALSE for a text
// that is blank once its comment is cut.
BOOL SplitSteelRowText(CStringArray& items, LPCTSTR lpszText, int nMinItems = 0);

// atof / atol of an item: a text that is not a number gives 0.
double SteelItemDouble(const CString& item);
long SteelItemLong(const CString& item);

// Reads an int32 row count and refuses (CArchiveException::badData) one
// that is negative, above kSteelTableMaxRows, or larger than the bytes
// left in the archive could hold at nMinRowBytes per row.
long ReadSteelRowCount(CArchive& ar, long nMinRowBytes);

// The same checks for a count that the caller has read itself; a negative
// count is let through when bAllowNegative (tables that give it a meaning).
// The key walk of the tables searched by a key pattern: moves nCursor forward
// to the first row at or after it that matches, or to nSize when none does.
// TRUE when a matching row was found.
template <class TMatch>
BOOL SeekSteelKeyMatch(long& nCursor, long nSize, TMatch isMatch)
{
	if (nCursor < 0)
		nCursor = 0;
	while (nCursor < nSize && !isMatch(nCursor))
		++nCursor;
	if (nCursor > nSize)
		nCursor = nSize;
	return nCursor < nSize;
}

void CheckSteelRowCount(CArchive& ar, long nCount, long nMinRowBytes, BOOL bAllowNegative = FALSE);
