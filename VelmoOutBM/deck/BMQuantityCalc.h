#pragma once
// The deck quantity calculator: it holds the output choices of the deck
// quantity workbook and the document's title and path; its geometry and
// quantity operations come with the sheets that use them.

#include <mfc/Afx.h>

class CVelmoOutBMStd;

class CBMQuantityCalc
{
public:
	explicit CBMQuantityCalc(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CBMQuantityCalc() = default;

	CVelmoOutBMStd* m_pStd;
	CString m_strTitle;
	CString m_strPathName;
	CString m_strUnused;
	// Output choices: non-zero when set (the dialog stores -1 for a tick).
	BOOL m_bTotalSlab = 0;
	BOOL m_bTotalRebar = 1;
	BOOL m_bOutRebar = 1;
	BOOL m_bOutSlab = 1;
	BOOL m_bOutCalc = 1;
	int m_nUnused = 0;
};
