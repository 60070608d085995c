/*
 * Shows a table of joint models from one constant text array, which also supplies the numbers
 * handed back. Opening looks up m_strModel in that array, fills the grid and marks the row found;
 * selecting a cell moves the mark and copies the row into the public members, and OK copies once
 * more. The members thus change while the dialog is still open, and Cancel does not restore them,
 * so they count only after IDOK.
 */
#include "Entravo/bridge/ExpJointJewonDlg.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <cstdlib>
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/GridShape.h"
#include "Entravo/framework/StepControls.h"
#include "Entravo/framework/StepTemplate.h"

namespace ExpJointJewonParts
{
// The grid's notification of a cell selection.
constexpr int kCellSelected = 1129;
constexpr COLORREF kChosenBk = RGB(240, 250, 255);
constexpr COLORREF kOtherBk = RGB(255, 242, 200);
constexpr UINT kChosenState = 0x20;
}
using namespace ExpJointJewonParts;

// Column order matters: ReadRow copies columns 1 to 6 by position into the member doubles, parsing
// these same texts, so they must stay plain numbers such as "27.5".
const char* const CExpJointJewonDlg::kCatalogue[kModels][7] = {
    {"UCF-50S", "50", "300", "230", "30", "55", "80"},
    {"UCF-75S", "75", "310", "230", "27.5", "65", "102.5"},
    {"UCF-80S", "80", "310", "230", "30", "70", "110"},
    {"UCF-100S", "100", "330", "230", "30", "80", "130"},
    {"UCF-120S", "120", "330", "250", "30", "90", "150"},
    {"UCF-150S", "150", "350", "250", "30", "105", "180"},
    {"UCF-200S", "200", "380", "350", "30", "130", "230"},
    {"UCF-250S", "250", "400", "350", "60", "185", "310"},
    {"UCF-300S", "300", "430", "350", "60", "210", "360"},
    {"UCF-350S", "350", "455", "350", "60", "235", "410"},
    {"UCF-400S", "400", "485", "350", "60", "260", "460"},
    {"UCF-450S", "450", "505", "350", "60", "285", "510"},
    {"UCF-500S", "500", "525", "350", "60", "310", "560"},
    {"UCF-550S", "550", "550", "350", "75", "350", "625"},
    {"UCF-570S", "570", "570", "350", "100", "400", "700"},
    {"MC-2G", "20", "250", "150", "50", "60", "70"},
    {"MC-4G", "40", "250", "150", "80", "100", "120"},
    {"MC-6G", "60", "250", "150", "80", "110", "140"},
    {"URJ 50", "50", "200", "200", "25", "50", "75"},
    {"URJ 80", "85", "250", "220", "40", "85", "120"},
    {"URJ 100", "95", "250", "220", "50", "95", "150"},
    {"URJ 160", "170", "400", "330", "80", "170", "240"},
    {"MC-30", "30", "320", "250", "45", "60", "75"},
    {"MC-50", "50", "315", "250", "45", "70", "95"},
    {"MC-60", "60", "332.5", "250", "55", "85", "115"},
    {"MC-80", "80", "343", "250", "74", "114", "154"},
};

BEGIN_MESSAGE_MAP(CExpJointJewonDlg, CGridPopupDlg)
ON_NOTIFY(kCellSelected, IDC_GRID, &CExpJointJewonDlg::OnCellSelected)
END_MESSAGE_MAP()

CExpJointJewonDlg::CExpJointJewonDlg(CWnd* pParent) : CGridPopupDlg(IDD, pParent, IDC_GRID)
{
	AfxRegisterTemplateOnce(IDD, "신축이음 제원", 374, 252, {{IDC_GRID, "MFCGridCtrl", "", 7, 7, 360, 220, WS_TABSTOP},
		           {IDOK, "DEFPUSHBUTTON", "확인", 250, 232, 55, 14, WS_TABSTOP},
		           {IDCANCEL, "PUSHBUTTON", "취소", 312, 232, 55, 14, WS_TABSTOP}});
}

