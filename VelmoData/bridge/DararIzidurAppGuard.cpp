// Barriers on the deck cross section and points matched on the pavement.

#include "VelmoData/bridge/DararIzidurApp.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include "common/geometry/Intersect.h"

#include <algorithm>

namespace
{
constexpr long kKindBarrierWall = 1;
constexpr long kKindMedian = 2;

// The first piece of the profile pts[0..nQty] that the line through pt
// along dir meets, in order from the left.
BOOL FindCrossOfProfile(const CDPoint* pts, long nQty, CDPoint pt, CDPoint dir, CDPoint* out)
{
	for (long i = 0; i < nQty; ++i)
		if (GetXySegmentAndLine(pts[i], pts[i + 1], pt, dir, out))
			return TRUE;
	return FALSE;
}
}  // namespace

BOOL CDararIzidurApp::IsTypeGuardFenceDom(long nSeg) const
{
	const long n = GetWallGuardTypeHDan(nSeg);
	return n == kKindBarrierWall || n == kKindMedian;
}

BOOL CDararIzidurApp::IsGuard(long nSeg, long nColumn)
{
	const long n = GetValueTypeHDan(nSeg, nColumn);
	return n == kKindBarrierWall || n == kKindMedian;
}

long CDararIzidurApp::GetNumGuardFenceFrLeft(long nSeg) const
{
	if (!IsTypeGuardFenceDom(nSeg))
		return -1;
	long nCount = 0;
	for (long i = 0; i <= nSeg; ++i)
		if (IsTypeGuardFenceDom(i))
			++nCount;
	return nCount - 1;
}

long CDararIzidurApp::GetNumHDanByGuardFence(CCentSeparation* pGuard) const
{
	if (pGuard == NULL)
		return -1;
	for (long i = 0; i < m_nQtyHDanNode; ++i)
	{
		const long k = GetNumGuardFenceFrLeft(i);
		if (k >= 0 && k < GetGuardWallSu() && GetGuardWall(k) == pGuard)
			return i;
	}
	return -1;
}

BOOL CDararIzidurApp::IsExistLeftGuardFence()
{
	return m_nQtyHDanNode > 0 && IsTypeGuardFenceDom(0);
}

BOOL CDararIzidurApp::IsExistRightGuardFence()
{
	return m_nQtyHDanNode > 0 && IsTypeGuardFenceDom(m_nQtyHDanNode - 1);
}

CCentSeparation* CDararIzidurApp::GetGuardFencLeft()
{
	return IsExistLeftGuardFence() ? GetGuardWall(0) : NULL;
}

CCentSeparation* CDararIzidurApp::GetGuardFencRight()
{
	return IsExistRightGuardFence() ? GetGuardWall(GetGuardWallSu() - 1) : NULL;
}

long CDararIzidurApp::GetCountOfCenterGuardFence()
{
	long nCount = 0;
	for (long i = 1; i < m_nQtyHDanNode - 1; ++i)
		if (IsTypeGuardFenceDom(i))
			++nCount;
	return nCount;
}

CCentSeparation* CDararIzidurApp::GetGuardFencCenter(long n)
{
	return GetGuardWall(IsExistLeftGuardFence() ? n + 1 : n);
}

CDPoint CDararIzidurApp::GetXyHDanLeftDom(CPlateBasicIndex* pBx, long nSeg)
{
	CDPoint pts[kMaxHDan];
	GetXyPaveDom(pBx, pts);
	const long n = GetNumSlabNodeDom(pBx, nSeg);
	return (n >= 0 && n < kMaxHDan) ? pts[n] : CDPoint(0.0, 0.0);
}

void CDararIzidurApp::GetXyGuardFenceDom(CPlateBasicIndex* pBx, long nSeg, CDPoint* pts, int bOnPave)
{
	if (!IsTypeGuardFenceDom(nSeg))
		return;
	CCentSeparation* pGuard = GetGuardWall(GetNumGuardFenceFrLeft(nSeg));
	if (pGuard == NULL)
		return;
	pGuard->GetXyGuardFence(pts);
	const CDPoint b = GetXyHDanLeftDom(pBx, nSeg);
	const CDPoint shift(b.x, b.y - GetThickPave());
	for (int i = 0; i < 9; ++i)
		pts[i] = pts[i] + shift;
	if (!bOnPave)
		return;
	if (IsTUGir() && m_dSlab[3] == 0.0)
		return;  // the barrier stands on the pavement line as placed
	// The slab top lies the pavement thickness below the pavement on every
	// kind of deck, a turnover-girder one too: the base corners go down to
	// it, level with the rest of the wall's base.
	const double dLower = GetThickPave();
	CDPoint pave[kMaxHDan];
	GetXyPaveDom(pBx, pave);
	const long nQty = std::min<long>(GetQtyHDanDom(pBx), kMaxHDan - 1);
	for (int i : {1, 8})
	{
		// A corner beyond the slab edge (a wall entered wider than its
		// segment) meets no pavement: it stays on the slab top where the
		// wall was set instead of going to the road centre.
		CDPoint hit;
		if (!FindCrossOfProfile(pave, nQty, pts[i], CDPoint(0.0, 1.0), &hit))
			continue;
		hit.y -= dLower;
		pts[i] = hit;
	}
}

CDPoint CDararIzidurApp::GetMatchPavePointDom(CPlateBasicIndex* pBx, CDPoint pt, double dSlope, int bSlabBottom)
{
	const double dHunch = m_dSlab[3];
	if (IsTUGir() && dHunch == 0.0)
		return pt;
	const CDPoint dir = dSlope == 0.0 ? CDPoint(0.0, 1.0) : CDPoint(1.0, dSlope);
	CDPoint pts[kMaxHDan];
	GetXyPaveDom(pBx, pts);
	long nQty = GetQtyHDanDom(pBx);
	if (nQty >= kMaxHDan)
		nQty = kMaxHDan - 1;
	if (bSlabBottom)
	{
		// Slab bottom over the girders, lowered further by the girder-end taper.
		const double dTaper = GetTaperOfBx(pBx);
		const double dLower = dTaper + GetThickPave() + m_dSlab[1] - (dTaper <= 0.0 ? dHunch : 0.0);
		for (long i = 0; i <= nQty; ++i)
			pts[i].y -= dLower;
	}
	CDPoint hit;
	return FindCrossOfProfile(pts, nQty, pt, dir, &hit) ? hit : CDPoint(0.0, 0.0);
}

double CDararIzidurApp::GetThickFrPaveByXy(CPlateBasicIndex* pBx, CDPoint pt)
{
	CDPoint pts[kMaxHDan];
	GetXyPaveDom(pBx, pts);
	// The profile ends at its last vertex: the zero-filled entries after it
	// would make a piece back to the road centre, over no deck.
	const long nQty = std::min<long>(GetQtyHDanDom(pBx), kMaxHDan - 1);
	for (long i = 0; i < nQty; ++i)
	{
		CDPoint hit;
		if (GetXySegmentAndLine(pts[i], pts[i + 1], pt, CDPoint(0.0, 1.0), &hit))
			return hit.y > pt.y ? hit.y - pt.y : pt.y - hit.y;
	}
	return 0.0;
}
