// Marks that point from a drawing to its details and sections: detail and
// circle bubbles on a leader from a circled region, the teardrop section
// mark, cut-line end marks, the leader with a text shelf, the line end mark
// and the bearing marks of the general plan.

#include "VelmoDBDraw/foundation/symbols/SymbolDomBase.h"

#include "common/geometry/Tangent.h"

#include <cmath>
#include <iterator>

namespace symbol_bubbles
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadPerDeg = 0.017453292519943295;
constexpr long kAlignLeft = 0;
constexpr long kAlignRight = 2;
constexpr long kAlignCentre = 6;

// The bubble of a detail or circle mark relative to the marked point.
struct BubbleLayout
{
	double u, w1, w3, bx, by;
};

BubbleLayout LayOutBubble(double r, double w1, double w3, int bUp, int bLeft)
{
	BubbleLayout b;
	b.u = r * std::cos(kPi / 4);
	b.w1 = w1;
	b.w3 = w3;
	b.bx = b.u + w1 / 2;
	if (bLeft)
		b.bx = -b.bx;
	b.by = bUp ? r : -r;
	return b;
}
}  // namespace symbol_bubbles

namespace symbb = symbol_bubbles;

namespace
{
// The circled region and its leader (A) mirrored to the bubble's side and
// turned; the bubble drawing (B) turned and moved to the point; both merged.
void MergeBubble(CDavaro& drawer, CDavaro& A, CDavaro& B, double x, double y, int bUp, int bLeft, double dAngle)
{
	if (bLeft)
		A.Mirror(x, TRUE);
	if (!bUp)
		A.Mirror(y, FALSE);
	A.Rotate(dAngle, x, y);
	B.Rotate(dAngle, 0.0, 0.0);
	B.Move(x, y, 0.0);
	drawer << A;
	drawer << B;
}

// Where a detail or circle mark stands: the marked point, the radius of the
// circled region, the bubble's side and the turn of the whole mark.
struct BubblePlace
{
	double x, y, r;
	int bUp, bLeft;
	double dAngle;
};

// A bubble of radius R0 on the leader from a circled region: sText1 over
// sText2 in the bubble, sText3 (widened by dGap3) on the shelf beyond it.
// With bOpenLong a first text wider than the bubble opens the circle
// towards the side the text runs out.
void DrawBubbleMark(CSymbolDomBase& dom, const BubblePlace& at, const CString& sText1, const CString& sText2,
                    const CString& sText3, double R0, double dGap3, bool bOpenLong)
{
	const double S = dom.GetScaleDim();
	const double x = at.x, y = at.y, r = at.r;
	const int bUp = at.bUp, bLeft = at.bLeft;
	CDavaro A(&dom);
	CDavaro B(&dom);
	const double wText1 = A.GetTextWidth(sText1, 0);
	const double w1 = wText1 + 2 * S + R0, w3 = A.GetTextWidth(sText3, 0) + dGap3;
	A.CircleArrow(x, y, r, w1 + w3, 1, CString(), CString(), 0);
	const symbb::BubbleLayout b = symbb::LayOutBubble(r, w1, w3, bUp, bLeft);
	const double TH = B.GetTextHeight(TRUE);
	if (bOpenLong && wText1 >= 2 * R0)
	{
		if (bLeft)
		{
			B.Arc(b.bx, b.by, R0, 60.0, 300.0);
			B.SetTextAlignHorz(symbb::kAlignLeft);
			B.TextOutA(b.bx - R0 + S, b.by + 0.2 * TH, sText1);
		}
		else
		{
			B.Arc(b.bx, b.by, R0, 180.0, 300.0);
			B.SetTextAlignHorz(symbb::kAlignRight);
			B.TextOutA(b.bx + R0 - S, b.by + 0.2 * TH, sText1);
		}
		B.SetTextAlignHorz(symbb::kAlignCentre);
		B.TextOutA(b.bx, b.by - 1.2 * TH, sText2);
	}
	else
	{
		B.Circle(b.bx, b.by, R0);
		B.TextOutA(b.bx, b.by + 0.2 * TH, sText1);
		B.TextOutA(b.bx, b.by - 1.2 * TH, sText2);
	}
	B.SetTextAlignHorz(bLeft ? symbb::kAlignLeft : symbb::kAlignRight);
	const double tx = (b.u + w3 + w1 - S) * (bLeft ? -1.0 : 1.0);
	B.TextOutA(tx, b.by + 0.2 * TH, sText3);
	MergeBubble(dom, A, B, x, y, bUp, bLeft, at.dAngle);
}
}  // namespace

