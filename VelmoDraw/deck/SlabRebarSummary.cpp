// The small parts of the slab reinforcement sheet: the summary drawing with
// its direction arrows, the slab outline of a plan page, the match line, and
// the assemblies of one bar cycle.
#include "VelmoDraw/deck/SlabRebarPage.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/OutMovePoint.h>
#include <Trasso/LineInfo.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using deck_sheet::SetEnv;
using deck_sheet::kElemDim;
using deck_sheet::kPi;
using deck_sheet::kElemSlab;
constexpr long kElemArrow = 43;
constexpr long kElemAssembly = 4;
// The summary drawing's ids and defaults.
constexpr long kSummaryID = 60;
constexpr double kDefaultSummaryScale = 800.0;
constexpr double kSummaryX = 700.0, kSummaryY = 60.0, kSummaryMargin = 20.0;  // paper mm
// Paper millimetres a match line reaches beyond the slab edges.
constexpr double kMatchOverhang = 5.0;
// The distribution-bar assembly is shortened along the bridge to this part.
constexpr double kBeryukLengthFactor = 0.15;

// The angle (radians) of the direction (c, d); 0 for a zero direction.
double AzimuthAngle(const CDPoint& v)
{
	const double r = std::hypot(v.x, v.y);
	if (r == 0.0)
		return 0.0;
	const double a = std::acos(std::max(-1.0, std::min(1.0, v.x / r)));
	return v.y >= 0.0 ? a : 2.0 * kPi - a;
}
} // namespace

// ---------------------------------------------------------------- summary drawing
void CSlabRebarPage::DrawSummary(CDavaro* pDom, long n)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr)
		return;
	const CSheetOptions& o = Opt();
	CDataManage* pDM = pStd->GetDataManage();
	const double s = pDom->GetScaleDim();
	const double H = o.m_dSlabGenKeyScaleHor > 0 ? o.m_dSlabGenKeyScaleHor : kDefaultSummaryScale;
	const double V = o.m_dSlabGenKeyScaleVer > 0 ? o.m_dSlabGenKeyScaleVer : kDefaultSummaryScale;
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	if (pCen == nullptr)
		return;
	CPlateBxFinder finder(pCen);
	CPlateBasicIndex* bF = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* bL = finder.GetBxLast(BX_END_GIRDER);
	if (bF == nullptr || bL == nullptr)
		return;

	CVelmoDrawPyung pyung(pDM);
	CDavaro W(pDom);
	W.SetScaleDim(H);
	// The direction arrows are this drawing's own (below): the key plan draws
	// none, or each label would stand twice.
	pyung.AddKeyPlan(&W, nullptr, nullptr, H, 0, o.m_bSlabGenSplice, o.m_bSlabGenJijumMark, FALSE,
	                 o.m_bSlabGenKeyDimension, o.m_bSlabGenCross, o.m_bSlabGenKeyPlanOneLine, -1, -1, 0, 0,
	                 o.m_Gen_ForwardText, o.m_Gen_ReverseText, 0, -1.0);
	// The page's stretch hatched, reaching the slab ends at the bridge ends.
	CPlateBasicIndex* pFirst = GetBxSttPage(n, -1, TRUE);
	CPlateBasicIndex* pLast = GetBxEndPage(n, -1, TRUE);
	if (pFirst && pFirst->IsState(BX_STT_GIRDER))
		pFirst = finder.GetBxFirst(BX_STT_SLAB);
	if (pLast && pLast->IsState(BX_END_GIRDER))
		pLast = finder.GetBxFirst(BX_END_SLAB);
	if (pFirst && pLast)
		pyung.DrawHatchInRectOnSlab(&W, pFirst, pLast);
	// The overall length, whatever the direction switch says, and the spans
	// under it when "치수선 표현" asks, as on the slab general key plan.
	deck_sheet::DimKeyPlan(pStd, &W, bF, bL, o.m_bSlabGenKeyDimension);
	if (o.m_bSlabGenDirection)
	{
		if (!o.m_Gen_ForwardText.IsEmpty())
			DrawDirectionArrow(&W, o.m_Gen_ForwardText, TRUE);
		if (!o.m_Gen_ReverseText.IsEmpty())
			DrawDirectionArrow(&W, o.m_Gen_ReverseText, FALSE);
	}
	// Turned to run along x, brought from its own scales to the sheet's (the
	// vertical scale across the bridge), then a quarter turn more when asked:
	// turned first, the vertical scale would fall along the bridge's length,
	// which the title gives at the horizontal one.
	const double a = pyung.GetRotateAnglePyung(bF, bL);
	const CDPoint P = pCen->GetXyGirderDis(bF->GetStation(), 0.0, CDPoint(0, 1));
	W.Move(-P.x, -P.y, 0);
	W.Rotate(a, 0, 0);
	W.SetCalcExtRect();
	W.RedrawByHVScale(1.0, H / V, TRUE);
	W.RedrawByScale(GetScale() / H, TRUE);
	if (o.m_bSlabGenKeyPlanRover)
		W.Rotate(kPi / 2, 0, 0);
	// Default place: at 700 mm across, standing on a line 10 mm above the
	// title block (50 mm high), so that the drawing never runs into it;
	const CDRect e0 = CDeckSheetFrame::Extent(&W);
	// A long bridge moves left so that the drawing stays inside the frame.
	double x = kSummaryX * s;
	if (m_rcFrame.right > m_rcFrame.left)
		x = std::min(x, m_rcFrame.right - kSummaryMargin * s - (e0.right - e0.left));
	W.Move(x - e0.left, kSummaryY * s - e0.top);
	CDRect E = CDeckSheetFrame::Extent(&W);
	if (m_pFrame)
	{
		// Where a long section or plan already stands there, the drawing and
		// its title take the nearest room clear of them: the drawing and the
		// title each need room, the title's corners beside the narrow title
		// being free for the section under it.
		CDavaro trial(pDom);
		trial.SetScaleDim(GetScale());
		CVelmoDrawStandard trialTitle(pDM);
		trialTitle.AddTitleOnDom(&trial, H, E, "요약도", 1, 1, 0, o.m_bSlabGenKeyPlanRover, CString(), 1, 0.0);
		std::vector<CDRect> pieces = {E};
		if (trial.GetEttCount() > 0)
			pieces.push_back(CDeckSheetFrame::Extent(&trial));
		const CDPoint d = m_pFrame->ShiftClear(pieces);
		if (d.x != 0 || d.y != 0)
		{
			W.Move(d.x, d.y);
			E = CDeckSheetFrame::Extent(&W);
		}
		m_pFrame->PlacePart(&W, kSummaryID, "요약도");
		// The title stands against the default place; it has an offset of its own.
		W.SetScaleDim(GetScale());
		CVelmoDrawStandard title(pDM);
		title.AddTitleOnDom(&W, H, E, "요약도", 1, 1, 0, o.m_bSlabGenKeyPlanRover, CString(), 1, 0.0);
		m_pFrame->PlacePart(&W, kSummaryID + 1, "요약도 제목");
	}
	else
		*pDom << W;
}

