/*
 * Edits the jointed main bars of a deck slab, cycle by cycle, for the section chosen by tab, and
 * previews them as drawn sections. SetDataInit fills the grid with cells bound to the deck data's
 * own arrays, and SetDataSave writes the cells back through those addresses. Code that resizes the
 * arrays must therefore refill the grid before the next save. An edit is checked, saved and
 * followed by MakeShapeMainRebar and a redraw, while the option popups regenerate whole cycles
 * first. Tab titles and grid texts are read back as keys for section, cycle, face and segment, so
 * their wording is part of the logic.
 */
#include "Entravo/deckrebar/DeckMainRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RebarRecords.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "common/text/NumberText.h"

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
// Written into row 1 of the grid and compared again in ReadColumn, OnCursorChange and
// FindColumnByItem to tell the faces apart, so display and lookup must go on sharing these
// constants.
const char* const kMainRebarUpper = "상면";
const char* const kMainRebarLower = "하면";
// Row titles double as row keys: OnCellChangedData reads column 0 of the edited row and compares
// it with these texts to choose the length check or the diameter recomputation.
const char* const kDeckMainRebarRowLength = "길이";
const char* const kRowDia = "직경";
constexpr UINT kMainRebarTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// The first digit of a grid text (0 for an empty text).
long FirstDigit(const CString& s) { return s.IsEmpty() ? 0 : std::atol(CString(s[0])); }

// How MakeCycle picks a generator: kTwoCycles takes the two-cycle one whatever count the deck
// stores, kByOption follows the stored m_nCountCycleMainRebar.
enum Generator { kTwoCycles, kByOption };
}

// Deleting a column takes two notifications: DELETING records which segment the column stands for
// while its texts can still be read, DELETED then changes the model. An insertion needs just the
// one that follows it.
BEGIN_MESSAGE_MAP(CDeckMainRebarDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_BUTTON_SHAPE, &CDeckMainRebarDlg::OnButtonShape)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_BUTTON_CYCLE, &CDeckMainRebarDlg::OnButtonCycle)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_BUTTON_LOWERCEN, &CDeckMainRebarDlg::OnButtonLowerCen)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_BUTTON_SETTLE, &CDeckMainRebarDlg::OnButtonSettle)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_BUTTON_CANTHUNCH, &CDeckMainRebarDlg::OnButtonCantHunch)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_BUTTON_REVERSE, &CDeckMainRebarDlg::ReverseJointPos)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_CHECK_GIRDER, &CDeckMainRebarDlg::OnCheckGirder)
ON_BN_CLICKED(CDeckMainRebarDlg::IDC_CHECK_LOWSIDE, &CDeckMainRebarDlg::OnCheckLowSide)
ON_CBN_SELCHANGE(CDeckMainRebarDlg::IDC_COMBO_CYCLE, &CDeckMainRebarDlg::OnSelchangeCombo)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckMainRebarDlg::OnTabChanged)
ON_MESSAGE(WM_XT_TAB_SELCHANGING, &CDeckMainRebarDlg::OnTabChanging)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID, &CDeckMainRebarDlg::OnNotifyInserted)
ON_NOTIFY(GVN_COLUMN_DELETING, IDC_GRID, &CDeckMainRebarDlg::OnNotifyDeleting)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID, &CDeckMainRebarDlg::OnNotifyDeleted)
END_MESSAGE_MAP()

CDeckMainRebarDlg::CDeckMainRebarDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	const DWORD tab = WS_TABSTOP;
	// The dialog layout is built in code and registered under IDD. The control ids here must agree
	// with those in DoDataExchange and the message map.
	std::vector<CDlgItemTemplate> items = {
	    {IDC_GROUP, "GROUPBOX", "주철근 배치 옵션", 0, 0, 360, 64, 0},
	    {IDC_BUTTON_SHAPE, "PUSHBUTTON", "주철근 형상", 6, 10, 96, 14, tab},
	    {IDC_TEXT_SHAPE, "LTEXT", "", 106, 13, 70, 10, 0},
	    {IDC_BUTTON_CYCLE, "PUSHBUTTON", "Cycle 배치형태", 6, 27, 96, 14, tab},
	    {IDC_TEXT_CYCLE, "LTEXT", "", 106, 30, 70, 10, 0},
	    {IDC_BUTTON_LOWERCEN, "PUSHBUTTON", "중앙부 주철근 배치", 6, 44, 96, 14, tab},
	    {IDC_TEXT_LOWERCEN, "LTEXT", "", 106, 47, 70, 10, 0},
	    {IDC_BUTTON_SETTLE, "PUSHBUTTON", "정착장 설치기준", 180, 10, 104, 14, tab},
	    {IDC_TEXT_SETTLE, "LTEXT", "", 288, 13, 70, 10, 0},
	    {IDC_BUTTON_CANTHUNCH, "PUSHBUTTON", "캔틸레버헌치부 주철근분리", 180, 27, 104, 14, tab},
	    {IDC_TEXT_CANTHUNCH, "LTEXT", "", 288, 30, 70, 10, 0},
	    {IDC_LABEL_CYCLE, "LTEXT", "Cycle 선택", 180, 47, 50, 10, 0},
	    {IDC_COMBO_CYCLE, "COMBOBOX", "", 232, 44, 52, 80, CBS_DROPDOWNLIST | tab},
	    {IDC_TAB, "SysTabControl32", "", 0, 68, 360, 14, 0},
	    {IDC_GRID, "MFCGridCtrl", "", 0, 82, 360, 130, tab},
	    {IDC_CHECK_GIRDER, "AUTOCHECKBOX", "거더 보기", 2, 218, 60, 10, tab},
	    {IDC_CHECK_LOWSIDE, "AUTOCHECKBOX", "주철근 낮은쪽 기준적용(철도교)", 66, 218, 150, 10, tab},
	    {IDC_BUTTON_REVERSE, "PUSHBUTTON", "겹이음위치 좌우반전", 270, 216, 90, 14, tab}};
	AfxRegisterStepTemplate(IDD, "VelmoDeck 주철근 조립", 360, 232, items, true, true);
}

