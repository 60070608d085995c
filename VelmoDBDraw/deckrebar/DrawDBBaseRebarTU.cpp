/*
 * Loads the inputs for drawing one girder into a single TUValues record and adds small helpers for
 * angles, names and drawing settings. ReadTUValues goes from the data manager to the girder and
 * its first start and end Bx, then copies dimensions from the bridge and deck records. It stops
 * with false at the first required link that is missing, when the record may be partly filled, so
 * callers must test the result first.
 */
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTUValues.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <algorithm>
#include <cmath>
#include <numbers>

double CDrawDBBaseRebarTU::GetAngleDegree(CDPoint v)
{
	const double len = std::sqrt(v.x * v.x + v.y * v.y);
	if (len <= 0.0)
		return 0.0;
	// Rounding can push the ratio slightly past 1, where acos has no value, hence the clamp. acos
	// covers only the upper half turn, so a negative y is mirrored: (0, -1) gives 90, then 270.
	const double a = std::acos(std::clamp(v.x / len, -1.0, 1.0)) * 180.0 / std::numbers::pi;
	return v.y >= 0.0 ? a : 360.0 - a;
}

namespace deck_tu_draw
{
bool ReadTUValues(CDataManage* pDM, long nG, TUValues& v)
{
	if (pDM == nullptr || nG < 0 || nG >= kMaxTUGirders)
		return false;
	v.nG = nG;
	v.pBridge = pDM->GetBridge();
	v.pDeck = pDM->GetDeckData();
	v.pTU = pDM->GetDeckDataTU();
	v.pOpt = pDM->GetOptionStd();
	// The options are not required here, since ApplyElement does nothing when they are null.
	if (v.pBridge == nullptr || v.pDeck == nullptr || v.pTU == nullptr)
		return false;
	v.pGir = v.pBridge->GetGirder(nG);
	if (v.pGir == nullptr)
		return false;
	CPlateBxFinder finder(v.pGir);
	v.pBxStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBxFinder finderEnd(v.pGir);
	v.pBxEnd = finderEnd.GetBxFirst(BX_END_GIRDER);
	if (v.pBxStt == nullptr || v.pBxEnd == nullptr)
		return false;
	v.sStt = v.pBxStt->GetStation();
	v.sEnd = v.pBxEnd->GetStation();
	v.D = v.pGir->m_dGirderCenter;
	v.vStt = v.pGir->GetAAA(OFF_STT_SLAB, 0.0);
	v.vEnd = v.pGir->GetAAA(OFF_END_SLAB, 0.0);
	v.pLine = v.pTU->GetLineInfo(nG);

	const CDararIzidurApp* B = v.pBridge;
	v.b = B->m_dWidthBindConc;
	v.h = B->m_dHeightBindConc;
	v.S1 = B->m_dDepthBindConcEmbed;
	v.S2 = B->m_dDepthGirderEmbed;
	v.T = B->m_dSlab[1];
	v.C1 = B->m_dLengthBindConcStt;
	v.C2 = B->m_dLengthBindConcEnd;
	v.alpha = B->GetGirderEndChamferAngle();
	v.K1 = B->m_dDisEnd[1];
	v.K2 = B->m_dDisEnd[4];

	const CRimvoDataTU* U = v.pTU;
	v.e = U->m_dCoverEnd;
	v.Sc = U->m_dCoverSd;
	v.Uc = U->m_dCoverUp;
	v.Dc = U->m_dCoverDn;
	v.Hc = U->m_dCoverHunch;
	v.Hd = U->m_dLengthHunch;
	v.Ah = U->m_dHeightAnchor;
	v.Le = U->m_dLengthEndZone;
	v.P = U->m_dCTCBasic;
	v.pH = U->m_dCTCHunch;
	v.Aw = U->m_dWidthAnchor;
	v.Ad = U->m_dDistAnchor;
	// A count below 1 would divide by zero; project files can carry 0.
	v.E = std::max<long>(U->m_nDivJong, 1);
	v.nSk = U->m_nQtySabogang;
	v.nA = U->m_nQtyAnchor;
	// A negative count is read as no hunch bars.
	v.nH = std::max<long>(U->m_nQtyHunch, 0);
	v.dSt = U->m_dDiaStrup;
	v.dEnd = U->m_dDiaStrupEnd;
	v.dTop = U->m_dDiaJongUp;
	v.dBot = U->m_dDiaJongDn;
	v.dSide = U->m_dDiaJongSd;
	v.dCorner = U->m_dDiaJongCorner;
	v.dH = U->m_dDiaHunch;
	v.bMarkSwitch = v.pDeck->m_bShowRebarMark;
	return true;
}

CString TUName(const char* fmt, long nG)
{
	// Girder indexes start at 0 but names at 1. fmt must hold one int conversion, which the cast
	// matches.
	CString s;
	s.Format(fmt, static_cast<int>(nG + 1));
	return s;
}

void ApplyElement(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement)
{
	if (pOpt != nullptr && pDom != nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}
}  // namespace deck_tu_draw
