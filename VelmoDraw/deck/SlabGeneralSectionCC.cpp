// Section C-C (the slab over a cross beam between the last two girders) of
// the slab general sheet, and the longitudinal section of a plan page,
// whose markers are the slab end sections and section C-C in small.
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/Davaro.h>
#include <Davaro/DimChainFit.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using deck_sheet::SetEnv;
using deck_sheet::kElemDim;
using deck_sheet::kElemOutline;
using deck_sheet::kElemBreak;
constexpr double kBeyondHaunch = 500.0;   // slab drawn beyond the haunch on the sheet
constexpr double kDefaultScaleCC = 30.0;
constexpr double kHaunchRun = 3.0;        // the haunch over a cross beam rises 1 : 3
// A vertical bracing at a support shows a standard flange and web top.
constexpr double kBracingHalfFlange = 150.0, kBracingFlange = 12.0, kBracingWeb = 12.0, kBracingWebShown = 100.0;

using deck_sheet::SetDashed;

using deck_sheet::CommaAbs;

// What section C-C is drawn with at one cross beam.
struct CCValues
{
	BOOL bOk = FALSE;
	BOOL bHunch = FALSE;
	double bf = 0, tf = 0, tw = 0, d = 0;  // cross beam sizes shown
	double h = 0;                           // haunch depth over the cross beam
	double W1 = 0, T = 0, P = 0;            // slab overhang, slab depth (T - H), pavement
};

// The haunch depth on each side of the cross beam: the haunch slope line of
// the girder's haunch outline (foot to top) met by the cross beam's flange
// top, read as the height from there up to the slab bottom.  The cross
// beam's flange top lies at the haunch feet unless its outline says lower.
double HaunchDepthAt(const CDPoint& foot, const CDPoint& top, double yFlange)
{
	const double full = top.y - foot.y;
	if (full <= 0)
		return 0.0;
	return std::clamp(top.y - yFlange, 0.0, full);
}

