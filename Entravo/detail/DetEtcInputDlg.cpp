/*
 * Runs a step made of eight detail pages behind one tree, with the index in kPageIDs as the shared
 * key. That index ties a page to its title, its tree item and its place in the Next and Previous
 * order. OnPreInitDialog fills the tree, adds the pages and opens the first; after that a tree
 * selection or a step button changes the page, and the preview and buttons follow. Default, fill
 * and save calls go to the pages that GetPageObject finds created, whichever one is shown.
 */
#include "Entravo/detail/DetEtcInputDlg.h"

#include "Entravo/detail/DetBracketPlatePage.h"
#include "Entravo/detail/DetBracketStiffPage.h"
#include "Entravo/detail/DetHStiffAttachPage.h"
#include "Entravo/detail/DetScallopPage.h"
#include "Entravo/detail/DetSectionChangePage.h"
#include "Entravo/detail/DetShoePage.h"
#include "Entravo/detail/DetShoringRingPage.h"
#include "Entravo/detail/DetSlabAnchorPage.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StackedPage.h"
#include "Entravo/framework/StepTemplate.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

// Parallel to kPageIDs: entry i is both the tree text and the caption of page kPageIDs[i], so a
// reordering must be made in both tables.
const char* const CDetEtcInputDlg::kPageTitles[kPageCount] = {
    "교량받침 상세",       "스캘럽 상세",          "수평보강재 부착 상세",          "단면변화부 상세",
    "동바리 고리 상세",    "슬래브앵커 및 전단연결재 상세", "브라켓 상하판 상세", "브라켓 보강판 부착 상세"};
// Position 0 has a special part: it is the page opened first and the only one that shows the three
// apply buttons. An id without a case in CreatePage gets no page object.
const UINT CDetEtcInputDlg::kPageIDs[kPageCount] = {12079, 12058, 12077, 12076, 12074, 12073, 12072, 12071};

BEGIN_MESSAGE_MAP(CDetEtcInputDlg, TStackedDialog)
ON_NOTIFY(TVN_SELCHANGED, CDetEtcInputDlg::IDC_TREE_MENU, &CDetEtcInputDlg::OnSelchangedTreeMenu)
ON_BN_CLICKED(CDetEtcInputDlg::IDC_BUTTON_ALLGIRDER, &CDetEtcInputDlg::OnButtonApplyIdentityAllgirder)
ON_BN_CLICKED(CDetEtcInputDlg::IDC_BUTTON_PART, &CDetEtcInputDlg::OnButtonApplyIdentityPart)
ON_BN_CLICKED(CDetEtcInputDlg::IDC_BUTTON_ALLJIJUM, &CDetEtcInputDlg::OnButtonApplyIdentityAlljijum)
ON_BN_CLICKED(CDetEtcInputDlg::IDC_BUTTON_COMPLETE, &CDetEtcInputDlg::OnButtonApplyCompleteinputAll)
END_MESSAGE_MAP()

CDetEtcInputDlg::CDetEtcInputDlg(CWnd* pParent) : TStackedDialog(IDC_PAGE_PLACE, IDD, pParent)
{
	// The tree covers x 3 to 130 and the page frame x 132 to 471; both end at y 218, above the
	// button row at 222.
	AfxRegisterTemplateOnce(IDD, "기타입력", 475, 237, WithDetailStepButtons({{IDC_TREE_MENU, "SysTreeView32", "", 3, 3, 127, 215, WS_TABSTOP | WS_BORDER},
	           {IDC_PAGE_PLACE, "GROUPBOX", "", 132, 3, 339, 215, 0},
	           {IDC_BUTTON_ALLGIRDER, "PUSHBUTTON", "모든 거더 동일적용", 37, 222, 67, 15, WS_TABSTOP},
	           {IDC_BUTTON_PART, "PUSHBUTTON", "시,종점부 동일적용", 105, 222, 67, 15, WS_TABSTOP},
	           {IDC_BUTTON_ALLJIJUM, "PUSHBUTTON", "모든 지점 동일적용", 173, 222, 67, 15, WS_TABSTOP},
	           {IDC_BUTTON_COMPLETE, "PUSHBUTTON", "기타상세 입력완료", 287, 222, 70, 15, WS_TABSTOP}}, 222, 15), WS_CHILD);
}

CDetEtcInputDlg::~CDetEtcInputDlg() = default;

void CDetEtcInputDlg::DoDataExchange(CDataExchange* pDX)
{
	TStackedDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TREE_MENU, m_TreeMenu);
}

// The image list is made ahead of the base initialisation, and the handle test keeps a second run
// from creating it again. A tree control does not own its image list, so m_ImageList must live as
// long as the tree uses it.
BOOL CDetEtcInputDlg::OnInitDialog()
{
	// The tree's pictures: eight 16 x 16 images, light grey transparent.
	if (m_ImageList.GetSafeHandle() == nullptr)
		m_ImageList.Create(IDB_TREE_IMAGES, 16, 1, RGB(192, 192, 192));
	TStackedDialog::OnInitDialog();
	return TRUE;
}

