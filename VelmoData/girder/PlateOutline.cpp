/*
 * Holds the outline of one plate piece as a ring of vertices with start and end indexes for its
 * faces, and cuts, measures and moves that outline. The type of an edge sits on the vertex that
 * ends it, and an arc edge also keeps its signed rise there, so inserting or moving a vertex often
 * means correcting the length of the next one. There are two sets of vertices and faces: set 0 as
 * built, and set 1, which RegenVertex fills from set 0 before it cuts the corners. Most methods
 * work on the current set through Cur(). Vertices and faces have to be in place before matching,
 * corner cutting and the face-based turns can use them. Child pieces are owned, and they follow
 * their parent in regeneration, area, turning and scaling.
 */
#include "VelmoData/girder/PlateOutline.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include "common/geometry/Angle.h"
#include <DavaroGeo/DPointArray.h>
#include "common/geometry/Hull.h"
#include "common/geometry/Intersect.h"
#include "common/geometry/Tangent.h"
#include "common/geometry/VectorArray.h"

#include <algorithm>
#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
constexpr double kDegToRad = 0.017453292519943295;
using geo::kPi;

using geo::UnitOf;

double Dist(const CDPoint& a, const CDPoint& b)
{
	return std::hypot(a.x - b.x, a.y - b.y);
}

// Direction angle in [0, 2pi); 0 for the zero vector.
using geo::AngleOf;
} // namespace

// Until a walk is begun its range is -1 to -1, so GetPNext(1) on a new piece gives -1 instead of a
// vertex.
CPlatePieceObject::CPlatePieceObject(CPlateGirderApp* pGirder, long nMarkBuje, CPlatePieceData* pData, long nOption1,
                                     long nOption2, int bUser)
	: m_nMarkBuje(nMarkBuje), m_nOption1(nOption1), m_nOption2(nOption2), m_bUser(bUser), m_dScaleH(1.0),
	  m_dScaleV(1.0), m_pGirder(pGirder), m_pPieceData(pData), m_nLayer(-1), m_nLineColor(-1), m_nFaceNum(0),
	  m_nFlags(kDefaultFlags), m_pBxStt(nullptr), m_pBxEnd(nullptr), m_pParent(nullptr), m_nIterMask(0),
	  m_nIterCur(0), m_nIterStt(-1), m_nIterEnd(-1), m_bIterForward(1), m_bIgnoreAngle(0)
{
}

CPlatePieceObject::~CPlatePieceObject()
{
	// Children belong to their parent and go with it, each deleting its own children in turn. A
	// child must therefore be on the heap and in one list of children, once.
	for (CPlatePieceObject* p : m_arrChild)
		delete p;
}

// Copies both vertex sets and their faces, but not the children: two pieces holding the same child
// pointers would both delete them. The girder, piece data, user flag, scales and walk state also
// stay those of the target. The parent pointer is copied without entering this piece in the
// parent's list of children.
CPlatePieceObject& CPlatePieceObject::operator=(const CPlatePieceObject& src)
{
	if (this == &src)
		return *this;
	m_nLayer = src.m_nLayer;
	m_nLineColor = src.m_nLineColor;
	m_nFlags = src.m_nFlags;
	m_nFaceNum = src.m_nFaceNum;
	m_pParent = src.m_pParent;
	m_nMarkBuje = src.m_nMarkBuje;
	m_nOption1 = src.m_nOption1;
	m_nOption2 = src.m_nOption2;
	m_pBxStt = src.m_pBxStt;
	m_pBxEnd = src.m_pBxEnd;
	for (int k = 0; k < 2; ++k)
	{
		m_arrPoint[k] = src.m_arrPoint[k];
		m_arrSttFace[k] = src.m_arrSttFace[k];
		m_arrEndFace[k] = src.m_arrEndFace[k];
	}
	return *this;
}

// ---- vertices ----------------------------------------------------------------

CPlatePiecePoint* CPlatePieceObject::Add(const CPlatePiecePoint& p)
{
	return Cur().Add(p);
}

CPlatePiecePoint* CPlatePieceObject::InsertAt(long idx, const CPlatePiecePoint& p)
{
	return Cur().InsertAt(idx, p);
}

// Moves every face bound at or behind idx along with its vertex. With a vertex inserted at 3, a
// face 3 to 5 becomes 4 to 6, while a face 0 to 2 is unchanged. A closing face that ends at 0
// keeps that 0 unless idx is 0 itself.
void CPlatePieceObject::ShiftFaces(long idx, long delta)
{
	for (long& n : SttFaces())
		if (n >= idx)
			n += delta;
	for (long& n : EndFaces())
		if (n >= idx)
			n += delta;
}

CPlatePiecePoint* CPlatePieceObject::AddElement(const CDPoint& pt, int64_t nType, long idx, CPlateBasicIndex* pBx,
                                                double dLen)
{
	const CPlatePiecePoint p(pt, nType, pBx, dLen, 1);
	if (nType == P_TYPE_ARC || nType == P_TYPE_ARC_MARK)
		m_nFlags |= kHaveArc;
	// Anything outside the list is appended. No vertex changes its index then, so the face bounds
	// are left alone.
	if (idx < 0 || idx >= GetObjSize())
		return Add(p);
	CPlatePiecePoint* q = InsertAt(idx, p);
	ShiftFaces(idx, 1);
	return q;
}

// Turns a radius into the rise that an arc vertex stores, measured on the chord from the vertex
// before it. For example, a chord of 6 on a radius of 5 has a rise of 1 on its shorter arc. The
// sign of the radius is carried over to the rise and tells to which side the arc bends.
CPlatePiecePoint* CPlatePieceObject::AddElement(const CDPoint& pt, double dRadius, long idx, CPlateBasicIndex* pBx,
                                                int64_t nType)
{
	// When appending, the chord starts at the last vertex whatever its kind; when inserting,
	// markers are skipped. An index below 0 here means an empty outline, which leaves the rise at
	// 0.
	const long nPrev = idx < 0 ? GetUpperBound() : GetPrevIdx(idx, P_MASK_DRAWABLE, 1);
	double h = 0.0;
	if (nPrev >= 0)
		h = GetArcSagitta(GetPoint(nPrev), pt, std::fabs(dRadius));
	if (dRadius <= 0.0)
		h = -h;
	return AddElement(pt, nType, idx, pBx, h);
}

