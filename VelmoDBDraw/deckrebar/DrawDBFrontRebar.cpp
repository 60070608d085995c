/*
 * Draws the reinforcement of one deck section: main bars with their laps, bar dots, and the lines
 * that join the upper and lower layer. Deck, bridge and options are fetched through the data
 * manager at each use, and IsDrawable checks what the drawing methods need before they rely on it.
 * Both main layers go through DrawMainRebarLayer, which pairs the points from CollectLapPoints
 * into lap lines. The joining lines are derived from the same source of points as the dots,
 * thinned out and projected onto the guide lines of both layers. Drawing goes into a child, which
 * is passed to the parent at the end.
 */
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"

#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebarTools.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseConc/RebarPlacing.h>

#include <cmath>

namespace front_rebar_bars
{
// Points a stringer haunch outline gives its dots: the feet and tops of
// both haunch faces beside the stringer.
constexpr int kStringerPoints[] = {12, 14, 17, 19, 22, 24};
// The haunch outline holds at most this many points.
constexpr int kHunchOutlinePoints = 47;
// Marks the outline points a girder leaves unset: a girder whose outline
// ends at its neighbour's flange has no stringer haunch to put dots on, and
// an unset point must not become a dot at the section origin.
const double kUnsetOutline = std::nan("");

// Side codes of DrawPointRebar: centred, above, above left, above right.
constexpr long kSideCentre = 8;
constexpr long kSideAbove = 0;
constexpr long kSideFirstStringer = 7;
constexpr long kSideLastStringer = 6;

// A shape with m_nValue1 of 0 takes no part in laps, so its neighbours get no lap point towards
// it.
bool IsDrawn(const _REBAR_SHAPE& s)
{
	return s.m_nValue1 != 0;
}

// The pointer leads into the shape's own array and holds just as long as that array is unchanged.
// An empty shape gives null, which AddIf skips.
const CDPoint* FirstPoint(const _REBAR_SHAPE& s)
{
	return s.m_xyArrShape.GetSize() > 0 ? &s.m_xyArrShape.GetAt(0) : nullptr;
}

const CDPoint* LastPoint(const _REBAR_SHAPE& s)
{
	const INT_PTR n = s.m_xyArrShape.GetSize();
	return n > 0 ? &s.m_xyArrShape.GetAt(n - 1) : nullptr;
}

void AddIf(CDPointArray& out, const CDPoint* p)
{
	if (p != nullptr)
		out.Add(*p);
}

// Lap points in bar order: the inner end of each lapped neighbour pair.
CDPointArray CollectLapPoints(const CRimvoData::ShapeList& shapes)
{
	CDPointArray out;
	const size_t n = shapes.size();
	// A lap needs both neighbours drawn; otherwise neither of them adds a point here.
	auto lapped = [&](size_t a, size_t b) { return IsDrawn(shapes[a]) && IsDrawn(shapes[b]); };
	// Three drawn shapes give the last point of the first, first and last of the second, and last
	// of the third: four points, two laps. The order matters, because the caller joins them two by
	// two.
	if (n >= 3)
	{
		if (lapped(0, 1))
			AddIf(out, LastPoint(shapes[0]));
		for (size_t k = 1; k + 1 < n; ++k)
		{
			if (lapped(k, k - 1))
				AddIf(out, FirstPoint(shapes[k]));
			if (lapped(k, k + 1))
				AddIf(out, LastPoint(shapes[k]));
		}
		// The last shape gives its last point, not its first, so that is taken as the end facing
		// inwards, as with the first shape.
		if (lapped(n - 1, n - 2))
			AddIf(out, LastPoint(shapes[n - 1]));
	}
	else
	{
		// One or two shapes have no middle one and simply give their last points. Two make one
		// lap; a single point is too few for the caller to draw.
		for (const _REBAR_SHAPE& s : shapes)
			if (IsDrawn(s))
				AddIf(out, LastPoint(s));
	}
	return out;
}
}  // namespace front_rebar_bars

CRimvoData* CDrawDBFrontRebar::Deck() const
{
	return m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
}

CDararIzidurApp* CDrawDBFrontRebar::Bridge() const
{
	return m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
}

CDelvoOptionStd* CDrawDBFrontRebar::Opt() const
{
	return m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr;
}

// Without options the drawing keeps its current settings, so drawing still works.
void CDrawDBFrontRebar::SetEnv(CDavaro* pDom, long nElement) const
{
	if (CDelvoOptionStd* pOpt = Opt())
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

void CDrawDBFrontRebar::SetLType(CDavaro* pDom, long nType) const
{
	if (CDelvoOptionStd* pOpt = Opt())
		pOpt->SetEnvLType(pDom, nType);
}

// Once this holds, Deck and Bridge can be used without a further null check and the section is a
// known one.
BOOL CDrawDBFrontRebar::IsDrawable(CDavaro* pDomP, long nSection) const
{
	return pDomP != nullptr && Deck() != nullptr && Bridge() != nullptr && front_rebar::IsSection(nSection);
}

void CDrawDBFrontRebar::DrawMainRebar(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint,
                                      long nOption)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CDavaro child(pDomP);
	// nOption applies to the lower layer; the upper one is drawn with -1 here.
	DrawMainRebarUp(&child, nSection, nCycle, bJointThick, bJoint, -1);
	DrawMainRebarLo(&child, nSection, nCycle, bJointThick, bJoint, nOption);
	*pDomP << child;
}

