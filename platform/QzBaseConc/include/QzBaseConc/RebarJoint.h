#pragma once

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>

// A lap joint drawn beside the bars: a line of the length centred on the
// point along the direction, set 30 to one side by the side flag.
class CRebarJoint
{
public:
	CRebarJoint() = default;
	CRebarJoint(const CDPoint& xyPos, const CDPoint& xyDir, double dLength, int bSide)
	    : m_xyPos(xyPos), m_xyDir(xyDir), m_dLength(dLength), m_bSide(bSide)
	{
	}

	CDPoint m_xyPos;
	CDPoint m_xyDir{1.0, 0.0}; // unit vector
	double m_dLength = 0.0;
	int m_bSide = 0;
};