void CPlatePieceObject::AddElement(const CDPoint& centre, double dRadius, double dAngleStt, double dAngleSweep,
                                   long idx, CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2)
{
	const double a = dAngleStt * kDegToRad;
	const double b = (dAngleStt + dAngleSweep) * kDegToRad;
	const CDPoint p1 = centre + CDPoint(std::cos(a), std::sin(a)) * dRadius;
	const CDPoint p2 = centre + CDPoint(std::cos(b), std::sin(b)) * dRadius;
	AddElement(p1, P_TYPE_LINE, idx, pBx1, 0.0);
	// The start point has just taken idx, so the end point goes one further; when appending, both
	// stay at -1. The start must be in the list first because the rise is worked out from it.
	AddElement(p2, dRadius, idx < 0 ? -1 : idx + 1, pBx2, P_TYPE_ARC);
}

CPlatePiecePoint* CPlatePieceObject::AddCircle(const CDPoint& centre, double dRadius, CPlateBasicIndex* pBx)
{
	return Add(CPlatePiecePoint(centre, P_TYPE_CIRCLE, pBx, dRadius, 0));
}

CPlatePiecePoint* CPlatePieceObject::InsertElement(long idx, const CDPoint& pt, int64_t nType, CPlateBasicIndex* pBx,
                                                   int bBefore)
{
	const CPlatePiecePoint p(pt, nType, pBx, 0.0, 1);
	CPlatePiecePoint* q = nullptr;
	if (bBefore)
		q = idx >= GetObjSize() ? Add(p) : InsertAt(idx, p);
	else
		q = InsertAt(idx + 1, p);
	ShiftFaces(idx, 1);
	return q;
}

CPlatePiecePoint* CPlatePieceObject::InsertElementOnFace(long nFace, long nOffset, const CDPoint& pt, int64_t nType,
                                                         CPlateBasicIndex* pBx, int bFromStart)
{
	const CPlatePiecePoint p(pt, nType, pBx, 0.0, 1);
	long base = 0;
	CPlatePiecePoint* q = nullptr;
	if (bFromStart)
	{
		base = GetSttFace(nFace);
		const long at = base + nOffset + 1;
		q = at >= GetObjSize() ? Add(p) : InsertAt(at, p);
	}
	else
	{
		base = GetEndFace(nFace);
		// A face that closes the ring ends at vertex 0. Taking the list size instead lets the
		// offset count back from the end of the list: with 8 vertices and offset 0 the new vertex
		// gets index 8, behind the last one.
		if (base == 0)
			base = GetObjSize();
		q = InsertAt(base - nOffset, p);
	}
	ShiftFaces(base, 1);
	return q;
}

void CPlatePieceObject::RemoveElement(long idx)
{
	if (idx < 0 || idx >= GetObjSize())
		return;
	Cur().RemoveAt(idx);
	ShiftFaces(idx, -1);
}

void CPlatePieceObject::SetEnd()
{
	if (GetObjSize() > 0)
		GetLastPointObj()->SetEnd();
}

// Overwrites the last vertex instead of adding one, so the size of the outline and its face bounds
// do not change.
void CPlatePieceObject::SetEnd(const CDPoint& pt, int64_t nType, CPlateBasicIndex* pBx, double dLen)
{
	CPlatePiecePoint* p = GetLastPointObj();
	// An empty outline has no last vertex to end; nothing is changed.
	if (!p)
		return;
	p->SetPoint(pt);
	p->m_nType = nType;
	p->m_pBx = pBx;
	p->m_dLength = dLen;
	p->SetEnd();
}

void CPlatePieceObject::SetPoint(long idx, const CDPoint& pt)
{
	Cur().ElementAt(idx).SetPoint(pt);
}

// ---- faces ---------------------------------------------------------------------

void CPlatePieceObject::SetFace(long idx, int bStart, long nOffset)
{
	if (bStart)
		SttFaces().push_back(idx + nOffset);
	else
	{
		EndFaces().push_back(idx + nOffset);
		// A face counts once its end is recorded. Starts and ends are paired by their place in the
		// two lists, so the ends must be given in the same order as the starts.
		++m_nFaceNum;
	}
}

void CPlatePieceObject::SetFaceRange(long nStt, long nEnd)
{
	SttFaces().push_back(nStt);
	EndFaces().push_back(nEnd);
	++m_nFaceNum;
}

long CPlatePieceObject::GetFace(long idx, int bIncludeEnd) const
{
	if (m_nFaceNum <= 0)
		return -1;
	// A start may still be waiting for its end, so the search keeps to the faces that both lists
	// and the counter cover.
	const long n = std::min<long>({m_nFaceNum, (long)SttFaces().size(), (long)EndFaces().size()});
	for (long f = 0; f < n; ++f)
	{
		const long s = SttFaces()[f], e = EndFaces()[f];
		// Leaves out the face that closes the ring, such as 7 to 0, since its bounds do not form a
		// rising range.
		if (s >= e)
			continue;
		// On a strip this answers face 0 for every vertex, which makes
		// GetMatchIndex give the opposite vertex on either long side.
		if (idx >= s || (bIncludeEnd ? idx <= e : idx < e))
			return f;
	}
	return -1;
}

// Finds the vertex opposite idx by mirroring: the end of nFace plus the start of the face found
// for idx, less idx. On a strip of 8 with faces 0-3, 3-4, 4-7 and 7-0, face 2 ends at 7, so vertex
// 1 gives 7 + 0 - 1 = 6 and vertex 6 gives 1 again. Without a usable face the answer is -1.
long CPlatePieceObject::GetMatchIndex(long nFace, long idx, int bIncludeEnd) const
{
	const long f = GetFace(idx, bIncludeEnd);
	if (f < 0 || nFace < 0 || nFace >= (long)EndFaces().size())
		return -1;
	long E = EndFaces()[nFace];
	if (E == 0)
		E = GetObjSize();
	const long m = E + SttFaces()[f] - idx;
	// One past the last vertex is vertex 0 of the ring; this arises with the closing face, whose
	// end was raised to the list size.
	return m == GetObjSize() ? 0 : m;
}

