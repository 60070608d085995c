/*
 * Edits the spacing tables of the deck's 배력철근, one table for the upper and one for the lower face
 * of each section, with the section chosen by tab. The grid cells are bound directly to the
 * elements of the deck's tables, so SetDataInit rebuilds the grids from the tables and SetDataSave
 * writes the cells back through the same binding. A change in the number of segments therefore has
 * to be followed by SetDataInit before anything is saved. The range options go from the edits
 * through member strings into the deck, and MakeSection makes new tables when asked. Which grid
 * counts as current depends on where a valid focus cell is, and the buttons, the cursor and the
 * Enter key rely on it.
 */
#include "Entravo/deckrebar/DeckDistriRebarCTCDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/SpacingTable.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
const char* const kUpper = "상면";
const char* const kLower = "하면";
const char* const kCopyCaption = "배력철근 간격 동일적용";


}  // namespace

// Both grids send the same notifications, so they are told apart by control ID here. The Upper and
// Lower handlers only add the face flag and pass on to one shared routine; a new grid notification
// needs a pair of entries.
BEGIN_MESSAGE_MAP(CDeckDistriRebarCTCDlg, CGeneralBaseDlg)
ON_CBN_SELCHANGE(CDeckDistriRebarCTCDlg::IDC_COMBO_REMAIN, &CDeckDistriRebarCTCDlg::OnSelchangeComboRemain)
ON_BN_CLICKED(CDeckDistriRebarCTCDlg::IDC_BUTTON_RECALC, &CDeckDistriRebarCTCDlg::OnButtonRecalc)
ON_BN_CLICKED(CDeckDistriRebarCTCDlg::IDC_BUTTON_COPY_SECTION, &CDeckDistriRebarCTCDlg::OnButtonCopySection)
ON_BN_CLICKED(CDeckDistriRebarCTCDlg::IDC_BUTTON_COPY_FACE, &CDeckDistriRebarCTCDlg::OnButtonCopyFace)
ON_BN_CLICKED(CDeckDistriRebarCTCDlg::IDC_BUTTON_ADD_SEGMENT, &CDeckDistriRebarCTCDlg::OnButtonAddSegment)
ON_BN_CLICKED(CDeckDistriRebarCTCDlg::IDC_BUTTON_DEL_SEGMENT, &CDeckDistriRebarCTCDlg::OnButtonDelSegment)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckDistriRebarCTCDlg::OnTabChanged)
ON_MESSAGE(WM_XT_TAB_SELCHANGING, &CDeckDistriRebarCTCDlg::OnTabChanging)
ON_NOTIFY(GVN_COLUMN_INSERTED, CDeckDistriRebarCTCDlg::IDC_GRID_UPPER, &CDeckDistriRebarCTCDlg::OnUpperInserted)
ON_NOTIFY(GVN_COLUMN_DELETED, CDeckDistriRebarCTCDlg::IDC_GRID_UPPER, &CDeckDistriRebarCTCDlg::OnUpperDeleted)
ON_NOTIFY(GVN_COLUMN_INSERTED, CDeckDistriRebarCTCDlg::IDC_GRID_LOWER, &CDeckDistriRebarCTCDlg::OnLowerInserted)
ON_NOTIFY(GVN_COLUMN_DELETED, CDeckDistriRebarCTCDlg::IDC_GRID_LOWER, &CDeckDistriRebarCTCDlg::OnLowerDeleted)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDeckDistriRebarCTCDlg::IDC_GRID_UPPER, &CDeckDistriRebarCTCDlg::OnUpperData)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDeckDistriRebarCTCDlg::IDC_GRID_LOWER, &CDeckDistriRebarCTCDlg::OnLowerData)
ON_NOTIFY(LVN_ITEMCHANGED, CDeckDistriRebarCTCDlg::IDC_GRID_UPPER, &CDeckDistriRebarCTCDlg::OnUpperSelected)
ON_NOTIFY(LVN_ITEMCHANGED, CDeckDistriRebarCTCDlg::IDC_GRID_LOWER, &CDeckDistriRebarCTCDlg::OnLowerSelected)
END_MESSAGE_MAP()

