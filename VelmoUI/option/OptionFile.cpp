/*
 * Moves the option store to and from disk through an MFC archive, and turns the text of a grid
 * cell into a number. Both file functions call the same Serialize, the archive's mode deciding
 * whether it writes or reads, and turn an MFC exception into a message and FALSE. The cell
 * functions report no error: text without a leading number becomes 0.
 */
#include "VelmoUI/option/OptionFile.h"

#include "VelmoUI/option/OptionStd.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace velmo_option_file
{
// The archive buffer of option files.
constexpr int kArchiveBuffer = 4096;
} // namespace velmo_option_file

BOOL SaveOptionFile(COptionStd& opt, LPCTSTR lpszPath)
{
	try
	{
		AfxSafeSave(lpszPath, [&](CFile& file) {
			CArchive ar(&file, CArchive::store, velmo_option_file::kArchiveBuffer);
			opt.Serialize(ar);
			// Closing flushes the buffered bytes inside the lambda, so a write error is thrown
			// before AfxSafeSave takes the file as complete.
			ar.Close();
		});
	}
	catch (CException* e)
	{
		e->ReportError();
		e->Delete();
		return FALSE;
	}
	return TRUE;
}

BOOL LoadOptionFile(COptionStd& opt, LPCTSTR lpszPath)
{
	CFile file;
	if (!file.Open(lpszPath, CFile::modeRead | CFile::typeBinary))
	{
		CString msg;
		msg.Format("파일을 열 수 없습니다: %s", lpszPath);
		AfxMessageBox(msg, MB_OK | MB_ICONSTOP);
		return FALSE;
	}
	try
	{
		CArchive ar(&file, CArchive::load, velmo_option_file::kArchiveBuffer);
		opt.Serialize(ar);
		ar.Close();
	}
	catch (CException* e)
	{
		// The message names the file also when the failure is the store's
		// own check (a version, a count) rather than the file's end.
		if (auto* ae = dynamic_cast<CArchiveException*>(e); ae != nullptr && ae->m_strFileName.IsEmpty())
			ae->m_strFileName = lpszPath;
		e->ReportError();
		e->Delete();
		return FALSE;
	}
	file.Close();
	return TRUE;
}

double OptionCellNumber(const CString& strText)
{
	const std::string s = (LPCTSTR)strText;
	size_t i = 0;
	while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
		++i;
	const size_t start = i;
	if (i < s.size() && (s[i] == '+' || s[i] == '-'))
		++i;
	size_t digits = 0;
	while (i < s.size() && std::isdigit((unsigned char)s[i]))
		++i, ++digits;
	if (i < s.size() && s[i] == '.')
	{
		++i;
		while (i < s.size() && std::isdigit((unsigned char)s[i]))
			++i, ++digits;
	}
	// Digits before and after the point count together, so ".5" is 0.5, while "-" or "." alone is
	// 0.
	if (digits == 0)
		return 0.0;
	// An exponent counts only when digits follow it ("5e" is 5).
	if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
	{
		size_t k = i + 1;
		if (k < s.size() && (s[k] == '+' || s[k] == '-'))
			++k;
		if (k < s.size() && std::isdigit((unsigned char)s[k]))
		{
			while (k < s.size() && std::isdigit((unsigned char)s[k]))
				++k;
			i = k;
		}
	}
	// strtod gets just the scanned characters, so "0x10" gives 0, not 16. An overflow such as
	// "1e999" becomes infinite and is returned as 0.
	const double d = std::strtod(s.substr(start, i - start).c_str(), nullptr);
	return std::isfinite(d) ? d : 0.0;
}

int OptionCellInt(const CString& strText)
{
	const double d = std::trunc(OptionCellNumber(strText));
	// Clamped before the cast, because converting a double outside the int range is undefined:
	// "3e9" gives 2147483647.
	if (d >= 2147483647.0)
		return 2147483647;
	if (d <= -2147483648.0)
		return (int)-2147483647 - 1;
	return (int)d;
}
