#pragma once
// What of a drawn page lies past its border: each entity's extent against the
// border rectangle (the road's sheet check in the small).
#include <Davaro/DavaroBase.h>
#include <Davaro/DrawObject.h>
#include <Drovan/OutMovePoint.h>

#include <DavaroGeo/DRect.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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

// The pairs of a page's registered parts whose extents lie over each other
// by more than dTol in both directions, as "id name / id name" texts.
inline std::vector<std::string> OverlappingParts(const COutMovePoint& move, double dTol)
{
	std::vector<std::string> out;
	const std::vector<OUT_MOVE_PART>& parts = move.GetParts();
	for (size_t i = 0; i < parts.size(); ++i)
		for (size_t j = i + 1; j < parts.size(); ++j)
		{
			const CDRect& a = parts[i].m_rtExt;
			const CDRect& b = parts[j].m_rtExt;
			if (std::min(a.right, b.right) - std::max(a.left, b.left) <= dTol ||
			    std::min(a.bottom, b.bottom) - std::max(a.top, b.top) <= dTol)
				continue;
			std::ostringstream s;
			s << parts[i].m_nID << " " << (LPCTSTR)parts[i].m_sName << " / " << parts[j].m_nID << " "
			  << (LPCTSTR)parts[j].m_sName;
			out.push_back(s.str());
		}
	return out;
}
} // namespace sheet_border_check
