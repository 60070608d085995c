#pragma once
// A drawing: the base's entities and state plus the ready-made primitives
// (dimension chains, leaders, marks), the whole-drawing operations
// (transforms, trims) and the files (DXF out and in, pictures).

#include "Davaro/DavaroBase.h"

class CProgressCtrl;
class CDavaro;
class CObPicture;

// Renders a drawing to an image or SVG file (by extension); installed by the
// rendering library so that this one stays free of any window system.
typedef BOOL (*DAVARO_RENDER_HOOK)(const CDavaro& dom, int nWidth, int nHeight, const CString& sFile, long nBkColor);
// Asks the person for a file name; installed by the view or the shell.
typedef CString (*DAVARO_FILENAME_HOOK)(const CString& sFilter);
// Asks the views showing the drawing to repaint; installed by the view library.
typedef void (*DAVARO_INVALIDATE_HOOK)(CDavaro* pDom);

class CDavaro : public CDavaroBase
{
public:
	CDavaro();
	// Empty drawing with the parent's scale, styles, text and dimension settings.
	explicit CDavaro(CDavaro* pParent);
	CDavaro(const CDavaro& src);
	CDavaro& operator=(const CDavaro& src);
	~CDavaro() override;
	CDavaroBase* CloneDrawing() const override { return new CDavaro(*this); }

	using CDavaroBase::operator<<;
	using CDavaroBase::operator+=;
	void CopyAttrWnd(const CDavaro* pSrc);

	BOOL IsMapDavaro() const { return m_bMapDavaro; }
	double Always(double dSize) const { return dSize * GetScaleDim(); }
	static CVector& Transxyz(CVector& v, int a, int b, int c, double d);

	// ---- dimension chain -------------------------------------------------
	// "LEFT" 0, "TOP" 1, "RIGHT" 2, "BOTTOM" 3; TOP and BOTTOM chains run along x.
	void SetDirection(const CString& sDir);
	long GetDirection() const { return m_nDirection; }
	CString GetDirectionText() const;
	BOOL IsHorDirection() const { return m_nDirection == 1 || m_nDirection == 3; }
	double GetDimStdTxtHeight() const { return m_dDimStdTxtHeight; }
	void SetDimStdTxtHeight(double d) { m_dDimStdTxtHeight = d; }
	void SetDimSttDraw(BOOL b) { m_bDimSttDraw = b; }
	void SetDimArrowOutSide(BOOL b) { m_bDimArrowOutSide = b; }
	// End marks: 0 filled dot, 1 arrow, other open circle.
	void SetDimDotValue(long n) { m_nDimDot = n; }
	long GetDimDotValue() const { return m_nDimDot; }
	CDPoint GetDimCursor() const { return m_ptDim; }
	// Offset of the dimension line of a level from the measured point (drawing units).
	double GetLevelOffset(long nLevel) const;
	// Starts a chain at the measured point; a text given here labels the first segment.
	CDPoint DimMoveTo(double x, double y, long nLevel, const CString& sText = CString(), long bSideMark = 0, long bExtLine = 1);
	CDPoint DimMoveTo(const CDPoint& p, long nLevel, const CString& sText = CString(), long bSideMark = 0, long bExtLine = 1)
	{
		return DimMoveTo(p.x, p.y, nLevel, sText, bSideMark, bExtLine);
	}
	CDPoint DimMoveToExt(double x, double y, long nLevel, const CString& sUpper, const CString& sLower, long bSideMark = 0, long bExtLine = 1);
	// One segment of signed length along the chain; an empty text shows the length.
	CDPoint DimLineTo(double dLen, long nLevel, const CString& sText = CString(), long bExtLine = 1);
	// Upper and lower texts; an empty upper text shows the length only when
	// the lower text is empty too.
	CDPoint DimLineToExtend(double dLen, long nLevel, const CString& sUpper, const CString& sLower, long bExtLine = 1, long bOver = 0);
	// Text beyond the end of the segment (short segments).
	CDPoint DimLineToOver(double dLen, long nLevel, const CString& sText = CString(), long bExtLine = 1);
	CDPoint DimLineToOverExtend(double dLen, long nLevel, const CString& sUpper, const CString& sLower, long bExtLine = 1);
	// Arc chains about a centre: angles in degrees, the text is the arc length when empty.
	void DimArcMoveTo(double cx, double cy, double dRadius, double dSttDeg, long nLevel, const CString& sText = CString());
	void DimArcLineTo(double dSweepDeg, long nLevel, const CString& sText = CString());
	void DimArcLineToExtend(double dSweepDeg, long nLevel, const CString& sUpper, const CString& sLower);
	void DimMoveToCadDim(const CDPoint& p) { m_ptCadDim = p; }
	void DimMoveToCadDim(double x, double y) { m_ptCadDim = CDPoint(x, y); }
	// Dimension from the stored point to (x, y) in the current direction.
	void DimLineToCadDim(double x, double y, long nLevel, const CString& sText = CString());
	void DimLineToCadDim(const CDPoint& p, long nLevel, const CString& sText = CString()) { DimLineToCadDim(p.x, p.y, nLevel, sText); }

