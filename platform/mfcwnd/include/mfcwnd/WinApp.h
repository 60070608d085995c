#pragma once
// The application object: the profile (kept with QSettings under the
// organisation "MorvekIT" and the application name, sections as groups)
// and the list of recent files.

#include <mfcwnd/CmdTarget.h>

class CWinApp : public CCmdTarget
{
public:
	explicit CWinApp(LPCTSTR lpszAppName = NULL);
	~CWinApp() override;
	CWinApp(const CWinApp&) = delete;
	CWinApp& operator=(const CWinApp&) = delete;

	// The registry key of the class library: the profile's organisation.
	void SetRegistryKey(LPCTSTR lpszKey);
	// Loads the recent-file list with nMaxMRU entries.
	void LoadStdProfileSettings(UINT nMaxMRU = 4);

	CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL) const;
	BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
	int GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const;
	BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);

	// Recent files: newest first; a path already listed moves to the front.
	void AddToRecentFileList(LPCTSTR lpszPathName);
	int GetRecentFileListSize() const;
	CString GetRecentFile(int i) const;
	// Takes entry i off the list (a file that could not be opened).
	void RemoveFromRecentFileList(int i);

	CString m_pszAppName;
	CString m_pszRegistryKey;
	UINT m_nMaxMRU = 4;
	CWnd* m_pMainWnd = nullptr;

private:
	void SaveRecentFiles();
	CStringArray m_arrRecent;
};

CWinApp* AfxGetApp();
