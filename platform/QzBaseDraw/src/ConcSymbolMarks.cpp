// The rebar marks of the concrete symbols.
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>

namespace conc_symbol_marks
{
const char* const kShortSymbol = "CSBNUM1";
const char* const kLongSymbol = "CSNUM1-KCFIT";
// Where the diameter text sits in each symbol (paper units from the
// insertion point); the length text goes one line below it.
constexpr double kDiaTextXShort = 8.0;
constexpr double kDiaTextXLong = 12.5;
constexpr double kLengthTextY = -4.5;
constexpr long kAlignLeft = 0;

// The width is in paper units, so callers pass it through Always before shifting a point by it.
double SymbolWidth(const CString& sName)
{
	return sName == kShortSymbol ? CConcSymbol::kSymbolWidthShort : CConcSymbol::kSymbolWidthLong;
}

// The "L=" text under the diameter text of a symbol inserted at pt.
void DrawLengthText(CDavaro* pDom, CDPoint ptSymbol, const CString& sMark, double dLengthRebar)
{
	if (dLengthRebar <= 0.0)
		return;
	// The name is worked out from the mark again, so that the text lines up with the symbol
	// InsertMarkSymbol will choose for the same mark.
	const CString sName = CConcSymbol::GetMarkSymbolName(sMark);
	const double x = sName == kShortSymbol ? kDiaTextXShort : kDiaTextXLong;
	// Height, angle and alignment all change below, so the whole text style is saved and put back,
	// not the alignment alone.
	const TEXTSTYLE old = pDom->GetTextOut();
	pDom->SetTextAlignHorz(kAlignLeft);
	pDom->SetTextHeight(CConcSymbol::kLengthTextHeight);
	pDom->SetTextAngle(0.0);
	pDom->TextOutA(ptSymbol.x + pDom->Always(x), ptSymbol.y + pDom->Always(kLengthTextY),
	               "L=" + CProgramSettingMng::Comma(dLengthRebar));
	pDom->SetTextOut(old);
}

// The symbol right (nSide 0) or left (nSide 1) of pt, with the "L=" text of
// a bar length above 0 under its diameter text.
void PlaceSymbol(CDavaro* pDom, CDPoint pt, const CString& sMark, const CString& sDia, long nSide,
                 double dLengthRebar = 0.0)
{
	// The shift to the left is made here because the length text needs the shifted point too.
	// InsertMarkSymbol therefore gets FALSE; passing TRUE would shift the symbol a second time.
	CDPoint at = pt;
	if (nSide == 1)
		at.x -= pDom->Always(SymbolWidth(CConcSymbol::GetMarkSymbolName(sMark)));
	DrawLengthText(pDom, at, sMark, dLengthRebar);
	CConcSymbol::InsertMarkSymbol(pDom, at, sMark, sDia, FALSE);
}
}  // namespace conc_symbol_marks

// The one place where the symbol is chosen, so width, length text and insert agree. A length of 3
// by GetCp949Length still takes the short symbol, 4 the long one.
CString CConcSymbol::GetMarkSymbolName(const CString& sMark)
{
	using namespace conc_symbol_marks;
	return GetCp949Length(sMark) <= 3 ? CString(kShortSymbol) : CString(kLongSymbol);
}

// The result may be null even when the symbol was drawn: the standard insert routine returns no
// insert when it draws the plain block in place.
CObInsert* CConcSymbol::InsertMarkSymbol(CDavaro* pDom, CDPoint pt, const CString& sMark, const CString& sDia,
                                         BOOL bLeft)
{
	using namespace conc_symbol_marks;
	if (pDom == nullptr)
		return nullptr;
	const CString sName = GetMarkSymbolName(sMark);
	if (bLeft)
		pt.x -= pDom->Always(SymbolWidth(sName));
	CObInsert* pIns = CQzBaseDrawStd::InsertQzCadBlock(pDom, sName, pt, pDom->GetScaleDim(), 0.0, FALSE);
	// Must follow the insert. With a null pIns and block use off, SetAttrib replaces the tag text
	// in the drawing itself, which works only once the symbol's entities are there.
	CQzBaseDrawStd::SetAttrib(pDom, pIns, "RB_NO", sMark);
	CQzBaseDrawStd::SetAttrib(pDom, pIns, "RB_DIA", sDia);
	return pIns;
}

