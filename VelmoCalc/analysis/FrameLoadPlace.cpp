#include "VelmoCalc/analysis/FrameLoadPlace.h"

#include <Kelvo/FEMManage.h>

#include <algorithm>
#include <cmath>

long frame_load_place::FindElementAt(CFEMManage* pFEM, double x, long nCount)
{
	if (!pFEM)
		return -1;
	nCount = std::min(nCount, pFEM->GetElementSize());
	for (unsigned short e = 0; e < nCount; ++e)
	{
		CElement* pElem = pFEM->GetElement(e);
		const double xi = pFEM->GetJoint(pElem->m_nJStt)->m_vPoint.x;
		const double xj = pFEM->GetJoint(pElem->m_nJEnd)->m_vPoint.x;
		if (xi <= x && x < xj)
			return e;
	}
	return -1;
}

CLoadForce* frame_load_place::LoadAt(CFEMManage* pFEM, double x, long nCount, long nLC, int bRelative,
                                     double& dPlace)
{
	const long e = FindElementAt(pFEM, x, nCount);
	if (e < 0)
		return nullptr;
	CElement* pElem = pFEM->GetElement((WORD)e);
	CLoadForce* p = pElem->GetLoadForce(nLC);
	if (!p)
		return nullptr;
	const double xi = pFEM->GetJoint(pElem->m_nJStt)->m_vPoint.x;
	const double xj = pFEM->GetJoint(pElem->m_nJEnd)->m_vPoint.x;
	dPlace = bRelative ? (x - xi) / std::fabs(xj - xi) : x - xi;
	return p;
}

namespace frame_load_place
{
// Below the data's millimetre: what summing node widths may leave over.
constexpr double kMicrometre = 1.0e-6;
}  // namespace frame_load_place

double frame_load_place::StretchWidth(double dStt, double dEnd)
{
	return std::round((dEnd - dStt) / kMicrometre) * kMicrometre;
}

bool frame_load_place::LaneFits(double dRoom, double dNeed) { return dRoom > dNeed - kMicrometre; }

std::vector<double> frame_load_place::CurbVehicleLines(double dStt, double dEnd, double dSpacing, double dCurb)
{
	std::vector<double> arr;
	const double W = StretchWidth(dStt, dEnd);
	if (!(W > dSpacing))
		return arr;
	const double d = std::max(dCurb, 0.0);
	if (!LaneFits(W, dSpacing + 2.0 * d))
	{
		arr.push_back((dStt + dEnd - dSpacing) / 2.0);
		return arr;
	}
	const double xLeft = dStt + d, xRight = dEnd - d - dSpacing;
	arr.push_back(xLeft);
	if (xRight - xLeft >= kMicrometre)
		arr.push_back(xRight);
	return arr;
}

double frame_load_place::DesignLaneWidth(double dWidth, long nLanes)
{
	constexpr double kLaneMax = 3.6;
	if (nLanes < 1)
		return 0.0;
	const double b = dWidth / nLanes;
	// Rounded half away from zero, as the lane placement has always taken it.
	const double dRound = b >= 0.0 ? std::floor(b * 1000.0 + 0.5) / 1000.0 : -std::floor(-b * 1000.0 + 0.5) / 1000.0;
	return std::min(dRound, kLaneMax);
}

long frame_load_place::DeckElementCount(const CFEMManage* pFEM)
{
	long n = 0;
	for (long e = 0; pFEM && e < pFEM->GetElementSize(); ++e)
	{
		const CElement* p = pFEM->GetElement((WORD)e);
		const CJoint* a = pFEM->GetJoint(p->m_nJStt);
		const CJoint* b = pFEM->GetJoint(p->m_nJEnd);
		if (a && b && a->m_vPoint.z == 0.0 && b->m_vPoint.z == 0.0)
			++n;
	}
	return n;
}

void frame_load_place::AddTrapForce(CFEMManage* pFEM, double x1, double x2, double w1, double w2, long nLC,
                                    const CString& szName, const CString& szGroup, int bRelative, long nCount)
{
	if (!pFEM)
		return;
	nCount = std::min(nCount, pFEM->GetElementSize());
	const double dSlope = x2 != x1 ? (w2 - w1) / (x2 - x1) : 0.0;
	const double x0 = x1, w0 = w1;
	for (unsigned short e = 0; e < nCount; ++e)
	{
		CElement* pElem = pFEM->GetElement(e);
		const double xi = pFEM->GetJoint(pElem->m_nJStt)->m_vPoint.x;
		const double xj = pFEM->GetJoint(pElem->m_nJEnd)->m_vPoint.x;
		if (!(xi <= x1 && x1 < xj))
			continue;
		const double L = std::fabs(xj - xi);
		// The intensity at the segment's end, from the load's own start so
		// that the segments stay on one straight line.
		const double wEnd = w0 + dSlope * (std::min(x2, xj) - x0);
		const bool bLast = xj >= x2;
		const double a = x1 - xi, b = (bLast ? x2 : xj) - xi;
		if (CLoadForce* p = pElem->GetLoadForce(nLC))
			p->SetLoadForce(bRelative ? a / L : a, bRelative ? b / L : b, CVector(0, 0, w1),
			                CVector(0, 0, bLast ? w2 : wEnd), CVector(), CVector(), szName, CVector(),
			                bRelative ? 1 : 0, 0, szGroup, 1);
		if (bLast)
			return;
		x1 = xj;
		w1 = wEnd;
	}
}
