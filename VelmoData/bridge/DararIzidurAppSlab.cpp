// Deck cross section of the bridge: slab edges, widths, segment lengths
// and the pavement profile.  "Act" queries measure on the line square to
// the bridge alignment at a station, "Dom" queries along the section
// through the girders at a Bx.  Lateral distances in mm, negative left of
// the road centre.

#include "VelmoData/bridge/DararIzidurApp.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>

#include <cmath>

namespace
{
// A point this far left of the centre counts as left of it.
constexpr double kLeftOfCentre = -1e-7;
constexpr double kSameX = 1e-7;
// Cross slopes that differ by less than this are the same.
constexpr double kSlopeTolerance = 0.0001;

// Signed distance of the slab edge point from the centre line, square to
// the line at the station (negative left).
double AcrossCentre(const CLineInfo* pCen, double dSta, const CDPoint& edge)
{
	const CDPoint c = pCen->GetXyLine(dSta);
	const CDPoint n = pCen->GetAngleAzimuth(dSta).Rotate90();
	return (c - edge).x * n.x + (c - edge).y * n.y;
}

// Whether the road centre falls inside one of the first nSegs segments
// of the section at the Bx (and so inside the slab).
bool CentreInFirstSegments(const CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, long nSegs)
{
	const double dLeft = pBridge->GetDisSlabLeftDom(pBx);
	const double dWidth = pBridge->GetWidthSlabDom(pBx);
	if (dLeft > 0.0 || dLeft + dWidth < 0.0)
		return false;
	double a = dLeft;
	for (long i = 0; i < nSegs && i < pBridge->m_nQtyHDanNode; ++i)
	{
		const double dLen = pBridge->GetLengthHDanDom(pBx, i);
		if (a <= 0.0 && a + dLen > 0.0)
			return true;
		a += dLen;
	}
	return false;
}

// The level of the highest (bHighest) or lowest pavement point at the
// station, never below (above) 0.  Every vertex counts, the right slab
// edge too: on a deck sloping one way it is the low (or high) point.
double PaveExtremeAct(CDararIzidurApp* pBridge, double dSta, bool bHighest)
{
	CDPoint pts[CDararIzidurApp::kMaxHDan];
	pBridge->GetXyPaveAct(dSta, pts);
	const long nLast = pBridge->GetQtyHDanAct(dSta);
	double d = 0.0;
	for (long i = 0; i <= nLast && i < CDararIzidurApp::kMaxHDan; ++i)
		if (bHighest ? pts[i].y > d : pts[i].y < d)
			d = pts[i].y;
	return d;
}
}  // namespace

CLineInfo* CDararIzidurApp::GetCenterLine() const
{
	return m_pCRGirder ? m_pCRGirder->GetLine() : NULL;
}

double CDararIzidurApp::GetPyungubae(double dSta, double dDis) const
{
	const CLineInfo* pLine = GetCenterLine();
	return pLine ? pLine->GetPyungubae(dSta, dDis) : 0.0;
}

// --- segments

double CDararIzidurApp::GetLengthHDanAct(double dSta, long nSeg) const
{
	if (GetTypeVariableLengthHDan(nSeg) && IsExtLine(-1))
		return VariableLength(GetWidthAct(dSta));
	return GetLengthHDanByLine(nSeg);
}

double CDararIzidurApp::GetLengthHDanDom(CPlateBasicIndex* pBx, long nSeg) const
{
	if (GetTypeVariableLengthHDan(nSeg) && pBx != NULL)
		return VariableLength(GetWidthSlabDom(pBx));
	return GetLengthHDanByLine(nSeg);
}

double CDararIzidurApp::VariableLength(double dWidth) const
{
	double dFixed = 0.0;
	long nVar = 0;
	for (long i = 0; i < m_nQtyHDanNode; ++i)
	{
		if (GetTypeVariableLengthHDan(i))
			++nVar;
		else
			dFixed += GetLengthHDanByLine(i);
	}
	return nVar == 0 ? 0.0 : (dWidth - dFixed) / nVar;
}

// --- slab edges and widths, actual section

