// The bracket input steps' figures: the bracket gusset in plan with its
// corner radius, the bracket's box in side view (plain and bolted)
// and the gusset's front view, lettered by the input grid's columns.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"

#include "common/geometry/Angle.h"

#include <DavaroGeo/LineIntersect.h>

#include <cmath>

using namespace danmyun_common;

namespace danmyun_bracket
{
constexpr long kBrEnvHidden = 23;
constexpr long kBrEnvBreak = 37;
constexpr double kBrFlange = 530.0;    // underside of the bracket flange
constexpr double kBrFlangeT = 14.0;
// A fixed drawing radius for the two corner arcs of kind 1. It is not the item R, which only
// shapes the bolted notch.
constexpr double kBrArcR = 35.0;
// Both views go into one figure on the same heights, so the front view stands off to the right.
// The views stay apart only while the side view's flange end, uE + 450 for a non-zero kind, lies
// left of the strip's edge at 906 - W / 2.
constexpr double kBrGussetX = 900.0;   // the gusset's front view, 12 thick
constexpr double kBrGussetT = 12.0;
// The web's break line: the plain kind at the library's default size.
constexpr long kBrBreakKind = 0;
constexpr double kBrBreakFactor = 1.0;

// The bracket values of one side at the Bx, by item number.
struct Items
{
	// dC and uC are half widths measured from the plate's centre line, while W is the full strip
	// width and is halved wherever it is drawn.
	double T = 0, S1 = 0, S2 = 0, S3 = 0, W = 0, dA = 0, dB = 0, dC = 0, uA = 0, uB = 0, uC = 0, B = 0, H = 0, R = 0,
	       sT = 0, dD = 0, dE = 0, uD = 0, uE = 0;
	long nKind = 0;
};

// The order of the item numbers 0 to 19 is the contract with GetGussetPlateJewon: moving one
// shifts a value under another letter without any compile error. Side 0 feeds the plain figures
// and side 1 the bolted ones.
Items ReadItems(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, int nSide)
{
	Items v;
	auto g = [&](long k) { return pBridge->GetGussetPlateJewon(pBx, nSide, k); };
	v.T = g(0);
	v.S1 = g(1);
	v.S2 = g(2);
	v.S3 = g(3);
	v.W = g(4);
	v.dA = g(5);
	v.dB = g(6);
	v.dC = g(7);
	v.uA = g(8);
	v.uB = g(9);
	v.uC = g(10);
	v.B = g(11);
	v.H = g(12);
	v.R = g(13);
	v.sT = g(14);
	v.dD = g(15);
	v.dE = g(16);
	v.uD = g(17);
	v.uE = g(18);
	// The kind arrives as a double like the other items and is truncated to a whole number.
	v.nKind = static_cast<long>(g(19));
	return v;
}

// The plan outline of a gusset's corner, by the cross beam's vertex rule:
// V2 to V4 is the corner cut, V4 to V5 the corner arc of radius R, V5 to V1
// the slanted edge.  The vertex rule gives the arc's tangent point V5 but
// not its centre: that lies R off the slanted edge at V5, on the side where
// it is R from the cut's end V4.
CDPoint CornerCentre(const CDPoint& V1, const CDPoint& V4, const CDPoint& V5, double R)
{
	CDPoint f = V1 - V5;
	// When V1 and V5 coincide f stays zero, both candidates fall on V5 and V5 itself is returned.
	if (f.GetLength() > 0.0)
		f = f.Unit();
	// f turned a quarter clockwise and scaled to R. With V1 (0, 100), V5 (0, 50), V4 (35, 15) and
	// R = 35 the candidates are (35, 50) and (-35, 50). The first is exactly 35 from V4 and the
	// second about 78, so the first wins; a tie also goes to the first.
	const CDPoint n(f.y * R, -f.x * R);
	const CDPoint a = V5 + n, b = V5 - n;
	return std::fabs((a - V4).GetLength() - R) <= std::fabs((b - V4).GetLength() - R) ? a : b;
}
}  // namespace danmyun_bracket

// ---- the gusset in plan ------------------------------------------------------------------

