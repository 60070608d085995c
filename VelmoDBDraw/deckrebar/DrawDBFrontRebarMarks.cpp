// Rebar marks of the deck cross section.  Bars are found by the names the
// rebar generation gives them (DeckRebarNames.h); a name the deck does not
// hold leaves out its mark only.
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"

#include "VelmoDBDraw/deckrebar/DrawDBFrontRebarTools.h"

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"

#include <Davaro/Davaro.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/MarkDavaro.h>

#include <algorithm>
#include <vector>

using deck_lookup::NameFmt;

namespace front_rebar_marks
{
namespace names = deck_names;

// Settings of the spacer mark: text height (times the dimension scale),
// text ratio, the two sizes and the flag.
constexpr double kSpacerMarkHeight = 5.0;
constexpr double kSpacerMarkRatio = 0.25;
constexpr double kSpacerMarkSize1 = 4.0;
constexpr double kSpacerMarkSize2 = 2.0;
constexpr long kSpacerMarkFlag = 0;

// Where a named shape takes its mark: the middle of points 1-2, 0-1, 2-3,
// or 0.3 of the way from point 0 to point 1.
enum
{
	kMid12,
	kMid01,
	kMid23,
	kThird01
};

// Formats of the main bars of one layer by section.
struct BarNames
{
	const char* szOne;     // one cycle: bar number
	const char* szCycles;  // several cycles: bar number, cycle
};

// Takes a copy, so the caller's point keeps its place: with bMirror, (1200, 50) comes back as
// (-1200, 50). Callers mirror only the points they hand to the symbols; bars are chosen and
// counted in the unmirrored order.
CDPoint Mirrored(CDPoint p, int bMirror)
{
	if (bMirror)
		p.x = -p.x;
	return p;
}

CDPoint Mid(const CDPoint& a, const CDPoint& b)
{
	return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

// The distribution-bar names of a section and layer (left, centre, right);
// null where the section has none.
struct BeryukNames
{
	CString sLeft, sCentre, sRight;
	bool bAny = false;
};

BeryukNames GetBeryukNames(long nSection, BOOL bUpper, bool bOneCycle)
{
	BeryukNames n;
	n.bAny = true;
	if (nSection == SECTION_DAN)
	{
		if (!bUpper)
		{
			n.sLeft = names::kBeryukDanLowerL1;
			n.sCentre = names::kBeryukDanLower1;
			n.sRight = names::kBeryukDanLowerR1;
		}
		else if (bOneCycle)
		{
			n.sLeft = names::kBeryukDanUpperL;
			n.sCentre = names::kBeryukDanUpper;
			n.sRight = names::kBeryukDanUpperR;
		}
		else
		{
			n.sLeft = NameFmt(names::kFmtBeryukDanUpperLCycle, 1);
			n.sCentre = NameFmt(names::kFmtBeryukDanUpperCycle, 1);
			n.sRight = NameFmt(names::kFmtBeryukDanUpperRCycle, 1);
		}
	}
	else if (nSection == SECTION_CEN)
	{
		if (bOneCycle)
		{
			n.sLeft = NameFmt(bUpper ? names::kFmtBeryukGenUpperL : names::kFmtBeryukGenLowerL, 1);
			n.sCentre = NameFmt(bUpper ? names::kFmtBeryukGenUpper : names::kFmtBeryukGenLower, 1);
			n.sRight = NameFmt(bUpper ? names::kFmtBeryukGenUpperR : names::kFmtBeryukGenLowerR, 1);
		}
		else
		{
			n.sLeft = NameFmt(bUpper ? names::kFmtBeryukGenUpperLCycle : names::kFmtBeryukGenLowerLCycle, 1, 1);
			n.sCentre = NameFmt(bUpper ? names::kFmtBeryukGenUpperCycle : names::kFmtBeryukGenLowerCycle, 1, 1);
			n.sRight = NameFmt(bUpper ? names::kFmtBeryukGenUpperRCycle : names::kFmtBeryukGenLowerRCycle, 1, 1);
		}
	}
	else if (nSection == SECTION_PIER)
	{
		// Only sLeft is filled for the support zone. The caller must not look up the other two,
		// which stay empty.
		if (bOneCycle)
			n.sLeft = NameFmt(bUpper ? names::kFmtBeryukSupportUpper : names::kFmtBeryukSupportLower, 1);
		else
			n.sLeft = NameFmt(bUpper ? names::kFmtBeryukSupportUpperCycle : names::kFmtBeryukSupportLowerCycle, 1, 1);
	}
	else
		n.bAny = false;
	return n;
}
}  // namespace front_rebar_marks

// Works in two ways: markBars builds names from a bar's place in its layer and marks the middle of
// the bar, while markNamed looks up one shape of the haunched lower layer by name and marks a
// chosen leg. Both go through markLine, the one place in this method where positions are mirrored.
void CDrawDBFrontRebar::DrawMarkMainRebar(CDavaro* pDomP, long nSection, long nCycle, int bMirror)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	if (pDeck->m_arrRebarJewon.GetSize() == 0)
		return;
	CDavaro child(pDomP);
	SetEnv(&child, front_rebar::kElemDim);
	CConcSymbol sym(Opt());
	const CDPoint vDir(0.0, 1.0);
	const CRimvoData::CycleStore* pCycles = pDeck->GetRebarCycleBySection(nSection);
	// A missing cycle store counts as several cycles, so the names then carry a cycle number.
	const bool bOneCycle = pCycles != nullptr && pCycles->size() == 1;