BOOL CDararIzidurApp::GetSlabEdgeAct(double dSta, BOOL bLeft, CDPoint& xyEdge) const
{
	const CLineInfo* pCen = GetCenterLine();
	const long nGir = bLeft ? 0 : GetGirdersu() - 1;
	if (pCen == NULL || nGir < 0)
		return FALSE;
	const CPlateGirderApp* pGir = GetGirder(nGir);
	const double dOver = bLeft ? -m_dWidthSlabLeft : m_dWidthSlabRight;
	if (!IsExtLine(nGir))
	{
		xyEdge = pGir->GetXyGirderDis(dSta, dOver);
		return TRUE;
	}
	const CDPoint c = pCen->GetXyLine(dSta);
	const CDPoint n = pCen->GetAngleAzimuth(dSta).Rotate90();
	const CLineInfo* pLine = pGir->GetLine();
	double dStaGir = 0.0;
	if (pLine == NULL || !pLine->GetStationMatchByXyAndAngle(c, n, dStaGir))
		return FALSE;
	// The square line of the road centre seen from the girder line: its skew there.
	const CDPoint vAng = pLine->GetAngleAzimuth(dStaGir).RotateInv(n);
	if (bLeft)
	{
		const double dStaEdge = pLine->GetStationByScInLine(dStaGir, pGir->m_dGirderCenter + dOver, vAng);
		xyEdge = pLine->GetXyLineDis(dStaEdge, pGir->m_dGirderCenter + dOver);
	}
	else
		xyEdge = pGir->GetXyGirderDis(dStaGir, dOver, vAng);
	return TRUE;
}

double CDararIzidurApp::GetWidthAct(double dSta) const
{
	CDPoint l, r;
	if (!GetSlabEdgeAct(dSta, TRUE, l) || !GetSlabEdgeAct(dSta, FALSE, r))
		return 0.0;
	return (r - l).GetLength();
}

double CDararIzidurApp::GetDisSlabLeftAct(double dSta) const
{
	if (GetGirdersu() == 0)
		return 0.0;
	if (!IsExtLine(0))
		return GetGirder(0)->m_dGirderCenter - m_dWidthSlabLeft;
	CDPoint l;
	if (!GetSlabEdgeAct(dSta, TRUE, l))
		return 0.0;
	return AcrossCentre(GetCenterLine(), dSta, l);
}

double CDararIzidurApp::GetDisSlabRighAct(double dSta) const
{
	const long nLast = GetGirdersu() - 1;
	if (nLast < 0)
		return 0.0;
	if (!IsExtLine(nLast))
		return GetGirder(nLast)->m_dGirderCenter + m_dWidthSlabRight;
	CDPoint r;
	if (!GetSlabEdgeAct(dSta, FALSE, r))
		return 0.0;
	return AcrossCentre(GetCenterLine(), dSta, r);
}

double CDararIzidurApp::GetDisCenLineToCenSlabAct(double dSta) const
{
	return GetDisSlabLeftAct(dSta) + GetWidthAct(dSta) / 2.0;
}

// --- slab edges and widths along the section at a Bx

double CDararIzidurApp::GetWidthSlabDom(CPlateBasicIndex* pBx) const
{
	return IsExtLine(-1) ? GetWidthDiap90CrossAng(pBx) : GetWidthDiap90Cross90(pBx);
}

CPlateBasicIndex* CDararIzidurApp::GetBxByCrossBeamOrVert(CPlateBasicIndex* pBx, long nGir, BOOL bVert) const
{
	CPlateGirderApp* pGir = GetGirder(nGir);
	if (pBx == NULL || pGir == NULL)
		return NULL;
	if (pBx->GetGirder() == pGir)
		return pBx;
	CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pGir);
	if (pMatch == NULL && bVert)
		pMatch = pBx->GetBxMatchByVert(pGir, 0);
	return pMatch;
}

