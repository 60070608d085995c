#include "Entravo/design/DesignPageDlg.h"

#include "Entravo/design/DesignMemberHooks.h"
#include "Entravo/design/DesignPageTable.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StackedPage.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "common/file/FilePath.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/FileDialog.h>

namespace DesignPageDlgLayout
{
// Dialog units of template 12041: the step's own area above the button row.
constexpr int kAreaWidth = 476;
constexpr int kAreaHeight = 403;
constexpr int kBottomRowY = 410;
constexpr int kBottomRowHeight = 14;
// Tree titles are looked up through the identifier each item keeps.
const char* const kBoltLengthItems[] = {"기존방식 (라운드업)", "2사3입 (강.편2-103)"};
const char kTitleMember[] = "부재설정";
const char kTitleBolt[] = "볼트제원";
const char kTitleHead[] = "기초설정";
}
using namespace DesignPageDlgLayout;

const char* const CDesignPageDlg::kSaveFilter = "기초설정 (*.pdt)|*.pdt|모든파일 (*.*)|*.*||";
const char* const CDesignPageDlg::kOpenFilter = "기초설정 (*.pdt)|*.pdt|";
const char* const CDesignPageDlg::kSaveTitle = "기초설정 옵션 파일 내보내기";
const char* const CDesignPageDlg::kOpenTitle = "기초설정 옵션 파일 불러오기";
const char* const CDesignPageDlg::kSteelGradeMessage =
    "변경된 강종을 적용하실려면 단면제원 변화구간 입력에서 '기본강종 가져오기' 버튼을 눌러 현재 입력에 반영을 하셔야 "
    "합니다.";

BEGIN_MESSAGE_MAP(CDesignPageDlg, TStackedDialog)
ON_NOTIFY(TVN_SELCHANGED, CDesignPageDlg::IDC_TREE_MENU, &CDesignPageDlg::OnSelchangedTreeMenu)
ON_BN_CLICKED(CDesignPageDlg::IDC_BUTTON_OPENOPT, &CDesignPageDlg::OnButtonOpenopt)
ON_BN_CLICKED(CDesignPageDlg::IDC_BUTTON_SAVEOPT, &CDesignPageDlg::OnButtonSaveopt)
ON_BN_CLICKED(CDesignPageDlg::IDC_BUTTON_F10T, &CDesignPageDlg::OnButtonF10T)
ON_BN_CLICKED(CDesignPageDlg::IDC_BUTTON_F13T, &CDesignPageDlg::OnButtonF13t)
ON_CBN_SELCHANGE(CDesignPageDlg::IDC_COMBO_BOLTLENGTH, &CDesignPageDlg::OnSelchangeComboBoltlength)
END_MESSAGE_MAP()

CDesignPageDlg::CDesignPageDlg(CWnd* pParent) : TStackedDialog(IDC_PAGE_PLACE, IDD, pParent)
{
	const int y = kBottomRowY;
	const int h = kBottomRowHeight;
	AfxRegisterStepTemplate(
	    IDD, kTitleHead, kAreaWidth, kAreaHeight,
	    {{IDC_TREE_MENU, "SysTreeView32", "", 4, 2, 92, 402, WS_TABSTOP | WS_BORDER},
	     {IDC_PAGE_PLACE, "LTEXT", "", 95, 2, 377, 402, 0},
	     {IDC_BUTTON_OPENOPT, "PUSHBUTTON", "옵션열기", 60, y, 42, h, WS_TABSTOP},
	     {IDC_BUTTON_SAVEOPT, "PUSHBUTTON", "옵션저장", 104, y, 42, h, WS_TABSTOP},
	     {IDC_BUTTON_F10T, "PUSHBUTTON", "모든볼트 F10T 적용", 150, y, 78, h, WS_TABSTOP},
	     {IDC_BUTTON_F13T, "PUSHBUTTON", "모든볼트 F13T 적용", 230, y, 78, h, WS_TABSTOP},
	     {IDC_STATIC_BOLTLENGTH, "LTEXT", "볼트길이 산정방식", 150, y + 3, 68, 10, 0},
	     {IDC_COMBO_BOLTLENGTH, "COMBOBOX", "", 218, y, 90, 60, CBS_DROPDOWNLIST | WS_TABSTOP}});
}

CDesignPageDlg::~CDesignPageDlg() = default;

