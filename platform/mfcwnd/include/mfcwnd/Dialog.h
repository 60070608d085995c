#pragma once
// A dialog: an object that lives without a window; DoModal shows its window
// and waits for EndDialog (IDOK 1 / IDCANCEL 2), Create makes a modeless
// window that DestroyWindow removes; both may happen many times, each with
// OnInitDialog and OnDestroy.  The window is built from the template of the
// dialog id (DialogTemplate.h).  A template with WS_CHILD makes a window
// inside its parent (a page or step without caption).
//
// Keys as the dialog manager handles them: PreTranslateMessage of this class
// runs IsDialogMessage, where Enter sends IDOK (or clicks the push button
// that has the focus) and Escape sends IDCANCEL.  A derived dialog that
// overrides PreTranslateMessage sees the message before, and may change or
// swallow it.  Closing a modeless window's frame only hides it.

#include <mfcwnd/Wnd.h>

class CDataExchange;

class CDialog : public CWnd
{
public:
	explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
	~CDialog() override;

	virtual INT_PTR DoModal();
	virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
	void EndDialog(int nResult);
	BOOL IsModal() const { return m_bModal; }

	virtual BOOL OnInitDialog();
	virtual void OnOK();
	virtual void OnCancel();

	// FALSE: controls take the members' values.  TRUE: the members take the
	// controls' values; stops at the first control that refuses its text,
	// shows why, puts the focus there and returns FALSE.
	BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
	virtual void DoDataExchange(CDataExchange* pDX);

	BOOL PreTranslateMessage(MSG* pMsg) override;
	BOOL IsDialogMessage(MSG* pMsg);
	void GotoDlgCtrl(CWnd* pWndCtrl);
	void MapDialogRect(LPRECT lpRect) const;

	UINT GetTemplateID() const { return m_nIDTemplate; }
	int GetModalResult() const { return m_nModalResult; }
	void SetDefID(UINT nID) { m_nDefID = nID; }

	UINT m_nIDHelp = 0;
	CWnd* m_pParentWnd = nullptr;

protected:
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
	// Builds the window: the template's controls, font, caption and size.
	virtual HWND CreateDialogWindow(CWnd* pParentWnd);
	// The window's frame asks to close: IDCANCEL as the class library does.
	friend class CDialogWidget;
	void OnFrameClose();

	UINT m_nIDTemplate;
	// The window is made inside its parent whatever the template says (pages).
	bool m_bChildWindow = false;
	UINT m_nDefID = IDOK;
	int m_nModalResult = -1;
	bool m_bModal = false;
	bool m_bInModalLoop = false;
	class QEventLoop* m_pLoop = nullptr;
};
