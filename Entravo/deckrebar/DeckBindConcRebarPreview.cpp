// The preview of the confining-concrete rebar step: the TU bars of every
// girder in plan, each girder's longitudinal section, the cross section of
// girder 0 at its first support with the dimension names the grid's cells
// edit, and the haunch bars at both ends of girder 0.
#include "Entravo/deckrebar/DeckBindConcRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawJong.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kBindPlanScale = 50.0;
constexpr double kBindJongScale = 50.0;
constexpr double kBindCrossScale = 20.0;
constexpr double kBindHunchScale = 20.0;
constexpr double kBindTitleScale = 100.0;
// Length of girder 0 each haunch detail shows (mm).
constexpr double kBindHunchReach = 2000.0;

// The title is placed by the extent of what the drawing already holds, so this runs after the bars
// and dimensions are in. The extent is recalculated first because GetExtRect is read straight
// after it.
void AddBindTitle(CDataManage* pData, CDavaro& work, const CString& sTitle)
{
	work.SetCalcExtRect();
	CVelmoDrawStandard drawStd(pData);
	drawStd.AddTitleOnDom(&work, kBindTitleScale, work.GetExtRect(), sTitle, 0, 0, 0, 0, CString(), 0, 0);
}

// Girder count for the loops here, capped at kMaxGirders because the index g is handed on to the
// TU drawing calls. A null bridge gives 0, which the caller treats as nothing to draw.
long BindGirders(const CDararIzidurApp* pBridge)
{
	return pBridge != nullptr ? std::min<long>(pBridge->GetGirdersu(), CRimvoDataTU::kMaxGirders) : 0;
}
}  // namespace

void CDeckBindConcRebarDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	if (pView == nullptr)
		return;
	// Clearing comes before the data check, so a layout that fails the check does not leave the
	// previous preview standing.
	pView->ClearEtt(TRUE, FALSE);
	CRimvoDataTU* pTU = TU();
	CDararIzidurApp* pBridge = Bridge();
	// No girder, or a layout without its spacing count: nothing to draw.
	if (pTU != nullptr && pBridge != nullptr && BindGirders(pBridge) > 0 && pTU->m_nDivJong >= 1)
	{
		// The four draw methods use TU() and Bridge() without testing them again and rely on the
		// check above. Tab 0, like any number without its own case, shows the plan.
		switch (GetCurTabNumber())
		{
		case 1: DrawJong(pView); break;
		case 2: DrawCross(pView); break;
		case 3: DrawHunch(pView); break;
		default: DrawPlan(pView); break;
		}
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// Slab, girders, bars and dimensions of all girders are gathered in one local drawing, so the
// closing rotation turns them together and they keep their places relative to each other.
void CDeckBindConcRebarDlg::DrawPlan(CDavaro* pView)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = Bridge();
	pView->SetScaleDim(kBindPlanScale);
	CDavaro work(pView);
	CVelmoDrawPyung pyung(pData);
	CDrawDBBaseRebarTU drawTU(pData);
	pyung.DrawSlabTotal(&work);
	for (long g = 0; g < BindGirders(pBridge); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_GIRDER | BX_END_GIRDER | BX_UPPERFLANGE);
		// Walks the upper flange points in neighbouring pairs: points A, B, C draw the pieces A-B
		// and B-C. The last point has no successor and ends the loop, so a girder with a single
		// point draws no piece.
		while (pBx != nullptr)
		{
			CPlateBasicIndex* pNext = finder.GetBxNext();
			if (pNext != nullptr)
				pyung.DrawGirderWithenBx(&work, pBx, pNext, 1, 0, 0, 0);
			pBx = pNext;
		}
		drawTU.DrawMainRebarTUAtPlan(&work, g);
		drawTU.DrawSabogangRebarTUAtPlan(&work, g);
		drawTU.DrawHunchRebarTUAtPlan(&work, g);
		drawTU.DimMainRebarTUAtPlan(&work, g, 1);
		drawTU.DimSabogangRebarTUAtPlan(&work, g, 1);
		drawTU.DrawBeryukRebarAtPlan(&work, g);
	}
	// The angle comes from the joints of girder 0 and applies to the whole plan. If either joint
	// is not found, the plan is still shown, only unturned.
	if (CVelmoDrawPyung::IsInputDomRotate())
	{
		CPlateBxFinder finder(pBridge->GetGirder(0));
		CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_JOINT);
		CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_JOINT);
		if (pStt != nullptr && pEnd != nullptr)
			work.Rotate(pyung.GetRotateAnglePyung(pStt, pEnd), 0, 0);
	}
	*pView << work;
}

