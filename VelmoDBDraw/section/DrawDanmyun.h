#pragma once
// The cross-section drawer of the bridge, made on the stack with the data
// root.  It keeps nothing but the data-root pointer: two drawers on one
// root draw the same thing, and a drawer may run on a report worker.
//
// The section frame: x across the bridge from the road alignment (right
// positive), y up from the alignment's profile level at the Bx's station
// (the road surface on the alignment at y = 0), mm.  The operations are
// split by topic over several sources:
//   DrawDanmyunGirder.cpp  the matching rule and the girder's I-section
//   DrawDanmyunSlab.cpp    the slab, pavement, walkways, haunches, barriers
//   DrawDanmyunSlabDim.cpp the slab's dimension sets
//   DrawDanmyunStiff.cpp   stiffeners, jack-up stiffeners, web splices
//   DrawDanmyunOnBx.cpp    the whole section at a Bx and its cross beams
//   DrawDanmyunInput.cpp   the schematic figures of the input steps
//   DrawDanmyunTendon.cpp  tendons, their anchorage units, the input chains
//   DrawDanmyunDim.cpp     girder heights, barrier profiles and chains
//   DrawDanmyunTypical.cpp the typical section's chains, marks, connectors
//   DrawDanmyunScallop.cpp, DrawDanmyunFact.cpp, DrawDanmyunRing.cpp,
//   DrawDanmyunBracket.cpp, DrawDanmyunLug.cpp, DrawDanmyunSolePlate.cpp
//                          the detail steps' figures
//
// Unless said otherwise an operation draws into a child drawing of the one
// passed in, styled by a drawing element, and moves the child into it.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>

class CCentSeparation;
class CDoubleArray;
class CDPointArray;
class CStringArray;
class CDavaro;
class CString;
class CPlateBasicIndex;
class CPlateGirderApp;
class CPlatePieceObject;

