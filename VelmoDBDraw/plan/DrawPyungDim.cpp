// The plan dimension lines: a small dimension engine in the frame of one
// girder (stations along it, transverse distances across it) that draws
// straight into the drawing it is given, and the circled texts turned with
// the road.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

#include <cmath>

namespace draw_pyung_dim
{
// Distance between dimension levels, gap of the extension lines and their length (mm).
constexpr double kPlanDimLevel = 1000.0;
constexpr double kPlanDimExtGap = 120.0;
constexpr double kPlanDimDotRadius = 60.0;
// Label line per character of a start or end label, extra segment per character of an over text.
constexpr double kPlanDimLabelPerChar = 250.0;
constexpr double kPlanDimOverPerChar = 270.0;
constexpr double kPlanDimTextOffset = 50.0;

// Degrees in [0, 360): a direction that rounds to a full turn reads 0.
double PlanDimAngleDeg(const CDPoint& v)
{
	double a = draw_pyung::AngleRad(v);
	if (a >= geo::kTwoPi)
		a -= geo::kTwoPi;
	double d = a * geo::kDegPerRad;
	return d >= 360.0 ? d - 360.0 : d;
}

CDPoint PlanDimLeftOf(const CDPoint& a) { return CDPoint(-a.y, a.x); }
}  // namespace draw_pyung_dim

using namespace draw_pyung_dim;

CPlateGirderApp* CVelmoDrawPyung::DimGirder() const
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	return pBridge != nullptr ? pBridge->GetGirder(m_nDimGirder) : nullptr;
}

void CVelmoDrawPyung::SetDirection(long nG, CString sSide)
{
	m_nDimGirder = nG;
	if (sSide == "LEFT")
		m_nDimDirection = 0;
	else if (sSide == "TOP")
		m_nDimDirection = 1;
	else if (sSide == "RIGHT")
		m_nDimDirection = 2;
	else if (sSide == "BOTTOM")
		m_nDimDirection = 3;
}

void CVelmoDrawPyung::HPointLine(CDavaro* pDom, double dSta, double dOffset, double dDis, int bBack)
{
	const CPlateGirderApp* pGir = DimGirder();
	if (pDom == nullptr || pGir == nullptr)
		return;
	const CDPoint p = pGir->GetXyGirderDis(dSta, dDis, draw_pyung::Square());
	const CDPoint u = bBack ? draw_pyung::Azimuth(pGir, dSta) * -1.0 : draw_pyung::Azimuth(pGir, dSta);
	const CDPoint a = p + u * (dOffset + kPlanDimExtGap);
	const CDPoint b = p + u * (dOffset + kPlanDimLevel + kPlanDimExtGap);
	pDom->LineTo(a.x, a.y, b.x, b.y, -1);
	const CDPoint c = p + u * (dOffset + kPlanDimLevel);
	pDom->Circle(c.x, c.y, kPlanDimDotRadius, 1, 0);
}

void CVelmoDrawPyung::VPointLine(CDavaro* pDom, double dSta, double dDis, int bDown)
{
	const CPlateGirderApp* pGir = DimGirder();
	if (pDom == nullptr || pGir == nullptr)
		return;
	const CDPoint p = pGir->GetXyGirderDis(dSta, dDis, draw_pyung::Square());
	const CDPoint n = PlanDimLeftOf(draw_pyung::Azimuth(pGir, dSta));
	const CDPoint v = bDown ? n * -1.0 : n;
	const CDPoint a = p + v * kPlanDimExtGap;
	const CDPoint b = p + v * (kPlanDimLevel + kPlanDimExtGap);
	pDom->LineTo(a.x, a.y, b.x, b.y, -1);
	const CDPoint c = p + v * kPlanDimLevel;
	pDom->Circle(c.x, c.y, kPlanDimDotRadius, 1, 0);
}

void CVelmoDrawPyung::DimMoveTo(CDavaro* pDom, double dSta, double dDis, long nLevel, CString sLabel)
{
	if (pDom == nullptr)
		return;
	const double o = kPlanDimLevel * nLevel;
	switch (m_nDimDirection)
	{
	case 0: HPointLine(pDom, dSta, o, dDis, 1); break;
	case 1: VPointLine(pDom, dSta, dDis - o, 0); break;
	case 2: HPointLine(pDom, dSta, o, dDis, 0); break;
	default: VPointLine(pDom, dSta, dDis + o, 1); break;
	}
	m_dDimStation = dSta;
	m_dDimDist = dDis;
	if (!sLabel.IsEmpty())
		DimOneLineTo(pDom, dSta, dDis, kPlanDimLabelPerChar * sLabel.GetLength(), nLevel, sLabel, 1);
}

