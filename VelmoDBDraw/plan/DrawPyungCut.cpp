// Plate-change and field-splice cuts across the flange with their circled
// labels, and the mark that tells which half of a girder plan shows the top
// and which the bottom.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

#include "common/geometry/GeoConst.h"

#include <algorithm>
#include <cmath>

namespace DrawPyungCutLocal
{
constexpr double kPi = 3.14159265358979323846;

// The points of one cut at a Bx: the cut ends A1, C, A2 and the label
// places B1 and B2 beyond the wider flange's edges.
struct CutPoints
{
	CDPoint A1, C, A2, B1, B2;
	double dAngle = 0.0;
};

CutPoints CutAt(CPlateBasicIndex* pBx, BOOL bUpper, double s, double h)
{
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double sta = pBx->GetStation();
	const double w1 = pGir->GetWidthOnStation(sta, bUpper, FALSE);
	const double w2 = pGir->GetWidthOnStation(sta, bUpper, TRUE);
	const double wmin = std::min(w1, w2);
	const double wmax = std::max(w1, w2);
	const CDPoint a = pBx->GetAngleSection();
	CutPoints c;
	c.A1 = pGir->GetXyGirderDis(sta, -wmin / 2.0, a);
	c.C = pGir->GetXyGirderDis(sta, 0.0, a);
	c.A2 = pGir->GetXyGirderDis(sta, wmin / 2.0, a);
	c.B1 = pGir->GetXyGirderDis(sta, -wmax / 2.0 - s, a);
	c.B2 = pGir->GetXyGirderDis(sta, wmax / 2.0 + s + 1.5 * h, a);
	c.dAngle = geo::AngleOf(draw_pyung::Azimuth(pGir, sta));
	return c;
}

// The circled label turned to the alignment's direction.
void CutLabel(CDavaro& sym, const CDPoint& p, const CString& sText, double dAngle)
{
	CDavaro label(&sym);
	label.TextCircle(p.x, p.y, sText, 0.0, 1, TRUE, FALSE);
	label.Rotate(dAngle, p.x, p.y);
	sym << label;
}
}  // namespace DrawPyungCutLocal

void CVelmoDrawPyung::DrawFlangeCut(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nPlate,
                                    long nKind, int /*nReserved*/)
{
	using namespace DrawPyungCutLocal;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr)
		return;
	static const uint64_t flags[] = {BX_UPPERFLANGE, BX_LOWERFLANGE, BX_WEB};
	static const char* const labels[] = {"TF%d", "BF%d", "WF%d"};
	const BOOL bKnownPlate = nPlate >= 0 && nPlate <= 2;
	const uint64_t dwFlag = bKnownPlate ? flags[nPlate] : ~uint64_t(0);
	const BOOL bUpperWidth = nPlate != 1;
	CSymbolDom sym(pDom, m_pDataManage->GetOptionStd(), nullptr);
	const double s = sym.Always(1.0);
	const double h = sym.GetTextHeight(TRUE);
	CPlateBxFinder finder(pBxStt->GetGirder());
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwFlag, pBxStt, pBxEnd); pBx; pBx = finder.GetBxNext())
	{
		if (pBx->IsState(BX_STT_GIRDER) || pBx->IsState(BX_SPLICE))
			continue;
		const CutPoints c = CutAt(pBx, bUpperWidth, s, h);
		CString sLabel;
		// A plate change without its plate record keeps the cut but has no
		// number to write.
		BOOL bHasNumber = TRUE;
		if (bKnownPlate)
		{
			const CPlateFactChain* pPlate = pBx->GetFactChain(nPlate, TRUE);
			bHasNumber = pPlate != nullptr;
			if (bHasNumber)
				sLabel.Format(labels[nPlate], pPlate->GetSelfCount() + 1);
			draw_pyung::SetEnv(m_pDataManage, &sym, 22);
		}
		switch (nKind)
		{
		case 0: sym.LineTo(c.A1, c.A2); break;
		case 1: sym.LineTo(c.C, c.A2); break;
		case -1: sym.LineTo(c.A1, c.C); break;
		case 2:
		case -2: sym.LineTo(c.A1, c.A2); break;
		default: continue;
		}
		if (nKind == 0 || !bHasNumber)
			continue;
		draw_pyung::SetEnv(m_pDataManage, &sym, 45);
		CutLabel(sym, nKind > 0 ? c.B2 : c.B1, sLabel, c.dAngle);
	}
	*pDom << sym;
}

