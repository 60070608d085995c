// Barrier cross-section drawing: concrete, slab surface, main bars,
// distribution dots and shear ties, and the dimension chains of the
// concrete and the bars.  Each operation draws into a child drawing and
// moves its entities into the given one; layers and styles are the
// caller's.  Bars a degenerate outline does not deliver are left out.

#include "VelmoData/deckdata/GuardFenceRebar.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <common/text/NumberText.h>
#include <common/text/Rounding.h>
#include <mfc/Formatted.h>

#include <cmath>

namespace guard_fence_draw
{
const char* const kSideLeft = "LEFT";
const char* const kSideRight = "RIGHT";
const char* const kSideTop = "TOP";
const char* const kSideBottom = "BOTTOM";

// "%0.0f@%0.0f=%0.0f" for a run of more than one space, else the length.
CString RunText(double dCount, double dCTC, double dLen)
{
	// The length is passed in rather than multiplied here because RunSpans may have rounded it.
	// Three spaces of 165 read 3@165=495; a single one reads 165.
	CString s;
	if (dCount > 1.0)
		s.Format("%0.0f@%0.0f=%0.0f", dCount, dCTC, dLen);
	else
		s.Format("%0.0f", dLen);
	return s;
}

void Span(CDavaro& dom, double dLen, long nLevel)
{
	dom.DimLineTo(dLen, nLevel, FormatDimValue(dLen), 1);
}

void SpanLabelled(CDavaro& dom, double dLen, long nLevel, const char* szLabel)
{
	dom.DimLineToExtend(dLen, nLevel, FormatDimValue(dLen), szLabel, 1, 0);
}

// One span per run with a count above 0, labelled szFmt with the run
// number; nRound below 0 keeps the length as is.  Returns the sum.
double RunSpans(CDavaro& dom, const CDPointArray& runs, long nLevel, const char* szFmt, int nRound)
{
	// The label counts array entries, skipped ones included: counts 1, 0 and 4 get the numbers 1
	// and 3, so a label stays tied to its entry. The sum adds the rounded lengths, so the rest a
	// caller works out from it fits the written numbers.
	double dSum = 0.0;
	for (INT_PTR i = 0; i < runs.GetSize(); ++i)
	{
		const CDPoint run = runs[i];
		if (run.x <= 0.0)
			continue;
		double dLen = run.x * run.y;
		if (nRound >= 0)
			dLen = Round(dLen, nRound);
		dom.DimLineToExtend(dLen, nLevel, RunText(run.x, run.y, dLen), AfxFormatted(szFmt, static_cast<int>(i + 1)), 1,
		                     0);
		dSum += dLen;
	}
	return dSum;
}

// The bars of runs dimensioned from the last point of the concrete
// outline o (in the bar's direction) towards the one before it, the rest of
// that side last.  False when the outline has fewer than two points.
bool DimLastSide(CDavaro& dom, const CDPointArray& o, long nDirection, const CDPointArray& runs, const char* szFmt)
{
	// The chain needs the last point as its start and the one before it as its end. A side 900
	// high with runs adding up to 780 closes with a span of 120.
	const INT_PTR n = o.GetSize();
	if (n < 2)
		return false;
	const CDPoint last = o[n - 1], second = o[n - 2];
	dom.SetDirection(nDirection == 0 ? kSideRight : kSideLeft);
	dom.DimMoveTo(last.x, last.y, 1, CString(), 0, 1);
	const double dSum = RunSpans(dom, runs, 1, szFmt, -1);
	Span(dom, second.y - last.y - dSum, 1);
	return true;
}
}  // namespace guard_fence_draw


// Joins each point to the next without closing the line; fewer than two points draw nothing.
void CGuardFenceRebar::DrawPolyLine(CDavaro* pDom, const CDPointArray& pts)
{
	CDavaro dom(pDom);
	for (INT_PTR i = 0; i + 1 < pts.GetSize(); ++i)
		dom.LineTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, -1);
	*pDom << dom;
}

// Takes the points in twos as separate lines, the layout the shear-bar positions come in. A single
// point left over is not drawn.
void CGuardFenceRebar::DrawLineArray(CDavaro* pDom, const CDPointArray& pts)
{
	CDavaro dom(pDom);
	for (INT_PTR i = 0; i + 1 < pts.GetSize(); i += 2)
		dom.LineTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, -1);
	*pDom << dom;
}

