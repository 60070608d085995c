#pragma once
// The section through a shop butt weld of two plate pieces: the plate ends,
// the groove with its root gap and root face, the hatched weld metal with
// its crowns, the taper of the thicker plate and the break marks, with the
// dimensions of the detail.  Single-V (V type), double-V for flanges (X type)
// and double-V with centred plates for webs (X type by web).
//
// The figure is drawn at twice the given size: every length passed to the
// drawing operations is doubled before use, and every number written on the
// figure is half the drawn length.  The dimension operations take the drawn
// (doubled) lengths.  The detail drawer of the girder sheets forwards its
// weld-detail operations here.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <Davaro/Davaro.h>

#include <memory>

class CVelmoDrawSebuFact : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// V or X by the thinner plate against the X-groove limit of the global
	// options (a minimum equal to the limit gives V).
	void AddFactDetail(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir, double dGap, double dRootFace,
	                   double dBackDepth, double dAngle, double dAngleBack, int bTaperCenter, int bBoxInside);
	// nIgnored is not read; bLetter writes "H" and "W" and leaves values out.
	void DrawFactDetail_VType(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir, double dGap,
	                          double dRootFace, double dAngle, int nIgnored, int bLetter, int bBoxInside);
	// A direction code other than 1 or -1 draws the web form.
	void DrawFactDetail_XType(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir, double dGap,
	                          double dRootFace, double dBackDepth, double dAngle, double dAngleBack, int bTaperCenter,
	                          int bBoxInside);
	// The back groove mirrors the front one about the plate's middle; the
	// back-groove depth and angle are not read.
	void DrawFactDetail_XTypeByWeb(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir, double dGap,
	                               double dRootFace, double dBackDepth, double dAngle, double dAngleBack,
	                               int bTaperCenter, int bBoxInside);

	// Dimension steps on a drawn detail; lengths as drawn (twice the true size).
	void DimFactDetail_VType(CDavaro* pDom, double t1, double t2, double dScale, long nDir, double g, double f,
	                         double dAngle, int nIgnored, int bLetter, int bBoxInside);
	void DimFactDetail_XType(CDavaro* pDom, double t1, double t2, double dScale, long nDir, double g, double f,
	                         double dBackDepth, double dAngle, double dAngleBack, int bTaperCenter, int bBoxInside);
	void DimFactDetail_XTypeByWeb(CDavaro* pDom, double t1, double t2, double dScale, long nDir, double g, double f,
	                              double dBackDepth, double dAngle, double dAngleBack, int bTaperCenter,
	                              int bBoxInside);

	// Rise over run of the taper at a thickness change, from the centre-line
	// girder's detail settings; 0.2 when either is 0.
	double GetFactTaperSlope() const;

	using CVelmoDataDrawer::m_pDataManage;

private:
	void SetElement(CDavaro* pDom, long nElement) const;
	// What a groove's dimension set starts from (defined with the sets).
	struct GrooveDims;
	GrooveDims StartGrooveDims(CDavaro* pDom, double t1, double t2) const;
	// A detail drawing at dScale in the outline element.
	std::unique_ptr<CDavaro> NewDetail(double dScale) const;
	// The X groove's crowns, upper from (-w, tn) to the taper start P over
	// the faces at g / 2 between b and h, lower of half-width wl at 0, in
	// the outline element; then their fill in the hatch element.
	void DrawXGrooveCrowns(CDavaro* d, double dHatch, double g, double b, double h, double w, double tn, double wl,
	                       const CDPoint& P) const;
};
