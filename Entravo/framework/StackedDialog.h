#pragma once
// A step that shows one of several pages inside a fixed area of its own
// window, at the top-left corner of a placeholder control.  The step makes
// its pages (CreatePage) when it adds them, keeps them hidden and shows one
// at a time; the pages go with the step's window.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <memory>
#include <vector>

class TStackedPage;
class TStackedDialog;

// One page of a stacked step.
class TStackedPageHelper
{
public:
	TStackedPage* GetPage() const { return m_pPage.get(); }
	UINT GetPageID() const { return m_nPageID; }
	BOOL IsCreated() const { return m_bCreated; }
	BOOL IsActive() const { return m_bActive; }

private:
	friend class TStackedDialog;
	int m_bCreated = FALSE;
	int m_bActive = FALSE;
	UINT m_nPageID = 0;
	std::unique_ptr<TStackedPage> m_pPage;
	TStackedDialog* m_pOwner = nullptr;
	// Given to AddPage and kept as they are.
	DWORD m_dwUser[3] = {0, 0, 0};
};

class TStackedDialog : public CGeneralBaseDlg
{
public:
	TStackedDialog(UINT nPlaceholderID, UINT nIDD, CWnd* pParent = nullptr);
	~TStackedDialog() override;

	TStackedPageHelper* AddPage(UINT nPageID, DWORD dw1 = 0, DWORD dw2 = 0, DWORD dw3 = 0);
	void DelPage(TStackedPageHelper* pHelper);
	void SetPage(UINT nPageID);
	// Hides the shown page: no page is shown afterwards.
	void SetPage();
	void SetFirstPage();
	void SetNextPage();
	TStackedPageHelper* GetPage() const;
	TStackedPageHelper* GetPage(UINT nPageID) const;
	long GetPageCount() const { return (long)m_pages.size(); }

	// Makes the page object of a page template (the step owns it from then on).
	virtual TStackedPage* CreatePage(UINT nPageID) = 0;
	virtual void OnPageChanged(UINT nPageID, BOOL bActive) { (void)nPageID; (void)bActive; }
	// Every made page fills the placeholder control; the step then repaints.
	void MovePageWindow();

protected:
	BOOL OnInitDialog() override;
	void OnDestroy() override;
	// The pages follow the placeholder as the step is resized.
	void OnSize(UINT nType, int cx, int cy) override;
	void activatePage(TStackedPageHelper* pHelper);
	void deactivatePage(TStackedPageHelper* pHelper);

private:
	void flush();
	void destroyPageDialog(TStackedPageHelper* pHelper);
	TStackedPageHelper* getFirst() const;
	TStackedPageHelper* getCurrent() const;
	TStackedPageHelper* getNext() const;
	void init(UINT nPlaceholderID) { m_nPlaceholderID = nPlaceholderID; }

	UINT m_nPlaceholderID = 0;
	std::vector<std::unique_ptr<TStackedPageHelper>> m_pages;
};