CDeckDistriRebarCTCDlg::CDeckDistriRebarCTCDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The dialog has its layout built here and registered under IDD, so this must have run before
	// the window is created. The IDs written as plain numbers are static labels; 13166 is used
	// again in OnPreInitDialog, where it moves with the lower grid.
	const DWORD tab = WS_TABSTOP;
	std::vector<CDlgItemTemplate> items = {
	    {IDC_TAB, "SysTabControl32", "", 0, 0, 440, 14, 0},
	    {13165, "LTEXT", "상면", 2, 18, 30, 10, 0},
	    {IDC_GRID_UPPER, "MFCGridCtrl", "", 0, 28, 440, 52, tab},
	    {13166, "LTEXT", "하면", 2, 84, 30, 10, 0},
	    {IDC_GRID_LOWER, "MFCGridCtrl", "", 0, 94, 440, 52, tab},
	    {IDC_GROUP_OPTION, "GROUPBOX", "배근설치옵션", 0, 150, 270, 78, 0},
	    {13167, "LTEXT", "여분치수남기기", 6, 164, 110, 10, 0},
	    {IDC_COMBO_REMAIN, "COMBOBOX", "", 120, 162, 70, 80, CBS_DROPDOWNLIST | tab},
	    {13168, "LTEXT", "캔틸레버부 철근직경 적용범위", 6, 180, 110, 10, 0},
	    {IDC_EDIT_CANTILEVER, "EDITTEXT", "", 120, 178, 50, 12, tab},
	    {13169, "LTEXT", "mm", 174, 180, 16, 10, 0},
	    {IDC_LABEL_GIRDER_CENTER, "LTEXT", "거더중앙부 철근범위", 6, 196, 110, 10, 0},
	    {IDC_EDIT_GIRDER_CENTER, "EDITTEXT", "", 120, 194, 50, 12, tab},
	    {IDC_UNIT_GIRDER_CENTER, "LTEXT", "mm", 174, 196, 16, 10, 0},
	    {IDC_LABEL_OVERLAP, "LTEXT", "배력철근 겹침범위", 6, 212, 110, 10, 0},
	    {IDC_EDIT_OVERLAP, "EDITTEXT", "", 120, 210, 50, 12, tab},
	    {IDC_UNIT_OVERLAP, "LTEXT", "mm", 174, 212, 16, 10, 0},
	    {IDC_BUTTON_RECALC, "PUSHBUTTON", "CTC 재계산", 196, 162, 68, 14, tab},
	    {IDC_GROUP_QUICK, "GROUPBOX", "빠른 철근 범위 입력창", 274, 150, 166, 78, 0},
	    {IDC_BUTTON_COPY_SECTION, "PUSHBUTTON", "현재탭 기준 CTC 동일적용", 280, 162, 154, 14, tab},
	    {IDC_BUTTON_COPY_FACE, "PUSHBUTTON", "상,하면 CTC 동일적용", 280, 180, 154, 14, tab},
	    {IDC_BUTTON_ADD_SEGMENT, "PUSHBUTTON", "구간추가", 280, 206, 74, 14, tab},
	    {IDC_BUTTON_DEL_SEGMENT, "PUSHBUTTON", "구간삭제", 360, 206, 74, 14, tab}};
	AfxRegisterStepTemplate(IDD, "VelmoDeck 배력철근 간격", 440, 232, items, true, true);
}

// The three range edits are exchanged with strings, not with numbers. UpdateData(TRUE) therefore
// leaves the deck unchanged, and ReadRangeEdits has to follow to check the texts and store them.
void CDeckDistriRebarCTCDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_Control(pDX, IDC_COMBO_REMAIN, m_comboRemain);
	DDX_Text(pDX, IDC_EDIT_CANTILEVER, m_szCantilever);
	DDX_Text(pDX, IDC_EDIT_GIRDER_CENTER, m_szGirderCenter);
	DDX_Text(pDX, IDC_EDIT_OVERLAP, m_szOverlap);
	DDX_GridControl(pDX, IDC_GRID_UPPER, m_GridUpper);
	DDX_GridControl(pDX, IDC_GRID_LOWER, m_GridLower);
}

// The deck is looked up on each call and not kept in a member, and callers test it for null.
CRimvoData* CDeckDistriRebarCTCDlg::Deck() const { return CDeckStepCommon::GetDeckData(m_pStd); }

long CDeckDistriRebarCTCDlg::GetSpanCount() const { return CDeckStepCommon::GetSpanCount(m_pStd); }

// The step is offered only when the deck module is included.
BOOL CDeckDistriRebarCTCDlg::IsValid() { return CGeneralBaseStd::m_bInclude_Module_Deck; }

// ---- sections and tables ---------------------------------------------------------------------

long CDeckDistriRebarCTCDlg::GetSectionByTitle(const CString& szTitle)
{
	// The result is the deck's section number, not the tab index: the third tab has index 2 but
	// stands for section 4. The texts must match the titles inserted in OnPreInitDialog exactly,
	// because a title not listed here gives -1.
	if (szTitle == "단부")
		return 0;
	if (szTitle == "일반부")
		return 1;
	if (szTitle == "지점부")
		return 4;
	return -1;
}

CString CDeckDistriRebarCTCDlg::GetTabTitleAt(long nIndex) const
{
	// An index outside the tabs gives an empty string, which GetSectionByTitle turns into -1.
	if (m_ctlTab.GetSafeHwnd() == nullptr || nIndex < 0 || nIndex >= m_ctlTab.GetItemCount())
		return CString();
	return m_ctlTab.GetItemText((int)nIndex);
}

CString CDeckDistriRebarCTCDlg::GetCurTabTitle() const
{
	// Before the window exists the step stands on its first tab.
	if (m_ctlTab.GetSafeHwnd() == nullptr || m_ctlTab.GetCurSel() < 0)
		return "단부";
	return GetTabTitleAt(m_ctlTab.GetCurSel());
}

