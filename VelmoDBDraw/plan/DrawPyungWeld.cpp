// Weld marks on the girder plans of the detail sheets: the web-to-flange
// fillet once per plate segment, the butt welds of flange plate changes,
// the first stiffener of each kind and the welded field joints.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace DrawPyungWeldLocal
{
constexpr double kStiffStep = 600.0;
constexpr double kWebClear = 900.0;
constexpr double kStiffClear = 1000.0;
constexpr long kWeldLookup = -99;
constexpr uint64_t kMemberFlags = BX_VSTIFF | BX_CROSSBEAM_VBRACING;

double StationOr(const CPlateBasicIndex* pBx, double dOtherwise)
{
	return pBx != nullptr ? pBx->GetStation() : dOtherwise;
}

}  // namespace DrawPyungWeldLocal

void CVelmoDrawPyung::AddWeldPyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dParam,
                                   BOOL bUpper, long /*nReserved*/, BOOL bFirstOnly)
{
	using namespace DrawPyungWeldLocal;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const uint64_t dwFlange = bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE;
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	draw_pyung::SetEnv(m_pDataManage, &sym, 40);
	CPlateBxFinder finder(pGir);
	finder.SetIncludeBothPos(TRUE);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_GIRDER | BX_END_GIRDER | dwFlange, pBxStt, pBxEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		CPlateBasicIndex* pNext = finder.GetBxFixNext();
		if (pNext == nullptr)
			continue;
		const double s0 = pBx->GetStation();
		const double s1 = pNext->GetStation();
		const double f = (s0 + s1) / 2.0 - 0.2 * (s1 - s0);
		CPlateBasicIndex* g = pGir->GetBxByStation(f, 0);
		if (g == nullptr)
			continue;
		const double sg = g->GetStation();
		double l = sg + (g->IsState(kMemberFlags) ? kStiffStep : 0.0);
		if (l > s1)
			l = (s0 + s1) / 2.0;
		// Keep clear of a field splice.
		const double a = StationOr(pGir->GetBxByStation(l, BX_SPLICE), l + kWebClear + 1.0);
		if (l - a > -kWebClear && l - a < 0.0)
			l -= kWebClear - std::fabs(l - a);
		if (l - a >= 0.0 && l - a < kWebClear)
			l += kWebClear - std::fabs(l - a);
		// Not past a plate change.
		CPlateBasicIndex* b3 = pGir->GetBxByStation(l, dwFlange);
		if (b3 == nullptr)
			b3 = pGir->GetBxByStation(l, BX_END_GIRDER);
		const double A = StationOr(b3, l);
		if (A > std::min(l, sg) && A < std::max(l, sg))
			l = (A + sg) / 2.0;
		const int nSide = a > l ? 1 : 0;
		const double t = pGir->GetThickFactByStation(A, 2, FALSE);
		const CDPoint pt = pGir->GetXyGirderDis(l, 0.0, draw_pyung::Square()) - CDPoint(0.0, t / 2.0);
		CPlateBasicIndex* pRef = g;
		const uint64_t dwRef = BX_SPLICE | kMemberFlags;
		CPlateBxFinder refFinder(pGir);
		CPlateBasicIndex* pAtL = pGir->GetBxByStation(l, dwFlange);
		if (l > A && pAtL != nullptr)
			pRef = refFinder.GetBxFirst(BX_END_GIRDER | dwRef, pAtL, pBxEnd);
		else if (l < A && pAtL != nullptr)
			pRef = refFinder.GetBxLast(BX_STT_GIRDER | dwRef, pBxStt, pAtL);
		if (pRef == nullptr)
			pRef = g;
		const int m = pRef == pBxStt && pRef->IsState(BX_SPLICE) ? 1 : 0;
		sym.DrawWeldMark(pt, 2, bUpper ? 0 : 1, pRef, -1.0, 6.0, 0.0, nSide, 0, dParam, 1, "", 1, m, 0, 1,
		                 kWeldLookup);
		if (bFirstOnly)
			break;
	}
	*pDom << sym;
}

void CVelmoDrawPyung::AddWeldPyungFlange(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                         double dParam, BOOL bUpper, long nSide, int nValue)
{
	using namespace DrawPyungWeldLocal;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const long nPlate = bUpper ? 0 : 1;
	CGlobarOption* pGlobal = CDataManage::GetGlobalOptionOf(m_pDataManage);
	const long h = pGlobal != nullptr ? pGlobal->GetDesignHeigtBase() : 0;
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	draw_pyung::SetEnv(m_pDataManage, &sym, 40);
	int k = bUpper ? 1 : 0;
	int F = bUpper ? 1 : 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE, pBxStt, pBxEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		if (pBx->IsState(BX_SPLICE))
			continue;
		const double s = pBx->GetStation();
		const double a = StationOr(pGir->GetBxByStation(s, BX_SPLICE), s + kStiffClear + 1.0);
		if (s - a > -kStiffClear && s - a < 0.0 && bUpper)
			k = 0;
		if (s - a >= 0.0 && s - a < kStiffClear && !bUpper)
			k = 1;
		const double w = pGir->GetWidthOnStation(s, TRUE, TRUE);
		const CDPoint pt = pGir->GetXyGirderDis(s, -nSide * w / 4.0, draw_pyung::Square());
		const CPlateFactChain* pBefore = pBx->GetFactChain(nPlate, FALSE);
		const CPlateFactChain* pAfter = pBx->GetFactChain(nPlate, TRUE);
		if (pBefore == nullptr || pAfter == nullptr)
			break;
		const bool bEqual = pBefore->m_dThick == pAfter->m_dThick;
		if (bUpper)
		{
			if (h == 1 || h == 3)
				F = 0;
			if (bEqual)
				F = 1;
		}
		else
		{
			if (h == 1 || h == 2)
				F = 1;
			if (bEqual)
				F = 0;
		}
		sym.DrawWeldMark(pt, nPlate, nPlate, pBx, -1.0, 12.0, 0.0, !k, bUpper ? 1 : 0, dParam, 0, "", nValue, 0, 0, F,
		                 kWeldLookup);
	}
	*pDom << sym;
}

