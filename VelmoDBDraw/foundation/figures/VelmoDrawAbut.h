#pragma once
// The explanatory figure of the support-dimension step: the section of an
// abutment, or the front and side views of a pier, drawn from the
// support's dimension record with every input dimension written under its
// input name ("T1", "H5", "B2" ...) and only the dependent ones as numbers.
// The figure is a sketch whose proportions follow the entered values.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <Davaro/Davaro.h>

class CPierInfo;

class CVelmoDrawAbut : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// Support nJijum (0 the first): the abutment section where the bridge
	// has an abutment, else the pier views.  The target is given the style
	// of the scale line (element 2) and keeps it after the call.
	void DrawAbutOrPier(CDavaro* pDom, long nJijum);
	// Origin at the lower left corner of the lean concrete (mm).
	void DrawAbut(CDavaro* pDom, CPierInfo* pInfo);
	// The front view at the origin, the side view 20000 to the right.
	void DrawPier(CDavaro* pDom, CPierInfo* pInfo);
};