void CDeckBindConcRebarDlg::DrawJong(CDavaro* pView)
{
	CDataManage* pData = m_pStd->GetDataManage();
	pView->SetScaleDim(kBindJongScale);
	CDrawDBBaseRebarTU drawTU(pData);
	CVelmoDrawJong jong(pData);
	// Running depth of the sections already placed. With heights 3000 and 2500 and a gap g, the
	// sections move down by 0, 3000 + g and 5500 + 2g.
	double dDown = 0.0;
	for (long g = 0; g < BindGirders(Bridge()); ++g)
	{
		CDavaro work(pView);
		CPlateGirderApp* pGir = Bridge()->GetGirder(g);
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBxStt = finder.GetBxFirst(BX_STT_GIRDER);
		CPlateBasicIndex* pBxEnd = finder.GetBxLast(BX_END_GIRDER);
		if (pBxStt != nullptr && pBxEnd != nullptr)
		{
			// The girder drawn at its own elevation level, as the section
			// preview shows it, and put back for the other views.
			const int nLevel = pGir->GetEleLevel();
			pGir->SetEleLevel(1);
			jong.DrawPaveLine(&work, pBxStt, pBxEnd, 0);
			jong.DrawGirderLineBx(&work, pBxStt, pBxEnd, 2, 0.0, 1.0, 1.0, FALSE);
			jong.DrawInOutGateBx(&work, pBxStt, pBxEnd, FALSE, 0, 1.0, 1.0);
			jong.DrawJiJumVStiffBx(&work, pBxStt, pBxEnd, 2, -1, FALSE);
			pGir->SetEleLevel(nLevel);
		}
		// Outside the check above: a girder without its end points loses only its outline, while
		// bars, dimensions and title are still drawn.
		drawTU.DrawBincConcRebarAtJong(&work, g, 1);
		drawTU.DimBincConcRebarAtJong(&work, g, 1);
		CString sTitle;
		sTitle.Format("G%ld 종단면도", g + 1);
		AddBindTitle(pData, work, sTitle);
		// Measured again because AddBindTitle took its extent before adding the title; the height
		// used for stacking has to include it.
		work.SetCalcExtRect();
		const double dHeight = std::fabs(work.GetExtRect().Height());
		// Each section stands under the one before.
		work.Move(0.0, -dDown);
		dDown += dHeight + work.Always(10.0);
		*pView << work;
	}
}

