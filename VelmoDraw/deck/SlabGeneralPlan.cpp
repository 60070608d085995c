// The plan of a slab general page, its section markers and the plan and
// table operations.
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"

#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/GirderGeneralPage.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using deck_sheet::SetEnv;
void LineType(CVelmoDrawStd* pStd, CDavaro* pDom, long nType)
{
	if (pStd && pStd->m_pDelvoOptionStd)
		pStd->m_pDelvoOptionStd->SetEnvLType(pDom, nType);
}

BOOL SameStation(double a, double b) { return std::fabs(a - b) < 1e-3; }

// The turn of a plan page: a plan point p goes to R(p - Q) + (0, d0).
struct PLANTURN
{
	CDPoint Q;
	double dAngle = 0.0;
	double d0 = 0.0;
	CDPoint Apply(const CDPoint& p) const
	{
		const double x = p.x - Q.x, y = p.y - Q.y;
		const double c = std::cos(dAngle), s = std::sin(dAngle);
		return CDPoint(c * x - s * y, s * x + c * y + d0);
	}
};
} // namespace

long CSlabGeneralPage::GetPlanSideFlag(long i, long nGirders)
{
	if (nGirders % 2 == 0)
		return i <= nGirders / 2 - 1 ? 1 : 0;
	if (i == nGirders / 2)
		return -1;
	return i < nGirders / 2 ? 1 : 0;
}

BOOL CSlabGeneralPage::GetPlanTurn(long nPage, CDPoint& Q, double& dAngle, double& d0)
{
	CPlateBasicIndex* pA = GetBxSttPage(nPage, -1, TRUE);
	CPlateBasicIndex* pB = GetBxEndPage(nPage, -1, TRUE);
	CPlateGirderApp* pCR = GetGirderOfSheet(-1);
	CPlateGirderApp* pG0 = GetGirderCount() > 0 ? GetGirderOfSheet(0) : nullptr;
	if (pA == nullptr || pB == nullptr || pCR == nullptr)
		return FALSE;
	CVelmoDrawPyung pyung(GetStd()->GetDataManage());
	dAngle = pyung.GetRotateAnglePyung(pA, pB);
	Q = pCR->GetXyGirderDis(pA->GetStation(), 0.0, CDPoint(0, 1));
	d0 = pG0 ? pG0->m_dGirderCenter : 0.0;
	return TRUE;
}

void CSlabGeneralPage::TurnLikePlan(CDavaro* pDom, long nPage)
{
	CDPoint Q;
	double dAngle = 0, d0 = 0;
	if (!GetPlanTurn(nPage, Q, dAngle, d0))
		return;
	pDom->Move(-Q.x, -Q.y);
	pDom->Rotate(dAngle, 0, 0);
	pDom->Move(0, d0);
}

void CSlabGeneralPage::DrawPlan(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	const long N = GetGirderCount();
	if (pBridge == nullptr || N < 1 || m_pBxStt == nullptr || m_pBxEnd == nullptr)
		return;
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	CDavaro plan(pDom);

	SetEnv(pStd, &plan, 22);
	DrawPlanSlab(&plan, nPage, FALSE);
	CPlateGirderApp* pGirPage = m_pBxStt->GetGirder();
	// The page reaches the bridge start (end) when it starts (ends) at the
	// expansion joint; the joint's Bx stands at the girder end, the bridge's
	// own station lies on the slab beyond it, so either marks the page.
	const BOOL bTaperStt = pGirPage && (m_pBxStt->IsState(BX_STT_JOINT) ||
	                                    SameStation(m_pBxStt->GetStation(), pGirPage->GetSSS(OFF_STT_BRIDGE, 0)));
	const BOOL bTaperEnd = pGirPage && (m_pBxEnd->IsState(BX_END_JOINT) ||
	                                    SameStation(m_pBxEnd->GetStation(), pGirPage->GetSSS(OFF_END_BRIDGE, 0)));
	pyung.DrawTaperLinePyung(&plan, bTaperStt, bTaperEnd);
	DrawPlanGirders(&plan, nPage);
	DrawPlanCenterLine(&plan, nPage);

	for (long i = 0; i < N; ++i)
	{
		CPlateGirderApp* pGir = GetGirderOfSheet(i);
		CPlateBasicIndex* pS = GetBxSttPage(nPage, i, FALSE);
		CPlateBasicIndex* pE = GetBxEndPage(nPage, i, FALSE);
		if (pS == nullptr || pE == nullptr)
			continue;
		SetEnv(pStd, &plan, 22);
		const long nSide = GetPlanSideFlag(i, N);
		if (nSide == -1)
			pyung.DrawCenterLine(&plan, i, pS->GetStation(), pE->GetStation(), 1, 1, 1, 1);
		// The view mark stands at the middle girder (the one the marker
		// itself takes): drawn once, with that girder's page limits, not
		// once per girder on top of itself (with the alignment line it
		// draws beside an offset girder).
		if (i == N / 2)
			pyung.DrawTopBottomViewMark(&plan, pS, pE, TRUE);
		if (i < N - 1)
			pyung.DrawPlanCrossBeam(&plan, pS, pE);
		// Taper lines at a girder end that the page reaches.
		if (SameStation(pS->GetStation(), pGir->GetSSS(OFF_STT_GIRDER, 0)) ||
		    SameStation(pE->GetStation(), pGir->GetSSS(OFF_END_GIRDER, 0)))
		{
			pyung.DrawSlabTaperLineEnd(&plan, i, nPage - 1, nSide, nullptr, nullptr);
			pyung.DrawSlabTaperLineEnd(&plan, i, nPage, nSide, nullptr, nullptr);
		}
	}
	DrawPlanDim(&plan, nPage);
	*pDom << plan;
}

