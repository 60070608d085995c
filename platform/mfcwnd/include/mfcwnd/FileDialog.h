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
};

// Returns the chosen path, empty on cancel.
CString AfxDoFileDialog(const CFileDialogRequest& req);

typedef std::function<CString(const CFileDialogRequest&)> AfxFileDialogHandler;
AfxFileDialogHandler AfxSetFileDialogHandler(AfxFileDialogHandler handler);