CCValues GatherCC(CDararIzidurApp* pBridge, CPlateBasicIndex* pBxL, CPlateBasicIndex* pBxR)
{
	CCValues v;
	CPlateBasicIndex* pOwner = pBxL && pBxL->GetSection() ? pBxL : pBxR;
	CSection* pSec = pOwner ? pOwner->GetSection() : nullptr;
	if (pBridge == nullptr || pSec == nullptr)
		return v;
	CPlateCrossBeam* pCB = pSec->GetCrossBeam();
	if (pCB != nullptr && pSec->GetenDetType() == 0)
	{
		v.bf = pCB->m_uM;  // the stored value is the half width
		v.tf = pCB->m_T2;
		v.tw = pCB->m_T3;
		v.d = pCB->m_H / 3.0;
	}
	else if (pSec->GetVBracing() != nullptr && pOwner->IsJijum())
	{
		v.bf = kBracingHalfFlange;
		v.tf = kBracingFlange;
		v.tw = kBracingWeb;
		v.d = kBracingWebShown;
	}
	else
		return v;
	v.bOk = TRUE;
	// The haunch is the drawn cross beam's: a cross beam is kept on the Bx
	// of the girder on its left, and the members on the last girder's Bx
	// stand for no cross beam at all.
	CPlateGirderApp* pGirOwner = pOwner->GetGirder();
	v.bHunch = pGirOwner && pGirOwner->IsCrossBeamBxHasHunch(pOwner);
	v.W1 = bridge_slab::GetOverhangW1(pBridge);
	v.T = pBridge->m_dSlab[1] - pBridge->m_dSlab[3];
	v.P = pBridge->GetThickPave();
	if (v.bHunch && pBxL && pBxL->GetGirder())
	{
		CDPoint xy[10];
		pBxL->GetGirder()->GetHunchXyDom(pBxL, xy, 1, 0, 0);
		// The cross beam's flange top between the two girders: the lower of
		// the two haunch feet.
		const double yFlange = std::min(xy[3].y, xy[6].y);
		const double h1 = HaunchDepthAt(xy[3], xy[4], yFlange);
		const double h2 = HaunchDepthAt(xy[6], xy[5], yFlange);
		v.h = (h1 + h2) / 2;
		if (v.h <= 0)
			v.h = pBridge->m_dSlab[3];
	}
	return v;
}
// Break lines at both ends, the bottom chain across the slab, the depths
// at the left end and the pavement note of the sheet's section C-C.
void DimSectionCC(CVelmoDrawStd* pStd, CDavaro& dom, const CCValues& v, double h, double E, double yPave)
{
	const double du = dom.Always(1);
	const double run = kHaunchRun * h;
	const double xHalf = v.bf + v.W1 + run + E;
	SetEnv(pStd, &dom, kElemBreak);
	dom.CutLightning(-xHalf, -du, -xHalf, yPave + du);
	dom.CutLightning(xHalf, -du, xHalf, yPave + du);
	{
		CDavaro dim(&dom);
		SetEnv(pStd, &dim, kElemDim);
		// Both chains are drawn fitted: the overhang and half flange over the
		// cross beam (W1 + bf, a few paper millimetres at 1:30), a thin
		// pavement or haunch keep their values beside their spans, not over
		// their neighbours'.
		auto segment = [](double dLen, const CString& sUpper, const CString& sLower = CString()) {
			Davaro::DimChainSegment g;
			g.dLen = dLen;
			g.sUpper = sUpper;
			g.sLower = sLower;
			return g;
		};
		const CString sOuter = CommaAbs(E);
		std::vector<Davaro::DimChainSegment> across;
		across.push_back(segment(E, sOuter + "     ", "~" + sOuter));
		if (run > 0)
			across.push_back(segment(run, CommaAbs(run)));
		across.push_back(segment(v.W1 + v.bf, CommaAbs(v.W1 + v.bf)));
		across.push_back(segment(v.W1 + v.bf, CommaAbs(v.W1 + v.bf)));
		if (run > 0)
			across.push_back(segment(run, CommaAbs(run)));
		across.push_back(segment(E, sOuter + "     ", "~" + sOuter));
		dim.SetDirection("BOTTOM");
		dim.DimMoveTo(-xHalf, 0, 1);
		Davaro::DimChainFitted(dim, across, 1, 1e300);

		// The depths from the underside up to the surface; above it the
		// room is the surface's.
		std::vector<Davaro::DimChainSegment> rise;
		if (h > 0)
			rise.push_back(segment(h, CommaAbs(h)));
		rise.push_back(segment(v.T, CommaAbs(v.T)));
		if (v.P > 0)
			rise.push_back(segment(v.P, CommaAbs(v.P)));
		double dRise = 0.0;
		for (const Davaro::DimChainSegment& g : rise)
			dRise += g.dLen;
		dim.SetDirection("LEFT");
		dim.DimMoveTo(-xHalf, yPave - dRise, 1);
		Davaro::DimChainFitted(dim, rise, 1, 0.0);

		dim.SetDirection("TOP");
		dim.GiSiArrowExtend(0, yPave, 10 * du, 20 * du, 2, "아스팔트 포장", "T = " + CProgramSettingMng::Comma(v.P) + "mm");
		dom << dim;
	}
}
} // namespace