// Returns the deck's own table for the section on screen, not a copy, so writing through the
// pointer changes the deck at once. It is null without a deck or when the current section is
// negative.
CDPointArray* CDeckDistriRebarCTCDlg::GetTable(BOOL bUpper) const
{
	CRimvoData* pDeck = Deck();
	const long nSection = GetCurSection();
	if (pDeck == nullptr || nSection < 0)
		return nullptr;
	return pDeck->GetCTCBeryukRebar(nSection, bUpper);
}

double CDeckDistriRebarCTCDlg::GetRange(long nSection) const
{
	CRimvoData* pDeck = Deck();
	CRimvoBridge* pLink = pDeck != nullptr ? pDeck->GetBridgeLink() : nullptr;
	if (pLink == nullptr)
		return 0.0;
	// The width at the section's station less m_dCoverSd twice: a width of 12000 with a value of
	// 50 leaves 11900 to be covered by the spacing table. Without a bridge link the range is 0.
	return pLink->GetWidthAct(pDeck->GetStationBySection(nSection)) - 2.0 * pDeck->m_dCoverSd;
}

// ---- step operations ---------------------------------------------------------------------------

void CDeckDistriRebarCTCDlg::OnPreInitDialog()
{
	// The old tabs are cleared first, so a second run does not add the titles again.
	m_ctlTab.DeleteAllItems();
	m_ctlTab.InsertItem(0, "단부");
	m_ctlTab.InsertItem(1, "일반부");
	// A bridge with one span gets no 지점부 tab. OnButtonCopySection walks the tabs, so it then
	// leaves section 4 alone as well.
	if (GetSpanCount() > 1)
		m_ctlTab.InsertItem(2, "지점부");
	m_ctlTab.SetCurSel(0);
	m_nSectionTab = 0;
	// The order of these entries is stored data: the selected index itself goes into
	// m_nTypeRemainDim, so 0 is 좌측, 1 is 우측 and 2 is 양측. Reordering them would change the meaning
	// of saved decks.
	m_comboRemain.ResetContent();
	for (const char* s : {"좌측", "우측", "양측"})
		m_comboRemain.AddString(s);
	for (CGridCtrlMng* g : {&m_GridUpper, &m_GridLower})
		CDeckStepCommon::InitBarGrid(*g, Deck());
	XTAuxData().nTheme = 1;
	// The bottom of the upper grid and the top of the lower grid both follow the 0.5 line, so the
	// two share any added height, and the label 13166 between them moves along that line.
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID_UPPER, 0, 0, 1, 0.5f);
	SetResize(13166, 0, 0.5f, 0, 0.5f);
	SetResize(IDC_GRID_LOWER, 0, 0.5f, 1, 1);
	SetResize(IDC_GROUP_OPTION, 0, 0, 0, 1);
	SetResize(IDC_BUTTON_ADD_SEGMENT, 0, 1, 0, 1);
	SetResize(IDC_BUTTON_DEL_SEGMENT, 0, 1, 0, 1);
}

// Makes the tables of one section anew, replacing what was typed there. Sections 0 and 1 have
// their own routines; what is left goes to the 지점부 routine, and only when there is more than one
// span.
void CDeckDistriRebarCTCDlg::MakeSection(long nSection)
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	if (nSection == 0)
		pDeck->MakeDimArrAtDanbu();
	else if (nSection == 1)
	{
		const CDataManage* pData = m_pStd->GetDataManage();
		const CGlobarOption* pOpt = pData != nullptr ? pData->GetOwnGlobalOption() : nullptr;
		// Design method 1 selects the experience routine. When the options cannot be reached, the
		// strength routine is used.
		if (pOpt != nullptr && pOpt->GetSlabCentDesignMethod() == 1)
			pDeck->MakeDimArrAtCenterExperience();
		else
			pDeck->MakeDimArrAtCenterStrength();
	}
	else if (GetSpanCount() > 1)
		pDeck->MakeDimArrAtJijum();
}

void CDeckDistriRebarCTCDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || pDeck->GetBridgeLink() == nullptr)
		return;
	// On the first visit the options are set before the sections are made, the same order
	// OnButtonRecalc keeps. The call for section 4 does nothing on a bridge with one span, because
	// MakeSection checks that itself.
	if (!IsUsedFlag())
	{
		pDeck->m_dWidthBeryukRangeAdd = 1000.0;
		pDeck->m_dWidthGirderRange = 1000.0;
		pDeck->m_dOption5 = 200.0;
		pDeck->m_nTypeRemainDim = 2;
		MakeSection(0);
		MakeSection(1);
		MakeSection(4);
		return;
	}
	// "기본값(&R)" on a visited step: only the section on screen, options kept.
	MakeSection(GetCurSection());
}