	auto markLine = [&](CRebar* pRB, const CDPoint& pos, BOOL bUpper, int f)
	{
		const CDPoint p = front_rebar_marks::Mirrored(pos, bMirror);
		if (bUpper)
			sym.RebarMarkLineUpperEx(&child, p, pRB->m_sMark, pRB->GetStringDia(), pRB->GetLength(1, 0), 0, f, 0.0, 1,
			                         0, CString(), 0, vDir);
		else
			sym.RebarMarkLineLowerEx(&child, p, pRB->m_sMark, pRB->GetStringDia(), pRB->GetLength(1, 0), 0, f, 0.0, 1,
			                         0, CString(), 0, vDir);
	};
	// One layer's bars: names from the formats, marks at the midpoints.
	auto markBars = [&](long nShapeSection, BOOL bUpper, const front_rebar_marks::BarNames& fmt, int f)
	{
		CRimvoData::ShapeList shapes = front_rebar::ShapesOf(*pDeck, nShapeSection, nCycle, bUpper);
		for (size_t k = 0; k < shapes.size(); ++k)
		{
			// The number comes from the place in the list, not from the bars marked: if shapes[1]
			// is skipped, shapes[2] is still bar 3. With several cycles and nCycle = 1 its name is
			// formatted with 3 and 2, with one cycle just with 3.
			const long n = static_cast<long>(k) + 1;
			const CString sName = bOneCycle ? NameFmt(fmt.szOne, n)
			                                : NameFmt(fmt.szCycles, n, nCycle + 1);
			CRebar* pRB = deck_lookup::FindRebar(pDeck, sName);
			// A mark needs a bar record, a non-zero m_nValue1 and at least one point; the last
			// keeps GetMidPointAtPolyLine from getting an empty line.
			if (pRB == nullptr || shapes[k].m_nValue1 == 0 || shapes[k].m_xyArrShape.GetSize() == 0)
				continue;
			markLine(pRB, pDeck->GetMidPointAtPolyLine(shapes[k].m_xyArrShape), bUpper, f);
		}
	};

