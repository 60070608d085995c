#include "Entravo/calc/SecCheckPositionDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <cstdlib>

namespace SecCheckPositionText
{
// The dialog framework's range message of a number.
const char kRangeMessage[] = "0과(와) 1 사이의 숫자를 입력하십시오.";

void RegisterPositionTemplate()
{
	using D = CSecCheckPositionDlg;
	AfxRegisterTemplateOnce({.nIDD = D::IDD, .caption = "단면 검토 위치", .cx = 195, .cy = 115,
	                         .items = {{0xFFFF, "LTEXT", "거더 번호 :", 10, 10, 50, 8, 0},
	                                   {D::IDC_STATIC_GIRDER, "LTEXT", "", 62, 10, 120, 8, 0},
	                                   {0xFFFF, "LTEXT", "부재 번호 : ", 10, 24, 50, 8, 0},
	                                   {D::IDC_STATIC_ELEMENT, "LTEXT", "", 62, 24, 125, 8, 0},
	                                   {0xFFFF, "LTEXT", "절점 번호 : ", 10, 38, 50, 8, 0},
	                                   {D::IDC_STATIC_JOINTS, "LTEXT", "", 62, 38, 125, 8, 0},
	                                   {0xFFFF, "LTEXT", "검토 위치 :", 10, 54, 50, 8, 0},
	                                   {D::IDC_EDIT_RATIO, "EDITTEXT", "", 62, 52, 50, 12, WS_TABSTOP},
	                                   {0xFFFF, "LTEXT", "(입력범위 : 0 ∼ 1)", 116, 54, 75, 8, 0},
	                                   {0xFFFF, "LTEXT", "(검토 위치 = (I_NODE로 부터의 거리) / (부재 길이))", 10, 70, 180, 8, 0},
	                                   {IDOK, "DEFPUSHBUTTON", "확 인", 40, 92, 50, 14, WS_TABSTOP},
	                                   {IDCANCEL, "PUSHBUTTON", "취 소", 105, 92, 50, 14, WS_TABSTOP}}});
}
}  // namespace SecCheckPositionText

CSecCheckPositionDlg::CSecCheckPositionDlg(CGeneralBaseStd* pStd, CWnd* pParent) : CDialog(IDD, pParent), m_pStd(pStd)
{
	SecCheckPositionText::RegisterPositionTemplate();
}

void CSecCheckPositionDlg::SetPosition(long nG, double dSta)
{
	CVelmoCalcStd* pCalc = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	if (pCalc == nullptr)
		return;
	CFemModelingCalc fem(m_pStd->GetDataManage(), pCalc);
	double dRatio = 0.0;
	const long e = fem.GetElemNoAndRatio(nG, dSta, dRatio);
	const double L = fem.GetElemLength(e, 0);
	m_nElement = e;
	m_dElemLength = L;
	m_dDistance = dRatio * L;
	m_dRatio = L > 0.0 ? m_dDistance / L : 0.0;
	long nI = 0, nJ = 0;
	if (CFEMManage* pFEM = pCalc->GetModelingFemData(0))
		if (const CElement* pE = e >= 0 ? pFEM->GetElement((WORD)e) : nullptr)
		{
			nI = pE->m_nJStt;
			nJ = pE->m_nJEnd;
		}
	m_szGirder.Format(" %d ", nG + 1);
	m_szElement.Format(" %d     (부재 길이 = %.3f m)", e + 1, L);
	m_szJoints.Format(" I_NODE = %d,    J_NODE = %d ", nI + 1, nJ + 1);
}

void CSecCheckPositionDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Text(pDX, IDC_EDIT_RATIO, m_dRatio);
	if (pDX->m_bSaveAndValidate && (m_dRatio < 0.0 || m_dRatio > 1.0))
	{
		AfxMessageBox(SecCheckPositionText::kRangeMessage, MB_OK | MB_ICONEXCLAMATION);
		pDX->PrepareEditCtrl(IDC_EDIT_RATIO);
		pDX->Fail();
	}
}

BOOL CSecCheckPositionDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	SetDlgItemText(IDC_STATIC_GIRDER, m_szGirder);
	SetDlgItemText(IDC_STATIC_ELEMENT, m_szElement);
	SetDlgItemText(IDC_STATIC_JOINTS, m_szJoints);
	CString sz;
	sz.Format("%.3f", m_dRatio);
	SetDlgItemText(IDC_EDIT_RATIO, sz);
	return TRUE;
}

void CSecCheckPositionDlg::OnOK()
{
	CString sz;
	GetDlgItemText(IDC_EDIT_RATIO, sz);
	const double dRatio = std::atof(sz);
	if (dRatio < 0.0 || dRatio > 1.0)
	{
		// The validation of the default OK says why and keeps the popup open.
		CDialog::OnOK();
		return;
	}
	m_dDistance = m_dElemLength * dRatio;
	CDialog::OnOK();
}