void CSlabGeneralPage::DrawPlanSlab(CDavaro* pDom, long nPage, BOOL bUnused)
{
	(void)bUnused;
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	const long N = GetGirderCount();
	if (pBridge == nullptr || N < 1)
		return;
	deck_sheet::DrawPageSlab(*this, pStd, pDom, nPage, N, GetPage() - 1, !pBridge->IsTUGir(), 36);
}

void CSlabGeneralPage::DrawPlanDim(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	const CSheetOptions& o = Opt();
	const long N = GetGirderCount();
	if (pBridge == nullptr || N < 1)
		return;
	const BOOL bFirst = nPage == 1;
	const BOOL bLast = nPage == GetPage() - 1;
	CDavaro dim(pDom);
	SetEnv(pStd, &dim, 40);

	// Across the bridge at both page limits of the centre-line girder, drawn
	// on the plan's own coordinates; 1 gives the flange widths, 0 the spacings.
	CPlateBasicIndex* pA = GetBxSttPage(nPage, -1, TRUE);
	CPlateBasicIndex* pB = GetBxEndPage(nPage, -1, TRUE);
	const int bWidths = o.m_nSlabGenPlanDimOpt == 0 ? 1 : 0;
	CVelmoDrawDimPyung dimPyung(pStd->GetDataManage());
	if (pA)
		dimPyung.DrawDimHDan(&dim, pA, 1, 1, 1, bWidths);
	if (pB)
		dimPyung.DrawDimHDan(&dim, pB, 0, 1, 1, bWidths);
	if (pBridge->IsTUGir())
	{
		CVelmoDrawPyung pyung(pStd->GetDataManage());
		if (bFirst)
			pyung.DimTextJiganUgan(&dim, 0, 1, 0);
		if (bLast)
			pyung.DimTextJiganUgan(&dim, 0, 0, 1);
	}
	if (o.m_bSlabGenMatchLine)
		DrawPlanMatchLines(&dim, nPage);
	TurnLikePlan(&dim, nPage);
	// The plan drawing is turned with the dimensions; the longitudinal rows
	// and the alignment texts are drawn by their drawers on the turned
	// stretch (along x from the girder's page start), so they join after.
	TurnLikePlan(pDom, nPage);
	*pDom << dim;

	PLANTURN turn;
	GetPlanTurn(nPage, turn.Q, turn.dAngle, turn.d0);
	struct ROW
	{
		long nG;
		BOOL bUpper;
		BOOL bSpan;
		BOOL bCross;
	};
	const ROW rows[2] = {
	    {0, TRUE, o.m_bSlabGenUpperJiganLeftDim, o.m_bSlabGenUpperSlabLeftDim},
	    {N - 1, FALSE, o.m_bSlabGenLowerJiganRightDim, o.m_bSlabGenLowerSlabRightDim},
	};
	// The landed chain drawer puts a plan row on the side below its girder
	// line for a "left" row; the rows go outside the slab, so each side is
	// taken from where the girder stands in the turned plan.
	CPlateBasicIndex* pS0 = GetBxSttPage(nPage, 0, TRUE);
	CPlateBasicIndex* pSL = GetBxSttPage(nPage, N - 1, TRUE);
	const double y0 = pS0 ? turn.Apply(GetGirderOfSheet(0)->GetXyGirderDis(pS0->GetStation(), 0.0, CDPoint(0, 1))).y : 0.0;
	const double yL = pSL ? turn.Apply(GetGirderOfSheet(N - 1)->GetXyGirderDis(pSL->GetStation(), 0.0, CDPoint(0, 1))).y : 0.0;
	for (const ROW& row : rows)
	{
		const BOOL bAbove = row.bUpper ? y0 >= yL : yL > y0;
		unsigned long long nKinds = 0;
		if (row.bSpan)
			nKinds |= DIMITEM_SPAN;
		if (row.bCross)
			nKinds |= DIMITEM_CROSSBEAM;
		CPlateBasicIndex* pS = GetBxSttPage(nPage, row.nG, TRUE);
		CPlateBasicIndex* pE = GetBxEndPage(nPage, row.nG, TRUE);
		if (nKinds == 0 || pS == nullptr || pE == nullptr)
			continue;
		CDavaro chain(pDom);
		SetEnv(pStd, &chain, 40);
		CVelmoDrawDetailDim detail(pStd, &chain, pS, pE);
		detail.SetPyungDimDan(1, row.bUpper, TRUE);
		detail.DimTotal(&chain, nKinds, row.bUpper, !bAbove, TRUE, TRUE, bFirst, bLast, FALSE);
		CPlateGirderApp* pGir = GetGirderOfSheet(row.nG);
		const CDPoint p = turn.Apply(pGir->GetXyGirderDis(pS->GetStation(), 0.0, CDPoint(0, 1)));
		chain.Move(p.x, p.y);
		*pDom << chain;
	}
	if (o.m_bSlabGenLineInfo)
	{
		CPlateBasicIndex* pS = GetBxSttPage(nPage, N - 1, TRUE);
		CPlateBasicIndex* pE = GetBxEndPage(nPage, N - 1, TRUE);
		// The girder general sheet's writer, on an object of its own.
		auto pGeneral = std::make_unique<CGirderGeneralPage>();
		pGeneral->m_pStd = pStd;
		CDavaro text(pDom);
		pGeneral->DrawAlignmentPointText(&text, pS, pE);
		// The texts stand in the bridge's coordinates: turned like the plan.
		text.Move(-turn.Q.x, -turn.Q.y);
		text.Rotate(turn.dAngle, 0, 0);
		text.Move(0, turn.d0);
		*pDom << text;
	}
}

