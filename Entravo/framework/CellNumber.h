#pragma once

#include <mfc/String.h>

#include <cmath>
#include <cstdlib>

// A grid cell's or an edit's text as a number: blanks around it are allowed,
// anything else after the digits, an empty text or an infinite value is not.
inline BOOL ParseCellNumber(const CString& s, double& d)
{
	CString t = s;
	t.Trim();
	if (t.IsEmpty())
		return FALSE;
	char* pEnd = nullptr;
	d = std::strtod((LPCTSTR)t, &pEnd);
	return pEnd != nullptr && *pEnd == '\0' && std::isfinite(d);
}