// Gives -1 for an id outside the table, including the 0 that GetShownPageID returns without a
// page. For example, 12077 gives 2.
int CDetEtcInputDlg::PositionOf(UINT nPageID)
{
	for (int i = 0; i < kPageCount; ++i)
		if (kPageIDs[i] == nPageID)
			return i;
	return -1;
}

// Makes a new page object on each call and keeps no pointer to it here; an unknown id gives null.
TStackedPage* CDetEtcInputDlg::CreatePage(UINT nPageID)
{
	switch (nPageID)
	{
	case CDetShoePage::IDD: return new CDetShoePage(m_pStd, this);
	case CDetScallopPage::IDD: return new CDetScallopPage(m_pStd, this);
	case CDetHStiffAttachPage::IDD: return new CDetHStiffAttachPage(m_pStd, this);
	case CDetSectionChangePage::IDD: return new CDetSectionChangePage(m_pStd, this);
	case CDetShoringRingPage::IDD: return new CDetShoringRingPage(m_pStd, this);
	case CDetSlabAnchorPage::IDD: return new CDetSlabAnchorPage(m_pStd, this);
	case CDetBracketPlatePage::IDD: return new CDetBracketPlatePage(m_pStd, this);
	case CDetBracketStiffPage::IDD: return new CDetBracketStiffPage(m_pStd, this);
	default: return nullptr;
	}
}

// A page that was added but has no window yet also gives null, so callers must test the result.
TStackedPage* CDetEtcInputDlg::GetPageObject(UINT nPageID) const
{
	TStackedPageHelper* p = GetPage(nPageID);
	return p != nullptr && p->IsCreated() ? p->GetPage() : nullptr;
}

UINT CDetEtcInputDlg::GetShownPageID() const
{
	TStackedPageHelper* p = GetPage();
	return p != nullptr ? p->GetPageID() : 0;
}

// Walks the root's siblings, which works because the tree is flat and filled in table order. Past
// the last item the result is null; a negative position gives the first item, as the loop does not
// run.
HTREEITEM CDetEtcInputDlg::TreeItemAt(int nPos) const
{
	if (m_TreeMenu.GetSafeHwnd() == nullptr)
		return nullptr;
	HTREEITEM h = m_TreeMenu.GetRootItem();
	for (int i = 0; h != nullptr && i < nPos; ++i)
		h = m_TreeMenu.GetNextSiblingItem(h);
	return h;
}

