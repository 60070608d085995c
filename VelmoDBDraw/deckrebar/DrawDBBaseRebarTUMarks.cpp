// The TU deck drawer's rebar marks: the girder's mark list is rebuilt by
// the TU deck data, then every bar group is looked up by its name and
// marked; a name the data does not hold draws no mark.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTUValues.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseDraw/ConcSymbol.h>

#include <cmath>

namespace deck_tu_marks
{
using deck_tu_draw::TUName;
using deck_tu_draw::TUValues;

// The marks of one call: the shared child, the mark primitives and symbols.
struct MarkContext
{
	CDavaro* pTarget;
	CDavaro dom;
	CDrawDBBaseRebarPlan plan;
	CConcSymbol sym;
	// Bound, not copied: the TUValues must outlive the context. Since this member is declared
	// last, it is not yet bound while sym is built, which is why the constructor reads the options
	// from vals.pOpt and not from v.
	const TUValues& v;

	MarkContext(CDataManage* pDM, CDavaro* pDom, const TUValues& vals)
	    : pTarget(pDom), dom(pDom), plan(pDM), sym(vals.pOpt), v(vals)
	{
		deck_tu_draw::ApplyElement(v.pOpt, &dom, 40);
	}

	// Lookups by name; what is not found goes to the miss log.
	CDPointArray List(const char* fmt) const
	{
		const CString sName = TUName(fmt, v.nG);
		CDPointArray pts = v.pTU->GetArrMarkPosByNameTU(v.nG, sName);
		// An empty list is logged and still returned, so the callers decide: the turned marks,
		// Line and DroppedLine need pts[0] and stop on it, while Primitive and Point hand it on.
		if (pts.GetSize() == 0)
			deck_lookup::NoteMissedName("marks", sName);
		return pts;
	}
	CRebar* Bar(const char* fmt) const { return deck_lookup::FindRebarTU(v.pTU, TUName(fmt, v.nG)); }
	// The << moves the child's content out, so dom goes on empty and can gather the next group.
	// What is still in dom when the context ends never reaches the target; each Draw method
	// therefore closes with a Flush.
	void Flush() { *pTarget << dom; }

	// The mark line through the positions (also without the bar) and, with
	// the bar, the mark.  nSeg -2 stands for the last segment (n - 2).
	void Primitive(const char* listFmt, const char* barFmt, long nDir, BOOL bShift, double dLen, long nSeg,
	               BOOL bReverse)
	{
		CDPointArray pts = List(listFmt);
		plan.DrawRebarMarkLine(&dom, pts);
		if (CRebar* pBar = Bar(barFmt))
		{
			// Only -2 is translated: 5 positions give segment 3, the one from pts[3] to pts[4].
			// Other values, such as the -1 of many calls, pass unchanged. It is worked out here
			// because the caller does not know how many positions the list holds.
			const long seg = nSeg == -2 ? static_cast<long>(pts.GetSize()) - 2 : nSeg;
			plan.DrawRebarMark(&dom, pts, pBar->m_sMark, pBar->GetStringDia(), nDir, bShift, dLen, seg, bReverse);
		}
	}

	// A mark line from the first position, turned a quarter about it.
	void TurnedLine(const char* listFmt, const char* barFmt, bool bUpper, long nSide, double dLen)
	{
		const CDPointArray pts = List(listFmt);
		CRebar* pBar = Bar(barFmt);
		if (pBar == nullptr || pts.GetSize() < 1)
			return;
		// Rotate turns the whole drawing it is called on, so the mark gets a child of its own: in
		// the shared dom the marks waiting for a Flush would swing round with it. This child goes
		// straight to the target and needs no Flush.
		CDavaro c(pTarget);
		deck_tu_draw::ApplyElement(v.pOpt, &c, 40);
		if (bUpper)
			sym.RebarMarkLineUpper(&c, pts[0], pBar->m_sMark, pBar->GetStringDia(), nSide, dLen, 1, 0, CString(),
			                       CDPoint(0.0, 1.0), 0);
		else
			sym.RebarMarkLineLower(&c, pts[0], pBar->m_sMark, pBar->GetStringDia(), nSide, dLen, 1, 0, CString(),
			                       CDPoint(0.0, 1.0), 0);
		c.Rotate(pts[0], CDPoint(0.0, 1.0));
		*pTarget << c;
	}

