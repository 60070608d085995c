#pragma once
// The dimension engine: a drawing that puts chains of dimensions on a base
// line ("row") a fixed distance from the measured object.  A caller makes
// one on the stack from its drawing, sets the direction ("TOP", "BOTTOM",
// "LEFT", "RIGHT"), starts a chain with DimMoveTo at the first measured
// point, adds one DimLineTo per segment and moves the result into its own
// drawing with operator<<.
//
// Every chain operation returns the dimension cursor (CDavaro::m_ptDim) as
// it was before the call.  Sizes that must be the same on paper (gaps,
// marks, text offsets) are the container's dimension settings times the
// dimension scale S.  The engine draws plain entities (lines, circles,
// texts, block inserts in block mode), never dimension entities.
//
// The row offset of row n >= 1 is ((n - 1) * LevelDis + VLen + Exo) * S,
// measured from the measured object towards the dimension side.
//
// Curved chains (DimCurveMoveTo, DimCurveLineTo) take (station, offset)
// pairs on the alignment of a girder of the bridge given to the
// two-argument constructor and convert every point themselves.

#include <Davaro/Davaro.h>

#include <atomic>
#include <type_traits>

#include <cstdint>

class CDararIzidurApp;
class CDPointArray;
class CPlateGirderApp;
class CPlatePieceObject;

class CDimDavaroEx : public CDavaro
{
public:
	explicit CDimDavaroEx(CDavaro* pDom);
	CDimDavaroEx(CDararIzidurApp* pBridge, CDavaro* pDom);
	CDimDavaroEx(const CDimDavaroEx& src);
	~CDimDavaroEx() override;
	CDimDavaroEx& operator=(const CDimDavaroEx& src);

	// ---- state -------------------------------------------------------------
	// The drawing the caller merges into at the end; only searched for free
	// block names.
	void SetMainDom(CDavaro* pDom) { m_pMainDom = pDom; }
	void SetBlock(int bBlock) { m_bBlock = bBlock; }
	int IsBlock() const { return m_bBlock; }
	void SetDimDan(long nDan) { m_nDimDan = nDan; }
	long GetDimDan() const { return m_nDimDan; }
	// 0 two-sided side mark, 1 and -1 one-sided, 99 none.
	void SetDimDir(long nDir) { m_nDimDir = nDir; }
	long GetDimDir() const { return m_nDimDir; }
	// Non-zero: texts on the other side, vertical texts at -90 degrees.
	void SetDimTextDir(int nDir) { m_nDimTextDir = nDir; }
	int GetDimTextDir() const { return m_nDimTextDir; }
	void SetSideMarkHeight(double d) { m_dSideMarkHeight = d; }
	double GetSideMarkHeight() const { return m_dSideMarkHeight; }
	// Stores the unit vector of v (a zero vector unchanged).
	void SetVAng(CDPoint v);
	void SetVAng(CDPoint p1, CDPoint p2) { SetVAng(p2 - p1); }
	CDPoint GetVAng() const { return m_vAng; }

	// The cut-extension-line switch, shared by every engine of the process:
	// on, extension lines start VLen * S from the dimension line and no side
	// marks are drawn.  The sheet manager turns it on for good.
	static void SetCutLineOn(int bOn) { m_CutExtLine = bOn; }
	static int IsCutLineOn() { return m_CutExtLine; }

	// ---- base points ---------------------------------------------------------
	// Row 0: the dimension line through p; row n: R(n) from p on the dimension side.
	void DimBasePoint(CDPoint p, long nDan);
	void DimBasePoint(double x, double y, long nDan) { DimBasePoint(CDPoint(x, y), nDan); }
	CDPoint GetDimBasePoint() const { return m_ptBase; }
	void DimBaseCurvePoint(CDPoint p, long nDan);
	void DimBaseCurvePoint(double x, double y, long nDan) { DimBaseCurvePoint(CDPoint(x, y), nDan); }
	CDPoint GetDimBaseCurvePoint() const { return m_ptBaseCurve; }

