#pragma once
// The girder elevation drawer, made on the data root for one drawing (or a
// short run of drawings) and dropped.  It keeps nothing of the bridge: every
// member reads the bridge again and draws.
//
// Elevation coordinates, the same in every member that draws a girder:
//   - x of a station s is s0 + the developed length along the girder line
//     (offset 0) from the reference station s0 to s, s0 being the station of
//     the range's start Bx; so x equals the station at the reference and
//     grows with the girder's length, not with the station difference;
//   - y is the absolute elevation with camber: the top line is the upper
//     flange's reference line, the bottom line the lower flange's; each
//     flange's plate lies below its line when the global height base of that
//     flange is 0 and above it otherwise.
// A range of two Bx is empty when both are given and the end station is not
// greater than the start's; a null end Bx means the girder end; the walk
// includes both bounds.  Styles come only from the numbered drawing
// elements (SetEnvType / SetEnvLType).  Most members draw into a child of
// the caller's drawing and move it into the caller's at the end, so a style
// set on the caller's drawing beforehand applies.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

#include <cstdint>

class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;
class CVelmoSymbolDom;

class CVelmoDrawJong : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// Flag masks of the Bx visited by the top and the bottom line.
	static constexpr uint64_t kMaskTopLine = 0x4EC0F3;
	static constexpr uint64_t kMaskBottomLine = 0x56CF03;

	// ---- girder lines ----------------------------------------------------
	// The girder outline between two Bx: nMode 0 the top and bottom lines,
	// 2 also the flanges' second faces.  Callers pass dStaShift 0, both
	// ratios 1 and set element 22 beforehand.  On a TU girder bridge the
	// upper lines use line type 1 and the restraint concrete is added
	// (its top edge dashed with bBindDashed).
	void DrawGirderLineBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nMode,
	                      double dStaShift, double dThickRatio, double dHeightRatio, BOOL bBindDashed);
	// One flange line; with bThickLine the plate's other face, stepping to
	// the thicker plate at each thickness change.  dHeightRatio moves the
	// bottom line that many girder depths (less one) down; the upper line
	// does not read it.
	void DrawGirderLineUpperBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bThickLine,
	                           double dStaShift, double dThickRatio, double dHeightRatio);
	void DrawGirderLineLowerBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bThickLine,
	                           double dStaShift, double dThickRatio, double dHeightRatio);
	// The restraint-concrete outline of a TU girder, extended by its
	// overhangs at the girder ends, closed at the girder start (else end).
	void DrawBindLineBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bDashedTop);
	// The input previews' outline: top line sampled every 500, bottom
	// every 100, closed by verticals where the range ends inside the girder.
	void DrawGirderLineForInput(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dStaShift);
	// The girder-section input figure: outline, end manholes, shoe marks.
	void DrawJDanGirderForInput(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);

	// ---- girder ends, pavement, studs ------------------------------------
	// Girder-end lines and manholes at the girder-end Bx of the range.
	// nDimFlags bit 0 adds the manhole dimensions, bit 1 labels the
	// reinforcing plate "DET #N".  The two ratios are not read.
	void DrawInOutGateBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bDrawManhole,
	                     long nDimFlags, double dThickRatio, double dHeightRatio);
	// The road surface, pavement and slab over the range with the
	// expansion joints; drawn straight into pDom.  nReserved is not read.
	void DrawPaveLine(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nReserved);
	// The sketch of the start (bStt) or end region of the bridge, x from the
	// bridge's start line (negated at the end), y 0 on the road.
	void DrawJongSttEnd(CDavaro* pDom, BOOL bStt);
	void DimJongSttEnd(CDavaro* pDom, BOOL bStt);
	// The chain of the stud groups along the top flange.
	void DimJongStud(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);

	// ---- web splice at detail scale (x 0 at the joint, y 0 at the web's
	// top edge under the thicker upper flange) ------------------------------
	// The web splice plates of the splice at pBx with bolts (and bolt lines
	// with bBoltLine), moved by (dx, dy); nSide -1 / 1 keeps only what lies
	// before / after the joint.  Nothing without a splice.
	void DrawWebSplice(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, long nSide, BOOL bBoltLine);
	void DrawWebSpliceShear(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, long nSide, BOOL bBoltLine);
	void DrawWebSpliceMoment(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, long nSide, BOOL bBoltLine,
	                         BOOL bUpper);
	// The flanges at the splice (with bFlangeLine), their splice plates and
	// fillers and the joint line, moved by (dx, dy).
	void DrawFlangeLineWeb(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, BOOL bFlangeLine);

	// The splice's dimension chains: the input fields' letters, numbers
	// (bNumbers) or only the plate sizes W / L (bSizeSymbols); bTitle adds
	// the figure's title (not with the size symbols).
	void DimWebSplice(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bTitle, BOOL bNumbers, BOOL bSizeSymbols);
	// The splice input step's figure of splice nSplice of girder nGirder
	// (outside the girders: the centre-line girder).
	void DrawInputDetSpliceWeb(CDavaro* pDom, long nGirder, long nSplice, BOOL bTitle, BOOL bSizeSymbols);

	// ---- horizontal web stiffeners ----------------------------------------
	// The stiffener levels of the panels from pBxStt on (nothing when its
	// first panel Bx has no record): nThickMode 0 one line, 2 both edges and
	// the ends, 1 the lower edge, -1 the upper; nLabel 5 and up writes
	// "T=<thickness>", below 0 (and 0 to 4, which no caller passes) nothing;
	// bSecondText is read by those labels only.
	void DrawHStiffBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode, long nLabel,
	                  BOOL bSecondText);
	// One panel's levels of face nFace (0 first, 1 second); pBxNext and
	// pCount are not read.
	void DrawHStiffOneBx(CDavaro* pDom, double dStaBase, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxNext, long nFace,
	                     int* pCount, long nThickMode, long nLabel, BOOL bSecondText);
	// The size labels ("DO" where a panel repeats the previous one's size
	// and the text fits); bBothFaces writes both faces' sizes.
	void DrawHStiffBxJewon(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bBothFaces);
	void DrawHStiffOneBxJewon(CDavaro* pDom, double dStaBase, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxPrev,
	                          CPlateBasicIndex* pBxNext, long nFace, int* pCount, BOOL bBothFaces);

	// ---- vertical stiffeners ----------------------------------------------
	// The intermediate and cross-member stiffeners of the range (elements
	// 22 / 23 by face and bHidden); a cross-member Bx without its cross
	// beam or vertical bracing ends the walk.  nThickMode 0 one line, 1 the
	// end lines only, else both edges and the end lines; nLabel 5 and up the
	// size "T-W-L", below 0 (and 0 to 4) no text.
	void DrawVStiffBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode, long nLabel,
	                  BOOL bHidden);
	// The stiffener of face nFace at one Bx (none at a support).
	void DrawVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaBase, long nFace, long nThickMode, long nLabel);
	// The size labels of the range, the first jack-up and the first support
	// stiffener included; bShowEqualFaces also writes an equal second face.
	void DrawVStiffBxJewon(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nFace,
	                       BOOL bShowEqualFaces);

	// ---- jack-up and support stiffeners -----------------------------------
	// Every Bx of the range flagged BX_JACKUP (BX_JIJUMSTIFF) with its
	// support's first record: face 1 where it has width, else face 0, in
	// element 23 with bHidden when it stands on the face away from the
	// girder's stiffeners.  nThickMode and nLabel as for the vertical
	// stiffeners; nLabel 0 to 4 the size / mark / depth forms.
	void DrawJackUpBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode, long nLabel,
	                  BOOL bHidden);
	void DrawJiJumVStiffBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nThickMode,
	                       long nLabel, BOOL bHidden);
	void DrawJackUpOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaBase, long nFace, long nThickMode, long nLabel);
	void DrawJiJumVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaBase, long nFace, long nThickMode,
	                         long nLabel);

	// ---- field splices in the elevation -----------------------------------
	// At every splice Bx of the range: the joint line (with the scallops of
	// a welded splice; nHalfScallop 1 keeps only their halves inside the
	// range at its ends), the splice plates as rectangles unless bNoPlate,
	// else the web splice figure unless bNoWebSplice, and with bMark the
	// splice mark in a circle below.  The fourth argument is not read.
	void DrawFieldSpliceHatchJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nReserved,
	                              BOOL bNoWebSplice, BOOL bMark, double dThickRatio, double dHeightRatio,
	                              BOOL bNoPlate, long nHalfScallop);

	// ---- connectors, factory joints, gussets, bracket flanges -------------
	// A connector of the girder's kind at every boundary between two
	// segments of the stud layout within the range (none at the girder's
	// ends), and a stud at every field splice when the girder asks for it.
	// nOption is not read; the caller's element applies.
	void DrawStudBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nOption);
	// The web's factory joints (not those at field splices) with the "WF"
	// mark (bMark) and the cut symbol (bCut: a hatched circle above the
	// flange with bCutMark, else the letter S).
	void DrawFactJongBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bMark, BOOL bCut,
	                    BOOL bCutMark);
	// The horizontal-bracing gusset plates of a plate-girder bridge.
	void DrawHGuessetBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawHGuessetOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaRef);
	// The flanges of the cross-beam brackets welded to the girder.
	void DrawCrossBeamBrkFlangeBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawCrossBeamBrkFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, double dStaRef);

	// ---- fillet-weld marks ------------------------------------------------
	// The marks of horizontal stiffeners (face bFace) and flanges to the web,
	// one per segment between web / flange changes and splices (bOnce: the
	// first segment only), kept clear of splices and plate changes.
	void AddWeldJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle, BOOL bFace,
	                 BOOL bOnce);
	// One mark each for the first cross member, support stiffener and
	// jack-up stiffener of the range lying 1,000 or more from a splice.
	void AddWeldJongCrossBeam(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle);

	// ---- butt-weld marks ---------------------------------------------------
	// The factory joints of the flanges and the web (not those at splices):
	// a weld mark each, with bMark a letter from cMark (which then holds the
	// next letter), and the slope text where the thicknesses differ.  The
	// fifth argument is not read.
	void AddWeldJongFlange(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle,
	                       long nReserved, char& cMark, int nUpperType, int nLowerType, BOOL bMark);
	// The welded field splices: web, upper and lower flange marks, lettered
	// on from cMark.
	void AddWeldSplicePos(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle, char& cMark,
	                      int nUpperType, int nLowerType, BOOL bMark);

	// ---- supports --------------------------------------------------------
	// A triangle under every support Bx of the range (filled, or outlined
	// and hatched under element 44 with bHatch), the support's name in a
	// circle with bName.  dScaleDim is the child's dimension scale; the
	// sixth argument is not read.
	void DrawShoeMarkBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dScaleDim, BOOL bName,
	                    double dReserved, BOOL bHatch);
	// Support nJijum under girder nG (outside the girders: the centre-line
	// girder) at xyBase: the abutment or the pier in side view with its
	// "F"/"M" mark and name.  bCutLower ends the drawing with a break below
	// the coping (pier) or the heel (abutment); bTopOnly shows only the
	// pier's coping above its break and, without bCutLower, its footing.
	// The outlines take the caller's current element.  Nothing for a
	// support number outside the bridge.
	void DrawPier(CDavaro* pDom, long nJijum, long nG, CDPoint xyBase, BOOL bCutLower, BOOL bName, BOOL bTopOnly);
	// The same in local coordinates (x 0 on the support line, y 0 at the
	// bearing seat, hanging below); the pier always writes its name.
	void DrawPierSide(CDavaro* pDom, long nJijum, long nG, BOOL bCutLower, BOOL bName, BOOL bTopOnly);
	void DrawAbutSide(CDavaro* pDom, long nJijum, long nG, BOOL bCutLower, BOOL bName);

	// ---- whole-bridge side view ------------------------------------------
	// The side-view axis: origin the plan point of the centre-line girder
	// at its start-line station, direction the unit vector to the point at
	// its end-line station (the zero vector when they coincide).
	void SetCenterAngle();
	// All girders in rows, the centre-line girder ("CR") first, each with
	// its slab and body, cross members and stiffeners with their depths,
	// marks, splices, flange and web changes, supports and end heights.
	void DrawJongGirderTotal(CDavaro* pDom);
	// Row members for row nGirder (-1 the centre-line girder) at the row
	// height m_dSideRowY.
	void DrawSideAll(CDavaro* pDom, long nGirder);
	void DrawByunSide(CDavaro* pDom, long nGirder);
	void CrossBeamSide(CDavaro* pDom, long nGirder);
	void TextCrossBeamHeight(CDavaro* pDom, long nGirder);
	void VStiffSide(CDavaro* pDom, long nGirder);
	void TextVStiffHeight(CDavaro* pDom, long nGirder);
	void GirderNumberingSide(CDavaro* pDom, long nGirder);
	void SpliceSide(CDavaro* pDom, long nGirder);
	void FlangeSide(CDavaro* pDom, long nGirder, BOOL bUpper);
	void LeftFactSide(CDavaro* pDom, long nGirder);
	void AbutPierSymbol(CDavaro* pDom, long nGirder);
	void DimSideLeftWidth(long nGirder, CDavaro* pDom);
	void DimSideRightWidth(long nGirder, CDavaro* pDom);
	void SideCenter(CDavaro* pDom);
	// The side-view x of a plan point of girder nGirder.
	double GetLengthSide(double dSta, double dDis = 0.0, long nGirder = -1);
	// The row pitch below row nGirder (negative; nRow is not read).
	double GetSideSttY(long nGirder, long nRow = 0);
	double GetMaxHeight(long nGirder);
	double GetStationKyungMaxMin(long nJijum, BOOL bMin);
	double SttEndTHeight(long nGirder, long bStt);
	BOOL DrawGirderNum(long nGirder);
	// The girder bottom of a variable-depth row from dStaStt to dStaEnd in
	// 100 steps, starting at height dStartY; returns 0.
	double ByunDanCurveDraw(CDavaro* pDom, CPlateGirderApp* pGir, long nGirder, double dStaStt, double dStaEnd,
	                        double dStartY, double dDis);
	// All girders in true elevation, one below the other, with their
	// members, horizontal stiffeners and the stiffener chains at both ends.
	void DrawJongGirderTotalHStiff(CDavaro* pDom);
	// The girder-end chains of the horizontal stiffeners (nothing without a
	// stiffener record at the Bx): at the girder start the end heights, the
	// stiffener distances and the total depth.
	void AddSttDimJongBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void AddEndDimJongBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// The splice-position step's bracket under row nGirder between the two
	// stations (a cursor at its start); bDeleteOld removes the drawing's
	// cursor first; nColor -1 keeps the element's colour.  Nothing without
	// a drawing.
	void SetCursorPosition(long nGirder, double dStaStt, double dStaEnd, CDavaro* pDom, BOOL bDeleteOld,
	                       double dLineThick, long nReserved, long nColor);
	// The alternating-stress zones of the calculation data between the two
	// Bx (a null end: the girder end) while the frame results are present:
	// their bounding lines (x the station) and the zone title, y from 0 or,
	// with bPlanOffset, from the plan y of the girder start.  The zone list
	// is read, never changed (a sorted copy is drawn).
	void DrawAlternateSection(CDavaro* pDom, long nGirder, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
	                          BOOL bPlanOffset);

	CDPoint m_vSideDir;
	CDPoint m_xySideOrigin;
	double m_dSideRowY = 0.0;

