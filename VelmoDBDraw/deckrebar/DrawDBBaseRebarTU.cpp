#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

void CDrawDBBaseRebarTU::DrawBincConcRebarAtCross(CDavaro* pDom, CPlateBasicIndex* pBx, int nFlag)
{
	// No bars until the TU deck rebar is generated.
	(void)m_pDataManage;
	(void)pDom;
	(void)pBx;
	(void)nFlag;
}

void CDrawDBBaseRebarTU::DimBincConcRebarAtCross(CDavaro* pDom, long, BOOL bWidth, BOOL bHeight, BOOL)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : pBridge->GetGirder(-1);
	if (pGir == nullptr)
		return;
	const double b = pBridge->m_dWidthBindConc;
	const double h = pBridge->m_dHeightBindConc;
	if (b <= 0.0 || h <= 0.0)
		return;
	// The concrete's top lies S1 above the slab underside.
	const double x0 = pGir->m_dGirderCenter;
	const double yTop = -pBridge->GetSlabThick(0) + pBridge->m_dDepthBindConcEmbed;
	CString s;
	if (bWidth)
	{
		pDom->SetDirection("TOP");
		s.Format("%.0f", b);
		pDom->DimMoveTo(x0 - b / 2, yTop, 0, CString(), 0, 1);
		pDom->DimLineTo(b, 0, s, 1);
	}
	if (bHeight)
	{
		pDom->SetDirection("RIGHT");
		s.Format("%.0f", h);
		pDom->DimMoveTo(x0 + b / 2, yTop - h, 0, CString(), 0, 1);
		pDom->DimLineTo(h, 0, s, 1);
	}
}
