// Concrete outlines of the deck drawing base: clipped with break marks,
// split around a band, with marked end lengths or alternating line types,
// trimmed by a polygon; the construction-joint symbols and the road centre
// mark.
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseConc/RebarPlacing.h>
#include <common/geometry/PlaneTools.h>
#include <common/text/Rounding.h>

#include <DavaroGeo/LineIntersect.h>

#include <algorithm>
#include <cmath>

namespace DrawDBDeckOutlineLocal
{
CDPoint Xy(const CVector& v) { return CDPoint(v.x, v.y); }

// Extent of the segments as left, top (largest y), right, bottom.
CDRect Extent(const CTwinVectorArray& tvArr)
{
	if (tvArr.GetSize() == 0)
		return CDRect();
	// Starting at the first point keeps the origin out of the extent when the outline lies far
	// from it. The empty outline was returned above, as there would be no first point to read.
	CDRect r(tvArr.GetAt(0).m_v1.x, tvArr.GetAt(0).m_v1.y, tvArr.GetAt(0).m_v1.x, tvArr.GetAt(0).m_v1.y);
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
		for (const CVector& v : {tvArr.GetAt(i).m_v1, tvArr.GetAt(i).m_v2})
		{
			r.left = std::min(r.left, v.x);
			r.right = std::max(r.right, v.x);
			r.top = std::max(r.top, v.y);
			r.bottom = std::min(r.bottom, v.y);
		}
	return r;
}
} // namespace DrawDBDeckOutlineLocal

using namespace DrawDBDeckOutlineLocal;

// Draws the part of an outline inside the rectangle and puts break marks on the sides where the
// outline was cut. The marks depend on the extent of the whole outline, so that is measured before
// clipping.
void CDrawDBDeck::DrawCuttingTvArray(CDavaro* pDom, CTwinVectorArray& tvArr, CDRect rect, BOOL bCutMark)
{
	if (!pDom)
		return;
	CDavaro dom(pDom);
	const CDRect ext = Extent(tvArr);
	// Order is left, right, top, bottom. A side counts as cut when it lies at or inside the
	// outline's extent: with an outline from 0 to 5000, a left side at 1000 is cut and one at -200
	// is not.
	const BOOL bCut[4] = {rect.left >= ext.left, rect.right <= ext.right, rect.top <= ext.top,
	                      rect.bottom >= ext.bottom};
	CTwinVectorArray tvArea;
	const CDPoint a(rect.left, rect.bottom), b(rect.right, rect.bottom), c(rect.right, rect.top),
	    d(rect.left, rect.top);
	tvArea.Add(CTwinVector(CVector(a), CVector(b)));
	tvArea.Add(CTwinVector(CVector(b), CVector(c)));
	tvArea.Add(CTwinVector(CVector(c), CVector(d)));
	tvArea.Add(CTwinVector(CVector(d), CVector(a)));
	// Clipping works on a copy, so the caller's outline stays whole.
	CTwinVectorArray tvClip = tvArr;
	CRebarPlacing placing;
	placing.GetTvArrayByCrossVectorArrayArea(tvClip, tvArea, 1);
	DrawTvArray(&dom, tvClip, 0, 0, 0);
	if (tvClip.GetSize() > 0 && bCutMark)
	{
		ApplyEnv(&dom, 37);
		CDPointArray points;
		CRebarPlacing::GetPointsOfTvArray(tvClip, points);
		// The rows here and in side follow the order of bCut, so the three tables must be changed
		// together. The two codes in a row pick the two ends of the break mark from the clipped
		// points.
		const long nCode[4][2] = {{4, 2}, {8, 1}, {32, 16}, {64, 128}};
		const CDPoint side[4][2] = {{CDPoint(rect.left, rect.bottom), CDPoint(rect.left, rect.top)},
		                            {CDPoint(rect.right, rect.bottom), CDPoint(rect.right, rect.top)},
		                            {CDPoint(rect.left, rect.top), CDPoint(rect.right, rect.top)},
		                            {CDPoint(rect.left, rect.bottom), CDPoint(rect.right, rect.bottom)}};
		for (int k = 0; k < 4; ++k)
		{
			if (!bCut[k])
				continue;
			CDPoint p1 = placing.GetXyEdgePoint(points, nCode[k][0]);
			CDPoint p2 = placing.GetXyEdgePoint(points, nCode[k][1]);
			// When both codes find the same point there is no direction to draw along, so the mark
			// takes the full side of the rectangle.
			if (ComparePoint(p1, p2, _T("="), 1e-5))
			{
				p1 = side[k][0];
				p2 = side[k][1];
			}
			// The mark is lengthened at both ends so that it reaches past the concrete edges.
			const CDPoint u = (p2 - p1).Unit();
			p1 = p1 - u * dom.Always(5);
			p2 = p2 + u * dom.Always(5);
			dom.CutLightning(p1.x, p1.y, p2.x, p2.y, k < 2 ? 1 : 0, 1.0);
		}
	}
	*pDom << dom;
}

