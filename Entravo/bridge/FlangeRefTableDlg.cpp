/*
 * Shows reference tables filled from the constants of CGirderSectionRefTable; nothing is handed
 * back to the caller. The mode given to the constructor decides the tabs made on opening: three
 * thickness tabs for mode 1, otherwise a single one. Opening and each tab change both go through
 * FillGrid, which rebuilds the one grid from its shape and titles on, then runs a loop over steel
 * grades and span sets that calls back for the value cells.
 */
#include "Entravo/bridge/FlangeRefTableDlg.h"

#include "Entravo/bridge/GirderSectionRefTable.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include "Entravo/framework/GridShape.h"
#include "Entravo/framework/StepControls.h"
#include "Entravo/framework/StepTemplate.h"

#include <initializer_list>

namespace FlangeRefTableParts
{
enum : UINT
{
	IDC_TAB = 13097
};
constexpr COLORREF kCellBk = RGB(225, 250, 250);
constexpr COLORREF kEmptyBk = RGB(255, 242, 200);
// Same order as the first index of the zone tables, since FillGradeRows uses one grade number for
// both name and values.
const char* const kGradeNames[2] = {"SM520C-TMC", "SM570-TMC"};

// A cell of a table's two title rows: its text, merged on to row or column
// nTo (bDown: down the column; -1: not merged).
struct TitleCell
{
	int r;
	int c;
	const char* text;
	int nTo;
	bool bDown;
};

// {0, 2, text, 8, false} merges columns 2 to 8 of row 0, while {0, 0, text, 1, true} merges rows 0
// and 1 of column 0.
void SetTitleCells(CGridCtrl& g, std::initializer_list<TitleCell> cells)
{
	for (const TitleCell& t : cells)
	{
		g.SetTextMatrix(t.r, t.c, t.text);
		if (t.nTo >= 0 && t.bDown)
			g.SetMergeRow(t.r, t.nTo, t.c);
		else if (t.nTo >= 0)
			g.SetMergeCol(t.r, t.c, t.nTo);
	}
}
}
using namespace FlangeRefTableParts;

BEGIN_MESSAGE_MAP(CFlangeRefTableDlg, CDialog)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CFlangeRefTableDlg::OnTabChanged)
END_MESSAGE_MAP()

CFlangeRefTableDlg::CFlangeRefTableDlg(int nMode, CWnd* pParent) : CDialog(IDD, pParent), m_nMode(nMode)
{
	m_Grid.SetDefaultCharacterCount(2);
	AfxRegisterTemplateOnce(IDD, "Rist 기본값 참조표", 460, 200, {{IDC_TAB, "SysTabControl32", "", 7, 7, 446, 14, 0},
		           {IDC_GRID, "MFCGridCtrl", "", 7, 22, 446, 152, 0},
		           {IDOK, "DEFPUSHBUTTON", "닫 기", 396, 180, 57, 14, WS_TABSTOP}});
}

void CFlangeRefTableDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CFlangeRefTableDlg::OnInitDialog()
{
	// The base call runs the data exchange that binds m_ctlTab and m_Grid, so it must come before
	// either is used.
	CDialog::OnInitDialog();
	m_ctlTab.DeleteAllItems();
	if (m_nMode == 0)
		m_ctlTab.InsertItem(0, "구간길이");
	else if (m_nMode == 1)
	{
		m_ctlTab.InsertItem(0, "상부플랜지 두께");
		m_ctlTab.InsertItem(1, "하부플랜지 두께");
		m_ctlTab.InsertItem(2, "복부판 두께");
	}
	else
		m_ctlTab.InsertItem(0, "플랜지 폭원");
	// The tab is chosen before filling because FillZoneTable reads the current tab to pick its
	// thickness table.
	m_ctlTab.SetCurSel(0);
	FillGrid();
	return TRUE;
}

LRESULT CFlangeRefTableDlg::OnTabChanged(WPARAM wParam, LPARAM lParam)
{
	(void)wParam;
	(void)lParam;
	FillGrid();
	return 0;
}

void CFlangeRefTableDlg::FillGrid()
{
	if (m_Grid.GetSafeHwnd() == nullptr)
		return;
	if (m_nMode == 2)
		FillWidthTable();
	else
		FillZoneTable();
	m_Grid.SetRedraw(TRUE, TRUE);
	m_Grid.ExpandToFit();
}

