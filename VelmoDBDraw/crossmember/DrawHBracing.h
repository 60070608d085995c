#pragma once
// The horizontal-bracing drawer, made on the stack with the data root: the
// members of a panel in plan as rolled sections between their gussets, the
// gusset plates with their dimension figure, the detail-type figure of the
// input step, and the scallops and rib figures of the gusset details.
//
// Every operation draws into a child of the caller's drawing and merges it
// at its end; an exception passing through leaves the caller's drawing as
// it was.  A null Bx, the last girder or a missing record draws nothing.
//
// Drawing a panel writes its member lengths into the bracing record at its
// Bx (length 1 for the first or only member, length 2 for the second), where
// the size labels and the archive read them.  CBracing::CalcMemberLengths
// gives the same values without drawing.  The document is not marked
// modified by it.
//
// Sources: DrawHBracingBeam.cpp (members), DrawHBracingGusset.cpp (gussets
// and the detail-type figure), DrawHBracingScallop.cpp (scallops and ribs).
//
// Scallops: DrawCompScallop draws no line on the right between the rib foot
// and its right corner arc; the compression cut is left open there, as the
// figure has always been drawn.  Nothing calls it yet.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>

class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;
class CHBracingGusset;

class CVelmoDrawHBracing : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// --- members (types: 1 inverted V, 2 V, 5 X, 6 slope left, 7 slope right)
	// The members of the panel that starts at the cross-member Bx pBx and runs
	// to the next girder, by the bracing type at pBx; bLabel asks for the size
	// label on the labelled length.  Under the upward member basis each member
	// is drawn whole; otherwise in three lengths: the bolted ends hidden (element 23) and
	// the middle length carrying the label.
	void DrawBeamOnBracingPos(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel);
	void DrawBeamTypeV(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel);
	void DrawBeamTypeVInv(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel);
	void DrawBeamTypeSLOPLEFT(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel);
	void DrawBeamTypeSLOPRIGHT(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel);
	// Both diagonals of an X panel, each whole or in three lengths as above;
	// their lengths are stored as length 1 and length 2.
	void DrawBeamTypeX(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel);
	// The meeting point of segments a1-a2 and b1-b2: 1 and the point in res
	// when it lies on both, else 0 with res unchanged.
	int GetXyMatchSegAndSegNoChangeRes(CDPoint a1, CDPoint a2, CDPoint b1, CDPoint b2, CDPoint& res);

	// --- gussets
	// The plates of the gusset at the gusset Bx (element 22) and, with bDims,
	// its dimension figure (bolt chain when a5 or a6 is set, symbolic labels
	// with bSymbolic).  The other switches change nothing.  Nothing for a
	// gusset real on neither side.
	void DrawHGussetOnHGussetBx(CDavaro* pDom, CPlateBasicIndex* pBx, int, long, int a5, int a6, int, int bDims, int,
	                            long, int bSymbolic);
	// The dimension figure of the gusset at pBx (element 40): beam-end
	// distances, the splice bolt chain once (bChain), the plate margins and
	// the plate lengths; bSymbolic writes "dis1", "sA", "sB@sC", "gW1", "W1"...
	void DimHGussetBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bChain, int bSymbolic);
	// The gussets of the girder of pBxFrom from pBxFrom to pBxTo; nothing on
	// a bridge that is not a plate-girder bridge.
	void DrawHGuessetBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo);
	// The gussets of every girder, straight into pDom.
	void SetHBracingSpJewonTotal(CDavaro* pDom);
	// A circle (element 40, colour 2) of dRadius round the nGusset-th gusset
	// of the girder.
	void DrawOutLineOfCurHGusset(CDavaro* pDom, CPlateGirderApp* pGir, long nGusset, double dRadius);
	// Draws nothing.
	void DrawHGussetPlateJewon(CDavaro* pDom, CHBracingGusset* pGu, CDPoint p, long n);
	// The detail-type figure of the input step round the nGusset-th gusset
	// of the girder, across every girder, turned so that the girders run
	// along x; a and b change nothing.  bDetail: only the chosen gusset is
	// dimensioned and the figure is cut to the circle of 1.5 x R round it.
	void DrawInputHBracingBySangseType(CDavaro* pDom, CPlateGirderApp* pGir, long nGusset, int a, int b, int bSymbolic,
	                                   int bDetail);

	// --- scallops and ribs (elevation, mm)
	// The cut-out round a tension rib of thickness t with its corners at
	// height d, widened by e on each side, on a base plate of slope f (g
	// divides t where the rib meets the plate); bRib draws the rib; bKeep 0
	// mirrors it about both axes.  Placed at (x, y).
	void DrawTensionScallop(CDavaro* pDom, double x, double y, double t, double d, double e, int bKeep, double f,
	                        double g, int bRib);
	void DrawCompScallop(CDavaro* pDom, double x, double y, double t, double d, int bRib, double e, int bKeep, double f,
	                     double g);
	// A scallop of width w round p2 between the lines from p1 and to p3.
	void DrawScallopWithThreePoint(CDavaro* pDom, CDPoint p1, CDPoint p2, CDPoint p3, double t, double w);
	// The scallop page's figure: a tension rib of t at x = 300 on its gusset.
	void DrawInputHBracingScallop(CDavaro* pDom, double t);
	void DimInputTensionRib(CDavaro* pDom, double t);
	void DimInputCompressionRib(CDavaro* pDom, double t);

private:
	void DrawMembers(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel, long nType);
};