	// ---- straight chains -------------------------------------------------------
	// These hide the container's chain of the same names on purpose.
	CDPoint DimMoveTo(CDPoint p, long nDan, int bSideMark, CString sText, double dTextWidth, int bNoExtLine, int bArrow);
	CDPoint DimMoveTo(double x, double y, long nDan, int bSideMark, CString sText, double dTextWidth, int bNoExtLine,
	                  int bArrow)
	{
		return DimMoveTo(CDPoint(x, y), nDan, bSideMark, sText, dTextWidth, bNoExtLine, bArrow);
	}
	// Horizontal chains: a the signed length along x, b the y of the measured
	// point; vertical chains: a the x of the measured point, b the length.
	CDPoint DimLineTo(double a, double b, const CString& sUpper, const CString& sLower, int bSideMark = 0,
	                  int bTextOutside = 0, double dTextWidth = 0, int bNoExtLine = 0, int bArrow = 0);
	// The container's form DimLineTo(len, level, text, 1) would compile here
	// with the lower text "\x01" (CString converts from a char): refused.
	template <class T>
	    requires std::is_arithmetic_v<std::remove_cvref_t<T>>
	CDPoint DimLineTo(double a, double b, const CString& sUpper, T&& lower, ...) = delete;
	// As DimLineTo, with the new extension line dShift further along the
	// chain, joined to the measured point by a small arc.
	CDPoint DimLineToPiece(double a, double b, double dShift, const CString& sUpper, const CString& sLower,
	                       int bSideMark = 0, int bTextOutside = 0, double dTextWidth = 0, int bNoExtLine = 0,
	                       int bArrow = 0);

	// ---- curved chains along the alignment -----------------------------------
	CDPoint DimCurveMoveTo(double a, double b, long nGirder, int bSideMark, CString sText, double dTextWidth,
	                       int nFlag1, int nFlag2, int nFlag3);
	CDPoint DimCurveLineTo(double a, double b, const CString& sUpper, const CString& sLower, long nGirder,
	                       int bSideMark, int bNoExtLine, int bTextOutside, double dTextWidth, int bArrow);

	// ---- aligned chains ----------------------------------------------------------
	// Points and lengths in a local frame whose x axis runs along VAng; every
	// drawn point is turned about the aligned origin by VAng.  The row is the
	// base point's y in that frame (DimBasePoint); the chain behaves like a
	// horizontal chain there.
	CDPoint DimAlignMoveTo(CDPoint p, int bSetOrigin, CString sText, double dTextWidth);
	CDPoint DimAlignMoveTo(double x, double y, int bSetOrigin, CString sText, double dTextWidth)
	{
		return DimAlignMoveTo(CDPoint(x, y), bSetOrigin, sText, dTextWidth);
	}
	CDPoint DimAlignLineTo(double dLength, double y, const CString& sUpper, const CString& sLower, int bTextOutside,
	                       double dTextWidth);

	// ---- polyline (array) dimensions -------------------------------------------
	// The dimension line runs parallel to the polyline on row dan, bending at
	// every vertex; bTotalOnly writes the whole length once.  dStt / dEnd
	// non-zero add a segment before the first / after the last vertex up to
	// the foot of ptStt / ptEnd, joined to it by a bent extension line.
	// Fewer than two points draw nothing.
	void DimArray(CDPointArray& pts, int bOtherSide, double dan, int bFlipText, int bTotalOnly, double dStt,
	              CDPoint ptStt, double dEnd, CDPoint ptEnd);
	// An extension line that leaves p0 with a quarter arc of 10 * S and runs,
	// moved sideways by dShift, toward p1 (p2 gives the sideways direction).
	void DrawExtLine(CDPoint p0, CDPoint p1, CDPoint p2, double dShift, int bCw, int bMirror);