void CDeckDistriRebarCTCDlg::SetGridTitle(CGridCtrlMng& g, BOOL bUpper)
{
	if (g.GetSafeHwnd() == nullptr)
		return;
	CDPointArray* pArr = GetTable(bUpper);
	// An empty table still gets its frame, so that no cell stays bound to a
	// segment that is gone.
	const int n = pArr != nullptr ? (int)pArr->GetSize() : 0;
	// One title column, n segment columns and the summary columns. With 4 segments there are 8
	// columns: segments in 1 to 4, summaries in 5 to 7. Table index j is thus grid column j + 1,
	// which explains the "- 1" wherever a column is turned back into an index.
	g.SetGridDefault(3, n + 1 + kSummaryCols, 1, 1, TRUE, FALSE);
	g.AddCell(0, 0, CString("구간"), kTextFormat);
	g.AddCell(1, 0, CString("개수"), kTextFormat);
	g.AddCell(2, 0, CString("간격"), kTextFormat);
	for (int j = 0; j < n; ++j)
	{
		CString s;
		s.Format("%d", j + 1);
		g.AddCell(0, j + 1, s, kTextFormat);
		// The cell receives the address of the table element, not its value. Whatever adds,
		// removes or replaces elements makes these addresses stale, so the grid has to be built
		// again before its next UpdateData.
		g.AddCell(1, j + 1, &pArr->GetAt(j).x, kTextFormat);
		g.AddCell(2, j + 1, &pArr->GetAt(j).y, kTextFormat);
	}
	const double dCount = pArr != nullptr ? CSpacingTable::GetCount(*pArr) : 0.0;
	const double dLength = pArr != nullptr ? CSpacingTable::GetLength(*pArr) : 0.0;
	const double dRange = GetRange(GetCurSection());
	const char* const szTitles[kSummaryCols] = {"TOTAL", "배근범위", "오차"};
	const CString szRow1[kSummaryCols] = {StepNumber("%.0lf", dCount), "-", "-"};
	// The 오차 cell is table length minus range, so its sign tells the direction: a length of 11800
	// against a range of 11900 shows -100.00, a table that is too short, and a positive figure is
	// one that is too long.
	const CString szRow2[kSummaryCols] = {StepNumber("%.2lf", dLength), StepNumber("%.2lf", dRange),
	                                      StepNumber("%.2lf", dLength - dRange)};
	for (int k = 0; k < kSummaryCols; ++k)
	{
		const int c = n + 1 + k;
		g.AddCell(0, c, CString(szTitles[k]), kTextFormat);
		g.AddCell(1, c, szRow1[k], kTextFormat);
		g.AddCell(2, c, szRow2[k], kTextFormat);
		for (int r = 1; r < 3; ++r)
			g.SetCellType(r, c, 3);
	}
	// Copies the bound numbers into the cells; the opposite call in SetDataSave brings edited
	// cells back into the table.
	g.UpdateData(FALSE);
	// The segment cells show three decimals ("100.000"), which 50 pixels cut.
	g.SetColumnWidthAll(60);
	// The single widths come after SetColumnWidthAll, which would otherwise overwrite them.
	g.SetColumnWidth(0, 100);
	g.SetColumnWidth(n + 1, 70);
	g.SetColumnWidth(n + 2, 70);
	g.SetColumnWidth(n + 3, 50);
	// The three rows are fixed, while a column is a segment. Inserting a column is therefore
	// allowed, and the resulting notification is what splits the segment in the table.
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(TRUE);
}

void CDeckDistriRebarCTCDlg::SetDataInit()
{
	CRimvoData* pDeck = Deck();
	// The grids are rebuilt before the deck is tested, so that without a deck they still get an
	// empty frame in place of cells bound to old data.
	SetGridTitle(m_GridUpper, TRUE);
	SetGridTitle(m_GridLower, FALSE);
	// More than 1 + kSummaryCols columns means that there is at least one segment to stand on.
	// This also makes the upper grid the current one after each rebuild, so a caller that worked
	// on the lower grid has to move the focus back, as FocusLastSegment does.
	if (m_GridUpper.GetSafeHwnd() != nullptr && m_GridUpper.GetColumnCount() > 1 + kSummaryCols)
		m_GridUpper.SetFocusCell(1, 1);
	if (pDeck == nullptr || GetSafeHwnd() == nullptr)
		return;
	m_comboRemain.SetCurSel((int)pDeck->m_nTypeRemainDim);
	m_szCantilever = StepNumber("%.0lf", pDeck->m_dWidthBeryukRangeAdd);
	m_szGirderCenter = StepNumber("%.0lf", pDeck->m_dWidthGirderRange);
	m_szOverlap = StepNumber("%.0lf", pDeck->m_dOption5);
	// The girder centre range and the overlap are shown only for section 1. They are hidden, not
	// cleared, so ReadRangeEdits still reads them on the other tabs.
	const BOOL bCenter = GetCurSection() == 1;
	for (UINT id : {IDC_LABEL_GIRDER_CENTER, IDC_EDIT_GIRDER_CENTER, IDC_UNIT_GIRDER_CENTER, IDC_LABEL_OVERLAP,
	                IDC_EDIT_OVERLAP, IDC_UNIT_OVERLAP})
		if (CWnd* p = GetDlgItem(id))
			p->ShowWindow(bCenter ? SW_SHOW : SW_HIDE);
	UpdateData(FALSE);
	m_GridUpper.Invalidate();
	m_GridLower.Invalidate();
}