double CDararIzidurApp::WidthThroughGirders(CPlateBasicIndex* pBx, BOOL bAlongCrossBeams) const
{
	double dWidth = m_dWidthSlabLeft + m_dWidthSlabRight;
	const long nQty = GetGirdersu();
	for (long i = 0; i < nQty; ++i)
	{
		CPlateBasicIndex* pBxI = GetBxByCrossBeamOrVert(pBx, i, i < nQty - 1);
		if (pBxI != NULL)
			dWidth += bAlongCrossBeams ? GetGirder(i)->GetDisCRSttToCREndReal(pBxI, 0)
			                           : GetGirder(i)->GetDisGirderToGirder(pBxI);
	}
	return dWidth;
}

double CDararIzidurApp::GetWidthDiap90CrossAng(CPlateBasicIndex* pBx) const
{
	return WidthThroughGirders(pBx, TRUE);
}

double CDararIzidurApp::GetWidthDiap90Cross90(CPlateBasicIndex* pBx) const
{
	return WidthThroughGirders(pBx, FALSE);
}

double CDararIzidurApp::GetWidthDiapAngCrossAng(CPlateBasicIndex* pBx) const
{
	const long nQty = GetGirdersu();
	if (pBx == NULL || nQty == 0)
		return 0.0;
	double dSum = 0.0;
	double dSinFirst = 1.0, dSinLast = 1.0;
	for (long i = 0; i < nQty; ++i)
	{
		CPlateBasicIndex* pBxI = GetBxByCrossBeamOrVert(pBx, i, FALSE);
		if (pBxI == NULL)
		{
			if (i < nQty - 1)
				return 0.0;
			continue;
		}
		if (i == 0)
			dSinFirst = pBxI->GetAngle().y;
		if (i == nQty - 1)
			dSinLast = pBxI->GetAngle().y;
		dSum += GetGirder(i)->GetDisCRSttToCREndReal(pBxI, 0);
	}
	return m_dWidthSlabLeft / dSinFirst + m_dWidthSlabRight / dSinLast + dSum;
}

double CDararIzidurApp::GetWidthSlabLeft() const
{
	const CSlabApp* pSlab = GetSlabLeft();
	if (pSlab == NULL || GetGirdersu() == 0)
		return 0.0;
	return std::fabs(pSlab->m_dGirderCenter - GetGirder(0)->m_dGirderCenter);
}

double CDararIzidurApp::GetWidthSlabRight() const
{
	const CSlabApp* pSlab = GetSlabRight();
	if (pSlab == NULL || GetGirdersu() == 0)
		return 0.0;
	return std::fabs(pSlab->m_dGirderCenter - GetGirder(GetGirdersu() - 1)->m_dGirderCenter);
}

double CDararIzidurApp::GetDisSlabLeftDom(CPlateBasicIndex* pBx) const
{
	const long nQty = GetGirdersu();
	if (nQty == 0)
		return 0.0;
	const double dStart = GetGirder(0)->m_dGirderCenter - m_dWidthSlabLeft;
	if (!IsExtLine(-1))
		return dStart;
	const CLineInfo* pCen = GetCenterLine();
	CPlateBasicIndex* pBx0 = GetBxByCrossBeamOrVert(pBx, 0, FALSE);
	if (pBx0 == NULL || pCen == NULL)
		return 0.0;
	const CDPoint p = GetGirder(0)->GetXyGirderDis(pBx0->GetStation(), -m_dWidthSlabLeft);
	const double dDis = pCen->GetDisMatchVerticalByXy(p);
	if (dDis >= 0.0)
		return dDis;
	// Walk the section from the left edge through the girders to the right
	// edge until the road centre line crosses it.
	CDPoint prev = p;
	double dResult = 0.0;
	CPlateBasicIndex* pBxI = pBx0;
	for (long i = 0; i <= nQty; ++i)
	{
		CDPoint next;
		if (i < nQty)
		{
			pBxI = i == 0 ? pBx0 : GetBxByCrossBeamOrVert(pBx, i, FALSE);
			if (pBxI == NULL)
				return 0.0;
			next = GetGirder(i)->GetXyGirderDis(pBxI->GetStation());
		}
		else
			next = GetGirder(nQty - 1)->GetXyGirderDis(pBxI->GetStation(), m_dWidthSlabRight);
		double dSta = 0.0;
		if (pCen->GetStationMatchSegment(prev, next, dSta))
			return dResult - (pCen->GetXyLine(dSta) - prev).GetLength();
		dResult -= (next - prev).GetLength();
		prev = next;
	}
	// The road centre lies right of the slab: the left edge lies the whole
	// width and the gap from the right edge to the centre line to its left.
	// The distance is measured from the last girder's point along the
	// section, positive to the right, so the gap is that less the overhang.
	const CPlateGirderApp* pLast = GetGirder(nQty - 1);
	const double d = pLast->GetLine() ? pLast->GetLine()->GetDisMatchAngByTargetLine(pCen, pBxI->GetStation(),
											pBxI->GetAngle(), pLast->m_dGirderCenter)
									  : 0.0;
	return dResult - (d - m_dWidthSlabRight);
}

