#pragma once
// The cross-member drawer: cross beams and vertical bracing between two
// neighbouring girders, seen in front view at the left girder's Bx of the
// member.  Made on the stack with the data root; it holds nothing else
// and reads the bridge, the drawing configuration and the global options
// on every call.
//
// Every operation draws into a child of the caller's drawing (element 22
// selected first) and merges it at its normal end; an exception passing
// through leaves the caller's drawing as it was.  A null Bx, or a Bx whose
// set holds the other member kind, draws nothing.
//
// Everything runs on the GUI thread.  The members' plate generators write
// recorded points on the members while a figure is drawn, so two threads
// must never draw the same bridge at once; the drawer takes no lock.
//
// The sources are split by subject behind this one header:
// DrawCrossGirder.cpp (the girders in front view) and
// DrawCrossBeamFront.cpp (the cross beam in front view),
// DrawCrossBracket.cpp (brackets, reinforcing and splice plates),
// DrawCrossVBracing.cpp (the vertical bracing) and DrawCrossDimFront.cpp
// (the front views' dimensions), DrawCrossDimPlan.cpp (the plan's), DrawCrossStiff.cpp (stiffeners and
// horizontal-bracing plates) and DrawCrossInput.cpp (the input figures).

#include "VelmoDBDraw/crossmember/BoltPattern.h"
#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>

class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;