std::vector<CPlateBasicIndex*> CSlabGeneralPage::GetCrossBeamListCC(long nPage)
{
	std::vector<CPlateBasicIndex*> list;
	CPlateGirderApp* pGirR = nullptr;
	CPlateBasicIndex *pS = nullptr, *pE = nullptr;
	if (GetGirderCount() < 2 || !GetLastGirderPage(nPage, pGirR, pS, pE))
		return list;
	// Only the members the section can show: a vertical bracing between
	// supports would leave the page without its section C-C.
	CPlateGirderApp* pGirL = GetGirderOfSheet(GetGirderCount() - 2);
	CPlateBxFinder finder(pGirR);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
	{
		if (pBx->GetStation() < pS->GetStation() - 1e-6 || pBx->GetStation() > pE->GetStation() + 1e-6)
			continue;
		CPlateBasicIndex* pBxL = pGirL ? pBx->GetBxMatchByCrossBeam(pGirL, TRUE) : nullptr;
		if (GatherCC(GetBridge(), pBxL ? pBxL : pBx, pBx).bOk)
			list.push_back(pBx);
	}
	std::stable_sort(list.begin(), list.end(),
	                 [](CPlateBasicIndex* a, CPlateBasicIndex* b) { return a->GetStation() < b->GetStation(); });
	return list;
}

