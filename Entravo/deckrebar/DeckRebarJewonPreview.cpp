// The preview of the rebar schedule: a drawing of the bars of the current
// tab, chosen by the focused row (the main-bar section and cycle, the
// distribution-bar line and cycle, the barrier, the TU girder), and above
// it the basic shape of the focused record.  Everything is rebuilt from the
// model and the grid on every call.
#include "Entravo/deckrebar/DeckRebarJewonDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"
#include "VelmoDBDraw/deckrebar/DrawSpacer.h"
#include "VelmoDBDraw/deckrebar/DrawSupportRFBar.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseDraw/ConcSymbol.h>

namespace rebar_jewon_preview
{
constexpr long kJewonElemSection = 4;
constexpr long kJewonElemBar = 10;
constexpr long kJewonElemOutline = 22;
constexpr long kJewonElemDim = 40;
constexpr double kJewonScaleMain = 50.0;
constexpr double kJewonScaleEtc = 40.0;
constexpr double kJewonScaleSpacer = 20.0;
constexpr double kJewonScaleBogang = 35.0;
constexpr double kJewonScaleGuard = 10.0;
constexpr double kJewonScaleBindConc = 25.0;
// The shape figure is drawn at half size over the cross-beam assembly and
// at a fifth over the barrier section, which are drawn at larger scales.
constexpr double kJewonDetailFactorBogang = 0.5;
constexpr double kJewonDetailFactorGuard = 0.2;

// nElement picks the drawing environment for what is drawn next, so callers set it again whenever
// they go on to another kind of element. Without pData, null options are passed on.
void JewonSetEnv(CDataManage* pData, CDavaro* pDom, long nElement)
{
	CDeckStepCommon::SetEnv(pData != nullptr ? pData->GetOptionStd() : nullptr, pDom, nElement);
}

// The rectangle is worked out anew from the entities dom holds at the moment of the call. Ask for
// it after drawing and before merging, or it will not cover the part meant.
CDRect JewonExtents(CDavaro& dom)
{
	dom.SetCalcExtRect(nullptr, nullptr);
	return dom.GetExtRect();
}

// The title is placed against the extents of what dom already holds, so it comes after the bars,
// dimensions and marks, and before any move that has to take the title along.
void JewonTitle(CDataManage* pData, CDavaro& dom, double dScale, const CString& szTitle)
{
	CVelmoDrawStandard std(pData);
	std.AddTitleOnDom(&dom, dScale, JewonExtents(dom), szTitle, 1, 0, 0, 0, CString(), 3, 0);
}
}  // namespace rebar_jewon_preview
using namespace rebar_jewon_preview;

// Row 0 is the heading. A focus on it, no focus, or a row left over from a longer grid gives an
// empty text, which callers cannot tell from an empty cell.
CString CDeckRebarJewonDlg::GetFocusText(long nCol) const
{
	const int r = m_Grid.GetFocusCell().row;
	if (r < 1 || r >= m_Grid.GetRowCount())
		return CString();
	return m_Grid.GetTextMatrix(r, static_cast<int>(nCol));
}

