#pragma once
// Chapter 8 of the calculation report: the shear connectors.  Block
// connectors fill the template sheets "8.1 각형전단연결재" and
// "8.2 수평전단철근"; stud connectors write "8. 전단연결재" from row 1.
//
// Every cell, cell name and name lookup goes through the manager's shared
// cell writer (m_pCalcXL) with this writer's book and the address of its own
// row.  A null book makes every cell operation do nothing.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignStud : public CVelmoOutCalcXL
{
public:
	CXLDesignStud(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLDesignStud() override = default;

	// The sheets of the block shear connectors (filled as the template has them until written).
	void WriteBlockConnector() {}
	void WriteHorizontalShearRebar() {}
	// "8. 전단연결재" from row 1 (left empty until written).
	void WriteStudDesign() {}

	// Moves m_nRow by n; 0 puts it back to 1.
	void SetLines(long n)
	{
		if (n == 0)
			m_nRow = 1;
		else
			m_nRow += n;
	}

	CVelmoOutCalcStd* m_pStd;
	long m_nRow = 1;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
};
