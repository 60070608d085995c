#pragma once
// What of a drawn page lies past its border: each entity's extent against the
// border rectangle (the road's sheet check in the small).
#include <Davaro/DavaroBase.h>
#include <Davaro/DrawObject.h>

#include <DavaroGeo/DRect.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace sheet_border_check
{
struct PastBorder
{
	long nEntities = 0; // entities past the border
	double dWorst = 0;  // the farthest any of them reaches past it, drawing units
	std::string sFirst; // kind and extent of the first of them
};

// Entities of dom reaching more than dTol past rtBorder (a drawing extent:
// top least y, bottom greatest y).
inline PastBorder EntitiesPast(const CDavaroBase& dom, const CDRect& rtBorder, double dTol)
{
	PastBorder out;
	for (CDrawObject* p : dom.GetObjectList(-1))
	{
		CDavaroExtent e;
		p->AddExtent(e, &dom);
		if (e.bEmpty)
			continue;
		const double d = std::max({rtBorder.left - e.x1, rtBorder.top - e.y1, e.x2 - rtBorder.right,
		                           e.y2 - rtBorder.bottom});
		if (d <= dTol)
			continue;
		if (out.nEntities++ == 0)
		{
			std::ostringstream s;
			s << "kind " << p->GetEttKind() << " [" << e.x1 << ", " << e.y1 << ", " << e.x2 << ", " << e.y2 << "]";
			out.sFirst = s.str();
		}
		out.dWorst = std::max(out.dWorst, d);
	}
	return out;
}

// TRUE when rtInner lies inside rtOuter give or take dTol.
inline bool Inside(const CDRect& rtInner, const CDRect& rtOuter, double dTol)
{
	return rtInner.left >= rtOuter.left - dTol && rtInner.right <= rtOuter.right + dTol &&
	       rtInner.top >= rtOuter.top - dTol && rtInner.bottom <= rtOuter.bottom + dTol;
}
} // namespace sheet_border_check
