#include "VelmoOutCalc/report/OutCalcXL.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <Tabwerk/WmfViewerDlg.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLControl.h>
#include <common/text/Rounding.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace outcalcxl_detail
{
// The report's one face for every cell it writes.
const char* const kReportFace = "굴림체";

// The column's letters and the row's number ("%s%d"), put together without
// a format: a chapter names some hundred thousand cells.
CString CellText(const CString& strCol, long nRow)
{
	char buf[16];
	*std::to_chars(buf, buf + sizeof(buf) - 1, (int)nRow).ptr = '\0';
	CString s((LPCTSTR)strCol);
	s += buf;
	return s;
}

CString FormatValue(const char* szFormat, double dValue)
{
	char buf[512];
	std::snprintf(buf, sizeof(buf), szFormat, dValue);
	return CString(buf);
}

// The drawing's width and height once its extent is worked out anew;
// false for an empty drawing, which is not placed.
bool DrawingExtent(CDavaro* pDom, double& dx, double& dy)
{
	pDom->SetCalcExtRect();
	dx = pDom->GetExtWidth();
	dy = pDom->GetExtHeight();
	return dx > 0 && dy > 0;
}

// The height in points of nRows rows of the active sheet from row nFirst
// (from 1), each as the template or a writer set it.
double RowsHeight(CXLControl* pXL, long nFirst, long nRows)
{
	double d = 0.0;
	for (long r = nFirst; r < nFirst + nRows; ++r)
		d += pXL->GetCellHeight(r, 1);
	return d;
}

// The width in points of nCols columns of the active sheet from column
// nFirst (from 1), each as the template or a writer set it (a hidden column
// none).
double ColumnsWidth(CXLControl* pXL, long nFirst, long nCols)
{
	CXLBook* pBook = pXL->GetBook();
	if (pBook == nullptr)
		return 0.0;
	const CXLSheet& sheet = pBook->GetSheet(pXL->GetActiveSheetIndex());
	double d = 0.0;
	for (long c = nFirst; c < nFirst + nCols; ++c)
		d += sheet.GetColumnWidthPoints((int)c - 1);
	return d;
}

// The top in points of row nRow (from 1) of the active sheet: the rows above
// it as the sheet has them, a hidden row none.
double RowTop(CXLControl* pXL, long nRow) { return RowsHeight(pXL, 1, nRow - 1); }

// How many rows from row nFirst a picture dHeight points high reaches into,
// each row as high as the sheet has it (a hidden row adds nothing): the row
// after them is the first one the picture leaves clear.
long RowsCovered(CXLControl* pXL, long nFirst, double dHeight)
{
	// The sheet's last row ends the count should every row below be hidden.
	constexpr long kLastRow = 65536;
	const double dTolerance = 1e-6;
	long n = 0;
	for (double d = 0.0; d < dHeight - dTolerance && nFirst + n <= kLastRow; ++n)
		d += pXL->GetCellHeight(nFirst + n, 1);
	return n;
}
} // namespace outcalcxl_detail


std::atomic<long> CVelmoOutCalcXL::s_nDialogTab{0};
std::atomic<int> CVelmoOutCalcXL::s_bDialogPicture{1};

// The maps never grow their bucket tables, and a long chapter names tens of
// thousands of cells: with the default 17 buckets every write and look-up
// walks thousands of entries.  The tables are only allocated on the first name.
CVelmoOutCalcXL::CVelmoOutCalcXL() : m_mapCell(10), m_mapSheetCell(10), m_mapKeepCell(10)
{
	const UINT nBuckets = 16411;  // a prime
	m_mapCell.InitHashTable(nBuckets);
	m_mapSheetCell.InitHashTable(nBuckets);
	m_mapKeepCell.InitHashTable(nBuckets);
}

CVelmoOutCalcXL::~CVelmoOutCalcXL() = default;

void CVelmoOutCalcXL::SetDialogState(long nTab, BOOL bPictureBox)
{
	s_nDialogTab.store(nTab);
	s_bDialogPicture.store(bPictureBox ? 1 : 0);
}

