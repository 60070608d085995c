// The preview of the current splice (elevation and plan, or the same
// splice on every girder) and the links between grid cells and its texts.
#include "Entravo/detail/DetFieldJoinDlg.h"

#include "Entravo/detail/FocusTitles.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/KeyPlan.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawJong.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace SplicePreviewTexts
{
struct SpliceTextCell
{
	const char* text;
	int row, col;
};
const SpliceTextCell kSpliceTextCells[] = {
    {"uA", 1, 1}, {"uB@uC", 1, 2}, {"uC1", 1, 4}, {"uE@uF", 1, 5}, {"uT", 1, 7}, {"uW", 1, 8}, {"uL", 1, 9},
    {"dA", 3, 1}, {"dB@dC", 3, 2}, {"dC1", 3, 4}, {"dE@dF", 3, 5}, {"dT", 3, 7}, {"dW", 3, 8}, {"dL", 3, 9},
    {"sA", 5, 1}, {"sB@sC", 5, 2}, {"sC1", 5, 4}, {"sE@sF", 5, 5}, {"sE1@sF1", 5, 7}, {"sT", 5, 9},
    {"sW", 5, 10}, {"sL", 5, 11}, {"mA", 7, 1}, {"mB@mC", 7, 2}, {"mC1", 7, 4}, {"mD", 7, 5}, {"mG", 7, 6},
    {"mE@mF", 7, 7}, {"mW", 7, 9}, {"mT", 7, 10}, {"mL", 7, 11}};
// The texts the view offers as links in tab 0.
const char* const kSpliceLinkTexts[] = {"mB@mC", "mE@mF", "sB@sC", "sE@sF", "sE1@sF1", "uB@uC", "uE@uF", "dB@dC", "dE@dF",
                                  "uA", "uC1", "uT", "uW", "dW", "dT", "dA", "dC1", "sT", "sW", "sA", "sC1", "mA",
                                  "mC1", "mD", "mG", "mW", "mT"};
const char* const kSplicePairs[][3] = {{"uB", "uC", "uB@uC"}, {"uE", "uF", "uE@uF"}, {"dB", "dC", "dB@dC"},
                                 {"dE", "dF", "dE@dF"}, {"sB", "sC", "sB@sC"}, {"mB", "mC", "mB@mC"},
                                 {"sE", "sF", "sE@sF"}, {"sE1", "sF1", "sE1@sF1"}, {"mE", "mF", "mE@mF"}};
}
using namespace SplicePreviewTexts;

CString CDetFieldJoinDlg::GetTabTitle(long nTab)
{
	if (nTab == 1)
		return "전체보기";
	CString s;
	s.Format("현장이음G%dSP%d", (int)m_nGirder + 1, (int)m_nSplice + 1);
	return s;
}

CString CDetFieldJoinDlg::GetPreviewTextOfSymbol(const CString& sSymbol)
{
	for (const auto& p : kSplicePairs)
		if (sSymbol == p[0] || sSymbol == p[1])
			return p[2];
	return sSymbol;
}

BOOL CDetFieldJoinDlg::GetCellOfPreviewText(const CString& sText, int& nRow, int& nCol)
{
	for (const auto& t : kSpliceTextCells)
		if (sText == t.text)
		{
			nRow = t.row;
			nCol = t.col;
			return TRUE;
		}
	return FALSE;
}

void CDetFieldJoinDlg::MarkText(const CString& sText)
{
	m_sMarked = sText;
	if (CDavaro* pDom = GetDavaro())
		pDom->STMakeCursor(sText);
}

void CDetFieldJoinDlg::MarkFocusedText(CDavaro* pDom)
{
	OnGridSelChanged(nullptr, nullptr);
	if (pDom != nullptr && !m_sMarked.IsEmpty())
		pDom->STMakeCursor(m_sMarked);
}

void CDetFieldJoinDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	if (pDom != nullptr && DrawPreview(pDom))
		OnGridSelChanged(nullptr, nullptr);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

