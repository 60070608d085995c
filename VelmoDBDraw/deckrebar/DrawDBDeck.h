#pragma once
// The common helper of the deck rebar drawers: a drawer builds one on its
// stack with the data root for one drawing task.  It owns a symbol drawing
// holding the blocks of the CAD symbol library (the caller fills it through
// GetQzCadSymbolDom) and inserts named symbols into a target drawing, as
// block references or, for a symbol with an attribute-free variant
// name + "-NOATTR" while blocks are not forced, drawn in place.

#include <Davaro/Davaro.h>
#include <DavaroGeo/DRect.h>
#include <QzBaseConc/PlaceRebarByBlock.h>
#include <QzBaseConc/RebarInfoCycle.h>
#include <QzBaseConc/RebarJoint.h>
#include <QzBaseConc/TwinVectorArray.h>

class CDataManage;
class CDelvoOptionStd;
class CObInsert;

class CDrawDBDeck
{
public:
	explicit CDrawDBDeck(CDataManage* pDataManage);
	virtual ~CDrawDBDeck();
	CDrawDBDeck(const CDrawDBDeck& src) = default;
	CDrawDBDeck& operator=(const CDrawDBDeck& src) = default;

	// The symbol drawing, empty after construction.
	CDavaro* GetQzCadSymbolDom() { return &m_SymbolDom; }
	BOOL IsUseQzCadBlock() const { return m_bUseQzCadBlock; }
	void SetUseQzCadBlock(BOOL bUse) { m_bUseQzCadBlock = bUse; }

