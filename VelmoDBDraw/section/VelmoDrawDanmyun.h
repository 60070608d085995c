#pragma once
// The cross-section drawer of the bridge, made on the data root.  Lengths
// in mm, x across the bridge (0 on the alignment, left negative), y up.
//
// The input figures (DrawDanmyunInput.cpp): the slab from (SL, T - 300)
// to (SR, -300), each girder's flanges and web from the top of its upper
// flange at y = -300 - (h - S1 - S2) down, the restraint concrete of a
// turnover girder, a girder's height dimension with the circled girder
// numbers "G%d", the road centre and the restraint-concrete dimensions.
// DrawHDanDimForInput writes today only the texts of the input items
// ("SL", "L%d", "SR") that the cross-section step's grid names; its
// dimension chains come with the section drawing work.

class CDataManage;
class CDavaro;
class CString;
class CPlateBasicIndex;

class CVelmoDrawDanmyun
{
public:
	explicit CVelmoDrawDanmyun(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

	void DrawHDanSlabForInput(CDavaro* pDom);
	// The girders at support nJijum; bFlag draws their labels.
	void DrawHDanGirderForInput(CDavaro* pDom, long nJijum, int bFlag);
	void DrawHDanJewonDimForInput(CDavaro* pDom, long nG, long nJijum, const CString& sJijum);
	// The item texts between the slab edges and the girders.
	void DrawHDanDimForInput(CDavaro* pDom, long nJijum);
	void DrawHDanBaseLineForInput(CDavaro* pDom);
	// The restraint-concrete popup's letters b, H', H, h, S1, S2 and T on the
	// reference girder (girder 1 with more than two girders, else 0).
	void DimBindConcJewonForInput(CDavaro* pDom, long nJijum);

	// The deck at a Bx, x from the alignment, y 0 at the pavement top
	// (level), down positive depths drawn negative.  Today: the slab top and
	// underside between the slab edges and, with nGirders 1, every girder
	// as a vertical line of its height; the barriers and medians as their
	// outlines standing on their segments; the transverse tendon as a
	// polyline through its inflection points; the input texts "A", "T",
	// "T1", "T2", "W", "W1" and "L%d" of the slab step.  The dimension
	// chains, slope arrows and the tendon dimensions come with the section
	// drawing work and draw nothing yet.
	void DrawDanmyunOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB, long nStyle, long nGirders);
	void DrawGuardWall(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag);
	void DrawInputSlabDimDanmyun(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimTextSlopeArrow(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, long nFlag);
	void DimTensionBarOnLineInfo(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag);
	void DimTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag);
	void DimTypicalSectionBottom(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB);
	// One barrier or median (the record of transverse segment nSeg) drawn
	// as its outline at the origin; its dimensions draw nothing yet.
	void DstDrawGuardFence(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag);
	void DstDimGuardFenceTop(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag);
	void DstDimGuardFenceSide(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag);

	// The girder's cross section at a Bx: upper flange, web and lower flange
	// outlines centred on x = 0, y 0 at the top of the upper flange.  nA and
	// nB choose details that come with the section drawing work.
	void DrawGirderOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, long nB);
	// The jack-up stiffeners at the jack-up Bx nearest to a support Bx, as
	// the plate outlines beside the web of DrawGirderOnBx; their dimensions
	// (DimJackUpStiffOnBx) come with the section drawing work.
	void DrawJackUpStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimJackUpStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx);

	// --- sole plates (DrawDanmyunShoe.cpp)
	// The sole plate in plan at a support Bx, about the girder point on the
	// support line, in the caller's style: bLowerOnly the half below the
	// girder axis; bStartHalf and bEndHalf the halves before and after the
	// support line.  Nothing at a Bx that is not a support.
	void DrawPlanSolePlateBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLowerOnly, int bStartHalf, int bEndHalf);

private:
	CDataManage* m_pDataManage;
};