void CSlabGeneralPage::DrawDanmyunCC(CDavaro* pDom, long nPage, BOOL bSheet, CPlateBasicIndex* pBx)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	const long N = GetGirderCount();
	if (pBridge == nullptr || pStd == nullptr || pDom == nullptr || N < 1)
		return;
	if (bSheet && N < 2)
		return;
	CPlateGirderApp* pGirL = GetGirderOfSheet(N - 2);
	CPlateGirderApp* pGirR = GetGirderOfSheet(N - 1);
	if (bSheet)
	{
		const std::vector<CPlateBasicIndex*> list = GetCrossBeamListCC(nPage);
		if (list.size() < 2)
			return;
		pBx = list[1];
	}
	if (pBx == nullptr)
		return;
	CPlateBasicIndex* pBxL = pBx->GetGirder() == pGirL ? pBx : pBx->GetBxMatchByCrossBeam(pGirL, TRUE);
	CPlateBasicIndex* pBxR = pBx->GetGirder() == pGirR ? pBx : pBx->GetBxMatchByCrossBeam(pGirR, TRUE);
	if (pBxL == nullptr)
		pBxL = pBx;
	const CCValues v = GatherCC(pBridge, pBxL, pBxR ? pBxR : pBx);
	if (!v.bOk)
		return;
	const CSheetOptions& o = Opt();
	const double S = CDeckSheetFrame::ScaleOr(o.m_dSlabGenScaleSectionCC, kDefaultScaleCC);
	CDavaro dom(pDom);
	if (bSheet)
		dom.SetScaleDim(S);
	CGlobarOption* pGlo = CDataManage::GetGlobalOptionOf(pBridge);
	const BOOL bBaseUpper = pGlo && pGlo->GetDesignHeigtBaseUpper();
	const double h = v.bHunch ? v.h : 0.0;
	const double run = kHaunchRun * h;
	const double E = bSheet ? kBeyondHaunch : 0.0;
	const double xHalf = v.bf + v.W1 + run + E;
	const double ySlabTop = h + v.T, yPave = ySlabTop + v.P;

	// The cross beam, centred at x = 0 with its flange top at y = 0.
	SetEnv(pStd, &dom, kElemOutline);
	if (v.bHunch)
	{
		const double yF = bBaseUpper ? v.tf : 0.0;
		dom.Rectangle(-v.bf, yF, v.bf, yF - v.tf);
		dom.Rectangle(-v.tw / 2, yF - v.tf, v.tw / 2, yF - v.tf - v.d);
		SetEnv(pStd, &dom, kElemBreak);
		dom.LineTo(-v.bf, yF - v.tf - v.d, v.bf, yF - v.tf - v.d);
		SetEnv(pStd, &dom, kElemOutline);
	}
	else
	{
		dom.LineTo(-v.bf, 0, v.bf, 0);
		// A turnover girder's restraint concrete reaches below the slab
		// underside by its thickness less its embedment into the slab.
		const double dTU = pBridge->m_dHeightBindConc - pBridge->m_dDepthBindConcEmbed;
		if (pBridge->IsTUGir() && dTU > 0)
			dom.LineTo(-v.bf, -dTU, v.bf, -dTU);
	}
	// The slab: from the flange edges out over the overhang, up the haunch
	// and on beyond it.
	for (double sg : {-1.0, 1.0})
	{
		dom.MoveTo(sg * v.bf, 0);
		dom.LineToEx(sg * v.W1, 0);
		dom.LineToEx(sg * run, h);
		dom.LineToEx(sg * E, 0);
	}
	if (v.bHunch)
	{
		SetDashed(pStd, &dom, TRUE);
		dom.LineTo(-(v.bf + v.W1 + run), h, v.bf + v.W1 + run, h);
		SetDashed(pStd, &dom, FALSE);
	}
	dom.LineTo(-xHalf, ySlabTop, xHalf, ySlabTop);
	if (v.P > 0)
	{
		dom.LineTo(-xHalf, yPave, xHalf, yPave);
		dom.Solid(-xHalf, ySlabTop, xHalf, ySlabTop, xHalf, yPave, -xHalf, yPave);
	}

	if (!bSheet)
	{
		// Marker of the longitudinal section: developed along the girder
		// from the last slab-end marker, the slab bottom at 0.
		CPlateGirderApp* pGirM = pBxL->GetGirder() ? pBxL->GetGirder() : pGirL;
		const double sta = pBx->GetStation();
		const double x0 = m_dStaMarkPrev + pGirM->GetLengthDimType(m_dStaMarkPrev, sta, 0, 1, 0);
		dom.Move(x0, -h);
		const double xL = x0 - (v.bf + v.W1 + run), xR = x0 + (v.bf + v.W1 + run);
		const double yTop = v.T;
		auto addPair = [&](std::vector<CDPoint>& arr, double x) {
			arr.push_back(CDPoint(x, yTop));
			arr.push_back(CDPoint(x, 0.0));
		};
		const BOOL bFirstIsSlabStart = m_pBxStt && m_pBxStt->IsState(BX_STT_SLAB);
		if (pBx->IsJijum() && !bFirstIsSlabStart)
		{
			if (m_pBxStt && std::fabs(sta - m_pBxStt->GetStation()) < 1e-3)
				addPair(m_arrPointStt, xR);
			else if (m_pBxEnd && std::fabs(sta - m_pBxEnd->GetStation()) < 1e-3)
				addPair(m_arrPointEnd, xL);
		}
		else
		{
			// A page cut inside a slab run has no run open at its first
			// marker: that marker only opens one.
			if (m_arrPointStt.size() > m_arrPointEnd.size())
				addPair(m_arrPointEnd, xL);
			addPair(m_arrPointStt, xR);
		}
		*pDom << dom;
		return;
	}

	DimSectionCC(pStd, dom, v, h, E, yPave);

	const double s = GetScale();
	dom.SetScaleDim(s);
	CDeckSheetFrame::RedrawPartScale(&dom, s, S);
	const CDRect e = CDeckSheetFrame::Extent(&dom);
	const CDPoint move(-e.left + 650 * dom.Always(1), -e.top + 120 * dom.Always(1));
	if (m_pFrame == nullptr)
	{
		dom.Move(move.x, move.y);
		*pDom << dom;
		return;
	}
	CDavaro title(pDom);
	title.SetScaleDim(s);
	m_pFrame->PlacePartClear(&dom, &title, 120, "단면 C-C", move, "단면 C-C", S, TRUE, 121, "단면 C-C 제목");
}

