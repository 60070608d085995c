#pragma once
// Paths handed to /bin/sh (popen, std::system) and to LibreOffice, whatever
// blanks, dots, quotes or Hangul they hold: the temporary folder of the tests
// holds all of them.  Plain C++ (no GoogleTest, no Qt), like the rest of this
// folder.
//
//   popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " +
//          velmo_test::ShellQuote(dxf) + " 2>&1").c_str(), "r");
//   "soffice " + velmo_test::UserInstallationArg(profile) + " --headless ..."

#include <filesystem>
#include <string>

namespace velmo_test
{
// One word for the shell: the text in single quotes, each ' as '\''.
inline std::string ShellQuote(const std::string& text)
{
	std::string out = "'";
	for (char c : text)
	{
		if (c == '\'')
			out += "'\\''";
		else
			out += c;
	}
	return out + "'";
}
inline std::string ShellQuote(const std::filesystem::path& path) { return ShellQuote(path.string()); }
inline std::string ShellQuote(const char* text) { return ShellQuote(std::string(text)); }

// The file URL of an absolute path: every byte but the unreserved ones and
// "/" percent-encoded (UTF-8 bytes one by one), as LibreOffice reads a URL.
inline std::string FileUrl(const std::filesystem::path& path)
{
	static const char kHex[] = "0123456789ABCDEF";
	std::string out = "file://";
	for (unsigned char c : std::filesystem::absolute(path).string())
	{
		if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
		    c == '.' || c == '~' || c == '/')
			out += static_cast<char>(c);
		else
		{
			out += '%';
			out += kHex[c >> 4];
			out += kHex[c & 15];
		}
	}
	return out;
}

// LibreOffice's option for a private profile in folder, as one shell word.
inline std::string UserInstallationArg(const std::filesystem::path& folder)
{
	return ShellQuote("-env:UserInstallation=" + FileUrl(folder));
}
}  // namespace velmo_test
