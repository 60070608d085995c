// Deck rebar utilities: copies and reshapes of spacing tables, cycles and
// shapes, look-ups by name and key, span and joint geometry, the polyline
// helpers and the bar position helpers.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include "common/geometry/Intersect.h"
#include "common/text/Rounding.h"
#include <QzBaseConc/RebarPlacing.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rimvo_utility
{
using namespace rimvo_query;

// A space shorter than this is given up to its neighbour when a spacing
// run is cut (mm).
constexpr double kShortSpace = 80.0;
// Positions closer than this are the same bar.
constexpr double kSamePosition = 0.00005;
// How far the drawing cut lies beyond a Trim range (mm).
constexpr double kCutBeyondTrim = 900.0;
// How far the span polygon reaches beyond the slab ends and edges (mm).
constexpr double kSpanBeyondEnd = 1000.0;
constexpr double kSpanBeyondEdge = 2000.0;
// Shift of the bar points of a section drawing off the outline (mm).
constexpr double kSectionShift = 22.5;

// The tag may stand anywhere in the name.
bool IsSlabEndShape(const CString& sName)
{
	return sName.Find(deck_names::kAtSlabStart) >= 0 || sName.Find(deck_names::kAtSlabEnd) >= 0;
}
}  // namespace rimvo_utility

void CRimvoData::AddRebarShapeToRebarShape(ShapeList& dst, ShapeList& src) const
{
	// A vector may not insert a range of its own elements, since growing it can invalidate the
	// iterators. With the copy, a list added to itself is simply doubled.
	const ShapeList copy(src);  // src may be dst
	dst.insert(dst.end(), copy.begin(), copy.end());
}

// Joins the spaces in pairs by keeping every second position, and writes the result back into dim.
// Positions 100, 200, 300, 400, 500 leave 0, 200, 400, 500, so the spaces become 200, 200, 100.
void CRimvoData::ModifyDimArr(CDPointArray& dim) const
{
	CRebarPlacing rp;
	CDoubleArray pos;
	rp.ConvertOffsetPointArrayToOffsetDoubleArray(dim, pos, 1);
	std::vector<double> merged{0.0};
	for (INT_PTR i = 1; i < pos.GetSize(); i += 2)
		merged.push_back(pos[i]);
	// With an odd number of positions the loop steps past the last one. It is added here so that
	// the run keeps its full length.
	if (pos.GetSize() > 0 && (pos.GetSize() - 1) % 2 == 0)
		merged.push_back(pos[pos.GetSize() - 1]);
	CDoubleArray lengths;
	for (size_t i = 1; i < merged.size(); ++i)
		lengths.Add(merged[i] - merged[i - 1]);
	rp.ConvertOffsetDoubleArrayToOffsetInfo(lengths, dim, 0.0, 1, 1);
}

// Takes points 0, 2, 4 and so on until n are taken or the points run out. Seven points with n = 3
// give points 0, 2 and 4; n of 0 or less gives none.
CDPointArray CRimvoData::ModifyPointByCount(CDPointArray& pts, long n) const
{
	CDPointArray out;
	for (INT_PTR i = 0; i < pts.GetSize() && out.GetSize() < n; i += 2)
		out.Add(pts[i]);
	return out;
}

// In a spacing table x is the number of spaces and y their size, so only y is scaled: 10 spaces of
// 200 with factor 0.5 become 10 of 100. The result is built apart, so src and dst may be the same
// table.
void CRimvoData::SetCTCArrToCTCArr(CDPointArray& src, CDPointArray& dst, double dFactor) const
{
	CDPointArray out;
	for (INT_PTR i = 0; i < src.GetSize(); ++i)
		out.Add(CDPoint(src[i].x, src[i].y * dFactor));
	dst = out;
}

// Scales the joint lengths of both faces and leaves the rest of each cycle as copied. dst is
// assigned last, so it may be src.
void CRimvoData::SetCycleToCycle(CycleStore& src, CycleStore& dst, double dFactor) const
{
	CycleStore out;
	out.reserve(src.size());
	for (const _REBAR_CYCLE& c : src)
	{
		_REBAR_CYCLE copy = c;
		for (INT_PTR i = 0; i < copy.m_dArrJointUp.GetSize(); ++i)
			copy.m_dArrJointUp[i] *= dFactor;
		for (INT_PTR i = 0; i < copy.m_dArrJointDn.GetSize(); ++i)
			copy.m_dArrJointDn[i] *= dFactor;
		out.push_back(copy);
	}
	dst = out;
}

