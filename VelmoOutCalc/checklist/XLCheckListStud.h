#pragma once
// Check list: shear connectors, item 10.  The stud spacing at every frame
// joint of the girder with the widest slab, then the spacing rules of its
// stud layout.

#include <mfc/Afx.h>

class CXLControl;
class CVelmoOutCalcStd;
class CVelmoOutCalcXL;

class CXLCheckListStud
{
public:
	// The shared cell writer is reached through the manager; the second
	// argument is not kept.
	CXLCheckListStud(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}
	virtual ~CXLCheckListStud() = default;
	CXLCheckListStud(const CXLCheckListStud&) = delete;
	CXLCheckListStud& operator=(const CXLCheckListStud&) = delete;

	virtual void WriteStudCheck();

	CVelmoOutCalcStd* m_pStd;
	long m_nRow = 1;
	CXLControl* m_pXL = nullptr;
};
