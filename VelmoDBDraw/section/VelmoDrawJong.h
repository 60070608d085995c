#pragma once
// The girder elevation drawer, made on the data root.  What it holds today
// is the girder outline of the input steps and the side-view axis: its origin is the plan point of the centre-line
// girder's alignment at the girder's start-line station, its direction the
// unit vector from there to the point at the end-line station (the zero
// vector when the two points coincide).  The elevation drawings come with
// the girder elevation work.

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

class CDataManage;
class CDavaro;
class CPlateBasicIndex;

class CVelmoDrawJong
{
public:
	explicit CVelmoDrawJong(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

	void SetCenterAngle();
	// The girder of the two Bx in elevation between them: its top line and
	// its bottom line (the girder height, variable depth included), x the
	// station from the first Bx, y the girder top's elevation (0 when the
	// girder's level flag is set).  The rest of the elevation comes with
	// the girder elevation work.
	void DrawJDanGirderForInput(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// The end of the first girder at the bridge start (bStt) or end, from
	// its girder-end Bx to its end support, drawn as DrawJDanGirderForInput
	// draws it (the taper, manhole and plate details come with the girder
	// elevation work).
	void DrawJongSttEnd(CDavaro* pDom, BOOL bStt);
	// The dimensions of that end: nothing yet (they come with the girder
	// elevation work); the step calls it as it will stay.
	void DimJongSttEnd(CDavaro* pDom, BOOL bStt);
	// Every girder's outline, the centre line first, one below the other
	// (x the station from the bridge's start station); the girder
	// elevation work adds the members.
	void DrawJongGirderTotal(CDavaro* pDom);
	// Marks girder nG between the two stations along its top in the
	// outline of DrawJongGirderTotal, on the cursor layer.
	void SetCursorPosition(long nG, double dSttSta, double dEndSta, CDavaro* pDom, BOOL bMake, double dSize,
	                       long nKind, long nLast);

	CDPoint m_xySideOrigin;
	CDPoint m_vSideDir;

private:
	CDataManage* m_pDataManage;
};
