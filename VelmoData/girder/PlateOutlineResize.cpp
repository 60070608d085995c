// Lengthening of flange and web strip pieces by the fabrication allowances
// of the piece data (mm).  A strip has face 0 along one long side and face
// 2 along the other; GetMatchIndex(2, i, 1) is the vertex opposite i.
#include "VelmoData/girder/PlateOutline.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateAllowanceData.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
constexpr uint64_t kBxStiffened = BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JACKUP;
// Rows of the horizontal web stiffener: 0-2 upper tiers, 3-5 lower tiers.
constexpr long kHStiffRowsPerSide = 3;
// Allowance removed at a field splice without a gap (mm).
constexpr double kSpliceNoGapCut = 1.0;

using geo::UnitOf;
} // namespace

// Sums the web allowance over the spans from i1 to i2 for the upper or the lower edge. A span
// gains by the stiffeners at its ends and, where a horizontal stiffener runs, by its length. It
// loses by gapless splices, so the result can be negative.
double CPlatePieceObject::GetWebLMove(long i1, long i2, int nSide, int bUpper)
{
	// Without allowance tables or a girder there is nothing to add.
	if (!m_pPieceData || !m_pGirder || GetObjSize() == 0)
		return 0.0;
	double sum = 0.0;
	long i = i2 > i1 ? GetPFirst(P_MASK_DRAWABLE, i1, i2) : GetPLast(P_MASK_DRAWABLE, i2, i1);
	// The GetP calls are given no position, so the piece itself keeps the walk's place, and
	// another walk started inside this loop would disturb it. The last vertex opens no span and is
	// seen just as pBxNext.
	for (long guard = 0; i != -1 && GetPFixNext() != -1 && guard <= GetObjSize(); ++guard)
	{
		while (i != -1 && !GetBx(i))
			i = GetPNext(1);
		if (i == -1)
			return sum;
		const long nx = GetPFixNext();
		CPlateBasicIndex* pBx = GetBx(i);
		CPlateBasicIndex* pBxNext = nx >= 0 ? GetBx(nx) : nullptr;
		const double t = m_pGirder->GetThickJewon(m_nMarkBuje, pBx, 0, 0, 0, 1, 1);
		BOOL hasH = FALSE;
		if (CWebHStiff* pH = pBx->GetWebHStiff())
		{
			// One filled tier of the three on this edge is enough, and it is looked up at the
			// span's start Bx alone.
			const long r0 = bUpper ? 0 : kHStiffRowsPerSide;
			for (long r = r0; r < r0 + kHStiffRowsPerSide && !hasH; ++r)
				hasH = !pH->IsEmpty(r, nSide);
		}
		// Half is added at each end: a stiffened Bx between two spans gets one half as the end of
		// the first and one as the start of the second.
		if (pBx->IsState(kBxStiffened))
			sum += 0.5 * m_pPieceData->GetWebByVStiff(t, hasH);
		// The factor turns mm into metres: a rate of 0.5 over 12000 mm adds 0.5 * 12000 * 0.001 =
		// 6 mm.
		if (hasH && nx >= 0)
			sum += m_pPieceData->GetWebLByThick(t) * GetDistanceHor(i, nx, 1) * 0.001;
		if (pBxNext && pBxNext->IsState(kBxStiffened))
			sum += 0.5 * m_pPieceData->GetWebByVStiff(t, hasH);
		for (CPlateBasicIndex* b : {pBx, pBxNext})
		{
			if (!b || !b->IsState(BX_SPLICE))
				continue;
			CPlateSplice* pSp = b->GetSplice();
			if (pSp && pSp->GetmG() == 0.0)
				sum -= kSpliceNoGapCut;
		}
		i = GetPNext(1);
	}
	return sum;
}

// Opens the strip at vertex i, which stays: the face 0 vertices beyond it move by b in x, their
// opposite vertices by a. Calls add up: with b = 3 at s and b = 2 at s + 1, vertex s + 2 has moved
// 5.
void CPlatePieceObject::InsertWebAddSize(long i, double a, double b, int bBackward)
{
	if (SttFaces().empty() || EndFaces().empty())
		return;
	const long s = SttFaces()[0], e = std::min(EndFaces()[0], GetObjSize() - 1);
	const long n = GetObjSize();
	auto shift = [&](long k, double dx) {
		if (k >= 0 && k < n)
			Cur().ElementAt(k).x += dx;
	};
	if (!bBackward)
		for (long k = i + 1; k <= e; ++k)
		{
			shift(k, b);
			shift(GetMatchIndex(2, k, 1), a);
		}
	else
		for (long k = i - 1; k >= s; --k)
		{
			shift(k, -b);
			shift(GetMatchIndex(2, k, 1), -a);
		}
}

