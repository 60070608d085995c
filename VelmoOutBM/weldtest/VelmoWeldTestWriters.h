#pragma once
// The non-destructive weld test and weld-change writers and their
// dialogs: the manager creates and deletes them in their places; their
// work comes with the weld-test and man-hour workbooks.

#include <mfc/Afx.h>

class CVelmoOutBMStd;

class CVelmoNonDestructionXL
{
public:
	explicit CVelmoNonDestructionXL(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CVelmoNonDestructionXL() = default;
	CVelmoOutBMStd* m_pStd;

	// The column letters of a column from 0 as the weld test sheets write
	// them: beyond Z a lower-case letter for the group ("aA" for 26); the
	// workbook reads references without regard to case.
	static CString GetColumnLetter(long nCol);
};

class CVelmoWeldChangeXL
{
public:
	explicit CVelmoWeldChangeXL(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CVelmoWeldChangeXL() = default;
	CVelmoOutBMStd* m_pStd;
};

class CVelmoOutNonDestructionDlg
{
public:
	explicit CVelmoOutNonDestructionDlg(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CVelmoOutNonDestructionDlg() = default;
	CVelmoOutBMStd* m_pStd;
};

class CVelmoOutWeldChangeDlg
{
public:
	explicit CVelmoOutWeldChangeDlg(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CVelmoOutWeldChangeDlg() = default;
	CVelmoOutBMStd* m_pStd;
};
