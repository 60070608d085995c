#pragma once
// The writer of report cells: every chapter writer of the calculation report
// and of the design check list derives from it, and the report manager owns
// one plain instance (the shared cell helper) that every writer receives.
//
// A cell operation writes one value into a cell range of the book being
// written, sets the report's face "굴림체", alignment, number format, lines
// and colour, advances the writer's row counter and records the cell under
// a name.  Later cells refer to named cells by address, so that the report's
// checks are formulas the workbook computes itself.
//
// Three name maps: plain addresses ("D12"), sheet-qualified references
// ("'2. 단면가정'!D12") and kept entries that survive ClearCellNames.
// GetCellRef looks them up in that order; the last one found wins.
//
// Other spellings used for these operations (the argument order is the
// same everywhere; the 7th argument is the font colour index, the 9th bold):
//
// | here                           | section checks                 | joints                          | stiffeners                        | cross members                   |
// |--------------------------------|--------------------------------|---------------------------------|-----------------------------------|---------------------------------|
// | SetXLNumber / SetXLText        | WriteValue / WriteText         | SetXLNumber / SetXLText         | SetXLValue / SetXLText            | SetXLValue / SetXLText          |
// | SetXLNumberSpan / SetXLTextSpan| WriteValueBox / WriteTextBox   | SetXLNumberBlock / SetXLTextBlock| SetXLValueOutLine / SetXLTextOutLine | SetXLValueBlock / SetXLTextBlock |
// | SetXLNumberLine / SetXLTextLine| WriteValueLine / WriteTextLine | SetXLInteger / SetXLTextIfAny   | SetXLValueLine / SetXLTextLine    | SetXLValueLined / SetXLTextLined|
// | CopyXLPicture                  | CopyPictureToCell              | InsertPicture                   | CopyXLPicture                     | CopyXLPicture                   |
// | InsertDavaroByRows / ..ByCols  | –                              | InsertDrawing / InsertDrawingScaled | InsertDavaroByWidth / InsertDavaroByHeight | InsertDrawingByWidth / InsertDrawingAt |
// | GetCellRef / ClearCellNames    | same                           | same                            | GetCellRef / ClearCellRefs        | GetCellName / ClearCellNames    |
// | SetColumnWidth                 | –                              | –                               | SetXLCellWidth                    | SetXLCellWidth                  |
//
// The deck slab chapter spells some of them its own way:
// SetXLNumberBox / SetXLTextBox = SetXLNumberSpan / SetXLTextSpan;
// ClearCellRefs = ClearCellNames; KeepSheetRefs = KeepCellRefs;
// SetKeepRefs = SetKeepCellNames; CopyCellRef = AddCellAlias (its copy also
// fills the sheet map with sheet references off, which no lookup of that
// chapter reads); SetUseSheetRef is the same.
//
// Check list: the check-list writers spell the same operations
// SetCellDouble = SetXLNumber, SetCellText = SetXLText,
// SetBlockDouble = SetXLNumberSpan, SetBlockText = SetXLTextSpan,
// SetCellTextLine = SetXLTextLine, InsertDrawing = InsertDavaroByRows
// (sized by a number of rows, 40 columns wide or 27 without the wide flag);
// SetColumnWidth, GetCellRef and ClearCellNames are the same.
// (end of the check-list spellings)
//
// The line writers always draw the bottom line.  The picture writers pair
// by how the picture is sized: by a number of rows is InsertDavaroByRows,
// by a width in columns is InsertDavaroByCols.  The check list's
// PrepareCheckSheet is the check-list driver's AddCheckSheet.
//
// A null control makes every cell operation do nothing.

#include <mfc/Afx.h>

#include <atomic>

class CXLControl;
class CDavaro;
class CVelmoOutCalcStd;

class CVelmoOutCalcXL
{
public:
	CVelmoOutCalcXL();
	virtual ~CVelmoOutCalcXL();
	CVelmoOutCalcXL(const CVelmoOutCalcXL&) = delete;
	CVelmoOutCalcXL& operator=(const CVelmoOutCalcXL&) = delete;

