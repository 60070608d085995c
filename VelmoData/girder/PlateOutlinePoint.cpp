#include "VelmoData/girder/PlateOutlinePoint.h"

#include "common/geometry/Tangent.h"
#include "common/geometry/SpacePolygon.h"
#include "common/geometry/VectorArray.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kPi;
// Chords per arc: Round(kChordFactor * |sweep| * sqrt(r)), kept within limits.
constexpr double kChordFactor = 2.0 / 7.0;
constexpr int kArcChordsMin = 2;
constexpr int kArcChordsMax = 10;
constexpr int kCirclePointsMin = 6;
constexpr int kCirclePointsMax = 20;
constexpr uint32_t kDefaultListFlags = CPlatePiecePointArray::kSolid | CPlatePiecePointArray::kClockWise;

int ChordCount(double sweep, double r, int nMin, int nMax)
{
	const int n = static_cast<int>(Round(kChordFactor * std::fabs(sweep) * std::sqrt(std::fabs(r)), 0));
	return std::clamp(n, nMin, nMax);
}

double AngleOfCos(const CDPoint& cs)
{
	if (cs.x == 0.0 && cs.y == 0.0)
		return 0.0;
	return std::acos(std::clamp(cs.x, -1.0, 1.0));
}
// The circular segment between the chord S-E and its arc of rise h (the
// side the arc bulges to follows the sign of h about the normal n, as the
// arc centre does): its area and its centroid.  The central angle is the
// true one, so an arc that rises more than half its chord (more than a half
// circle) gives the larger segment.  A zero rise or a zero chord is a
// straight edge: no segment.
struct ArcSegment
{
	double dArea = 0.0;
	CVector centroid;
};

ArcSegment GetArcSegment(const CVector& S, const CVector& E, const CVector& n, double h)
{
	ArcSegment seg;
	const double half = (E - S).GetLength() / 2.0;
	const double s = std::fabs(h);
	if (h == 0.0 || half == 0.0)
		return seg;
	const double r = (half * half + s * s) / (2.0 * s);
	const double alpha = std::atan2(half, r - s);  // half the central angle
	const double th = 2.0 * alpha;
	const double k = th - std::sin(th);
	seg.dArea = r * r * k / 2.0;
	// From the centre towards the arc's midpoint, which lies at the rise
	// from the chord's middle, opposite to (E - S) x n for a positive rise.
	const CVector toArc = (E - S).Cross(n).Unit() * (h > 0.0 ? -1.0 : 1.0);
	const double sinA = std::sin(alpha);
	const double dCentroid = 4.0 * r * sinA * sinA * sinA / (3.0 * k);
	seg.centroid = GetVectorArcCenterBySagitta(S, E, n, h) + toArc * dCentroid;
	return seg;
}
} // namespace

CPlatePiecePoint::CPlatePiecePoint() : m_pBx(nullptr), m_nType(P_TYPE_LINE), m_dLength(0.0), m_bContinue(1), m_bCornerCut(0) {}

CPlatePiecePoint::CPlatePiecePoint(const CDPoint& pt, CPlateBasicIndex* pBx, int bContinue)
	: CVector(pt.x, pt.y, 0.0), m_pBx(pBx), m_nType(P_TYPE_LINE), m_dLength(0.0), m_bContinue(bContinue),
      m_bCornerCut(0)
{
}

CPlatePiecePoint::CPlatePiecePoint(const CDPoint& pt, int64_t nType, CPlateBasicIndex* pBx, double dLength,
                                   int bContinue)
	: CVector(pt.x, pt.y, 0.0), m_pBx(pBx), m_nType(nType), m_dLength(dLength), m_bContinue(bContinue), m_bCornerCut(0)
{
}

CPlatePiecePoint::CPlatePiecePoint(const CPlatePiecePoint& src)
	: CVector(src), m_pBx(src.m_pBx), m_nType(src.m_nType), m_dLength(src.m_dLength), m_bContinue(src.m_bContinue),
      m_bCornerCut(src.m_bCornerCut)
{
}

