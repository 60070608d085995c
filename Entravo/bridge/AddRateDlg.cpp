/*
 * Runs a popup that edits one surcharge record, either by bar diameter or by main against other
 * bars. The two edit boxes hold per cent while the record holds factors; AddRatePercent and
 * AddRateFactor convert between them. SetDataInit carries the record to the screen on opening and
 * after the default button, and OnOK carries the input back once both rates pass its check.
 * Changes stay in the dialog's own copy of the record.
 */
#include "Entravo/bridge/AddRateDlg.h"

#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <cmath>
#include <cstdlib>

namespace AddRateDlgParts
{
enum : UINT
{
	IDC_COMBO_ADDRATE_DIA = 14072,
	IDC_STATIC_ADDRATE_FIRST = 13227,
	IDC_STATIC_ADDRATE_SECOND = 13226,
	IDC_EDIT_ADDRATE_FIRST = 13914,
	IDC_EDIT_ADDRATE_SECOND = 13913,
	IDC_BUTTON_ADDRATE_DEFAULT = 14232
};
// The bar sizes of the threshold (mm).
constexpr int kAddRateDias[] = {10, 13, 16, 19, 22, 25, 29, 32, 35};

// The record keeps a rate as a factor on the quantity (1.03); the popup
// shows and takes it in per cent beside its "%" label (3). A record that
// holds no factor yet (0) shows no surcharge.
double AddRatePercent(double dFactor)
{
	// The rounding to six decimals removes the binary remainder: 1.03 - 1.0 times 100 is slightly
	// more than 3, and the edit box should show 3.
	return dFactor > 0 ? std::round((dFactor - 1.0) * 100.0 * 1e6) / 1e6 : 0.0;
}
double AddRateFactor(double dPercent) { return 1.0 + dPercent / 100.0; }
// A bar text ends in its diameter ("D19" -> 19); 0 when there is none.
int AddRateDiaOfText(const CString& s)
{
	if (s.IsEmpty())
		return 0;
	// Only the last two characters count, which suits the two-digit sizes offered here. Text that
	// is not a number gives 0.
	return std::atoi((LPCTSTR)s.Right(2));
}
}
using namespace AddRateDlgParts;

BEGIN_MESSAGE_MAP(CAddRateDlg, CDialog)
ON_CBN_SELCHANGE(IDC_COMBO_ADDRATE_DIA, &CAddRateDlg::OnSelChangeDia)
ON_BN_CLICKED(IDC_BUTTON_ADDRATE_DEFAULT, &CAddRateDlg::OnButtonDefault)
END_MESSAGE_MAP()

CAddRateDlg::CAddRateDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
	// Opened without a record the dialog shows the rates by diameter.
	m_AddRate.SetDataDefault();
	AfxRegisterTemplateOnce(IDD, "할증률설정", 230, 96, {{(UINT)-1, "GROUPBOX", "설  정", 7, 7, 216, 62, 0},
	           {IDC_COMBO_ADDRATE_DIA, "COMBOBOX", "", 15, 22, 40, 100, CBS_DROPDOWN | WS_TABSTOP},
	           {IDC_STATIC_ADDRATE_FIRST, "LTEXT", "이하이면", 60, 24, 48, 10, 0},
	           {(UINT)-1, "LTEXT", "할증률을 ", 110, 24, 34, 10, 0},
	           {IDC_EDIT_ADDRATE_FIRST, "EDITTEXT", "", 146, 22, 34, 12, WS_TABSTOP},
	           {(UINT)-1, "LTEXT", "% 로 설정", 184, 24, 36, 10, 0},
	           {IDC_STATIC_ADDRATE_SECOND, "LTEXT", "초과이면", 60, 46, 48, 10, 0},
	           {(UINT)-1, "LTEXT", "할증률을 ", 110, 46, 34, 10, 0},
	           {IDC_EDIT_ADDRATE_SECOND, "EDITTEXT", "", 146, 44, 34, 12, WS_TABSTOP},
	           {(UINT)-1, "LTEXT", "% 로 설정", 184, 46, 36, 10, 0},
	           {IDC_BUTTON_ADDRATE_DEFAULT, "PUSHBUTTON", "기본값", 7, 75, 50, 14, WS_TABSTOP},
	           {IDOK, "DEFPUSHBUTTON", "확인", 119, 75, 50, 14, WS_TABSTOP},
	           {IDCANCEL, "PUSHBUTTON", "취소", 173, 75, 50, 14, WS_TABSTOP}});
}

void CAddRateDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Text(pDX, IDC_EDIT_ADDRATE_FIRST, m_dRate1);
	DDX_Text(pDX, IDC_EDIT_ADDRATE_SECOND, m_dRate2);
}

BOOL CAddRateDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	// Steel at or above kFyHighStrength lists its bars as H10 to H35, weaker steel as D10 to D35.
	// The letter does not affect the threshold, which is taken from the digits.
	const char* szKind = m_AddRate.m_dFyBase >= CAddRate::kFyHighStrength ? "H" : "D";
	m_sArrDia.RemoveAll();
	auto* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_ADDRATE_DIA));
	pCombo->ResetContent();
	for (int nDia : kAddRateDias)
	{
		CString s;
		s.Format("%s%d", szKind, nDia);
		m_sArrDia.Add(s);
		pCombo->AddString(s);
	}
	pCombo->SetCurSel(0);
	SetDataInit();
	return TRUE;
}

// Shows the record in the layout of its mode. It overwrites both edit boxes, so input that OnOK
// has not yet stored is lost.
void CAddRateDlg::SetDataInit()
{
	UpdateData(TRUE);
	auto* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_ADDRATE_DIA));
	if (m_AddRate.m_nType == 0)
	{
		pCombo->ShowWindow(SW_SHOW);
		SetDlgItemText(IDC_STATIC_ADDRATE_FIRST, "이하철근이면");
		SetDlgItemText(IDC_STATIC_ADDRATE_SECOND, "초과철근이면");
		// A threshold that matches none of the listed sizes, such as 0, falls back to the first
		// entry.
		int nSel = 0;
		for (int i = 0; i < m_sArrDia.GetSize(); ++i)
			if (AddRateDiaOfText(m_sArrDia[i]) == (int)m_AddRate.m_dDiaBase)
				nSel = i;
		pCombo->SetCurSel(nSel);
		m_nIdxDia = nSel;
	}
	else if (m_AddRate.m_nType == 1)
	{
		pCombo->ShowWindow(SW_HIDE);
		SetDlgItemText(IDC_STATIC_ADDRATE_FIRST, "주철근이면");
		SetDlgItemText(IDC_STATIC_ADDRATE_SECOND, "기타철근이면");
	}
	m_dRate1 = AddRatePercent(m_AddRate.m_nType == 1 ? m_AddRate.m_dRateMainBar : m_AddRate.m_dRateUnderDia);
	m_dRate2 = AddRatePercent(m_AddRate.m_nType == 1 ? m_AddRate.m_dRateEtcBar : m_AddRate.m_dRateOverDia);
	UpdateData(FALSE);
}

void CAddRateDlg::OnSelChangeDia()
{
	m_nIdxDia = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_ADDRATE_DIA))->GetCurSel();
}

void CAddRateDlg::OnButtonDefault()
{
	m_AddRate.SetDataDefault();
	SetDataInit();
}

void CAddRateDlg::OnOK()
{
	// Text that does not read as a number stops here, with the popup still open and the record
	// unchanged.
	if (!UpdateData(TRUE))
		return;
	// A surcharge adds to the quantity; it never takes from it.
	if (m_dRate1 < 0 || m_dRate2 < 0)
	{
		MessageBox("할증률은 '0' 보다 작을 수 없습니다.\n다시 확인해 주십시오.", "할증률설정", MB_OK | MB_ICONWARNING);
		return;
	}
	if (m_AddRate.m_nType != 0)
	{
		// This mode has no threshold, so the diameter is cleared; the under and over rates are
		// left as they were.
		m_AddRate.m_dDiaBase = 0;
		m_AddRate.m_dRateMainBar = AddRateFactor(m_dRate1);
		m_AddRate.m_dRateEtcBar = AddRateFactor(m_dRate2);
	}
	else
	{
		CString sDia;
		auto* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_ADDRATE_DIA));
		// Selecting D19 with 3 and 5 per cent stores 19, 1.03 and 1.05. Without a selection the
		// text stays empty and the threshold becomes 0.
		if (pCombo->GetCurSel() >= 0)
			pCombo->GetLBText(pCombo->GetCurSel(), sDia);
		m_AddRate.m_dDiaBase = AddRateDiaOfText(sDia);
		m_AddRate.m_dRateUnderDia = AddRateFactor(m_dRate1);
		m_AddRate.m_dRateOverDia = AddRateFactor(m_dRate2);
	}
	CDialog::OnOK();
}