// Without a view, deck data or a girder only the base class's drawing runs. Otherwise the tab's
// figure is built in a separate drawing P and merged into the cleared view once, at the end,
// before the base class finishes the display.
void CDeckRebarJewonDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	if (pView == nullptr || m_pStd == nullptr || Deck() == nullptr || Bridge() == nullptr ||
	    Bridge()->GetGirdersu() < 1)
	{
		CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
		return;
	}
	pView->ClearEtt(TRUE, FALSE);
	CDavaro P(pView);
	// This is the starting scale for every tab. The tabs that need another one set it on their own
	// drawing, except the confining-concrete tab, whose scale is set below before its call.
	P.SetScaleDim(kJewonScaleMain);
	const CString szTab = GetCurTabTitle();
	if (szTab == kTabMain)
		DrawPreviewMainRebar(&P);
	else if (szTab == kTabBeryuk)
		DrawPreviewBeryukRebar(&P);
	else if (szTab == kTabEtc)
		DrawPreviewEtcRebar(&P);
	else if (szTab == kTabBogang)
		DrawPreviewBogangRebar(&P);
	else if (szTab == kTabGuard)
		DrawPreviewGuardFenceRebar(&P);
	else if (szTab == kTabBindConc)
	{
		P.SetScaleDim(kJewonScaleBindConc);
		DrawPreviewBindConcRebar(&P);
	}
	// The shape comes last because it is placed by the extents of the figure already in P. Called
	// earlier, it would find nothing to stand above.
	DrawPreviewRebarDetail(&P);
	*pView << P;
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CDeckRebarJewonDlg::DrawPreviewRebarDetail(CDavaro* pDom)
{
	const CString szMark = GetFocusText(kColMark);
	// The row is tested again because an empty mark is ambiguous: it can come from the heading row
	// or from a record whose mark is blank, and only the record may go on to the search.
	if (m_Grid.GetFocusCell().row < 1 || m_Grid.GetFocusCell().row >= m_Grid.GetRowCount())
		return;
	const CString szTab = GetCurTabTitle();
	// The shape of the row's own record: a bar of another tab may carry the
	// same mark (a barrier mark with no letter reads as a main bar's).
	const CRebar* pFound = FindRebarOfTab(szMark);
	if (pFound == nullptr)
		return;
	CDataManage* pData = m_pStd->GetDataManage();
	CDavaro D(pDom);
	JewonSetEnv(pData, &D, kJewonElemDim);
	CConcSymbol sym(pData->GetOptionStd());
	// The shape is drawn around the origin and moved into place further down. Any joint count
	// above 0 selects the form with a joint; the number itself does not matter here.
	sym.RebarDetailBasic(&D, pFound->m_nTypeRebar, CDPoint(0, 0), pFound->m_nJoint > 0, nullptr);
	if (szTab == kTabBogang)
		D.RedrawByScale(kJewonDetailFactorBogang, TRUE);
	else if (szTab == kTabGuard)
		D.RedrawByScale(kJewonDetailFactorGuard, TRUE);
	// The extents are those of the tab's figure alone, since D is not merged yet. The shape goes
	// to the middle of its width at E.bottom, the edge with the larger y. If the tab drew nothing
	// there is no figure to stand above, and the shape stays at the origin.
	const CDRect E = JewonExtents(*pDom);
	if (pDom->GetEttCount() > 0)
		D.Move((E.left + E.right) / 2.0, E.bottom, 0.0);
	*pDom << D;
}

// The section to cut and the cycle to show both come from the focused record's description. A
// negative section or a missing section position leaves pDom untouched, so only the record's shape
// appears.
void CDeckRebarJewonDlg::DrawPreviewMainRebar(CDavaro* pDom)
{
	const CString szDesc = GetFocusText(kColDescription);
	const long nSection = GetSectionFromDescription(szDesc);
	if (nSection < 0)
		return;
	const long nCycle = GetCycleFromDescription(szDesc);
	CPlateBasicIndex* pBx = CDeckStepCommon::GetSectionDrawBx(Deck(), Bridge(), nSection);
	if (pBx == nullptr)
		return;
	CDataManage* pData = m_pStd->GetDataManage();
	CDavaro D(pDom);
	JewonSetEnv(pData, &D, kJewonElemSection);
	CVelmoDrawDanmyun section(pData);
	// The concrete section goes in first, then the bars, their dimensions and marks, all for the
	// same section and cycle. The title must follow them because it is set against their extents.
	section.DrawDanmyunOnBx(&D, pBx, 0, 0, 2, 1);
	CDrawDBFrontRebar front(pData);
	front.DrawMainRebar(&D, nSection, nCycle, 1, 0, -1);
	front.DimMainRebarJolib(&D, nSection, nCycle, 0, GetDrawScaleDim() / 100.0);
	front.DrawMarkMainRebar(&D, nSection, nCycle, 0);
	CString szTitle;
	// The cycle index counts from 0 and the title from 1, so index 0 reads "1 - CYCLE".
	szTitle.Format("%d - CYCLE", static_cast<int>(nCycle + 1));
	JewonTitle(pData, D, 80, szTitle);
	*pDom << D;
}