// Derives the left and right cantilever distances kept in the deck from the geometry at the first
// girder's first support. Without a bridge link, a girder or that index, the stored distances stay
// as they are.
void CDeckDistriRebarCTCDlg::ComputeCantileverRanges()
{
	CRimvoData* pDeck = Deck();
	CRimvoBridge* pLink = pDeck != nullptr ? pDeck->GetBridgeLink() : nullptr;
	if (pLink == nullptr || pLink->GetGirdersu() < 1)
		return;
	CPlateBasicIndex* pBx = pLink->GetBxOnJijum(0, 0);
	if (pBx == nullptr)
		return;
	// The right side is taken at the second-to-last girder, as the step has
	// always done; on a one-girder bridge that is girder 0 itself.
	const long nRightGirder = std::max(0L, pLink->GetGirdersu() - 2);
	for (const BOOL bLeft : {TRUE, FALSE})
	{
		// When no matching index is found on a girder, only that side is skipped and keeps its
		// former distance.
		CPlateBasicIndex* pBxG = pLink->GetBxMatchByCrossBeam(bLeft ? 0 : nRightGirder, pBx);
		if (pBxG == nullptr)
			continue;
		CDPoint pts[10];
		pLink->GetXyFrontCantilever(pBxG, pts, bLeft);
		// The straight distance between points 0 and 3 of the cantilever outline plus the added
		// range: 1500 between the points and a range of 1000 give 2500. The result goes to
		// m_dDistLC on the left pass and to m_dDistRC on the right.
		const double d = (pts[0] - pts[3]).GetLength() + pDeck->m_dWidthBeryukRangeAdd;
		(bLeft ? pDeck->m_dDistLC : pDeck->m_dDistRC) = d;
	}
}

void CDeckDistriRebarCTCDlg::SetDataSave()
{
	// Writes the cells into the table elements they are bound to. This is correct only while the
	// grids still match the tables, so code that has changed a table's size calls SetDataInit
	// first.
	m_GridUpper.UpdateData(TRUE);
	m_GridLower.UpdateData(TRUE);
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || GetSafeHwnd() == nullptr)
		return;
	// The strings must be fresh from the edits before ReadRangeEdits checks them.
	UpdateData(TRUE);
	// A list without a selection returns -1, which must not reach the deck; the stored choice is
	// kept and shown again.
	if (m_comboRemain.GetCurSel() >= 0)
		pDeck->m_nTypeRemainDim = m_comboRemain.GetCurSel();
	m_comboRemain.SetCurSel((int)pDeck->m_nTypeRemainDim);
	ReadRangeEdits();
	// Has to come after ReadRangeEdits, since the distances include m_dWidthBeryukRangeAdd, which
	// may just have changed.
	ComputeCantileverRanges();
	UpdateData(TRUE);
}

// The three range edits (mm) into the deck: a text that is no number, or a
// negative range, is refused with a message and the edit shows the stored
// range again.
void CDeckDistriRebarCTCDlg::ReadRangeEdits()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	struct Edit
	{
		UINT id;
		CString* pText;
		double* pValue;
	};
	// Each entry ties an edit to its text and to the deck value behind it, so a further range
	// needs only another line here.
	const Edit edits[] = {{IDC_EDIT_OVERLAP, &m_szOverlap, &pDeck->m_dOption5},
	                      {IDC_EDIT_CANTILEVER, &m_szCantilever, &pDeck->m_dWidthBeryukRangeAdd},
	                      {IDC_EDIT_GIRDER_CENTER, &m_szGirderCenter, &pDeck->m_dWidthGirderRange}};
	BOOL bRefused = FALSE;
	for (const Edit& e : edits)
	{
		// An accepted text puts its number straight into the deck. Each edit is judged by itself,
		// so one bad text does not hold back the other two.
		if (CDeckStepCommon::ReadSpacing(*e.pText, *e.pValue))
			continue;
		bRefused = TRUE;
		*e.pText = StepNumber("%.0lf", *e.pValue);
		// Only the refused edit is rewritten, without a full UpdateData(FALSE).
		if (GetSafeHwnd() != nullptr)
			SetDlgItemText(e.id, *e.pText);
	}
	// The message waits until the loop is over, so several refused edits bring up one box.
	if (bRefused)
		AfxMessageBox("철근 범위는 0 이상의 숫자(mm)로 입력하세요.");
}

// Saving comes first, because SetDataInit refills the grids and edits from the deck and would drop
// what was typed but not yet stored. It also brings the summary columns up to date, and the
// dependent deck data is remade before the drawing uses it.
void CDeckDistriRebarCTCDlg::OnButtonApply()
{
	UpdateData(TRUE);
	SetDataSave();
	SetDataInit();
	CDeckStepCommon::RemakeJewonByRule(m_pStd, Deck());
	DrawInputDavaroView(TRUE);
}

