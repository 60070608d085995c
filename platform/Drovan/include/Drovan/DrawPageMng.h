#pragma once
// The page manager: the page groups (sheet families) in order, pages
// numbered from 1 over all groups, and the modified state of each page.

#include <mfc/Afx.h>

#include <vector>

class CDrawPage;

class CDrawPageMng
{
public:
	CDrawPageMng() = default;
	virtual ~CDrawPageMng();
	CDrawPageMng(const CDrawPageMng&) = delete;
	CDrawPageMng& operator=(const CDrawPageMng&) = delete;

	// Adds a group; with bOwn the manager deletes it.
	void AddPage(CDrawPage* pPage, BOOL bOwn = FALSE);
	void RemoveAllPages();

	long GetPagesSize() const { return (long)m_arrPage.size(); }
	CDrawPage* GetPage(long nIdx) const;
	// First page number (1-based) of group nIdx; 0 when there is none.
	long GetPageByIdx(long nIdx) const;
	// Group of page nPage; -1 when the page lies outside every group.
	long GetIdxOfPage(long nPage) const;
	long GetPageCountOfIdx(long nIdx) const;
	long GetTotalPageCount() const;

	// The page list is built once before pages are shown.
	BOOL IsInitPage() const { return m_bInit; }
	virtual void InitPage();
	BOOL IsBusy() const { return m_bBusy; }
	void SetBusy(BOOL b) { m_bBusy = b; }

	void SetModified(long nKind);
	void SetPageModifyAll();
	BOOL IsPageModified(long nPage) const;
	// The page order dialog; returns 1 when the order was changed.
	virtual long ResetPageSort() { return 0; }

private:
	std::vector<CDrawPage*> m_arrPage;
	std::vector<BOOL> m_arrOwned;
	std::vector<BOOL> m_arrModified;  // per page, index page - 1
	BOOL m_bInit = FALSE;
	BOOL m_bBusy = FALSE;
};