void CGuardFenceRebar::DrawCircle(CDavaro* pDom, const CDPointArray& pts)
{
	CDavaro dom(pDom);
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		dom.Circle(pts[i].x, pts[i].y, kDistDotRadius, 1, 0.0);
	*pDom << dom;
}

void CGuardFenceRebar::DrawConc(CDavaro* pDom) const
{
	CDavaro dom(pDom);
	DrawPolyLine(&dom, m_arrConcPosition);
	*pDom << dom;
}

void CGuardFenceRebar::DrawGoundLine(CDavaro* pDom) const
{
	// The line passes each end of the outline by 50, which fits an outline stored from left to
	// right.
	CDavaro dom(pDom);
	const INT_PTR n = m_arrConcPosition.GetSize();
	if (n > 0)
	{
		const CDPoint a = m_arrConcPosition[0], b = m_arrConcPosition[n - 1];
		dom.LineTo(a.x - 50.0, a.y, b.x + 50.0, b.y, -1);
	}
	*pDom << dom;
}

void CGuardFenceRebar::DrawMainRebar(CDavaro* pDom) const
{
	CDavaro dom(pDom);
	switch (m_nTypePlacingRebar)
	{
	case 1: DrawPolyLine(&dom, GetPosMainRebarType1()); break;
	case 3: DrawPolyLine(&dom, GetPosMainRebarType3()); break;
	case 2:
		for (const CDPointArray& bar : GetPosMainRebarType2())
			DrawPolyLine(&dom, bar);
		break;
	case 4:
	{
		const CDPointArray p = GetPosMainRebarType4();
		if (p.GetSize() != 10)
			break;
		// The ten points pair up as five straight pieces; the gaps between the pairs are the four
		// bends that the arcs below fill.
		for (int i = 0; i < 10; i += 2)
			dom.LineTo(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, -1);
		const double R = GetRoundRadius(m_dMainRebarDia[0]);
		CDPoint c1, c2;
		if (GetRoundCenter(1, c1, c2))
		{
			// Each arc is a quarter turn from its start angle and must meet the tangent points of
			// the bar: 90 to 180 for the top left bend, 0 to 90 for the top right.
			dom.Arc(c1.x, c1.y, R, 90.0, 90.0);
			dom.Arc(c2.x, c2.y, R, 0.0, 90.0);
		}
		if (GetRoundCenter(0, c1, c2))
		{
			// The feet bend the other way: from 270 the left arc rises from the leg into the wall,
			// and from 180 the right one drops from the wall into the leg.
			dom.Arc(c1.x, c1.y, R, 270.0, 90.0);
			dom.Arc(c2.x, c2.y, R, 180.0, 90.0);
		}
		break;
	}
	case 5: case 6: case 7:
	{
		// The bar itself, then a straight extension from its slope break N3
		// to each end point that follows it (point 3, or 2 when the bar has
		// no legs).
		const CDPointArray bar = m_nTypePlacingRebar == 5   ? GetPosMainRebarType5()
		                         : m_nTypePlacingRebar == 6 ? GetPosMainRebarType6()
		                                                    : GetPosMainRebarType7();
		// The extension points follow directly after the normal bar's own points, so its length
		// tells where they start.
		const INT_PTR nNormal = GetPosMainRebarNormal().GetSize();
		CDPointArray normal;
		for (INT_PTR i = 0; i < nNormal && i < bar.GetSize(); ++i)
			normal.Add(bar[i]);
		DrawPolyLine(&dom, normal);
		const INT_PTR i3 = m_dWidthMainBarLower != 0.0 ? 3 : 2;
		// Each extension starts at N3, not at the point before it; passing the whole array to
		// DrawPolyLine would join the last point of the bar to the extension ends.
		for (INT_PTR i = nNormal; i < bar.GetSize() && nNormal > i3; ++i)
			dom.LineTo(bar[i3].x, bar[i3].y, bar[i].x, bar[i].y, -1);
		break;
	}
	default: break;
	}
	*pDom << dom;
}

