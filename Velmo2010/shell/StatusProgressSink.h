#pragma once
// The main frame's side of the quantity library's status object: status
// texts go to pane 0 of the status bar, and the progress of long runs
// (frame-model build, transverse analyses) to a progress bar made as a
// child of the status bar on first use.

#include <Steelrol/BMCreator.h>

#include <memory>

class CXTPStatusBar;
class CProgressCtrl;
class CWnd;

class CStatusProgressSink : public IStatusSink
{
public:
	// Place and id of the progress bar inside the status bar.
	static constexpr int kProgressLeft = 200, kProgressTop = 3, kProgressRight = 400, kProgressBottom = 18;
	static constexpr unsigned kProgressId = 101;

	explicit CStatusProgressSink(CXTPStatusBar* pBar);
	~CStatusProgressSink() override;
	CStatusProgressSink(const CStatusProgressSink&) = delete;
	CStatusProgressSink& operator=(const CStatusProgressSink&) = delete;

	void SetPaneText(int nPane, const CString& szText) override;
	void ShowProgress(BOOL bShow) override;
	void SetProgressRange(int nLower, int nUpper) override;
	void SetProgressPos(int nPos) override;

	CProgressCtrl* GetProgressCtrl() const { return m_pProgress.get(); }
	void* GetProgressWindow() const override;

private:
	CProgressCtrl* Progress();

	CXTPStatusBar* m_pBar;
	std::unique_ptr<CProgressCtrl> m_pProgress;
};