// Draws the distribution bars along the bridge for the side and cycle named in the focused
// description. The steps are bars, dimensions, marks and title, then the move, then the stretch,
// so that everything is moved and stretched together.
void CDeckRebarJewonDlg::DrawPreviewBeryukRebar(CDavaro* pDom)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CDavaro D(pDom);
	JewonSetEnv(pData, &D, kJewonElemBar);
	D.SetScaleDim(kJewonScaleMain);
	const CString szDesc = GetFocusText(kColDescription);
	const long nCycle = GetCycleFromDescription(szDesc);
	// The side of the description is the bars' longitudinal position
	// (0 slab centre, 1 left, 2 right), as the drawer counts it.
	const long nSide = GetSideFromDescription(szDesc);
	CDrawDBBaseRebarJong jong(pData);
	JewonSetEnv(pData, &D, kJewonElemSection);
	jong.DrawBeryukRebarAtJong(&D, nSide, nCycle, 1);
	JewonSetEnv(pData, &D, kJewonElemDim);
	jong.DimBeryukRebarAtJong(&D, nSide, nCycle, 0, GetDrawScaleDim() / 100.0);
	jong.DrawMarkBeryukRebarAtJongTotal(&D, nCycle, nSide);
	CString szTitle;
	szTitle.Format("%d - CYCLE", static_cast<int>(nCycle + 1));
	JewonTitle(pData, D, 80, szTitle);
	const CDRect E = JewonExtents(D);
	// The figure moves down by twice its own height, title included. With edges at -100 and 300
	// the height is 400 and the move is -800.
	D.Move(0.0, -2.0 * (E.bottom - E.top), 0.0);
	// The slider's factor squeezes or stretches the section along the
	// bridge only; across it the section keeps its size, and texts keep
	// their paper size.
	m_dLastBeryukFactor = m_dScaleBeryuk / 20.0;
	// At the starting slider value of 3 the factor is 3 / 20 = 0.15, so 1000 along the bridge is
	// drawn as 150. A value of 20 draws it unchanged.
	D.RedrawByHVScale(m_dLastBeryukFactor, 1.0, TRUE);
	*pDom << D;
}

// Lays the sundry bars out side by side on one sheet: support bars, drain bars and three spacer
// figures. D is the working drawing for each part in turn, so every part ends with its own move
// and merge into pDom.
void CDeckRebarJewonDlg::DrawPreviewEtcRebar(CDavaro* pDom)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CRimvoData* pDeck = Deck();
	CVelmoDrawStandard std(pData);
	pDom->SetScaleDim(kJewonScaleEtc);
	CDavaro D(pDom);
	D.SetScaleDim(kJewonScaleEtc);
	auto titleAndMerge = [&](const char* pszTitle, double dx, double dy) {
		if (pszTitle != nullptr)
			std.AddTitleOnDom(&D, kJewonScaleEtc, JewonExtents(D), pszTitle, 1, 0, 0, 0, CString(), 3, 0);
		// The title is already in D at this point and moves with its figure. A null title skips
		// only the title, not the move or the merge.
		D.Move(D.Always(dx), D.Always(dy), 0.0);
		*pDom << D;
	};
	if (pDeck->m_bInstallShearBar)
	{
		CDrawSupportRFBar support(pData);
		struct SupportSet
		{
			const CSupportRFBarSet& set;
			int nType;
			const char* pszDetail;
			const char* pszTitle;
			double dx;
		};
		// The second value is the type number the support drawer expects, 0 for the end support
		// and 1 for the intermediate one. The offsets are fixed, so when the first set is empty
		// the second still stands at 200.
		const SupportSet sets[] = {{pDeck->m_SupportRFBarSetDan, 0, "상세 A", "단지점부 보강철근", 50},
		                           {pDeck->m_SupportRFBarSetCen, 1, "상세 B", "중간지점부 보강철근", 200}};
		for (const SupportSet& s : sets)
		{
			if (s.set.GetSize() <= 0)
				continue;
			support.DrawRebar(&D, s.nType);
			support.DimRebar(&D, s.nType);
			support.MarkRebar(&D, s.nType);
			support.DrawDetailCircle(&D, s.nType);
			support.DrawDetailCircleText(&D, s.nType, s.pszDetail);
			support.DrawDetail(&D, s.nType, 1500);
			titleAndMerge(s.pszTitle, s.dx, 150);
		}
	}
	if (pDeck->m_bInstallWaterHoleBar)
		CDeckStepCommon::DrawWaterHoleRebar(pData, pDeck->m_nTypeWaterHole, &D, TRUE);
	titleAndMerge("배수구 보강철근", 50, 30);

	// The spacers are drawn at half the sheet's scale and enlarged to it.
	CDrawSpacer spacer(pData);
	D.SetScaleDim(kJewonScaleSpacer);
	spacer.DrawFrontRebar(&D);
	spacer.DimFrontRebar(&D, 0);
	spacer.MarkRebar(&D);
	// The factor is 40 / 20 = 2, so a spacer line drawn 100 long becomes 200. The scale is set
	// back to the sheet's before the offsets and the title are worked out.
	D.RedrawByScale(kJewonScaleEtc / kJewonScaleSpacer, TRUE);
	D.SetScaleDim(pDom->GetScaleDim());
	D.Move(D.Always(200), D.Always(40), 0.0);
	std.AddTitleOnDom(&D, kJewonScaleEtc, JewonExtents(D), "간격재", 1, 0, 0, 0, CString(), 3, 0);
	*pDom << D;

	// The front view left D at the sheet's scale, so the spacer scale has to be set again before
	// the plan is drawn and enlarged.
	D.SetScaleDim(kJewonScaleSpacer);
	spacer.DrawPlanRebar(&D);
	spacer.DimPlanRebar(&D, 0);
	D.RedrawByScale(kJewonScaleEtc / kJewonScaleSpacer, TRUE);
	D.SetScaleDim(pDom->GetScaleDim());
	// No title is passed because this plan and the placing figure after it belong to the "간격재"
	// title of the front view.
	titleAndMerge(nullptr, 200, 20);

	D.SetScaleDim(pDom->GetScaleDim());
	// This figure is drawn directly at the sheet's scale and therefore gets no enlargement.
	spacer.DrawPlaceRebar(&D);
	titleAndMerge(nullptr, 300, 40);
}

