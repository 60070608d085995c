/*
 * Draws the input figures of a V-bracing in front view and in plan, with the dimension chains of
 * the plan. The plan chains take their numbers from a PlanValues record that is read afresh for
 * each chain. The two end chains are laid out in the girders' own coordinates, the top chain in
 * coordinates that start at the left girder. The plan figure therefore draws the end chains first,
 * then moves and turns the drawing, and adds the top chain last.
 */
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "common/geometry/GeoConst.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace draw_cross_vb_plan
{
// Reach on each side of the bracing's station, so the plan shows a girder stretch of 600 in all.
constexpr double kGirderReach = 300.0;
constexpr double kAnchorRise = 300.0;

using draw_cross::Num;

// The values of the bracing's plan chains, the gussets of the current data
// built first so that the recorded lengths FL and FR are this bracing's.
struct PlanValues
{
	CVBracing* pVb = nullptr;
	CPlateGirderApp* pGirL = nullptr;
	CPlateGirderApp* pGirR = nullptr;
	CPlateBasicIndex* pBxR = nullptr;
	CDPoint GL0, GR0, sec, dB, v, a;
	// f shortens a length along the member to its run in plan, and k shortens a length along the
	// bracing to its distance square to the alignment. Labels may still carry the unshortened
	// length.
	double f = 0, FL = 0, FR = 0, tWL = 0, tWR = 0, hR = 0, eL = 0, eR = 0, Bw = 0, k = 0;
	bool bSkew = false;
};

// On false, p may be partly filled, so callers read it only after true. A bracing without a
// matching Bx on the next girder counts as a failure.
bool ReadPlanValues(CDataManage* pDM, CPlateBasicIndex* pBx, PlanValues& p)
{
	p.pVb = draw_cross::VBracingOf(pBx);
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	if (p.pVb == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr)
		return false;
	p.pGirL = pBx->GetGirder();
	p.pGirR = draw_cross::NextGirder(pBridge, pBx);
	p.pBxR = p.pGirR ? pBx->GetBxMatchByCrossBeam(p.pGirR, TRUE) : nullptr;
	if (p.pBxR == nullptr)
		return false;
	CVBracing& v = *p.pVb;
	{
		// The two pieces are dropped at the end of this block. The calls are made for the end
		// offsets they leave in the bracing, so m_dEndOffset must be read after them.
		CPlatePieceObject lt(p.pGirL, -1), rt(p.pGirL, -1);
		v.CreatePieceObjLTSplice(&lt);
		v.CreatePieceObjRTSplice(&rt);
	}
	p.FL = v.m_dEndOffset[0];
	p.FR = v.m_dEndOffset[1];
	const double s = pBx->GetStation(), sR = p.pBxR->GetStation();
	p.GL0 = p.pGirL->GetXyGirderDis(s, 0.0, CDPoint(0.0, 1.0));
	p.GR0 = p.pGirR->GetXyGirderDis(sR, 0.0, CDPoint(0.0, 1.0));
	p.f = std::fabs(v.GetVectorFrame(0).x);
	p.sec = pBx->GetAngleSection();
	p.dB = pBx->GetAngleSectionCrossVBracing();
	p.tWL = p.pGirL->GetThickFactByStation(s, 2, 0);
	p.tWR = p.pGirR->GetThickFactByStation(sR, 2, 0);
	const CVStiff* pVsL = v.GetVStiff();
	const CVBracing* pVbR = draw_cross::VBracingOf(p.pBxR);
	const CVStiff* pVsR = p.pBxR->GetSection() ? p.pBxR->GetSection()->GetVStiff() : nullptr;
	// A bracing at the right Bx takes precedence with its own stiffener; otherwise the section's
	// stiffener stands. With neither, eR is 0.
	if (pVbR != nullptr && pVbR->GetVStiff() != nullptr)
		pVsR = pVbR->GetVStiff();
	// The stiffener holds one pair of widths: the face toward the bracing.
	p.hR = pVsL ? pVsL->m_dWidth[1] : 0.0;
	p.eL = p.hR;
	p.eR = pVsR ? pVsR->m_dWidth[0] : 0.0;
	p.Bw = pBx->GetSection()->GetBeamJewon(0, 0);
	p.v = v.GetVectorPlan();
	p.a = p.pGirL->GetLine() ? p.pGirL->GetLine()->GetAngleAzimuth(s) : CDPoint(1.0, 0.0);
	// The size of the cross product, which for unit vectors is the sine of the angle between
	// alignment and bracing: a = (1, 0) and v = (0.6, 0.8) give k = 0.8, a square crossing gives
	// 1.
	p.k = std::fabs(p.a.x * p.v.y - p.a.y * p.v.x);
	p.bSkew = v.IsSkew() != 0;
	return true;
}

// One row nRow of tagged lengths from (x, y): each with its tag over its value.
void TaggedRow(CDavaro* d, double x, double y, long nRow, std::initializer_list<std::pair<double, const char*>> parts)
{
	d->DimMoveTo(x, y, nRow, CString(), 0, 1);
	for (const auto& [len, tag] : parts)
		d->DimLineToExtend(len, nRow, tag, Num(len), 1, 0);
}

// The chains of one end of the bracing in plan (the right end only on a
// bracing that is not symmetric), turned with the cross section about the
// end's girder point: draw gets the child's drawing, the values and the bracing.
template <class F>
void EndChains(CDataManage* pDM, CDavaro* pDom, CPlateBasicIndex* pBx, bool bRight, F draw)
{
	PlanValues p;
	// The order of the tests matters: p.pVb is only set once ReadPlanValues has succeeded.
	if (pDom == nullptr || !ReadPlanValues(pDM, pBx, p) || (bRight && p.pVb->m_bSymmetric))
		return;
	draw_cross::Child child(pDM, pDom);
	child.Env(draw_cross::kEnvDim);
	CDavaro* d = child.Dom();
	draw(d, p, *p.pVb);
	// Turning comes after draw, so the chains can be laid out level by adding plain x lengths from
	// the girder point.
	d->Rotate(bRight ? p.GR0 : p.GL0, p.dB);
	child.Merge();
}

// A zero divisor gives 0, so the term drops out of the caller's sum instead of turning infinite.
double Divide(double a, double b)
{
	return b != 0.0 ? a / b : 0.0;
}

// The alignment's direction angle at the station, 0 to 2 pi; 0 for a
// zero direction.
double AlignmentAngle(const CPlateGirderApp* pGir, double dSta)
{
	const CDPoint a = pGir->GetLine() ? pGir->GetLine()->GetAngleAzimuth(dSta) : CDPoint(1.0, 0.0);
	const double len = std::hypot(a.x, a.y);
	if (len <= 0.0)
		return 0.0;
	// The clamp keeps rounding from pushing the ratio outside the range of acos. acos covers only
	// the upper half turn, so a negative y is mirrored: (0, -1) gives pi/2, then 3 pi/2.
	const double ang = std::acos(std::clamp(a.x / len, -1.0, 1.0));
	return a.y < 0.0 ? geo::kTwoPi - ang : ang;
}
}  // namespace draw_cross_vb_plan