double CDararIzidurApp::GetDisSlabRightDom(CPlateBasicIndex* pBx) const
{
	return GetDisSlabLeftDom(pBx) + GetWidthSlabDom(pBx);
}

double CDararIzidurApp::GetDisRoadCenToSlabCen(CPlateBasicIndex* pBx)
{
	return GetDisSlabLeftDom(pBx) + GetWidthSlabDom(pBx) / 2.0;
}

BOOL CDararIzidurApp::IsWidthSame(CPlateBasicIndex* pBxA, CPlateBasicIndex* pBxB)
{
	return std::fabs(GetWidthSlabDom(pBxA) - GetWidthSlabDom(pBxB)) < 1.0;
}

// --- level part left of the road centre

double CDararIzidurApp::LevelLengthLeft(double dLeft, double dWidth, double dSta, CPlateBasicIndex* pBx, BOOL bAct) const
{
	if (dLeft >= 0.0)
		return 0.0;
	const double d = -dLeft;
	double dEnd = 0.0;
	double dLevel = 0.0;
	for (long i = 0; i < m_nQtyHDanNode; ++i)
	{
		const double dLen = bAct ? GetLengthHDanAct(dSta, i) : GetLengthHDanDom(pBx, i);
		dEnd += dLen;
		if (!GetTypeLevelHDan(i))
			continue;
		if (d >= dEnd)
			dLevel += dLen;
		else if (d > dEnd - dLen)
			dLevel += d - (dEnd - dLen);
	}
	if (m_cLevelOverLineSpacing && d > dWidth)
		dLevel += d - dWidth;
	return dLevel;
}

double CDararIzidurApp::GetDisSlabLeftLevelAct(double dSta) const
{
	return LevelLengthLeft(GetDisSlabLeftAct(dSta), GetWidthAct(dSta), dSta, NULL, TRUE);
}

double CDararIzidurApp::GetDisSlabLeftLevelDom(CPlateBasicIndex* pBx) const
{
	return LevelLengthLeft(GetDisSlabLeftDom(pBx), GetWidthSlabDom(pBx), 0.0, pBx, FALSE);
}

// --- polyline numbering

long CDararIzidurApp::GetQtyHDanReal(int bAct, double dSta, CPlateBasicIndex* pBx)
{
	const double dLeft = bAct ? GetDisSlabLeftAct(dSta) : GetDisSlabLeftDom(pBx);
	const double dWidth = bAct ? GetWidthAct(dSta) : GetWidthSlabDom(pBx);
	// A slab that starts on the road centre gets its centre vertex too: the
	// profile puts one at the start of the segment that leaves the centre.
	return (dLeft <= 0.0 && dLeft + dWidth > 0.0) ? m_nQtyHDanNode + 1 : m_nQtyHDanNode;
}

long CDararIzidurApp::GetQtyHDanNodeByCenterLinePositionAct(CPlateBasicIndex* pBx)
{
	if (pBx == NULL)
		return m_nQtyHDanNode;
	CPlateBasicIndex* pCen = pBx->GetBxMatchByCrossBeam(m_pCRGirder);
	if (pCen == NULL)
		pCen = pBx->GetBxMatchByVert(m_pCRGirder, 0);
	if (pCen == NULL)
		return m_nQtyHDanNode;
	return GetQtyHDanAct(pCen->GetStation());
}

