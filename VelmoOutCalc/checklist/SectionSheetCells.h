#pragma once
// Small cell helpers of the section, splice and weld sheets of the check
// list: addresses built from column letters and a row, formulas whose "%s"
// places take the addresses of named cells, and the cancel test of the
// check-list run.

#include <mfc/Afx.h>

#include <initializer_list>

class CVelmoOutCalcStd;
class CVelmoOutCalcXL;

namespace checklist_section_cells
{
// "AP12" from "AP" and 12.
CString Addr(const char* szCol, long nRow);

// The format with each "%s" replaced, in order, by the address the shared
// writer holds for the name; a missing name leaves an empty address.
CString FillRefs(CVelmoOutCalcXL* pCell, const char* szFormat, std::initializer_list<CString> names);

// Whether the person has asked the check-list run to stop: the flag the
// driver tests between items, read here before each member of a long loop.
bool IsCancelled(CVelmoOutCalcStd* pStd);

// Progress of the long sheets through the calculation-report driver.
void Progress(CVelmoOutCalcStd* pStd, const CString& strText, long nPercent);
}  // namespace checklist_section_cells
