#include "common/file/FilePath.h"

#include <algorithm>

namespace
{
// Index of the "." that starts the extension, or -1.
int ExtensionDot(const CString& szPath)
{
	const int nStart = GetFileNameStart(szPath);
	const int nDot = szPath.ReverseFind('.');
	// A dot that opens the file name belongs to the name (".velmo").
	return nDot > nStart ? nDot : -1;
}
}  // namespace

int GetFileNameStart(const CString& szPath)
{
	return std::max(szPath.ReverseFind('/'), szPath.ReverseFind('\\')) + 1;
}

CString GetPathFileName(const CString& szPath) { return szPath.Mid(GetFileNameStart(szPath)); }

CString GetPathFolder(const CString& szPath)
{
	const int nStart = GetFileNameStart(szPath);
	if (nStart == 0)
		return CString();
	// The root keeps its separator.
	return nStart == 1 ? szPath.Left(1) : szPath.Left(nStart - 1);
}

CString GetPathExtension(const CString& szPath)
{
	const int nDot = ExtensionDot(szPath);
	return nDot < 0 ? CString() : szPath.Mid(nDot + 1);
}

CString GetPathFileTitle(const CString& szPath) { return GetPathFileName(GetPathWithoutExtension(szPath)); }

CString GetPathWithoutExtension(const CString& szPath)
{
	const int nDot = ExtensionDot(szPath);
	return nDot < 0 ? szPath : szPath.Left(nDot);
}

CString ChangePathExtension(const CString& szPath, const CString& szExt)
{
	const CString szBase = GetPathWithoutExtension(szPath);
	return szExt.IsEmpty() ? szBase : szBase + "." + szExt;
}
