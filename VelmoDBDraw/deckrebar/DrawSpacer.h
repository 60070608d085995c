#pragma once
// The spacer bar of the deck slab (the bent bar that holds the upper mat at
// its height), drawn from the deck data's spacer record: a front view, a
// plan view, their dimensions and mark, and a placement plan of one square
// of the mesh.
//
// Shape: a top bar B + 2A long on two legs whose feet stand B apart; each
// leg rises C and leans out by A; each foot ends in a hook D long (front
// view: at 125 degrees from the left foot, at 315 degrees from the right).
// The placement mesh is spaced half the main-bar spacing across (sx) and the
// distribution-bar spacing along (sy), with the record's main-bar and
// distribution-bar set counts nx and ny.
//
// Every operation draws into a child drawing of the target and appends it;
// a null target draws nothing.  Without a deck bar named "간격재" only the
// mark is missing.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

class CDavaro;
class CSpacer;

class CDrawSpacer : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// Front view with the feet at (0, 0) and (B, 0).
	void DrawFrontRebar(CDavaro* pDomP);
	// With bInput the segments carry the letters A, B, A and the leg
	// dimension is vertical with C; without it the leg dimension lies along
	// the leaning right leg.
	void DimFrontRebar(CDavaro* pDomP, BOOL bInput);
	// Plan view: the top bar from (-A, 0) to (A + B, 0) and the two feet.
	void DrawPlanRebar(CDavaro* pDomP);
	void DimPlanRebar(CDavaro* pDomP, BOOL bInput);
	// The mark at the middle of the left leg.
	void MarkRebar(CDavaro* pDomP);
	// Mesh, spacers and dimensions of one square of the mesh.
	void DrawPlaceRebar(CDavaro* pDomP);
	// nx + 2 vertical and ny + 2 horizontal lines reaching 100 past the mesh.
	void DrawGridRebar(CDavaro* pDomP);
	// One spacer standing along y at the point.
	void DrawPlanRebarEx(CDavaro* pDomP, CDPoint xy);
	// The four corners of the spacer rectangle, and its centre when a
	// square holds more than one spacer.
	CDPointArray GetPosPlanSpacer();
	void DimPlaceRebar(CDavaro* pDomP);

private:
	const CSpacer* Spacer() const;
	void SetEnv(CDavaro* pDom, long nElement) const;
	double GetSpaceX() const;
	double GetSpaceY() const;
};