void CDrawDBFrontRebar::DrawMainRebarUp(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint,
                                        long nOption)
{
	DrawMainRebarLayer(pDomP, nSection, nCycle, bJointThick, bJoint, nOption, TRUE);
}

void CDrawDBFrontRebar::DrawMainRebarLo(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint,
                                        long nOption)
{
	DrawMainRebarLayer(pDomP, nSection, nCycle, bJointThick, bJoint, nOption, FALSE);
}

// Draws the bars of one layer first and the lap lines after them with their own element settings.
void CDrawDBFrontRebar::DrawMainRebarLayer(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint,
                                           long nOption, BOOL bUpper)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CRimvoData* pDeck = Deck();
	CDrawDBDeck deck(m_pDataManage);
	CRimvoData::ShapeList shapes = front_rebar::ShapesOf(*pDeck, nSection, nCycle, bUpper);

	CDavaro child(pDomP);
	SetEnv(&child, front_rebar::kElemBar);
	deck.DrawRebarShapeArr(&child, shapes, bJointThick, bUpper ? 0 : 1, nOption);
	// The lower layer of a centre or pier section gets no lap lines when the deck has a slab
	// haunch.
	const bool bHaunchLower =
	    !bUpper && (nSection == SECTION_CEN || nSection == SECTION_PIER) && pDeck->IsBridgeHasSlabHunch();
	if (!bHaunchLower)
	{
		SetEnv(&child, front_rebar::kElemLap);
		CDPointArray laps = front_rebar_bars::CollectLapPoints(shapes);
		if (bJoint && laps.GetSize() >= 2)
		{
			// Steps through the points in pairs and leaves an odd last one out, so three points
			// give one lap.
			for (INT_PTR i = 0, j = 0; i + 1 < laps.GetSize(); i += 2, ++j)
			{
				CDPoint a = laps.GetAt(i);
				CDPoint b = laps.GetAt(i + 1);
				if (bJointThick)
				{
					// Thick laps go above and below the bar in turn, counted by lap, so
					// neighbouring laps lie on different sides. Thin lines instead go above the
					// bar in the upper layer and below it in the lower one.
					const double dy = j % 2 == 0 ? front_rebar::kLapOffset : -front_rebar::kLapOffset;
					a.y += dy;
					b.y += dy;
					child.SetLineColor(front_rebar::kLapColour);
					child.SetPLineThick(front_rebar::kLapThick);
					child.PMoveTo(a.x, a.y, front_rebar::kLapLevel, 0, 0);
					child.PLineTo(b.x, b.y, front_rebar::kLapLevel);
					child.PLineEnd();
				}
				else
				{
					const double dy = bUpper ? front_rebar::kLapOffset : -front_rebar::kLapOffset;
					child.LineTo(a.x, a.y + dy, b.x, b.y + dy);
				}
			}
		}
	}
	*pDomP << child;
}

// Draws the dots of both layers, and for decks with stringers in a centre or pier section also the
// dots along the stringer haunches.
void CDrawDBFrontRebar::DrawBeryukRebar(CDavaro* pDomP, long nSection)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	CDrawDBDeck deck(m_pDataManage);
	CDavaro child(pDomP);
	for (BOOL bUpper : {TRUE, FALSE})
	{
		CDPointArray pts = front_rebar::BeryukPoints(*pDeck, nSection, bUpper, TRUE);
		for (INT_PTR i = 0; i < pts.GetSize(); ++i)
			deck.DrawPointRebar(&child, pts.GetAt(i), front_rebar_bars::kSideCentre, front_rebar::kDotInset);
	}

	CPlateBasicIndex* pBxSec = pDeck->GetBxBySection(nSection, -1);
	if (pDeck->IsBridgeHasStringer() && (nSection == SECTION_CEN || nSection == SECTION_PIER) && pBxSec != nullptr)
	{
		CDPointArray dots;
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			CPlateBasicIndex* pBx = pGir ? pBxSec->GetBxMatchByCrossBeam(pGir, 0) : nullptr;
			// A girder that is missing or has no index matching this section adds no dots.
			if (pBx == nullptr)
				continue;
			CDPoint outline[front_rebar_bars::kHunchOutlinePoints];
			// The outline is reset for each girder, so that points GetHunchXyDom doesn't fill are
			// recognised below as not finite.
			for (CDPoint& p : outline)
				p = CDPoint(front_rebar_bars::kUnsetOutline, front_rebar_bars::kUnsetOutline);
			pGir->GetHunchXyDom(pBx, outline, 1, 0, 0);
			// Both coordinates must be finite before a dot is taken. Its y is raised by the deck's
			// lower cover.
			for (int k : front_rebar_bars::kStringerPoints)
				if (std::isfinite(outline[k].x) && std::isfinite(outline[k].y))
					dots.Add(CDPoint(outline[k].x, outline[k].y + pDeck->m_dCoverDn));
		}
		for (INT_PTR i = 0; i < dots.GetSize(); ++i)
		{
			// The side depends on the place in the whole list, not within a girder: the first and
			// last dot get their own codes and the rest lie above. A single dot counts as the
			// first.
			const long nSide =
			    i == 0 ? front_rebar_bars::kSideFirstStringer
			           : (i == dots.GetSize() - 1 ? front_rebar_bars::kSideLastStringer : front_rebar_bars::kSideAbove);
			deck.DrawPointRebar(&child, dots.GetAt(i), nSide, front_rebar::kDotInset);
		}
	}
	*pDomP << child;
}

