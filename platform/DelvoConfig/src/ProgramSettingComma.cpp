#include <DelvoConfig/ProgramSettingMng.h>

#include <cmath>
#include <cstdio>
#include <string>

BOOL CProgramSettingMng::m_bDelvoTypeComma = TRUE;
BOOL CProgramSettingMng::m_bUseComma = FALSE;

namespace
{
// Decimals of a dimension text: a hundredth of a millimetre is below any
// drawing's resolution, a thousandth keeps the unit-metre texts exact.
constexpr int kCommaDecimals = 3;
}

CString CProgramSettingMng::Comma(double dValue)
{
	if (!std::isfinite(dValue))
		return CString("0");
	// The text of the whole number, however many digits it has.
	const auto print = [](const char* szFormat, int nDecimals, double d) {
		const int n = std::snprintf(nullptr, 0, szFormat, nDecimals, d);
		std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
		if (n > 0)
			std::snprintf(out.data(), out.size() + 1, szFormat, nDecimals, d);
		return out;
	};
	std::string s = m_bDelvoTypeComma ? print("%.*f", kCommaDecimals, dValue)
	                                  : print("%.*f", 0, std::round(dValue));  // halves away from zero
	if (s.find('.') != std::string::npos)
	{
		while (!s.empty() && s.back() == '0')
			s.pop_back();
		if (!s.empty() && s.back() == '.')
			s.pop_back();
	}
	bool bNeg = !s.empty() && s[0] == '-';
	if (bNeg)
		s.erase(0, 1);
	if (s == "0" || s.empty())
		return CString("0");
	// The shell's flags (m_bDelvoTypeComma alone) still want "1,500": the
	// separators are the program's, either flag asks for them.
	if (m_bUseComma || m_bDelvoTypeComma)
	{
		const size_t nDot = s.find('.');
		const size_t nWhole = (nDot == std::string::npos) ? s.size() : nDot;
		std::string grouped;
		for (size_t i = 0; i < nWhole; ++i)
		{
			if (i > 0 && (nWhole - i) % 3 == 0)
				grouped += ',';
			grouped += s[i];
		}
		s = grouped + s.substr(nWhole);
	}
	if (bNeg)
		s.insert(0, 1, '-');
	return CString(s.c_str());
}