void CSymbolDomBase::DrawSymbolDetailMark(double x, double y, double r, CString sText1, CString sText2, CString sText3,
                                          int bUp, int bLeft, double dAngle)
{
	const double S = GetScaleDim();
	DrawBubbleMark(*this, {x, y, r, bUp, bLeft, dAngle}, sText1, sText2, sText3, 4.2 * S, 3 * S, false);
}

void CSymbolDomBase::DrawSymbolCircleMark(double x, double y, double r, CString sText1, CString sText2, CString sText3,
                                          int bUp, int bLeft, double dAngle)
{
	DrawBubbleMark(*this, {x, y, r, bUp, bLeft, dAngle}, sText1, sText2, sText3, 6 * GetScaleDim(), 0.0, true);
}

void CSymbolDomBase::DrawSymbolSection1(double x, double y, CString sText1, CString sText2, double dAngle, int bRight,
                                        int nTextMode, double dStemLength, double dTextAngle)
{
	const double S = GetScaleDim(), R = 6 * S, c = R * std::sqrt(2.0), L = dStemLength * S;
	const CDPoint hc(x, y + L + R);
	const double side = bRight ? 1.0 : -1.0;
	const CDPoint top(x, y + L + 2 * R), apex(x, hc.y + c), corner(x + side * c, hc.y), lowApex(x, hc.y - c), bottom(x, y + L);
	CDavaro A(this);
	A.LineTo(x, y, x, y + L);
	A.Circle(hc.x, hc.y, R);
	A.MoveTo(top);
	A.LineTo(apex);
	A.LineTo(corner);
	A.LineTo(lowApex);
	A.LineTo(bottom);
	const double a1 = bRight ? -90.0 : 90.0, a2 = bRight ? 90.0 : -90.0;
	const double edges[] = {0, bottom.x, bottom.y, lowApex.x, lowApex.y, 0, lowApex.x, lowApex.y, corner.x, corner.y,
	                        0, corner.x, corner.y, apex.x, apex.y,     0, apex.x,    apex.y,    top.x,    top.y,
	                        1, hc.x,     hc.y,     R,         a1,        a2, 1};
	A.HatchSolid(edges, static_cast<int>(std::size(edges)));
	CDavaro B(this);
	B.LineTo(x - R, hc.y, x + R, hc.y);
	B.SetTextAlignHorz(symbb::kAlignCentre);
	B.TextOutA(x, hc.y + S, sText1);
	B.TextOutA(x, hc.y - GetTextHeight(TRUE) - S, sText2);
	if (nTextMode == 0)
	{
		if (!bRight)
			B.Rotate(symbb::kPi, hc.x, hc.y);
	}
	else if (nTextMode != 3)
		B.Rotate(dTextAngle + symbb::kPi / 2, hc.x, hc.y);
	A << B;
	A.Rotate(dAngle - symbb::kPi / 2, x, y);
	*this << A;
}

