#pragma once
// The bearing elevation table of the bearing-layout sheet: a two-row
// header and, per support, one row per bearing deriving the chain of
// levels from the road centre down to the top of the bearing's mortar.
// The sheet calls the title once and the body for every support, each
// table directly under the previous one.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <Davaro/Davaro.h>

class CGridDavaroEx;

class CVelmoDrawShoeCoord : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// xyBase: the upper left corner of the table; dRowHeight in drawing units.
	void DrawPierElevationTitle(CDavaro* pDom, CDPoint xyBase, double dRowHeight);
	// The rows of the bearings on support nJijum (0 the first).
	void DrawPierElevationTable(CDavaro* pDom, long nJijum, CDPoint xyBase, double dRowHeight);

private:
	// 22 columns, or 21 on a bridge that is not of turnover girders when
	// the girder height is taken without the upper flange.
	long GetColumnCount() const;
	// Style, scale, base point and the column widths shared by both tables.
	void SetUpTable(CGridDavaroEx& Grid, CDavaro* pDom, CDPoint xyBase, long nRows, double dRowHeight) const;
	void FillBearingRow(CGridDavaroEx& Grid, long nRow, long nJijum) const;
};
