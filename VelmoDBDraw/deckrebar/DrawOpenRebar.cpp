/*
 * Draws a deck opening, the bars around it, their dimensions and their mark, using either the
 * round or the box record of the deck data. The bar kind held by the object steers the three
 * dispatchers and the choice of opening record, so it has to be set before any of them is called.
 * Geometry is read afresh from the record in each operation, and nothing is cached between calls.
 * The round operations share a seven-point bar layout: points 0 to 2 are one leg, 3 to 5 the other
 * and 6 is the arc centre. Box bars come instead as flat lists of end-point pairs.
 */
#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/OpenBar.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "common/text/Rounding.h"
#include "common/geometry/GeoConst.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/LineIntersect.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseDraw/ConcSymbol.h>

#include <cmath>
#include <map>

namespace open_rebar_draw
{
constexpr long kOpenElemOpen = 4;
constexpr long kOpenElemBar = 10;
constexpr long kOpenElemDim = 40;

CString OpenValueText(double d)
{
	CString s;
	s.Format("%s", static_cast<const char*>(CProgramSettingMng::Comma(d)));
	return s;
}


CDPoint OpenMid(const CDPoint& a, const CDPoint& b)
{
	return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

// Direction from c to p in degrees, within -180 to 180 as atan2 gives it. A difference of two such
// angles can leave that range, so a sweep made from them has to be normalised by the caller.
double OpenAngleDeg(const CDPoint& c, const CDPoint& p)
{
	return std::atan2(p.y - c.y, p.x - c.x) * 180.0 / geo::kPi;
}
}  // namespace open_rebar_draw

using namespace open_rebar_draw;

CRimvoData* CDrawOpenRebar::GetDeck() const
{
	return m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
}

// Without a data manager or its options no style is selected, and the caller still draws with
// whatever style the child already has.
void CDrawOpenRebar::SetEnvType(CDavaro* pDom, long nElement) const
{
	if (CDelvoOptionStd* pOpt = m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

// Every kind other than 1 yields the round record, whereas the dispatchers draw nothing for a kind
// other than 0 or 1. The pointer refers to a member of the deck data, so the caller must not
// delete it.
COpenBar* CDrawOpenRebar::GetOpenBar() const
{
	CRimvoData* pDeck = GetDeck();
	if (pDeck == nullptr)
		return nullptr;
	if (m_nTypeBar == 1)
		return &pDeck->m_BoxOpenBar;
	return &pDeck->m_RoundOpenBar;
}

void CDrawOpenRebar::DrawOpen(CDavaro* pDom, int bName)
{
	COpenBar* pOpen = GetOpenBar();
	if (pDom == nullptr || pOpen == nullptr)
		return;
	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemOpen);
	CDPoint c = pOpen->GetOpenCenter();
	CDPoint a, b;
	bool bFromBars = false;
	// Only kind 0 looks at the bars. If either list is empty, or the bar needed has fewer than
	// seven points, the centre stored in the opening record stays in use.
	if (m_nTypeBar == 0)
	{
		std::vector<CDPointArray> list1, list2;
		GetDeck()->m_RoundOpenBar.GetPosRebar(list1, list2);
		// The opening lies between the arcs of the first upper and the last
		// lower bar: midway between their arc centres (on the bars' axis,
		// not at the ends of their legs).
		if (!list1.empty() && !list2.empty() && list1.front().GetSize() >= 7 && list2.back().GetSize() >= 7)
		{
			a = list1.front()[6];
			b = list2.back()[6];
			bFromBars = true;
		}
	}
	if (bFromBars)
		c = OpenMid(a, b);
	if (pOpen->GetOpenType() == 0)
		child.Circle(c.x, c.y, pOpen->GetOpenRadius());
	else
	{
		const double W = pOpen->GetWidthOpen(), L = pOpen->GetLengthOpen();
		// p1 is the upper left and p2 the lower right corner. W = 200 and L = 300 about (0, 0)
		// give (-100, 150) and (100, -150); swapping the two y values below yields the other
		// diagonal.
		const CDPoint p1(c.x - W / 2, c.y + L / 2), p2(c.x + W / 2, c.y - L / 2);
		child.Rectangle(p1.x, p1.y, p2.x, p2.y);
		child.LineTo(p1.x, p1.y, p2.x, p2.y);
		child.LineTo(p1.x, p2.y, p2.x, p1.y);
	}
	const CString sName = pOpen->GetNameOpenType();
	// Only the exact value 1 asks for the name; another non-zero value leaves it out.
	if (bName == 1 && !sName.IsEmpty())
		child.TextOut(c.x - child.GetTextWidth(sName) / 2.0, c.y - child.GetTextHeight() / 2.0, sName);
	*pDom << child;
}

void CDrawOpenRebar::DrawRebar(CDavaro* pDom)
{
	if (m_nTypeBar == 0)
		DrawRoundRebar(pDom);
	else if (m_nTypeBar == 1)
		DrawBoxRebar(pDom);
}

void CDrawOpenRebar::DrawRoundRebar(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemBar);
	std::vector<CDPointArray> list1, list2;
	pDeck->m_RoundOpenBar.GetPosRebar(list1, list2);
	// The flag must match the list, because it alone decides whether the arcs bulge upwards or
	// downwards.
	DrawPosRoundRebar(&child, list1, 1);
	DrawPosRoundRebar(&child, list2, 0);
	*pDom << child;
}

void CDrawOpenRebar::DrawPosRoundRebar(CDavaro* pDom, std::vector<CDPointArray>& arrBars, int bUpper)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemBar);
	const double R = pDeck->m_RoundOpenBar.GetRadius();
	const double A = pDeck->m_RoundOpenBar.GetAngle();
	for (const CDPointArray& bar : arrBars)
	{
		// Point 6 is read as the arc centre, so a bar of another length cannot be drawn by these
		// indices.
		if (bar.GetSize() != 7)
			continue;
		child.LineTo(bar[0], bar[2]);
		child.LineTo(bar[3], bar[5]);
		// The arc is centred on the vertical through its centre. With A = 60 an upper arc starts
		// at 60 and ends at 120 degrees, a lower one runs from 240 to 300.
		child.Arc(bar[6], R, (bUpper ? 90.0 : 270.0) - A / 2.0, A);
	}
	*pDom << child;
}

