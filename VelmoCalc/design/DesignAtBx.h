#pragma once
// What every member design at a Bx keeps: the calculation manager it reads
// the analysis results and the data from, and the Bx of the member.
// Neither is owned; a design is not copyable.

#include <mfc/Afx.h>

class CPlateBasicIndex;
class CVelmoCalcStd;

class CDesignAtBx : public CObject
{
public:
	CDesignAtBx(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx) : m_pCalcStd(pCalcStd), m_pBx(pBx) {}
	CDesignAtBx(const CDesignAtBx&) = delete;
	CDesignAtBx& operator=(const CDesignAtBx&) = delete;

	CVelmoCalcStd* m_pCalcStd;
	CPlateBasicIndex* m_pBx;
};
