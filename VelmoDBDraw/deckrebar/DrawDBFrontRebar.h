#pragma once
// The deck slab's reinforcement in the cross section ("front"): a cut across
// the bridge at one section kind of the slab.  The main bars run across the
// bridge and show as lines following the slab, the distribution bars run
// along it and show as dots, the spacer bars stand as short vertical lines
// between the two layers.  The class also draws the dimension rows of the
// cut, the slab detail over a haunched cross beam and the rebar marks.
//
// Section kinds: 0 end zone, 1 general zone, 2 start skew zone, 3 end skew
// zone, 4 interior support zone.  The Bx of a section always comes from the
// deck data (CRimvoData::GetBxBySection); the drawer never works it out.
// Coordinates are those of the bridge's cross section: x across the bridge
// (negative left of the road centre), y up, mm.
//
// Every operation builds a child drawing from the target, draws into it and
// appends it with <<; the target's own element, line type, text and
// dimension settings are the same afterwards.  A null target, a section
// outside 0 to 4 or a missing Bx draws nothing.  Nothing is reported: a
// missing list, shape or bar record leaves out that bar only.
//
// Sources by topic: DrawDBFrontRebar.cpp (bars), DrawDBFrontRebarDims.cpp
// (dimension rows), DrawDBFrontRebarSangse.cpp (cross-beam detail),
// DrawDBFrontRebarMarks.cpp (marks).

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

class CDavaro;
class CPlateBasicIndex;
class CRimvoData;
class CDararIzidurApp;
class CDelvoOptionStd;

class CDrawDBFrontRebar : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// ---- Bars.
	// Upper then lower main bars of the cycle in one child.  bJointThick and
	// bJoint are the previews' lap switches: the sheets pass 0, 0 (no lap
	// marks), the previews 1, 1 (thick lap marks alternating 15 above and
	// below, colour 7, width 20).  nOption is handed to the shape drawer and
	// changes nothing.
	void DrawMainRebar(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint, long nOption);
	void DrawMainRebarUp(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint, long nOption);
	// No lap marks in the general and support zones of a haunched slab.
	void DrawMainRebarLo(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint, long nOption);
	// Distribution-bar dots of both layers (22.5 inside the main bars), and
	// the bars of the stringer haunches in the general and support zones.
	void DrawBeryukRebar(CDavaro* pDomP, long nSection);
	// Spacer bars at every (distribution set count / 2)-th distribution bar
	// position, never the first or the last, solid and hidden alternating.
	void DrawMainRebarShear(CDavaro* pDomP, long nSection);
	// Stringer and outer-bracket details: nothing is drawn.
	long DrawSangseStringer(CDavaro* pDomP);
	void DrawSangseOutBracket(CDavaro* pDomP);

	// ---- Dimension rows (element 40).  dScale is a text scale: when it
	// differs from 1 and the operation's switch asks for it, the child's
	// text height becomes dScale times its current height.
	// Above the section: the upper distribution spacing, the slab width and,
	// by the two switches, the distribution ranges and the girder ranges.
	void DimMainRebarUp(CDavaro* pDomP, long nSection, double dScale, int bGirderRange, int bBeryukRange);
	// Below the section: the lower distribution spacing.
	void DimMainRebarLo(CDavaro* pDomP, long nSection, int bInput, double dScale);
	// Vertical chains at the slab edges.  With bInput 0 (the sheets, which
	// mirror the section afterwards) every text of the chain is turned by
	// 180 degrees.
	void DimMainRebarLeft(CDavaro* pDomP, long nSection, int bInput, double dScale);
	void DimMainRebarRigh(CDavaro* pDomP, long nSection, int bInput, double dScale);
	// Assembly rows of the cycle's main bars: the bars (bBarRows), the
	// laps and the total, upper and lower layer.  A layer without bars
	// gets no row.
	void DimMainRebarJolib(CDavaro* pDomP, long nSection, long nCycle, int bBarRows, double dScale);
	// The text-scale rule: dScale times the drawing's text height when
	// dScale differs from 1.
	void SetTextHeight(CDavaro* pDom, double dScale) const;

	// ---- The slab detail over a haunched cross beam: a cut along the bridge
	// through the first girder's first haunched cross beam, x = 0 at the
	// cross beam's middle, y = 0 at its upper flange top.  The haunch
	// heights m and o are read from that girder's haunch outline at the
	// cross beam (the vertical distances from the haunch feet, outline
	// points 3 and 6, up to the line through the haunch tops 4 and 5).
	// Nothing is drawn for a bridge of one girder or without such a cross
	// beam.
	void DrawSangseCrossBeam(CDavaro* pDomP);

	// ---- Marks (element 40).  bMirror negates every mark's x, for a section
	// the caller has mirrored about the y axis.
	void DrawMarkMainRebar(CDavaro* pDomP, long nSection, long nCycle, int bMirror);
	void DrawMarkBeryukRebar(CDavaro* pDomP, long nSection, int bMirror);
	void DrawMarkShearRebar(CDavaro* pDomP, long nSection, int bMirror);

	// The two haunch heights m, o of the cross-beam detail at the Bx of the
	// first girder (0, 0 without a bridge or Bx); public for the tests.
	void GetHunchHeightsAtCrossBeam(CPlateBasicIndex* pBx, double& dM, double& dO) const;

private:
	CRimvoData* Deck() const;
	CDararIzidurApp* Bridge() const;
	CDelvoOptionStd* Opt() const;
	void SetEnv(CDavaro* pDom, long nElement) const;
	void SetLType(CDavaro* pDom, long nType) const;
	// The common entry check: a target, a deck, a bridge and a section of 0
	// to 4.
	BOOL IsDrawable(CDavaro* pDomP, long nSection) const;
	// The section's own Bx once the entry check passes; null otherwise.
	CPlateBasicIndex* DrawableSectionBx(CDavaro* pDomP, long nSection) const;
	// The dimension layer on a child drawing, its text scaled by dScale when
	// bScaled.
	void SetDimEnv(CDavaro* pChild, bool bScaled, double dScale) const;
	void DrawMainRebarLayer(CDavaro* pDomP, long nSection, long nCycle, int bJointThick, int bJoint, long nOption,
	                        BOOL bUpper);
	// Spacer positions (merged, de-duplicated, sorted distribution-bar x,
	// every step-th kept but the first and the last) and their points on the
	// upper and lower guide lines; FALSE with step 0 or no position.
	BOOL GetShearRebarPoints(long nSection, CDPointArray& xyTop, CDPointArray& xyBot) const;
	void DimMainRebarSide(CDavaro* pDomP, long nSection, int bInput, double dScale, BOOL bLeft);
	void DimMainRebarJolibLayer(CDavaro* pDom, long nSection, long nCycle, int bBarRows, BOOL bUpper);
};
