#pragma once
// Check list: section stresses (acting and ultimate), the section outline,
// field splices and welds, items 4 to 7.  Like every check-list writer it
// keeps no state between items beyond the book and its row: the driver sets
// m_pXL before the first item, each operation starts its row at 1, and all
// cells go through the manager's shared cell writer.

#include <mfc/Afx.h>

class CXLControl;
class CVelmoOutCalcStd;
class CVelmoOutCalcXL;

class CXLCheckListSection
{
public:
	// The second argument is the shared cell writer; the writer reaches it
	// through the manager instead, so it is not kept.
	CXLCheckListSection(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL);
	virtual ~CXLCheckListSection();
	CXLCheckListSection(const CXLCheckListSection&) = delete;
	CXLCheckListSection& operator=(const CXLCheckListSection&) = delete;

	// 0 starts the sheet again at row 1; any other count moves the row by it
	// (a negative count goes back up, for blocks written side by side).
	void SetLines(long nLines);

	void WriteActingStressCheck();
	void WriteUltimateStressCheck();
	void WriteSectionSummary();
	void WriteSpliceCheck();
	void WriteWeldCheck();

	CVelmoOutCalcStd* m_pStd;
	long m_nRow = 1;
	CXLControl* m_pXL = nullptr;
};
