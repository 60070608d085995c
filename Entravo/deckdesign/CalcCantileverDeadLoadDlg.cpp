/*
 * Shows the dead loads of one deck slab part as a read-only table and, for the two cantilevers,
 * draws the barrier beside it. SetDataInit has the calculation's floor object write a flat list of
 * texts for the current tab, and FillTable cuts that list into rows of four. A change of tab runs
 * the calculation, the table and the drawing again, in that order. Tab 0 is the left part, tab 1
 * the right one and tab 2 the centre, which has neither a totals row nor a barrier.
 */
#include "Entravo/deckdesign/CalcCantileverDeadLoadDlg.h"

#include "Entravo/deckdesign/CantileverBarrierPreview.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cstdlib>

namespace
{
constexpr int kCalcCantileverDeadLoadRowHeight = 20;
const int kWidths[5] = {80, 400, 100, 100, 100};
const char* const kHeader[5] = {"번호", "제           원", "중  량 (kN)", "거  리 ( m )", "M ( kN·m )"};

// A number of the dead-load list as the table shows it; an empty text is 0.
CString Shown(const CString& s)
{
	CString out;
	out.Format("%.3f", s.IsEmpty() ? 0.0 : std::atof(s));
	return out;
}
}

CCalcCantileverDeadLoadDlg::CCalcCantileverDeadLoadDlg(CWnd* pParent)
    : CDeckRegionTabDlg(IDD, "바닥판 고정하중 계산", IDC_TAB, IDC_GRID, "MFCGridCtrl", WS_TABSTOP, pParent)
{
}

void CCalcCantileverDeadLoadDlg::DoDataExchange(CDataExchange* pDX)
{
	CDeckRegionTabDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

void CCalcCantileverDeadLoadDlg::OnPreInitDialog()
{
	ShowRegionTabs(3);
	ResizeWithWindow();
}

void CCalcCantileverDeadLoadDlg::SetDataInit()
{
	CVelmoCalcStd* pCalc = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	CCalcFloor* pFloor = pCalc != nullptr ? pCalc->GetCalcFloor() : nullptr;
	const long nTab = GetCurTab();
	CStringArray arrCells;
	if (pFloor != nullptr)
	{
		// All three parts get their minimum thickness, whichever tab is shown, before the load
		// list is requested.
		for (long nPart = 0; nPart < 3; ++nPart)
			pFloor->SetSlabMinThick(nPart);
		if (nTab == 0)
			pFloor->CalcSlabLeftDeadLoad(arrCells);
		else if (nTab == 1)
			pFloor->CalcSlabRightDeadLoad(arrCells);
		else
			pFloor->CalcSlabCenterDeadLoad(arrCells);
	}
	// Without a floor object the list stays empty, and the table still gets its header and, on a
	// cantilever, a totals row without numbers.
	FillTable(arrCells, nTab);
	SetDataDefault();
}

void CCalcCantileverDeadLoadDlg::FillTable(const CStringArray& arrCells, long nTab)
{
	const int n = (int)arrCells.GetSize();
	// Counts the header, the loads and the totals row. Three loads and two totals are 14 texts: 14
	// / 4 drops the remainder and gives 3, so q is 5. The centre list has no totals and needs one
	// row less.
	const int q = n / 4 + 2;
	const BOOL bCantilever = nTab != 2;
	const int nRows = bCantilever ? q : q - 1;
	CGridCtrl& g = m_Grid;
	g.DeleteAllItems();
	g.EnableReturnPass(TRUE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
	g.SetColumnResize(TRUE);
	g.SetGridLines(3);
	g.SetRowCount(nRows);
	g.SetColumnCount(5);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(1);
	g.SetEditable(FALSE);
	g.SetListMode(FALSE);
	g.SetRowHeightAll(kCalcCantileverDeadLoadRowHeight);
	for (int c = 0; c < 5; ++c)
	{
		g.SetColumnWidth(c, kWidths[c]);
		g.SetTextMatrix(0, c, kHeader[c]);
	}
	if (n > 0)
	{
		CString s;
		for (int r = 1; r <= q - 2; ++r)
		{
			const int i = (r - 1) * 4;
			s.Format("%d", r);
			g.SetTextMatrix(r, 0, s);
			g.SetTextMatrix(r, 1, (LPCTSTR)(i < n ? arrCells[i] : CString()), (int)(DT_LEFT | DT_VCENTER | DT_SINGLELINE));
			for (int k = 1; k < 4; ++k)
				g.SetTextMatrix(r, 1 + k, Shown(i + k < n ? arrCells[i + k] : CString()));
		}
	}
	if (bCantilever)
	{
		// The totals follow the items: weight as the design wrote it.
		const int nLast = q - 1;
		g.SetTextMatrix(nLast, 0, "합계");
		// The totals stand right behind the last load: with 14 texts q is 5, so the weight is at
		// index 12 and the moment at 13.
		const int iTotal = (q - 2) * 4;
		if (n > 0)
		{
			g.SetTextMatrix(nLast, 2, iTotal < n ? arrCells[iTotal] : CString());
			g.SetTextMatrix(nLast, 4, Shown(iTotal + 1 < n ? arrCells[iTotal + 1] : CString()));
		}
	}
	if (g.GetSafeHwnd() != nullptr)
	{
		g.ExpandColumnsToFit();
		g.Invalidate();
	}
}

void CCalcCantileverDeadLoadDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	// Girder 0 is read below, so a bridge without girders gets the base drawing alone.
	if (pView == nullptr || pData == nullptr || pBridge == nullptr || pBridge->GetGirdersu() == 0)
	{
		CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
		return;
	}
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetCrossBxAtMinFlangeWidth();
	const long nTab = GetCurTab();
	// Cleared before the tab is tested, so that the centre tab does not keep the barrier of the
	// tab shown before.
	pView->ClearEtt(TRUE, FALSE);
	if (nTab != 2 && pBx != nullptr)
		cantilever_barrier_preview::DrawBarrierSide(pData, pBridge, pBx, pView, nTab == 0,
		                                            cantilever_barrier_preview::BarrierDims::GuardPieces);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

LRESULT CCalcCantileverDeadLoadDlg::OnSelchangeTab(WPARAM, LPARAM)
{
	UpdateData(TRUE);
	SetDataInit();
	DrawInputDavaroView(TRUE);
	return 0;
}
