// The side-view axis.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

#include <cmath>

void CVelmoDrawJong::SetCenterAngle()
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pCR = pBridge ? pBridge->GetGirder(-1) : nullptr;
	if (pCR == nullptr || pCR->GetLine() == nullptr)
		return;
	const CDPoint a = pCR->GetLine()->GetXyLineDis(pCR->GetStationStt(), 0.0);
	const CDPoint b = pCR->GetLine()->GetXyLineDis(pCR->GetStationEnd(), 0.0);
	m_xySideOrigin = a;
	const CDPoint d(b.x - a.x, b.y - a.y);
	const double len = std::hypot(d.x, d.y);
	m_vSideDir = len > 0 ? CDPoint(d.x / len, d.y / len) : d;
}
