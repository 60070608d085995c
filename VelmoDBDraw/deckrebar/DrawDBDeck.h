#pragma once
// The common helper of the deck rebar drawers: a drawer builds one on its
// stack with the data root for one drawing task and lets it go.  It inserts
// the CAD symbol blocks (bar dots "CSBSEC1", mark symbols "CSBNUM1" and
// "CSNUM1-KCFIT") into a target drawing, fills their attributes, keeps a
// mark filter and a group-code state, and draws the simple rebar pieces the
// drawers share: bar shapes as lines, bars cut by a section as dots, rows
// of dots, pairs of points as lines, segment lists.
//
// Symbols come from two stores: the helper's own symbol drawing (empty
// unless a caller fills it through GetQzCadSymbolDom) and the process-wide
// store of the base drawing library (filled by the document from the
// shipped "QZCAD_Symbol.dxf").  A symbol is looked up in the own drawing
// first, then in the process-wide store, so no symbol is silently lost
// because nobody filled the own drawing.  Both run the one insertion
// routine CQzBaseDrawStd::InsertSymbol.

#include "VelmoData/deckdata/RebarRecords.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DRect.h>
#include <QzBaseConc/PlaceRebarByBlock.h>
#include <QzBaseConc/RebarInfoCycle.h>
#include <QzBaseConc/RebarJoint.h>
#include <QzBaseConc/TwinVectorArray.h>

#include <vector>

class CDataManage;
class CDelvoOptionStd;
class CObInsert;
class CTwinVectorArray;

class CDrawDBDeck
{
public:
	explicit CDrawDBDeck(CDataManage* pDataManage);
	virtual ~CDrawDBDeck();
	CDrawDBDeck(const CDrawDBDeck& src) = default;
	// Copies every member, the symbol drawing by the drawing's own assignment.
	CDrawDBDeck& operator=(const CDrawDBDeck& src) = default;

	// ---- symbols -----------------------------------------------------------
	// The own symbol drawing, empty after construction.
	CDavaro* GetQzCadSymbolDom() { return &m_SymbolDom; }
	// The use-block flag starts from the drawing option
	// CQzBaseDrawStd::IsUseQzCadBlock(); when set, every symbol is a block
	// insert.
	BOOL IsUseQzCadBlock() const { return m_bUseQzCadBlock; }
	void SetUseQzCadBlock(BOOL bUse) { m_bUseQzCadBlock = bUse; }

	// Places the symbol at the point (CQzBaseDrawStd::InsertSymbol with the
	// store that holds it, this helper's use-block flag and configuration
	// object): drawn in place for a symbol with a "-NOATTR" variant while
	// neither flag asks for a block (null returned), else a block insert
	// with the template's attributes, owned by pDom.  Null and nothing
	// added when neither store holds the symbol or pDom is null.
	CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, CDPoint pt, double dScale, double dRotation,
	                            BOOL bForceBlock);
	// Always a block insert: the point form with the force flag set.
	CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, double x, double y, double dScale,
	                            double dRotation)
	{
		return InsertQzCadBlock(pDom, sName, CDPoint(x, y), dScale, dRotation, TRUE);
	}
	// The attribute sTag of the insert gets sValue; with the use-block flag
	// clear and no insert (or one without attributes) every text of pDom
	// equal to the tag is replaced instead (CQzBaseDrawStd::SetAttribWith).
	void SetAttrib(CDavaro* pDom, CObInsert* pInsert, const CString& sTag, const CString& sValue);

	// ---- states --------------------------------------------------------------
	void InitCurGroupCode() { m_nCurGroupCode = 1; }
	void SettingCurGroupCode(int n) { m_bSettingCurGroupCode = n; }
	int GetCurGroupCode() const { return m_nCurGroupCode; }
	int GetSettingCurGroupCode() const { return m_bSettingCurGroupCode; }
	void SetMarkForMarkRebar(CString sMark) { m_sMarkForMarkRebar = sMark; }
	// TRUE when the filter is empty or equals the mark (plain text equality).
	BOOL IsMarkRebar(CString sMark) const;

	// ---- small helpers ---------------------------------------------------------
	// "EL. %.3f".
	CString GetStringEL(double dEL) const;
	// The station of the cutting line of the cut drawings: 0.
	double GetStaCuttingOrg() const { return 0.0; }
	BOOL IsDimByAngleLen() const { return FALSE; }
	// TRUE for the kinds 0, 1, 3 and 4.
	BOOL IsDrawByLineInfo(long nKind) const;
	// The smaller left and top, the larger right and bottom of the two.
	CDRect MergeRectAndRect(CDRect rect1, CDRect rect2) const;

	// ---- rebar pieces ------------------------------------------------------------
	// One line between consecutive points of every shape whose draw flag
	// (m_nValue1) is set; the numbers are accepted for the callers.
	void DrawRebarShapeArr(CDavaro* pDom, std::vector<_REBAR_SHAPE>& arrShape, int n1 = 0, int n2 = 0, long n3 = 0);
	// The bar dot "CSBSEC1" at scale 25 from the process-wide store, moved
	// 11.25 beside the point by the side (0 up, 1 down, 2 left, 3 right,
	// 4 left-down, 5 right-down, 6 left-up, 7 right-up; any other on the
	// point).  dUnused is accepted for the callers (they pass 22.5).
	void DrawPointRebar(CDavaro* pDom, CDPoint xy, long nSide, double dUnused = 22.5);
	// Dots every dSpace from xyStt towards xyEnd (integer part of the
	// length over the spacing, plus one positions) whose distance from the
	// start is at least dMinDist; the first and last dot positions go to
	// the out points (untouched when none is drawn).  Returns the count; a
	// spacing that is not positive or gives more than 100,000 positions
	// draws nothing.
	long DrawPointRebarByLine(CDavaro* pDom, CDPoint xyStt, CDPoint xyEnd, double dSpace, long nSide,
	                          double dMinDist, CDPoint& xyFirst, CDPoint& xyLast);
	// Each segment as a line (CQzBaseDrawStd::DrawTvArray, numbers passed on).
	void DrawTvArray(CDavaro* pDom, CTwinVectorArray& tvArr, int n1 = 0, int n2 = 0, unsigned n3 = 0);
	// Lines from point 0 to 1, 2 to 3, ...  An odd last point is removed
	// from the caller's array first (the array changes).
	void DrawLineArray(CDavaro* pDom, CDPointArray& xyArr);

	CDataManage* GetDataManage() const { return m_pDataManage; }
	CDelvoOptionStd* GetOptionStd() const { return m_pOptStd; }

	// ---- automatic dimension rows, rebar cycles and joints, outlines ---------
	// (bodies in DrawDBDeckAutoDim.cpp, DrawDBDeckCycle.cpp and
	// DrawDBDeckOutline.cpp)
	typedef CTypedPtrArray<CPtrArray, CRebarInfoCycle*> CRebarInfoCycleArray;
	typedef CArray<CRebarJoint, CRebarJoint&> CRebarJointArray;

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
	// Each segment with its end length (start length with bStt) in line type 5.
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
