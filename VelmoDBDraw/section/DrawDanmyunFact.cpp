// The factory butt joint of two plates of different thickness: single-V
// groove, taper of the thicker plate, weld, dimensions, and the taper
// input step's figure.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace danmyun_common;

namespace danmyun_fact
{
constexpr long kFactEnvWeld = 44;
constexpr double kFactLeft = -50.0;
constexpr double kFactMinRight = 125.0;
constexpr double kFactDefaultSlope = 0.2;

// The joint's geometry at the drawn size.
struct Joint
{
	double t = 0, T = 0, I = 0, J = 0, xe = 0, s = kFactDefaultSlope;
};

double TaperSlope(CDataManage* pDM)
{
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	CPlateGirderApp* pCL = pBridge ? pBridge->GetGirder(-1) : nullptr;
	const CPlateSangSeDo* pS = pCL ? pCL->GetSangse() : nullptr;
	// The detail data holds the taper's run first and its rise second.
	if (pS != nullptr && pS->m_dFactDetail[0] != 0.0 && pS->m_dFactDetail[1] != 0.0)
		return pS->m_dFactDetail[1] / pS->m_dFactDetail[0];
	return kFactDefaultSlope;
}

Joint MakeJoint(CDataManage* pDM, double t1, double t2, double gap, double rootFace, double angle)
{
	Joint j;
	j.t = std::min(t1, t2);
	j.T = std::max(t1, t2);
	j.s = TaperSlope(pDM);
	j.I = std::tan(angle * M_PI / 360.0) * (j.t - rootFace) + gap / 2;
	j.J = (j.T - j.t) / j.s + j.I;
	j.xe = j.J >= kFactMinRight ? j.J + 20 : kFactMinRight;
	return j;
}

// The direction (degrees) of the groove's first face seen from the apex:
// the groove spans from there by the groove angle, symmetric about the
// vertical (for a 60 degree groove from 60 to 120 degrees).
double GrooveStart(double angle) { return 90.0 - angle / 2; }

// Where the two groove faces, extended, meet below the root.
CDPoint GrooveApex(double gap, double rootFace, double angle)
{
	const double half = angle * M_PI / 360.0;
	return CDPoint(0.0, std::tan(half) > 0.0 ? rootFace - (gap / 2) / std::tan(half) : rootFace);
}
}  // namespace danmyun_fact