long CVelmoOutCalcXL::GetDialogTab() { return s_nDialogTab.load(); }

BOOL CVelmoOutCalcXL::IsDialogPictureBox() { return s_bDialogPicture.load() != 0; }

CString CVelmoOutCalcXL::GetNumberFormatText(long nDecimal)
{
	if (nDecimal == 0)
		return "###0";
	CString s = "###0.";
	for (long i = 0; i < nDecimal; ++i)
		s += "0";
	return s;
}

long CVelmoOutCalcXL::GetDecimalsShowing(double dValue, long nMin, long nMax)
{
	if (!std::isfinite(dValue))
		return nMin;
	for (long n = nMin; n < nMax; ++n)
	{
		// A typed value is a decimal text: once its digits are all shown, the
		// rest is the binary number's noise.
		const double dScaled = dValue * std::pow(10.0, (double)n);
		if (std::fabs(dScaled - std::round(dScaled)) < 1e-6)
			return n;
	}
	return nMax;
}

void CVelmoOutCalcXL::SetRangeNumberFormat(CXLControl* pXL, long* pRow, CString strCol1, CString strCol2,
                                           long nRows, long nDecimal)
{
	if (pXL == nullptr || pRow == nullptr)
		return;
	const long nFirst = nRows > 0 ? *pRow : *pRow - 1;
	const long nLast = nRows > 0 ? *pRow + nRows - 1 : *pRow;
	pXL->SetNumberFormat(outcalcxl_detail::CellText(strCol1, nFirst), outcalcxl_detail::CellText(strCol2, nLast), GetNumberFormatText(nDecimal));
}

void CVelmoOutCalcXL::RecordName(CXLControl* pXL, const CString& strName, const CString& strCell)
{
	if (strName.IsEmpty())
		return;
	m_mapCell.SetAt(strName, strCell);
	CString strRef;
	strRef.Format("'%s'!%s", (LPCTSTR)pXL->GetSheetName(), (LPCTSTR)strCell);
	m_mapSheetCell.SetAt(strName, strRef);
	if (m_bKeepCell)
		m_mapKeepCell.SetAt(strName, strCell);
}

void CVelmoOutCalcXL::FinishRange(CXLControl* pXL, const CString& strCell1, const CString& strCell2,
                                  short nColor, short nSize, long bBold, long nAlign, const CString& strName,
                                  BOOL bAlign, BOOL bFont)
{
	if (bAlign)
		pXL->SetHoriAlign(strCell1, strCell2, nAlign);
	if (bFont)
		pXL->SetFonts(strCell1, strCell2, nSize, outcalcxl_detail::kReportFace, nColor, bBold);
	RecordName(pXL, strName, strCell1);
}

void CVelmoOutCalcXL::SetXLNumber(CXLControl* pXL, double dValue, long* pRow, CString strCol1, CString strCol2,
                                  long nRowAdd, short nColor, short nSize, long bBold, long nAlign,
                                  CString strName, long nDecimal)
{
	if (pXL == nullptr)
		return;
	const CString c1 = outcalcxl_detail::CellText(strCol1, *pRow), c2 = outcalcxl_detail::CellText(strCol2, *pRow);
	pXL->SetXL(c1, outcalcxl_detail::FormatValue("%.9f", dValue), 0);
	if (c1 != c2)
		pXL->SetMergeCell(c1, c2);
	FinishRange(pXL, c1, c2, nColor, nSize, bBold, nAlign, strName, TRUE, TRUE);
	SetRangeNumberFormat(pXL, pRow, strCol1, strCol2, 1, nDecimal);
	*pRow += nRowAdd;
}

