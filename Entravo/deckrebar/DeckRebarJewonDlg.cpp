/*
 * Shows the reinforcement bars of a bridge deck in an editable grid, one tab per group of bars,
 * and writes edits back to the deck data. The selected tab's title decides which records are
 * loaded, checked and saved. SetDataInit fills the grid from the records; SetDataSave deletes the
 * tab's records and builds new ones from the grid rows, so a pointer to a record does not outlive
 * a save. Leaving a tab saves it before the next one loads. Add rates and the weight line follow
 * from the same deck data, and static helpers at the end read numbers out of descriptions and
 * marks.
 */
#include "Entravo/deckrebar/DeckRebarJewonDlg.h"

#include "Entravo/bridge/AddRateDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "common/text/Rounding.h"

#include <Davaro/Davaro.h>
#include <QzBaseConc/Rebar.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>

namespace rebar_jewon_dlg
{
const char kJewonCaption[] = "VelmoDeck 철근제원";
const char* const kJewonTitles[CDeckRebarJewonDlg::kCols] = {"잠금", "주철근", "구분", "기호", "Fy", "직경",
                                                         "A",    "B",      "C",    "D",    "E",  "R",
                                                         "X1",   "X2",     "이음", "이음수", "상세", "개수",
                                                         "할증", "a",      "b",    "c",    "d"};
constexpr int kJewonRowHeight = 20;
constexpr int kJewonColWidth = 45;
constexpr int kJewonColWidthLock = 40;
constexpr int kJewonColWidthMain = 50;
constexpr int kJewonColWidthDescription = 200;
constexpr int kJewonCentre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kJewonRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

const char kJewonLockQuestion[] = "철근제원 잠금시에는 철근데이터변경시 적용이 되지 않습니다.\n계속 하시겠습니까";
const char kJewonLockCaption[] = "철근제원잠금 입력";
const char kJewonMsgDia[] = "직경은 철근 종류 문자 뒤에 숫자로 입력하십시오. (예: D13)";
const char kJewonMsgNumber[] = "숫자를 입력하십시오.";
const char kJewonMsgNegative[] = "0 이상의 값을 입력하십시오.";
const char kJewonMsgEmptyMark[] = "철근 기호를 입력하십시오.";
// The %s takes one mark, the first one SetDataSave finds repeated.
const char kJewonFmtSameMark[] = "같은 기호의 철근이 여러 개 있습니다 : %s\n기호를 서로 다르게 입력하십시오.";

// The leading number of a text by the C library's rule; FALSE when the text
// does not start with one.
BOOL JewonLeadingNumber(const CString& szText, double& d)
{
	// Text after the number is ignored: "12mm" gives 12. The isfinite test turns away "inf", "nan"
	// and values too large for a double. d is written even when the result is FALSE, so callers
	// must look at the result first.
	const char* p = szText;
	char* pEnd = nullptr;
	d = std::strtod(p, &pEnd);
	return pEnd != p && std::isfinite(d);
}

// The diameter column holds the bar letter and the size ("D13", "H16"); a
// size typed without its letter ("13") is the size itself.
BOOL JewonReadDia(const CString& szText, double& dDia)
{
	if (szText.IsEmpty())
		return FALSE;
	// The empty test above must come first, as GetAt(0) needs a character. The cast is needed
	// because isdigit is undefined for negative values, and bytes of Korean text are negative
	// where char is signed.
	const bool bLetter = !std::isdigit(static_cast<unsigned char>(szText.GetAt(0)));
	if (bLetter && szText.GetLength() < 2)
		return FALSE;
	// Exactly one leading character is dropped, whatever non-digit it is: "D13" leaves "13" and
	// gives 13. Only whole sizes are read, so "D13.5" also gives 13. szRest must live as long as p
	// points into it.
	const CString szRest = bLetter ? szText.Mid(1) : szText;
	const char* p = szRest;
	char* pEnd = nullptr;
	const long n = std::strtol(p, &pEnd, 10);
	if (pEnd == p)
		return FALSE;
	dDia = static_cast<double>(n);
	return TRUE;
}

// A number text of the grid: "0" is shown as an empty cell.
CString JewonNumberText(const char* pszFormat, double d)
{
	// The test is on the formatted text, not on d, so a value that merely comes out as "0" is
	// blanked too. ReadRow turns a blank cell back into 0.
	const CString s = StepNumber(pszFormat, d);
	return s == "0" ? CString() : s;
}

void JewonPut(CGridCtrl& grid, int nRow, int nCol, const CString& szText, int nFormat)
{
	grid.SetTextMatrix(nRow, nCol, (LPCTSTR)szText, nFormat, FALSE);
}

CString JewonLongText(long n)
{
	CString s;
	// A negative count is shown like zero, as an empty cell, and is therefore 0 after the next
	// save.
	s.Format("%d", static_cast<int>(n > 0 ? n : 0));
	return s == "0" ? CString() : s;
}
// A delete gives its number back, so after "ADD1", "ADD2" and a delete of
// "ADD1" the next bar would be "ADD2" a second time, and every look-up by
// mark would take the older one.  The bar just added (the last record of
// the list that received it) takes the next number that no record holds.
template <typename TCounter, typename TList>
void JewonUniqueAddedMark(TCounter& nCounter, TList& added, std::initializer_list<const TList*> lists)
{
	// This relies on the new bar being the last entry of the list, so it must run straight after a
	// successful AddRebar and before anything reorders that list.
	CRebar* pAdded = added.GetSize() > 0 ? added.GetAt(added.GetSize() - 1) : nullptr;
	if (pAdded == nullptr)
		return;
	// Compares by pointer to leave out the new bar itself, which is already in one of the lists
	// and would otherwise always clash with its own mark.
	auto held = [&]() {
		for (const TList* pList : lists)
			for (INT_PTR i = 0; i < pList->GetSize(); ++i)
				if (const CRebar* pRB = pList->GetAt(i); pRB != nullptr && pRB != pAdded && pRB->m_sMark == pAdded->m_sMark)
					return true;
		return false;
	};
	while (held())
	{
		// In the case above the counter stands at 2 and "ADD2" is taken, so it moves to 3 and the
		// bar becomes "ADD3". The counter is a reference into the deck data, so the number reached
		// is kept for the next add. The loop ends because the lists hold finitely many marks.
		++nCounter;
		pAdded->m_sMark.Format("ADD%d", static_cast<int>(nCounter));
	}
}
}  // namespace rebar_jewon_dlg
using namespace rebar_jewon_dlg;

