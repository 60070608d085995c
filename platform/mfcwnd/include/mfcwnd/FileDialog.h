#pragma once
// File dialogs of the program.  The filter is written as the class library
// writes it: "Velmo Files (.brp)|*.brp|All Files (*.*)|*.*||".  A handler
// can answer in place of the dialog (tests and batch runs); without a
// window system and without a handler the dialog is cancelled.

#include <mfc/Afx.h>

#include <functional>

struct CFileDialogRequest
{
	BOOL bOpen = TRUE;
	CString strTitle;
	CString strFilter;
	CString strInitialName;  // proposed file name (a save) or empty
	CString strInitialDir;
	// The default extension without its dot ("brp"), added to a typed name
	// that has none; empty for none.
	CString strDefExt;
	DWORD dwFlags = 0;
	// A folder is chosen instead of a file (the title says which).
	BOOL bFolder = FALSE;
};

// Returns the chosen path, empty on cancel.
CString AfxDoFileDialog(const CFileDialogRequest& req);

typedef std::function<CString(const CFileDialogRequest&)> AfxFileDialogHandler;
AfxFileDialogHandler AfxSetFileDialogHandler(AfxFileDialogHandler handler);

// ---- the file dialog classes ------------------------------------------------------
// One implementation (AfxDoFileDialog) behind the class library's dialog and
// the control bar's dialogs (CXvFileDialog, CXvFileDialogBase, CFileDialogEx).

enum : DWORD
{
	OFN_READONLY = 0x00000001,
	OFN_OVERWRITEPROMPT = 0x00000002,
	OFN_HIDEREADONLY = 0x00000004,
	OFN_NOCHANGEDIR = 0x00000008,
	OFN_ALLOWMULTISELECT = 0x00000200,
	OFN_PATHMUSTEXIST = 0x00000800,
	OFN_FILEMUSTEXIST = 0x00001000
};

class CWnd;

class CFileDialog
{
public:
	// lpszDefExt may be "xls", "*.xls" or even "*.xls|*.*": the first
	// extension counts.  The filter reads "text|*.ext|text|*.ext||".
	CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
	            DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
	            CWnd* pParentWnd = nullptr);
	virtual ~CFileDialog() = default;

	// IDOK with a path, IDCANCEL.
	virtual INT_PTR DoModal();
	CString GetPathName() const { return m_strPathName; }
	// The name with its extension, without the folder.
	CString GetFileName() const;
	CString GetFileExt() const;
	CString GetFileTitle() const;
	CString GetFolderPath() const;
	// The request as it will be shown (title, initial folder, flags ...).
	CFileDialogRequest& Request() { return m_request; }

	// As the class library names its fields.
	struct
	{
		DWORD Flags = 0;
		LPCTSTR lpstrTitle = nullptr;
		LPCTSTR lpstrInitialDir = nullptr;
	} m_ofn;

protected:
	CFileDialogRequest m_request;
	CString m_strPathName;
	CString m_strTitleStore, m_strDirStore;
};

// The extension of a default-extension argument: "*.xls|*.*" -> "xls".
CString AfxDefaultExtension(LPCTSTR lpszDefExt);
