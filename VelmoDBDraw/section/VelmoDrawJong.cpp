#include "VelmoDBDraw/section/VelmoDrawJong.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/VLine.h>

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <set>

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

namespace VelmoDrawJongParts
{
// Stations of the outline at most this far apart (mm): variable-depth
// curves stay smooth.
constexpr double kOutlineStep = 250.0;
}

void CVelmoDrawJong::DrawJDanGirderForInput(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	const CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double s0 = pBxStt->GetStation(), s1 = pBxEnd->GetStation();
	if (s1 <= s0)
		return;
	std::set<double> stations{s0, s1};
	const long n = std::max(1L, (long)std::ceil((s1 - s0) / VelmoDrawJongParts::kOutlineStep));
	for (long i = 1; i < n; ++i)
		stations.insert(s0 + (s1 - s0) * i / n);
	auto top = [pGir](double s) {
		if (pGir->GetEleLevel() != 0 || pGir->GetLine() == nullptr)
			return 0.0;
		return pGir->GetLine()->GetElevationPlanEl(s);
	};
	bool bFirst = true;
	CDPoint prevTop, prevBottom;
	for (double s : stations)
	{
		const CDPoint t(s - s0, top(s));
		const CDPoint b(s - s0, t.y - pGir->GetHeightGirderByStaAng(s));
		if (bFirst)
			pDom->LineTo(t, b);
		else
		{
			pDom->LineTo(prevTop, t);
			pDom->LineTo(prevBottom, b);
		}
		bFirst = false;
		prevTop = t;
		prevBottom = b;
	}
	pDom->LineTo(prevTop, prevBottom);
}

void CVelmoDrawJong::DrawJongGirderTotal(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBxStt = finder.GetBxFirst(BX_STT_GIRDER);
		CPlateBasicIndex* pBxEnd = CPlateBxFinder(pGir).GetBxFirst(BX_END_GIRDER);
		pGir->SetEleLevel(1);
		DrawJDanGirderForInput(pDom, pBxStt, pBxEnd);
		pGir->SetEleLevel(0);
	}
}
