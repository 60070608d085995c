#include <Steelrol/SteelrolText.h>

#include "VelmoData/steeltable/SteelWeld.h"

#include "common/text/NumberText.h"

#include <charconv>
#include <cmath>

namespace steelrol
{
CString GirderText(long nIndex, long nFirst)
{
	return "G" + LongText(nIndex + nFirst + 1);
}

CString SpliceText(long nIndex, long nFirst)
{
	return "S" + LongText(nIndex + nFirst + 1);
}

CString FilletWeldText()
{
	return CSteelWeld::GetWeldTypeByIndex(0);
}

namespace
{
// Longer texts (and numbers that are none) take the general formatter.
constexpr int kFixedMaxDecimals = 17;
constexpr int kFixedMaxWidth = 32;
}  // namespace

CString FixedText(double v, int nDec, int nWidth)
{
	// std::to_chars in fixed notation writes what printf writes in the C
	// locale, digit for digit.
	char buf[400];
	if (std::isfinite(v) && nDec >= 0 && nDec <= kFixedMaxDecimals && nWidth >= 0 && nWidth <= kFixedMaxWidth)
	{
		const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, nDec);
		if (res.ec == std::errc())
		{
			const int n = static_cast<int>(res.ptr - buf);
			if (n >= nWidth)
				return CString(buf, n);
			return CString(' ', nWidth - n) + CString(buf, n);
		}
	}
	CString s;
	s.Format("%*.*f", nWidth, nDec, v);
	return s;
}

CString LongText(long n)
{
	char buf[24];
	const auto res = std::to_chars(buf, buf + sizeof buf, n);
	return CString(buf, static_cast<int>(res.ptr - buf));
}
}  // namespace steelrol
