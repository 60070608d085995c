#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace draw_cross_dim_plan
{
constexpr double kExtOffset = 20.0;
constexpr double kOblique = 45.0;
constexpr double kTwoPi = 6.283185307179586;

using draw_cross::Num;

// The angle of the vector (x, y) from the x axis, 0 to 2 pi; 0 for a zero
// vector.
double AngleOf(double x, double y)
{
	const double len = std::sqrt(x * x + y * y);
	if (len == 0.0)
		return 0.0;
	const double a = std::acos(std::clamp(x / len, -1.0, 1.0));
	return y >= 0.0 ? a : kTwoPi - a;
}

// The plan values every chain reads.
struct Plan : draw_cross::SkewTexts
{
	CPlateCrossBeam* pCr = nullptr;
	CPlateGirderApp* pGir = nullptr;
	CPlateGirderApp* pGirR = nullptr;
	CPlateBasicIndex* pBxR = nullptr;
	double tW = 0, tWR = 0, W = 0, GL = 0, GR = 0, S = 0, cross = 0, dot = 0, theta = 0, d = 0;
	double XL = 0, YL = 0, XR = 0, YR = 0, Uh = 0, Dh = 0;
	CDPoint G0, p;
	bool bL = false, bR = false, bConn = false;
};

bool ReadPlan(CDataManage* pDM, CPlateBasicIndex* pBx, Plan& f)
{
	if (!draw_cross::ReadCrossPair(pDM, pBx, f))
		return false;
	const CPlateCrossBeam& c = *f.pCr;
	f.pBxR = f.pGirR ? pBx->GetBxMatchByCrossBeam(f.pGirR, TRUE) : nullptr;
	const double s = pBx->GetStation();
	f.tW = f.pGir->GetThickFactByStation(s, 2, 0);
	f.tWR = f.pGirR && f.pBxR ? f.pGirR->GetThickFactByStation(f.pBxR->GetStation(), 2, 0) : 0.0;
	f.W = f.pGir->GetDisFrontPlateWebToWeb(pBx);
	f.GL = c.GetLengthGirWebToCrWeb(TRUE);
	f.GR = c.GetLengthGirWebToCrWeb(FALSE);
	f.S = 2.0 * (c.sA + c.sB * c.sC) + c.sC1;
	const CDPoint a = f.pGir->GetLine() ? f.pGir->GetLine()->GetAngleAzimuth(s) : CDPoint(1.0, 0.0);
	f.p = c.GetVectorPlan();
	f.cross = a.x * f.p.y - a.y * f.p.x;
	f.dot = a.x * f.p.x + a.y * f.p.y;
	f.k = std::fabs(f.cross);
	f.theta = AngleOf(-f.cross, f.dot);
	f.bSkew = c.IsSkew() != 0;
	f.bL = c.m_bBracketLeft != 0;
	f.bR = c.m_bBracketRight != 0;
	f.bConn = c.m_bConnectionPlate != 0;
	f.G0 = f.pGir->GetXyGirderDis(s, 0.0, CDPoint(0.0, 1.0));
	CDPoint pL, pR;
	c.GetXyBaseLR(pL, pR);
	f.d = (pR - pL).GetLength();
	const double k = f.k != 0.0 ? f.k : 1.0;
	f.XL = f.G0.x + (f.tW / 2.0 + c.m_P) / k;
	f.YL = f.G0.y;
	f.XR = f.G0.x + f.d + (f.tW + f.tWR) / (2.0 * k) - (f.tW / 2.0 + c.m_P) / k;
	f.YR = f.G0.y;
	f.Uh = c.uB * c.uC + c.uC1 / 2.0 + c.uA;
	f.Dh = c.dB * c.dC + c.dC1 / 2.0 + c.dA;
	return true;
}

void Start(CDavaro* d, double x, double y, long n, const CString& s)
{
	d->DimMoveTo(x, y, n, s, 0, 1);
}

// Turns a bracket chain group into the plan's frame and hands it over.
void Finish(draw_cross::Child& child, const Plan& f, double dx, double dy)
{
	child->Rotate(f.theta, f.G0.x, f.G0.y);
	child->Move(-f.G0.x, -f.G0.y);
	child->Move(dx, dy);
	child.Merge();
}
}  // namespace draw_cross_dim_plan

