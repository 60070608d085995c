#include "Entravo/deckdesign/CalcCantileverSetup.h"

#include "Entravo/deckdesign/CantileverBarrierPreview.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cstdlib>

using namespace deck_record;

BEGIN_MESSAGE_MAP(CCalcCantileverSetup, CGeneralBaseDlg)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcCantileverSetup::IDC_GRID_OPTION, NotifyCell<&CCalcCantileverSetup::OnCellChangedOption>())
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcCantileverSetup::IDC_GRID_WALL, NotifyCell<&CCalcCantileverSetup::OnCellChangedWall>())
ON_NOTIFY(LVN_ITEMCHANGED, CCalcCantileverSetup::IDC_GRID_WALL, NotifyCell<&CCalcCantileverSetup::OnSelChangedWall>())
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcCantileverSetup::IDC_GRID_WALKWAY, NotifyCell<&CCalcCantileverSetup::OnCellChangedWalkway>())
ON_NOTIFY(LVN_ITEMCHANGED, CCalcCantileverSetup::IDC_GRID_WALKWAY, NotifyCell<&CCalcCantileverSetup::OnSelChangedWalkway>())
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcCantileverSetup::IDC_GRID_ADDLOAD, NotifyCell<&CCalcCantileverSetup::OnCellChangedAddLoad>())
ON_NOTIFY(GVN_BUTTON_PRESSED, CCalcCantileverSetup::IDC_GRID_ADDLOAD, NotifyCell<&CCalcCantileverSetup::OnCellButtonAddLoad>())
END_MESSAGE_MAP()

CCalcCantileverSetup::CCalcCantileverSetup(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	for (CGridCtrl* g : {&m_GridOption, &m_GridWall, &m_GridAddLoad, &m_GridWalkway})
		g->SetDefaultCharacterCount(2);
	AfxRegisterStepTemplate(IDD, "바닥판 설계 고려사항", 600, 320,
	                        {{IDC_GRID_OPTION, "MFCGridCtrl", "", 0, 0, 298, 158, WS_TABSTOP},
	                         {IDC_GRID_WALL, "MFCGridCtrl", "", 302, 0, 298, 158, WS_TABSTOP},
	                         {IDC_GRID_ADDLOAD, "MFCGridCtrl", "", 0, 162, 298, 158, WS_TABSTOP},
	                         {IDC_GRID_WALKWAY, "MFCGridCtrl", "", 302, 162, 298, 158, WS_TABSTOP}},
	                        true, true);
}

void CCalcCantileverSetup::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID_OPTION, m_GridOption);
	DDX_GridControl(pDX, IDC_GRID_WALL, m_GridWall);
	DDX_GridControl(pDX, IDC_GRID_ADDLOAD, m_GridAddLoad);
	DDX_GridControl(pDX, IDC_GRID_WALKWAY, m_GridWalkway);
}

void CCalcCantileverSetup::OnPreInitDialog()
{
	SetResize(IDC_GRID_OPTION, 0, 0, 0.5, 0.5);
	SetResize(IDC_GRID_WALL, 0.5, 0, 1, 0.5);
	SetResize(IDC_GRID_ADDLOAD, 0, 0.5, 0.5, 1);
	SetResize(IDC_GRID_WALKWAY, 0.5, 0.5, 1, 1);
}

CDararIzidurApp* CCalcCantileverSetup::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

// ---- step operations -------------------------------------------------------------------------

void CCalcCantileverSetup::SetDataDefault()
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr)
		return;
	for (int s = 0; s < 2; ++s)
	{
		RailingWeight(pCalc, s) = RailingDist(pCalc, s) = RailingHeight(pCalc, s) = 0.0;
		WalkwayT1(pCalc, s) = WalkwayT2(pCalc, s) = WalkwayT2Section(pCalc, s) = WalkwayHeight(pCalc, s) = 0.0;
	}
	DesignSpeed(pCalc) = 120.0;
	// The centre radius from the alignment's first intersection point (kept
	// there in mm) when none was given; both cantilevers follow the centre.
	CLineInfoApp* pLines = m_pStd->GetDataManage()->GetLineInfoApp();
	CLineInfo* pLine = pLines != nullptr ? pLines->GetLine(0) : nullptr;
	if (Radius(pCalc, 2) == 0.0 && pLine != nullptr && pLine->GetQtyIp() > 0)
		Radius(pCalc, 2) = pLine->GetRadiusIp(0) / 1000.0;
	Radius(pCalc, 0) = Radius(pCalc, 1) = Radius(pCalc, 2);
	pCalc->m_dCover[0] = 60.0;
	pCalc->m_dCover[1] = 40.0;
	pCalc->m_dCover[2] = 50.0;
	for (int s = 0; s < 2; ++s)
	{
		Walkway(pCalc, s) = IsExistBodo(s == 0) ? 1 : 0;
		CrowdH(pCalc, s) = Walkway(pCalc, s) ? 2.5 : 0.0;
		CrowdV(pCalc, s) = Walkway(pCalc, s) ? 1.0 : 0.0;
	}
}