void CSymbolDomBase::DrawSymbolSectionMark(double x, double y, CString sText, int bLeft, double dAngleDeg, double dTextAngleDeg)
{
	CDavaro dom(this);
	const double L = 10 * dom.GetScaleDim(), a = 0.8 * dom.GetScaleDim();
	dom.LineTo(0.0, 0.0, 0.0, L);
	if (bLeft)
	{
		dom.LineTo(-a, 0.0, -a, L);
		dom.GiSiArrowExt(-L, L, L, 0, 0, CString(), CString(), 0);
	}
	else
	{
		dom.LineTo(a, 0.0, a, L);
		dom.GiSiArrowExt(L, L, L, 0, 4, CString(), CString(), 0);
	}
	const double ang = dAngleDeg * symbb::kRadPerDeg;
	dom.Rotate(ang, 0.0, 0.0);
	dom.Move(x, y, 0.0);
	*this << dom;
	const CDPoint T = RotateXyAroundPointByRadian(CDPoint(0, 0), CDPoint(bLeft ? -0.5 * L : 0.5 * L, 0.5 * L), ang);
	dom.TextOutA(T.x, T.y, sText);
	dom.Rotate(dTextAngleDeg * symbb::kRadPerDeg, T.x, T.y);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolGiSiLine(double x, double y, double dShelf, int bLeft, int bUp, double dRise, double dKink,
                                        CString sText)
{
	const double S = GetScaleDim(), pi = symbb::kPi;
	const double h = dRise * S, u = bUp ? h : -h;
	const double alpha = bUp ? (bLeft ? pi / 3 : -pi / 3) : (bLeft ? 2 * pi / 3 : -2 * pi / 3);
	auto arrowAngle = [&](double gamma) { return bLeft ? -gamma : pi - gamma; };
	if (dKink != 0.0)
	{
		const double k = bUp ? dKink * S : -dKink * S;
		const double beta = bUp ? (bLeft ? 2 * pi / 3 : -2 * pi / 3) : (bLeft ? pi / 3 : -pi / 3);
		const CDPoint D(x - k / std::tan(beta), y + k);
		LineTo(x, y, D.x, D.y);
		double gamma = beta + (bUp ? 0.0 : pi) + (dKink < 0.0 ? pi : 0.0);
		Arrow(x, y, arrowAngle(gamma), -1);
		x = D.x;
		y = D.y;
	}
	else
		Arrow(x, y, arrowAngle(alpha + (bUp ? 0.0 : pi)), -1);
	const double v = u / std::tan(alpha);
	const CDPoint A(x - v, y + u);
	LineTo(x, y, A.x, A.y);
	LineTo(A.x, A.y, A.x - dShelf, A.y);
	TextOutA(A.x - dShelf / 2, A.y + 0.5 * S, sText);
	MoveTo(A.x - dShelf, A.y);
}

void CSymbolDomBase::DrawSymbolLinePointMark(CDPoint p1, CDPoint p2, CString sTag, CString sOval, CString sLeft, CString sRight)
{
	const double len = (p2 - p1).GetLength();
	const CDPoint u = len != 0.0 ? (p2 - p1) / len : p2 - p1;
	CDavaro A(this);
	A.SetTextAlignHorz(symbb::kAlignCentre);
	const double S = A.GetScaleDim(), TH = A.GetTextHeight(TRUE), w = A.GetTextWidth(sOval, 5);
	const CDPoint m = p2 + u * (1.25 * TH);
	A.Ellipse(m.x, m.y, w / 2, 1.25 * TH, 0.0, 0.0, 360.0);
	A.TextOutA(m.x, m.y - TH / 2, sOval);
	A.GiSiArrow(m.x + w / 2, m.y, A.Always(15), A.Always(2), 0, sRight, 0);
	A.GiSiArrow(m.x - w / 2, m.y, -A.Always(15), A.Always(2), 4, sLeft, 0);
	const CDPoint across(u.y, -u.x);
	A.Rotate(m, across);
	A.LineTo(p1.x, p1.y, p2.x, p2.y);
	CDavaro B(this);
	B.SetTextAlignHorz(symbb::kAlignLeft);
	const double d = B.GetScaleDim() * A.GetDimLevelDis();
	const CDPoint q = p2 - u * d;
	B.LineTo(q.x, q.y, q.x + B.GetTextWidth(sTag, 2), q.y);
	B.TextOutA(q.x + S, q.y + S, sTag);
	B.Rotate(across.GetAngleRadian() + 0.2617993877991494, q.x, q.y);
	A << B;
	*this << A;
}

void CSymbolDomBase::DrawSymbolShoeMarkPlanGen(double x, double y, long nType, double dAngleDeg)
{
	if (nType < 0 || nType > 4)
		return;
	CDavaro dom(this);
	const double S = dom.GetScaleDim();
	auto head = [&](double tx, double ty, double ax, double ay, double bx, double by) {
		dom.Solid(tx, ty, ax, ay, bx, by, bx, by);
	};
	if (nType == 0)
		dom.Circle(0.0, 0.0, 3 * S * 1.3, TRUE);
	else if (nType <= 3)
	{
		dom.Circle(0.0, 0.0, 3 * S);
		if (nType == 1 || nType == 3)
		{
			dom.LineTo(0.0, -7 * S, 0.0, 7 * S);
			head(0.0, 7 * S, -1.5 * S, 4 * S, 1.5 * S, 4 * S);
			head(0.0, -7 * S, -1.5 * S, -4 * S, 1.5 * S, -4 * S);
		}
		if (nType == 2 || nType == 3)
		{
			dom.LineTo(-7 * S, 0.0, 7 * S, 0.0);
			head(-7 * S, 0.0, -4 * S, -1.5 * S, -4 * S, 1.5 * S);
			head(7 * S, 0.0, 4 * S, -1.5 * S, 4 * S, 1.5 * S);
		}
	}
	else
	{
		for (double sgn : {1.0, -1.0})
		{
			head(sgn * 2 * S, 0.0, sgn * 5 * S, 1.5 * S, sgn * 5 * S, -1.5 * S);
			head(0.0, sgn * 2 * S, 1.5 * S, sgn * 5 * S, -1.5 * S, sgn * 5 * S);
		}
	}
	if (dAngleDeg != 0.0)
		dom.Rotate(dAngleDeg * symbb::kPi / 180.0, 0.0, 0.0);
	dom.Move(x, y, 0.0);
	*this << dom;
}
