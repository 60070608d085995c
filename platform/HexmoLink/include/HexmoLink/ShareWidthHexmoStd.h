#pragma once
// The link to the drawing-management product: drawings are pushed to it and
// its changes are taken back.  The document owns one.

#include <mfc/Afx.h>

class CDelvoOptionStd;
class CDrawStd;

class CShareWidthHexmoStd
{
public:
	CShareWidthHexmoStd() = default;
	virtual ~CShareWidthHexmoStd() = default;

	// Takes the changes made in the drawing-management product back; TRUE
	// when something was taken.  Without the product there is nothing.
	virtual BOOL ApplyFromHexmo() { return FALSE; }

	CDelvoOptionStd* m_pOptionStd = nullptr;
	CDrawStd* m_pDrawStd = nullptr;
};
