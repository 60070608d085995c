#include "VelmoData/bridge/DeckBridgeLink.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Trasso/LineInfoApp.h>

#include <algorithm>
#include <cmath>

namespace deck_bridge_link
{
CDararIzidurApp* Bridge(CDataManage* pDataManage)
{
	return pDataManage ? pDataManage->GetBridge() : nullptr;
}

SLABGIRDERSHOE Kind(long nKind)
{
	return static_cast<SLABGIRDERSHOE>(std::clamp(nKind, 0L, static_cast<long>(OFF_END_BENDING2)));
}
}  // namespace deck_bridge_link


CPlateGirderApp* CDeckBridgeLink::Girder(long nG) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr)
		return nullptr;
	if (nG < 0 || nG >= pDB->GetGirdersu())
		return pDB->GetGirder(-1);
	return pDB->GetGirder(nG);
}

// The slab dimensions the bridge keeps: standard thickness, haunch height,
// the haunch margin W1 and the reference-depth position W of the slab
// table.  The end thickening is the slab over the girder-end taper: its
// extra depth is the taper height (girder-end dimension C) and its length
// runs from the start to the end of the taper (position kinds 6 to 7, 14 to
// 15 of the centre-line girder).  The bridge keeps no end flags of its own:
// they answer 0.  The cross-beam haunch switch is set when a cross beam has
// a haunch.
CRimvoBridge::SlabDims CDeckBridgeLink::GetSlabDims() const
{
	SlabDims d;
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr)
		return d;
	d.dT = pDB->m_dSlab[1];
	d.dHh = pDB->m_dSlab[3];
	d.dWh = bridge_slab::GetOverhangW1(pDB);  // the haunch margin beyond the flange edge
	// W of the slab dimensions step: where the reference depth stands off
	// the flange edge.
	d.dRefPos = bridge_slab::GetThickRefPos(pDB);
	d.bCrossBeamHunch = pDB->GetsuCrossBeamBxHasHunch() > 0 ? 1 : 0;
	d.dDs = pDB->GetGirderEndDim(0, 2);
	d.dDe = pDB->GetGirderEndDim(1, 2);
	if (const CPlateGirderApp* pGir = pDB->GetGirder(-1))
	{
		d.dLs = std::fabs(pGir->GetSSS(OFF_STT_BENDING2) - pGir->GetSSS(OFF_STT_BENDING1));
		d.dLe = std::fabs(pGir->GetSSS(OFF_END_BENDING1) - pGir->GetSSS(OFF_END_BENDING2));
	}
	return d;
}

CLineInfo* CDeckBridgeLink::GetLine() const
{
	CPlateGirderApp* pGir = Girder(-1);
	return pGir ? pGir->GetLine() : nullptr;
}

long CDeckBridgeLink::GetGirdersu() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetGirdersu() : 0;
}

long CDeckBridgeLink::GetQtyJigan() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->m_nQtyJigan : 0;
}

BOOL CDeckBridgeLink::IsTUGir() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->IsTUGir() : FALSE;
}

double CDeckBridgeLink::GetRadiusMinTotalBridge() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetRadiusMinTotalBridge() : 0.0;
}

double CDeckBridgeLink::GetStationBridgeStt() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetStationBridgeStt() : 0.0;
}

double CDeckBridgeLink::GetLengthStartOverhang() const
{
	CPlateGirderApp* pGir = Girder(-1);
	return pGir ? pGir->GetStationOnJijum(0) - GetStationBridgeStt() : 0.0;
}

double CDeckBridgeLink::GetDisBridgeSttToSlabStt() const
{
	CPlateGirderApp* pGir = Girder(-1);
	return pGir ? pGir->GetSSS(OFF_STT_SLAB) - GetStationBridgeStt() : 0.0;
}

double CDeckBridgeLink::GetLengthSlab() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->m_dLengthSlab : 0.0;
}

double CDeckBridgeLink::GetDisSlabLeftAct(double dSta) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetDisSlabLeftAct(dSta) : 0.0;
}

double CDeckBridgeLink::GetDisSlabRighAct(double dSta) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetDisSlabRighAct(dSta) : 0.0;
}

