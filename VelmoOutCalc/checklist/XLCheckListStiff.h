#pragma once
// Check list: stiffeners, item 8.  The vertical and horizontal web
// stiffeners of every girder section of the analysis model, then the
// support and jack-up stiffeners of every bearing joint grouped by support.

#include "VelmoOutCalc/report/XLRowCursor.h"

#include <mfc/Afx.h>

class CVelmoOutCalcXL;

class CXLCheckListStiff : public CXLCheckListWriter
{
public:
	// The shared cell writer is reached through the manager; the second
	// argument is not kept.
	CXLCheckListStiff(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : CXLCheckListWriter(pStd) {}
	~CXLCheckListStiff() override = default;

	virtual void WriteStiffenerCheck();
	// Each table starts at the current row and leaves it on the row after
	// its last line plus one empty line (the support table without it).
	void WriteVerStiffCheck();
	void WriteHorStiffCheck();
	void WriteJijumStiffCheck();
};