void CVelmoOutCalcXL::SetXLText(CXLControl* pXL, CString strText, long* pRow, CString strCol1, CString strCol2,
                                long nRowAdd, short nColor, short nSize, long bBold, long nAlign, CString strName,
                                long nDecimal)
{
	if (pXL == nullptr)
		return;
	const CString c1 = outcalcxl_detail::CellText(strCol1, *pRow), c2 = outcalcxl_detail::CellText(strCol2, *pRow);
	pXL->SetXL(c1, strText, 0);
	if (c1 != c2)
		pXL->SetMergeCell(c1, c2);
	// The sheet default font (size 9, automatic colour, regular) is left to
	// the sheet, and alignment 0 to the cell's own.
	const BOOL bFont = !(nSize == 9 && nColor == 0 && bBold == 0);
	FinishRange(pXL, c1, c2, nColor, nSize, bBold, nAlign, strName, nAlign != 0, bFont);
	SetRangeNumberFormat(pXL, pRow, strCol1, strCol2, 1, nDecimal);
	*pRow += nRowAdd;
}

void CVelmoOutCalcXL::SetXLNumberSpan(CXLControl* pXL, double dValue, long* pRow, CString strCol1,
                                      CString strCol2, long nRows, short nColor, short nSize, long bBold,
                                      long nAlign, CString strName, long nDecimal, long bOutline, long nCellColor)
{
	if (pXL == nullptr)
		return;
	WriteSpanCells(pXL, outcalcxl_detail::FormatValue("%.9f", dValue), pRow, strCol1, strCol2, nRows, nColor, nSize,
				   bBold, nAlign, strName, nDecimal, bOutline, nCellColor);
}

void CVelmoOutCalcXL::SetXLTextSpan(CXLControl* pXL, CString strText, long* pRow, CString strCol1,
                                    CString strCol2, long nRows, short nColor, short nSize, long bBold, long nAlign,
                                    CString strName, long nDecimal, long bOutline, long nCellColor)
{
	if (pXL == nullptr)
		return;
	WriteSpanCells(pXL, strText, pRow, strCol1, strCol2, nRows, nColor, nSize, bBold, nAlign, strName, nDecimal,
				   bOutline, nCellColor);
}

void CVelmoOutCalcXL::WriteSpanCells(CXLControl* pXL, const CString& strText, long* pRow, const CString& strCol1,
									 const CString& strCol2, long nRows, short nColor, short nSize, long bBold,
									 long nAlign, const CString& strName, long nDecimal, long bOutline, long nCellColor)
{
	const CString c1 = outcalcxl_detail::CellText(strCol1, nRows > 0 ? *pRow : *pRow - 1);
	const CString c2 = outcalcxl_detail::CellText(strCol2, nRows > 0 ? *pRow + nRows - 1 : *pRow);
	if (!strText.IsEmpty())
	{
		pXL->SetXL(c1, strText, 0);
		pXL->SetMergeCell(c1, c2);
		if (nCellColor != 2)
			pXL->SetCellColor(c1, c2, nCellColor);
	}
	FinishRange(pXL, c1, c2, nColor, nSize, bBold, nAlign, strName, TRUE, TRUE);
	if (bOutline)
		pXL->CellOutLine(c1, c2, 1, 1, 2);
	SetRangeNumberFormat(pXL, pRow, strCol1, strCol2, nRows, nDecimal);
}

void CVelmoOutCalcXL::SetXLNumberLine(CXLControl* pXL, double dValue, long* pRow, CString strCol1,
                                      CString strCol2, long nRowAdd, short nColor, short nSize, long bBold,
                                      long nAlign, CString strName, long nDecimal)
{
	if (pXL == nullptr)
		return;
	// No decimals, as printf rounds them (an exact half goes to even).
	WriteLineCells(pXL, outcalcxl_detail::FormatValue("%.lf", dValue), pRow, strCol1, strCol2, nRowAdd, nColor, nSize,
				   bBold, nAlign, strName, nDecimal);
}