void CVelmoDrawCross::DimVBracingPlanLeft(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_vb_plan;
	EndChains(m_pDataManage, pDom, pBx, false, [&](CDavaro* d, const PlanValues& p, const CVBracing& v) {
		const CString e;
		d->SetDirection("TOP");
		d->DimMoveTo(p.GL0.x, p.GL0.y, 0, e, 0, 1);
		d->DimLineToExtend(v.m_S, 0, "S", Num(v.m_S), 1, 0);
		// Drawn at its run in plan but labelled with the true length: f = 0.8 and FL = 500 draw
		// 400 and write 500. S is drawn unscaled.
		d->DimLineTo(p.f * p.FL, 0, Num(p.FL), 1);
		d->DimLineToExtend(p.f * v.m_uLG, 0, "uLG", Num(v.m_uLG), 1, 0);
		d->SetDirection("BOTTOM");
		const double sy = p.sec.y;
		const double a = sy != 0.0 ? (p.tWL / 2.0) / std::fabs(sy) : 0.0;
		// Starts uL3 short of the stiffener's edge, so that uL3 ends on that edge. With tWL = 12,
		// sy = 0.8, hR = 150 and uL3 = 40, a is 7.5 and the start lies 117.5 right of the girder
		// point.
		const double x1 = p.GL0.x + a + p.hR - v.m_uL3;
		TaggedRow(d, x1, p.GL0.y, 0, {{v.m_uL3, "uL3"}, {v.m_uL4, "uL4"}});
		TaggedRow(d, x1, p.GL0.y, 1, {{v.m_dL3, "dL3"}, {v.m_dL4, "dL4"}});
		d->DimMoveTo(x1, p.GL0.y, 2, "uE", static_cast<long>(v.m_uE), 1);
		d->DimLineTo(v.m_uE, 2, e, 1);
	});
}