void CSlabRebarPage::DrawDirectionArrow(CDavaro* pDom, const CString& sLabel, BOOL bStt)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr)
		return;
	CVelmoDrawStandard drawStd(pStd->GetDataManage());
	CSymbolDom sym(pDom, pStd->m_pDelvoOptionStd, &drawStd);
	SetEnv(pStd->m_pDelvoOptionStd, &sym, kElemArrow);
	CPlateGirderApp* pGir = pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : pBridge->GetGirder(-1);
	CPlateBasicIndex* bF = SheetPageParts::FirstBxWith(pGir, BX_STT_GIRDER);
	CPlateBasicIndex* bL = SheetPageParts::LastBxWith(pGir, BX_END_GIRDER);
	CPlateBasicIndex* pBx = bStt ? bF : bL;
	if (bF == nullptr || pBx == nullptr)
		return;
	const double S = sym.GetScaleDim();
	const double sta = pBx->GetStation();
	// 4 paper millimetres outside half the lower flange, on the first
	// girder's negative side.
	const CDPoint P = pGir->GetXyGirderDis(sta, -(0.5 * pGir->GetWidthFlangeLower(bF) + 4 * S), pBx->GetAngle());
	sym.DrawSymbolDirectionArrow(P, sLabel, bStt);
	CLineInfo* pLine = pGir->GetLine();
	const double ang = pLine ? AzimuthAngle(pLine->GetAngleAzimuth(sta)) : 0.0;
	sym.Rotate(ang, P.x, P.y);
	*pDom << sym;
}

// ---------------------------------------------------------------- slab outline
void CSlabRebarPage::DrawSlabOutline(CDavaro* pDom, long n)
{
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr || pBridge->GetGirdersu() == 0)
		return;
	const long nLast = pBridge->GetGirdersu() - 1;
	CPlateBasicIndex* f0 = GetBxSttPage(n, 0, FALSE);
	CPlateBasicIndex* l0 = GetBxEndPage(n, 0, FALSE);
	CPlateBasicIndex* fL = GetBxSttPage(n, nLast, FALSE);
	CPlateBasicIndex* lL = GetBxEndPage(n, nLast, FALSE);
	if (!f0 || !l0 || !fL || !lL)
		return;
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	CDavaro W(pDom);
	pyung.DrawSlabByBx(&W, f0, l0, fL, lL);
	pyung.DrawSlabCantileverHunchLine(&W, f0, l0, fL, lL);
	SetEnv(pStd->m_pDelvoOptionStd, &W, kElemSlab);
	// Joint lines on the first and on the last plan page (both on a single one).
	if (n == 1)
		pyung.DrawJointLine(&W, 1);
	if (n == GetPlanPageCount())
		pyung.DrawJointLine(&W, 0);
	*pDom << W;
}