// The option texts travel one useful way: ShowOptionTexts composes the strings from the deck data
// and UpdateData(FALSE) puts them on screen. The two check boxes are real input, so their handlers
// call UpdateData(TRUE) before using the members.
void CDeckMainRebarDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_COMBO_CYCLE, m_comboCycle);
	DDX_Check(pDX, IDC_CHECK_LOWSIDE, m_bLowSide);
	DDX_Check(pDX, IDC_CHECK_GIRDER, m_bShowGirder);
	DDX_Text(pDX, IDC_TEXT_SHAPE, m_szShape);
	DDX_Text(pDX, IDC_TEXT_LOWERCEN, m_szLowerCen);
	DDX_Text(pDX, IDC_TEXT_SETTLE, m_szSettle);
	DDX_Text(pDX, IDC_TEXT_CYCLE, m_szCycle);
	DDX_Text(pDX, IDC_TEXT_CANTHUNCH, m_szCantHunch);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

CRimvoData* CDeckMainRebarDlg::Deck() const { return m_pStd != nullptr ? m_pStd->m_pDeckData : nullptr; }

long CDeckMainRebarDlg::GetSpanCount() const { return CDeckStepCommon::GetSpanCount(m_pStd); }

std::vector<long> CDeckMainRebarDlg::AllSections() const
{
	// Both skew sections are listed even for a deck without skew, although InitTabCtrl gives them
	// a tab only at a skewed end. Rebuilding everything therefore covers sections the user may not
	// see. The pier section joins only from two spans on.
	std::vector<long> v = {SECTION_DAN, SECTION_CEN, SECTION_SKEW_STT, SECTION_SKEW_END};
	if (GetSpanCount() > 1)
		v.push_back(SECTION_PIER);
	return v;
}

BOOL CDeckMainRebarDlg::IsValid() { return CGeneralBaseStd::IsModuleDeck(); }

const CString& CDeckMainRebarDlg::GetOptionText(UINT nID) const
{
	// Any id other than the first four falls to the cantilever haunch text, so an unrelated id
	// does not fail here.
	switch (nID)
	{
	case IDC_TEXT_SHAPE: return m_szShape;
	case IDC_TEXT_LOWERCEN: return m_szLowerCen;
	case IDC_TEXT_SETTLE: return m_szSettle;
	case IDC_TEXT_CYCLE: return m_szCycle;
	default: return m_szCantHunch;
	}
}

// ---- sections and tabs -----------------------------------------------------------------------

long CDeckMainRebarDlg::GetSectionByTitle(const CString& szTitle)
{
	// These titles must match the ones InitTabCtrl inserts, letter for letter, since the current
	// section is found from the tab's text and not from its index. The index would not do: with a
	// combined first tab, the pier tab is at 1 instead of 2.
	return CDeckStepCommon::FindTitle({{"단부", SECTION_DAN},
	                                   {"단부/일반부", SECTION_DAN},
	                                   {"일반부", SECTION_CEN},
	                                   {"지점부", SECTION_PIER},
	                                   {"사각부(시점)", SECTION_SKEW_STT},
	                                   {"사각부(종점)", SECTION_SKEW_END}},
	                                  szTitle);
}

long CDeckMainRebarDlg::GetCurSection() const { return GetSectionByTitle(CDeckStepCommon::GetTabTitle(m_ctlTab, CString())); }

BOOL CDeckMainRebarDlg::IsCenterTab() const
{
	// A combined end/general tab resolves to SECTION_DAN, so it does not count as a centre tab
	// here. The result decides which option buttons are shown and whether the preview highlights a
	// lower segment.
	const long n = GetCurSection();
	return n == SECTION_CEN || n == SECTION_PIER;
}

void CDeckMainRebarDlg::InitTabCtrl()
{
	CRimvoData* pDeck = Deck();
	if (m_ctlTab.GetSafeHwnd() == nullptr)
		return;
	m_ctlTab.DeleteAllItems();
	int n = 0;
	// When end and general part share their cycles, one tab stands for both and its edits go to
	// SECTION_DAN.
	if (pDeck != nullptr && pDeck->IsSameCycleDanGen())
		m_ctlTab.InsertItem(n++, "단부/일반부");
	else
	{
		m_ctlTab.InsertItem(n++, "단부");
		m_ctlTab.InsertItem(n++, "일반부");
	}
	if (GetSpanCount() > 1)
		m_ctlTab.InsertItem(n++, "지점부");
	if (pDeck != nullptr && pDeck->IsSkewStt())
		m_ctlTab.InsertItem(n++, "사각부(시점)");
	if (pDeck != nullptr && pDeck->IsSkewEnd())
		m_ctlTab.InsertItem(n++, "사각부(종점)");
	m_ctlTab.SetCurSel(0);
}

void CDeckMainRebarDlg::SetComboCycle()
{
	if (m_comboCycle.GetSafeHwnd() == nullptr)
		return;
	m_comboCycle.ResetContent();
	CRimvoData* pDeck = Deck();
	// The count belongs to the section of the selected tab, so the list has to be refilled after a
	// tab change and after regeneration with another number of cycles.
	const long n = pDeck != nullptr ? pDeck->GetRebarCycleSuBySection(GetCurSection()) : 0;
	for (long i = 1; i <= n; ++i)
	{
		CString s;
		s.Format("%ld", i);
		m_comboCycle.AddString(s);
	}
	// "ALL" must stay the last entry: DrawInputDavaroView recognises it by its position, and
	// OnCellChanged relies on cycle k being at index k - 1.
	m_comboCycle.AddString("ALL");
	m_comboCycle.SetCurSel(m_comboCycle.GetCount() - 1);
}

// ---- step operations ------------------------------------------------------------------------

void CDeckMainRebarDlg::OnPreInitDialog()
{
	// The tabs come first because SetComboCycle asks for the current section, which is read from
	// the selected tab's title.
	InitTabCtrl();
	SetComboCycle();
	m_dlgShape.m_pDeckData = Deck();
	CDeckStepCommon::InitBarGrid(m_Grid, Deck());
	XTAuxData().nTheme = 1;
	SetResize(IDC_GROUP, 0, 0, 0, 1);
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	for (UINT id : {IDC_CHECK_GIRDER, IDC_CHECK_LOWSIDE, IDC_BUTTON_REVERSE})
		SetResize(id, 0, 1, 0, 1);
	for (UINT id : {IDC_BUTTON_SHAPE, IDC_BUTTON_CYCLE, IDC_BUTTON_LOWERCEN, IDC_BUTTON_SETTLE, IDC_BUTTON_CANTHUNCH,
	                IDC_TEXT_SHAPE, IDC_TEXT_CYCLE, IDC_TEXT_LOWERCEN, IDC_TEXT_SETTLE, IDC_TEXT_CANTHUNCH,
	                IDC_LABEL_CYCLE, IDC_COMBO_CYCLE})
		SetResize(id, 0, 0, 0, 0);
}

