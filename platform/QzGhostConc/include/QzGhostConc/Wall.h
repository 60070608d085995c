#pragma once
// Design of a wall: balanced values and shear strengths with the strength
// reduction factor.

class CWall
{
public:
	CWall() {}
	virtual ~CWall() {}

	double GetValue_eb() const;
	double GetValuePiVn() const;
	double GetValuePiVc() const;

	double m_dMb = 0.0;
	double m_dPb = 0.0;
	double m_dVn = 0.0;
	double m_dVc = 0.0;
	double m_dPi = 0.0;
};
