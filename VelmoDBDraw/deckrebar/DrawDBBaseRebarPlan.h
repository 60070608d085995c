#pragma once
// The deck rebar plan drawer: built on the caller's stack with the data
// root, it draws the bars, zones, laps, marks and haunch bars of the deck
// plan of one span or face half per call.  It keeps nothing but the data
// root; every operation builds its own child drawing from the target and
// appends it with <<.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>
#include <mfc/Collections.h>

#include <vector>

class CPlateBasicIndex;
class CVectorArray;
struct _REBAR_PLAN;

class CDrawDBBaseRebarPlan : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	CDataManage* GetDataManage() const { return m_pDataManage; }

	// ---- mark primitives ---------------------------------------------------------
	// Every rebar mark of the deck drawings: a mark line over the bars of a
	// group and a leader from it to the mark symbol ("CSBNUM1" for a mark of
	// at most 3 characters, counted as stored texts count them, a Korean
	// character 2; "CSNUM1-KCFIT" for a longer one) with "RB_NO" = mark and
	// "RB_DIA" = diameter text, inserted at the dimension scale.  Each call
	// draws into a child of pDom in pDom's current style and appends it.
	// Points are taken by value; fewer than 2 draw nothing.  A segment index
	// k names the segment from point k to k + 1 (-1 is segment 0); an index
	// without point k + 1 draws nothing.

	// Count ticks (direction (1, 0)) at every point and the polyline through them.
	void DrawRebarMarkLine(CDavaro* pDom, CDPointArray xyArr);
	// Leader by the direction code (0 to 7): 0, 1, 2 straight on from the
	// last point, 3 straight on from the first, 4 right of segment k, 5, 6,
	// 7 left of it (the whole mark turns with the bar); d the leader length;
	// bShift moves the symbol Always(20) back along the leader for codes 0,
	// 1, 4, 5 (codes 2 and 6 always, 3 and 7 never); bReverse reverses the
	// points first.  Other codes append an empty child.
	void DrawRebarMark(CDavaro* pDom, CDPointArray xyArr, CString sMark, CString sDia, long nDir, BOOL bShift,
	                   double dLenLeader, long nSeg, BOOL bReverse);
	// DrawRebarMark with the anchor of codes 4 to 7 on the chord of the
	// points where the perpendicular through the middle of guide segment k
	// meets it (extended as needed; the guide midpoint when parallel).
	// Segment k must exist in the guide; the mark turns by segment k of
	// the points, or by their last segment where they have fewer.
	void DrawRebarMark2(CDavaro* pDom, CDPointArray xyArr, CDPointArray xyGuide, CString sMark, CString sDia,
	                    long nDir, BOOL bShift, double dLenLeader, long nSeg, BOOL bReverse);
	// Leader unturned (0 along the last segment, 1 straight down, 6 and 7
	// back along and along vAng from the middle of segment k, k used only
	// from 2), the symbol alone turned by vAng about the leader end.
	void DrawRebarMarkByAngle(CDavaro* pDom, CDPointArray xyArr, CString sMark, CString sDia, CDPoint vAng,
	                          long nDir, double dLenLeader, long nSeg, BOOL bReverse);

	// ---- The plan itself.  Sources by topic: DrawDBBaseRebarPlanBars.cpp
	// (bars, support lines), ...Zones.cpp (break lines, bubbles),
	// ...Marks.cpp (main-bar marks), ...MarksBeryuk.cpp (distribution and
	// detail marks), ...Haunch.cpp (cross-beam haunch bars), ...Joints.cpp
	// (laps, stud reinforcement).  Missing data (no bridge or deck data, a
	// null Bx, a missing list or bar record, an index out of range) draws
	// nothing and reports nothing; bar lines take the element the caller
	// set on the drawing.

	// ---- Bars in plan.  nPos -1 / +1 the two halves of a divided slab, 0
	// the undivided one.
	// 1 when at least one (bBoth 0) or both points lie before the support
	// line of the Bx (the slab-end joint line at the first and last
	// support); a point on the line is not before it.
	int IsLeftOfJijumLine(CPlateBasicIndex* pBx, CDPoint p1, CDPoint p2, int bBoth);
	// Removes what lies before (bLeft) or after the support line of the Bx.
	void TrimByJijumBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	void DrawMainRebar(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper, long nPos,
	                   int bAll, int bJoint);
	void DrawMainRebarUnderSinchuk(CDavaro* pDom, int bStt, long nPos, int bAll);
	void DrawMainRebarAtSkew(CDavaro* pDom, int bUpper, long nPos, int bStt, int bEnd, int bAll);
	void DrawSabogangRebar(CDavaro* pDom, int bUpper, long nPos, int bStt, int bEnd, int nUnused);
	// 1 when a bar from station a to b under the expansion joint shows in a
	// Draw zone.
	int IsInDrawPostion(double dStaStt, double dStaEnd);
	void DrawBeryukRebarOnCenter(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper,
	                             long nPos);
	void DrawBeryukRebarOnJijum(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper,
	                            long nPos);
	void DrawBeryukRebarUnderSinchuk(CDavaro* pDom, int bStt, long nPos);
	void DrawSangseUnderSinchuk(CDavaro* pDom, int bStt, long nPos);

	// ---- Laps and stud reinforcement.
	// Lap brackets of the list's bars between the two supports: bInOrder
	// pairs the lap points as found, 0 pairs them per level after sorting
	// by x.  Laps form only between bars of one level, so each bar is
	// compared with the bars of its own level alone (in list order), which
	// finds the same laps as comparing every bar with every other.
	void DrawJoint(CDavaro* pDom, std::vector<_REBAR_PLAN>* pList, CPlateBasicIndex* pBxStt,
	               CPlateBasicIndex* pBxEnd, int bInOrder);
	void DrawStudBogangRebarByJigan(CDavaro* pDom, long nJigan);
	void DrawStudBogangRebarAtDanbu(CDavaro* pDom, long nG, int bSide, int bStt);
	void DrawStudBogangRebarAtCenJijum(CDavaro* pDom, long nG, int bSide, long nJigan, int bStt);

	// ---- Zones and detail bubbles.
	// Break lines at the zone boundaries and the detail bubbles inside the
	// range (null Bxs: the whole bridge).  The entity arrays receive CObArc*
	// that live in pDom after the call: valid while pDom holds them; the
	// caller must skip nulls (a clipped bubble whose circle misses its line
	// keeps its index with a null entry, so each entity array stays aligned
	// with its partner array) and must delete none of pDom's entities while
	// it uses them.
	void DrawTrimLine(CDavaro* pDom, CPtrArray& arrCut, CPtrArray& arrCut2, CPtrArray& arrCircleCB,
	                  CPtrArray& arrCircleST, CPtrArray& arrCircleOBK, CPtrArray& arrArcSinchuk,
	                  CPtrArray& arrArcCant, CDPointArray& ptsCB, CDPointArray& ptsST, CDPointArray& ptsOBK,
	                  CVectorArray& vecSinchuk, CVectorArray& vecCant, CPlateBasicIndex* pBxStt,
	                  CPlateBasicIndex* pBxEnd);
	void RemoveByLineFence(CDavaro* pDom, long nZone);
	void DrawSangseStudBagang(CDavaro* pDom, long nJigan);

	// ---- Marks of one span.  They first rebuild the deck's mark lists of
	// the span for the drawing's scale (derived data).
	void DrawMark(CDavaro* pDom, long nJigan);
	void DrawMarkMainDiv(CDavaro* pDom, long nJigan, int bUpper);
	void DrawMarkMainNoDiv(CDavaro* pDom, long nJigan, int bUpper);
	void DrawMarkMainLowerEtc(CDavaro* pDom, long nJigan);
	void DrawMarkMainSkew(CDavaro* pDom, long nJigan, int bUpper);
	void DrawMarkSangseDanbu(CDavaro* pDom, long nJigan);
	void DrawMarkSangseCant(CDavaro* pDom, long nJigan);
	void DrawMarkBeryuk(CDavaro* pDom, long nJigan);
	void DrawMarkCB_ST_OBK(CDavaro* pDom, long nJigan);

	// ---- Cross-beam haunch bars.  nPos -1 the lower-station half, +1 the
	// higher, 0 both.
	void DrawBogangRebarAtCrossBeamBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nPos, int bDetail);
	void DrawBogangRebarAtCrossBeam(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DimBogangRebarAtCrossBeamBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nUnused, int bDetail);
	// Stringers and outer brackets carry no haunch bars: these draw nothing.
	void DrawBogangRebarAtStringerBx(CDavaro*, CPlateBasicIndex*, long, int) {}
	void DrawBogangRebarAtStringer(CDavaro*, long, long, int) {}
	void DimBogangRebarAtStringer(CDavaro*, long, long, int) {}
	void DimBogangRebarAtOutBracketBx(CDavaro*, CPlateBasicIndex*, int, long, int) {}
	void DrawBogangRebarAtOutBrk(CDavaro*, CPlateBasicIndex*, CPlateBasicIndex*) {}
	void DrawBogangRebarAtOutBrkBx(CDavaro*, CPlateBasicIndex*, int, long, int) {}
};
