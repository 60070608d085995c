#pragma once
// The sheet manager's base: the current page, the page manager, the title
// block, the drawing it draws into and the page state kept in the project.
//
// Page state in the project body (our layout; must not change):
//   int version (1), int current page, int number of page groups n,
//   then n ints: the number of pages of each group when saved.
// Loading refuses a count that the remaining bytes cannot hold.

#include <mfc/Afx.h>

class CDavaro;
class CDrawDogak;
class CDrawPageMng;

class CDrawStd
{
public:
	static constexpr int kPageStateVersion = 1;
	static constexpr int kMaxPageGroups = 4096;

	CDrawStd();
	virtual ~CDrawStd();
	CDrawStd(const CDrawStd&) = delete;
	CDrawStd& operator=(const CDrawStd&) = delete;

	virtual void Serialize(CArchive& ar);

	long GetCurPage() const { return m_nCurPage; }
	void SetCurPage(long n) { m_nCurPage = n; }
	CDrawPageMng* GetPageManage() const { return m_pPageMng; }
	CDrawDogak* GetDogak() const { return m_pDogak; }

	void SetDavaro(CDavaro* pDom) { m_pDom = pDom; }
	CDavaro* GetDavaro() const { return m_pDom; }
	// Prepares the sheet border named by the drawing options.
	void SetInitDogak(const CString& sDogakName, const CString& sSecond, BOOL bInit);
	CString GetDogakName() const { return m_strDogakName; }

	void SetModifiedAll(BOOL bModified);
	BOOL IsModifiedAll() const { return m_bModifiedAll; }
	BOOL m_bEditMode = FALSE;

protected:
	long m_nCurPage = 1;
	CDrawPageMng* m_pPageMng;
	CDrawDogak* m_pDogak;
	CDavaro* m_pDom = nullptr;
	CString m_strDogakName;
	BOOL m_bModifiedAll = FALSE;
	// Page counts of the groups as last read (kept for the next save).
	CDWordArray m_arrSavedGroupPages;
};