// Finds where the lines between the layers run: the same x positions on the upper and the lower
// guide line. Both arrays are emptied first, so after FALSE from the early exits they hold nothing
// old.
BOOL CDrawDBFrontRebar::GetShearRebarPoints(long nSection, CDPointArray& xyTop, CDPointArray& xyBot) const
{
	xyTop.RemoveAll();
	xyBot.RemoveAll();
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || !front_rebar::IsSection(nSection))
		return FALSE;
	// Whole-number half of the set count: 5 gives 2, while 0 and 1 give 0. The check is essential,
	// since a step of 0 would keep the selection loop below from ever advancing.
	const long nStep = pDeck->m_Spacer.GetCntDistRebarSet() / 2;
	if (nStep <= 0)
		return FALSE;
	CDPointArray all;
	for (BOOL bUpper : {TRUE, FALSE})
	{
		CDPointArray pts = front_rebar::BeryukPoints(*pDeck, nSection, bUpper, FALSE);
		// With y set to 0, an upper and a lower point at the same x become equal and merge in
		// RemoveSamePoint.
		for (INT_PTR i = 0; i < pts.GetSize(); ++i)
			all.Add(CDPoint(pts.GetAt(i).x, 0.0));
	}
	CRebarPlacing placing;
	placing.RemoveSamePoint(all, 1, front_rebar::kSamePosition);
	// Exchange sort by x that stops after a pass without exchange.
	for (bool bSwapped = true; bSwapped;)
	{
		bSwapped = false;
		for (INT_PTR i = 0; i + 1 < all.GetSize(); ++i)
			if (all.GetAt(i).x > all.GetAt(i + 1).x)
			{
				std::swap(all.GetAt(i), all.GetAt(i + 1));
				bSwapped = true;
			}
	}
	CDPointArray pos;
	// Takes the points at multiples of nStep without the two outermost. Nine points and a step of
	// 2 leave indexes 2, 4 and 6; ten leave 2, 4, 6 and 8.
	for (INT_PTR i = 0; i < all.GetSize(); i += nStep)
		if (i != 0 && i != all.GetSize() - 1)
			pos.Add(all.GetAt(i));
	if (pos.GetSize() == 0)
		return FALSE;
	// Both layers are projected from the same positions, which is why the caller may join entries
	// of equal index.
	xyTop = pDeck->GetCDPointArrByPolyLine(pos, pDeck->GetXyArrGuideLineForMainRebar(nSection, TRUE), 1);
	xyBot = pDeck->GetCDPointArrByPolyLine(pos, pDeck->GetXyArrGuideLineForMainRebar(nSection, FALSE), 1);
	return xyTop.GetSize() > 0;
}

void CDrawDBFrontRebar::DrawMainRebarShear(CDavaro* pDomP, long nSection)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	if (Deck()->m_Spacer.GetCntDistRebarSet() / 2 <= 0)
		return;
	CDPointArray xyTop, xyBot;
	// The result needs no check: after a failure the arrays are empty and the loop draws nothing.
	GetShearRebarPoints(nSection, xyTop, xyBot);
	CDavaro child(pDomP);
	SetEnv(&child, front_rebar::kElemSpacer);
	// Stops at the shorter array, so no line is drawn without both ends. Line types 0 and 9
	// alternate, which tells neighbouring lines apart.
	for (INT_PTR i = 0; i < xyTop.GetSize() && i < xyBot.GetSize(); ++i)
	{
		SetLType(&child, i % 2 == 0 ? 0 : 9);
		child.LineTo(xyTop.GetAt(i), xyBot.GetAt(i));
	}
	*pDomP << child;
}

long CDrawDBFrontRebar::DrawSangseStringer(CDavaro*)
{
	return 0;
}

void CDrawDBFrontRebar::DrawSangseOutBracket(CDavaro*) {}