double CDeckBridgeLink::GetWidthAct(double dSta) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetWidthAct(dSta) : 0.0;
}

std::vector<CDPoint> CDeckBridgeLink::GetXySlabAct(double dSta) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr)
		return {};
	const long nQty = std::max(0L, pDB->GetQtyHDanAct(dSta)) + 1;
	// The bridge fills a pavement table of at least thirty points.
	std::vector<CDPoint> buf(static_cast<size_t>(std::max(nQty, 64L)));
	pDB->GetXySlabAct(dSta, buf.data());
	buf.resize(static_cast<size_t>(nQty));
	return buf;
}

bool CDeckBridgeLink::GetXySss(long nKind, CDPoint* pts) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr || pDB->GetGirder(-1) == nullptr)
		return false;
	pDB->GetXySss(nKind, pts);
	return true;
}

void CDeckBridgeLink::GetXyFrontCantilever(CPlateBasicIndex* pBx, CDPoint* pts, BOOL bLeft) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB && pBx)
		pDB->GetXyFrontCantilever(pBx, pts, bLeft);
}

double CDeckBridgeLink::GetBlockOutWidthOption(BOOL bStt) const
{
	const CGlobarOption* pOpt = m_pDataManage ? m_pDataManage->GetOwnGlobalOption() : nullptr;
	if (pOpt == nullptr)
		return 0.0;
	return bStt ? pOpt->GetSttExpansionJointWidth() : pOpt->GetEndExpansionJointWidth();
}

double CDeckBridgeLink::GetSSS(long nG, long nKind, double dShift) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetSSS(deck_bridge_link::Kind(nKind), dShift) : 0.0;
}

CDPoint CDeckBridgeLink::GetAAA(long nG, long nKind) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetAAA(deck_bridge_link::Kind(nKind)) : CDPoint(0.0, 1.0);
}

CDPoint CDeckBridgeLink::GetAAAByDis(long nG, long nKind, double dDis) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetAAA(deck_bridge_link::Kind(nKind), dDis) : CDPoint(0.0, 1.0);
}

double CDeckBridgeLink::GetStationBySc(long nG, double dSta, double dDis, CDPoint vAng) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetStationBySc(dSta, dDis, vAng) : dSta;
}

double CDeckBridgeLink::GetLengthDimType(long nG, double dSta1, double dSta2, double dDis) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetLengthDimType(dSta1, dSta2, dDis, TRUE, 0) : 0.0;
}

CPlateBasicIndex* CDeckBridgeLink::GetBxOnJijum(long nG, long nJijum) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetBxOnJijum(nJijum) : nullptr;
}

double CDeckBridgeLink::GetStationOnJijum(long nG, long nJijum) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetStationOnJijum(nJijum) : 0.0;
}

double CDeckBridgeLink::GetGirderOffset(long nG) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->m_dGirderCenter : 0.0;
}

long CDeckBridgeLink::GetQtyCrossSectionTotal(long nG) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetQtyCrossSectionTotal() : 0;
}

CDPoint CDeckBridgeLink::GetAngleStt(long nG) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetAngleStt() : CDPoint(0.0, 1.0);
}

CDPoint CDeckBridgeLink::GetAngleEnd(long nG) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetAngleEnd() : CDPoint(0.0, 1.0);
}

double CDeckBridgeLink::GetHeightTaper(long nG, double dSta) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetHeightTaper(dSta) : 0.0;
}

CDPoint CDeckBridgeLink::GetXyGirderDis(long nG, double dSta, double dDis, CDPoint vAng) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetXyGirderDis(dSta, dDis, vAng) : CDPoint(0.0, 0.0);
}

void CDeckBridgeLink::GetStudSpacings(long nG, double* pDis20) const
{
	std::fill(pDis20, pDis20 + 20, 0.0);
	CPlateGirderApp* pGir = Girder(nG);
	if (pGir && pGir->GetSangse())
		std::copy(pGir->GetSangse()->m_dStudSpace, pGir->GetSangse()->m_dStudSpace + 20, pDis20);
}