// Index 0 of each table pair is the upper face and 1 the lower. The skewed start shares the table
// of SECTION_DAN, and a section not listed here changes nothing.
void CRimvoData::SetCTCBeryukRebar(CDPointArray& ctc, long nSection, int bUpper)
{
	CDPointArray* pTarget = nullptr;
	const int face = bUpper ? 0 : 1;
	switch (nSection)
	{
	case SECTION_DAN:
	case SECTION_SKEW_STT: pTarget = &m_arrCTCBeryukDan[face]; break;
	case SECTION_CEN: pTarget = &m_arrCTCBeryukCen[face]; break;
	case SECTION_PIER: pTarget = &m_arrCTCBeryukJijum[face]; break;
	default: return;
	}
	// ctc may be a reference to the target table itself, which then needs no copy.
	if (pTarget != &ctc)
		*pTarget = ctc;
}

// Adds up the shapes over the outer girders, between the girders and at the cross beams, and never
// returns 0. With 4 girders, a slab haunch matched at both outer girders, undivided bars and no
// cross beam it gives 2 + 3 = 5.
long CRimvoData::GetsuMainRebarShapeAtCen() const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 1;
	const long n = p->GetGirdersu();
	CPlateBasicIndex* pBx = GetBxBySection(SECTION_DAN, -1);
	long count = 0;
	// Each outer girder has its shape over the girder; separate bars of a
	// cantilever haunch are one more shape on the cantilever.
	const long nPerOuter = m_bDivideMainAtCantHunch != 0 && p->IsCantileverHunch() ? 2 : 1;
	// With one girder, indices 0 and n - 1 are the same, and it would be counted twice.
	if (n != 1 && IsBridgeHasSlabHunch() && pBx != nullptr)
		for (long g : {0L, n - 1})
			if (p->GetBxMatchByCrossBeam(g, pBx) != nullptr)
				count += nPerOuter;
	if (n > 2)
		count += n - 1;
	if (IsBridgeHasCrossBeam())
	{
		if (m_nTypeMainLowerCenter == 2)
			count += 1;
		else if (m_nTypeMainLowerCenter == 1)
			count += n - 1;
		for (long g = 0; g + 1 < n && pBx != nullptr; ++g)
		{
			CPlateBasicIndex* pMatch = p->GetBxMatchByCrossBeam(g, pBx);
			if (pMatch == nullptr)
				continue;
			const CRimvoBridge::CrossBeamInfo cb = p->GetCrossBeamInfo(pMatch);
			// A bay adds one shape for each stringer, but no more than three.
			if (cb.bHasCrossBeam && cb.nStringers > 0)
				count += std::min(cb.nStringers, 3L);
		}
	}
	return count == 0 ? 1 : count;
}

long CRimvoData::GetNoShapeAtHDanShapeArr(CString sName, ShapeList& shapes) const
{
	for (size_t i = 0; i < shapes.size(); ++i)
		if (shapes[i].m_sName == sName)
			return static_cast<long>(i);
	// An unknown name gives 0, the same answer as a match on the first shape, so a caller that
	// must tell them apart has to check the name.
	return 0;
}

// Adds the joint lengths up from the first x of the guide line, then drops each position
// vertically onto that line. A guide starting at 1000 with lengths 8000 and 6000 gives x = 1000,
// 9000, 15000, one point more than there are lengths. An invalid cycle gives no points.
CDPointArray CRimvoData::GetXyArrJointPosAtJongBasePos(long nJongBasePos, long nCycle, int bUpper)
{
	if (nCycle < 0 || nCycle >= GetRebarCycleSuByJongBasePos(nJongBasePos))
		return CDPointArray();
	const _REBAR_CYCLE* pCycle = GetRebarCycleByJongBasePos(nJongBasePos, nCycle);
	if (pCycle == nullptr)
		return CDPointArray();
	const CDoubleArray& lengths = bUpper ? pCycle->m_dArrJointUp : pCycle->m_dArrJointDn;
	const CDPointArray guide = GetXyArrGuideLineForBeryukRebar(nJongBasePos, bUpper);
	double x = guide.GetSize() > 0 ? guide[0].x : 0.0;
	CDPointArray points;
	points.Add(CDPoint(x, 0.0));
	for (INT_PTR i = 0; i < lengths.GetSize(); ++i)
	{
		x += lengths[i];
		points.Add(CDPoint(x, 0.0));
	}
	return GetCDPointArrByPolyLine(points, guide, 1);
}

