#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <cmath>

namespace bm_section_calc
{
constexpr double kSamePoint = 1e-10;
constexpr long kEnvDimension = 40;
}  // namespace bm_section_calc

CPlateBasicIndex* CBMQuantityCalc::GetBxByType(long nKind) const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	if (pBridge == nullptr)
		return nullptr;
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	switch (nKind)
	{
	case 0: return pCen ? pCen->GetBxOnJijum(0) : nullptr;
	case 1: return pCen ? pCen->GetBxOnJijum(pBridge->m_nQtyJigan) : nullptr;
	case 2:
	{
		CPlateGirderApp* pGir = pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : pCen;
		if (pGir == nullptr)
			return nullptr;
		// The representative section is the general section of a span: a
		// cross-beam Bx off the supports (the support section is kind 0 and
		// keeps the support haunch rule), and off the end taper when the
		// girder ends drop.
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
		if (pBridge->GetGirderEndDim(0, 2) > 0)
		{
			while (pBx != nullptr && (pGir->IsExistTaperArea(pBx) || pBx->IsJijum()))
				pBx = finder.GetBxNext();
			return pBx;
		}
		pBx = pBx ? finder.GetBxNext(2) : nullptr;
		while (pBx != nullptr && pBx->IsJijum())
			pBx = finder.GetBxNext();
		return pBx;
	}
	case 3: return pBridge->m_nQtyJigan > 1 && pCen ? pCen->GetBxOnJijum(1) : nullptr;
	default: return nullptr;
	}
}

void CBMQuantityCalc::DrawSlabSection(CDavaro* pDom) const
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CPlateBasicIndex* pBx = GetBxByType(2);
	if (pDom == nullptr || pDM == nullptr || pBx == nullptr)
		return;
	CVelmoDrawDanmyun draw(pDM);
	CDavaro dom(pDom);
	draw.DrawDanmyunEttOnBx(&dom, pBx, 0, 1, 0);
	draw.DrawGuardWall(&dom, pBx);
	// A representative section on a support shows the pier cap under the
	// bearings; elsewhere this draws nothing.
	draw.DrawPierPlace(&dom, pBx, 0);
	if (pDM->GetOptionStd())
		pDM->GetOptionStd()->SetEnvType(&dom, bm_section_calc::kEnvDimension);
	draw.DimSlabUpper(&dom, pBx, 0);
	*pDom << dom;
}

double CBMQuantityCalc::GetHeightGirderMinMax(BOOL bMax) const
{
	double d = bMax ? 0.0 : 9999999.9;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	for (long g = 0; pBridge != nullptr && g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
		{
			const double h = pBridge->GetGirder(g)->GetHeightGirderByJijum(j, 0);
			if (bMax ? h >= d : h <= d)
				d = h;
		}
	return d;
}

double CBMQuantityCalc::GetLengthSlabOnCenterGirder() const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CPlateGirderApp* pCen = pBridge ? pBridge->GetGirder(-1) : nullptr;
	if (pCen == nullptr)
		return 0.0;
	CPlateBxFinder finder(pCen);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_SLAB);
	CPlateBasicIndex* pEnd = finder.GetBxFirst(BX_END_SLAB);
	if (pStt == nullptr || pEnd == nullptr)
		return 0.0;
	// The slab ends lie on the slab-start and slab-end Bx: our bridge data
	// keeps no separate slab-end offsets from them.
	return pCen->GetLengthDimType(pStt->GetStation(), pEnd->GetStation(), 0.0, TRUE, 0);
}

