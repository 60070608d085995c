/*
 * Lets the user switch quantity items on and off and keeps the buttons, the summary text and the
 * detail grid in step with the deck's CBMOption. The record is the single source: handlers write
 * into it first, then SetDataInit rebuilds the summary and marks from it and SetGridByItem
 * rebuilds the grid of the current item. The dialog template is built in code and registered by
 * the constructor. Item codes tie everything together, through the button table, the button array
 * and ItemFlag.
 */
#include "Entravo/deckdesign/DeckBMOptionDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/BMOption.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/FileDialog.h>

#include <algorithm>

// Row i must hold code 1001 + i. The same index addresses m_btnItem, and several methods compute
// it as the code minus kFirstItem instead of searching.
const CDeckBMOptionDlg::ItemButton CDeckBMOptionDlg::kItemButtons[kItemCount] = {
    {1001, 14165, "콘크리트 구입"}, {1002, 14164, "콘크리트 타설"}, {1003, 14133, "거푸집"},
    {1004, 14105, "스페이셔"},      {1005, 14123, "철근가공조립"},  {1006, 14125, "아스콘 포장"},
    {1007, 14098, "택코팅"},        {1008, 14155, "교면방수"},      {1009, 14172, "교명주"},
    {1010, 14171, "교명판"},        {1011, 14145, "설명판"},        {1012, 14148, "TBM 설치"},
    {1013, 14099, "스티로폼"},      {1014, 14147, "신축이음"},      {1015, 14146, "신축이음 덮개"},
    {1016, 14107, "무수축콘크리트"}, {1017, 14087, "교면물빼기"},   {1018, 14132, "NOTCH"},
    {1019, 14144, "가드펜스"},      {1020, 14106, "방음판넬"},      {1021, 14126, "난간"},
    {1022, 14113, "차광망"},        {1023, 14152, "낙하물방지공"},  {1024, 14103, "강재수량"},
    {1025, 14127, "강교도장"},      {1026, 14154, "배수시설"},      {1027, 14085, "날개벽"},
    {1028, 14095, "동바리"},        {1029, 14151, "전선관"},
};

namespace DeckBMOptionLayout
{
// The item buttons in the template's Tab order (the order of declaration).
constexpr UINT kTabOrder[CDeckBMOptionDlg::kItemCount] = {14151, 14095, 14085, 14155, 14113, 14125, 14132, 14087,
                                                          14098, 14099, 14103, 14105, 14106, 14107, 14123, 14126,
                                                          14127, 14133, 14144, 14145, 14146, 14147, 14148, 14152,
                                                          14154, 14164, 14165, 14171, 14172};
constexpr int kButtonX[4] = {239, 305, 371, 436};
constexpr int kDeckBMOptionButtonTop = 2;
constexpr int kButtonPitch = 17;
// The lowest and highest button ids, used as the range of the click handler. The ids between them
// are not contiguous: 14086, for example, belongs to no item, and FindById answers null for it.
constexpr UINT kFirstItemId = 14085;
constexpr UINT kLastItemId = 14172;
const CDeckBMOptionDlg::ItemButton* FindById(UINT nID)
{
	for (const auto& b : CDeckBMOptionDlg::kItemButtons)
		if (b.nID == nID)
			return &b;
	return nullptr;
}

void DeckBMOptionRegisterTemplate()
{
	// Every dialog constructed calls this, so a template that is already registered is left alone.
	if (AfxFindDialogTemplate(CDeckBMOptionDlg::IDD) != nullptr)
		return;
	using D = CDeckBMOptionDlg;
	CDlgTemplate t;
	t.nIDD = D::IDD;
	t.caption = "수량 출력 옵션";
	t.style = WS_CHILD;
	t.cx = 503;
	t.cy = 329;
	t.items.push_back({D::IDC_RICH_SUMMARY, "RichEdit20A", "", 1, 2, 234, 310, WS_VSCROLL | ES_MULTILINE | ES_READONLY});
	for (UINT nID : kTabOrder)
	{
		// The result is used without a test, so each id in kTabOrder must also stand in
		// kItemButtons.
		const D::ItemButton* p = FindById(nID);
		// The position follows the item code, not the Tab order: four buttons to a row. Code 1006
		// gives i = 5, so column 1 and row 1, at x = 305 and y = 2 + 17 = 19.
		const int i = (int)(p->nCode - D::kFirstItem);
		t.items.push_back({nID, "PUSHBUTTON", p->szCaption, kButtonX[i % 4], kDeckBMOptionButtonTop + kButtonPitch * (i / 4), 65, 16,
		                   BS_OWNERDRAW | WS_TABSTOP});
	}
	t.items.push_back({D::IDC_LABEL_DETAIL, "LTEXT", "< 상세 옵션 설정 >", 339, 140, 80, 10, 0});
	t.items.push_back({IDC_GRID, "MFCGridCtrl", "", 239, 156, 259, 154, WS_TABSTOP});
	t.items.push_back({IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "기본값(&R)", 0, 314, 36, 15, WS_TABSTOP});
	t.items.push_back({D::IDC_BUTTON_SAVE_OPTION, "PUSHBUTTON", "옵션 저장", 37, 314, 42, 15, WS_TABSTOP});
	t.items.push_back({D::IDC_BUTTON_LOAD_OPTION, "PUSHBUTTON", "옵션 불러오기", 80, 314, 55, 15, WS_TABSTOP});
	t.items.push_back({D::IDC_BUTTON_SELECT_ALL, "PUSHBUTTON", "전체 선택", 300, 314, 42, 15, WS_TABSTOP});
	t.items.push_back({D::IDC_BUTTON_CLEAR_ALL, "PUSHBUTTON", "전체 해제", 343, 314, 42, 15, WS_TABSTOP});
	t.items.push_back({IDC_BUTTON_PREV, "PUSHBUTTON", "이전(&P)", 386, 314, 36, 15, WS_TABSTOP});
	t.items.push_back({IDC_BUTTON_NEXT, "PUSHBUTTON", "다음(&N)", 423, 314, 38, 15, WS_TABSTOP});
	t.items.push_back({IDC_BUTTON_APPLY, "PUSHBUTTON", "적용(&A)", 462, 314, 40, 15, WS_TABSTOP});
	AfxRegisterDialogTemplate(t);
}
}
using namespace DeckBMOptionLayout;