	switch (nSection)
	{
	case SECTION_DAN:
		markBars(SECTION_DAN, TRUE, {deck_names::kFmtDanUpper, deck_names::kFmtDanUpperCycle}, 0);
		markBars(SECTION_DAN, FALSE, {deck_names::kFmtDanLower, deck_names::kFmtDanLowerCycle}, 0);
		break;
	case SECTION_SKEW_STT:
		markBars(SECTION_SKEW_STT, TRUE, {deck_names::kFmtSkewSttUpper, deck_names::kFmtSkewSttUpperCycle}, 0);
		markBars(SECTION_SKEW_STT, FALSE, {deck_names::kFmtSkewSttLower, deck_names::kFmtSkewSttLowerCycle}, 0);
		break;
	case SECTION_SKEW_END:
		markBars(SECTION_SKEW_END, TRUE, {deck_names::kFmtSkewEndUpper, deck_names::kFmtSkewEndUpperCycle}, 0);
		markBars(SECTION_SKEW_END, FALSE, {deck_names::kFmtSkewEndLower, deck_names::kFmtSkewEndLowerCycle}, 0);
		break;
	default:  // the general and the support zone
	{
		// When both zones share their upper bars, shapes and names are taken from the end zone
		// together. Swapping only one of the two would put a bar's mark on another zone's shape.
		if (pDeck->IsSameMainRebarDanGen(TRUE))
			markBars(SECTION_DAN, TRUE, {deck_names::kFmtDanUpper, deck_names::kFmtDanUpperCycle}, 0);
		else
			markBars(SECTION_CEN, TRUE, {deck_names::kFmtGenUpper, deck_names::kFmtGenUpperCycle}, 0);

		// The deck keeps no outer brackets: both sides answer none.
		const BOOL bBrkL = pDeck->IsBridgeHasOutBracket();
		const BOOL bBrkR = pDeck->IsBridgeHasOutBracket();
		const long nGirders = pBridge->GetGirdersu();
		// A single girder without brackets counts as unhaunched even when the deck reports
		// haunches.
		const bool bNoHaunch = !pDeck->IsBridgeHasSlabHunch() || (!bBrkL && !bBrkR && nGirders == 1);
		const double dTaper = pDeck->GetBridgeLink() ? pDeck->GetBridgeLink()->GetSlabDims().dDs : 0.0;
		// dDs decides whether the numbered lower bars get marks: above 0 they do, at exactly 0
		// only if the lower bars differ from the end zone's, below 0 they do not. Without a bridge
		// link dDs counts as 0.
		const bool bTaper = dTaper > 0.0 || (dTaper == 0.0 && !pDeck->IsSameMainRebarDanGen(FALSE));
		if (bNoHaunch && bTaper)
			markBars(SECTION_CEN, FALSE, {deck_names::kFmtGenLower, deck_names::kFmtGenLowerCycle}, 1);

		// Named bars of the haunched lower layer.
		CRimvoData::ShapeList lower = front_rebar::ShapesOf(*pDeck, SECTION_CEN, nCycle, FALSE);
		// The list searched is the general zone's even when the support zone is drawn. szShape
		// finds the place and szBar the mark text, so the two names of a call have to belong to
		// the same bar.
		auto markNamed = [&](const char* szBar, const char* szShape, int nPosKind, int f)
		{
			// The shape first: a deck without it (no haunch) has no such bar
			// either, and asking for the bar would only report a miss.
			CDPointArray pts = pDeck->GetXyArrPoint(szShape, lower);
			const long nShape = pDeck->GetNoShapeAtHDanShapeArr(szShape, lower);
			// The range tests have to stand before lower[nShape]: a name that is not found must
			// not become an index.
			if (pts.GetSize() == 0 || nShape < 0 || nShape >= static_cast<long>(lower.size()) ||
			    lower[nShape].m_nValue1 == 0)
				return;
			CRebar* pRB = deck_lookup::FindRebar(pDeck, szBar);
			if (pRB == nullptr)
				return;
			CDPoint pos;
			// Each kind needs one point more than its highest index, so a shape too short for its
			// kind gets no mark. kThird01 goes 0.3 of the way: from (0, 0) to (1000, 0) it marks
			// (300, 0).
			if (nPosKind == front_rebar_marks::kMid12 && pts.GetSize() > 2)
				pos = front_rebar_marks::Mid(pts.GetAt(1), pts.GetAt(2));
			else if (nPosKind == front_rebar_marks::kMid01 && pts.GetSize() > 1)
				pos = front_rebar_marks::Mid(pts.GetAt(0), pts.GetAt(1));
			else if (nPosKind == front_rebar_marks::kMid23 && pts.GetSize() > 3)
				pos = front_rebar_marks::Mid(pts.GetAt(2), pts.GetAt(3));
			else if (nPosKind == front_rebar_marks::kThird01 && pts.GetSize() > 1)
				pos = pts.GetAt(0) + (pts.GetAt(1) - pts.GetAt(0)) * 0.3;
			else
				return;
			markLine(pRB, pos, FALSE, f);
		};
		if (bBrkL && bBrkR)
		{
			markNamed(deck_names::kGenOuterBeamHunch, deck_names::kShapeOuterBeamHunchLeft, front_rebar_marks::kMid23,
			          1);
			markNamed(deck_names::kGenOuterCrossBeamTop, deck_names::kShapeOuterCrossBeamTopLeft,
			          front_rebar_marks::kThird01, 0);
		}
		else if (bBrkR)
		{
			markNamed(deck_names::kGenOuterBeamHunchRight, deck_names::kShapeOuterBeamHunchRight,
			          front_rebar_marks::kMid23, 0);
			markNamed(deck_names::kGenOuterCrossBeamTopRight, deck_names::kShapeOuterCrossBeamTopRight,
			          front_rebar_marks::kThird01, 1);
		}
		else if (bBrkL)
		{
			markNamed(deck_names::kGenOuterBeamHunchLeft, deck_names::kShapeOuterBeamHunchLeft,
			          front_rebar_marks::kMid23, 1);
			markNamed(deck_names::kGenOuterCrossBeamTopLeft, deck_names::kShapeOuterCrossBeamTopLeft,
			          front_rebar_marks::kThird01, 0);
		}
		const int fLeft = (bBrkL || bBrkR) ? 1 : 0;
		markNamed(deck_names::kGenOuterGirderLowerLeft, deck_names::kShapeLeftGirderTop, front_rebar_marks::kMid12,
		          fLeft);
		markNamed(deck_names::kGenOuterGirderLowerRight, deck_names::kShapeRightGirderTop, front_rebar_marks::kMid12,
		          0);
		// With two girders both are outer ones and have their own marks above, so an inner girder
		// needs at least three.
		if (nGirders >= 3)
			markNamed(deck_names::kGenCenterGirderLower, deck_names::kShapeCenterGirderLower1,
			          front_rebar_marks::kMid12, 0);
		if (pDeck->IsBridgeHasCrossBeam() &&
		    (pDeck->GetBridgeLink() ? pDeck->GetBridgeLink()->GetSlabDims().dHh : 0.0) > 0.0)
			markNamed(deck_names::kGenCenterCrossBeamLower, deck_names::kShapeCrossBeamTopAll,
			          front_rebar_marks::kMid01, 0);
		break;
	}
	}
	*pDomP << child;
}