long CDararIzidurApp::GetNumSlabNodeDom(CPlateBasicIndex* pBx, long nSeg) const
{
	return CentreInFirstSegments(this, pBx, nSeg) ? nSeg + 1 : nSeg;
}

long CDararIzidurApp::GetNumInputNodedeDom(CPlateBasicIndex* pBx, long nVertex) const
{
	return CentreInFirstSegments(this, pBx, nVertex) ? nVertex - 1 : nVertex;
}

// --- pavement profile

void CDararIzidurApp::BuildPave(double dSta, double dLeft, long nQty, CPlateBasicIndex* pBx, BOOL bAct, CDPoint* pts) const
{
	for (long i = 0; i < kMaxHDan; ++i)
		pts[i] = CDPoint(0.0, 0.0);
	pts[0] = CDPoint(dLeft, 0.0);
	double c = 0.0;
	BOOL bCentre = FALSE;
	long v = 0;
	for (long i = 0; i < m_nQtyHDanNode && v + 1 < kMaxHDan; ++i)
	{
		const CDPoint p = pts[v];
		const BOOL bLevel = GetTypeLevelHDan(i);
		double s = bLevel ? 0.0 : GetPyungubae(dSta, p.x);
		if (p.x <= kLeftOfCentre)
			s = -s;
		const double dLen = bAct ? GetLengthHDanAct(dSta, i) : GetLengthHDanDom(pBx, i);
		if (p.x > 0.0 || p.x + dLen <= 0.0)
		{
			pts[++v] = CDPoint(p.x + dLen, p.y + dLen * s);
			if (p.x + dLen == 0.0)
			{
				c = pts[v].y;
				bCentre = TRUE;
			}
			continue;
		}
		// The segment crosses the road centre: a vertex there, then the
		// right part with the right-hand slope.
		const double yc = p.y + std::fabs(p.x) * s;
		pts[++v] = CDPoint(0.0, yc);
		c = yc;
		bCentre = TRUE;
		if (v + 1 >= kMaxHDan)
			break;
		const double sRight = bLevel ? s : GetPyungubae(dSta, 0.0);
		pts[++v] = CDPoint(p.x + dLen, yc + (p.x + dLen) * sRight);
	}
	const long nLast = nQty < kMaxHDan ? nQty : kMaxHDan - 1;
	if (!bCentre)
	{
		if (pts[0].x >= 0.0)
			c = m_cLevelOverLineSpacing ? pts[0].y : pts[0].y - GetPyungubae(dSta, pts[0].x) * pts[0].x;
		else if (pts[nLast].x <= 0.0)
			c = m_cLevelOverLineSpacing ? pts[nLast].y : pts[nLast].y + GetPyungubae(dSta, pts[nLast].x) * pts[nLast].x;
	}
	for (long i = 0; i <= nLast; ++i)
		pts[i].y -= c;
}

void CDararIzidurApp::GetXyPaveAct(double dSta, CDPoint* pts)
{
	GetWidthAct(dSta);
	BuildPave(dSta, GetDisSlabLeftAct(dSta), GetQtyHDanAct(dSta), NULL, TRUE, pts);
}

void CDararIzidurApp::GetXyPaveRail(int, int bAct, CDPoint* pts, double dSta, CPlateBasicIndex* pBx)
{
	if (bAct)
	{
		GetXyPaveAct(dSta, pts);
		return;
	}
	if (pBx == NULL)
	{
		for (long i = 0; i < kMaxHDan; ++i)
			pts[i] = CDPoint(0.0, 0.0);
		return;
	}
	BuildPave(pBx->GetStation(), GetDisSlabLeftDom(pBx), GetQtyHDanDom(pBx), pBx, FALSE, pts);
}