// Builds the steel outline from three rectangles centred on the girder's x position, then lays the
// confining concrete's bars and dimensions over it. Without a point at support 0 the tab stays
// empty.
void CDeckBindConcRebarDlg::DrawCross(CDavaro* pView)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CPlateGirderApp* pGir = Bridge()->GetGirder(0);
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxOnJijum(0) : nullptr;
	if (pBx == nullptr)
		return;
	pView->SetScaleDim(kBindCrossScale);
	CDavaro work(pView);
	// The girder as it stands in the bridge: its upper flange encased, the
	// flange top S2 above the concrete's underside, which lies h under the
	// concrete's top S1 into the slab (slab top over the girder at y 0).
	const CRimvoBridge::BindConcDims bc = TU()->GetBridgeLink() != nullptr
	                                          ? TU()->GetBridgeLink()->GetBindConcDims()
	                                          : CRimvoBridge::BindConcDims{};
	const double dTf = pGir->GetValueBasicDefault("FLANGE_T");
	const double dWf = pGir->GetValueBasicDefault("FLANGE_W");
	const double dTw = TU()->GetWebTNearBar(0, TU()->GetStaMainRebar(TRUE, 0, FALSE));
	const double dH = pGir->GetHeightGirderByJijum(0);
	const double D = pGir->m_dGirderCenter;
	// For example, dT 240, dS1 50, dH 200 and dS2 100 put the concrete's top at -190, its
	// underside at -390 and the flange top at -290.
	const double yTop = -bc.dT + bc.dS1 - bc.dH + bc.dS2;
	// The height must exceed both flanges together, or the web rectangle would vanish or turn
	// over. With yTop -290, height 900 and flange 20, the web runs from -310 to -1170 and the
	// lower flange ends at -1190. A failed check drops only the steel.
	if (dH > 2.0 * dTf && dWf > 0.0)
	{
		work.Rectangle(D - dWf / 2.0, yTop, D + dWf / 2.0, yTop - dTf);
		work.Rectangle(D - dTw / 2.0, yTop - dTf, D + dTw / 2.0, yTop - dH + dTf);
		work.Rectangle(D - dWf / 2.0, yTop - dH + dTf, D + dWf / 2.0, yTop - dH);
	}
	CDrawDBBaseRebarTU drawTU(pData);
	drawTU.DrawBincConcRebarAtCross(&work, pBx, 1);
	drawTU.DimBincConcRebarAtCross(&work, 0, 1, 1, 0);
	*pView << work;
}