void CVelmoOutCalcXL::SetXLTextLine(CXLControl* pXL, CString strText, long* pRow, CString strCol1,
                                    CString strCol2, long nRowAdd, short nColor, short nSize, long bBold,
                                    long nAlign, CString strName, long nDecimal)
{
	if (pXL == nullptr)
		return;
	WriteLineCells(pXL, strText, pRow, strCol1, strCol2, nRowAdd, nColor, nSize, bBold, nAlign, strName, nDecimal);
}

void CVelmoOutCalcXL::WriteLineCells(CXLControl* pXL, const CString& strText, long* pRow, const CString& strCol1,
									 const CString& strCol2, long nRowAdd, short nColor, short nSize, long bBold,
									 long nAlign, const CString& strName, long nDecimal)
{
	const CString c1 = outcalcxl_detail::CellText(strCol1, *pRow), c2 = outcalcxl_detail::CellText(strCol2, *pRow);
	if (!strText.IsEmpty())
	{
		pXL->SetXL(c1, strText, 0);
		pXL->SetMergeCell(c1, c2);
	}
	FinishRange(pXL, c1, c2, nColor, nSize, bBold, nAlign, strName, TRUE, TRUE);
	pXL->CellLine(c1, c2, 4, 1, 2);
	SetRangeNumberFormat(pXL, pRow, strCol1, strCol2, 1, nDecimal);
	*pRow += nRowAdd;
}

CXLControl* CVelmoOutCalcXL::GetPictureBook() const
{
	if (m_pOutCalcStd == nullptr || m_pOutCalcStd->GetVelmoOutExcel() == nullptr)
		return nullptr;
	return m_pOutCalcStd->GetVelmoOutExcel()->m_pPictureXL;
}

void CVelmoOutCalcXL::CopyXLPicture(CXLControl* pXL, CString strPicture, long nRow, CString strCol)
{
	CXLControl* pBook = GetPictureBook();
	if (pXL == nullptr || pBook == nullptr)
		return;
	pXL->CopyPicture(pBook, strPicture, outcalcxl_detail::CellText(strCol, nRow));
}

void CVelmoOutCalcXL::ShowInViewer(CDavaro* pDom)
{
	if (CWmfViewerDlg* pViewer = CXLControl::GetWmfViewer())
		pViewer->InsertDavaro(pDom, CString());
}

// The printed page a picture is laid across: the first 27 columns of the
// sheet, or with the wide flag 40 (a picture sized by rows) or 38 (sized by
// columns), each as wide as the sheet has it.
constexpr long kPageCols = 27;
constexpr long kWidePageColsByRows = 40;
constexpr long kWidePageColsByCols = 38;

// The rows of a printed A4 page that a picture may take (22.5 pt rows,
// below a chapter's title).
constexpr double kPictureRowsPerPage = 30.0;

void CVelmoOutCalcXL::PlaceDrawing(CXLControl* pXL, CDavaro* pDom, long nRow, long nPageCols, BOOL bCenter,
                                   double dLeft, double dWidth, double dHeight)
{
	// Both placements stand on the sheet's own column widths and row heights
	// (a chapter's two-character 14.25 pt columns, a template's own, the
	// check list's one-character 9 pt ones, a column set on its own, a hidden
	// one none): a centred picture sits in the middle of its page's columns,
	// whatever their widths.
	const double dPage = outcalcxl_detail::ColumnsWidth(pXL, 1, nPageCols);
	const double x = bCenter ? (dPage - dWidth) / 2 : dLeft;
	pXL->AddDomWmfAuto(pDom, "", x, outcalcxl_detail::RowTop(pXL, nRow), dWidth, dHeight);
	ShowInViewer(pDom);
}

