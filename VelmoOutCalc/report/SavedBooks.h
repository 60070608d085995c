#pragma once
// The workbooks a report run has saved: written by the run's worker thread
// and read by the dialog, every access under the lock.  A book chosen with
// the old ".xls" extension is kept as the ".xlsx" file the writer saves.

#include <mfc/Afx.h>

#include <mutex>

class CThreadWork;
class CVelmoOutCalcStd;

class CSavedBooks
{
public:
	void RemoveAll();
	void Add(const CString& strChosenPath);
	void CopyTo(CStringArray& arrOut) const;
	// The count, and the folder of the first book (empty when there is none).
	long GetCount(CString& strFolder) const;

	// The book as Tabwerk writes it: a path ending in ".xls" becomes ".xlsx".
	static CString WrittenPath(const CString& strChosenPath);

private:
	mutable std::mutex m_lock;
	CStringArray m_arrPath;
};

// The end of a run of the output dialog's worker: the dialog learns the
// books written and their folder (none unless bCompleted) and whether the
// run was the check list's; the progress texts are cleared on request and
// the progress bars reset.
void PostOutputRunEnd(CThreadWork& work, CVelmoOutCalcStd* pStd, const CSavedBooks& books, BOOL bClearTexts,
                      BOOL bCompleted, BOOL bCheckList);

// Inside the catch block of a run's worker: shows the person the fault that
// ended the run (the message of a CException, which it deletes, else the
// program's own text) and returns the run's result 1.
int ShowOutputRunFault();