void CGuardFenceRebar::DrawDistRebar(CDavaro* pDom) const
{
	CDavaro dom(pDom);
	CDPointArray front, back;
	switch (m_nTypePlacingRebar)
	{
	case 1: case 5: case 6: case 7:
		GetPosDistRebarNormal(front, back);
		DrawCircle(&dom, front);
		DrawCircle(&dom, back);
		break;
	case 2:
		GetPosDistRebarType2(front, back);
		DrawCircle(&dom, front);
		DrawCircle(&dom, back);
		break;
	case 4:
		for (const CDPointArray& g : GetPosDistRebarType4())
			DrawCircle(&dom, g);
		break;
	default: break;
	}
	*pDom << dom;
}

void CGuardFenceRebar::DrawShearRebar(CDavaro* pDom) const
{
	CDavaro dom(pDom);
	switch (m_nTypePlacingRebar)
	{
	case 1: case 5: case 6: case 7: DrawLineArray(&dom, GetPosShearRebarNormal()); break;
	case 2: DrawLineArray(&dom, GetPosShearRebarType2()); break;
	default: break;
	}
	*pDom << dom;
}

// ---- Dimension chains.

void CGuardFenceRebar::DimConcInto(CDavaro* pDom) const
{
	// Writes straight into the given drawing, with no child of its own, so that DimMainRebar can
	// put these chains and the bar chains into one child. DimConc adds the child for use alone.
	CDavaro& dom = *pDom;
	const int T = m_nTypePlacingRebar;
	if (T == 1 || T == 2 || T == 5 || T == 6 || T == 7 || T == 3)
	{
		// Type 3 ignores the direction: it reads the stored outline and keeps its chain on the
		// left.
		const CDPointArray o = T == 3 ? m_arrConcPosition : GetPosConcApplyDirection();
		if (o.GetSize() < 4)
			return;
		dom.SetDirection(T == 3 || GetDirection() == 0 ? guard_fence_draw::kSideLeft : guard_fence_draw::kSideRight);
		dom.DimMoveTo(o[0].x, o[0].y, 1, CString(), 0, 1);
		// Three spans on level 1 and their total on level 2: a foot at 0, breaks at 250 and 430
		// and a top at 1100 give 250, 180 and 670, then 1100.
		guard_fence_draw::Span(dom, o[1].y - o[0].y, 1);
		guard_fence_draw::Span(dom, o[2].y - o[1].y, 1);
		guard_fence_draw::Span(dom, o[3].y - o[2].y, 1);
		dom.DimMoveTo(o[0].x, o[0].y, 2, CString(), 0, 1);
		guard_fence_draw::Span(dom, o[3].y - o[0].y, 2);
	}
	else if (T == 4)
	{
		const CDPointArray& o = m_arrConcPosition;
		if (o.GetSize() < 2)
			return;
		dom.SetDirection(guard_fence_draw::kSideLeft);
		dom.DimMoveTo(o[0].x, o[0].y, 1, CString(), 0, 1);
		guard_fence_draw::Span(dom, o[1].y - o[0].y, 1);
	}
}

void CGuardFenceRebar::DimConc(CDavaro* pDom) const
{
	CDavaro dom(pDom);
	DimConcInto(&dom);
	*pDom << dom;
}

// Stands on the back side, opposite the concrete chain, and starts at the lowered foot of the bar.
// With a lower height of 300, concrete 1100 high and cover 50, level 1 reads 300, 1050 and 50, and
// level 2 their total of 1400.
void CGuardFenceRebar::DimMainRebarNormal(CDavaro* pDom) const
{
	CDavaro& dom = *pDom;
	const CDPointArray o = GetPosConcApplyDirection();
	const CDPointArray n = GetPosMainRebarNormal();
	if (o.GetSize() < 6)
		return;
	const double HL = m_dHeightMainBarLower, c = m_dCover;
	dom.SetDirection(GetDirection() == 0 ? guard_fence_draw::kSideRight : guard_fence_draw::kSideLeft);
	dom.DimMoveTo(o[5].x, o[5].y - HL, 1, CString(), 0, 1);
	guard_fence_draw::SpanLabelled(dom, HL, 1, "H");
	guard_fence_draw::Span(dom, o[4].y - o[5].y - c, 1);
	guard_fence_draw::Span(dom, c, 1);
	dom.DimMoveTo(o[5].x, o[5].y - HL, 2, CString(), 0, 1);
	guard_fence_draw::Span(dom, o[4].y + HL - o[5].y, 2);
	// Six outline points give eight bar points only with legs; without them there is no leg width
	// to write.
	if (n.GetSize() < 8)
		return;
	dom.SetDirection(guard_fence_draw::kSideBottom);
	dom.DimMoveTo(n[1].x, n[1].y, 0, CString(), 0, 1);
	// The length passed on keeps its sign, negative for a leg to the left, while the text shows
	// the absolute value.
	dom.DimLineToExtend(n[0].x - n[1].x, 0, FormatDimValue(std::fabs(n[0].x - n[1].x)), "LW", 1, 0);
	dom.DimMoveTo(n[6].x, n[6].y, 0, CString(), 0, 1);
	dom.DimLineToExtend(n[7].x - n[6].x, 0, FormatDimValue(std::fabs(n[7].x - n[6].x)), "LW", 1, 0);
}