std::vector<CPlateBasicIndex*> CDeckBridgeLink::GetBxList(long nG, BxKind nKind) const
{
	std::vector<CPlateBasicIndex*> out;
	CPlateGirderApp* pGir = Girder(nG);
	if (pGir == nullptr)
		return out;
	const uint64_t dwMask = nKind == kBxSlabStt ? BX_STT_SLAB : (nKind == kBxSlabEnd ? BX_END_SLAB : BX_CROSSBEAM_VBRACING);
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx; pBx = finder.GetBxNext())
		out.push_back(pBx);
	return out;
}

CPlateBasicIndex* CDeckBridgeLink::GetBxMatchByCrossBeam(long nG, CPlateBasicIndex* pBx) const
{
	CPlateGirderApp* pGir = Girder(nG);
	if (pGir == nullptr || pBx == nullptr)
		return nullptr;
	return pGir->GetBxMatchByCrossBeam(pBx, pGir);
}

CDPoint CDeckBridgeLink::GetXyPlanSlabCrossbeamBase(CPlateBasicIndex* pBx, BOOL bFirst) const
{
	if (pBx == nullptr || pBx->GetGirder() == nullptr)
		return CDPoint(0.0, 0.0);
	return pBx->GetGirder()->GetXyPlanSlabCrossbeamBase(pBx, bFirst);
}

BOOL CDeckBridgeLink::IsCrossBeamBxHasHunch(CPlateBasicIndex* pBx) const
{
	if (pBx == nullptr || pBx->GetGirder() == nullptr)
		return FALSE;
	return pBx->GetGirder()->IsCrossBeamBxHasHunch(pBx);
}

void CDeckBridgeLink::GetHunchXyDom(CPlateBasicIndex* pBx, CDPoint* pts10, BOOL bTU) const
{
	if (pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	pBx->GetGirder()->GetHunchXyDom(pBx, pts10, 0, 0, bTU);
}

double CDeckBridgeLink::GetSlabHunchSlope() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? girder_deck::HunchSlope(pDB) : 3.0;
}

BOOL CDeckBridgeLink::IsCantileverHunch() const
{
	// The cantilever has a haunch of its own where its underside steps
	// (the bridge's cantilever step switch with its step list): the haunch
	// then runs from the step to the edge girder's haunch.  A file that set
	// the stored flag keeps it.
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr)
		return FALSE;
	const BOOL bStepped = pDB->m_cValueJ != 0 && pDB->m_arrCantileverStep.GetSize() > 0;
	return (bStepped || pDB->m_nCantileverHunch != 0) ? TRUE : FALSE;
}

double CDeckBridgeLink::GetBlockOutDepthBelowSlab(BOOL bStt) const
{
	const CGlobarOption* pOpt = m_pDataManage ? m_pDataManage->GetOwnGlobalOption() : nullptr;
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pOpt == nullptr || pDB == nullptr)
		return 0.0;
	const double h = bStt ? pOpt->GetSttExpansionJointHeight() : pOpt->GetEndExpansionJointHeight();
	return h - pDB->GetThickPave();
}

CDPoint CDeckBridgeLink::GetMatchRebarPointDom(CPlateBasicIndex* pBx, CDPoint pt, double dSlope, double dCover) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr || pBx == nullptr)
		return pt;
	return pDB->GetMatchRebarPointDom(pBx, pt, dSlope, dCover, 0);
}

CPlateBasicIndex* CDeckBridgeLink::GetCrossBeamBxByNo(long nG, long n) const
{
	CPlateGirderApp* pGir = Girder(nG);
	const CSection* pSec = pGir ? pGir->GetSectionCRandVBByNo(n) : nullptr;
	if (pSec == nullptr || pSec->GetCrossBeam() == nullptr)
		return nullptr;
	return pSec->GetBx();
}

double CDeckBridgeLink::GetStationCenterLine(long nG, double dSta, double dDis, CDPoint vAng) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetStationCenterLine(dSta, dDis, vAng) : dSta;
}

double CDeckBridgeLink::GetWidthCrossBeamFlangeLower(CPlateBasicIndex* pBx) const
{
	if (pBx == nullptr || pBx->GetGirder() == nullptr)
		return 0.0;
	return pBx->GetGirder()->GetWidthCrossBeamFlangeLower(pBx, 0);
}

