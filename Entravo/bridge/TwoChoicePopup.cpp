/*
 * Keeps a cell's text and a pair of radios in step: the text is matched to a radio index on
 * opening, DDX_Radio moves that index to and from the controls, and OK turns it back into one of
 * the two texts. The static helpers append ruled lines and the OK and cancel buttons to a dialog
 * template and touch no popup state.
 */
#include "Entravo/bridge/TwoChoicePopup.h"

#include "Entravo/bridge/PopupControls.h"

#include <mfcwnd/DataExchange.h>

CTwoChoicePopup::CTwoChoicePopup(UINT nIDD, CWnd* pParent, UINT nFirstRadio, const char* szFirst,
                                 const char* szSecond, int nOther)
    : CUserDialog(nIDD, pParent), m_nFirstRadio(nFirstRadio), m_szFirst(szFirst), m_szSecond(szSecond),
      m_nOther(nOther)
{
}

void CTwoChoicePopup::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, (int)m_nFirstRadio, m_nRadio);
}

BOOL CTwoChoicePopup::OnInitDialog()
{
	// Must be set before the base call, whose data exchange checks the radio from this index.
	m_nRadio = m_strText == m_szFirst ? 0 : m_strText == m_szSecond ? 1 : m_nOther;
	CUserDialog::OnInitDialog();
	return TRUE;
}

void CTwoChoicePopup::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	const int n = m_nRadio == 0 || m_nRadio == 1 ? m_nRadio : m_nOther;
	if (n == 0)
		m_strText = m_szFirst;
	else if (n == 1)
		m_strText = m_szSecond;
	EndDialog(IDOK);
}

void CTwoChoicePopup::AddRowLines(std::vector<CDlgItemTemplate>& v, int xLeft, int xRight, std::initializer_list<int> ys)
{
	for (int y : ys)
		v.push_back({(UINT)-1, kRuleLineKind, "", xLeft, y, xRight - xLeft, 1, 0});
}

void CTwoChoicePopup::AddColumnLines(std::vector<CDlgItemTemplate>& v, int yTop, int yBottom,
                                     std::initializer_list<int> xs)
{
	for (int x : xs)
		v.push_back({(UINT)-1, kRuleLineKind, "", x, yTop, 1, yBottom - yTop, 0});
}

void CTwoChoicePopup::AddOkCancel(std::vector<CDlgItemTemplate>& v, int x, int y)
{
	v.push_back({IDOK, "DEFPUSHBUTTON", "확 인", x, y, 50, 14, WS_TABSTOP});
	// 57 is the first button's width of 50 plus a gap of 7.
	v.push_back({IDCANCEL, "PUSHBUTTON", "취 소", x + 57, y, 50, 14, WS_TABSTOP});
}