void CDrawDBFrontRebar::DrawMarkBeryukRebar(CDavaro* pDomP, long nSection, int bMirror)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CRimvoData* pDeck = Deck();
	CDavaro child(pDomP);
	SetEnv(&child, front_rebar::kElemDim);
	CConcSymbol sym(Opt());
	const bool bOneCycle = pDeck->GetRebarCycleSuByJongBasePos(JONGBASEPOS_SLABLEFT) == 1;
	for (BOOL bUpper : {TRUE, FALSE})
	{
		const front_rebar_marks::BeryukNames nm = front_rebar_marks::GetBeryukNames(nSection, bUpper, bOneCycle);
		if (!nm.bAny)
			continue;
		CDPointArray pts = front_rebar::BeryukPoints(*pDeck, nSection, bUpper, TRUE);
		const int bEnd = nSection == SECTION_DAN ? 1 : 0;
		// The points of a layer are split by count into left, centre and right zones, so they must
		// come in that order and the three counts must match them. With nL = 4, nC = 20 and nR = 4
		// the left mark takes bars 0 and 2, the centre 4, 6 and 8, the right 24 and 26.
		long nL = pDeck->GetsuBeryukAtCantilever(0, bEnd, bUpper);
		const long nC = pDeck->GetsuBeryukAtCantilever(2, bEnd, bUpper);
		const long nR = pDeck->GetsuBeryukAtCantilever(1, bEnd, bUpper);
		// Any value of 1 or more would do: it only lets the zone pass the nL >= 1 test below,
		// since the zone's end comes from the number of points.
		if (nSection == SECTION_PIER)
			nL = 1;
		// Bars nFirst, nFirst + 2 and nFirst + 4 of the zone that ends before
		// bar nEnd: a mark leads only to bars of its own name.
		auto markZone = [&](const CString& sName, long nFirst, long nEnd)
		{
			CDPointArray taken;
			for (long k = 0; k < 3; ++k)
			{
				const long i = nFirst + 2 * k;
				// The last limit guards against counts larger than the number of points; without
				// it GetAt would be asked for a bar that is not there.
				if (i >= 0 && i < nEnd && i < pts.GetSize())
					taken.Add(front_rebar_marks::Mirrored(pts.GetAt(i), bMirror));
			}
			CRebar* pRB = deck_lookup::FindRebar(pDeck, sName);
			if (pRB != nullptr && taken.GetSize() > 0)
				sym.RebarMarkPoint(&child, taken, pRB->m_sMark, pRB->GetStringDia(), bUpper ? 0 : 1, 0, 0.0, CString());
		};
		// The support zone's one name covers the whole layer.
		if (nL >= 1)
			markZone(nm.sLeft, 0, nSection == SECTION_PIER ? static_cast<long>(pts.GetSize()) : nL);
		if (nSection != SECTION_PIER && nC >= 1)
			markZone(nm.sCentre, nL, nL + nC);
		if (nSection != SECTION_PIER && nR >= 1)
			markZone(nm.sRight, nL + nC, nL + nC + nR);
	}
	*pDomP << child;
}