BOOL CExpJointJewonDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	SetWindowText(m_strCaption);
	// An empty or unknown model name falls back to row 0, the first model.
	m_nRow = 0;
	for (int i = 0; i < kModels; ++i)
		if (m_strModel == kCatalogue[i][0])
		{
			m_nRow = i;
			break;
		}
	CGridCtrl& g = m_Grid;
	g.SetDefaultCharacterCount(2);
	SetTableGridLook(g, FALSE);
	g.EnableReturnPass(TRUE, TRUE);
	// Two title rows stand above the models, so catalogue index i is grid row i + 2: "UCF-80S",
	// index 2, is in row 4.
	SetGridShape(g, {.nRows = kModels + 2, .nCols = 7, .nFixedRows = 2, .nFixedCols = 1});
	SetGridColumnWidths(g, 70, {90, 100});
	g.SetTextMatrix(0, 0, "모델명");
	g.SetMergeRow(0, 1, 0);
	g.SetTextMatrix(0, 1, "최대허용신축량");
	g.SetMergeRow(0, 1, 1);
	SetJointColumnTitles(g);
	for (int r = 0; r < kModels; ++r)
		for (int c = 0; c < 7; ++c)
		{
			g.SetTextMatrix(r + 2, c, kCatalogue[r][c]);
			g.SetItemState(r + 2, c, GVIS_READONLY);
		}
	g.ExpandColumnsToFit();
	Highlight((int)m_nRow + 2);
	ReadRow();
	return TRUE;
}

void CExpJointJewonDlg::SetJointColumnTitles(CGridCtrl& g)
{
	g.SetTextMatrix(0, 2, "BLOCK OUT");
	g.SetMergeCol(0, 2, 3);
	g.SetTextMatrix(1, 2, "폭");
	g.SetTextMatrix(1, 3, "높이");
	g.SetTextMatrix(0, 4, "유간");
	g.SetMergeCol(0, 4, 6);
	g.SetTextMatrix(1, 4, "최소");
	g.SetTextMatrix(1, 5, "평균");
	g.SetTextMatrix(1, 6, "최대");
}

void CExpJointJewonDlg::Highlight(int nRow)
{
	// Every model row is set again, so the row marked before needs no separate record; column 0,
	// the fixed names, keeps its look.
	for (int r = 2; r < m_Grid.GetRowCount(); ++r)
		for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
		{
			m_Grid.SetItemState(r, c, r == nRow ? kChosenState : GVIS_READONLY);
			m_Grid.SetItemBkColour(r, c, r == nRow ? kChosenBk : kOtherBk);
		}
	m_Grid.Invalidate();
}

void CExpJointJewonDlg::ReadRow()
{
	// With the focus on no model row, the remembered row is used instead. m_nRow counts from the
	// first model, so 4 gives grid row 6.
	int r = m_Grid.GetFocusCell().row;
	if (r < 2)
		r = (int)m_nRow + 2;
	if (r < 2 || r >= m_Grid.GetRowCount())
		return;
	m_strModel = m_Grid.GetTextMatrix(r, 0);
	// The pointers follow the columns: "MC-60" yields 60, 332.5, 250, 55, 85 and 115.
	double* v[] = {&m_dMoveAllow, &m_dBlockOutWidth, &m_dBlockOutHeight, &m_dGapMin, &m_dGapMean, &m_dGapMax};
	for (int c = 1; c <= 6; ++c)
		*v[c - 1] = std::atof(m_Grid.GetTextMatrix(r, c));
}

void CExpJointJewonDlg::OnCellSelected(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	const int r = NotifiedCell(pNotifyStruct, m_Grid).row;
	// A selection in the title rows leaves the present choice as it is.
	if (r < 2)
		return;
	Highlight(r);
	ReadRow();
	m_nRow = r - 2;
}

void CExpJointJewonDlg::OnOK()
{
	ReadRow();
	CDialog::OnOK();
}