BEGIN_MESSAGE_MAP(CDeckRebarJewonDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CDeckRebarJewonDlg::IDC_BUTTON_ADD_REBAR, &CDeckRebarJewonDlg::OnButtonAddRebar)
ON_BN_CLICKED(CDeckRebarJewonDlg::IDC_BUTTON_DELETE_REBAR, &CDeckRebarJewonDlg::OnButtonDeleteRebar)
ON_BN_CLICKED(CDeckRebarJewonDlg::IDC_BUTTON_ADD_RATE, &CDeckRebarJewonDlg::OnButtonAddRate)
ON_CBN_SELCHANGE(CDeckRebarJewonDlg::IDC_COMBO_ADD_RATE_BASE, &CDeckRebarJewonDlg::OnSelchangeAddRateBase)
ON_WM_HSCROLL()
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckRebarJewonDlg::OnSelchangeTab)
ON_MESSAGE(WM_XT_TAB_SELCHANGING, &CDeckRebarJewonDlg::OnSelchangingTab)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CDeckRebarJewonDlg::OnCellChangedRow)
END_MESSAGE_MAP()

CDeckRebarJewonDlg::CDeckRebarJewonDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The dialog layout is built in code and registered under IDD here, before the window is
	// created. Each row gives id, window class, text, x, y, width, height and style. The grid ends
	// at 30 + 162 = 192, which leaves room for the controls starting at 197 within the height of
	// 214.
	AfxRegisterStepTemplate(IDD, kJewonCaption, 475, 214,
	                        {{IDC_STATIC_WEIGHT, "LTEXT", "총중량", 0, 2, 475, 10, 0},
	                         {IDC_TAB, "SysTabControl32", "", 0, 14, 475, 16, WS_TABSTOP},
	                         {IDC_GRID, "MFCGridCtrl", "", 0, 30, 475, 162, WS_TABSTOP},
	                         {IDC_BUTTON_ADD_REBAR, "PUSHBUTTON", "철근 추가(&D)", 0, 197, 60, 14, WS_TABSTOP},
	                         {IDC_BUTTON_DELETE_REBAR, "PUSHBUTTON", "철근 삭제(&E)", 63, 197, 60, 14, WS_TABSTOP},
	                         {IDC_BUTTON_ADD_RATE, "PUSHBUTTON", "할증율 설정(&T)", 126, 197, 66, 14, WS_TABSTOP},
	                         {IDC_STATIC_ADD_RATE_BASE, "LTEXT", "할증율적용기준", 198, 200, 56, 10, 0},
	                         {IDC_COMBO_ADD_RATE_BASE, "COMBOBOX", "", 256, 197, 60, 60,
	                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
	                         {IDC_SLIDER, "msctls_trackbar32", "", 322, 197, 100, 14, WS_TABSTOP},
	                         {IDC_STATIC_SCALE, "LTEXT", "scale", 426, 200, 48, 10, 0}});
}

void CDeckRebarJewonDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	// The control members have no window until this exchange has run; that is why several methods
	// test GetSafeHwnd before they touch the grid, tab or slider.
	DDX_Control(pDX, IDC_SLIDER, m_ctlSlider);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_Control(pDX, IDC_COMBO_ADD_RATE_BASE, m_comboAddRateBase);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CDeckRebarJewonDlg::PreTranslateMessage(MSG* pMsg)
{
	// Enter is rewritten to a movement key before the base class sees it, since a dialog normally
	// treats Enter as a press of its default button. From the last column it becomes Right,
	// elsewhere Tab. The focused control is not tested, so this also applies to Enter pressed
	// outside the grid.
	if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && m_Grid.GetSafeHwnd() != nullptr)
		pMsg->wParam = m_Grid.GetFocusCell().col == m_Grid.GetColumnCount() - 1 ? VK_RIGHT : VK_TAB;
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// ---- look-ups ----------------------------------------------------------------------------

CRimvoData* CDeckRebarJewonDlg::Deck() const { return CDeckStepCommon::GetDeckData(m_pStd); }

CRimvoDataTU* CDeckRebarJewonDlg::DeckTU() const { return CDeckStepCommon::GetDeckDataTU(m_pStd); }

CDararIzidurApp* CDeckRebarJewonDlg::Bridge() const { return CDeckStepCommon::GetBridge(m_pStd); }

BOOL CDeckRebarJewonDlg::IsTUBridge() const
{
	// Both the bridge type and the existence of the TU data are required, so after TRUE a caller
	// may use DeckTU() without its own null test, as SetDataDefault does.
	const CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr && pBridge->IsTUGir() && DeckTU() != nullptr;
}

CString CDeckRebarJewonDlg::GetCurTabTitle() const
{
	// Without a tab window or a selection the main tab is assumed, so the other methods get a
	// valid title at any time.
	const int n = m_ctlTab.GetSafeHwnd() != nullptr ? m_ctlTab.GetCurSel() : -1;
	return n >= 0 ? m_ctlTab.GetItemText(n).Left(255) : CString(kTabMain);
}

long CDeckRebarJewonDlg::GetCurTabKind() const
{
	// The kind comes from the title and not from the tab position, because two tabs are inserted
	// only for some bridges. Without kTabBogang the barrier tab sits at position 3 but is still
	// found at k = 4. The order of titles must therefore match the kKind constants.
	const CString szTab = GetCurTabTitle();
	const char* const titles[] = {kTabMain, kTabBeryuk, kTabEtc, kTabBogang, kTabGuard, kTabBindConc};
	for (long k = 0; k < 6; ++k)
		if (szTab == titles[k])
			return k;
	return kKindMain;
}

