// Values derived from the girder line: the curvature text of the alignment,
// stations and skews carried from the centre line to a girder on its own
// line, the normal of the upper flange and the highest and lowest flange
// over a range of cross beams.

#include "VelmoData/girder/PlateGirderApp.h"

#include "VelmoData/bridge/DararIzidur.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include <DavaroGeo/Vector.h>

#include <Trasso/LineInfo.h>
#include <Trasso/LineSplit.h>

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kSquare;

// The line of the bridge's centre-line girder (this girder's own without a bridge).
const CLineInfo* CenterLineOf(const CPlateGirderApp* pGir)
{
	const CDararIzidur* pBridge = pGir->GetBridge();
	const CPlateGirderApp* pCR = pBridge ? pBridge->GetGirder(-1) : NULL;
	return pCR && pCR->GetLine() ? pCR->GetLine() : pGir->GetLine();
}

// Station of the girder's line where the skew line through the centre-line
// point at dSta meets it; 0 when it does not.
double MatchOnGirderLine(const CPlateGirderApp* pGir, double dSta, CDPoint vAng, CDPoint& P)
{
	const CLineInfo* pCen = CenterLineOf(pGir);
	const CLineInfo* pLg = pGir->GetLine();
	P = pCen->GetXyLine(dSta);
	const CDPoint u = pCen->GetAngleAzimuth(dSta).Rotate(vAng);
	double s = 0.0;
	if (!pLg->GetStationMatchByXyAndAngle(P, u, s))
		return 0.0;
	return s;
}

double PlanEL(const CPlateGirderApp* pGir, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, bool bMax)
{
	if (pBxStt == NULL)
		return 0.0;
	CPlateGirderApp* pG = const_cast<CPlateGirderApp*>(pGir);
	if (pBxEnd == NULL)
	{
		CPlateBxFinder last(pG);
		pBxEnd = last.GetBxLast(BX_END_GIRDER);
	}
	auto el = [&](const CPlateBasicIndex* pBx) { return pGir->GetElevationFlangeCamber(pBx->GetStation(), 0.0, kSquare, TRUE); };
	bool bFirst = true;
	double d = 0.0;
	CPlateBxFinder finder(pG);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd); pBx != NULL; pBx = finder.GetBxNext())
	{
		const double e = el(pBx);
		if (bFirst || (bMax ? e > d : e < d))
			d = e;
		bFirst = false;
	}
	return bFirst ? el(pBxStt) : d;
}
}  // namespace

CString CPlateGirderApp::GetRadiusString(double dSta, double dDis) const
{
	CString s;
	if (m_pLine == NULL)
		return s;
	const CLineSplit* pSplit = m_pLine->GetLineSplitByStation(dSta);
	switch (m_pLine->GetTypeLine(dSta))
	{
	case LINE_TYPE_CLOTHOID_IN:
		if (pSplit)
			s.Format("A1=%.0f", pSplit->GetA1());
		break;
	case LINE_TYPE_ARC:
		if (pSplit)
		{
			// The radius of this girder's parallel: inside the curve it is shorter.
			const double off = dDis + m_dGirderCenter;
			const double R = pSplit->GetRadius_Split();
			s.Format("R=%.0f", pSplit->GetDirectionRotate() == -1 ? R - off : R + off);
		}
		break;
	case LINE_TYPE_CLOTHOID_OUT:
		if (pSplit)
			s.Format("A2=%.0f", pSplit->GetA2());
		break;
	default: break;
	}
	return s;
}

double CPlateGirderApp::GetStationMatchByCRLine(double dSta, CDPoint vAng) const
{
	if (m_pLine == NULL)
		return dSta;
	if (!IsExtLineGirder())
		return m_pLine->GetStationByScInLine(dSta, m_dGirderCenter, vAng, 0.0);
	CDPoint P;
	const double s = MatchOnGirderLine(this, dSta, vAng, P);
	CDPoint v = m_pLine->GetXyLine(s) - P;
	if (v.GetLength() > 0.0)
		v = v.Unit();
	const CDPoint a = m_pLine->GetAngleAzimuth(s).RotateInv(v);
	return m_pLine->GetStationByScInLine(s, m_dGirderCenter, a, 0.0);
}

CDPoint CPlateGirderApp::GetAngleMatchByCRLine(double dSta, CDPoint vAng) const
{
	if (m_pLine == NULL)
		return vAng;
	CDPoint P;
	const double s = IsExtLineGirder() ? MatchOnGirderLine(this, dSta, vAng, P) : m_pLine->GetStationByScInLine(dSta, m_dGirderCenter, vAng, 0.0);
	const CDPoint vAbs = CenterLineOf(this)->GetAngleAzimuth(dSta).Rotate(vAng);
	return m_pLine->GetAngleAzimuth(s).RotateInv(vAbs);
}

CDPoint CPlateGirderApp::GetAngleGirderCenterToCenterLine(double dSta) const
{
	return GetAngleMatchByCRLine(GetStationCenterLine(dSta, 0.0, kSquare), kSquare);
}

CVector CPlateGirderApp::GetVectorNormalOnFlange(double dSta, double dDis, int /*nUnused*/) const
{
	const double s = GetGiulFlangeUpperLowerCamber(dSta, dDis, TRUE);
	const double r = std::sqrt(1.0 + s * s);
	const CDPoint ang(1.0 / r, s / r);
	const CDPoint az = m_pLine ? m_pLine->GetAngleAzimuth(dSta) : CDPoint(1.0, 0.0);
	return CVector(0.0, 0.0, 1.0).RotateAroundAxis(CVector(0.0, 0.0, 0.0), CVector(az.y, -az.x, 0.0), ang);
}

double CPlateGirderApp::GetMaxPlanEL(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd) const
{
	return PlanEL(this, pBxStt, pBxEnd, true);
}

double CPlateGirderApp::GetMinPlanEL(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd) const
{
	return PlanEL(this, pBxStt, pBxEnd, false);
}

double CPlateGirderApp::GetHeightDiffBySectionDist(CPlateBasicIndex* pBx, double dDis, int bUpper, BOOL bCamber) const
{
	if (pBx == NULL)
		return 0.0;
	const double dSta = pBx->GetStation();
	if (bCamber)
		return GetElevationFlangeCamber(dSta, dDis, pBx->GetAngle(), bUpper) - GetElevationFlangeCamber(dSta, 0.0, pBx->GetAngle(), bUpper);
	return GetElevationFlange(dSta, dDis, kSquare, bUpper) - GetElevationFlange(dSta, 0.0, kSquare, bUpper);
}
