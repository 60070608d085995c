#pragma once
// The cross-beam drawer, made on the stack with the data root.  Today it
// holds the two front views the cross-section drawer calls: a girder's
// section at a Bx and the outline of the cross beam to the right of it.

class CDataManage;
class CDavaro;
class CPlateBasicIndex;

class CVelmoDrawCross
{
public:
	explicit CVelmoDrawCross(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CVelmoDrawCross() = default;

	// The girder's I-section at the Bx seen along the bridge (element 22);
	// nType 2 adds the Bx's vertical stiffener, and on a TU-girder bridge
	// every type but 1 adds the restraint concrete.  Nothing for a null Bx.
	void DrawGirderFront(CDavaro* pDom, CPlateBasicIndex* pBx, long nType);
	// The cross beam of the bay to the right of the Bx's girder, as the
	// closed outline of its ten section points (element 22); nothing
	// without a cross beam at the Bx.
	void DrawCRBeamTotalFrontOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nA, int nOption, int nB);

private:
	CDataManage* m_pDataManage;
};
