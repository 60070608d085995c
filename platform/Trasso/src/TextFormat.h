#pragma once
// A text made from a printf format and its values, for the drawing texts of
// the alignment.

#include <mfc/Afx.h>

namespace TrassoText
{
template <class... Values>
CString Fmt(const char* szFormat, const Values&... values)
{
	CString s;
	s.Format(szFormat, values...);
	return s;
}
}  // namespace TrassoText
