// The plan of the girder system and the cross section beside it.

#include "VelmoDraw/sheets/GirderGeneralPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "common/text/StationText.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawPageMng.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineSplit.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace GirderGeneralPlan
{
// Members of the plan ("평면도 부재 표현").
constexpr unsigned long kPlanWeb = 0x1;
constexpr unsigned long kPlanJackUp = 0x2;
constexpr unsigned long kPlanSplice = 0x4;
constexpr unsigned long kPlanFact = 0x8;
constexpr unsigned long kPlanCrossBeam = 0x20;
constexpr unsigned long kPlanSolePlate = 0x100;
constexpr unsigned long kPlanSlab = 0x200;
// The flanges' plate marks are drawn while "제원표현" shows the flanges'
// ("상하판") name or material: bits 0x1 and 0x2 of the set, as the option
// page keeps them (0x40 and 0x80 are the vertical stiffeners').
constexpr unsigned long kJewonPlateMarks = 0x1 | 0x2;

using SheetPageParts::Env;

double Offset(CPlateGirderApp* pGir) { return pGir ? pGir->m_dGirderCenter : 0.0; }
} // namespace GirderGeneralPlan

CDPoint CGirderGeneralPage::GetPlanPoint(long nG, double dSta) const
{
	CPlateGirderApp* pGir = GetGirderOfSheet(nG);
	return pGir ? pGir->GetXyGirderDis(dSta) : CDPoint(dSta, 0);
}

