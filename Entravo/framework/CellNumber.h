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

// Why a typed count or size cannot be stored: it is no number, or it is
// below 0; null when it can.
inline const char* SizeInputError(BOOL bNumber, double d)
{
	return !bNumber ? "숫자를 입력하십시오." : d < 0.0 ? "0 이상의 값을 입력하십시오." : nullptr;
}
