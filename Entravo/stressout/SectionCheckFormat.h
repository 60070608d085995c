#pragma once
// Formula lines of the girder section stress check whose values may have
// none: the section-stress calculation leaves inf or NaN where a section
// property it divides by is missing (SecStressKeys.h), and the report prints
// "-" in their place, never "nan" or "inf".

#include <mfc/Afx.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace section_check_format
{
// pszFormat with its numeric conversions (%f, %g, %e, %d with their flags,
// width and precision) filled in order from values, "-" for a value that is
// not finite.  "%%" stays a percent sign; the format takes no other
// conversions.
inline CString FormatValues(const char* pszFormat, std::initializer_list<double> values)
{
	CString s;
	const double* pValue = values.begin();
	for (const char* p = pszFormat; *p != '\0'; ++p)
	{
		if (*p != '%')
		{
			s += *p;
			continue;
		}
		if (p[1] == '%')
		{
			s += '%';
			++p;
			continue;
		}
		const char* pEnd = p + 1;
		while (*pEnd != '\0' && std::strchr("fFgGeEd", *pEnd) == nullptr)
			++pEnd;
		if (*pEnd == '\0' || pValue == values.end())
		{
			s += p;
			break;
		}
		const double v = *pValue++;
		if (!std::isfinite(v))
			s += "-";
		else
		{
			char szConv[32] = {};
			const size_t nLen = static_cast<size_t>(pEnd - p + 1);
			if (nLen < sizeof szConv)
				std::memcpy(szConv, p, nLen);
			char szOut[64] = {};
			if (*pEnd == 'd')
				std::snprintf(szOut, sizeof szOut, szConv, static_cast<int>(v));
			else
				std::snprintf(szOut, sizeof szOut, szConv, v);
			s += szOut;
		}
		p = pEnd;
	}
	return s;
}

inline bool AllFinite(std::initializer_list<double> values)
{
	for (double v : values)
		if (!std::isfinite(v))
			return false;
	return true;
}
}  // namespace section_check_format
