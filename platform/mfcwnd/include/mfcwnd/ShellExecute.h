#pragma once
// Opening a file or folder the way the desktop does (the "open" verb of
// the shell): a workbook opens in the user's spreadsheet program, a folder
// in the file manager.  Tests replace the opener.

#include <mfcwnd/WinTypes.h>

#include <mfc/Afx.h>

#include <functional>

typedef void* HINSTANCE;

// lpOperation "open" (or null) opens lpFile; other verbs and an empty path
// do nothing.  Answers a value above 32 when the opener took the path.
HINSTANCE ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters, LPCTSTR lpDirectory,
                       int nShowCmd);

// Replaces the opener (the desktop services by default); returns the
// previous one.  An empty function restores the default.
typedef std::function<BOOL(const CString& strPath)> AfxShellOpenHandler;
AfxShellOpenHandler AfxSetShellOpenHandler(AfxShellOpenHandler handler);
