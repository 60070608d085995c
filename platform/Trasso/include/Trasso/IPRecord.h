#pragma once
// Input record of one intersection point (IP) of the horizontal alignment:
// the IP itself (x east, y north, mm), the circle radius R and the two
// clothoid parameters A1 (entry) and A2 (exit), all in mm.  A parameter of 0
// means no transition on that side; R = 0 with both parameters 0 is a plain
// angle point without a curve.

#include <DavaroGeo/DPoint.h>

class CIPRecord
{
public:
	CDPoint m_xy;
	double m_dR = 0.0;
	double m_dA1 = 0.0;
	double m_dA2 = 0.0;

	CIPRecord() = default;
	CIPRecord(CDPoint xy, double dR, double dA1, double dA2) : m_xy(xy), m_dR(dR), m_dA1(dA1), m_dA2(dA2) {}
	CIPRecord(const CIPRecord&) = default;
	CIPRecord& operator=(const CIPRecord&) = default;

	BOOL IsClothoid() const { return m_dA1 != 0.0 || m_dA2 != 0.0; }
};