// Generates the cycles of one section and then its bar shapes, which are derived from the cycles
// and would otherwise still describe the old ones. With kByOption a stored count of 1 or 2 has its
// own generator and any other count takes the four-cycle one. The caller must have checked that
// Deck() is not null.
void CDeckMainRebarDlg::MakeCycle(long nSection, int nGenerator)
{
	CRimvoData* pDeck = Deck();
	if (nGenerator == kTwoCycles || pDeck->m_nCountCycleMainRebar == 2)
		pDeck->MakeCycleMainRebar(nSection);
	else if (pDeck->m_nCountCycleMainRebar == 1)
		pDeck->MakeCycleMainRebar1Cy(nSection);
	else
		pDeck->MakeCycleMainRebar4Cy(nSection);
	pDeck->MakeShapeMainRebar(nSection);
}

void CDeckMainRebarDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The projecting lengths are reset before the cycles are generated. With IsUsedFlag() set,
	// only the shown section is regenerated and the options chosen by the user stay; otherwise
	// every section is rebuilt.
	SetMainRebarOptionDefault();
	if (IsUsedFlag())
		MakeCycle(GetCurSection(), kTwoCycles);
	else
		for (long n : AllSections())
			MakeCycle(n, kTwoCycles);
	SetComboCycle();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// Resets the four basic options only while IsUsedFlag() is false, but recomputes the projecting
// lengths in either case. That is why the option popups can call it through RebuildAfterOption: a
// changed bar type moves the lengths to other rows of the table.
void CDeckMainRebarDlg::SetMainRebarOptionDefault()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	if (pDeck == nullptr || pBridge == nullptr)
		return;
	if (!IsUsedFlag())
	{
		pDeck->m_nTypeMainRebarUp = 0;
		pDeck->m_nTypeMainLowerCenter = 1;
		pDeck->m_dLengthMainCantExt = 600.0;
		pDeck->m_nTypeAnchorBase = 0;
	}
	// The taper height of an outer girder at its slab start (0 without one).
	auto taper = [pBridge](long nG) {
		// A negative index yields 0, which covers a bridge without girders, where the last
		// girder's index below becomes -1.
		CPlateGirderApp* pGir = nG >= 0 ? pBridge->GetGirder(nG) : nullptr;
		if (pGir == nullptr)
			return 0.0;
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_SLAB);
		return pBx != nullptr ? pGir->GetHeightTaper(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0)) : 0.0;
	};
	const double hFirst = taper(0);
	const double hLast = taper(pBridge->GetGirdersu() - 1);
	// The height left for the bar between the upper and lower cover, taken separately at the two
	// slab edges since their thickness may differ.
	const double dLeft = pBridge->GetSlabThick(0) - pDeck->m_dCoverUp - pDeck->m_dCoverDn;
	const double dRight = pBridge->GetSlabThick(1) - pDeck->m_dCoverUp - pDeck->m_dCoverDn;
	// Rows 0 and 1 hold the lengths without the haunch, rows 2 and 3 with the
	// outer girder's taper; column 0 left, 1 right; the ㄱ type uses rows 0
	// and 2, the straight type rows 1 and 3.
	const int nUsed = pDeck->m_nTypeMainRebarUp != 0 ? 0 : 1;
	// The whole table is cleared first, so the rows of the type not in use hold 0 and no lengths
	// survive from the other type.
	for (int r = 0; r < 4; ++r)
		for (int c = 0; c < 2; ++c)
			pDeck->m_dLengthMainDolchul[r][c] = 0.0;
	// Example for the straight type (nUsed 1): a left slab thickness of 250 with covers 60 and 40
	// gives 150 in row 1, and with a taper of 70 the value 220 in row 3. Rows 0 and 2 stay 0.
	pDeck->m_dLengthMainDolchul[nUsed][0] = dLeft;
	pDeck->m_dLengthMainDolchul[nUsed][1] = dRight;
	pDeck->m_dLengthMainDolchul[2 + nUsed][0] = dLeft + hFirst;
	pDeck->m_dLengthMainDolchul[2 + nUsed][1] = dRight + hLast;
}

// ---- grid -----------------------------------------------------------------------------------

CDeckMainRebarDlg::Face CDeckMainRebarDlg::GetFace(_REBAR_CYCLE& cycle, BOOL bUpper)
{
	// A Face is three pointers into the cycle itself (joint lengths, diameters, on/off values).
	// Passing it by value still edits the deck data, and it is valid only as long as the cycle is.
	if (bUpper)
		return {&cycle.m_dArrJointUp, &cycle.m_dArrValue1, &cycle.m_dArrValue3};
	return {&cycle.m_dArrJointDn, &cycle.m_dArrValue2, &cycle.m_dArrValue4};
}

