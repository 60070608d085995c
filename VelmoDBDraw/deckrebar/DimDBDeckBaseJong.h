#pragma once
// The main-bar dimension rows of the deck's longitudinal section: the
// groups of equal spacing along one span, the whole slab or a slab-end
// detail, each with the overall row one level further out.  Section
// coordinates: x along the slab from its start, y up with 0 at the slab
// top.  The rows set no element: the caller applies the dimension element.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <mfc/Afx.h>

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>

#include <cstdint>

class CDimDBDeckBaseJong : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// Layer mask: 0x1 upper layer, 0x2 lower layer (upper rows first); 0
	// draws nothing.  bAll: the whole slab instead of the span.
	void DimJongTotal(CDavaro* pDom, long nJigan, int64_t nLayerMask, long nJongBasePos, BOOL bAll);
	// The same for the end detail at the slab start (bStt) or end.
	void DimJongDanbuDetail(CDavaro* pDom, BOOL bStt, int64_t nLayerMask, long nJongBasePos);

	// One layer's rows over the span range (or the whole slab), ending at
	// the span's ends: a group an end runs through counts the spaces the
	// span holds, and the overall row gives the span's length.  Numbers too
	// wide for their space go below the line.  sName is not drawn.
	void DimBaseJong(CDavaro* pDom, long nJigan, long nJongBasePos, CDPointArray& arrDim, CDoubleArray& arrReal,
	                 CString sName, BOOL bUpper, long nDan, BOOL bAll);
	// The rows of the end detail range (slab end to 2000 past the taper),
	// ending at the cut: the overall row gives the range's length.
	void DimBaseJongDanbuDetail(CDavaro* pDom, BOOL bStt, long nJongBasePos, CDPointArray& arrDim,
	                            CDoubleArray& arrReal, CString sName, BOOL bUpper, long nDan);

protected:
	void DrawRows(CDavaro* pDom, double x0, double x1, CDPointArray& arrDim, CDoubleArray& arrReal, BOOL bUpper,
	              long nDan, BOOL bDetail, long nJongBasePos);
	// The rows of the range [x0, x1]: the lower row at yLower; bFit moves
	// numbers too wide for their space below the line.
	void DrawRangeRows(CDavaro* pDom, double x0, double x1, CDPointArray& arrDim, CDoubleArray& arrReal,
	                   BOOL bUpper, long nDan, double yLower, BOOL bFit);
};
