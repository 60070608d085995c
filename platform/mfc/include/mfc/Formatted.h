#pragma once
// A printf-formatted text as a value: a label, a cell name or a formula
// built in one expression and handed on (CString::Format fills an existing
// text instead).

#include <mfc/String.h>

template <class... Args>
CString AfxFormatted(LPCTSTR pszFormat, const Args&... args) {
  CString s;
  s.Format(pszFormat, args...);
  return s;
}
