#pragma once
// The state of one menu item or toolbar button while it is being asked for:
// enabled, checked, text.  Before a menu or toolbar is shown each of its
// items asks the command routing for its state through one of these; an
// item nobody answers stays enabled.  No window type is needed to fill it,
// so the module libraries' update handlers can do so without the window
// layer.

#include <mfc/Afx.h>

class CCmdUI
{
public:
	explicit CCmdUI(UINT nID = 0) : m_nID(nID) {}
	virtual ~CCmdUI() = default;

	virtual void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn; }
	virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
	virtual void SetText(LPCTSTR lpszText) { m_strText = lpszText; m_bTextSet = TRUE; }

	UINT m_nID;
	BOOL m_bEnabled = TRUE;
	int m_nCheck = 0;
	CString m_strText;
	BOOL m_bTextSet = FALSE;
	// Set by the handler that answered.
	BOOL m_bHandled = FALSE;
};