double CRimvoData::GetLengthExtendToSlabCenFrPoint(CDPointArray xyBar, long nJigan, double dAdd, int bFromFirst,
                                                   int bRangeStt) const
{
	using namespace rimvo_utility;
	const CRimvoBridge* p = GetBridgeLink();
	if (xyBar.GetSize() < 2 || p == nullptr || p->GetLine() == nullptr)
		return 0.0;
	// The number of plan lengths to add up from the slab start: for span 0 one at the range start
	// and two at its end, for span 1 three and four. The cap keeps the index inside the array.
	const INT_PTR k = std::min<INT_PTR>(2 * nJigan + 1 + (bRangeStt ? 0 : 1), m_arrLengthPlanCut.GetSize());
	double sta = p->GetSSS(-1, kSlabStt);
	for (INT_PTR i = 0; i < k; ++i)
		sta += m_arrLengthPlanCut[i];
	const CLineInfo* pLine = p->GetLine();
	const CDPoint p1 = pLine->GetXyLineDis(sta, GetSideBarDistFromCenterGir(1, TRUE));
	const CDPoint p2 = pLine->GetXyLineDis(sta, GetSideBarDistFromCenterGir(1, FALSE));
	const CDPoint u = Unit(Sub(p2, p1));
	// Normal to the cut line, turned to opposite sides for the two ends of a span: u = (0, -1)
	// gives (1, 0) for the start and (-1, 0) for the end.
	const CDPoint w = bRangeStt ? CDPoint(-u.y, u.x) : CDPoint(u.y, -u.x);
	const CDPoint q1 = Add(p1, Mul(w, kCutBeyondTrim));
	const CDPoint q2 = Add(p2, Mul(w, kCutBeyondTrim));
	// The bar counts as the straight line from its first to its last point; bends between them
	// have no effect.
	const CDPoint first = xyBar[0], last = xyBar[xyBar.GetSize() - 1];
	CDPoint x(0.0, 0.0);
	// A bar parallel to the cut never reaches it: no extension.
	if (!GetXyLineIntersect(q1, Unit(Sub(q1, q2)), first, Unit(Sub(first, last)), &x))
		return 0.0;
	return Dist(x, bFromFirst ? first : last) + dAdd;
}

// Returns 0 as soon as one shape away from the slab ends has m_nValue1 equal to 0. A cycle out of
// range, without shapes or with slab-end shapes only gives 1.
int CRimvoData::IsPehapCycle(long nJongBasePos, long nCycle)
{
	if (nCycle < 0 || nCycle >= GetRebarCycleSuByJongBasePos(nJongBasePos))
		return 1;
	const ShapeList* pShapes = nullptr;
	try
	{
		pShapes = GetRebarShapeArrByJongBasePos(nJongBasePos, nCycle);
	}
	catch (const std::out_of_range&)
	{
		return 1;  // the cycle has no shapes yet
	}
	if (pShapes == nullptr)
		return 1;
	for (const _REBAR_SHAPE& s : *pShapes)
		if (!rimvo_utility::IsSlabEndShape(s.m_sName) && s.m_nValue1 == 0)
			return 0;
	return 1;
}

