// Vertical stiffeners in plan: small outlines on both faces of the web at
// the stiffener and cross-member positions.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>

#include <algorithm>

namespace DrawPyungVStiffParts
{
constexpr uint64_t kStiffMask = BX_VSTIFF | BX_CROSSBEAM_VBRACING;
// Half the station range searched around a position (mm); with the gusset
// range and no gusset at the position.
constexpr double kSearchHalf = 50.0;
constexpr double kGussetSearchHalf = 500.0;

CDPoint Left(const CDPoint& d) { return CDPoint(-d.y, d.x); }
CDPoint Right(const CDPoint& d) { return CDPoint(d.y, -d.x); }

CDPoint AzimuthOf(const CPlateGirderApp* pGir, double dSta)
{
	return pGir->GetLine() != nullptr ? pGir->GetLine()->GetAngleAzimuth(dSta) : CDPoint(1.0, 0.0);
}

bool IsMemberSet(const CSection* pSec)
{
	return pSec != nullptr &&
	       (pSec->GetenDetType() == CSection::SECDET_CROSSBEAM || pSec->GetenDetType() == CSection::SECDET_VBRACING);
}

// One face's outline: the plate stands at V on the web face (along a),
// its thickness across B and its width w along dOut.
void FacePath(CDavaro& dom, const CDPoint& V, const CDPoint& a, const CDPoint& D, const CDPoint& B, double T,
              double dOut)
{
	const CDPoint s0 = V - B * (T / 2.0) + D * dOut;
	const CDPoint s1 = V + B * (T / 2.0) + D * dOut;
	CDPoint xp = V + B * (T / 2.0), xm = V - B * (T / 2.0);
	GetXyLineIntersect(V, a, V + B * (T / 2.0), D, &xp);
	GetXyLineIntersect(V, a, V - B * (T / 2.0), D, &xm);
	dom.MoveTo(s0);
	dom.LineTo(s1);
	dom.LineTo(xp);
	dom.LineTo(xm);
	dom.LineTo(s0);
}
}  // namespace DrawPyungVStiffParts

void CVelmoDrawPyung::DrawVStiff(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo)
{
	using namespace DrawPyungVStiffParts;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		CPlateBasicIndex* pFirst = finder.GetBxFirst(kStiffMask, pBxFrom, pBxTo, TRUE, TRUE);
		// A girder without a position in the range draws nothing (rather
		// than the centre-line girder's stiffeners).
		if (pFirst != nullptr)
			DrawVStiffWithenBx(&dom, pFirst, pBxTo);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawVStiffWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo)
{
	using namespace DrawPyungVStiffParts;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBxFrom != nullptr ? pBxFrom->GetGirder() : pBridge->GetGirder(-1);
	if (pGir == nullptr)
		return;
	CDavaro dom(pDom);
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(kStiffMask, pBxFrom, pBxTo, TRUE, TRUE); p; p = finder.GetBxNext())
		if (!p->IsJijum())
			DrawVStiffOnBx(&dom, p, 0, 0);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bGussetRange, int /*bUnused*/)
{
	using namespace DrawPyungVStiffParts;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	double h = kSearchHalf;
	if (bGussetRange)
		h = pBx->GetHBracingGusset() != nullptr ? std::max(pGir->GetWidthHBracingGussetJewon(pBx, 0),
		                                                   pGir->GetWidthHBracingGussetJewon(pBx, 1)) /
		                                              2.0
		                                        : kGussetSearchHalf;
	const double s = pBx->GetStation();
	const double tw = pGir->GetThickFactByStation(s, 2, FALSE);
	CDPoint a = AzimuthOf(pGir, s);
	CPtrArray arr;
	pGir->GetBxWithenStation(arr, s - h, s + h, kStiffMask);
	const long g = pGir->GetNumberGirder();
	CPlateGirderApp* pLeft = g > 0 ? pBridge->GetGirder(g - 1) : nullptr;
	CDavaro dom(pDom);
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		CPlateBasicIndex* p = static_cast<CPlateBasicIndex*>(arr.GetAt(i));
		CSection* pSec = p->GetSection();
		CVStiff* pStiff = pSec != nullptr ? pSec->GetVStiff() : nullptr;
		if (p->IsJijum() || pStiff == nullptr)
			continue;
		// The stiffener stands along the cross member where there is one,
		// else square to the girder line.  A direction along the global x
		// axis is as good as any other.
		CDPoint D = IsMemberSet(pSec) ? p->GetAngleSectionCrossVBracing() * -1.0 : Left(a);
		CDPoint B = Right(D);
		const double sta = p->GetStation();
		const auto skew = [&](const CDPoint& d) { return CDPoint(a.x * d.x + a.y * d.y, a.x * d.y - a.y * d.x); };
		if (pStiff->m_dThick[1] > 0.0)
		{
			const CDPoint V = pGir->GetXyGirderDis(sta, tw / 2.0, skew(D));
			FacePath(dom, V, a, D, B, pStiff->m_dThick[1], -pStiff->m_dWidth[1]);
		}
		if (pStiff->m_dThick[0] > 0.0)
		{
			if (IsMemberSet(pSec) && pLeft != nullptr)
				if (CPlateBasicIndex* m = p->GetBxMatchByCrossBeam(pLeft))
				{
					a = AzimuthOf(pLeft, m->GetStation());
					D = m->GetAngleSectionCrossVBracing() * -1.0;
					B = Right(D);
				}
			const CDPoint V = pGir->GetXyGirderDis(sta, -tw / 2.0, skew(D));
			FacePath(dom, V, a, D, B, pStiff->m_dThick[0], pStiff->m_dWidth[0]);
		}
	}
	*pDom << dom;
}