BOOL CDetFieldJoinDlg::DrawPreview(CDavaro* pDom)
{
	CPlateBasicIndex* pBxCur = SpliceBx(m_nGirder, m_nSplice);
	if (pBxCur == nullptr || pBxCur->GetSplice() == nullptr || !pBxCur->GetSplice()->IsSPType() ||
	    pDom == nullptr || m_pStd == nullptr)
		return FALSE;
	pDom->ClearEtt(TRUE, FALSE);
	pDom->SetLTScale(100.0);
	pDom->SetScaleDim(2.0);
	CVelmoDrawJong drawJong(m_pStd->GetDataManage());
	CVelmoDrawPyung drawPyung(m_pStd->GetDataManage());
	if (GetCurTabNumber() == 1)
	{
		for (long g = 0; g < QtyGirder(); ++g)
		{
			CPlateBasicIndex* pBx = SpliceBx(g, m_nSplice);
			if (pBx == nullptr)
				continue;
			CDavaro Dom(pDom);
			Dom.SetScaleDim(80.0);
			drawJong.DrawInputDetSpliceWeb(&Dom, g, m_nSplice, FALSE, FALSE);
			Dom.SetCalcExtRect();
			const CDRect rtWeb = Dom.GetExtRect();
			Dom.Move(0.0, -(rtWeb.top + rtWeb.bottom) / 2.0);
			Dom.Move(g * 3000.0, 0.0);
			*pDom << Dom;
			const double dHalf = std::fabs(rtWeb.bottom - rtWeb.top) / 2.0;

			CDavaro DomUp(pDom);
			DomUp.SetScaleDim(80.0);
			drawPyung.DrawUpperFlangeSplice(&DomUp, pBx, 0, 0, 0, 0, 0, TRUE);
			DomUp.SetCalcExtRect();
			CDRect rt = DomUp.GetExtRect();
			DomUp.Move(g * 3000.0, -std::min(rt.top, rt.bottom) + dHalf);
			DomUp.SetCalcExtRect();
			rt = DomUp.GetExtRect();
			if (CDelvoOptionStd* pOpt = m_pStd->GetDataManage()->GetOptionStd())
				pOpt->SetEnvType(&DomUp, 2, 0, -1);
			DomUp.SetTextHeight(2.0);
			DomUp.SetTextAlignHorz(DAVARO_TA_CENTER);
			CString sTitle;
			sTitle.Format("< G%d SP%d >", (int)g + 1, (int)m_nSplice + 1);
			DomUp.TextOutA((rt.left + rt.right) / 2.0, std::max(rt.top, rt.bottom) + DomUp.GetTextHeight(),
			               sTitle);
			*pDom << DomUp;

			CDavaro DomDn(pDom);
			DomDn.SetScaleDim(80.0);
			drawPyung.DrawLowerFlangeSplice(&DomDn, pBx, 0, 0, 0, 0, 0, TRUE);
			DomDn.SetCalcExtRect();
			rt = DomDn.GetExtRect();
			DomDn.Move(g * 3000.0, -std::max(rt.top, rt.bottom) - dHalf);
			*pDom << DomDn;
		}
	}
	else
	{
		CDavaro Dom(pDom);
		drawJong.DrawInputDetSpliceWeb(&Dom, m_nGirder, m_nSplice, TRUE, FALSE);
		Dom.SetCalcExtRect();
		CDRect rt = Dom.GetExtRect();
		Dom.Move(-(rt.left + rt.right) / 2.0 - std::fabs(rt.right - rt.left) / 2.0 - Dom.Always(10.0), 0.0);
		*pDom << Dom;
		CDavaro DomPlan(pDom);
		drawPyung.DrawInputDetSplicePyung(&DomPlan, m_nGirder, m_nSplice);
		DomPlan.SetCalcExtRect();
		rt = DomPlan.GetExtRect();
		DomPlan.Move(-(rt.left + rt.right) / 2.0 + DomPlan.Always(10.0) + std::fabs(rt.right - rt.left) / 2.0, 0.0);
		*pDom << DomPlan;
	}
	if (CTotalViewDlg* pTotal = m_pStd->GetTotalView())
	{
		if (m_bTotalView)
		{
			pTotal->m_dwBxFilter = BX_SPLICE;
			CDavaro DomKey;
			drawPyung.DrawPyungOnAirialView(&DomKey);
			drawPyung.DrawPyungFieldSpliceMark(&DomKey, pBxCur);
			CDPoint vAng = Bridge()->GetAngleBridgeCenter();
			vAng.y = -vAng.y;
			DomKey.Rotate(CDPoint(0.0, 0.0), vAng);
			// The overview's drawing exists once its window does.
			m_pStd->ShowTotalView(nullptr);
			if (pTotal->GetSafeHwnd() != nullptr && pTotal->GetDavaro() != nullptr)
			{
				pTotal->ClearDavaro();
				*pTotal->GetDavaro() << DomKey;
				pTotal->ResetExtents();
			}
		}
		else
			m_pStd->HideTotalView();
	}
	return TRUE;
}