// Takes a level band out of the outline and draws the two remaining parts. If CuttingHorRange
// reports no split, the outline is drawn whole and gets no break marks.
void CDrawDBDeck::DrawCuttingTvArrayHorRange(CDavaro* pDom, CTwinVectorArray& tvArr, CDRect rect, BOOL bCutMark)
{
	if (!pDom)
		return;
	CTwinVectorArray tv1, tv2;
	if (!CRebarPlacing().CuttingHorRange(tvArr, rect, tv1, tv2, 1, 100.0))
	{
		DrawTvArray(pDom, tvArr, 0, 0, 0);
		return;
	}
	DrawTvArray(pDom, tv1, 0, 0, 0);
	DrawTvArray(pDom, tv2, 0, 0, 0);
	if (!bCutMark)
		return;
	CDavaro dom(pDom);
	ApplyEnv(&dom, 37);
	const CDRect r1 = Extent(tv1), r2 = Extent(tv2);
	// Both marks span the full width of the two parts together, so they come out equally long even
	// where one part is narrower. They sit at the bottom of the first part and the top of the
	// second, facing each other across the gap.
	const double dLeft = std::min(r1.left, r2.left), dRight = std::max(r1.right, r2.right);
	dom.CutLightning(dLeft, r1.bottom, dRight, r1.bottom, 0, 1.0);
	dom.CutLightning(dLeft, r2.top, dRight, r2.top, 0, 1.0);
	*pDom << dom;
}

// Splits the segments in two and draws a piece of length dLenEnd with line type 5 and the rest
// with type 0. For (0,0) to (1000,0) and 200 at the far end, type 0 runs to 800 and type 5 from
// there to 1000. Segments should be at least dLenEnd long, since the split point is not held
// inside them.
void CDrawDBDeck::DrawTvArrWidthRound(CDavaro* pDom, CTwinVectorArray& tvArr, double dLenEnd, BOOL bStt)
{
	if (!pDom)
		return;
	CDavaro dom(pDom);
	// The current element type is remembered because the line type keeps changing below; it is
	// applied again at the end. Without options it stays -1 and nothing is restored.
	const long nEnv = m_pOptStd ? m_pOptStd->GetEnvType() : -1;
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		const CTwinVector& tv = tvArr.GetAt(i);
		const CDPoint a = Xy(tv.m_v1), b = Xy(tv.m_v2);
		auto line = [&](long nLType, const CDPoint& p, const CDPoint& q) {
			if (m_pOptStd)
				m_pOptStd->SetEnvLType(&dom, nLType);
			dom.LineTo(p.x, p.y, q.x, q.y);
		};
		if (bStt)
		{
			const CDPoint n = a + tv.GetXyDir(0) * dLenEnd;
			line(0, n, b);
			line(5, a, n);
		}
		else
		{
			const CDPoint n = b + (a - b).Unit() * dLenEnd;
			line(0, a, n);
			line(5, n, b);
		}
	}
	if (nEnv >= 0)
		ApplyEnv(&dom, nEnv);
	*pDom << dom;
}

// Draws the segments with line types 3 and 0 in turn, so the pattern depends on their order in the
// array. Three segments with bFirstDash set get 3, 0, 3.
void CDrawDBDeck::DrawTvArrayWidthDashDot(CDavaro* pDom, CTwinVectorArray& tvArr, BOOL bFirstDash)
{
	if (!pDom)
		return;
	CDavaro dom(pDom);
	BOOL bDash = bFirstDash;
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		if (m_pOptStd)
			m_pOptStd->SetEnvLType(&dom, bDash ? 3 : 0);
		const CTwinVector& tv = tvArr.GetAt(i);
		dom.LineTo(tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y);
		bDash = !bDash;
	}
	*pDom << dom;
}