// A press on a button's caption arrives as BN_CLICKED and only selects the item. A toggled mark
// arrives as its own message and changes the record.
BEGIN_MESSAGE_MAP(CDeckBMOptionDlg, CGeneralBaseDlg)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDeckBMOptionDlg::OnCellChangedData)
ON_CONTROL_RANGE(BN_CLICKED, kFirstItemId, kLastItemId, &CDeckBMOptionDlg::OnItemClicked)
ON_MESSAGE(WM_CHECKMARK_TOGGLED, &CDeckBMOptionDlg::OnCheckMarkChanged)
ON_BN_CLICKED(CDeckBMOptionDlg::IDC_BUTTON_SELECT_ALL, &CDeckBMOptionDlg::OnSelectAll)
ON_BN_CLICKED(CDeckBMOptionDlg::IDC_BUTTON_CLEAR_ALL, &CDeckBMOptionDlg::OnClearAll)
ON_BN_CLICKED(CDeckBMOptionDlg::IDC_BUTTON_SAVE_OPTION, &CDeckBMOptionDlg::OnSaveOption)
ON_BN_CLICKED(CDeckBMOptionDlg::IDC_BUTTON_LOAD_OPTION, &CDeckBMOptionDlg::OnLoadOption)
END_MESSAGE_MAP()

CDeckBMOptionDlg::CDeckBMOptionDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// Both must be done before the window is created: the rich edit library for the summary pane,
	// the template so that IDD can be found.
	AfxInitRichEdit();
	DeckBMOptionRegisterTemplate();
}

void CDeckBMOptionDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Control(pDX, IDC_RICH_SUMMARY, m_richSummary);
	// Binds the buttons by table row, which gives m_btnItem the order of the codes although the
	// template creates them in Tab order.
	for (int i = 0; i < kItemCount; ++i)
		DDX_Control(pDX, kItemButtons[i].nID, m_btnItem[i]);
}

// ---- the record ---------------------------------------------------------------------

CDataManage* CDeckBMOptionDlg::DataManage() const { return m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr; }

CRimvoData* CDeckBMOptionDlg::Deck() const
{
	CDataManage* pDM = DataManage();
	return pDM != nullptr ? pDM->GetDeckData() : nullptr;
}

// Points into the deck data, which the dialog does not own. It is looked up anew on each call and
// is null when the project or its deck is missing, so callers test it before use.
CBMOption* CDeckBMOptionDlg::Option() const
{
	CRimvoData* pDeck = Deck();
	return pDeck != nullptr ? &pDeck->m_BMOption : nullptr;
}