// Goes once round the ring from the vertex after idx and returns the first other vertex with the
// same Bx, or -1 when the walk comes back to idx.
long CPlatePieceObject::GetMatchIndexByBx(long idx) const
{
	CPlateBasicIndex* pBx = GetBx(idx);
	if (!pBx || GetObjSize() == 0)
		return -1;
	long i = idx;
	for (long k = 0; k < GetObjSize(); ++k)
	{
		i = GetNextIdx(i, 0, 1);
		if (i == idx)
			return -1;
		if (GetBx(i) == pBx)
			return i;
	}
	return -1;
}

// ---- queries -------------------------------------------------------------------

CPlateBasicIndex* CPlatePieceObject::GetBx(long idx) const
{
	if (idx >= 0)
		return Cur().ElementAt(idx).m_pBx;
	// A negative index asks for the first Bx that a vertex of the outline carries; null means that
	// none has one.
	for (long i = 0; i < GetObjSize(); ++i)
		if (Cur().ElementAt(i).m_pBx)
			return Cur().ElementAt(i).m_pBx;
	return nullptr;
}

void CPlatePieceObject::GetPointArray(CDPointArray& out) const
{
	// Points are added behind what the array already holds; the caller empties it if it wants this
	// outline alone.
	for (long i = 0; i < GetObjSize(); ++i)
		out.Add(GetPoint(i));
}

long CPlatePieceObject::GetVertexSu(int64_t nMask) const
{
	if (nMask == 0)
		return GetObjSize();
	return GetObjSizeByPType(nMask);
}

long CPlatePieceObject::GetObjSizeByPType(int64_t nMask) const
{
	long n = 0;
	for (long i = 0; i < GetObjSize(); ++i)
		if (IsPTType(i, nMask))
			++n;
	return n;
}

// ---- neighbours ------------------------------------------------------------------

long CPlatePieceObject::GetPrevIdx(long idx, int64_t nMask, long nth) const
{
	long cnt = 0;
	for (long i = std::min(idx, GetObjSize()) - 1; i >= 0; --i)
		if ((nMask == 0 || IsPTType(i, nMask)) && ++cnt == nth)
			return i;
	// With too few hits in front of idx the last vertex is returned whatever its kind, so on 8
	// vertices the one before 0 is 7. The mask is not applied to this result, and callers that
	// need a certain kind must test it. An empty outline gives -1.
	return GetObjSize() - 1;
}

long CPlatePieceObject::GetNextIdx(long idx, int64_t nMask, long nth) const
{
	long cnt = 0;
	for (long i = std::max(idx + 1, 0L); i < GetObjSize(); ++i)
		if ((nMask == 0 || IsPTType(i, nMask)) && ++cnt == nth)
			return i;
	// The counterpart of the wrap in GetPrevIdx: vertex 0 is returned whatever its kind, and also
	// for an empty outline.
	return 0;
}

long CPlatePieceObject::GetPrevIdxOnBx(long idx, int64_t nMask, uint64_t bxFlag, long nth) const
{
	long cnt = 0;
	for (long i = std::min(idx, GetObjSize()) - 1; i >= 0; --i)
	{
		CPlateBasicIndex* pBx = GetBx(i);
		// The vertex must match on its type and also carry a Bx with the flag. A mask of 0 is
		// handed on as it is here, without the meaning of every kind that it has in GetPrevIdx.
		if (pBx && pBx->IsState(bxFlag) && IsPTType(i, nMask) && ++cnt == nth)
			return i;
	}
	return GetObjSize() - 1;
}

long CPlatePieceObject::GetNextIdxOnBx(long idx, int64_t nMask, uint64_t bxFlag, long nth) const
{
	long cnt = 0;
	for (long i = std::max(idx + 1, 0L); i < GetObjSize(); ++i)
	{
		CPlateBasicIndex* pBx = GetBx(i);
		if (pBx && pBx->IsState(bxFlag) && IsPTType(i, nMask) && ++cnt == nth)
			return i;
	}
	return 0;
}

// ---- iterator --------------------------------------------------------------------

long CPlatePieceObject::IterStep(long from, int bForward) const
{
	const long n = GetObjSize();
	if (from < 0 || n == 0)
		return -1;
	long i = from;
	for (long k = 0; k < n; ++k)
	{
		i += bForward ? 1 : -1;
		if (i >= n)
			i = 0;
		if (i < 0)
			i = n - 1;
		// The range is tested after the wrap. On 8 vertices a walk over 2 to 5 ends with -1 after
		// 5, but one over 0 to 7 steps from 7 back to 0, so a caller walking the whole ring has to
		// notice the return to its start. Coming back to the vertex it left also ends the step.
		if (i < m_nIterStt || i > m_nIterEnd || i == from)
			return -1;
		if (m_nIterMask == 0 || IsPTType(i, m_nIterMask))
			return i;
	}
	return -1;
}

// Starts the walk over [nStt, nEnd] from its first (bForward) or last
// vertex: that vertex when it is of the mask, else the next one that is.
long CPlatePieceObject::IterBegin(int64_t nMask, long nStt, long nEnd, int bForward)
{
	// The state of the walk lives in the piece, so there is one walk at a time: beginning another,
	// even in a called method, replaces the mask, range and direction of the first.
	m_nIterMask = nMask;
	m_nIterStt = nStt;
	m_nIterEnd = nEnd;
	m_bIterForward = bForward;
	const long nFrom = bForward ? nStt : nEnd;
	m_nIterCur = nFrom;
	if (nMask == 0 || (nFrom >= 0 && nFrom < GetObjSize() && IsPTType(nFrom, nMask)))
		return nFrom;
	return GetPNext(1);
}

long CPlatePieceObject::GetPFirst(int64_t nMask, long nStt, long nEnd)
{
	return IterBegin(nMask, nStt, nEnd, 1);
}

long CPlatePieceObject::GetPLast(int64_t nMask, long nStt, long nEnd)
{
	return IterBegin(nMask, nStt, nEnd, 0);
}

