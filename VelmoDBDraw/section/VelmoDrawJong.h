#pragma once
// The girder elevation drawer, made on the data root.  What it holds today
// is the girder outline of the input steps and the side-view axis: its origin is the plan point of the centre-line
// girder's alignment at the girder's start-line station, its direction the
// unit vector from there to the point at the end-line station (the zero
// vector when the two points coincide).  The elevation drawings come with
// the girder elevation work.

#include <DavaroGeo/DPoint.h>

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
	// The elevation of every girder for the input steps; today each girder's
	// outline of DrawJDanGirderForInput from its start to its end, one above
	// the other.  The girder elevation work completes it.
	void DrawJongGirderTotal(CDavaro* pDom);

	CDPoint m_xySideOrigin;
	CDPoint m_vSideDir;

private:
	CDataManage* m_pDataManage;
};