void CDrawOpenRebar::DrawBoxRebar(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemBar);
	const CBoxOpenBar& box = pDeck->m_BoxOpenBar;
	for (int nSide = 0; nSide < 4; ++nSide)
	{
		const CDPointArray pts = box.GetPosStraightBar(nSide);
		// Two points make one bar, hence the step of 2. The test on i + 1 drops an unpaired last
		// point and copes with an empty list.
		for (long i = 0; i + 1 < pts.GetSize(); i += 2)
			child.LineTo(pts[i], pts[i + 1]);
	}
	for (int nCorner = 0; nCorner < 4; ++nCorner)
	{
		const CDPointArray pts = box.GetPosDiagonalBar(nCorner);
		for (long i = 0; i + 1 < pts.GetSize(); i += 2)
			child.LineTo(pts[i], pts[i + 1]);
	}
	*pDom << child;
}

void CDrawOpenRebar::DimRebar(CDavaro* pDom, int nUnused)
{
	if (m_nTypeBar == 0)
		DimRoundRebar(pDom, nUnused);
	else if (m_nTypeBar == 1)
		DimBoxRebar(pDom, nUnused);
}

// Dimensions the last upper bar in three parts: leg, leg and arc. Each part has its own child
// because Rotate is meant for one leg's chain only; in a shared child it would turn the other
// parts too.
void CDrawOpenRebar::DimRoundRebar(CDavaro* pDom, int)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	const CRoundOpenBar& round = pDeck->m_RoundOpenBar;
	std::vector<CDPointArray> list1, list2;
	round.GetPosRebar(list1, list2);
	if (list1.empty() || list1.back().GetSize() < 7)
		return;
	const CDPointArray& bar = list1.back();
	const double Ll = round.GetLengthLine();
	const double La = round.GetLengthAnchorage();
	const double A = round.GetAngle();
	const CDPoint P0 = bar[0], P2 = bar[2], P3 = bar[3];

	{
		CDavaro child(pDom);
		SetEnvType(&child, kOpenElemDim);
		child.SetDirection("TOP");
		child.DimMoveTo(P0, 0, CString(), 0, 1);
		// The chain is laid out horizontally from P0 and turned onto the leg afterwards. Ll = 1000
		// and La = 300 give 300 for the anchorage and 700 for the rest.
		child.DimLineToExtend(La, 0, CString(), OpenValueText(La), 1, 0);
		child.DimLineTo(Ll - La, 0, OpenValueText(Ll - La), 1);
		// Rotate takes radians while the record's angle is in degrees: A = 60 turns this leg by 30
		// degrees, about 0.524. The other leg turns by the same amount the opposite way.
		child.Rotate(A / 2.0 * geo::kPi / 180.0, P0.x, P0.y);
		*pDom << child;
	}
	{
		CDavaro child(pDom);
		SetEnvType(&child, kOpenElemDim);
		child.SetDirection("TOP");
		child.DimMoveTo(P3, 0, CString(), 0, 1);
		// The order is reversed against the first leg, since this chain starts at the arc end of
		// its leg and the anchorage belongs at the outer end.
		child.DimLineTo(Ll - La, 0, OpenValueText(Ll - La), 1);
		child.DimLineToExtend(La, 0, CString(), OpenValueText(La), 1, 0);
		child.Rotate(-A / 2.0 * geo::kPi / 180.0, P3.x, P3.y);
		*pDom << child;
	}
	{
		CDavaro child(pDom);
		SetEnvType(&child, kOpenElemDim);
		child.SetDirection("TOP");
		// The arc of the last upper bar, about its own centre: the bars are
		// laid out about the origin, one arc spacing apart, whatever centre
		// the opening record carries (the opening itself is drawn between
		// the bars for the same reason).
		const CDPoint c = bar[6];
		const double R = round.GetRadius();
		const double dStt = OpenAngleDeg(c, P3);
		double dSweep = OpenAngleDeg(c, P2) - dStt;
		// Brings the sweep into the range above -180 up to 180, so the dimension takes the short
		// way round. From -170 to 170 degrees the raw difference is 340, which becomes -20.
		while (dSweep > 180.0)
			dSweep -= 360.0;
		while (dSweep <= -180.0)
			dSweep += 360.0;
		CString sRadius;
		sRadius.Format("R = %0.0f", R);
		child.DimArcMoveTo(c.x, c.y, R, dStt, 0);
		child.DimArcLineToExtend(dSweep, 0, OpenValueText(round.GetLengthArc()), sRadius);
		*pDom << child;
	}
}

