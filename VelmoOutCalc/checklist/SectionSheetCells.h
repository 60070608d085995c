#pragma once
// Small helpers of the section, splice and weld sheets of the check list:
// formulas whose "%s" places take the addresses of named cells (CString
// names, as the weld sheet builds them), the cancel test of the check-list
// run and the progress of the long sheets.

#include <mfc/Afx.h>

#include <initializer_list>

class CVelmoOutCalcStd;
class CVelmoOutCalcXL;

namespace checklist_section_cells
{
// The format with each "%s" replaced, in order, by the address the shared
// writer holds for the name; a missing name leaves an empty address.
CString FillRefs(CVelmoOutCalcXL* pCell, const char* szFormat, std::initializer_list<CString> names);

// Whether the person has asked the check-list run to stop: the flag the
// driver tests between items, read here before each member of a long loop.
bool IsCancelled(CVelmoOutCalcStd* pStd);

// Progress of the long sheets through the calculation-report driver.
void Progress(CVelmoOutCalcStd* pStd, const CString& strText, long nPercent);
}  // namespace checklist_section_cells
