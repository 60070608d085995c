#pragma once
// Splitting of the comma-separated rows of the built-in data tables and
// finding of sections in sectioned text files.

#include <mfc/Afx.h>

#include <utility>

// Splits text at separator into trimmed items.  When cutAt occurs, the
// text from its first occurrence on is a comment and is dropped.  A blank
// text returns FALSE and leaves items as they were; otherwise items is
// refilled and TRUE returned ("a, b,,c" gives "a", "b", "", "c").
BOOL SplitCommaText(CStringArray& items, CString text, char separator = ',', const CString& cutAt = CString(),
                    BOOL bSkipEmpty = FALSE);

// Lines of the section whose header line contains name: (first, last),
// first the line after the header, last the line before the next line
// holding both "[" and "]" (the number of lines when none follows).  No
// such header: (number of lines, number of lines).
std::pair<int, int> FindTextSection(const CStringArray& lines, const CString name);