// ---------------------------------------------------------------- match line
void CSlabRebarPage::DrawMatchLine(CDavaro* pDom, CPlateBasicIndex* pBx, long nUnused1, long nUnused2)
{
	(void)nUnused1;
	(void)nUnused2;
	CDararIzidurApp* pBridge = GetBridge();
	CVelmoDrawStd* pStd = GetStd();
	if (pBridge == nullptr || pStd == nullptr || pBx == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CPlateGirderApp* pFirstGir = pBridge->GetGirder(0);
	CPlateGirderApp* pLastGir = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	CPlateBasicIndex* bR = pBx->GetBxMatchByCrossBeam(pLastGir, TRUE);
	CPlateBasicIndex* bL = pBx->GetGirder() == pFirstGir ? pBx : pBx->GetBxMatchByCrossBeam(pFirstGir, TRUE);
	if (bR == nullptr || bL == nullptr)
		return;
	CDPoint L[4], R[4];
	pBridge->GetXyFrontCantilever(bL, L, 1);
	pBridge->GetXyFrontCantilever(bR, R, 0);
	const double left = -0.5 * pFirstGir->GetWidthFlangeUpper(bL) - (L[3].x - L[0].x);
	const double right = 0.5 * pLastGir->GetWidthFlangeUpper(bR) + (R[0].x - R[3].x);
	CDavaro W(pDom);
	SetEnv(pStd->m_pDelvoOptionStd, &W, kElemSlab);
	const double S = W.GetScaleDim();
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CDPoint a = pGir->GetXyGirderDis(pBx->GetStation(), left - kMatchOverhang * S, pBx->GetAngle());
	const CDPoint b = pLastGir->GetXyGirderDis(bR->GetStation(), right + kMatchOverhang * S, bR->GetAngle());
	W.MoveTo(a.x, a.y);
	W.LineTo(b.x, b.y);
	*pDom << W;
}

// ---------------------------------------------------------------- bar cycle assemblies
void CSlabRebarPage::DrawMainRebarCycle(CDavaro* pDom, long nCycle, long nSection, long nUnused)
{
	(void)nUnused;
	CRimvoData* pDeck = GetDeck();
	CVelmoDrawStd* pStd = GetStd();
	if (pDeck == nullptr || pStd == nullptr)
		return;
	CPlateBasicIndex* pBx = pDeck->GetBxBySection(nSection, -1);
	if (pBx == nullptr)
		return;
	const double S = m_dMainAssemblyFit > 0 ? m_dMainAssemblyFit : ScaleOf(Opt().m_dDeckRebarScaleMainAssembly, 50.0);
	CDataManage* pDM = pStd->GetDataManage();
	CDavaro W(pDom);
	W.SetScaleDim(S);
	SetEnv(pStd->m_pDelvoOptionStd, &W, kElemAssembly);
	CVelmoDrawDanmyun section(pDM);
	section.DrawSlabUpper(&W, pBx, 0, 0);
	section.DrawSlabHunch(&W, pBx);
	CDrawDBFrontRebar front(pDM);
	front.DrawMainRebar(&W, nSection, nCycle, 0, 1, -1);
	front.DimMainRebarJolib(&W, nSection, nCycle, 0, 1.0);
	front.DrawMarkMainRebar(&W, nSection, nCycle, 0);
	W.RedrawByScale(GetScale() / S, TRUE);
	*pDom << W;
}

void CSlabRebarPage::DrawBeryukRebarCycle(CDavaro* pDom, long nCycle, long nUnused)
{
	(void)nUnused;
	CRimvoData* pDeck = GetDeck();
	CVelmoDrawStd* pStd = GetStd();
	if (pDeck == nullptr || pStd == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const double S = m_dDistAssemblyFit > 0 ? m_dDistAssemblyFit : ScaleOf(o.m_dDeckRebarScaleDistAssembly, 30.0);
	// The assemblies show the base position the options choose, while the
	// page count reads the slab-left cycles.
	const long p = o.m_nDeckRebarJongShape;
	CDavaro W(pDom);
	W.SetScaleDim(S);
	SetEnv(pStd->m_pDelvoOptionStd, &W, kElemAssembly);
	CDrawDBBaseRebarJong jong(pStd->GetDataManage());
	jong.DrawBeryukRebarAtJong(&W, p, nCycle, 0);
	SetEnv(pStd->m_pDelvoOptionStd, &W, kElemDim);
	jong.DimBeryukRebarAtJong(&W, p, nCycle, 0, 1.0);
	jong.DrawMarkBeryukRebarAtJongTotal(&W, nCycle, p);
	W.RedrawByScale(GetScale() / S, TRUE);
	// Shortened along the bridge only; texts and marks keep their paper size.
	W.RedrawByHVScale(kBeryukLengthFactor, 1.0, TRUE);
	*pDom << W;
}
