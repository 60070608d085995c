#pragma once
// One sheet family: its registered title, its page count and the operations
// the page manager drives.  Every sheet of the program derives from it and
// overrides the virtual operations below (their order is the order the
// sheets were written against).  Page i of a family (from 1) is the overall
// page GetSttPage() + i.

#include <mfc/Afx.h>

class CDrawStd;

class CDrawPage
{
public:
	CDrawPage() = default;
	explicit CDrawPage(LPCTSTR lpszPartTitle) : m_strPartTitle(lpszPartTitle) {}
	virtual ~CDrawPage() = default;
	CDrawPage(const CDrawPage&) = delete;
	CDrawPage& operator=(const CDrawPage&) = delete;

	// Draws page m_pStd->m_nCurPage into m_pStd->GetDavaro(m_nCurPage).  A
	// sheet stopped by the person throws a new CException between its parts.
	virtual void DrawCurrentPage() {}
	// Computes, stores (m_nPage) and returns the number of pages.
	virtual int CalcPageCount() { return (int)m_nPage; }
	// The overall number of the page before the family's first.
	virtual long GetSttPage() { return m_nSttPage; }
	// Title of the current page; the base gives the registered title.
	virtual CString GetTitle() { return m_strPartTitle; }
	// The family's scale (the last value returned is kept in m_dScale).
	virtual double GetScale() { return m_dScale; }
	virtual void SetNumber(long nNumber) { (void)nNumber; }

	CString GetPartTitle() const { return m_strPartTitle; }
	void SetPartTitle(LPCTSTR lpsz) { m_strPartTitle = lpsz; }
	// The page count stored by the last CalcPageCount.
	long GetPage() const { return m_nPage; }
	long GetPageCount() const { return m_nPage; }
	// The title of overall page nPage: makes it the manager's current page
	// for the call (GetTitle may recount) and restores the current page.
	CString GetPageTitle(long nPage, long nFirstPage);

	BOOL IsDxfOut() const { return m_bDxfOut; }
	void SetDxfOut(BOOL b) { m_bDxfOut = b; }
	BOOL IsModify() const { return m_bModify; }
	void SetModify(BOOL b) { m_bModify = b; }

	// The sheet manager (set at registration).
	CDrawStd* m_pStd = nullptr;

protected:
	friend class CDrawPageMng;
	CString m_strPartTitle;
	long m_nPage = 0;
	long m_nSttPage = 0;
	double m_dScale = 100.0;
	BOOL m_bDxfOut = FALSE;
	BOOL m_bModify = TRUE;
};