double CGirderGeneralPage::DrawPlan(CDavaro* pDom, long nPage)
{
	using namespace GirderGeneralPlan;
	CVelmoDrawStd* pStd = GetStd();
	const double s = pDom->GetScaleDim();
	const long nFirst = GetGirderCount() > 0 ? 0 : -1;
	const long nLast = GetGirderCount() > 0 ? GetGirderCount() - 1 : -1;
	double dStt0 = 0, dEnd0 = 0;
	if (!GetStretchStations(nFirst, nPage, dStt0, dEnd0))
		return 0.0;
	const CDPoint org = GetPlanPoint(nFirst, dStt0);
	const CDPoint end = GetPlanPoint(nFirst, dEnd0);
	const double dAngle = std::atan2(end.y - org.y, end.x - org.x);

	// The members through the plan drawer, in the bridge's own coordinates.
	DrawPlanMembers(pDom, nPage);
	if (CDrawPageMng* pMng = pStd->GetPageManage())
		pMng->SetProgressData("평면도 출력중 (치수선)... ", 10);
	DrawPlateMarkPyung(pDom, nPage);
	{
		CVelmoDrawPyung pyung(pStd->GetDataManage());
		CVelmoDrawDimPyung dimPyung(pStd->GetDataManage());
		CPlateBasicIndex* S = GetBxSttPage(-1, nPage);
		CPlateBasicIndex* E = GetBxEndPage(-1, nPage);
		Env(pStd, pDom, 40);
		if (S != nullptr && E != nullptr)
		{
			dimPyung.DrawDimHDan(pDom, S, 1, 1, 0, 1);
			dimPyung.DrawDimHDan(pDom, E, 0, 1, 0, 1);
		}
		Env(pStd, pDom, 45);
		if (E != nullptr && GetGirderCount() > 0)
			pyung.DrawGirderNumber(pDom, E);
		if (Opt().m_General_PlanLineInfo)
			DrawAlignmentPointText(pDom, S, E);
		if (Opt().m_General_TextStationPyung && GetBxSttPage(nFirst, nPage) != nullptr)
		{
			// The flags stand beyond the upper chains: past their last tier.
			const CSheetOptions& o = Opt();
			const long nSets = (o.m_General_PyungDimCR ? 1 : 0) +
			                   (o.m_General_PyungDimNormal ? (o.m_General_PyungDim == 0 ? GetGirderCount() : 1) : 0);
			const double t = 1 + nSets * GetDimRowCount(o.m_GeneralDim_PlanUpper);
			CPlateGirderApp* pGir0 = GetGirderOfSheet(nFirst);
			CPlateBasicIndex* pSupport0 = pGir0 ? pGir0->GetBxOnJijum(0) : nullptr;
			const double dHalf = pGir0 && pSupport0 ? pGir0->GetWidthOnStation(pSupport0->GetStation(), 1, 1) / 2 : 0.0;
			const double dFlag = ((t + 2) * pDom->GetDimLevelDis() + pDom->GetDimVLen()) * s;
			const double dOffset =
			    (pDom->GetDimVLen() - 2 * pDom->GetDimLevelDis() + pDom->GetDimExo()) * s + dHalf;
			Env(pStd, pDom, 45);
			DrawStationFlagPyung(pDom, GetBxSttPage(nFirst, nPage), GetBxEndPage(nFirst, nPage), dFlag, dOffset, TRUE);
		}
		if (Opt().m_General_MatchLine && S != nullptr && E != nullptr)
		{
			// Where the girders go on from the previous page or to the next
			// one: across the deck along the cut, the hexagon beyond the
			// upper chains' last tier, the line out past the lower chains'.
			const CSheetOptions& o = Opt();
			const long nSets = (o.m_General_PyungDimCR ? 1 : 0) +
			                   (o.m_General_PyungDimNormal ? (o.m_General_PyungDim == 0 ? GetGirderCount() : 1) : 0);
			const long t = 1 + nSets * GetDimRowCount(o.m_GeneralDim_PlanUpper);
			const long v = 1 + nSets * GetDimRowCount(o.m_GeneralDim_PlanLower);
			if (!S->IsState(BX_STT_GIRDER))
				DrawMatchLinePyung(pDom, S, nPage - 1, t, v);
			if (!E->IsState(BX_END_GIRDER))
				DrawMatchLinePyung(pDom, E, nPage, t, v);
		}
	}
	pDom->Move(-org.x, -org.y);
	pDom->Rotate(-dAngle, 0, 0);

	// The chains in the turned frame (each measures along x from its girder's
	// stretch start): on each side the centre line's chains first, then the
	// girders' (every girder, or the outer girder of that side), each set on
	// the tiers after the set before it, stacked outward from the slab edge
	// beyond the outer girder of that side.
	auto yOfGirder = [&](long nG) {
		const CDPoint p = GetPlanPoint(nG, dStt0);
		return -std::sin(dAngle) * (p.x - org.x) + std::cos(dAngle) * (p.y - org.y);
	};
	const double yLast = yOfGirder(nLast);
	const BOOL bFirstBelow = yLast > 0;
	{
		const CSheetOptions& o = Opt();
		const BOOL bFirstPage = nPage == 1, bLastStretch = GetPage() == nPage + 1;
		const BOOL bPrefix = (o.m_General_PyungDimCR && o.m_General_PyungDimNormal) || o.m_General_PyungDim == 0;
		auto chainSide = [&](unsigned long long nItems, BOOL bLeft, long nOuter, double dOverhang) {
			const long nRows = GetDimRowCount(nItems);
			std::vector<long> girders;
			if (o.m_General_PyungDimCR)
				girders.push_back(-1);
			if (o.m_General_PyungDimNormal)
			{
				if (o.m_General_PyungDim == 0)
					for (long g = nFirst; g <= nLast; ++g)
						girders.push_back(g);
				else
					girders.push_back(nOuter);
			}
			// From the slab edge: the overhang beyond the outer girder, on
			// the side the chains stand.
			const double yBase = yOfGirder(nOuter) + (bLeft ? -dOverhang : dOverhang);
			long nTier = 1;
			for (long g : girders)
			{
				CPlateBasicIndex* pS = GetBxSttPage(g, nPage);
				CPlateBasicIndex* pE = GetBxEndPage(g, nPage);
				if (pS != nullptr && pE != nullptr)
				{
					CDavaro chains(pDom);
					CVelmoDrawDetailDim dim(pStd, &chains, pS, pE);
					dim.SetPyungDimDan(nTier, bLeft, FALSE);
					dim.DimTotal(&chains, nItems, FALSE, bLeft, TRUE, TRUE, bFirstPage, bLastStretch, bPrefix);
					chains.Move(0, yBase);
					*pDom << chains;
				}
				nTier += nRows;
			}
		};
		CDararIzidurApp* pBridge = GetBridge();
		const bool bSlab = pBridge != nullptr && GetGirderCount() > 0;
		chainSide(o.m_GeneralDim_PlanUpper, bFirstBelow, nFirst, bSlab ? pBridge->m_dWidthSlabLeft : 0.0);
		chainSide(o.m_GeneralDim_PlanLower, !bFirstBelow, nLast, bSlab ? pBridge->m_dWidthSlabRight : 0.0);
	}
	pDom->SetCalcExtRect();
	return pDom->GetExtRect().bottom;
}