CDPoint CDeckBridgeLink::GetAngleOffset(long nG, double dSta, CDPoint vAng, double dLen) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetAngleOffset(dSta, vAng, dLen) : vAng;
}

double CDeckBridgeLink::GetBxStation(CPlateBasicIndex* pBx) const
{
	return pBx ? pBx->GetStation() : 0.0;
}

CDPoint CDeckBridgeLink::GetBxAngle(CPlateBasicIndex* pBx) const
{
	return pBx ? pBx->GetAngle() : CDPoint(0.0, 1.0);
}

long CDeckBridgeLink::GetBxGirder(CPlateBasicIndex* pBx) const
{
	return pBx ? pBx->GetNumberGirder() : -1;
}

long CDeckBridgeLink::GetBxCrossBeamNumber(CPlateBasicIndex* pBx) const
{
	return pBx ? pBx->GetNumberCrossBeam() : -1;
}

long CDeckBridgeLink::GetBxSelfCount(CPlateBasicIndex* pBx) const
{
	const CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	return pSec ? pSec->GetSelfCount() : -1;
}

long CDeckBridgeLink::GetNumberJijumByBx(CPlateBasicIndex* pBx) const
{
	if (pBx == nullptr || pBx->GetGirder() == nullptr)
		return 0;
	return pBx->GetGirder()->GetNumberJijumByBx(pBx);
}

// Top offsets: the heights of the cross beam's top below the slab at the
// left and right girder (m_LH, m_RH).
CRimvoBridge::CrossBeamInfo CDeckBridgeLink::GetCrossBeamInfo(CPlateBasicIndex* pBx) const
{
	CrossBeamInfo info;
	const CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	const CPlateCrossBeam* pCB = pSec ? pSec->GetCrossBeam() : nullptr;
	if (pCB == nullptr)
		return info;
	info.bHasCrossBeam = TRUE;
	info.bSectionIsCrossBeam = pSec->IsenDetType(0) ? TRUE : FALSE;
	info.dHalfUpperFlange = pCB->m_uM;
	info.nStringers = pCB->m_nStringer;
	info.dTopOffset[0] = pCB->m_LH;
	info.dTopOffset[1] = pCB->m_RH;
	return info;
}

// ---- What the bar schedule reads besides.

double CDeckBridgeLink::GetThickSlabLeft() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->m_dSlab[0] : 0.0;
}

double CDeckBridgeLink::GetSttExpansionJointHeight() const
{
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	return pOpt ? pOpt->GetSttExpansionJointHeight() : 0.0;
}

double CDeckBridgeLink::GetThickSlabAndPaveByDis(CPlateBasicIndex* pBx, double dDis) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB && pBx ? pDB->GetThickSlabAndPaveByDis(pBx, dDis, 0) : 0.0;
}

double CDeckBridgeLink::GetDisFrontPlateWebToWeb(long nG, CPlateBasicIndex* pBx) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir && pBx ? pGir->GetDisFrontPlateWebToWeb(pBx) : 0.0;
}

// The flange projection is read at the girder's own Bx of the cross beam.
double CDeckBridgeLink::GetLengthSharpOnBx(long nG, CPlateBasicIndex* pBx) const
{
	CPlateGirderApp* pGir = Girder(nG);
	if (pGir == nullptr || pBx == nullptr)
		return 0.0;
	CPlateBasicIndex* pOwn = pBx->GetGirder() == pGir ? pBx : pGir->GetBxMatchByCrossBeam(pBx, pGir);
	return pOwn ? pGir->GetLengthSharpOnBx(pOwn, TRUE) : 0.0;
}

// The web is read at the girder's own Bx of the cross beam: a skewed cross
// beam meets its two girders at different stations, and a web change between
// them must not give one girder the web of the other's station.
double CDeckBridgeLink::GetThickWebAtBx(long nG, CPlateBasicIndex* pBx) const
{
	CPlateGirderApp* pGir = Girder(nG);
	if (pGir == nullptr || pBx == nullptr)
		return 0.0;
	CPlateBasicIndex* pOwn = pBx->GetGirder() == pGir ? pBx : pGir->GetBxMatchByCrossBeam(pBx, pGir);
	const double dSta = pOwn ? pOwn->GetStation() : pBx->GetStation();
	return pGir->GetThickFactByStation(dSta, 2, 0);
}

