#include "TextFile.h"

#include <mfc/Convert.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace KelvoText {

namespace {
// Room for "-d.dddddddddddddddde-308" and for "-nan".
constexpr int kTextNumChars = 32;
constexpr int kTextNumDigits = 17;
}  // namespace

void AppendNum(std::string& out, double d)
{
	// printf's "%.17g" by the standard's definition of to_chars with a
	// precision, several times faster than printf itself: the result
	// files hold millions of these.
	char buf[kTextNumChars];
	const std::to_chars_result r =
	    std::to_chars(buf, buf + kTextNumChars, d, std::chars_format::general, kTextNumDigits);
	out.append(buf, r.ptr);
}

std::string Num(double d)
{
	std::string s;
	AppendNum(s, d);
	return s;
}

std::string Quote(const CString& s)
{
	std::string out = "\"";
	for (const char* p = s.GetString(); *p; ++p)
		if (*p != '"' && *p != '\n' && *p != '\r')
			out += *p;
	return out + "\"";
}

bool WriteFileAtomically(const CString& szPath, const std::string& text, CString& szError)
{
	const std::string path(szPath.GetString()), tmp = path + ".tmp";
	{
		std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
		if (!f)
		{
			szError.Format("Cannot write %s", szPath);
			return false;
		}
		f << text;
		f.flush();
		if (!f)
		{
			std::remove(tmp.c_str());
			szError.Format("Cannot write %s", szPath);
			return false;
		}
	}
	if (std::rename(tmp.c_str(), path.c_str()) != 0)
	{
		std::remove(tmp.c_str());
		szError.Format("Cannot replace %s", szPath);
		return false;
	}
	return true;
}

bool ReadFile(const CString& szPath, std::vector<std::string>& lines, CString& szError)
{
	std::ifstream f(szPath.GetString(), std::ios::binary);
	if (!f)
	{
		szError.Format("Cannot open %s", szPath);
		return false;
	}
	lines.clear();
	std::string s;
	while (std::getline(f, s))
	{
		if (!s.empty() && s.back() == '\r')
			s.pop_back();
		lines.push_back(s);
	}
	return true;
}

bool ToDouble(const std::string& s, double& d)
{
	if (s.empty())
		return false;
	char* end = nullptr;
	errno = 0;
	d = std::strtod(s.c_str(), &end);
	// A value too small for a normal number (a subnormal, or one that
	// rounds to zero) is still a value: the solver writes such results and
	// they read back as themselves; only one beyond the largest is refused.
	return end && *end == '\0' && (errno != ERANGE || std::fabs(d) <= DBL_MIN);
}

bool ToInt(const std::string& s, long& n)
{
	// Digits only (a record number is never written otherwise), within the
	// range every stored integer is checked against.
	if (s.empty() || s.find_first_not_of("+-0123456789") != std::string::npos)
		return false;
	return AfxCheckedLong(s.c_str(), n) != FALSE;
}

bool Line::Has(const char* key) const
{
	for (auto& p : pairs)
		if (p.first == key)
			return true;
	return false;
}

std::string Line::Get(const char* key) const
{
	for (auto& p : pairs)
		if (p.first == key)
			return p.second;
	return std::string();
}

bool Line::GetDouble(const char* key, double& d) const { return Has(key) && ToDouble(Get(key), d); }

bool Line::GetDoubles(const char* key, std::vector<double>& v) const
{
	v.clear();
	if (!Has(key))
		return false;
	std::stringstream ss(Get(key));
	std::string item;
	while (std::getline(ss, item, ','))
	{
		double d;
		if (!ToDouble(item, d))
			return false;
		v.push_back(d);
	}
	return true;
}

bool Parse(const std::string& text, Line& line)
{
	line = Line();
	size_t i = 0;
	const size_t n = text.size();
	bool first = true;
	while (i < n)
	{
		while (i < n && (text[i] == ' ' || text[i] == '\t'))
			++i;
		if (i >= n || text[i] == ';')
			break;
		std::string key, value;
		bool quoted = false;
		while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '=')
			key += text[i++];
		if (i < n && text[i] == '=')
		{
			++i;
			if (i < n && text[i] == '"')
			{
				quoted = true;
				++i;
				while (i < n && text[i] != '"')
					value += text[i++];
				if (i >= n)
					return false;  // unterminated text
				++i;
			}
			else
				while (i < n && text[i] != ' ' && text[i] != '\t')
					value += text[i++];
			line.pairs.push_back({key, value});
		}
		else
		{
			long num;
			if (first && ToInt(key, num))
			{
				if (num < 0)
					return false;
				line.number = (int)num;
			}
			else
				line.words.push_back(key);
		}
		(void)quoted;
		first = false;
	}
	return true;
}

}  // namespace KelvoText