void CGirderGeneralPage::DrawMatchLinePyung(CDavaro* pDom, CPlateBasicIndex* pBx, long nNo, long nTierUpper,
                                            long nTierLower)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pDom == nullptr || pGir == nullptr || pBridge == nullptr || pStd == nullptr)
		return;
	CVelmoDrawStandard drawStd(pStd->GetDataManage());
	CSymbolDom sym(pDom, pStd->m_pDelvoOptionStd, &drawStd);
	SheetPageParts::Env(pStd, &sym, 45);
	const double s = sym.GetScaleDim();
	const auto tiers = [&](long n) {
		return (n * sym.GetDimLevelDis() + sym.GetDimVLen() + sym.GetDimExo()) * s;
	};
	const double du = tiers(nTierUpper), dl = tiers(nTierLower);
	const double L = pBridge->GetDisSlabLeftDom(pBx), R = pBridge->GetDisSlabRightDom(pBx);
	const double sta = pBx->GetStation();
	const CDPoint vAng = pBx->GetAngle();
	const double th = sym.GetTextHeight();
	CString sText;
	sText.Format("%s%d", "M.L", (int)nNo);
	const CLineInfo* pLine = pGir->GetLine();
	const CDPoint vAzimuth = pLine ? pLine->GetAngleAzimuth(sta) : CDPoint(1, 0);
	sym.DrawSymbolHexagonStr(pGir->GetXyGirderDis(sta, L - du, vAng), vAzimuth, sText, 0);
	sym.LineTo(pGir->GetXyGirderDis(sta, L - du + 1.1 * th, vAng), pGir->GetXyGirderDis(sta, R + dl, vAng));
	*pDom << sym;
}

// At every alignment point (BX_LINE_P of the centre-line girder) of the
// stretch: a leader across the road to beyond the slab edge with the point's
// name and station and, under them, its radius; on the right of the road
// where the curve turns that way, else on the left.  In the bridge's own
// coordinates.
void CGirderGeneralPage::DrawAlignmentPointText(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	using namespace GirderGeneralPlan;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pCentre = GetGirderOfSheet(-1);
	CLineInfo* pLine = pCentre ? pCentre->GetLine() : nullptr;
	if (pBridge == nullptr || pLine == nullptr)
		return;
	const double s = pDom->GetScaleDim();
	const double h = pDom->GetTextHeight(1);
	const double dStt = std::min(pBxStt->GetStation(), pBxEnd->GetStation());
	const double dEnd = std::max(pBxStt->GetStation(), pBxEnd->GetStation());
	// The slab edges: the outer girders' offsets, half their flange and the overhangs.
	CPlateBasicIndex* pSupport0 = pCentre->GetBxOnJijum(0);
	const double dSta0 = pSupport0 ? pSupport0->GetStation() : dStt;
	const long n = GetGirderCount();
	CPlateGirderApp* pFirst = GetGirderOfSheet(n > 0 ? 0 : -1);
	CPlateGirderApp* pLast = GetGirderOfSheet(n > 0 ? n - 1 : -1);
	const double eRight =
	    pLast->m_dGirderCenter + pLast->GetWidthOnStation(dSta0, 1, 1) / 2 + pBridge->m_dWidthSlabRight;
	const double eLeft = pFirst->m_dGirderCenter - pFirst->GetWidthOnStation(dSta0, 1, 1) / 2 - pBridge->m_dWidthSlabLeft;
	Env(GetStd(), pDom, 45);
	CPlateBxFinder finder(pCentre);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_LINE_P); pBx; pBx = finder.GetBxNext())
	{
		const double t = pBx->GetStation();
		if (t < dStt - 1e-6 || t > dEnd + 1e-6)
			continue;
		const CString sPoint = pLine->GetStringPoint(t, 1) + "  " + pBridge->GetStationForStringOutDB(t, 3, 1);
		const CString sRadius = "(" + pCentre->GetRadiusString(t, 0) + ")  ";
		CLineSplit* pSplit = pLine->GetLineSplitByStation(t);
		const bool bRight = pSplit != nullptr && pSplit->GetDirectionRotate() == -1;
		const double w = std::max(pDom->GetTextWidth(sPoint), pDom->GetTextWidth(sRadius));
		double r = 0.0;
		if (bRight)
			r = w + 5 * s + (eRight >= 0 ? eRight : 0.0);
		else
			r = eLeft > 0 ? -(w + 5 * s) : eLeft - w - 5 * s;
		const CDPoint P0 = pLine->GetXyLineDis(t, 0);
		const CDPoint P1 = pLine->GetXyLineDis(t, r);
		pDom->LineTo(P0, P1);
		const CDPoint d = P1 - P0;
		const double len = d.GetLength();
		double dAngle = 0.0;
		if (len > 0)
		{
			dAngle = std::acos(std::clamp(d.x / len, -1.0, 1.0)) * 57.29577951308232;
			if (d.y < 0)
				dAngle = 360.0 - dAngle;
		}
		pDom->SetTextAngle(dAngle);
		pDom->SetTextAlignHorz(2);
		if (bRight)
		{
			pDom->TextOut(pLine->GetXyLineDis(t + s, r), sPoint + "  ");
			pDom->TextOut(pLine->GetXyLineDis(t - h - s, r), sRadius);
		}
		else
		{
			pDom->TextOut(pLine->GetXyLineDis(t - s, r), "  " + sPoint);
			pDom->TextOut(pLine->GetXyLineDis(t + h + s, r), sRadius);
		}
	}
	pDom->SetTextAngle(0);
	pDom->SetTextAlignHorz(0);
}

