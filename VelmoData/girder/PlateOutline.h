/*
 * Keeps a plate outline as an ordered ring of typed vertices, with index pairs marking its faces,
 * and offers the calls that build, reshape, measure and draw it. One bit of the flag word picks
 * the vertex list and both face-bound lists together, so flipping it redirects the vertex and face
 * calls to the other data set. Faces refer to vertices by position, so an insertion or removal has
 * to move the bounds behind it too. Drawing the outline or a face reads the current set, then
 * passes on to the child pieces, which hold their own flags and outlines.
 */
#pragma once
// The plane outline of one steel plate (splice plate, filler, gusset,
// stiffener, flange or web strip, lug ...).  Members build a piece vertex
// by vertex, mark corners by vertex kind, and the piece regenerates the
// marked corners (scallops, chamfers, fillets, set-backs, fold-backs),
// measures, turns and draws itself.  Two data sets: set 0 keeps the
// outline as built, set 1 the regenerated one; every vertex, face and flag
// operation works on the current set.  Nothing of a piece is archived.

#include "VelmoData/girder/PlateOutlinePoint.h"

#include <cstdint>
#include <vector>

class CDavaro;
class CDelvoOptionStd;
class CDPointArray;
class CPlateGirderApp;
class CPlatePieceData;
class CVectorArray;

// Vertex indices are positions, not identities: an insertion or removal ahead of a vertex changes
// its index, so fetch indices again after reshaping. A CPlatePiecePoint pointer survives
// insertions, because the list stores each vertex as its own heap object, but it dies with the
// removal of that vertex.
class CPlatePieceObject : public CObject
{
public:
	// Independent bits of m_nFlags, in a fixed unsigned type so that ~bit in SetFlag() clears one
	// bit and keeps the other 31.
	enum : uint32_t
	{
		kHaveArc = 0x4,
		k2Dim = 0x10,
		kFold = 0x20,
		kOpeUnit = 0x40,
		kMarkLine = 0x80,
		kLeftThick = 0x100,
		// Selects the data set. The bit itself is worth 512, so GetUseConvData() turns it into 0
		// or 1 before it serves as an array index.
		kUseConvData = 0x200,
		k3D = 0x400,
		// 0x11A is 0x100 + 0x10 + 0x8 + 0x2: kLeftThick and k2Dim are on, along with two bits that
		// have no name here. kUseConvData is off, so this value selects set 0.
		kDefaultFlags = 0x11A
	};

	CPlatePieceObject(CPlateGirderApp* pGirder, long nMarkBuje, CPlatePieceData* pData = nullptr, long nOption1 = 0,
	                  long nOption2 = 0, int bUser = 1);
	~CPlatePieceObject() override;
	// A piece cannot be passed or returned by value. To duplicate one, construct it with its own
	// girder and mark, then assign the outline.
	CPlatePieceObject(const CPlatePieceObject&) = delete;
	// Deep copy of the outlines and faces; name, scales, girder, piece data,
	// children and iterator stay those of this piece.
	CPlatePieceObject& operator=(const CPlatePieceObject& src);

	// ---- vertices (current data set) ---------------------------------------
	CPlatePiecePoint* AddElement(const CDPoint& pt, int64_t nType, long idx = -1, CPlateBasicIndex* pBx = nullptr,
	                             double dLen = 0.0);
	// Arc vertex given by its radius: the rise over the chord from the
	// previous drawable vertex, negative for a radius <= 0.
	CPlatePiecePoint* AddElement(const CDPoint& pt, double dRadius, long idx, CPlateBasicIndex* pBx, int64_t nType);
	// Arc by centre, radius and angles in degrees.
	void AddElement(const CDPoint& centre, double dRadius, double dAngleStt, double dAngleSweep, long idx,
	                CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2);
	CPlatePiecePoint* AddCircle(const CDPoint& centre, double dRadius, CPlateBasicIndex* pBx = nullptr);
	CPlatePiecePoint* InsertElement(long idx, const CDPoint& pt, int64_t nType, CPlateBasicIndex* pBx, int bBefore);
	CPlatePiecePoint* InsertElementOnFace(long nFace, long nOffset, const CDPoint& pt, int64_t nType,
	                                      CPlateBasicIndex* pBx, int bFromStart);
	void RemoveElement(long idx);
	void SetEnd();
	void SetEnd(const CDPoint& pt, int64_t nType, CPlateBasicIndex* pBx, double dLen);
	void SetPoint(long idx, const CDPoint& pt);