void CPlatePieceObject::ResizeWeb(int nSide)
{
	CopySetToConv();
	if (SttFaces().empty() || EndFaces().empty())
		return;
	const long s = SttFaces()[0], e = EndFaces()[0];
	// Stops before e, which has no span after it. Both face 0 ends of a later span shift equally,
	// so its length is not changed by the spans already opened.
	for (long i = s; i < e && i < GetObjSize(); ++i)
	{
		if (!IsPTType(i, P_MASK_DRAWABLE))
			continue;
		const long n = GetNextIdx(i, P_MASK_DRAWABLE, 1);
		const double a = GetWebLMove(i, n, nSide, 1);
		const double b = GetWebLMove(i, n, nSide, 0);
		InsertWebAddSize(i, a, b, 0);
	}
}

void CPlatePieceObject::InsertFlangeAddSize(long i, double a, double b, int bBackward)
{
	if (SttFaces().empty() || EndFaces().empty())
		return;
	const long n = GetObjSize();
	const long s = SttFaces()[0], e = std::min(EndFaces()[0], n - 1);
	auto at = [&](long k) { return GetPoint(k); };
	auto move = [&](long k, const CDPoint& d) {
		if (k >= 0 && k < n)
			SetPoint(k, GetPoint(k) + d);
	};
	const long j = bBackward ? i - 1 : i + 1;
	if (j < 0 || j >= n)
		return;
	// Directions are taken before anything moves and serve for the whole rest of the side. They
	// point from i to its neighbour, so a backward call needs no sign change. With e1 = (0.6, 0.8)
	// and b = 5, a vertex moves by (3, 4).
	const CDPoint e1 = UnitOf(at(j) - at(i));
	const long oi = GetMatchIndex(2, i, 1), oj = GetMatchIndex(2, j, 1);
	const CDPoint f = (oi >= 0 && oj >= 0 && oi < n && oj < n) ? UnitOf(at(oj) - at(oi)) : CDPoint();
	if (!bBackward)
		for (long k = i + 1; k <= e; ++k)
		{
			move(k, e1 * b);
			move(GetMatchIndex(2, k, 1), f * a);
		}
	else
		for (long k = i - 1; k >= s; --k)
		{
			move(k, e1 * b);
			move(GetMatchIndex(2, k, 1), f * a);
		}
}

void CPlatePieceObject::ResizeFlange(int nSide)
{
	CopySetToConv();
	if (SttFaces().empty() || EndFaces().empty())
		return;
	const long s = SttFaces()[0], e = std::min(EndFaces()[0], GetObjSize() - 1);
	// Length comes first, with a measured on the opposite pair and b on this side. At j == e no
	// vertex is left to shift.
	for (long j = s; j <= e; ++j)
	{
		if (!IsPTType(j, P_MASK_DRAWABLE))
			continue;
		const long nj = GetNextIdx(j, P_MASK_DRAWABLE, 1);
		InsertFlangeAddSize(j, GetFlangeLMove(GetMatchIndex(2, j, 1), GetMatchIndex(2, nj, 1), nSide),
		                    GetFlangeLMove(j, nj, nSide), 0);
	}
	for (long i = s; i <= e; ++i)
	{
		if (!IsPTType(i, P_MASK_DRAWABLE))
			continue;
		const double d = GetFlangeHMove(i, nSide);
		if (d == 0.0)
			continue;
		const long o = GetMatchIndex(2, i, 1);
		CDPoint u;
		CPlateBasicIndex* pBx = GetBx(i);
		const BOOL bSkew = pBx && (pBx->GetAngle().x != 0.0 || pBx->GetAngle().y != 1.0);
		if (bSkew)
			u = i < e ? UnitOf(GetPoint(i + 1) - GetPoint(i)) : UnitOf(GetPoint(i) - GetPoint(i - 1));
		else
			u = UnitOf(GetPoint(o) - GetPoint(i));
		// For a square end with i at (0, 0), o at (0, 500) and d = 4, u is (0, 1): o goes to y =
		// 502 and i to y = -2, so the width becomes 504.
		SetPoint(o, GetPoint(o) + u * (d / 2.0));
		SetPoint(i, GetPoint(i) + CDPoint(u.x, -u.y) * (d / 2.0));
	}
}
