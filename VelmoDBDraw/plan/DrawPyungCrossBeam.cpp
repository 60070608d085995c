// Cross members in plan: the centre lines from girder to girder.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

namespace DrawPyungCrossBeamParts
{
constexpr long kCenterElement = 36;
constexpr long kRectElement = 40;
// Half the width along the alignment of a general cross member drawn as a
// rectangle (mm).
constexpr double kRectHalf = 50.0;
}  // namespace DrawPyungCrossBeamParts

void CVelmoDrawPyung::DrawCRBeamCLTotalGirder(CDavaro* pDom)
{
	using namespace DrawPyungCrossBeamParts;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(i);
		CPlateGirderApp* pRight = pBridge->GetGirder(i + 1);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, TRUE, TRUE); p;
		     p = finder.GetBxNext(1))
		{
			CPlateBasicIndex* pMatch = p->GetBxMatchByCrossBeam(pRight, 0);
			if (pMatch == nullptr || !pBridge->IsSafeDiapByCrossBeam(2 * i + 3, p->GetMatchCol(), TRUE))
				continue;
			const CDPoint p1 = pGir->GetXyGirderDis(p->GetStation(), 0.0, draw_pyung::Square());
			const CDPoint p2 = pRight->GetXyGirderDis(pMatch->GetStation(), 0.0, draw_pyung::Square());
			CSection* pSec = p->GetSection();
			if (pSec != nullptr && pSec->GetenType() == 3)
			{
				draw_pyung::SetEnv(m_pDataManage, &dom, kRectElement, 0, -1);
				const CDPoint u = (pGir->GetLine() != nullptr ? pGir->GetLine()->GetAngleAzimuth(p->GetStation())
				                                              : CDPoint(1.0, 0.0)) *
				                  kRectHalf;
				dom.LineTo(p1 - u, p1 + u);
				dom.LineTo(p1 + u, p2 + u);
				dom.LineTo(p2 + u, p2 - u);
				dom.LineTo(p2 - u, p1 - u);
				draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
			}
			else
				dom.LineTo(p1, p2);
		}
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawCRBeamCLWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	using namespace DrawPyungCrossBeamParts;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const long nG = pGir->GetNumberGirder();
	CPlateGirderApp* pRight = nG >= 0 && nG + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(nG + 1) : nullptr;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kCenterElement, 0, -1);
	if (pRight != nullptr)
	{
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, TRUE, TRUE); p;
		     p = finder.GetBxNext(1))
		{
			CPlateBasicIndex* pMatch = p->GetBxMatchByCrossBeam(pRight, 1);
			if (pMatch == nullptr)
				continue;
			dom.LineTo(pGir->GetXyGirderDis(p->GetStation(), 0.0, draw_pyung::Square()),
			           pRight->GetXyGirderDis(pMatch->GetStation(), 0.0, draw_pyung::Square()));
		}
	}
	*pDom << dom;
}