class CVelmoDrawDanmyun : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// ---- the section at a Bx on every girder ------------------------------------
	// The Bx of girder pGir in the section of pBx: at a member set the match
	// by cross beam (cross beam or vertical bracing) or by stiffener; else at
	// a slab start or end that girder's first Bx of the same flag; else null
	// (the girder is left out).
	CPlateBasicIndex* GetBxMatchSection(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const;

	// ---- girders -------------------------------------------------------------------
	// The I-sections of every girder at the member set of the Bx (element 22);
	// nothing at a Bx without one.
	void DrawGirderAllOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// One girder's I-section below the web top of its haunch points, the
	// upper flange above it; with nDetail the painting sketch of type nType
	// (0 horizontal stiffeners with lettered dimensions, 1 and 2 vertical
	// stiffeners, other types the sole plate and bearing only).
	void DrawGirderOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail, long nType);
	// The restraint concrete of a turnover girder at the Bx, with its rebar
	// when bRebar and the deck data holds rebar records.
	void DrawGirderBindConc(CDavaro* pDom, CPlateBasicIndex* pBx, int bRebar);

	// ---- slab -----------------------------------------------------------------------
	// The slab top, pavement lines (bPave), walkway boxes (bWalk) and slab
	// edges, drawn in the caller's style.
	void DrawSlabUpper(CDavaro* pDom, CPlateBasicIndex* pBx, long bWalk, long bPave);
	// The slab underside between every girder pair.
	void DrawSlabHunch(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The underside from girder pBx to its right neighbour.
	void DrawSlabHunchOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawGuardWall(CDavaro* pDom, CPlateBasicIndex* pBx);
	// One barrier or median (transverse node nSeg) standing on the slab at
	// the Bx, as element 4, straight into the drawing.
	void DstDrawGuardFence(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag);
	void DstDimGuardFenceTop(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag);
	void DstDimGuardFenceSide(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag);

	// ---- slab dimensions (element 40, values through Comma) -------------------------
	void DrawInputSlabDimDanmyun(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimSlabUpper(CDavaro* pDom, CPlateBasicIndex* pBx, long bLabel);
	void DimSlabUserHunch(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimSlabHunch(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimSlabCenterLine(CDavaro* pDom, CPlateBasicIndex* pBx, long bText);
	void DimSlabHunchWidth(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimSlabBaseThick(CDavaro* pDom, CPlateBasicIndex* pBx);

	// ---- members against the web ---------------------------------------------------
	void DrawVStiffAllOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// One stiffener side (bLeft 1 left, 0 right) cut around a cross beam of
	// type 1.
	void DrawManufactureVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	// bLabel writes the input letters instead of values.
	void DimVStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabel);
	void DrawJackUpStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimJackUpStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawSpliceOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// Every cross beam of the section; with bGirderNo the circled girder
	// numbers, above the deck with bAbove, else below the girders.
	void DrawCRBeamFrontAllOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nCrossOption, int bGirderNo, int bAbove);

	// ---- the whole section at a Bx ---------------------------------------------------
	// The slab (at a member set or a slab end) and, with bGirders, every
	// girder through the cross-member drawer's front view of type nGirderType,
	// straight into the drawing.
	void DrawDanmyunOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long bWalk, long bPave, long nGirderType, long bGirders);
	// The section with walkways, pavement and girder type 2, then the cross
	// beams (the three ints go to DrawCRBeamFrontAllOnBx).
	void DrawDanmyunEttOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nCrossOption, int bGirderNo, int bAbove);

	// ---- tendons and further dimensions ------------------------------------------------
	void DrawTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag);
	void DimTextSlopeArrow(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, long nFlag);
	void DimTensionBarOnLineInfo(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag);
	void DimTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag);
	void DimTypicalSectionBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB);

	// ---- section details (DrawDanmyunDetail.cpp) ----------------------------------------
	// The tendon chain (DimTensionBarOnLineInfo: straights and arcs along the
	// tendon, nFlag not read; DimTensionBar: heights and inflection points,
	// nFlag writes "H1" / "H2"), the fence chains (nFlag names the items),
	// the vertical chain through girder, restraint concrete, slab and
	// pavement at the girder of pBx.
	void DimGirderAndSlab(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The vertical-stiffener detail at pBx: the plate's size on a leader,
	// the vertical chain through flanges, stiffener gaps (or the jack-up
	// stiffener) and the flange widths; with bDetail the fillet welds and
	// scallop radii at the web's top (a stiffener of the full web depth)
	// and bottom, and nothing at a Bx without either stiffener.
	void DimVStiffDet(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bDetail);

	// ---- anchorages of a transverse tendon (DrawDanmyunTendon.cpp) ---------------------
	// In the caller's style, sizes in mm of the section whatever the scale.
	// The start unit (bearing plate, wedge block, bar end) behind xy towards
	// -x, turned towards +x when bLeft is 0.
	void DrawTensionBarStartUnit(CDavaro* pDom, CDPoint xy, int bLeft);
	// The end unit: its cone reaches 140 from xy towards -x, the plate and
	// blocks stand on +x and the bar's axis runs to the stressing-end edge
	// distance; mirrored about x = xy.x when bMirror.
	void DrawTensionBarEndUnit(CDavaro* pDom, CDPoint xy, int bMirror);

	// ---- section dimension sets, details and tendons (DrawDanmyunDim.cpp,
	//      DrawDanmyunTypical.cpp, DrawDanmyunTendon.cpp) -----------------------------
	// The girder height over every girder of the section ("min ~ max" when
	// they differ) or at the Bx's own girder, as element 40; bBinding adds
	// the restraint-concrete leader on a TU bridge, bRotate turns the texts.
	void DimHeightGirderAll(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bRotate, int bBinding);
	void DimHeightGirder(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bRotate, int bBinding, double dMax,
	                     double dMin);
	// One barrier or median record in its own frame (origin at its bottom
	// left corner on the slab), moved by (x, y), and its width and height
	// chains; bLetters writes the input letters.
	void DrawGuardWall(CDavaro* pDom, CCentSeparation* pGuard, double x, double y);
	void DimGuardWallTop(CDavaro* pDom, CCentSeparation* pGuard, double x, double y, int bLetters, double dScale);
	void DimGuardWallSide(CDavaro* pDom, CCentSeparation* pGuard, double x, double y, int bLeft, int bLetters,
	                      double dScale);
	// The barrier input step's lettered preview of record nGuard.
	void DrawInputGuardFence(CDavaro* pDom, long nGuard, int bUnused);
	// The typical section's upper chains and centre-line mark, in the
	// target's element.
	void DimTypicalSectionUpper(CDavaro* pDom, CPlateBasicIndex* pBx);
	// Shear connectors of pBx's girder in section (type 0 studs, 1 slab
	// anchors, 2 one square connector) and their dimensions.
	void DrawFrontUpperStudOrAnchorBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nType, int bUnused);
	void DrawDimFrontUpperStudOrAnchorBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nType, int bSymbolic);
	// Circles of radius 100 at the slab-top nodes of segments without barrier.
	void DrawLaneMark(CDavaro* pDom, CPlateBasicIndex* pBx);
	// Kept for their callers; they draw nothing.
	void DimTypicalSectionSlabThick(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimFrontHDanExtBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nUnused);
	void DimFrontHDanExtTop(CDavaro* pDom, CPlateBasicIndex* pBx, long nUnused);
	// The jack-up sole plates stay undrawn in section: these make and merge
	// an empty child, the plane and side operations are empty.
	void DrawJSolePlate(CDavaro* pDom, long nG, long nJijum, long nReserved);
	void DimJSolePlate(CDavaro* pDom, long nG, long nJijum, long nReserved);
	void DrawJSolePlatePlane(CDavaro* pDom, double a, double b);
	void DimJSolePlatePlane(CDavaro* pDom, double a, double b);
	void DrawJSolePlateSide(CDavaro* pDom, double a, double b, double c);
	void DimJSolePlateSide(CDavaro* pDom, double a, double b, double c);
	// A flange changing width from w1 to w2, drawn at 1.5 times its size,
	// and its dimensions (bSymbolic letters; bTop above the plate).
	void DrawInputPlateWShift(CDavaro* pDom, double dScale);
	void DrawPlateWShift(CDavaro* pDom, double w1, double w2, double dScale, int nReserved, int nReserved2, double num,
	                     double den);
	void DimPlateWShift(CDavaro* pDom, double w1, double w2, double dScale, int bTop, int nReserved, int bSymbolic,
	                    double num, double den);
	// The staging ring figure of the first girder's first support at three
	// times its size (bFlangeType the flange type, else the general type;
	// bSymbolic letters, else true values), and its plates.
	void DrawInputStagingRing(CDavaro* pDom, int bFlangeType, int bSymbolic);
	void DrawFrontCarryRingType1Bx(CDavaro* pDom, CPlateBasicIndex* pBx, int bDown, int nReserved, int nReserved2);
	void DrawFrontCarryRingType2Bx(CDavaro* pDom, CPlateBasicIndex* pBx, int nReserved, int nReserved2,
	                               int nReserved3);
	void DimFlangeType(CDavaro* pDom, int bSymbolic);
	void DimIlbanType(CDavaro* pDom, int bSymbolic);
	// The detail steps' scallop figure and the horizontal-stiffener end
	// details at a web splice and at a vertical stiffener (bLabels letters).
	void DrawInputScallop(CDavaro* pDom);
	void DrawScallopGen(CDavaro* pDom, double dRadius);
	void DimScallopGen(CDavaro* pDom, double dRadius);
	void DrawInputHStiff(CDavaro* pDom, CPlateBasicIndex* pBxSplice, CPlateBasicIndex* pBxVStiff, double dDimScale,
	                     bool bReserved);
	void DrawHStiff_withSplice(CDavaro* pDom, CPlateBasicIndex* pBx, double dDimScale, bool bLabels);
	void DrawHStiff_withVStiff(CDavaro* pDom, CPlateBasicIndex* pBx, double dDimScale, bool bLabels);
	// The V-groove factory joint of plates t1 and t2 drawn at twice the size
	// (thin plate left unless t1 > t2; nSide -1 upside down), its
	// dimensions (bLabels letters), and the taper input step's figure.
	void DrawInputDanTaper(CDavaro* pDom, double dScale);
	void DrawFactDetail_VType(CDavaro* pDom, double t1, double t2, double dScale, long nSide, double gap,
	                          double rootFace, double angle, int nReserved, int bLabels, int bBoxMark, int bWithDims);
	void DimFactDetail_VType(CDavaro* pDom, double t1, double t2, double dScale, long nSide, double gap,
	                         double rootFace, double angle, int nReserved, int bLabels, int bBoxMark);
	// The bracket input steps' figures: the gusset in plan (vertices of the
	// cross beam's rule), the box in side view and the gusset in front
	// view, plain (side 0) or bolted (side 1), lettered by the grid.
	void DrawInputBracket(CDavaro* pDom, double dReserved, double dReserved2, double R, double C);
	void DrawGassetPlatePlan(CDavaro* pDom, double d1, double d2, double d3, double d4, double d5, double d6, double d7,
	                         double d8, int e1, int e2, CDPoint dir1, CDPoint dir2, int bNoBase, double dNotch);
	void DrawInputBracketStiff(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawInputBStiffWithBolt(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawBoxPart(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawBoxPartWithBolt(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawGassetPlate(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawGassetPlateWithBolt(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The lifting-lug input figure of lug type nType (0 to 3; another type
	// draws nothing): front view left, side view right, with the letters of
	// the lug grid; the plates come from the detail record's lug plates.
	void DrawInputLiftLug(CDavaro* pDom, long nType, long nReserved, bool bAddPlate, bool bSidePlate);
	void DrawLiftLugFrontView(CDavaro* pDom, long nType, long nReserved, bool bAddPlate, bool bSidePlate);
	void DrawLiftLugSidePlateView(CDavaro* pDom, long nType, bool bAddPlate, bool bSidePlate);
	void DimFrontView(CDavaro* pDom, CPlatePieceObject* pMain);
	void DimAddPlate(CDavaro* pDom, CPlatePieceObject* pAdd);
	void DimSideViewSidePlate(CDavaro* pDom, CPlatePieceObject* pSide);
	// The main plate in side view; a negative type counts as 0.
	void DrawSideMainPlateView(CDavaro* pDom, long nType, bool bAddPlate, bool bSidePlate);
	// The transverse tendon as DrawTensionBar draws it, handing back its key
	// points, their labels (the last letter first) and the inclinations of
	// the straight legs between them; the three arrays are emptied first.
	void DrawTensionBar_ExcelOut(CDavaro* pDom, CPlateBasicIndex* pBx, CStringArray& arrLabel, CDPointArray& arrPoint,
	                             CDoubleArray& arrAngle, int bColor);

	// ---- the input steps' schematic figures (DrawDanmyunInput.cpp) ----------------------
	// x across the bridge (0 on the alignment, left negative), the slab
	// from (SL, T - 300) to (SR, -300), each girder's flanges and web from
	// the top of its upper flange at y = -300 - (h - S1 - S2) down.
	void DrawHDanSlabForInput(CDavaro* pDom);
	// The girders at support nJijum; bFlag draws their labels.
	void DrawHDanGirderForInput(CDavaro* pDom, long nJijum, int bFlag);
	void DrawHDanJewonDimForInput(CDavaro* pDom, long nG, long nJijum, const CString& sJijum);
	// The item texts "SL", "L%d", "SR" between the slab edges and the girders.
	void DrawHDanDimForInput(CDavaro* pDom, long nJijum);
	void DrawHDanBaseLineForInput(CDavaro* pDom);
	// The restraint-concrete popup's letters b, H', H, h, S1, S2 and T on the
	// reference girder (girder 1 with more than two girders, else 0).
	void DimBindConcJewonForInput(CDavaro* pDom, long nJijum);

	// --- sole plates (DrawDanmyunShoe.cpp)
	// The sole plate in plan at a support Bx, about the girder point on the
	// support line, in the caller's style: bLowerOnly the half below the
	// girder axis; bStartHalf and bEndHalf the halves before and after the
	// support line.  Nothing at a Bx that is not a support.
	void DrawPlanSolePlateBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLowerOnly, int bStartHalf, int bEndHalf);
	// ---- sole plate and bearing block details (DrawDanmyunShoe.cpp): in mm
	// about the bearing centre, x along the bridge, y upwards (plan: y
	// across).  bValues writes the values, else the input step's letters.
	// The sole plate step's figure: the detail with letters and the
	// bearing block beside it, at dimension scale 20.
	void DrawInputSolePlate(CDavaro* pDom, long nReserved, long nG, long nJijum);
	// The plan with its dimensions above the side view with its own.
	void DrawSolePlateDetail(CDavaro* pDom, CPlateBasicIndex* pBx, int bValues, long nG, long nJijum);
	void DrawSolePlatePlanDetail(CDavaro* pDom, long nG, long nJijum);
	void DimSolePlatePlan(CDavaro* pDom, int bValues, long nG, long nJijum);
	// The plate seen from the side, tapered to the grade unless it is laid
	// level.
	void DrawSolePlateSideDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nG, long nJijum);
	void DimSolePlateSide(CDavaro* pDom, CPlateBasicIndex* pBx, int bValues, long nG, long nJijum);
	// Block, mortar, bearing and sole plate seen along the bridge
	// (bAlongBridge) or across it, moved by (x, y); dScale multiplies the
	// plate, bearing and mortar heights; a non-zero dFlangeCut raises
	// everything above the block by the flange thickness less it.
	void DrawShoeBoxDetail(CDavaro* pDom, double x, double y, double dScale, int bAlongBridge, double dFlangeCut,
	                       long nG, long nJijum);
	void DimShoeBoxDetail(CDavaro* pDom, double x, double y, int bMargins, long nG, long nJijum);
	// The pier cap line across the bridge at a support Bx with the bearing
	// blocks of every girder; nothing at a Bx that is not a support.
	void DrawPierPlace(CDavaro* pDom, CPlateBasicIndex* pBx, int nReserved);

private:
	// The tendon of DrawTensionBar; with the three arrays its key points.
	void DrawTensionBarFigure(CDavaro* pDom, CPlateBasicIndex* pBx, long bColor, CStringArray* pLabel,
	                          CDPointArray* pPoint, CDoubleArray* pAngle);

	void DrawBracketBoxSide(CDavaro* pDom, CPlateBasicIndex* pBx, bool bBolt);
	void DrawGassetPlateSide(CDavaro* pDom, CPlateBasicIndex* pBx, int nSide);
};