namespace guard_fence_draw
{
using DimOp = void (CGuardFenceRebar::*)(CDavaro*) const;

// The chains of each arrangement type 1 to 7 (index 0 unused).
constexpr DimOp kDimMain[8] = {nullptr,
                               &CGuardFenceRebar::DimMainRebarType1,
                               &CGuardFenceRebar::DimMainRebarType2,
                               &CGuardFenceRebar::DimMainRebarType3,
                               &CGuardFenceRebar::DimMainRebarType4,
                               &CGuardFenceRebar::DimMainRebarType5,
                               &CGuardFenceRebar::DimMainRebarType6,
                               &CGuardFenceRebar::DimMainRebarType7};
// The index is the type number, so the order is fixed. The entry for type 3 is not called from
// DimDistBar, which returns before using it.
constexpr DimOp kDimDist[8] = {nullptr,
                               &CGuardFenceRebar::DimDistRebarType1,
                               &CGuardFenceRebar::DimDistRebarType2,
                               &CGuardFenceRebar::DimDistRebarType3,
                               &CGuardFenceRebar::DimDistRebarType4,
                               &CGuardFenceRebar::DimDistRebarType5,
                               &CGuardFenceRebar::DimDistRebarType6,
                               &CGuardFenceRebar::DimDistRebarType7};

// Gives null for a type outside 1 to 7, which must be tested before calling through the pointer.
DimOp OfType(const DimOp (&ops)[8], int nType) { return nType >= 1 && nType <= 7 ? ops[nType] : nullptr; }
}  // namespace guard_fence_draw

// H1 and H2 are the parts of the upright back bar below and above the concrete foot, and the last
// span is what remains to the top: a height of 1100 with H2 = 600 leaves 500.
void CGuardFenceRebar::DimMainRebarType2(CDavaro* pDom) const
{
	CDavaro& dom = *pDom;
	const CDPointArray o = GetPosConcApplyDirection();
	if (o.GetSize() < 6)
		return;
	const double HL = m_dHeightMainBarLower, HU = m_dHeightMainBarUpper;
	dom.SetDirection(GetDirection() == 0 ? guard_fence_draw::kSideRight : guard_fence_draw::kSideLeft);
	dom.DimMoveTo(o[5].x, o[5].y - HL, 1, CString(), 0, 1);
	guard_fence_draw::SpanLabelled(dom, HL, 1, "H1");
	guard_fence_draw::SpanLabelled(dom, HU, 1, "H2");
	guard_fence_draw::Span(dom, o[4].y - o[5].y - HU, 1);
	// Without legs a bar's points 0 and 1 are its foot and its first bend:
	// there is no leg width to write.
	if (m_dWidthMainBarLower == 0.0)
		return;
	const std::vector<CDPointArray> bars = GetPosMainRebarType2();
	dom.SetDirection(guard_fence_draw::kSideBottom);
	// Bar A only when no crossing was missing; bar C is always last.
	std::vector<const CDPointArray*> legs;
	// The pointers refer into bars, so bars must not change while legs is in use.
	if (bars.size() == 3)
		legs.push_back(&bars[0]);
	if (!bars.empty())
		legs.push_back(&bars.back());
	for (const CDPointArray* p : legs)
	{
		if (p->GetSize() < 2)
			continue;
		const double d = (*p)[0].x - (*p)[1].x;
		dom.DimMoveTo((*p)[1].x, (*p)[1].y, 0, CString(), 0, 1);
		dom.DimLineToExtend(d, 0, FormatDimValue(std::fabs(d)), "LW", 1, 0);
	}
}

