#pragma once
// One vertex of a plate piece outline and the owning list of vertices.
// A vertex carries its kind (P-type bits below), the Bx it belongs to and
// one number whose meaning depends on the kind: scallop, fillet or circle
// radius, chamfer size, or the signed rise of an arc over the chord from
// the previous outline vertex (mm).

#include <DavaroGeo/Vector.h>

#include <cstdint>
#include <vector>

class CPlateBasicIndex;
class CVectorArray;

// Vertex kinds; a vertex may carry several bits.
constexpr int64_t P_TYPE_LINE = 0x1;
constexpr int64_t P_TYPE_ARC = 0x2;
constexpr int64_t P_TYPE_ARC_MARK = 0x4;
constexpr int64_t P_TYPE_SCALLOP = 0x8;
constexpr int64_t P_TYPE_CHAMFER = 0x10;
constexpr int64_t P_TYPE_SETBACK_NEXT = 0x20;
constexpr int64_t P_TYPE_SETBACK_PREV = 0x40;
constexpr int64_t P_TYPE_CIRCLE = 0x80;
constexpr int64_t P_TYPE_REFPOINT = 0x100;
constexpr int64_t P_TYPE_SECTIONMARK = 0x200;
constexpr int64_t P_TYPE_FILLET = 0x400;
constexpr int64_t P_TYPE_PIECELINE_EX = 0x800;
constexpr int64_t P_TYPE_BREAK = 0x1000;
constexpr int64_t P_TYPE_MOVE = 0x2000;

// Masks of vertex kinds.
constexpr int64_t P_MASK_OUTLINE = 0x3;   // line or arc
constexpr int64_t P_MASK_DRAWABLE = 0x83; // line, arc or circle
constexpr int64_t P_MASK_CORNER = 0x18;   // scallop or chamfer
constexpr int64_t P_MASK_SETBACK = 0x60;
constexpr int64_t P_MASK_MARKER = 0x78; // scallop, chamfer or set-back
constexpr int64_t P_MASK_CUT = 0x418;   // scallop, chamfer or fillet

class CPlatePiecePoint : public CVector
{
public:
	CPlatePiecePoint();
	CPlatePiecePoint(const CDPoint& pt, CPlateBasicIndex* pBx, int bContinue);
	CPlatePiecePoint(const CDPoint& pt, int64_t nType, CPlateBasicIndex* pBx, double dLength, int bContinue);
	CPlatePiecePoint(const CPlatePiecePoint& src);
	~CPlatePiecePoint() override;

	// Every field.
	CPlatePiecePoint& operator=(const CPlatePiecePoint& src);
	// x, y and z only: the kind, Bx, length and continue flag stay.
	CPlatePiecePoint& operator=(const CVector& v);
	// The plain vector of a vertex is its CVector base (x, y, z).

	CDPoint GetPoint() const { return CDPoint(x, y); }
	void SetPoint(const CDPoint& p)
	{
		x = p.x;
		y = p.y;
	}
	int64_t GetType() const { return m_nType; }
	void SetType(int64_t n) { m_nType = n; }
	void AddType(int64_t n) { m_nType |= n; }
	CPlateBasicIndex* GetBx() const { return m_pBx; }
	void SetBx(CPlateBasicIndex* pBx) { m_pBx = pBx; }
	double GetLength() const { return m_dLength; }
	void SetLength(double d) { m_dLength = d; }
	int IsContinue() const { return m_bContinue; }
	void SetEnd() { m_bContinue = 0; }
	void SetContinue(int b) { m_bContinue = b; }
	// A corner whose cut (scallop, chamfer or fillet) has already been put
	// into the list: its marker keeps its kind for the dimensions, but no
	// regeneration cuts it a second time.
	int IsCornerCut() const { return m_bCornerCut; }
	void SetCornerCut(int b) { m_bCornerCut = b; }

	CPlateBasicIndex* m_pBx;
	int64_t m_nType;
	double m_dLength;
	int m_bContinue;
	int m_bCornerCut;
};

// Owning list of vertices with the outline's flag word and plane normal.
class CPlatePiecePointArray
{
public:
	enum : uint32_t
	{
		kSolid = 0x2,
		kClockWise = 0x8,
		kBoltHole = 0x800
	};

	CPlatePiecePointArray();
	CPlatePiecePointArray(const CPlatePiecePointArray& src);
	~CPlatePiecePointArray();
	CPlatePiecePointArray& operator=(const CPlatePiecePointArray& src);
	CPlatePiecePointArray& operator=(const CVectorArray& v)
	{
		SetVectorArray(v);
		return *this;
	}

	long GetSize() const { return static_cast<long>(m_arr.size()); }
	long GetUpperBound() const { return GetSize() - 1; }
	CPlatePiecePoint GetAt(long i) const { return *m_arr[i]; }
	CPlatePiecePoint& ElementAt(long i) { return *m_arr[i]; }
	const CPlatePiecePoint& ElementAt(long i) const { return *m_arr[i]; }
	CPlatePiecePoint* GetPtr(long i) const { return m_arr[i]; }
	CPlatePiecePoint* Add(const CPlatePiecePoint& p);
	CPlatePiecePoint* InsertAt(long i, const CPlatePiecePoint& p);
	void RemoveAt(long i);
	void RemoveAll();
	// New points are default vertices; surplus points are deleted from the end.
	void SetSize(long n);

	void SetSolid(int b) { SetFlag(kSolid, b); }
	int IsSolid() const { return (m_nFlags & kSolid) != 0; }
	void SetClockWise(int b) { SetFlag(kClockWise, b); }
	int IsClockWise() const { return (m_nFlags & kClockWise) != 0; }
	void SetBoltHole(int b) { SetFlag(kBoltHole, b); }
	int IsBoltHole() const { return (m_nFlags & kBoltHole) != 0; }

	// Count, then x, y, z of every point; reading sets the coordinates only.
	// A stored count that cannot fit in the rest of the archive is refused.
	void Serialize(CArchive& ar);

	// Signed area (negative for a hole) and centroid; bExact measures arcs
	// as circular segments, otherwise by their chords.
	double GetAreaInfo(CVector& centroid, int bExact) const;

	void SetVectorArray(const CVectorArray& v);
	// The vertices of the kinds in nMask as a polyline, arcs broken into
	// chords; circles as polygons when no vertex matched.
	void GetVectorArray(CVectorArray& out, int64_t nMask) const;
	void RotateAsAxis(const CVector& org, const CVector& axis, const CDPoint& angle);
	void Move(const CVector& v);
	void Transform(const CVector& org1, const CVector& org2, const CVector& nrmA, const CVector& nrmB,
	               const CVector& dirA, const CVector& dirB);
	void TransformForHori(const CVector& org1, const CVector& org2, const CDPoint& dir);
	void TransformForVert(const CVector& org1, const CVector& org2, const CDPoint& dir);

	uint32_t m_nFlags;
	CVector m_vNormal;

private:
	void SetFlag(uint32_t bit, int b)
	{
		if (b)
			m_nFlags |= bit;
		else
			m_nFlags &= ~bit;
	}
	std::vector<CPlatePiecePoint*> m_arr;
};
