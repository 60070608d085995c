// Rebar cycles and lap joints of the deck drawing base, cut at the cutting
// line or clipped to a rectangle, and the bend-radius mark.
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"

#include <DavaroGeo/LineIntersect.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseConc/RebarPlacing.h>
#include <common/geometry/Tangent.h>
#include <common/text/Rounding.h>

#include <cmath>

namespace DrawDBDeckCycleLocal
{
constexpr double kPiCycle = 3.14159265358979323846;

// A rectangle with four zero sides means no limit. ClipToRect relies on this to leave the segments
// whole.
BOOL IsRectSet(const CDRect& r) { return r.left != 0.0 || r.top != 0.0 || r.right != 0.0 || r.bottom != 0.0; }

// The rectangle's four sides as a closed area.
void RectArea(const CDRect& r, CTwinVectorArray& tvArea)
{
	tvArea.RemoveAll();
	// The corners run bottom left, bottom right, top right, top left, and the last side returns to
	// the first corner, so the area is closed.
	const CDPoint a(r.left, r.bottom), b(r.right, r.bottom), c(r.right, r.top), d(r.left, r.top);
	tvArea.Add(CTwinVector(CVector(a), CVector(b)));
	tvArea.Add(CTwinVector(CVector(b), CVector(c)));
	tvArea.Add(CTwinVector(CVector(c), CVector(d)));
	tvArea.Add(CTwinVector(CVector(d), CVector(a)));
}

void ClipToRect(CTwinVectorArray& tvArr, const CDRect& rect)
{
	if (!IsRectSet(rect))
		return;
	CTwinVectorArray tvArea;
	RectArea(rect, tvArea);
	CRebarPlacing().GetTvArrayByCrossVectorArrayArea(tvArr, tvArea, 1);
}
} // namespace DrawDBDeckCycleLocal

using namespace DrawDBDeckCycleLocal;

// Draws one cycle after clipping it to the rectangle and then cutting it at the vertical cutting
// line. nCut of -1 or 1 picks the side, and other values leave it uncut. Cycles of practically no
// length are skipped.
void CDrawDBDeck::DrawRebarInfoCycle(CDavaro* pDom, CRebarInfoCycle* pRC, long nCut, CDRect rectLimit)
{
	if (!pDom || !pRC || CompareDouble(pRC->GetLength(0), 0.0, _T("="), 1e-5))
		return;
	CTwinVectorArray tvArr;
	pRC->GetTvArray(tvArr);
	ClipToRect(tvArr, rectLimit);
	if ((nCut == -1 || nCut == 1) && tvArr.GetSize() > 0)
	{
		// The height range is taken from the segments left after clipping, starting at a real
		// point so that y = 0 doesn't slip in.
		double dBottom = tvArr.GetAt(0).m_v1.y, dTop = dBottom;
		for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
		{
			const CTwinVector& tv = tvArr.GetAt(i);
			dBottom = std::min({dBottom, tv.m_v1.y, tv.m_v2.y});
			dTop = std::max({dTop, tv.m_v1.y, tv.m_v2.y});
		}
		const double s0 = GetStaCuttingOrg();
		// The cutting line reaches 100 beyond the segments at both ends. A level bar at y = 50 has
		// no height of its own and is still crossed by a line from -50 to 150.
		CRebarPlacing().TrimVectorArrayByLine(tvArr, CDPoint(s0, dBottom - 100), CDPoint(s0, dTop + 100),
		                                      nCut == -1 ? 0 : 1, 1, 0);
	}
	DrawTvArray(pDom, tvArr, 0, 0, 0);
}

void CDrawDBDeck::DrawRebarInfoCycleArray(CDavaro* pDom, CRebarInfoCycleArray* pArrRC, long nCut, CDRect rectLimit)
{
	if (!pArrRC)
		return;
	for (INT_PTR i = 0; i < pArrRC->GetSize(); ++i)
		if (pArrRC->GetAt(i))
			DrawRebarInfoCycle(pDom, pArrRC->GetAt(i), nCut, rectLimit);
}

