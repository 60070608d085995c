/*
 * Writes values, texts and drawings into a sheet at a row the caller tracks, and remembers under a
 * key where each value went. The public setters turn numbers into text or column numbers into
 * letters and end in LineWriter, which moves the row on, or CellWriter, which leaves it. Both
 * finish in Record, which feeds the maps that GetCellRef and GetCellValue search, so a cell has to
 * be written before its key can be looked up. Drawings are sized from the sheet's real row height
 * and column widths.
 */
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"

#include <Davaro/Davaro.h>
#include <Tabwerk/WmfViewerDlg.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>

#include <cmath>
#include <cstdlib>

namespace
{
const char* const kFace = "돋움";
constexpr long kColumns = 104;  // "A" .. "CZ"
// A font of this size, style and weight leaves the sheet's default font.
constexpr short kNeutralSize = 9;
constexpr short kNeutralStyle = 1;
constexpr long kNoAlign = 2;
constexpr long kNoFill = 2;
constexpr long kMaxTableDecimals = 9;
// Pictures: units per sheet row, column widths of the sheet in units.
constexpr double kUnitsPerRow = 30.0;
constexpr double kRowsColumnUnits = 16.5;
constexpr double kWidthColumnUnits = 18.0;

// Joins column letters and a row counted from 1: "B" and 12 give "B12".
CString Cell(const CString& szCol, long nRow)
{
	CString s;
	s.Format("%s%ld", (LPCTSTR)szCol, nRow);
	return s;
}

// Zero decimals give "###0", three give "###0.000".
CString FormatOfDecimals(long nDec)
{
	CString s = "###0";
	if (nDec == 0)
		return s;
	// A negative count gives the point alone.
	s += ".";
	for (long i = 0; i < nDec; ++i)
		s += "0";
	return s;
}

// Width in points of the first nColumns columns of the active sheet; a
// control without a book gives nColumns columns of dColumnPt.
double BlockWidth(CXLControl* pXL, double nColumns, double dColumnPt)
{
	CXLBook* pBook = pXL != nullptr ? pXL->GetBook() : nullptr;
	if (pBook == nullptr || pXL->GetActiveSheetIndex() < 0)
		return nColumns * dColumnPt;
	const CXLSheet& sheet = pBook->GetSheet(pXL->GetActiveSheetIndex());
	double d = 0.0;
	// Adds up the real widths of columns 0 to nColumns - 1, so 45 columns means 0 to 44.
	for (int c = 0; c < static_cast<int>(nColumns); ++c)
		d += sheet.GetColumnWidthPoints(c);
	// A total of zero falls back to the estimate, because the callers derive a horizontal scale
	// from this width and InsertDomByRows divides by it.
	return d > 0.0 ? d : nColumns * dColumnPt;
}

// The installation directory of the pictures' files.
CString FixedDirectory()
{
	return CXLControl::GetTemplateFolder();
}

// The width-to-height ratio a of the drawing's extent, worked out anew;
// false without a control, a drawing or a row, or for an empty extent.
bool DrawingProportion(CXLControl* pXL, CDavaro* pDom, const long* pRow, double& a)
{
	if (pXL == nullptr || pDom == nullptr || pRow == nullptr)
		return false;
	pDom->SetCalcExtRect();
	const double dx = pDom->GetExtWidth(), dy = pDom->GetExtHeight();
	// Both sides must be positive: dy is the divisor here, and InsertDomByWidth divides by the
	// ratio itself.
	if (dx <= 0.0 || dy <= 0.0)
		return false;
	a = dx / dy;
	return true;
}

// The drawing on the sheet at (x, y), w by h points, and in the picture
// viewer when one is open.
void PlaceDrawing(CXLControl* pXL, CDavaro* pDom, double x, double y, double w, double h)
{
	pXL->AddDomWmfAuto(pDom, FixedDirectory(), x, y, w, h);
	if (CWmfViewerDlg* pViewer = CXLControl::GetWmfViewer())
		pViewer->InsertDavaro(pDom, CString());
}
}  // namespace

CVelmoOutBMFormat::CVelmoOutBMFormat(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}

CVelmoOutBMFormat::~CVelmoOutBMFormat() = default;

// Turns a column number counted from 0 into letters: 0 gives "A", 25 "Z", 26 "AA" and 103 "CZ". A
// number outside 0 to 103 gives "A", so a wrong column shows up as output in the first one.
CString CVelmoOutBMFormat::GetColumnName(long n)
{
	if (n < 0 || n >= kColumns)
		return "A";
	CString s;
	if (n >= 26)
		s += static_cast<char>('A' + n / 26 - 1);
	s += static_cast<char>('A' + n % 26);
	return s;
}

