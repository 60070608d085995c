#include "Entravo/calc/CalcPrestressLoss.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "common/text/NumberText.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cmath>
#include <cstdlib>

namespace PrestressLossText
{
const char* const kPrestressSections[3] = {"좌측 캔틸레버부", "우측 캔틸레버부", "중앙부 바닥판"};
const char kPrestressBadInput[] = "간격과 Set당 PS강선 개수는 0보다 큰 숫자로 입력하십시오.";
}
using namespace PrestressLossText;

CCalcPrestressLoss::CCalcPrestressLoss(CWnd* pParent) : CTabStepDlg(IDD, IDC_TAB, pParent)
{
	AfxRegisterStepTemplate(IDD, "프리스트레스의 손실", 360, 220,
	                        {{IDC_TAB, "SysTabControl32", "", 0, 0, 360, 14, 0},
	                         {IDC_RICHEDIT, "RICHEDIT", "", 0, 15, 360, 170, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
	                         {13962, "GROUPBOX", "", 0, 188, 360, 30, 0},
	                         {13961, "LTEXT", "간격 : C.T.C", 6, 201, 50, 8, 0},
	                         {IDC_EDIT_CTC, "EDITTEXT", "", 58, 199, 50, 13, WS_TABSTOP},
	                         {13960, "LTEXT", "mm", 112, 201, 14, 8, 0},
	                         {13921, "LTEXT", "Set당 PS강선 개수", 140, 201, 70, 8, 0},
	                         {IDC_EDIT_STRANDS, "EDITTEXT", "", 212, 199, 40, 13, WS_TABSTOP},
	                         {13922, "LTEXT", "EA", 256, 201, 14, 8, 0}});
}

void CCalcPrestressLoss::DoDataExchange(CDataExchange* pDX)
{
	CTabStepDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_EDIT_CTC, m_editCTC);
	DDX_Control(pDX, IDC_EDIT_STRANDS, m_editStrands);
	DDX_Control(pDX, IDC_RICHEDIT, m_richReport);
}

BOOL CCalcPrestressLoss::OnInitDialog()
{
	m_nSection = 0;
	CGeneralBaseDlg::OnInitDialog();
	m_ctlTab.DeleteAllItems();
	for (int i = 0; i < 3; ++i)
		m_ctlTab.InsertItem(i, kPrestressSections[i]);
	m_ctlTab.SetCurSel(0);
	// The section tabs are drawn in the kit's second theme.
	XTAuxData().nTheme = 1;
	SetResize(IDC_TAB, 0, 0, 1, 0);
	SetResize(IDC_RICHEDIT, 0, 0, 1, 1);
	for (UINT id : {13962u, 13961u, (UINT)IDC_EDIT_CTC, 13960u, 13921u, (UINT)IDC_EDIT_STRANDS, 13922u})
		SetResize(id, 0, 1, 0, 1);
	return TRUE;
}

BOOL CCalcPrestressLoss::IsValid()
{
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	return pBridge != nullptr && pBridge->m_nQtyTendon != 0;
}

BOOL CCalcPrestressLoss::StoreInputs()
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr || m_editCTC.GetSafeHwnd() == nullptr)
		return FALSE;
	CString szCTC, szStrands;
	m_editCTC.GetWindowText(szCTC);
	m_editStrands.GetWindowText(szStrands);
	double dCTC = 0.0, dStrands = 0.0;
	const BOOL bOk = ParseWholeNumber(szCTC, dCTC) && ParseWholeNumber(szStrands, dStrands) && dCTC > 0.0 && dStrands >= 1.0 &&
	                 dStrands == std::floor(dStrands);
	if (!bOk)
	{
		AfxMessageBox(kPrestressBadInput, MB_OK | MB_ICONWARNING);
		CString s;
		s.Format("%g", pCalc->m_dTendonCTC);
		m_editCTC.SetWindowText(s);
		s.Format("%d", pCalc->m_Tendon.m_nStrandsPerSet);
		m_editStrands.SetWindowText(s);
		return FALSE;
	}
	pCalc->m_dTendonCTC = dCTC;
	pCalc->m_Tendon.m_nStrandsPerSet = (int)dStrands;
	return TRUE;
}

void CCalcPrestressLoss::SetDataSave()
{
	StoreInputs();
	if (CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr)
		pBridge->SetCalcJongTendon();
}

void CCalcPrestressLoss::SetDataInit()
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr || m_editCTC.GetSafeHwnd() == nullptr)
		return;
	CString s;
	s.Format("%g", pCalc->m_dTendonCTC);
	m_editCTC.SetWindowText(s);
	s.Format("%d", pCalc->m_Tendon.m_nStrandsPerSet);
	m_editStrands.SetWindowText(s);
	m_richReport.SetSel(0, -1);
	m_richReport.ReplaceSel("");
	m_richReport.SetReadOnly(TRUE);
	CPlateStressOut out(m_pStd);
	out.SlabSectionPrestress(m_nSection, m_richReport);
	m_richReport.ScrollToTop();
}

void CCalcPrestressLoss::SetDataDefault()
{
	if (CCalcData* pCalc = CalcData())
	{
		pCalc->m_dTendonCTC = kDefaultCTC;
		pCalc->m_Tendon.m_nStrandsPerSet = (int)kDefaultStrands;
	}
}

void CCalcPrestressLoss::DrawInputDavaroView(BOOL bZoomAll)
{
	if (CDavaro* pView = GetDavaro())
		pView->ClearEtt(TRUE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

LRESULT CCalcPrestressLoss::OnSelchangeTab(WPARAM, LPARAM)
{
	m_nSection = GetCurTab();
	StoreInputs();
	SetDataInit();
	SetDataSave();
	return 0;
}