	// ---- marks and symbols (paper sizes times the scale) ---------------------
	// Arrow head with its tip at (x, y) pointing along dAngle (radians).
	void Arrow(double x, double y, double dAngle, long nColor = -1);
	void Arrow(const CDPoint& p, double dAngle) { Arrow(p.x, p.y, dAngle, -1); }
	// Arrow along a wavy shaft from (x1, y1) to the tip (x2, y2).
	void WaveArrow(double x1, double y1, double x2, double y2);
	void Triangle(double x, double y, double dAngleDeg = 0.0, long nType = 0);
	// The same with the side dSize paper units long instead of 3.
	void Triangle(double x, double y, double dAngleDeg, long nType, double dSize);
	void ShoeSymbol(double x, double y) { Triangle(x, y, 0.0, 0); }
	// Text in a circle of dSize paper millimetres (0: fitted to the text);
	// nType 0 circle, 1 square, 2 hexagon, 3 diamond.  Returns the frame's box.
	CDRect TextCircle(double x, double y, const CString& text, double dSize = 0.0, long nType = 0, BOOL bFill = FALSE, BOOL bNoText = FALSE);
	CDRect TextCircle(const CDPoint& p, const CString& text, double dSize = 0.0, long nType = 0, BOOL bFill = FALSE, BOOL bNoText = FALSE)
	{
		return TextCircle(p.x, p.y, text, dSize, nType, bFill, bNoText);
	}
	// Text in a rounded frame.
	CDRect RoundText(double x, double y, const CString& text);
	// Texts above and below a direction through (x, y) (angle in degrees).
	void GiSiText(double x, double y, double dAngle, const CString& sUpper, const CString& sLower);
	// The same with the angle in radians: the texts run from the point along
	// the angle; an angle whose text would read upside down is turned half a
	// turn and the texts then end at the point.  nSide (the side of the
	// joint the caller marks) and the last value are not read.
	void GiSiText(double x, double y, double dAngleRad, const CString& sUpper, const CString& sLower, long nSide,
	              long nReserved);
	// Break line from p1 to p2 with a zig-zag in the middle (dSize paper, 0 = default).
	void CutLightning(double x1, double y1, double x2, double y2, double dSize = 0.0);
	void CutLightning(const CDPoint& p1, const CDPoint& p2, double dSize = 0.0) { CutLightning(p1.x, p1.y, p2.x, p2.y, dSize); }
	// The same with dSize in drawing units, the dimension scale already
	// applied by the caller (a negative size puts the zig-zag's first tooth on
	// the other side; 0 draws the default paper size).
	void CutLightningAnyDir(const CDPoint& p1, const CDPoint& p2, double dSize = 0.0);
	// The same with the break's kind and size factor: nKind 0 is the one
	// kind drawn (the zig-zag in the middle, as above; other kinds draw it
	// too), dFactor the zig-zag's size as a multiple of the default 3 paper
	// units (1.0 the default; 0 or less also the default).
	void CutLightning(double x1, double y1, double x2, double y2, long nKind, double dFactor);
	void CutLightning(const CDPoint& p1, const CDPoint& p2, long nKind, double dFactor)
	{
		CutLightning(p1.x, p1.y, p2.x, p2.y, nKind, dFactor);
	}
	// Bent anchor bar: front view and plan, height and width in drawing units.
	void AnchorBarFront(double x, double y, double dHeight, double dWidth, double dAngleDeg = 0.0);
	void AnchorBarPlan(double x, double y, double dLength, double dDia, double dAngleDeg = 0.0);
	// The bent anchor bar of the slab-anchor details, diameter dDia: the
	// middle part dMid long lying on the line y with its centre at x, the two
	// legs dLeg long rising outward at 45 degrees.  In plan the bar shows its
	// projected length with a hook dHook long across each end, the right one
	// towards +y for types 1 and 2 (the left one the other way) and mirrored
	// for the other types.  Both are turned by dAngle radians about (x, y).
	void AnchorBarFront(double x, double y, double dDia, double dAngle, double dLeg, double dMid);
	void AnchorBarPlan(double x, double y, double dDia, double dAngle, double dLeg, double dMid, double dHook, long nType);
	// Weld mark of a kind 0-22 pointing at (x, y).
	void Weld(double x, double y, long nKind, long nDirection = 0, const CString& sText = CString());
	void WeldByValue(double x, double y, double dSize, long nKind, long nDirection = 0, const CString& sText = CString());
	// The full weld marks.  nDirection: the quadrant of the reference line as
	// above.  bOtherSide: the symbol and size stand under the reference line.
	// dLen1, dLen2 > 0: an intermittent weld, written "size-len1(len2)".
	// bField: a flag at the bend (weld made on site); bAllAround: a circle at
	// the bend.  sText: the note at the tail end of the reference line.
	// bTail: a tail fork before the note; bNoArrow: no arrow head at (x, y).
	// WeldByValue writes one size; Weld writes the two groove depths "t1/t2".
	void WeldByValue(double x, double y, double dSize, long nKind, long nDirection, long bOtherSide, double dLen1,
	                 double dLen2, long bField, long bAllAround, const CString& sText, long bTail, long bNoArrow);
	void Weld(double x, double y, double dThick1, double dThick2, long nKind, long nDirection, long bOtherSide,
	          double dLen1, double dLen2, long bField, long bAllAround, const CString& sText, long bTail, long bNoArrow);
	// Corner p2 between p1 and p3 rounded with radius r: two lines and the arc.
	BOOL FilletWithThreePoint(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, double r);
	void HatchingByCDPointArray(const CDPointArray& poly, double dAngleDeg, double dSpace, BOOL bOutline = TRUE);
	void HatchInQuadrAngle(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4, double dAngleDeg, double dSpace);