void CCalcCantileverSetup::SetDataInit()
{
	SetGridTitle();
	for (int n = 0; n < 4; ++n)
		SetEnableCell(n);
	SetDataInitOption();
	SetDataInitWall();
	SetDataInitAddLoad();
	SetDataInitWalkway();
}

void CCalcCantileverSetup::SetDataSave()
{
	SetDataSaveOption();
	SetDataSaveWall();
	SetDataSaveWalkway();
	SetDataSaveAddLoad();
}

// ---- walkways --------------------------------------------------------------------------------

BOOL CCalcCantileverSetup::IsExistBodo(BOOL bLeft) const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pCR = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	if (pCR == nullptr)
		return FALSE;
	CPlateBasicIndex* pBx = CPlateBxFinder(pCR).GetBxFirst(BX_CROSSBEAM_VBRACING);
	if (pBx == nullptr)
		return FALSE;
	const double W = pBridge->GetWidthSlabDom(pBx);
	double S = 0.0;
	for (long i = 0; i < pBridge->GetQtyHDanNode(); ++i)
	{
		S += pBridge->GetLengthHDanDom(pBx, i);
		if (pBridge->GetValueTypeHDan(i, 1) != 3)
			continue;
		if (bLeft ? W / 2.0 > S : W / 2.0 < S)
			return TRUE;
	}
	return FALSE;
}

double CCalcCantileverSetup::CalcWalkwayT2Dash(BOOL bLeft) const
{
	CCalcData* pCalc = CalcData();
	CDararIzidurApp* pBridge = Bridge();
	const long nSegs = pBridge != nullptr ? pBridge->GetQtyHDanNode() : 0;
	if (pCalc == nullptr || pBridge == nullptr || pBridge->GetGirdersu() == 0 || nSegs < 2)
		return 0.0;
	// The cantilever's design section stands at the outer girder's own cross
	// beam where its upper flange is narrowest, as the deck calculation takes it.
	CPlateGirderApp* pGir = pBridge->GetGirder(bLeft ? 0 : pBridge->GetGirdersu() - 1);
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetCrossBxAtMinFlangeWidth() : nullptr;
	if (pBx == nullptr)
		return 0.0;
	const long s = bLeft ? 0 : 1;
	const double dOverhang = bLeft ? pBridge->GetWidthSlabLeft() : pBridge->GetWidthSlabRight();
	const double dOuter = pBridge->GetLengthHDanDom(pBx, bLeft ? 0 : nSegs - 1);
	const double x = dOverhang - dOuter - pGir->GetLengthSharpOnBx(pBx, TRUE) / 2.0 -
	                 pGir->GetThickFactByStation(pBx->GetStation(), 2) / 2.0;
	const double w = pBridge->GetLengthHDanDom(pBx, bLeft ? 1 : nSegs - 2);
	const double T1 = WalkwayT1(pCalc, s);
	const double T2 = WalkwayT2(pCalc, s);
	if (w <= 0.0)
		return T1;
	// Across the walkway the intensity runs from T1 at its outer edge to T2
	// at its inner one; a design section beyond the walkway's inner edge
	// (a narrow walkway on a wide overhang) takes T2, not a value drawn on
	// past the walkway, and one short of its outer edge takes T1.
	return T1 + (T2 - T1) * std::clamp(x / w, 0.0, 1.0);
}

// ---- enabling --------------------------------------------------------------------------------

void CCalcCantileverSetup::SetCellEnabled(CGridCtrl& g, int nRow, int nCol, BOOL bEnable)
{
	g.SetItemState(nRow, nCol, bEnable ? 0u : (UINT)GVIS_READONLY);
	g.SetItemBkColour(nRow, nCol, bEnable ? kEditBk : kDisabledBk);
}

void CCalcCantileverSetup::SetEnableCell(int nPart)
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr)
		return;
	switch (nPart)
	{
	case 0:
	case 1:
		for (int s = 0; s < 2; ++s)
		{
			const BOOL bOn = nPart == 0 ? NoiseWall(pCalc, s) != 0 : Railing(pCalc, s) != 0;
			for (int r = 1; r <= 3; ++r)
				SetCellEnabled(m_GridWall, nPart * 4 + r, s + 1, bOn);
		}
		m_GridWall.Invalidate();
		break;
	case 2:
		for (int s = 0; s < 2; ++s)
		{
			const BOOL bOn = Walkway(pCalc, s) != 0;
			for (int r = 1; r <= 3; ++r)
				SetCellEnabled(m_GridWalkway, r, s + 1, bOn);
			m_GridWalkway.SetItemState(6, s + 1, bOn ? 0u : (UINT)GVIS_READONLY);
		}
		for (int r = 4; r <= 5; ++r)
			SetCellEnabled(m_GridWalkway, r, 1, Walkway(pCalc, 0) || Walkway(pCalc, 1));
		m_GridWalkway.Invalidate();
		break;
	case 3: m_GridWalkway.Invalidate(); break;
	case 4: m_GridAddLoad.Invalidate(); break;
	default: break;
	}
}

