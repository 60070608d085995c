#pragma once
// A window of the program: the main frame, a dialog or one of its controls.
// The object may live without a window (m_hWnd null); its Qt widget is made
// by Create or DoModal of a dialog, or bound by DDX_Control, and may be
// destroyed and made again many times.
//
// Messages: SendMessage is a direct call on the GUI thread (from a worker it
// blocks until the GUI thread has run it; a worker may block on the GUI
// thread only while the GUI thread does not wait for that worker).
// PostMessage queues the message on the GUI thread from any thread.  A
// CException that escapes a handler is reported with its message through the
// message box and the window stays open; other exceptions pass on.

#include <mfcwnd/CmdTarget.h>
#include <mfcwnd/MsgMap.h>
#include <mfcwnd/WinTypes.h>

#include <mfc/ThreadWorkOwner.h>

#include <functional>
#include <map>
#include <memory>

class QObject;
class CScrollBar;
class CWndHook;

// A window is also the owner of a worker's job (CThreadWork::Begin(this,
// message)): the job's posts reach the window's handler on the GUI thread,
// in order; a post to a window that is gone by then is dropped.  A text
// post's lParam points to a CString valid during the handler.
class CWnd : public CCmdTarget, public IThreadWorkOwner
{
public:
	CWnd();
	~CWnd() override;
	CWnd(const CWnd&) = delete;
	CWnd& operator=(const CWnd&) = delete;

	// ---- messages -------------------------------------------------------------
	virtual LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
	virtual BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
	// Every key and mouse-button message aimed at this window or a child
	// passes here first (innermost window first); TRUE swallows it.
	virtual BOOL PreTranslateMessage(MSG* pMsg);
	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
	void PostThreadMessage(UINT nMessage, WPARAM wCode, LPARAM lValue) override;
	void PostThreadText(UINT nMessage, WPARAM wCode, const CString& text) override;
	virtual const AFX_MSGMAP* GetMessageMap() const;
	static const AFX_MSGMAP* GetThisMessageMap();

	// ---- the window -----------------------------------------------------------
	HWND GetSafeHwnd() const { return m_hWnd; }
	BOOL IsWindow() const { return m_hWnd != nullptr; }
	// Binds an existing widget (not owned) to this object.
	BOOL SubclassWindow(HWND hWnd);
	HWND UnsubclassWindow();
	// Binds a widget this object owns and destroys with DestroyWindow.
	void AttachOwned(HWND hWnd);
	virtual BOOL DestroyWindow();
	// The window object of a widget; for a widget without one a window object
	// is made that lives as long as the widget.
	static CWnd* FromHandle(HWND hWnd);
	static CWnd* FromHandlePermanent(HWND hWnd);

	CWnd* GetParent() const;
	void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
	CWnd* GetOwner() const { return m_pOwner ? m_pOwner : GetParent(); }
	CWnd* GetDlgItem(int nID) const;
	int GetDlgCtrlID() const;
	void SetDlgCtrlID(int nID);

	void SetWindowText(LPCTSTR lpszString);
	void GetWindowText(CString& rString) const;
	int GetWindowTextLength() const;
	void SetDlgItemText(int nID, LPCTSTR lpszString);
	int GetDlgItemText(int nID, CString& rString) const;
	void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
	UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
	void CheckDlgButton(int nIDButton, UINT nCheck);
	UINT IsDlgButtonChecked(int nIDButton) const;

	BOOL ShowWindow(int nCmdShow);
	BOOL IsWindowVisible() const;
	BOOL EnableWindow(BOOL bEnable = TRUE);
	BOOL IsWindowEnabled() const;
	void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
	void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
	BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
	// Screen coordinates.
	void GetWindowRect(LPRECT lpRect) const;
	void GetClientRect(LPRECT lpRect) const;
	void ScreenToClient(LPPOINT lpPoint) const;
	void ScreenToClient(LPRECT lpRect) const;
	void ClientToScreen(LPPOINT lpPoint) const;
	void ClientToScreen(LPRECT lpRect) const;
	void CenterWindow(CWnd* pAlternateOwner = nullptr);
	CWnd* SetFocus();
	static CWnd* GetFocus();
	void Invalidate(BOOL bErase = TRUE);
	void UpdateWindow();
	void SetRedraw(BOOL bRedraw = TRUE);

