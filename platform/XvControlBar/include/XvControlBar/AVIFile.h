#pragma once
// An animation file shown by the progress controls: its name and whether it
// could be opened.

#include <mfc/Afx.h>

class CAVIFile
{
public:
	CAVIFile() {}
	virtual ~CAVIFile() {}

	BOOL IsOK() const { return m_bOK; }
	CString GetFName() const { return m_sFName; }

	BOOL m_bOK = FALSE;
	CString m_sFName;
};