void CVelmoOutCalcXL::InsertDavaroByRows(CXLControl* pXL, CDavaro* pDom, long* pRow, double dLeft, long nRows,
                                         BOOL bAdvance, BOOL bCenter, BOOL bWide)
{
	if (pXL == nullptr || pDom == nullptr)
		return;
	// On the report tab only when pictures are asked for; the check list
	// always carries its figures.
	if (GetDialogTab() == 0 && !IsDialogPictureBox())
		return;
	// The rows are the picture's whether or not there is anything to show:
	// the writer's layout below them counts on the advance.
	double dx = 0.0, dy = 0.0;
	if (!outcalcxl_detail::DrawingExtent(pDom, dx, dy))
	{
		if (bAdvance)
			*pRow += nRows + 1;
		return;
	}
	// The picture fills the rows it is given, each as high as the sheet has
	// it (a template's 15 pt rows, a chapter's 22.5 pt, a hidden row none),
	// and stands from the top of its first row: the cells below stay clear.
	const double H = outcalcxl_detail::RowsHeight(pXL, *pRow, nRows);
	// It is no wider than its page less the side margin (points) on either
	// side, and not centred it stands the margin from the left of column A:
	// the picture stays within the columns the page prints.
	const long nCols = bWide ? kWidePageColsByRows : kPageCols;
	const double A = outcalcxl_detail::ColumnsWidth(pXL, 1, nCols) - 2 * dLeft;
	if (H <= 0 || A <= 0)
	{
		// Rows all hidden or no page left between the margins: nothing to
		// show, the layout below stays.
		if (bAdvance)
			*pRow += nRows + 1;
		return;
	}
	const double W = H * dx / dy;
	const double W2 = W > A ? A : W;
	pDom->RedrawByScale(W2 / W, 1);
	pDom->SetCalcExtRect();
	PlaceDrawing(pXL, pDom, *pRow, nCols, bCenter, dLeft, W2, H);
	if (bAdvance)
		*pRow += nRows + 1;
}

void CVelmoOutCalcXL::InsertDavaroByCols(CXLControl* pXL, CDavaro* pDom, long* pRow, long nLeftCols,
                                         long nWidthCols, BOOL bAdvance, BOOL bCenter, BOOL bWide)
{
	if (pXL == nullptr || pDom == nullptr)
		return;
	if (!IsDialogPictureBox())
		return;
	double dx = 0.0, dy = 0.0;
	if (!outcalcxl_detail::DrawingExtent(pDom, dx, dy))
		return;
	const double h = pXL->GetCellHeight(1, -1);
	const long nCols = bWide ? kWidePageColsByCols : kPageCols;
	// The picture takes the columns it is given, each as wide as the sheet
	// has it, from the left of its first one: the texts written beside it
	// stay clear.
	double W = outcalcxl_detail::ColumnsWidth(pXL, nLeftCols + 1, nWidthCols);
	if (W <= 0)
		return;
	double H = W * dy / dx;
	// A drawing taller than a printed page at the columns' width (a cross
	// section turned upright) is drawn at a page's height, its width by the
	// same ratio: a page then shows it whole instead of a corner of it.
	const double dPageHeight = kPictureRowsPerPage * h;
	if (H > dPageHeight)
	{
		W *= dPageHeight / H;
		H = dPageHeight;
	}
	// It stands from the top of its row and the row moves past every row it
	// reaches into, each as high as the sheet has it (a template's 15 pt, a
	// chapter's 22.5 pt, a hidden row none): the text below stays clear.
	PlaceDrawing(pXL, pDom, *pRow, nCols, bCenter, outcalcxl_detail::ColumnsWidth(pXL, 1, nLeftCols), W, H);
	if (bAdvance)
		*pRow += outcalcxl_detail::RowsCovered(pXL, *pRow, H);
}

double CVelmoOutCalcXL::InsertDavaroWithin(CXLControl* pXL, CDavaro* pDom, long nRow, long nCols, double dLeft,
                                           double dWidth, double dHeight)
{
	if (pXL == nullptr || pDom == nullptr || !(dWidth > 0) || !(dHeight > 0))
		return 0.0;
	const double A = outcalcxl_detail::ColumnsWidth(pXL, 1, nCols) - 2 * dLeft;
	if (A <= 0)
		return 0.0;
	const double k = dWidth > A ? A / dWidth : 1.0;
	PlaceDrawing(pXL, pDom, nRow, nCols, FALSE, dLeft, dWidth * k, dHeight * k);
	return dHeight * k;
}

