#pragma once
// The deck rebar drawer of a bridge on TU girders, made on the stack with
// the data root.  It draws one girder's binding concrete (구속콘크리트: the
// block that encases the girder's upper flange under the slab; the slab
// rests on it, it reaches S1 into the slab and the girder reaches S2 into
// it from the flange top down to its bottom) per call: the bars in plan
// with their rows, the face division line and the marks; the longitudinal
// and the cross section with their rows and marks; the trims of a sheet.
// The girder cross sections and the quantity picture call the section
// operations too.
//
// Every operation reads the model afresh, draws into a child built from the
// target (its scale and settings) and moves the child into the target with
// <<; the caller's element, text and dimension settings are unchanged.  The
// only data written is the girder's mark list in the TU deck data, which
// DrawMark empties and rebuilds for the drawing's scale (derived data).
//
// Sources by topic: DrawDBBaseRebarTU.cpp (the values read), …TUPlan.cpp
// (bars in plan, face division line), …TUSections.cpp, …TURows.cpp,
// …TUMarks.cpp, …TUTrims.cpp.
//
// Bad input draws nothing and changes nothing: a null target, a null data
// root or deck data, a girder index outside 0 .. 19 (the TU data's per-girder
// slots), a girder without a start or end Bx, a bridge that is not a TU
// bridge in a bar operation (the rows do not ask).  An index from 0 to 19
// beyond the bridge's girders reads the bridge's reference girder with the
// index's TU slots.  A spacing count E below 1 is read as 1 (project files
// can carry 0).  Names count girders from 1 ("G%d" with index + 1).

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

class CDavaro;
class CPlateBasicIndex;

class CDrawDBBaseRebarTU : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// ---- Plan (DrawDBBaseRebarTUPlan.cpp); element 10, TU bridges only.
	void DrawMainRebarTUAtPlan(CDavaro* pDom, long nG);
	// An end whose direction angle lies strictly between α and 180 - α draws
	// its single skew array; a chamfered end (≤ α or ≥ 180 - α) its second,
	// then its first chamfer array.
	void DrawSabogangRebarTUAtPlan(CDavaro* pDom, long nG);
	void DrawHunchRebarTUAtPlan(CDavaro* pDom, long nG);
	// E + 1 longitudinal bars across the width, cut back at a chamfered end
	// by the line square to the girder.
	void DrawBeryukRebarAtPlan(CDavaro* pDom, long nG);
	// The line between the upper-face and the lower-face half (element 36)
	// with its labels and arrows (element 53).  It runs along the bridge
	// alignment, from which the girder offsets are measured; girders on
	// more than one alignment draw nothing.
	void DrawUpDownLine(CDavaro* pDom, long nG, int bInput);

	// ---- Rows (DrawDBBaseRebarTURows.cpp); element 40.
	// The main-bar rows along line g (row 0 the groups, row 1 the total),
	// the face division line and, when bInput is 0 or the deck's mark switch
	// is on, the plan marks; then the width rows across both ends.
	void DimMainRebarTUAtPlan(CDavaro* pDom, long nG, int bInput);
	void DimSabogangRebarTUAtPlan(CDavaro* pDom, long nG, int nUnused);
	void DimBincConcRebarAtJong(CDavaro* pDom, long nG, int bInput);
	// bAnchorHaunch: anchors along the top and the right-hand row; bEndZone:
	// no web leader, end-zone mark records.
	void DimBincConcRebarAtCross(CDavaro* pDom, long nG, int bInput, int bAnchorHaunch, int bEndZone);

	// ---- Sections (DrawDBBaseRebarTUSections.cpp); element 10.
	// x the station on line g, y the elevation.  bNoSection leaves out the
	// section marks A and B.
	void DrawBincConcRebarAtJong(CDavaro* pDom, long nG, int bNoSection);
	// The cross section at pBx: x the lateral offset (girder centre at D),
	// y with the slab top over the girder at 0.  bAnchorHaunch adds the
	// anchors and, in the haunch zones, the haunch bars.
	void DrawBincConcRebarAtCross(CDavaro* pDom, CPlateBasicIndex* pBx, int bAnchorHaunch);

	// ---- Marks (DrawDBBaseRebarTUMarks.cpp); element 40.
	// Empties girder nG's mark list, rebuilds it for the scale of pDom and
	// draws the marks of kind 0 plan, 1 longitudinal section, 2 cross
	// section; another kind only empties the list.
	void DrawMark(CDavaro* pDom, long nG, long nKind, int bHaunch, int bEndZone);
	void DrawMarkPlan(CDavaro* pDom, long nG);
	void DrawMarkJong(CDavaro* pDom, long nG);
	void DrawMarkCross(CDavaro* pDom, long nG, int bHaunch, int bEndZone);

	// ---- Trims (DrawDBBaseRebarTUTrims.cpp), on the target itself.
	// nSide 1 removes what lies beyond the 35 % line toward the girder end;
	// -1 (and any value other than 1 and 0, passed as the side) what lies
	// before the 65 % line; 0 draws two break symbols and removes nothing.
	void DrawTrimLine(CDavaro* pDom, long nG, long nSide);
	// Cuts away the middle 35 % .. 65 % of the longitudinal drawing and
	// draws two break symbols (element 40).
	void DrawTrimLineJong(CDavaro* pDom, long nG);

	// The polar angle of a direction in degrees, 0 .. 360 (0 for a zero vector).
	static double GetAngleDegree(CDPoint v);
};
