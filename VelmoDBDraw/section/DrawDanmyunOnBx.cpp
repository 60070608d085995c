// The whole transverse section at a Bx: the slab over the girders' front
// views, and the cross beams of every bay with the girder numbers.
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/crossmember/Section.h"

using namespace danmyun_common;

namespace danmyun_onbx
{
// Slab values of the bridge record: standard thickness and haunch height.
constexpr int kOnBxSlotT = 1, kOnBxSlotHunch = 3;
// Paper distance of the girder numbers from the girder or the deck.
constexpr double kNumberGap = 5.0;
// The front view of DrawDanmyunEttOnBx: with the vertical stiffener.
constexpr long kFrontWithVStiff = 2;
// The girder-end dimension C: the slab's extra depth over an end support.
constexpr int kEndDimC = 2;
}  // namespace danmyun_onbx
using namespace danmyun_onbx;

void CVelmoDrawDanmyun::DrawDanmyunOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long bWalk, long bPave, long nGirderType,
                                        long bGirders)
{
	CVelmoDrawCross cross(m_pDataManage);
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBx == nullptr || pDom == nullptr || pBridge == nullptr)
		return;
	if (pBx->GetSection() != nullptr || pBx->IsState(BX_STT_SLAB | BX_END_SLAB))
	{
		DrawSlabUpper(pDom, pBx, bWalk, bPave);
		DrawSlabHunch(pDom, pBx);
	}
	if (!bGirders)
		return;
	for (long g = 0; g < pBridge->GetQtyGirder(); ++g)
		if (CPlateBasicIndex* pMatch = GetBxMatchSection(pBx, pBridge->GetGirder(g)))
			cross.DrawGirderFront(pDom, pMatch, nGirderType);
}

void CVelmoDrawDanmyun::DrawDanmyunEttOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nCrossOption, int bGirderNo,
                                           int bAbove)
{
	DrawDanmyunOnBx(pDom, pBx, 1, 1, kFrontWithVStiff, 1);
	DrawCRBeamFrontAllOnBx(pDom, pBx, nCrossOption, bGirderNo, bAbove);
}

void CVelmoDrawDanmyun::DrawCRBeamFrontAllOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nCrossOption, int bGirderNo,
                                               int bAbove)
{
	CVelmoDrawCross cross(m_pDataManage);
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	const long nG = pBridge->GetQtyGirder();
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	if (const CSection* pSec = pBx->GetSection())
	{
		const long nDet = pSec->GetenDetType();
		const CPlateGirderApp* pOwn = pBx->GetGirder();
		for (long i = 0; i + 1 < nG; ++i)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(i);
			CPlateBasicIndex* pBxI = pGir == pOwn                    ? pBx
			                         : (nDet != 0 && nDet != 1) ? pOwn->GetBxMatchByVStiff(pBx, pGir)
			                                                      : pOwn->GetBxMatchByCrossBeam(pBx, pGir);
			if (pBxI != nullptr && pOwn->GetBxMatchByCrossBeam(pBx, pBridge->GetGirder(i + 1)) != nullptr)
				cross.DrawCRBeamTotalFrontOnBx(&dom, pBxI, 0, nCrossOption, 0);
		}
	}
	if (!bGirderNo)
	{
		*pDom << dom;
		return;
	}
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	const double sta = pBx->GetStation();
	const CPlateGirderApp* pOwn = pBx->GetGirder();
	const long nJijum = pOwn ? pOwn->GetNumberJijumByBx(pBx) : -1;
	for (long j = 0; j < nG; ++j)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(j);
		CPlateBasicIndex* pBxJ = pGir == pOwn ? pBx : pGir->GetBxByStation(sta);
		if (pBxJ == nullptr)
			continue;
		CDPoint A[kDanHunchPoints];
		pGir->GetHunchXyDom(pBxJ, A, 1, 0, 0);
		const CDPoint T = (A[1] + A[2]) * 0.5;
		const double H = pGir->GetHeightGirderByStaAng(sta, 0.0, CDPoint(0.0, 1.0), 1, 0);
		const double tf = pGir->GetThickFactByStation(sta, 1, FALSE);
		double y;
		if (!bAbove)
		{
			if (pBx->IsJijum())
			{
				const CShoe* pShoe = nJijum >= 0 ? pGir->GetShoeByJijumNo(nJijum) : nullptr;
				y = T.y - (H + tf + (pShoe ? pShoe->GetHeightTotalShoe() : 0.0));
			}
			else
				y = T.y - (dom.Always(kNumberGap) + H + tf);
		}
		else
		{
			y = T.y + pBridge->GetThickPave() + pBridge->m_dSlab[kOnBxSlotHunch] + pBridge->m_dSlab[kOnBxSlotT] +
			    dom.Always(kNumberGap);
			// The slab is thickened by C over an end support only.
			if (pBx->IsJijum() && nJijum == 0)
				y += pBridge->GetGirderEndDim(0, kEndDimC);
			else if (pBx->IsJijum() && nJijum == pBridge->m_nQtyJigan)
				y += pBridge->GetGirderEndDim(1, kEndDimC);
		}
		CString s;
		s.Format("G%ld", j + 1);
		// An open circle: a filled one would hide its own number.
		dom.TextCircle(T.x, y, s, 0.0, 0, FALSE, FALSE);
	}
	*pDom << dom;
}