CPlatePiecePoint::~CPlatePiecePoint() = default;

CPlatePiecePoint& CPlatePiecePoint::operator=(const CPlatePiecePoint& src)
{
	x = src.x;
	y = src.y;
	z = src.z;
	m_pBx = src.m_pBx;
	m_nType = src.m_nType;
	m_dLength = src.m_dLength;
	m_bContinue = src.m_bContinue;
	m_bCornerCut = src.m_bCornerCut;
	return *this;
}

CPlatePiecePoint& CPlatePiecePoint::operator=(const CVector& v)
{
	x = v.x;
	y = v.y;
	z = v.z;
	return *this;
}

// ---------------------------------------------------------------------------

CPlatePiecePointArray::CPlatePiecePointArray() : m_nFlags(kDefaultListFlags), m_vNormal(0.0, 0.0, 1.0)
{
	m_arr.reserve(16);
}

CPlatePiecePointArray::CPlatePiecePointArray(const CPlatePiecePointArray& src) : CPlatePiecePointArray()
{
	*this = src;
}

CPlatePiecePointArray::~CPlatePiecePointArray()
{
	RemoveAll();
}

CPlatePiecePointArray& CPlatePiecePointArray::operator=(const CPlatePiecePointArray& src)
{
	if (this == &src)
		return *this;
	RemoveAll();
	m_arr.reserve(src.m_arr.size());
	for (const CPlatePiecePoint* p : src.m_arr)
		m_arr.push_back(new CPlatePiecePoint(*p));
	m_nFlags = src.m_nFlags;
	m_vNormal = src.m_vNormal;
	return *this;
}

CPlatePiecePoint* CPlatePiecePointArray::Add(const CPlatePiecePoint& p)
{
	m_arr.push_back(new CPlatePiecePoint(p));
	return m_arr.back();
}

CPlatePiecePoint* CPlatePiecePointArray::InsertAt(long i, const CPlatePiecePoint& p)
{
	if (i < 0 || i >= GetSize())
		return Add(p);
	CPlatePiecePoint* q = new CPlatePiecePoint(p);
	m_arr.insert(m_arr.begin() + i, q);
	return q;
}

void CPlatePiecePointArray::RemoveAt(long i)
{
	if (i < 0 || i >= GetSize())
		return;
	delete m_arr[i];
	m_arr.erase(m_arr.begin() + i);
}

void CPlatePiecePointArray::RemoveAll()
{
	for (CPlatePiecePoint* p : m_arr)
		delete p;
	m_arr.clear();
}

void CPlatePiecePointArray::SetSize(long n)
{
	n = std::max(0L, n);
	while (GetSize() > n)
		RemoveAt(GetSize() - 1);
	while (GetSize() < n)
		m_arr.push_back(new CPlatePiecePoint());
}

void CPlatePiecePointArray::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(GetSize());
		for (const CPlatePiecePoint* p : m_arr)
			ar << p->x << p->y << p->z;
		return;
	}
	int n = 0;
	ar >> n;
	constexpr LONGLONG kPointBytes = 3 * sizeof(double);
	ULONGLONG left = 0;
	LONGLONG nMax = CArchive::kMaxCount;
	if (ar.GetBytesLeft(left))
		nMax = std::min<LONGLONG>(nMax, static_cast<LONGLONG>(left / kPointBytes));
	ar.CheckCount(n, nMax);
	SetSize(n);
	for (CPlatePiecePoint* p : m_arr)
		ar >> p->x >> p->y >> p->z;
}

