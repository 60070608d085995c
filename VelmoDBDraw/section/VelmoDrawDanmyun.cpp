#include "VelmoDBDraw/section/VelmoDrawDanmyun.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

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

