/*
 * Shows the project's steel bolt table as a grid and writes typed values back to it. Grid row j +
 * 2 holds bolt record j, with two heading rows above the records and three formula rows below;
 * loading, saving and the range check all use that offset. SetDataInit lays the grid out through
 * SetGridTitle and then fills in the numbers, and SetDataSave reads them back only while the grid
 * still has that shape. An edited number passes a range check before the base page handles it.
 */
#include "Entravo/design/DesignBoltPage.h"

#include "Entravo/design/DesignGridPageBase.h"

#include "Entravo/framework/GridLook.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>

namespace DesignBoltColumns
{
// N in the table, kN on the page.
constexpr double kBoltForceFactor = 1000.0;

struct BoltColumn
{
	const char* pszHeading;
	int nWidth;
};
// The index is the grid column, so the order must agree with kItems, kRanges and the column
// numbers written out in SetDataSave.
const BoltColumn kDesignBoltColumns[CDesignBoltPage::kCols] = {
    {"규격", 70},
    {"볼트\n등급", 40},
    {"나사\n호칭", 40},
    {"허용력\n1볼트\n마찰면\n(kN)", 60},
    {"최소\n간격", 40},
    {"최대\n간격", 40},
    {"전단면\n최소\n연단거리", 60},
    {"압연면\n최소\n연단거리", 60},
    {"볼트홀\n여유치", 50},
    {"기본", 60},
    {"길이당\n중량\n(kg/mm)", 60},
    {"너트", 60},
    {"와셔", 60},
    {"추가\n길이\n(mm)", 40},
};
// Columns 4 to 13 show these items of the table's own texts.
const BOLT_DATA_ID kItems[10] = {BOLT_CENTER_SPACE_MIN, BOLT_CENTER_SPACE_MAX, BOLT_SHEAR_FACE_DISTANCE_MIN,
                                 BOLT_STRESS_FACE_DISTANCE_MIN, BOLT_HOLE_MARGIN, BOLT_BASE_WEIGHT,
                                 BOLT_LENGTH_PER_WEIGHT, BOLT_NUT_WEIGHT, BOLT_WASHER_WEIGHT, BOLT_LENGTH};
const char* const kFormula[CDesignBoltPage::kFormulaRows] = {
    "              HTB : 기본 + 길이당중량 × 볼트길이 + 너트 + 2ea × 와셔",
    "              TSB : 기본 + 길이당중량 × 볼트길이 + 너트 + 1ea × 와셔",
    "              볼트길이 산정식 : 모재두께 + 이음판두께 × 2면 + 추가길이",
};
constexpr int kBoltCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kBoltLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

bool IsButtonGrade(const CString& sGrade) { return sGrade.Find("13") >= 0; }
}
using namespace DesignBoltColumns;

BEGIN_MESSAGE_MAP(CDesignBoltPage, CDesignTablePage)
ON_NOTIFY(GVN_BUTTON_PRESSED, IDC_GRID, &CDesignBoltPage::OnCatalogue)
END_MESSAGE_MAP()

CDesignBoltPage::CDesignBoltPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 273)
{
}

// Builds everything except the numbers: layout, headings, the three text columns and the formula
// rows. With no window or an empty table it returns before touching the grid.
void CDesignBoltPage::SetGridTitle()
{
	const CSteelBolt* pBolt = m_pDataManage->GetSteelBolt();
	const long n = pBolt->GetSize();
	if (!HasWindow() || n < 1)
		return;
	m_Grid.ResetAttrib(TRUE);
	SetTableGridLook(m_Grid, TRUE);
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.EnableTitleTips(FALSE);
	m_Grid.SetTextBkColor(kEditableBk);
	m_Grid.SetRowCount((int)n + kHeadingRows + kFormulaRows);
	m_Grid.SetColumnCount(kCols);
	m_Grid.SetFixedRowCount(kHeadingRows);
	m_Grid.SetFixedColumnCount(0);
	// The common height comes first, since setting it later would flatten the taller heading row.
	m_Grid.SetRowHeightAll(20);
	m_Grid.SetRowHeight(1, 60);
	m_Grid.SetColumnWidthAll(40);
	for (int c = 0; c < kCols; ++c)
		m_Grid.SetColumnWidth(c, kDesignBoltColumns[c].nWidth);

	// The group headings span columns 0 to 3, 4 to 8 and 9 to 13, which together cover all 14
	// columns.
	m_Grid.SetMergeCol(0, 0, 3, TRUE);
	m_Grid.SetMergeCol(0, 4, 8, TRUE);
	m_Grid.SetMergeCol(0, 9, 13, TRUE);
	m_Grid.SetTextMatrix(0, 0, "볼트제원", kBoltCenter);
	m_Grid.SetTextMatrix(0, 4, "볼트 및 배치 관련 간격 (mm)", kBoltCenter);
	m_Grid.SetTextMatrix(0, 9, "볼트 중량 (kg)", kBoltCenter);
	for (int c = 0; c < kCols; ++c)
	{
		m_Grid.SetTextMatrix(1, c, kDesignBoltColumns[c].pszHeading);
		m_Grid.SetItemFormat(1, c, DT_GRID_MULTILINE_HEADING);
	}

	for (long j = 0; j < n; ++j)
	{
		const int r = (int)j + kHeadingRows;
		m_Grid.SetTextMatrix(r, 0, pBolt->GetStringData(j, BOLT_STANDARD));
		m_Grid.SetTextMatrix(r, 1, pBolt->GetStringData(j, BOLT_GRADE));
		m_Grid.SetTextMatrix(r, 2, pBolt->GetStringData(j, BOLT_SIZE));
		m_Grid.SetCellFixType(r, 0, GVFT_LABEL);
		m_Grid.SetCellFixType(r, 2, GVFT_LABEL);
		// Button grades are left out here because MergeRuns gives their cells the button type.
		if (!IsButtonGrade(pBolt->GetStringData(j, BOLT_GRADE)))
			m_Grid.SetCellFixType(r, 1, GVFT_LABEL);
	}
	// Must follow the loop that sets the record texts, because the runs are found by comparing
	// what the grid holds.
	MergeRuns(0, n);
	MergeRuns(1, n);
	SetFormulaRows(n);
}

