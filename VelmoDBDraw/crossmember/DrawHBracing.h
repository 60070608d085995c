#pragma once
// The horizontal-bracing drawer, made on the stack with the data root.
// Today it holds what the plan drawer calls: a panel's bracing members as
// single lines and a gusset's plate outlines.

class CDataManage;
class CDavaro;
class CPlateBasicIndex;

class CVelmoDrawHBracing
{
public:
	explicit CVelmoDrawHBracing(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CVelmoDrawHBracing() = default;

	// The members of the panel that starts at pBx by its bracing type
	// (1 inverted V, 2 V, 5 X, 6 slope left, 7 slope right) as single lines
	// from girder centre line to girder centre line, element 22; nothing on
	// the last girder or without a bracing record.  nMode is not used yet.
	void DrawBeamOnBracingPos(CDavaro* pDom, CPlateBasicIndex* pBx, int nMode);
	// The outlines of the gusset's upper and lower plates that exist,
	// element 22; nothing when the gusset is not real.  The dimensions
	// (nDim) and the other switches are not drawn yet.
	void DrawHGussetOnHGussetBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nA, long nB, int nC, int nD, int nE,
	                            int nDim, int nF, long nG, int nH);

private:
	CDataManage* m_pDataManage;
};
