#pragma once
// The drawer of the remaining small details: the slab anchor (the bent bar
// welded on the top flange that ties the girder to the deck slab) in front
// view and plan, the same bar on the flange of a cross beam or of a
// vertical bracing, and the hatched filler plates of bolted splices.  It
// keeps nothing between calls: each operation draws into a child drawing
// made from the target and moves it into the target, whose own settings
// stay as they were.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <Davaro/Davaro.h>

#include <cstdint>

class CPlateBasicIndex;
class CPlatePieceObject;

class CVelmoDrawEtc : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// ---- slab anchor (sizes of the centre-line girder's detail settings) ---
	// The preview of the shear-connector step: the front view with its
	// dimensions and centre line turned by the anchor angle, the plan below.
	void DrawInputSlabAnchor(CDavaro* pDom);
	void DrawSlabAnchorFront(CDavaro* pDom);
	void DimSlabAnchorFront(CDavaro* pDom);
	void DrawSlabAnchorPlan(CDavaro* pDom);
	void DimSlabAnchorPlan(CDavaro* pDom);

	// ---- anchor bars on cross members (sizes of the Bx's own girder) -------
	// dDia: the bar diameter; dScale: the dimension scale of the sheet.
	void AddAnchorBarDetailCrBeam(CDavaro* pDom, CPlateBasicIndex* pBx, double dScale, double dDia);
	void AddAnchorBarDetailVBracing(CDavaro* pDom, CPlateBasicIndex* pBx, double dScale, double dDia);
	// x and y are not used: the views stand on the origin.
	void DrawAnchorBarDetailSide(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, double dScale, double dDia);
	void DrawAnchorBarDetailPlan(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, double dScale, double dDia);

	// ---- filler plate of a bolted splice --------------------------------------
	// The filler piece's current outline must be the closed quadrilateral
	// p0..p4 (p4 = p0).  Without bForce the plate named by dwPlate must
	// change its thickness at the splice; the half on the thicker side is
	// then drawn.
	void DrawFillerSpliceRect(CDavaro* pDom, CPlateBasicIndex* pBx, uint64_t dwPlate, CPlatePieceObject* pFiller,
	                          BOOL bForce);

private:
	void AddAnchorBarDetail(CDavaro* pDom, CPlateBasicIndex* pBx, double dScale, double dDia, BOOL bCrossBeam);
};