// Moves n matching vertices on in the direction of the walk. If the walk ends before that, the
// result is -1 and the position stays where it was.
long CPlatePieceObject::GetPNext(long n)
{
	if (n <= 0)
	{
		// Here n is a position, not a count: 0 puts the walk on vertex 0, and -1 changes nothing.
		// A value below -1 leaves a position from which each further step gives -1.
		if (n != -1)
			m_nIterCur = n;
		return n;
	}
	long i = m_nIterCur;
	for (long k = 0; k < n && i != -1; ++k)
		i = IterStep(i, m_bIterForward);
	if (i != -1)
		m_nIterCur = i;
	return i;
}

long CPlatePieceObject::GetPFixNext() const
{
	// Looks at the next vertex without moving the walk; GetPFixPrev does the same against its
	// direction.
	return IterStep(m_nIterCur, m_bIterForward);
}

long CPlatePieceObject::GetPFixPrev() const
{
	return IterStep(m_nIterCur, !m_bIterForward);
}

// ---- children ----------------------------------------------------------------------

void CPlatePieceObject::AddChildObj(CPlatePieceObject* pChild)
{
	if (pChild)
		m_arrChild.push_back(pChild);
}

// Also hands this piece to the parent, which deletes it later. Nothing is taken out of the list of
// a former parent, so a piece should be given a parent once.
void CPlatePieceObject::SetParentObj(CPlatePieceObject* pParent)
{
	m_pParent = pParent;
	if (pParent)
		pParent->AddChildObj(this);
}

// ---- building helpers ---------------------------------------------------------------

void CPlatePieceObject::SetBxRange(CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2)
{
	m_pBxStt = pBx1 ? pBx1->GetBxMin() : nullptr;
	m_pBxEnd = pBx2 ? pBx2->GetBxMax() : nullptr;
}

void CPlatePieceObject::SetWebBx(uint64_t bxFlag)
{
	if (!m_pGirder || SttFaces().empty())
		return;
	CPlateBxFinder finder(m_pGirder);
	CPlateBasicIndex* pBx = finder.GetBxFirst(bxFlag, m_pBxStt, m_pBxEnd, TRUE, TRUE);
	const long n = GetObjSize();
	// Goes along the first long side together with the finder and gives each Bx to a vertex and to
	// its opposite on face 2. With 8 vertices it sets 0 and 7, 1 and 6, 2 and 5, then 3 and 4, and
	// stops. It ends sooner when the finder runs out of Bx.
	for (long i = SttFaces()[0]; pBx && i >= 0 && i < n; ++i)
	{
		SetBx(i, pBx);
		const long m = GetMatchIndex(2, i, 1);
		if (m >= 0 && m < n)
			SetBx(m, pBx);
		if (i + 1 == n / 2)
			break;
		pBx = finder.GetBxNext(1);
	}
}

void CPlatePieceObject::SetApplyVectorArray(CVectorArray* pVec)
{
	CVectorArray own;
	if (!pVec)
	{
		Cur().GetVectorArray(own, P_MASK_OUTLINE);
		pVec = &own;
	}
	CDPointArray pts;
	MakePointListFromVectorArray(*pVec, pts);
	const long n = static_cast<long>(pts.GetSize());
	// The points alternate between the two sides of the strip. The odd ones are added forwards and
	// the even ones backwards, so 8 points go in as 1, 3, 5, 7, 6, 4, 2, 0 and form a ring.
	for (long i = 1; i < n; i += 2)
		AddElement(pts[i], P_TYPE_LINE);
	// The backward run has to begin at the highest even index, which is 6 for 8 points and also 6
	// for 7 points.
	for (long i = (n % 2 == 0 ? n - 2 : n - 1); i >= 0; i -= 2)
		AddElement(pts[i], P_TYPE_LINE);
	SttFaces().clear();
	EndFaces().clear();
	m_nFaceNum = 0;
	// Rebuilds the four faces as long side, end, long side, end. For 8 vertices they are 0-3, 3-4,
	// 4-7 and 7-0, the layout that GetMatchIndex and SetWebBx work with.
	const long k = GetObjSize();
	SetFaceRange(0, k / 2 - 1);
	SetFaceRange(k / 2 - 1, k / 2);
	SetFaceRange(k / 2, k - 1);
	SetFaceRange(k - 1, 0);
	SetClockWise(FALSE);
}

void CPlatePieceObject::SetVerifyFlange()
{
	for (long f : {0L, 2L})
	{
		if (f >= (long)SttFaces().size() || f >= (long)EndFaces().size())
			continue;
		const long s = SttFaces()[f], e = EndFaces()[f];
		if (s < 0 || e >= GetObjSize() || s >= e)
			continue;
		// The line from the first to the last vertex of the face is the reference, taken before
		// anything is swapped. An edge running against it has its two vertices exchanged whole,
		// with type and Bx: positions 0, 10, 8, 20 become 0, 8, 10, 20. This is a single pass
		// along the face.
		const CDPoint ref = UnitOf(GetPoint(e) - GetPoint(s));
		for (long i = s; i < e; ++i)
		{
			const CDPoint d = GetPoint(i + 1) - GetPoint(i);
			if (d.x * ref.x + d.y * ref.y < 0.0)
				std::swap(Cur().ElementAt(i), Cur().ElementAt(i + 1));
		}
	}
}

// ---- corner treatments ------------------------------------------------------------

void CPlatePieceObject::CopySetToConv()
{
	// Starting again from set 0 keeps the cuts of an earlier run from adding up, and leaves the
	// outline as built available to GetDistance.
	m_arrPoint[1] = m_arrPoint[0];
	m_arrSttFace[1] = m_arrSttFace[0];
	m_arrEndFace[1] = m_arrEndFace[0];
	SetUseConvData(TRUE);
}