// The cross section of the bridge at the first cross beam of the last
// girder on the page, turned upright beside the plan.
void CGirderGeneralPage::DrawFront(CDavaro* pDom, long nPage)
{
	using namespace GirderGeneralPlan;
	CVelmoDrawStd* pStd = GetStd();
	const long nFirst = GetGirderCount() > 0 ? 0 : -1;
	double a = 0, b = 0;
	if (pStd == nullptr || !GetStretchStations(nFirst, nPage, a, b))
		return;
	const long nLastGir = GetGirderCount() > 0 ? GetGirderCount() - 1 : -1;
	CPlateGirderApp* pLastGir = GetGirderOfSheet(nLastGir);
	CPlateBasicIndex* pFrom = GetBxSttPage(nLastGir, nPage);
	if (pLastGir == nullptr || pFrom == nullptr)
		return;
	CPlateBxFinder finder(pLastGir);
	CPlateBasicIndex* X = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pFrom, nullptr, 1, 1);
	if (X == nullptr)
		return;
	CVelmoDrawDanmyun danmyun(pStd->GetDataManage());
	Env(pStd, pDom, 22);
	danmyun.DrawDanmyunEttOnBx(pDom, X, 0, 1, 0);
	danmyun.DrawGuardWall(pDom, X);
	Env(pStd, pDom, 40);
	danmyun.DimTextSlopeArrow(pDom, X, nullptr, nullptr, 0);
	danmyun.DimSlabUpper(pDom, X, 0);
	danmyun.DimTypicalSectionBottom(pDom, X, 0, 1);
	danmyun.DimHeightGirderAll(pDom, X, 0, 1, 1);
	if (pDom->GetEttCount() == 0)
		return;
	// The section's top on y = 0: turned upright it then stands right of
	// its place, its depth across.
	pDom->SetCalcExtRect();
	pDom->Move(0.0, -pDom->GetExtRect().bottom);
	// The section stands upright beside the plan: mirrored about x = 0 and
	// turned by +90 degrees, the girders' tops on x = 0, each girder level
	// with its line in the plan (the first girder's on y = 0, as the plan
	// draws it).
	pDom->Mirror(0.0, TRUE);
	pDom->Rotate(3.14159265358979323846 / 2, 0, 0);
	CPlateGirderApp* pFirst = GetGirderOfSheet(nFirst);
	const double dOff0 = GirderGeneralPlan::Offset(pFirst);
	pDom->Move(0.0, dOff0);
	const long nLast = GetGirderCount() > 0 ? GetGirderCount() - 1 : -1;
	if (nLast != nFirst)
	{
		// The plan's side of the last girder: the section's girders follow it.
		const CDPoint org = GetPlanPoint(nFirst, a), end = GetPlanPoint(nFirst, b);
		const double dAngle = std::atan2(end.y - org.y, end.x - org.x);
		const CDPoint last = GetPlanPoint(nLast, a);
		const double yPlan = -std::sin(dAngle) * (last.x - org.x) + std::cos(dAngle) * (last.y - org.y);
		const double ySection = dOff0 - GirderGeneralPlan::Offset(GetGirderOfSheet(nLast));
		if (yPlan * ySection < 0)
			pDom->Mirror(0.0, FALSE);
	}
}