void CDrawOpenRebar::DimBoxRebar(CDavaro* pDom, int)
{
	DimBoxDiagonalBar(pDom);
	DimBoxStraightBar(pDom);
}

// Dimensions along the last diagonal bar of corner 3: its two ends and the crossings with the bars
// of corners 2 and 1 are sorted by x, and each gap between neighbours gets one dimension.
void CDrawOpenRebar::DimBoxDiagonalBar(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	const CBoxOpenBar& box = pDeck->m_BoxOpenBar;
	const CDPointArray ref = box.GetPosDiagonalBar(3);
	if (ref.GetSize() < 2)
		return;
	const CDPoint A = ref[ref.GetSize() - 2], B = ref[ref.GetSize() - 1];
	CDPointArray pts;
	pts.Add(A);
	pts.Add(B);
	for (int nCorner : {2, 1})
	{
		const CDPointArray bars = box.GetPosDiagonalBar(nCorner);
		for (long i = 0; i + 1 < bars.GetSize(); i += 2)
		{
			CDPoint x;
			if (GetXySegmentIntersect(A, B, bars[i], bars[i + 1], &x))
				pts.Add(x);
		}
	}
	// Adjacent swaps until none is needed.
	for (bool bSwapped = true; bSwapped;)
	{
		bSwapped = false;
		// The strict comparison leaves points of equal x alone; swapping them as well would keep
		// the outer loop running for ever.
		for (long i = 0; i + 1 < pts.GetSize(); ++i)
			if (pts[i].x > pts[i + 1].x)
			{
				const CDPoint t = pts[i];
				pts[i] = pts[i + 1];
				pts[i + 1] = t;
				bSwapped = true;
			}
	}
	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemDim);
	child.SetDirection("BOTTOM");
	// The lengths are taken from the sorted points but laid from A, so they fit the bar only while
	// A is the point with the smallest x.
	child.DimMoveTo(A, 0, CString(), 0, 1);
	const double dSpace = box.GetSpaceRebar();
	for (long i = 0; i + 1 < pts.GetSize(); ++i)
	{
		// Computed crossings carry floating-point noise. Rounding to two decimals lets 99.99998
		// compare equal to a spacing of 100 and be shown as a bar spacing.
		const double d = Round((pts[i + 1] - pts[i]).GetLength(), 2);
		if (d == dSpace)
			child.DimLineToExtend(d, 0, CString(), OpenValueText(d), 1, 0);
		else
			child.DimLineTo(d, 0, OpenValueText(d), 1);
	}
	const CDPoint v = B - A;
	// The horizontal chain is turned about A into the bar's direction. A bar of zero length passes
	// its zero vector on, which avoids taking the unit of it.
	child.Rotate(A, v.GetLength() > 0.0 ? v.Unit() : v);
	*pDom << child;
}