	// A point mark over every position.
	void Point(const CDPointArray& pts, CRebar* pBar, long nSide, double dLen)
	{
		sym.RebarMarkPoint(&dom, pts, pBar->m_sMark, pBar->GetStringDia(), nSide, 0, dLen, CString());
	}

	// A point mark drawn apart and turned a quarter about the first position.
	void TurnedPoint(const CDPointArray& pts, CRebar* pBar, long nSide)
	{
		if (pts.GetSize() < 1)
			return;
		CDavaro c(pTarget);
		deck_tu_draw::ApplyElement(v.pOpt, &c, 40);
		sym.RebarMarkPoint(&c, pts, pBar->m_sMark, pBar->GetStringDia(), nSide, 0, 0.0, CString());
		c.Rotate(pts[0], CDPoint(0.0, 1.0));
		*pTarget << c;
	}

	// A lower mark standing a whole number of millimetres below the first
	// position: the haunch bar lies inside the binding concrete among the
	// bottom bars, so its mark is led that far down, clear of the concrete,
	// before the mark's own leader.
	void DroppedLine(const CDPointArray& pts, CRebar* pBar, int nDrop)
	{
		if (pts.GetSize() < 1)
			return;
		// nDrop is a length in the drawing's y: for Uc 50 DrawMarkCross passes 250, and a bar at y
		// -180 gets its mark at -430. With 0 the end falls on the position and no leader piece is
		// drawn.
		const CDPoint end(pts[0].x, pts[0].y - nDrop);
		if (nDrop > 0)
			dom.LineTo(pts[0], end);
		sym.RebarMarkLineLower(&dom, end, pBar->m_sMark, pBar->GetStringDia(), 0, 0.0, nDrop, 0, CString(),
		                       CDPoint(0.0, 1.0), 0);
	}

	// A mark line on the shared child from the first position.
	void Line(const CDPointArray& pts, CRebar* pBar, bool bUpper, long nSide, int n1)
	{
		if (pts.GetSize() < 1)
			return;
		if (bUpper)
			sym.RebarMarkLineUpper(&dom, pts[0], pBar->m_sMark, pBar->GetStringDia(), nSide, 0.0, n1, 0, CString(),
			                       CDPoint(0.0, 1.0), 0);
		else
			sym.RebarMarkLineLower(&dom, pts[0], pBar->m_sMark, pBar->GetStringDia(), nSide, 0.0, n1, 0, CString(),
			                       CDPoint(0.0, 1.0), 0);
	}
};
}  // namespace deck_tu_marks

void CDrawDBBaseRebarTU::DrawMark(CDavaro* pDom, long nG, long nKind, int bHaunch, int bEndZone)
{
	if (pDom == nullptr || m_pDataManage == nullptr || nG < 0 || nG >= deck_tu_draw::kMaxTUGirders)
		return;
	CRimvoDataTU* pTU = m_pDataManage->GetDeckDataTU();
	if (pTU == nullptr)
		return;
	// One list per girder serves the plan and both sections, and the Draw methods find positions
	// in it by name. Emptying it first keeps entries of an earlier kind or scale from being found;
	// the Make call must then come before its Draw call.
	pTU->m_arrMarkPos[nG].clear();
	const double s = pDom->GetScaleDim();
	switch (nKind)
	{
	case 0:
		pTU->MakeRebarMarkPosPlanTU(nG, s);
		DrawMarkPlan(pDom, nG);
		break;
	case 1:
		pTU->MakeRebarMarkPosJongTU(nG, s);
		DrawMarkJong(pDom, nG);
		break;
	case 2:
		pTU->MakeRebarMarkPosCrossTU(nG, s);
		DrawMarkCross(pDom, nG, bHaunch, bEndZone);
		break;
	default:
		break;
	}
}