	// ---- leaders ------------------------------------------------------------
	// Direction codes turn the leg from the point by eighths of a turn: 0 along
	// +x, 1 up-right, 2 straight up, 3 up-left, 4 along -x, 5 down-left, 6
	// straight down, 7 down-right (a diagonal leg goes dLeg across and dLeg up
	// or down).  The run carries on the way the leg goes across, after a
	// straight up or down leg the way dRun's sign says; the texts stand on the
	// run.  dLeg and dRun in drawing units, by their size; a run of 0 is
	// fitted to the texts.
	void GiSiArrow(double x, double y, double dLeg, double dRun, long nDir, const CString& sText, long nArrow = 0);
	void GiSiArrowExt(double x, double y, double dLeg, double dRun, long nDir, const CString& sUpper, const CString& sLower = CString(), long nArrow = 0);
	void GiSiArrowExtend(double x, double y, double dLeg, double dRun, long nDir, const CString& sUpper, const CString& sLower = CString(), long nArrow = 0);
	// Leader ending in a circled text (sText) with a note beside it (sText2).
	void CircleArrow(double x, double y, double dLeg, double dRun, long nDir, const CString& sText, const CString& sText2 = CString(), long nArrow = 0);

	// ---- whole drawing ----------------------------------------------------
	void Move(double dx, double dy, double dz = 0.0);
	void Move(const CVector& v) { Move(v.x, v.y, v.z); }
	// Counter-clockwise by dAngle radians about (x, y).
	void Rotate(double dAngle, double x, double y);
	// Turns the x axis to the unit direction about the base point.
	void Rotate(const CDPoint& base, const CDPoint& dir);
	// bVertical 1: about the line x = c; 0: about the line y = c.
	void Mirror(double c, BOOL bVertical);
	// Scales the drawing about the origin.  bScaleAll TRUE scales every
	// entity, texts, arrow heads, symbols and dimension marks included: a part
	// drawn at dimension scale d and scaled by s / d prints its texts at paper
	// size on a page of scale s.  FALSE keeps the paper-size entities at their
	// size (they move with their anchor).  The dimension scale is left alone.
	void RedrawByScale(double dFactor, BOOL bScaleAll = TRUE);
	// Scales x and y apart; bKeepPaper keeps the paper-size entities at their
	// size (the opposite sense of RedrawByScale's flag).
	void RedrawByHVScale(double dHor, double dVer, BOOL bKeepPaper = TRUE);
	void Transform(const CDavaroXform& x, BOOL bKeepPaper = FALSE);
	void OffSetRect(const CDPoint& p1, const CDPoint& p2, double dOffset = 0.0);
	void OffSetRect(double x1, double y1, double x2, double y2, double dOffset = 0.0) { OffSetRect(CDPoint(x1, y1), CDPoint(x2, y2), dOffset); }

