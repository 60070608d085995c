#pragma once
// Check list: shear connectors, item 10.  The stud spacing at every frame
// joint of the girder with the widest slab, then the spacing rules of its
// stud layout.

#include "VelmoOutCalc/report/XLRowCursor.h"

#include <mfc/Afx.h>

class CVelmoOutCalcXL;

class CXLCheckListStud : public CXLCheckListWriter
{
public:
	// The shared cell writer is reached through the manager; the second
	// argument is not kept.
	CXLCheckListStud(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : CXLCheckListWriter(pStd) {}
	~CXLCheckListStud() override = default;

	virtual void WriteStudCheck();
};