void CDetFieldJoinDlg::OnCheckTotalView()
{
	ReadControls();
	// The key plan shows at once, also while no bolted splice is current;
	// the preview then marks the current splice in it.
	if (m_pStd != nullptr && m_pStd->GetTotalView() != nullptr)
	{
		if (m_bTotalView)
			m_pStd->GetTotalView()->m_dwBxFilter = BX_SPLICE;
		ShowKeyPlan(*this, m_bTotalView, [](CVelmoDrawPyung&, CDavaro&) {}, TRUE);
	}
	DrawInputDavaroView(FALSE);
}

void CDetFieldJoinDlg::OnGridSelChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	if (GetCurTabNumber() == 1)
		return;
	const CCellID cell = m_Grid.GetFocusCell();
	if (cell.row < 0 || cell.col < 1 || cell.row >= m_Grid.GetRowCount())
		return;
	const int nLabelRow = cell.row % 2 == 0 ? cell.row : cell.row - 1;
	MarkText(GetPreviewTextOfSymbol(m_Grid.GetTextMatrix(nLabelRow, cell.col)));
}

void CDetFieldJoinDlg::OnCursorChange(long nRow, long nCol)
{
	(void)nRow;
	if (GetCurTabNumber() == 1)
		return;
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	if (nCol >= 0 && nCol < m_Grid.GetColumnCount())
		MarkText(GetPreviewTextOfSymbol(m_Grid.GetTextMatrix(0, (int)nCol)));
}

BOOL CDetFieldJoinDlg::IsFocusItem(CString szTitle)
{
	if (GetCurTabNumber() == 1)
		return szTitle.Find('<') >= 0;
	return IsLabelOrSymbol(szTitle, kSpliceLinkTexts) ? TRUE : CGeneralBaseDlg::IsFocusItem(szTitle);
}

void CDetFieldJoinDlg::SetFocusItem(CString szTitle)
{
	if (szTitle.Find("<") >= 0)
	{
		const int nG = szTitle.Find("G"), nS = szTitle.Find("S");
		const int nEnd = szTitle.Find(">");
		if (nG < 0 || nS < nG || nEnd < nS)
			return;
		CString sG = szTitle.Mid(nG + 1, nS - nG - 1);
		CString sS = szTitle.Mid(nS + 2, nEnd - nS - 2);
		sG.TrimRight();
		sS.TrimRight();
		const long g = atol(sG) - 1, j = atol(sS) - 1;
		if (Splice(g, j) == nullptr)
			return;
		m_nGirder = g;
		m_nSplice = j;
		SetPositionFromCurrent();
		SetDataInit();
		return;
	}
	int nRow = 0, nCol = 0;
	if (GetCellOfPreviewText(szTitle, nRow, nCol))
		SetFocusGridCell(nRow, nCol);
}

void CDetFieldJoinDlg::SetFocusGridCell(int nRow, int nCol)
{
	m_Grid.ResetSelection();
	m_Grid.SetFocusCell(nRow, nCol);
	m_Grid.SendMessage(WM_KEYDOWN, 113, 0);
}
