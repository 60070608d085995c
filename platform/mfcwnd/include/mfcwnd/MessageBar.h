#pragma once
// The message bar of a frame window: the status bar along its bottom edge,
// where pane texts stand and where a long run may place a progress bar of
// its own as a child window.

class CWnd;

// The frame's message bar as a window object; null for a window without
// one (or for null).
CWnd* AfxGetMessageBar(CWnd* pFrame);