void CPlatePieceObject::RegenVertex()
{
	CopySetToConv();
	// The list grows during this loop. Each insertion returns the index of the last vertex it
	// added, so the loop goes on behind the cut and does not treat the new vertices as corners.
	for (long i = 0; i < GetObjSize(); ++i)
	{
		// A corner already cut in the outline as built (a scallop or chamfer
		// put in at an arc) keeps its marker but is not cut again: a second
		// cut would stack zero-length edges on the first one.
		const int64_t t = Cur().ElementAt(i).IsCornerCut() ? GetPTType(i) & ~P_MASK_CUT : GetPTType(i);
		if (t & P_TYPE_SCALLOP)
			i = InsertScallop(i);
		if (t & P_TYPE_CHAMFER)
			i = InsertChamfer(i);
		if (t & P_TYPE_FILLET)
			i = InsertFillet(i, 0);
		if (t & P_TYPE_SETBACK_PREV)
			i = InsertSpliceScallopC(i);
		if (t & P_TYPE_SETBACK_NEXT)
			i = InsertSpliceScallopT(i);
	}
	// Breaks wait until the corner cuts have added their vertices, because InsertBreak reaches its
	// edges by fixed index steps from the vertex.
	for (long i = 0; i < GetObjSize(); ++i)
		if (IsPTType(i, P_TYPE_BREAK))
			i = InsertBreak(i);
	for (CPlatePieceObject* p : m_arrChild)
		p->RegenVertex();
}

// Works directly on the current set with the sizes given, whereas RegenVertex copies set 0 first
// and uses the sizes stored at the corners. Set-backs come before the corner cuts, so the cuts are
// measured on the shortened edges. A fillet still uses its own radius.
void CPlatePieceObject::RegenVertexEx(double dScallopR, double dChamfer, double dSetBack)
{
	for (long i = 0; i < GetObjSize(); ++i)
	{
		const int64_t t = GetPTType(i);
		if (!(t & P_MASK_SETBACK))
			continue;
		const BOOL bNext = (t & P_TYPE_SETBACK_NEXT) != 0;
		const CVector S = GetSetBackPoint(i, bNext ? 0 : 1, dSetBack);
		const double dOwn = GetRadius(i);
		// The old corner stays in the list as a reference point and the set-back vertex behind it
		// takes over its type. The set-back point and the old length have to be read before this
		// line, since GetSetBackPoint looks at the type of the vertex.
		SetPTType(i, P_TYPE_REFPOINT);
		// The rise of what is left of an arc edge belongs to the vertex that
		// ends it: the set-back point itself when it was set back towards the
		// previous vertex, the next outline vertex when towards the next one
		// (the set-back point then keeps the vertex's own length). Left at the
		// old rise, the shortened arc would leave its circle.
		AddElement(CDPoint(S.x, S.y), t & ~P_MASK_SETBACK, i + 1, nullptr, bNext ? dOwn : S.z);
		if (bNext)
		{
			const long nEnd = GetNextIdx(i + 1, P_MASK_OUTLINE, 1);
			if (nEnd != i + 1 && IsPTType(nEnd, P_TYPE_ARC))
				Cur().ElementAt(nEnd).m_dLength = S.z;
		}
		SetFaceRange(i, i + 1);
		// Steps over the vertex just added, which is not to be set back itself.
		++i;
	}
	for (long col = 0; col < GetObjSize(); ++col)
	{
		const int64_t t = Cur().ElementAt(col).IsCornerCut() ? GetPTType(col) & ~P_MASK_CUT : GetPTType(col);
		if (t & P_TYPE_SCALLOP)
			col = InsertScallopAtArc(col, dScallopR);
		else if (t & P_TYPE_CHAMFER)
			col = InsertChamferAtArc(col, dChamfer);
		else if (t & P_TYPE_FILLET)
			col = InsertFillet(col, 0);
	}
}

// Cuts corner c back by its radius along both edges, closing the cut by an
// arc (bArc, a scallop) or a straight line (a chamfer).
long CPlatePieceObject::InsertCornerCut(long c, bool bArc)
{
	// Everything is read before the first insertion shifts the indexes. The corner stays at c as a
	// marker, with the cut points at c + 1 and c + 2. For corner (10, 0) between (0, 0) and (10,
	// 10) with a radius of 2 they are (8, 0) and (10, 2).
	const double r = GetRadius(c);
	const CDPoint P = GetPoint(c);
	const CDPoint Pp = GetPoint(GetPrevIdx(c, 0, 1));
	const CDPoint Pn = GetPoint(GetNextIdx(c, 0, 1));
	const CDPoint u1 = UnitOf(P - Pp), u2 = UnitOf(Pn - P);
	AddElement(P - u1 * r, P_TYPE_LINE, c + 1, nullptr, 0.0);
	// A scallop turns about the corner itself, so its arc runs against the winding of the outline.
	// The sign of the radius must change with the winding, or the arc would bulge to the other
	// side.
	if (bArc)
		AddElement(P + u2 * r, IsClockWise() ? -r : r, c + 2, nullptr, P_TYPE_ARC);
	else
		AddElement(P + u2 * r, P_TYPE_LINE, c + 2, nullptr, 0.0);
	Cur().ElementAt(c).SetCornerCut(TRUE);
	return c + 2;
}

long CPlatePieceObject::InsertScallop(long c)
{
	return InsertCornerCut(c, true);
}

long CPlatePieceObject::InsertChamfer(long c)
{
	return InsertCornerCut(c, false);
}

long CPlatePieceObject::InsertFillet(long c, int64_t nMask)
{
	const long ip = GetPrevIdx(c, nMask, 1), in = GetNextIdx(c, nMask, 1);
	const CDPoint P = GetPoint(c), Pp = GetPoint(ip), Pn = GetPoint(in);
	auto same = [](const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; };
	if (same(P, Pp) || same(Pp, Pn) || same(P, Pn))
		return GetObjSize();
	return InsertFilletAt(ip, c, in, nMask);
}

