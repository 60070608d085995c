#pragma once
// Design of a rectangular beam.  Each load value is kept twice; the linked
// settings say which one the design uses.

#include <mfc/Afx.h>

class CConcDesignOption
{
public:
	// The second of each pair of values is used.
	BOOL m_bSecondValue = FALSE;
};

class CRectBeam
{
public:
	CRectBeam() {}
	virtual ~CRectBeam() {}

	double GetWa() const;
	double GetW() const;

	double m_dWa[2] = {0.0, 0.0};
	double m_dW[2] = {0.0, 0.0};
	// Not owned.
	const CConcDesignOption* m_pOption = nullptr;
};