// Slab, centre line, bracing, cross beams and the girders by halves: the
// first girders seen from above (upper flanges), the others from below
// (lower flanges with the horizontal bracing); of an odd number of girders
// the middle one is split lengthwise.
void CGirderGeneralPage::DrawPlanMembers(CDavaro* pDom, long nPage)
{
	using namespace GirderGeneralPlan;
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr || pDom == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const unsigned long f = o.m_General_PlanMemberFlags;
	CDrawPageMng* pMng = pStd->GetPageManage();
	const auto stage = [&](const char* szText) {
		if (pMng)
			pMng->SetProgressData(szText, 10);
	};
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	const long n = GetGirderCount();
	const long m = n / 2;
	const bool bOdd = (n % 2) != 0;
	std::vector<CPlateBasicIndex*> Si(n, nullptr), Ei(n, nullptr);
	for (long i = 0; i < n; ++i)
	{
		Si[i] = GetBxSttPage(i, nPage);
		Ei[i] = GetBxEndPage(i, nPage);
	}
	const auto has = [&](long i) { return i >= 0 && i < n && Si[i] != nullptr && Ei[i] != nullptr; };
	CPlateBasicIndex* S = GetBxSttPage(-1, nPage);
	CPlateBasicIndex* E = GetBxEndPage(-1, nPage);
	const long webMode = o.m_General_BujeThick ? 2 : 1;

	Env(pStd, pDom, 22);
	if (f & kPlanSlab)
	{
		stage("평면도 출력중 (슬래브)... ");
		if (n > 0 && has(0) && has(n - 1))
			pyung.DrawSlabByBx(pDom, Si[0], Ei[0], Si[n - 1], Ei[n - 1]);
	}
	stage("평면도 출력중 (도로 중심선)... ");
	if (S != nullptr && E != nullptr)
		pyung.DrawCenterLine(pDom, -1, S->GetStation(), E->GetStation(), 1, 1, 1, 1);
	stage("평면도 출력중 (상하부마크)... ");
	if (S != nullptr && E != nullptr)
		pyung.DrawTopBottomViewMark(pDom, S, E, 1);
	stage("평면도 출력중 (수평브레이싱 및 가로보 중심선)... ");
	for (long i = 0; i + 1 < n; ++i)
		if (has(i))
		{
			pyung.DrawHBracingCLWithenBx(pDom, Si[i], Ei[i], 0);
			pyung.DrawCRBeamCLWithenBx(pDom, Si[i], Ei[i]);
		}
	stage("평면도 출력중 (수평브레이싱)... ");
	const long nFirstLower = bOdd ? m : m - 1;
	for (long i = 0; i < n; ++i)
	{
		if (!has(i))
			continue;
		const int b = i == nFirstLower ? 1 : 0;
		if (bOdd)
		{
			if (i >= m)
			{
				pyung.DrawHBracingSpliceWithenBx(pDom, Si[i], Ei[i], 0, b);
				pyung.DrawHBracingBeamWithenBx(pDom, Si[i], Ei[i], 0, b);
			}
		}
		else
		{
			if (i >= m)
				pyung.DrawHBracingSpliceWithenBx(pDom, Si[i], Ei[i], 0, 0);
			if (i >= m - 1)
				pyung.DrawHBracingBeamWithenBx(pDom, Si[i], Ei[i], 0, b);
		}
	}
	if (f & kPlanCrossBeam)
	{
		stage("평면도 출력중 (가로보 및 수직브레이싱)... ");
		CGlobarOption* pGlobal = CDataManage::GetGlobalOptionOf(pStd->GetDataManage());
		const bool bEvery = pGlobal != nullptr && pGlobal->GetDesignBridgeType() == 1;
		for (long i = 0; i + 1 < n; ++i)
		{
			if (!has(i))
				continue;
			if (bOdd)
			{
				if (bEvery || i >= m)
					pyung.DrawCRBeamVBracingFlangeWithenBx(pDom, Si[i], Ei[i], 1, 0, 0);
			}
			else if (bEvery || i >= m - 1)
			{
				pyung.DrawCRBeamVBracingFlangeWithenBx(pDom, Si[i], Ei[i], 1, i == m - 1 ? 1 : 0, 0);
				if (i == m - 1)
					pyung.DrawCRBeamVBracingFlangeWithenBx(pDom, Si[i], Ei[i], 0, 1, 0);
			}
		}
	}
	stage("평면도 출력중 (거더)... ");
	for (long j : {-1L, 1L})
	{
		Env(pStd, pDom, 22);
		if (j < 0 && pStd->m_pDelvoOptionStd)
			pStd->m_pDelvoOptionStd->SetEnvLType(pDom, 1);
		// The middle girder of an odd number first, then the pass's half.
		std::vector<long> girders;
		if (bOdd)
			girders.push_back(m);
		if (j < 0)
			for (long i = 0; i < m; ++i)
				girders.push_back(i);
		else
			for (long i = bOdd ? m + 1 : m; i < n; ++i)
				girders.push_back(i);
		const int a = j < 0 ? 1 : 0;
		const uint64_t mask =
		    (j < 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE) | BX_CROSSBEAM_VBRACING | BX_STT_GIRDER | BX_END_GIRDER;
		for (long i : girders)
		{
			if (!has(i))
				continue;
			const bool bSplit = bOdd && i == m;
			const long side = bSplit ? j : 0;
			CPlateBasicIndex* A = Si[i];
			CPlateBasicIndex* B = Ei[i];
			const auto segment = [&](CPlateBasicIndex* U, CPlateBasicIndex* V) {
				if (U == V)
					return;
				pyung.DrawGirderWithenBx(pDom, U, V, a, side, 0, 1);
				if (f & kPlanWeb)
					pyung.DrawGirderWebWithenBx(pDom, U, V, a, side, webMode);
			};
			CPlateBxFinder finder(GetGirderOfSheet(i));
			std::vector<CPlateBasicIndex*> walk;
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(mask, A, B, 1, 1); pBx; pBx = finder.GetBxNext())
				walk.push_back(pBx);
			CPlateBasicIndex* prev = A;
			for (CPlateBasicIndex* pBx : walk)
			{
				segment(prev, pBx);
				prev = pBx;
			}
			segment(prev, B);
			if (f & kPlanFact)
				pyung.DrawFlangeCut(pDom, A, B, 1 - a, bSplit ? j : (j < 0 ? -2 : 2), 1);
			if (f & kPlanSplice)
			{
				if (bSplit)
				{
					pyung.DrawSpliceCut(pDom, A, B, -1, 1, 0);
					pyung.DrawSplicePyung(pDom, A, B, -1, 1, 0, 1, 0, 99);
					pyung.DrawSpliceCut(pDom, A, B, 1, 0, 1);
					pyung.DrawSplicePyung(pDom, A, B, 1, 0, 0, 1, 0, 99);
				}
				else
				{
					pyung.DrawSpliceCut(pDom, A, B, 0, a, 1);
					pyung.DrawSplicePyung(pDom, A, B, 0, a, 0, 1, 0, -2);
				}
			}
			if (f & kPlanJackUp)
				pyung.DrawJackUpWithenBx(pDom, A, B);
			if ((f & kPlanSolePlate) && j > 0 && !bSplit)
				pyung.DrawSolePlate(pDom, A, B, 0, webMode, 0, 0);
			pyung.DrawVStiffWithenBx(pDom, A, B);
			pyung.DrawJiJumStiffWithenBx(pDom, A, B, 1, 1);
		}
	}
	if (!bOdd && n > 0 && has(n - 1))
		pyung.DrawTopBottomViewMark(pDom, Si[n - 1], Ei[n - 1], 1);
}

