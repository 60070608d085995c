// Tendons in the section and the dimension sets that come with later work.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <vector>

namespace VelmoDrawDanmyunParts
{
// The slab edges and girder positions from left to right.
std::vector<double> Stations(const CDararIzidurApp* pBridge)
{
	std::vector<double> v;
	if (pBridge->GetSlabLeft() != nullptr)
		v.push_back(pBridge->GetSlabLeft()->m_dGirderCenter);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		v.push_back(pBridge->GetGirder(g)->m_dGirderCenter);
	if (pBridge->GetSlabRight() != nullptr)
		v.push_back(pBridge->GetSlabRight()->m_dGirderCenter);
	return v;
}
}
using namespace VelmoDrawDanmyunParts;

void CVelmoDrawDanmyun::DrawHDanDimForInput(CDavaro* pDom, long nJijum)
{
	(void)nJijum;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	const std::vector<double> v = Stations(pBridge);
	if (v.size() < 2)
		return;
	// From the alignment (x = 0) to the left edge "SL", between the lines
	// "L%d", and to the right edge "SR", as the step's grid titles them.
	const double y = pDom->GetTextHeight() * 2.0;
	pDom->TextOutA(v.front() / 2, y, "SL");
	for (size_t i = 1; i + 1 < v.size(); ++i)
	{
		CString s;
		s.Format("L%ld", (long)i);
		pDom->TextOutA(v[i] / 2, y * 2, s);
	}
	pDom->TextOutA(v.back() / 2, y, "SR");
}

// ---- tendons and the dimensions still to come ------------------------------------

void CVelmoDrawDanmyun::DrawTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag)
{
	(void)pBx;
	(void)nFlag;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetQtyTendon() <= 0 || pBridge->GetSlabLeft() == nullptr ||
	    pBridge->GetSlabRight() == nullptr)
		return;
	double x = pBridge->GetSlabLeft()->m_dGirderCenter;
	pDom->MoveTo(x, -pBridge->GetTendonHeightLeft());
	for (long i = 0; i < pBridge->GetQtyTendon(); ++i)
	{
		x += pBridge->m_Tendon[i].dLength;
		pDom->LineTo(x, -pBridge->m_Tendon[i].dHeight);
		CString s;
		s.Format("변곡점%ld", i + 1);
		pDom->TextOutA(x, -pBridge->m_Tendon[i].dHeight - pDom->GetTextHeight() * 1.5, s);
	}
	pDom->LineTo(pBridge->GetSlabRight()->m_dGirderCenter, -pBridge->GetTendonHeightRight());
	pDom->TextOutA(pBridge->GetSlabLeft()->m_dGirderCenter, -pBridge->GetTendonHeightLeft(), "H1");
	pDom->TextOutA(pBridge->GetSlabRight()->m_dGirderCenter, -pBridge->GetTendonHeightRight(), "H2");
}

void CVelmoDrawDanmyun::DimTextSlopeArrow(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxFrom,
                                          CPlateBasicIndex* pBxTo, long nFlag)
{
	(void)pDom;
	(void)pBx;
	(void)pBxFrom;
	(void)pBxTo;
	(void)nFlag;
}

void CVelmoDrawDanmyun::DimTypicalSectionBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB)
{
	(void)pDom;
	(void)pBx;
	(void)nA;
	(void)nB;
}