// Each run of equal texts down the record rows becomes one cell; every row
// of a grade run whose grade contains "13" is a button (the catalogue).
void CDesignBoltPage::MergeRuns(int nCol, long nRecords)
{
	const int nFirst = kHeadingRows;
	const int nLast = (int)nRecords + kHeadingRows - 1;
	int nStart = nFirst;
	// Goes one row past the last record so that the final run is closed too. With grades A, A, B
	// in rows 2 to 4, r = 4 merges rows 2 and 3, and r = 5 closes the single row 4 without a
	// merge.
	for (int r = nFirst + 1; r <= nLast + 1; ++r)
	{
		// The bound is tested first, so the formula row below the records is never compared with a
		// run or joined to it.
		if (r <= nLast && m_Grid.GetTextMatrix(r, nCol) == m_Grid.GetTextMatrix(nStart, nCol))
			continue;
		if (r - 1 > nStart)
			m_Grid.SetMergeRow(nStart, r - 1, nCol, TRUE);
		if (nCol == 1 && IsButtonGrade(m_Grid.GetTextMatrix(nStart, nCol)))
			for (int k = nStart; k < r; ++k)
				m_Grid.SetCellType(k, nCol, GVET_BUTTON);
		nStart = r;
	}
}

void CDesignBoltPage::SetFormulaRows(long nRecords)
{
	const int nFirst = (int)nRecords + kHeadingRows;
	// Columns 0 to 2 of the three rows make one cell.
	for (int k = 0; k < kFormulaRows; ++k)
		m_Grid.SetMergeCol(nFirst + k, 0, 2, TRUE);
	m_Grid.SetMergeRow(nFirst, nFirst + kFormulaRows - 1, 0, TRUE);
	m_Grid.SetTextMatrix(nFirst, 0, "단위중량 산식 (kgf/ea)", kBoltCenter);
	for (int k = 0; k < kFormulaRows; ++k)
	{
		const int r = nFirst + k;
		m_Grid.SetMergeCol(r, 3, kCols - 1, TRUE);
		for (int c = 0; c <= 2; ++c)
			m_Grid.SetCellFixType(r, c, GVFT_LABEL);
		m_Grid.SetTextMatrix(r, 3, kFormula[k], kBoltLeft);
		// Adds the read-only bit to the state the cell already has instead of replacing it.
		for (int c = 3; c < kCols; ++c)
			m_Grid.SetItemState(r, c, m_Grid.GetItemState(r, c) | GVIS_READONLY);
	}
}