// Draws a lap as one line centred on the joint position and set 30 to the side chosen by m_bSide.
// A position of (1000,0), direction (1,0) and length 600 give 700 to 1300 before the offset. The
// direction needs length 1, or the line gets the wrong length.
void CDrawDBDeck::DrawJoint(CDavaro* pDom, CRebarJoint& joint, long nCut, CDRect rectLimit)
{
	if (!pDom)
		return;
	CDPoint xy1 = joint.m_xyPos - joint.m_xyDir * (joint.m_dLength / 2);
	CDPoint xy2 = xy1 + joint.m_xyDir * joint.m_dLength;
	OffsetLine(&xy1, &xy2, joint.m_bSide ? 30.0 : -30.0);
	const double s0 = GetStaCuttingOrg();
	if (nCut == -1 || nCut == 1)
	{
		// Beyond the line on the cut-away side.
		auto isOut = [&](const CDPoint& p) { return nCut == -1 ? p.x > s0 : p.x < s0; };
		// A vertical joint never meets the vertical cutting line, so it is judged as a whole by
		// one end. Collapsing it to a point lets the equality check below drop it.
		if (CRebarPlacing().IsParallel(joint.m_xyDir, CDPoint(0, 1), 1e-5))
		{
			if (isOut(xy1))
				xy1 = xy2 = CDPoint(s0, xy1.y);
		}
		else
		{
			const CDPoint dir = xy2 - xy1;
			CDPoint x;
			const BOOL bMeet = GetXyLineIntersect(xy1, dir, CDPoint(s0, 0), CDPoint(0, 1), &x);
			if (bMeet)
			{
				// An end beyond the line moves onto it: with the line at 1000 and nCut -1, 700 to
				// 1300 becomes 700 to 1000. When both ends are beyond, both land on the same point
				// and the joint is dropped below.
				if (isOut(xy1))
					xy1 = x;
				if (isOut(xy2))
					xy2 = x;
			}
		}
		if (ComparePoint(xy1, xy2, _T("="), 1e-5))
			return;
	}
	CTwinVectorArray tvArr;
	tvArr.Add(CTwinVector(CVector(xy1), CVector(xy2)));
	ClipToRect(tvArr, rectLimit);
	DrawTvArray(pDom, tvArr, 0, 0, 0);
}

void CDrawDBDeck::DrawJointArray(CDavaro* pDom, CRebarJointArray& arrJoint, long nCut, CDRect rectLimit)
{
	for (INT_PTR i = 0; i < arrJoint.GetSize(); ++i)
		DrawJoint(pDom, arrJoint[i], nCut, rectLimit);
}

void CDrawDBDeck::DrawJointByRebarInfoCycleArray(CDavaro*, CRebarInfoCycleArray*) {}

void CDrawDBDeck::MarkRebarInfoCycle(CDavaro*, CRebarInfoCycle*, int, int, double, long, long, CDRect, double) {}

void CDrawDBDeck::MarkRebarInfoCycleArray(CDavaro* pDom, CRebarInfoCycleArray* pArrRC, int n1, int n2, double d1,
                                          long nPosStt, long nPosEnd, long n3, CDRect rect, double d2)
{
	if (!pArrRC)
		return;
	const INT_PTR n = pArrRC->GetSize();
	for (INT_PTR i = 0; i < n; ++i)
	{
		CRebarInfoCycle* pRC = pArrRC->GetAt(i);
		if (!pRC)
			continue;
		// The first entry takes nPosStt, the last nPosEnd and those between 2; a single entry
		// counts as first. Places are counted with null entries included. A cycle's own position
		// of 2 then overrules the place: at its start it gives 2, otherwise at its end it gives 0.
		long nPos = i == 0 ? nPosStt : (i == n - 1 ? nPosEnd : 2);
		if (pRC->m_nPosStt == 2)
			nPos = 2;
		else if (pRC->m_nPosEnd == 2)
			nPos = 0;
		MarkRebarInfoCycle(pDom, pRC, n1, n2, d1, nPos, n3, rect, d2);
	}
}

// Puts the radius text with an arrow on the bend. Cycles without a radius or without a middle
// length have no arc to point at and are skipped.
void CDrawDBDeck::MarkRadiusRebarInfoCycle(CDavaro* pDom, CRebarInfoCycle* pRC, CDRect rectLimit)
{
	if (!pDom || !pRC || pRC->m_R_Mid <= 0.0 || pRC->GetLengthMid(0) <= 0.0)
		return;
	const BOOL bRight = pRC->m_xyMid2.x > pRC->m_xyMid1.x;
	// Picks the arc point at -45 degrees when the bend runs to the right and at 225 degrees
	// otherwise. For centre (0,0) and radius 100 that is about (70.7,-70.7) or (-70.7,-70.7).
	const double dAngle = bRight ? -kPiCycle / 4 : 5 * kPiCycle / 4;
	const CDPoint xy = pRC->m_xyCen + CDPoint(std::cos(dAngle), std::sin(dAngle)) * pRC->m_R_Mid;
	// Here a rectangle without width or height means no limit. A mark point outside is left out
	// altogether, and top and bottom may come in either order.
	if (rectLimit.Width() != 0.0 && rectLimit.Height() != 0.0)
	{
		const double dLo = std::min(rectLimit.top, rectLimit.bottom), dHi = std::max(rectLimit.top, rectLimit.bottom);
		if (xy.x < rectLimit.left || xy.x > rectLimit.right || xy.y < dLo || xy.y > dHi)
			return;
	}
	CDavaro dom(pDom);
	// The settings are applied before the text is measured, since the arrow's length is taken from
	// the text width and its size from the text height. The width turns negative for a bend to the
	// right.
	ApplyEnv(&dom, 40);
	CString sText;
	sText.Format(_T("R=%.0f"), pRC->m_R_Mid);
	double w = dom.GetTextWidth(sText, 0);
	if (bRight)
		w = -w;
	dom.GiSiArrowExtend(xy.x, xy.y, 3 * dom.GetTextHeight(1), w, bRight ? 3 : 1, sText, CString(), 0);
	*pDom << dom;
}