void CDeckMainRebarDlg::SetGridData()
{
	CGridCtrlMng& g = m_Grid;
	g.SetGridDefault(6, 5, 3, 1, TRUE, FALSE);
	const char* titles[6] = {"Cycle", "상/하", "구간", kDeckMainRebarRowLength, kRowDia, "유/무"};
	for (int r = 0; r < 6; ++r)
		g.AddCell(r, 0, CString(titles[r]), kMainRebarTextFormat);
	// Dropped before refilling because the entries point into the arrays of the section shown
	// before.
	m_arrExist.clear();
	CRimvoData* pDeck = Deck();
	const long nSection = GetCurSection();
	const long nCycles = pDeck != nullptr ? pDeck->GetRebarCycleSuBySection(nSection) : 0;
	int col = 1;
	for (long c = 0; c < nCycles; ++c)
	{
		_REBAR_CYCLE* pCycle = pDeck->GetRebarCycleBySection(nSection, c);
		if (pCycle == nullptr)
			continue;
		CString szCycle;
		szCycle.Format("%ldCycle", c + 1);
		for (BOOL bUpper : {TRUE, FALSE})
		{
			Face f = GetFace(*pCycle, bUpper);
			const long nStored = (long)f.pJoint->GetSize();
			// One column more than there are stored lengths: the last segment is the remainder of
			// the face and has no length of its own. Two stored lengths give three columns, so two
			// cycles with two lengths on each face fill 2 x 2 x 3 = 12 columns besides the titles.
			for (long j = 0; j <= nStored; ++j, ++col)
			{
				CString szSeg;
				szSeg.Format("%ld", j + 1);
				g.AddCell(0, col, szCycle, kMainRebarTextFormat);
				g.AddCell(1, col, CString(bUpper ? kMainRebarUpper : kMainRebarLower), kMainRebarTextFormat);
				g.AddCell(2, col, szSeg, kMainRebarTextFormat);
				// The remainder and a length of 0 are shown as plain text and not bound to a
				// value, so saving the grid cannot write to them.
				if (j == nStored || f.pJoint->GetAt(j) == 0.0)
					g.AddCell(3, col, CString("-"), kMainRebarTextFormat);
				else
				{
					// The cell is given the address of the array element, and SetDataSave stores
					// through it. Inserting into or removing from the array can move its elements,
					// after which the grid must be refilled before it is saved.
					g.AddCell(3, col, &f.pJoint->GetAt(j), kMainRebarTextFormat);
					g.SetCellDec(0);
				}
				if (j < f.pDia->GetSize())
					g.AddCell(4, col, &f.pDia->GetAt(j), kMainRebarTextFormat, CGridCtrlMng::CELL_TYPE_DIA);
				else
					g.AddCell(4, col, CString("-"), kMainRebarTextFormat);
				if (j < f.pExist->GetSize())
				{
					double* p = &f.pExist->GetAt(j);
					// The deck keeps on/off as a double while the cell edits a flag, so each entry
					// pairs the flag with the address it came from; SetDataSave converts it back.
					// The cell refers to bOn, so the entry has to stay where it is until the next
					// refill.
					m_arrExist.push_back({p, *p != 0.0});
					g.AddCell(5, col, &m_arrExist.back().bOn, kMainRebarTextFormat, CGridCtrlMng::CELL_TYPE_ONOFF);
				}
				else
					g.AddCell(5, col, CString("-"), kMainRebarTextFormat);
			}
		}
	}
	// The grid starts with room for four segments; only the segments stay.
	g.SetColumnCount(col);
}

// Refills the grid, check box and option texts from the deck data. Edits not yet saved are lost,
// which the handlers use on purpose to undo a refused entry.
void CDeckMainRebarDlg::SetDataInit()
{
	CRimvoData* pDeck = Deck();
	SetGridData();
	m_Grid.UpdateData(FALSE);
	m_Grid.SetColumnWidthAll(50);
	m_Grid.SetColumnWidth(0, 100);
	m_Grid.SetRedraw(TRUE, TRUE);
	m_Grid.EnableInsertCol(TRUE);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1);
	if (pDeck != nullptr)
		m_bLowSide = pDeck->m_bMainRebarLowSideBase;
	ShowOptionTexts();
	SetOptionTextsVisible();
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
	if (m_Grid.GetSafeHwnd() != nullptr)
		m_Grid.Invalidate();
}

void CDeckMainRebarDlg::ShowOptionTexts()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	m_szShape = pDeck->m_nTypeMainRebarUp != 0 ? "상부ㄱ타입" : "상부직선타입";
	m_szLowerCen = pDeck->m_nTypeMainLowerCenter == 0   ? "분리배치"
	               : pDeck->m_nTypeMainLowerCenter == 1 ? "중앙부배치"
	                                                    : "전체배치";
	// This is the number of cycles the shown section actually has, not the stored option, so it
	// can differ from tab to tab.
	m_szCycle.Format("%ldCycle", pDeck->GetRebarCycleSuBySection(GetCurSection()));
	switch (pDeck->m_nTypeAnchorBase)
	{
	case 0: m_szSettle = "헌치 상단부 기준"; break;
	case 1: m_szSettle = "헌치 하단부 기준"; break;
	case 2: m_szSettle = "복부판 내측기준"; break;
	default: break;  // an unknown basis keeps the text shown before
	}
	m_szCantHunch = pDeck->m_bDivideMainAtCantHunch != 0 ? "분리" : "미분리";
}

void CDeckMainRebarDlg::SetOptionTextsVisible()
{
	if (GetSafeHwnd() == nullptr)
		return;
	const int nShow = IsCenterTab() ? SW_SHOW : SW_HIDE;
	for (UINT id : {IDC_BUTTON_LOWERCEN, IDC_TEXT_LOWERCEN, IDC_BUTTON_SETTLE, IDC_TEXT_SETTLE, IDC_BUTTON_CANTHUNCH,
	                IDC_TEXT_CANTHUNCH})
		if (CWnd* p = GetDlgItem(id))
			p->ShowWindow(nShow);
}

void CDeckMainRebarDlg::SetDataSave()
{
	// The grid goes first: it fills the bOn flags that the loop then turns into 1.0 or 0.0 in the
	// deck data. In the other order the loop would store the flags from before the edit.
	m_Grid.UpdateData(TRUE);
	for (const ExistCell& e : m_arrExist)
		*e.pValue = e.bOn ? 1.0 : 0.0;
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	if (CRimvoData* pDeck = Deck())
		pDeck->m_bMainRebarLowSideBase = m_bLowSide;
}

void CDeckMainRebarDlg::OnButtonApply()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// Pending edits are stored first, because the refill that follows would discard them. The
	// shapes are then remade for all sections, not just the shown one.
	SetDataSave();
	SetDataInit();
	for (long n : AllSections())
		pDeck->MakeShapeMainRebar(n);
	// With "[적용]시 철근제원재계산" on, a TU deck's confining-concrete
	// schedule is made anew with the deck schedule, as every deck step does.
	CDeckStepCommon::RemakeJewonByRule(m_pStd, pDeck);
	DrawInputDavaroView(TRUE);
}

