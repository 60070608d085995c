#include "Entravo/detail/BoltSpacingOptionDlg.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

BEGIN_MESSAGE_MAP(CBoltSpacingOptionDlg, CDialog)
ON_BN_CLICKED(CBoltSpacingOptionDlg::IDC_BUTTON_APPLY_ONE, &CBoltSpacingOptionDlg::OnButtonApplyOne)
ON_BN_CLICKED(CBoltSpacingOptionDlg::IDC_BUTTON_APPLY_ALL, &CBoltSpacingOptionDlg::OnButtonApplyAll)
END_MESSAGE_MAP()

CBoltSpacingOptionDlg::CBoltSpacingOptionDlg(CGeneralBaseStd* pStd, long nG, long nSp, CGeneralBaseDlg* pStep)
    : CDialog(IDD, pStep), m_pStd(pStd), m_nG(nG), m_nSp(nSp), m_pStep(pStep)
{
	CDararIzidurApp* pBridge = pStd != nullptr ? pStd->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge != nullptr && nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : nullptr;
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxBySpliceNoSPType(nSp) : nullptr;
	if (CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr)
	{
		m_nWebType = (int)pSp->GetWebSpliceType();
		m_dFlangeAlong = pSp->uC;
		m_dFlangeAcross = pSp->uF;
		m_dWebAlong = pSp->sC;
		m_dWebVertical = pSp->sF;
		m_dEdge = pSp->sA > 0.0 ? pSp->sA : 40.0;
		m_dCenter = pSp->sC1 > 0.0 ? pSp->sC1 : 100.0;
	}
	if (AfxFindDialogTemplate(IDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = IDD;
	t.caption = "볼트 배치 간격 옵션 (mm)";
	t.cx = 230;
	t.cy = 172;
	t.items = {
	    {IDC_RADIO_TYPE0, "AUTORADIOBUTTON", "통판형(강.상 2006 3.5.3 지침)", 8, 6, 210, 10, WS_GROUP | WS_TABSTOP},
	    {IDC_RADIO_TYPE1, "AUTORADIOBUTTON", "분리형(모멘트 · 전단판 분리방식)", 8, 18, 210, 10, 0},
	    {IDC_RADIO_TYPE2, "AUTORADIOBUTTON", "연결형(도.공 07.10.4 방침)", 8, 30, 210, 10, 0},
	    {(UINT)-1, "LTEXT", "플랜지 교축방향 간격", 8, 48, 110, 10, 0},
	    {IDC_EDIT_FLANGE_ALONG, "EDITTEXT", "", 150, 46, 60, 12, WS_TABSTOP | WS_GROUP},
	    {(UINT)-1, "LTEXT", "플랜지 직각방향 간격", 8, 63, 110, 10, 0},
	    {IDC_EDIT_FLANGE_ACROSS, "EDITTEXT", "", 150, 61, 60, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "복부판 교축방향 간격", 8, 78, 110, 10, 0},
	    {IDC_EDIT_WEB_ALONG, "EDITTEXT", "", 150, 76, 60, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "복부판 수직방향 간격", 8, 93, 110, 10, 0},
	    {IDC_EDIT_WEB_VERTICAL, "EDITTEXT", "", 150, 91, 60, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "연단거리", 8, 108, 110, 10, 0},
	    {IDC_EDIT_EDGE, "EDITTEXT", "", 150, 106, 60, 12, WS_TABSTOP},
	    {(UINT)-1, "LTEXT", "중앙거리", 8, 123, 110, 10, 0},
	    {IDC_EDIT_CENTER, "EDITTEXT", "", 150, 121, 60, 12, WS_TABSTOP},
	    {IDC_BUTTON_APPLY_ONE, "PUSHBUTTON", "선택 위치 적용", 8, 150, 70, 15, WS_TABSTOP},
	    {IDC_BUTTON_APPLY_ALL, "PUSHBUTTON", "주거더 전체 적용", 82, 150, 70, 15, WS_TABSTOP},
	    {IDCANCEL, "PUSHBUTTON", "닫 기", 172, 150, 50, 15, WS_TABSTOP}};
	AfxRegisterDialogTemplate(t);
}

void CBoltSpacingOptionDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, IDC_RADIO_TYPE0, m_nWebType);
	DDX_Text(pDX, IDC_EDIT_FLANGE_ALONG, m_dFlangeAlong);
	DDX_Text(pDX, IDC_EDIT_FLANGE_ACROSS, m_dFlangeAcross);
	DDX_Text(pDX, IDC_EDIT_WEB_ALONG, m_dWebAlong);
	DDX_Text(pDX, IDC_EDIT_WEB_VERTICAL, m_dWebVertical);
	DDX_Text(pDX, IDC_EDIT_EDGE, m_dEdge);
	DDX_Text(pDX, IDC_EDIT_CENTER, m_dCenter);
}

BOOL CBoltSpacingOptionDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	return TRUE;
}

void CBoltSpacingOptionDlg::ApplyToSplice(CPlateSplice* pSp) const
{
	if (pSp == nullptr)
		return;
	pSp->SetWebSpliceType(m_nWebType);
	pSp->SetuC(m_dFlangeAlong);
	pSp->SetdC(m_dFlangeAlong);
	pSp->SetuF(m_dFlangeAcross);
	pSp->SetdF(m_dFlangeAcross);
	pSp->SetsC(m_dWebAlong);
	pSp->SetsF(m_dWebVertical);
	pSp->SetuA(m_dEdge);
	pSp->SetdA(m_dEdge);
	pSp->SetsA(m_dEdge);
	pSp->SetuC1(m_dCenter);
	pSp->SetdC1(m_dCenter);
	pSp->SetsC1(m_dCenter);
}

void CBoltSpacingOptionDlg::ApplyTo(BOOL bAll)
{
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long j = 0; j < pGir->GetQtySplice(0); ++j)
		{
			if (!bAll && (g != m_nG || j != m_nSp))
				continue;
			CPlateBasicIndex* pBx = pGir->GetBxBySpliceNoSPType(j);
			ApplyToSplice(pBx != nullptr ? pBx->GetSplice() : nullptr);
		}
	}
	if (m_pStep != nullptr)
	{
		m_pStep->SetDataInit();
		m_pStep->DrawInputDavaroView(TRUE);
	}
}

void CBoltSpacingOptionDlg::OnButtonApplyOne()
{
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	ApplyTo(FALSE);
}

void CBoltSpacingOptionDlg::OnButtonApplyAll()
{
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	ApplyTo(TRUE);
}
