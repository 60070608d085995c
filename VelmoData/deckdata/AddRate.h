#pragma once
// Surcharge rates of the deck rebar quantities: the factors by which the
// bar lengths of the schedule are increased, either by bar diameter (mode
// 0: up to and above a threshold diameter) or main bars against the other
// bars (mode 1).  Rates are factors (1.03 adds 3 %).

#include <mfc/Afx.h>

class CAddRate
{
public:
	// Version of the record in the deck data's archive.
	static constexpr int kVersion = 2;
	// Yield strength (kgf/cm²) from which the bars are named "H" instead of "D".
	static constexpr double kFyHighStrength = 4000.0;

	// Mode 0 with the defaults of both modes' rates.
	CAddRate();
	CAddRate(const CAddRate&) = default;
	CAddRate& operator=(const CAddRate&) = default;

	// The defaults of the record's mode: mode 1 main 1.06 and other 1.03
	// with no threshold, any other mode 1.03 up to D19 and 1.06 above.
	void SetDataDefault();

	// Rate of a bar of diameter dDia (mm): the upper rate above the
	// threshold, else the lower one, whatever the mode.
	double GetAddRateFromDia(double dDia) const { return dDia > m_dDiaBoundary ? m_dRateUpper : m_dRateLower; }
	double GetAddRateFromMainBar(int bMainBar) const { return bMainBar ? m_dRateMain : m_dRateEtc; }
	// The rate of one bar by the record's mode; 0 for an unknown mode.
	double GetOneAddRate(double dDia, int bMainBar) const
	{
		if (m_nType == 0)
			return GetAddRateFromDia(dDia);
		if (m_nType == 1)
			return GetAddRateFromMainBar(bMainBar);
		return 0.0;
	}

	int m_nType = 0;             // 0 by diameter, 1 main against other bars
	double m_dRateLower = 0;     // mode 0: bars up to the threshold
	double m_dRateUpper = 0;     // mode 0: bars above the threshold
	double m_dRateMain = 0;      // mode 1: main bars
	double m_dRateEtc = 0;       // mode 1: other bars
	double m_dDiaBoundary = 0;   // mode 0: threshold diameter (mm)
	double m_dSigmaY = 0;        // yield strength of the bars (kgf/cm²)
};
