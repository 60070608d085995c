// The key plan, the material tables and the dimension and label routines of
// the cross-beam detail pages, in their least forms (see the header).
#include "VelmoDraw/steel/CrossBeamDetailPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>

namespace CrossBeamRoutines
{
void Env(CDataManage* pData, CDavaro* pDom, long nElement)
{
	if (pData && pData->GetOptionStd())
		pData->GetOptionStd()->SetEnvType(pDom, nElement, 0, -1);
}

// The header row of a cross-beam material table, its upper-left corner at
// the origin.
void MaterialTableHeader(CDataManage* pData, CDavaro* pDom)
{
	static const char* kHead[8] = {"부재명",       "재질",         "두께\n(mm)", "너비\n(mm)",
	                               "길이\n(mm)", "수량\n(개)", "단위중량\n(kgf/m3)", "총중량\n(kgf)"};
	static const double kWidth[8] = {25, 20, 15, 15, 15, 15, 22, 20};
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	Env(pData, &grid, 32);
	grid.SetScaleDim(s);
	grid.SetColumnCount(8);
	grid.SetRowCount(1);
	grid.SetRowHeightAll(16 * s);
	for (long c = 0; c < 8; ++c)
	{
		grid.SetColumnWidth(c, kWidth[c] * s);
		grid.SetTextMatrix(0, c, kHead[c], 9);
	}
	grid.SetMargin(3);
	grid.SetBasePoint(CDPoint(0, 0));
	grid.Draw();
	Env(pData, &grid, 33);
	grid.DrawOutLine();
	*pDom << grid;
}
} // namespace CrossBeamRoutines

void CCrossBeamDetailPage::DrawKeyPlan(CDavaro* pDom, double dx, double dy, CPlateBasicIndex* pBx, int bSummary)
{
	using namespace CrossBeamRoutines;
	CDararIzidurApp* pBridge = GetBridge();
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	const CSheetOptions& o = Opt();
	const double S = GetScale();
	const double hs = bSummary ? (o.m_dCrossBeamDimTableScaleHor > 0 ? o.m_dCrossBeamDimTableScaleHor : 200.0)
	                           : CrossScale(14);
	const double vs = bSummary ? (o.m_dCrossBeamDimTableScaleVer > 0 ? o.m_dCrossBeamDimTableScaleVer : 200.0)
	                           : CrossScale(15);
	// Plan coordinates to the page: 1:hs across, 1:vs up on a page of 1:S.
	const double fx = S / hs, fy = S / vs;
	auto page = [&](CDPoint p) { return CDPoint(p.x * fx + dx, p.y * fy + dy); };
	CDataManage* pData = GetStd()->GetDataManage();
	CDavaro Dom(pDom);
	Env(pData, &Dom, 36);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* G = pBridge->GetGirder(g);
		CPlateBxFinder finder(G);
		CPlateBasicIndex* pFirst = finder.GetBxFirst(BX_STT_GIRDER);
		CPlateBxFinder finderEnd(G);
		CPlateBasicIndex* pLast = finderEnd.GetBxFirst(BX_END_GIRDER);
		if (pFirst == nullptr || pLast == nullptr)
			continue;
		const double s0 = pFirst->GetStation(), s1 = pLast->GetStation();
		const long nSeg = 32;
		for (long i = 0; i < nSeg; ++i)
		{
			const CDPoint a = G->GetXyGirderDis(s0 + (s1 - s0) * i / nSeg);
			const CDPoint b = G->GetXyGirderDis(s0 + (s1 - s0) * (i + 1) / nSeg);
			Dom.LineTo(page(a), page(b));
		}
	}
	Env(pData, &Dom, 22);
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* G = pBridge->GetGirder(g);
		CPlateGirderApp* GR = pBridge->GetGirder(g + 1);
		CPlateBxFinder finder(G);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1); p;
		     p = finder.GetBxNext(1))
		{
			if (CrossBeamOf(p) == nullptr)
				continue;
			CPlateBasicIndex* q = p->GetBxMatchByCrossBeam(GR, 0);
			if (q == nullptr)
				continue;
			const CDPoint a = page(G->GetXyGirderDis(p->GetStation()));
			const CDPoint b = page(GR->GetXyGirderDis(q->GetStation()));
			Dom.LineTo(a, b);
			if (p == pBx)
			{
				Env(pData, &Dom, 40);
				Dom.Circle((a.x + b.x) / 2, (a.y + b.y) / 2, Dom.Always(4));
				Env(pData, &Dom, 22);
			}
		}
	}
	if (bSummary)
		DrawKeyPlanMarks(&Dom);
	*pDom << Dom;
}

