#pragma once
// Strain state of a column section: distances of the compression and
// tension steel, each kept in two parts.

class CEpsillon
{
public:
	CEpsillon() {}
	virtual ~CEpsillon() {}

	double GetDistCss() const;
	double GetDistTss() const;

	double m_dDistCss1 = 0.0;
	double m_dDistCss2 = 0.0;
	double m_dDistTss1 = 0.0;
	double m_dDistTss2 = 0.0;
};
