#include "Davaro/DimChainFit.h"

#include "Davaro/DavaroStyle.h"
#include "Davaro/DrawEntities.h"

#include <algorithm>
#include <utility>

namespace Davaro
{
namespace
{
BOOL IsBlank(const CString& s) { return s.IsEmpty() || s == " "; }
}  // namespace

void PlaceDimTexts(std::vector<DimChainSegment>& v, double dGap, double dClear, double dRoomAfter,
                   double dRoomBefore)
{
	const size_t n = v.size();
	auto fits = [&](size_t i) { return v[i].dWidth + 2 * dClear <= v[i].dLen; };
	auto freeHalf = [&](size_t i) { return (v[i].dLen - v[i].dWidth) / 2 - dClear; };
	// Before the first segment the caller makes room (a row title moves aside)
	// unless it gives the room there.
	auto roomBefore = [&](size_t i) { return i == 0 ? dRoomBefore : freeHalf(i - 1); };
	auto roomAfter = [&](size_t i) { return i + 1 == n ? dRoomAfter : freeHalf(i + 1); };
	auto need = [&](size_t i) { return v[i].dWidth + dGap; };
	for (size_t k = 0; k < n;)
	{
		if (fits(k))
		{
			++k;
			continue;
		}
		size_t m = k;
		while (m + 1 < n && !fits(m + 1))
			++m;
		if (k == m)
		{
			if (roomAfter(k) >= need(k))
				v[k].place = DimTextPlace::kBeyond;
			else if (roomBefore(k) >= need(k))
				v[k].place = DimTextPlace::kBefore;
		}
		else
		{
			if (roomBefore(k) >= need(k))
				v[k].place = DimTextPlace::kBefore;
			if (roomAfter(m) >= need(m))
				v[m].place = DimTextPlace::kBeyond;
		}
		k = m + 1;
	}
	// A text left between the lines of its short span that still meets a
	// neighbour's text takes the other side of the line where that is free.
	std::vector<double> xs(n + 1, 0.0);
	for (size_t i = 0; i < n; ++i)
		xs[i + 1] = xs[i] + v[i].dLen;
	auto range = [&](size_t i) {
		switch (v[i].place)
		{
		case DimTextPlace::kBefore: return std::make_pair(xs[i] - dGap - v[i].dWidth, xs[i] - dGap);
		case DimTextPlace::kBeyond: return std::make_pair(xs[i + 1] + dGap, xs[i + 1] + dGap + v[i].dWidth);
		default: break;
		}
		const double mid = (xs[i] + xs[i + 1]) / 2;
		return std::make_pair(mid - v[i].dWidth / 2, mid + v[i].dWidth / 2);
	};
	auto on = [&](size_t i, BOOL bLower) { return bLower ? !IsBlank(v[i].sLower) : !IsBlank(v[i].sUpper); };
	// Whether text i lies on (or within the clearance of) a text j that
	// the predicate takes.
	auto meetsAny = [&](size_t i, auto&& takes) {
		const auto a = range(i);
		for (size_t j = 0; j < n; ++j)
		{
			if (j == i || !takes(j))
				continue;
			const auto b = range(j);
			if (a.first < b.second + dClear && b.first < a.second + dClear)
				return TRUE;
		}
		return FALSE;
	};
	auto meets = [&](size_t i, BOOL bLower) { return meetsAny(i, [&](size_t j) { return on(j, bLower) && v[j].nRow == 0; }); };
	for (size_t i = 0; i < n; ++i)
	{
		if (v[i].place != DimTextPlace::kCentre || fits(i) || on(i, TRUE) == on(i, FALSE))
			continue;
		const BOOL bLower = on(i, TRUE);
		if (!meets(i, bLower) || meets(i, !bLower))
			continue;
		if (bLower)
		{
			v[i].sUpper = v[i].sLower;
			v[i].sLower.Empty();
		}
		else
		{
			v[i].sLower = v[i].sUpper;
			v[i].sUpper = " ";
		}
	}
	// A lone text still between the lines of its short span and still on a
	// neighbour's text, both sides of the line taken, moves to the next row
	// of texts, where it keeps clear of the texts moved there before it.
	auto meetsMoved = [&](size_t i) { return meetsAny(i, [&](size_t j) { return v[j].nRow != 0; }); };
	for (size_t i = 0; i < n; ++i)
	{
		if (v[i].place != DimTextPlace::kCentre || fits(i) || on(i, TRUE) == on(i, FALSE))
			continue;
		if (meets(i, on(i, TRUE)) && !meetsMoved(i))
			v[i].nRow = 1;
	}
}

namespace
{
// A text of the dimension engine's style on the dimension line at dLine
// (its y, or its x for a chain along y), at dAlong along the line, over it
// or under it as the engine writes a segment's upper and lower texts (a
// chain along y reads from the right: "over" is left of its line).
// nRow further rows out (a row is a text height and the engine's gap to the
// line).
void DimTextAt(CDavaro& chain, BOOL bHor, double dAlong, double dLine, const CString& sText, BOOL bBelow, long nAlign,
               int nRow = 0)
{
	if (IsBlank(sText))
		return;
	const double keepH = chain.GetTextHeight(FALSE);
	const long keepAlign = chain.GetTextAlignHorz();
	const double keepAngle = chain.GetTextAngle();
	if (chain.GetDimStdTxtHeight() > 0.0)
		chain.SetTextHeight(chain.GetDimStdTxtHeight());
	const double h = chain.GetTextHeight(TRUE), tvp = chain.GetDimTvp() * chain.GetScaleDim();
	const double n = bBelow ? -(tvp + h) * (1 + nRow) : tvp + nRow * (tvp + h);
	chain.SetTextAngle(bHor ? 0.0 : 90.0);
	chain.SetTextAlignHorz(nAlign);
	if (bHor)
		chain.TextOutA(dAlong, dLine + n, sText);
	else
		chain.TextOutA(dLine - n, dAlong, sText);
	chain.SetTextHeight(keepH);
	chain.SetTextAlignHorz(keepAlign);
	chain.SetTextAngle(keepAngle);
}
}  // namespace

double DimTextWidth(const CDavaro& chain, const CString& sText)
{
	if (IsBlank(sText) || chain.GetTextHeight(FALSE) <= 0.0)
		return 0.0;
	const double h = chain.GetDimStdTxtHeight() > 0.0 ? chain.GetDimStdTxtHeight() : chain.GetTextHeight(FALSE);
	return chain.GetTextWidth(sText) * h / chain.GetTextHeight(FALSE);
}

void DimChainFitted(CDavaro& dom, std::vector<DimChainSegment>& v, long nLevel, double dRoomAfter,
                    double dRoomBefore)
{
	const double s = dom.GetScaleDim();
	for (DimChainSegment& g : v)
		g.dWidth = std::max(DimTextWidth(dom, g.sUpper), DimTextWidth(dom, g.sLower));
	const double dGap = dom.GetArrowHeadSize() * s;
	// A chain that turns back (a negative length) keeps its texts on its spans.
	const BOOL bHor = dom.IsHorDirection();
	if (std::all_of(v.begin(), v.end(), [](const DimChainSegment& g) { return g.dLen >= 0.0; }))
		PlaceDimTexts(v, dGap, kDimTextClearance * s, dRoomAfter, dRoomBefore);
	const CDPoint p0 = dom.GetDimCursor();
	// The dimension line of the level: over the measured points of a "TOP"
	// chain, under those of a "BOTTOM" one, left of those of a "LEFT" one
	// and right of those of a "RIGHT" one.
	const long nDir = dom.GetDirection();
	const double dOff = ((nDir == 3 || nDir == 0) ? -1 : 1) * dom.GetLevelOffset(nLevel);
	const double dLine = bHor ? p0.y + dOff : p0.x + dOff;
	double x = bHor ? p0.x : p0.y;
	// The side of the line the measured points lie on: over a "BOTTOM"
	// chain's line and beside a "RIGHT" one's on its upper side (a chain
	// along y reads from the right), the lower side of the others.  A text
	// of the next row stands there, between the line and the drawing, where
	// the chain's further levels do not reach.
	const BOOL bPointsOver = bHor ? dOff < 0.0 : dOff > 0.0;
	// The segment's line without its texts (the engine writes its length
	// where it is given none: a blank, taken away again).
	auto lineOnly = [&dom](double dLen, long nLev) {
		const long nEtt = dom.GetEttCount();
		dom.DimLineToExtend(dLen, nLev, CString(" "), CString());
		std::vector<CDrawObject*> blanks;
		for (long e = nEtt; e < dom.GetEttCount(); ++e)
		{
			CDrawObject* pEtt = dom.GetEttList()[e].get();
			if (pEtt->GetEttKind() == ETT_TEXT && IsBlank(static_cast<CObText*>(pEtt)->m_sText))
				blanks.push_back(pEtt);
		}
		for (CDrawObject* pEtt : blanks)
			dom.DeleteObject(pEtt);
	};
	for (const DimChainSegment& g : v)
	{
		if (g.nRow > 0 && g.place == DimTextPlace::kCentre)
		{
			lineOnly(g.dLen, nLevel);
			const CString& sText = IsBlank(g.sUpper) ? g.sLower : g.sUpper;
			DimTextAt(dom, bHor, x + g.dLen / 2, dLine, sText, !bPointsOver, DAVARO_TA_CENTER, g.nRow);
			x += g.dLen;
			continue;
		}
		switch (g.place)
		{
		case DimTextPlace::kBeyond:
			// No blank stands in for the upper text: past the span it would
			// lie on whatever stands there.
			dom.DimLineToOverExtend(g.dLen, nLevel, IsBlank(g.sUpper) ? CString() : g.sUpper, g.sLower);
			break;
		case DimTextPlace::kBefore:
		{
			lineOnly(g.dLen, nLevel);
			DimTextAt(dom, bHor, x - dGap, dLine, g.sUpper, FALSE, DAVARO_TA_RIGHT);
			DimTextAt(dom, bHor, x - dGap, dLine, g.sLower, TRUE, DAVARO_TA_RIGHT);
			break;
		}
		default:
			if (!g.sLower.IsEmpty())
				dom.DimLineToExtend(g.dLen, nLevel, g.sUpper, g.sLower);
			else
				dom.DimLineTo(g.dLen, nLevel, g.sUpper);
			break;
		}
		x += g.dLen;
	}
}
} // namespace Davaro
