#pragma once
// Command routing as the class library does it: a command number goes to
// the view, the document, the frame and the application in turn; the first
// target that has a handler runs it.  Before a menu or toolbar is shown
// each of its items asks the same chain for its state through a CCmdUI
// (enabled, checked, text); an item nobody answers stays enabled.

#include <mfc/Afx.h>
#include <mfc/CmdUI.h>

class CCmdTarget
{
public:
	virtual ~CCmdTarget() = default;
	// pCmdUI null: run the command.  pCmdUI set: fill its state.  Returns
	// TRUE when this target has a handler for the number.
	virtual BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) { (void)nID; (void)pCmdUI; return FALSE; }
};

// A window that answers window messages (the main frame, the views, the
// dialogs and their controls).
class CWnd;
#include <mfcwnd/Wnd.h>

// The main window of the program; null before it exists.
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* pWnd);