	// ---- faces ---------------------------------------------------------------
	void SetFace(long idx, int bStart, long nOffset = 0);
	void SetFaceRange(long nStt, long nEnd);
	// Overwrites an existing bound without a range check, so nFace must already have an entry in
	// the current set.
	void SetSttFace(long nFace, long idx) { SttFaces()[nFace] = idx; }
	void SetEndFace(long nFace, long idx) { EndFaces()[nFace] = idx; }
	// Start and end bounds live in separate lists matched by position. Add one of each per face:
	// the face drawing refuses a face number that either list does not reach.
	void AddSttFace(long idx) { SttFaces().push_back(idx); }
	void AddEndFace(long idx) { EndFaces().push_back(idx); }
	long GetSttFace(long nFace) const { return SttFaces()[nFace]; }
	// An end of 0 means that the face runs up to the last vertex and closes on vertex 0. With 4
	// vertices, the bounds 3 and 0 describe the closing edge from vertex 3 to vertex 0.
	long GetEndFace(long nFace) const { return EndFaces()[nFace]; }
	CDPoint GetSttFacePoint(long nFace) const { return GetPoint(GetSttFace(nFace)); }
	CDPoint GetEndFacePoint(long nFace) const { return GetPoint(GetEndFace(nFace)); }
	long GetFaceNum() const { return m_nFaceNum; }
	// Stores the number only. The bound lists keep their length, and the drawing code goes by
	// those lists.
	void SetFaceNum(long n) { m_nFaceNum = n; }
	long GetFace(long idx, int bIncludeEnd) const;
	long GetMatchIndex(long nFace, long idx, int bIncludeEnd) const;
	long GetMatchIndexByBx(long idx) const;

	// ---- queries -------------------------------------------------------------
	CDPoint GetPoint(long idx) const { return Cur().ElementAt(idx).GetPoint(); }
	CPlatePiecePoint* GetPointObj(long idx) const { return Cur().GetPtr(idx); }
	// This and GetLastPointObj() answer null for an empty outline; GetPointObj() hands its index
	// straight to the list.
	CPlatePiecePoint* GetFirstPointObj() const { return Cur().GetSize() ? Cur().GetPtr(0) : nullptr; }
	CPlatePiecePoint* GetLastPointObj() const { return Cur().GetSize() ? Cur().GetPtr(Cur().GetUpperBound()) : nullptr; }
	long GetObjSize() const { return Cur().GetSize(); }
	long GetUpperBound() const { return Cur().GetUpperBound(); }
	int64_t GetPTType(long idx) const { return Cur().ElementAt(idx).m_nType; }
	void SetPTType(long idx, int64_t n) { Cur().ElementAt(idx).m_nType = n; }
	// Adds bits to those already there, while SetPTType() replaces them all. A vertex can so be of
	// several kinds at once, and IsPTType() is true as soon as one bit of the mask matches.
	void AddType(long idx, int64_t n) { Cur().ElementAt(idx).m_nType |= n; }
	BOOL IsPTType(long idx, int64_t nMask) const { return (GetPTType(idx) & nMask) != 0; }
	// The meaning follows the vertex kind: for a circle it is the radius, for an arc the signed
	// rise of the arc over its chord. An arc over a chord of 10 with the value 2 therefore has its
	// middle 2 away from the chord, not a radius of 2.
	double GetRadius(long idx) const { return Cur().ElementAt(idx).m_dLength; }
	int IsContinue(long idx) const { return Cur().ElementAt(idx).m_bContinue; }
	void SetBx(long idx, CPlateBasicIndex* pBx) { Cur().ElementAt(idx).m_pBx = pBx; }
	CPlateBasicIndex* GetBx(long idx) const;
	// The pointer stays tied to the set that was current at the call, even after ToggleConv().
	// Vertices inserted or removed through it leave the face bounds where they were.
	CPlatePiecePointArray* GetPiecePointArray() { return &Cur(); }
	const CPlatePiecePointArray* GetPiecePointArray() const { return &Cur(); }
	void GetPointArray(CDPointArray& out) const;
	long GetVertexSu(int64_t nMask) const;
	long GetObjSizeByPType(int64_t nMask) const;