void CDesignPageDlg::DoDataExchange(CDataExchange* pDX)
{
	TStackedDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TREE_MENU, m_ctlTree);
	DDX_Control(pDX, IDC_COMBO_BOLTLENGTH, m_cbBoltLength);
}

BOOL CDesignPageDlg::OnInitDialog()
{
	if (m_ImageList.GetSafeHandle() == nullptr)
		m_ImageList.Create(IDB_TREE_IMAGES, 16, 1, RGB(255, 0, 0));
	TStackedDialog::OnInitDialog();
	return TRUE;
}

CDataManage* CDesignPageDlg::DataManage() const { return m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr; }

// ---- tree and pages -------------------------------------------------------------------

void CDesignPageDlg::OnPreInitDialog()
{
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	m_nBridgeType = pBridge != nullptr ? pBridge->GetBridgeType() : 0;

	m_arrTitle.RemoveAll();
	m_arrPageID.clear();
	for (int i = 0; i < DesignPages::RowCount(); ++i)
	{
		const DesignPages::PageRow& row = DesignPages::Rows()[i];
		if (row.bPrestressOnly && m_nBridgeType == 0)
			continue;
		m_arrTitle.Add(row.szTitle);
		m_arrPageID.push_back(row.nID);
	}
	m_cbBoltLength.ResetContent();
	for (const char* s : kBoltLengthItems)
		m_cbBoltLength.AddString(s);

	// The tree first: selecting its first item finds no page yet, and the
	// first page is shown once, after every page has been added.
	BuildTree();
	for (UINT id : m_arrPageID)
		AddPage(id);
	SetPage(kFirstPageID);

	SetResize(IDC_TREE_MENU, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
	for (UINT id : {(UINT)IDC_STATIC_BOLTLENGTH, (UINT)IDC_BUTTON_OPENOPT, (UINT)IDC_BUTTON_SAVEOPT,
	                (UINT)IDC_BUTTON_F10T, (UINT)IDC_BUTTON_F13T, (UINT)IDC_COMBO_BOLTLENGTH})
		SetResize((int)id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_PAGE_PLACE, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);

	SetTitleText(DesignPages::kGroupDesign, m_arrTitle.GetSize() > 0 ? m_arrTitle.GetAt(0) : CString());
	SetBoltButtonsFor(m_arrTitle.GetSize() > 0 ? m_arrTitle.GetAt(0) : CString());
	MovePageWindow();
}

void CDesignPageDlg::BuildTree()
{
	if (m_ctlTree.GetSafeHwnd() == nullptr)
		return;
	m_ctlTree.DeleteAllItems();
	m_ctlTree.SetImageList(&m_ImageList, TVSIL_NORMAL);
	// The group items keep 0 as their data: no page has identifier 0.
	HTREEITEM hDesign = m_ctlTree.InsertItem(DesignPages::kGroupDesign, 1, 1);
	HTREEITEM hSection = nullptr;
	HTREEITEM hFirst = nullptr;
	for (size_t i = 0; i < m_arrPageID.size(); ++i)
	{
		const DesignPages::PageRow* pRow = DesignPages::FindRow(m_arrPageID[i]);
		HTREEITEM hParent = hDesign;
		if (CString(pRow->szGroup) == DesignPages::kGroupSection)
		{
			if (hSection == nullptr)
				hSection = m_ctlTree.InsertItem(DesignPages::kGroupSection, 1, 1);
			hParent = hSection;
		}
		HTREEITEM h = m_ctlTree.InsertItem(m_arrTitle.GetAt((INT_PTR)i), 0, 0, hParent);
		m_ctlTree.SetItemData(h, m_arrPageID[i]);
		if (hFirst == nullptr)
			hFirst = h;
	}
	m_ctlTree.Expand(hDesign, TVE_EXPAND);
	if (hSection != nullptr)
		m_ctlTree.Expand(hSection, TVE_EXPAND);
	if (hFirst != nullptr)
		m_ctlTree.SelectItem(hFirst);
}

HTREEITEM CDesignPageDlg::FindTreeItem(UINT nPageID) const
{
	if (m_ctlTree.GetSafeHwnd() == nullptr)
		return nullptr;
	for (HTREEITEM hGroup = m_ctlTree.GetRootItem(); hGroup != nullptr; hGroup = m_ctlTree.GetNextSiblingItem(hGroup))
		for (HTREEITEM h = m_ctlTree.GetChildItem(hGroup); h != nullptr; h = m_ctlTree.GetNextSiblingItem(h))
			if ((UINT)m_ctlTree.GetItemData(h) == nPageID)
				return h;
	return nullptr;
}

TStackedPage* CDesignPageDlg::CreatePage(UINT nPageID)
{
	const DesignPages::PageRow* pRow = DesignPages::FindRow(nPageID);
	if (pRow == nullptr || pRow->make == nullptr)
		return nullptr;
	return pRow->make(DataManage(), this);
}

TStackedPage* CDesignPageDlg::GetPageObject(UINT nPageID) const
{
	TStackedPageHelper* p = GetPage(nPageID);
	return p != nullptr ? p->GetPage() : nullptr;
}

std::vector<TStackedPage*> CDesignPageDlg::PagesInOrder() const
{
	std::vector<TStackedPage*> pages;
	for (UINT id : m_arrPageID)
		if (TStackedPage* p = GetPageObject(id))
			pages.push_back(p);
	return pages;
}

void CDesignPageDlg::OnPageChanged(UINT nPageID, BOOL bActive)
{
	(void)nPageID;
	(void)bActive;
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
	if (GetSafeHwnd() != nullptr)
	{
		Invalidate();
		UpdateWindow();
	}
}

void CDesignPageDlg::OnSelchangedTreeMenu(NMHDR* pNMHDR, LRESULT* pResult)
{
	(void)pNMHDR;
	if (pResult != nullptr)
		*pResult = 0;
	HTREEITEM hItem = m_ctlTree.GetSelectedItem();
	// A group item (one with children) changes nothing.
	if (hItem == nullptr || m_ctlTree.GetChildItem(hItem) != nullptr)
		return;
	const UINT nPageID = (UINT)m_ctlTree.GetItemData(hItem);
	if (GetPage(nPageID) == nullptr)
		return;
	const CString sPage = m_ctlTree.GetItemText(hItem);
	HTREEITEM hParent = m_ctlTree.GetParentItem(hItem);
	const CString sGroup = hParent != nullptr ? m_ctlTree.GetItemText(hParent) : CString();
	SetPage(nPageID);
	SetTitleText(sGroup, sPage);
	MovePageWindow();
	SetBoltButtonsFor(sPage);
}

void CDesignPageDlg::SetTitleText(const CString& sGroup, const CString& sPage)
{
	m_strTitle = CString(kTitleHead) + " - " + sGroup + " - [" + sPage + "]";
	if (GetSafeHwnd() != nullptr)
		SetWindowText(m_strTitle);
}

void CDesignPageDlg::SetBoltButtonsFor(const CString& sTitle)
{
	SetShowButton(sTitle == kTitleMember);
	SetShowEdit(sTitle == kTitleBolt);
}

void CDesignPageDlg::SetShowButton(BOOL bShow)
{
	for (UINT id : {(UINT)IDC_BUTTON_F10T, (UINT)IDC_BUTTON_F13T})
		if (CWnd* p = GetDlgItem((int)id))
			p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CDesignPageDlg::SetShowEdit(BOOL bShow)
{
	for (UINT id : {(UINT)IDC_COMBO_BOLTLENGTH, (UINT)IDC_STATIC_BOLTLENGTH})
		if (CWnd* p = GetDlgItem((int)id))
			p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// ---- step operations -----------------------------------------------------------------

void CDesignPageDlg::SetDataDefault()
{
	for (TStackedPage* p : PagesInOrder())
		p->SetDataDefault();
}

void CDesignPageDlg::SetDataInit()
{
	for (TStackedPage* p : PagesInOrder())
		p->SetDataInit();
	CDataManage* pData = DataManage();
	if (pData != nullptr && m_cbBoltLength.GetSafeHwnd() != nullptr)
		m_cbBoltLength.SetCurSel((int)pData->GetSteelBolt()->GetLengthRule());
}

void CDesignPageDlg::SetDataSave()
{
	// 1. Grades changed on the member page reach the section steps only
	//    through their own button: say so once, when that step was visited.
	if (auto* pMember = dynamic_cast<IDesignMemberHooks*>(GetPageObject(kMemberPageID)))
	{
		if (pMember->IsSteelGradeChanged())
		{
			CGeneralBaseDlg* pSection = m_pStd != nullptr ? m_pStd->GetDlgOfIDD(kSectionChangeIDD) : nullptr;
			if (pSection != nullptr && pSection->IsUsedFlag())
				AfxMessageBox(kSteelGradeMessage, MB_ICONINFORMATION);
		}
		pMember->SetSteelGradeChanged(FALSE);
	}
	// 2. Every page, in order; 3. the shown page once more, so that where two
	//    pages write the same value the shown page's value stands.
	for (TStackedPage* p : PagesInOrder())
		p->SetDataSave();
	if (TStackedPageHelper* pShown = GetPage())
		if (pShown->GetPage() != nullptr)
			pShown->GetPage()->SetDataSave();
	// 4. The frame titles.
	if (m_pStd != nullptr && m_pStd->m_pDoc != nullptr)
		m_pStd->m_pDoc->UpdateFrameCounts();
}

void CDesignPageDlg::OnButtonRecommend()
{
	if (TStackedPageHelper* pShown = GetPage())
		if (pShown->GetPage() != nullptr)
			pShown->GetPage()->SetDataDefault();
}

void CDesignPageDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
	TStackedDialog::DrawInputDavaroView(bZoomAll);
}

// ---- bottom row -------------------------------------------------------------------------

void CDesignPageDlg::OnButtonF10T()
{
	if (auto* p = dynamic_cast<IDesignMemberHooks*>(GetPage() ? GetPage()->GetPage() : nullptr))
		p->SetAllBoltGrade("F10T");
}

void CDesignPageDlg::OnButtonF13t()
{
	if (auto* p = dynamic_cast<IDesignMemberHooks*>(GetPage() ? GetPage()->GetPage() : nullptr))
		p->SetAllBoltGrade("F13T");
}

void CDesignPageDlg::OnSelchangeComboBoltlength()
{
	UpdateData(TRUE);
	CDataManage* pData = DataManage();
	if (pData == nullptr)
		return;
	const int nSel = m_cbBoltLength.GetCurSel();
	if (nSel >= 0)
		pData->GetSteelBolt()->SetLengthRule(nSel);
}

CString CDesignPageDlg::ProposedFileName(const CString& sDocTitle)
{
	return GetPathFileTitle(sDocTitle);
}

CFileDialogRequest CDesignPageDlg::OptionFileRequest(BOOL bOpen)
{
	CFileDialogRequest req;
	req.bOpen = bOpen;
	req.strFilter = bOpen ? kOpenFilter : kSaveFilter;
	req.strTitle = bOpen ? kOpenTitle : kSaveTitle;
	req.strDefExt = "pdt";
	req.dwFlags = OFN_HIDEREADONLY | (bOpen ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
	return req;
}

void CDesignPageDlg::OnButtonSaveopt()
{
	CDataManage* pData = DataManage();
	if (pData == nullptr)
		return;
	CFileDialogRequest req = OptionFileRequest(FALSE);
	if (m_pStd != nullptr && m_pStd->m_pDoc != nullptr)
		req.strInitialName = ProposedFileName(m_pStd->m_pDoc->GetTitle());
	const CString sPath = AfxDoFileDialog(req);
	if (sPath.IsEmpty())
		return;
	// The model as it stands: no page is saved first.
	CString sMsg;
	if (!pData->ExportDesignSettings(sPath, sMsg))
		AfxMessageBox("파일저장 에러 !\n" + sPath + "\n" + sMsg, MB_ICONSTOP);
}

void CDesignPageDlg::OnButtonOpenopt()
{
	CDataManage* pData = DataManage();
	if (pData == nullptr)
		return;
	const CString sPath = AfxDoFileDialog(OptionFileRequest(TRUE));
	if (sPath.IsEmpty())
		return;
	CString sMsg;
	const BOOL bRead = pData->ImportDesignSettings(sPath, sMsg);
	// Read or not, the pages show the model as it now is.
	SetDataInit();
	if (bRead)
	{
		if (m_pStd != nullptr)
			m_pStd->SetModifiedFlag();
	}
	else
		AfxMessageBox("기초설정 옵션 파일을 읽을 수 없습니다.\n" + sPath + "\n" + sMsg, MB_ICONSTOP);
}