// For use after a table has been changed directly. The order is the reverse of OnButtonApply: the
// cells are still bound to the former elements, so saving first would write old numbers into a
// table that has already been split, merged or replaced.
void CDeckDistriRebarCTCDlg::ReloadSaveRedraw()
{
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

// ---- grid events ------------------------------------------------------------------------------

BOOL CDeckDistriRebarCTCDlg::CheckCellValue(CGridCtrlMng& g, int nRow, int nCol)
{
	return CDeckStepCommon::AcceptSpacingCell(g.GetTextMatrix(nRow, nCol));
}

void CDeckDistriRebarCTCDlg::OnCellChangedGrid(NMHDR* pNotify, BOOL bUpper)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotify);
	CGridCtrlMng& g = bUpper ? m_GridUpper : m_GridLower;
	// The text is checked before SetDataSave, so a refused entry never gets from the cell into the
	// bound table.
	if (pGV != nullptr && !CheckCellValue(g, pGV->iRow, pGV->iColumn))
	{
		// The table still holds the old value: the grids show it again.
		SetDataInit();
		return;
	}
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CDeckDistriRebarCTCDlg::OnUpperData(NMHDR* pNotify, LRESULT*) { OnCellChangedGrid(pNotify, TRUE); }
void CDeckDistriRebarCTCDlg::OnLowerData(NMHDR* pNotify, LRESULT*) { OnCellChangedGrid(pNotify, FALSE); }

// Keeps the rule that only one grid has a current cell: selecting in one clears focus and
// selection in the other. IsUpperCurrent depends on this, and so the clearing comes before
// OnCursorChange, which would otherwise look up a lower grid column in the upper table.
void CDeckDistriRebarCTCDlg::OnCellSelected(BOOL bUpper, int nRow, int nCol)
{
	CGridCtrlMng& other = bUpper ? m_GridLower : m_GridUpper;
	if (other.GetSafeHwnd() != nullptr)
	{
		other.SetFocusCell(-1, -1);
		other.ResetSelection();
	}
	OnCursorChange(nRow, nCol);
}

void CDeckDistriRebarCTCDlg::OnUpperSelected(NMHDR* pNotify, LRESULT*)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotify);
	OnCellSelected(TRUE, pGV->iRow, pGV->iColumn);
}

void CDeckDistriRebarCTCDlg::OnLowerSelected(NMHDR* pNotify, LRESULT*)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotify);
	OnCellSelected(FALSE, pGV->iRow, pGV->iColumn);
}

void CDeckDistriRebarCTCDlg::InsertCTCSegment(int nCol, BOOL bUpper)
{
	// Grid column 3 is table index 2. The table alone is split here; the grid takes its new
	// columns from the rebuild that follows.
	if (CDPointArray* p = GetTable(bUpper))
		CSpacingTable::Split(*p, nCol - 1);
	ReloadSaveRedraw();
}

void CDeckDistriRebarCTCDlg::DeleteCTCSegment(int nCol, BOOL bUpper)
{
	CDPointArray* p = GetTable(bUpper);
	// A neighbour of spacing 0 cannot take the length (the count would divide by 0).
	if (p != nullptr && CSpacingTable::Merge(*p, nCol - 1) == CSpacingTable::EResult::ZeroSpacing)
		AfxMessageBox(CSpacingTable::kZeroSpacingRefused);
	// Runs after a refused merge too, so that the grid again shows the segments the table holds.
	ReloadSaveRedraw();
}

void CDeckDistriRebarCTCDlg::OnUpperInserted(NMHDR* pNotify, LRESULT*)
{
	InsertCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, TRUE);
}

void CDeckDistriRebarCTCDlg::OnUpperDeleted(NMHDR* pNotify, LRESULT*)
{
	DeleteCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, TRUE);
}

void CDeckDistriRebarCTCDlg::OnLowerInserted(NMHDR* pNotify, LRESULT*)
{
	InsertCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, FALSE);
}

void CDeckDistriRebarCTCDlg::OnLowerDeleted(NMHDR* pNotify, LRESULT*)
{
	DeleteCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, FALSE);
}

// ---- buttons ----------------------------------------------------------------------------------

BOOL CDeckDistriRebarCTCDlg::IsUpperCurrent() const
{
	// Decides by the upper grid alone: with no valid focus cell there, the lower grid counts as
	// current, even if it has no focus either.
	return m_GridUpper.GetSafeHwnd() != nullptr && m_GridUpper.GetFocusCell().IsValid();
}

int CDeckDistriRebarCTCDlg::GetButtonColumn(BOOL bUpper)
{
	CGridCtrlMng& g = bUpper ? m_GridUpper : m_GridLower;
	const int nCol = g.GetSafeHwnd() != nullptr ? g.GetFocusCell().col : -1;
	// With no focus, or with focus on the title column, the last segment is taken: 8 columns give
	// 8 - 1 - 3 = 4, which is table index 3. A focused summary column is returned unchanged.
	return nCol > 0 ? nCol : g.GetColumnCount() - 1 - kSummaryCols;
}

void CDeckDistriRebarCTCDlg::FocusLastSegment(BOOL bUpper)
{
	CGridCtrlMng& g = bUpper ? m_GridUpper : m_GridLower;
	const int nLast = g.GetColumnCount() - 1 - kSummaryCols;
	// An empty table gives nLast 0, the title column, and then no cell is focused.
	if (g.GetSafeHwnd() != nullptr && nLast > 0)
		g.SetFocusCell(1, nLast);
	// The rebuild put the focus into the upper grid; a second press must act
	// on the same grid again, so the other one gives up its current cell.
	CGridCtrlMng& other = bUpper ? m_GridLower : m_GridUpper;
	if (other.GetSafeHwnd() != nullptr)
	{
		other.SetFocusCell(-1, -1);
		other.ResetSelection();
	}
}