// Checks an edited length while the deck data still holds the old one, so it must run before
// SetDataSave. Returns TRUE for a column that leads to no stored length, such as the remainder, as
// there is nothing to check.
BOOL CDeckMainRebarDlg::CheckLengthEdit(int nRow, int nCol)
{
	long nCycle = 0, nSeg = 0;
	BOOL bUpper = TRUE;
	CRimvoData* pDeck = Deck();
	const long nSection = GetCurSection();
	_REBAR_CYCLE* pCycle = nullptr;
	if (!ReadColumn(nCol, nCycle, bUpper, nSeg) || pDeck == nullptr ||
	    (pCycle = pDeck->GetRebarCycleBySection(nSection, nCycle)) == nullptr)
		return TRUE;
	Face f = GetFace(*pCycle, bUpper);
	if (nSeg < 0 || nSeg >= f.pJoint->GetSize())
		return TRUE;
	// The whole text a number: "3000x" is refused like "abc".
	double dNew = 0.0;
	const bool bNumber = ParseWholeNumber(m_Grid.GetTextMatrix(nRow, nCol), dNew) != FALSE;
	// The sum of the stored lengths with the edited one replaced by its new value. With a face of
	// 10000 and stored lengths 3000 and 4000, changing the first to 5900 gives 9900 and leaves 100
	// for the remainder; 6000 gives exactly 10000 and is refused.
	double dSum = dNew;
	for (long j = 0; j < f.pJoint->GetSize(); ++j)
		if (j != nSeg)
			dSum += f.pJoint->GetAt(j);
	const double dTotal = GetTotalLength(nSection);
	// A total of 0 means the face width could not be measured; then only the requirement of a
	// positive number applies.
	if (bNumber && dNew > 0.0 && (dTotal <= 0.0 || dSum < dTotal))
		return TRUE;
	AfxMessageBox("구간 길이는 0보다 크고, 마지막 구간이 남도록 입력하세요.");
	return FALSE;
}

void CDeckMainRebarDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || pNotifyStruct == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	const CString szRow = m_Grid.GetTextMatrix(pGV->iRow, 0);
	const long nSection = GetCurSection();
	// A refused length is shown again from the model, which still holds it.
	if (szRow == kDeckMainRebarRowLength && !CheckLengthEdit(pGV->iRow, pGV->iColumn))
	{
		SetDataInit();
		return;
	}
	// The order matters: the edit must be in the deck data before anything is computed from it. A
	// new diameter first recomputes the cycles, then the shapes follow, and the refill shows the
	// results and renews the cell addresses.
	SetDataSave();
	if (szRow == kRowDia)
		pDeck->MakeCycleMainRebarReCalc(nSection);
	pDeck->MakeShapeMainRebar(nSection);
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDeckMainRebarDlg::OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	CGeneralBaseDlg::OnCellChanged(pNotifyStruct, result);
	if (pNotifyStruct == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	// Moving to a column selects its cycle in the list: "2Cycle" gives digit 2 and index 1. The
	// title column starts with a letter, gives 0 and leaves the list as it is.
	const CString szCycle = pGV->iColumn >= 0 ? m_Grid.GetTextMatrix(0, pGV->iColumn) : CString();
	const long nDigit = FirstDigit(szCycle);
	if (nDigit >= 1 && m_comboCycle.GetSafeHwnd() != nullptr)
		m_comboCycle.SetCurSel((int)nDigit - 1);
	// No drawing while the dialog is still being set up.
	if (!IsInitDialog())
		DrawInputDavaroView(TRUE);
}

// ---- segments -------------------------------------------------------------------------------

BOOL CDeckMainRebarDlg::InsertSegment(Face f, long s)
{
	// The remainder has no stored length to halve.
	if (s < 0 || s >= f.pJoint->GetSize() || f.pExist->GetSize() >= kMaxSegments)
		return FALSE;
	// The segment is split into two equal stored lengths, so the sum and with it the remainder
	// stay the same: 3000, 4000 split at index 1 becomes 3000, 2000, 2000.
	const double dHalf = f.pJoint->GetAt(s) / 2.0;
	f.pJoint->SetAt(s, dHalf);
	f.pJoint->InsertAt(s, dHalf);
	// The new part takes the diameter of the segment it was split from, or the face's first one if
	// that segment has none stored. The insert positions are capped at the array sizes, since
	// these arrays may be shorter than the lengths, and the new part starts switched on.
	const double dDia = s < f.pDia->GetSize() ? f.pDia->GetAt(s) : (f.pDia->GetSize() > 0 ? f.pDia->GetAt(0) : 0.0);
	f.pDia->InsertAt(std::min<INT_PTR>(s, f.pDia->GetSize()), dDia);
	f.pExist->InsertAt(std::min<INT_PTR>(s, f.pExist->GetSize()), 1.0);
	return TRUE;
}

BOOL CDeckMainRebarDlg::DeleteSegment(Face f, long s)
{
	// Segments are counted by the on/off values, which include the remainder. The remainder itself
	// has no stored length and is refused, as is the only segment left.
	const long n = (long)f.pExist->GetSize();
	if (s < 0 || s >= f.pJoint->GetSize() || n < 2)
		return FALSE;
	const double dLength = f.pJoint->GetAt(s);
	auto removeAt = [s](CDoubleArray* p) {
		if (s < p->GetSize())
			p->RemoveAt(s);
	};
	removeAt(f.pJoint);
	removeAt(f.pDia);
	removeAt(f.pExist);
	// With two segments only one length was stored. Once it is gone, the remaining segment is the
	// remainder and takes up the freed length by itself.
	if (n == 2)
		return TRUE;
	// The freed length goes to a stored neighbour so that the remainder keeps its size. From 3000,
	// 2000 deleting index 1 (n = 3, the last stored one) gives 5000 in index 0; deleting index 0
	// moves 2000 down to index 0 and adds 3000 to it, again 5000.
	if (s == n - 2)
		f.pJoint->GetAt(s - 1) += dLength;
	else
		f.pJoint->GetAt(s) += dLength;
	return TRUE;
}

