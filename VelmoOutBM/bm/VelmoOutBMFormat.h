#pragma once
// The one object through which the bill-of-materials sheet writers put
// values into workbook cells: a call writes a text or a number into a
// range, merges and formats it, may record the first cell under a name for
// later formulas and moves the writer's row counter on.  It holds no book:
// each call gets the control of the book being written.

#include <mfc/Afx.h>
#include <mfc/Collections.h>

class CXLControl;
class CDavaro;
class CVelmoOutBMStd;

class CVelmoOutBMFormat
{
public:
	explicit CVelmoOutBMFormat(CVelmoOutBMStd* pStd);
	// The virtual operations keep the order the sheet writers were built on.
	virtual ~CVelmoOutBMFormat();
	virtual void SetXLValueCol(CXLControl* pXL, double dValue, long* pRow, long nCol1, long nCol2, long nRowStep,
		short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec);
	virtual void SetXLValue(CXLControl* pXL, double dValue, long* pRow, CString szCol1, CString szCol2, long nRowStep,
		short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec);
	virtual void SetXLTextCol(CXLControl* pXL, CString szText, long* pRow, long nCol1, long nCol2, long nRowStep,
		short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec);
	virtual void SetXLText(CXLControl* pXL, CString szText, long* pRow, CString szCol1, CString szCol2, long nRowStep,
		short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec);
	virtual void SetXLCellValueCol(CXLControl* pXL, double dValue, long* pRow, long nCol1, long nCol2, long nMergeRows,
		short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline, long nFill);
	virtual void SetXLCellValue(CXLControl* pXL, double dValue, long* pRow, CString szCol1, CString szCol2,
		long nMergeRows, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline,
		long nFill);
	virtual void SetXLCellCol(CXLControl* pXL, CString szText, long* pRow, long nCol1, long nCol2, long nMergeRows,
		short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline, long nFill);
	virtual void SetXLCell(CXLControl* pXL, CString szText, long* pRow, CString szCol1, CString szCol2, long nMergeRows,
		short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline, long nFill);
	virtual void SetXLValueLine(CXLControl* pXL, double dValue, long* pRow, CString szCol1, CString szCol2,
		long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec);
	virtual void SetXLTextLine(CXLControl* pXL, CString szText, long* pRow, CString szCol1, CString szCol2,
		long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec);
	virtual void NoOperation(CXLControl* pXL, CString sz1, long n, CString sz2);
	// Pictures: one sheet row is 30 units.  The row counter moves as told.
	virtual void InsertDomByRows(CXLControl* pXL, CDavaro* pDom, long* pRow, double dLeft, long nRows, BOOL bAdvance,
		BOOL bCenter, BOOL bWide);
	virtual void InsertDomByWidth(CXLControl* pXL, CDavaro* pDom, long* pRow, double dLeft, long nWidth, BOOL bAdvance,
		BOOL bCenter, BOOL bWide);
	virtual void SetCellWidth(CXLControl* pXL, long nFirst, long nLast, long nWidth);
	virtual double GetCellValue(CXLControl* pXL, CString szKey);
	virtual CString GetCellRef(CString szKey);
	virtual void ClearCellRefs();
	virtual void SetUseLink(BOOL bUse);
	virtual void SetSheetDefault(CXLControl* pXL, CString szFace, long nWidth, double dHeight, short nSize);
	virtual void KeepLinks();
	virtual void SetKeepRefs(BOOL bKeep);
	virtual void CopyCellRef(CXLControl* pXL, CString szFrom, CString szTo);
	virtual void SetDomScale(CDavaro* pDom, double a, double b);

	void SetDecimalFormat(CXLControl* pXL, long* pRow, CString szCol1, CString szCol2, long nRows, long nDec);
	// Letters of column n from 0 ("A" .. "CZ"); "A" outside 0..103.
	static CString GetColumnName(long n);

	CVelmoOutBMStd* m_pStd;
	CMapStringToString m_mapCell;
	CMapStringToString m_mapLink;
	CMapStringToString m_mapKeep;
	BOOL m_bUseLink = FALSE;
	BOOL m_bKeepRefs = FALSE;

private:
	void Record(CXLControl* pXL, const CString& szKey, const CString& szCell);
	void LineWriter(CXLControl* pXL, const CString& szValue, BOOL bAlways, BOOL bLine, long* pRow, const CString& szCol1,
		const CString& szCol2, long nRowStep, short nStyle, short nSize, long bBold, long nAlign, const CString& szKey,
		long nDec);
	void CellWriter(CXLControl* pXL, const CString& szValue, long* pRow, const CString& szCol1, const CString& szCol2,
		long nMergeRows, short nStyle, short nSize, long bBold, long nAlign, const CString& szKey, long nDec,
		BOOL bOutline, long nFill);
};