void CVelmoDrawPyung::DimOneLineTo(CDavaro* pDom, double dSta, double dDis, double dLen, long nLevel, CString sText,
                                   int bBack)
{
	const CPlateGirderApp* pGir = DimGirder();
	if (pDom == nullptr || pGir == nullptr || dLen == 0.0)
		return;
	draw_pyung::SetEnv(m_pDataManage, pDom, 40, 0, -1);
	const double t = bBack ? -1.0 : 1.0;
	pDom->SetTextAlignHorz(bBack ? 0 : 2);
	const double D = kPlanDimLevel * (nLevel + 1);
	const CDPoint a = draw_pyung::Azimuth(pGir, dSta);
	const CDPoint n = PlanDimLeftOf(a);
	CDPoint q1, q2, txt;
	double dAngle = 0.0;
	switch (m_nDimDirection)
	{
	case 0:
	case 2:
		q1 = pGir->GetXyGirderDis(dSta, dDis, draw_pyung::Square()) + a * (m_nDimDirection == 0 ? -D : D);
		q2 = q1 + n * (t * dLen);
		txt = q2 - a * kPlanDimTextOffset;
		dAngle = PlanDimAngleDeg(n);
		break;
	case 1:
		q1 = pGir->GetXyGirderDis(dSta, dDis - D, draw_pyung::Square());
		q2 = q1 + a * (t * dLen);
		txt = q2 + n * kPlanDimTextOffset;
		dAngle = PlanDimAngleDeg(a);
		break;
	default:
		q1 = pGir->GetXyGirderDis(dSta, dDis + D, draw_pyung::Square());
		q2 = q1 + a * (t * dLen);
		txt = q2 + n * kPlanDimTextOffset;
		dAngle = PlanDimAngleDeg(a);
		break;
	}
	pDom->LineTo(q1.x, q1.y, q2.x, q2.y, -1);
	pDom->SetTextAngle(dAngle);
	pDom->TextOutA(txt.x, txt.y, sText);
}

void CVelmoDrawPyung::DimLineTo(CDavaro* pDom, double dLen, long nLevel, CString sText, CString sEndLabel, int bExt,
                                int bNoGap)
{
	CPlateGirderApp* pGir = DimGirder();
	if (pDom == nullptr || pGir == nullptr || dLen == 0.0)
		return;
	pDom->SetTextAlignHorz(6);
	const double s0 = m_dDimStation;
	const double d0 = m_dDimDist;
	const double D = kPlanDimLevel * (nLevel + 1);
	const bool bAlong = m_nDimDirection == 1 || m_nDimDirection == 3;
	const double s1 = bAlong ? s0 + dLen : s0;
	const double d1 = bAlong ? d0 : d0 + dLen;
	if (bExt)
		DimMoveTo(pDom, s1, d1, nLevel, CString());
	else
	{
		m_dDimStation = s1;
		m_dDimDist = d1;
	}

	const double w = pGir->m_dGirderCenter;
	if (!bAlong)
	{
		const CDPoint a = draw_pyung::Azimuth(pGir, s0);
		const CDPoint off = a * (m_nDimDirection == 0 ? -D : D);
		const CDPoint p1 = pGir->GetXyGirderDis(s0, d0, draw_pyung::Square()) + off;
		const CDPoint p2 = pGir->GetXyGirderDis(s0, d1, draw_pyung::Square()) + off;
		pDom->LineTo(p1.x, p1.y, p2.x, p2.y, -1);
		pDom->SetTextAngle(PlanDimAngleDeg(PlanDimLeftOf(a)));
		const CDPoint mid = (p1 + p2) * 0.5 - a * kPlanDimTextOffset;
		pDom->TextOutA(mid.x, mid.y, sText);
	}
	else
	{
		const bool bTop = m_nDimDirection == 1;
		if (pGir->GetLine() != nullptr)
			pGir->GetLine()->DrawLS(pDom, s0, s1, (bTop ? d0 - D : d0 + D) + w, draw_pyung::kLineStep);
		const double sm = s0 + dLen / 2.0;
		pDom->SetTextAngle(PlanDimAngleDeg(draw_pyung::Azimuth(pGir, sm)));
		double dTxt = 0.0;
		if (bTop)
			dTxt = d0 - D - kPlanDimTextOffset;
		else
		{
			const double h = bNoGap ? 0.0 : pDom->GetTextHeight(1) + pDom->GetScaleDim();
			dTxt = d0 + D - kPlanDimTextOffset + h;
		}
		const CDPoint t = pGir->GetXyGirderDis(sm, dTxt, draw_pyung::Square());
		pDom->TextOutA(t.x, t.y, sText);
	}
	if (!sText.IsEmpty())
		DimOneLineTo(pDom, s1, d1, kPlanDimLabelPerChar * sEndLabel.GetLength(), nLevel, sEndLabel, 0);
}

void CVelmoDrawPyung::DimLineToOver(CDavaro* pDom, double dLen, long nLevel, CString sText, CString sEndLabel)
{
	if (sText.IsEmpty())
	{
		DimLineTo(pDom, dLen, nLevel, CString(), CString(), 1, 1);
		return;
	}
	DimLineTo(pDom, dLen, nLevel, CString(), sEndLabel, 1, 1);
	DimLineTo(pDom, kPlanDimOverPerChar * sText.GetLength(), nLevel, sText, sEndLabel, 0, 1);
}

void CVelmoDrawPyung::TextCircle(CDavaro* pDom, long nG, double dSta, CDPoint& vAng, double dDis, CString& sText)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	const CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (pGir == nullptr)
		return;
	const CDPoint p = pGir->GetXyGirderDis(dSta, dDis, vAng);
	// The drawing writes a circled text level; it is turned about its centre
	// to the road's direction at the station.
	CDavaro dom(pDom);
	dom.TextCircle(p.x, p.y, sText, -1.0, 0, FALSE, FALSE);
	double r = draw_pyung::AngleRad(draw_pyung::Azimuth(pGir, dSta));
	if (r >= geo::kTwoPi)
		r -= geo::kTwoPi;
	dom.Rotate(r, p.x, p.y);
	*pDom << dom;
}

void CVelmoDrawPyung::SymbolTextCircle(CDavaro* pDom, long nG, double dSta, CDPoint& vAng, double dDis, CString& sText)
{
	TextCircle(pDom, nG, dSta, vAng, dDis, sText);
}
