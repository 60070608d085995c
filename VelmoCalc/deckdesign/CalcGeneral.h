#pragma once
// Design-code formulas shared by the deck and girder calculations.  The
// calculation manager owns one; the transverse models also make one on the
// stack for a single load step.

#include <mfc/Afx.h>

class CDataManage;
class CPlateBasicIndex;

class CCalcGeneral
{
public:
	explicit CCalcGeneral(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CCalcGeneral() = default;
	CCalcGeneral(const CCalcGeneral&) = delete;
	CCalcGeneral& operator=(const CCalcGeneral&) = delete;

	// Design lanes of a roadway width (m), by the design code's table of
	// width limits; from 38.4 m on, one lane per whole 3 m.
	long GetQtyLane(double dWidth) const;
	// The regulation name of the steel of the upper flange (0), lower
	// flange (1) or web (2) of the Bx's girder at the Bx, split into its base
	// name and its suffix; empty texts where the girder has no plate there.
	// Any other member kind: the grade of that row of the steel-section
	// table, split the same way (empty beyond the table).
	void GetMaterial(CPlateBasicIndex* pBx, long nMarkBuje, CString& sGrade, CString& sSuffix) const;

	CDataManage* m_pDataManage;
};
