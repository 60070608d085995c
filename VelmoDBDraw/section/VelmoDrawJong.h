#pragma once
// The girder elevation drawer, made on the data root.  What it holds today
// is the side-view axis: its origin is the plan point of the centre-line
// girder's alignment at the girder's start-line station, its direction the
// unit vector from there to the point at the end-line station (the zero
// vector when the two points coincide).  The elevation drawings come with
// the girder elevation work.

#include <DavaroGeo/DPoint.h>

class CDataManage;

class CVelmoDrawJong
{
public:
	explicit CVelmoDrawJong(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

	void SetCenterAngle();

	CDPoint m_xySideOrigin;
	CDPoint m_vSideDir;

private:
	CDataManage* m_pDataManage;
};