void CFlangeRefTableDlg::PrepareTable(int nCols)
{
	CGridCtrl& g = m_Grid;
	g.ResetAttrib();
	// Twelve rows are 2 title rows plus a block of 5 for each of the 2 grades.
	SetGridShape(g, {.nRows = 12, .nCols = nCols, .nFixedRows = 2, .nFixedCols = 2});
	g.SetRowHeightAll(20);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
	g.SetTextBkColor(kCellBk);
	g.SetEditable(FALSE);
}

void CFlangeRefTableDlg::FillZoneTable()
{
	using T = CGirderSectionRefTable;
	CGridCtrl& g = m_Grid;
	PrepareTable(14);
	g.SetColumnWidthAll(48);
	g.SetColumnWidth(0, 120);
	g.SetColumnWidth(1, 100);
	SetTitleCells(g, {{0, 0, "구분", 1, false},
	                  {0, 2, "중앙경간 (L1/a1)", 8, false},
	                  {0, 9, "측경간  (L2/a2)", 13, false},
	                  {1, 0, "강종", -1, false},
	                  {1, 1, "경간구성", -1, false}});
	// Numbering restarts at the second span group: c = 6 shows 7 in column 8, and c = 7 shows 1 in
	// column 9, matching the merged titles above.
	for (int c = 0; c < T::kZoneColumns; ++c)
	{
		CString s;
		s.Format("%d", c < 7 ? c + 1 : c - 6);
		g.SetTextMatrix(1, 2 + c, s);
	}
	const int nTab = m_ctlTab.GetCurSel();
	const double(*table)[T::kSpanSets][T::kZoneColumns] =
	    m_nMode == 0 ? T::kZoneRatio : nTab == 0 ? T::kUpperFlangeThick : nTab == 1 ? T::kLowerFlangeThick : T::kWebThick;
	FillGradeRows(kGradeNames, [&](int grade, int i, int r) {
		for (int c = 0; c < T::kZoneColumns; ++c)
		{
			// A zero marks a zone without a value: its cell stays blank in the other colour.
			// Ratios show three decimals (0.25 as 0.250), thicknesses none.
			const double v = table[grade][i][c];
			CString s;
			if (v != 0)
				s.Format(m_nMode == 0 ? "%.3f" : "%.0f", v);
			g.SetTextMatrix(r, 2 + c, s);
			g.SetItemBkColour(r, 2 + c, v != 0 ? kCellBk : kEmptyBk);
		}
	});
}

void CFlangeRefTableDlg::FillWidthTable()
{
	using T = CGirderSectionRefTable;
	CGridCtrl& g = m_Grid;
	PrepareTable(4);
	const int widths[] = {150, 200, 100, 100};
	for (int c = 0; c < 4; ++c)
		g.SetColumnWidth(c, widths[c]);
	SetTitleCells(g, {{0, 0, "강종", 1, true},
	                  {0, 1, "경간구성", 1, true},
	                  {0, 2, "플랜지폭 공식 : B=(K a-C)", 3, false},
	                  {1, 2, "K", -1, false},
	                  {1, 3, "C", -1, false}});
	// The width constants run SM570-TMC first.
	const char* const kWidthGrades[2] = {"SM570-TMC", "SM520C-TMC"};
	FillGradeRows(kWidthGrades, [&](int grade, int i, int r) {
		CString k, c;
		k.Format("%g", T::kFlangeK[grade][i]);
		c.Format("%g", T::kFlangeC[grade][i]);
		g.SetTextMatrix(r, 2, k);
		g.SetTextMatrix(r, 3, c);
	});
}

// Calls fillRow(grade, i, r) once per span set, with r the grid row: grade 1, i = 3 gives 2 + 5 +
// 3 = 10. The step of 5 must agree with kSpanSets and with the 12 rows of PrepareTable, and
// szGrades with the grade order of the table the callback reads.
void CFlangeRefTableDlg::FillGradeRows(const char* const szGrades[2],
                                       const std::function<void(int, int, int)>& fillRow)
{
	using T = CGirderSectionRefTable;
	CGridCtrl& g = m_Grid;
	for (int grade = 0; grade < 2; ++grade)
	{
		g.SetTextMatrix(2 + 5 * grade, 0, szGrades[grade]);
		g.SetMergeRow(2 + 5 * grade, 6 + 5 * grade, 0);
		for (int i = 0; i < T::kSpanSets; ++i)
		{
			const int r = 2 + 5 * grade + i;
			g.SetTextMatrix(r, 1, T::kSpanSetNames[i]);
			fillRow(grade, i, r);
		}
	}
}
