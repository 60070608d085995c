#pragma once
// What the steel tables share: splitting a built-in row text into its
// items, reading a number item, and reading a stored row count that the
// archive must not be trusted with.

#include <mfc/Afx.h>
#include <mfc/RecordVersion.h>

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

// Reads the head StoreSteelRows writes: the table's version, refused when it
// is newer than nVersion (szTable names the table), then its row count as
// ReadSteelRowCount reads it.  Returns the count; the version read goes to
// *pStored when asked for.
long ReadSteelTableHead(CArchive& ar, int nVersion, LPCTSTR szTable, long nMinRowBytes, int* pStored = nullptr);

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

// The rows of a table are CObject records owned by its CObArray.

// Deletes the rows and empties the array.
void DeleteSteelRows(CObArray& rows);

// Stores a table: its version, the row count (int32) and each row.
void StoreSteelRows(CArchive& ar, int nVersion, const CObArray& rows);

// Reads a table stored by StoreSteelRows into new TRow records in place of
// the rows held; szTable names the table when the stored version is newer
// than nVersion.  Returns the stored version.
template <class TRow>
int LoadSteelRows(CArchive& ar, CObArray& rows, int nVersion, LPCTSTR szTable, long nMinRowBytes)
{
	int nStored = 0;
	const long nSize = ReadSteelTableHead(ar, nVersion, szTable, nMinRowBytes, &nStored);
	DeleteSteelRows(rows);
	for (long i = 0; i < nSize; ++i)
	{
		TRow* pRow = new TRow;
		rows.Add(pRow);
		pRow->Serialize(ar);
	}
	return nStored;
}

// Reads nSize rows in place: the rows past nSize go from the end, new TRow
// records are appended up to nSize, then every row reads itself.
template <class TRow>
void ReadSteelRowsInPlace(CArchive& ar, CObArray& rows, long nSize)
{
	while (rows.GetSize() > nSize)
	{
		delete rows.GetAt(rows.GetSize() - 1);
		rows.RemoveAt(rows.GetSize() - 1);
	}
	while (rows.GetSize() < nSize)
		rows.Add(new TRow);
	for (long i = 0; i < nSize; ++i)
		rows.GetAt(i)->Serialize(ar);
}

// A table that stores nothing but its rows.
template <class TRow>
void SerializeSteelRows(CArchive& ar, CObArray& rows, int nVersion, LPCTSTR szTable, long nMinRowBytes)
{
	if (ar.IsStoring())
		StoreSteelRows(ar, nVersion, rows);
	else
		LoadSteelRows<TRow>(ar, rows, nVersion, szTable, nMinRowBytes);
}

// Index of the first row whose name (the member pName) is sName; -1 when
// none is.
template <class TRow>
long FindSteelRowByName(const CObArray& rows, CString TRow::*pName, const CString& sName)
{
	for (long i = 0; i < static_cast<long>(rows.GetSize()); ++i)
		if (static_cast<const TRow*>(rows.GetAt(i))->*pName == sName)
			return i;
	return -1;
}

// The tables whose rows are a name (the member pName) and the values of
// columns 1 to TRow::kColumns - 1 in m_dValue at their column number.

// Item id of row nIndex: 0 the name, a column its value as "%lf"; empty for
// a row that is not there, "Out of Range ID" for an item that is not.
template <class TRow>
CString SteelValueRowText(const CObArray& rows, long nIndex, long id, CString TRow::*pName)
{
	if (nIndex < 0 || nIndex >= static_cast<long>(rows.GetSize()))
		return CString();
	const TRow* pRow = static_cast<const TRow*>(rows.GetAt(nIndex));
	if (id == 0)
		return pRow->*pName;
	if (id < 1 || id >= TRow::kColumns)
		return CString("Out of Range ID");
	CString s;
	s.Format("%lf", pRow->m_dValue[id]);
	return s;
}

// Stores or reads a row's values, column 1 first.
template <class TRow>
void SerializeSteelValues(CArchive& ar, TRow& row)
{
	for (int c = 1; c < TRow::kColumns; ++c)
	{
		if (ar.IsStoring())
			ar << row.m_dValue[c];
		else
			ar >> row.m_dValue[c];
	}
}

// Replaces the rows by one TRow per built-in row text that is not blank,
// split into at least nMinItems items and filled by fill(pRow, items).
template <class TRow, class TTexts, class TFill>
void MakeSteelRows(CObArray& rows, const TTexts& texts, int nMinItems, TFill fill)
{
	DeleteSteelRows(rows);
	CStringArray items;
	for (const char* text : texts)
	{
		if (!SplitSteelRowText(items, text, nMinItems))
			continue;
		TRow* pRow = new TRow;
		fill(pRow, items);
		rows.Add(pRow);
	}
}

