#pragma once
// The document of the document/view model: its path, title and modified
// flag, New, Open, Save and Save As through Serialize, and the save prompt.
//
// Saving never damages the file it replaces: the archive is written to a
// temporary file beside the target (CSafeFile) that replaces the target
// only when Serialize returned; a failed save leaves the old file as it was.

#include <mfcwnd/CmdTarget.h>

class CSafeFile;

class CDocument : public CCmdTarget
{
public:
	CDocument();
	~CDocument() override;
	CDocument(const CDocument&) = delete;
	CDocument& operator=(const CDocument&) = delete;

	virtual BOOL OnNewDocument();
	// Reads the file through Serialize; a failure is reported (through
	// ReportSaveLoadException) and returns FALSE.
	virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
	virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
	virtual void OnCloseDocument();
	virtual void DeleteContents() {}
	virtual void Serialize(CArchive& ar) { (void)ar; }

	// Save (the document's path) and Save As (no path): asks for a name
	// when there is none.
	virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
	BOOL DoFileSave();
	// The save prompt of a modified document: Yes saves, No discards,
	// Cancel returns FALSE.
	virtual BOOL SaveModified();
	virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving);

	// Refreshes the titles of the document's frame windows; the program's
	// document does it, a document without frames has nothing to do.
	virtual void UpdateFrameCounts() {}

	virtual BOOL IsModified() { return m_bModified; }
	virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

	const CString& GetPathName() const { return m_strPathName; }
	virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
	const CString& GetTitle() const { return m_strTitle; }
	virtual void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

	// The target of a save in progress (the temporary file's target), or
	// the path of the file being read; empty otherwise.
	static CString GetArchiveTargetPath(const CArchive& ar);

	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;

protected:
	CString m_strPathName;
	CString m_strTitle;
	BOOL m_bModified = FALSE;
};