CDararIzidurApp* CDeckBMOptionDlg::Bridge() const
{
	CDataManage* pDM = DataManage();
	return pDM != nullptr ? pDM->GetBridge() : nullptr;
}

BOOL CDeckBMOptionDlg::IsTUBridge() const
{
	CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr && pBridge->IsTUGir();
}

long CDeckBMOptionDlg::GetGuardWallCount() const
{
	CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr ? pBridge->GetGuardWallSu() : 0;
}

// The fallback 100 lies above the limit of 8 in IsNoisePanelEdge, so an edge without data never
// counts as one with a panel.
long CDeckBMOptionDlg::GuardWallType(long nEdge) const
{
	CDataManage* pDM = DataManage();
	if (pDM == nullptr || pDM->GetBridge() == nullptr)
		return 100;
	CCalcFloor floor(pDM);
	return floor.GetGuardWallType(nEdge);
}

// The edge is checked before it indexes m_PartTable; anything but 0 or 1 answers FALSE.
BOOL CDeckBMOptionDlg::IsNoisePanelEdge(long nEdge) const
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr || nEdge < 0 || nEdge > 1)
		return FALSE;
	return pCalc->m_PartTable[nEdge].m_nSoundWall != 0 && GuardWallType(nEdge) <= 8;
}

double CDeckBMOptionDlg::GetDeckFy() const
{
	CRimvoData* pDeck = Deck();
	return pDeck != nullptr ? pDeck->m_dFy * 100.0 : 0.0;
}

// Returns a pointer into the given record, valid only as long as that record. Callers that loop
// over the item codes dereference it untested, so a new item needs a case here as well as a table
// row and a raised kLastItem and kItemCount.
int* CDeckBMOptionDlg::ItemFlag(CBMOption& o, long nCode)
{
	switch (nCode)
	{
	case 1001: return &o.m_bItem1to4[0];
	case 1002: return &o.m_bItem1to4[1];
	case 1003: return &o.m_bItem1to4[2];
	case 1004: return &o.m_bItem1to4[3];
	case 1005: return &o.m_bRebarManufacture;
	case 1006: return &o.m_bPave;
	case 1007: return &o.m_bTackCoat;
	case 1008: return &o.m_bWaterproof;
	case 1009: return &o.m_bNamePost;
	case 1010: return &o.m_bNamePlate;
	case 1011: return &o.m_bExplainPlate;
	case 1012: return &o.m_bTBM;
	case 1013: return &o.m_bStyrofoam;
	case 1014: return &o.m_bExpJoint;
	case 1015: return &o.m_bExpJointCover;
	case 1016: return &o.m_bNonShrink;
	case 1017: return &o.m_bDeckDrain;
	case 1018: return &o.m_bNotch;
	case 1019: return &o.m_bGuardFence;
	case 1020: return &o.m_bSoundProof;
	case 1021: return &o.m_bRailing;
	case 1022: return &o.m_bGlareScreen;
	case 1023: return &o.m_bDroppingPrevent;
	case 1024: return &o.m_bSteelQty;
	case 1025: return &o.m_bSteelPaint;
	case 1026: return &o.m_bDrainage;
	case 1027: return &o.m_bWingWall;
	case 1028: return &o.m_bShoring;
	case 1029: return &o.m_bConduit;
	default: return nullptr;
	}
}

// Code 1001 maps to index 0 and 1029 to index 28; codes outside give null.
CCheckMarkButton* CDeckBMOptionDlg::GetItemButton(long nCode)
{
	if (nCode < kFirstItem || nCode > kLastItem)
		return nullptr;
	return &m_btnItem[nCode - kFirstItem];
}

// ---- the step operations ------------------------------------------------------------