void CVelmoDrawCross::DimCRBeamPlanTop(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy)
{
	using namespace draw_cross_dim_plan;
	Plan f;
	if (pDom == nullptr || !ReadPlan(m_pDataManage, pBx, f))
		return;
	const CPlateCrossBeam& c = *f.pCr;
	draw_cross::Child child(m_pDataManage, pDom, false);
	CDavaro* d = child.Dom();
	d->SetDimExo(kExtOffset);
	const long nV = std::min<long>(c.m_nVStiffsu, CPlateCrossBeam::kMaxVStiff);
	if (nV > 0)
	{
		double y0 = f.p.y != 0.0 ? (f.tW / 2.0) * f.p.x / (-f.p.y) + c.m_uM : c.m_uM;
		if (-f.cross > 0.0 && f.cross != 0.0)
			y0 += std::fabs(f.dot / f.cross) * f.W;
		const double E1 = f.bL ? f.S / 2.0 + c.m_P : f.GL;
		const double E2 = f.bR ? f.S / 2.0 + c.m_P : f.GR;
		Start(d, f.tW / 2.0, y0, 0, "V-STIFFNER");
		f.SpacingChain(d, f.W, E1, E2, c.m_dVStiffDis, nV, "V");
	}
	d->Move(dx, dy);
	child.Merge();
	if (f.pBxR == nullptr)
		return;
	const double k = f.k != 0.0 ? f.k : 1.0;
	const double xm = (f.tW / 2.0) / k + f.d / 2.0;
	const double yT = std::max(c.m_uN + c.m_uM, c.m_dN + c.m_dM);
	d->SetDirection("TOP");
	d->GiSiArrow(xm, -yT - d->Always(3.0), -d->Always(10.0), d->Always(5.0), 4, "상 면", 0);
	d->GiSiArrow(xm, -yT - d->Always(3.0), d->Always(10.0), d->Always(5.0), 0, "하 면", 0);
	const double s = d->GetScaleDim();
	child.Env(draw_cross::kEnvCenter);
	d->LineTo(xm, yT + s, xm, -yT - 5.0 * s, -1);
	child.Env(draw_cross::kEnvDim);
	d->Rotate(CDPoint(0.0, 0.0), CDPoint(-f.cross, f.dot));
	d->Move(dx, dy);
	child.Merge();
}