void CDararIzidurApp::GetXyPave(int bAct, CDPoint* pts, double dSta, CPlateBasicIndex* pBx)
{
	GetXyPaveRail(0, bAct, pts, dSta, pBx);
	if (!bAct)
		return;
	const CLineInfo* pCen = GetCenterLine();
	const double dPlan = pCen ? pCen->GetElevationPlanEl(dSta) : 0.0;
	const long nQty = GetQtyHDanReal(bAct, dSta, pBx);
	for (long i = 0; i <= nQty && i < kMaxHDan; ++i)
		pts[i].y += dPlan;
}

void CDararIzidurApp::GetXyPaveDom(CPlateBasicIndex* pBx, CDPoint* pts)
{
	GetXyPave(0, pts, 0.0, pBx);
}

void CDararIzidurApp::GetXySlabAct(double dSta, CDPoint* pts)
{
	GetXyPaveAct(dSta, pts);
	const long nQty = GetQtyHDanAct(dSta);
	for (long i = 0; i <= nQty && i < kMaxHDan; ++i)
		pts[i].y -= GetThickPave();
}

void CDararIzidurApp::BuildPaveOutward(double dSta, double x, double dLevel, CDPoint* pts) const
{
	for (long i = 0; i < kMaxHDan; ++i)
		pts[i] = CDPoint(0.0, 0.0);
	const double s0 = GetPyungubae(dSta, x);
	double y = 0.0;
	if (x < 0.0)
		y = (std::fabs(x) - dLevel) * s0;
	else if (x > 0.0 && !m_cLevelOverLineSpacing)
		y = s0 * x;
	pts[0] = CDPoint(x, y);
	for (long i = 0; i < m_nQtyHDanNode && i + 1 < kMaxHDan; ++i)
	{
		const double dLen = GetLengthHDanAct(dSta, i);
		const double xPrev = x;
		if (GetTypeLevelHDan(i))
			x += dLen;
		else
		{
			double s = GetPyungubae(dSta, xPrev);
			if (xPrev < kLeftOfCentre)
				s = -s;
			x += dLen;
			y += dLen * s;
			// Re-slope the part right of the centre with the right-hand slope.
			if (xPrev < 0.0 && x > 0.0)
				y = GetPyungubae(dSta, x) * x + (y - x * s);
		}
		pts[i + 1] = CDPoint(x, y);
	}
}

void CDararIzidurApp::GetXyPaveActWithoutJongPlanEL(double dSta, CDPoint* pts)
{
	if (m_pCRGirder)
		m_pCRGirder->GetBxByStation(dSta);
	BuildPaveOutward(dSta, GetDisSlabLeftAct(dSta), GetDisSlabLeftLevelAct(dSta), pts);
}

void CDararIzidurApp::GetXyPaveUpperDom(CPlateBasicIndex* pBx, CDPoint* pts)
{
	const CSlabApp* pSlab = GetSlabLeft();
	const double x = pSlab ? pSlab->m_dGirderCenter : 0.0;
	const double dSta = pBx ? pBx->GetStation() : 0.0;
	BuildPaveOutward(dSta, x, pBx ? GetDisSlabLeftLevelDom(pBx) : 0.0, pts);
}

double CDararIzidurApp::InterpolatePave(const CDPoint* pts, long nLast, double dLeft, double dRight, double x)
{
	if (x <= dLeft)
		return pts[0].y;
	if (x >= dRight)
		return pts[nLast].y;
	for (long i = 1; i <= nLast; ++i)
	{
		if (pts[i].x >= x)
		{
			if (pts[i].x == pts[i - 1].x)
				return pts[i - 1].y;
			return pts[i - 1].y + (pts[i].y - pts[i - 1].y) * (x - pts[i - 1].x) / (pts[i].x - pts[i - 1].x);
		}
	}
	return pts[nLast].y;
}

double CDararIzidurApp::GetElevationPaveActByDis(double dSta, double dDis)
{
	if (dDis == 0.0)
		return 0.0;
	const double dLeft = GetDisSlabLeftAct(dSta);
	const double dRight = dLeft + GetWidthAct(dSta);
	const double x = dDis < dLeft ? dLeft : (dDis > dRight ? dRight : dDis);
	CDPoint pts[kMaxHDan];
	GetXyPaveAct(dSta, pts);
	long nLast = GetQtyHDanAct(dSta);
	if (nLast >= kMaxHDan)
		nLast = kMaxHDan - 1;
	return InterpolatePave(pts, nLast, dLeft, dRight, x);
}