// Stores the plain cell and a link with the sheet name, such as 'Sheet1'!B12, under the key. An
// empty key stores nothing, and a key used again points to the newer cell.
void CVelmoOutBMFormat::Record(CXLControl* pXL, const CString& szKey, const CString& szCell)
{
	if (szKey.IsEmpty())
		return;
	m_mapCell.SetAt(szKey, szCell);
	CString sLink;
	sLink.Format("'%s'!%s", pXL ? (LPCTSTR)pXL->GetSheetName() : "", (LPCTSTR)szCell);
	m_mapLink.SetAt(szKey, sLink);
	if (m_bKeepRefs)
		m_mapKeep.SetAt(szKey, szCell);
}

// Formats nRows rows starting at *pRow: row 5 with 3 rows covers 5 to 7. The row itself does not
// move.
void CVelmoOutBMFormat::SetDecimalFormat(CXLControl* pXL, long* pRow, CString szCol1, CString szCol2, long nRows,
	long nDec)
{
	if (pXL == nullptr || pRow == nullptr)
		return;
	pXL->SetNumberFormat(Cell(szCol1, *pRow), Cell(szCol2, *pRow + nRows - 1), FormatOfDecimals(nDec));
}

// Writes on one row and then moves *pRow by nRowStep. Format and key must be handled before that
// step, since they refer to the row just written.
void CVelmoOutBMFormat::LineWriter(CXLControl* pXL, const CString& szValue, BOOL bAlways, BOOL bLine, long* pRow,
	const CString& szCol1, const CString& szCol2, long nRowStep, short nStyle, short nSize, long bBold, long nAlign,
	const CString& szKey, long nDec)
{
	if (pXL == nullptr || pRow == nullptr)
		return;
	const CString c1 = Cell(szCol1, *pRow), c2 = Cell(szCol2, *pRow);
	// Without bAlways an empty value writes and merges nothing, so existing content stays, but
	// alignment, font and border are still applied.
	if (bAlways || !szValue.IsEmpty())
	{
		pXL->SetXL(c1, szValue, 0);
		if (bLine || c1 != c2)
			pXL->SetMergeCell(c1, c2);
	}
	pXL->SetHoriAlign(c1, c2, nAlign);
	pXL->SetFonts(c1, c2, nSize, kFace, nStyle, bBold);
	if (bLine)
		pXL->CellLine(c1, c2, 4, 1, 2);
	SetDecimalFormat(pXL, pRow, szCol1, szCol2, 1, nDec);
	// The key refers to the left cell, which holds the value of a merged range.
	Record(pXL, szKey, c1);
	*pRow += nRowStep;
}

// Writes a table cell that may span several rows. Unlike LineWriter it never moves *pRow, so
// several cells can be set side by side before the caller advances.
void CVelmoOutBMFormat::CellWriter(CXLControl* pXL, const CString& szValue, long* pRow, const CString& szCol1,
	const CString& szCol2, long nMergeRows, short nStyle, short nSize, long bBold, long nAlign, const CString& szKey,
	long nDec, BOOL bOutline, long nFill)
{
	if (pXL == nullptr || pRow == nullptr)
		return;
	// A count of 0 joins the cell with the row above: at row 5 it covers 4 to 5, while 1 covers
	// row 5 alone and 3 covers 5 to 7.
	const long r1 = nMergeRows == 0 ? *pRow - 1 : *pRow;
	const long r2 = nMergeRows == 0 ? *pRow : *pRow + nMergeRows - 1;
	const CString c1 = Cell(szCol1, r1), c2 = Cell(szCol2, r2);
	// An empty value leaves content, merging, alignment and fill untouched; the outline and number
	// format below still apply.
	if (!szValue.IsEmpty())
	{
		pXL->SetXL(c1, szValue, 0);
		if (c1 != c2)
			pXL->SetMergeCell(c1, c2);
		if (nAlign != kNoAlign)
			pXL->SetHoriAlign(c1, c2, nAlign);
		if (nFill != kNoFill)
			pXL->SetCellColor(c1, c2, nFill);
	}
	if (!(nSize == kNeutralSize && nStyle == kNeutralStyle && bBold == 0))
		pXL->SetFonts(c1, c2, nSize, kFace, nStyle, bBold);
	if (bOutline)
		pXL->CellOutLine(c1, c2, 1, 1, 2);
	// A count outside 0 to 9 passes an empty format here, whereas LineWriter hands its count on
	// unchecked.
	pXL->SetNumberFormat(c1, c2, nDec >= 0 && nDec <= kMaxTableDecimals ? FormatOfDecimals(nDec) : CString());
	Record(pXL, szKey, c1);
}

