#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <cmath>

// The confining-concrete sheet deducts the embedded upper flange in two
// groups: the flange as at the first support (w0, t0) and the one of the
// intermediate supports.  A segment between upper-flange joints counts in the
// first group (bEven TRUE) when its flange has the first support's width and
// thickness, in the second otherwise: a joint that changes neither (a plate
// length limit) does not move the rest of the girder into the other group,
// as counting the segments alternately would.
double CBMQuantityCalc::GetFlangeSegmentLength(BOOL bEven) const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	if (pBridge == nullptr || pBridge->GetGirdersu() <= 0)
		return 0.0;
	double dSum = 0.0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (pGir == nullptr)
			continue;
		CPlateBxFinder finder(pGir);
		const uint64_t dwFlag = BX_STT_GIRDER | BX_END_GIRDER | BX_UPPERFLANGE;
		CPlateBasicIndex* pFirst = finder.GetBxFirst(dwFlag);
		CPlateBasicIndex* pJ0 = pGir->GetBxOnJijum(0);
		const double dRefSta = pJ0 ? pJ0->GetStation() : (pFirst ? pFirst->GetStation() : 0.0);
		const double w0 = pGir->GetWidthOnStation(dRefSta, TRUE, TRUE);
		const double t0 = pGir->GetThickFactByStation(dRefSta, 0, 0);
		for (CPlateBasicIndex* pBx = pFirst; pBx != nullptr;)
		{
			CPlateBasicIndex* pNext = finder.GetBxNext();
			const double dSeg = pNext ? pNext->GetStation() - pBx->GetStation() : 0.0;
			if (dSeg > 0.0)
			{
				const double dMid = (pBx->GetStation() + pNext->GetStation()) / 2.0;
				const bool bAsFirst = std::fabs(pGir->GetWidthOnStation(dMid, TRUE, TRUE) - w0) < 0.5 &&
									  std::fabs(pGir->GetThickFactByStation(dMid, 0, 0) - t0) < 0.05;
				if (bAsFirst == (bEven != FALSE))
					dSum += dSeg;
			}
			pBx = pNext;
		}
	}
	return dSum / static_cast<double>(pBridge->GetGirdersu());
}

void CBMQuantityCalc::DrawBindConcSection(CDavaro* pDom) const
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	if (pDom == nullptr || pDM == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : pBridge->GetGirder(-1);
	if (pGir == nullptr)
		return;
	CDavaro dom(pDom);
	if (pDM->GetOptionStd())
		pDM->GetOptionStd()->SetEnvType(&dom, 22);
	const double x0 = pGir->m_dGirderCenter;
	const double tw = pGir->GetValueBasicDefault("WEB_T");
	const double tf = pGir->GetValueBasicDefault("FLANGE_T");
	const double wf = pGir->GetValueBasicDefault("FLANGE_W");
	const double H = pGir->GetHeightGirderByJijum(0, 1);
	// The slab's standard thickness of the TU section, as the bars below are
	// drawn with; the slab edge heights play no part in it.
	const double T = pBridge->m_dSlab[1];
	const double b = pBridge->m_dWidthBindConc;
	const double h = pBridge->m_dHeightBindConc;
	const double S1 = pBridge->m_dDepthBindConcEmbed;
	const double S2 = pBridge->m_dDepthGirderEmbed;
	const double y1 = -T - (h - S1 - S2);
	dom.Rectangle(x0 - wf / 2, y1, x0 + wf / 2, y1 - tf);
	dom.Rectangle(x0 - tw / 2, y1 - tf, x0 + tw / 2, y1 - tf - H);
	dom.Rectangle(x0 - wf / 2, y1 - tf - H, x0 + wf / 2, y1 - 2 * tf - H);
	const double y2 = -T + S1;
	const double y3 = y1 - S2;
	dom.LineTo(x0 - b / 2, y2, x0 + b / 2, y2);
	dom.LineTo(x0 - b / 2, y2, x0 - b / 2, y3);
	dom.LineTo(x0 + b / 2, y2, x0 + b / 2, y3);
	dom.LineTo(x0 - b / 2, y3, x0 - tw / 2, y3);
	dom.LineTo(x0 + b / 2, y3, x0 + tw / 2, y3);
	if (pDM->GetOptionStd())
		pDM->GetOptionStd()->SetEnvType(&dom, 10);
	CDrawDBBaseRebarTU rebar(pDM);
	rebar.DrawBincConcRebarAtCross(&dom, pGir->GetBxOnJijum(0), 1);
	rebar.DimBincConcRebarAtCross(&dom, 0, 1, 1, 0);
	*pDom << dom;
}