void CGuardFenceRebar::DimMainRebarType3(CDavaro* pDom) const
{
	CDavaro& dom = *pDom;
	const CDPointArray& o = m_arrConcPosition;
	if (o.GetSize() < 4)
		return;
	const double HL = m_dHeightMainBarLower, HU = m_dHeightMainBarUpper;
	// The bar stands midway between the feet, but its heights are written beside the last point,
	// so both feet are taken to be level.
	const CDPoint last = o[o.GetSize() - 1];
	dom.SetDirection(guard_fence_draw::kSideRight);
	dom.DimMoveTo(last.x, last.y - HL, 0, CString(), 0, 1);
	guard_fence_draw::SpanLabelled(dom, HL, 0, "H1");
	guard_fence_draw::SpanLabelled(dom, HU, 0, "H2");
	guard_fence_draw::Span(dom, o[3].y - last.y - HU, 0);
}

void CGuardFenceRebar::DimMainRebarType4(CDavaro* pDom) const
{
	CDavaro& dom = *pDom;
	const CDPointArray& o = m_arrConcPosition;
	const CDPointArray p = GetPosMainRebarType4();
	if (p.GetSize() != 10 || o.GetSize() < 4)
		return;
	const double HL = m_dHeightMainBarLower, c = m_dCover;
	dom.SetDirection(guard_fence_draw::kSideRight);
	dom.DimMoveTo(p[9].x, p[9].y, 0, CString(), 0, 1);
	guard_fence_draw::SpanLabelled(dom, HL, 0, "H1");
	guard_fence_draw::Span(dom, o[2].y - o[3].y - c, 0);
	guard_fence_draw::Span(dom, c, 0);
	dom.SetDirection(guard_fence_draw::kSideBottom);
	// Rounding has cut the foot corner away; p[2].x and p[0].y put it together again, so LW is the
	// full leg width with the bend included.
	dom.DimMoveTo(p[2].x, p[0].y, 0, CString(), 0, 1);
	dom.DimLineToExtend(p[0].x - p[2].x, 0, FormatDimValue(std::fabs(p[0].x - p[2].x)), "LW", 1, 0);
	dom.DimMoveTo(p[7].x, p[9].y, 0, CString(), 0, 1);
	dom.DimLineToExtend(p[9].x - p[7].x, 0, FormatDimValue(std::fabs(p[9].x - p[7].x)), "LW", 1, 0);
}

void CGuardFenceRebar::DimMainRebar(CDavaro* pDom) const
{
	CDavaro dom(pDom);
	DimConcInto(&dom);
	// A type without an entry leaves op null, and the child then holds only what DimConcInto
	// wrote.
	if (const guard_fence_draw::DimOp op = guard_fence_draw::OfType(guard_fence_draw::kDimMain, m_nTypePlacingRebar))
		(this->*op)(&dom);
	*pDom << dom;
}

void CGuardFenceRebar::DimDistRebarNormal(CDavaro* pDom) const
{
	guard_fence_draw::DimLastSide(*pDom, GetPosConcApplyDirection(), GetDirection(), m_arrDistBarDimInfo[0], "B%d");
}