// Reads the mark list as it stands and does not rebuild it, so it expects a MakeRebarMarkPosPlanTU
// for this girder and scale just before, as in DrawMark. Groups reach the target in the order
// written: each Flush empties dom, and the turned marks pass it by.
void CDrawDBBaseRebarTU::DrawMarkPlan(CDavaro* pDom, long nG)
{
	namespace N = deck_names;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	deck_tu_marks::MarkContext m(m_pDataManage, pDom, v);
	const double s = v.Spacing();
	// The chamfer of the bridge's reference girder decides the lists.
	const CPlateGirderApp* pRef = v.pBridge->GetGirder(-1);
	const double angS = GetAngleDegree(pRef ? pRef->GetAAA(OFF_STT_SLAB, 0.0) : v.vStt);
	const double angE = GetAngleDegree(pRef ? pRef->GetAAA(OFF_END_SLAB, 0.0) : v.vEnd);
	// With alpha 70 the limits are 70 and 110: 60 counts as low, 115 as high, and 90 as neither,
	// which takes the single list. Low and high both take the paired lists 1 and 2 and differ in
	// the side given to the stirrup marks.
	const bool startLow = deck_tu_draw::IsChamferLow(angS, v.alpha);
	const bool startHigh = deck_tu_draw::IsChamferHigh(angS, v.alpha);
	const bool endLow = deck_tu_draw::IsChamferLow(angE, v.alpha);
	const bool endHigh = deck_tu_draw::IsChamferHigh(angE, v.alpha);
	const bool bChamStt = startLow || startHigh;
	const bool bChamEnd = endLow || endHigh;

	// General stirrups.
	m.Primitive(N::kFmtTUMarkStrupDnStt, N::kFmtTUStrupGeneral, 5, 0, s / 2 + v.Sc + 600, -1, 1);
	// s / 2 + Sc is the distance from the middle of the outermost bar space to the concrete face.
	// With s 200 and Sc 50 the lower mark gets 150 + 600 = 750 and the upper one 150 + 200 = 350.
	m.Primitive(N::kFmtTUMarkStrupDnEnd, N::kFmtTUStrupGeneral, 5, 0, s / 2 + v.Sc + 600, -2, 0);
	m.Primitive(N::kFmtTUMarkStrupUpStt, N::kFmtTUStrupGeneral, 4, 0, s / 2 + v.Sc + 200, -1, 1);
	m.Primitive(N::kFmtTUMarkStrupUpEnd, N::kFmtTUStrupGeneral, 4, 0, s / 2 + v.Sc + 200, -2, 0);
	m.Flush();

	// End-zone stirrups: the start, then the end.
	if (!bChamStt)
		m.TurnedLine(N::kFmtTUBarStrupEndStt, N::kFmtTUBarStrupEndStt, true, 0, v.e + 200);
	else
	{
		// The two chamfer groups take opposite sides, and a high angle mirrors a low one: low
		// gives 0 and 1, high gives 1 and 0. At the girder's end the pair is reversed, so low
		// gives 1 and 0 there.
		m.TurnedLine(N::kFmtTUBarStrupEndStt1, N::kFmtTUBarStrupEndStt1, true, startLow ? 0 : 1, v.e + 200);
		m.TurnedLine(N::kFmtTUBarStrupEndStt2, N::kFmtTUBarStrupEndStt2, true, startLow ? 1 : 0, v.e + 200);
	}
	if (!bChamEnd)
		m.TurnedLine(N::kFmtTUBarStrupEndEnd, N::kFmtTUBarStrupEndEnd, false, 0, v.e + 500);
	else
	{
		m.TurnedLine(N::kFmtTUBarStrupEndEnd1, N::kFmtTUBarStrupEndEnd1, false, endLow ? 1 : 0, v.e + 600);
		m.TurnedLine(N::kFmtTUBarStrupEndEnd2, N::kFmtTUBarStrupEndEnd2, false, endLow ? 0 : 1, v.e + 600);
	}

	// Haunch bars.
	m.Primitive(N::kFmtTUBarHunchStt, N::kFmtTUBarHunchStt, 2, 0, 200, -1, 1);
	m.Flush();
	m.Primitive(N::kFmtTUBarHunchEnd, N::kFmtTUBarHunchEnd, 3, 1, 200, -1, 0);
	m.Flush();

	// Skew reinforcement, pairwise.
	if (!bChamStt)
		m.Primitive(N::kFmtTUMarkSkewStt, N::kFmtTUBarSkewStt, 2, 0, 200, -1, 1);
	else
	{
		m.Primitive(N::kFmtTUMarkSkewStt1, N::kFmtTUBarSkewStt1, 2, 0, 200, -1, 1);
		m.Primitive(N::kFmtTUMarkSkewStt2, N::kFmtTUBarSkewStt2, 2, 0, 400, -1, 1);
	}
	m.Flush();
	if (!bChamEnd)
		m.Primitive(N::kFmtTUMarkSkewEnd, N::kFmtTUBarSkewEnd, 3, 0, 200, -1, 0);
	else
	{
		m.Primitive(N::kFmtTUMarkSkewEnd1, N::kFmtTUBarSkewEnd1, 3, 0, 200, -1, 0);
		m.Primitive(N::kFmtTUMarkSkewEnd2, N::kFmtTUBarSkewEnd2, 3, 0, 400, -1, 0);
	}
	m.Flush();

	// Longitudinal and corner bars.
	m.Primitive(N::kFmtTUMarkBottomStt, N::kFmtTUBarBottom, 1, 0, s + v.Sc + 600, -1, 0);
	m.Primitive(N::kFmtTUMarkBottomEnd, N::kFmtTUBarBottom, 1, 0, s + v.Sc + 600, -1, 0);
	m.Flush();
	m.Primitive(N::kFmtTUMarkTopStt, N::kFmtTUBarTop, 0, 0, s + v.Sc + 200, -1, 0);
	m.Primitive(N::kFmtTUMarkTopEnd, N::kFmtTUBarTop, 0, 0, s + v.Sc + 200, -1, 0);
	m.Flush();
	// The lengths follow the bar's distance from the face: the outermost bar lies Sc inside it,
	// the next one s + Sc. With s 200 and Sc 50 the corner bar gets 250, the top bar 450 and the
	// bottom bar 850.
	m.Primitive(N::kFmtTUMarkCornerStt, N::kFmtTUBarCorner, 0, 0, v.Sc + 200, -1, 0);
	m.Primitive(N::kFmtTUMarkCornerEnd, N::kFmtTUBarCorner, 0, 0, v.Sc + 200, -1, 0);
	m.Flush();
}

