// The slab detail over a haunched cross beam.
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"

#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebarTools.h"

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/LineIntersect.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseDraw/ConcSymbol.h>

#include <algorithm>
#include <cmath>

namespace front_rebar_sangse
{
// The detail reaches this far beyond each haunch top.
constexpr double kDetailRun = 700.0;
// A haunch face runs 3 across for 1 up.
constexpr double kHunchSlope = 3.0;
// The haunch outline holds at most this many points; 3 and 6 are the
// haunch feet, 4 and 5 the haunch tops.
constexpr int kHunchOutlinePoints = 47;
constexpr int kFootLeft = 3;
constexpr int kTopLeft = 4;
constexpr int kTopRight = 5;
constexpr int kFootRight = 6;
// Leader of the mortar note, paper units.
constexpr double kNoteLeg = 10.0;
constexpr double kNoteRun = 20.0;
constexpr double kNoteBack = 3.0;
const char* const kMortar = "모르터";

CString Comma(double d)
{
	return CProgramSettingMng::Comma(d);
}

// "a~b" when the two differ, else "a".
CString PairText(double a, double b)
{
	CString s;
	// Format takes its arguments through an ellipsis, so each CString is cast to LPCTSTR to match
	// %s; the temporaries live until the call ends. Values 240 and 300 give "240~300", 240 twice
	// gives "240".
	if (a != b)
		s.Format("%s~%s", (LPCTSTR)Comma(a), (LPCTSTR)Comma(b));
	else
		s = Comma(a);
	return s;
}

// The vertical distance from the foot up to the line through the tops.
double HeightToTopLine(const CDPoint& foot, const CDPoint& top1, const CDPoint& top2)
{
	CDPoint hit = foot;
	// Crosses the vertical through the foot with the top line, which is passed as a point and a
	// direction. Foot (0, 0) with tops (100, 80) and (300, 90) hits at y = 75, so 75 is returned;
	// a foot above the line gives a negative height.
	if (!GetXyLineIntersect(foot, CDPoint(0.0, 1.0), top1, top2 - top1, &hit))
		return 0.0;
	return hit.y - foot.y;
}
}  // namespace front_rebar_sangse

void CDrawDBFrontRebar::GetHunchHeightsAtCrossBeam(CPlateBasicIndex* pBx, double& dM, double& dO) const
{
	// Cleared first, so a missing index or girder leaves both heights at 0 instead of whatever the
	// caller held.
	dM = dO = 0.0;
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(0) : nullptr;
	if (pBx == nullptr || pGir == nullptr)
		return;
	// GetHunchXyDom is passed no length, so this array has to hold the largest outline it can
	// write.
	CDPoint outline[front_rebar_sangse::kHunchOutlinePoints];
	pGir->GetHunchXyDom(pBx, outline, 1, 0, 0);
	const CDPoint& t4 = outline[front_rebar_sangse::kTopLeft];
	const CDPoint& t5 = outline[front_rebar_sangse::kTopRight];
	// The height at the left foot counts only where the section has a cross beam and is 0
	// otherwise; the one at the right foot is measured either way.
	const bool bCrossBeam = pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr;
	dM = bCrossBeam ? front_rebar_sangse::HeightToTopLine(outline[front_rebar_sangse::kFootLeft], t4, t5) : 0.0;
	dO = front_rebar_sangse::HeightToTopLine(outline[front_rebar_sangse::kFootRight], t4, t5);
}