protected:
	// A sloped line; bBendStt / bBendEnd bend its first / last 50 by 10 to
	// the side given by bUpward.  xyStt and xyEnd must differ in x.
	void DrawTaperLine(CDavaro* pDom, CDPoint xyStt, CDPoint xyEnd, BOOL bUpward, BOOL bBendStt, BOOL bBendEnd);
	// The reinforcing plate around the start / end manhole of the sketch.
	void DrawFacePlateStt(CDavaro* pDom);
	void DrawFacePlateEnd(CDavaro* pDom);

	// The splice figure's frame at a splice Bx: flange thicknesses before
	// (l) and after (r) the joint, the web depth H and the edge slopes.
	struct SpliceFrame
	{
		double Tul = 0.0, Tur = 0.0, Tll = 0.0, Tlr = 0.0;
		double maxTu = 0.0, maxTl = 0.0, dTu = 0.0, dTl = 0.0;
		double H = 0.0, sU = 0.0, sL = 0.0;
		BOOL bBaseUpper = FALSE, bBaseLower = FALSE;
	};
	SpliceFrame GetSpliceFrame(CPlateBasicIndex* pBx) const;
	// A joint's letter in its circle, and the slope text of a thickness
	// transition (i: the side given to the text).
	void WeldLetter(CVelmoSymbolDom& sym, char& cMark, double x, double yL);
	void WeldSlope(CVelmoSymbolDom& sym, double x, double yT, bool bUpperOrWeb, long i);
	// The end chains of AddSttDimJongBx / AddEndDimJongBx.
	void AddEndChains(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBx, BOOL bStt,
	                  CPlateBasicIndex* pBxEnd = nullptr);
	// The side view's shared walks.
	void DrawSideBody(CDavaro* pDom, long nGirder, BOOL bVariable);
	void SideVerticals(CDavaro* pDom, long nGirder, uint64_t dwFlag);
	void SideDepthTexts(CDavaro* pDom, long nGirder, uint64_t dwFlag);
	void DimSideWidth(long nGirder, CDavaro* pDom, BOOL bLeft);

private:
	// Ascending insertion sort in place.
	static void InsertionSort(CDWordArray& arr);
};