// The variants ending in Col count columns from 0 and only translate them to letters before
// forwarding.
void CVelmoOutBMFormat::SetXLValueCol(CXLControl* pXL, double dValue, long* pRow, long nCol1, long nCol2,
	long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec)
{
	SetXLValue(pXL, dValue, pRow, GetColumnName(nCol1), GetColumnName(nCol2), nRowStep, nStyle, nSize, bBold, nAlign,
		szKey, nDec);
}

void CVelmoOutBMFormat::SetXLValue(CXLControl* pXL, double dValue, long* pRow, CString szCol1, CString szCol2,
	long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec)
{
	CString s;
	// Nine decimals match the longest format CellWriter allows. The cell keeps these digits, and
	// the number format decides how many are shown.
	s.Format("%.9f", dValue);
	LineWriter(pXL, s, TRUE, FALSE, pRow, szCol1, szCol2, nRowStep, nStyle, nSize, bBold, nAlign, szKey, nDec);
}

void CVelmoOutBMFormat::SetXLTextCol(CXLControl* pXL, CString szText, long* pRow, long nCol1, long nCol2,
	long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec)
{
	SetXLText(pXL, szText, pRow, GetColumnName(nCol1), GetColumnName(nCol2), nRowStep, nStyle, nSize, bBold, nAlign,
		szKey, nDec);
}

void CVelmoOutBMFormat::SetXLText(CXLControl* pXL, CString szText, long* pRow, CString szCol1, CString szCol2,
	long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec)
{
	LineWriter(pXL, szText, TRUE, FALSE, pRow, szCol1, szCol2, nRowStep, nStyle, nSize, bBold, nAlign, szKey, nDec);
}

void CVelmoOutBMFormat::SetXLCellValueCol(CXLControl* pXL, double dValue, long* pRow, long nCol1, long nCol2,
	long nMergeRows, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline,
	long nFill)
{
	SetXLCellValue(pXL, dValue, pRow, GetColumnName(nCol1), GetColumnName(nCol2), nMergeRows, nStyle, nSize, bBold,
		nAlign, szKey, nDec, bOutline, nFill);
}

void CVelmoOutBMFormat::SetXLCellValue(CXLControl* pXL, double dValue, long* pRow, CString szCol1, CString szCol2,
	long nMergeRows, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline,
	long nFill)
{
	CString s;
	s.Format("%.9f", dValue);
	CellWriter(pXL, s, pRow, szCol1, szCol2, nMergeRows, nStyle, nSize, bBold, nAlign, szKey, nDec, bOutline, nFill);
}

void CVelmoOutBMFormat::SetXLCellCol(CXLControl* pXL, CString szText, long* pRow, long nCol1, long nCol2,
	long nMergeRows, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline,
	long nFill)
{
	SetXLCell(pXL, szText, pRow, GetColumnName(nCol1), GetColumnName(nCol2), nMergeRows, nStyle, nSize, bBold, nAlign,
		szKey, nDec, bOutline, nFill);
}

void CVelmoOutBMFormat::SetXLCell(CXLControl* pXL, CString szText, long* pRow, CString szCol1, CString szCol2,
	long nMergeRows, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec, BOOL bOutline,
	long nFill)
{
	CellWriter(pXL, szText, pRow, szCol1, szCol2, nMergeRows, nStyle, nSize, bBold, nAlign, szKey, nDec, bOutline, nFill);
}

void CVelmoOutBMFormat::SetXLValueLine(CXLControl* pXL, double dValue, long* pRow, CString szCol1, CString szCol2,
	long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec)
{
	CString s;
	// The value is rounded to a whole number before it is written, so 12.6 is stored as 13 and
	// nDec can add only zeros.
	s.Format("%.0f", dValue);
	LineWriter(pXL, s, FALSE, TRUE, pRow, szCol1, szCol2, nRowStep, nStyle, nSize, bBold, nAlign, szKey, nDec);
}

void CVelmoOutBMFormat::SetXLTextLine(CXLControl* pXL, CString szText, long* pRow, CString szCol1, CString szCol2,
	long nRowStep, short nStyle, short nSize, long bBold, long nAlign, CString szKey, long nDec)
{
	LineWriter(pXL, szText, FALSE, TRUE, pRow, szCol1, szCol2, nRowStep, nStyle, nSize, bBold, nAlign, szKey, nDec);
}