void CDeckDistriRebarCTCDlg::OnButtonAddSegment()
{
	// The face is read before SetDataInit, which moves the focus to the upper grid; asked
	// afterwards, the answer could name the wrong grid.
	const BOOL bUpper = IsUpperCurrent();
	// A focus on a summary column addresses no segment: Split leaves the table.
	if (CDPointArray* p = GetTable(bUpper))
		CSpacingTable::Split(*p, GetButtonColumn(bUpper) - 1);
	SetDataInit();
	SetDataSave();
	FocusLastSegment(bUpper);
}

void CDeckDistriRebarCTCDlg::OnButtonDelSegment()
{
	const BOOL bUpper = IsUpperCurrent();
	CDPointArray* p = GetTable(bUpper);
	// The button leaves the last remaining segment in place, since there is no neighbour to take
	// over its length.
	if (p == nullptr || p->GetSize() <= 1)
		return;
	if (CSpacingTable::Merge(*p, GetButtonColumn(bUpper) - 1) == CSpacingTable::EResult::ZeroSpacing)
		AfxMessageBox(CSpacingTable::kZeroSpacingRefused);
	SetDataInit();
	SetDataSave();
	FocusLastSegment(bUpper);
}

void CDeckDistriRebarCTCDlg::OnButtonRecalc()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	UpdateData(TRUE);
	// The edits go into the deck before the section is made, so the typed ranges are stored by
	// then. Only the section on screen is made anew; tables typed for the other sections stay.
	ReadRangeEdits();
	MakeSection(GetCurSection());
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDeckDistriRebarCTCDlg::OnButtonCopySection()
{
	CRimvoData* pDeck = Deck();
	const long nCur = GetCurSection();
	if (pDeck == nullptr || nCur < 0)
		return;
	const CString szText = GetCurTabTitle() + "단면의 배력철근 간격을 기준으로 \n모든 단면의 배력철근 간격을 동일적용하시겠습니까?";
	if (MessageBox(szText, kCopyCaption, MB_ICONQUESTION | MB_YESNO) != IDYES)
		return;
	for (int i = 0; i < m_ctlTab.GetItemCount(); ++i)
	{
		const long nSection = GetSectionByTitle(GetTabTitleAt(i));
		// Skips the source section itself and tabs whose title stands for no section.
		if (nSection < 0 || nSection == nCur)
			continue;
		for (const BOOL bUpper : {TRUE, FALSE})
		{
			CDPointArray* pFrom = pDeck->GetCTCBeryukRebar(nCur, bUpper);
			CDPointArray* pTo = pDeck->GetCTCBeryukRebar(nSection, bUpper);
			// Copies the values of the whole table, so the sections can be edited separately
			// afterwards. The number of segments may change too.
			if (pFrom != nullptr && pTo != nullptr)
				*pTo = *pFrom;
		}
	}
	ReloadSaveRedraw();
}

void CDeckDistriRebarCTCDlg::OnButtonCopyFace()
{
	// The current grid is the source and the other face is overwritten. The choice is kept in a
	// variable so that the question and the copy name the same direction.
	const BOOL bFromUpper = IsUpperCurrent();
	const CString szFrom = bFromUpper ? kUpper : kLower;
	const CString szTo = bFromUpper ? kLower : kUpper;
	const CString szText = GetCurTabTitle() + "단면의" + szFrom + "배력철근 간격을 기준으로 \n" + szTo +
	                       "배력철근 간격을 동일적용하시겠습니까?";
	if (MessageBox(szText, kCopyCaption, MB_ICONQUESTION | MB_YESNO) != IDYES)
		return;
	CDPointArray* pFrom = GetTable(bFromUpper);
	CDPointArray* pTo = GetTable(!bFromUpper);
	if (pFrom != nullptr && pTo != nullptr)
		*pTo = *pFrom;
	// The target table may now have a different number of segments, so its grid must be bound
	// again before it is saved.
	ReloadSaveRedraw();
}

void CDeckDistriRebarCTCDlg::OnSelchangeComboRemain()
{
	// Only the option: the tables change with "CTC 재계산" or "기본값(&R)".
	if (CRimvoData* pDeck = Deck(); pDeck != nullptr && m_comboRemain.GetCurSel() >= 0)
		pDeck->m_nTypeRemainDim = m_comboRemain.GetCurSel();
	DrawInputDavaroView(FALSE);
}

LRESULT CDeckDistriRebarCTCDlg::OnTabChanging(WPARAM, LPARAM)
{
	// Saves while the old tab is still selected, so that the options and cells belong to the
	// section being left.
	SetDataSave();
	return 0;
}

