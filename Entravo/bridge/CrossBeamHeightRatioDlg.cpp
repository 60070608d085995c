#include "Entravo/bridge/CrossBeamHeightRatioDlg.h"

#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

namespace CrossBeamHeightRatioParts
{
enum : UINT
{
	IDC_EDIT_RATIO_END = 13965,
	IDC_EDIT_RATIO_GEN = 13964,
	IDC_EDIT_RATIO_MID = 13966,
	IDC_BUTTON_RATIO_DEFAULT = 14294,
	IDC_BUTTON_RATIO_ALL = 14295,
	IDC_BUTTON_RATIO_ONE = 14296
};
}
using namespace CrossBeamHeightRatioParts;

BEGIN_MESSAGE_MAP(CCrossBeamHeightRatioDlg, CDialog)
ON_BN_CLICKED(IDC_BUTTON_RATIO_DEFAULT, &CCrossBeamHeightRatioDlg::OnButtonDefault)
ON_BN_CLICKED(IDC_BUTTON_RATIO_ALL, &CCrossBeamHeightRatioDlg::OnButtonApplyAll)
ON_BN_CLICKED(IDC_BUTTON_RATIO_ONE, &CCrossBeamHeightRatioDlg::OnButtonApply)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CCrossBeamHeightRatioDlg::CCrossBeamHeightRatioDlg() : CDialog(IDD, nullptr)
{
	// No caption: a box over the owner's button.
	AfxRegisterTemplateOnce(IDD, "", 195, 74, {{(UINT)-1, "RTEXT", "단지점부 가로보  :", 7, 8, 90, 10, 0},
	           {IDC_EDIT_RATIO_END, "EDITTEXT", "", 100, 6, 40, 12, WS_TABSTOP},
	           {(UINT)-1, "LTEXT", "%", 144, 8, 10, 10, 0},
	           {(UINT)-1, "RTEXT", "중간지점부 가로보  :", 7, 24, 90, 10, 0},
	           {IDC_EDIT_RATIO_MID, "EDITTEXT", "", 100, 22, 40, 12, WS_TABSTOP},
	           {(UINT)-1, "LTEXT", "%", 144, 24, 10, 10, 0},
	           {(UINT)-1, "RTEXT", "일반부 가로보  :", 7, 40, 90, 10, 0},
	           {IDC_EDIT_RATIO_GEN, "EDITTEXT", "", 100, 38, 40, 12, WS_TABSTOP},
	           {(UINT)-1, "LTEXT", "%", 144, 40, 10, 10, 0},
	           {IDC_BUTTON_RATIO_DEFAULT, "PUSHBUTTON", "기본값", 7, 55, 44, 14, WS_TABSTOP},
	           {IDC_BUTTON_RATIO_ALL, "PUSHBUTTON", "전체 가로보 적용", 54, 55, 84, 14, WS_TABSTOP},
	           {IDC_BUTTON_RATIO_ONE, "PUSHBUTTON", "적용", 141, 55, 47, 14, WS_TABSTOP}}, WS_POPUP);
}

void CCrossBeamHeightRatioDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Text(pDX, IDC_EDIT_RATIO_END, m_dRatioEnd);
	DDX_Text(pDX, IDC_EDIT_RATIO_MID, m_dRatioMid);
	DDX_Text(pDX, IDC_EDIT_RATIO_GEN, m_dRatioGen);
}

void CCrossBeamHeightRatioDlg::ShowOver(CWnd* pButton)
{
	if (GetSafeHwnd() == nullptr && !Create(IDD, m_pDlg))
		return;
	if (pButton != nullptr && pButton->GetSafeHwnd() != nullptr)
	{
		CRect rcButton, rcMe;
		pButton->GetWindowRect(&rcButton);
		GetWindowRect(&rcMe);
		MoveWindow(rcButton.left, rcButton.top - rcMe.Height(), rcMe.Width(), rcMe.Height());
	}
	ShowWindow(SW_SHOW);
}

void CCrossBeamHeightRatioDlg::OnButtonDefault()
{
	m_dRatioEnd = kRatioEndDefault;
	m_dRatioMid = kRatioMidDefault;
	m_dRatioGen = kRatioGenDefault;
	UpdateData(FALSE);
}

void CCrossBeamHeightRatioDlg::OnButtonApplyAll() { Apply(TRUE); }

void CCrossBeamHeightRatioDlg::OnButtonApply() { Apply(FALSE); }

void CCrossBeamHeightRatioDlg::Apply(BOOL bAll)
{
	// A refusal's message box takes the activation for a moment: the popup
	// stays for the correction.
	m_bAsking = TRUE;
	const BOOL bValid = RatiosValid();
	m_bAsking = FALSE;
	if (!bValid)
		return;
	ShowWindow(SW_HIDE);
	if (m_pDlg != nullptr)
		m_pDlg->SetCrossBeamHeightByRatio(bAll, m_dRatioEnd / 100.0, m_dRatioGen / 100.0, m_dRatioMid / 100.0);
}

BOOL CCrossBeamHeightRatioDlg::RatiosValid()
{
	if (!UpdateData(TRUE))
		return FALSE;
	// A cross beam has a web and stands within its girders' height.
	for (double d : {m_dRatioEnd, m_dRatioMid, m_dRatioGen})
		if (!(d > 0 && d <= 100))
		{
			MessageBox("가로보 높이의 비율은 '0' 보다 크고 '100' 이하이어야 합니다.\n다시 확인해 주십시오.", nullptr,
			           MB_OK | MB_ICONWARNING);
			return FALSE;
		}
	return TRUE;
}

void CCrossBeamHeightRatioDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
	CDialog::OnActivate(nState, pWndOther, bMinimized);
	if (nState == WA_INACTIVE && !m_bAsking)
		ShowWindow(SW_HIDE);
}