	// ---- trimming -----------------------------------------------------------
	// bRemoveInside 1 removes what lies inside the rectangle, 0 keeps only the inside.
	void TrimByRect(const CDRect& rect, BOOL bRemoveInside);
	// bKeepInside 1 keeps the inside of the circle, 0 removes it.
	void TrimByCircle(const CDPoint& c, double r, BOOL bKeepInside);
	// Removes the inside of the circle (bInside) or the outside.
	void TrimByCircle2(const CDPoint& c, double r, BOOL bInside = TRUE);
	// Removes what lies inside (bInside) or outside the circle of the arc
	// within the arc's angular range (degrees).
	void TrimByArc2(const CDPoint& c, double r, double dStt, double dEnd, BOOL bInside = TRUE);
	// Keeps (bKeep) or removes what lies between the two concentric circles.
	void TrimByArcAndArc(const CDPoint& c, double r1, double r2, BOOL bKeep = TRUE);
	// Deletes whole entities whose reference point lies between the circles.
	void DeleteByArcBetweenArc(const CDPoint& c, double r1, double r2);
	// Removes what lies on one side of the infinite line directed from p1 to
	// p2: nSide > 0 the right (clockwise) side, otherwise the left side.
	// Entities crossing the line are cut at it.
	void TrimByLineOnSide(const CDPoint& p1, const CDPoint& p2, long nSide, long nFlag = 0);
	void TrimByLine(const CDPoint& p1, const CDPoint& p2, long nSide = 1) { TrimByLineOnSide(p1, p2, nSide, 0); }
	// bTrim 1 cuts away what lies inside; 0 deletes whole entities inside.
	void EraseRect(const CDRect& rect, BOOL bTrim = TRUE);
	// Deletes every entity the segment p1-p2 crosses.
	void RemoveByLineFence(const CDPoint& p1, const CDPoint& p2);
	void TrimByRegion(const CDavaroRegion& r, bool bKeepInside);

	// ---- editing -------------------------------------------------------------
	// Every text (and attribute value) equal to sOld becomes sNew; returns the count.
	long ReplaceString(const CString& sOld, const CString& sNew);

	// ---- view state -------------------------------------------------------
	void MakeCursor(double x, double y, double dSize = 0.0);
	// The drawing's one cursor: a cross at (x, y) turned by dAngle (radians),
	// nSize its half arm in paper units (as dSize above); it replaces any
	// cursor before it.  nShow 0 keeps only the point and angle.  The two
	// doubles between are not used.
	void MakeCursor(double x, double y, double dAngle, double dUnused1, double dUnused2, long nShow, long nSize);
	CDPoint GetCursorPoint() const { return m_ptCursor; }
	double GetCursorAngle() const { return m_dCursorAngle; }
	void DeleteCursor();
	// Highlights the texts of that content; returns how many.
	long STMakeCursor(const CString& text);
	void Invalidate();
	static void SetInvalidateHook(DAVARO_INVALIDATE_HOOK f);
	static void SetProgress(CProgressCtrl* p);
	static CProgressCtrl* GetProgress();
	void SetAbort(BOOL* pAbort) { m_pAbort = pAbort; }
	BOOL IsAborted() const { return m_pAbort && *m_pAbort; }
	void SetTextDrawState(long n) { m_nTextDraw = n; }
	long GetTextDrawState() const { return m_nTextDraw; }
	double GetLineSize() const { return m_dLineSize; }
	CVector GetPosition() const { return m_vPosition; }

