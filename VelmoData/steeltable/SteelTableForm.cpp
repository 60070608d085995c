#include "VelmoData/steeltable/SteelTableForm.h"

#include "common/table/CommaText.h"

#include <cstdlib>

BOOL SplitSteelRowText(CStringArray& items, LPCTSTR lpszText, int nMinItems)
{
	items.RemoveAll();
	// Blanks and tabs only align the items: a text holding nothing else
	// before its comment is no row.
	CString sText(lpszText);
	const int nCut = sText.Find("//");
	CString sBody = nCut >= 0 ? sText.Left(nCut) : sText;
	if (sBody.Trim(" \t").IsEmpty())
		return FALSE;
	if (!SplitCommaText(items, sText, ',', CString("//"), FALSE))
		return FALSE;
	while (items.GetSize() < nMinItems)
		items.Add(CString());
	return TRUE;
}

double SteelItemDouble(const CString& item)
{
	return std::atof(item);
}

long SteelItemLong(const CString& item)
{
	return std::atol(item);
}

void CheckSteelRowCount(CArchive& ar, long nCount, long nMinRowBytes, BOOL bAllowNegative)
{
	if (nCount < 0)
	{
		if (bAllowNegative)
			return;
		CString detail;
		detail.Format("A steel table row count of %ld is negative.", nCount);
		AfxThrowArchiveException(CArchiveException::badData, NULL, detail);
	}
	if (nCount > kSteelTableMaxRows)
	{
		CString detail;
		detail.Format("A steel table row count of %ld is above %ld.", nCount, kSteelTableMaxRows);
		AfxThrowArchiveException(CArchiveException::badData, NULL, detail);
	}
	ULONGLONG nLeft = 0;
	if (nMinRowBytes > 0 && ar.GetBytesLeft(nLeft)
	    && static_cast<ULONGLONG>(nCount) * static_cast<ULONGLONG>(nMinRowBytes) > nLeft)
	{
		CString detail;
		detail.Format("A steel table row count of %ld runs past the end of the data.", nCount);
		AfxThrowArchiveException(CArchiveException::badData, NULL, detail);
	}
}

long ReadSteelRowCount(CArchive& ar, long nMinRowBytes)
{
	int nCount = 0;
	ar >> nCount;
	CheckSteelRowCount(ar, nCount, nMinRowBytes);
	return nCount;
}

long ReadSteelTableHead(CArchive& ar, int nVersion, LPCTSTR szTable, long nMinRowBytes, int* pStored)
{
	int nStored = 0;
	ar >> nStored;
	AfxCheckRecordVersion(nStored, nVersion, szTable);
	if (pStored)
		*pStored = nStored;
	return ReadSteelRowCount(ar, nMinRowBytes);
}

void DeleteSteelRows(CObArray& rows)
{
	for (INT_PTR i = 0; i < rows.GetSize(); ++i)
		delete rows.GetAt(i);
	rows.RemoveAll();
}

void StoreSteelRows(CArchive& ar, int nVersion, const CObArray& rows)
{
	ar << nVersion << static_cast<int>(rows.GetSize());
	for (INT_PTR i = 0; i < rows.GetSize(); ++i)
		rows.GetAt(i)->Serialize(ar);
}