void CDrawDBBaseRebarTU::DrawMarkJong(CDavaro* pDom, long nG)
{
	namespace N = deck_names;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	deck_tu_marks::MarkContext m(m_pDataManage, pDom, v);
	if (CRebar* pBar = m.Bar(N::kFmtTUStrupGeneral))
	{
		m.Point(m.List(N::kFmtTUMarkJongStrupStt), pBar, 1, v.Uc + 400);
		m.Point(m.List(N::kFmtTUMarkJongStrupEnd), pBar, 1, v.Uc + 400);
		m.Flush();
	}
	if (CRebar* pBar = m.Bar(N::kFmtTUBarHunchStt))
		m.Point(m.List(N::kFmtTUMarkJongHunchStt), pBar, 1, 0.0);
	if (CRebar* pBar = m.Bar(N::kFmtTUBarHunchEnd))
		m.Point(m.List(N::kFmtTUMarkJongHunchEnd), pBar, 1, 0.0);
	m.Flush();
	if (CRebar* pBar = m.Bar(N::kFmtTUBarSideGeneral))
	{
		m.Line(m.List(N::kFmtTUMarkJongSideGenStt), pBar, true, 0, 1);
		m.Line(m.List(N::kFmtTUMarkJongSideGenEnd), pBar, true, 0, 1);
		m.Flush();
	}
	if (CRebar* pBar = m.Bar(N::kFmtTUBarSideEnd))
	{
		m.TurnedPoint(m.List(N::kFmtTUMarkJongSideEndStt), pBar, 0);
		m.TurnedPoint(m.List(N::kFmtTUMarkJongSideEndEnd), pBar, 1);
	}
	// Uc plus a quarter of the height between the upper and lower bars, then 150 beyond. With h
	// 300 and both Dc and Uc 50 it is 200 * 0.25 + 50 + 150 = 250.
	const double La = (v.h - v.Dc - v.Uc) * 0.25 + v.Uc + 150.0;
	m.Primitive(N::kFmtTUMarkJongAnchorStt, N::kFmtTUBarAnchor, 4, 0, La, -1, 1);
	m.Primitive(N::kFmtTUMarkJongAnchorEnd, N::kFmtTUBarAnchor, 4, 0, La, -2, 0);
	m.Flush();
}

