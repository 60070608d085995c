#pragma once
// A girder field splice at a Bx carrying BX_SPLICE: the bolted splice
// dimensions of its base plus the kind (bolted "SP" or field-welded "FW")
// and its type number.
//
// Archive: the splice base, then int type number and int bolted flag.

#include "VelmoData/girder/PlateSpliceBase.h"

class CMatrixPoint;
class CPlatePieceObject;

class CPlateSplice : public CPlateSpliceBase
{
public:
	static constexpr DWORD kLinkType = 4;

	CPlateSplice();
	~CPlateSplice() override;
	CPlateSplice(const CPlateSplice&) = delete;
	CPlateSplice& operator=(const CPlateSplice& obj);
	CPlateBxObject& operator=(const CPlateBxObject& obj) override;
	// The data of another splice; this splice keeps its girder and Bx.
	CPlateSplice& operator<<=(const CPlateSplice& obj);
	bool operator==(const CPlateSplice& obj) const;
	bool operator!=(const CPlateSplice& obj) const { return !(*this == obj); }

	void Serialize(CArchive& ar) override;
	DWORD GetLinkType() override { return kLinkType; }
	// A field splice shares its mark with no other splice.
	BOOL IsSameByMarkAssem(const CPlateBxObject* pObj, long, long, long) const override { return pObj == this; }
	BOOL IsSameByMarkSection(const CPlateBxObject* pObj) const override { return pObj == this; }

	long GetenTypeNum() const { return enTypeNum; }
	// A new number marks the splice changed, like every splice value.
	void SetenTypeNum(long n)
	{
		if (n == enTypeNum)
			return;
		enTypeNum = n;
		MarkChanged();
	}
	// Radius of the hole drawn for the bolt, half of a hole 2.5 mm wider
	// than the bolt (3 mm from M27): "M22" gives 12.25, "M20" 11.25.
	double GetBoltSize() const;
	// "SP<n>" for the n-th bolted splice of the girder, "FW<n>" for the n-th
	// welded one (from 1); empty when the splice is not on its girder.
	CString GetMarkstring() const;

	// Flange splice plates in plate coordinates (x along the girder from the
	// joint, y across the flange from 0 to -W); bodies in PlateSplicePlates.cpp.
	void CreatePlatePieceObj(CPlatePieceObject* pPiece, int bHole, int bLine, long nSide, int nWebOpt, long nHalf);
	void CreatePlatePieceObjUpperUpperSplice(CPlatePieceObject* pPiece, long nSide, long nHalf);
	void CreatePlatePieceObjUpperLowerSplice(CPlatePieceObject* pPiece, long nSide, long nHalf);
	void CreatePlatePieceObjLowerLowerSplice(CPlatePieceObject* pPiece, long nSide, long nHalf);
	void CreatePlatePieceObjLowerUpperSplice(CPlatePieceObject* pPiece, long nSide, long nHalf);
	void CreatePlatePieceBoltObjUpperUpperSplice(CPlatePieceObject* pPiece, int bHole, int bLine, long nSide, long nHalf);
	void CreatePlatePieceBoltObjUpperLowerSplice(CPlatePieceObject* pPiece, int bHole, int bLine, long nSide, long nHalf);
	void CreatePlatePieceBoltObjLowerUpperSplice(CPlatePieceObject* pPiece, int bHole, int bLine, long nSide, long nHalf);
	void CreatePlatePieceBoltObjLowerLowerSplice(CPlatePieceObject* pPiece, int bHole, int bLine, long nSide, long nHalf);
	// The bolts of one flange splice plate, laid out on its flange's inner plate.
	void AddFlangeSpliceBolts(CPlatePieceObject* p, BOOL bUpper, long nMark, int bHole, int bLine, long nSide, long nHalf);
	// The smaller flange width just before and after the joint.
	double GetSpliceFlangeWidth(BOOL bUpper) const;

	// Web splice plates in elevation (x along the girder from the joint, y
	// down from the top edge of the web) and in plan, the web filler, and
	// the web bolts; bodies in PlateSpliceWebPlates.cpp.
	void CreatePlatePieceObjWebMOSP(CPlatePieceObject* pPiece, int nWebOpt, long nHalf);
	void CreatePlatePieceObjWebSHSP(CPlatePieceObject* pPiece, int nWebOpt, long nHalf);
	void CreatePlatePieceObjWebMOSHSP(CPlatePieceObject* pPiece, int nWebOpt, long nHalf);
	void CreatePlatePieceObjWebPlan(CPlatePieceObject* pPiece, long nSide, long nHalf);
	void CreatePlatePieceObjWebPlanFiller(CPlatePieceObject* pPiece, long nSide, long nHalf);
	void CreatePlatePieceBoltObjWebMOSP(CPlatePieceObject* pPiece, int bHole, int bLine, int nWebOpt, long nHalf);
	void CreatePlatePieceBoltObjWebSHSP(CPlatePieceObject* pPiece, int bHole, int bLine, int nWebOpt, long nHalf);
	void CreatePlatePieceBoltObjWebMOSHSP(CPlatePieceObject* pPiece, int bHole, int bLine, int nWebOpt, long nHalf);

	// Web bolt-hole layouts, one matrix row per bolt row; bodies in
	// PlateSpliceHoles.cpp.
	void GetXyMatrix(CMatrixPoint& mat, long nMark, long nOpt1, long nOpt2);
	void GetXyMatrixWebMoment(CMatrixPoint& mat, long nLower, long nOpt2);
	void GetXyMatrixWebShear(CMatrixPoint& mat, long nLower, long nOpt2);
	void GetXyMatrixFlangeUpper(CMatrixPoint&, long, long) {}
	void GetXyMatrixFlangeLower(CMatrixPoint&, long, long) {}
	// Slope (rise per run) of the upper or lower web edge at the splice.
	double GetWebSpliceSlope(BOOL bUpper) const;
	// Web depth at the joint, less the flange thickness steps the design
	// height base leaves out.
	double GetWebSpliceDepth() const;

	// Names the detail step uses for values kept under other names here:
	//   bolted flag          m_bSpliceBolt     IsSPType / SetSPType
	//   bolt size            ZzsBoltSize       GetStrBoltSize / SetStrBoltSize
	//   web splice type      m_nWebType        GetWebSpliceType / SetWebSpliceType
	BOOL IsSPType() const { return m_bSpliceBolt != 0; }
	void SetSPType(BOOL b) { m_bSpliceBolt = b ? 1 : 0; }
	CString GetStrBoltSize() const { return GetZzsBoltSize(); }
	void SetStrBoltSize(const CString& s) { SetZzsBoltSize(s); }
	long GetWebSpliceType() const { return GetWebType(); }
	void SetWebSpliceType(long n) { SetWebType(n); }
	// The distance from the last bolt line of the moment plate to the first
	// bolt line of the shear plate, worked out each time the detail step
	// stores the splice; copied with the splice's data, never archived.
	double GetMomentShearGap() const { return m_dMomentShearGap; }
	void SetMomentShearGap(double d) { m_dMomentShearGap = d; }

	long enTypeNum;
	long m_bSpliceBolt;
	double m_dMomentShearGap = 0.0;
	long m_nWork;
	// The Bx this splice was last reached from (CPlateBasicIndex::GetSplice);
	// not owned, not copied, not stored.
	CPlateBasicIndex* m_pBx;
};
