// The small marker symbols: text circles, hexagon and diamond marks, the
// support mark, the section-cut arrows, the station flag, the direction
// arrow, the break "S", the cut mark, the SP mark, the girder mark and the
// extended leader.

#include "VelmoDBDraw/foundation/symbols/SymbolDomBase.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace symbol_markers
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadPerDeg = 0.017453292519943295;
constexpr long kAlignCentre = 6;
// Type arguments of TextCircle: a circle fitted to the text, or one of the given size.
constexpr long kCircleFitted = -1;
constexpr long kCircleSized = 4;
}  // namespace symbol_markers

namespace symmk = symbol_markers;

void CSymbolDomBase::SymbolTextCircle(CDPoint pt, CString sText, CString sBlockName, CDPoint ptDir, int bFit)
{
	auto pBlock = std::make_unique<CDavaro>(this);
	pBlock->SetTextAlignHorz(symmk::kAlignCentre);
	pBlock->SetTextWidthFactor(bFit ? GetTextCircleFitFactor(sText) : 1.0);
	pBlock->TextCircle(0.0, 0.0, sText, bFit ? symmk::kCircleFitted : symmk::kCircleSized, 0, FALSE, FALSE);
	pBlock->Rotate(CDPoint(0, 0), ptDir);
	AddBlockAndInsertAt(pBlock.release(), sBlockName, pt);
}

void CSymbolDomBase::SymbolTextCircle(CDPoint pt, CString sText, int bFit)
{
	CDavaro dom(this);
	dom.SetTextWidthFactor(bFit ? GetTextCircleFitFactor(sText) : 1.0);
	dom.TextCircle(pt.x, pt.y, sText, bFit ? symmk::kCircleFitted : symmk::kCircleSized, 0, FALSE, FALSE);
	*this << dom;
}

void CSymbolDomBase::SymbolTextCircle(CDPoint pt, CString sText, double dRadius, double dTextHeight)
{
	const double S = GetScaleDim();
	const double R = dRadius > 0.0 ? dRadius : 5 * S, H = dTextHeight > 0.0 ? dTextHeight : 3 * S;
	CDavaro dom(this);
	dom.SetTextAlignHorz(symmk::kAlignCentre);
	dom.SetTextHeight(H / S);
	dom.Circle(pt.x, pt.y, R);
	dom.TextOutA(pt.x, pt.y - H / 2, sText);
	*this << dom;
}

