#pragma once
// Design of a column: balanced moment and axial force.

class CColumn
{
public:
	CColumn() {}
	virtual ~CColumn() {}

	// Balanced eccentricity: moment over axial force.
	double GetValue_eb() const;

	double m_dMb = 0.0;
	double m_dPb = 0.0;
};
