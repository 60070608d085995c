// Titles that head a detail view, the fixed notes and tables of weld and
// plate details, and the one-line marks (bolt box, property name, shop,
// centre-line, thickness, section name and vent hole marks).

#include "VelmoDBDraw/foundation/symbols/SymbolDomBase.h"

#include "Davaro/GridDavaro.h"

#include <cmath>

namespace symbol_titles
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kRadPerDeg = 0.017453292519943295;
// Text alignment codes of SetTextAlignHorz.
constexpr long kAlignLeft = 0;
constexpr long kAlignRight = 2;
constexpr long kAlignCentre = 6;
}  // namespace symbol_titles

namespace symtl = symbol_titles;

void CSymbolDomBase::DrawSymbolTitle(double x, double y, CString sTitle, CString sUpper, CString sLower, CString)
{
	const double S = GetScaleDim();
	const double w = GetTextWidth(sTitle, 0), R = 1.5 * GetTextHeight(TRUE), d = (2 * R + w) / 2;
	CDavaro dom(this);
	dom.LineTo(x - d, y, x + d, y);
	dom.LineTo(x - d, y - 0.5 * S, x + w / 2 - R, y - 0.5 * S);
	dom.Circle(x + w / 2, y, R);
	dom.TextOutA(x - R, y + S, sTitle);
	dom.TextOutA(x + w / 2, y + S, sUpper);
	dom.TextOutA(x + w / 2, y - dom.GetTextHeight(TRUE) - S, sLower);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolTitleExt(double x, double y, long nNumber, CString sTitle, CString sOval, CString sCircle,
                                        CString sUnder)
{
	const double S = GetScaleDim();
	CString t;
	t.Format("%ld - %s", nNumber, static_cast<LPCTSTR>(sTitle));
	CDavaro dom(this);
	dom.SetScaleDim(S);
	const double TH = GetTextHeight(TRUE), R = 2 * TH;
	const double wt = GetTextWidth(t, 0), wo = GetTextWidth(sOval, 0), wu = GetTextWidth(sUnder, 0);
	const double wA = GetTextWidth("A", 0), h = 5 * S;
	const double L = wo != 0.0 ? wt + wo + 3 * (h + R) : wt + wo + 2 * (h + R);
	const double a = L / 2;
	dom.LineTo(x - a, y, x + a, y);
	dom.LineTo(x - a, y - 0.5 * S, x + a, y - 0.5 * S);
	const double cx = wo == 0.0 ? x + a - R : x - a + wt + 2 * h + R;
	if (wu > R)
		dom.Arc(cx, y, R, 0.0, 315.0);
	else
		dom.Circle(cx, y, R);
	const double e = (1.2 * S + wo) / 2;
	if (wo != 0.0)
		dom.Ellipse(x + a - e, y + TH + 1.2 * S, e, TH + 1.2 * S, 0.0, 0.0, 360.0);
	dom.SetTextAlignHorz(symtl::kAlignLeft);
	dom.TextOutA(x - a, y + S, t);
	dom.SetTextAlignHorz(symtl::kAlignCentre);
	dom.TextOutA(cx, y + 1.2 * S, sCircle);
	dom.SetTextAlignHorz(symtl::kAlignLeft);
	dom.TextOutA(cx - wA / 2, y - dom.GetTextHeight(TRUE) - 1.5 * S, sUnder);
	dom.SetTextAlignHorz(symtl::kAlignCentre);
	if (wo != 0.0)
		dom.TextOutA(x + a - e, y + (TH + 1.2 * S) / 2 + 1.2 * S, sOval);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolTitleExt(double x, double y, CString sTitle, CStringArray& sCircles)
{
	const double S = GetScaleDim();
	const long n = static_cast<long>(sCircles.GetSize());
	const double R = 1.5 * GetTextHeight(TRUE), g = 2 * S, w = GetTextWidth(sTitle, 0);
	const double D = n * R, L = w + 2 * D + g, c = 2 * D + g, a = L / 2;
	CDavaro dom(this);
	const double th = dom.GetTextHeight(TRUE);
	dom.LineTo(x - a, y, x + a, y);
	dom.LineTo(x - a, y - 0.5 * S, x + a, y - 0.5 * S);
	dom.TextOutA(x - c / 2, y + R - th / 2, sTitle);
	for (long i = 0; i < n; ++i)
	{
		const double cx = x + a - c + g + (2 * i + 1) * R, cy = y + R + 0.5 * S;
		dom.Circle(cx, cy, R);
		dom.TextOutA(cx, cy - th / 2, sCircles[static_cast<int>(i)]);
	}
	*this << dom;
}

void CSymbolDomBase::DrawTitleOnTable(double x, double y, CString sText, long nElement, int bAbove, long nUnderLine)
{
	CDavaro dom(this);
	dom.SetTextAlignHorz(symtl::kAlignCentre);
	SetElement(&dom, 52);
	dom.Point(0.0, dom.GetTextHeight(TRUE));
	SetElement(&dom, nElement);
	const double w = dom.GetTextWidth(sText, 0), S = dom.GetScaleDim();
	dom.TextOutA(0.0, 0.0, sText);
	for (long i = 0; i < nUnderLine; ++i)
	{
		const double yi = -S - 0.5 * S * i;
		dom.LineTo(-w / 2 - S, yi, w / 2 + S, yi);
	}
	const double TH = dom.GetTextHeight(TRUE);
	if (bAbove)
		dom.Move(x, y + 1.5 * TH, 0.0);
	else
		dom.Move(x, y - 2.5 * TH, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolNote1(double x, double y)
{
	// The thickness bands close on their upper bound, so that a plate of
	// exactly 18 or 24 mm finds its fillet size.
	static const char* const kCells[4][2] = {
		{"부재 THK.", "용접각장"}, {"T ≤ 18", "6"}, {"18 < T ≤ 24", "7"}, {"24 < T ≤ 32", "8"}};
	const double S = GetScaleDim();
	CGridDavaroEx grid(this);
	SetElement(&grid, 32);
	grid.SetScaleDim(S);
	grid.SetRowCount(4);
	grid.SetColumnCount(2);
	grid.SetColumnWidth(0, 50 * S);
	grid.SetColumnWidth(1, 30 * S);
	grid.SetRowHeightAll(5 * S);
	for (long r = 0; r < 4; ++r)
		for (long c = 0; c < 2; ++c)
			grid.SetTextMatrix(r, c, kCells[r][c]);
	grid.Draw();
	grid.Move(x, y, 0.0);
	*this << grid;
}

void CSymbolDomBase::DrawSymbolNote2(double x, double y)
{
	CDavaro dom(this);
	SetElement(&dom, 22);
	dom.MoveTo(0, 100);
	dom.LineTo(500, 100);
	dom.LineTo(510, 90);
	dom.LineTo(510, -90);
	dom.LineTo(500, -100);
	dom.LineTo(0, -100);
	SetElement(&dom, 37);
	dom.LineTo(0, -150, 0, 150);
	SetElement(&dom, 40);
	dom.GiSiArrowExt(505, 95, 200, 300, 1, "C1", CString(), 0);
	dom.GiSiArrowExt(505, -95, 200, 0, 7, CString(), CString(), 0);
	dom.LineTo(705, 295, 705, -295);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolBoltBox(double x, double y, CString sText1, CString sText2)
{
	const double w1 = GetTextWidth(sText1, 0), w2 = GetTextWidth(sText2, 0);
	// The box is ten drawing units taller than the text.
	const double H = GetTextHeight(TRUE) + 10.0;
	MoveTo(x, y);
	LineTo(x + w1 + w2, y);
	LineTo(x + w1 + w2, y + H);
	LineTo(x, y + H);
	LineTo(x, y);
	LineTo(x + w1, y, x + w1, y + H);
	SetTextAlignHorz(symtl::kAlignCentre);
	TextOutA(x + w1 / 2, y + 5, sText1);
	TextOutA(x + w1 + w2 / 2, y + 5, sText2);
}

void CSymbolDomBase::DrawSymbolPropName(double x, double y, CString sText, double dAngleDeg)
{
	CDavaro dom(this);
	SetElement(&dom, 45);
	dom.SetTextAlignHorz(symtl::kAlignCentre);
	const double L = 5 * dom.GetScaleDim(), d = dom.GetTextWidth(sText, 0) * 0.5882352941176471;
	dom.GiSiArrow(x + d, y, L, 0.7 * L, 5, CString(), 0);
	dom.GiSiArrow(x - d, y, -L, 0.7 * L, 1, CString(), 0);
	dom.TextOutA(x, y - dom.GetTextHeight(TRUE) / 2, sText);
	if (dAngleDeg != 0.0)
		dom.Rotate(dAngleDeg * symtl::kRadPerDeg, x, y);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolShopMark(double x, double y, CString sText, double dAngle, double dWidth, int, int bOval)
{
	CDavaro dom(this);
	dom.SetTextAlignHorz(symtl::kAlignCentre);
	const double w = dWidth != 0.0 ? dWidth : GetTextWidth(sText, 0) + 4 * GetScaleDim();
	const double TH = dom.GetTextHeight(TRUE);
	if (bOval)
		dom.Ellipse(0.0, 0.0, w / 2, 1.25 * TH, 0.0, 0.0, 360.0);
	dom.TextOutA(0.0, -TH / 2, sText);
	dom.Rotate(dAngle, 0.0, 0.0);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolCLMark(double x, double y, int bHorizontal, int)
{
	CDavaro dom(this);
	SetElement(&dom, 45);
	dom.SetTextAlignHorz(symtl::kAlignCentre);
	const double w = dom.GetTextWidth("C", 0);
	dom.TextOutA(0.0, 0.0, "C");
	dom.TextOutA(0.25 * w, -0.25 * w, "L");
	if (!bHorizontal)
		dom.Rotate(symtl::kPi / 2, 0.0, 0.0);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolThickMark(double x, double y, CString sText, int)
{
	CDavaro dom(this);
	SetElement(&dom, 40);
	const double w = dom.GetTextWidth(sText, 0), R = 0.75 * w, TH = dom.GetTextHeight(TRUE);
	// 0.25 w / R is 1/3 for every text; an empty text would make it 0/0.
	const double theta = std::asin(1.0 / 3.0) * symtl::kDegPerRad;
	const double f = R - R * std::cos(theta * symtl::kRadPerDeg);
	dom.TextOutA(0.0, 0.0, sText);
	dom.Arc(-0.25 * w, R - f - TH / 2, R, 270.0 - theta, 2 * theta);
	dom.Arc(0.25 * w, f - R - TH / 2, R, 90.0 - theta, 2 * theta);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolDanMyunMark(double x, double y, CString sText, long nDirection, int)
{
	if (nDirection < 0 || nDirection > 3)
		return;
	CDavaro dom(this);
	SetElement(&dom, 45);
	dom.SetTextAlignHorz(symtl::kAlignCentre);
	CString t;
	t.Format("\"%s\"", static_cast<LPCTSTR>(sText));
	const double TH = dom.GetTextHeight(TRUE), w = dom.GetTextWidth(t, 0);
	dom.LineTo(0.0, 0.0, 0.0, 4 * TH);
	dom.LineTo(0.0, 4 * TH, -1.2 * w, 4 * TH);
	dom.LineTo(-1.2 * w, 4 * TH, 0.0, 1.2 * w);
	double factor = -0.6;
	switch (nDirection)
	{
	case 1:
		dom.Mirror(0.0, TRUE);
		factor = 0.6;
		break;
	case 2:
		dom.Rotate(-symtl::kPi / 2, 0.0, 0.0);
		factor = 0.6;
		break;
	case 3:
		dom.Rotate(-symtl::kPi / 2, 0.0, 0.0);
		dom.Mirror(0.0, TRUE);
		factor = -0.6;
		break;
	default: break;
	}
	dom.TextOutA(factor * w, TH, t);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolVentPlan(CDPoint pt, CDPoint ptDir, int bLabel, int bLabelRight)
{
	// A vent hole 300 by 200 drawn at its own size.
	CDavaro dom(this);
	SetElement(&dom, 45);
	dom.LineTo(-150, 100, 150, -100);
	dom.LineTo(-150, -100, 150, 100);
	dom.LineTo(-150, 100, -150, -100);
	dom.LineTo(150, 100, 150, -100);
	SetElement(&dom, 36);
	dom.LineTo(0, 100, 0, -100);
	if (bLabel)
	{
		SetElement(&dom, 40);
		dom.GiSiArrowExtend(0, 0, 7 * GetScaleDim(), dom.GetTextWidth("VENT HOLE", 0), bLabelRight ? 1 : 7, "VENT HOLE",
		                    "(TYP.)", 0);
	}
	dom.Rotate(CDPoint(0, 0), ptDir);
	dom.Move(pt.x, pt.y, 0.0);
	*this << dom;
}