// Draws a short tick centred on xy, at 45 degrees to vDir; a zero vDir counts as +x.
void CConcSymbol::RebarCountMarkOne(CDavaro* pDom, CDPoint xy, CDPoint vDir)
{
	using namespace conc_symbol_marks;
	if (pDom == nullptr)
		return;
	const double len = vDir.GetLength();
	const CDPoint u = len > 0.0 ? vDir / len : CDPoint(1.0, 0.0);
	// u turned by 45 degrees.
	const double c = std::sqrt(0.5);
	// For u = (1, 0) this gives about (0.707, 0.707), still of unit length, so h alone sets the
	// size of the tick.
	const CDPoint t(u.x * c - u.y * c, u.x * c + u.y * c);
	const double h = pDom->Always(kCountTick) / 2.0;
	pDom->LineTo(xy - t * h, xy + t * h);
}

// nSide 1 runs the line to the left and puts the symbol left of its end; other values go right. A
// given dLength is used as it is, while zero or less takes the default run, scaled through Always.
void CConcSymbol::RebarMarkLineSide(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia, long nSide,
                                    double dLength, int, const CString&, int, int)
{
	using namespace conc_symbol_marks;
	if (pDom == nullptr)
		return;
	const double run = dLength > 0.0 ? dLength : pDom->Always(kSideRun);
	const CDPoint end(xy.x + (nSide == 1 ? -run : run), xy.y);
	pDom->LineTo(xy, end);
	PlaceSymbol(pDom, end, sMark, sDia, nSide == 1 ? 1 : 0);
}

namespace conc_symbol_marks
{
// Mark line with ticks (when dLength > 0), vertical leader from its middle
// up (dSign > 0) or down, symbol at the leader's end.
void DrawUpperLower(CConcSymbol& sym, CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia,
                    long nSide, double dLength, bool bLine, double dSign, double dLengthRebar = 0.0)
{
	// Without a mark line the leader rises from xy itself. With one, say from x 100 with dLength
	// 400, the ticks stand at 100 and 500 and the leader starts at 300.
	CDPoint foot = xy;
	if (bLine && dLength > 0.0)
	{
		const CDPoint end(xy.x + dLength, xy.y);
		pDom->LineTo(xy, end);
		sym.RebarCountMarkOne(pDom, xy, CDPoint(1.0, 0.0));
		sym.RebarCountMarkOne(pDom, end, CDPoint(1.0, 0.0));
		foot = CDPoint(xy.x + dLength / 2.0, xy.y);
	}
	// dSign is only +1 or -1 here, so the leader has the same length both ways.
	const CDPoint top(foot.x, foot.y + dSign * pDom->Always(CConcSymbol::kUpperRise));
	pDom->LineTo(foot, top);
	PlaceSymbol(pDom, top, sMark, sDia, nSide == 1 ? 1 : 0, dLengthRebar);
}
}  // namespace conc_symbol_marks

void CConcSymbol::RebarMarkLineUpper(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia,
                                     long nSide, double dLength, int, int, const CString&, CDPoint, int)
{
	if (pDom)
		conc_symbol_marks::DrawUpperLower(*this, pDom, xy, sMark, sDia, nSide, dLength, true, 1.0);
}

void CConcSymbol::RebarMarkLineLower(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia,
                                     long nSide, double dLength, int, int, const CString&, CDPoint, int)
{
	if (pDom)
		conc_symbol_marks::DrawUpperLower(*this, pDom, xy, sMark, sDia, nSide, dLength, true, -1.0);
}

