#pragma once
// Surcharge rates of the deck rebar quantities: the factors by which the
// bar lengths of the schedule are increased, either by bar diameter (mode
// 0: up to and above a threshold diameter) or main bars against the other
// bars (mode 1).  Rates are factors (1.03 adds 3 %).
//
// Archive, version 2: int version, int mode, then the lower, upper, main,
// other rate, the threshold and the yield strength (56 bytes).  A record of
// version 1 holds the first three rates and the yield strength, one of
// version 0 the first three rates only; what a record does not hold keeps
// its value.

#include <mfc/Afx.h>

class CAddRate : public CObject
{
public:
	// Version of the record in the deck data's archive.
	static constexpr int kVersion = 2;
	// Yield strength (kgf/cm²) from which the bars are named "H" instead of "D".
	static constexpr double kFyHighStrength = 4000.0;

	// Mode 0 and every rate 0: a record gives no factor until
	// SetDataDefault or a load sets them.
	CAddRate() = default;
	CAddRate(const CAddRate&) = default;
	CAddRate& operator=(const CAddRate&) = default;
	~CAddRate() override = default;

	void Serialize(CArchive& ar) override;

	// The defaults of the record's mode: mode 0 1.03 up to 19 mm and 1.06
	// above, any other mode main 1.06 and other 1.03 with no threshold.
	// The other mode's rates and the yield strength are kept.
	void SetDataDefault();

	// Rate of a bar of diameter dDia (mm): the rate above the threshold
	// (strictly greater), else the one up to it, whatever the mode.
	double GetAddRateFromDia(double dDia) const { return dDia > m_dDiaBase ? m_dRateOverDia : m_dRateUnderDia; }
	double GetAddRateFromMainBar(int bMainBar) const { return bMainBar ? m_dRateMainBar : m_dRateEtcBar; }
	// The rate of one bar by the record's mode; 0 for an unknown mode.
	double GetOneAddRate(double dDia, int bMainBar) const
	{
		if (m_nType == 0)
			return GetAddRateFromDia(dDia);
		if (m_nType == 1)
			return GetAddRateFromMainBar(bMainBar);
		return 0.0;
	}

	int m_nType = 0;           // 0 by diameter, 1 main against other bars
	double m_dRateUnderDia = 0;  // mode 0: bars up to the threshold
	double m_dRateOverDia = 0;   // mode 0: bars above the threshold
	double m_dRateMainBar = 0;   // mode 1: main bars
	double m_dRateEtcBar = 0;    // mode 1: other bars
	double m_dDiaBase = 0;       // mode 0: threshold diameter (mm)
	double m_dFyBase = 0;        // yield strength of the bars (kgf/cm²)
};