void CDrawDBBaseRebarTU::DrawMarkCross(CDavaro* pDom, long nG, int bHaunch, int bEndZone)
{
	namespace N = deck_names;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	deck_tu_marks::MarkContext m(m_pDataManage, pDom, v);
	CRebar* pStrup = m.Bar(N::kFmtTUStrupGeneral);
	CRebar* pStrupEnd = bEndZone != 0 ? m.Bar(N::kFmtTUStrupEnd) : nullptr;
	// The general stirrup's name also gives the position in an end zone; there the mark text
	// changes to the end bar's. The end mark needs both bars: without the end bar nothing is
	// drawn, and the general mark does not step in.
	const CDPointArray strups = m.List(N::kFmtTUStrupGeneral);
	if (pStrup != nullptr && bEndZone == 0)
		m.Line(strups, pStrup, false, 0, 1);
	if (bEndZone != 0 && pStrup != nullptr && pStrupEnd != nullptr)
		m.Line(strups, pStrupEnd, false, 0, 1);
	m.Flush();
	if (bHaunch != 0)
	{
		if (CRebar* pBar = m.Bar(N::kFmtTUBarHunchStt))
			m.DroppedLine(m.List(N::kFmtTUMarkCrossHunch), pBar, static_cast<int>(v.Uc + 200.0));
	}
	if (CRebar* pBar = m.Bar(N::kFmtTUBarTop))
		m.Point(m.List(N::kFmtTUBarTop), pBar, 0, v.Uc + 200.0);
	if (CRebar* pBar = m.Bar(N::kFmtTUBarBottom))
		m.Point(m.List(N::kFmtTUBarBottom), pBar, 1, v.Uc + 200.0);
	m.Flush();
	m.dom.SetDirection("TOP");
	if (CRebar* pBar = m.Bar(N::kFmtTUBarCorner))
		m.TurnedPoint(m.List(N::kFmtTUBarCorner), pBar, 1);
	m.dom.SetDirection("TOP");
	CRebar* pSideGen = m.Bar(N::kFmtTUBarSideGeneral);
	CRebar* pSideEnd = bEndZone != 0 ? m.Bar(N::kFmtTUBarSideEnd) : nullptr;
	// Same choice as for the stirrups: in an end zone the end bar is marked if the general bar
	// exists too, and a missing end bar gives no mark rather than the general one.
	CRebar* pSide = bEndZone != 0 ? (pSideGen != nullptr ? pSideEnd : nullptr) : pSideGen;
	if (pSide != nullptr)
		m.TurnedPoint(m.List(N::kFmtTUMarkCrossSide), pSide, 0);
	if (bHaunch != 0)
	{
		if (CRebar* pBar = m.Bar(N::kFmtTUBarAnchor))
			m.Line(m.List(N::kFmtTUBarAnchor), pBar, true, 1, 1);
	}
	m.Flush();
}
