#pragma once
// Two small texts every sheet writer builds: a number through a format, and a
// cell address from a column and a row.

#include <mfc/Afx.h>

namespace sheet_text
{
inline CString Fmt(const char* szFormat, double d)
{
	CString s;
	s.Format(szFormat, d);
	return s;
}

inline CString Cell(const char* szCol, long nRow)
{
	CString s;
	s.Format("%s%ld", szCol, nRow);
	return s;
}
} // namespace sheet_text
