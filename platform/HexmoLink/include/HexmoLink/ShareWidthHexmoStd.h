#pragma once
// The link to the drawing-management product: drawings are pushed to it and
// its changes are taken back.  The document owns one.

#include <mfc/Afx.h>

class CDelvoOptionStd;
class CDrawStd;
class CWnd;

class CShareWidthHexmoStd
{
public:
	CShareWidthHexmoStd() = default;
	virtual ~CShareWidthHexmoStd() = default;

	// Takes the changes made in the drawing-management product back; TRUE
	// when something was taken.  Without the product there is nothing.
	virtual BOOL ApplyFromHexmo() { return FALSE; }

	// Sends the current drawings to the product; without the product the
	// given text is shown in an OK box and nothing is sent (FALSE).
	virtual BOOL PushToHexmo(const CString& sFixedDirectory, const CString& sNotInstalled);

	CDelvoOptionStd* m_pOptionStd = nullptr;
	CDrawStd* m_pDrawStd = nullptr;
	// The window the product's messages are owned by, and the state of the
	// last push (0 none).
	CWnd* m_pWnd = nullptr;
	int m_nStatus = 0;
};
