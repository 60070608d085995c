// The previews of the distribution-bar assembly step: the longitudinal
// section of the chosen cycles with the dead-load moment diagram of a
// girder under it, and the plan of the upper or the lower distribution bars.
#include "Entravo/deckrebar/DeckDistriRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// The cycle number in column 0 ("2" or "2\n").
long DistriPreviewCycleOfText(const CString& s) { return s.IsEmpty() ? 0 : std::atol((LPCTSTR)s); }
}  // namespace

// ---- cursor mark and preview ------------------------------------------------------------------

void CDeckDistriRebarDlg::OnCursorChange(long nRow, long nCol)
{
	// Row 0 holds the column headers, so a cursor there, or outside the grid, reaches the base
	// class but sets no mark.
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || nRow < 1 || nCol < 0 || nRow >= m_Grid.GetRowCount() || nCol >= m_Grid.GetColumnCount())
		return;
	// The mark is the column's header, a dash and the cycle number: a cell under header X in a row
	// whose first column reads "2\n" gives "X-2". The line break has to go or it would end up
	// inside the mark.
	CString szMark = m_Grid.GetTextMatrix(0, (int)nCol) + "-";
	CString szCycle = m_Grid.GetTextMatrix((int)nRow, 0);
	szCycle.Remove('\n');
	pDom->STMakeCursor(szMark + szCycle);
}

// Turns the one-based number of column 0 into a zero-based cycle: atol stops at the line break, so
// "2\n" gives 2 and the result is 1. An empty cell gives 0 - 1, which the lower limit lifts to
// cycle 0.
long CDeckDistriRebarDlg::GetFocusCycle() const
{
	const CCellID cell = m_Grid.GetFocusCell();
	if (!cell.IsValid() || cell.row < 1 || cell.row >= m_Grid.GetRowCount())
		return 0;
	return std::max(0L, DistriPreviewCycleOfText(m_Grid.GetTextMatrix(cell.row, 0)) - 1);
}

void CDeckDistriRebarDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	CRimvoData* pDeck = Deck();
	if (pDom == nullptr || pDeck == nullptr || m_pStd == nullptr || m_pStd->GetBridge() == nullptr)
		return;
	// The old drawing goes first, so that a tab without a base line or a cycle without a shape
	// record leaves an empty view and not the previous picture.
	pDom->ClearEtt(TRUE, FALSE);
	pDom->SetScaleDim(50);
	const long nPos = GetCurJongBasePos();
	if (nPos >= 0 && GetGirderCount() > 0 && pDeck->GetRebarShapeArrByJongBasePos(nPos, GetFocusCycle()) != nullptr)
	{
		// Tabs 1 and 2 are the upper and the lower plan; another index, 0 included, draws the
		// longitudinal section.
		if (m_nCurTab == 1 || m_nCurTab == 2)
			DrawPlanPreview(pDom, m_nCurTab == 1);
		else
			DrawJongPreview(pDom);
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CDeckDistriRebarDlg::DrawPlanPreview(CDavaro* pView, BOOL bUpper)
{
	CDataManage* pData = m_pStd->GetDataManage();
	const auto [pBxStt, pBxEnd] = CDeckStepCommon::GetBxRange(m_pStd->GetBridge()->GetGirder(-1), BX_STT_SLAB, BX_END_SLAB);
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	CVelmoDrawPyung pyung(pData);
	CDrawDBBaseRebarPlan drawPlan(pData);
	CVelmoDrawStandard drawStd(pData);
	// The plan is collected in a drawing of its own, so that rotation, extents and title act on
	// the plan alone before it is added to the view.
	CDavaro d(pView);
	d.SetDirection("TOP");
	d.SetScaleDim(100);
	CDeckStepCommon::SetEnv(pOpt, &d, 10);
	pyung.DrawSlabTotal(&d);
	pyung.DrawCenterLine(&d, -1, pBxStt->GetStation(), pBxEnd->GetStation(), 1, 1, 1, 1);
	pyung.DrawTaperLinePyung(&d, 1, 1);
	pyung.DrawAbutPierCenterLine(&d);
	pyung.DrawAbutPierSymbol(&d, 0, 0);
	if (bUpper)
	{
		CDeckStepCommon::SetEnv(pOpt, &d, 4);
		pyung.DrawExpJointLine(&d, 1, 0);
		pyung.DrawExpJointLine(&d, 0, 0);
	}
	CDeckStepCommon::SetEnv(pOpt, &d, 10);
	// The colour is set after SetEnv and again between the two calls, so the bars over the
	// supports (6) and those between them (4) can be told apart.
	d.SetLineColor(6);
	drawPlan.DrawBeryukRebarOnJijum(&d, pBxStt, pBxEnd, bUpper, 0);
	d.SetLineColor(4);
	drawPlan.DrawBeryukRebarOnCenter(&d, pBxStt, pBxEnd, bUpper, 0);
	if (CVelmoDrawPyung::IsInputDomRotate())
		d.Rotate(pyung.GetRotateAnglePyung(pBxStt, pBxEnd), 0, 0);
	// Measured after the rotation, since the title is placed from this rectangle.
	d.SetCalcExtRect();
	const CDRect rect = d.GetExtRect();
	drawStd.AddTitleOnDom(&d, d.GetScaleDim(), rect, bUpper ? "평면도(상부배력근)" : "평면도(하부배력근)", 1, 0, 0, 0,
	                      CString(), 0, 0);
	*pView << d;
}

void CDeckDistriRebarDlg::DrawJongPreview(CDavaro* pView)
{
	CRimvoData* pDeck = Deck();
	CDataManage* pData = m_pStd->GetDataManage();
	CDrawDBBaseRebarJong drawJong(pData);
	CVelmoDrawStandard drawStd(pData);
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	const BOOL bMark = CDeckStepCommon::IsShowMark(m_pStd);
	const long nPos = GetCurJongBasePos();
	const long nCycles = pDeck->GetRebarCycleSuByJongBasePos(nPos);
	const int nSel = m_comboCycle.GetSafeHwnd() != nullptr ? m_comboCycle.GetCurSel() : -1;
	long nFirst = 0, nLast = nCycles;
	// The last entry of the selector stands for the whole set. With three cycles, entry 1 draws
	// cycle index 1 alone (from 1 up to 2), while entry 3 or no selection draws 0 to 2. The upper
	// limit is cut to the stored count, so a selector longer than the deck data draws nothing.
	if (nSel >= 0 && nSel < m_comboCycle.GetCount() - 1)
	{
		nFirst = nSel;
		nLast = std::min<long>(nSel + 1, nCycles);
	}
	const CString szTab = m_ctlTab.GetSafeHwnd() != nullptr && m_ctlTab.GetCurSel() >= 0
	                          ? m_ctlTab.GetItemText(m_ctlTab.GetCurSel())
	                          : CString();
	// The default slider position 3 gives a horizontal factor of 0.15; the vertical one stays 1.
	const double dHor = m_nScaleHor / 20.0;
	double dOffset = 0.0;
	CDRect rectFirst;
	for (long i = nFirst; i < nLast; ++i)
	{
		CDavaro d(pView);
		d.SetDirection("TOP");
		d.SetScaleDim(20);
		CDeckStepCommon::SetEnv(pOpt, &d, 10);
		CDeckStepCommon::SetEnv(pOpt, &d, 4);
		drawJong.DrawBeryukRebarAtJong(&d, nPos, i, 1);
		CDeckStepCommon::SetEnv(pOpt, &d, 40);
		drawJong.DimBeryukRebarAtJong(&d, nPos, i, 1, GetDrawScaleDim() / 100.0);
		if (bMark)
			drawJong.DrawMarkBeryukRebarAtJongTotal(&d, i, nPos);
		// The shortening comes after bars, dimensions and marks are drawn and before the extents
		// are taken, so the title fits the shortened picture.
		d.RedrawByHVScale(dHor, 1.0);
		d.SetCalcExtRect();
		const CDRect rect = d.GetExtRect();
		CString szTitle;
		szTitle.Format("%ld - CYCLE : %s", i + 1, (LPCTSTR)szTab);
		drawStd.AddTitleOnDom(&d, 20, rect, szTitle, 1, 0, 0, 0, CString(), 0, 0);
		// The offset adds up from cycle to cycle: with drawings 100 high the second lies at -200
		// and the third at -400.
		if (i > nFirst)
			dOffset -= 2.0 * std::fabs(rect.Height());
		d.Move(0, dOffset, 0);
		if (i == nFirst)
			rectFirst = rect;
		*pView << d;
	}
	if (GetSpanCount() > 1 && nLast > nFirst)
	{
		// rectFirst was measured where the first cycle stands, at offset 0. Moving it by the final
		// offset gives the place of the lowest cycle, so the diagram comes under the whole stack.
		CDRect rectBars = rectFirst;
		rectBars.top += dOffset;
		rectBars.bottom += dOffset;
		DrawMomentDiagram(pView, rectBars);
	}
}

void CDeckDistriRebarDlg::DrawMomentDiagram(CDavaro* pView, const CDRect& rectBars)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CVelmoCalcStd* pCalc = m_pStd->GetCalcStd();
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	// Without frame results there is no moment to draw.
	if (!HasFrameResults(pCalc))
		return;
	const long nGirders = pBridge->GetGirdersu();
	const long nPos = GetCurJongBasePos();
	// The left edge, like a base line not named below, takes girder 0. With five girders the
	// centre line takes index 2 and the right edge 4; the cross-beam line takes index 1, or 0 on a
	// one-girder bridge.
	long nG = 0;
	if (nPos == kLineCenter)
		nG = nGirders / 2;
	else if (nPos == kLineRight)
		nG = nGirders - 1;
	else if (nPos == kLineCrossBeam)
		nG = std::min(1L, nGirders - 1);
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	const auto [pStt, pEnd] = CDeckStepCommon::GetBxRange(pGir, BX_STT_GIRDER, BX_END_GIRDER);
	// Equal stations must stop here, because xOf divides by their difference.
	if (pStt == nullptr || pEnd == nullptr || !(pEnd->GetStation() > pStt->GetStation()))
		return;
	const double s0 = pStt->GetStation(), s1 = pEnd->GetStation();
	const double dWidth = rectBars.right - rectBars.left;
	auto xOf = [&](double sta) { return rectBars.left + (sta - s0) / (s1 - s0) * dWidth; };
	constexpr int kSamples = 200;
	std::vector<double> xs, ms;
	// Both extremes start from 0 at the first station, so a girder without positive moment shows
	// "Max(+) = 0.0" there.
	double dMax = 0.0, dMin = 0.0, xMax = s0, xMin = s0;
	for (int k = 0; k <= kSamples; ++k)
	{
		// 200 steps give 201 samples, both ends included.
		const double sta = s0 + (s1 - s0) * k / kSamples;
		const double m = GetDeadLoadMoment(pData, pCalc, nG, sta);
		xs.push_back(sta);
		ms.push_back(m);
		if (m > dMax)
			dMax = m, xMax = sta;
		if (m < dMin)
			dMin = m, xMin = sta;
	}
	const double dPeak = std::max(std::fabs(dMax), std::fabs(dMin));
	// yOf divides by the peak, so a moment of 0 along the whole girder draws nothing.
	if (!(dPeak > 0.0))
		return;
	// The diagram's height is a third of the bar drawing's width, the base
	// line well under the bars.
	const double dHeight = std::max(dWidth / 12.0, 1.0);
	const double yBase = std::min(rectBars.top, rectBars.bottom) - 1.5 * dHeight;
	// Positive moments hang below the base line. With a peak of 500 and a height of 40, a moment
	// of 500 lies 40 under it and one of -250 lies 20 above.
	auto yOf = [&](double m) { return yBase - m / dPeak * dHeight; };
	CDavaro d(pView);
	d.SetScaleDim(20);
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	CDeckStepCommon::SetEnv(pOpt, &d, 43);
	d.LineTo(xOf(s0), yBase, xOf(s1), yBase);
	CDeckStepCommon::SetEnv(pOpt, &d, 25);
	d.MoveTo(xOf(xs.front()), yOf(ms.front()));
	for (size_t k = 1; k < xs.size(); ++k)
		d.LineTo(xOf(xs[k]), yOf(ms[k]));
	CString t;
	t.Format("Max(+) = %.1f", dMax);
	d.TextOut(xOf(xMax), yOf(dMax) - d.Always(3.0), t);
	t.Format("Max(-) = %.1f", dMin);
	d.TextOut(xOf(xMin), yOf(dMin) + d.Always(3.0), t);
	// A bridge of n spans has n + 1 supports, hence the inclusive limit.
	for (long n = 0; n <= pBridge->m_nQtyJigan; ++n)
		d.Triangle(xOf(pGir->GetStationOnJijum(n)), yBase, 0.0, 0);
	// Guide lines from the zero-moment stations up to the bars.
	CDeckStepCommon::SetEnv(pOpt, &d, 36);
	const CDoubleArray zeros = GetZeroMomentStations(pData, pCalc, nG);
	const double yTop = std::max(rectBars.top, rectBars.bottom);
	for (INT_PTR i = 0; i < zeros.GetSize(); ++i)
		d.LineTo(xOf(zeros.GetAt(i)), yBase, xOf(zeros.GetAt(i)), yTop);
	d.SetCalcExtRect();
	CString szTitle;
	szTitle.Format("고정하중 모멘트도 - 거더 %ld(중심)", nG + 1);
	CVelmoDrawStandard(pData).AddTitleOnDom(&d, 20, d.GetExtRect(), szTitle, 0, 0, 0, 0, CString(), 0, 0);
	*pView << d;
}