// ---------------------------------------------------------------- longitudinal section
void CSlabGeneralPage::DrawJongDanmyunSlab(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nG);
	if (pBridge == nullptr || pStd == nullptr || pDom == nullptr || pGir == nullptr || pBxStt == nullptr ||
	    pBxEnd == nullptr)
		return;
	if (pBxStt->GetStation() >= pBxEnd->GetStation())
		return;
	m_arrPointStt.clear();
	m_arrPointEnd.clear();
	// Markers are developed from the page's first Bx: a value left from an
	// earlier page would throw the whole section off.
	m_dStaMarkPrev = pBxStt->GetStation();
	BOOL bBending = FALSE;
	if (pBxStt->IsJijum())
		bBending = TRUE;
	const double cStt = pBridge->GetGirderEndDim(0, 2), cEnd = pBridge->GetGirderEndDim(1, 2);
	const uint64_t dwMask = BX_CROSSBEAM_VBRACING | BX_STT_SLAB | BX_END_SLAB | BX_STT_BENDING_UPPER |
	                        BX_STT_BENDING_LOWER | BX_END_BENDING_UPPER | BX_END_BENDING_LOWER;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pBxStt, pBxEnd); pBx; pBx = finder.GetBxNext())
	{
		if (pBx->GetStation() < pBxStt->GetStation() - 1e-6 || pBx->GetStation() > pBxEnd->GetStation() + 1e-6)
			continue;
		// The section runs between the girders, as section C-C does: its
		// slab-end markers are sections B-B, with the end cross beam under them.
		if (pBx->IsState(BX_STT_SLAB))
			DrawDanmyunAB(pDom, 0, FALSE, TRUE, FALSE, pBx, TRUE);
		if (pBx->IsState(BX_END_BENDING_UPPER))
			bBending = FALSE;
		else if (pBx->IsState(BX_STT_BENDING_UPPER))
			bBending = TRUE;
		const BOOL bCross = pBx->IsState(BX_CROSSBEAM_VBRACING);
		// The end supports' cross beams lie inside the slab-end markers.
		const long nJijum = pBx->IsJijum() ? pBx->GetNumberJijum() : -1;
		const BOOL bEndSupport = pBx->IsDanbuJijum() || nJijum == 0 || (nJijum > 0 && nJijum == pBridge->m_nQtyJigan);
		if ((cStt == 0 && bCross && !bEndSupport) || (cStt > 0 && cEnd > 0 && bBending && bCross))
			DrawDanmyunCC(pDom, 0, FALSE, pBx);
		if (pBx->IsState(BX_END_SLAB))
			DrawDanmyunAB(pDom, 0, FALSE, FALSE, FALSE, pBx, TRUE);
	}
	// The slab runs between the markers: the pairs join point by point.
	const size_t n = std::min(m_arrPointStt.size(), m_arrPointEnd.size());
	const double P = pBridge->GetThickPave();
	SetEnv(pStd, pDom, kElemOutline);
	for (size_t i = 0; i < n; ++i)
	{
		const CDPoint a = m_arrPointStt[i], b = m_arrPointEnd[i];
		pDom->LineTo(a.x, a.y, b.x, b.y);
		if (pBridge->IsTUGir() && i % 2 == 1)
		{
			// The restraint concrete along the girder: its top hidden in the
			// slab by its embedment S1, its underside h - S1 below the slab.
			const double dTop = pBridge->m_dDepthBindConcEmbed;
			const double dBelow = pBridge->m_dHeightBindConc - pBridge->m_dDepthBindConcEmbed;
			SetDashed(pStd, pDom, TRUE);
			pDom->LineTo(a.x, a.y + dTop, b.x, b.y + dTop);
			SetDashed(pStd, pDom, FALSE);
			pDom->LineTo(a.x, a.y - dBelow, b.x, b.y - dBelow);
		}
		if (i % 2 == 0 && P > 0)
			pDom->Solid(a.x, a.y, b.x, b.y, b.x, b.y + P, a.x, a.y + P);
	}
}

