#pragma once
// The formatted line the stress listings add to their line arrays.

#include <mfc/Afx.h>

namespace stressout_lines
{
// Adds szFormat filled with args as one line.
template <class... Args>
void Put(CStringArray& arr, const char* szFormat, const Args&... args)
{
	CString s;
	s.Format(szFormat, args...);
	arr.Add(s);
}
}  // namespace stressout_lines