// The cross beams keep no slab-hunch width of their own yet: every cross
// beam takes the default extra width of 100.
double CDeckBridgeLink::GetWidthSlabHunchCB(CPlateBasicIndex* pBx) const
{
	return GetCrossBeamInfo(pBx).bHasCrossBeam ? 100.0 : 0.0;
}

// ---- The TU deck data's queries.

CRimvoBridge::BindConcDims CDeckBridgeLink::GetBindConcDims() const
{
	BindConcDims d;
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr)
		return d;
	d.dB = pDB->m_dWidthBindConc;
	d.dH = pDB->m_dHeightBindConc;
	d.dS1 = pDB->m_dDepthBindConcEmbed;
	d.dS2 = pDB->m_dDepthGirderEmbed;
	d.dT = pDB->m_dSlab[1];
	d.dC1 = pDB->m_dLengthBindConcStt;
	d.dC2 = pDB->m_dLengthBindConcEnd;
	return d;
}

double CDeckBridgeLink::GetGirderEndChamferAngle() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetGirderEndChamferAngle() : 0.0;
}

double CDeckBridgeLink::GetFckBindConc() const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	return pCalc ? pCalc->GetFckBindConc() : 0.0;
}

CLineInfo* CDeckBridgeLink::GetLineByName(const CString& sName) const
{
	CLineInfoApp* pApp = m_pDataManage ? m_pDataManage->GetLineInfoApp() : nullptr;
	if (pApp == nullptr)
		return nullptr;
	for (long i = 0; i < pApp->GetLinesu(); ++i)
	{
		CLineInfo* pLine = pApp->GetLine(i);
		if (pLine && pLine->GetNameLineEach() == sName)
			return pLine;
	}
	return nullptr;
}

CPlateBasicIndex* CDeckBridgeLink::GetBxGirderEnd(long nG, BOOL bStt) const
{
	CPlateGirderApp* pGir = Girder(nG);
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	return finder.GetBxFirst(bStt ? BX_STT_GIRDER : BX_END_GIRDER);
}

double CDeckBridgeLink::GetElevationFlangeCamber(long nG, double dSta) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetElevationFlangeCamber(dSta, 0.0, CDPoint(0.0, 1.0), TRUE) : 0.0;
}

double CDeckBridgeLink::GetElevationDomForExtLine(long nG, CPlateBasicIndex* pBx) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir && pBx ? pGir->GetElevationDomForExtLine(pBx) : 0.0;
}

std::vector<double> CDeckBridgeLink::GetWebThicknessesAtChanges(long nG) const
{
	std::vector<double> out;
	CPlateGirderApp* pGir = Girder(nG);
	if (pGir == nullptr)
		return out;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_WEB, nullptr, nullptr, TRUE, TRUE); pBx; pBx = finder.GetBxNext())
		out.push_back(pGir->GetThickFactByStation(pBx->GetStation(), 2));
	return out;
}

double CDeckBridgeLink::GetThickWebByStation(long nG, double dSta) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetThickFactByStation(dSta, 2) : 0.0;
}

long CDeckBridgeLink::GetGuardFencesu() const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	return pDB ? pDB->GetGuardFencesu() : 0;
}

CGuardFenceRebar* CDeckBridgeLink::GetGuardFenceRebar(long n) const
{
	CDararIzidurApp* pDB = deck_bridge_link::Bridge(m_pDataManage);
	if (pDB == nullptr || n < 0 || n >= pDB->GetGuardFencesu())
		return nullptr;
	const CCentSeparation* pGF = pDB->GetGuardFence(n);
	return pGF ? pGF->GetRebar() : nullptr;
}

double CDeckBridgeLink::GetDisGirderToGirder(long nG, CPlateBasicIndex* pBx) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir ? pGir->GetDisGirderToGirder(pBx) : 0.0;
}