// Each pass builds one end of girder 0 in its own drawing: draw, cut off at the reach, turn,
// dimension, title, then set beside the other. The order matters because the dimensions and the
// final placing are taken from the turned drawing's extent.
void CDeckBindConcRebarDlg::DrawHunch(CDavaro* pView)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CRimvoDataTU* pTU = TU();
	CPlateGirderApp* pGir = Bridge()->GetGirder(0);
	const auto [pBxStt, pBxEnd] = CDeckStepCommon::GetBxRange(pGir, BX_STT_GIRDER, BX_END_GIRDER);
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	pView->SetScaleDim(kBindHunchScale);
	CVelmoDrawPyung pyung(pData);
	CDrawDBBaseRebarTU drawTU(pData);
	CDrawDBBaseRebarPlan drawPlan(pData);
	const double dB = GetWidthBindConc();
	const double dHd = pTU->m_dLengthHunch;
	for (int nEnd = 0; nEnd < 2; ++nEnd)
	{
		const bool bStt = nEnd == 0;
		// For a girder from station 10000 to 50000 the cuts lie at 12000 and 48000.
		const double dStaFar = bStt ? pBxStt->GetStation() + kBindHunchReach : pBxEnd->GetStation() - kBindHunchReach;
		CPlateBasicIndex* pBxFar = pGir->GetBxByStation(dStaFar);
		CDavaro work(pView);
		// The arguments swap with the end so that the point with the lower station comes first in
		// both details.
		if (pBxFar != nullptr)
			pyung.DrawGirderWithenBx(&work, bStt ? pBxStt : pBxFar, bStt ? pBxFar : pBxEnd, 1, 0, 0, 0);
		// These calls take no station limit, so the bars are cut back to the detail by the trim
		// further down.
		drawTU.DrawMainRebarTUAtPlan(&work, 0);
		drawTU.DrawSabogangRebarTUAtPlan(&work, 0);
		drawTU.DrawHunchRebarTUAtPlan(&work, 0);
		drawTU.DrawBeryukRebarAtPlan(&work, 0);
		// Mark positions are made for this drawing's scale and must exist before
		// GetArrMarkPosByNameTU asks for those of the haunch bar.
		pTU->MakeRebarMarkPosPlanTU(0, work.GetScaleDim());
		// A haunch bar not made (no haunch zone) only leaves out its mark.
		const CString sName = bStt ? "헌치철근시점_G1" : "헌치철근종점_G1";
		if (const CRebar* pRebar = pTU->GetRebarByName(sName))
		{
			const CDPointArray xyArr = pTU->GetArrMarkPosByNameTU(0, sName);
			const CRimvoData* pDeck = CDeckStepCommon::GetDeckData(m_pStd);
			const CString sDia = CDeckStepCommon::GetRebarName(pRebar->m_dDia, pDeck != nullptr ? pDeck->m_dFy : 0.0);
			drawPlan.DrawRebarMarkLine(&work, xyArr);
			drawPlan.DrawRebarMark(&work, xyArr, pRebar->m_sMark, sDia, 0, FALSE, work.Always(10.0), -1, FALSE);
		}

		// Cut at the girder point kBindHunchReach from the end, across the girder.
		const CDPoint P = pGir->GetXyGirderDis(dStaFar);
		// Girder direction at the cut, from two points 1 mm either side of it, which also follows
		// a curved girder. A zero length would divide by zero below, so that detail is skipped
		// whole.
		CDPoint a = pGir->GetXyGirderDis(dStaFar + 1.0) - pGir->GetXyGirderDis(dStaFar - 1.0);
		const double dLen = std::hypot(a.x, a.y);
		if (dLen <= 0.0)
			continue;
		a = a * (1.0 / dLen);
		// Unit normal to the girder: a direction of (0.6, 0.8) gives (-0.8, 0.6).
		const CDPoint t(-a.y, a.x);
		// The part to keep lies before the cut at the start and after it at the end, hence the
		// opposite side signs.
		work.TrimByLineOnSide(P - t * dB, P + t * dB, bStt ? 1 : -1);
		work.CutLightningAnyDir(P - t * (dB / 2.0 + dHd), P + t * (dB / 2.0 + dHd));
		const CDPoint base = pGir->GetXyGirderDis(bStt ? pBxStt->GetStation() : pBxEnd->GetStation());
		work.Rotate(base, t);

		// The extent must be taken after the rotation, since the dimensions below run along x,
		// across the girder.
		work.SetCalcExtRect();
		const CDRect rc = work.GetExtRect();
		const double xMid = (rc.left + rc.right) / 2.0;
		const double yBot = std::min(rc.top, rc.bottom);
		work.SetDirection("BOTTOM");
		// The chain is centred on the middle of the extent. With dB 600 and dHd 300 it starts at
		// xMid - 600 and steps 300, 600, 300; the second row spans the total of 1200.
		work.DimMoveTo(xMid - dB / 2.0 - dHd, yBot, 0);
		work.DimLineTo(dHd, 0, CProgramSettingMng::Comma(dHd));
		work.DimLineTo(dB, 0, CProgramSettingMng::Comma(dB));
		work.DimLineTo(dHd, 0, CProgramSettingMng::Comma(dHd));
		work.DimMoveTo(xMid - dB / 2.0 - dHd, yBot, 1);
		work.DimLineTo(2.0 * dHd + dB, 1, CProgramSettingMng::Comma(2.0 * dHd + dB));
		AddBindTitle(pData, work, bStt ? CString("시점부") : CString("종점부"));
		// Taken again so that the title counts in the placing. The start detail's right edge lands
		// at -Always(5.0) and the end detail's left edge at +Always(5.0), so neither depends on
		// the other having been drawn.
		work.SetCalcExtRect();
		const CDRect rcAll = work.GetExtRect();
		const double xLeft = std::min(rcAll.left, rcAll.right);
		const double xRight = std::max(rcAll.left, rcAll.right);
		if (bStt)
			work.Move(-work.Always(5.0) - xRight, 0.0);
		else
			work.Move(work.Always(5.0) - xLeft, 0.0);
		*pView << work;
	}
}