double CPlatePiecePointArray::GetAreaInfo(CVector& centroid, int bExact) const
{
	CVectorArray poly;
	// Arc segments and circles: their signed areas and first moments.
	double dExtra = 0.0;
	CVector extraMoment;
	if (bExact)
	{
		std::vector<long> outline;
		for (long i = 0; i < GetSize(); ++i)
			if (m_arr[i]->m_nType & P_MASK_OUTLINE)
				outline.push_back(i);
		// Whether an arc adds its segment to the chord polygon or cuts it
		// out depends on the sense in which the outline runs about its
		// normal; the list's flag declares it, but an outline built the
		// other way round (the manhole door plates run counter-clockwise)
		// would otherwise have its rounded corners cut out instead of added.
		double dTurn = 0.0;
		for (size_t k = 0; k < outline.size(); ++k)
		{
			const CPlatePiecePoint& A = *m_arr[outline[k]];
			const CPlatePiecePoint& B = *m_arr[outline[(k + 1) % outline.size()]];
			dTurn += CVector(A.x, A.y, A.z).Cross(CVector(B.x, B.y, B.z)).Dot(m_vNormal);
		}
		const bool bClockWise = dTurn != 0.0 ? dTurn < 0.0 : IsClockWise() != 0;
		for (size_t k = 0; k < outline.size(); ++k)
		{
			const CPlatePiecePoint& E = *m_arr[outline[k]];
			poly.Add(CVector(E.x, E.y, E.z));
			if (!(E.m_nType & P_TYPE_ARC) || outline.size() < 2)
				continue;
			const CPlatePiecePoint& S = *m_arr[outline[(k + outline.size() - 1) % outline.size()]];
			const double h = E.m_dLength;
			const ArcSegment seg = GetArcSegment(CVector(S.x, S.y, S.z), CVector(E.x, E.y, E.z), m_vNormal, h);
			// A segment bulging into the piece is cut from the chord polygon.
			const double G = (h >= 0.0) != bClockWise ? -seg.dArea : seg.dArea;
			dExtra += G;
			extraMoment += seg.centroid * G;
		}
		if (outline.empty())
		{
			for (const CPlatePiecePoint* p : m_arr)
			{
				if (!(p->m_nType & P_TYPE_CIRCLE))
					continue;
				const double a = kPi * p->m_dLength * p->m_dLength;
				dExtra += a;
				extraMoment += CVector(p->x, p->y, p->z) * a;
			}
		}
	}
	else
		GetVectorArray(poly, P_MASK_OUTLINE);

	CVector polyCentroid;
	const double dPoly = poly.GetSize() >= 3 ? GetPolygonAreaAndCentroid(poly, &polyCentroid, TRUE) : 0.0;
	const double dTotal = dPoly + dExtra;
	// A piece of no area has no centroid: the origin is given.
	centroid = dTotal != 0.0 ? (polyCentroid * dPoly + extraMoment) / dTotal : CVector();
	return IsSolid() ? dTotal : -dTotal;
}

void CPlatePiecePointArray::SetVectorArray(const CVectorArray& v)
{
	SetSize(static_cast<long>(v.GetSize()));
	for (long i = 0; i < GetSize(); ++i)
	{
		const CVector& q = v[i];
		*m_arr[i] = CPlatePiecePoint();
		m_arr[i]->x = q.x;
		m_arr[i]->y = q.y;
		m_arr[i]->z = q.z;
	}
}