double CDararIzidurApp::GetElevationPaveDomByDis(CPlateBasicIndex* pBx, double dDis)
{
	if (dDis == 0.0)
		return 0.0;
	const double dSta = pBx ? pBx->GetStation() : 0.0;
	const double dLeft = GetDisSlabLeftAct(dSta);
	const double dRight = dLeft + GetWidthAct(dSta);
	const double x = dDis < dLeft ? dLeft : (dDis > dRight ? dRight : dDis);
	CDPoint pts[kMaxHDan];
	GetXyPaveUpperDom(pBx, pts);
	const long nLast = m_nQtyHDanNode < kMaxHDan ? m_nQtyHDanNode : kMaxHDan - 1;
	return InterpolatePave(pts, nLast, dLeft, dRight, x);
}

double CDararIzidurApp::GetElevationPaveActByXY(CDPoint pt)
{
	const CLineInfo* pCen = GetCenterLine();
	if (pCen == NULL)
		return 0.0;
	double dSta = 0.0;
	pCen->GetStationMatchVerticalByXy(pt, dSta);
	return GetElevationPaveActByDis(dSta, pCen->GetDisMatchVerticalByXy(pt));
}

double CDararIzidurApp::GetHeightSlabFromRoadCenterDom(CPlateBasicIndex* pBx, double x)
{
	const double dLeft = GetDisSlabLeftDom(pBx);
	const double dRight = dLeft + GetWidthSlabDom(pBx);
	CDPoint pts[kMaxHDan];
	GetXyPaveDom(pBx, pts);
	long nLast = GetQtyHDanDom(pBx);
	if (nLast >= kMaxHDan)
		nLast = kMaxHDan - 1;
	if (std::fabs(x - dLeft) < kSameX || x < dLeft)
		return pts[0].y;
	if (std::fabs(x - dRight) < kSameX || x > dRight)
		return pts[nLast].y;
	for (long i = 1; i <= nLast; ++i)
	{
		if (x < pts[i].x)
		{
			if (pts[i].x == pts[i - 1].x)
				return pts[i - 1].y;
			return pts[i - 1].y + (pts[i].y - pts[i - 1].y) * (x - pts[i - 1].x) / (pts[i].x - pts[i - 1].x);
		}
	}
	return 0.0;
}

double CDararIzidurApp::GetPaveMaxEleAct(double dSta)
{
	return PaveExtremeAct(this, dSta, true);
}

double CDararIzidurApp::GetPaveMinEleAct(double dSta)
{
	return PaveExtremeAct(this, dSta, false);
}

namespace
{
double TableSlope(const CLineInfo* pLine, BOOL bLeft, double dSta)
{
	const long n = bLeft ? pLine->GetLSlopsu() : pLine->GetRSlopsu();
	for (long i = 0; i < n; ++i)
	{
		const CSlop* p = bLeft ? pLine->GetLSlop(i) : pLine->GetRSlop(i);
		if (p->m_dStation >= dSta)
			return std::fabs(p->m_dSlop);
	}
	return 0.0;
}
}  // namespace

BOOL CDararIzidurApp::IsPyunGubaeSame(CPlateBasicIndex* pBxA, CPlateBasicIndex* pBxB)
{
	const CLineInfo* pCen = GetCenterLine();
	if (pCen == NULL || pBxA == NULL || pBxB == NULL)
		return TRUE;
	const double a = pBxA->GetStation();
	const double b = pBxB->GetStation();
	return std::fabs(TableSlope(pCen, TRUE, a) - TableSlope(pCen, TRUE, b)) < kSlopeTolerance &&
		   std::fabs(TableSlope(pCen, FALSE, a) - TableSlope(pCen, FALSE, b)) < kSlopeTolerance;
}
