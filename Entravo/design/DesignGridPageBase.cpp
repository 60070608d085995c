/*
 * Carries what the one-grid settings pages share: binding and anchoring the grid, laying out its
 * shape and headings, and answering finished edits. An edit reaches OnCellChangedData, which lets
 * the derived page store its cells and show them again. The refusal helpers work as a pair:
 * RefusedNumberMessage gives an empty string for an acceptable number, and RefuseAndRefill or
 * RefuseAndRestore does nothing but return FALSE for an empty string, so its result can be passed
 * straight on.
 */
#include "Entravo/design/DesignGridPageBase.h"

#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

BEGIN_MESSAGE_MAP(CDesignGridPageBase, TStackedPage)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDesignGridPageBase::OnCellChangedData)
END_MESSAGE_MAP()

CDesignGridPageBase::CDesignGridPageBase(UINT nIDD, CDataManage* pData, CWnd* pDialog)
    : TStackedPage(nIDD, nullptr), m_pData(pData), m_pDialog(pDialog)
{
}

void CDesignGridPageBase::DoDataExchange(CDataExchange* pDX)
{
	TStackedPage::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CDesignGridPageBase::ResetGridShape(int nRows, int nCols, int nFixedCols)
{
	if (!HasGrid())
		return FALSE;
	m_Grid.ResetAttrib();
	m_Grid.SetRowCount(nRows);
	m_Grid.SetColumnCount(nCols);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(nFixedCols);
	return TRUE;
}

void CDesignGridPageBase::SetHeadTitles(const char* const* pszTitles, const int* pnWidths, int nCols)
{
	std::vector<XVGRIDTITLE> titles((size_t)nCols);
	for (int c = 0; c < nCols; ++c)
	{
		titles[(size_t)c].szTitle = pszTitles[c];
		titles[(size_t)c].nWidth = pnWidths[c];
	}
	InputXvGridTitle(&m_Grid, titles.data(), nCols, 0, TRUE);
}

void CDesignGridPageBase::OnPreInitDialog() { SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT); }

void CDesignGridPageBase::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	if (result != nullptr)
		*result = 0;
	// Saving goes first; a refill before it would overwrite the typed text with the old stored
	// value.
	SetDataSave();
	SetDataInit();
}

BOOL CDesignGridPageBase::PreTranslateMessage(MSG* pMsg)
{
	if (HasGrid() && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK))
	{
		// The grid has not handled this click yet, so this is the cell that had the focus before
		// it.
		const CCellID cell = m_Grid.GetFocusCell();
		if (cell.IsValid())
			FillDropDown(cell.row, cell.col);
	}
	if (HasGrid() && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return TStackedPage::PreTranslateMessage(pMsg);
}

BOOL CDesignGridPageBase::RefuseAndRefill(const CString& sRefused, TStackedPage& page)
{
	if (sRefused.IsEmpty())
		return FALSE;
	AfxMessageBox(sRefused, MB_ICONWARNING);
	page.SetDataInit();
	return TRUE;
}

BOOL CDesignGridPageBase::RefuseAndRestore(const CString& sRefused, CGridCtrl& grid, int nRow, int nCol,
                                           const char* szFormat, double dStored)
{
	if (sRefused.IsEmpty())
		return FALSE;
	AfxMessageBox(sRefused, MB_ICONWARNING);
	// Only the refused cell is rewritten, unlike RefuseAndRefill, so the other cells keep what
	// they show.
	grid.SetTextMatrix(nRow, nCol, szFormat, dStored);
	grid.SetRedraw(TRUE, TRUE);
	return TRUE;
}

CString CDesignGridPageBase::RefusedNumberMessage(const CString& sTitle, const CString& sTyped, double dMin, double dMax,
                                                  const char* szUnit)
{
	CString sRange;
	sRange.Format("%g ~ %g", dMin, dMax);
	if (szUnit != nullptr && szUnit[0] != '\0')
		sRange += CString(" ") + szUnit;
	// Trim changes the string it is called on; the copy leaves sTyped as entered for the message.
	CString sTrimmed = sTyped;
	const std::string s = sTrimmed.Trim().GetString();
	char* pEnd = nullptr;
	const double d = std::strtod(s.c_str(), &pEnd);
	// The whole text must be one finite number: "12a" stops strtod at the "a", "abc" leaves pEnd
	// at the start, and "1e999" overflows to infinity; all three are refused.
	if (s.empty() || pEnd == s.c_str() || *pEnd != '\0' || !std::isfinite(d))
		return sTitle + " : \"" + sTyped + "\" 은(는) 숫자가 아닙니다.\n" + sRange + " 범위의 값을 입력하십시오.";
	// Both limits are allowed: with a range of 10 to 100, 10 passes and 9.9 is refused.
	if (d < dMin || d > dMax)
		return sTitle + " : " + sTyped + " 은(는) 입력 범위를 벗어났습니다.\n" + sRange + " 범위의 값을 입력하십시오.";
	return CString();
}
