#pragma once
// The formatted texts of the stress listings: one text filled in, and the
// line they add to their line arrays.

#include <mfc/Afx.h>

namespace stressout_lines
{
// szFormat filled with args.
template <class... Args>
CString Fmt(const char* szFormat, const Args&... args)
{
	CString s;
	s.Format(szFormat, args...);
	return s;
}

// Adds szFormat filled with args as one line.
template <class... Args>
void Put(CStringArray& arr, const char* szFormat, const Args&... args)
{
	arr.Add(Fmt(szFormat, args...));
}
}  // namespace stressout_lines