void CDeckRebarJewonDlg::DrawPreviewBogangRebar(CDavaro* pDom)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CRimvoData* pDeck = Deck();
	CDavaro D(pDom);
	JewonSetEnv(pData, &D, kJewonElemOutline);
	D.SetScaleDim(kJewonScaleBogang);
	// The assembly needs both a cross-beam haunch and a slab haunch. If either is missing nothing
	// is merged, and the preview shows only the record's shape.
	if (!pDeck->IsBridgeHasCrossBeamHunch() || !pDeck->IsBridgeHasSlabHunch())
		return;
	CDrawDBFrontRebar front(pData);
	front.DrawSangseCrossBeam(&D);
	JewonTitle(pData, D, 50, "가로보 조립도");
	*pDom << D;
}

void CDeckRebarJewonDlg::DrawPreviewGuardFenceRebar(CDavaro* pDom)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = Bridge();
	CDavaro D(pDom);
	D.SetScaleDim(kJewonScaleGuard);
	int r = m_Grid.GetFocusCell().row;
	// Unlike GetFocusText, a focus on the heading falls back to the first record, so the tab shows
	// a barrier before a row is chosen. An empty grid gives an empty description.
	if (r < 1)
		r = 1;
	const CString szDesc = r < m_Grid.GetRowCount() ? m_Grid.GetTextMatrix(r, kColDescription) : CString();
	const long k = GetGuardFenceFromDescription(szDesc);
	// k counts from 0. A description without a barrier number, or one naming a barrier the bridge
	// does not have, draws nothing.
	if (k < 0 || k >= pBridge->GetGuardFencesu())
		return;
	CPlateGirderApp* pRef = pBridge->GetGirder(-1);
	if (pRef == nullptr)
		return;
	CPlateBxFinder finder(pRef);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
	if (pBx == nullptr)
		return;
	// Two numberings meet here: the section drawer takes the position n the bridge gives for the
	// barrier, while the bar drawer takes the barrier index k itself.
	const long n = pBridge->GetNumHDanByGuardFence(pBridge->GetGuardFence(k));
	CVelmoDrawDanmyun section(pData);
	section.DstDrawGuardFence(&D, pBx, n, 0);
	CDrawGuardFenceRebar guard(pData);
	guard.DrawRebar(&D, k);
	guard.DimRebar(&D, k);
	guard.MarkRebar(&D, k);
	*pDom << D;
}

