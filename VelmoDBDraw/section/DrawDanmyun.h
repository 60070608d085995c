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
//   DrawDanmyunTendon.cpp  tendons and the dimensions still to come
//
// Unless said otherwise an operation draws into a child drawing of the one
// passed in, styled by a drawing element, and moves the child into it.

#include <DavaroGeo/DPoint.h>

class CDataManage;
class CDavaro;
class CString;
class CPlateBasicIndex;
class CPlateGirderApp;

class CVelmoDrawDanmyun
{
public:
	explicit CVelmoDrawDanmyun(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CVelmoDrawDanmyun() = default;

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

	// ---- anchorages of a transverse tendon (DrawDanmyunTendon.cpp) ---------------------
	// In the caller's style, sizes in mm of the section whatever the scale.
	// The start unit (bearing plate, wedge block, bar end) behind xy towards
	// -x, turned towards +x when bLeft is 0.
	void DrawTensionBarStartUnit(CDavaro* pDom, CDPoint xy, int bLeft);
	// The end unit: its cone reaches 140 from xy towards -x, the plate and
	// blocks stand on +x and the bar's axis runs to the stressing-end edge
	// distance; mirrored about x = xy.x when bMirror.
	void DrawTensionBarEndUnit(CDavaro* pDom, CDPoint xy, int bMirror);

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

private:
	CDataManage* m_pDataManage;
};
