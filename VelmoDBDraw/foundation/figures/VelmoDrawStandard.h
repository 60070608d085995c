#pragma once
// The caption under (or over) a figure: the title, its underlines, an
// optional second line and the scale line "S = 1 : <scale>".  The caption is
// drawn in a title drawing made from the target and then moved into it, so
// the target's own settings stay as they were.

#include "VelmoDBDraw/foundation/DataDrawer.h"
#include "Davaro/Davaro.h"

class CVelmoDrawStandard : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// Caption against the figure's rectangle (left x, lowest y, right x,
	// highest y; lowest and highest y both 0: the target's extent).  bAbove
	// puts it over the figure, else under; bTurn stands it beside the figure
	// reading upwards; sSecond in element nSecondElement; dShift lowers the
	// whole caption (drawing units).
	void AddTitleOnDom(CDavaro* pDom, double dScale, CDRect rect, CString sTitle, int bAbove, int bScale, int nUnderLine,
	                   int bTurn, CString sSecond, long nSecondElement, double dShift);
	// Caption at a point: the scale line one scale-text height under the
	// lowest point of the title; bTurn turns it about the point.
	void AddTitleOnDom(CDavaro* pDom, double dScale, double x, double y, CString sTitle, int bScale, int nUnderLine, int bTurn);
	void AddTitleOnDom(CDavaro* pDom, double dScale, CDPoint pt, CString sTitle, int bScale, int nUnderLine, int bTurn)
	{
		AddTitleOnDom(pDom, dScale, pt.x, pt.y, sTitle, bScale, nUnderLine, bTurn);
	}

	using CVelmoDataDrawer::m_pDataManage;

private:
	static CString ScaleText(double dScale);
};
