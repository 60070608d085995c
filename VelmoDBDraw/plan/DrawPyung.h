#pragma once
// The plan drawer of the bridge: every member of the steel bridge as seen
// from above.  Made on the stack with the data root; every call reads the
// current model and draws into a child of the given drawing that is moved
// into it at the end (the operations that draw straight into the given
// drawing say so).  Lengths in mm, points in the plan coordinates of the
// road alignment.
//
// The sources are split by topic behind this one header:
//   DrawPyung.cpp          the drawer itself, marks and the rotation angle;
//   DrawPyungGirder.cpp    girder outlines, web lines and centre lines;
//   DrawPyungSlab.cpp      the slab outline and the cross lines of the ends;
//   DrawPyungJijum.cpp     support lines;
//   DrawPyungFactJoint.cpp factory joints;
//   DrawPyungInput.cpp     the input plan's cursor and marks, and least
//                          forms the input steps call;
//   DrawPyungTotal.cpp     the whole plan and the overview plan;
//   DrawPyungDim.cpp       the plan dimension lines and circled texts;
//   DrawPyungShoe.cpp      bearings, girder numbers, support names.
//
// Side codes (nSide): 0 the whole width, -1 the left half only (negative
// transverse distances), 1 the right half only.

#include "VelmoDBDraw/crossmember/BoltPattern.h"

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>

class CDataManage;
class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;

// The bolt pattern operations (DstDrawBoltHole, DstDrawBoltLine) are the
// cross-member drawer's (BoltPattern.h).
class CVelmoDrawPyung : public CBoltPatternDrawer
{
public:
	explicit CVelmoDrawPyung(CDataManage* pDataManage);
	virtual ~CVelmoDrawPyung();
	CVelmoDrawPyung(const CVelmoDrawPyung&) = delete;
	CVelmoDrawPyung& operator=(const CVelmoDrawPyung&) = delete;

	// Whether the input steps' plans are turned so that the bridge runs
	// horizontally: the view writes it once at its initial update from
	// environment setting 8; the deck rebar steps read it.
	static int m_InputDomRotate;
	static int IsInputDomRotate() { return m_InputDomRotate; }

