#pragma once
// The build's name.  An installer writes the profile's "Settings"/
// "BuildVersion" (the build's date as eight digits); a program built from
// source has none and names itself by the day and the source revision the
// build was configured with.

#include <mfc/Afx.h>

class CWinApp;

// "YYYYMMDD" and the short source revision ("unknown" outside a git tree).
extern const char* const g_szVelmoBuildDate;
extern const char* const g_szVelmoBuildRevision;

// The eight-digit build date: the profile's "BuildVersion" when it is set,
// else the build's own date.
CString VelmoBuildVersion(const CWinApp* pApp);
// The build text of the status bar and of --version: the profile's
// "BuildVersion" when it is set, else the build's own date and revision.
CString VelmoBuildText(const CWinApp* pApp);
