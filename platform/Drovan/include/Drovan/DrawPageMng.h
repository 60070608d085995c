#pragma once
// The page manager: the sheet families in order, pages numbered from 1 over
// all families, the stale state of every page, the drawing of one page and
// the progress of a drawing run.

#include <mfc/Afx.h>

#include <memory>
#include <vector>

class CDrawPage;
class CDrawStd;

// What shows the progress of a drawing run (the view's progress dialog).
class CDrawProgressSink
{
public:
	virtual ~CDrawProgressSink() = default;
	virtual void OnProgress(const CString& sText, double dPercent) = 0;
};

class CDrawPageMng
{
public:
	CDrawPageMng() = default;
	virtual ~CDrawPageMng();
	CDrawPageMng(const CDrawPageMng&) = delete;
	CDrawPageMng& operator=(const CDrawPageMng&) = delete;

	// Appends a family the manager owns; sets its title and its m_pStd.
	void AddOnePage(CDrawPage* pPage, const CString& sTitle, CDrawStd* pStd);
	// Deletes every family.
	void ResetAll() { RemoveAllPages(); }
	// Adds a family; with bOwn the manager deletes it.
	void AddPage(CDrawPage* pPage, BOOL bOwn = FALSE);
	void RemoveAllPages();

	long GetPagesSize() const { return (long)m_arrPage.size(); }
	CDrawPage* GetPage(long nIdx) const;
	// First page number (1-based) of family nIdx; 0 when there is none.
	long GetPageByIdx(long nIdx) const;
	// Family of page nPage; -1 when the page lies outside every family.
	long GetIdxOfPage(long nPage) const;
	long GetPageCountOfIdx(long nIdx) const;
	long GetTotalPageCount() const;

	// Counts the pages of every family, sets the start pages and marks every
	// page stale.
	BOOL IsInitPage() const { return m_bInit; }
	virtual void InitPage();
	// Counts again (entering drawing mode); a family whose count changed is
	// marked stale.  TRUE when any count changed.
	BOOL RecountPages();
	// Recounts family nKind (from 0) and marks its pages stale.
	void SetModified(long nKind);
	void SetPageModifyAll();
	BOOL IsPageModified(long nPage) const;
	void SetPageModified(long nPage, BOOL bStale);

	// Moves the manager's current page; FALSE at the first or last page.
	BOOL GoPrevPage();
	BOOL GoNextPage();

	// Draws overall page nPage into its own drawing (CDrawStd::GetDavaro).
	// TRUE when the sheet drew it to its end (the page is then current); a
	// stop or a failure leaves the partial page stale.  Nothing a sheet
	// throws leaves this call; a failure is reported once.
	BOOL DrawPage(long nPage);

	// Progress of a run; without a sink nothing shows.
	void SetProgressSink(CDrawProgressSink* p) { m_pSink = p; }
	CDrawProgressSink* GetProgressSink() const { return m_pSink; }
	void SetProgressData(const CString& sText, double dPercent);
	CString GetProgressText() const { return m_sProgress; }
	// The person asked the run to stop (the sheets check it between parts).
	BOOL IsStop() const { return m_bStop; }
	void RequestStop() { m_bStop = TRUE; }
	// A run starts with the stop flag cleared.
	void BeginRun();
	BOOL IsBusy() const { return m_bBusy; }
	void SetBusy(BOOL b) { m_bBusy = b; }
	// The report of the last failed page (empty when none).
	CString GetLastFailure() const { return m_sLastFailure; }
	// FALSE keeps failure reports out of message boxes (output runs collect them).
	void SetReportFailures(BOOL b) { m_bReport = b; }

	// The page order dialog; returns 1 when the order was changed.
	virtual long ResetPageSort() { return 0; }

	// The sheet manager whose current page the manager moves.
	void SetDrawStd(CDrawStd* p) { m_pStd = p; }

private:
	void SetStartPages();
	static long CountPages(CDrawPage* p);
	void ReportFailure(long nIdx, long nPage, const CString& sWhat);

	std::vector<CDrawPage*> m_arrPage;
	std::vector<BOOL> m_arrOwned;
	// Stale flag per family and page within it.
	std::vector<std::vector<BOOL>> m_arrStale;
	CDrawStd* m_pStd = nullptr;
	CDrawProgressSink* m_pSink = nullptr;
	CString m_sProgress;
	CString m_sLastFailure;
	BOOL m_bInit = FALSE;
	BOOL m_bBusy = FALSE;
	BOOL m_bStop = FALSE;
	BOOL m_bReport = TRUE;
};
