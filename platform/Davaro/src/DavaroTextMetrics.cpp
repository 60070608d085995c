#include "Davaro/DavaroTextMetrics.h"

#include <cstring>

namespace Davaro
{
namespace
{
constexpr double kSpace = 0.50;
constexpr double kNarrow = 0.30;
constexpr double kBracket = 0.45;
constexpr double kDash = 0.60;
constexpr double kSmall = 0.70;
constexpr double kNormal = 0.80;
constexpr double kWide = 0.95;
constexpr double kFull = 1.00;

bool IsFullWidth(char32_t c)
{
	return (c >= 0x1100 && c <= 0x11FF)     // Hangul jamo
	       || (c >= 0x2E80 && c <= 0x9FFF)  // CJK radicals, kana, compatibility jamo, ideographs
	       || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF)  // Hangul syllables
	       || (c >= 0xF900 && c <= 0xFAFF)  // CJK compatibility ideographs
	       || (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}
}

double CharAdvance(char32_t c)
{
	if (c == ' ')
		return kSpace;
	if (c >= '0' && c <= '9')
		return kNormal;
	if (c >= 'A' && c <= 'Z')
	{
		if (c == 'I')
			return kNarrow;
		if (c == 'J')
			return kDash;
		if (c == 'M' || c == 'W')
			return kWide;
		return kNormal;
	}
	if (c >= 'a' && c <= 'z')
	{
		if (c == 'i' || c == 'j' || c == 'l')
			return kNarrow;
		if (c == 'f' || c == 'r' || c == 't')
			return 0.50;
		if (c == 'm' || c == 'w')
			return kWide;
		return kSmall;
	}
	if (c < 0x80)
	{
		if (std::strchr(".,:;'`!|", static_cast<int>(c)))
			return kNarrow;
		if (std::strchr("()[]{}\"", static_cast<int>(c)))
			return kBracket;
		if (c == '-' || c == '_')
			return kDash;
		return kNormal;
	}
	if (IsFullWidth(c))
		return kFull;
	return kNormal;
}

std::u32string DecodeUtf8(const char* s)
{
	std::u32string out;
	if (!s)
		return out;
	const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
	while (*p)
	{
		const unsigned char b = *p;
		int n = 0;
		char32_t c = 0;
		if (b < 0x80) { c = b; n = 0; }
		else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 1; }
		else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 2; }
		else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 3; }
		else { out.push_back(0xFFFD); ++p; continue; }
		++p;
		bool ok = true;
		for (int i = 0; i < n; ++i)
		{
			if ((p[i] & 0xC0) != 0x80) { ok = false; break; }
			c = (c << 6) | (p[i] & 0x3F);
		}
		if (!ok)
		{
			out.push_back(0xFFFD);
			continue;
		}
		p += n;
		out.push_back(c);
	}
	return out;
}

std::string EncodeUtf8(const std::u32string& s)
{
	std::string out;
	for (char32_t c : s)
	{
		if (c < 0x80)
			out += static_cast<char>(c);
		else if (c < 0x800)
		{
			out += static_cast<char>(0xC0 | (c >> 6));
			out += static_cast<char>(0x80 | (c & 0x3F));
		}
		else if (c < 0x10000)
		{
			out += static_cast<char>(0xE0 | (c >> 12));
			out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
			out += static_cast<char>(0x80 | (c & 0x3F));
		}
		else
		{
			out += static_cast<char>(0xF0 | (c >> 18));
			out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
			out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
			out += static_cast<char>(0x80 | (c & 0x3F));
		}
	}
	return out;
}

std::string ExpandDrawingCodes(const char* utf8)
{
	std::string s = utf8 ? utf8 : "";
	std::string out;
	for (size_t i = 0; i < s.size(); ++i)
	{
		if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '%')
		{
			const char k = static_cast<char>(s[i + 2] | 0x20);
			const char* sign = k == 'd' ? "\xC2\xB0" : k == 'c' ? "\xC3\x98" : k == 'p' ? "\xC2\xB1" : nullptr;
			if (sign)
			{
				out += sign;
				i += 2;
				continue;
			}
		}
		out += s[i];
	}
	return out;
}

double TextAdvance(const char* utf8)
{
	const std::u32string t = DecodeUtf8(ExpandDrawingCodes(utf8).c_str());
	double w = 0.0;
	for (char32_t c : t)
		w += CharAdvance(c);
	return w;
}
}