void CSlabGeneralPage::DrawPlanMatchLines(CDavaro* pDom, long nPage)
{
	CPlateBasicIndex* pS = GetBxSttPage(nPage, 0, TRUE);
	CPlateBasicIndex* pE = GetBxEndPage(nPage, 0, TRUE);
	if (pS && !pS->IsState(BX_STT_GIRDER | BX_STT_JOINT))
		DrawMatchLine(pDom, pS, nPage - 1, 5);
	if (pE && !pE->IsState(BX_END_GIRDER | BX_END_JOINT))
		DrawMatchLine(pDom, pE, nPage, 5);
}

void CSlabGeneralPage::DrawSectionMark(CDavaro* pPlan, long nPage, long nKind)
{
	CVelmoDrawStd* pStd = GetStd();
	CPlateGirderApp* pGir = m_pBxStt ? m_pBxStt->GetGirder() : nullptr;
	// The C marker would read the cross beams of a plan drawer made for it,
	// whose list is always empty: the plan carries none.
	if (pGir == nullptr || nKind < 0 || nKind > 3)
		return;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pFirstCross = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, m_pBxStt);
	if (pFirstCross == nullptr)
		return;
	const BOOL bStt = nKind < 2;
	const SLABGIRDERSHOE k1 = bStt ? OFF_STT_SLAB : OFF_END_SLAB;
	const SLABGIRDERSHOE k2 = bStt ? OFF_STT_BENDING2 : OFF_END_BENDING2;
	double dDis = 0.0;
	if (nKind == 1)
		dDis = pGir->GetDisPlanPlateWebToWebAcross(pFirstCross) / 2;
	else if (nKind == 3)
	{
		CPlateBxFinder last(pGir);
		// Backwards from the page's end: its last cross beam.
		CPlateBasicIndex* pLastCross = last.GetBxLast(BX_CROSSBEAM_VBRACING, m_pBxEnd, m_pBxStt);
		if (pLastCross && !pLastCross->IsState(BX_CROSSBEAM_VBRACING))
			pLastCross = nullptr;
		dDis = pLastCross ? pGir->GetDisPlanPlateWebToWebAcross(pLastCross) / 2 : 0.0;
	}
	const CDPoint p1 = pGir->GetXyGirderDis(pGir->GetSSS(k1, 0), dDis, pGir->GetAAA(k1, 0));
	const CDPoint p2 = pGir->GetXyGirderDis(pGir->GetSSS(k2, 0), dDis, pGir->GetAAA(k2, 0));
	const CDPoint v = p2 - p1;
	double dAngle = std::atan2(v.y, v.x) * 180.0 / 3.14159265358979323846;
	if (dAngle < 0)
		dAngle += 360.0;
	const CString sLetter = (nKind == 0 || nKind == 2) ? "A" : "B";
	CVelmoDrawStandard titleStd(pStd->GetDataManage());
	CSymbolDom sym(pPlan, pStd->m_pDelvoOptionStd, &titleStd);
	sym.DrawSymbolSectionGisiArrow(CDPoint((p1.x + p2.x) / 2, (p1.y + p2.y) / 2), v.GetLength(), sLetter, sLetter, dAngle,
	                               100.0, 1, 1);
	TurnLikePlan(&sym, nPage);
	*pPlan << sym;
}