long CPlatePieceObject::InsertFilletAt(long nPrev, long nCorner, long nNext, int64_t nMask)
{
	const double R = GetRadius(nCorner);
	const CDPoint P = GetPoint(nCorner), Pp = GetPoint(nPrev), Pn = GetPoint(nNext);
	// The tangent length is how far from the corner the arc leaves each edge. At a right angle it
	// equals the radius: corner (10, 0) between (0, 0) and (10, 20) with R = 5 gives A = (5, 0)
	// and B = (10, 5). Vertices nearer than that become reference points, or the outline would run
	// back behind the tangent points.
	const double t = GetFilletTangentLength(P, Pp, Pn, R);
	const CDPoint u1 = UnitOf(P - Pp), u2 = UnitOf(Pn - P);
	const CDPoint A = P - u1 * t, B = P + u2 * t;
	// The walks stop at the corner itself so that an outline lying wholly
	// within the tangent length cannot turn them round for ever.
	for (long k = GetPrevIdx(nCorner, nMask, 1); k != nCorner && k >= 0; k = GetPrevIdx(k, nMask, 1))
	{
		if (Dist(GetPoint(k), P) >= t)
			break;
		SetPTType(k, P_TYPE_REFPOINT);
	}
	for (long k = GetNextIdx(nCorner, nMask, 1); k != nCorner; k = GetNextIdx(k, nMask, 1))
	{
		if (Dist(GetPoint(k), P) >= t)
			break;
		SetPTType(k, P_TYPE_REFPOINT);
	}
	AddElement(A, P_TYPE_LINE, nCorner + 1, nullptr, 0.0);
	// The side of the arc follows the turn at this corner, not the winding of the whole outline,
	// so inward and outward corners each get a fitting arc.
	const int k = GetTurnDirection(A, P, B);
	AddElement(B, -k * R, nCorner + 2, nullptr, P_TYPE_ARC);
	Cur().ElementAt(nCorner).SetCornerCut(TRUE);
	return nCorner + 2;
}

// Removes a fold-back. The line of the longer edge at c is carried to the edge beyond the shorter
// one, the vertex there moves to the crossing, and c is dropped. Where the two edges open by more
// than a right angle there is no fold, and the vertex just becomes a line vertex.
long CPlatePieceObject::InsertBreak(long c)
{
	const CDPoint P = GetPoint(c);
	const CDPoint d1 = GetPoint(GetPrevIdx(c, P_MASK_OUTLINE, 1)) - P;
	const CDPoint d2 = GetPoint(GetNextIdx(c, P_MASK_OUTLINE, 1)) - P;
	const BOOL bNextShort = std::hypot(d2.x, d2.y) < std::hypot(d1.x, d1.y);
	const long iT = bNextShort ? c + 2 : c - 2;
	const long iU = bNextShort ? c + 3 : c - 1;
	const long iW = bNextShort ? c - 1 : c + 1;
	const long n = GetObjSize();
	auto inList = [n](long i) { return i >= 0 && i < n; };
	// A fold-back too near either end of the list to have the vertices it
	// needs is treated like an open corner: the vertex becomes a line vertex.
	if (d1.x * d2.x + d1.y * d2.y < 0.0 || !inList(iT) || !inList(iU) || !inList(iW))
	{
		SetPTType(c, (GetPTType(c) & ~P_TYPE_BREAK) | P_TYPE_LINE);
		return c + 1;
	}
	const long iMove = bNextShort ? c + 2 : c - 1;
	const long iChange = bNextShort ? c + 3 : c - 1;
	const CDPoint T = GetPoint(iT), U = GetPoint(iU), W = GetPoint(iW);
	CDPoint I = GetPoint(iMove);
	if (IsPTType(iChange, P_TYPE_LINE))
		GetXySegmentIntersect(P, W, T, U, &I);
	else
	{
		const double h = GetRadius(iChange);
		const CDPoint C = GetArcCenterBySagitta(T, U, h);
		const double r = Dist(C, T);
		CDPoint I1 = I, I2 = I;
		if (GetXySegmentAndCircle(P, W, C, r, &I1, &I2) > 0)
			I = I1;
		const double h2 = GetArcSagitta(bNextShort ? U : T, I, r);
		// The arc now ends or starts elsewhere on the same circle, so its rise is worked out anew;
		// the old sign keeps it bending to the same side.
		Cur().ElementAt(iChange).m_dLength = h > 0.0 ? h2 : -h2;
	}
	SetPoint(iMove, I);
	Cur().RemoveAt(c);
	return c;
}

// Returns the point at dist from vertex c along its previous or next edge, with the rise of the
// remaining arc in z; z is 0 on a straight edge. On an arc, dist is measured along the curve, so 5
// on a radius of 10 is a turn of 0.5 radian.
CVector CPlatePieceObject::GetSetBackPoint(long c, int bPrev, double dist) const
{
	const CDPoint P = GetPoint(c);
	const long iQ = bPrev ? GetPrevIdx(c, P_MASK_OUTLINE, 1) : GetNextIdx(c, P_MASK_OUTLINE, 1);
	// The edge before c is described by c itself, the edge after it by the next outline vertex.
	const long iEnd = bPrev ? c : iQ;
	const CDPoint Q = GetPoint(iQ);
	if (IsPTType(iEnd, P_TYPE_LINE))
	{
		const CDPoint r = P + UnitOf(Q - P) * dist;
		return CVector(r.x, r.y, 0.0);
	}
	const double h = GetRadius(iEnd);
	// The arc is seen from c. Going back along the previous edge reverses its chord, so the rise
	// changes sign to give the same centre.
	const double s = bPrev ? -1.0 : 1.0;
	const CDPoint C = GetArcCenterBySagitta(P, Q, h * s);
	const double R = Dist(P, C);
	double ang = R != 0.0 ? dist / R : 0.0;
	if (h * s > 0.0)
		ang = -ang;
	const CDPoint pt = RotateXyAroundPointByRadian(C, P, ang);
	const double z = GetArcSagitta(Q, pt, R);
	return CVector(pt.x, pt.y, h > 0.0 ? z : -z);
}

void CPlatePieceObject::SetBack(long c, int bPrev, double dist)
{
	const CVector S = GetSetBackPoint(c, bPrev, dist);
	SetPoint(c, CDPoint(S.x, S.y));
	Cur().ElementAt(c).m_dLength = S.z;
}

