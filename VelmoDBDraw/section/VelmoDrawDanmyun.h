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

private:
	CDataManage* m_pDataManage;
};
