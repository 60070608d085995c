#include "Entravo/calc/CalcFileNames.h"

#include <mfcwnd/UserFolder.h>

#include <algorithm>

CString GetCalcFileBase(const CString& projectPath)
{
	if (projectPath.IsEmpty())
		return AfxGetUserDataFolder() + "/";
	const int slash = std::max(projectPath.ReverseFind('/'), projectPath.ReverseFind('\\'));
	const CString folder = projectPath.Left(slash + 1);
	CString name = projectPath.Mid(slash + 1);
	const int dot = name.ReverseFind('.');
	if (dot >= 0)
		name = name.Left(dot);
	name.Replace(' ', '_');
	return folder + name;
}

CString PathToPathNum(const CString& base, long n, const CString& ext)
{
	CString path;
	path.Format("%s%02ld", (LPCTSTR)base, n);
	if (!ext.IsEmpty())
		path += "." + ext;
	return path;
}