void CDeckRebarJewonDlg::DrawPreviewBindConcRebar(CDavaro* pDom)
{
	CDataManage* pData = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = Bridge();
	CRimvoDataTU* pTU = DeckTU();
	if (pTU == nullptr)
		return;
	const CString szMark = GetFocusText(kColMark);
	long g = GetGirderFromMark(szMark);
	// A mark may name a girder beyond the last one. On a bridge with 4 girders, index 6 becomes 3,
	// so the last girder is drawn instead of none.
	if (g >= pBridge->GetGirdersu())
		g = pBridge->GetGirdersu() - 1;
	CPlateGirderApp* pGir = pBridge->GetGirder(g);
	if (pGir == nullptr)
		return;
	BOOL bEndZone = FALSE;
	for (INT_PTR i = 0; i < pTU->m_arrRebarJewonTU.GetSize(); ++i)
		if (const CRebar* pRB = pTU->m_arrRebarJewonTU.GetAt(i); pRB != nullptr && pRB->m_sMark == szMark)
		{
			// The first record with the mark decides the zone. "단부" in its description means the
			// end zone; without a matching record the flag stays FALSE and the support section is
			// drawn.
			bEndZone = pRB->m_sDescription.Find("단부") >= 0;
			break;
		}

	CDavaro D(pDom);
	JewonSetEnv(pData, &D, kJewonElemOutline);
	const double tw = pTU->GetWebTNearBar(g, pTU->GetStaMainRebar(TRUE, g, FALSE));
	const double tu = pGir->GetValueBasicDefault("FLANGE_T");
	const double tl = tu;
	const double bu = pGir->GetValueBasicDefault("FLANGE_W");
	const double bl = bu;
	const double H = pGir->GetHeightGirderByJijum(0, 1);
	const double x0 = pGir->m_dGirderCenter;
	// The slab over the girder and the confining concrete as the TU drawers
	// read them, so the outline and the bars meet.
	const CRimvoBridge* pLink = pTU->GetBridgeLink();
	if (pLink == nullptr)
		return;
	const CRimvoBridge::BindConcDims dims = pLink->GetBindConcDims();
	const double T = dims.dT;
	const double b = dims.dB;
	const double h = dims.dH;
	const double S1 = dims.dS1;
	const double S2 = dims.dS2;
	// y = 0 is the slab top; the girder top lies h - S1 - S2 below the slab.
	const double yS = -T;
	// With T = 240, h = 300 and S1 = S2 = 50, yS is -240 and yF is -440. The concrete then runs
	// from yS + S1 = -190 to yF - S2 = -490, which is h again: it reaches S1 into the slab and S2
	// below the girder top.
	const double yF = yS - (h - S1 - S2);
	auto box = [&D](double x1, double y1, double x2, double y2) {
		D.LineTo(x1, y1, x2, y1);
		D.LineTo(x2, y1, x2, y2);
		D.LineTo(x2, y2, x1, y2);
		D.LineTo(x1, y2, x1, y1);
	};
	box(x0 - bu / 2, yF, x0 + bu / 2, yF - tu);
	box(x0 - tw / 2, yF - tu, x0 + tw / 2, yF - tu - H);
	box(x0 - bl / 2, yF - tu - H, x0 + bl / 2, yF - tu - H - tl);
	D.LineTo(x0 - b / 2, yS + S1, x0 + b / 2, yS + S1);
	D.LineTo(x0 - b / 2, yS + S1, x0 - b / 2, yF - S2);
	D.LineTo(x0 + b / 2, yS + S1, x0 + b / 2, yF - S2);
	// The lower edge is drawn in two pieces that stop at the web faces, so no line crosses the
	// web.
	D.LineTo(x0 - b / 2, yF - S2, x0 - tw / 2, yF - S2);
	D.LineTo(x0 + b / 2, yF - S2, x0 + tw / 2, yF - S2);

	JewonSetEnv(pData, &D, kJewonElemBar);
	// End-zone bars are shown at the girder's start station, the others at its first support. The
	// same flag goes to the drawing and dimension calls, so bars and dimensions describe the same
	// zone.
	CPlateBasicIndex* pBx = bEndZone ? pGir->GetBxByStation(pGir->GetStationStt(), 0) : pGir->GetBxOnJijum(0);
	CDrawDBBaseRebarTU drawTU(pData);
	if (pBx != nullptr)
		drawTU.DrawBincConcRebarAtCross(&D, pBx, !bEndZone);
	// The dimensions need the girder index and the zone but not pBx, so they are drawn even when
	// no section position was found.
	drawTU.DimBincConcRebarAtCross(&D, g, 0, !bEndZone, bEndZone);
	*pDom << D;
}
