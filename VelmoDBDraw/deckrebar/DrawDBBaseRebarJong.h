#pragma once
// The deck slab reinforcement in the longitudinal section: a cut along the
// bridge at one longitudinal base position (0 slab centre, 1 left edge, 2
// right edge, 3 and 4 the further positions of the deck data, 5 over the end
// cross beams).  Section coordinates: x along the slab from the slab start
// (x = 0) to the total slab length of the position, y up with 0 at the slab
// top, mm.
//
// Every operation draws into a child drawing made from the target (which
// copies its scale and settings), selects its element styles on the child
// and appends the child to the target at the end; the target's element,
// line type, text and dimension settings are unchanged afterwards.  A null
// target, a position outside 0 to 5, a span outside the bridge's spans or
// a missing deck draws nothing.  The drawer reads the deck and the bridge
// and never changes them.
//
// Sources: DrawDBBaseRebarJong.cpp (section, bars, dots, spacers),
// DrawDBBaseRebarJongDims.cpp (dimension rows), DrawDBBaseRebarJongMarks.cpp
// (rebar marks).

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <vector>

class CDavaro;
class CDararIzidurApp;
class CDelvoOptionStd;
class CRimvoData;
class CRimvoBridge;
struct _REBAR_SHAPE;

class CDrawDBBaseRebarJong : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// ---- section and bars ---------------------------------------------
	// The slab outline, the upper and the lower distribution bars of the
	// cycle in one child.  bInput 1 (the input previews) draws the lap marks
	// as thick polylines alternating +15 and -15, 0 (the sheets) as plain
	// lines 15 above the bars.
	void DrawBeryukRebarAtJong(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput);
	// Element 4: the slab outline and the expansion-joint block-outs;
	// element 22: the support marks under the slab, one block per support
	// named after the support.  Positions 3 to 5 measure the supports on the
	// alignment itself (offset 0).
	void DrawJDanSlab(CDavaro* pDom, long nJongBasePos);
	// Element 10: the bar polylines; the upper lap marks on element 11, the
	// lower ones on element 10.  Without shapes an empty child is appended.
	void DrawBeryukRebarUp(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput);
	void DrawBeryukRebarDn(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput);
	// Element 10: the transverse bars cut by the section as dots ("CSBSEC1"
	// 11.25 above an upper bar, below a lower one).
	void DrawMainRebarAtJong(CDavaro* pDom, long nJongBasePos);
	// Element 16: the spacers at every (set count / 2)-th upper main bar,
	// solid and line type 9 alternating; a set count below 2 draws nothing.
	void DrawShearRebarAtJong(CDavaro* pDom, long nJongBasePos);

	// ---- dimension rows (element 40) ------------------------------------
	// The spacing row of the main bars along the upper (bUpper 1) or lower
	// face: "count@spacing" texts, the spacing alone for a count of 1.
	void DimMainRebarAtJong(CDavaro* pDom, long nJongBasePos, int bUpper);
	// The vertical chain at the slab start (bStt 1) or end: covers,
	// block-out and slab depth (nTypeDepth 0), or slab and pavement depth
	// (1, with the top row and the notes at the slab start).
	void DimMainRebarAtJongSd(CDavaro* pDom, long nJongBasePos, int bStt, int nTypeDepth, int bNote, int bTopRow);
	// The distribution-bar rows of the cycle: the upper rows, then the lower.
	// bCycleRow adds the bar-length rows ("U1-1", "D1-1", ...); a text scale
	// other than 1 scales the upper rows' texts (the lower rows' only with
	// the cycle rows).
	void DimBeryukRebarAtJong(CDavaro* pDom, long nJongBasePos, long nCycle, int bCycleRow, double dTextScale);
	void DimBeryukRebarAtJongUp(CDavaro* pDom, long nJongBasePos, long nCycle, int bCycleRow, double dTextScale);
	void DimBeryukRebarAtJongDn(CDavaro* pDom, long nJongBasePos, long nCycle, int bCycleRow, double dTextScale);
	// Kept for the callers; draws nothing.
	void DimBeryukRebarAtJongVariable(CDavaro* pDom, long nJongBasePos, int bUpper, double dTextScale);

	// ---- rebar marks (element 40) ---------------------------------------
	// The marks of the main-bar dots of span nJigan (from 0): leaders from
	// up to three dots of one bar, 22.5 beyond the dots.
	void DrawMarkMainRebarAtJong(CDavaro* pDom, long nJigan, long nJongBasePos);
	// Every distribution bar of the cycle along the whole slab.
	void DrawMarkBeryukRebarAtJongTotal(CDavaro* pDom, long nCycle, long nJongBasePos);
	// The distribution bars lying in span nJigan.
	void DrawMarkBeryukRebarAtJong(CDavaro* pDom, long nCycle, long nJigan, long nJongBasePos);
	// The spacers of span nJigan ("간격재").
	void DrawMarkShearRebar(CDavaro* pDom, long nJigan, long nJongBasePos);

	// The side letter of the distribution-bar names: "L", "R" or "" by
	// position for the whole-slab (bTotal) or the per-span marks.  A bar
	// missing under the lettered name is looked up under the plain one.
	static CString GetSideLetter(long nJongBasePos, BOOL bTotal);
	// The leader points of a main-bar mark group: at most three points,
	// every nStep-th from the start, each moved by dy.  The middle rule
	// starts at the middle of the sorted points, the end rule at nStart; the
	// span rule keeps the points strictly inside (xs, xe) and takes every
	// second from 5/11 of their number on.
	static CDPointArray SelectMarkMiddle(CDPointArray pts, BOOL bAscending, long nStep, double dy);
	static CDPointArray SelectMarkFrom(CDPointArray pts, BOOL bAscending, long nStart, long nStep, double dy);
	static CDPointArray SelectMarkInSpan(CDPointArray pts, double xs, double xe, double dy);