	// ---- files ------------------------------------------------------------
	// 1 (default, and any value but 0): AutoCAD 2007 (AC1021) text DXF in
	// UTF-8; 0: AutoCAD 2000 (AC1015) with code page ANSI_949 and every
	// non-ASCII character as \U+XXXX.
	void SetDxfVer(long n) { m_nDxfVer = n; }
	long GetDxfVer() const { return m_nDxfVer; }
	// Writes the drawing; an empty name asks through the file-name hook.
	// Returns FALSE (GetLastError tells why) and leaves an existing file untouched on failure.
	BOOL DxfOut(const CString& sFile);
	// Reads the blocks (and the model space entities) of a DXF file into this
	// drawing; names receives the block names.  0 when the file cannot be read.
	long DxfIn(const CString& sFile, CStringArray* pNames = nullptr);
	long DxfIn(const CString& sFile, CStringArray& names) { return DxfIn(sFile, &names); }
	CString GetLastError() const { return m_sLastError; }
	static void SetFileNameHook(DAVARO_FILENAME_HOOK f);
	static DAVARO_FILENAME_HOOK GetFileNameHook();
	static void SetRenderHook(DAVARO_RENDER_HOOK f);
	static DAVARO_RENDER_HOOK GetRenderHook();
	// Places the PNG picture sFile with its lower left corner at pt, one
	// drawing unit per pixel.  A file that is missing or not a PNG adds
	// nothing and gives nullptr.
	CObPicture* DrawPicture(CDPoint pt, CString sFile);
	// Pixel size of a PNG file; false when it cannot be read as one.
	static bool ReadPngSize(const CString& sFile, long& nWidth, long& nHeight);
	// Renders to a PNG, JPG or SVG file through the installed renderer.
	BOOL GetBitmapOfDxf(int nWidth, int nHeight, const CString& sFile, long nBkColor = 0xFFFFFF) const;

protected:
	// The framed text with the frame's size in drawing units.
	CDRect FramedText(double x, double y, const CString& text, double dDia, long nType, BOOL bFill, BOOL bNoText);
	// Level text centred on (x, y); the text state stays as it was.
	void CentredText(double x, double y, const CString& text);
	void DimSegment(double dLen, long nLevel, const CString& sUpper, const CString& sLower, long bExtLine, BOOL bOver);
	void DimEndMark(double x, double y, double dAngle);
	void DimText(double x, double y, double dAngleDeg, const CString& text, long nAlign, BOOL bBelow);
	CString DimValueText(double dLen) const;
	void DrawArcSegment(double dSweep, long nLevel, const CString& sUpper, const CString& sLower);
	void Leader(double x, double y, double dLeg, double dRun, long nDir, const CString& sUpper, const CString& sLower, long nArrow, BOOL bCircle);
	void WeldMark(double x, double y, double dSize, long nKind, long nDirection, const CString& sText);
	void WeldMarkFull(double x, double y, const CString& sSize, long nKind, long nDirection, long bOtherSide, double dLen1,
	                  double dLen2, long bField, long bAllAround, const CString& sText, long bTail, long bNoArrow);
	void CopyOwn(const CDavaro& src);

	BOOL m_bMapDavaro = FALSE;
	long m_nDirection = 1;
	CDPoint m_ptDim;
	CDPoint m_ptCursor;
	double m_dCursorAngle = 0.0;
	CDPoint m_ptCadDim;
	CString m_sDimPendingUpper, m_sDimPendingLower;
	long m_nDimLevel = 0;
	double m_dDimStdTxtHeight = 0.0;
	BOOL m_bDimSttDraw = TRUE;
	BOOL m_bDimArrowOutSide = FALSE;
	long m_nDimDot = 1;
	CDPoint m_ptArcCenter;
	double m_dArcRadius = 0.0, m_dArcAngle = 0.0;
	long m_nTextDraw = 0;
	double m_dLineSize = 0.0;
	CVector m_vPosition;
	BOOL* m_pAbort = nullptr;
	long m_nDxfVer = 1;
	CString m_sLastError;
};