void CVelmoOutBMFormat::NoOperation(CXLControl*, CString, long, CString) {}

// Fits a drawing into a fixed number of rows; its width follows from the proportion. With rows of
// 15 points, columns at the estimated width, nRows 10, dLeft 0 and the narrow block, a ratio of 2
// gives W = 600 of 742.5 units. A ratio of 3 would need 900 and is cut to 742.5.
void CVelmoOutBMFormat::InsertDomByRows(CXLControl* pXL, CDavaro* pDom, long* pRow, double dLeft, long nRows,
	BOOL bAdvance, BOOL bCenter, BOOL bWide)
{
	double a = 0.0;
	if (!DrawingProportion(pXL, pDom, pRow, a))
	{
		// Nothing to show: no picture, but the rows it was given stay its
		// own, so the caller's layout below does not depend on the drawing.
		if (pXL != nullptr && pDom != nullptr && pRow != nullptr && bAdvance)
			*pRow += nRows + 1;
		return;
	}
	const double h = pXL->GetCellHeight(1, -1);
	const double C = bWide ? 56.0 : 45.0;
	// Picture units: a sheet row is 30 units down, the block of C columns
	// C x 16.5 units across; the sheet places them in points.
	const double ky = h / kUnitsPerRow;
	// Horizontal and vertical scales are kept apart, so a sheet with other column widths changes
	// only kx.
	const double kx = BlockWidth(pXL, C, kRowsColumnUnits * ky) / (C * kRowsColumnUnits);
	const double H = nRows * kUnitsPerRow;
	double W = H * ky * a / kx;
	// Leaves dLeft free on both sides. Centring replaces dLeft afterwards, so the margin has to be
	// taken off first.
	const double dAvail = C * kRowsColumnUnits - 2.0 * dLeft;
	if (W > dAvail)
		W = dAvail;
	if (bCenter)
		dLeft = (C * kRowsColumnUnits - W) * 0.5;
	// The share of the wanted width that was granted: 1 when the picture fits, 742.5 / 900 = 0.825
	// in the cut case. The drawing is redrawn at this scale before it is placed.
	const double s = W * kx / (H * ky * a);
	pDom->RedrawByHVScale(s, s, TRUE);
	// The picture fills the rows it is given and no more, so that the
	// cells below it stay in sight.
	PlaceDrawing(pXL, pDom, dLeft * kx, (*pRow - 1) * h, W * kx, H * ky);
	// One row stays free below the picture: from row 5, ten rows lead to row 16, just as when
	// there was nothing to draw.
	if (bAdvance)
		*pRow += nRows + 1;
}

// Fits a drawing to a width of nWidth columns and lets the height follow. The row moves past the
// picture even without bAdvance, which only adds one more row. A drawing without an extent leaves
// the row where it was, unlike in InsertDomByRows.
void CVelmoOutBMFormat::InsertDomByWidth(CXLControl* pXL, CDavaro* pDom, long* pRow, double dLeft, long nWidth,
	BOOL bAdvance, BOOL bCenter, BOOL bWide)
{
	double a = 0.0;
	if (!DrawingProportion(pXL, pDom, pRow, a))
		return;
	const double h = pXL->GetCellHeight(1, -1);
	const double C = bWide ? 56.0 : 37.0;
	// Here a column is 18 units across; the height follows in points.
	const double kx = BlockWidth(pXL, C, kWidthColumnUnits * h / kUnitsPerRow) / (C * kWidthColumnUnits);
	const double W = nWidth * kWidthColumnUnits;
	// With 15 point rows and columns at the estimated width, 37 columns are 333 points; a ratio of
	// 2 makes 166.5 points or 11.1 rows. From row 5 that gives 16.1, cut to 16, or 17 with
	// bAdvance.
	const double dHeight = W * kx / a;  // points
	if (bCenter)
		dLeft = C * kWidthColumnUnits * 0.5 - W * 0.5;
	PlaceDrawing(pXL, pDom, dLeft * kx, (*pRow - 1) * h, W * kx, dHeight);
	*pRow = static_cast<long>(*pRow + (h > 0.0 ? dHeight / h : 0.0));
	if (bAdvance)
		*pRow += 1;
}

void CVelmoOutBMFormat::SetCellWidth(CXLControl* pXL, long nFirst, long nLast, long nWidth)
{
	if (pXL != nullptr)
		pXL->SetCellWidth(static_cast<int>(nFirst), static_cast<int>(nLast), static_cast<double>(nWidth));
}

