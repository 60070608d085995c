#pragma once
// Check list: fatigue, deflection and the expansion joint, items 11, 11.2
// and 12.  An entry point whose sheet is not written yet leaves the sheet as
// the driver made it.

#include <mfc/Afx.h>

class CXLControl;
class CVelmoOutCalcStd;
class CVelmoOutCalcXL;

class CXLCheckListUsing
{
public:
	// The shared cell writer is reached through the manager; the second
	// argument is not kept.
	CXLCheckListUsing(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}
	virtual ~CXLCheckListUsing() = default;
	CXLCheckListUsing(const CXLCheckListUsing&) = delete;
	CXLCheckListUsing& operator=(const CXLCheckListUsing&) = delete;

	// Item 12: the values of both bridge ends into the fixed cells of the
	// template's sheet; a design without both ends writes nothing.
	virtual void WriteExpansionJointCheck();
	virtual void WriteFatigueCheck() {}
	virtual void WriteDeflectionCheck() {}

	CVelmoOutCalcStd* m_pStd;
	long m_nRow = 1;
	CXLControl* m_pXL = nullptr;
};
