#pragma once
// One girder (or cross-beam) cross section of a check point: its six plate
// dimensions (mm), its section constants and the number of the frame
// section of the girder frame model it corresponds to.  Held by value.

class CPlateBasicIndex;

class CSectionJewon
{
public:
	CSectionJewon() = default;
	CSectionJewon(const CSectionJewon&) = default;
	CSectionJewon& operator=(const CSectionJewon&) = default;
	virtual ~CSectionJewon() = default;

	// Equal plates, the web heights within 1 % of this (left) section's web
	// height: the test is deliberately one-sided, as the stress check uses it.
	bool operator==(const CSectionJewon& r) const;

	long m_nKind = 0;   // 1 girder section, 2 cross-beam section (set by the array builders)
	long m_nIndex = -1; // frame section number, or girder sections + position among the extra sections
	CPlateBasicIndex* m_pBx = nullptr;
	double m_dFlangeTUp = 0.0;
	double m_dFlangeTDn = 0.0;
	double m_dFlangeWUp = 0.0;
	double m_dFlangeWDn = 0.0;
	double m_dWebH = 0.0;
	double m_dWebT = 0.0;
	double m_dI33 = 0.0;
	double m_dI22 = 0.0;
	double m_dAs = 0.0;
	double m_dK = 0.0;
	int m_bSameI33 = 0;
	int m_bUsed = 0;
};
