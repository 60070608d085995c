/*
 * Picks the build name: the profile's "BuildVersion" if it holds text, else the built-in date,
 * which the longer form follows with the revision; a null application counts as an empty profile.
 */
#include "Velmo2010/shell/BuildInfo.h"

#include <mfcwnd/WinApp.h>

namespace
{
CString ProfileBuildVersion(const CWinApp* pApp)
{
	return pApp != nullptr ? pApp->GetProfileString("Settings", "BuildVersion", "") : CString();
}
}

CString VelmoBuildVersion(const CWinApp* pApp)
{
	const CString s = ProfileBuildVersion(pApp);
	return s.IsEmpty() ? CString(g_szVelmoBuildDate) : s;
}

CString VelmoBuildText(const CWinApp* pApp)
{
	const CString s = ProfileBuildVersion(pApp);
	if (!s.IsEmpty())
		return s;
	CString t;
	t.Format("%s %s", g_szVelmoBuildDate, g_szVelmoBuildRevision);
	return t;
}