void CBMQuantityCalc::MakeHunchPoints(CPlateBasicIndex* pBx, COwnedValueArray<CVector>* pList) const
{
	using namespace bm_section_calc;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CRimvoData* pDeck = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetDeckData() : nullptr;
	const long nGir = pBridge ? pBridge->GetGirdersu() : 0;
	if (pBx == nullptr || pList == nullptr || pDeck == nullptr || nGir == 0)
		return;
	CDPoint pave[30];
	pBridge->GetXyPaveAct(pBx->GetStation(), pave);
	CDPointArray P;
	for (const CDPoint& p : pave)
		P.Add(p);
	const double e = std::fabs(pBridge->GetDisSlabLeftDom(pBx)) + pave[0].x;
	CDPointArray O;
	CDPoint cant[10];
	if (CPlateBasicIndex* pBxL = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(0), FALSE))
	{
		pBridge->GetXyFrontCantilever(pBxL, cant, TRUE);
		for (int i = 0; i < 2; ++i)
			O.Add(cant[i]);
	}
	if (CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pBridge->GetGirder(nGir - 1), FALSE))
	{
		pBridge->GetXyFrontCantilever(pBxR, cant, FALSE);
		for (int i = 0; i < 3; ++i)
			O.Add(cant[i]);
	}
	CPlateGirderApp* pOwn = pBx->GetGirder();
	for (long g = 0; g < nGir - 1; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBasicIndex* pBxG = pOwn ? pOwn->GetBxMatchByDiap(pBx, pGir) : nullptr;
		if (pBxG == nullptr)
			continue;
		CDPoint h[10];
		pGir->GetHunchXyDom(pBxG, h, 0, 0, 0);
		O.Add(h[0]);
		const bool bSupport = pBx->IsJijum() != FALSE;
		for (int k : {3, 4, 5, 6})
		{
			if (bSupport ? (k == 3 || k == 6) : !(h[k].x == 0.0 && h[k].y == 0.0))
				O.Add(h[k]);
		}
	}
	O.RemoveSamePoint(kSamePoint);
	O.Sort(TRUE, TRUE);
	// The point at the road centre stands on the slab underside there: on a
	// sloping underside the level of the point before it would measure the
	// concrete depth from a point off the slab.
	for (INT_PTR i = 0; i < O.GetSize(); ++i)
	{
		const CDPoint a = O.GetAt(i);
		if (a.x == e)
		{
			O.Add(a);
			break;
		}
		if (i + 1 < O.GetSize() && a.x < e && e < O.GetAt(i + 1).x)
		{
			const CDPoint b = O.GetAt(i + 1);
			O.Add(CDPoint(e, a.y + (b.y - a.y) * (e - a.x) / (b.x - a.x)));
			break;
		}
	}
	P.RemoveSamePoint(kSamePoint);
	O.RemoveSamePoint(kSamePoint);
	P.Sort(TRUE, TRUE);
	O.Sort(TRUE, TRUE);
	// The pavement point straight above each slab point.
	const CDPointArray onPave = pDeck->GetCDPointArrByPolyLine(O, P, TRUE);
	const double dPave = pBridge->GetThickPave();
	for (INT_PTR i = 0; i < onPave.GetSize() && i < O.GetSize(); ++i)
	{
		const CDPoint o = O.GetAt(i), p = onPave.GetAt(i);
		const double d = std::sqrt((p.x - o.x) * (p.x - o.x) + (p.y - o.y) * (p.y - o.y));
		pList->Add(CVector(o.x, o.y, d - dPave));
	}
}

void CBMQuantityCalc::DrawHunchPoints(CDavaro* pDom, CPlateBasicIndex* pBx) const
{
	using namespace bm_section_calc;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	if (pDom == nullptr || pBx == nullptr)
		return;
	COwnedValueArray<CVector> list;
	MakeHunchPoints(pBx, &list);
	CDavaro dom(pDom);
	dom.SetTextHeight(2.0);
	dom.SetTextAlignHorz(6);
	const double dHalf = dom.GetTextHeight() / 2.0;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		const CVector& v = list.GetAt(i);
		dom.LineTo(v.x, v.y, v.x, v.y + v.z);
		CString s;
		s.Format("H%ld", static_cast<long>(i + 1));
		const double w = dom.GetTextWidth(s);
		dom.TextOutA(i == 0 ? v.x - w : v.x + w, v.y + v.z / 2.0 - dHalf, s);
	}
	*pDom << dom;
	if (list.GetSize() < 2)
		return;
	if (pDM && pDM->GetOptionStd())
		pDM->GetOptionStd()->SetEnvType(pDom, kEnvDimension);
	pDom->SetTextHeight(2.0);
	pDom->SetDirection("TOP");
	pDom->DimMoveTo(list.GetAt(0).x, list.GetAt(0).y, 0);
	for (INT_PTR i = 0; i + 1 < list.GetSize(); ++i)
	{
		CString s;
		s.Format("L%ld", static_cast<long>(i + 1));
		pDom->DimLineTo(std::fabs(list.GetAt(i + 1).x - list.GetAt(i).x), 0, s);
	}
}

void CBMQuantityCalc::DrawHunchSection(CDavaro* pDom, long nKind) const
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CPlateBasicIndex* pBx = GetBxByType(nKind);
	if (pDom == nullptr || pDM == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	const long nG = pBx->GetNumberGirder();
	CPlateGirderApp* pGir = nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : pBridge->GetGirder(-1);
	CVelmoDrawDanmyun draw(pDM);
	CDavaro dom(pDom);
	draw.DrawDanmyunOnBx(&dom, pBx, 0, 0, 0, 1);
	DrawHunchPoints(&dom, pBx);
	dom.SetCalcExtRect();
	const CDRect r = dom.GetExtRect();
	// The break mark crosses the girders a tenth of their height above the
	// lowest line of the section (the extent's top is its smallest y).
	const double y = std::min(r.top, r.bottom) + 0.1 * (pGir ? pGir->GetHeightGirderBySta(pBx->GetStation(), 1) : 0.0);
	const double d = 2.0 * dom.GetScaleDim();
	dom.CutLightning(std::min(r.left, r.right) - d, y, std::max(r.left, r.right) + d, y, 0);
	*pDom << dom;
}