	virtual void SetXLNumber(CXLControl* pXL, double dValue, long* pRow, CString strCol1, CString strCol2,
	                         long nRowAdd, short nColor, short nSize, long bBold, long nAlign, CString strName,
	                         long nDecimal);
	virtual void SetXLText(CXLControl* pXL, CString strText, long* pRow, CString strCol1, CString strCol2,
	                       long nRowAdd, short nColor, short nSize, long bBold, long nAlign, CString strName,
	                       long nDecimal);
	virtual void SetXLNumberSpan(CXLControl* pXL, double dValue, long* pRow, CString strCol1, CString strCol2,
	                             long nRows, short nColor, short nSize, long bBold, long nAlign, CString strName,
	                             long nDecimal, long bOutline, long nCellColor);
	virtual void SetXLTextSpan(CXLControl* pXL, CString strText, long* pRow, CString strCol1, CString strCol2,
	                           long nRows, short nColor, short nSize, long bBold, long nAlign, CString strName,
	                           long nDecimal, long bOutline, long nCellColor);
	virtual void SetXLNumberLine(CXLControl* pXL, double dValue, long* pRow, CString strCol1, CString strCol2,
	                             long nRowAdd, short nColor, short nSize, long bBold, long nAlign, CString strName,
	                             long nDecimal);
	virtual void SetXLTextLine(CXLControl* pXL, CString strText, long* pRow, CString strCol1, CString strCol2,
	                           long nRowAdd, short nColor, short nSize, long bBold, long nAlign, CString strName,
	                           long nDecimal);
	virtual void CopyXLPicture(CXLControl* pXL, CString strPicture, long nRow, CString strCol);
	virtual void InsertDavaroByRows(CXLControl* pXL, CDavaro* pDom, long* pRow, double dLeft, long nRows,
	                                BOOL bAdvance, BOOL bCenter, BOOL bWide);
	virtual void InsertDavaroByCols(CXLControl* pXL, CDavaro* pDom, long* pRow, long nLeftCols, long nWidthCols,
	                                BOOL bAdvance, BOOL bCenter, BOOL bWide);
	// A drawing of its own size (dWidth x dHeight points, always placed,
	// whatever the dialog asks) with its top at row nRow (from 1), dLeft
	// points from the left of column A: a drawing wider than the sheet's
	// first nCols columns less that margin on either side is made smaller
	// at its own aspect, so that it stays over the columns written beside
	// it.  Returns the height placed, 0 when nothing is.
	double InsertDavaroWithin(CXLControl* pXL, CDavaro* pDom, long nRow, long nCols, double dLeft, double dWidth,
	                          double dHeight);
	// How many rows from row nRow (from 1) a picture dHeight points high
	// reaches into, each row as high as the sheet has it.
	static long GetRowsCovered(CXLControl* pXL, long nRow, double dHeight);
	virtual void SetColumnWidth(CXLControl* pXL, long nFirst, long nLast, long nWidth);
	virtual double GetCellValue(CXLControl* pXL, CString strName);
	virtual CString GetCellRef(CString strName);
	virtual void ClearCellNames();
	virtual void SetUseSheetRef(long bOn);
	virtual void SetSheetDefault(CXLControl* pXL, CString strFace, long nColWidth, double dRowHeight, long nSize);
	virtual void KeepCellRefs();
	virtual void SetKeepCellNames(long bOn);
	virtual void AddCellAlias(CXLControl* pXL, CString strName, CString strAlias);

	// Whether a name is registered, without counting a miss.
	BOOL HasCellRef(const CString& strName) const;
	// How many names GetCellRef did not find (a formula built from such a
	// name is malformed); read by tests.
	long GetUnknownCellRefCount() const { return m_nUnknownCellRef; }
	void ResetUnknownCellRefCount() { m_nUnknownCellRef = 0; }

	// The number format of nRows rows from the current row (nRows 0: the
	// row above and the current row) over col1..col2.
	void SetRangeNumberFormat(CXLControl* pXL, long* pRow, CString strCol1, CString strCol2, long nRows,
	                         long nDecimal);

	// "###0" for no decimals, else "###0." and as many zeros.
	static CString GetNumberFormatText(long nDecimal);
	// The fewest decimals, at least nMin and at most nMax, that show the value
	// as it was typed (0.0007 with 4, 0.00066 with 5): a small coefficient
	// printed at a fixed count reads as another number.
	static long GetDecimalsShowing(double dValue, long nMin, long nMax);
	// The wobble coefficient (per m) shows at least the four decimals the
	// design step types it with and at most eight (a value per m never needs
	// more); every chapter that prints it takes these.
	static constexpr long kWobbleDecimals = 4;
	static constexpr long kCoefficientMaxDecimals = 8;

	// What the output dialog shows, published by the dialog on the GUI
	// thread whenever it changes, so that a writer on the worker reads it
	// without touching a window.  Without a dialog: report tab, box ticked.
	static void SetDialogState(long nTab, BOOL bPictureBox);
	static long GetDialogTab();
	static BOOL IsDialogPictureBox();

	CVelmoOutCalcStd* m_pOutCalcStd = nullptr;
	CMapStringToString m_mapCell;
	CMapStringToString m_mapSheetCell;
	CMapStringToString m_mapKeepCell;
	long m_bUseSheetRef = 0;
	long m_bKeepCell = 0;

protected:
	long m_nUnknownCellRef = 0;

	// Alignment, font and name of a one-row writer over the range cell1..cell2.
	void FinishRange(CXLControl* pXL, const CString& strCell1, const CString& strCell2, short nColor, short nSize,
	                 long bBold, long nAlign, const CString& strName, BOOL bAlign, BOOL bFont);
	void RecordName(CXLControl* pXL, const CString& strName, const CString& strCell);
	// What the span writers and the line writers do once the text of the
	// cell is known (the number writers' text is never empty).
	void WriteSpanCells(CXLControl* pXL, const CString& strText, long* pRow, const CString& strCol1,
						const CString& strCol2, long nRows, short nColor, short nSize, long bBold, long nAlign,
						const CString& strName, long nDecimal, long bOutline, long nCellColor);
	void WriteLineCells(CXLControl* pXL, const CString& strText, long* pRow, const CString& strCol1,
						const CString& strCol2, long nRowAdd, short nColor, short nSize, long bBold, long nAlign,
						const CString& strName, long nDecimal);
	// The spreadsheet control of the picture book open during a part; null
	// outside a report run.
	CXLControl* GetPictureBook() const;
	void ShowInViewer(CDavaro* pDom);
	// What both picture writers do once the picture's size is known: place
	// it dWidth x dHeight points with its top at the top of row nRow, centred
	// on the page of the sheet's first nPageCols columns or dLeft points from
	// the left of column A, and show it in the viewer.
	void PlaceDrawing(CXLControl* pXL, CDavaro* pDom, long nRow, long nPageCols, BOOL bCenter, double dLeft,
	                  double dWidth, double dHeight);

	static std::atomic<long> s_nDialogTab;
	static std::atomic<int> s_bDialogPicture;
};