	// --- marks of the detail input steps
	// A circle of radius 600 in colour 2 on girder nG's nIndex-th vertical
	// stiffener (counted from 0); nothing past the last.
	void DrawPyungVStiffPosMark(CDavaro* pDom, long nG, long nIndex);
	// A band 200 wide in colour 2 along the cross beam that starts at pBx,
	// from girder centre to girder centre; nothing without a right-hand girder.
	void DrawPyungCrossBeamMark(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The turn (radians, counter-clockwise positive, in (-2 pi, 0]) that lays
	// the chord of pBxStt's girder from pBxStt to pBxEnd along +x.
	double GetRotateAnglePyung(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);

	// --- girders and centre lines
	// Every girder's flange outline (bUpper: upper, else lower) and web
	// lines; nSide -1 or 1 the girders of that half (an odd count's middle
	// girder by its half).
	void DrawGirder(CDavaro* pDom, int bUpper, long nSide);
	// The flange outline of one girder between two of its Bx: ends, skew
	// corners, tapers at width changes and, on a TU bridge, the restraint
	// concrete.  nMark bit 0 writes the taper ratio; nTULineType non-zero
	// draws the restraint concrete hidden.
	void DrawGirderWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper, long nSide,
	                        long nMark, int nTULineType);
	// The two web lines between two Bx and a cross line at every web joint;
	// nMode 1 puts both lines on the centre line.  Draws in the caller's style.
	void DrawGirderWebWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUnused,
	                           long nSide, long nMode);
	// A stretch of pBx's girder between two stations; bCut breaks both ends,
	// bFlange draws the flange outline too.
	void DrawGirderWithenStation(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaStt, double dStaEnd, int bUpper,
	                             int bCut, int bFlange);
	// The same stretch as straight lines along the tangent at pBx.
	void DrawGirderWithenStationByLine(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaStt, double dStaEnd,
	                                   int bUnused1, int bUnused2);
	// The road centre line over the bridge and, with bGirderLines, every
	// girder's centre line.
	void DrawCenterLineEachGiderPyung(CDavaro* pDom, int bGirderLines, int bUnused);
	// One girder's centre line (nG -1: the road centre line) with its labels.
	void DrawCenterLine(CDavaro* pDom, long nG, double dStaStt, double dStaEnd, int bLabel, int bRadius, int bUnused,
	                    int bBothEnds);

	// --- slab
	void DrawSlabTotal(CDavaro* pDom);
	// The left slab edge between the first pair, the right one between the
	// second; the slab end lines where the first pair starts at a girder
	// start or ends at a girder end (the edges then reach the slab ends).
	void DrawSlabByBx(CDavaro* pDom, CPlateBasicIndex* pBxL1, CPlateBasicIndex* pBxL2, CPlateBasicIndex* pBxR1,
	                  CPlateBasicIndex* pBxR2);
	// Before the girders exist: a slab 10,000 wide about girder 0 as filled
	// strips 2,000 long; the last one may pass the bridge end.
	void DrawSlabVirtual(CDavaro* pDom);
	void DrawSlabCantileverHunchLine(CDavaro* pDom, CPlateBasicIndex* pBxL1, CPlateBasicIndex* pBxL2,
	                                 CPlateBasicIndex* pBxR1, CPlateBasicIndex* pBxR2);
	void DrawTaperLinePyung(CDavaro* pDom, int bStart, int bEnd);
	void DrawSlabTaperLineStt(CDavaro* pDom, long nJijum);
	void DrawSlabTaperLineEnd(CDavaro* pDom, long nG, long nJijum, int nHalf, CPlateBasicIndex* pBxLeft,
	                          CPlateBasicIndex* pBxRight);
	// The bridge start (bStart) or end line; draws in the caller's style.
	void DrawJointLine(CDavaro* pDom, int bStart);
	void DrawExpJointLine(CDavaro* pDom, int bStart, long nSide);
	void DrawUpDownLine(CDavaro* pDom, double dSta1, double dSta2);

	// --- supports
	void DrawCenterJijum(CDavaro* pDom, int bStart);
	void DrawAbutPierCenterLine(CDavaro* pDom);
	// Draws straight into pDom and leaves element 22 set on it.
	void DrawPierCenterLineOne(CDavaro* pDom, long nJijum);
	void DrawJijumLine(CDavaro* pDom, long nJigan);

	// --- factory joints (colour 3 upper, 5 lower, 2 web)
	void DrawFactJoinPyung(CDavaro* pDom, BOOL bUpper, BOOL bFilled);
	void DrawFactJoinWebPyung(CDavaro* pDom, BOOL bFilled);
	void DrawFactJointOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, BOOL bFilled);

	// --- least forms the input steps call until their own work comes
	// ---- field splices, cross beams, bracing and stiffeners in plan
	// (DrawPyungSplice.cpp, DrawPyungCrossBeam.cpp, DrawPyungBracing.cpp)
	void DrawSplicePyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nReserved,
	                     BOOL bUpper, BOOL bSchematic, BOOL bFilled, BOOL bMark, long nPart);
	void DrawSpliceUpperOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nReserved, BOOL bInner, BOOL bSchematic,
	                         BOOL bFilled, BOOL bMark, long nPart);
	void DrawSpliceLowerOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nReserved, BOOL bInner, BOOL bSchematic,
	                         BOOL bFilled, BOOL bMark, long nPart);
	void DrawSpliceWebOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nReserved, BOOL bDraw, BOOL bSchematic,
	                       BOOL bReserved2, BOOL bReserved3, long nPart);
	void DrawSpliceWebPyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nSide,
	                        int nReserved, BOOL bFilled);
	void DrawPyungFieldSpliceMark(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamCLTotalGirder(CDavaro* pDom);
	void DrawCRBeamCLWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawCRBeamWebOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeftHalf, int bRightHalf, long nWeb,
	                       long nFlange);
	void DrawCRBeamGassetWebOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft, long nFace);
	void DrawCRBeamGassetFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft, int bBoltHoles,
	                                int bBoltLines, int bSubPiece, int nOutline);
	void DrawCRBeamVBracingFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLowerPlates);
	void DrawCRBeamBothGassetWebOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nSide);
	void DrawCRBeamBothGassetWebWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nSide,
	                                     int bOnlyFree);
	void DrawCRBeamBothGussetOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bBoltHoles, int bBoltLines,
	                              int bSubPiece, long nSide);
	void DrawCRBeamBothGussetWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper,
	                                  int bBoltHoles, int bBoltLines, int bSubPiece, long nSide, int bCutEnds,
	                                  int bOnlyFree, int bPlanPiece);
	void DrawHBracingCLOnBx(CDavaro* pDom, CPlateBasicIndex* pBxS, CPlateBasicIndex* pBxE, int bThick);
	void GetPointHBracingCLOnBx(CPlateBasicIndex* pBxS, CPlateBasicIndex* pBxE, CDPoint& p1, CDPoint& p2);
	void DrawHBracingCLTotalGirder(CDavaro* pDom);
	void DrawHBracingCLGirder(CDavaro* pDom, long nGirStt, long nGirEnd, long nPosStt, long nPosEnd);
	void DrawHBracingCLWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, int bThick);
	void DrawVStiff(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo);
	void DrawVStiffWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo);
	void DrawVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bGussetRange, int bUnused);
	void DrawVStiffSplice(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, int bStart, int bDim);
	void DrawVStiffSpliceWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, int bStart,
	                              int bDim);
	void DrawVStiffSpliceOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bStart, int bDim);
	void DrawVBracingCenterSplice(CDavaro* pDom, CPlateBasicIndex* pBx, int bDim);

	// ---- cross beams: own brackets, splice plates, bolts and fillers; the
	// vertical-bracing chords; horizontal-bracing gussets and members
	// (DrawPyungCrossBeam.cpp, DrawPyungBracing.cpp)
	// The cross beam's left bracket at its girder and its right bracket at
	// the right-hand girder; nSide -1 left only, 1 right only, 0 both.
	void DrawCRBeamGussetOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bBoltHoles, int bBoltLines,
	                          int bSubPiece, long nSide);
	void DrawCRBeamGussetWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper,
	                              int bBoltHoles, int bBoltLines, int bSubPiece, long nSide);
	void DrawCRBeamSplicePlateOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft, int nUnused);
	void DrawCRBeamSpliceBoltOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft, int bOneGroup);
	// The fillers store the filler thickness, cut to a whole number, in the
	// cross beam before drawing (nothing is drawn below 2).
	void DrawCRBeamFillerBothOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	void DrawCRBeamFillerOneOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);

	// The cross beams' webs, brackets and splice plates, and the vertical
	// bracings' upper chords, of every girder between two stations; bTrim
	// keeps the upper level left of the slab centre line, the lower level
	// right of it.
	void DrawCRBeamVBracingFlangeWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper,
	                                      int bTrim, long nBeamMode);
	// The upper (bUpper) or lower chord of the vertical bracing at pBx as
	// its rolled section in plan.
	void DrawVBracingFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nBeamMode, int bUpper);
	// The gusset plates at the gussets of one girder between two Bx (the
	// last two arguments have no effect).
	void DrawHBracingSpliceWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, int nUnused1,
	                                long nUnused2);
	// The bracing members of the panels of one girder between two Bx; bTrim
	// keeps only those right of the slab centre line.
	void DrawHBracingBeamWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, int nMode,
	                              int bTrim);

	// The slab between the outer girders' end Bx, or the provisional slab
	// while the bridge has no girders with both.
	void DrawSlabOfBridge(CDavaro* pDom);

	// --- the whole plan
	// The input steps' preview, turned so that the bridge runs along +x;
	// nType adds the layers of the step, bUpper shows the upper flanges.
	void DrawPyung(CDavaro* pDom, long nType, BOOL bUpper);
	// The detail steps' overview plan, not turned.
	void DrawPyungOnAirialView(CDavaro* pDom);
	// The input plan's cursor on girder nG at dStaEnd, turned with the plan,
	// and with dStaStt >= 0 the marks of the stretch: nType 2 a box, 0 two
	// cross lines, -1 arrows on the left, others arrows on the right; dThick
	// the marks' width, nColor their colour (-1: element 40's).
	void SetCursorPosition(long nG, double dStaStt, double dStaEnd, CDavaro* pDom, BOOL bDeleteCursor, double dThick,
	                       long nType, long nColor);

	// --- plan dimension lines, in the frame of one girder (stations along
	// it, distances across it), drawn straight into the given drawing.
	// Side "LEFT", "TOP", "RIGHT" or "BOTTOM" (any other text keeps the
	// side); girder -1 or out of range measures on the centre-line girder.
	void SetDirection(long nG, CString sSide);
	// Starts a chain at (station, distance): the extension line and its dot
	// at level nLevel, and the start label when given.
	void DimMoveTo(CDavaro* pDom, double dSta, double dDis, long nLevel, CString sLabel);
	// One dimension of dLen from the current point (nothing for 0).
	void DimLineTo(CDavaro* pDom, double dLen, long nLevel, CString sText, CString sEndLabel, int bExt, int bNoGap);
	// A dimension whose text stands on an extra segment beyond its end.
	void DimLineToOver(CDavaro* pDom, double dLen, long nLevel, CString sText, CString sEndLabel);
	// A label line of dLen with the text at its far end.
	void DimOneLineTo(CDavaro* pDom, double dSta, double dDis, double dLen, long nLevel, CString sText, int bBack);
	// Extension lines: along the girder ("LEFT", "RIGHT") and across it.
	void HPointLine(CDavaro* pDom, double dSta, double dOffset, double dDis, int bBack);
	void VPointLine(CDavaro* pDom, double dSta, double dDis, int bDown);
	// A circled text at a point of girder nG.
	void TextCircle(CDavaro* pDom, long nG, double dSta, CDPoint& vAng, double dDis, CString& sText);
	void SymbolTextCircle(CDavaro* pDom, long nG, double dSta, CDPoint& vAng, double dDis, CString& sText);

	// --- span information: coordinate leaders, end distances and spans
	// below the bridge (the drawer's dimension lines), and the turnover
	// girders' end lengths C1 and C2 (the drawing's own dimension lines).
	void DrawJiganInformation(CDavaro* pDom, double dUnused);
	void DimTextJiganSlabToGirder(CDavaro* pDom);
	void DimTextJiganGirderToShoe(CDavaro* pDom);
	void DimTextJiganLength(CDavaro* pDom);
	void DimTextJiganUgan(CDavaro* pDom, int bLabel, int bStt, int bEnd);
	// The slab's left and right edge distances from the alignment at a station.
	double GetSlabTopStt(double dSta);
	double GetSlabBotStt(double dSta);

	// --- support stiffeners, jack-ups and jack-up sole plates
	// Every girder's between two Bx (from null: the centre-line girder).
	void DrawJiJumStiff(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bHidden, int bSolePlate);
	void DrawJiJumStiffWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bHidden,
	                            int bSolePlate);
	// The support stiffeners within 500 of pBx; bHidden draws them hidden.
	void DrawJiJumStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bHidden, int bSolePlate);
	void DrawJackUp(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawJackUpWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawJSolplatePyung(CDavaro* pDom);
	// Rows of the support-stiffener and jack-up distances from each support.
	void DimJijumStiff(CDavaro* pDom);
	void DimJackUp(CDavaro* pDom);
	// Distance, length, width and offset of every jack-up sole plate: labels
	// on the last girder, values on the others.
	void DimJSoleplatePyung(CDavaro* pDom);

	// --- bearings, supports and symbols
	void DrawShoe(CDavaro* pDom);
	void DrawShoeSymbol(CDavaro* pDom, long nG, long nJijum);
	// Direction codes: 0 fixed (solid disc), 1 both ways, 2 across, 3 along;
	// others draw nothing.
	void DrawShoeSymbolPlan(CDavaro* pDom, long nDir, double x, double y, CDPoint vDir, double dFactor);
	void DrawGirderNumber(CDavaro* pDom, long nG, int bStyle);
	void DrawGirderNumber(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawAbutPierSymbol(CDavaro* pDom, long nUnused, int bStyle);
	// The sole plates of the supports among the cross-beam Bx of a range
	// (bSkipFirst passes the first over; bEndStation ends the search at the
	// last one before the range end's station); nA and nB are not used.
	void DrawSolePlate(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int nA, long nB,
	                   int bSkipFirst, int bEndStation);
	// The sole plate at one support Bx; the last three are not used.
	void DrawShoeBuje(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, int bB, int bC);
	// Abutment outlines across the deck and pier caps at the supports.
	void DrawAbutPier(CDavaro* pDom);
	void DrawSectionSymbol(CDavaro* pDom);

	// --- sheet details: splice detail figure, cuts and view marks, weld
	// marks, key plan and bands, cross-beam stiffeners and anchors, slab
	// haunch lines at cross beams, section dimension sets, tendons and the
	// report's bracing figure (DrawPyungSpliceDetail.cpp, DrawPyungCut.cpp,
	// DrawPyungWeld.cpp, DrawPyungKeyPlan.cpp, DrawPyungCrossBeamStiff.cpp,
	// DrawPyungHunch.cpp, DrawPyungSectionDim.cpp, DrawPyungTendon.cpp,
	// DrawPyungBracingCalc.cpp)
	// Plate-change cuts of one girder (nPlate 0 upper flange, 1 lower, 2 web,
	// others every Bx unlabelled); nKind 0 the whole cut unlabelled, 1 / -1
	// the + / - half labelled on its side, 2 / -2 the whole cut labelled on
	// the + / - side, others nothing.
	void DrawFlangeCut(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nPlate, long nKind,
	                   int nReserved);
	// Field-splice cuts: nSide 0 the whole width, -1 / 1 one half; the
	// label always beyond the + edge.
	void DrawSpliceCut(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nSide, BOOL bUpper,
	                   BOOL bLabel);
	void DrawTopBottomViewMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bKorean);
	// The band of one girder's upper flange (bHatch: hatched, else solid)
	// and the band across the slab, one strip per started 5,000.
	void DrawHatchInRect(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bHatch);
	void DrawHatchInRectOnSlab(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// The key plan at the dimension scale dScale with the range as a solid
	// band; dArrowOffset -1.0 puts the arrows 4 scale units beyond the first
	// girder's flange edge; an empty arrow text draws no arrow.
	void AddKeyPlan(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dScale, int bAlternate,
	                int bSpliceMarks, int bSupportMarks, int bArrows, int nReserved, int bCrossBeams, int bBracing,
	                long nArrowSupportStt, long nArrowSupportEnd, int nReserved2, int nReserved3, CString sArrowStt,
	                CString sArrowEnd, int nReserved4, double dArrowOffset);
	// Transverse tendons: one at a station (side 0 stressed at the right
	// edge, 1 at the left, others nothing), and those strictly between two Bx.
	void DrawTendonBySta(CDavaro* pDom, double dSta, long nSide);
	void DrawTendonArr(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);

	// One cross-beam stiffener in plan at (x, y), the beam turned by dAngle
	// (radians): nSide 0 both faces, 1 the face right of the beam, 2 the left.
	void DstDrawVStiffPlan(CDavaro* pDom, double x, double y, double dThick, double dWidth, double dWebThick,
	                       double dAngle, int nSide);
	// The stiffeners (anchors) of the cross beam at pBx: bFirstHalf the first
	// (count + 1) / 2, bSecondHalf the rest, both all of them.
	void DrawCRBeamVStiffnerOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bHidden, int bFirstHalf, int bSecondHalf);
	void DrawCRBeamAnchorBarOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bFirstHalf, int bSecondHalf);
	// The V-bracing's slab anchors, straight into pDom in its style.
	void DrawVBracingAnchorBarOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);

	// The splice detail input's preview of girder nG's splice nSplice: the
	// upper flange figure and below it the lower one, at dimension scale 20.
	void DrawInputDetSplicePyung(CDavaro* pDom, long nG, long nSplice);
	// One flange figure of the splice at pBx (nothing without a splice):
	// dx has no effect, dy is the lower figure's gap; bNumeric writes values
	// instead of the input's letters, bSimple only the two overall sizes.
	void DrawUpperFlangeSplice(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, BOOL bTitle, int bNumeric,
	                           int bSimple, BOOL bDims);
	void DrawLowerFlangeSplice(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, BOOL bTitle, int bNumeric,
	                           int bSimple, BOOL bDims);
	// The girder plates meeting at the joint, the break lines and the web.
	void DrawGirderForSplice(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, BOOL bOption);
	void DimUpperSplice(CDavaro* pDom, CPlateBasicIndex* pBx, int bNumeric, int bSimple);
	void DimLowerSplice(CDavaro* pDom, CPlateBasicIndex* pBx, int bNumeric, int bSimple);

	// The report's bracing figure of the outer bay (bFirstBay: the first,
	// else the last) with the influence line of panel nPanel; returns the
	// influence line's area (m2).  Touches nothing but the given drawing.
	double DrawHBracingCalcForXL(CDavaro* pDom, long nPanel, int bFirstBay);
	// Weld marks of one girder's range: the web-to-flange fillet once per
	// plate segment (bFirstOnly: the first only), 900 clear of field
	// splices; the butt welds of flange plate changes; the first V-bracing,
	// support and jack-up stiffener 1,000 clear of splices; welded joints.
	void AddWeldPyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dParam, BOOL bUpper,
	                  long nReserved, BOOL bFirstOnly);
	void AddWeldPyungFlange(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dParam,
	                        BOOL bUpper, long nSide, int nValue);
	// dReserved (the sheet's text angle) and nReserved2 are taken and not
	// used: the stiffener marks stand square to the plan.
	void AddWeldVStiffPos(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dReserved,
	                      BOOL bUpper, long nReserved2);
	void AddWeldSplicePos(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dParam,
	                      BOOL bUpper, long nSide, int nValue);
	// The dimension set of a cross section at a V-bracing or cross-beam row
	// (bUpper: upper flange widths and the slab-anchor list).
	void DrawVBracingBeamDimAllDanmyun(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper);
	void DrawCRBeamDimAllDanmyun(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper);
	// The slab's haunch lines of the bay right of pBxStt's girder between
	// consecutive haunched cross members (and end supports) of the range;
	// refills m_arrBx with them.  Bays left of the bridge centre are hidden.
	void DrawPlanCrossBeam(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawPlanMainPlateBxOnSlab(CDavaro* pDom, CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2, long nSide);
	// The haunch band of the cross member at pBx as two point lists (groups
	// of four: G's haunch line, G's outer line, H's outer line, H's haunch
	// line); -1 for a member in one end region only.
	int GetPlanMainPlateHunch(CPlateBasicIndex* pBx, CPlateBasicIndex* pBxOther, CDPointArray* pPair, int bFirst);
	// Makes two overlapping bands meet instead of crossing.
	void ModifyHunchCross(CDPointArray* pPairA, CDPointArray* pPairB);
	// The outer bays' forms: nothing is drawn; the last returns 1.
	void DrawOutSideCrossBeam(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int nUnused);
	void DrawPlanOutSidePlateBxOnSlab(CDavaro* pDom, CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2, long nSide,
	                                  int nUnused);
	int GetPlanOutSidePlateHunch(CPlateBasicIndex* pBx, CPlateBasicIndex* pBxOther, CDPointArray* pPair, int nUnused,
	                             int nUnused2);
private:
	// The section dimension sets' bottom row; returns the top rows' height.
	double DimSectionBottomRow(CDavaro& dom, CPlateBasicIndex* pBx, int bUpper, double k);
	// The splice detail's flange figure and its dimension chains, upper or lower.
	void DrawFlangeSpliceFigure(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, double dx, double dy, BOOL bTitle,
	                            int bNumeric, int bSimple, BOOL bDims);
	void DimFlangeSplice(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, int bNumeric, int bSimple);
	// The girder the plan dimension lines measure on.
	CPlateGirderApp* DimGirder() const;
	// The distance of the span chains from the alignment: the right slab
	// edge at the slab ends, not less than 0.
	double JiganChainDistance();
	template <class F>
	void JiganChain(CDavaro* pDom, F draw);
	// DimJijumStiff (bJackup 0) and DimJackUp (1).
	void DimJijumRows(CDavaro* pDom, BOOL bJackup);
	// The support's sole plate, solid-lined, appended to pDom.
	void DrawSupportSolePlate(CDavaro* pDom, CPlateBasicIndex* pBxJijum);

	CDataManage* m_pDataManage;
	// The plan dimension lines' state: direction code (0 "LEFT", 1 "TOP",
	// 2 "RIGHT", 3 "BOTTOM"), the station and distance of the last move and
	// the girder they work on (-1: the centre-line girder).
	int m_nDimDirection;
	double m_dDimStation;
	double m_dDimDist;
	long m_nDimGirder;
	// Bx the cross-beam haunch plan refills on every call; not owned.
	CObArray m_arrBx;
};