// Tests the point against a four-sided polygon between the skew lines of the span's two supports.
// The first and last spans reach past the slab ends, so points just off the slab there still
// belong to a span.
int CRimvoData::IsPointInJigan(CDPoint xy, long nJigan) const
{
	using namespace rimvo_utility;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr || nJigan < 0 || nJigan >= p->GetQtyJigan())
		return 0;
	const CLineInfo* pLine = p->GetLine();
	const double staA = nJigan == 0 ? p->GetSSS(-1, kSlabStt) - kSpanBeyondEnd : p->GetStationOnJijum(-1, nJigan);
	const double staB = nJigan + 1 == p->GetQtyJigan() ? p->GetSSS(-1, kSlabEnd) + kSpanBeyondEnd
	                                                   : p->GetStationOnJijum(-1, nJigan + 1);
	auto supportAngle = [p](long n) {
		CPlateBasicIndex* pBx = p->GetBxOnJijum(-1, n);
		// A support without a Bx is taken as square to the alignment, where the sine is 1 and
		// offsets stay as they are.
		return pBx != nullptr ? p->GetBxAngle(pBx) : CDPoint(0.0, 1.0);
	};
	const CDPoint angA = supportAngle(nJigan);
	const CDPoint angB = supportAngle(nJigan + 1);
	// The skew line of a support is taken through the point on the
	// alignment; the slab-edge offsets are lateral, so along the skew line
	// they lie offset / sin farther out.
	auto at = [&](double sta, const CDPoint& ang, double dist) {
		// An offset of 5000 at a sine of 0.5 becomes 10000 along the skew line. The floor of 0.01
		// avoids a division by zero and limits the stretch to 100 times.
		const double sa = std::max(std::fabs(ang.y), 0.01);
		return pLine->GetXyLineDisByAng(sta, dist / sa, ang, 0.0);
	};
	CDPointArray polygon;
	// The corners go round the span in order, so no two sides cross. The reach is subtracted on
	// the left and added on the right, which widens the polygon both ways.
	polygon.Add(at(staA, angA, p->GetDisSlabLeftAct(staA) - kSpanBeyondEdge));
	polygon.Add(at(staA, angA, p->GetDisSlabRighAct(staA) + kSpanBeyondEdge));
	polygon.Add(at(staB, angB, p->GetDisSlabRighAct(staB) + kSpanBeyondEdge));
	polygon.Add(at(staB, angB, p->GetDisSlabLeftAct(staB) - kSpanBeyondEdge));
	polygon.Add(polygon[0]);
	return CRebarPlacing().CheckXyByPolygon(xy, polygon, 1) != 0 ? 1 : 0;
}

// An entry counts only if cycle, shape and zone all match; a null plan gives 0.
long CRimvoData::GetRebarsuAtPlanArr(std::vector<_REBAR_PLAN>* pPlan, long nCycle, long nShape, long nZone) const
{
	if (pPlan == nullptr)
		return 0;
	return static_cast<long>(std::count_if(pPlan->begin(), pPlan->end(), [&](const _REBAR_PLAN& r) {
		return r.m_nCycle == nCycle && r.m_nShape == nShape && r.m_nZone == nZone;
	}));
}

double CRimvoData::GetRebarLengthByPointArray(CDPointArray pts) const
{
	double len = 0.0;
	for (INT_PTR i = 1; i < pts.GetSize(); ++i)
		len += rimvo_query::Dist(pts[i - 1], pts[i]);
	return len;
}

// Sends a vertical or horizontal line through each point and takes the first segment of poly that
// it meets.
CDPointArray CRimvoData::GetCDPointArrByPolyLine(CDPointArray pts, CDPointArray poly, int bVertical) const
{
	const CDPoint dir = bVertical ? CDPoint(0.0, -1.0) : CDPoint(1.0, 0.0);
	CDPointArray out;
	// One working point for the whole walk: a miss keeps whatever the last
	// non-parallel segment line gave, or the previous result.
	CDPoint working(0.0, 0.0);
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
	{
		for (INT_PTR k = 0; k + 1 < poly.GetSize(); ++k)
			if (GetXySegmentAndLine(poly[k], poly[k + 1], pts[i], dir, &working))
				break;
		// Added on a miss too, so the result has one point for each input point and the indices
		// match.
		out.Add(working);
	}
	return out;
}

// As GetCDPointArrByPolyLine with vertical lines, but starting from bare x values.
CDPointArray CRimvoData::GetCDPointArrByDoubleLine(CDoubleArray xs, CDPointArray poly) const
{
	CDPointArray out;
	CDPoint working(0.0, 0.0);
	for (INT_PTR i = 0; i < xs.GetSize(); ++i)
	{
		for (INT_PTR k = 0; k + 1 < poly.GetSize(); ++k)
			if (GetXySegmentAndLine(poly[k], poly[k + 1], CDPoint(xs[i], 0.0), CDPoint(0.0, 1.0), &working))
				break;
		out.Add(working);
	}
	return out;
}