	// Places the symbol at the point: with the use-block flag off, the flag
	// bForceBlock 0 and a block name + "-NOATTR" in the symbol drawing, that
	// block's entities are drawn into the drawing, scaled and moved to the
	// point (the rotation does not apply), and null is returned.  Otherwise
	// a block insert of the symbol (scale on all three axes, rotation in
	// degrees) is added to the drawing and returned, with the attributes of
	// the symbol drawing's template insert; null, with nothing added, when
	// the symbol drawing holds no block of that name.
	CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, CDPoint pt, double dScale, double dRotation,
	                            BOOL bForceBlock);
	// Always a block insert: the point form with the force flag set.
	CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, double x, double y, double dScale,
	                            double dRotation)
	{
		return InsertQzCadBlock(pDom, sName, CDPoint(x, y), dScale, dRotation, TRUE);
	}

	// ---- automatic dimension rows, rebar cycles and joints, outlines ---------
	// (bodies in DrawDBDeckAutoDim.cpp, DrawDBDeckCycle.cpp and
	// DrawDBDeckOutline.cpp)
	typedef CTypedPtrArray<CPtrArray, CRebarInfoCycle*> CRebarInfoCycleArray;
	typedef CArray<CRebarJoint, CRebarJoint&> CRebarJointArray;

	// The vertical cutting line of the cycle and joint drawings: x = 0.
	double GetStaCuttingOrg() const { return 0.0; }
	BOOL IsDimByAngleLen() const { return FALSE; }

	// One automatic row through CQzBaseDrawStd::AutoDimCont (texts "0" write
	// the number, "" nothing; the arrays are edited in place).
	void AutoDimCont(CDavaro* pDom, CDPoint xyStt, CDoubleArray& dArrDist, CStringArray& sArrUpper,
	                 CStringArray& sArrLower, long nDan, CString sDir, double dTextWidth, BOOL bTotal, BOOL bMerge,
	                 BOOL bSameSign, BOOL bOverSingle);
	// The point form: distances between consecutive points (straight lengths
	// with bAligned, the row then turned along the first-to-last vector);
	// texts are per point.  Fewer than two points draw nothing.
	void AutoDimCont(CDavaro* pDom, CDPoint xyStt, CDPointArray& xyArr, CStringArray& sArrUpper,
	                 CStringArray& sArrLower, long nDan, CString sDir, double dTextWidth, BOOL bTotal, BOOL bMerge,
	                 BOOL bSameSign, BOOL bOverSingle, BOOL bAligned, BOOL bNumberLower, BOOL bStartAtExtreme);
	// Without bApply the lower texts are emptied; with it a lower text of
	// more than two characters loses its first and last character and
	// becomes "0" when the rest equals the upper text.
	void ModifyInfoAutoDimConc(CStringArray& sArrUpper, CStringArray& sArrLower, BOOL bApply);
	// With m_bApplyDimSetting: the target takes the source's dimension
	// scale, text heights and dimension style values.
	void ApplyDimSetting(CDavaro* pDomSource, CDavaro* pDomTarget);
	// Distances and texts of the placing blocks (count × spacing each; with
	// bInput the upper text is mark + block number and the lower the
	// spacing text, else the spacing text goes above and "0" below).
	void GetDimInfoAtPlaceRebarByBlock(CDoubleArray& dArrDist, CStringArray& sArrUpper, CStringArray& sArrLower,
	                                   CPlaceRebarByBlock* pPlace, CString sMark, BOOL bInput, BOOL bAdd);
	// The same as points from xyStt along the unit xyDir (first the start
	// with "0", "0").  The first array is not used.
	void GetDimInfoAtPlaceRebarByBlock(CDPointArray& xyArrUnused, CDPointArray& xyArr, CStringArray& sArrUpper,
	                                   CStringArray& sArrLower, CPlaceRebarByBlock* pPlace, CString sMark,
	                                   CDPoint xyStt, CDPoint xyDir, BOOL bInput, BOOL bAdd);
	// The offsets grouped into runs of equal spacing, then as the blocks.
	void GetDimInfoAtDistArray(CDoubleArray& dArrDist, CStringArray& sArrUpper, CStringArray& sArrLower,
	                           CDoubleArray& dArrOffset, CString sMark, BOOL bInput, BOOL bAdd, BOOL bUnused);
	// Dimension points along a chain of cycles with their kinds "0", "1",
	// "2" (see the source).
	void GetDimInfoAtRebarInfoCycle(CRebarInfoCycleArray* pArrRC, BOOL bHor, CDPointArray& xyArr,
	                                CStringArray& sArrKind, BOOL bAdd, BOOL bJointOffset, BOOL bMarkLast,
	                                BOOL bSwap, double dExtStt, double dExtEnd);
	// Draws nothing and changes nothing.
	void DimRebarInfoCycleArray(CDavaro* pDom, CRebarInfoCycleArray* pArrRC, CDPoint xy1, CDPoint xy2, BOOL b1,
	                            long n1, long n2, BOOL b2);

	// Cut side: 0 none, -1 keeps x <= GetStaCuttingOrg(), 1 keeps x >= it.
	// A clip rectangle of four zeros clips nothing.
	void DrawRebarInfoCycle(CDavaro* pDom, CRebarInfoCycle* pRC, long nCut, CDRect rectLimit);
	void DrawRebarInfoCycleArray(CDavaro* pDom, CRebarInfoCycleArray* pArrRC, long nCut, CDRect rectLimit);
	void DrawJoint(CDavaro* pDom, CRebarJoint& joint, long nCut, CDRect rectLimit);
	void DrawJointArray(CDavaro* pDom, CRebarJointArray& arrJoint, long nCut, CDRect rectLimit);
	// These marks and joints of cycle arrays draw nothing.
	void DrawJointByRebarInfoCycleArray(CDavaro* pDom, CRebarInfoCycleArray* pArrRC);
	void MarkRebarInfoCycle(CDavaro* pDom, CRebarInfoCycle* pRC, int n1, int n2, double d1, long nPos, long n3,
	                        CDRect rect, double d2);
	void MarkRebarInfoCycleArray(CDavaro* pDom, CRebarInfoCycleArray* pArrRC, int n1, int n2, double d1,
	                             long nPosStt, long nPosEnd, long n3, CDRect rect, double d2);
	// "R=<radius>" on a leader at -45° (third point right of the second) or
	// 225° of the bend arc, element 40.
	void MarkRadiusRebarInfoCycle(CDavaro* pDom, CRebarInfoCycle* pRC, CDRect rectLimit);

	// The outline clipped to the rectangle with break marks on the cut sides.
	void DrawCuttingTvArray(CDavaro* pDom, CTwinVectorArray& tvArr, CDRect rect, BOOL bCutMark);
	// The outline split around the horizontal band with break marks.
	void DrawCuttingTvArrayHorRange(CDavaro* pDom, CTwinVectorArray& tvArr, CDRect rect, BOOL bCutMark);
	// Each segment with its end part (start part with bStt) in line type 5.
	void DrawTvArrWidthRound(CDavaro* pDom, CTwinVectorArray& tvArr, double dLenEnd, BOOL bStt);
	// Line types 3 and 0 alternating (3 first with bFirstDash).
	void DrawTvArrayWidthDashDot(CDavaro* pDom, CTwinVectorArray& tvArr, BOOL bFirstDash);
	// Segments kept inside the polygon sides (shortened at a side with bTrim).
	void GetTvArrTrimByPolygon(CTwinVectorArray& tvArr, CTwinVectorArray& tvArrPolygon, BOOL bTrim,
	                           CTwinVectorArray& tvArrResult);
	void DrawConstJointHor(CDavaro* pDom, CDPoint xyStt, double dWidth);
	void DrawConstJointVer(CDavaro* pDom, CDPoint xyStt, double dHeight, BOOL bLeft);
	void MarkCenterOfRoad(CDavaro* pDom, CDPoint xy, double dLenLine, CString sText);

protected:
	// Cut classification of a pair against the limit x: -1 cut away, 1
	// crossing, 0 kept.
	long GetTypeDimRebarInfoCycle(BOOL bTwoPoint, CDPoint xy1, CDPoint xy2, long nSide, double dLimit);
	void GetDimInfoByTypeDim(CDPoint& xy1, CDPoint& xy2, BOOL bTwoPoint, long nType, long nSide, double dLimit);
	void ApplyEnv(CDavaro* pDom, long nElement);
	// ---- end of the automatic rows, cycles and outlines ----------------------

protected:
	CDataManage* m_pDataManage;  // not owned
	CDavaro m_SymbolDom;
	BOOL m_bUseQzCadBlock = FALSE;
	CDelvoOptionStd* m_pOptStd;  // not owned
	CString m_sMarkForMarkRebar;
	int m_nCurGroupCode = 0;
	int m_bSettingCurGroupCode = 0;
	BOOL m_bApplyDimSetting = FALSE;
};
