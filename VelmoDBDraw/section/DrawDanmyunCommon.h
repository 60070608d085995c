#pragma once
// What the cross-section drawer's sources share: element styling, the
// girder's plate values at a Bx and the dimension value text.  Internal to
// VelmoDBDraw/section.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

namespace danmyun_common
{
// Drawing elements of the section (the styles table of DelvoConfig).
constexpr long kDanEnvGuardFence = 4;
constexpr long kDanEnvOutline = 22;
constexpr long kDanEnvCenterLine = 36;
constexpr long kDanEnvDimension = 40;
// Rows of a girder's plate chains.
constexpr long kDanRowUpper = 0, kDanRowLower = 1, kDanRowWeb = 2;
// Points of a haunch outline (GetHunchXyDom).
constexpr int kDanHunchPoints = 10;
// Section points of a road surface (GetXyPaveDom).
constexpr int kDanPavePoints = 30;

inline void DanmyunStyle(CDataManage* pDM, CDavaro* pDom, long nElement, long nVariant = 0)
{
	if (pDM != nullptr && pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvType(pDom, nElement, nVariant, -1);
}

inline double DanmyunPlateThick(const CPlateBasicIndex* pBx, long nRow)
{
	const CPlateFactChain* p = pBx->GetFactChain(nRow, TRUE);
	return p != nullptr ? p->m_dThick : 0.0;
}

// The first girder and its Bx at the first support, where the detail
// figures take their sizes; null (both) without a bridge, a girder or that Bx.
struct DanmyunFirstSupport
{
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
};

inline DanmyunFirstSupport DanmyunFirstSupportAt(CDataManage* pDM)
{
	DanmyunFirstSupport f;
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return f;
	CPlateGirderApp* pGir = pBridge->GetGirder(pBridge->GetGirdersu() > 0 ? 0 : -1);
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(0) : nullptr;
	if (pBx != nullptr)
		f = {pGir, pBx};
	return f;
}

// The girder section at a Bx as the drawer reads it.
struct DanmyunGirderSection
{
	double H = 0.0, Wu = 0.0, Wl = 0.0, Tu = 0.0, Tl = 0.0, Tw = 0.0;
};

inline DanmyunGirderSection DanmyunSectionAt(const CPlateBasicIndex* pBx)
{
	DanmyunGirderSection s;
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const double sta = pBx->GetStation();
	s.H = pGir->GetHeightGirderByStaAng(sta, 0.0, CDPoint(0.0, 1.0), 1, 0);
	s.Wu = pGir->GetWidthOnStation(sta, TRUE, TRUE);
	s.Wl = pGir->GetWidthOnStation(sta, FALSE, TRUE);
	s.Tu = DanmyunPlateThick(pBx, kDanRowUpper);
	s.Tl = DanmyunPlateThick(pBx, kDanRowLower);
	s.Tw = DanmyunPlateThick(pBx, kDanRowWeb);
	return s;
}

inline CString DanmyunComma(double d) { return CProgramSettingMng::Comma(d); }
}  // namespace danmyun_common
