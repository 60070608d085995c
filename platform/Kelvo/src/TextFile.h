#pragma once
// Text files of the solver exchange: numbers that read back to the same
// double, names in double quotes, and a write that never leaves half a
// file over a good one.

#include <mfc/Afx.h>

#include <string>
#include <vector>

namespace KelvoText {

// A double in 17 significant digits, as printf's "%.17g" writes it (the
// same bytes: the standard defines the conversion by printf's).
std::string Num(double d);
// The same text appended to out, without a string of its own.
void AppendNum(std::string& out, double d);
std::string Quote(const CString& s);
// Writes to "<path>.tmp" and renames it over the path.
bool WriteFileAtomically(const CString& szPath, const std::string& text, CString& szError);
bool ReadFile(const CString& szPath, std::vector<std::string>& lines, CString& szError);

// One data line: an optional leading number, then KEY=VALUE pairs and bare
// words; a value may be "quoted" and may be a comma list.
struct Line
{
	int number = -1;                  // leading number, -1 when absent
	std::vector<std::pair<std::string, std::string>> pairs;
	std::vector<std::string> words;
	bool Has(const char* key) const;
	std::string Get(const char* key) const;
	bool GetDouble(const char* key, double& d) const;
	bool GetDoubles(const char* key, std::vector<double>& v) const;
};
bool Parse(const std::string& text, Line& line);
bool ToDouble(const std::string& s, double& d);
bool ToInt(const std::string& s, long& n);

}  // namespace KelvoText
