#pragma once
// The window of the picture viewer: the drawings placed into workbooks (the
// process-wide CWmfViewerDlg list), by name, with the picture each was
// rendered to.  Writers may add drawings from a report worker; the window
// reads the list again while it is shown, so it follows them.

#include <mfcwnd/Wnd.h>

class CWmfViewerWnd : public CWnd
{
public:
	// Registers the window with the list, so that CreateOrShowWindow(parent,
	// 0 hidden or 1 shown) makes (once) and shows this window.
	static void Install();
	// The window, or null before the first CreateOrShowWindow.
	static CWmfViewerWnd* GetWindow();
	static void DestroyAll();

	// Reads the list again; returns the number of drawings shown.
	int Refresh();
	int GetCount() const;
	CString GetName(int i) const;
	// Shows drawing i's picture; FALSE when it has none.
	BOOL Select(int i);
	BOOL HasPicture() const;
};