void CDesignBoltPage::SetDataInit()
{
	SetGridTitle();
	const CSteelBolt* pBolt = m_pDataManage->GetSteelBolt();
	const long n = pBolt->GetSize();
	// SetGridTitle returns nothing to tell that it stopped early, so its test is repeated before
	// any cell is filled.
	if (!HasWindow() || n < 1)
		return;
	for (long j = 0; j < n; ++j)
	{
		const int r = (int)j + kHeadingRows;
		// 54000 N is shown as 54; SetDataSave multiplies by the same factor.
		m_Grid.SetTextMatrix(r, 3, "%g", pBolt->GetForceAllow(j) / kBoltForceFactor);
		for (int k = 0; k < 10; ++k)
			m_Grid.SetTextMatrix(r, 4 + k, pBolt->GetStringData(j, kItems[k]));
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignBoltPage::SetDataSave()
{
	CSteelBolt* pBolt = m_pDataManage->GetSteelBolt();
	const long n = pBolt->GetSize();
	// Ten records need exactly 15 rows. A grid not yet laid out, or laid out for another record
	// count, is left unread, as its rows would not match the records.
	if (m_Grid.GetColumnCount() < kCols || m_Grid.GetRowCount() != n + kHeadingRows + kFormulaRows)
		return;
	for (long j = 0; j < n; ++j)
	{
		const int r = (int)j + kHeadingRows;
		pBolt->SetForceAllow(j, m_Grid.GetTextMatrixDouble(r, 3) * kBoltForceFactor);
		pBolt->SetCenterSpaceMin(j, m_Grid.GetTextMatrixDouble(r, 4));
		pBolt->SetCenterSpaceMax(j, m_Grid.GetTextMatrixDouble(r, 5));
		pBolt->SetShearFaceDistanceMin(j, m_Grid.GetTextMatrixDouble(r, 6));
		pBolt->SetStressFaceDistanceMin(j, m_Grid.GetTextMatrixDouble(r, 7));
		pBolt->SetHoleMargin(j, m_Grid.GetTextMatrixDouble(r, 8));
		pBolt->SetBaseWeight(j, m_Grid.GetTextMatrixDouble(r, 9));
		pBolt->SetLengthPerWeight(j, m_Grid.GetTextMatrixDouble(r, 10));
		pBolt->SetNutWeight(j, m_Grid.GetTextMatrixDouble(r, 11));
		pBolt->SetWasherWeight(j, m_Grid.GetTextMatrixDouble(r, 12));
		pBolt->SetLength(j, m_Grid.GetTextMatrixDouble(r, 13));
	}
}

void CDesignBoltPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	// Ranges of the typed bolt values: an allowable force or a spacing of 0
	// would let any bolt group pass or close up; such values, negative ones
	// and texts are refused and the table's value shown again.
	struct Range
	{
		double dMin, dMax;
		const char* szTitle;
		const char* szUnit;
	};
	// Indexed by grid column; a dMax of 0 marks the text columns, which have no range to check.
	static const Range kRanges[kCols] = {
	    {0, 0, "", ""},
	    {0, 0, "", ""},
	    {0, 0, "", ""},
	    {1, 1000, "허용력 (1볼트 마찰면)", "kN"},
	    {10, 500, "최소 간격", "mm"},
	    {10, 1000, "최대 간격", "mm"},
	    {5, 300, "전단면 최소 연단거리", "mm"},
	    {5, 300, "압연면 최소 연단거리", "mm"},
	    {0, 10, "볼트홀 여유치", "mm"},
	    {0, 10, "볼트 중량", "kg"},
	    {0, 10, "볼트 중량", "kg"},
	    {0, 10, "볼트 중량", "kg"},
	    {0, 10, "볼트 중량", "kg"},
	    {0, 100, "볼트 길이", "mm"},
	};
	// The cell the grid reports changed, wherever its focus has gone since.
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid, TRUE);
	CSteelBolt* pBolt = m_pDataManage->GetSteelBolt();
	const long j = cell.row - kHeadingRows;
	// Heading rows give a negative j and formula rows a j at or past the table size, so both skip
	// the check and go straight to the base handler.
	if (j >= 0 && j < pBolt->GetSize() && cell.col >= 3 && cell.col < kCols && kRanges[cell.col].dMax > 0)
	{
		const Range& r = kRanges[cell.col];
		const CString sRefused = CDesignGridPageBase::RefusedNumberMessage(
		    pBolt->GetStringData(j, BOLT_GRADE) + " " + pBolt->GetStringData(j, BOLT_SIZE) + " " + r.szTitle,
		    m_Grid.GetTextMatrix(cell.row, cell.col), r.dMin, r.dMax, r.szUnit);
		// Returning here keeps a refused value from reaching the base handler, which would save
		// it.
		if (CDesignGridPageBase::RefuseAndRefill(sRefused, *this))
			return;
	}
	CDesignTablePage::OnCellChangedData(pNotifyStruct, pResult);
}

void CDesignBoltPage::OnCatalogue(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	(void)pNotifyStruct;
	(void)pResult;
	// Sent, not posted: the main window opens the catalogue at once.
	if (CWnd* pMain = AfxGetMainWnd())
		pMain->SendMessage(WM_COMMAND, ID_MANUAL_BOLT, 0);
}

void CDesignBoltPage::ResetTable() { m_pDataManage->GetSteelBolt()->SetDataInit(); }
