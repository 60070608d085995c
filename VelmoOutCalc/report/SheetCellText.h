#pragma once
// Two small texts every sheet writer builds: a number through a format, and a
// cell address from a column and a row.

#include <mfc/Afx.h>
#include <mfc/Formatted.h>

namespace sheet_text
{
inline CString Fmt(const char* szFormat, double d) { return AfxFormatted(szFormat, d); }

inline CString Cell(const char* szCol, long nRow) { return AfxFormatted("%s%ld", szCol, nRow); }
} // namespace sheet_text