// Builds one horizontal chain from the x positions of the bars on sides 2 and 3 and the two ends
// of the last bar on side 0. The map sorts the positions and merges equal ones. For side 2 at
// -200, -300, side 3 at 200, 300 and ends at -500, 500 the chain reads 200, 100, 400, 100, 200,
// with both 100s drawn as bar spacings.
void CDrawOpenRebar::DimBoxStraightBar(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	const CBoxOpenBar& box = pDeck->m_BoxOpenBar;
	const CDPointArray side0 = box.GetPosStraightBar(0);
	const CDPointArray side2 = box.GetPosStraightBar(2);
	const CDPointArray side3 = box.GetPosStraightBar(3);
	if (side0.GetSize() < 2 || (side2.GetSize() < 2 && side3.GetSize() < 2))
		return;
	// x -> whether the dimension ending there is a plain one; the first
	// insertion of an x decides.
	std::map<double, int> flags;
	const long n2 = side2.GetSize() / 2, n3 = side3.GetSize() / 2;
	for (long i = 0; i < n2; ++i)
		flags.emplace(side2[2 * i + 1].x, i == n2 - 1 ? 1 : 0);
	for (long i = 0; i < n3; ++i)
		flags.emplace(side3[2 * i + 1].x, i == 0 ? 1 : 0);
	const long n0 = side0.GetSize() / 2;
	const CDPoint a0 = side0[2 * (n0 - 1)], b0 = side0[2 * (n0 - 1) + 1];
	flags.emplace(a0.x, 1);
	flags.emplace(b0.x, 1);
	// The guard above ensures that side 2 has a bar whenever side 3 has none, so the index cannot
	// become negative here.
	const double y = n3 > 0 ? side3[2 * (n3 - 1) + 1].y : side2[2 * (n2 - 1) + 1].y;

	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemDim);
	child.SetDirection("TOP");
	child.DimMoveTo(a0.x, y, 0, CString(), 0, 1);
	// The smallest x only starts the chain, so its flag is not read. The map holds at least a0.x,
	// which makes the first step of next valid.
	for (auto it = flags.begin(), next = std::next(it); next != flags.end(); ++it, ++next)
	{
		const double d = next->first - it->first;
		if (next->second == 1)
			child.DimLineTo(d, 0, OpenValueText(d), 1);
		else
			child.DimLineToExtend(d, 0, CString(), OpenValueText(d), 1, 0);
	}
	*pDom << child;
}

void CDrawOpenRebar::MarkRebar(CDavaro* pDom)
{
	if (m_nTypeBar == 0)
		MarkRoundRebar(pDom);
	else if (m_nTypeBar == 1)
		MarkBoxRebar(pDom);
}

void CDrawOpenRebar::MarkRoundRebar(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	std::vector<CDPointArray> list1, list2;
	pDeck->m_RoundOpenBar.GetPosRebar(list1, list2);
	if (list2.empty() || list2.back().GetSize() < 6)
		return;
	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemDim);
	if (CRebar* pRB = deck_lookup::FindRebar(pDeck, deck_names::kDrainBar))
	{
		CConcSymbol sym(nullptr);
		// Points 3 and 5 are the ends of the second leg, so the mark points at the middle of that
		// leg on the last lower bar.
		const CDPoint pt = OpenMid(list2.back()[3], list2.back()[5]);
		sym.RebarMarkLineLower(&child, pt, pRB->m_sMark, pRB->GetStringDia(), 0, 0.0, 1, 0, CString(), CDPoint(0, 1), 0);
	}
	*pDom << child;
}

void CDrawOpenRebar::MarkBoxRebar(CDavaro* pDom)
{
	CRimvoData* pDeck = GetDeck();
	if (pDom == nullptr || pDeck == nullptr)
		return;
	const CDPointArray ref = pDeck->m_BoxOpenBar.GetPosDiagonalBar(3);
	if (ref.GetSize() < 2)
		return;
	CDavaro child(pDom);
	SetEnvType(&child, kOpenElemDim);
	if (CRebar* pRB = deck_lookup::FindRebar(pDeck, deck_names::kDrainBar))
	{
		CConcSymbol sym(m_pDataManage->GetOptionStd());
		const CDPoint A = ref[ref.GetSize() - 2], B = ref[ref.GetSize() - 1];
		const CDPoint v = B - A;
		const double L = v.GetLength();
		// The mark sits at four fifths of the bar from A: for A (0, 0) and B (300, 400), L is 500
		// and the point is (240, 320). A bar of zero length uses A, which avoids a division by
		// zero.
		const CDPoint pt = L > 0.0 ? CDPoint(A.x + 0.8 * L * v.x / L, A.y + 0.8 * L * v.y / L) : A;
		sym.RebarMarkLineUpper(&child, pt, pRB->m_sMark, pRB->GetStringDia(), 0, 0.0, 1, 0, CString(), CDPoint(0, 1), 0);
	}
	*pDom << child;
}
