#pragma once
// Property sheets: pages in tabs above OK, Cancel and Apply.  A page's
// window is made the first time its tab is shown; OK and Apply apply only
// the pages that were shown (OnApply of each), since the others hold
// nothing the person could have changed.  The sheet may be modal (DoModal)
// or modeless (Create).

#include <mfcwnd/Dialog.h>

#include <vector>

class CPropertySheet;

class CPropertyPage : public CDialog
{
public:
	explicit CPropertyPage(UINT nIDTemplate = 0, UINT nIDCaption = 0);

	// The tab is about to show this page / leave it (FALSE keeps it).
	virtual BOOL OnSetActive() { return TRUE; }
	virtual BOOL OnKillActive() { return UpdateData(TRUE); }
	// OK or Apply on a page that was shown; default: OnOK.
	virtual BOOL OnApply()
	{
		OnOK();
		return TRUE;
	}
	// A page does not close anything itself.
	void OnOK() override {}
	void OnCancel() override {}
	void SetModified(BOOL bChanged = TRUE) { m_bModified = bChanged; }
	BOOL IsModified() const { return m_bModified; }
	// The sheet's keys: Enter and Escape go to the sheet.
	BOOL PreTranslateMessage(MSG* pMsg) override
	{
		(void)pMsg;
		return FALSE;
	}

	CString m_strCaption;

private:
	friend class CPropertySheet;
	BOOL m_bModified = FALSE;
};

class CPropertySheet : public CDialog
{
public:
	explicit CPropertySheet(LPCTSTR lpszCaption = "", CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
	~CPropertySheet() override;

	void AddPage(CPropertyPage* pPage);
	void RemovePage(int nPage);
	int GetPageCount() const { return static_cast<int>(m_pages.size()); }
	CPropertyPage* GetPage(int nPage) const;
	CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
	int GetActiveIndex() const { return m_nActive; }
	BOOL SetActivePage(int nPage);
	void SetTitle(LPCTSTR lpszText) { m_strCaption = lpszText; }
	// Whether page i has a window (was shown).
	BOOL IsPageCreated(int nPage) const;

	// Modeless.
	BOOL Create(CWnd* pParentWnd = nullptr);
	// Applies the pages that were shown; FALSE when one refused.
	BOOL Apply();

	enum : UINT
	{
		ID_APPLY_NOW = 0x3021
	};

protected:
	HWND CreateDialogWindow(CWnd* pParentWnd) override;
	BOOL OnInitDialog() override;
	void OnOK() override;
	void OnCancel() override;
	void OnDestroy() override;
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
	CString m_strCaption;
	std::vector<CPropertyPage*> m_pages; // not owned
	int m_nActive = 0;
	HWND m_hPageArea = nullptr;
	HWND m_hTabs = nullptr;
};