// Mirrors the joints across the face. The remainder is worked out and turned round with the stored
// lengths: 3000, 4000 in a total of 12000 leave 5000, so 5000, 4000 are stored and 3000 becomes
// the new remainder. All checks come before the first write, so a refusal leaves the lengths as
// they were.
BOOL CDeckMainRebarDlg::ReverseLengths(Face f, double dTotal)
{
	std::vector<double> all;
	double dSum = 0.0;
	for (long j = 0; j < f.pJoint->GetSize(); ++j)
	{
		// A length of 0 ("-" in the grid): the face is placed by its bar
		// shapes (the lower bars over a haunch) and has no joints to turn.
		if (!(f.pJoint->GetAt(j) > 0.0))
			return FALSE;
		all.push_back(f.pJoint->GetAt(j));
		dSum += all.back();
	}
	if (all.empty() || !(dTotal - dSum > 0.0))
		return FALSE;
	all.push_back(dTotal - dSum);
	std::reverse(all.begin(), all.end());
	for (long j = 0; j < f.pJoint->GetSize(); ++j)
		f.pJoint->SetAt(j, all[j]);
	return TRUE;
}

// Translates a grid column into zero-based cycle and segment indexes by its texts: "2Cycle", "상면",
// "3" give cycle 1, upper face, segment 2. Only the first character of a number is read, so cycles
// and segments must stay below 10, which the limit of nine segments per face respects. An empty or
// non-numeric cycle text returns FALSE.
BOOL CDeckMainRebarDlg::ReadColumn(int nCol, long& nCycle, BOOL& bUpper, long& nSegment) const
{
	if (nCol < 1 || nCol >= m_Grid.GetColumnCount())
		return FALSE;
	nCycle = FirstDigit(m_Grid.GetTextMatrix(0, nCol)) - 1;
	bUpper = m_Grid.GetTextMatrix(1, nCol) == kMainRebarUpper;
	nSegment = FirstDigit(m_Grid.GetTextMatrix(2, nCol)) - 1;
	return nCycle >= 0;
}

void CDeckMainRebarDlg::OnColumnInserted(int nCol)
{
	CRimvoData* pDeck = Deck();
	long nCycle = 0, nSeg = 0;
	BOOL bUpper = TRUE;
	const long nSection = GetCurSection();
	_REBAR_CYCLE* pCycle = nullptr;
	BOOL bDone = FALSE;
	// The grid has already put its empty column at nCol, so the segment to be split is read one
	// column to the right.
	if (pDeck != nullptr && ReadColumn(nCol + 1, nCycle, bUpper, nSeg) &&
	    (pCycle = pDeck->GetRebarCycleBySection(nSection, nCycle)) != nullptr)
	{
		Face f = GetFace(*pCycle, bUpper);
		bDone = InsertSegment(f, nSeg);
		// InsertSegment only reports failure, so the reason is found here: a full face is tested
		// first, and what is left is a segment without a stored length.
		if (!bDone && f.pExist->GetSize() >= kMaxSegments)
			AfxMessageBox("한 면의 구간은 9개를 넘을 수 없습니다.");
		else if (!bDone)
			AfxMessageBox("마지막 구간은 나눌 수 없습니다.");
	}
	// The grid's new column is replaced by the model's columns either way.
	RefillAfterSegmentEdit(bDone, nSection);
}

void CDeckMainRebarDlg::OnColumnDeleting(int nCol)
{
	// Remembers the segment for OnColumnDeleted, which can no longer read it from the grid. A
	// cycle of -1 means there is nothing to delete.
	if (!ReadColumn(nCol, m_nDelCycle, m_bDelUpper, m_nDelSegment))
		m_nDelCycle = -1;
}

void CDeckMainRebarDlg::OnColumnDeleted()
{
	CRimvoData* pDeck = Deck();
	const long nSection = GetCurSection();
	_REBAR_CYCLE* pCycle =
	    pDeck != nullptr && m_nDelCycle >= 0 ? pDeck->GetRebarCycleBySection(nSection, m_nDelCycle) : nullptr;
	const BOOL bDone = pCycle != nullptr && DeleteSegment(GetFace(*pCycle, m_bDelUpper), m_nDelSegment);
	// Cleared at once so that the record serves a single deletion.
	m_nDelCycle = -1;
	// A refused deletion (the remainder) merges nothing: the person is told
	// why the column comes back, and the grid is rebuilt from the model.
	if (pCycle != nullptr && !bDone)
		AfxMessageBox("마지막 구간은 삭제할 수 없습니다.");
	RefillAfterSegmentEdit(bDone, nSection);
}

void CDeckMainRebarDlg::RefillAfterSegmentEdit(BOOL bDone, long nSection)
{
	// The refill must come before the save: the segment edit has resized the arrays, and the old
	// cells and m_arrExist entries still hold addresses from before it. It also runs after a
	// refused edit, to bring the columns back in line with the deck data.
	SetDataInit();
	if (!bDone)
		return;
	SetDataSave();
	Deck()->MakeShapeMainRebar(nSection);
	DrawInputDavaroView(FALSE);
}

void CDeckMainRebarDlg::OnNotifyInserted(NMHDR* pNotify, LRESULT*)
{
	OnColumnInserted(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn);
}

void CDeckMainRebarDlg::OnNotifyDeleting(NMHDR* pNotify, LRESULT*)
{
	OnColumnDeleting(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn);
}

void CDeckMainRebarDlg::OnNotifyDeleted(NMHDR*, LRESULT*) { OnColumnDeleted(); }

double CDeckMainRebarDlg::GetTotalLength(long nSection) const
{
	// The cycles keep their joints across the section, skew zones included
	// (a skewed bar spans its length times the skew of the slab end there):
	// the face is the slab width less the two side covers, as the cycle
	// generation and recomputation of the deck data measure it.
	CRimvoData* pDeck = Deck();
	// Without a bridge link or girder the result is 0, which the callers take as unknown:
	// CheckLengthEdit then skips its upper limit and ReverseLengths refuses.
	const CRimvoBridge* p = pDeck != nullptr ? pDeck->GetBridgeLink() : nullptr;
	if (p == nullptr || p->GetGirdersu() < 1)
		return 0.0;
	return p->GetWidthAct(pDeck->GetStationBySection(nSection)) - 2.0 * pDeck->m_dCoverSd;
}