std::vector<CRebar*> CDeckRebarJewonDlg::GetRebarList() const
{
	// The order of this list is the order of the grid: entry i belongs to row i + 1. The records
	// stay owned by the deck data, and SetDataSave deletes them, so the list must be fetched again
	// after a save.
	std::vector<CRebar*> v;
	const long nKind = GetCurTabKind();
	if (nKind == kKindBindConc)
	{
		if (const CRimvoDataTU* pTU = DeckTU())
			for (INT_PTR i = 0; i < pTU->m_arrRebarJewonTU.GetSize(); ++i)
				v.push_back(pTU->m_arrRebarJewonTU.GetAt(i));
		return v;
	}
	const CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return v;
	// Barrier bars have a list of their own and are taken whole, while the remaining kinds share
	// m_arrRebarJewon and are picked out by m_nGroup.
	if (nKind == kKindGuard)
	{
		for (INT_PTR i = 0; i < pDeck->m_arrRebarJewonGuard.GetSize(); ++i)
			v.push_back(pDeck->m_arrRebarJewonGuard.GetAt(i));
		return v;
	}
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
		if (CRebar* pRB = pDeck->m_arrRebarJewon.GetAt(i); pRB != nullptr && pRB->m_nGroup == nKind)
			v.push_back(pRB);
	return v;
}

CRebar* CDeckRebarJewonDlg::FindRebarOfTab(const CString& szMark) const
{
	// With a repeated mark the first record wins, so the result need not be the record of the row
	// the mark was read from.
	for (CRebar* pRB : GetRebarList())
		if (pRB != nullptr && pRB->m_sMark == szMark)
			return pRB;
	return nullptr;
}

// ---- opening --------------------------------------------------------------------------------