void CPlatePiecePointArray::GetVectorArray(CVectorArray& out, int64_t nMask) const
{
	out.RemoveAll();
	long nLast = -1;
	for (long i = GetSize() - 1; i >= 0 && nLast < 0; --i)
		if (m_arr[i]->m_nType & nMask)
			nLast = i;
	if (nLast >= 0)
	{
		CVector S = *m_arr[nLast];
		for (const CPlatePiecePoint* p : m_arr)
		{
			if (!(p->m_nType & nMask))
				continue;
			const CVector E(p->x, p->y, p->z);
			// An arc of no rise is its chord: its centre would lie at
			// infinity, so it is written as a straight edge.
			if ((p->m_nType & P_TYPE_ARC) && p->m_dLength != 0.0)
			{
				const double h = p->m_dLength;
				const CVector C = GetVectorArcCenterBySagitta(S, E, m_vNormal, h);
				const double r = (S - C).GetLength();
				const double th0 = AngleOfCos((S - C).GetBetweenAngle(E - C));
				double th = (S - C).Cross(E - C).Dot(m_vNormal) > 0.0 ? th0 : 2.0 * kPi - th0;
				if (h >= 0.0)
					th -= 2.0 * kPi;
				const int n = ChordCount(th, r, kArcChordsMin, kArcChordsMax);
				for (int k = 1; k < n; ++k)
				{
					const double a = th * k / n;
					out.Add(S.RotateAroundAxis(C, m_vNormal.Unit(), CDPoint(std::cos(a), std::sin(a))));
				}
			}
			out.Add(E);
			S = E;
		}
		return;
	}
	if (IsBoltHole())
		return;
	const CVector n = m_vNormal.Unit();
	const CVector ax1(1.0, 0.0, 0.0), ax2(0.0, 1.0, 0.0);
	const CVector axis = n.Cross(ax2).GetLength() > n.Cross(ax1).GetLength() ? ax2 : ax1;
	for (const CPlatePiecePoint* p : m_arr)
	{
		if (!(p->m_nType & P_TYPE_CIRCLE))
			continue;
		const double r = p->m_dLength;
		const CVector M(p->x, p->y, p->z);
		const int cnt = ChordCount(2.0 * kPi, r, kCirclePointsMin, kCirclePointsMax);
		const double step = (IsClockWise() ? -2.0 : 2.0) * kPi / cnt;
		const CVector first = M + n.Cross(axis).Unit() * r;
		for (int k = 0; k < cnt; ++k)
			out.Add(first.RotateAroundAxis(M, n, CDPoint(std::cos(step * k), std::sin(step * k))));
	}
}

void CPlatePiecePointArray::RotateAsAxis(const CVector& org, const CVector& axis, const CDPoint& angle)
{
	for (CPlatePiecePoint* p : m_arr)
		*p = CVector(*p).RotateAroundAxis(org, axis, angle);
	m_vNormal = m_vNormal.RotateAroundAxis(CVector(), axis, angle);
}

void CPlatePiecePointArray::Move(const CVector& v)
{
	for (CPlatePiecePoint* p : m_arr)
		*p = CVector(*p) + v;
}

void CPlatePiecePointArray::Transform(const CVector& org1, const CVector& org2, const CVector& nrmA,
                                      const CVector& nrmB, const CVector& dirA, const CVector& dirB)
{
	Move(org2 - org1);
	CVector axis = nrmA.Cross(nrmB).Unit();
	const CDPoint angle = nrmA.GetBetweenAngle(nrmB);
	if (angle.x == -1.0 && angle.y == 0.0)
		axis = nrmA.Cross(dirA).Unit();
	CVector dirA2 = dirA;
	if (!axis.IsZero())
	{
		RotateAsAxis(org2, axis, angle);
		dirA2 = dirA.RotateAroundAxis(CVector(), axis, angle);
	}
	CDPoint angle2 = nrmB.Cross(dirA2).GetBetweenAngle(nrmB.Cross(dirB));
	if (dirA2.Cross(dirB).Dot(nrmB) < 0.0)
		angle2.y = -angle2.y;
	if (angle2.x != 0.0 || angle2.y != 0.0)
		RotateAsAxis(org2, nrmB.Unit(), angle2);
}

void CPlatePiecePointArray::TransformForHori(const CVector& org1, const CVector& org2, const CDPoint& dir)
{
	Transform(org1, org2, CVector(0, 0, 1), CVector(0, 0, 1), CVector(1, 0, 0), CVector(dir.x, dir.y, 0));
}

void CPlatePiecePointArray::TransformForVert(const CVector& org1, const CVector& org2, const CDPoint& dir)
{
	Transform(org1, org2, CVector(0, 1, 0), CVector(0, 0, 1), CVector(1, 0, 0), CVector(dir.x, dir.y, 0));
}