void CDeckMainRebarDlg::ReverseJointPos()
{
	CRimvoData* pDeck = Deck();
	// The cell in focus names the cycle and face to be reversed; which segment it belongs to makes
	// no difference.
	const CCellID cell = m_Grid.GetFocusCell();
	if (!cell.IsValid() || cell.col < 1)
	{
		AfxMessageBox("반전시킬 구간을 선택하세요");
		return;
	}
	long nCycle = 0, nSeg = 0;
	BOOL bUpper = TRUE;
	const long nSection = GetCurSection();
	_REBAR_CYCLE* pCycle = nullptr;
	if (pDeck == nullptr || !ReadColumn(cell.col, nCycle, bUpper, nSeg) ||
	    (pCycle = pDeck->GetRebarCycleBySection(nSection, std::max(0L, nCycle))) == nullptr)
		return;
	// A face placed by its bar shapes, or one whose lengths leave no
	// remainder, has no joints to turn round: say so, change nothing.
	if (!ReverseLengths(GetFace(*pCycle, bUpper), GetTotalLength(nSection)))
	{
		AfxMessageBox("겹이음 위치를 반전할 수 없는 구간입니다.");
		return;
	}
	SetDataInit();
	pDeck->MakeShapeMainRebar(nSection);
	DrawInputDavaroView(TRUE);
}

// ---- option popups --------------------------------------------------------------------------

