#pragma once
// A text with its rich-text formatting, as the rich-text controls take it.

#include <mfc/Afx.h>

class CStringRich
{
public:
	CStringRich() {}
	explicit CStringRich(const CString& sText) : m_sString(sText) {}
	virtual ~CStringRich() {}

	CString GetString() const { return m_sString; }

	CString m_sString;
};
