#pragma once
// Check list: stiffeners, item 8.  Its sheet is written as the chapter is
// built; until then the entry point leaves the sheet as the driver made it.

#include <mfc/Afx.h>

class CXLControl;
class CVelmoOutCalcStd;
class CVelmoOutCalcXL;

class CXLCheckListStiff
{
public:
	// The shared cell writer is reached through the manager; the second
	// argument is not kept.
	CXLCheckListStiff(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}
	virtual ~CXLCheckListStiff() = default;
	CXLCheckListStiff(const CXLCheckListStiff&) = delete;
	CXLCheckListStiff& operator=(const CXLCheckListStiff&) = delete;

	// 0 starts the sheet again at row 1; any other count moves the row by it.
	void SetLines(long nLines)
	{
		if (nLines == 0)
			m_nRow = 1;
		else
			m_nRow += nLines;
	}

	virtual void WriteStiffenerCheck() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	long m_nRow = 1;
};