void CVelmoDrawCross::DimCRBeamPlanLeftRight(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy)
{
	using namespace draw_cross_dim_plan;
	Plan f;
	if (pDom == nullptr || !ReadPlan(m_pDataManage, pBx, f))
		return;
	const CPlateCrossBeam& c = *f.pCr;
	const double XL = f.XL, YL = f.YL, XR = f.XR, YR = f.YR, Uh = f.Uh, Dh = f.Dh, T3 = c.m_T3;
	const CString e;
	draw_cross::Child child(m_pDataManage, pDom, false);
	CDavaro* d = child.Dom();
	long W = 0, Y = 0;
	if (f.bL)
	{
		if (f.bConn)
		{
			d->SetDirection("LEFT");
			Start(d, XL - Uh, YL - c.m_uM1, 0, "uD1");
			d->DimLineTo(c.m_uD1, 0, e, 1);
			d->DimLineToExtend(c.m_uE1 * c.m_uF1, 0, e, "uE1@uF1", 1, 0);
			const double R1 = c.m_uM1 - (c.m_uE1 * c.m_uF1 + c.m_uD1) - T3 / 2.0;
			d->DimLineToExtend(R1, 0, Num(R1), e, 1, 0);
			d->DimLineToOver(T3, 0, "T3", 1);
			W = 1;
		}
		d->SetDirection("LEFT");
		Start(d, XL - Uh, YL + c.m_uM1 - c.uW, W, e);
		d->DimLineTo(c.uW, W, "uW", 1);
		d->SetDirection("RIGHT");
		d->SetDimObq(kOblique);
		Start(d, XL + Uh, YL, 0, e);
		d->DimLineTo(c.m_uM, 0, "uM", 1);
		Start(d, XL + Uh, YL - c.m_uM, 0, "uD");
		d->DimLineTo(c.uD, 0, e, 1);
		if (c.uF > 0.0 && c.uE >= 1)
			d->DimLineToExtend(c.uE * c.uF, 0, e, "uE@uF", 1, 0);
		d->SetDimObq(0.0);
		d->SetDirection("BOTTOM");
		if (f.bConn)
		{
			Start(d, XL - c.uC1 / 2.0, YL - c.m_uM1, 0, "uC1");
			d->DimLineTo(c.uC1, 0, e, 1);
			d->DimLineToExtend(c.uB * c.uC, 0, e, "uB@uC", 1, 0);
			d->DimLineToOver(c.uA, 0, "uA", 1);
			d->SetDirection("TOP");
			Start(d, XL - c.uA - c.m_uB1 * c.uC - c.uC1 / 2.0, YL + c.m_uM1, 0, "uA");
			d->DimLineTo(c.uA, 0, e, 1);
			d->DimLineToExtend(c.m_uB1 * c.uC, 0, e, "uB1@uC", 1, 0);
		}
		else
		{
			Start(d, XL - Uh, YL - c.m_uM, 0, "uA");
			d->DimLineTo(c.uA, 0, e, 1);
			d->DimLineToExtend(c.uB * c.uC, 0, e, "uB@uC", 1, 0);
			d->DimLineToOver(c.uC1, 0, "uC1", 1);
		}
	}
	d->SetDirection("LEFT");
	if (f.bL && c.m_uN != 0.0)
	{
		Start(d, XL - Uh, YL - c.m_uM1 - c.m_uN, W, e);
		d->DimLineTo(c.m_uN, W, "uN", 1);
		d->DimLineToExtend(c.m_uM1, W, e, "uM1", 1, 0);
	}
	else
	{
		Start(d, XL - Uh, f.bL ? YL - c.m_uM1 : YL - c.m_uM1 - T3, W, e);
		d->DimLineTo(c.m_uM1, W, "uM1", 1);
	}
	W += 1;
	if (!f.bConn)
	{
		Start(d, XL - Uh, YL - T3 / 2.0, W, e);
		d->DimLineTo(T3, W, "T3", 1);
	}
	if (f.bR)
	{
		if (f.bConn)
		{
			d->SetDirection("RIGHT");
			Start(d, XR + Dh, YR - c.m_dM1, 0, "dD1");
			d->DimLineTo(c.m_dD1, 0, e, 1);
			d->DimLineToExtend(c.m_dE1 * c.m_dF1, 0, e, "dE1@dF1", 1, 0);
			Y = 1;
		}
		d->SetDirection("RIGHT");
		Start(d, XR + Dh, YR + c.m_dM1 - c.dW, Y, e);
		d->DimLineTo(c.dW, Y, "dW", 1);
		d->SetDirection("LEFT");
		d->SetDimObq(kOblique);
		Start(d, XR - Dh, YR, 0, e);
		d->DimLineTo(c.m_dM, 0, "dM", 1);
		Start(d, XR - Dh, YR - c.m_dM, 0, "dD");
		d->DimLineTo(c.dD, 0, e, 1);
		if (c.dF > 0.0 && c.dE >= 1)
			d->DimLineToExtend(c.dE * c.dF, 0, e, "dE@dF", 1, 0);
		d->SetDimObq(0.0);
		d->SetDirection("BOTTOM");
		if (f.bConn)
		{
			Start(d, XR - c.dA - c.dB * c.dC - c.dC1 / 2.0, YR - c.m_dM1, 0, "dA");
			d->DimLineTo(c.dA, 0, e, 1);
			d->DimLineToExtend(c.dB * c.dC, 0, e, "dB@dC", 1, 0);
			d->DimLineToOver(c.dC1, 0, "dC1", 1);
			d->SetDirection("TOP");
			Start(d, XR + c.dC1 / 2.0, YR + c.m_dM1, 0, e);
			d->DimLineToExtend(c.m_dB1 * c.dC, 0, e, "dB1@dC", 1, 0);
			d->DimLineToOver(c.dA, 0, "dA", 1);
		}
		else
		{
			Start(d, XR - Dh, YR - c.m_dM, 0, "dA");
			d->DimLineTo(c.dA, 0, e, 1);
			d->DimLineToExtend(c.dB * c.dC, 0, e, "dB@dC", 1, 0);
			d->DimLineToOver(c.dC1, 0, "dC1", 1);
		}
	}
	d->SetDirection("RIGHT");
	if (f.bR && c.m_dN != 0.0)
	{
		Start(d, XR + Dh, YR - c.m_dM1 - c.m_dN, Y, e);
		d->DimLineTo(c.m_dN, Y, "dN", 1);
		d->DimLineToExtend(c.m_dM1, Y, e, "dM1", 1, 0);
	}
	else
	{
		Start(d, XR + Dh, f.bR ? YR - c.m_dM1 : YR - c.m_dM1 - T3, Y, e);
		d->DimLineTo(c.m_dM1, Y, "dM1", 1);
	}
	Finish(child, f, dx, dy);
}