// Two chains, each starting at the lowered foot: the first set of runs goes up the front to the
// top corner o[3], the second up the back to o[4]. Each closing span takes up what its runs leave.
void CGuardFenceRebar::DimDistRebarType2(CDavaro* pDom) const
{
	CDavaro& dom = *pDom;
	const CDPointArray o = GetPosConcApplyDirection();
	if (o.GetSize() < 6)
		return;
	const double HL = m_dHeightMainBarLower;
	const bool bDir0 = GetDirection() == 0;
	const CDPoint last = o[o.GetSize() - 1];
	// The front runs are written to whole millimetres, the back runs to tenths.
	dom.SetDirection(bDir0 ? guard_fence_draw::kSideLeft : guard_fence_draw::kSideRight);
	dom.DimMoveTo(o[0].x, o[0].y - HL, 1, CString(), 0, 1);
	guard_fence_draw::Span(dom, HL, 1);
	double dSum = guard_fence_draw::RunSpans(dom, m_arrDistBarDimInfo[0], 1, "F%d", 0);
	guard_fence_draw::Span(dom, o[3].y - o[0].y - dSum, 1);
	dom.SetDirection(bDir0 ? guard_fence_draw::kSideRight : guard_fence_draw::kSideLeft);
	dom.DimMoveTo(last.x, last.y - HL, 1, CString(), 0, 1);
	guard_fence_draw::Span(dom, HL, 1);
	dSum = guard_fence_draw::RunSpans(dom, m_arrDistBarDimInfo[1], 1, "B%d", 1);
	guard_fence_draw::Span(dom, o[4].y - last.y - dSum, 1);
}

void CGuardFenceRebar::DimDistRebarType4(CDavaro* pDom) const
{
	CDavaro& dom = *pDom;
	const CDPointArray& o = m_arrConcPosition;
	const CDPointArray p = GetPosMainRebarType4();
	if (p.GetSize() != 10 || o.GetSize() < 4)
		return;
	const double c = m_dCover;
	const double R = GetRoundRadius(m_dMainRebarDia[0]);
	dom.SetDirection(guard_fence_draw::kSideRight);
	dom.DimMoveTo(p[9].x, p[9].y, 0, CString(), 0, 1);
	dom.DimLineTo(R, 0, CProgramSettingMng::Comma(R), 1);
	double dSum = guard_fence_draw::RunSpans(dom, m_arrDistBarDimInfo[0], 0, "B%d", -1);
	// Total height less both bend radii, the runs and the cover. From a foot at -300 to a top at
	// 900, with R = 30, cover 50 and ten spaces of 100, this is 1200 - 30 - 1000 - 30 - 50 = 90.
	guard_fence_draw::Span(dom, o[1].y - p[0].y - R - dSum - R - c, 0);
	guard_fence_draw::Span(dom, R, 0);
	guard_fence_draw::Span(dom, c, 0);
	dom.SetDirection(guard_fence_draw::kSideTop);
	dom.DimMoveTo(o[1].x, o[1].y, 0, CString(), 0, 1);
	guard_fence_draw::Span(dom, c, 0);
	guard_fence_draw::Span(dom, R, 0);
	dSum = guard_fence_draw::RunSpans(dom, m_arrDistBarDimInfo[1], 0, "U%d", -1);
	// A width of 400 with cover 50, R = 30 and one space of 100 leaves 400 - 100 - 60 - 100 = 140
	// before the right bend.
	guard_fence_draw::Span(dom, o[2].x - o[1].x - 2.0 * c - 2.0 * R - dSum, 0);
	guard_fence_draw::Span(dom, R, 0);
	guard_fence_draw::Span(dom, c, 0);
}

void CGuardFenceRebar::DimDistBar(CDavaro* pDom) const
{
	// Types 3 and 0 have no distribution chain: the drawing stays as it is.
	const int T = m_nTypePlacingRebar;
	if (T == 3 || guard_fence_draw::OfType(guard_fence_draw::kDimDist, T) == nullptr)
		return;
	CDavaro dom(pDom);
	(this->*guard_fence_draw::OfType(guard_fence_draw::kDimDist, T))(&dom);
	*pDom << dom;
}

void CGuardFenceRebar::DimShearRebar(CDavaro* pDom) const
{
	CDavaro dom(pDom);
	// Types 3 and 4 have no shear bars, and a barrier without bars (type 0)
	// none either, whatever runs an earlier arrangement left behind.
	const int T = m_nTypePlacingRebar;
	if (T == 0 || T == 3 || T == 4)
	{
		// The child is emptied and not moved over, so the given drawing receives nothing.
		dom.ClearEtt(1, 0);
		return;
	}
	// Ties share the side and layout of the normal distribution chain; only the runs and the label
	// differ. A false result means nothing was written, so there is nothing to move over.
	if (!guard_fence_draw::DimLastSide(dom, GetPosConcApplyDirection(), GetDirection(), m_arrShearBarDimInfo, "S%d"))
		return;
	*pDom << dom;
}
