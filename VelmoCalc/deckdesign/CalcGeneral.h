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
	// The multiple-lane factor for n loaded lanes: 1.0 up to two lanes, 0.9
	// for three, 0.75 for more.
	double GetScaceFactor(long nLanes) const { return nLanes == 3 ? 0.9 : nLanes > 3 ? 0.75 : 1.0; }
	// The regulation name of the steel of the upper flange (0), lower
	// flange (1) or web (2) of the Bx's girder at the Bx, split into its base
	// name and its suffix; empty texts where the girder has no plate there.
	// Any other member kind: the grade of that row of the steel-section
	// table, split the same way (empty beyond the table).
	void GetMaterial(CPlateBasicIndex* pBx, long nMarkBuje, CString& sGrade, CString& sSuffix) const;
	// A station on the start (end) of the girder's first upper-flange bend
	// is moved 30 mm out of the taper, towards the first (last) support,
	// whose Bx is answered; any other station stays and answers the
	// girder's Bx there.  Null for a girder without Bx.
	CPlateBasicIndex* GetCorrectBxIfTaper(long nG, double& dSta) const;

	CDataManage* m_pDataManage;
};