void CVelmoDrawCross::DimCRBeamPlanPaint(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy)
{
	using namespace draw_cross_dim_plan;
	Plan f;
	if (pDom == nullptr || !ReadPlan(m_pDataManage, pBx, f))
		return;
	const CPlateCrossBeam& c = *f.pCr;
	const CString e;
	draw_cross::Child child(m_pDataManage, pDom, false);
	CDavaro* d = child.Dom();
	if (f.bL)
	{
		d->SetDirection("RIGHT");
		d->SetDimObq(kOblique);
		Start(d, f.XL + f.Uh, f.YL - c.m_uM, 0, e);
		d->DimLineTo(2.0 * c.m_uM, 0, "GB1", 1);
		d->SetDimObq(0.0);
		d->SetDirection("BOTTOM");
		if (f.bConn)
		{
			Start(d, f.XL - c.uA - c.uC * c.m_uB1 - c.uC1 / 2.0, f.YL - c.m_uM1, 0, e);
			d->DimLineTo(c.uC * c.m_uB1 + c.uC1 / 2.0 + c.uA + f.Uh, 0, "GW1", 1);
		}
		else
		{
			Start(d, f.XL - 2.0 * f.Uh, f.YL - c.m_uM, 0, e);
			d->DimLineTo(2.0 * f.Uh, 0, "GW1", 1);
		}
	}
	d->SetDirection("LEFT");
	if (f.bL && c.m_uN != 0.0)
	{
		Start(d, f.XL - f.Uh, f.YL - c.m_uM1 - c.m_uN, 0, e);
		d->DimLineTo(2.0 * (c.m_uM1 + c.m_uN), 0, "GB2", 1);
	}
	if (f.bR && c.m_dN != 0.0)
	{
		d->SetDirection("RIGHT");
		Start(d, f.XR + f.Dh, f.YR - c.m_dM1 - c.m_dN, 0, e);
		d->DimLineTo(2.0 * (c.m_dM1 + c.m_dN), 0, "GB3", 1);
	}
	Finish(child, f, dx, dy);
}

void CVelmoDrawCross::DimCRBeamPlanFlSp(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft, double dx,
                                        double dy)
{
	using namespace draw_cross_dim_plan;
	Plan f;
	if (pDom == nullptr || !ReadPlan(m_pDataManage, pBx, f))
		return;
	const CPlateCrossBeam& c = *f.pCr;
	const CDPoint sec = pBx->GetAngleSection();
	// The plate runs along the section line, rising sx over sy across the
	// girders as the plan drawer lays it out.
	const double cc = sec.x, sy = sec.y != 0.0 ? sec.y : 1.0;
	const double H = bUpper ? f.Uh : f.Dh, m = bUpper ? c.m_uM : c.m_dM;
	const double A = bUpper ? c.uA : c.dA, BC = bUpper ? c.uB * c.uC : c.dB * c.dC, C1 = bUpper ? c.uC1 : c.dC1;
	// The frame's origin is the left girder's centre: the splice lines lie
	// half a web further, P off the web faces; the half plate H runs along
	// the skewed beam, across the girders H sy.
	double x0 = f.tW / 2.0 + (bLeft ? c.m_P : f.W - c.m_P) - H * sy;
	x0 += cc * m;
	const double y0 = x0 * cc / sy - m / sy;
	draw_cross::Child child(m_pDataManage, pDom, false);
	CDavaro* d = child.Dom();
	d->SetDirection("BOTTOM");
	Start(d, x0, y0, 0, bUpper ? "uA" : "dA");
	d->DimLineTo(A, 0, CString(), 1);
	d->DimLineToExtend(BC, 0, CString(), bUpper ? "uB@uC" : "dB@dC", 1, 0);
	d->DimLineToOver(C1, 0, bUpper ? "uC1" : "dC1", 1);
	d->Rotate(AngleOf(sec.y, cc), x0, y0);
	d->Move(dx, dy);
	child.Merge();
}
