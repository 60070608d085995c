#pragma once
// The update check: a schedule decides at start-up and every 20 minutes
// whether a check is due; a due check reads the version page on a worker
// thread and posts WM_REGMSG_SHOW_UPDATEDLG to the main window when the
// latest build differs from the installed one ("Settings"/"BuildVersion").
//
// The server's address is the profile entry "Program Option"/"UpdateServer"
// (empty by default: no check is made); the page is the address followed by
// "/22-download/getversion.asp?no=<n>&btable=pds_delvo", n being
// "Program Option"/"UpdateProgramNo".  A "file://" address reads a local file.

#include <mfc/Afx.h>

class QDate;

// Modes of "Program Option"/"CheckVersion".
enum
{
	UPDATE_CHECK_ALWAYS = 0,   // at start-up and every 1,200,000 ms
	UPDATE_CHECK_STARTUP = 1,  // at every start-up
	UPDATE_CHECK_DAILY = 2,
	UPDATE_CHECK_WEEKLY = 3,   // 6 days after the stored date
	UPDATE_CHECK_MONTHLY = 4,  // 30 days after the stored date
	UPDATE_CHECK_NEVER = 5
};

constexpr int kUpdateCheckPeriodMs = 1200000;

// Whether a check of this mode is due today; sNewDate gets the next date
// ("%4d%02d%02d", today's day number + 1) when a scheduled check starts.
BOOL DecideUpdateCheck(int nMode, const QDate& today, const CString& sLastRunDate, CString& sNewDate);

// The schedule: keeps a non-empty program name, decides and starts the
// worker thread.  The caller stores a non-empty sNewDate as "LastRunDate".
void ScheduleUpdateCheck(LPCTSTR lpszProgramName, int nMode, CString& sNewDate);

// The page address, empty when no server is set.
CString GetUpdatePageAddress();
// Reads the page (blocking; the worker thread's body); empty on failure.
CString ReadUpdatePage(const CString& sAddress);
// Compares a page with the installed build.  TRUE when the window is to be
// told; the two texts are those the message carries.
BOOL CompareUpdatePage(const CString& sPage, const CString& sInstalled, CString& sCurrent, CString& sNew);
// The worker's whole run: read, compare, post.  Returns TRUE when posted.
BOOL UpdateCheckThread();
// The updater's folder ("Zelpa"/"Afx Directory"/"Fixed Directory").
CString GetZelpaDirectory();

// The texts the last posted message points to (valid for the process).
const CString& GetUpdateCurrentBuild();
const CString& GetUpdateNewBuild();
// Forgets the texts taken from the first page (tests).
void ResetUpdateCheckState();
