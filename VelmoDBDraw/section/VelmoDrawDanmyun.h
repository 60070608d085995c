#pragma once
// The cross-section drawer of the bridge, made on the data root.  Lengths
// in mm, x across the bridge (0 on the alignment, left negative), y up.
//
// What it draws today: the slab underside from the left to the right slab
// edge, each girder as a vertical line of its height at its transverse
// position labelled "G%d", and the texts of the input items ("SL", "L%d",
// "SR") between the lines, which the cross-section step's grid names.  The
// dimension chains and base lines come with the section drawing work.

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

private:
	CDataManage* m_pDataManage;
};