// DstDrawBoltHole and DstDrawBoltLine: the two-group bolt pattern (BoltPattern.h).
class CVelmoDrawCross : public CVelmoDataDrawer, public CBoltPatternDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// --- the girders
	// The girder of the Bx at a cross member: nPortion 0 its upper portion, 1 its
	// lower portion (both broken off at the bracing's gusset depth, or at 0.4
	// of the girder height without a vertical bracing), any other value the
	// whole girder; 2 adds the vertical stiffeners.  On a TU-girder bridge
	// every portion but 1 carries the restraint concrete.
	void DrawGirderFront(CDavaro* pDom, CPlateBasicIndex* pBx, long nPortion);
	// The vertical stiffeners at the Bx in cross section.
	void DrawGirderVStiffFrontOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The outline of the slab haunch over the girder (colour 150).
	void DrawSlabLineFront(CDavaro* pDom, CPlateBasicIndex* pBx);

	// --- the cross beam in front view
	// The whole cross member of the Bx: with both girders (bGirders), the
	// cross beam's portions, and the girder marks "G1" ... of every girder of
	// the bridge (bMarks).  nBeamFlag is the vertical bracing's member flag.
	void DrawCRBeamTotalFrontOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bGirders, int nBeamFlag, int bMarks);
	// The web plate and the two flanges between the girders.
	void DrawCRBeamWebAndFlangeOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The splice plates of the left (bLeft) and right (bRight) ends, each
	// only where that end is spliced.  Stores the whole millimetres of the
	// filler thickness on the cross beam; a filler plate is drawn from 9.
	void DrawCRBeamSpliceOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bRight);
	// The cross beam's own vertical stiffeners, as one group.
	void DrawCRBeamVStiffnerOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawFrontVStiffnerBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The older form of the stiffeners: front faces only, from the left
	// splice line, element 22.
	void DrawFrontVStiffnerBxPrv(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The slab anchors on the upper flange, drawn straight into pDom in its
	// current element.
	void DrawCRBeamAnchorBar(CDavaro* pDom, CPlateBasicIndex* pBx);

	// --- the vertical bracing in front view
	// The four members as rolled sections on their work lines (element
	// 36), nFlag being the sections' label flag.
	void DrawVBracingBeamOnCRBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nFlag);
	// The members meeting at one joint (1 upper left, 2 lower left, 3 upper
	// right, 4 lower right, 5 centre), cut with break marks.
	void DrawVBracingBeamSangSeOnCRBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail);
	// The five gussets, with their lap dimensions when bDims is set.
	void DrawVBracingSpliceOnCRBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bDims);
	// One gusset by joint number (any number but 2 to 5: upper left).
	void DrawVBracingSpliceSangseOnCRBx(CDavaro* pDom, CPlateBasicIndex* pBx, int, long nDetail);
	// The slab anchors on the upper chord, spaced by the skew factor.
	void DrawVBracingAnchorBar(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The input figure's chains, named by the input values.
	void DimVBracingFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The members' laps on gusset nGusset (0 to 4), along the members.
	void DimVBracingFrontSplice(CDavaro* pDom, CPlateBasicIndex* pBx, long nGusset);

	// --- the input step's figures
	// The front view of the cross beam between its girders with its chains
	// (the painted faces' chains when bPaint), the bolted corner marked.
	void DrawInputCRBeamFront(CDavaro* pDom, CPlateBasicIndex* pBx, int bPaint);
	// The split plan: the upper flange level at the left end and the lower
	// one at the right, between the girders 500 either side of the Bx, turned
	// so that the alignment runs up the sheet. A beam spliced at one end only
	// gets its hidden flange splice plate as a titled figure to the right.
	void DrawInputCRBeamPlan(CDavaro* pDom, CPlateBasicIndex* pBx, int bPaint);
	// The bolted corner magnified: a circle of 50 around the corner of the
	// web cut-out, drawn at scale 5 and enlarged for the caller's scale.
	// Nothing for a cross beam spliced at both ends.
	void DrawInputCRBeamSangse(CDavaro* pDom, CPlateBasicIndex* pBx);

	// --- the cross beam's front dimensions, named by the input values
	// (the three doubles are not read)
	void DimCRBeamFrontTop(CDavaro* pDom, CPlateBasicIndex* pBx, double, double, double);
	void DimCRBeamFrontBottom(CDavaro* pDom, CPlateBasicIndex* pBx, double, double, double);
	void DimCRBeamFrontLeft(CDavaro* pDom, CPlateBasicIndex* pBx, double, double, double);
	void DimCRBeamFrontRight(CDavaro* pDom, CPlateBasicIndex* pBx, double, double, double);
	// The painted heights and widths "GH1", "GH2", "GW1", "GW2" and "L".
	void DimCRBeamFrontPaint(CDavaro* pDom, CPlateBasicIndex* pBx, double, double);

	// --- the cross beam's plan dimensions (moved by dx, dy); they keep the
	// caller's element and direction
	void DimCRBeamPlanTop(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy);
	void DimCRBeamPlanLeftRight(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy);
	void DimCRBeamPlanPaint(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy);
	// The bolts of the upper (bUpper) or lower flange splice, from the left
	// (bLeft) or right splice line.
	void DimCRBeamPlanFlSp(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft, double dx, double dy);

	// --- stiffeners and horizontal-bracing plates in front view
	// The girder web's horizontal stiffeners of one face (0 or 1).
	void DrawHStiffFront(CDavaro* pDom, CPlateBasicIndex* pBx, int nFace);
	// The cross beam's horizontal stiffeners, cut at its vertical ones.
	void DrawFrontHStiffBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The horizontal-bracing gusset plates at the girder, edge-on, with
	// their dimensions when bDims is set.
	void DrawFrontHGussetSplice(CDavaro* pDom, CPlateBasicIndex* pBx, int bDims);
	// One gusset plate edge-on from p, thickness t, along the member.
	void DrawFrontHGussetSplice(CDavaro* pDom, CPlateBasicIndex* pBx, CDPoint p, double t, double dLength,
	                            int bToPrevious);
	// At both girders of a cross member (pBx and the matching pBxR): the webs'
	// horizontal stiffeners of both faces, then the horizontal-bracing gusset
	// plates with their dimensions.
	void DrawGirderPairStiffFront(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxR);
	// The horizontal-bracing input step's front figure; nothing for a
	// gusset index without a Bx.
	void DrawInputHBracingFront(CDavaro* pDom, CPlateGirderApp* pGir, long nGusset);
	// The dimensions of the inverted-trapezoid bracket stiffening plate.
	void DimCRBeamGassetKneeBracing(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The cross-beam front cut off beside its left girder.
	void DrawTrimCRBeamOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);

	// --- brackets and splice plates in front view
	// The brackets of the spliced ends (with their web plates on a
	// fabricated beam) and the reinforcing plates of both ends.
	void DrawCRBeamGassetOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The upper and lower bracket flange of the left (bLeft) or right end,
	// edge-on, straight into pDom in its current element.
	void DrawCRBeamFrontGassetPlate_FlangeBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	// The bracket web plates; nFlag is the plate outline's flag.
	void DrawCRBeamFrontGassetPlate_WebLeftBx(CDavaro* pDom, CPlateBasicIndex* pBx, int, int, int nFlag);
	void DrawCRBeamFrontGassetPlate_WebRightBx(CDavaro* pDom, CPlateBasicIndex* pBx, int, int, int nFlag);
	// The reinforcing plates of a spliced and of a bolted end, drawn only
	// where the girder is deeper than the cross beam's web.
	void DrawCRBeamFrontGassetSupportPlateLeftBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamFrontGassetSupportPlateRightBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamFrontGassetSupportPlateByBoltLeftBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamFrontGassetSupportPlateByBoltRightBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The sub-plate of a reinforcing plate between its end points E1, E2:
	// three lines, or the inverted trapezoid with two scallops (form 1).
	void DrawCRBeamFrontGassetSupportPlateSubBx(CDavaro* pDom, CPlateBasicIndex* pBx, CDPoint E1, CDPoint E2, int bLeft);
	// The four flange splice plates of one splice, edge-on, straight into
	// pDom in its current element.
	void DrawFrontSplicePlate_FlangeBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	void DrawFrontSplicePlate_ShearBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	void DrawFrontSplicePlate_FillerBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	// The upper (bUpper) or lower moment plate; the right splice draws none
	// where the splice lines fall together.
	void DrawFrontSplicePlate_MomentBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bUpper, int);
	// Plates seen edge-on, straight into pDom: over the bottom edge A-B with
	// thickness t; a flange-like plate from x0 centred on yc; a hanging
	// plate from yTop centred on xc.
	void DstParallelogramXyBottom(CDavaro* pDom, CDPoint A, CDPoint B, double t);
	void DstParallelogramHorz(CDavaro* pDom, double dLength, double dThick, double dSlope, double x0, double yc);
	void DstParallelogramVert(CDavaro* pDom, double dLength, double dWidth, double dSlope, double xc, double yTop);

	// --- vertical-bracing plan, splice, end-detail, all-girder and bolt
	// drawings (DrawCrossVBracingPlan.cpp, DrawCrossSpliceDim.cpp,
	// DrawCrossEndDim.cpp, DrawCrossAllGirderDim.cpp, DrawCrossBolt.cpp)
	// The input step's front figure of the bracing with all its chains, the
	// left girder's top-flange centre in the origin.
	void DrawInputVBracingFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The input step's plan of the bracing, turned so that the girders run
	// up the sheet; nothing without the matching Bx on the right girder.
	void DrawInputVBracingPlan(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The plan chains of the left and right gussets along the chords, and
	// the slab-anchor chain across the bracing (moved by dx, dy; it keeps
	// the caller's element and direction).
	void DimVBracingPlanLeft(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimVBracingPlanRight(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimVBracingPlanTop(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy);
	// The web splice of the cross beam: all four chains about (x, y), the
	// moment plates (above, bUpper 1) or the shear plate (below), and the
	// vertical chains on the left and right.
	void DimCRBeamSpliceTotal(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, int bSlope, long nLevel);
	void DimCRBeamSpliceMoment(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, long nLevel, int bUpper);
	void DimCRBeamSpliceShear(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, long nLevel, int bUpper);
	void DimCRBeamSpliceLeft(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, int bSlope, long nLevel);
	void DimCRBeamSpliceRight(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, int bSlope, long nLevel);
	// The chains, notes and weld marks of the left and the right end detail
	// of a cross beam.  The right end takes the bridge's second girder.
	void DimCRBeamSangseOne(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimCRBeamSangseTwo(CDavaro* pDom, CPlateBasicIndex* pBx);
	// A whole line of vertical bracing or of cross beams across all
	// girders: chains, detail marks, section marks and weld marks.
	void DimVBracingFrontAllGirder(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimCRBeamFrontAllGirder(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The bolts of the upper-left, lower-left, upper-right and lower-right
	// chord splice; the left ones carry their input-figure chains with bDim.
	void DrawVBracingSpliceBoltLT(CDavaro* pDom, CPlateBasicIndex* pBx, int, int bDim);
	void DrawVBracingSpliceBoltLD(CDavaro* pDom, CPlateBasicIndex* pBx, int, int bDim);
	void DrawVBracingSpliceBoltRT(CDavaro* pDom, CPlateBasicIndex* pBx, int, int bDim);
	void DrawVBracingSpliceBoltRD(CDavaro* pDom, CPlateBasicIndex* pBx, int, int bDim);
	// One hole of radius r about c with its two centre lines along dir,
	// reaching (dExt + 1) r from the centre.
	void BoltHole(CDavaro* pDom, CDPoint dir, CDPoint c, double r, double dExt);
	// The gusset support plate under a cross beam seen edge-on, its top on
	// the origin, with the cross beam's plate piece.
	void DstDrawGassetSupPlate(CDavaro* pDom, CPlateBasicIndex* pBx, double dLength, double dThick, int bSide);

	// --- the vertical bracing's detail views and their dimensions
	// (DrawCrossVBracingDetail.cpp).  Joint numbers: 1 upper left, 2 lower
	// left, 3 upper right, 4 lower right, 5 centre; the right joints are
	// those of the last bay of the line.
	// The plan at the right girder cut to a circle of 400 and turned so
	// that the girder runs up the sheet; four callouts with bLabels.
	// Nothing without the matching Bx on the right girder.
	void DrawVBracingDetailAA(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabels);
	// The lower chord's gusset edge-on with the chord's angle against it
	// (the plate alone when the upper chord is not an equal-leg angle).
	void DrawVBracingDetailBB(CDavaro* pDom, CPlateBasicIndex* pBx, int bLabels);
	// The front view of one joint; any other number merges an empty child.
	void DrawVBracingDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail);
	// The dimension set of one joint; nothing for another number, a Bx
	// without a vertical bracing or a bridge of one girder.
	void DimVBracingDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail);
	void DimVBracingDetailOne(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimVBracingDetailTwo(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimVBracingDetailThree(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimVBracingDetailFour(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimVBracingDetailFive(CDavaro* pDom, CPlateBasicIndex* pBx);

private:
	void DrawSupportPlate(CDavaro* pDom, CPlateBasicIndex* pBx, bool bLeft, bool bBolted);
};
