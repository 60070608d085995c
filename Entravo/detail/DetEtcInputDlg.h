#pragma once
// Step 30019 "기타입력": eight detail pages stacked over one frame, picked in
// a tree at the left.  The step holds no bridge data of its own: it makes
// the pages, forwards defaults, fill and save to all of them, keeps the
// tree, the caption and the buttons in step with the page shown and hands
// the three apply-to-all buttons to that page.

#include "Entravo/framework/StackedDialog.h"

#include <mfcwnd/CommonControls.h>
#include <mfcwnd/Gdi.h>

class CDetEtcInputDlg : public TStackedDialog
{
public:
	enum { IDD = 12080 };
	enum : UINT
	{
		IDC_TREE_MENU = 13086,
		IDC_PAGE_PLACE = 13659,
		IDC_BUTTON_ALLGIRDER = 14320,
		IDC_BUTTON_PART = 14317,
		IDC_BUTTON_ALLJIJUM = 14319,
		IDC_BUTTON_COMPLETE = 14324,
		IDB_TREE_IMAGES = 12183
	};
	static constexpr int kPageCount = 8;
	// The page table: tree order, order of Next and Previous and of the
	// forwarded operations.
	static const char* const kPageTitles[kPageCount];
	static const UINT kPageIDs[kPageCount];

	explicit CDetEtcInputDlg(CWnd* pParent = nullptr);
	~CDetEtcInputDlg() override;

	TStackedPage* CreatePage(UINT nPageID) override;
	void SetPageInit(UINT nPageID) { AddPage(nPageID, 0, 0, 0); }
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnPreInitDialog() override;
	void OnPageChanged(UINT nPageID, BOOL bActive) override
	{
		(void)nPageID;
		(void)bActive;
	}
	void OnButtonNext() override;
	void OnButtonPrev() override;

	void ShowHideItem(UINT nPageID);
	void OnSelchangedTreeMenu(NMHDR* pNMHDR, LRESULT* pResult);
	void OnButtonApplyIdentityAllgirder();
	void OnButtonApplyIdentityPart();
	void OnButtonApplyIdentityAlljijum();
	void OnButtonApplyCompleteinputAll();

	CTreeCtrl& GetTree() { return m_TreeMenu; }
	CImageList& GetImageList() { return m_ImageList; }
	// The page object of a template id while the window has it.
	TStackedPage* GetPageObject(UINT nPageID) const;
	// The id of the page shown, 0 without one.
	UINT GetShownPageID() const;
	// The tree item of a table position, null without a tree.
	HTREEITEM TreeItemAt(int nPos) const;
	static int PositionOf(UINT nPageID);

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void ShowPageAt(int nPos);
	void SelectNeighbourItem(int nStep);

	CTreeCtrl m_TreeMenu;
	CImageList m_ImageList;
	CStringArray m_arrTitle;
	CWordArray m_arrIDD;
};