// ---- reactions -------------------------------------------------------------------------------

void CCalcCantileverSetup::OnCellChangedOption(int nRow, int nCol)
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr || nRow < 7)
		return;
	CGridCtrl& g = m_GridOption;
	const int nChecked = nRow == 7 || nRow == 8 ? nRow : 9;
	for (int r = 7; r <= 9; ++r)
		g.SetCheck(r, 1, r == nChecked);
	SetCellEnabled(g, 9, 3, nChecked == 9);
	if (nRow == 9 && nCol == 3)
	{
		double d = std::atof(g.GetTextMatrix(9, 3));
		if (d < 3.0 || d > 3.6)
		{
			AfxMessageBox("설계차로폭은 3m 이상 3.6m 이하로 입력해야 합니다.", MB_OK);
			CString s;
			s.Format("%.3f", pCalc->m_dLaneWidth);
			g.SetTextMatrix(9, 3, s);
		}
	}
	SetDataSaveOption();
	DrawInputDavaroView(FALSE);
}

void CCalcCantileverSetup::MoveFocusAfterEdit(CGridCtrl& g, int nRow, int nCol)
{
	g.SetFocusCell(std::min(nRow + 1, g.GetRowCount() - 1), std::max(nCol - 1, 0));
}

void CCalcCantileverSetup::OnCellChangedWall(int nRow, int nCol)
{
	SetDataSaveWall();
	SetDataInit();
	DrawInputDavaroView(FALSE);
	if (nRow == 0 && (nCol == 1 || nCol == 2))
		SetEnableCell(0);
	if (nRow == 4 && (nCol == 1 || nCol == 2))
		SetEnableCell(1);
	MoveFocusAfterEdit(m_GridWall, nRow, nCol);
}

void CCalcCantileverSetup::OnCellChangedWalkway(int nRow, int nCol)
{
	CGridCtrl& g = m_GridWalkway;
	if ((nRow == 0 || nRow == 6) && (nCol == 1 || nCol == 2) && g.IsCheck(nRow, nCol) && !IsExistBodo(nCol == 1))
	{
		AfxMessageBox(nCol == 1 ? "횡단면도에서 좌측 보도를 설치하지 않았습니다."
		                        : "횡단면도에서 우측 보도를 설치하지 않았습니다.",
		              MB_OK);
		g.SetCheck(nRow, nCol, FALSE);
	}
	SetDataSaveWalkway();
	SetDataInit();
	DrawInputDavaroView(FALSE);
	SetEnableCell(2);
	MoveFocusAfterEdit(g, nRow, nCol);
	DrawInputDavaroView(FALSE);
}

void CCalcCantileverSetup::OnCellChangedAddLoad(int, int)
{
	SetDataSaveAddLoad();
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CCalcCantileverSetup::OnCellButtonAddLoad(int nRow, int nCol)
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr)
		return;
	CGridCtrl& g = m_GridAddLoad;
	if (nRow == 0 && nCol == 0)
	{
		const int r = g.GetRowCount();
		g.SetRowCount(r + 1);
		g.SetRowHeightAll(20);
		g.SetTextMatrix(r, 0, "UNTITLE");
		g.SetTextMatrix(r, 1, "0.000");
		g.SetTextMatrix(r, 2, "0.000");
		g.SetCellType(r, 3, GVET_BUTTON);
		g.SetTextMatrix(r, 3, "삭제");
		AddLoadName(pCalc).Add(CString());
		AddLoadDist(pCalc).Add(0.0);
		AddLoadWeight(pCalc).Add(0.0);
	}
	else if (nRow >= 1 && nCol == 3 && nRow < g.GetRowCount())
	{
		g.DeleteRow(nRow);
		// The rows are written back in order over the shortened lists.
		const int n = (int)AddLoadName(pCalc).GetSize() - 1;
		if (n >= 0)
		{
			AddLoadName(pCalc).SetSize(n);
			AddLoadDist(pCalc).SetSize(n);
			AddLoadWeight(pCalc).SetSize(n);
		}
	}
	else
		return;
	SetDataSaveAddLoad();
	DrawInputDavaroView(FALSE);
}

void CCalcCantileverSetup::OnSelChangedWall(int, int nCol)
{
	if (nCol != 1 && nCol != 2)
		return;
	m_nSide = nCol - 1;
	DrawInputDavaroView(TRUE);
}

void CCalcCantileverSetup::OnSelChangedWalkway(int nRow, int nCol) { OnSelChangedWall(nRow, nCol); }

// ---- preview ---------------------------------------------------------------------------------

void CCalcCantileverSetup::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = Bridge();
	CPlateBasicIndex* pBx =
	    pBridge != nullptr && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0)->GetCrossBxAtMinFlangeWidth() : nullptr;
	if (pView != nullptr && pBx != nullptr)
	{
		pView->ClearEtt(TRUE, FALSE);
		cantilever_barrier_preview::DrawBarrierSide(pData, pBridge, pBx, pView, m_nSide == 0,
		                                            cantilever_barrier_preview::BarrierDims::FloorLoads);
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
