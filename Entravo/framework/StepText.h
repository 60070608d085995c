#pragma once
// The text of one number as the steps write it into their grids and edits.

#include <mfc/String.h>

// d as the printf format fmt shows it ("%g", "%.0f" ...).
inline CString StepNumber(const char* fmt, double d)
{
	CString s;
	s.Format(fmt, d);
	return s;
}
