#pragma once
// The export object of the bridge information for the abutment and pier
// product; the document owns one.

#include <mfc/Afx.h>

class CSharvoStd
{
public:
	CSharvoStd() = default;
	virtual ~CSharvoStd() = default;
	CString m_strProjectName;
};