void CVelmoDrawCross::DimVBracingPlanRight(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_vb_plan;
	EndChains(m_pDataManage, pDom, pBx, true, [&](CDavaro* d, const PlanValues& p, const CVBracing& v) {
		const CString e;
		// The start is worked back from the girder point so that the top chain ends on it: f =
		// 0.8, FR = 500, uRG = 100 and S = 60 start 540 to the left, and 80 + 400 + 60 leads back.
		const double x0 = p.GR0.x - (p.f * (p.FR + v.m_uRG) + v.m_S);
		d->SetDirection("TOP");
		d->DimMoveTo(x0, p.GR0.y, 0, e, 0, 1);
		d->DimLineToExtend(p.f * v.m_uRG, 0, "uRG", Num(v.m_uRG), 1, 0);
		d->DimLineTo(p.f * p.FR, 0, Num(p.FR), 1);
		d->DimLineToExtend(v.m_S, 0, "S", Num(v.m_S), 1, 0);
		d->SetDirection("BOTTOM");
		TaggedRow(d, x0, p.GR0.y, 0, {{v.m_uR4, "uR4"}, {v.m_uR3, "uR3"}});
		TaggedRow(d, x0, p.GR0.y, 1, {{v.m_dR4, "dR4"}, {v.m_dR3, "dR3"}});
	});
}

void CVelmoDrawCross::DimVBracingPlanTop(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy)
{
	using namespace draw_cross_vb_plan;
	PlanValues p;
	if (pDom == nullptr || !ReadPlanValues(m_pDataManage, pBx, p))
		return;
	const CVBracing& v = *p.pVb;
	const double sx = p.sec.x, sy = p.sec.y;
	// Clear width along the bracing between the girders' facing sides: points 3000 apart with
	// thicknesses of 12 leave 2988.
	const double G = (p.GL0 - p.GR0).GetLength() - (p.tWL + p.tWR) / 2.0;
	// The bracing line rises across the turned plan by sx over sy; the
	// chain starts that much higher, and over the whole clear width higher
	// still where the line rises to the right, so that it clears the bracing.
	const double q = Divide(sx, sy);
	// n is v turned a quarter to the right; it carries PL and PR sideways from the bracing line by
	// half the difference between section and stiffener width.
	const CDPoint n(p.v.y, -p.v.x);
	const CDPoint PL = p.GL0 + p.v * (p.f * p.FL + v.m_S) + n * ((p.Bw - p.eL) / 2.0);
	const CDPoint PR = p.GR0 - p.v * (p.f * p.FR + v.m_S) + n * ((p.Bw - p.eR) / 2.0);
	// A sideways offset from the bracing meets the girder further along by offset over k: 75 at k
	// = 0.8 shifts the station by 93.75.
	const CDPoint GL1 = p.pGirL->GetXyGirderDis(pBx->GetStation() - Divide((p.Bw - p.eL) / 2.0, p.k), 0.0,
	                                            CDPoint(0.0, 1.0));
	const CDPoint GR1 = p.pGirR->GetXyGirderDis(p.pBxR->GetStation() - Divide((p.Bw - p.eR) / 2.0, p.k), 0.0,
	                                            CDPoint(0.0, 1.0));
	const double d1 = ((GL1 - PL).GetLength() - Divide(p.tWL / 2.0, sy)) * std::fabs(sy);
	const double d2 = ((GR1 - PR).GetLength() - Divide(p.tWR / 2.0, sy)) * std::fabs(sy);
	double y0 = (p.tWL / 2.0) * q + kAnchorRise;
	if (sx > 0.0)
		y0 += q * G;
	const double k = p.k;
	// The chain is drawn in lengths reduced by k; on a skew bracing the bracket adds the length
	// along the bracing.
	const auto paren = [&](double x) { return p.bSkew ? "(" + Num(x) + ")" : CString(); };
	draw_cross::Child child(m_pDataManage, pDom, false);
	CDavaro* d = child.Dom();
	d->DimMoveTo(p.tWL / 2.0, y0, 0, "ANCHOR-BAR", 0, 1);
	d->DimLineToExtend(d1 * k, 0, Num(d1 * k), paren(d1), 1, 0);
	double sum = 0.0;
	// Bounds the loop to kMaxAnchor entries of m_dAnchorDis, and a negative count gives no
	// anchors.
	const long nA = std::clamp<long>(v.m_nAnchorsu, 0, CVBracing::kMaxAnchor);
	for (long i = 0; i < nA; ++i)
	{
		const double Ai = v.m_dAnchorDis[i];
		sum += Ai;
		CString sLabel;
		sLabel.Format("A%ld", i + 1);
		const CString sLow = p.bSkew ? Num(Ai * k) + " (" + Num(Ai) + ")" : CString();
		d->DimLineToExtend(Ai * k, 0, sLabel, sLow, 1, 0);
	}
	// The remainder closes the chain, so its parts add up to G: G = 2988, d1 = d2 = 200 and four
	// anchors of 500 leave 588.
	const double R = G - sum - (d1 + d2);
	d->DimLineToExtend(R * k, 0, Num(R * k), paren(R), 1, 0);
	d->DimLineToExtend(d2 * k, 0, Num(d2 * k), paren(d2), 1, 0);
	d->Move(dx, dy, 0.0);
	child.Merge();
}

