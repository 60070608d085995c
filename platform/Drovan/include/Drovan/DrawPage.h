#pragma once
// One sheet family (a page group): its part title and its pages.  The sheet
// subsystems derive from it and draw the pages; the base keeps the titles.

#include <mfc/Afx.h>

class CDrawPage
{
public:
	CDrawPage() = default;
	explicit CDrawPage(LPCTSTR lpszPartTitle) : m_strPartTitle(lpszPartTitle) {}
	virtual ~CDrawPage() = default;

	virtual CString GetPartTitle() const { return m_strPartTitle; }
	// Number of pages of this family.
	virtual long GetPageCount() const { return (long)m_arrPageTitle.GetSize(); }
	// Title of page nPage (1-based, counted over all families) as the sheet
	// names it.
	virtual CString GetPageTitle(long nPage, long nFirstPage) const;

	void SetPartTitle(LPCTSTR lpsz) { m_strPartTitle = lpsz; }
	void AddPageTitle(LPCTSTR lpsz) { m_arrPageTitle.Add(lpsz); }

protected:
	CString m_strPartTitle;
	CStringArray m_arrPageTitle;
};