// Unlike RebarMarkLineUpper this draws no mark line or ticks, only the leader from xy, and passes
// the bar length on for the "L=" text.
void CConcSymbol::RebarMarkLineUpperEx(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia,
                                       double dLengthRebar, long nSide, int, double, int, int, const CString&, int,
                                       CDPoint)
{
	if (pDom)
		conc_symbol_marks::DrawUpperLower(*this, pDom, xy, sMark, sDia, nSide, 0.0, false, 1.0, dLengthRebar);
}

void CConcSymbol::RebarMarkLineLowerEx(CDavaro* pDom, CDPoint xy, const CString& sMark, const CString& sDia,
                                       double dLengthRebar, long nSide, int, double, int, int, const CString&, int,
                                       CDPoint)
{
	if (pDom)
		conc_symbol_marks::DrawUpperLower(*this, pDom, xy, sMark, sDia, nSide, 0.0, false, -1.0, dLengthRebar);
}

namespace conc_symbol_marks
{
// Joins every point to one elbow beyond the group, then runs sideways to the symbol. nDir 1 goes
// left, other values right.
void DrawPointMark(CDavaro* pDom, const CDPointArray& pts, const CString& sMark, const CString& sDia, bool bBelow,
                   int nDir)
{
	if (pDom == nullptr || pts.GetSize() == 0)
		return;
	// The extremes are seeded from the first point, which is why an empty array has to return
	// before this.
	double xMin = pts[0].x, xMax = pts[0].x, yMin = pts[0].y, yMax = pts[0].y;
	for (INT_PTR i = 1; i < pts.GetSize(); ++i)
	{
		xMin = std::min(xMin, pts[i].x);
		xMax = std::max(xMax, pts[i].x);
		yMin = std::min(yMin, pts[i].y);
		yMax = std::max(yMax, pts[i].y);
	}
	const double rise = pDom->Always(CConcSymbol::kPointElbow);
	// The elbow is centred on the group's width and clears its top or bottom: for x 0 to 200 and y
	// 0 to 50 it lies at x 100, at y 50 + rise above or 0 - rise below.
	const CDPoint elbow((xMin + xMax) / 2.0, bBelow ? yMin - rise : yMax + rise);
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		pDom->LineTo(pts[i], elbow);
	const double run = pDom->Always(CConcSymbol::kPointRun);
	const CDPoint end(elbow.x + (nDir == 1 ? -run : run), elbow.y);
	pDom->LineTo(elbow, end);
	PlaceSymbol(pDom, end, sMark, sDia, nDir == 1 ? 1 : 0);
}
}  // namespace conc_symbol_marks

// Here nSide chooses below (1) or above, not left or right as in the line marks; nDir takes that
// part.
void CConcSymbol::RebarMarkPoint(CDavaro* pDom, const CDPointArray& pts, const CString& sMark, const CString& sDia,
                                 long nSide, int nDir, double, const CString&)
{
	using namespace conc_symbol_marks;
	DrawPointMark(pDom, pts, sMark, sDia, nSide == 1, nDir);
}

void CConcSymbol::RebarMarkPointLower(CDavaro* pDom, CDPoint pt, double dWidth, double dHeight, const CString& sMark,
                                      const CString& sDia, int nDir, double, const CString&)
{
	using namespace conc_symbol_marks;
	// Only the two outer bars are passed on, so two lines meet at the elbow, halfway across dWidth
	// and below the lower bar.
	CDPointArray pts;
	// The group reaches back from pt: pt is its last bar (the right one of
	// a haunch's two corner bars), pt - (dWidth, dHeight) its first.
	pts.Add(CDPoint(pt.x - dWidth, pt.y - dHeight));
	pts.Add(pt);
	DrawPointMark(pDom, pts, sMark, sDia, true, nDir);
}
