#pragma once
// The warning window: a modal window with a heading text and the report in
// a read-only text box; OK closes it.  Without a message-box handler (tests
// and batch runs) the warning is recorded like a message box, caption the
// heading, instead of opening a window.

#include <mfcwnd/Dialog.h>

class CWarnDlg : public CDialog
{
public:
	enum { IDD = 15187 };
	enum : UINT
	{
		IDC_WARN_TITLE = 1001,
		IDC_WARN_TEXT = 1002
	};

	CWarnDlg(LPCTSTR lpszTitle, LPCTSTR lpszWarn, CWnd* pParent = nullptr);
	~CWarnDlg() override;

	const CString& GetTitleText() const { return m_strTitle; }
	const CString& GetWarnText() const { return m_strWarn; }

	INT_PTR DoModal() override;

protected:
	BOOL OnInitDialog() override;

private:
	CString m_strTitle;
	CString m_strWarn;
};