void CDeckBMOptionDlg::OnPreInitDialog()
{
	// No item is chosen at opening, so the grid starts as a lone heading row with two columns.
	m_nCurItem = 0;
	m_nGridCols = 2;
	m_nGridRows = 1;
	m_Grid.SetColumnCount(2);
	m_Grid.SetRowCount(1);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetTextMatrix(0, 0, "구 분");
	m_Grid.SetTextMatrix(0, 1, "적용 여부");
	m_Grid.SetColumnWidth(0, 140);
	m_Grid.SetColumnWidth(1, 140);

	m_richSummary.SetReadOnly(TRUE);
	m_richSummary.SetBackgroundColor(FALSE, RGB(230, 255, 255));

	if (CDataManage* pDM = DataManage(); pDM != nullptr && pDM->GetSteelUWeight() != nullptr)
	{
		// The paving button, item 1006, takes its caption from the project's paving type and
		// replaces the fixed text of the template.
		CString sCaption;
		sCaption.Format("%s포장", (LPCTSTR)pDM->GetSteelUWeight()->GetTypePave());
		if (CWnd* pPave = GetDlgItem(14125))
			pPave->SetWindowText(sCaption);
	}

	// Resize points are fractions of the window: the summary takes the left half at full height,
	// the grid the lower right quarter. The item buttons have the same point for both corners, so
	// they move with the middle line but keep their size.
	SetResize(IDC_RICH_SUMMARY, CXTResizePoint(0, 0), CXTResizePoint(0.5, 1));
	SetResize(IDC_LABEL_DETAIL, CXTResizePoint(0.5, 0.5), CXTResizePoint(1, 0.5));
	SetResize(IDC_GRID, CXTResizePoint(0.5, 0.5), CXTResizePoint(1, 1));
	for (const auto& b : kItemButtons)
		SetResize(b.nID, CXTResizePoint(0.5, 0), CXTResizePoint(0.5, 0));
	SetResize(IDC_BUTTON_SELECT_ALL, CXTResizePoint(1, 1), CXTResizePoint(1, 1));
	SetResize(IDC_BUTTON_CLEAR_ALL, CXTResizePoint(1, 1), CXTResizePoint(1, 1));
	SetResize(IDC_BUTTON_SAVE_OPTION, CXTResizePoint(0, 1), CXTResizePoint(0, 1));
	SetResize(IDC_BUTTON_LOAD_OPTION, CXTResizePoint(0, 1), CXTResizePoint(0, 1));
}

void CDeckBMOptionDlg::SetDataInit()
{
	// Everything shown here is read from the record, so edits must be stored before this is called
	// or they vanish from the display.
	CBMOption* pOpt = Option();
	if (pOpt == nullptr)
		return;
	CStringArray lines;
	MakeOptionSummary(lines);
	if (m_richSummary.GetSafeHwnd() != nullptr)
	{
		// After the clearing, each ReplaceSel inserts at the caret, so the lines follow one
		// another in order.
		m_richSummary.SetSel(0, -1);
		m_richSummary.ReplaceSel("");
		for (INT_PTR i = 0; i < lines.GetSize(); ++i)
			m_richSummary.ReplaceSel(lines[i]);
	}
	for (int i = 0; i < kItemCount; ++i)
		if (m_btnItem[i].GetSafeHwnd() != nullptr)
			m_btnItem[i].SetCheckState(*ItemFlag(*pOpt, kItemButtons[i].nCode));
	if (m_btnItem[0].GetSafeHwnd() != nullptr)
		m_btnItem[0].Invalidate();
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
}

void CDeckBMOptionDlg::SetDataDefault()
{
	CBMOption* pOpt = Option();
	CRimvoData* pDeck = Deck();
	if (pOpt == nullptr || pDeck == nullptr)
		return;
	// The record's own defaults come first. The lengths below are laid over them and add the wing
	// walls as they stand after this call.
	pOpt->SetDataDefault();
	double* w = pOpt->m_dWingWall;
	// Each side is its slab length plus its two wing walls, and the third value is the mean of
	// both. A left slab of 100 with wings of 2 and 3 gives 105; with 109 on the right the mean is
	// 107.
	pOpt->m_dNumbers[0] = pDeck->GetLengthSlabTotal(1) + w[0] + w[1];
	pOpt->m_dNumbers[1] = pDeck->GetLengthSlabTotal(2) + w[2] + w[3];
	pOpt->m_dNumbers[2] = (pOpt->m_dNumbers[0] + pOpt->m_dNumbers[1]) / 2.0;

	CCalcData* pCalc = CalcData();
	CDararIzidurApp* pBridge = Bridge();
	// At least one guard wall is required, because the fences at index 0 and at the count minus 1
	// are dereferenced below. An edge without a noise panel keeps the height it has from the
	// defaults. A wall of 3000 over a barrier of 1000 gives 2000, one of 800 gives 0.
	if (pCalc != nullptr && pBridge != nullptr && pBridge->GetGuardWallSu() > 0)
	{
		// The panel stands on the barrier: its height is what the noise wall
		// rises above the outermost barrier of that edge (none when the wall
		// is no taller than the barrier).
		if (IsNoisePanelEdge(0))
			pOpt->m_dSoundProofHeightLeft =
			    std::max(0.0, pCalc->m_PartTable[0].m_dSoundWall[1] - pBridge->GetGuardFence(0)->GetHeight());
		if (IsNoisePanelEdge(1))
			pOpt->m_dSoundProofHeightRight =
			    std::max(0.0, pCalc->m_PartTable[1].m_dSoundWall[1] -
			                      pBridge->GetGuardFence(pBridge->GetGuardWallSu() - 1)->GetHeight());
	}
	SetGridByItem();
}

void CDeckBMOptionDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// ---- buttons ------------------------------------------------------------------------

void CDeckBMOptionDlg::OnItemClicked(UINT nID)
{
	const ItemButton* p = FindById(nID);
	if (p == nullptr)
		return;
	// Only the selection changes; the item's flag stays as it is.
	m_nCurItem = p->nCode;
	SetGridByItem();
}

LRESULT CDeckBMOptionDlg::OnCheckMarkChanged(WPARAM wParam, LPARAM lParam)
{
	(void)lParam;
	// The button already carries its new state, which is copied into the record. That must precede
	// SetDataInit, which sets all marks from the record and would otherwise turn the new one back.
	// The toggled item also becomes the current one, so its grid shows the changed flag.
	CBMOption* pOpt = Option();
	if (const ItemButton* p = FindById((UINT)wParam); p != nullptr && pOpt != nullptr)
	{
		*ItemFlag(*pOpt, p->nCode) = m_btnItem[p->nCode - kFirstItem].GetCheck();
		m_nCurItem = p->nCode;
		SetGridByItem();
	}
	SetDataInit();
	return 0;
}

// Writes the record alone, with nValue going into all 29 flags; the two callers refresh the grid,
// summary and marks afterwards.
void CDeckBMOptionDlg::SetAllOptionCheck(int nValue)
{
	if (CBMOption* pOpt = Option())
		for (long nCode = kFirstItem; nCode <= kLastItem; ++nCode)
			*ItemFlag(*pOpt, nCode) = nValue;
}

void CDeckBMOptionDlg::OnSelectAll()
{
	SetAllOptionCheck(1);
	SetGridByItem();
	SetDataInit();
}

void CDeckBMOptionDlg::OnClearAll()
{
	SetAllOptionCheck(0);
	SetGridByItem();
	SetDataInit();
}

// Reports only. The caller decides what follows, and after a refused load that is to leave the
// display untouched.
void CDeckBMOptionDlg::ShowFileFault(const CString& sPath, const CString& sReason)
{
	CString sMsg;
	sMsg.Format("%s\n%s", (LPCTSTR)sPath, (LPCTSTR)sReason);
	AfxMessageBox(sMsg, MB_OK | MB_ICONSTOP);
}

void CDeckBMOptionDlg::OnSaveOption()
{
	CBMOption* pOpt = Option();
	if (pOpt == nullptr)
		return;
	// The .qmf extension is added to a name typed without one, and an existing file is overwritten
	// only after the user confirms.
	CFileDialog dlg(FALSE, ".qmf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kQmfFilter, this);
	dlg.m_ofn.lpstrTitle = "수량옵션 저장";
	if (dlg.DoModal() != IDOK)
		return;
	UpdateData(TRUE);
	// The record writes a temporary file and puts it in place only when it
	// is whole, so a failed save leaves an older file as it was.
	CString sReason;
	if (!pOpt->SaveQmf(dlg.GetPathName(), sReason))
		ShowFileFault(dlg.GetPathName(), sReason);
}

void CDeckBMOptionDlg::OnLoadOption()
{
	CBMOption* pOpt = Option();
	if (pOpt == nullptr)
		return;
	CFileDialog dlg(TRUE, ".qmf", nullptr, OFN_HIDEREADONLY, kQmfFilter, this);
	dlg.m_ofn.lpstrTitle = "수량옵션 불러오기";
	if (dlg.DoModal() != IDOK)
		return;
	// The record reads into a copy and takes it over only when the whole
	// record was read: a short, foreign or newer file changes nothing.
	CString sReason;
	if (!pOpt->LoadQmf(dlg.GetPathName(), sReason))
	{
		ShowFileFault(dlg.GetPathName(), sReason);
		return;
	}
	// The loaded options replace the contents of the same record, so the summary, marks and grid
	// are all rebuilt. The current item stays selected and shows its loaded values.
	SetDataInit();
	SetGridByItem();
}
