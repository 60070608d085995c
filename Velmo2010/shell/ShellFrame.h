#pragma once
// What the drawing view and the shortcut-bar panes may ask of the main
// frame.  They hold the frame through this and never include MainFrame.h:
// the frame makes them and knows them, they know only this much of it.
// Commands go through SendMessage(WM_COMMAND, id), which runs the frame's
// whole routing (view, module tables, frame, application).

#include <mfc/Afx.h>

class CVelmoDoc;
class CXTPCommandBars;
class CXTPDockingPaneManager;
class CXTPStatusBar;

class IShellFrame
{
public:
	virtual ~IShellFrame() = default;

	// WM_COMMAND and the frame's messages (mfcwnd/AfxMsg.h).
	virtual LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;
	// The open project, or null.
	virtual CVelmoDoc* GetActiveProject() const = 0;
	virtual CXTPCommandBars* GetCommandBars() const = 0;
	virtual CXTPStatusBar* GetStatusBar() const = 0;
	virtual CXTPDockingPaneManager* GetPaneManager() const = 0;
	// Selects a shortcut-bar item without running its handler.
	virtual void SelectShortcutItemQuietly(UINT nItem) = 0;
	// Selects the page item of the shortcut bar with its handler, which
	// then leaves the drawing to the caller (the page controls).
	virtual void JumpToPagePane() = 0;
	// Recolours the input tree by the steps' enable state.
	virtual void RefreshPaneForProject() = 0;
	// The view's initial update has rebuilt the alignment.
	virtual void OnProjectReady() = 0;
};
