#pragma once
// The status object of the quantity builders: it keeps the document and
// the bridge, and passes status texts and progress to whatever the program
// shell installed.

#include <mfc/Afx.h>

#include <functional>

class CDararIzidurApp;
class QStatusBar;

// Where the status texts and the progress of long runs go.  The program
// shell installs one that writes the main frame's status bar and shows a
// progress bar in it; tests install a recording one.  Without one, the
// texts and positions are dropped, so the calculation code runs the same
// with or without a window.
class IStatusSink
{
public:
	virtual ~IStatusSink() = default;
	virtual void SetPaneText(int nPane, const CString& szText) = 0;
	virtual void ShowProgress(BOOL bShow) = 0;
	virtual void SetProgressRange(int nLower, int nUpper) = 0;
	virtual void SetProgressPos(int nPos) = 0;
	// The window handle of the progress control; null while it is not made.
	virtual void* GetProgressWindow() const { return nullptr; }
};

class CTStandard
{
public:
	CDararIzidurApp* m_pBridge = nullptr;
	void* m_pDoc = nullptr;  // the document (its type belongs to the program)
	void SetStatusBar(QStatusBar* pBar, void* pView)
	{
		m_pStatusBar = pBar;
		m_pView = pView;
	}
	QStatusBar* GetStatusBar() const { return m_pStatusBar; }

	// The document's path ("" for a project never saved): the quantity
	// sheets propose their file names from it.  The shell gives the source.
	void SetPathNameSource(std::function<CString()> fn) { m_fnPathName = std::move(fn); }
	CString GetPathName() const { return m_fnPathName ? m_fnPathName() : CString(); }

	// The sink is not owned; null removes it.
	void SetStatusSink(IStatusSink* pSink) { m_pSink = pSink; }
	IStatusSink* GetStatusSink() const { return m_pSink; }
	// Text of a status pane (0 the message pane); the last argument is kept
	// for the callers and not used.
	void SetPaneText(int nPane, const CString& szText, int bUpdate = TRUE);
	// The progress of a long run: shown, its range, its position, hidden.
	void ShowProgress(BOOL bShow);
	void SetProgressRange(int nLower, int nUpper);
	void SetProgressPos(int nPos);
	// The handle of the embedded progress window, null while it is not created.
	void* GetSafePgs() const { return m_pSink ? m_pSink->GetProgressWindow() : nullptr; }

private:
	IStatusSink* m_pSink = nullptr;
	QStatusBar* m_pStatusBar = nullptr;
	void* m_pView = nullptr;
	std::function<CString()> m_fnPathName;
};
