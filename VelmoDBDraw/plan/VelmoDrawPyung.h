#pragma once
// The plan drawer of the bridge, made on the stack with the data root.
// Lengths in mm, drawn in plan coordinates of the alignment.
//
// What it draws today: DrawPyung the centre line of every girder from its
// girder-start to its girder-end Bx and every support line across the
// girders; SetCursorPosition a line along the stretch on the cursor layer.
// The slab and horizontal-bracing drawings come with the plan drawing
// work and draw nothing yet; the steps call them as they will stay.

#include <mfc/Afx.h>

class CDataManage;
class CDavaro;
class CPlateBasicIndex;

class CVelmoDrawPyung
{
public:
	explicit CVelmoDrawPyung(CDataManage* pDataManage);

	// nMode: 0 span layout, 1 support angles (bFlag 1), 2 to 8 the girder
	// layout steps; see the steps for what each adds.
	void DrawPyung(CDavaro* pDom, long nMode, BOOL bFlag);
	// The left slab edge between the first girder's two Bx, the right one
	// between the last girder's, and the slab's end lines where the first
	// pair starts at a girder start or ends at a girder end (the edges then
	// reach the slab start or end).
	void DrawSlabByBx(CDavaro* pDom, CPlateBasicIndex* pBxSttFirst, CPlateBasicIndex* pBxEndFirst,
	                  CPlateBasicIndex* pBxSttLast, CPlateBasicIndex* pBxEndLast);
	// Before the girders exist: a slab 10,000 wide along the bridge as
	// filled strips 2,000 long, the last one may pass the bridge end.
	void DrawSlabVirtual(CDavaro* pDom);
	// The slab between the first and last girders' start and end Bx, or the
	// virtual slab while the bridge has no girders with both.
	void DrawSlabOfBridge(CDavaro* pDom);
	void DrawHBracingCLWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo, BOOL bFlag);
	// Marks girder nG between the two stations on the cursor layer (girder
	// -1 is the centre line); dSize the mark's paper size, nKind its look,
	// nLast the number kept from earlier marks.
	void SetCursorPosition(long nG, double dSttSta, double dEndSta, CDavaro* pDom, BOOL bMake, double dSize,
	                       long nKind, long nLast);

private:
	CDataManage* m_pDataManage;
};