void CCrossBeamDetailPage::DrawKeyPlanMarks(CDavaro* pDom) { (void)pDom; }

void CCrossBeamDetailPage::DrawMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	(void)pBx;
	if (pDom)
		CrossBeamRoutines::MaterialTableHeader(GetStd()->GetDataManage(), pDom);
}

void CCrossBeamDetailPage::DrawSectionMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	(void)pBx;
	if (pDom)
		CrossBeamRoutines::MaterialTableHeader(GetStd()->GetDataManage(), pDom);
}

void CCrossBeamDetailPage::DrawSlabAnchorDetail(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	if (pDom == nullptr || pC == nullptr)
		return;
	// The upper flange in section with the anchor bars standing on it.
	CDavaro Dom(pDom);
	CrossBeamRoutines::Env(GetStd()->GetDataManage(), &Dom, 22);
	const double uM = pC->m_uM > 0 ? pC->m_uM : 150.0;
	const double T2 = pC->m_T2 > 0 ? pC->m_T2 : 10.0;
	Dom.Rectangle(-uM, 0, uM, T2);
	Dom.LineTo(0, T2, 0, T2 + 100);
	*pDom << Dom;
}

void CCrossBeamDetailPage::DrawBracketStiffPlateDetail(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft)
{
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = GetBridge();
	if (pDom == nullptr || pC == nullptr || pBridge == nullptr)
		return;
	// The plate's outline by the bridge table's width and height.
	CDavaro Dom(pDom);
	CrossBeamRoutines::Env(GetStd()->GetDataManage(), &Dom, 22);
	double B = pBridge->GetGussetPlateJewon(pBx, 1, 11), H = pBridge->GetGussetPlateJewon(pBx, 1, 12);
	if (!(B > 0))
		B = 100;
	if (!(H > 0))
		H = 100;
	Dom.Rectangle(0, 0, bLeft ? B : -B, H);
	DimBracketStiffPlate(&Dom, pBx, bLeft);
	*pDom << Dom;
}

// Dimension, label and weld routines: nothing drawn yet.
void CCrossBeamDetailPage::DimBracketStiffPlate(CDavaro*, CPlateBasicIndex*, int) {}
void CCrossBeamDetailPage::DimBracketPlan(CDavaro*, CPlateBasicIndex*, int) {}
void CCrossBeamDetailPage::DimVStiffDetail(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimFrontTop(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimFrontLeft(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimFrontRight(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DrawFrontSlopeMark(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimBoltedEndFront(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimBracketEdgeStt(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimBracketEdgeEnd(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DrawWeldMarkFront(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DrawFrontMemberTextsAll(CDavaro* pDom, CPlateBasicIndex* pBx) { DrawFrontMemberList(pDom, pBx); }
void CCrossBeamDetailPage::DrawFrontMemberList(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimPlanChains(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimPlanBracketBolts(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DimPlanFlangeGauge(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DrawPlanMemberTexts(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DrawUpperFaceTexts(CDavaro*, CPlateBasicIndex*) {}
void CCrossBeamDetailPage::DrawLowerFaceTexts(CDavaro*, CPlateBasicIndex*) {}
