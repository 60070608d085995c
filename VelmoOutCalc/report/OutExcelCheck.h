#pragma once
// The design check-list driver: twelve check-list items, written on a
// worker thread either one book per selected item (new books) or all the
// selected items in one book from the check-list template.  The same
// progress protocol and worker rules as the report driver (OutExcel.h).

#include <mfc/Afx.h>
#include <mfc/ThreadWork.h>

#include "VelmoOutCalc/report/SavedBooks.h"


class CXLControl;
class CVelmoOutCalcStd;

class CVelmoOutExcelCheck : public CThreadWork
{
public:
	static constexpr int kItems = 12;

	CVelmoOutExcelCheck() = default;
	~CVelmoOutExcelCheck() override;

	UINT DoWork() override;

	// What the worker reads of the dialog, copied before Begin: mode (3 one
	// item, 4 several), the selected item numbers (from 1, ascending), the
	// one item's index and the "one file" box.
	void SetRunChoice(int nOutputMode, const CDWordArray& arrSelect, int nItemIndex, BOOL bOneFile);
	void GetSavedBooks(CStringArray& arrOut) const;

	static CString GetItemTitle(long nItem);

	CVelmoOutCalcStd* m_pOutCalcStd = nullptr;
	CString m_strBookFile[16];
	int m_nBookItem[16] = {};
	int m_nSheetNo = 0;
	int m_bSplitBooks = 0;

protected:
	int WriteOneBook();
	int WriteItemBook(CXLControl* pXL, int nPass);
	int WriteSelectedItems(CXLControl* pXL);
	void SetItemBook(int nPass, CString strPath);
	void AddCheckSheet(CXLControl* pXL, CString strName, int nUnused, CString strFace, double dColWidth,
	                   double dRowHeight, int nSize);
	// The worksheets and writers of one item, in order; names go to arrUsed.
	void WriteItem(CXLControl* pXL, int nItem, CStringArray& arrUsed);
	// bCompleted: every book was written; the dialog then names their folder.
	void EndRun(BOOL bClearTexts, BOOL bCompleted = FALSE);
	void RecordSaved(const CString& strPath);

	int m_nOutputMode = 3;
	CDWordArray m_arrSelect;
	int m_nItemIndex = 0;
	BOOL m_bOneFile = FALSE;

private:
	CSavedBooks m_savedBooks;
};