LRESULT CDeckDistriRebarCTCDlg::OnTabChanged(WPARAM, LPARAM)
{
	// This is the tab index, not the section number; the two agree for the first two tabs only,
	// and 지점부 has index 2 but section 4.
	m_nSectionTab = m_ctlTab.GetCurSel();
	UpdateData(TRUE);
	// Binds the grids to the tables of the newly selected section; until then their cells still
	// point to those of the former one.
	SetDataInit();
	DrawInputDavaroView(TRUE);
	return 0;
}

// ---- cursor and keys -------------------------------------------------------------------------

void CDeckDistriRebarCTCDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr)
		return;
	// The grid shows its numbers with three decimals while the drawing writes
	// "12@125": the segment's own numbers, without trailing zeros, find it.
	const BOOL bUpper = IsUpperCurrent();
	CDPointArray* pArr = GetTable(bUpper);
	const long j = nCol - 1;
	// Only segment columns have a text to find in the drawing. The title column gives -1, and with
	// 4 segments the TOTAL column 5 gives 4, which is past the end.
	if (pArr == nullptr || j < 0 || j >= (long)pArr->GetSize())
		return;
	pDom->STMakeCursor(StepNumber("%g", pArr->GetAt(j).x) + "@" + StepNumber("%g", pArr->GetAt(j).y));
}

BOOL CDeckDistriRebarCTCDlg::PreTranslateMessage(MSG* pMsg)
{
	// Enter is turned into a move to another cell by rewriting the message, so the dialog's
	// default handling of Enter does not see it. In the last column it becomes the Right key,
	// elsewhere Tab.
	if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
	{
		UpdateData(TRUE);
		// The grid that has the focus decides, not always the lower one.
		CGridCtrlMng& g = IsUpperCurrent() ? m_GridUpper : m_GridLower;
		const BOOL bLast = g.GetSafeHwnd() != nullptr && g.GetFocusCell().col == g.GetColumnCount() - 1;
		pMsg->wParam = bLast ? VK_RIGHT : VK_TAB;
	}
	m_GridUpper.ViewGridCellForCombo(pMsg);
	m_GridLower.ViewGridCellForCombo(pMsg);
	// Runs before the message goes on to the grid, so that the insert setting fits the focused
	// cell by the time the click is handled.
	if (pMsg->message == WM_RBUTTONDOWN)
		for (CGridCtrlMng* g : {&m_GridUpper, &m_GridLower})
			CDeckStepCommon::AllowInsertBesideFocus(*g);
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// ---- preview ----------------------------------------------------------------------------------

void CDeckDistriRebarCTCDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	CRimvoData* pDeck = Deck();
	if (pDom == nullptr || pDeck == nullptr || m_pStd == nullptr || m_pStd->GetDataManage() == nullptr)
		return;
	pDom->ClearEtt(TRUE, FALSE);
	const long nSection = GetCurSection();
	CPlateBasicIndex* pBx =
	    nSection >= 0 ? CDeckStepCommon::GetSectionDrawBx(pDeck, m_pStd->GetDataManage()->GetBridge(), nSection) : nullptr;
	// Without an index to draw at, the view has been cleared and the base class still finishes it,
	// so no drawing of another section stays on screen.
	if (pBx == nullptr)
	{
		CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
		return;
	}
	CDataManage* pData = m_pStd->GetDataManage();
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	// The section is put together in a separate drawing and added to the view only when complete.
	CDavaro d(pDom);
	CDeckStepCommon::SetEnv(pOpt, &d, 22);
	d.SetScaleDim(50);
	CVelmoDrawDanmyun danmyun(pData);
	danmyun.DrawDanmyunOnBx(&d, pBx, 0, 0, 2, 1);
	CDrawDBFrontRebar front(pData);
	front.DrawMainRebar(&d, nSection, 0, 1, 1, -1);
	front.DrawMainRebarShear(&d, nSection);
	front.DrawBeryukRebar(&d, nSection);
	// The offset of the dimension lines follows the drawing scale: 1.5 at a scale of 100, 0.75 at
	// 50.
	const double dOffset = 1.5 * GetDrawScaleDim() / 100.0;
	front.DimMainRebarUp(&d, nSection, dOffset, m_nSectionTab == 1, 1);
	front.DimMainRebarLo(&d, nSection, 1, dOffset);
	front.DimMainRebarLeft(&d, nSection, 1, dOffset);
	front.DimMainRebarRigh(&d, nSection, 1, dOffset);
	if (CDeckStepCommon::IsShowMark(m_pStd))
	{
		front.DrawMarkMainRebar(&d, nSection, 0, 0);
		front.DrawMarkBeryukRebar(&d, nSection, 0);
		front.DrawMarkShearRebar(&d, nSection, 0);
	}
	// The extents are calculated after all bars, dimensions and marks are drawn, because the title
	// is placed by GetExtRect and has to take them into account.
	d.SetCalcExtRect();
	CVelmoDrawStandard drawStd(pData);
	drawStd.AddTitleOnDom(&d, 80, d.GetExtRect(), GetCurTabTitle(), 0, 0, 0, 0, CString(), 0, 0);
	*pDom << d;
	// Called last, when the view already holds the new drawing, so that a zoom to all covers it.
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
