#pragma once
// Design of a single beam: stored results of its checks.

#include <mfc/Afx.h>

class CSingleBeam
{
public:
	CSingleBeam() {}
	virtual ~CSingleBeam() {}

	BOOL IsOkCrack() const { return m_bOkCrack; }
	double GetMomentMn() const { return m_dMn; }
	double GetShearMinAv() const { return m_dMinAv; }
	double GetShearAvUse() const { return m_dAvUse; }

	BOOL m_bOkCrack = FALSE;
	double m_dMn = 0.0;
	double m_dMinAv = 0.0;
	double m_dAvUse = 0.0;
};
