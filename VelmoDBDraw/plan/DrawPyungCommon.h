#pragma once
// What the plan drawer's sources share: the bridge of the data root, the
// element styles and the walks over girders and Bx.  Internal to the plan drawer.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/geometry/GeoConst.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

#include <DavaroGeo/DPoint.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <cmath>


namespace draw_pyung
{
// Chord step of lines drawn along an alignment (mm), as the drawers pass it.
constexpr double kLineStep = 600.0;

inline CDPoint Square() { return CDPoint(0.0, 1.0); }

inline CDararIzidurApp* BridgeOf(CDataManage* pDM) { return pDM != nullptr ? pDM->GetBridge() : nullptr; }

// The drawn bridge's own design options (CDataManage::GetGlobalOptionOf).
inline CGlobarOption* GlobalOptionOf(CDataManage* pDM) { return CDataManage::GetGlobalOptionOf(pDM); }

// The girder line's direction at a station; +x without a girder or a line.
inline CDPoint Azimuth(const CPlateGirderApp* pGir, double dSta)
{
	if (pGir == nullptr || pGir->GetLine() == nullptr)
		return CDPoint(1.0, 0.0);
	return pGir->GetLine()->GetAngleAzimuth(dSta);
}
// The direction of the girder of pBx at its station.
inline CDPoint Azimuth(const CPlateBasicIndex* pBx) { return Azimuth(pBx->GetGirder(), pBx->GetStation()); }

// The alignment station of the point dis off the girder (positive to the
// right) on the skew line a through the girder's point at sta.  The
// girder's station query takes the distance from the road centre line: a
// distance from the girder alone would carry the skew line to the road
// centre, shifting the station by the girder's offset over the skew's
// tangent.
inline double StationOffGirder(const CPlateGirderApp* pGir, double sta, double dis, CDPoint a)
{
	return pGir->GetStationBySc(sta, pGir->m_dGirderCenter + dis, a);
}

// The direction of v from +x, atan2 folded into [0, 2 pi] (a tiny negative
// angle rounds to 2 pi); 0 for the null vector.
inline double AngleRad(const CDPoint& v)
{
	if (v.x == 0.0 && v.y == 0.0)
		return 0.0;
	const double a = std::atan2(v.y, v.x);
	return a < 0.0 ? a + geo::kTwoPi : a;
}

// Applies drawing element nElement (variant, last) to the drawing.
inline void SetEnv(CDataManage* pDM, CDavaro* pDom, long nElement, long nVariant = 0, long nLast = -1)
{
	if (pDM != nullptr && pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvType(pDom, nElement, nVariant, nLast);
}

inline void SetLType(CDataManage* pDM, CDavaro* pDom, long nType)
{
	if (pDM != nullptr && pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvLType(pDom, nType);
}

// Calls draw(child, first) with the first Bx of the mask of every girder
// between the two Bx, into one child of pDom.  A range given by Bx of one
// girder is that girder's alone: the other girders have no Bx between them
// (a search from another girder's Bx would walk that girder's list and draw
// it once more for each of them).
template <class F>
inline void EachGirderFirstBx(CDataManage* pDM, CDavaro* pDom, uint64_t dwMask, CPlateBasicIndex* pBxStt,
                       CPlateBasicIndex* pBxEnd, int nSttFlag, F draw)
{
	CDararIzidurApp* pBridge = BridgeOf(pDM);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		if ((pBxStt != nullptr && pBxStt->GetGirder() != pGir) || (pBxEnd != nullptr && pBxEnd->GetGirder() != pGir))
			continue;
		CPlateBxFinder finder(pGir);
		if (CPlateBasicIndex* pFirst = finder.GetBxFirst(dwMask, pBxStt, pBxEnd, nSttFlag, 1))
			draw(&dom, pFirst);
	}
	*pDom << dom;
}

// Calls draw(child, girder, Bx) for every Bx of the mask from pBxStt to
// pBxEnd on pBxStt's girder (the centre line's without one), into one
// child of pDom.
template <class F>
inline void EachBxOnGirder(CDataManage* pDM, CDavaro* pDom, uint64_t dwMask, CPlateBasicIndex* pBxStt,
                    CPlateBasicIndex* pBxEnd, F draw)
{
	CDararIzidurApp* pBridge = BridgeOf(pDM);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt != nullptr ? pBxStt->GetGirder() : pBridge->GetGirder(-1);
	if (pGir == nullptr)
		return;
	CDavaro dom(pDom);
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pBxStt, pBxEnd, 1, 1); pBx != nullptr;
	     pBx = finder.GetBxNext())
		draw(dom, pGir, pBx);
	*pDom << dom;
}
}  // namespace draw_pyung