protected:
	CRimvoData* GetDeck() const;
	CDararIzidurApp* GetBridge() const;
	CRimvoBridge* GetLink() const;
	CDelvoOptionStd* GetOpt() const;
	// The deck, bridge and link are there and the position is 0 to 5.
	BOOL IsReady(CDavaro* pDom, long nJongBasePos) const;
	// Ready, nJigan is one of the deck's spans and the deck has bar records.
	BOOL IsSpanReady(CDavaro* pDom, long nJigan, long nJongBasePos) const;
	void SetEnv(CDavaro* pDom, long nElement) const;
	// Block-out depth below the slab top at the slab start (bStt) or end.
	double GetDepthBlockOut(BOOL bStt) const;
	// The lateral offset of the cut from the alignment at the slab start,
	// on which the supports are measured (0 for positions 3 to 5).
	double GetCutOffset(long nJongBasePos) const;
	// x of support nJijum along the cut, from the slab start; FALSE when
	// the support has no Bx.
	BOOL GetSupportXAtJong(long nJongBasePos, long nJijum, double& x) const;
	// The upper main bars as (x, -top cover) and the lower ones on the lower
	// guide line, of the zone kind.
	CDPointArray GetUpperMainPoints(long nJongBasePos, long nKind) const;
	CDPointArray GetLowerMainPoints(long nJongBasePos, long nKind) const;
	// The distribution bars of the upper (bUpper) or lower layer with their
	// lap marks.
	void DrawBeryukRebarLayer(CDavaro* pDom, long nJongBasePos, long nCycle, int bInput, BOOL bUpper);
	// The bar ends that carry lap marks, in bar order: the last end of the
	// first lapping bar, the first of the last one (on the lower layer
	// without an end taper its last as well), both of every bar between.
	CDPointArray GetBeryukLapEnds(const std::vector<_REBAR_SHAPE>& shapes, long nJongBasePos, long nCycle,
	                              BOOL bUpper) const;
};