void CVelmoDrawCross::DrawInputVBracingFront(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_vb_plan;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || draw_cross::VBracingOf(pBx) == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPlateBasicIndex* pBxR = draw_cross::NextGirderBx(pBridge, pBx, TRUE);
	if (pGir == nullptr || pBxR == nullptr)
		return;
	draw_cross::Child child(m_pDataManage, pDom);
	CDavaro* d = child.Dom();
	DrawGirderFront(d, pBx, 2);
	DrawGirderFront(d, pBxR, 2);
	DrawVBracingSpliceOnCRBx(d, pBx, 1);
	DrawVBracingAnchorBar(d, pBx);
	DrawVBracingBeamOnCRBx(d, pBx, 0);
	DrawGirderPairStiffFront(d, pBx, pBxR);
	child.Env(draw_cross::kEnvDim);
	DimVBracingFrontSplice(d, pBx, 0);
	DimVBracingFront(d, pBx);
	CDPoint A[draw_cross::kHunchPoints];
	// Zeroed first, so that a point GetHunchXyDom leaves unset counts as the origin in the
	// midpoint below.
	for (CDPoint& p : A)
		p = CDPoint(0.0, 0.0);
	pGir->GetHunchXyDom(pBx, A, 1, 0, 0);
	const CDPoint mid = (A[1] + A[2]) * 0.5;
	// Puts the midpoint of hunch points 1 and 2 at the origin, after the dimensions are in, so
	// that they move along.
	d->Move(-mid.x, -mid.y, 0.0);
	child.Merge();
}

void CVelmoDrawCross::DrawInputVBracingPlan(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_vb_plan;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBx == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const long nG = pBx->GetNumberGirder();
	// The last girder has no partner: with 4 girders, nG = 3 fails the test and nothing is drawn.
	CPlateGirderApp* pGirR = nG + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(nG + 1) : nullptr;
	// Without the matching Bx there is no pair to draw.
	CPlateBasicIndex* pBxR = pGirR ? pBx->GetBxMatchByCrossBeam(pGirR, TRUE) : nullptr;
	CVelmoDrawPyung plan(m_pDataManage);
	if (pGir == nullptr || pBxR == nullptr || draw_cross::VBracingOf(pBx) == nullptr)
		return;
	draw_cross::Child child(m_pDataManage, pDom);
	CDavaro* d = child.Dom();
	const double s = pBx->GetStation(), sR = pBxR->GetStation();
	plan.DrawVBracingFlangeOnBx(d, pBx, 0, 1);
	plan.DrawVStiffOnBx(d, pBx, 0, 0);
	plan.DrawVStiffOnBx(d, pBxR, 0, 0);
	plan.DrawVStiffSpliceOnBx(d, pBx, 1, 1);
	plan.DrawVStiffSpliceOnBx(d, pBx, 0, 1);
	plan.DrawVBracingCenterSplice(d, pBx, 1);
	plan.DrawGirderWithenStation(d, pBx, s - kGirderReach, s + kGirderReach, 1, 0, 1);
	plan.DrawGirderWithenStation(d, pBxR, sR - kGirderReach, sR + kGirderReach, 0, 0, 1);
	child.Env(draw_cross::kEnvOutline);
	if (pBx->IsJijum())
		plan.DrawJiJumStiffOnBx(d, pBx, 1, 0);
	if (pBxR->IsJijum())
		plan.DrawJiJumStiffOnBx(d, pBxR, 1, 0);
	plan.DrawVBracingAnchorBarOnBx(d, pBx);
	// Both end chains read girder coordinates, so they must be drawn before the move and turns
	// below.
	DimVBracingPlanLeft(d, pBx);
	DimVBracingPlanRight(d, pBx);
	const CDPoint G0 = pGir->GetXyGirderDis(s, 0.0, CDPoint(0.0, 1.0));
	d->Move(-G0.x, -G0.y, 0.0);
	// Undoing the alignment's angle lays the girder along x, and the quarter turn that follows
	// stands it upright, whatever its direction in the bridge.
	d->Rotate(-AlignmentAngle(pGir, s), 0.0, 0.0);
	d->Rotate(geo::kHalfPi, 0.0, 0.0);
	child.Env(draw_cross::kEnvDim);
	// DimVBracingPlanTop sets no direction itself. It measures from x = 0 at the left girder,
	// which fits only now that the girder point is at the origin.
	d->SetDirection("TOP");
	DimVBracingPlanTop(d, pBx, 0.0, 0.0);
	child.Merge();
}