void CDetEtcInputDlg::OnPreInitDialog()
{
	SetResize(IDC_TREE_MENU, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_PAGE_PLACE, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	for (UINT id : {(UINT)IDC_BUTTON_ALLGIRDER, (UINT)IDC_BUTTON_PART, (UINT)IDC_BUTTON_ALLJIJUM})
		SetResize((int)id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_BUTTON_COMPLETE, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	// The group box only marks the area of the pages in the template, so it stays hidden.
	if (CWnd* pFrame = GetDlgItem(IDC_PAGE_PLACE))
		pFrame->ShowWindow(SW_HIDE);
	m_TreeMenu.SetImageList(&m_ImageList, TVSIL_NORMAL);

	m_arrTitle.RemoveAll();
	m_arrIDD.RemoveAll();
	for (int i = 0; i < kPageCount; ++i)
	{
		m_arrTitle.Add(kPageTitles[i]);
		m_arrIDD.Add((WORD)kPageIDs[i]);
	}
	// Each item keeps its table position as data and as its image: a page is
	// found from the item by position, never by its text.
	m_TreeMenu.DeleteAllItems();
	for (int i = 0; i < kPageCount; ++i)
	{
		HTREEITEM h = m_TreeMenu.InsertItem(kPageTitles[i], i, i);
		m_TreeMenu.SetItemData(h, (DWORD_PTR)i);
	}
	// Every page is added before the first SetPage, so that any table position can be shown from
	// then on.
	for (int i = 0; i < kPageCount; ++i)
		SetPageInit(kPageIDs[i]);
	SetPage(kPageIDs[0]);
	ShowHideItem(kPageIDs[0]);
	if (TStackedPage* p = GetPageObject(kPageIDs[0]))
		p->DrawInputDavaroView(TRUE);
	if (HTREEITEM h = m_TreeMenu.GetRootItem())
		m_TreeMenu.EnsureVisible(h);
	// The selection handler ignores an empty selection, so clearing it leaves the first page on
	// view.
	m_TreeMenu.SelectItem(nullptr);
	MovePageWindow();
}

void CDetEtcInputDlg::ShowHideItem(UINT nPageID)
{
	const int nShow = nPageID == kPageIDs[0] ? SW_SHOW : SW_HIDE;
	for (UINT id : {(UINT)IDC_BUTTON_ALLGIRDER, (UINT)IDC_BUTTON_PART, (UINT)IDC_BUTTON_ALLJIJUM})
		if (CWnd* p = GetDlgItem((int)id))
			p->ShowWindow(nShow);
}

void CDetEtcInputDlg::OnSelchangedTreeMenu(NMHDR* pNMHDR, LRESULT* pResult)
{
	(void)pNMHDR;
	if (pResult != nullptr)
		*pResult = 0;
	// The item is read from the tree, not from the notification. No selection, or an item with
	// children, leaves the page as it is.
	HTREEITEM hItem = m_TreeMenu.GetSelectedItem();
	if (hItem == nullptr || m_TreeMenu.GetChildItem(hItem) != nullptr)
		return;
	const int nPos = (int)m_TreeMenu.GetItemData(hItem);
	if (nPos < 0 || nPos >= kPageCount)
		return;
	const UINT nID = kPageIDs[nPos];
	// SetPage comes first because GetPageObject returns only a created page.
	SetPage(nID);
	if (TStackedPage* p = GetPageObject(nID))
		p->DrawInputDavaroView(TRUE);
	SetWindowText(kPageTitles[nPos]);
	MovePageWindow();
	ShowHideItem(nID);
}

// Moves relative to the selected item's stored position: from 2 with step 1 to item 3. Without a
// selection, or past the last item, nothing changes.
void CDetEtcInputDlg::SelectNeighbourItem(int nStep)
{
	HTREEITEM hSel = m_TreeMenu.GetSafeHwnd() != nullptr ? m_TreeMenu.GetSelectedItem() : nullptr;
	if (hSel == nullptr)
		return;
	const int nPos = (int)m_TreeMenu.GetItemData(hSel) + nStep;
	if (HTREEITEM h = TreeItemAt(nPos))
	{
		// SelectItem sends TVN_SELCHANGED before it returns, so OnSelchangedTreeMenu runs here and
		// sets the caption.
		m_TreeMenu.SelectItem(h);
		m_TreeMenu.EnsureVisible(h);
	}
}

// nPos must lie in 0 to kPageCount - 1, as it is not checked here. Called after the tree has
// moved, it has the last word on which page is shown.
void CDetEtcInputDlg::ShowPageAt(int nPos)
{
	SetPage(kPageIDs[nPos]);
	MovePageWindow();
	ShowHideItem(kPageIDs[nPos]);
	DrawInputDavaroView(TRUE);
}

void CDetEtcInputDlg::OnButtonNext()
{
	// Position 7, or -1 without a page, leaves the step forwards; from 2 (12077) the button shows
	// 3 (12076).
	const int nPos = PositionOf(GetShownPageID());
	if (nPos < 0 || nPos == kPageCount - 1)
	{
		if (m_pStd != nullptr)
			m_pStd->MoveNextDialog();
		return;
	}
	SetPage(kPageIDs[nPos + 1]);
	SelectNeighbourItem(1);
	ShowPageAt(nPos + 1);
}

void CDetEtcInputDlg::OnButtonPrev()
{
	const int nPos = PositionOf(GetShownPageID());
	// One test covers the first page (0) and no page (-1); both leave the step backwards.
	if (nPos <= 0)
	{
		if (m_pStd != nullptr)
			m_pStd->MovePrevDialog();
		return;
	}
	SetPage(kPageIDs[nPos - 1]);
	SelectNeighbourItem(-1);
	ShowPageAt(nPos - 1);
}

void CDetEtcInputDlg::SetDataDefault()
{
	for (UINT id : kPageIDs)
		if (TStackedPage* p = GetPageObject(id))
			p->SetDataDefault();
}

void CDetEtcInputDlg::SetDataInit()
{
	for (UINT id : kPageIDs)
		if (TStackedPage* p = GetPageObject(id))
			p->SetDataInit();
}

void CDetEtcInputDlg::SetDataSave()
{
	// Stores hidden pages too, in table order; a page whose window was never created is passed
	// over.
	for (UINT id : kPageIDs)
		if (TStackedPage* p = GetPageObject(id))
			p->SetDataSave();
}

void CDetEtcInputDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	// Emptied first, so that the last page's drawing disappears even when no page is there to
	// draw.
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
	if (TStackedPageHelper* p = GetPage())
		if (p->GetPage() != nullptr && p->IsCreated())
			p->GetPage()->DrawInputDavaroView(bZoomAll);
	TStackedDialog::DrawInputDavaroView(bZoomAll);
}

void CDetEtcInputDlg::OnButtonApplyIdentityAllgirder()
{
	if (TStackedPageHelper* p = GetPage())
		if (p->GetPage() != nullptr)
			p->GetPage()->ApplyIdentityAllgirder();
}

void CDetEtcInputDlg::OnButtonApplyIdentityPart()
{
	if (TStackedPageHelper* p = GetPage())
		if (p->GetPage() != nullptr)
			p->GetPage()->ApplyIdentityPart();
}

void CDetEtcInputDlg::OnButtonApplyIdentityAlljijum()
{
	if (TStackedPageHelper* p = GetPage())
		if (p->GetPage() != nullptr)
			p->GetPage()->ApplyIdentityAlljijum();
}

void CDetEtcInputDlg::OnButtonApplyCompleteinputAll()
{
	// All pages are stored before the step is left, not just the one shown.
	SetDataSave();
	if (m_pStd != nullptr)
		m_pStd->MoveNextDialog();
}