	// ---- neighbours ----------------------------------------------------------
	long GetPrevIdx(long idx, int64_t nMask, long nth = 1) const;
	// The drawing walks count on this going past the last vertex to the first again; they end when
	// they meet their starting index.
	long GetNextIdx(long idx, int64_t nMask, long nth = 1) const;
	long GetPrevIdxOnBx(long idx, int64_t nMask, uint64_t bxFlag, long nth = 1) const;
	long GetNextIdxOnBx(long idx, int64_t nMask, uint64_t bxFlag, long nth = 1) const;

	// ---- iterator ------------------------------------------------------------
	long GetPFirst(int64_t nMask, long nStt, long nEnd);
	long GetPLast(int64_t nMask, long nStt, long nEnd);
	long GetPNext(long n = 1);
	long GetPFixNext() const;
	long GetPFixPrev() const;

	// ---- children and attributes ---------------------------------------------
	CPlatePieceObject* GetChild(long i) const { return m_arrChild[i]; }
	long GetChildCount() const { return static_cast<long>(m_arrChild.size()); }
	BOOL HasChild() const { return !m_arrChild.empty(); }
	void AddChildObj(CPlatePieceObject* pChild);
	void SetParentObj(CPlatePieceObject* pParent);
	CPlatePieceObject* GetParent() const { return m_pParent; }
	BOOL IsTopPiece() const { return m_pParent == nullptr; }
	CPlateGirderApp* GetGirder() const { return m_pGirder; }
	CPlatePieceData* GetPieceData() const { return m_pPieceData; }
	long GetLayer() const { return m_nLayer; }
	void SetLayer(long n) { m_nLayer = n; }
	long GetLineColor() const { return m_nLineColor; }
	void SetLineColor(long n) { m_nLineColor = n; }
	long GetMarkBuje() const { return m_nMarkBuje; }
	long GetOption1() const { return m_nOption1; }
	long GetOption2() const { return m_nOption2; }
	// The sixth constructor argument; the cross-member generators read it
	// as the mirror flag of a half plate.
	int GetUser() const { return m_bUser; }
	// Reads the same field as GetUser(). The constructor's default for that argument is 1, not 0.
	int IsMirror() const { return m_bUser; }
	int GetIgnoreAngle() const { return m_bIgnoreAngle; }
	void SetIgnoreAngle(int b) { m_bIgnoreAngle = b; }
	double GetScaleH() const { return m_dScaleH; }
	double GetScaleV() const { return m_dScaleV; }