void CDrawDBFrontRebar::DrawMarkShearRebar(CDavaro* pDomP, long nSection, int bMirror)
{
	if (!IsDrawable(pDomP, nSection))
		return;
	CRimvoData* pDeck = Deck();
	CDPointArray xyTop, xyBot;
	// A true answer means there is at least one position, on which leader relies when it reads the
	// first and last points.
	if (!GetShearRebarPoints(nSection, xyTop, xyBot))
		return;
	CRebar* pRB = deck_lookup::FindRebar(pDeck, deck_names::kSpacerBar);
	if (pDeck->GetRebarCycleSuByJongBasePos(JONGBASEPOS_SLABLEFT) == 0 || pRB == nullptr)
		return;
	CDavaro child(pDomP);
	SetEnv(&child, front_rebar::kElemDim);

	// The shorter list sets the count, so that index i is valid in both when a spacer's top and
	// bottom are paired.
	const long B = static_cast<long>(std::min(xyTop.GetSize(), xyBot.GetSize()));
	auto segment = [&](const CDPoint& a, const CDPoint& b)
	{ return CTwinVector(CVector(a.x, a.y, 0.0), CVector(b.x, b.y, 0.0)); };
	CTwinVectorArray barLines, leaders;
	// The first third of the spacers, and at least the first one: a mark
	// over fewer than three spacers still ties one.
	const long nTied = std::max<long>(B / 3, B > 0 ? 1 : 0);
	// Negating x reverses the order, so the mirrored spacers are added from the last one back:
	// -3000, -2000, -1000 become 1000, 2000, 3000. The lines thus run from left to right either
	// way.
	if (bMirror)
		for (long i = nTied - 1; i >= 0; --i)
			barLines.Add(segment(front_rebar_marks::Mirrored(xyTop.GetAt(i), TRUE),
			                     front_rebar_marks::Mirrored(xyBot.GetAt(i), TRUE)));
	else
		for (long i = 0; i < nTied; ++i)
			barLines.Add(segment(xyTop.GetAt(i), xyBot.GetAt(i)));
	auto leader = [&](const CDPointArray& pts)
	{
		const CDPoint first = pts.GetAt(0);
		const CDPoint last = pts.GetAt(pts.GetSize() - 1);
		// The ends are swapped for the same reason: a guide from -5000 to 4000 becomes one from
		// -4000 to 5000, not from 5000 to -4000.
		leaders.Add(segment(front_rebar_marks::Mirrored(bMirror ? last : first, bMirror),
		                    front_rebar_marks::Mirrored(bMirror ? first : last, bMirror)));
	};
	leader(xyTop);
	leader(xyBot);

	CMarkDavaro mark(&child, Opt());
	mark.SetRebar(barLines, leaders);
	mark.m_sMark = pRB->m_sMark;
	mark.m_sDia = pRB->GetStringDia();
	mark.m_dHeight = front_rebar_marks::kSpacerMarkHeight * child.GetScaleDim();
	mark.m_dRatio = front_rebar_marks::kSpacerMarkRatio;
	mark.m_dSize1 = front_rebar_marks::kSpacerMarkSize1;
	mark.m_dSize2 = front_rebar_marks::kSpacerMarkSize2;
	mark.m_nFlag = front_rebar_marks::kSpacerMarkFlag;
	// Comes after the bars and settings are stored in mark, since it draws with them, and before
	// the append, because mark writes into child.
	mark.MarkRebar(1, 0, 0);
	*pDomP << child;
}