void CVelmoDrawDanmyun::DrawInputDanTaper(CDavaro* pDom, double dScale)
{
	if (pDom == nullptr)
		return;
	const double s = danmyun_fact::TaperSlope(m_pDataManage);
	CDavaro dom(pDom);
	dom.SetScaleDim(dScale);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	DrawFactDetail_VType(&dom, 12, 18, dScale, 1, 2.0, 2.0, 60.0, 0, 1, 0, 1);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetTextAngle(std::atan(s) * 57.29577951308232);
	dom.SetTextAlignHorz(0);
	dom.SetDirection("TOP");
	const CString sMark = " 공장이음위치 ";
	const double w = dom.GetTextWidth(sMark, 0);
	dom.GiSiArrowExtend(0, 0, dom.Always(15), -w, 6, sMark, CString(), 0);
	dom.SetTextAngle(0);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawFactDetail_VType(CDavaro* pDom, double t1, double t2, double dScale, long nSide,
                                             double gap, double rootFace, double angle, int nReserved, int bLabels,
                                             int bBoxMark, int bWithDims)
{
	using namespace danmyun_fact;
	(void)nReserved;
	if (pDom == nullptr)
		return;
	// Drawn at twice the real size.
	t1 *= 2;
	t2 *= 2;
	gap *= 2;
	rootFace *= 2;
	const Joint j = MakeJoint(m_pDataManage, t1, t2, gap, rootFace, angle);
	const double t = j.t, T = j.T, I = j.I, J = j.J, xe = j.xe, X0 = kFactLeft;
	CDavaro dom(pDom);
	dom.SetScaleDim(dScale);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.LineTo(X0, 0, xe, 0);
	dom.LineTo(X0, t, -I, t);
	dom.LineTo(J, T, xe, T);
	dom.LineTo(-gap / 2, rootFace, -I, t);
	dom.LineTo(gap / 2, rootFace, I, t);
	dom.LineTo(-gap / 2, 0, -gap / 2, rootFace);
	dom.LineTo(gap / 2, 0, gap / 2, rootFace);
	dom.LineTo(I, t, J, T);
	dom.Arc(X0, t, X0 - 0.1 * t, 0.75 * t, X0, 0.5 * t);
	dom.Arc(X0, 0, X0 + 0.1 * t, 0.25 * t, X0, 0.5 * t);
	dom.Arc(xe, T, xe - 0.1 * t, 0.75 * T, xe, 0.5 * T);
	dom.Arc(xe, 0, xe + 0.1 * T, 0.25 * T, xe, 0.5 * T);

	// The weld: the cap about the groove faces' apex, and its hatch.
	DanmyunStyle(m_pDataManage, &dom, kFactEnvWeld);
	const CDPoint c = GrooveApex(gap, rootFace, angle);
	const double r = (CDPoint(I, t) - c).GetLength();
	const double a0 = GrooveStart(angle);
	dom.Arc(c, r, a0, angle);
	const double hs = dom.GetScaleDim();
	const std::vector<double> cap = {0, -I, t, I, t, 1, c.x, c.y, r, a0, a0 + angle, 1};
	dom.Hatch(cap.data(), static_cast<int>(cap.size()), "ANSI31", hs);
	if (gap > 0.0 && rootFace > 0.0)
		dom.HatchRect(-gap / 2, 0, gap / 2, 0, gap / 2, rootFace, -gap / 2, rootFace, "ANSI31", hs);
	const std::vector<double> groove = {0, -gap / 2, rootFace, gap / 2, rootFace, 0, gap / 2, rootFace, I, t,
	                                    0, I, t, -I, t, 0, -I, t, -gap / 2, rootFace};
	dom.Hatch(groove.data(), static_cast<int>(groove.size()), "ANSI31", hs);

	if (nSide == -1)
		dom.Mirror(0.0, 0);
	if (t1 > t2)
		dom.Mirror(0.0, 1);
	if (bWithDims)
		DimFactDetail_VType(&dom, t1, t2, dScale, nSide, gap, rootFace, angle, nReserved, bLabels, bBoxMark);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimFactDetail_VType(CDavaro* pDom, double t1, double t2, double dScale, long nSide,
                                            double gap, double rootFace, double angle, int nReserved, int bLabels,
                                            int bBoxMark)
{
	using namespace danmyun_fact;
	(void)nReserved;
	if (pDom == nullptr)
		return;
	const Joint j = MakeJoint(m_pDataManage, t1, t2, gap, rootFace, angle);
	const double t = j.t, T = j.T, I = j.I, J = j.J, xe = j.xe;
	const bool bFlip = t1 > t2;
	const double fx = bFlip ? -1.0 : 1.0;
	const bool bDown = nSide == -1;
	auto half = [](double v) { return DanmyunComma(v / 2); };
	CDimDavaroEx dim(pDom);
	DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
	dim.SetScaleDim(dScale);
	const double s = dim.GetScaleDim();
	// Thickness of the thin plate at its end.
	if (!bLabels)
	{
		dim.SetDirection(bFlip ? "RIGHT" : "LEFT");
		dim.DimMoveTo(fx * kFactLeft, 0, 1, 0, CString(), 0.0, 0, 0);
		dim.DimLineTo(fx * kFactLeft, t, half(t), CString(), 0, 0, 0.0, 0, 0);
	}
	// The thick plate's end: root face, the step and the thickness.
	dim.SetDirection(bFlip ? "LEFT" : "RIGHT");
	const double xr = fx * xe;
	if (!bLabels)
	{
		dim.DimMoveTo(xr, 0, 1, 0, CString(), 0.0, 0, 0);
		dim.DimLineTo(xr, rootFace, half(rootFace), CString(), 0, 0, 0.0, 0, 0);
	}
	dim.DimMoveTo(xr, T, 1, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(xr, -(T - t), bLabels ? CString("H") : half(T - t), CString(), 0, 0, 0.0, 0, 0);
	if (!bLabels)
	{
		dim.DimMoveTo(xr, 0, 2, 0, CString(), 0.0, 0, 0);
		dim.DimLineTo(xr, T, half(T), CString(), 0, 0, 0.0, 0, 0);
	}
	if (bBoxMark && nSide != 0)
	{
		// Beside the thickness chain on the right-hand side.
		const double xChain = bFlip ? -kFactLeft : xe;
		const double xm = xChain + (dim.GetDimExo() + dim.GetDimVLen()) * s;
		dim.LineTo(xm, 0, xm, -dim.Always(24));
		dim.SetTextAngle(90);
		dim.TextOutA(xm - s, -dim.Always(12), "(BOX INSIDE)");
		dim.SetTextAngle(0);
	}
	if (bDown)
		dim.Mirror(0.0, 0);
	*pDom << dim;
	dim.SetTextAngle(0);

	// The root gap, too narrow for its value: the chain's start carries it.
	if (!bDown && !bLabels)
	{
		dim.SetDirection("BOTTOM");
		dim.DimMoveTo(-gap / 2, rootFace, 0, 0, half(gap), 0.0, 0, 0);
		dim.DimLineTo(gap, rootFace, CString(), CString(), 0, 0, 0.0, 0, 0);
	}
	else if (bDown)
	{
		dim.SetDirection("TOP");
		dim.DimMoveTo(-gap / 2, -rootFace, 0, 0, half(gap), 0.0, 0, 0);
		dim.DimLineTo(gap, -rootFace, CString(), CString(), 0, 0, 0.0, 0, 0);
	}
	// The groove angle about the faces' apex.
	if (!bLabels || bDown)
	{
		dim.SetDirection("TOP");
		const CDPoint c = GrooveApex(gap, rootFace, angle);
		const double r = (CDPoint(I, t) - c).GetLength();
		CString sAngle;
		sAngle.Format("%.0f%%%%d", angle);
		const double cy = bDown ? -c.y : c.y;
		const double stt = bDown ? 360.0 - GrooveStart(angle) - angle : GrooveStart(angle);
		dim.DimArcMoveTo(c.x, cy, r, stt, 0, sAngle);
		dim.DimArcLineTo(angle, 0, sAngle);
	}
	// The taper length, run from its left end: the engine puts a start mark
	// only on a chain that runs forward.
	dim.SetDirection("BOTTOM");
	const double lenT = J - I;
	const CString sTaper = bLabels && !bDown ? CString("W") : half(lenT);
	const double yT = bDown ? -T : 0.0;
	dim.DimMoveTo(std::min(fx * I, fx * J), yT, bDown ? 2 : 0, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(std::fabs(lenT), yT, sTaper, CString(), 0, 0, 0.0, 0, 0);
	// The slope text along the taper.
	CString sSlope;
	sSlope.Format("1 : %.1f", 1.0 / j.s);
	const double a = std::atan(j.s) * 57.29577951308232;
	const bool bNeg = (t1 >= t2 && !bDown) || (t1 < t2 && bDown);
	dim.SetTextAngle(bNeg ? -a : a);
	const double xs = (t1 >= t2 ? -1.0 : 1.0) * (I + (T - t) / j.s) / 2;
	dim.TextOutA(xs, (T + t) / 2 - (bDown ? 2 * T : 0.0), sSlope);
	dim.SetTextAngle(0);
	*pDom << dim;
}