void CSlabGeneralPage::DrawPlanCenterLine(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CPlateBasicIndex* pS = GetBxSttPage(nPage, -1, TRUE);
	CPlateBasicIndex* pE = GetBxEndPage(nPage, -1, TRUE);
	if (pS == nullptr || pE == nullptr)
		return;
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	auto pLine = std::make_unique<CDavaro>(pDom);
	SetEnv(pStd, pLine.get(), 36);
	pyung.DrawCenterLine(pLine.get(), -1, pS->GetStation(), pE->GetStation(), 1, 1, 1, 1);
	*pDom << *pLine;
}

void CSlabGeneralPage::DrawPlanGirders(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	CDavaro girders(pDom);
	const uint64_t dwMask = BX_STT_GIRDER | BX_END_GIRDER | BX_CROSSBEAM_VBRACING | BX_UPPERFLANGE;
	for (long i = 0; i < GetGirderCount(); ++i)
	{
		CPlateBasicIndex* pS = GetBxSttPage(nPage, i, FALSE);
		CPlateBasicIndex* pE = GetBxEndPage(nPage, i, FALSE);
		if (pS == nullptr || pE == nullptr)
			continue;
		LineType(pStd, &girders, 1);
		// The pieces between the fixed Bx of the stretch; none of zero length.
		std::vector<CPlateBasicIndex*> stops{pS};
		CPlateBxFinder finder(GetGirderOfSheet(i));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pS, pE); pBx; pBx = finder.GetBxNext())
			if (pBx->GetStation() > stops.back()->GetStation() + 1e-6 && pBx->GetStation() < pE->GetStation() - 1e-6)
				stops.push_back(pBx);
		if (pE->GetStation() > stops.back()->GetStation() + 1e-6)
			stops.push_back(pE);
		for (size_t k = 0; k + 1 < stops.size(); ++k)
		{
			pyung.DrawGirderWithenBx(&girders, stops[k], stops[k + 1], 1, 0, 0, 0);
			pyung.DrawGirderWebWithenBx(&girders, stops[k], stops[k + 1], 1, 0, 0);
		}
	}
	LineType(pStd, &girders, 0);
	*pDom << girders;
}

CPlateBasicIndex* CSlabGeneralPage::GetBxFirstCrossBeamOnPage(long nPage)
{
	CPlateBasicIndex* pS = GetBxSttPage(nPage, -1, TRUE);
	CPlateBasicIndex* pE = GetBxEndPage(nPage, -1, TRUE);
	CPlateGirderApp* pGir = GetGirderOfSheet(0);
	if (pS == nullptr || pE == nullptr || pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		if (pBx->GetStation() >= pS->GetStation() - 1e-6 && pBx->GetStation() <= pE->GetStation() + 1e-6)
			return pBx;
	return nullptr;
}

double CSlabGeneralPage::GetThickSlabByXy(CPlateBasicIndex* pBx, CDPoint xy)
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge ? pBridge->GetThickFrPaveByXy(pBx, xy) - pBridge->GetThickPave() : 0.0;
}

double CSlabGeneralPage::GetDistX(CDPoint p1, CDPoint p2) { return std::fabs(p2.x - p1.x); }