	// ---- plate outlines: outline dimensions --------------------------------------
	// Dimensions parallel to the plate's own edges on a row outside (side 0,
	// right of the walk) or inside the outline.  nFace < 0: the whole
	// outline.  The OnBx forms end a span only at a vertex whose Bx meets
	// bxMask and whose point type meets ptypeMask (a mask of 0 meets none).
	void DimPieceObj(CPlatePieceObject* pObj, int64_t ptypeMask, int nSide, double dDan, long nFace, int bFlip,
	                 int bTotal, int bWithLMove, int n);
	void DimPieceObjReverse(CPlatePieceObject* pObj, int64_t ptypeMask, int nSide, double dDan, long nFace, int bFlip,
	                        int bTotal, int bWithLMove, int n);
	void DimPieceObjOnBx(CPlatePieceObject* pObj, uint64_t bxMask, int64_t ptypeMask, int nSide, double dDan,
	                     long nFace, int bFlip, int bTotal, int bWithLMove, int n);
	// Also marks flange changes (upper flange for n != 0, lower for 0) and
	// splices without uD with the break mark "S".
	void DimPieceObjReverseOnBx(CPlatePieceObject* pObj, uint64_t bxMask, int64_t ptypeMask, int nSide, double dDan,
	                            long nFace, int bFlip, int bTotal, int bWithLMove, int n);

	// ---- plate outlines: face chains ---------------------------------------------
	// Runs of equal steps become one dimension "count@step=total".
	void DimPieceFace(CPlatePieceObject* pObj, long nFace, long nDan, CString sDir, int64_t ptypeMask, int bTotal);
	// Steps compared to two decimals; run texts wider than the run are split
	// over two lines; with bGroup lone steps are lifted to the next row and
	// the total goes two rows out.
	void DimPieceFaceExt(CPlatePieceObject* pObj, long nFace, long nDan, CString sDir, int64_t ptypeMask, int bTotal,
	                     int bGroup);
	// The face's vertices that also meet bxMask (0: all); unsigned lengths,
	// texts that do not fit alternate below and above the line.
	void DimPieceObjEx(CPlatePieceObject* pObj, int64_t ptypeMask, uint64_t bxMask, CString sDir, long nDan,
	                   long nFace, int bReverse, int nUnused1 = 0, int nUnused2 = 0);

	// ---- plate outlines: vertex labels and corner callouts -----------------------
	// Offsets of each vertex from ptBase: "%.1f" and "(%.1f)" along a leader
	// normal to the outline.
	void DimPieceObjLevelPos(CDPoint ptBase, CPlatePieceObject* pObj, int64_t ptypeMask, int nSide, double dDan,
	                         long nFace, int bFromFirst, int bWithLine);
	// The same offsets as two vertical texts above or below the vertex.
	void DimPieceObjLevelPosHor(CDPoint ptBase, CPlatePieceObject* pObj, int64_t ptypeMask, int bAbove, double dDan,
	                            long nFace, int bFromFirst);
	// "n-C20" / "R15" callout of the chamfer or fillet at corner nIdx (the
	// cut runs from vertex nIdx + 1 to nIdx + 2); size 0 takes the corner's.
	void DimPieceChamfer(CPlatePieceObject* pObj, long nIdx, long nLeaderDir, double dSize);
	void DimPieceChamferEx(CPlatePieceObject* pObj, long nIdx, int bTextForward, int bRightSide, double dSize);

protected:
	CDPoint DimHorMoveTo(CDPoint p, CString sText, double dTextWidth, int bNoExtLine, int bArrow);
	CDPoint DimHorMoveTo(double x, double y, CString sText, double dTextWidth, int bNoExtLine, int bArrow)
	{
		return DimHorMoveTo(CDPoint(x, y), sText, dTextWidth, bNoExtLine, bArrow);
	}
	CDPoint DimVerMoveTo(CDPoint p, CString sText, double dTextWidth, int bNoExtLine, int bArrow);
	CDPoint DimVerMoveTo(double x, double y, CString sText, double dTextWidth, int bNoExtLine, int bArrow)
	{
		return DimVerMoveTo(CDPoint(x, y), sText, dTextWidth, bNoExtLine, bArrow);
	}
	CDPoint DimHorLineTo(double dLength, double y, const CString& sUpper, const CString& sLower, int bTextOutside,
	                     double dTextWidth, int bNoExtLine, double dShift, int bArrow);
	CDPoint DimVerLineTo(double x, double dLength, const CString& sUpper, const CString& sLower, int bTextOutside,
	                     double dTextWidth, int bNoExtLine, double dShift, int bArrow);
	void DrawSideMark(double x, double y, int bHorizontal);