// Reads back the number written under a key. An unknown key, a missing control or a text that does
// not start with a number gives 0.0, so a result of zero does not prove the cell holds zero.
double CVelmoOutBMFormat::GetCellValue(CXLControl* pXL, CString szKey)
{
	const CString sRef = GetCellRef(szKey);
	if (pXL == nullptr || sRef.IsEmpty())
		return 0.0;
	const CString sText = pXL->GetXL(sRef);
	char* pEnd = nullptr;
	// strtod leaves pEnd at the start of the text when it finds no number, which the next line
	// tests.
	const double v = std::strtod(sText, &pEnd);
	return pEnd != (LPCTSTR)sText ? v : 0.0;
}

// Looks the key up in rising priority: the plain cell, then the link if links are in use, then the
// kept reference if keeping is on. An unknown key gives an empty string.
CString CVelmoOutBMFormat::GetCellRef(CString szKey)
{
	CString s, t;
	m_mapCell.Lookup(szKey, s);
	if (m_bUseLink && m_mapLink.Lookup(szKey, t))
		s = t;
	if (m_bKeepRefs && m_mapKeep.Lookup(szKey, t))
		s = t;
	return s;
}

// Kept references are left alone, so keys saved by KeepLinks can still be found after the clearing
// while keeping is on.
void CVelmoOutBMFormat::ClearCellRefs()
{
	m_mapCell.RemoveAll();
	m_mapLink.RemoveAll();
}

// Affects lookups and CopyCellRef only; Record stores a link either way, so links can be switched
// on after the cells were written.
void CVelmoOutBMFormat::SetUseLink(BOOL bUse)
{
	m_bUseLink = bUse;
}

// Sets the look of the whole sheet, 256 columns by 65536 rows counted from 0. CellWriter sets no
// font for size 9, style 1 and normal weight, so such cells show the face and size given here.
void CVelmoOutBMFormat::SetSheetDefault(CXLControl* pXL, CString szFace, long nWidth, double dHeight, short nSize)
{
	if (pXL == nullptr)
		return;
	constexpr int kLastCol = 255, kLastRow = 65535;
	pXL->SetCellWidth(0, kLastCol, static_cast<double>(nWidth));
	pXL->SetCellHeight(0, kLastRow, dHeight);
	pXL->SetFonts(0, 0, kLastRow, kLastCol, nSize, szFace, 1, 0);
	pXL->SetVerAlign(0, 0, kLastRow, kLastCol, 2);
	pXL->SetNumberFormat(0, 0, kLastRow, kLastCol, "###0.000");
}

// Copies the current links into the kept map, replacing kept entries of the same key. To carry
// them past ClearCellRefs it has to run before it.
void CVelmoOutBMFormat::KeepLinks()
{
	POSITION pos = m_mapLink.GetStartPosition();
	while (pos)
	{
		CString k, v;
		m_mapLink.GetNextAssoc(pos, k, v);
		m_mapKeep.SetAt(k, v);
	}
}

void CVelmoOutBMFormat::SetKeepRefs(BOOL bKeep)
{
	m_bKeepRefs = bKeep;
}

// Makes szTo refer to the same cell as szFrom. An unknown source changes nothing, so an older
// entry for szTo remains.
void CVelmoOutBMFormat::CopyCellRef(CXLControl* pXL, CString szFrom, CString szTo)
{
	CString sCell;
	if (!m_mapCell.Lookup(szFrom, sCell) || sCell.IsEmpty())
		return;
	m_mapCell.SetAt(szTo, sCell);
	if (m_bUseLink)
	{
		CString sLink;
		// The link is built from the control's present sheet name, not copied from the source's
		// link, so the sheet holding the source cell must be the current one.
		sLink.Format("'%s'!%s", pXL ? (LPCTSTR)pXL->GetSheetName() : "", (LPCTSTR)sCell);
		m_mapLink.SetAt(szTo, sLink);
	}
	if (m_bKeepRefs)
		m_mapKeep.SetAt(szTo, sCell);
}

// Sets the dimension scale from the diagonal of the drawing's extent: 300 by 400 has a diagonal of
// 500, and with b = 100 and a = 2 the scale is 10. A zero b is refused because it divides.
void CVelmoOutBMFormat::SetDomScale(CDavaro* pDom, double a, double b)
{
	if (pDom == nullptr || b == 0.0)
		return;
	pDom->SetCalcExtRect();
	const double d = std::hypot(pDom->GetExtWidth(), pDom->GetExtHeight());
	pDom->SetScaleDim(d / b * a);
}