// Turns the parent's spaces into positions and cuts the run at dStt and at its total less dEnd,
// evening out short spaces at both cuts. Ten spaces of 200 with 150 cut at each end give 150, 275,
// 400, then every 200 to 1600, then 1725 and 1850.
void CRimvoData::CalcCTCChildByCTCParent(CDPointArray& parent, CDPointArray& child, double dStt, double dEnd) const
{
	using namespace rimvo_utility;
	std::vector<double> q{0.0};
	for (INT_PTR i = 0; i < parent.GetSize(); ++i)
	{
		const long n = static_cast<long>(parent[i].x);
		for (long k = 0; k < n; ++k)
			q.push_back(q.back() + parent[i].y);
	}
	CDPointArray result;
	const double last = q.back() - dEnd;
	size_t j = 0;
	while (j < q.size() && q[j] <= dStt)
		++j;
	// Fewer than two bars beyond the start: nothing to follow.
	if (j + 1 >= q.size())
	{
		child = result;
		return;
	}
	std::vector<double> taken{dStt};
	// A first space of 80 or less is not kept: the bar moves midway between the cut and the next
	// bar. With the cut at 150, the bar at 200 goes to (150 + 400) / 2 = 275.
	if (q[j] - dStt > kShortSpace)
		taken.push_back(q[j]);
	else
		taken.push_back((dStt + q[j + 1]) / 2.0);
	taken.push_back(q[j + 1]);
	for (size_t k = j + 2; k < q.size(); ++k)
	{
		if (q[k] <= last)
		{
			taken.push_back(q[k]);
			continue;
		}
		// The remaining space is long enough, so the cut itself becomes the last bar and the
		// parent's bars beyond it are left out.
		if (last - q[k - 1] > kShortSpace)
		{
			taken.push_back(last);
			break;
		}
		// The last bar before the cut is dropped; the one before it and the
		// cut share the space.  Without it the run cannot be cut.
		if (k < 2 || taken.size() < 2)
		{
			child = result;
			return;
		}
		taken.pop_back();
		taken.push_back((q[k - 2] + last) / 2.0);
		taken.push_back(last);
		break;
	}
	std::sort(taken.begin(), taken.end());
	CDPointArray pos;
	for (double t : taken)
		pos.Add(CDPoint(t, 0.0));
	CRebarPlacing rp;
	// The positions must be in order and free of doubles before they are turned back into counts
	// and spaces, or a zero space could appear.
	rp.RemoveSamePoint(pos, 0, kSamePosition);
	rp.ConvertPointArrayToOffsetInfo(pos, result, 0);
	child = result;
}

// Walks the spacing table along x from the first outline point and takes the outline's height at
// each bar. From x = 0, the spaces 2 x 150 and 1 x 100 put bars at 0, 150, 300 and 400.
CDPointArray CRimvoData::MakePointRebarArr(CDPointArray* pPoly, CDPointArray* pCTC, BOOL bShift, BOOL bUp) const
{
	using namespace rimvo_utility;
	CDPointArray out;
	if (pPoly == nullptr || pCTC == nullptr || pCTC->GetSize() == 0 || pPoly->GetSize() == 0)
		return out;
	const CDPointArray& P = *pPoly;
	out.Add(P[0]);
	double x = P[0].x;
	for (INT_PTR g = 0; g < pCTC->GetSize(); ++g)
	{
		const long N = static_cast<long>(Round((*pCTC)[g].x, 0));
		for (long n = 0; n < N; ++n)
		{
			// x moves on even when no segment is met, so a bar off the outline is left out without
			// shifting the ones after it.
			x += (*pCTC)[g].y;
			for (INT_PTR k = 0; k + 1 < P.GetSize(); ++k)
			{
				CDPoint hit;
				// The range test keeps the hit within the segment and needs an outline that runs
				// with rising x. Stopping at the first hit keeps a bar on a shared corner from
				// being added twice.
				if (P[k].x <= x && x <= P[k + 1].x &&
				    GetXyLineIntersect(P[k], Unit(Sub(P[k + 1], P[k])), CDPoint(x, 0.0), CDPoint(0.0, 1.0), &hit))
				{
					out.Add(hit);
					break;
				}
			}
		}
	}
	if (bShift)
	{
		for (INT_PTR i = 0; i < out.GetSize(); ++i)
			out[i].y += bUp ? -kSectionShift : kSectionShift;
		// The end bars also move inwards along x. If there is only one point, the two moves cancel
		// out.
		out[0].x += kSectionShift;
		out[out.GetSize() - 1].x -= kSectionShift;
	}
	return out;
}