void CSlabGeneralPage::DimJongDanmyun(CDavaro* pDom, long nPage)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr || pDom == nullptr)
		return;
	CPlateBasicIndex* pS = GetBxSttPage(nPage, m_nG, TRUE);
	CPlateBasicIndex* pE = GetBxEndPage(nPage, m_nG, TRUE);
	if (pS == nullptr || pE == nullptr)
		return;
	const long nRows = pBridge->GetGirderEndDim(0, 2) == 0 ? 3 : 2;
	// The last plan page closes the chains at the bridge's end: the details
	// page after it has no longitudinal section, so the page count itself
	// would never mark one.
	const BOOL bFirst = nPage == 1, bLast = nPage == GetPage() - 1;
	CDavaro dim(pDom);
	SetEnv(pStd, &dim, kElemDim);
	CVelmoDrawDetailDim detail(pStd, &dim, pS, pE);
	detail.SetJongDimDan(nRows, TRUE, TRUE);
	// The cross beams the section marks, then slab end to slab end.
	detail.DimTotal(&dim, DIMITEM_CROSSBEAM, TRUE, FALSE, FALSE, TRUE, bFirst, bLast, FALSE);
	detail.DimTotal(&dim, DIMITEM_TOTAL, TRUE, FALSE, FALSE, TRUE, bFirst, bLast, FALSE);
	// The chains measure from the page's first station above the pavement.
	dim.Move(pS->GetStation(), pBridge->m_dSlab[1] + pBridge->GetThickPave());
	*pDom << dim;
	if (Opt().m_bSlabGenMatchLine)
		DrawMatchLineJong(pDom, nPage, m_nG, 5);
}

void CSlabGeneralPage::DrawJongDanmyun(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	if (pDom == nullptr || pStd == nullptr || m_pBxStt == nullptr || m_pBxEnd == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	// Drawn at 1 : d with its texts at paper size, then brought to the sheet
	// scale: the section stands under the plan at the plan's scale, and a
	// stretch longer than the sheet holds takes the next smaller scale.
	auto drawAt = [&](CDavaro* pJong, double d) {
		pJong->SetScaleDim(d);
		SetEnv(pStd, pJong, kElemOutline);
		DrawJongDanmyunSlab(pJong, m_pBxStt, m_pBxEnd);
		DimJongDanmyun(pJong, nPage);
		pJong->SetScaleDim(s);
		CDeckSheetFrame::RedrawPartScale(pJong, s, d);
	};
	double d = std::max(s, m_dPlanScale);
	if (m_pFrame != nullptr)
		d = std::max(d, m_pFrame->FitPartScale(d, drawAt));
	CDavaro jong(pDom);
	drawAt(&jong, d);
	if (jong.GetEttCount() == 0)
		return;
	const CDRect e = CDeckSheetFrame::Extent(&jong);
	CPlateBasicIndex* pCen = GetBxSttPage(nPage, -1, TRUE);
	const double staStt = m_pBxStt->GetStation();
	const double du = jong.Always(1);
	// Its upper edge 10 mm under the plan, its start under the plan's start
	// (stations shrink with the section's own scale).
	const double f = s / d;
	jong.Move(-staStt * f, -e.bottom);
	// Its title stands over it: the 10 mm are counted from the title's top,
	// so that the title keeps clear of the plan's lower dimension row.
	double dTitleRise = 0.0;
	{
		const CDRect rTop = CDeckSheetFrame::Extent(&jong);
		CDavaro trial(pDom);
		trial.SetScaleDim(GetScale());
		CVelmoDrawStandard titles(pStd->GetDataManage());
		titles.AddTitleOnDom(&trial, d, rTop, "종단면도", 1, 1, 0, 0, CString(), 1, 0.0);
		if (trial.GetEttCount() > 0)
			dTitleRise = std::max(0.0, CDeckSheetFrame::Extent(&trial).bottom - rTop.bottom);
	}
	jong.Move((staStt - (pCen ? pCen->GetStation() : staStt)) * f, m_dPlanLower - 10 * du - dTitleRise);
	jong.Move(220 * du + m_dPlanShiftX, 0);
	if (m_pFrame == nullptr)
	{
		*pDom << jong;
		return;
	}
	const CDRect rc = m_pFrame->PlacePart(&jong, 20, "종단면도");
	CDavaro title(pDom);
	title.SetScaleDim(GetScale());
	m_pFrame->PlaceTitle(&title, rc, "종단면도", d, TRUE, 21, "종단면도 제목");
}
