// Match lines of the slab general sheet: across the plan where a page ends
// inside the bridge, and upright in the longitudinal section.
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Trasso/LineInfo.h>

#include <Davaro/Davaro.h>

#include <algorithm>

namespace
{
using deck_sheet::kElemMatchLine;
using deck_sheet::kElemSymbol;
using deck_sheet::SetEnv;
// Paper millimetres: the line's reach beyond the mark and the last girder,
// and the mark's height over a longitudinal section's base line.
constexpr double kLineReach = 5.0;
constexpr double kJongMarkHeight = 35.0;

CString MatchText(long nNumber)
{
	CString s;
	s.Format("%s%d", "M.L", (int)nNumber);
	return s;
}
} // namespace

CPlateBasicIndex* deck_sheet::MatchLinePartner(CPlateBasicIndex* pBx, CPlateGirderApp* pLast)
{
	if (pBx == nullptr || pLast == nullptr)
		return nullptr;
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pLast, TRUE);
	if (pBxR == nullptr && pBx->IsState(BX_SPLICE))
		pBxR = pLast->GetBxBySpliceNo(pBx->GetNumberSplice());
	return pBxR;
}

void deck_sheet::DrawMatchMark(CSymbolDom& dom, CVelmoDrawStd* pStd, CPlateGirderApp* pFirst, CPlateBasicIndex* pBx,
							   double d, long nNumber)
{
	const double sta = pBx->GetStation();
	const CDPoint pMark = pFirst->GetXyGirderDis(sta, -d, pBx->GetAngle());
	CLineInfo* pLine = pFirst->GetLine();
	const CDPoint dir = pLine ? pLine->GetAngleAzimuth(sta) : CDPoint(1, 0);
	SetEnv(pStd, &dom, kElemSymbol);
	dom.DrawSymbolHexagonStr(pMark, dir, MatchText(nNumber), 0);
}

void CSlabGeneralPage::DrawMatchLine(CDavaro* pDom, CPlateBasicIndex* pBx, long nNumber, long nSize)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr || pBx == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CPlateGirderApp* pFirst = pBridge->GetGirder(0);
	CPlateGirderApp* pLast = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	CPlateBasicIndex* pBxR = deck_sheet::MatchLinePartner(pBx, pLast);
	if (pBxR == nullptr)
		return;
	CVelmoDrawStandard drawStd(pStd->GetDataManage());
	CSymbolDom dom(pDom, pStd->m_pDelvoOptionStd, &drawStd);
	const double s = dom.GetScaleDim();
	const double sta = pBx->GetStation();
	// Outside girder 0 by half its widest upper flange and one level step per
	// size beyond the first: a cut where the flange is narrower keeps the
	// mark as clear of the girder as every other cut of the sheet.
	const double d = 0.5 * pFirst->GetMaxWidthFlange(TRUE) + dom.GetLevelOffset(std::max(0L, nSize - 1));
	deck_sheet::DrawMatchMark(dom, pStd, pFirst, pBx, d, nNumber);
	SetEnv(pStd, &dom, kElemMatchLine);
	const CDPoint a = pFirst->GetXyGirderDis(sta, -(d - kLineReach * s), pBx->GetAngle());
	const CDPoint b = pLast->GetXyGirderDis(pBxR->GetStation(), kLineReach * s, pBxR->GetAngle());
	dom.LineTo(a.x, a.y, b.x, b.y);
	*pDom << dom;
}

void CSlabGeneralPage::DrawMatchLineJong(CDavaro* pDom, long nPage, long nG, long nSize)
{
	(void)nSize;
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	CPlateGirderApp* pGir = GetGirderOfSheet(nG);
	if (pBridge == nullptr || pStd == nullptr || pGir == nullptr)
		return;
	CPlateBasicIndex* pStt = GetBxSttPage(nPage, nG, TRUE);
	CPlateBasicIndex* pEnd = GetBxEndPage(nPage, nG, TRUE);
	if (pStt == nullptr || pEnd == nullptr)
		return;
	CVelmoDrawStandard drawStd(pStd->GetDataManage());
	CSymbolDom dom(pDom, pStd->m_pDelvoOptionStd, &drawStd);
	const double yMark = dom.Always(kJongMarkHeight);
	// On a turnover-girder bridge the line reaches down through the
	// restraint concrete.
	const double yBase = pBridge->IsTUGir() ? -pBridge->m_dHeightBindConc : 0.0;
	auto mark = [&](double x, long nNumber) {
		SetEnv(pStd, &dom, kElemSymbol);
		dom.DrawSymbolHexagonStr(CDPoint(x, yMark), CDPoint(1, 0), MatchText(nNumber), 0);
		SetEnv(pStd, &dom, kElemMatchLine);
		dom.LineTo(x, yMark - dom.Always(kLineReach), x, yBase);
	};
	const double sta1 = pStt->GetStation();
	if (!pStt->IsState(BX_STT_GIRDER | BX_STT_JOINT) && nPage > 1)
		mark(sta1, nPage - 1);
	if (!pEnd->IsState(BX_END_GIRDER | BX_END_JOINT) && nPage < GetPage())
		mark(sta1 + pGir->GetLengthDimType(sta1, pEnd->GetStation(), 0, 1, 0), nPage);
	*pDom << dom;
}