// Cuts corner c, which may follow an arc, back by dist along both edges
// (set back along the arc where there is one), closing the cut by an arc
// (bArc, a scallop) or a straight line (a chamfer).
long CPlatePieceObject::InsertCornerCutAtArc(long c, double dist, bool bArc)
{
	// Both points are needed before the type and length of c are overwritten, because the set-back
	// along the previous edge depends on them.
	const CVector A = GetSetBackPoint(c, 1, dist);
	const CVector B = GetSetBackPoint(c, 0, dist);
	const int64_t oldBits = GetPTType(c) & P_MASK_OUTLINE;
	SetPTType(c, (GetPTType(c) & ~P_MASK_OUTLINE) | (bArc ? P_TYPE_SCALLOP : P_TYPE_CHAMFER));
	Cur().ElementAt(c).m_dLength = dist;
	// This vertex now ends the incoming edge, so it takes the line or arc type that c had, with
	// the rise of the shortened arc.
	AddElement(CDPoint(A.x, A.y), oldBits, c + 1, nullptr, A.z);
	if (bArc)
		AddElement(CDPoint(B.x, B.y), IsClockWise() ? -dist : dist, c + 2, nullptr, P_TYPE_ARC);
	else
		AddElement(CDPoint(B.x, B.y), P_TYPE_LINE, c + 2, nullptr, 0.0);
	// The outgoing edge now starts at the second cut point, and its rise is kept by the vertex
	// that ends it.
	Cur().ElementAt(GetNextIdx(c + 2, P_MASK_OUTLINE, 1)).m_dLength = B.z;
	Cur().ElementAt(c).SetCornerCut(TRUE);
	return c + 2;
}

long CPlatePieceObject::InsertChamferAtArc(long c, double dist)
{
	return InsertCornerCutAtArc(c, dist, false);
}

long CPlatePieceObject::InsertScallopAtArc(long c, double r)
{
	return InsertCornerCutAtArc(c, r, true);
}

// ---- measures -------------------------------------------------------------------

double CPlatePieceObject::GetLength(long i) const
{
	return GetLength(i, GetObjSize());
}

// Adds the straight distances from vertex i up to vertex n - 1, so i = 2 and n = 5 covers 2-3 and
// 3-4. Arcs count by their chord. The sum stops at the first vertex that does not continue.
double CPlatePieceObject::GetLength(long i, long n) const
{
	n = std::min(n, GetObjSize());
	if (GetObjSize() == 0 || i >= n - 1)
		return 0.0;
	double sum = 0.0;
	for (long k = std::max(i + 1, 1L); k <= n - 1; ++k)
	{
		if (!IsContinue(k))
			break;
		sum += Dist(GetPoint(k), GetPoint(k - 1));
	}
	return sum;
}

namespace
{
// The sum of span(next point, point) over the outline's points from the
// lower of i1 and i2 to the higher, each to the next one of the outline.
template <class F>
double SumSpans(const CPlatePieceObject& o, const CPlatePiecePointArray& src, long i1, long i2, F span)
{
	double sum = 0.0;
	for (long k = std::min(i1, i2); k < std::max(i1, i2); ++k)
	{
		const long nx = o.GetNextIdx(k, 0, 1);
		// The next index comes from the current set, while src may be the set as built with fewer
		// vertices, so both indexes are checked against src.
		if (k < 0 || k >= src.GetSize() || nx >= src.GetSize())
			continue;
		sum += span(src.ElementAt(nx), src.ElementAt(k));
	}
	return sum;
}
}  // namespace

double CPlatePieceObject::GetDistance(long i1, long i2, int bAsBuilt) const
{
	return SumSpans(*this, bAsBuilt ? m_arrPoint[0] : Cur(), i1, i2,
	                [](const auto& b, const auto& a) { return Dist(b.GetPoint(), a.GetPoint()); });
}

// Adds the size of each horizontal step, not the net distance: x values of 0, 10 and 4 give 16.
double CPlatePieceObject::GetDistanceHor(long i1, long i2, int bAsBuilt) const
{
	return SumSpans(*this, bAsBuilt ? m_arrPoint[0] : Cur(), i1, i2,
	                [](const auto& b, const auto& a) { return std::fabs(b.x - a.x); });
}

double CPlatePieceObject::GetLengthOutline() const
{
	if (GetObjSize() == 0)
		return 0.0;
	// The walk starts at the first outline vertex behind vertex 0 and ends on returning to it, so
	// the edge across the end of the list is measured too.
	const long a0 = GetNextIdx(0, P_MASK_OUTLINE, 1);
	CDPoint Q = GetPoint(a0);
	double sum = 0.0;
	long a = a0;
	do
	{
		a = GetNextIdx(a, P_MASK_OUTLINE, 1);
		// The search wraps to vertex 0 whatever its kind: a corner marker
		// there is no position of the outline, and the edge that closes the
		// outline runs from the last outline vertex to the first.
		if (!IsPTType(a, P_MASK_OUTLINE))
			continue;
		const CDPoint Pa = GetPoint(a);
		// An edge counts when the outline vertex it starts from continues; after an end vertex
		// there is a gap.
		const BOOL bDraw = IsContinue(GetPrevIdx(a, P_MASK_OUTLINE, 1));
		// An arc of no rise (a radius entered as 0) is its chord: its
		// centre would be the chord's middle and the sweep a half turn.
		if (IsPTType(a, P_TYPE_LINE) || (IsPTType(a, P_TYPE_ARC) && GetRadius(a) == 0.0))
		{
			if (bDraw)
				sum += Dist(Pa, Q);
		}
		else if (IsPTType(a, P_TYPE_ARC) && bDraw)
		{
			const double h = GetRadius(a);
			const CDPoint C = GetArcCenterBySagitta(Q, Pa, h);
			const double stt = AngleOf(Q - C), end = AngleOf(Pa - C);
			// An arc with a positive rise runs clockwise, so the angle is taken the other way
			// round. From 90 to 0 degrees this gives a sweep of 90 degrees, and on a radius of 10
			// a length of about 15.7.
			const double s = h > 0.0 ? -1.0 : 1.0;
			double sweep = NormalizeAngle((end - stt) * s, TRUE);
			if (sweep >= 2.0 * kPi)
				sweep -= 2.0 * kPi;
			sum += sweep * Dist(Pa, C);
		}
		Q = Pa;
	} while (a != a0);
	return sum;
}