BOOL CDeckMainRebarDlg::RunOptionPopup(CMainRebarOptionDlg& dlg)
{
	// Returns TRUE only after the popup's OK and a Yes to the question that follows; any other
	// answer leaves the cycles as they are.
	if (Deck() == nullptr)
		return FALSE;
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	dlg.m_pDeckData = Deck();
	if (dlg.DoModal() != IDOK)
		return FALSE;
	return AfxMessageBoxCaption(kQuestion, "확인", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// What each popup's OK rebuilds, as the rebuild table of the step says: the
// options refilled (all but the cantilever split), the cycles of every
// section or of the shown one, the grid, the cycle list where the count may
// have changed, and the drawing.
void CDeckMainRebarDlg::RebuildAfterOption(BOOL bOptions, BOOL bAllSections, long nMode, BOOL bCycleList)
{
	if (bOptions)
		SetMainRebarOptionDefault();
	if (bAllSections)
	{
		// SetMainRebarOptionDefault has to run before this, as above, so that the cycles are
		// generated with the refilled lengths. The grid is refilled afterwards because its cells
		// refer to the cycles as they were.
		for (long n : AllSections())
			MakeCycle(n, nMode);
	}
	else
		MakeCycle(GetCurSection(), nMode);
	SetDataInit();
	if (bCycleList)
		SetComboCycle();
	DrawInputDavaroView(FALSE);
}

void CDeckMainRebarDlg::OnOptionButton(CMainRebarOptionDlg& dlg, BOOL bOptions, BOOL bAllSections, long nMode,
                                       BOOL bCycleList)
{
	if (RunOptionPopup(dlg))
		RebuildAfterOption(bOptions, bAllSections, nMode, bCycleList);
}

// The shape, lower-centre and anchor popups regenerate every section with two cycles, even if the
// deck stores another count. The cycle popup rebuilds only the shown section by the stored count,
// and the haunch popup does so for all sections without touching the lengths.
void CDeckMainRebarDlg::OnButtonShape() { OnOptionButton(m_dlgShape, TRUE, TRUE, kTwoCycles, FALSE); }
void CDeckMainRebarDlg::OnButtonLowerCen() { OnOptionButton(m_dlgLowerCen, TRUE, TRUE, kTwoCycles, TRUE); }
void CDeckMainRebarDlg::OnButtonSettle() { OnOptionButton(m_dlgSettle, TRUE, TRUE, kTwoCycles, TRUE); }
void CDeckMainRebarDlg::OnButtonCycle() { OnOptionButton(m_dlgCycle, TRUE, FALSE, kByOption, TRUE); }
void CDeckMainRebarDlg::OnButtonCantHunch() { OnOptionButton(m_dlgCantHunch, FALSE, TRUE, kByOption, TRUE); }

void CDeckMainRebarDlg::OnCheckGirder()
{
	// The new state must be in m_bShowGirder before drawing; it changes only the section drawn
	// behind the bars, not the deck data.
	UpdateData(TRUE);
	DrawInputDavaroView(FALSE);
}

void CDeckMainRebarDlg::OnCheckLowSide()
{
	UpdateData(TRUE);
	// Stored with the next save all the same.
	AfxMessageBox("지원예정입니다.");
	DrawInputDavaroView(FALSE);
}

void CDeckMainRebarDlg::OnSelchangeCombo() { DrawInputDavaroView(TRUE); }

LRESULT CDeckMainRebarDlg::OnTabChanging(WPARAM, LPARAM)
{
	// Runs while the grid still shows the tab being left, so the edits go to that tab's section.
	// Once the selection has changed, GetCurSection() names the new one.
	SetDataSave();
	return 0;
}

LRESULT CDeckMainRebarDlg::OnTabChanged(WPARAM, LPARAM)
{
	SetFocus();
	// The selected title now gives the new section, so grid and cycle list are rebuilt for it.
	// SetComboCycle ends on "ALL"; the selection is then set to the first cycle, and the preview
	// starts with that one.
	SetDataInit();
	UpdateData(TRUE);
	SetComboCycle();
	if (m_comboCycle.GetSafeHwnd() != nullptr)
		m_comboCycle.SetCurSel(0);
	if (m_Grid.GetColumnCount() > 1)
		m_Grid.SetFocusCell(1, 1);
	DrawInputDavaroView(TRUE);
	return 0;
}

// ---- preview, cursor marks and picked items -------------------------------------------------

void CDeckMainRebarDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	CRimvoData* pDeck = Deck();
	if (pDom == nullptr || pDeck == nullptr || m_pStd == nullptr)
		return;
	CDataManage* pData = m_pStd->GetDataManage();
	CDrawDBFrontRebar drawRebar(pData);
	CVelmoDrawDanmyun drawSection(pData);
	CVelmoDrawStandard drawStd(pData);
	const BOOL bMark = CDeckStepCommon::IsShowMark(m_pStd);

	// The preview is emptied before the checks further down, so a section without valid cycles or
	// without a place to draw it shows nothing instead of the previous picture.
	pDom->ClearEtt(TRUE, FALSE);
	CDavaro dom(pDom);
	CDeckStepCommon::SetEnv(pData->GetOptionStd(), &dom, 22);
	dom.SetScaleDim(50);

	const long nSection = GetCurSection();
	const long n = pDeck->GetRebarCycleSuBySection(nSection);
	const int nSel = m_comboCycle.GetSafeHwnd() != nullptr ? m_comboCycle.GetCurSel() : -1;
	// By default just the selected cycle is drawn; a missing list or "ALL" widens the range to
	// every cycle below. The loop also stops at n, in case the list holds more entries than the
	// section has cycles.
	long nFirst = nSel, nLast = nSel + 1;
	// Index of the lower segment to highlight, taken from the focused column and only on the
	// centre and pier tabs; -1 means none.
	long nHighlight = -1;
	if (IsCenterTab())
	{
		const CCellID cell = m_Grid.GetFocusCell();
		if (cell.col >= 1 && cell.col < m_Grid.GetColumnCount() && m_Grid.GetTextMatrix(1, cell.col) == kMainRebarLower)
			nHighlight = FirstDigit(m_Grid.GetTextMatrix(2, cell.col)) - 1;
	}
	if (nSel < 0 || nSel == m_comboCycle.GetCount() - 1)
	{
		nFirst = 0;
		nLast = n;
	}
	if (!pDeck->IsCycleValid(nSection))
		return;
	CPlateBasicIndex* pBx = CDeckStepCommon::GetSectionDrawBx(pDeck, m_pStd->GetBridge(), nSection);
	// Without a Bx there is no section to draw the bars in.
	if (pBx == nullptr)
		return;
	double dOffset = 0.0;
	for (long i = nFirst; i < nLast && i < n; ++i)
	{
		drawSection.DrawDanmyunOnBx(&dom, pBx, 0, 0, 2, m_bShowGirder);
		drawRebar.DrawMainRebar(&dom, nSection, i, 1, 1, nHighlight);
		drawRebar.DimMainRebarJolib(&dom, nSection, i, 1, GetDrawScaleDim() / 100.0 * 1.5);
		if (bMark)
			drawRebar.DrawMarkMainRebar(&dom, nSection, i, 0);
		// The extent is measured before the title is added, so the title does not enlarge the step
		// to the next cycle.
		dom.SetCalcExtRect();
		const CDRect rect = dom.GetExtRect();
		CString szTitle;
		szTitle.Format("%ld - CYCLE", i + 1);
		drawStd.AddTitleOnDom(&dom, 50, rect, szTitle, 1, 0, 0, 0, CString(), 3, 0);
		// Each cycle is shifted down by 1.7 times its own height on top of the shifts before it:
		// with heights of 1000 the first moves by -1700 and the second by -3400.
		dOffset -= 1.7 * std::fabs(rect.Height());
		dom.Move(0, dOffset, 0);
		*pDom << dom;
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CDeckMainRebarDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || nCol < 1 || nCol >= m_Grid.GetColumnCount())
		return;
	const CString szCycle = m_Grid.GetTextMatrix(0, nCol);
	const CString szSeg = m_Grid.GetTextMatrix(2, nCol);
	// Builds the mark as face, segment, "-", cycle: upper face, segment 2 of cycle 1 is "U2-1".
	// FindColumnByItem takes the same layout apart by position, so the two must change together.
	CString szMark = m_Grid.GetTextMatrix(1, nCol) == kMainRebarUpper ? "U" : "D";
	szMark += szSeg.IsEmpty() ? CString("0") : CString(szSeg[0]);
	szMark += "-";
	if (!szCycle.IsEmpty())
		szMark += CString(szCycle[0]);
	pDom->STMakeCursor(szMark);
}

long CDeckMainRebarDlg::FindColumnByItem(const CString& szItem) const
{
	// Shorter texts lack the cycle character at index 3. The result 0 is the title column and
	// stands for "not found".
	if (szItem.GetLength() < 4)
		return 0;
	const BOOL bUpper = szItem[0] == 'U';
	const CString szSeg(szItem[1]);
	// For "D3-2" this gives "2Cycle", the face is the lower one and the segment "3"; a column has
	// to match all three.
	const CString szCycle = CString(szItem[3]) + "Cycle";
	for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
		if (m_Grid.GetTextMatrix(0, c) == szCycle && m_Grid.GetTextMatrix(1, c) == (bUpper ? kMainRebarUpper : kMainRebarLower) &&
		    m_Grid.GetTextMatrix(2, c) == szSeg)
			return c;
	return 0;
}

void CDeckMainRebarDlg::SetFocusItem(CString szItem)
{
	const long nCol = FindColumnByItem(szItem);
	if (m_Grid.GetSafeHwnd() == nullptr)
		return;
	m_Grid.SetSelectedRange(-1, -1, -1, -1);
	// Row 3 is the length row, so picking a bar in the preview leads straight to its length; the
	// F2 key sent next is meant to open that cell for editing.
	m_Grid.SetFocusCell(3, (int)nCol);
	m_Grid.SendMessage(WM_KEYDOWN, VK_F2, 0);
}

BOOL CDeckMainRebarDlg::PreTranslateMessage(MSG* pMsg)
{
	if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && m_Grid.GetSafeHwnd() != nullptr)
	{
		UpdateData(TRUE);
		const CCellID cell = m_Grid.GetFocusCell();
		// Enter is turned into Tab so that it steps on through the cells instead of reaching the
		// dialog as Enter; in the last column it becomes the right arrow key.
		pMsg->wParam = cell.col == m_Grid.GetColumnCount() - 1 ? VK_RIGHT : VK_TAB;
	}
	m_Grid.ViewGridCellForCombo(pMsg);
	if (pMsg->message == WM_RBUTTONDOWN && m_Grid.GetSafeHwnd() != nullptr)
	{
		const CCellID cell = m_Grid.GetFocusCell();
		// Column insertion is switched off while the focused cell shows "-", as the remainder's
		// length does. On its other rows insertion stays enabled, and InsertSegment is what
		// refuses the split.
		m_Grid.EnableInsertCol(!cell.IsValid() || m_Grid.GetTextMatrix(cell.row, cell.col) != "-");
	}
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}
