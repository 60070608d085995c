#pragma once
// The application: one document at a time, the profile under "MorvekIT",
// the project open dialog, first-time set-up of the folders and the ".brp"
// file type, recent files and the About box.

#include <mfcwnd/WinApp.h>

#include <memory>

class CVelmoDoc;
class CMainFrame;

// The program's name in captions, the About box and the update check.
extern const char* const g_szVelmoProgramName;

// The base that keeps a single document.
class CSingleDocApp : public CWinApp
{
public:
	explicit CSingleDocApp(LPCTSTR lpszAppName);
	~CSingleDocApp() override;

	// A null path makes a new document.  The current document is offered
	// for saving first (Cancel keeps it and returns it); the new one is
	// read completely before it replaces the current one, so a failed open
	// keeps the current document.  Returns the document now open, or null
	// when the open failed and there was none.
	virtual CVelmoDoc* OpenDocumentFile(LPCTSTR lpszPathName);
	// The save prompt, then the document is closed; FALSE on Cancel.
	virtual BOOL CloseCurrentDocument();
	virtual BOOL CreateOrActivateFrame() { return TRUE; }

	CVelmoDoc* GetDocument() const { return m_pDoc.get(); }
	// Whether the last OpenDocumentFile read its file.
	BOOL LastOpenSucceeded() const { return m_bLastOpenOk; }

	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;

protected:
	// The frame hears of a document coming and going.
	virtual void OnDocumentClosing(CVelmoDoc* pDoc) { (void)pDoc; }
	virtual void OnDocumentOpened(CVelmoDoc* pDoc) { (void)pDoc; }

	std::unique_ptr<CVelmoDoc> m_pDoc;
	int m_nUntitledCount = 0;
	BOOL m_bLastOpenOk = FALSE;
	// Whether the last OpenDocumentFile ended at the save prompt's Cancel.
	BOOL m_bLastOpenCancelled = FALSE;
};

// The command line as start-up reads it: a file name opens that project,
// "/P" and a file name print it, "/nologo" starts without the splash.
struct CVelmoCommandLine
{
	BOOL bPrint = FALSE;
	BOOL bShowSplash = TRUE;
	CString strFileName;
	// "--screenshot" and a picture file: the main window saves its picture.
	CString strScreenshot;
};
void ParseVelmoCommandLine(int argc, char** argv, CVelmoCommandLine& cmd);

class CVelmoApp : public CSingleDocApp
{
public:
	CVelmoApp();
	~CVelmoApp() override;

	// Start-up with the command line; returns FALSE when the program ends
	// at once.  nExitCode is the status to end with.
	BOOL InitInstance(int argc, char** argv, int& nExitCode);
	int ExitInstance();

	CString GetFixedDirectory() const;
	CString GetWorkDirectory() const;
	void SetupDirectories();
	BOOL IsFileTypeRegistered() const;
	BOOL RegisterFileType(LPCTSTR lpszExt, LPCTSTR lpszType, LPCTSTR lpszDesc, LPCTSTR lpszDir, int nIcon, BOOL bCommands);
	void DeleteTempPictures();
	int GetRecentFileCount() const;
	CString GetRecentFileName(int i, BOOL bFullPath) const;
	void OnFileOpen();
	void OnAppAbout();
	// Prints the project's view drawing (to a PDF beside the project when
	// no printer is configured); FALSE when it could not be read or printed.
	BOOL PrintProject(const CString& sPath, CString& sOutput);

	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;

	CMainFrame* GetMainFrame() const { return m_pMainFrame; }
	void SetMainFrame(CMainFrame* p) { m_pMainFrame = p; }

	// While set, the open dialog starts in the work directory.
	static BOOL m_bFirstOpen;

protected:
	void OnDocumentClosing(CVelmoDoc* pDoc) override;
	void OnDocumentOpened(CVelmoDoc* pDoc) override;

private:
	CMainFrame* m_pMainFrame = nullptr;
};

CVelmoApp* VelmoGetApp();