void CSymbolDomBase::SymbolTextCircleWithLine(CDPoint pt, CString sText, CDPoint ptEnd, double dRadius, double dTextHeight)
{
	SymbolTextCircle(pt, sText, dRadius, dTextHeight);
	const double R = dRadius > 0.0 ? dRadius : 5 * GetScaleDim();
	CDavaro dom(this);
	// The leader leaves the circle on the side facing its end point; judged
	// by the heights themselves, not their sizes, so that a circle below the
	// drawing's origin does not send its leader back through itself.
	if (ptEnd.y >= pt.y)
		dom.LineTo(pt.x, pt.y + R, ptEnd.x, ptEnd.y);
	else
		dom.LineTo(pt.x, pt.y - R, ptEnd.x, ptEnd.y);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolHexagonStr(CDPoint pt, CDPoint ptDir, CString sText, int bBlock)
{
	auto pDom = std::make_unique<CDavaro>(this);
	// The frame holds its text centred with half a text height on either
	// side: as wide as the text alone, a text of the drawer's left alignment
	// ran past the right point ("M.L1" of the match lines), and a viewer's
	// wider font met the slanted edges even when centred.
	const double TH = pDom->GetTextHeight(TRUE), h = 2.2 * TH;
	const double w = sText.IsEmpty() ? 0.0 : GetTextWidth(sText, 0) + TH;
	pDom->SetTextAlignHorz(symmk::kAlignCentre);
	pDom->TextOutA(0.0, -TH / 2, sText);
	pDom->LineTo(w / 2, h / 2, -w / 2, h / 2);
	pDom->LineTo(w / 2, -h / 2, -w / 2, -h / 2);
	// The pointed ends: w cos 60 / 2 beyond the edges.
	pDom->LineTo(-w / 2, h / 2, -0.75 * w, 0.0);
	pDom->LineTo(-w / 2, -h / 2, -0.75 * w, 0.0);
	pDom->LineTo(w / 2, h / 2, 0.75 * w, 0.0);
	pDom->LineTo(w / 2, -h / 2, 0.75 * w, 0.0);
	pDom->Rotate(CDPoint(0, 0), ptDir);
	PlaceMarker(std::move(pDom), "SYMBOL_HEXAGON0", pt, bBlock);
}

void CSymbolDomBase::DrawSymbolDiamondMark(CDPoint pt, CDPoint, CString sText, int bBlock)
{
	auto pDom = std::make_unique<CDavaro>(this);
	const double d = 4 * GetTextWidth(sText, 0), TH = pDom->GetTextHeight(TRUE);
	pDom->TextOutA(0.0, -TH / 2, sText);
	pDom->MoveTo(d / 2, 0.0);
	pDom->LineTo(0.0, d / 2);
	pDom->LineTo(-d / 2, 0.0);
	pDom->LineTo(0.0, -d / 2);
	pDom->LineTo(d / 2, 0.0);
	// The numbered names continue the hexagons' series.
	PlaceMarker(std::move(pDom), "SYMBOL_DIAMOND", pt, bBlock);
}

void CSymbolDomBase::DrawSymbolJijumMark(double x, double y, CString sText, double dAngle, int)
{
	CDavaro dom(this);
	dom.SetTextAlignHorz(symmk::kAlignCentre);
	const double TH = dom.GetTextHeight(TRUE), a = 1.5 * TH;
	dom.Solid(0.0, 0.0, a / 2, -a, -a / 2, -a, -a / 2, -a);
	dom.TextOutA(0.0, -a - 1.5 * TH, sText);
	dom.Rotate(dAngle, 0.0, 0.0);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::SectionGisiArrow(CDPoint pt, double dLength, const CString& sLeft, const CString& sRight,
                                      double dAngleDeg, double s, BOOL bLeft, BOOL bRight, BOOL bTextAngle,
                                      double dTextAngleDeg)
{
	CDavaro dom(this);
	SetElement(&dom, 45);
	dom.SetTextHeight(5.0);
	if (bTextAngle)
		dom.SetTextAngle(dTextAngleDeg);
	const double H = 10 * s, b = 3 * s, a = 5 * s, g = 0.5 * s;
	const double xL = pt.x - dLength / 2, xR = pt.x + dLength / 2, y = pt.y;
	auto arrow = [&](double x0, double sign, const CString& sText) {
		dom.MoveTo(x0, y);
		dom.LineToEx(sign * H, 0.0);
		dom.LineToEx(0.0, H);
		// The head is traced the same way on both sides.
		dom.LineToEx(b, 0.0);
		dom.LineToEx(-b, a);
		dom.LineToEx(-b, -a);
		dom.LineToEx(b, 0.0);
		const double xe = x0 + sign * H;
		dom.Solid(xe, y + H, xe, y + H + a, xe + sign * b, y + H, xe, y + H);
		dom.TextOutA(xe, y + H + a + g, sText);
	};
	if (bLeft)
		arrow(xL, -1.0, sLeft);
	if (bRight)
		arrow(xR, 1.0, sRight);
	dom.Rotate(dAngleDeg * symmk::kRadPerDeg, pt.x, pt.y);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolStationFlag(CDPoint pt, CString sUpper, CString sLower, double dHeight, double dLength,
                                           CDPoint ptDir)
{
	double L = dLength;
	if (L == 1.0 || L == -1.0)
		L *= std::max(GetTextWidth(sUpper, 3), GetTextWidth(sLower, 3));
	const double S = GetScaleDim(), h = dHeight, x = pt.x, y = pt.y;
	CDavaro dom(this);
	// Both texts centred on the flag, which is as long as the wider one:
	// aligned at its start they would run past its end (or, on a flag that
	// leans back, past the pole into what stands beside it).
	dom.SetTextAlignHorz(symmk::kAlignCentre);
	const double tvp = dom.GetDimTvp() * S;
	dom.LineTo(x, y + h, x + L, y + h);
	dom.TextOutA(x + L / 2, y + h + tvp, sUpper);
	dom.TextOutA(x + L / 2, y + h - dom.GetTextHeight(TRUE) - tvp, sLower);
	const bool bUp = (h > 0.0 && L >= 0.0) || (h <= 0.0 && L < 0.0);
	dom.Rotate(bUp ? 0.5235987755982988 : -0.5235987755982988, x, y + h);
	dom.LineTo(x, y + h, x, y);
	dom.Rotate(pt, ptDir);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolDirectionArrow(CDPoint pt, CString sText, int bHeadLeft)
{
	const double S = GetScaleDim();
	CDavaro dom(this);
	dom.SetTextAlignHorz(symmk::kAlignCentre);
	const double w = GetTextWidth(sText, 0) + 3 * S;
	dom.Solid(-w / 2 - 4 * S, 0.0, -w / 2, -1.5 * S, -w / 2, 1.5 * S, -w / 2 - 4 * S, 0.0);
	dom.Solid(-w / 2, -0.5 * S, w / 2, -0.5 * S, w / 2, 0.5 * S, -w / 2, 0.5 * S);
	if (!bHeadLeft)
		dom.Rotate(symmk::kPi, 0.0, 0.0);
	dom.TextOutA(0.0, 0.5 * S, sText);
	if (bHeadLeft)
		dom.Move(pt.x + w / 2 + 4 * S, pt.y, 0.0);
	else
		dom.Move(pt.x - w / 2 - 4 * S, pt.y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolCuttingS(double x, double y, double dAngle)
{
	CDavaro dom(this);
	dom.SetTextHeight(10.0);
	dom.SetTextWidthFactor(0.3);
	dom.TextOutA(0.0, -dom.GetTextHeight(TRUE) / 2, "S");
	dom.Rotate(dAngle, 0.0, 0.0);
	dom.Move(x, y, 0.0);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolCuttingMark(CDPoint pt, double r, double dAngle)
{
	const double x = pt.x, y = pt.y;
	CDavaro dom(this);
	dom.Circle(x, y, r);
	const double lowerLeft[] = {0, x, y - r, x, y, 0, x, y, x - r, y, 1, x, y, r, 180.0, 270.0, 1};
	const double upperRight[] = {0, x, y + r, x, y, 0, x, y, x + r, y, 1, x, y, r, 0.0, 90.0, 1};
	dom.HatchSolid(lowerLeft, static_cast<int>(std::size(lowerLeft)));
	dom.HatchSolid(upperRight, static_cast<int>(std::size(upperRight)));
	dom.Rotate(dAngle, x, y);
	*this << dom;
}

void CSymbolDomBase::DrawSymbolSPMark(double x, double y, double dLength, CString sText, double dAngle, int bBlock,
                                      int bAtEnd, int bSmall)
{
	auto pDom = std::make_unique<CDavaro>(this);
	pDom->SetTextAlignHorz(symmk::kAlignCentre);
	const double TH = pDom->GetTextHeight(TRUE), k = bSmall ? 0.8 * TH : 1.3 * TH;
	pDom->LineTo(0.0, 0.0, 0.0, dLength);
	pDom->TextCircle(0.0, bAtEnd ? dLength : dLength - 2 * k, sText, 2, 1, bSmall, 0);
	pDom->Rotate(dAngle, 0.0, 0.0);
	if (bBlock)
	{
		CString sName;
		sName.Format("SYMBLOCK_%s", static_cast<LPCTSTR>(sText));
		AddBlockAndInsertAt(pDom.release(), sName, CDPoint(x, y));
		return;
	}
	pDom->Move(x, y, 0.0);
	*this << *pDom;
}

void CSymbolDomBase::DrawSymbolGirderMark(CDavaro*, double x, double y, CString sText, double dAngle, int bBlock, long nNumber)
{
	auto pDom = std::make_unique<CDavaro>(this);
	pDom->SetTextAlignHorz(symmk::kAlignCentre);
	const double R = 5 * GetScaleDim(), h = R * std::sin(symmk::kPi / 3);
	pDom->MoveTo(-R / 2, h);
	pDom->LineTo(R / 2, h);
	pDom->LineTo(R, 0.0);
	pDom->LineTo(R / 2, -h);
	pDom->LineTo(-R / 2, -h);
	pDom->LineTo(-R, 0.0);
	pDom->LineTo(-R / 2, h);
	pDom->TextOutA(0.0, -pDom->GetTextHeight(TRUE) / 2, sText);
	pDom->Rotate(dAngle, 0.0, 0.0);
	if (bBlock)
	{
		CString sName;
		sName.Format("SYMBLOCK_%s_%2ld", static_cast<LPCTSTR>(sText), nNumber);
		AddBlockAndInsertAt(pDom.release(), sName, CDPoint(x, y));
		return;
	}
	pDom->Move(x, y, 0.0);
	*this << *pDom;
}

void CSymbolDomBase::SymbolGiSiArrowExtend(CDPoint pt, double dLength, double dTextLength, long nDirection, CString sText1,
                                           CString sText2, CString sBlockName, CDPoint ptDir)
{
	auto pBlock = std::make_unique<CDavaro>(this);
	pBlock->SetTextAlignHorz(symmk::kAlignCentre);
	pBlock->GiSiArrowExtend(0.0, 0.0, dLength, dTextLength, nDirection, sText1, sText2, 0);
	pBlock->Rotate(CDPoint(0, 0), ptDir);
	AddBlockAndInsertAt(pBlock.release(), sBlockName, pt);
}