	CDPoint DimHorCurveMoveTo(double dSta, double dOffset, long nGirder, CString sText, double dTextWidth, int bMark,
	                          int bNoExtLine);
	CDPoint DimHorCurveLineTo(double dLength, double dOffset, const CString& sUpper, const CString& sLower,
	                          long nGirder, int bNoExtLine, int bTextOutside, double dTextWidth, int bArrow);
	CDPoint DimVerCurveMoveTo(double dSta, double dOffset, long nGirder, CString sText, double dTextWidth, int bArrow,
	                          int bNoExtLine, int bFarText);
	CDPoint DimVerCurveLineTo(double dSta, double dLength, const CString& sUpper, const CString& sLower,
	                          long nGirder, int bTextOutside, double dTextWidth, int nArrowFlag);
	void DrawSideMarkCurve(double a, double b, long nGirder, int bHorizontal);
	// A text of lines split at "\n", written at the local point p with the
	// last line nearest the dimension line (dir gives the side).
	void DimTextOut(CDPoint p, CString sText, double dAngle, long nDir, long nAlign);

private:
	double GetDist(const CDPoint& p1, const CDPoint& p2, CString sDir) const;
	// End mark at (x, y): arrow (angle, turned by pi with bFlip), filled
	// dot or open circle of radius S * ArrowHeadSize / 2.
	void BlockDot(double x, double y, double dAngle, int bFlip);
	void BlockText(double dx, double dy, double x, double y, CString sText);
	void CopyEngineState(const CDimDavaroEx& src);
	// The smallest free name of the format from 0 up.
	CString FreeBlockName(const char* pszFormat) const;

	// Plan point of (station, offset) on the girder's alignment.
	CDPoint Getxy(double dSta, double dOffset, double dUnused, long nGirder) const;
	CDPoint Getxy(long nGirder, double dSta, double dOffset) const { return Getxy(dSta, dOffset, 90.0, nGirder); }
	void DrawLS(CDavaro* pDom, long nGirder, double dSta1, double dSta2, double dOffset, double dStep) const;
	CPlateGirderApp* CurveGirder(long nGirder) const;
	// Direction angle of the alignment at the station, 0 <= az < 2 pi.
	double Azimuth(long nGirder, double dSta) const;
	// Station reached from dSta by the actual length along the parallel at dOffset.
	double StationByArc(long nGirder, double dSta, double dLength, double dOffset) const;
	// Width of the longer of two texts by their byte count (lower on a tie).
	double LongerTextWidth(const CString& sUpper, const CString& sLower) const;
	// Row offset R(n).
	double RowOffset(long nDan) const;
	// The local point q of an aligned chain turned about the aligned origin.
	CDPoint AlignRot(CDPoint q) const;
	// One step of a curved chain (DimDavaroExCurve.cpp): on a chain with cut
	// extension lines the step moves to the chain's row (a start re-bases a
	// vertical chain first); step(bHor, a, b) draws it; an uncut chain then
	// takes the side mark.
	template <class Step>
	CDPoint CurveChainStep(double a, double b, long nGirder, int bSideMark, bool bStart, Step&& step);
	// The walk of the outline operations (DimDavaroExPlate.cpp).
	void DimPieceObjWalk(CPlatePieceObject* pObj, uint64_t bxMask, int64_t ptypeMask, int nSide, double dDan,
	                     long nFace, int bFlip, int bTotal, int bWithLMove, int n, int bReverse, int bOnBx);

	CDararIzidurApp* m_pBridge = nullptr;
	CDPoint m_ptBase;
	CDPoint m_ptBaseCurve;
	CDPoint m_ptAlignOrigin;
	CDPoint m_vAng;
	long m_nDimDir = 0;
	int m_nDimTextDir = 0;
	double m_dSideMarkHeight = 0.0;
	long m_nDimDan = 0;
	int m_bBlock = 0;
	CDavaro* m_pMainDom = nullptr;
	static std::atomic<int> m_CutExtLine;
};