long CVelmoOutCalcXL::GetRowsCovered(CXLControl* pXL, long nRow, double dHeight)
{
	return pXL ? outcalcxl_detail::RowsCovered(pXL, nRow, dHeight) : 0;
}

void CVelmoOutCalcXL::SetColumnWidth(CXLControl* pXL, long nFirst, long nLast, long nWidth)
{
	if (pXL == nullptr)
		return;
	pXL->SetCellWidth((int)nFirst, (int)nLast, (double)nWidth);
}

CString CVelmoOutCalcXL::GetCellRef(CString strName)
{
	CString strRef, s;
	if (m_mapCell.Lookup(strName, s))
		strRef = s;
	if (m_bUseSheetRef && m_mapSheetCell.Lookup(strName, s))
		strRef = s;
	if (m_bKeepCell && m_mapKeepCell.Lookup(strName, s))
		strRef = s;
	if (strRef.IsEmpty())
		++m_nUnknownCellRef;
	return strRef;
}

BOOL CVelmoOutCalcXL::HasCellRef(const CString& strName) const
{
	CString s;
	if (m_mapCell.Lookup(strName, s) && !s.IsEmpty())
		return TRUE;
	if (m_bUseSheetRef && m_mapSheetCell.Lookup(strName, s) && !s.IsEmpty())
		return TRUE;
	return m_bKeepCell && m_mapKeepCell.Lookup(strName, s) && !s.IsEmpty();
}

double CVelmoOutCalcXL::GetCellValue(CXLControl* pXL, CString strName)
{
	if (pXL == nullptr)
		return 0;
	const CString strRef = GetCellRef(strName);
	if (strRef.IsEmpty())
		return 0;
	// Foundation's parser: a comma-decimal process locale reads "40.5" alike.
	return atof(pXL->GetXL(strRef));
}

void CVelmoOutCalcXL::ClearCellNames()
{
	m_mapCell.RemoveAll();
	m_mapSheetCell.RemoveAll();
}

void CVelmoOutCalcXL::SetUseSheetRef(long bOn) { m_bUseSheetRef = bOn; }

void CVelmoOutCalcXL::SetKeepCellNames(long bOn) { m_bKeepCell = bOn; }

void CVelmoOutCalcXL::KeepCellRefs()
{
	POSITION pos = m_mapSheetCell.GetStartPosition();
	while (pos != nullptr)
	{
		CString strKey, strValue;
		m_mapSheetCell.GetNextAssoc(pos, strKey, strValue);
		m_mapKeepCell.SetAt(strKey, strValue);
	}
}

void CVelmoOutCalcXL::AddCellAlias(CXLControl* pXL, CString strName, CString strAlias)
{
	CString strCell;
	if (!m_mapCell.Lookup(strName, strCell) || strCell.IsEmpty())
		return;
	m_mapCell.SetAt(strAlias, strCell);
	if (m_bUseSheetRef && pXL != nullptr)
	{
		CString strRef;
		strRef.Format("'%s'!%s", (LPCTSTR)pXL->GetSheetName(), (LPCTSTR)strCell);
		m_mapSheetCell.SetAt(strAlias, strRef);
	}
	if (m_bKeepCell)
		m_mapKeepCell.SetAt(strAlias, strCell);
}

void CVelmoOutCalcXL::SetSheetDefault(CXLControl* pXL, CString strFace, long nColWidth, double dRowHeight,
                                      long nSize)
{
	if (pXL == nullptr)
		return;
	pXL->SetCellWidth(0, 255, (double)nColWidth);
	pXL->SetCellHeight(0, 65535, dRowHeight);
	pXL->SetFonts(0, 0, 65535, 255, nSize, strFace, 1, 0);
	pXL->SetVerAlign(0, 0, 65535, 255, 2);
	pXL->SetNumberFormat(0, 0, 65535, 255, "###0.000");
}
