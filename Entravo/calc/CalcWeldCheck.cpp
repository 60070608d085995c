#include "Entravo/calc/CalcWeldCheck.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <Davaro/Davaro.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

BEGIN_MESSAGE_MAP(CCalcWeldCheck, CGeneralBaseDlg)
ON_CBN_SELCHANGE(CCalcWeldCheck::IDC_COMBO_POSITION, &CCalcWeldCheck::OnSelchangeCombo)
END_MESSAGE_MAP()

CCalcWeldCheck::CCalcWeldCheck(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, " 용접 검토", 475, 290,
	                        {{IDC_STATIC_POSITION, "LTEXT", "검토 위치", 2, 4, 40, 8, 0},
	                         {IDC_COMBO_POSITION, "COMBOBOX", "", 44, 1, 100, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
	                         {IDC_RICHEDIT_WELD, "RICHEDIT", "", 0, 17, 475, 270, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
	                         {IDC_BUTTON_TEXT, "PUSHBUTTON", "TEXT  출력", 405, 1, 70, 14, 0}});
}

void CCalcWeldCheck::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_RICHEDIT_WELD, m_Pane);
	DDX_Control(pDX, IDC_COMBO_POSITION, m_Combo);
	DDX_Control(pDX, IDC_BUTTON_TEXT, m_btnText);
}

void CCalcWeldCheck::OnPreInitDialog()
{
	m_Combo.ResetContent();
	CVelmoCalcStd* pCalcStd = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	CFEMManage* pFEM = pCalcStd != nullptr && pCalcStd->GetSizeModelingFemData() > 0 ? pCalcStd->GetModelingFemData(0)
	                                                                                 : nullptr;
	long n = 0;
	for (long i = 0; pFEM != nullptr && i < pFEM->GetFrameSectionSize(); ++i)
	{
		const CFrameSection* pSec = pFEM->GetFrameSection(i);
		if (pSec == nullptr || pSec->m_nKind != 0)
			continue;
		CString s;
		s.Format("단면 - %d", (int)++n);
		m_Combo.AddString(s);
	}
	m_Combo.AddString("지점부");
	m_Combo.SetCurSel(0);
	if (CWnd* p = GetDlgItem(IDC_BUTTON_TEXT))
		p->ShowWindow(SW_HIDE);
	SetResize(IDC_RICHEDIT_WELD, 0, 0, 1, 1);
	SetResize(IDC_BUTTON_TEXT, 1, 1, 1, 1);
}

void CCalcWeldCheck::SetDataInit()
{
	if (m_pStd == nullptr || m_Pane.GetSafeHwnd() == nullptr)
		return;
	CFemStressCalc stress(m_pStd->GetDataManage(), m_pStd->GetCalcStd());
	CPlateStressOut out(m_pStd);
	m_Pane.SetSel(0, -1);
	m_Pane.ReplaceSel("");
	m_Pane.SetReadOnly(TRUE);
	CCalcData* pCalc = m_pStd->GetDataManage() != nullptr ? m_pStd->GetDataManage()->GetCalcData() : nullptr;
	if (pCalc == nullptr || !pCalc->IsFrameResultPresent())
	{
		m_Pane.AddText(kNoResults, 0);
		return;
	}
	int nSel = m_Combo.GetCurSel();
	if (nSel < 0)
	{
		nSel = 0;
		m_Combo.SetCurSel(0);
	}
	// The check points as every other reader makes them (with the governing
	// splices), made again when the girders' Bx changed since.
	stress.MakeSectionCheckPointsIfStale();
	m_nLastSection = nSel;
	m_bLastSupport = nSel == m_Combo.GetCount() - 1;
	out.Output_WeldReview(nSel, m_Pane, m_bLastSupport);
	m_Pane.ScrollToTop();
}

void CCalcWeldCheck::OnSelchangeCombo()
{
	UpdateData(TRUE);
	SetDataInit();
}

void CCalcWeldCheck::DrawInputDavaroView(BOOL bZoomAll)
{
	if (CDavaro* pView = GetDavaro())
		pView->ClearEtt(TRUE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