void CVelmoDrawPyung::AddWeldVStiffPos(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       double /*dReserved*/, BOOL bUpper, long /*nReserved2*/)
{
	using namespace DrawPyungWeldLocal;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	draw_pyung::SetEnv(m_pDataManage, &sym, 40);
	bool bVBracing = false, bSupport = false, bJackup = false;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP, pBxStt, pBxEnd);
	     pBx; pBx = finder.GetBxNext())
	{
		const double s = pBx->GetStation();
		const double a = StationOr(pGir->GetBxByStation(s, BX_SPLICE), s + kStiffClear + 1.0);
		if (std::fabs(s - a) < kStiffClear)
			continue;
		const double w = pGir->GetWidthOnStation(s, bUpper, TRUE);
		const CDPoint ang = pBx->GetAngle();
		CSection* pSec = pBx->GetSection();
		if (!bVBracing && pBx->IsState(BX_CROSSBEAM_VBRACING) && pSec != nullptr &&
		    pSec->GetenDetType() == CSection::SECDET_VBRACING && pSec->GetVStiff() != nullptr)
		{
			const CVStiff* v = pSec->GetVStiff();
			const double e = std::max(v->m_dWidth[0], v->m_dWidth[1]);
			sym.DrawWeldMark(pGir->GetXyGirderDis(s + e / 2.0, -w / 4.0, ang), !bUpper, 5, pBx, -1.0, 6.0, 0.0, 0, 1,
			                 0.0, 1, "", 1, 0, 0, 1, kWeldLookup);
			bVBracing = true;
		}
		if (!bSupport && pBx->IsState(BX_JIJUMSTIFF) && pBx->GetJijumStiff() != nullptr)
		{
			const CVStiff* v = pBx->GetJijumStiff();
			const double e = std::max(v->m_dWidth[0], v->m_dWidth[1]);
			sym.DrawWeldMark(pGir->GetXyGirderDis(s - e / 2.0, w / 4.0, ang), 6, !bUpper, pBx, -1.0, 6.0, 0.0, 1, 0,
			                 0.0, 1, "", 1, 0, 0, 1, kWeldLookup);
			bSupport = true;
		}
		if (!bJackup && pBx->IsState(BX_JACKUP) && pBx->GetJackupStiff() != nullptr)
		{
			const CJackupStiff* j = pBx->GetJackupStiff();
			// Plates shorter than the girder (vertical length set and below
			// the girder height) stop short of the upper flange; 0 means the
			// plates run the faces' full height.
			if (bUpper && j->m_dVL != 0.0 && j->m_dVL < pGir->GetHeightGirderByStaAng(s))
				continue;
			const double e = std::max(j->GetThick(TRUE), j->GetThick(FALSE));
			const double g = std::max(j->GetWidth(TRUE), j->GetWidth(FALSE));
			sym.DrawWeldMark(pGir->GetXyGirderDis(s - e / 2.0, g, ang), 135, !bUpper, pBx, -1.0, 6.0, 0.0, 1, 0, 0.0, 1,
			                 "", 1, 0, 0, 1, kWeldLookup);
			bJackup = true;
		}
	}
	*pDom << sym;
}

void CVelmoDrawPyung::AddWeldSplicePos(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       double dParam, BOOL bUpper, long nSide, int nValue)
{
	using namespace DrawPyungWeldLocal;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	// An open end runs to the girder's last Bx, which also gives the middle.
	if (pBxEnd == nullptr && pGir->GetPOSTail() != nullptr)
		pBxEnd = pGir->GetBx(pGir->GetPOSTail());
	if (pBxEnd == nullptr)
		return;
	const long nPlate = bUpper ? 0 : 1;
	const double m = (pBxStt->GetStation() + pBxEnd->GetStation()) / 2.0;
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	draw_pyung::SetEnv(m_pDataManage, &sym, 40);
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE, pBxStt, pBxEnd); pBx; pBx = finder.GetBxNext())
	{
		const CPlateSplice* pSp = pBx->GetSplice();
		if (pSp == nullptr || pSp->m_bSpliceBolt != 0)
			continue;
		if (pBx->GetFactChain(nPlate, FALSE) == nullptr || pBx->GetFactChain(nPlate, TRUE) == nullptr)
			break;
		const double s = pBx->GetStation();
		const double w = pGir->GetWidthOnStation(s, TRUE, TRUE);
		const CDPoint pt = pGir->GetXyGirderDis(s, -nSide * w / 4.0, draw_pyung::Square());
		const long nIndex = pBridge->GetIndexBaseWeld(200 + nPlate, 200 + nPlate, pBx);
		sym.DrawWeldMark(pt, nPlate, nPlate, pBx, -1.0, 12.0, 0.0, s <= m ? 1 : 0, bUpper ? 1 : 0, dParam, 0, "", nValue,
		                 0, 1, 1, nIndex);
	}
	*pDom << sym;
}
