#include "Entravo/calc/CalcFileNames.h"

#include "common/file/FilePath.h"

#include <mfcwnd/UserFolder.h>

CString GetCalcFileBase(const CString& projectPath)
{
	if (projectPath.IsEmpty())
		return AfxGetUserDataFolder() + "/";
	const CString folder = projectPath.Left(GetFileNameStart(projectPath));
	CString name = GetPathFileTitle(projectPath);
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