void CGirderGeneralPage::DrawPlateMarkPyung(CDavaro* pDom, long nPage)
{
	const long n = GetGirderCount();
	const long m = n / 2;
	for (long i = 0; i < n; ++i)
	{
		int nSide = 0;
		if (n % 2 == 0)
			nSide = i <= m - 1 ? 1 : 0;
		else
			nSide = i < m ? 1 : (i == m ? -1 : 0);
		CPlateBasicIndex* A = GetBxSttPage(i, nPage);
		CPlateBasicIndex* B = GetBxEndPage(i, nPage);
		if (A != nullptr && B != nullptr)
			DrawPlateMarkGirder(pDom, A, B, nSide);
	}
}

void CGirderGeneralPage::DrawPlateMarkGirder(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                             int nSide)
{
	using namespace GirderGeneralPlan;
	if ((Opt().m_General_JewonFlags & kJewonPlateMarks) == 0)
		return;
	CDavaro dom(pDom);
	Env(GetStd(), &dom, 40);
	const double s = dom.GetScaleDim();
	double d = 12 * s;
	CDararIzidurApp* pBridge = GetBridge();
	const long n = GetGirderCount();
	if (pBridge != nullptr && n > 0 && pBxStt->GetGirder() == GetGirderOfSheet(n - 1))
		d = 6 * s + pBridge->m_dWidthSlabRight;
	DrawPlateMarkFlange(&dom, pBxStt, pBxEnd, nSide, d);
	*pDom << dom;
}

