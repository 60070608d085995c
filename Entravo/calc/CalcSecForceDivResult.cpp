#include "Entravo/calc/CalcSecForceDivResult.h"

#include "Entravo/calc/CrossModelPreview.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <Davaro/Davaro.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XvRichEdit.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace SecForceDivResultText
{
double RoundHalfUp4(double d) { return std::floor(d * 10000.0 + 0.5) / 10000.0; }

// The lane count of a "DB…" or "DL…" case: the number from its fifth
// character; -1 for other cases.
long LaneCountOfCase(const CString& szName)
{
	if (szName.Left(2) != "DB" && szName.Left(2) != "DL")
		return -1;
	if (szName.GetLength() < 5)
		return -1;
	return std::atol((LPCTSTR)szName.Mid(4));
}
}
using namespace SecForceDivResultText;

BEGIN_MESSAGE_MAP(CCalcSecForceDivResult, CCrossModelInputDlg)
ON_CBN_SELCHANGE(CCalcSecForceDivResult::IDC_COMBO_MODEL, &CCalcSecForceDivResult::OnSelchangeCombo)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CCalcSecForceDivResult::OnGridRowChanged)
END_MESSAGE_MAP()

CCalcSecForceDivResult::CCalcSecForceDivResult(CWnd* pParent)
    : CCrossModelInputDlg(IDD, IDC_COMBO_MODEL, cross_model::CrossModelSet::LateralDistribution, pParent)
{
	AfxRegisterStepTemplate(IDD, "하중분배의 결과", 420, 180,
	                        {{IDC_COMBO_MODEL, "COMBOBOX", "", 0, 0, 160, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
	                         {IDC_GRID, "MFCGridCtrl", "", 0, 16, 420, 144, WS_TABSTOP},
	                         {IDC_STATIC_PATH, "LTEXT", "횡분배 SAP Input 경로", 0, 166, 80, 8, 0},
	                         {IDC_EDIT_PATH, "EDITTEXT", "", 82, 164, 260, 13, WS_TABSTOP},
	                         {IDC_BUTTON_MAKES2K, "PUSHBUTTON", "SAP Input 생성", 346, 164, 70, 14, WS_TABSTOP}});
}

void CCalcSecForceDivResult::OnPreInitDialog()
{
	CVelmoCalcStd* pCalcStd = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	const long nModels = pCalcStd != nullptr ? pCalcStd->GetSizeHLLFemData() : 0;
	if (nModels == 0)
		AfxMessageBox(kNoModels, MB_OK | MB_ICONINFORMATION);
	cross_model::FillLateralModelList(m_Combo, m_pStd);
	m_nRow = 0;
	ProposeInputPath("_LAT");
	if (CWnd* p = GetDlgItem(IDC_BUTTON_RECOMMEND))
		p->ShowWindow(SW_HIDE);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	for (UINT id : {(UINT)IDC_STATIC_PATH, (UINT)IDC_EDIT_PATH, (UINT)IDC_BUTTON_MAKES2K})
		SetResize(id, 0, 1, 0, 1);
	UpdateData(FALSE);
}

void CCalcSecForceDivResult::SetDataInit()
{
	CFEMManage* pFEM = SelectedModel();
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	CGridCtrl& g = m_Grid;
	g.DeleteAllItems();
	if (pFEM == nullptr || pBridge == nullptr)
	{
		g.SetRedraw(TRUE, TRUE);
		return;
	}
	const long nCases = pFEM->GetLoadCaseSize();
	const long nGirders = pBridge->GetGirdersu();
	g.SetRowCount(nCases + 1);
	g.SetColumnCount(nGirders + 2);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(1);
	g.SetRowHeightAll(20);
	g.SetEditable(FALSE);
	g.SetListMode(FALSE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
	SetResizableGridLines(g);
	g.EnableReturnPass(TRUE);
	g.SetColumnWidthAll(80);
	g.SetColumnWidth(0, 200);
	g.SetTextMatrix(0, 0, "Load Case");
	CString s;
	for (long n = 1; n <= nGirders; ++n)
	{
		s.Format("G%d", (int)n);
		g.SetTextMatrix(0, (int)n, s);
	}
	g.SetTextMatrix(0, (int)nGirders + 1, "sf");
	for (long j = 0; j < nCases; ++j)
		g.SetTextMatrix((int)j + 1, 0, pFEM->GetLoadCaseName(j));
	// The inner joints (the girders' supports) fill the girder columns in
	// model order; a joint without results ends the filling.
	long nCol = 1;
	for (long i = 1; i < pFEM->GetJointSize() - 1 && nCol <= nGirders; ++i, ++nCol)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)i);
		if (pJ == nullptr || pJ->GetResultSize() == 0)
			break;
		for (long j = 0; j < nCases; ++j)
			if (const CResultForce* r = pJ->GetResultForce(j))
				g.SetTextMatrix((int)j + 1, (int)nCol, "%.3lf", RoundHalfUp4(r->m_vForce.z));
	}
	CCalcGeneral general(m_pStd->GetDataManage());
	for (long j = 0; j < nCases; ++j)
	{
		const long nLanes = LaneCountOfCase(pFEM->GetLoadCaseName(j));
		if (nLanes >= 0)
			g.SetTextMatrix((int)j + 1, (int)nGirders + 1, "%.2f", general.GetScaceFactor(nLanes));
	}
	g.SetRedraw(TRUE, TRUE);
}

void CCalcSecForceDivResult::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	if (pView != nullptr)
		pView->ClearEtt(TRUE, FALSE);
	CFEMManage* pFEM = SelectedModel();
	const CCellID cell = m_Grid.GetSafeHwnd() != nullptr ? m_Grid.GetFocusCell() : CCellID();
	const int nRow = cell.row >= 1 ? cell.row : (int)m_nRow + 1;
	const CString szCase = pFEM != nullptr && nRow < m_Grid.GetRowCount() ? m_Grid.GetTextMatrix(nRow, 0) : CString();
	if (pView != nullptr && pFEM != nullptr && !szCase.IsEmpty())
	{
		long nCase = m_pStd->GetLoadCase(pFEM, szCase);
		cross_model::DrawPreview(m_pStd, pView, pFEM, nCase < 0 ? 0 : nCase, TRUE);
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CCalcSecForceDivResult::OnSelchangeCombo()
{
	UpdateData(TRUE);
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CCalcSecForceDivResult::OnGridRowChanged(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const long nRow = m_Grid.GetFocusCell().row - 1;
	m_nRow = nRow < 0 ? 0 : nRow;
	DrawInputDavaroView(FALSE);
}
