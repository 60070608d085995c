/*
 * Shows the advisable girder depth for the longest span and lets the user type a height. SetBridge
 * has to be called before the dialog opens, or the range line stays blank. The height travels as
 * text: OnInitDialog reads it from m_strText and OnOK writes it back there. The range is only
 * shown, and OnOK does not compare the height with it.
 */
#include "Entravo/bridge/SectionRangeDlg.h"

#include "Entravo/bridge/GirderSectionRefTable.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>
#include <cstdlib>

namespace SectionRangeParts
{
enum : UINT
{
	IDC_EDIT_HEIGHT = 13902,
	IDC_STATIC_RANGE = 13283
};
}
using namespace SectionRangeParts;

CSectionRangeDlg::CSectionRangeDlg(CWnd* pParent) : CUserDialog(IDD, pParent)
{
	AfxRegisterTemplateOnce(IDD, "적정 단면 범위", 260, 70, {{IDC_STATIC_RANGE, "LTEXT", "", 7, 7, 246, 12, 0},
		           {(UINT)-1, "LTEXT", "설정높이 :", 7, 28, 45, 10, 0},
		           {IDC_EDIT_HEIGHT, "EDITTEXT", "", 55, 26, 60, 12, WS_TABSTOP},
		           {(UINT)-1, "LTEXT", "mm", 120, 28, 20, 10, 0},
		           {IDOK, "DEFPUSHBUTTON", "설 정", 140, 50, 55, 14, WS_TABSTOP},
		           {IDCANCEL, "PUSHBUTTON", "취 소", 198, 50, 55, 14, WS_TABSTOP}});
}

CString CSectionRangeDlg::MakeRangeText() const
{
	CString s;
	if (m_pBridge == nullptr)
		return s;
	// Keeps the number of spans read from m_dLengthJigan between 1 and kMaxJigan. The lengths are
	// in millimetres, hence the division: 50000 gives L = 50 and, for SM520, "3.125 m ~ 2.273 m",
	// the deeper limit first.
	const long n = std::clamp(m_pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	const double L = CGirderSectionRefTable().GetMaxRounded(n, m_pBridge->m_dLengthJigan) / 1000.0;
	if (m_bSM520)
		s.Format("SM 520C-TMC : L/16 ~ L/22 = %.3f/16 ~ %.3f/22 = %.3f m ~ %.3f m", L, L, L / 16, L / 22);
	else
		s.Format("SM 570-TMC : L/16 ~ L/25 = %.3f/16 ~ %.3f/25 = %.3f m ~ %.3f m", L, L, L / 16, L / 25);
	return s;
}

void CSectionRangeDlg::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Text(pDX, IDC_EDIT_HEIGHT, m_dHeight);
	DDX_Text(pDX, IDC_STATIC_RANGE, m_strRange);
}

BOOL CSectionRangeDlg::OnInitDialog()
{
	// Both members are filled before the base call, whose data exchange copies them into the
	// controls.
	m_strRange = MakeRangeText();
	m_dHeight = std::atof(m_strText);
	CUserDialog::OnInitDialog();
	return TRUE;
}

void CSectionRangeDlg::OnOK()
{
	// Fails when the edit does not hold a number; the dialog then stays open and m_strText is
	// untouched.
	if (!UpdateData(TRUE))
		return;
	// %g drops trailing zeros, so 2500.0 goes back to the cell as "2500".
	m_strText.Format("%g", m_dHeight);
	EndDialog(IDOK);
}