void CGirderGeneralPage::DrawPlateMarkFlange(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                             int nSide, double dDist)
{
	CPlateGirderApp* pGir = pBxStt ? pBxStt->GetGirder() : nullptr;
	if (pGir == nullptr || pBxEnd == nullptr)
		return;
	const bool bUpper = nSide == 1;
	const CString sPlate = bUpper ? "상 판" : "하 판";
	const uint64_t mask = (bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE) | BX_CROSSBEAM_VBRACING;
	const double s = pDom->GetScaleDim();
	CString sPrev;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(mask, pBxStt, pBxEnd, 1, 1); pBx; pBx = finder.GetBxNext())
	{
		// The plate's mark: its size, which changes where the flange does.
		CPlateFactChain* pChain = pBx->GetFactChain(bUpper ? 0 : 1, 1);
		const CString sMark =
		    pChain ? CDelvoOptionStd::GetPlateJewonString(1, pChain->m_dWidth, pChain->m_dThick, 0.0, "PL", 0) : CString();
		if (sMark == sPrev)
			continue;
		sPrev = sMark;
		CPlateBasicIndex* pNext = finder.GetBxFixNext();
		const double t = (pBx->GetStation() + (pNext ? pNext->GetStation() : pBx->GetStation())) / 2;
		const CDPoint P = pGir->GetXyGirderDis(t, 0, pBx->GetAngleSection());
		const CDPoint Q = pGir->GetXyGirderDis(t, dDist, CDPoint(0, 1));
		pDom->Circle(P, 0.5 * pDom->GetArrowHeadSize() * s, 1, 0.0);
		pDom->LineTo(P, Q);
		CDavaro label(pDom);
		DrawPlateMarkText(&label, Q, sMark, sPlate, TRUE);
		if (CLineInfo* pLine = pGir->GetLine())
		{
			const CDPoint az = pLine->GetAngleAzimuth(t);
			label.Rotate(std::atan2(az.y, az.x), Q.x, Q.y);
		}
		*pDom << label;
	}
}

void CGirderGeneralPage::DrawPlateMarkText(CDavaro* pDom, CDPoint point, const CString& sMark, const CString& sPlate,
                                           BOOL bRight)
{
	const double L = std::max(pDom->GetTextWidth(sMark), pDom->GetTextWidth(sPlate));
	const double h = pDom->GetTextHeight(1);
	const double x1 = point.x + (bRight ? L : -L);
	pDom->LineTo(point.x, point.y, x1, point.y);
	const double x = (point.x + x1) / 2;
	pDom->SetTextAlignHorz(6);
	if (!sMark.IsEmpty())
		pDom->TextOut(x, point.y + 0.25 * h, sMark);
	pDom->TextOut(x, sMark.IsEmpty() ? point.y + 0.25 * h : point.y - 1.25 * h, sPlate);
	pDom->SetTextAlignHorz(0);
}