	BOOL HaveArc() const { return (m_nFlags & kHaveArc) != 0; }
	BOOL Is2Dim() const { return (m_nFlags & k2Dim) != 0; }
	BOOL IsFold() const { return (m_nFlags & kFold) != 0; }
	BOOL HasOpeUnit() const { return (m_nFlags & kOpeUnit) != 0; }
	void SetMarkLine(BOOL b) { SetFlag(kMarkLine, b); }
	BOOL IsMarkLine() const { return (m_nFlags & kMarkLine) != 0; }
	void SetLeftThick(BOOL b) { SetFlag(kLeftThick, b); }
	BOOL IsLeft() const { return (m_nFlags & kLeftThick) != 0; }
	void SetUseConvData(BOOL b) { SetFlag(kUseConvData, b); }
	BOOL IsUseConvData() const { return (m_nFlags & kUseConvData) != 0; }
	int GetUseConvData() const { return IsUseConvData() ? 1 : 0; }
	// Two calls restore the first state. Whoever switches sets for a short while must switch back,
	// or later vertex and face calls go to the wrong outline.
	void ToggleConv() { m_nFlags ^= kUseConvData; }
	void Set3D(BOOL b) { SetFlag(k3D, b); }
	BOOL Is3D() const { return (m_nFlags & k3D) != 0; }

	// This flag and the next two belong to the vertex list, so each data set has its own. A list
	// that is not solid reports its area with the opposite sign, which lets an opening be
	// subtracted by plain addition.
	void SetSolid(BOOL b) { Cur().SetSolid(b); }
	BOOL IsSolid() const { return Cur().IsSolid(); }
	// A list so marked gives no polygon points for its circles when it is turned into a vector
	// array.
	void SetBoltHole(BOOL b) { Cur().SetBoltHole(b); }
	BOOL IsBoltHole() const { return Cur().IsBoltHole(); }
	// Declares the running sense and does not reorder vertices. The hatch takes its side from it;
	// the exact area uses it only when the outline's own turning sum is zero.
	void SetClockWise(BOOL b) { Cur().SetClockWise(b); }
	BOOL IsClockWise() const { return Cur().IsClockWise(); }

	// ---- building helpers ----------------------------------------------------
	void SetBxRange(CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2);
	void SetWebBx(uint64_t bxFlag);
	void SetApplyVectorArray(CVectorArray* pVec);
	void SetVerifyFlange();
	void SetApplyDPointArray(CDPointArray*) {}
	void SetFlangeBx(int) {}

	// ---- corner treatments ---------------------------------------------------
	void RegenVertex();
	void RegenVertexEx(double dScallopR, double dChamfer, double dSetBack);
	long InsertScallop(long c);
	long InsertChamfer(long c);
	long InsertFillet(long c, int64_t nMask);
	long InsertFilletAt(long nPrev, long nCorner, long nNext, int64_t nMask);
	long InsertBreak(long c);
	long InsertSpliceScallopC(long c) { return c; }
	long InsertSpliceScallopT(long c) { return c; }
	CVector GetSetBackPoint(long c, int bPrev, double dist) const;
	void SetBack(long c, int bPrev, double dist);
	long InsertChamferAtArc(long c, double dist);
	long InsertScallopAtArc(long c, double r);

	// ---- measures ------------------------------------------------------------
	double GetLength(long i) const;
	double GetLength(long i, long n) const;
	double GetDistance(long i1, long i2, int bAsBuilt) const;
	double GetDistanceHor(long i1, long i2, int bAsBuilt) const;
	double GetLengthOutline() const;
	double GetAreaInfo(CVector& centroid, int bExact, int bChild = 0) const;
	CDPoint GetRectSize(CDPoint dir, int bFit) const;
	void GetOffset(long i1, long i2, CDPoint& q1, CDPoint& q2, double dist) const;
	CDPoint GetP1P2(long nFace1, long nFace2, double d1, double d2) const;

	// ---- transforms ----------------------------------------------------------
	void RotateByPoint(CDPoint p1, CDPoint p2);
	void RotateByFace(long nFace);
	void RotateByRectSize();
	void ResizeByHVScale(int bHor, double s);