	DWORD GetStyle() const { return m_dwStyle; }
	// Removing WS_CAPTION from a top-level window leaves it without frame.
	BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

	UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
	BOOL KillTimer(UINT_PTR nIDEvent);

	// The message box with this caption (the program's name when none).
	int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

	// Focus to the next (or previous) control of the dialog that holds this one.
	void NextDlgCtrl() const;
	void PrevDlgCtrl() const;

	// ---- handlers of ON_WM_... entries ---------------------------------------
	afx_msg virtual void OnTimer(UINT_PTR nIDEvent) { (void)nIDEvent; }
	afx_msg virtual void OnSize(UINT nType, int cx, int cy) { (void)nType; (void)cx; (void)cy; }
	afx_msg virtual void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
	{
		(void)nState; (void)pWndOther; (void)bMinimized;
	}
	afx_msg virtual void OnDestroy() {}
	afx_msg virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
	{
		(void)nSBCode; (void)nPos; (void)pScrollBar;
	}
	afx_msg virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
	{
		(void)nSBCode; (void)nPos; (void)pScrollBar;
	}

	// ---- mouse, capture and font (owner-drawn controls) ----------------------
	// Each runs when the message map has its entry (ON_WM_LBUTTONDOWN ...);
	// the base handler lets the widget handle the press as it would.
	afx_msg virtual void OnLButtonDown(UINT nFlags, CPoint point);
	afx_msg virtual void OnLButtonUp(UINT nFlags, CPoint point);
	afx_msg virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
	afx_msg virtual void OnMouseMove(UINT nFlags, CPoint point);
	// The widget's own handling of the mouse message being handled.
	LRESULT Default();
	// The window that holds the mouse (the widget keeps it while a button is
	// down); ReleaseCapture ends it.
	CWnd* SetCapture();
	static CWnd* GetCapture();
	void SetFont(class CFont* pFont, BOOL bRedraw = TRUE);
	class CFont* GetFont() const { return m_pFont; }
	// Repaints at once.
	void RedrawWindow();

	// The widget; public as in the class library.
	HWND m_hWnd = nullptr;

protected:
	// Looks the message up in the message maps, then DefWindowProc.
	virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
	virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
	// WM_COMMAND: the command and control entries; TRUE when answered.
	virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
	virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
	// Called when a widget has just been bound (DDX_Control, SubclassWindow).
	virtual void PreSubclassWindow() {}
	// Called once the widget is gone (after OnDestroy).
	virtual void PostNcDestroy() {}
	// The widget is about to be destroyed by Qt (parent deleted it).
	void WidgetDestroyed();

	DWORD m_dwStyle = WS_CHILD | WS_VISIBLE;

private:
	friend class CWndHook;
	BOOL FindEntry(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

	CWnd* m_pOwner = nullptr;
	class CFont* m_pFont = nullptr;
	bool m_bDefaultCalled = false;
	bool m_bOwnsWidget = false;
	CWndHook* m_pHook = nullptr;
	std::map<UINT_PTR, int> m_timers; // id -> Qt timer id
	mutable std::map<int, std::unique_ptr<CWnd>> m_tempItems;
};

// TRUE on the GUI thread (the thread of the application object).
bool AfxIsGuiThread();
// Runs queued messages and events until none is left (a window that waits
// while it stays alive, e.g. for page workers).
void PumpMessages();
// The window of a widget (null for a widget that has none).
CWnd* AfxWndOfWidget(QObject* pWidget);
BOOL ReleaseCapture();
// Runs f on the GUI thread after the calls posted before it (any thread;
// at its turn in the event queue, also from the GUI thread itself).  The
// hand-over goes through a lock of ours, so thread checkers see it.
void AfxPostToGuiThread(std::function<void()> f);
// Runs f on the GUI thread and waits until it has run (at once on the GUI
// thread).  A worker may wait so only while the GUI thread does not wait
// for that worker.
void AfxCallOnGuiThread(const std::function<void()>& f);
