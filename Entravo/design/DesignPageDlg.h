#pragma once
// Step 30001 "기초설정": every design setting of the project that belongs
// to no single member, on a tree of stacked pages (the tree at the left,
// one page at a time at the right), with the design settings files
// (".pdt": the data root's archive alone) saved and read from here.
//
// The tree and the page set follow the design bridge type kept when the
// window was built: a plate-girder bridge (type 0) has no prestressing
// pages.  A change of the type elsewhere takes effect the next time the
// step is entered.

#include "Entravo/framework/StackedDialog.h"

#include <mfcwnd/CommonControls.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/Gdi.h>

#include <vector>

class CDataManage;

class CDesignPageDlg : public TStackedDialog
{
public:
	enum { IDD = 12041 };
	enum : UINT
	{
		IDC_TREE_MENU = 13085,
		IDC_PAGE_PLACE = 13659,
		IDC_BUTTON_OPENOPT = 14242,
		IDC_BUTTON_SAVEOPT = 14204,
		IDC_BUTTON_F10T = 14280,
		IDC_BUTTON_F13T = 14279,
		IDC_STATIC_BOLTLENGTH = 13330,
		IDC_COMBO_BOLTLENGTH = 14079,
		IDB_TREE_IMAGES = 12162
	};
	// The step that asks for the steel grades again when they changed here.
	static constexpr UINT kSectionChangeIDD = 12010;
	static constexpr UINT kFirstPageID = 12103;
	static constexpr UINT kMemberPageID = 12095;
	static constexpr UINT kBoltPageID = 12101;

	explicit CDesignPageDlg(CWnd* pParent = nullptr);
	~CDesignPageDlg() override;

	// ---- step operations, over the pages in their order ---------------------------
	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnPreInitDialog() override;
	TStackedPage* CreatePage(UINT nPageID) override;
	void OnPageChanged(UINT nPageID, BOOL bActive) override;
	// Defaults of the shown page alone, without a question.
	void OnButtonRecommend() override;

	void SetShowButton(BOOL bShow);
	void SetShowEdit(BOOL bShow);

	// ---- the buttons and the list of the bottom row ---------------------------------
	void OnButtonOpenopt();
	void OnButtonSaveopt();
	void OnButtonF10T();
	void OnButtonF13t();
	void OnSelchangeComboBoltlength();
	void OnSelchangedTreeMenu(NMHDR* pNMHDR, LRESULT* pResult);

	// ---- what the tree holds ----------------------------------------------------------
	long GetBridgeTypeKept() const { return m_nBridgeType; }
	const std::vector<UINT>& GetPageIDs() const { return m_arrPageID; }
	const CStringArray& GetPageTitles() const { return m_arrTitle; }
	CTreeCtrl& GetTree() { return m_ctlTree; }
	CComboBox& GetBoltLengthList() { return m_cbBoltLength; }
	// The page object of an identifier when the window has it, else null.
	TStackedPage* GetPageObject(UINT nPageID) const;
	// The tree item of a page identifier, null when the tree has none.
	HTREEITEM FindTreeItem(UINT nPageID) const;
	// The title of the window: "기초설정 - <group> - [<page>]".
	CString GetWindowTitle() const { return m_strTitle; }
	// The file name a ".pdt" save proposes for a document title.
	static CString ProposedFileName(const CString& sDocTitle);
	// The file dialog of the option file: opening an existing one, or saving.
	static CFileDialogRequest OptionFileRequest(BOOL bOpen);

	// Filters and titles of the file dialogs.
	static const char* const kSaveFilter;
	static const char* const kOpenFilter;
	static const char* const kSaveTitle;
	static const char* const kOpenTitle;
	static const char* const kSteelGradeMessage;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	CDataManage* DataManage() const;
	// The pages of the kept bridge type, in their order, that the window has.
	std::vector<TStackedPage*> PagesInOrder() const;
	void BuildTree();
	void SetBoltButtonsFor(const CString& sTitle);
	void SetTitleText(const CString& sGroup, const CString& sPage);

	CTreeCtrl m_ctlTree;
	CImageList m_ImageList;
	CComboBox m_cbBoltLength;
	CStringArray m_arrTitle;
	std::vector<UINT> m_arrPageID;
	long m_nBridgeType = 0;
	CString m_strTitle;
};