void CVelmoDrawPyung::DrawSpliceCut(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nSide,
                                    BOOL bUpper, BOOL bLabel)
{
	using namespace DrawPyungCutLocal;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr)
		return;
	CSymbolDom sym(pDom, m_pDataManage->GetOptionStd(), nullptr);
	const double s = sym.Always(1.0);
	const double h = sym.GetTextHeight(TRUE);
	CPlateBxFinder finder(pBxStt->GetGirder());
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE, pBxStt, pBxEnd); pBx; pBx = finder.GetBxNext())
	{
		if (pBx->IsState(BX_STT_GIRDER))
			continue;
		const CutPoints c = CutAt(pBx, bUpper, s, h);
		draw_pyung::SetEnv(m_pDataManage, &sym, 22);
		if (nSide == 0)
			sym.LineTo(c.A1, c.A2);
		else if (nSide == -1)
			sym.LineTo(c.A1, c.C);
		else if (nSide == 1)
			sym.LineTo(c.C, c.A2);
		if (bLabel && pBx->GetSplice() != nullptr)
		{
			draw_pyung::SetEnv(m_pDataManage, &sym, 45);
			CutLabel(sym, c.B2, pBx->GetSplice()->GetMarkstring(), c.dAngle);
		}
	}
	*pDom << sym;
}

void CVelmoDrawPyung::DrawTopBottomViewMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                            BOOL bKorean)
{
	using namespace DrawPyungCutLocal;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(pBridge->GetGirdersu() / 2);
	if (pGir == nullptr || pGir->GetLine() == nullptr)
		return;
	const CString sTop = bKorean ? CString(" 상 부") : CString("  TOP VIEW");
	const CString sBottom = bKorean ? CString("하 부 ") : CString("BOTTOM VIEW");
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, 36);
	const double w = dom.GetTextWidth(sBottom, 1);
	const double h = dom.GetTextHeight(TRUE);
	draw_pyung::SetEnv(m_pDataManage, &dom, 40);
	const double s = dom.Always(1.0);
	const double sta = pBxStt->GetStation();
	const double dOffset = pGir->m_dGirderCenter;
	const CDPoint P = pGir->GetLine()->GetXyLineDis(sta - 2.0 * h, dOffset);
	const CDPoint az = pGir->GetLine()->GetAngleAzimuth(sta);
	dom.LineTo(P, P + az * (2.0 * h));
	CPlateGirderApp* pRef = pBridge->GetGirder(-1);
	const double dRefOffset = pRef != nullptr ? pRef->m_dGirderCenter : 0.0;
	if (std::abs(static_cast<long>(dOffset - dRefOffset)) > 200)
		pGir->GetLine()->DrawLS(&dom, sta, pBxEnd->GetStation(), dOffset, draw_pyung::kLineStep);
	const double dAngle = geo::AngleOf(az);
	dom.SetTextAngle(dAngle * 180.0 / kPi + 90.0);
	dom.SetTextAlignHorz(0);
	dom.TextOut(P, sTop);
	dom.SetTextAlignHorz(2);
	dom.TextOut(P, sBottom);
	for (double dTurn : {kPi / 2.0, -kPi / 2.0})
	{
		CDavaro arrow(&dom);
		if (dTurn > 0.0)
			arrow.Circle(P.x, P.y, 0.5 * s, TRUE, 0.0);
		arrow.GiSiArrow(P.x, P.y, s, w, 0, "", 0);
		arrow.Rotate(dAngle + dTurn, P.x, P.y);
		dom << arrow;
	}
	*pDom << dom;
}