// Keeps what lies inside a polygon by testing the segments against one side after another. Inside
// means left of a side, so the polygon has to be convex and run counter-clockwise. The result is
// written at the very end, so tvArrResult may be the same array as tvArr.
void CDrawDBDeck::GetTvArrTrimByPolygon(CTwinVectorArray& tvArr, CTwinVectorArray& tvArrPolygon, BOOL bTrim,
                                        CTwinVectorArray& tvArrResult)
{
	CTwinVectorArray tvWork = tvArr;
	for (INT_PTR k = 0; k < tvArrPolygon.GetSize(); ++k)
	{
		const CDPoint s1 = Xy(tvArrPolygon.GetAt(k).m_v1), s2 = Xy(tvArrPolygon.GetAt(k).m_v2);
		// A side without length has no left or right and would spoil the test.
		if ((s2 - s1).GetLength() == 0.0)
			continue;
		CTwinVectorArray tvKept;
		for (INT_PTR i = 0; i < tvWork.GetSize(); ++i)
		{
			CTwinVector tv = tvWork.GetAt(i);
			const CDPoint a = Xy(tv.m_v1), b = Xy(tv.m_v2);
			if ((b - a).GetLength() == 0.0)
				continue;
			const BOOL bInA = IsXyLeftOfLine(a.x, a.y, s1.x, s1.y, s2.x, s2.y);
			const BOOL bInB = IsXyLeftOfLine(b.x, b.y, s1.x, s1.y, s2.x, s2.y);
			// With both ends right of one side, the segment can't reach a convex polygon and is
			// dropped.
			if (!bInA && !bInB)
				continue;
			// Without bTrim a segment that straddles a side is kept at full length. With it the
			// outer end moves to the crossing: for the side (0,0) to (1000,0), a segment from
			// (500,-200) to (500,300) starts at (500,0) afterwards, and z is kept. A crossing
			// outside the side itself leaves the segment whole for the sides that follow.
			if (bTrim && bInA != bInB)
			{
				CDPoint x;
				if (GetXySegmentIntersect(a, b, s1, s2, &x))
				{
					if (bInA)
						tv.m_v2 = CVector(x.x, x.y, tv.m_v2.z);
					else
						tv.m_v1 = CVector(x.x, x.y, tv.m_v1.z);
				}
			}
			tvKept.Add(tv);
		}
		// The next side works on what this one left over.
		tvWork = tvKept;
	}
	tvArrResult = tvWork;
}

// Draws a level joint line with a notch in its middle, built from relative steps. For a width of
// 1000 and a scale of 100 it goes 450 right, 50 down, 100 right, 50 up and 450 right, so the total
// is the width and the end is level with the start.
void CDrawDBDeck::DrawConstJointHor(CDavaro* pDom, CDPoint xyStt, double dWidth)
{
	if (!pDom)
		return;
	CDavaro dom(pDom);
	ApplyEnv(&dom, 5);
	const double s = dom.GetScaleDim();
	dom.MoveTo(xyStt.x, xyStt.y);
	dom.LineToEx((dWidth - s) / 2, 0);
	dom.LineToEx(0, -s / 2);
	dom.LineToEx(s, 0);
	dom.LineToEx(0, s / 2);
	dom.LineToEx((dWidth - s) / 2, 0);
	*pDom << dom;
}

// Draws the upright joint line downwards from xyStt, which is its top. Half way down it steps
// sideways by twice the scale, and it doesn't step back, so the lower half ends beside the start
// and not below it.
void CDrawDBDeck::DrawConstJointVer(CDavaro* pDom, CDPoint xyStt, double dHeight, BOOL bLeft)
{
	if (!pDom)
		return;
	CDavaro dom(pDom);
	ApplyEnv(&dom, 5);
	const double s = dom.GetScaleDim();
	dom.MoveTo(xyStt.x, xyStt.y);
	dom.LineToEx(0, -dHeight / 2);
	dom.LineToEx(bLeft ? -2 * s : 2 * s, 0);
	dom.LineToEx(0, -dHeight / 2);
	*pDom << dom;
}

void CDrawDBDeck::MarkCenterOfRoad(CDavaro* pDom, CDPoint xy, double dLenLine, CString sText)
{
	if (!pDom)
		return;
	CDavaro dom(pDom);
	ApplyEnv(&dom, 43);
	const double s = dom.GetScaleDim();
	// A line length of exactly 0 asks for the text alone, which is then raised by three times the
	// scale. xy is a copy, so the caller's point doesn't move.
	if (dLenLine == 0.0)
		xy.y += 3 * s;
	dom.SetTextAlignHorz(0);
	const double h = dom.GetTextHeight(1);
	// The two texts are set slightly apart, the second lower and further right, so that C and L
	// overlap into one centre line sign.
	dom.TextOutA(xy.x - h / 2, xy.y, _T("C"));
	dom.TextOutA(xy.x - 0.4 * s, xy.y - h / 2, _T("L OF ROAD"));
	if (!sText.IsEmpty())
		dom.TextOutA(xy.x, xy.y - 2 * h, sText);
	if (dLenLine > 0.0)
	{
		ApplyEnv(&dom, 36);
		// The line starts below the lowest text. With text height 10, y = 0 and a length of 100 it
		// runs from -10 to -100, or from -25 when sText is present. The length counts from xy, not
		// from the line's own start.
		const double y0 = sText.IsEmpty() ? xy.y - h : xy.y - 2.5 * h;
		dom.LineTo(xy.x, y0, xy.x, xy.y - dLenLine);
	}
	*pDom << dom;
}