double CPlatePieceObject::GetAreaInfo(CVector& centroid, int bExact, int) const
{
	centroid = CVector();
	if (IsMarkLine())
		return 0.0;
	CVector c0;
	double total = Cur().GetAreaInfo(c0, bExact);
	// Centroids cannot be added directly, so each is weighted by its area and the sum divided at
	// the end. An area of 100 at x = 5 with a child of -20 at x = 2 gives (500 - 40) / 80 = 5.75.
	// Children add their area with the sign it has.
	CVector moment = c0 * total;
	for (const CPlatePieceObject* p : m_arrChild)
	{
		CVector cc;
		const double a = p->GetAreaInfo(cc, bExact, 0);
		total += a;
		moment += cc * a;
	}
	// A total of 0 has no centroid to divide out, so it stays as reset at the top.
	if (total != 0.0)
		centroid = moment / total;
	return total;
}

CDPoint CPlatePieceObject::GetRectSize(CDPoint dir, int bFit) const
{
	CDPointArray pts;
	for (long i = 0; i < GetObjSize(); ++i)
		if (IsPTType(i, P_MASK_DRAWABLE))
			pts.Add(GetPoint(i));
	if (pts.GetSize() == 0)
		return CDPoint(0.0, 0.0);
	return GetXyRectangleOfPoints(pts, TRUE, RECT_SIZE, bFit, dir);
}

// Moves the line through i1 and i2 sideways by dist and returns where its ends then lie on the
// neighbouring edges. The winding and the sign of dist select which neighbours are used.
void CPlatePieceObject::GetOffset(long i1, long i2, CDPoint& q1, CDPoint& q2, double dist) const
{
	const CDPoint P1 = GetPoint(i1), P2 = GetPoint(i2);
	const CDPoint e = UnitOf(P2 - P1);
	long a = 0, b = 0;
	if ((IsClockWise() != 0) != (dist > 0.0))
	{
		a = GetNextIdx(i1, P_MASK_OUTLINE, 1);
		b = GetPrevIdx(i2, P_MASK_OUTLINE, 1);
	}
	else
	{
		a = GetPrevIdx(i1, P_MASK_OUTLINE, 1);
		b = GetNextIdx(i2, P_MASK_OUTLINE, 1);
	}
	const CDPoint w = UnitOf(GetPoint(a) - P1), v = UnitOf(GetPoint(b) - P2);
	// A neighbouring edge parallel to the offset edge has no crossing with
	// the moved line: that end stays where it is.
	const double cw = e.x * w.y - e.y * w.x, cv = e.x * v.y - e.y * v.x;
	// The cross product of two unit vectors is the sine of the angle between them, so dist divided
	// by it is the way along the neighbour. At 30 degrees a distance of 5 takes 10 along that
	// edge.
	q1 = cw != 0.0 ? P1 + w * std::fabs(dist / cw) : P1;
	q2 = cv != 0.0 ? P2 + v * std::fabs(dist / cv) : P2;
}

CDPoint CPlatePieceObject::GetP1P2(long nFace1, long nFace2, double d1, double d2) const
{
	const long iE = GetEndFace(nFace1), iS = GetSttFace(nFace2);
	const long iA = GetPrevIdx(iE, P_MASK_OUTLINE, 1), iB = GetNextIdx(iS, P_MASK_OUTLINE, 1);
	const CDPoint PE = GetPoint(iE), PS = GetPoint(iS), A = GetPoint(iA), B = GetPoint(iB);
	// The corner is the point shared by both faces. If the end of one and the start of the other
	// differ, it is where the last edge of the first meets the first edge of the second.
	CDPoint K = PE;
	if (PE.x != PS.x || PE.y != PS.y)
		GetXySegmentIntersect(A, PE, PS, B, &K);
	return GetXyOffsetCorner(K, A, B, d1, d2);
}

// ---- transforms --------------------------------------------------------------------

void CPlatePieceObject::RotateByPoint(CDPoint p1, CDPoint p2)
{
	const CDPoint d = UnitOf(p2 - p1);
	// Coinciding points give no direction; turning by (0, 0) would put every
	// vertex of the piece and of its children on p1.
	if (d.x == 0.0 && d.y == 0.0)
		return;
	// The mirrored direction undoes the slope from p1 to p2, so that line ends up along the
	// positive x axis. With p1 at the origin, p2 = (3, 4) lands on (5, 0).
	const CDPoint rot(d.x, -d.y);
	for (long i = 0; i < GetObjSize(); ++i)
		SetPoint(i, RotateXyAroundPoint(p1, GetPoint(i), rot));
	for (CPlatePieceObject* p : m_arrChild)
		p->RotateByPoint(p1, p2);
}

void CPlatePieceObject::RotateByFace(long nFace)
{
	RotateByPoint(GetPoint(GetSttFace(nFace)), GetPoint(GetEndFace(nFace)));
}

void CPlatePieceObject::RotateByRectSize()
{
	if (GetObjSize() > 0)
	{
		CDPointArray pts;
		GetPointArray(pts);
		CDPoint dir = GetXyRectangleOfPoints(pts, TRUE, RECT_AXIS, TRUE, CDPoint(0.0, 0.0));
		// An axis can be read in two directions; the one with x not below 0 keeps the turn within
		// a quarter turn either way.
		if (dir.x < 0.0)
			dir = -dir;
		// The holes and marking lines of the plate turn with it, about the
		// same corner and by the same angle; turned each by a rectangle of
		// its own they would leave their places in the plate. Without a
		// direction (a single point) nothing turns.
		const CDPoint o = GetPoint(0);
		RotateByPoint(o, o + dir);
		return;
	}
	// A piece with no outline of its own only groups its children.
	for (CPlatePieceObject* p : m_arrChild)
		p->RotateByRectSize();
}

void CPlatePieceObject::ResizeByHVScale(int bHor, double s)
{
	for (long i = 0; i < GetObjSize(); ++i)
	{
		CPlatePiecePoint& p = Cur().ElementAt(i);
		if (bHor)
			p.x *= s;
		else
			p.y *= s;
	}
	// The factors multiply over repeated calls, so scaling by 2 and then by 0.5 brings the stored
	// scale back to 1.
	if (bHor)
		m_dScaleH *= s;
	else
		m_dScaleV *= s;
	for (CPlatePieceObject* p : m_arrChild)
		p->ResizeByHVScale(bHor, s);
}