void CDeckRebarJewonDlg::OnPreInitDialog()
{
	m_ctlTab.DeleteAllItems();
	int n = 0;
	m_ctlTab.InsertItem(n++, kTabMain);
	m_ctlTab.InsertItem(n++, kTabBeryuk);
	m_ctlTab.InsertItem(n++, kTabEtc);
	const CRimvoData* pDeck = Deck();
	// This tab needs a slab hunch together with a cross beam or an outer bracket; either condition
	// alone does not bring it up.
	if (pDeck != nullptr && (pDeck->IsBridgeHasCrossBeam() || pDeck->IsBridgeHasOutBracket()) &&
	    pDeck->IsBridgeHasSlabHunch())
		m_ctlTab.InsertItem(n++, kTabBogang);
	m_ctlTab.InsertItem(n++, kTabGuard);
	if (IsTUBridge())
		m_ctlTab.InsertItem(n++, kTabBindConc);
	m_ctlTab.SetCurSel(0);

	// The position in this combo is stored directly as m_AddRate.m_nType: 0 for the bar diameter,
	// 1 for the main bar. The order of the two strings must stay, and the template leaves out
	// CBS_SORT so that the combo keeps it.
	m_comboAddRateBase.ResetContent();
	m_comboAddRateBase.AddString("철근직경");
	m_comboAddRateBase.AddString("주철근");
	ShowSlider();
	m_ctlSlider.SetRange(0, kSliderMax, FALSE);
	// The scale is stored in slider steps and shown divided by 20: a value of 40 reads "1 / 2.00".
	// OnHScroll uses the same rule and must change with it.
	m_sScale.Format("1 / %.2f", m_dScaleBeryuk / 20.0);
	SetDlgItemText(IDC_STATIC_SCALE, m_sScale);

	XTAuxData().nTheme = 1;
	SetResize(IDC_STATIC_WEIGHT, SZ_TOP_LEFT, SZ_TOP_RIGHT);
	SetResize(IDC_TAB, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	// The bottom row of controls keeps its distance to the lower left corner, so extra height in
	// the window goes to the grid.
	for (UINT id : {IDC_BUTTON_ADD_REBAR, IDC_BUTTON_DELETE_REBAR, IDC_BUTTON_ADD_RATE, IDC_STATIC_ADD_RATE_BASE,
	                IDC_COMBO_ADD_RATE_BASE, IDC_SLIDER, IDC_STATIC_SCALE})
		SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
}

void CDeckRebarJewonDlg::ShowSlider()
{
	// The scale concerns one tab only, so the result depends on the current selection; this has to
	// be called again after each change of tab.
	const int nShow = GetCurTabTitle() == kTabBeryuk ? SW_SHOW : SW_HIDE;
	for (UINT id : {(UINT)IDC_SLIDER, (UINT)IDC_STATIC_SCALE})
		if (CWnd* p = GetDlgItem(id))
			p->ShowWindow(nShow);
}

// ---- grid -----------------------------------------------------------------------------------

void CDeckRebarJewonDlg::SetGridTitle()
{
	// Row 0 carries the titles, so n records need n + 1 rows and record i lands in row i + 1.
	const int n = static_cast<int>(GetRebarList().size());
	m_Grid.SetEditable(TRUE);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.EnableInsertCol(FALSE);
	m_Grid.SetColumnCount(kCols);
	m_Grid.SetRowCount(n + 1);
	m_Grid.SetFixedRowCount(1);
	// The grid keeps its fixed columns read-only; lock, main-bar flag and
	// description must stay editable, so columns 0 to 2 scroll with the rest.
	m_Grid.SetFixedColumnCount(0);
	m_Grid.SetRowHeightAll(kJewonRowHeight);
	// All widths are set anew on each call. This brings back columns that SetDataInit had
	// collapsed, which it then judges afresh from the new contents.
	m_Grid.SetColumnWidthAll(kJewonColWidth);
	m_Grid.SetColumnWidth(kColLock, kJewonColWidthLock);
	m_Grid.SetColumnWidth(kColMain, kJewonColWidthMain);
	m_Grid.SetColumnWidth(kColDescription, kJewonColWidthDescription);
	m_Grid.SetTextBkColor(kColorEvenRow);
	for (int c = 0; c < kCols; ++c)
		JewonPut(m_Grid, 0, c, kJewonTitles[c], kJewonCentre);
	for (int r = 1; r <= n; ++r)
	{
		m_Grid.SetCellType(r, kColLock, GVET_CHECK);
		m_Grid.SetCellType(r, kColMain, GVET_CHECK);
		// One detail dialog object serves the cells of all rows, so it must not be taken to hold
		// state belonging to a single row.
		m_Grid.SetUserComboDialog(r, kColDetail, &m_dlgRebarDetail);
	}
}

void CDeckRebarJewonDlg::SetGridRebar(CRebar* pRB, long nRow)
{
	// Row 0 is refused because it holds the titles. The row must already exist, so SetGridTitle
	// has to run before the first call.
	if (pRB == nullptr || nRow < 1 || nRow >= m_Grid.GetRowCount())
		return;
	const int r = static_cast<int>(nRow);
	m_Grid.SetCheck(r, kColLock, pRB->m_bLock != 0, -1, -1);
	m_Grid.SetCheck(r, kColMain, pRB->m_bMainRebar != 0, -1, -1);
	JewonPut(m_Grid, r, kColDescription, pRB->m_sDescription, kJewonCentre);
	JewonPut(m_Grid, r, kColMark, pRB->m_sMark, kJewonCentre);
	// SetDataSave reads the cells back as text, so the format chosen here also sets the precision
	// that survives a save: "%.0f" keeps whole numbers only.
	JewonPut(m_Grid, r, kColFy, JewonNumberText("%.0f", pRB->m_dFy), kJewonRight);
	JewonPut(m_Grid, r, kColDia, pRB->GetStringDia(), kJewonCentre);
	const double lengths[] = {pRB->m_dLengthA, pRB->m_dLengthB, pRB->m_dLengthC, pRB->m_dLengthD, pRB->m_dLengthE};
	for (int i = 0; i < 5; ++i)
		JewonPut(m_Grid, r, kColA + i, JewonNumberText("%.0f", lengths[i]), kJewonRight);
	JewonPut(m_Grid, r, kColR, JewonNumberText("%.0f", pRB->m_dRadius), kJewonCentre);
	// The offsets from kColR rely on the title order R, X1, X2, joint length. ReadRow uses the
	// same offsets, so moving a column means changing both methods.
	JewonPut(m_Grid, r, kColR + 1, JewonNumberText("%.0f", pRB->m_dX1), kJewonCentre);
	JewonPut(m_Grid, r, kColR + 2, JewonNumberText("%.0f", pRB->m_dX2), kJewonCentre);
	JewonPut(m_Grid, r, kColR + 3, JewonNumberText("%.0f", pRB->m_dLengthJoint), kJewonCentre);
	JewonPut(m_Grid, r, kColJoint, JewonLongText(pRB->m_nJoint), kJewonCentre);
	JewonPut(m_Grid, r, kColDetail, JewonLongText(pRB->m_nTypeRebar), kJewonCentre);
	CString szEa;
	if (GetCurTabKind() == kKindGuard)
	{
		// Barrier quantities are held as the real number m_dEa, the others as the whole number
		// m_nEa. With m_nOptionJewon at 1, a quantity such as 6.667 keeps three decimals;
		// otherwise it is shown without any.
		const CRimvoData* pDeck = Deck();
		const BOOL bPerMetre = pDeck != nullptr && pDeck->m_nOptionJewon == 1;
		szEa = JewonNumberText(bPerMetre ? "%0.3f" : "%0.0f", pRB->m_dEa > 0.0 ? pRB->m_dEa : 0.0);
	}
	else
		szEa = JewonLongText(pRB->m_nEa);
	JewonPut(m_Grid, r, kColEa, szEa, kJewonCentre);
	JewonPut(m_Grid, r, kColRate, JewonNumberText("%.2f", pRB->m_dRateAdd), kJewonCentre);
	const double subs[] = {pRB->m_dLengthMinA, pRB->m_dLengthMinB, pRB->m_dLengthMinC, pRB->m_dLengthMinD};
	for (int i = 0; i < 4; ++i)
		JewonPut(m_Grid, r, kColSubA + i, JewonNumberText("%.0f", subs[i]), kJewonRight);

	// Stripes start at the mark column: row 1 takes the odd colour, row 2 the even one. The lock,
	// main-bar and description cells are left as they are.
	for (int i = 1; i < m_Grid.GetRowCount(); ++i)
		for (int c = kColMark; c < m_Grid.GetColumnCount(); ++c)
			m_Grid.SetItemBkColour(i, c, (i % 2) == 1 ? kColorOddRow : kColorEvenRow);
	m_Grid.SetRedraw(TRUE, FALSE);
}

void CDeckRebarJewonDlg::ReadRow(long nRow, CRebar* pRB) const
{
	const int r = static_cast<int>(nRow);
	// Blank or unreadable cells count as 0, the counterpart of SetGridRebar showing zero as a
	// blank.
	auto number = [&](int c) {
		double d = 0.0;
		return JewonLeadingNumber(m_Grid.GetTextMatrix(r, c), d) ? d : 0.0;
	};
	pRB->m_bLock = m_Grid.IsCheck(r, kColLock) ? 1 : 0;
	pRB->m_bMainRebar = m_Grid.IsCheck(r, kColMain) ? 1 : 0;
	pRB->m_sDescription = m_Grid.GetTextMatrix(r, kColDescription);
	pRB->m_sMark = m_Grid.GetTextMatrix(r, kColMark);
	// Only a barrier bar takes its Fy from the grid; every other bar keeps
	// the strength its source gave it (SetDataSave).
	if (GetCurTabKind() == kKindGuard)
		pRB->m_dFy = number(kColFy);
	double dDia = 0.0;
	pRB->m_dDia = JewonReadDia(m_Grid.GetTextMatrix(r, kColDia), dDia) ? dDia : 0.0;
	pRB->m_dLengthA = number(kColA);
	pRB->m_dLengthB = number(kColA + 1);
	pRB->m_dLengthC = number(kColA + 2);
	pRB->m_dLengthD = number(kColA + 3);
	pRB->m_dLengthE = number(kColA + 4);
	pRB->m_dRadius = number(kColR);
	pRB->m_dX1 = number(kColR + 1);
	pRB->m_dX2 = number(kColR + 2);
	pRB->m_dLengthJoint = number(kColR + 3);
	// Counts are cut towards zero, not rounded: "2.9" becomes 2.
	pRB->m_nJoint = static_cast<long>(std::trunc(number(kColJoint)));
	pRB->m_nTypeRebar = static_cast<long>(std::trunc(number(kColDetail)));
	if (GetCurTabKind() == kKindGuard)
		pRB->m_dEa = number(kColEa);
	else
		pRB->m_nEa = static_cast<long>(std::trunc(number(kColEa)));
	pRB->m_dRateAdd = number(kColRate);
	pRB->m_dLengthMinA = number(kColSubA);
	pRB->m_dLengthMinB = number(kColSubA + 1);
	pRB->m_dLengthMinC = number(kColSubA + 2);
	pRB->m_dLengthMinD = number(kColSubA + 3);
	// GetRebarList selects deck bars by this group, so a record saved without it could turn up
	// under a different tab or under none.
	pRB->m_nGroup = GetCurTabKind();
}

CString CDeckRebarJewonDlg::CheckCellText(long nRow, long nCol) const
{
	const CString szText = m_Grid.GetTextMatrix(static_cast<int>(nRow), static_cast<int>(nCol));
	// An empty mark is refused because records are looked up by their mark.
	if (nCol == kColMark)
		return szText.IsEmpty() ? CString(kJewonMsgEmptyMark) : CString();
	if (nCol == kColDia)
	{
		double d = 0.0;
		// The diameter is tested before the general rule for blanks below, so an empty diameter is
		// refused while other empty number cells pass.
		return JewonReadDia(szText, d) ? CString() : CString(kJewonMsgDia);
	}
	// Columns before Fy hold ticks or free text and need no number. A blank in a number column is
	// accepted and is read as 0.
	if (nCol < kColFy || szText.IsEmpty())
		return CString();
	double d = 0.0;
	if (!JewonLeadingNumber(szText, d))
		return kJewonMsgNumber;
	// Counts, lengths and the add rate are sizes: a negative one would turn
	// the weights and quantities negative.
	return d < 0.0 ? CString(kJewonMsgNegative) : CString();
}

// ---- step operations ------------------------------------------------------------------------

void CDeckRebarJewonDlg::SetDataInit()
{
	if (m_Grid.GetSafeHwnd() == nullptr)
		return;
	// The rows and check cells must exist before the records are written into them, so this comes
	// first.
	SetGridTitle();
	const std::vector<CRebar*> list = GetRebarList();
	for (size_t j = 0; j < list.size(); ++j)
		SetGridRebar(list[j], static_cast<long>(j + 1));
	// A column from the diameter onward with no text in any row is collapsed to width 0. One
	// filled cell is enough to keep it, and a tab with no bars collapses them all.
	for (int c = kColDia; c < m_Grid.GetColumnCount(); ++c)
	{
		bool bEmpty = true;
		for (int r = 1; r < m_Grid.GetRowCount() && bEmpty; ++r)
			bEmpty = m_Grid.GetTextMatrix(r, c).IsEmpty();
		if (bEmpty)
			m_Grid.SetColumnWidth(c, 0);
	}
	SetTotalWeightText();
	if (const CRimvoData* pDeck = Deck())
		m_comboAddRateBase.SetCurSel(pDeck->m_AddRate.m_nType);
	m_ctlSlider.SetPos(static_cast<int>(m_dScaleBeryuk));
	ShowSlider();
}

void CDeckRebarJewonDlg::SetDataSave()
{
	// Saving replaces the tab's whole set of records with the grid rows, and records of the other
	// tabs are not rewritten. It returns before any deletion if the deck data, the grid or the
	// needed TU data is absent, so nothing is lost halfway.
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	const long nKind = GetCurTabKind();
	CRimvoDataTU* pTU = nKind == kKindBindConc ? DeckTU() : nullptr;
	if (nKind == kKindBindConc && pTU == nullptr)
		return;

	// Two rows with one mark are both kept, but every look-up takes the
	// first: say so, the person decides which to rename.
	std::set<std::string> marks;
	CString szSame;
	// insert reports false in second when the mark is already in the set. Only the first repeated
	// mark is kept for the message.
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
		if (!marks.insert((LPCTSTR)m_Grid.GetTextMatrix(r, kColMark)).second && szSame.IsEmpty())
			szSame = m_Grid.GetTextMatrix(r, kColMark);

	// The grid's rows are the tab's records in order.  A bar that is not a
	// barrier bar keeps the Fy it was made with: the deck's for the deck
	// bars, the other-bars step's own for spacers, shear and drain-hole
	// bars; a typed Fy is not kept, and a row with no record before gets
	// the deck's.
	std::vector<double> fyOfRow;
	// The strengths must be collected now, because the records holding them are deleted in the
	// next step.
	for (const CRebar* pRB : GetRebarList())
		fyOfRow.push_back(pRB != nullptr ? pRB->m_dFy : 100.0 * pDeck->m_dFy);

	if (nKind == kKindGuard)
	{
		for (INT_PTR i = 0; i < pDeck->m_arrRebarJewonGuard.GetSize(); ++i)
			delete pDeck->m_arrRebarJewonGuard.GetAt(i);
		pDeck->m_arrRebarJewonGuard.RemoveAll();
	}
	else if (nKind == kKindBindConc)
	{
		for (INT_PTR i = 0; i < pTU->m_arrRebarJewonTU.GetSize(); ++i)
			delete pTU->m_arrRebarJewonTU.GetAt(i);
		pTU->m_arrRebarJewonTU.RemoveAll();
	}
	else
		for (INT_PTR i = pDeck->m_arrRebarJewon.GetSize() - 1; i >= 0; --i)
			if (CRebar* pRB = pDeck->m_arrRebarJewon.GetAt(i); pRB != nullptr && pRB->m_nGroup == nKind)
			{
				// The loop runs downward so that RemoveAt does not shift a record that is still to
				// be visited. Other groups stay in the list and the saved group is added at its
				// end: groups 0, 1, 0 become 1, 0, 0 after saving group 0.
				pDeck->m_arrRebarJewon.RemoveAt(i);
				delete pRB;
			}

	CDararIzidurApp* pBridge = Bridge();
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
	{
		// The list the new record is added to takes ownership, and a later save deletes it from
		// there. Whatever ReadRow does not set keeps the value the constructor gave it.
		CRebar* pRB = new CRebar;
		ReadRow(r, pRB);
		if (nKind == kKindGuard)
		{
			// A description with "방호벽1" gives k = 0, the first barrier. If that barrier and its
			// rebar data exist, their Fy replaces the one read from the grid; otherwise the typed
			// value stays.
			const long k = GetGuardFenceFromDescription(pRB->m_sDescription);
			if (pBridge != nullptr && k >= 0 && k < pBridge->GetGuardFencesu())
				if (CCentSeparation* pGuard = pBridge->GetGuardFence(k); pGuard != nullptr && pGuard->GetRebar() != nullptr)
					pRB->m_dFy = pGuard->GetRebar()->GetFy();
			pDeck->m_arrRebarJewonGuard.Add(pRB);
			continue;
		}
		// Row r takes entry r - 1, which is right only while rows and former records agree in
		// order. OnButtonDeleteRebar therefore removes both the record and its row before it
		// saves.
		pRB->m_dFy = r - 1 < static_cast<int>(fyOfRow.size()) ? fyOfRow[r - 1] : 100.0 * pDeck->m_dFy;
		if (nKind == kKindBindConc)
			pTU->m_arrRebarJewonTU.Add(pRB);
		else
			pDeck->m_arrRebarJewon.Add(pRB);
	}
	// The warning comes last, when every row is already stored; it informs and does not stop or
	// undo the save.
	if (!szSame.IsEmpty())
	{
		CString szMsg;
		szMsg.Format(kJewonFmtSameMark, (LPCTSTR)szSame);
		AfxMessageBox(szMsg, MB_OK | MB_ICONWARNING);
	}
}

void CDeckRebarJewonDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The scale and the rate table are reset only while the step is unused, so values set by the
	// user survive a later call. The bars themselves are made again either way.
	if (!IsUsedFlag())
	{
		m_dScaleBeryuk = kScaleBeryukDefault;
		// The rate table keeps the rates of both bases; both get their
		// defaults, then the diameter basis is chosen.
		pDeck->m_AddRate.m_nType = 1;
		pDeck->m_AddRate.SetDataDefault();
		pDeck->m_AddRate.m_nType = 0;
		pDeck->m_AddRate.SetDataDefault();
	}
	pDeck->MakeRebarJewon();
	// Only the data is rebuilt here; the grid keeps its old rows until SetDataInit runs.
	if (IsTUBridge())
		DeckTU()->MakeRebarJewonTU();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// ---- edits ----------------------------------------------------------------------------------

void CDeckRebarJewonDlg::OnCellChangedData(NMHDR* pNotify, LRESULT*)
{
	// The cast works because a grid notification starts with its NMHDR. Row 0 is left out, as it
	// holds titles and no record.
	const NM_GRIDVIEW* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotify);
	if (pGV == nullptr || pGV->iRow < 1 || pGV->iRow >= m_Grid.GetRowCount())
		return;
	const int nRow = pGV->iRow;
	const int nCol = pGV->iColumn;
	// A lock keeps the record out of every later regeneration: the person
	// confirms it when the box is ticked on.
	if (nCol == kColLock && m_Grid.IsCheck(nRow, kColLock) &&
	    AfxMessageBoxCaption(kJewonLockQuestion, kJewonLockCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
	{
		// Returning here skips the save, so the record stays unlocked just as the box shows.
		m_Grid.SetCheck(nRow, kColLock, FALSE, -1, -1);
		return;
	}
	// The check comes before any record is touched, so a refused text reaches neither the record
	// nor the save.
	const CString szRefuse = CheckCellText(nRow, nCol);
	if (!szRefuse.IsEmpty())
	{
		AfxMessageBox(szRefuse, MB_OK | MB_ICONWARNING);
		SetDataInit();  // the cell shows the record's value again
		return;
	}
	// The look-up uses the mark as it now stands in the row. After an edit of the mark itself
	// there may be no match; the change still reaches the data, since SetDataSave builds the
	// records from the rows.
	if (CRebar* pRB = FindRebarOfTab(m_Grid.GetTextMatrix(nRow, kColMark)))
	{
		ReadRow(nRow, pRB);
		// Ticking the main-bar flag can change the add rate, so it is looked up again and written
		// to the grid below. Without that, the following SetDataSave would read the former rate
		// back from the cell.
		if (nCol == kColMain)
			if (const CRimvoData* pDeck = Deck())
				pRB->m_dRateAdd = pDeck->m_AddRate.GetOneAddRate(pRB->m_dDia, pRB->m_bMainRebar);
		SetGridRebar(pRB, nRow);
	}
	// This deletes and recreates the tab's records, so pRB from the block above is no longer valid
	// from here on.
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CDeckRebarJewonDlg::OnButtonAddRebar()
{
	// TU bars have their own counter and list, so their marks need to differ only among
	// themselves. Deck and barrier bars share one counter, and a new mark is compared with both
	// lists, whichever of them received the bar.
	const long nKind = GetCurTabKind();
	if (nKind == kKindBindConc)
	{
		if (CRimvoDataTU* pTU = DeckTU(); pTU != nullptr && pTU->AddRebar())
			JewonUniqueAddedMark(pTU->m_nQtyAddRebar, pTU->m_arrRebarJewonTU, {&pTU->m_arrRebarJewonTU});
	}
	else if (CRimvoData* pDeck = Deck(); pDeck != nullptr && pDeck->AddRebar(static_cast<int>(nKind)))
		JewonUniqueAddedMark(pDeck->m_nCountAddRebar,
		                     nKind == kKindGuard ? pDeck->m_arrRebarJewonGuard : pDeck->m_arrRebarJewon,
		                     {&pDeck->m_arrRebarJewon, &pDeck->m_arrRebarJewonGuard});
	// The grid is reloaded whether or not a bar was added, so it shows what the data holds.
	SetDataInit();
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDeckRebarJewonDlg::OnButtonDeleteRebar()
{
	// The title row, or no focused row at all, means there is nothing to delete.
	const int r = m_Grid.GetFocusCell().row;
	if (r < 1 || r >= m_Grid.GetRowCount())
		return;
	const CString szMark = m_Grid.GetTextMatrix(r, kColMark);
	BOOL bDeleted = FALSE;
	if (GetCurTabKind() == kKindBindConc)
	{
		if (CRimvoDataTU* pTU = DeckTU())
			bDeleted = pTU->DeleteRebar(szMark);
	}
	else if (CRimvoData* pDeck = Deck())
	{
		// The row is a record of this tab.  The deck data deletes the first
		// record of the mark in the deck list, then the barrier list; when a
		// record of another tab holds the same mark (a barrier mark with no
		// letter, "1-1", is also a main bar's), the tab's own record goes
		// instead, and the other tab keeps its bar.
		if (CRebar* pTab = FindRebarOfTab(szMark))
		{
			CRebar* pFirst = nullptr;
			// The scan follows the order in which the deletion by mark searches, deck list first,
			// so pFirst is the record DeleteRebar would remove. The null test in the inner loop
			// also stops the second list from replacing a hit in the first.
			for (const auto* pList : {&pDeck->m_arrRebarJewon, &pDeck->m_arrRebarJewonGuard})
				for (INT_PTR i = 0; i < pList->GetSize() && pFirst == nullptr; ++i)
					if (CRebar* pRB = pList->GetAt(i); pRB != nullptr && pRB->m_sMark == szMark)
						pFirst = pRB;
			if (pFirst == pTab)
				bDeleted = pDeck->DeleteRebar(szMark);
			else
			{
				// The record is found by its address here, since its mark would lead to the other
				// tab's bar.
				auto& list = GetCurTabKind() == kKindGuard ? pDeck->m_arrRebarJewonGuard : pDeck->m_arrRebarJewon;
				for (INT_PTR i = 0; i < list.GetSize() && !bDeleted; ++i)
					if (list.GetAt(i) == pTab)
					{
						list.RemoveAt(i);
						delete pTab;
						bDeleted = TRUE;
					}
			}
		}
	}
	if (bDeleted)
	{
		// The row goes only if its record went, which keeps rows and records in step for the save
		// that follows.
		m_Grid.DeleteRow(r);
		m_Grid.SetRedraw(TRUE, TRUE);
	}
	SetDataSave();
}

void CDeckRebarJewonDlg::RecalcAddRates()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The rates of all groups in the deck list are renewed, not just those of the tab on view.
	// Barrier and TU bars are in other lists and keep their rates.
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
		if (CRebar* pRB = pDeck->m_arrRebarJewon.GetAt(i))
			pRB->m_dRateAdd = pDeck->m_AddRate.GetOneAddRate(pRB->m_dDia, pRB->m_bMainRebar);
}

void CDeckRebarJewonDlg::OnButtonAddRate()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The rates are edited in a copy, so any answer other than IDOK leaves the deck data as it
	// was.
	CAddRate rate = pDeck->m_AddRate;
	int nAnswer = IDCANCEL;
	// A popup function, when set, supplies the answer in place of the modal dialog.
	if (m_fnAddRatePopup != nullptr)
		nAnswer = m_fnAddRatePopup(rate, m_pAddRatePopupContext);
	else
	{
		CAddRateDlg dlg(this);
		dlg.SetAddRate(rate);
		nAnswer = static_cast<int>(dlg.DoModal());
		rate = dlg.GetAddRate();
	}
	if (nAnswer != IDOK)
		return;
	// The new table has to be in place before the rates are recalculated from it, and the grid is
	// reloaded last. A grid left with old rates would write them back at the next save.
	pDeck->m_AddRate = rate;
	RecalcAddRates();
	SetDataInit();
}

void CDeckRebarJewonDlg::OnSelchangeAddRateBase()
{
	CRimvoData* pDeck = Deck();
	// GetCurSel gives -1 when nothing is selected, which must not be stored as a basis.
	const int n = m_comboAddRateBase.GetCurSel();
	if (pDeck == nullptr || n < 0)
		return;
	pDeck->m_AddRate.m_nType = n;
	RecalcAddRates();
	SetDataInit();
}

void CDeckRebarJewonDlg::SetTotalWeightText()
{
	const long nKind = GetCurTabKind();
	double W = 0.0, A = 0.0;
	if (nKind == kKindBindConc)
	{
		if (const CRimvoDataTU* pTU = DeckTU())
		{
			// Weight is divided by 1000 to give tonf and area by 1,000,000 to give m², each
			// rounded to three places: 12345.6 becomes 12.346.
			W = Round(pTU->GetRebarWeightTotal() / 1000.0, 3);
			A = Round(pTU->GetAreaSlab() / 1000000.0, 3);
		}
	}
	else if (const CRimvoData* pDeck = Deck())
	{
		const BOOL bGuard = nKind == kKindGuard;
		// Barrier bars counted per metre weigh over the slab length, as the
		// quantity book counts them; otherwise the "total" would be the
		// weight of one metre.
		const double dFactor = bGuard ? pDeck->GetGuardRebarWeightFactor() : 1.0;
		W = Round(pDeck->GetRebarWeightTotal(!bGuard, bGuard) * dFactor / 1000.0, 3);
		A = Round(pDeck->GetAreaSlab() / 1000000.0, 3);
	}
	// A slab without area has no weight per area: "-" instead of a division
	// by zero.
	CString szPerArea = "-";
	// The test and the quotient use the rounded values, so an area that rounds to 0.000 also shows
	// "-". With W = 12.346 and A = 250 the text reads 0.049.
	if (A > 0.0)
		szPerArea.Format("%0.3f", W / A);
	const char* pszWhich = nKind == kKindGuard ? "(방호벽만)" : "(방호벽제외)";
	m_sTotalWeight.Format("총중량 : %0.3f tonf, 면적당중량 : %s tonf/m²%s", W, (LPCTSTR)szPerArea, pszWhich);
	SetDlgItemText(IDC_STATIC_WEIGHT, m_sTotalWeight);
}

void CDeckRebarJewonDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
	// The position is asked from the slider itself because nPos carries it only for thumb
	// messages, not for arrow keys or clicks on the track. A position of 50 gives "1 / 2.50".
	m_dScaleBeryuk = m_ctlSlider.GetSafeHwnd() != nullptr ? m_ctlSlider.GetPos() : m_dScaleBeryuk;
	m_sScale.Format("1 / %.2f", m_dScaleBeryuk / 20.0);
	SetDlgItemText(IDC_STATIC_SCALE, m_sScale);
	DrawInputDavaroView(TRUE);
	CGeneralBaseDlg::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CDeckRebarJewonDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	// There may be no drawing view, and the title row has no bar to point at; in both cases only
	// the base class handling takes place.
	if (pDom != nullptr && nRow >= 1 && nRow < m_Grid.GetRowCount())
		pDom->STMakeCursor(m_Grid.GetTextMatrix(static_cast<int>(nRow), kColDescription));
}

void CDeckRebarJewonDlg::OnCellChangedRow(NMHDR*, LRESULT*) { DrawInputDavaroView(TRUE); }

LRESULT CDeckRebarJewonDlg::OnSelchangingTab(WPARAM, LPARAM lParam)
{
	// The save must happen while the old tab is still selected, because SetDataSave takes the kind
	// of bar from the current selection. Run later, it would store these rows under the new tab's
	// kind.
	SetDataSave();
	return lParam;
}

LRESULT CDeckRebarJewonDlg::OnSelchangeTab(WPARAM, LPARAM lParam)
{
	// The old tab's cells are cleared first; SetDataInit then builds rows for the new selection,
	// whose number of bars may differ.
	m_Grid.DeleteAllItems();
	SetDataInit();
	ShowSlider();
	DrawInputDavaroView(TRUE);
	return lParam;
}

// ---- text rules -------------------------------------------------------------------------------

long CDeckRebarJewonDlg::GetCycleFromDescription(const CString& szDesc)
{
	// The cycle from 1 stands right before "Cycle", after a "-" ("단부하면1-2Cycle")
	// or straight after the text ("배력단부상면L2Cycle").
	const int nCycle = szDesc.Find("Cycle");
	if (nCycle < 0)
		return 0;
	// The digits are collected backwards from "Cycle" and stop at the first other character.
	// "단부하면1-2Cycle" yields "2" and the result 1, since the result counts from 0. A text without
	// "Cycle" or without a digit before it gives 0, the same as cycle 1.
	int nStart = nCycle;
	while (nStart > 0 && std::isdigit(static_cast<unsigned char>(szDesc.GetAt(nStart - 1))))
		--nStart;
	if (nStart == nCycle)
		return 0;
	return std::atol(szDesc.Mid(nStart, nCycle - nStart)) - 1;
}

long CDeckRebarJewonDlg::GetSectionFromDescription(const CString& szDesc)
{
	// The position in this table is the result, and the first word found wins, so the order
	// matters: "배력단부상면L2Cycle" contains "단부" and gives 0.
	const char* const words[] = {"단부", "일반부", "시점사보강", "종점사보강"};
	for (long i = 0; i < 4; ++i)
		if (szDesc.Find(words[i]) >= 0)
			return i;
	// The result -1 is given only if none of the four words occurs. Any other description falls
	// back to 0, so 0 does not prove that "단부" was found.
	return szDesc.Find("사각주철근") >= 0 ? -1 : 0;
}

long CDeckRebarJewonDlg::GetSideFromDescription(const CString& szDesc)
{
	// L is tested first and wins if both letters occur; 0 means that neither does. "배력단부상면L2Cycle"
	// gives 1.
	if (szDesc.Find('L') >= 0)
		return 1;
	return szDesc.Find('R') >= 0 ? 2 : 0;
}

long CDeckRebarJewonDlg::GetGuardFenceFromDescription(const CString& szDesc)
{
	const char kWord[] = "방호벽";
	const int n = szDesc.Find(kWord);
	if (n < 0)
		return -1;
	// sizeof counts the bytes of the word plus its terminator, hence the - 1; the rest starts
	// directly behind the word.
	const CString szRest = szDesc.Mid(n + static_cast<int>(sizeof(kWord)) - 1);
	// A digit must follow at once. Here -1 stands for no barrier number, because 0 is already the
	// first barrier; SetDataSave tests for this.
	if (szRest.IsEmpty() || !std::isdigit(static_cast<unsigned char>(szRest[0])))
		return -1;
	return std::atol(szRest) - 1;
}

long CDeckRebarJewonDlg::GetGirderFromMark(const CString& szMark)
{
	// Takes what follows the last "-". Without a "-" ReverseFind gives -1, so Mid starts at 0 and
	// the whole mark is read.
	const CString szRest = szMark.Mid(szMark.ReverseFind('-') + 1);
	double d = 0.0;
	if (!JewonLeadingNumber(szRest, d))
		return 0;
	// The number in the mark counts from 1 and the result from 0: "1-3" gives 2. A number below 1
	// is held at 0, the same result as for a mark with no number there.
	const long g = static_cast<long>(std::trunc(d - 1.0));
	return g > 0 ? g : 0;
}
