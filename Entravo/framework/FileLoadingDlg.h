#pragma once
// "파일 불러오기 수행 중": a small modal window with a progress bar that a
// step shows while it reads a large result file.  Once the window stands
// (100 ms), the owner is sent message 8024 with the message argument and
// reads the file while handling it, on the GUI thread inside this window's
// modal loop; then the window closes.  Close and Escape are ignored until
// the reading has returned.

#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>

// Sent to the owner: read the file now (wParam the message argument).
constexpr UINT WM_FILE_LOADING_READ = 0x0400 + 7000;

class CFileLoadingDlg : public CDialog
{
public:
	enum { IDD = 12027 };
	static constexpr UINT kStartDelayMs = 100;

	explicit CFileLoadingDlg(CWnd* pParent = nullptr);

	int m_nMessage = 0;
	CWnd* m_pOwner = nullptr;
	CProgressCtrl m_ctlProgress;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnCancel() override;
	void OnTimer(UINT_PTR nIDEvent) override;

	DECLARE_MESSAGE_MAP()

private:
	bool m_bDone = false;
};
