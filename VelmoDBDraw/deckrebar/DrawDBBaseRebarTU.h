#pragma once
// The TU-girder deck rebar drawer, made on the stack with the data root.
// Today it answers the cross-section drawer's one call and draws nothing:
// the restraint-concrete rebar comes with the deck rebar drawings.

class CDataManage;
class CDavaro;
class CPlateBasicIndex;

class CDrawDBBaseRebarTU
{
public:
	explicit CDrawDBBaseRebarTU(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CDrawDBBaseRebarTU() = default;

	// The rebar of the restraint concrete in the cross section at the Bx,
	// relative to the TU deck data's reference offset; the caller moves it
	// into place.
	void DrawBincConcRebarAtCross(CDavaro* pDom, CPlateBasicIndex* pBx, int nFlag);

private:
	CDataManage* m_pDataManage;
};