// The frame has x = 0 in the middle and y = 0 at the haunch base. Going up, w is the haunch top, w
// + E the slab top and w + E + P the pavement top; going outward, D, K and X each add one part to
// the one before. The early returns come before child exists, so pDomP is then left without any
// part of the detail.
void CDrawDBFrontRebar::DrawSangseCrossBeam(CDavaro* pDomP)
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	if (pDomP == nullptr || pDeck == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 2)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxCrossBeamHasHunch() : nullptr;
	if (pBx == nullptr)
		return;

	const CPlateCrossBeam* pCB = pBx->GetSection() ? pBx->GetSection()->GetCrossBeam() : nullptr;
	// Half of the flat part, since the outline steps A to either side of the middle; 0 without a
	// cross beam.
	const double A = pCB ? pCB->m_uM : 0.0;
	double m = 0.0, o = 0.0;
	GetHunchHeightsAtCrossBeam(pBx, m, o);
	const CRimvoBridge::SlabDims dims =
	    pDeck->GetBridgeLink() ? pDeck->GetBridgeLink()->GetSlabDims() : CRimvoBridge::SlabDims();
	// The haunch base reaches this far past each flange edge, as the
	// girder's haunch outline takes it.
	const double T = girder_deck::HunchExtension(pBridge);
	const double E = dims.dT - dims.dHh;
	const double P = pBridge->GetThickPave();
	// Paper-unit lengths are multiplied by this: at s = 20 the note's leg of 10 becomes 200.
	const double s = pDomP->GetScaleDim();
	// The shape is drawn with the mean of the two heights, while the texts give both. Heights 80
	// and 100 give w = 90 and v = 270, and fabs keeps the haunch upright if the mean is negative.
	const double w = std::fabs((m + o) / 2.0);
	const double v = std::fabs((front_rebar_sangse::kHunchSlope * m + front_rebar_sangse::kHunchSlope * o) / 2.0);
	// With A = 300, T = 50 and v = 270 these come to D = 350, K = 620 and X = 1320.
	const double D = A + T;
	const double K = D + v;
	const double X = K + front_rebar_sangse::kDetailRun;
	const double dCoverDn = pDeck->m_dCoverDn;
	// Covers count from the slab's faces beside the haunch: up from w for the lower layer, down
	// from w + E for the upper.
	const double yL = w + dCoverDn;
	const double yU = w + E - pDeck->m_dCoverUp;

	CDrawDBDeck deck(m_pDataManage);
	CDavaro child(pDomP);

	// Outline, then the pavement as a solid.
	SetEnv(&child, front_rebar::kElemOutline);
	// The steps are offsets from the last point. A, T, v and kDetailRun add up to X, so each half
	// ends at its break line.
	child.MoveTo(0.0, 0.0);
	child.LineToEx(-A, 0.0);
	child.LineToEx(-T, 0.0);
	child.LineToEx(-v, w);
	child.LineToEx(-front_rebar_sangse::kDetailRun, 0.0);
	child.MoveTo(0.0, 0.0);
	child.LineToEx(A, 0.0);
	child.LineToEx(T, 0.0);
	child.LineToEx(v, w);
	child.LineToEx(front_rebar_sangse::kDetailRun, 0.0);
	// Set after the outline, so that the outline keeps the line type of its element and the solid
	// gets type 0.
	SetLType(&child, 0);
	child.Solid(-X, w + E + P, X, w + E + P, X, w + E, -X, w + E);

	SetEnv(&child, front_rebar::kElemBreak);
	child.CutLightning(-X, w - s, -X, w + E + P + s, 1, 1.0);
	child.CutLightning(X, w - s, X, w + E + P + s, 1, 1.0);

	// Bars: both layers, the haunch bar and the dots.
	SetEnv(&child, front_rebar::kElemBar);
	child.LineTo(-X, yL, X, yL);
	child.LineTo(-X, yU, X, yU);
	const CDPoint V(-D, dCoverDn);
	const CDPoint Xr(D, dCoverDn);
	// yL is dCoverDn + w, so each inclined leg rises w over a run of v and stays parallel to the
	// haunch face.
	const CDPoint B1(-D - v, yL);
	const CDPoint B2(D + v, yL);
	child.LineTo(B1, V);
	child.LineTo(Xr, B2);
	child.LineTo(V, Xr);
	deck.DrawPointRebar(&child, V, 0, front_rebar::kDotInset);
	deck.DrawPointRebar(&child, Xr, 0, front_rebar::kDotInset);
	const double dSpacing = pDeck->m_dCTCRebar[0][2] / 2.0;
	// A spacing of 0 gives no step to place dots by, so both rows are skipped, while the two
	// corner dots stay. A stored 200 gives a dot every 100.
	if (dSpacing > 0.0)
	{
		CDPoint xyFirst, xyLast;
		deck.DrawPointRebarByLine(&child, CDPoint(-X, yU), CDPoint(X, yU), dSpacing, 0, 1.0, xyFirst, xyLast);
		deck.DrawPointRebarByLine(&child, CDPoint(-X, yL), CDPoint(X, yL), dSpacing, 1, 1.0, xyFirst, xyLast);
	}

	// Dimensions on all four sides.
	SetEnv(&child, front_rebar::kElemDim);
	const CString sEmpty;
	const double lo = std::min(m, o), hi = std::max(m, o);
	child.SetDirection("TOP");
	// The steps v, T, A, A, T, v lead from -K to K; a changed step shifts all that follow it.
	child.DimMoveTo(-K, w + E + P, 0, sEmpty, 0, 1);
	child.DimLineTo(
	    v, 0, front_rebar_sangse::PairText(front_rebar_sangse::kHunchSlope * m, front_rebar_sangse::kHunchSlope * o),
	    1);
	child.DimLineToExtend(T, 0, sEmpty, front_rebar_sangse::Comma(T), 1, 0);
	child.DimLineTo(A, 0, front_rebar_sangse::Comma(A), 1);
	child.DimLineTo(A, 0, front_rebar_sangse::Comma(A), 1);
	child.DimLineToExtend(T, 0, sEmpty, front_rebar_sangse::Comma(T), 1, 0);
	child.DimLineTo(
	    v, 0, front_rebar_sangse::PairText(front_rebar_sangse::kHunchSlope * m, front_rebar_sangse::kHunchSlope * o),
	    1);

	child.SetDirection("RIGHT");
	child.DimMoveTo(X, 0.0, 0, sEmpty, 0, 1);
	child.DimLineTo(w, 0, front_rebar_sangse::PairText(lo, hi), 1);
	child.DimLineToExtend(E, 0, sEmpty, front_rebar_sangse::Comma(E), 1, 0);
	child.DimLineTo(P, 0, front_rebar_sangse::Comma(P), 1);

	child.SetDirection("BOTTOM");
	// Starts at -K like the top chain and spans the same width, with the flat part as a single 2 *
	// D.
	child.DimMoveTo(-D - v, 0.0, 2, sEmpty, 0, 1);
	child.DimLineTo(
	    v, 2, front_rebar_sangse::PairText(front_rebar_sangse::kHunchSlope * lo, front_rebar_sangse::kHunchSlope * hi),
	    1);
	child.DimLineToExtend(2 * D, 2, sEmpty, front_rebar_sangse::Comma(2 * D), 1, 0);
	child.DimLineTo(
	    v, 2, front_rebar_sangse::PairText(front_rebar_sangse::kHunchSlope * lo, front_rebar_sangse::kHunchSlope * hi),
	    1);

	child.SetDirection("LEFT");
	child.DimMoveTo(-X, 0.0, 0, sEmpty, 0, 1);
	child.DimLineTo(w, 0, front_rebar_sangse::PairText(lo, hi), 1);
	child.DimLineToExtend(E, 0, sEmpty, front_rebar_sangse::Comma(E), 1, 0);
	child.DimLineToOver(P, 0, front_rebar_sangse::Comma(P), 1);

	// Marks of the three cross-beam bars.
	CConcSymbol sym(Opt());
	const CDPoint vDir(0.0, 1.0);
	// Going 1.5 v out and 1.5 w up from V keeps the mark point on the slope of the inclined leg. A
	// bar that is not found gets no mark.
	if (CRebar* pRB = deck_lookup::FindRebar(pDeck, deck_names::kCrossBeamHunchBar))
		sym.RebarMarkLineLowerEx(&child, CDPoint(-D - 1.5 * v, dCoverDn + 1.5 * w), pRB->m_sMark, pRB->GetStringDia(),
		                         pRB->GetLength(1, 0), 0, 1, 0.0, 1, 0, CString(), 0, vDir);
	if (CRebar* pRB = deck_lookup::FindRebar(pDeck, deck_names::kCrossBeamLowerBar))
		sym.RebarMarkPointLower(&child, CDPoint(Xr.x, Xr.y + front_rebar::kDotInset), 2 * D, 0.0, pRB->m_sMark,
		                        pRB->GetStringDia(), 0, 0.0, CString());
	if (pDeck->m_bInstallC3)
		if (CRebar* pRB = deck_lookup::FindRebar(pDeck, deck_names::kCrossBeamUpperBar))
			sym.RebarMarkLineUpperEx(&child, CDPoint(-D - 1.5 * v, yU), pRB->m_sMark, pRB->GetStringDia(),
			                         pRB->GetLength(1, 0), 0, 1, 0.0, 1, 0, CString(), 0, vDir);

	if (P > 0.0)
	{
		child.SetDirection("TOP");
		SetEnv(&child, front_rebar::kElemDim);
		CString sNote;
		sNote.Format("T = %smm", (LPCTSTR)front_rebar_sangse::Comma(P));
		child.GiSiArrowExtend(X - front_rebar_sangse::kNoteBack * s, w + E + P, front_rebar_sangse::kNoteLeg * s,
		                      front_rebar_sangse::kNoteRun * s, 2, front_rebar_sangse::kMortar, sNote, 0);
	}
	*pDomP << child;
}
