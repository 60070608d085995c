#include "VelmoDBDraw/foundation/figures/VelmoDrawSebuFact.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/foundation/figures/FigureAngles.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "common/text/Rounding.h"

#include <DavaroGeo/LineIntersect.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace sebu_fact
{
constexpr double kFactDeg = 0.017453292519943295;
constexpr double kFactRad = 57.29577951308232;
constexpr double kFactSlopeDefault = 0.2;
constexpr double kFactXLimitDefault = 16.0;
constexpr double kFactThinCut = 50.0;
// A slope within this of a whole number is written as that number.
constexpr double kFactSlopeWholeTol = 0.05;
constexpr long kFactElemOutline = 22;
constexpr long kFactElemHatch = 44;
constexpr long kFactElemDim = 40;
const char* const kFactPattern = "ANSI31";

struct Frame
{
	double t1, t2, tn, tk, g, f, b, s;
};

Frame MakeFrame(double dT1, double dT2, double dGap, double dRootFace, double dBackDepth, double dSlope)
{
	Frame fr{};
	fr.t1 = 2 * dT1;
	fr.t2 = 2 * dT2;
	fr.tn = std::min(fr.t1, fr.t2);
	fr.tk = std::max(fr.t1, fr.t2);
	fr.g = 2 * dGap;
	fr.f = 2 * dRootFace;
	fr.b = 2 * dBackDepth;
	fr.s = dSlope;
	return fr;
}

// The right end of the figure: 125 (100 for equal plates), or past the taper end.
double RightEnd(double t1, double t2, double xe)
{
	double xr = t1 != t2 ? 125.0 : 100.0;
	if (xe >= xr)
		xr = xe + 20.0;
	return xr;
}

// Break marks of a plate cut at x = X between the faces y0 and y0 + t.
void BreakMark(CDavaro* pDom, double X, double y0, double t)
{
	pDom->Arc(X, y0 + t, X - 0.1 * t, y0 + 0.75 * t, X, y0 + 0.5 * t);
	pDom->Arc(X, y0, X + 0.1 * t, y0 + 0.25 * t, X, y0 + 0.5 * t);
}

// Angle of a direction in degrees, 0 to 360; a zero vector gives 0.
double DirAngle(CDPoint from, CDPoint to)
{
	const double ux = to.x - from.x, uy = to.y - from.y;
	const double len = std::sqrt(ux * ux + uy * uy);
	if (len == 0.0)
		return 0.0;
	const double a = std::acos(ux / len) * kFactRad;
	return uy < 0 ? 360.0 - a : a;
}

// The meeting point of the lines through two face segments (used whether or
// not it lies on them).
CDPoint Apex(CDPoint p1, CDPoint p2, CDPoint p3, CDPoint p4)
{
	CDPoint out(0, 0);
	GetXySegmentIntersect(p1, p2, p3, p4, &out);
	return out;
}

double Dist(CDPoint a, CDPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

void HatchCrown(CDavaro* pDom, CDPoint l1, CDPoint l2, CDPoint c, double r, double a0, double a1, double dScale)
{
	const std::vector<double> edges = {0, l1.x, l1.y, l2.x, l2.y, 1, c.x, c.y, r, a0, a1, 1};
	pDom->Hatch(edges.data(), static_cast<int>(edges.size()), kFactPattern, dScale);
}

using figure_angles::DegreeText;
using figure_angles::DimAngleByPoints;

CString Num(double v) { return CProgramSettingMng::Comma(v); }

// The "(BOX INSIDE)" mark: a line down 24 S from (x, y0) and the text beside it.
void BoxInsideMark(CDimDavaroEx* pDim, double x, double y0)
{
	const double S = pDim->GetScaleDim();
	pDim->LineTo(x, y0, x, y0 - 24 * S);
	pDim->SetTextAngle(90);
	pDim->TextOutA(x - S, y0 - 12 * S, "(BOX INSIDE)");
	pDim->SetTextAngle(0);
}

// The taper corner P: the face line through (g/2, h) met with the taper line
// (0, tn)-(L, tk) when the taper starts from the centre, else (w, tn).
CDPoint TaperStart(double g, double h, double w, double tn, double tk, double L, double dAngle, int bTaperCenter)
{
	if (!bTaperCenter)
		return CDPoint(w, tn);
	const double tanH = std::tan(dAngle / 2 * kFactDeg);
	return Apex(CDPoint(g / 2, h), CDPoint(g / 2 + (tk - h) * tanH, tk), CDPoint(0, tn), CDPoint(L, tk));
}

// Start of a chain with the empty start text of the weld dimensions.
void ChainStart(CDimDavaroEx* pDim, double x, double y, long nDan, const CString& sText = CString())
{
	pDim->DimMoveTo(x, y, nDan, 0, sText, 0, 0, 0);
}

void ChainStep(CDimDavaroEx* pDim, double a, double b, const CString& sText)
{
	pDim->DimLineTo(a, b, sText, CString(), 0, 0, 0, 0, 0);
}

// The taper length on the second row off the thicker plate's face at the
// taper's end: one dimension from that end to the taper's start, run from
// whichever of the two lies on the left, as a horizontal dimension only
// marks its start when it runs forward. Each extension line still rises
// from its own end of the taper.
void TaperLength(CDimDavaroEx* pDim, CDPoint ptEnd, CDPoint ptStart, const CString& sText)
{
	pDim->DimBasePoint(ptEnd, 2);
	pDim->SetDimDan(2);
	const CDPoint a = ptEnd.x <= ptStart.x ? ptEnd : ptStart;
	const CDPoint b = ptEnd.x <= ptStart.x ? ptStart : ptEnd;
	pDim->DimMoveTo(a.x, a.y, 0, 0, CString(), 0, 0, 0);
	ChainStep(pDim, b.x - a.x, b.y, sText);
}

// The slope label "1 : n" at the middle of the taper.
void SlopeLabel(CDimDavaroEx* pDim, double t1, double t2, long nDir, double s, double xRun, double yP, double tk,
                double k, const char* szFormat)
{
	const double a = std::atan(s) * kFactRad;
	const bool bNeg = (nDir == -1 && t1 < t2) || (nDir != -1 && t1 > t2);
	pDim->SetTextAngle(bNeg ? -a : a);
	const double x = t1 < t2 ? xRun / 2 : -xRun / 2;
	double y = (yP + tk) / 2;
	if (nDir == -1)
		y -= k * tk;
	const double n = 1.0 / s;
	// The V form writes a whole slope without decimals ("1 : 5"); a slope
	// such as 1 : 2.5 keeps its decimal, or the detail would show a steeper
	// taper than the one cut.
	const bool bWhole = std::fabs(n - std::round(n)) < kFactSlopeWholeTol;
	CString sText;
	sText.Format(bWhole ? szFormat : "1 : %.1f", n);
	pDim->TextOutA(x, y, sText);
	pDim->SetTextAngle(0);
}
// The X groove's gap, groove angles, taper run and slope label, below or
// above the plates by the direction code, and the chain into the drawing:
// shared by the X form and the X form by web.
struct XGroove
{
	double g, h, tn, tk, tanH, dAngle, dAngleBack, L, xP, yP, xe2, s, t1, t2;
	long nDir;
	bool bFlip;
};

// The thinner plate's side of an X groove: its upper edge cut at xc, the
// upper opening from (-w, tn) to the faces at g / 2 between b and h, the
// lower opening of half-width wl at 0.
void XGrooveThinSide(CDavaro* d, double xc, double wl, double g, double b, double h, double w, double tn)
{
	d->LineTo(xc, 0, -wl, 0);
	d->LineTo(-wl, 0, -g / 2, b);
	d->LineTo(-g / 2, b, -g / 2, h);
	d->LineTo(-g / 2, h, -w, tn);
	d->LineTo(-w, tn, xc, tn);
}

// A finished detail turned as it lies: mirrored for the opposite direction
// and when the first plate is the thicker.
void TurnDetail(CDavaro* d, long nDir, const Frame& fr)
{
	if (nDir == -1)
		d->Mirror(0.0, 0);
	if (fr.t1 > fr.t2)
		d->Mirror(0.0, 1);
}

// The ends of a groove's dimension chains: the thick plate's end XR, the
// thin plate's cut, the thick plate's end and the taper's end xe, on the
// left where the first plate is the thicker (the figure is turned).
struct DimEnds
{
	double XR;
	bool bFlip;
	double xthin, xthick, xe2;
};

DimEnds DimEndsOf(double t1, double t2, double xe)
{
	const double XR = RightEnd(t1, t2, xe);
	const bool bFlip = t1 > t2;
	return {XR, bFlip, bFlip ? kFactThinCut : -kFactThinCut, bFlip ? -XR : XR, bFlip ? -xe : xe};
}

void XGrooveAngles(CDavaro* pDom, CDimDavaroEx* D, const XGroove& x)
{
	const double g = x.g, h = x.h, tn = x.tn, tk = x.tk, tanH = x.tanH, dAngle = x.dAngle, dAngleBack = x.dAngleBack;
	const double L = x.L, xP = x.xP, yP = x.yP, xe2 = x.xe2, s = x.s, t1 = x.t1, t2 = x.t2;
	const long nDir = x.nDir;
	const bool bFlip = x.bFlip;
	const double cH = std::cos(dAngle / 2 * kFactDeg), sH = std::sin(dAngle / 2 * kFactDeg);
	const double cB = std::cos(dAngleBack / 2 * kFactDeg), sB = std::sin(dAngleBack / 2 * kFactDeg);
	if (nDir == -1)
	{
		D->SetDirection("TOP");
		ChainStart(D, -g / 2, 0, 2);
		ChainStep(D, g, 0, Num(g / 2));
		const CDPoint A = Apex(CDPoint(g / 2, -h), CDPoint(xP, -yP), CDPoint(-g / 2, -h),
		                              CDPoint(-g / 2 - (tn - h) * tanH, -tn));
		const double Rb = -A.y / cB;
		DimAngleByPoints(D, A, Rb, CDPoint(Rb * sB, 0), CDPoint(-Rb * sB, 0), 0, DegreeText(dAngleBack));
		const double R = (A.y + tn) / cH;
		DimAngleByPoints(D, A, R, CDPoint(-R * sH, -tn), CDPoint(R * sH, -tn), 0, DegreeText(dAngle));
		if (L != 0)
		{
			D->SetDirection("BOTTOM");
			TaperLength(D, CDPoint(xe2, -tk), CDPoint(xe2 + (bFlip ? L : -L), yP - 2 * tn), Num(L / 2));
		}
	}
	else
	{
		D->SetDirection("BOTTOM");
		ChainStart(D, -g / 2, 0, 2);
		ChainStep(D, g, 0, Num(g / 2));
		const CDPoint A = Apex(CDPoint(g / 2, h), CDPoint(xP, yP), CDPoint(-g / 2, h),
		                              CDPoint(-g / 2 - (tn - h) * tanH, tn));
		D->SetDirection("TOP");
		const double R = (tn - A.y) / cH;
		DimAngleByPoints(D, A, R, CDPoint(R * sH, tn), CDPoint(-R * sH, tn), 0, DegreeText(dAngle));
		const double Rb = A.y / cB;
		DimAngleByPoints(D, A, Rb, CDPoint(-Rb * sB, 0), CDPoint(Rb * sB, 0), 0, DegreeText(dAngleBack));
		if (L != 0)
		{
			TaperLength(D, CDPoint(xe2, tk), CDPoint(xe2 + (bFlip ? L : -L), yP), Num(L / 2));
		}
	}
	if (t1 != t2)
		SlopeLabel(D, t1, t2, nDir, s, L + xP, yP, tk, 2.1, "1 : %.1f");
	*pDom << *D;
}
}  // namespace sebu_fact

namespace sfact = sebu_fact;

void CVelmoDrawSebuFact::SetElement(CDavaro* pDom, long nElement) const
{
	CDelvoOptionStd* pOpt = m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr;
	if (pOpt)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

std::unique_ptr<CDavaro> CVelmoDrawSebuFact::NewDetail(double dScale) const
{
	auto pDetail = std::make_unique<CDavaro>();
	pDetail->SetScaleDim(dScale);
	SetElement(pDetail.get(), sfact::kFactElemOutline);
	return pDetail;
}

void CVelmoDrawSebuFact::DrawXGrooveCrowns(CDavaro* d, double dHatch, double g, double b, double h, double w, double tn,
                                           double wl, const CDPoint& P) const
{
	const CDPoint A = sfact::Apex(CDPoint(-w, tn), CDPoint(-g / 2, h), P, CDPoint(g / 2, h));
	const double r = sfact::Dist(A, CDPoint(-w, tn));
	d->Arc(CDPoint(-w, tn), CDPoint(0, A.y + r), P);
	const CDPoint B = sfact::Apex(CDPoint(-wl, 0), CDPoint(-g / 2, b), CDPoint(wl, 0), CDPoint(g / 2, b));
	const double rb = sfact::Dist(B, CDPoint(-wl, 0));
	d->Arc(CDPoint(wl, 0), CDPoint(0, B.y - rb), CDPoint(-wl, 0));

	SetElement(d, sfact::kFactElemHatch);
	sfact::HatchCrown(d, CDPoint(-w, tn), P, A, r, sfact::DirAngle(CDPoint(g / 2, h), P),
	                  sfact::DirAngle(CDPoint(-g / 2, h), CDPoint(-w, tn)), dHatch);
	sfact::HatchCrown(d, CDPoint(wl, 0), CDPoint(-wl, 0), B, rb, sfact::DirAngle(CDPoint(-g / 2, b), CDPoint(-wl, 0)),
	                  sfact::DirAngle(CDPoint(g / 2, b), CDPoint(wl, 0)), dHatch);
	d->HatchRect(-g / 2, b, g / 2, b, g / 2, h, -g / 2, h, sfact::kFactPattern, dHatch);
	d->HatchRect(-g / 2, h, g / 2, h, P.x, P.y, -w, tn, sfact::kFactPattern, dHatch);
	d->HatchRect(-wl, 0, wl, 0, g / 2, b, -g / 2, b, sfact::kFactPattern, dHatch);
}

double CVelmoDrawSebuFact::GetFactTaperSlope() const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(-1) : nullptr;
	CPlateSangSeDo* pSang = pGir ? pGir->GetSangse() : nullptr;
	if (!pSang)
		return sfact::kFactSlopeDefault;
	const double dRun = pSang->m_dFactDetail[0], dRise = pSang->m_dFactDetail[1];
	if (dRun == 0.0 || dRise == 0.0)
		return sfact::kFactSlopeDefault;
	return dRise / dRun;
}

void CVelmoDrawSebuFact::AddFactDetail(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir, double dGap,
                                       double dRootFace, double dBackDepth, double dAngle, double dAngleBack,
                                       int bTaperCenter, int bBoxInside)
{
	CGlobarOption* pGlobal = CDataManage::GetGlobalOptionOf(m_pDataManage);
	const double dLimit = pGlobal ? pGlobal->GetDesignThickXWeldApply() : sfact::kFactXLimitDefault;
	CDavaro Child(pDom);
	if (std::min(dT1, dT2) > dLimit)
		DrawFactDetail_XType(&Child, dT1, dT2, dScale, nDir, dGap, dRootFace, dBackDepth, dAngle, dAngleBack,
		                     bTaperCenter, bBoxInside);
	else
		DrawFactDetail_VType(&Child, dT1, dT2, dScale, nDir, dGap, dRootFace, dAngle, bTaperCenter, 0, bBoxInside);
	*pDom << Child;
}

void CVelmoDrawSebuFact::DrawFactDetail_VType(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir,
                                              double dGap, double dRootFace, double dAngle, int nIgnored, int bLetter,
                                              int bBoxInside)
{
	const std::unique_ptr<CDavaro> pDetail = NewDetail(dScale);
	const sfact::Frame fr = sfact::MakeFrame(dT1, dT2, dGap, dRootFace, 0.0, GetFactTaperSlope());
	const double tn = fr.tn, tk = fr.tk, g = fr.g, f = fr.f;
	const double w = g / 2 + (tn - f) * std::tan(dAngle / 2 * sfact::kFactDeg);
	const double xe = w + (tk - tn) / fr.s;
	const double XR = sfact::RightEnd(fr.t1, fr.t2, xe);
	const double xc = -sfact::kFactThinCut;

	CDavaro* d = pDetail.get();
	d->LineTo(xc, 0, XR, 0);
	d->LineTo(xc, tn, -w, tn);
	d->LineTo(xe, tk, XR, tk);
	d->LineTo(-g / 2, f, -w, tn);
	d->LineTo(g / 2, f, w, tn);
	d->LineTo(w, tn, xe, tk);
	d->LineTo(-g / 2, 0, -g / 2, f);
	d->LineTo(g / 2, 0, g / 2, f);
	sfact::BreakMark(d, xc, 0, tn);
	sfact::BreakMark(d, XR, 0, tk);
	const CDPoint A = sfact::Apex(CDPoint(-g / 2, f), CDPoint(-w, tn), CDPoint(g / 2, f), CDPoint(w, tn));
	const double r = sfact::Dist(A, CDPoint(w, tn));
	d->Arc(A.x, A.y, r, 90.0 - dAngle / 2, dAngle);

	SetElement(d, sfact::kFactElemHatch);
	const double dHatch = pDom->GetScaleDim();
	sfact::HatchCrown(d, CDPoint(-w, tn), CDPoint(w, tn), A, r, 90.0 - dAngle / 2, 90.0 + dAngle / 2, dHatch);
	d->HatchRect(-g / 2, 0, g / 2, 0, g / 2, f, -g / 2, f, sfact::kFactPattern, dHatch);
	d->HatchRect(-w, tn, -g / 2, f, g / 2, f, w, tn, sfact::kFactPattern, dHatch);

	sfact::TurnDetail(d, nDir, fr);
	DimFactDetail_VType(d, fr.t1, fr.t2, dScale, nDir, g, f, dAngle, nIgnored, bLetter, bBoxInside);
	*pDom << *d;
}

void CVelmoDrawSebuFact::DrawFactDetail_XType(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir,
                                              double dGap, double dRootFace, double dBackDepth, double dAngle,
                                              double dAngleBack, int bTaperCenter, int bBoxInside)
{
	if (std::labs(nDir) != 1)
	{
		DrawFactDetail_XTypeByWeb(pDom, dT1, dT2, dScale, nDir, dGap, dRootFace, dBackDepth, dAngle, dAngleBack,
		                          bTaperCenter, bBoxInside);
		return;
	}
	const std::unique_ptr<CDavaro> pDetail = NewDetail(dScale);
	const sfact::Frame fr = sfact::MakeFrame(dT1, dT2, dGap, dRootFace, dBackDepth, GetFactTaperSlope());
	const double tn = fr.tn, tk = fr.tk, g = fr.g, f = fr.f, b = fr.b;
	const double h = f + b;
	const double w = g / 2 + (tn - h) * std::tan(dAngle / 2 * sfact::kFactDeg);
	const double L = (tk - tn) / fr.s;
	const double xe = L + w;
	const double wb = g / 2 + b * std::tan(dAngleBack / 2 * sfact::kFactDeg);
	const double XR = sfact::RightEnd(fr.t1, fr.t2, xe);
	const double xc = -sfact::kFactThinCut;
	const CDPoint P = sfact::TaperStart(g, h, w, tn, tk, L, dAngle, bTaperCenter);

	CDavaro* d = pDetail.get();
	sfact::XGrooveThinSide(d, xc, wb, g, b, h, w, tn);
	d->LineTo(XR, 0, wb, 0);
	d->LineTo(wb, 0, g / 2, b);
	d->LineTo(g / 2, b, g / 2, h);
	d->LineTo(g / 2, h, P.x, P.y);
	d->LineTo(P.x, P.y, xe, tk);
	d->LineTo(xe, tk, XR, tk);
	sfact::BreakMark(d, xc, 0, tn);
	sfact::BreakMark(d, XR, 0, tk);
	DrawXGrooveCrowns(d, pDom->GetScaleDim(), g, b, h, w, tn, wb, P);

	sfact::TurnDetail(d, nDir, fr);
	DimFactDetail_XType(d, fr.t1, fr.t2, dScale, nDir, g, f, b, dAngle, dAngleBack, bTaperCenter, bBoxInside);
	*pDom << *d;
}

void CVelmoDrawSebuFact::DrawFactDetail_XTypeByWeb(CDavaro* pDom, double dT1, double dT2, double dScale, long nDir,
                                                   double dGap, double dRootFace, double /*dBackDepth*/,
                                                   double dAngle, double dAngleBack, int bTaperCenter,
                                                   int bBoxInside)
{
	const std::unique_ptr<CDavaro> pDetail = NewDetail(dScale);
	const sfact::Frame fr = sfact::MakeFrame(dT1, dT2, dGap, dRootFace, 0.0, GetFactTaperSlope());
	const double tn = fr.tn, tk = fr.tk, g = fr.g, f = fr.f;
	const double b = (tn - f) / 2;
	const double h = (tn + f) / 2;
	const double w = g / 2 + (tn - h) * std::tan(dAngle / 2 * sfact::kFactDeg);
	const double dd = (tk - tn) / 2;
	const double L = dd / fr.s;
	const double xe = L + w;
	const double XR = sfact::RightEnd(fr.t1, fr.t2, xe);
	const double xc = -sfact::kFactThinCut;
	const CDPoint P = sfact::TaperStart(g, h, w, tn, tk, L, dAngle, bTaperCenter);

	CDavaro* d = pDetail.get();
	sfact::XGrooveThinSide(d, xc, w, g, b, h, w, tn);
	d->LineTo(xe, -dd, w, 0);
	d->LineTo(w, 0, g / 2, b);
	d->LineTo(g / 2, b, g / 2, h);
	d->LineTo(g / 2, h, P.x, P.y);
	d->LineTo(P.x, P.y, xe, tk - dd);
	d->LineTo(xe, tk - dd, XR, tk - dd);
	d->LineTo(XR, -dd, xe, -dd);
	sfact::BreakMark(d, xc, 0, tn);
	sfact::BreakMark(d, XR, -dd, tk);
	DrawXGrooveCrowns(d, pDom->GetScaleDim(), g, b, h, w, tn, w, P);

	sfact::TurnDetail(d, nDir, fr);
	DimFactDetail_XTypeByWeb(d, fr.t1, fr.t2, dScale, nDir, g, f, b, dAngle, dAngleBack, bTaperCenter, bBoxInside);
	*pDom << *d;
}

// ---------------------------------------------------------------- dimensions

// What a groove's dimension set starts from: the dimension drawing on the
// detail in the dimension element, the taper slope and the thinner and
// thicker plate.
struct CVelmoDrawSebuFact::GrooveDims
{
	std::unique_ptr<CDimDavaroEx> pDim;
	double s, tn, tk;
};

CVelmoDrawSebuFact::GrooveDims CVelmoDrawSebuFact::StartGrooveDims(CDavaro* pDom, double t1, double t2) const
{
	SetElement(pDom, sfact::kFactElemDim);
	GrooveDims gd;
	gd.pDim = std::make_unique<CDimDavaroEx>(pDom);
	gd.s = GetFactTaperSlope();
	gd.tn = std::min(t1, t2), gd.tk = std::max(t1, t2);
	return gd;
}

void CVelmoDrawSebuFact::DimFactDetail_VType(CDavaro* pDom, double t1, double t2, double /*dScale*/, long nDir,
                                             double g, double f, double dAngle, int /*nIgnored*/, int bLetter,
                                             int bBoxInside)
{
	const GrooveDims gd = StartGrooveDims(pDom, t1, t2);
	CDimDavaroEx* D = gd.pDim.get();
	const double s = gd.s, tn = gd.tn, tk = gd.tk;
	const double L = (tk - tn) / s;
	const double tanH = std::tan(dAngle / 2 * sfact::kFactDeg);
	const double w = g / 2 + (tn - f) * tanH;
	const double xe = w + L;
	const auto [XR, bFlip, xthin, xthick, xe2] = sfact::DimEndsOf(t1, t2, xe);
	const double S = D->GetScaleDim();

	D->SetDirection(bFlip ? "RIGHT" : "LEFT");
	if (!bLetter)
	{
		// The root face as the figure draws it on both plates, then the
		// groove depth of the thinner plate.
		sfact::ChainStart(D, xthin, 0, 1);
		sfact::ChainStep(D, xthin, f, sfact::Num(f / 2));
		sfact::ChainStep(D, xthin, tn - f, sfact::Num((tn - f) / 2));
		if (bBoxInside && nDir != 0 && bFlip)
			sfact::BoxInsideMark(D, xthin + (D->GetDimExo() + D->GetDimVLen()) * S, 0);
	}
	if (t1 != t2)
	{
		// The thick plate's root face and taper start, on its own side of
		// the joint: on the left where the figure is turned.
		const double sx = bFlip ? -1.0 : 1.0;
		D->SetDirection(bFlip ? "LEFT" : "RIGHT");
		if (!bLetter)
		{
			sfact::ChainStart(D, xthick, 0, 1);
			sfact::ChainStep(D, sx * g / 2, f, sfact::Num(f / 2));
		}
		sfact::ChainStart(D, xthick, tk, 1);
		sfact::ChainStep(D, sx * w, -(tk - tn), bLetter ? CString("H") : sfact::Num((tk - tn) / 2));
		if (!bLetter)
		{
			sfact::ChainStart(D, xthick, 0, 2);
			sfact::ChainStep(D, xthick, tk, sfact::Num(tk / 2));
		}
	}
	if (!bLetter && bBoxInside && nDir != 0 && !bFlip)
	{
		const double X = t1 != t2 ? xthick : xthin;
		sfact::BoxInsideMark(D, X + (D->GetDimExo() + D->GetDimVLen() + D->GetDimLevelDis()) * S, 0);
	}
	if (nDir == -1)
		D->Mirror(0.0, 0);
	*pDom << *D;
	D->SetTextAngle(0);

	const CString sLen = bLetter ? CString("W") : sfact::Num(L / 2);
	if (nDir == -1)
	{
		D->SetDirection("TOP");
		sfact::ChainStart(D, -g / 2, -f, 1, sfact::Num(g / 2));
		sfact::ChainStep(D, g, -f, CString());
		const CDPoint A = sfact::Apex(CDPoint(g / 2, -f), CDPoint(w, -tn), CDPoint(-g / 2, -f),
		                              CDPoint(-g / 2 - (tn - f) * tanH, -tn));
		const double R = (A.y + tn) / std::cos(dAngle / 2 * sfact::kFactDeg);
		const double sn = std::sin(dAngle / 2 * sfact::kFactDeg);
		sfact::DimAngleByPoints(D, A, R, CDPoint(-R * sn, -tn), CDPoint(R * sn, -tn), 0, sfact::DegreeText(dAngle));
		if (L != 0)
		{
			D->SetDirection("BOTTOM");
			sfact::TaperLength(D, CDPoint(xe2, -tk), CDPoint(xe2 + (bFlip ? L : -L), -tn), sLen);
		}
	}
	else
	{
		D->SetDirection("BOTTOM");
		if (!bLetter)
		{
			sfact::ChainStart(D, -g / 2, f, 1);
			sfact::ChainStep(D, g, f, sfact::Num(g / 2));
		}
		D->SetDirection("TOP");
		const CDPoint A = sfact::Apex(CDPoint(g / 2, f), CDPoint(w, tn), CDPoint(-g / 2, f),
		                              CDPoint(-g / 2 - (tn - f) * tanH, tn));
		const double R = (tn - A.y) / std::cos(dAngle / 2 * sfact::kFactDeg);
		const double sn = std::sin(dAngle / 2 * sfact::kFactDeg);
		if (!bLetter)
			sfact::DimAngleByPoints(D, A, R, CDPoint(R * sn, tn), CDPoint(-R * sn, tn), 0, sfact::DegreeText(dAngle));
		if (L != 0)
		{
			sfact::TaperLength(D, CDPoint(xe2, tk), CDPoint(xe2 + (bFlip ? L : -L), tn), sLen);
		}
	}
	if (t1 != t2)
		sfact::SlopeLabel(D, t1, t2, nDir, s, w + L, tn, tk, 2.0, "1 : %.0f");
	*pDom << *D;
}

void CVelmoDrawSebuFact::DimFactDetail_XType(CDavaro* pDom, double t1, double t2, double dScale, long nDir, double g,
                                             double f, double dBackDepth, double dAngle, double dAngleBack,
                                             int bTaperCenter, int bBoxInside)
{
	(void)dScale;
	const GrooveDims gd = StartGrooveDims(pDom, t1, t2);
	CDimDavaroEx* D = gd.pDim.get();
	const double s = gd.s, tn = gd.tn, tk = gd.tk;
	const double L = (tk - tn) / s;
	const double tanH = std::tan(dAngle / 2 * sfact::kFactDeg);
	// The chain measures the groove as the figure draws it: the back
	// groove with the caller's depth, the front groove with the rest of
	// the thinner plate, so that the parts add up to its thickness.
	const double d = dBackDepth;
	const double h = f + d;
	const double w = g / 2 + (tn - h) * tanH;
	const double xe = w + L;
	const auto [XR, bFlip, xthin, xthick, xe2] = sfact::DimEndsOf(t1, t2, xe);
	const double S = D->GetScaleDim();
	// The taper corner as the figure draws it (the drawn back-groove depth).
	const CDPoint P = bTaperCenter ? sfact::TaperStart(g, f + dBackDepth, w, tn, tk, L, dAngle, 1) : CDPoint(w, tn);
	const double xP = P.x, yP = P.y;
	const double dMark = (D->GetDimExo() + D->GetDimVLen() + D->GetDimLevelDis()) * S;

	D->SetDirection(bFlip ? "RIGHT" : "LEFT");
	sfact::ChainStart(D, xthin, 0, 1);
	const double xg = bFlip ? g / 2 : -g / 2;
	sfact::ChainStep(D, xg, d, sfact::Num(d / 2));
	sfact::ChainStep(D, xg, f, sfact::Num(f / 2));
	sfact::ChainStep(D, xthin, tn - h, sfact::Num((tn - h) / 2));
	sfact::ChainStart(D, xthin, 0, 2);
	sfact::ChainStep(D, xthin, tn, sfact::Num(tn / 2));
	if (bBoxInside && nDir != 0 && bFlip)
		sfact::BoxInsideMark(D, xthin + dMark, 0);
	if (t1 != t2)
	{
		D->SetDirection(bFlip ? "LEFT" : "RIGHT");
		sfact::ChainStart(D, xthick, tk, 1);
		sfact::ChainStep(D, bFlip ? -xP : xP, -(tk - yP), sfact::Num((tk - yP) / 2));
		sfact::ChainStart(D, xthick, tk, 2);
		sfact::ChainStep(D, xthick, -tk, sfact::Num(tk / 2));
	}
	if (bBoxInside && nDir != 0 && !bFlip)
	{
		if (t1 != t2)
			sfact::BoxInsideMark(D, xthick + dMark, tk);
		else
			sfact::BoxInsideMark(D, xthin + dMark, 0);
	}
	if (nDir == -1)
		D->Mirror(0.0, 0);
	*pDom << *D;
	D->SetTextAngle(0);

	sfact::XGrooveAngles(pDom, D, {g, h, tn, tk, tanH, dAngle, dAngleBack, L, xP, yP, xe2, s, t1, t2, nDir, bFlip});
}

void CVelmoDrawSebuFact::DimFactDetail_XTypeByWeb(CDavaro* pDom, double t1, double t2, double /*dScale*/, long nDir,
                                                  double g, double f, double dBackDepth, double dAngle,
                                                  double dAngleBack, int bTaperCenter, int /*bBoxInside*/)
{
	const GrooveDims gd = StartGrooveDims(pDom, t1, t2);
	CDimDavaroEx* D = gd.pDim.get();
	const double s = gd.s, tn = gd.tn, tk = gd.tk;
	// Both faces of the thicker web plate taper: each over half the step.
	const double L = (tk - tn) / (2 * s);
	const double tanH = std::tan(dAngle / 2 * sfact::kFactDeg);
	// The web's root face stands in the middle of the thinner plate, as drawn.
	const double h = f + dBackDepth;
	const double w = g / 2 + (tn - h) * tanH;
	const double xe = w + L;
	const auto [XR, bFlip, xthin, xthick, xe2] = sfact::DimEndsOf(t1, t2, xe);
	// The taper corner as the figure draws it.
	const CDPoint P = bTaperCenter ? sfact::TaperStart(g, h, w, tn, tk, L, dAngle, 1) : CDPoint(w, tn);
	const double xP = P.x, yP = P.y;

	D->SetDirection(bFlip ? "RIGHT" : "LEFT");
	const double xg = bFlip ? g / 2 : -g / 2;
	sfact::ChainStart(D, xthin, 0, 1);
	sfact::ChainStep(D, xg, (tn - f) / 2, sfact::Num((tn - f) / 4));
	sfact::ChainStep(D, xg, f, sfact::Num(f / 2));
	sfact::ChainStep(D, xg, (tn - f) / 2, sfact::Num((tn - f) / 4));
	sfact::ChainStart(D, xthin, 0, 2);
	sfact::ChainStep(D, xthin, tn, sfact::Num(tn / 2));
	if (t1 != t2)
	{
		const double dk = (tk - tn) / 2, ytop = tk - dk;
		const double xm = bFlip ? -xP : xP;
		D->SetDirection(bFlip ? "LEFT" : "RIGHT");
		sfact::ChainStart(D, xthick, ytop, 1);
		sfact::ChainStep(D, xm, -dk, sfact::Num(dk / 2));
		sfact::ChainStart(D, xthick, ytop - tk, 1);
		sfact::ChainStep(D, xm, dk, sfact::Num(dk / 2));
		sfact::ChainStart(D, xthick, ytop, 2);
		sfact::ChainStep(D, xthick, -tk, sfact::Num(tk / 2));
	}
	if (nDir == -1)
		D->Mirror(0.0, 0);
	*pDom << *D;
	D->SetTextAngle(0);

	sfact::XGrooveAngles(pDom, D, {g, h, tn, tk, tanH, dAngle, dAngleBack, L, xP, yP, xe2, s, t1, t2, nDir, bFlip});
}
