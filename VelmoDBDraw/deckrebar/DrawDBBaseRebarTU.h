#pragma once
// The TU-girder deck rebar drawer, made on the stack with the data root.
// Today it answers the cross-section drawer's one call and draws nothing:
// the restraint-concrete rebar comes with the deck rebar drawings.

#include <mfc/Afx.h>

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
	// Dimensions of the restraint concrete in the cross section; until its
	// bars exist, its width across the top and its height at the side, at
	// the first girder.
	void DimBincConcRebarAtCross(CDavaro* pDom, long nUnused, BOOL bWidth, BOOL bHeight, BOOL bRebar);

private:
	CDataManage* m_pDataManage;
};
