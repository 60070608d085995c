#pragma once
// The road alignment's plan items as the plan sheets ask for them, drawn in
// the drawing's current style from the line's own plan operations.

#include <Trasso/LineInfo.h>

#include <algorithm>

namespace TrassoPlan
{
// The alignment line from dSta1 to dSta2 at the lateral distance dDis, with
// chords no longer than dStep along curves.
inline void DrawHoriAlignLine(const CLineInfo* pLine, CDavaro* pDom, double dSta1, double dSta2, double dDis,
                              double dStep)
{
	if (pLine && pDom)
		pLine->DrawLS(pDom, dSta1, dSta2, dDis, dStep > 0 ? dStep : 600.0);
}
// The IP polygon with the curves' point names and stations.
inline void DrawHoriAlignIPLine(const CLineInfo* pLine, CDavaro* pDom, double, double)
{
	if (pLine && pDom)
		pLine->DrawCoordinateIpLineAndStation(pDom);
}
// The IP names.
inline void DrawHoriAlignIPFactor(const CLineInfo* pLine, CDavaro* pDom, double, double)
{
	if (pLine && pDom)
		pLine->DrawIPText(pDom);
}
// The station chain between the two stations.
inline void DrawHoriAlignChain(const CLineInfo* pLine, CDavaro* pDom, double dSta1, double dSta2)
{
	if (pLine && pDom)
		pLine->DrawUnitChain(pDom, dSta1, dSta2);
}
} // namespace TrassoPlan