	// ---- drawing -------------------------------------------------------------
	void DrawPieceOutline(CDavaro* pDom, CDelvoOptionStd* pOpt, int nCircle = 0);
	void DrawPieceFace(CDavaro* pDom, long nFace, CDelvoOptionStd* pOpt);
	void DrawPieceSectionMark(CDavaro* pDom, long nFace, CDelvoOptionStd* pOpt);
	void DrawChamferCenterLine(CDavaro* pDom, long idx, double dRatio);
	void DrawBujeMark(CDavaro* pDom, CDPoint pos, long nMark);
	void DrawObliqueLine(CDavaro* pDom, long nFace, int bText, long nStt, long nEnd);

	// ---- strip resizing by fabrication allowances ----------------------------
	double GetFlangeLMove(long, long, int) const { return 0.0; }
	double GetFlangeHMove(long, int) const { return 0.0; }
	double GetWebLMove(long i1, long i2, int nSide, int bUpper);
	void InsertWebAddSize(long i, double a, double b, int bBackward);
	void ResizeWeb(int nSide);
	void InsertFlangeAddSize(long i, double a, double b, int bBackward);
	void ResizeFlange(int nSide);

	long m_nMarkBuje;
	long m_nOption1;
	long m_nOption2;
	int m_bUser;
	CString m_szName;

private:
	// Resolved anew on each call. A reference kept across a change of kUseConvData still points to
	// the former set.
	CPlatePiecePointArray& Cur() { return m_arrPoint[GetUseConvData()]; }
	const CPlatePiecePointArray& Cur() const { return m_arrPoint[GetUseConvData()]; }
	std::vector<long>& SttFaces() { return m_arrSttFace[GetUseConvData()]; }
	const std::vector<long>& SttFaces() const { return m_arrSttFace[GetUseConvData()]; }
	std::vector<long>& EndFaces() { return m_arrEndFace[GetUseConvData()]; }
	const std::vector<long>& EndFaces() const { return m_arrEndFace[GetUseConvData()]; }
	void SetFlag(uint32_t bit, BOOL b)
	{
		if (b)
			m_nFlags |= bit;
		else
			m_nFlags &= ~bit;
	}
	CPlatePiecePoint* Add(const CPlatePiecePoint& p);
	CPlatePiecePoint* InsertAt(long idx, const CPlatePiecePoint& p);
	// Every face bound >= idx moves by delta.
	void ShiftFaces(long idx, long delta);
	void CopySetToConv();
	long IterStep(long from, int bForward) const;
	long IterBegin(int64_t nMask, long nStt, long nEnd, int bForward);
	long InsertCornerCut(long c, bool bArc);
	long InsertCornerCutAtArc(long c, double dist, bool bArc);
	void AdjustMarkLen(CDavaro* pDom, double dLen, double dRef) const;

	double m_dScaleH;
	double m_dScaleV;
	CPlateGirderApp* m_pGirder;
	CPlatePieceData* m_pPieceData;
	// -1 means no layer: drawing then leaves the current pen environment as it is.
	long m_nLayer;
	long m_nLineColor;
	long m_nFaceNum;
	uint32_t m_nFlags;
	CPlateBasicIndex* m_pBxStt;
	CPlateBasicIndex* m_pBxEnd;
	CPlatePieceObject* m_pParent;
	std::vector<CPlatePieceObject*> m_arrChild;
	// Indexed by data set, then by face. The numbers are positions in m_arrPoint of the same set
	// and mean nothing in the other one.
	std::vector<long> m_arrSttFace[2];
	std::vector<long> m_arrEndFace[2];
	// Each list owns its vertices: it allocates a copy of what is added and deletes it on removal
	// or destruction.
	CPlatePiecePointArray m_arrPoint[2];
	// There is one iterator state per piece, so a second walk started on the same piece takes over
	// the position of the first. Nested loops need their own indices.
	int64_t m_nIterMask;
	long m_nIterCur;
	long m_nIterStt;
	long m_nIterEnd;
	int m_bIterForward;
	int m_bIgnoreAngle;
};