void CVelmoDrawDanmyun::DrawGassetPlatePlan(CDavaro* pDom, double d1, double d2, double d3, double d4, double d5,
                                            double d6, double d7, double d8, int e1, int e2, CDPoint dir1,
                                            CDPoint dir2, int bNoBase, double dNotch)
{
	if (pDom == nullptr)
		return;
	CDPoint V[7];
	for (long i = 0; i < 7; ++i)
		V[i] = CPlateCrossBeam::GetGassetPlateVertex(i, d1, d2, d3, d4, d5, d6, d7, d8, e1, e2, dir1, dir2);
	CDavaro dom(pDom);
	// The corner cut; without a cut (d8 = 0) V4 is V2 itself.
	auto cut = [&]() {
		if ((V[4] - V[2]).GetLength() > 0.0)
			dom.LineTo(V[2], V[4]);
	};
	// A positive d7 selects the rounded corner, and dNotch is then ignored. Otherwise the corner
	// is sharp and V5 and V6 are not used.
	if (d7 > 0.0)
	{
		// Slot 6 is overwritten with the arc's centre, so the value fetched for vertex 6 is not
		// used for drawing.
		V[6] = danmyun_bracket::CornerCentre(V[1], V[4], V[5], d7);
		dom.LineTo(V[1], V[5]);
		cut();
		const double a1 = (V[4] - V[6]).GetAngleDegree();
		// Arc takes a start angle and a sweep, both in degrees, so the radians from
		// GetAngleBetweenDirections are converted here.
		const double a2 = GetAngleBetweenDirections(V[4], V[6], V[5]) * 57.29577951308232;
		dom.Arc(V[6].x, V[6].y, d7, a1, a2);
	}
	else
	{
		if (dNotch > 0.0)
			dom.Solid(V[2], V[2] + CDPoint(dNotch, 0), V[2] + CDPoint(dNotch, dNotch), V[2] + CDPoint(0, dNotch), -1);
		// The sharp corner: the slanted edge runs to the cut's end.
		dom.LineTo(V[1], V[4]);
		cut();
	}
	if (!bNoBase)
		dom.LineTo(V[0], V[1]);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawInputBracket(CDavaro* pDom, double dReserved, double dReserved2, double R, double C)
{
	(void)dReserved;
	(void)dReserved2;
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	// The two calls differ only in the flag e2, which gives the gussets on the two sides of the
	// web. R and C go in as d7 and d8, so R = 0 gives sharp corners and C = 0 leaves out the cut.
	DrawGassetPlatePlan(&dom, 0, 0, 0, 400.0, 250.0, 150.0, R, C, 0, 1, CDPoint(0, 1), CDPoint(1, 0), FALSE, 0.0);
	DrawGassetPlatePlan(&dom, 0, 0, 0, 400.0, 250.0, 150.0, R, C, 0, 0, CDPoint(0, 1), CDPoint(1, 0), FALSE, 0.0);
	dom.LineTo(-300, 0, 300, 0);
	DanmyunStyle(m_pDataManage, &dom, danmyun_bracket::kBrEnvHidden);
	dom.LineTo(-5, 0, -5, -400);
	dom.LineTo(5, 0, 5, -400);
	// The turn has to come after the outline and before the dimensions, which are placed in turned
	// coordinates. The base line now lies on the y axis from -300 to 300, which is why the C
	// dimension starts at (0, -250), a gusset's end on the base.
	dom.Rotate(M_PI / 2, 0, 0);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetScaleDim(15);
	dom.SetDirection("BOTTOM");
	const double s = dom.GetScaleDim();
	if (C > 0.0)
	{
		dom.DimMoveTo(0.0, -250.0, 0, CString(), 0, 1);
		dom.DimLineToOverExtend(C, 0, "C", DanmyunComma(C), 1);
	}
	if (R > 0.0)
	{
		// The first gusset's corner as the turned figure shows it.
		CDPoint V[7];
		for (long i = 1; i < 6; ++i)
			V[i] = CPlateCrossBeam::GetGassetPlateVertex(i, 0, 0, 0, 400.0, 250.0, 150.0, R, C, 0, 1, CDPoint(0, 1),
			                                             CDPoint(0, 1));
		V[6] = danmyun_bracket::CornerCentre(V[1], V[4], V[5], R);
		// Start angle plus half the sweep, in radians, is the middle of the arc, where the R
		// leader points. A start of 180 degrees with a sweep of 90 gives 225.
		const double th = (V[4] - V[6]).GetAngleRadian() + GetAngleBetweenDirections(V[4], V[6], V[5]) / 2;
		dom.GiSiArrowExtend(V[6].x + R * std::cos(th), V[6].y + R * std::sin(th), 10 * s, 10 * s, 1, "R",
		                    DanmyunComma(R), 0);
	}
	*pDom << dom;
}

// ---- the box in side view -----------------------------------------------------------------

void CVelmoDrawDanmyun::DrawInputBracketStiff(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	DrawBoxPart(&dom, pBx);
	DrawGassetPlate(&dom, pBx);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawInputBStiffWithBolt(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	DrawBoxPartWithBolt(&dom, pBx);
	DrawGassetPlateWithBolt(&dom, pBx);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawBoxPart(CDavaro* pDom, CPlateBasicIndex* pBx) { DrawBracketBoxSide(pDom, pBx, false); }

void CVelmoDrawDanmyun::DrawBoxPartWithBolt(CDavaro* pDom, CPlateBasicIndex* pBx) { DrawBracketBoxSide(pDom, pBx, true); }

// Draws both variants of the side view. The web's left face is x = 0 and the plate's foot is y =
// 0. The points P0, P2, I1 and I2 found for the outline are used again for the dimensions, so a
// change to them moves both.
void CVelmoDrawDanmyun::DrawBracketBoxSide(CDavaro* pDom, CPlateBasicIndex* pBx, bool bBolt)
{
	using namespace danmyun_bracket;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	Items v = ReadItems(pBridge, pBx, bBolt ? 1 : 0);
	const double Y = kBrFlange;
	const double yBase = bBolt ? -50.0 : 0.0;      // the bottom plate's top
	const double yTop = bBolt ? 580.0 : 630.0;     // the web's break line
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.Rectangle(-218, yBase, 232, yBase - 20);
	dom.LineTo(0, yBase, 0, yTop);
	dom.LineTo(14, yBase, 14, yTop);
	if (bBolt)
	{
		// The line at x = 164 is split by visibility: the bracket plate covers it from the foot up
		// to Y - H, so that stretch is dashed. With H = 200 the hidden part runs from 0 to 330.
		dom.LineTo(164, -50, 164, 0);
		DanmyunStyle(m_pDataManage, &dom, kBrEnvHidden);
		dom.LineTo(164, 0, 164, Y - v.H);
		DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
		dom.LineTo(164, Y - v.H, 164, 580);
	}
	// The bracket flange.
	if (v.nKind == 0)
	{
		dom.LineTo(14, Y, 400, Y);
		dom.LineTo(14, Y + kBrFlangeT, 400, Y + kBrFlangeT);
		dom.LineTo(400, Y + kBrFlangeT, 400, Y);
	}
	else
	{
		dom.LineTo(14, Y, v.uE + 450, Y);
		dom.LineTo(14, Y + kBrFlangeT, v.uE + 450, Y + kBrFlangeT);
		// For a non-zero kind the free edge runs right up to the flange. Clearing these values in
		// the local copy puts P2 at (400, 530) and lets the shared formulas below serve both
		// kinds.
		v.S2 = v.S3 = v.uB = 0.0;
	}
	// The free edge of the bracket plate.
	const CDPoint P2(400 - v.S2, Y - v.S3);
	dom.LineTo(CDPoint(400 - v.S2, Y), P2);
	CDPoint P0 = bBolt ? CDPoint(164 + v.S1, 0) : CDPoint(232 - v.S1, 0);
	if (bBolt || v.S1 != 0.0)
		dom.LineTo(P2, P0);
	else
	{
		// The small 10 x 10 notch at the plate's foot.
		dom.LineTo(P2, CDPoint(242, 10));
		dom.LineTo(CDPoint(242, 10), CDPoint(222, 0));
		// The foot moves to the notch's outer corner so that the strip direction u follows the
		// edge actually drawn.
		P0 = CDPoint(242, 10);
	}
	if (bBolt)
	{
		// Towards the web: the notch of the bolted joint.
		dom.MoveTo(164 + v.S1, 0);
		dom.LineTo(64, 0);
		dom.LineTo(64, Y - v.H);
		dom.LineTo(200 + v.B - v.R, Y - v.H);
		// Starts at -90 degrees and sweeps 90, so it ends at (200 + B, Y - H + R), where the
		// closing line begins.
		dom.Arc(200 + v.B - v.R, Y - v.H + v.R, v.R, -90.0, 90.0);
		dom.LineTo(200 + v.B, Y - v.H + v.R, 200 + v.B, Y);
	}
	// The flange strip along the free edge.
	CDPoint u = P2 - P0;
	if (u.GetLength() > 0.0)
		u = u.Unit();
	// u runs up the free edge and n points to its right, away from the plate. With P0 (200, 0), P2
	// (200, 400), dB = 50, T = 10 and uB = 60, the strip's corners are Q (200, 50), Rr (210, 50),
	// E (200, 340) and F (210, 340).
	const CDPoint n(u.y, -u.x);
	const CDPoint Q = P0 + u * v.dB, Rr = Q + n * v.T, E = P2 - u * v.uB;
	CDPoint F = E + n * v.T;
	// Both points start at Rr so that they hold a defined position before the intersections are
	// taken.
	CDPoint I1 = Rr, I2 = Rr;
	// I1 is where the strip's outer face meets the flange's underside, I2 where it passes dE
	// lower. With Rr (210, 50), u (0.6, 0.8) and dE = 80 they are (570, 530) and (510, 450).
	GetXyLineIntersect(Rr, u, CDPoint(0, Y), CDPoint(1, 0), &I1);
	GetXyLineIntersect(Rr, u, CDPoint(0, Y - v.dE), CDPoint(1, 0), &I2);
	// Since uB was cleared, E is P2 on the underside; taking F there too makes the strip end along
	// the flange instead of square to its own edge.
	if (v.nKind == 1)
		F = I1;
	const bool bStrip = v.T != 0.0 && v.W != 0.0;
	if (bStrip)
	{
		dom.LineTo(Q, Rr);
		dom.LineTo(E, F);
		dom.LineTo(Rr, F);
	}
	if (v.nKind == 1)
	{
		// This plate's outline is left open along the strip and the flange, whose lines close it.
		dom.MoveTo(I2);
		dom.LineTo(I2.x + v.dD, I2.y);
		dom.LineTo(I1.x + v.uE, I1.y - v.uD);
		dom.LineTo(I1.x + v.uE, I1.y);
		const double au = u.GetAngleDegree();
		// Each arc spans from the flange's underside to the sloping edge. With au = 60 the first
		// goes from 180 to 240 degrees, on the plate's side of the edge, and the second from 0
		// back to -120, on the strip's outer side.
		dom.Arc(400, Y, kBrArcR, 180.0, au);
		dom.Arc(I1.x, I1.y, kBrArcR, 0.0, au - 180.0);
	}
	*pDom << dom;

	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetScaleDim(10);
	const double s = dom.GetScaleDim();
	if (v.nKind == 1)
	{
		dom.SetDirection("TOP");
		dom.DimMoveTo(I1.x, Y, 0, CString(), 0, v.nKind);
		dom.DimLineToExtend(v.uE, 0, "uE", DanmyunComma(v.uE), v.nKind, 0);
		*pDom << dom;
	}
	dom.SetDirection("BOTTOM");
	if (bBolt)
		dom.DimMoveTo(164, -14, 1, CString(), 0, 1);
	else
		dom.DimMoveTo(232 - v.S1, -14, 0, CString(), 0, 1);
	dom.DimLineToOverExtend(v.S1, bBolt ? 1 : 0, "S1", DanmyunComma(v.S1), 1);
	*pDom << dom;
	if (v.nKind != 0)
	{
		dom.DimMoveTo(I2.x, I2.y, 0, CString(), 0, 1);
		dom.DimLineToOverExtend(v.dD, 0, "dD", DanmyunComma(v.dD), 1);
		// sT is not drawn to size in this view, so a leader into the plate carries its value.
		dom.GiSiArrowExtend(I1.x + v.uE / 3, I2.y + 2 * v.dE / 3, 7 * s, 5 * s, 7, "sT", DanmyunComma(v.sT), 0);
	}
	else
	{
		dom.DimMoveTo(400 - v.S2, Y - v.S3, 0, CString(), 0, 1);
		dom.DimLineToOverExtend(v.S2, 0, "S2", DanmyunComma(v.S2), 1);
	}
	*pDom << dom;
	dom.SetDirection("RIGHT");
	if (v.nKind != 0)
	{
		if (bBolt)
			dom.SetDimVLen(7.0);
		dom.DimMoveTo(I1.x + v.uE, Y - v.uD, 0, CString(), 0, 1);
		dom.DimLineToOverExtend(v.uD, 0, "uD", DanmyunComma(v.uD), 1);
		// The bolted figure puts dE in a second row outside uD; the plain figure draws it on the
		// left, further down.
		if (bBolt)
		{
			dom.SetDimVLen(7.0);
			dom.DimMoveTo(I1.x + v.uE, Y - v.dE, 1, CString(), 0, 1);
			dom.DimLineToExtend(v.dE, 1, "dE", DanmyunComma(v.dE), 1, 0);
		}
	}
	else
	{
		dom.DimMoveTo(400, Y - v.S3, 0, CString(), 0, 1);
		dom.DimLineToOverExtend(v.S3, 0, "S3", DanmyunComma(v.S3), 1);
	}
	*pDom << dom;
	if (!bBolt && v.nKind == 1)
	{
		dom.SetDirection("LEFT");
		dom.DimMoveTo(I2.x, Y - v.dE, 0, CString(), 0, v.nKind);
		dom.DimLineToExtend(v.dE, 0, "dE", DanmyunComma(v.dE), 1, 0);
		*pDom << dom;
	}
	if (bBolt)
	{
		dom.SetDirection("BOTTOM");
		dom.DimMoveTo(200, Y - v.H, 0, CString(), 0, 1);
		dom.DimLineToOverExtend(v.B, 0, "B", DanmyunComma(v.B), 1);
		const double c45 = std::sqrt(0.5);
		// The point at -45 degrees on the notch's arc. With R = 40 it lies about 11.7 in from both
		// edges.
		dom.GiSiArrowExtend(200 + v.B - (1 - c45) * v.R, Y - v.H + (1 - c45) * v.R, 5 * s, 5 * s, 7, "R",
		                    DanmyunComma(v.R), 0);
		dom.SetDirection("RIGHT");
		dom.DimMoveTo(200 + v.B, Y - v.H, 0, CString(), 0, 1);
		dom.DimLineToOverExtend(v.H, 0, "H", DanmyunComma(v.H), 1);
		*pDom << dom;
	}
	if (bStrip)
	{
		// Measured across the strip: drawn along x, then turned.
		const CDPoint at = bBolt ? CDPoint(164 + v.S1, 0) : Q;
		// A drawing of its own, so that the turn moves this dimension alone.
		CDavaro dimT(&dom);
		dimT.SetDirection("BOTTOM");
		dimT.DimMoveTo(at.x, at.y, 0, CString(), 0, 1);
		dimT.DimLineToOverExtend(v.T, 0, "T", DanmyunComma(v.T), 1);
		// The turn brings the x axis onto n: u (0.6, 0.8) gives 53.1 - 90 = -36.9 degrees, the
		// direction of (0.8, -0.6). A vertical edge needs no turn, and skipping it also avoids
		// dividing by zero.
		if (u.x != 0.0)
			dimT.Rotate(std::atan(u.y / u.x) - M_PI / 2, at.x, at.y);
		*pDom << dimT;
	}
	DanmyunStyle(m_pDataManage, &dom, kBrEnvBreak);
	dom.CutLightning(-218, yTop, 232, yTop, kBrBreakKind, kBrBreakFactor);
	*pDom << dom;
}

// ---- the gusset in front view ---------------------------------------------------------------

void CVelmoDrawDanmyun::DrawGassetPlate(CDavaro* pDom, CPlateBasicIndex* pBx) { DrawGassetPlateSide(pDom, pBx, 0); }

void CVelmoDrawDanmyun::DrawGassetPlateWithBolt(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	DrawGassetPlateSide(pDom, pBx, 1);
}

void CVelmoDrawDanmyun::DrawGassetPlateSide(CDavaro* pDom, CPlateBasicIndex* pBx, int nSide)
{
	using namespace danmyun_bracket;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	const Items v = ReadItems(pBridge, pBx, nSide);
	const double x0 = kBrGussetX, x1 = kBrGussetX + kBrGussetT, xc = kBrGussetX + kBrGussetT / 2;
	// The top of the plate, matching P2 in the side view: S3 = 30 gives 500 for kind 0, while
	// other kinds reach the flange at 530.
	const double Yt = v.nKind == 0 ? kBrFlange - v.S3 : kBrFlange;
	const bool bFlange = v.T != 0.0 && v.W != 0.0;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.LineTo(x0, 0, x0, v.dB);
	dom.LineTo(x1, 0, x1, v.dB);
	dom.LineTo(x0, 0, x1, 0);
	if (bFlange)
	{
		dom.LineTo(xc - v.dC, v.dB, xc + v.dC, v.dB);
		if (v.nKind != 0)
		{
			// Here the strip widens in one straight run from dC at its foot to W / 2 at the
			// flange.
			dom.LineTo(xc - v.W / 2, Yt, xc + v.W / 2, Yt);
			dom.LineTo(xc - v.W / 2, Yt, xc - v.dC, v.dB);
			dom.LineTo(xc + v.W / 2, Yt, xc + v.dC, v.dB);
		}
		else
		{
			dom.LineTo(xc - v.uC, Yt - v.uB, xc + v.uC, Yt - v.uB);
			// One side per sign. With W = 200, dC = 40, dB = 50, dA = 100, uC = 30, uA = 80, uB =
			// 20 and S3 = 30 the right side runs (946, 50), (1006, 150), (1006, 400), (936, 480).
			for (double sgn : {-1.0, 1.0})
			{
				dom.MoveTo(xc + sgn * v.dC, v.dB);
				dom.LineTo(xc + sgn * v.W / 2, v.dB + v.dA);
				dom.LineTo(xc + sgn * v.W / 2, Yt - v.uB - v.uA);
				dom.LineTo(xc + sgn * v.uC, Yt - v.uB);
			}
		}
	}
	dom.LineTo(x0, Yt, x0, Yt - v.uB);
	dom.LineTo(x1, Yt, x1, Yt - v.uB);
	dom.LineTo(x0, Yt, x1, Yt);
	// Between the strip's ends the plate's edges lie behind it and are dashed. Without a strip
	// they stay solid and join the end pieces into one outline.
	DanmyunStyle(m_pDataManage, &dom, bFlange ? kBrEnvHidden : kDanEnvOutline);
	dom.LineTo(x0, v.dB, x0, Yt - v.uB);
	dom.LineTo(x1, v.dB, x1, Yt - v.uB);
	*pDom << dom;
	// The remaining letters all describe the strip, so a plate without one gets no dimensions, dB
	// included.
	if (!bFlange)
		return;
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetScaleDim(10);
	// Steps called in a row chain, each starting where the last one ended: dA begins at height dB,
	// and uA then uB climb to Yt.
	auto step = [&](double len, long row, const char* letter) {
		dom.DimLineToExtend(len, row, letter, DanmyunComma(len), 1, 0);
	};
	dom.SetDirection("BOTTOM");
	dom.DimMoveTo(xc - v.dC, v.dB, 0, CString(), 0, 1);
	step(v.dC, 0, "dC");
	if (v.nKind == 0)
	{
		dom.DimMoveTo(xc - v.W / 2, v.dB, 1, CString(), 0, 1);
		step(v.W, 1, "W");
	}
	dom.SetDirection("LEFT");
	dom.DimMoveTo(x0, 0, 0, CString(), 0, 1);
	step(v.dB, 0, "dB");
	if (v.nKind == 0)
	{
		step(v.dA, 0, "dA");
		dom.DimMoveTo(x0 - v.uC, Yt - v.uB - v.uA, 0, CString(), 0, 1);
		step(v.uA, 0, "uA");
		step(v.uB, 0, "uB");
	}
	dom.SetDirection("TOP");
	if (v.nKind == 0)
	{
		dom.DimMoveTo(xc, Yt, 0, CString(), 0, 1);
		step(v.uC, 0, "uC");
	}
	else
	{
		// For these kinds the strip has its full width only at the top, so W is measured there and
		// not below.
		dom.DimMoveTo(xc - v.W / 2, Yt, 0, CString(), 0, 1);
		dom.DimLineToExtend(v.W, 0, "Lower FL. Width", CString(), 1, 0);
	}
	*pDom << dom;
}
