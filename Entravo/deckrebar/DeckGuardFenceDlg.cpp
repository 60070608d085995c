/*
 * Lets the user edit the reinforcement of one guard barrier at a time, over three tabs for the
 * main, distribution and shear bars. m_nGuardFence and m_nTab decide what every list, grid and
 * edit refers to, and RunForTab sends each fill, title, init and save to the routine of the
 * current tab. The barrier's CGuardFenceRebar is the one store: accepted input is written to it,
 * and SetDataInit rebuilds the controls from it. The three unnamed lists change meaning with the
 * tab, so they must be refilled by SetDataInitCombo before SetDataInit selects entries in them.
 */
#include "Entravo/deckrebar/DeckGuardFenceDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cstdlib>
#include <initializer_list>

namespace
{
constexpr UINT kGuardTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr COLORREF kGuardCellColor = RGB(225, 250, 250);
// The bar sizes the diameter lists offer, in this order.
constexpr int kGuardBarDias[] = {13, 16, 19, 22, 25, 29, 32, 35};
// The highest segment count the lists offer; the record's lists of count and spacing pairs are
// sized from the chosen entry.
constexpr int kGuardMaxParts = 10;
// XvGrid's drop-down list cell.
constexpr int kGuardListCell = 1;
constexpr int kGuardShearColWidth = 100;
const char* const kGuardNegativeMsg = "0 이상의 숫자를 입력하세요.";
const char* const kGuardShearKindMsg = "전단철근 종류는 1, 2, 3 중 하나입니다.";

// A whole text read as a number (blanks around it allowed); FALSE for an
// empty text, a text with no number or rubbish after it.
BOOL ReadGuardNumber(const CString& szText, double& d)
{
	// strtod skips leading blanks itself but stops at trailing ones, hence the loop further down.
	// "12 " gives 12, while "12mm" stops at the m and is refused.
	const char* p = (LPCTSTR)szText;
	char* pEnd = nullptr;
	const double v = std::strtod(p, &pEnd);
	if (pEnd == p)
		return FALSE;
	while (*pEnd == ' ' || *pEnd == '\t')
		++pEnd;
	if (*pEnd != '\0')
		return FALSE;
	// d is written only on success, so a caller's value survives a refused text.
	d = v;
	return TRUE;
}

// The size of a bar name read from its last two characters ("D16", "H16"
// and "16" all give 16); 0 when they hold no number.
int ReadGuardDiaTail(const CString& szName)
{
	// Every size in kGuardBarDias has two digits, so the tail holds the whole size. A text of two
	// characters or fewer is taken as it is, because n - 2 would be negative for an empty or
	// one-character text.
	const int n = szName.GetLength();
	const CString szTail = n > 2 ? szName.Mid(n - 2) : szName;
	return std::atoi((LPCTSTR)szTail);
}
}  // namespace

// Both grids report changed data to the same handler, which tells them apart by idFrom, while a
// change of the selected cell has one handler per grid. The three edits act when their entry is
// finished, not on each keystroke.
BEGIN_MESSAGE_MAP(CDeckGuardFenceDlg, CGeneralBaseDlg)
ON_CBN_SELCHANGE(CDeckGuardFenceDlg::IDC_COMBO_FIRST, &CDeckGuardFenceDlg::OnSelchangeCombo1)
ON_CBN_SELCHANGE(CDeckGuardFenceDlg::IDC_COMBO_SECOND, &CDeckGuardFenceDlg::OnSelchangeCombo2)
ON_CBN_SELCHANGE(CDeckGuardFenceDlg::IDC_COMBO_THIRD, &CDeckGuardFenceDlg::OnSelchangeCombo3)
ON_CBN_SELCHANGE(CDeckGuardFenceDlg::IDC_COMBO_GUARDWALL, &CDeckGuardFenceDlg::OnSelchangeComboGuardwall)
ON_BN_CLICKED(CDeckGuardFenceDlg::IDC_BUTTON_BARPLACE_TYPE, &CDeckGuardFenceDlg::OnButtonBarplaceType)
ON_BN_CLICKED(CDeckGuardFenceDlg::IDC_CHECK_PLUS_TO_SLAB, &CDeckGuardFenceDlg::OnCheckPlusToSlabRebar)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckGuardFenceDlg::OnSelchangeTabRebar)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDeckGuardFenceDlg::IDC_GRID_UPPER, &CDeckGuardFenceDlg::OnCellChangedData)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDeckGuardFenceDlg::IDC_GRID_LOWER, &CDeckGuardFenceDlg::OnCellChangedData)
ON_NOTIFY(LVN_ITEMCHANGED, CDeckGuardFenceDlg::IDC_GRID_UPPER, &CDeckGuardFenceDlg::OnCellChangedFirstGrid)
ON_NOTIFY(LVN_ITEMCHANGED, CDeckGuardFenceDlg::IDC_GRID_LOWER, &CDeckGuardFenceDlg::OnCellChangedSecondGrid)
ON_FLATEDIT_ENTERED(CDeckGuardFenceDlg::IDC_EDIT_COVER, &CDeckGuardFenceDlg::OnKillfocusEditCover)
ON_FLATEDIT_ENTERED(CDeckGuardFenceDlg::IDC_EDIT_FY, &CDeckGuardFenceDlg::OnKillfocusEditFy)
ON_FLATEDIT_ENTERED(CDeckGuardFenceDlg::IDC_EDIT_FCK, &CDeckGuardFenceDlg::OnKillfocusEditFck)
END_MESSAGE_MAP()

CDeckGuardFenceDlg::CDeckGuardFenceDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	const DWORD tab = WS_TABSTOP;
	// CBS_SORT is left out on purpose of the indexes: entries stay in the order they were added,
	// so a selection can be used directly as an index into m_arrCTC and m_arrDia.
	const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | tab;
	// The barrier's lists, cover and strengths in a column at the left; the
	// tabs with their two grids at the right.
	std::vector<CDlgItemTemplate> items = {
	    {IDC_GROUP_LEFT, "GROUPBOX", "", 0, 0, 150, 179, 0},
	    {IDC_COMBO_GUARDWALL, "COMBOBOX", "", 6, 9, 76, 100, list},
	    {IDC_BUTTON_BARPLACE_TYPE, "PUSHBUTTON", "배근형식", 88, 8, 56, 14, tab},
	    {IDC_STATIC_FIRST, "LTEXT", "FIRST", 6, 32, 60, 10, 0},
	    {IDC_COMBO_FIRST, "COMBOBOX", "", 70, 30, 74, 120, list},
	    {IDC_STATIC_SECOND, "LTEXT", "SECOND", 6, 48, 60, 10, 0},
	    {IDC_COMBO_SECOND, "COMBOBOX", "", 70, 46, 74, 120, list},
	    {IDC_STATIC_THIRD, "LTEXT", "THIRD", 6, 64, 60, 10, 0},
	    {IDC_COMBO_THIRD, "COMBOBOX", "", 70, 62, 74, 120, list},
	    {13318, "LTEXT", "* 피복두께", 6, 88, 60, 10, 0},
	    {IDC_EDIT_COVER, "EDITTEXT", "", 70, 86, 46, 12, tab},
	    {13181, "LTEXT", "㎜", 120, 88, 26, 10, 0},
	    {13293, "LTEXT", "Fck =", 6, 104, 60, 10, 0},
	    {IDC_EDIT_FCK, "EDITTEXT", "", 70, 102, 46, 12, tab},
	    {IDC_UNIT_FCK, "LTEXT", "kgf/㎠", 120, 104, 26, 10, 0},
	    {13286, "LTEXT", "Fy =", 6, 120, 60, 10, 0},
	    {IDC_EDIT_FY, "EDITTEXT", "", 70, 118, 46, 12, tab},
	    {IDC_UNIT_FY, "LTEXT", "kgf/㎠", 120, 120, 26, 10, 0},
	    {IDC_CHECK_PLUS_TO_SLAB, "AUTOCHECKBOX", "방호벽 바닥판과 일체화 (철도교)", 6, 160, 140, 10, tab},
	    {IDC_TAB_REBAR, "SysTabControl32", "", 156, 0, 319, 14, tab},
	    {IDC_GRID_UPPER, "MFCGridCtrl", "", 156, 18, 319, 78, tab},
	    {IDC_GRID_LOWER, "MFCGridCtrl", "", 156, 100, 319, 79, tab}};
	// Registering in the constructor puts the template in place before the dialog window is
	// created from IDD. The captions FIRST, SECOND and THIRD are placeholders that
	// ChangeViewControl replaces or hides.
	AfxRegisterStepTemplate(IDD, kCaption, 475, 179, items, true, true);
}

// The control members have no window until this has run, which is why the fill routines test
// GetSafeHwnd before touching them.
void CDeckGuardFenceDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB_REBAR, m_ctlTab);
	DDX_Control(pDX, IDC_COMBO_GUARDWALL, m_comboGuard);
	DDX_Control(pDX, IDC_COMBO_THIRD, m_comboThird);
	DDX_Control(pDX, IDC_COMBO_SECOND, m_comboSecond);
	DDX_Control(pDX, IDC_COMBO_FIRST, m_comboFirst);
	// The cover and strength edits.
	CDeckStepCommon::BindControls(pDX, {{IDC_EDIT_COVER, &m_editCover}, {IDC_EDIT_FY, &m_editFy}, {IDC_EDIT_FCK, &m_editFck}});
	DDX_Check(pDX, IDC_CHECK_PLUS_TO_SLAB, m_bPlusToSlab);
	DDX_GridControl(pDX, IDC_GRID_UPPER, m_Grid);
	DDX_GridControl(pDX, IDC_GRID_LOWER, m_Grid2);
	DDX_Control(pDX, IDC_BUTTON_BARPLACE_TYPE, m_btnType);
}

// ---- look-ups ------------------------------------------------------------------------------------

CRimvoData* CDeckGuardFenceDlg::Deck() const { return CDeckStepCommon::GetDeckData(m_pStd); }

// The step depends only on the shared deck module switch, not on whether a barrier exists; the
// other methods cope with having none.
BOOL CDeckGuardFenceDlg::IsValid() { return CGeneralBaseStd::m_bInclude_Module_Deck; }

// Without a bridge the count is 0, so the index tests in GetRebar and GetCurGuard refuse every
// number.
long CDeckGuardFenceDlg::GetGuardCount() const
{
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	return pBridge != nullptr ? pBridge->GetGuardFencesu() : 0;
}

CGuardFenceRebar* CDeckGuardFenceDlg::GetRebar(long n) const
{
	// This test also guards the next line: a count above 0 means a bridge was found, so m_pStd and
	// its bridge are used only after it has passed.
	if (n < 0 || n >= GetGuardCount())
		return nullptr;
	CCentSeparation* pGuard = m_pStd->GetBridge()->GetGuardFence(n);
	return pGuard != nullptr ? pGuard->GetRebar() : nullptr;
}

CCentSeparation* CDeckGuardFenceDlg::GetCurGuard() const
{
	if (m_nGuardFence < 0 || m_nGuardFence >= GetGuardCount())
		return nullptr;
	return m_pStd->GetBridge()->GetGuardFence(m_nGuardFence);
}

// Null with no barrier, with an index out of range or with a barrier that has no record. The main,
// distribution and shear routines run through RunForTab use the result unchecked, so their callers
// test it first.
CGuardFenceRebar* CDeckGuardFenceDlg::GetCurRebar() const { return GetRebar(m_nGuardFence); }

// Gives the section at which both the default outline and the preview take the barrier's shape, so
// the two agree. Null without a bridge or girder.
CPlateBasicIndex* CDeckGuardFenceDlg::GetSectionBx() const
{
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	return finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
}

CComboBox& CDeckGuardFenceDlg::GetCombo(UINT nID)
{
	switch (nID)
	{
	case IDC_COMBO_FIRST:
		return m_comboFirst;
	case IDC_COMBO_SECOND:
		return m_comboSecond;
	case IDC_COMBO_THIRD:
		return m_comboThird;
	// Any id other than the three above, not just IDC_COMBO_GUARDWALL, ends at the barrier list.
	default:
		return m_comboGuard;
	}
}

// ---- preparing the dialog --------------------------------------------------------------------------

void CDeckGuardFenceDlg::OnPreInitDialog()
{
	// The order matters: the diameter names, segment numbers and spacings must exist before
	// SetDataInitCombo copies them into the lists, and the barrier list brings m_nGuardFence into
	// range before ChangeViewControl reads its record.
	SetDataInitTab();
	SetDataInitRebarDia();
	SetDataInitRebarPart();
	SetDataInitRebarCTC();
	SetDataInitComboGuardFence();
	SetDataInitCombo();
	ChangeViewControl();
	XTAuxData().nTheme = 1;
	SetResize(IDC_GROUP_LEFT, 0, 0, 0, 1);
	SetResize(IDC_CHECK_PLUS_TO_SLAB, 0, 1, 0, 1);
	SetResize(IDC_TAB_REBAR, 0, 0, 1, 0);
	// The grids share added height equally: the upper one's bottom edge and the lower one's top
	// edge both move by half of it, and the lower one's bottom edge by all of it.
	SetResize(IDC_GRID_UPPER, 0, 0, 1, 0.5f);
	SetResize(IDC_GRID_LOWER, 0, 0.5f, 1, 1);
}

void CDeckGuardFenceDlg::SetDataInitTab()
{
	if (m_ctlTab.GetSafeHwnd() == nullptr)
		return;
	m_ctlTab.DeleteAllItems();
	m_ctlTab.InsertItem(kTabMain, "주철근");
	m_ctlTab.InsertItem(kTabDist, "배력철근");
	m_ctlTab.InsertItem(kTabShear, "전단철근");
	// The stored tab is selected again, so refilling the tab control does not move the user to
	// another tab.
	m_ctlTab.SetCurSel(m_nTab);
}

// Builds names such as D13 to D35 from the letter of the current barrier's bar type, or "D"
// without a barrier. Run it again whenever the barrier, its Fy or its defaults change, and before
// the lists are refilled, since they copy these names.
void CDeckGuardFenceDlg::SetDataInitRebarDia()
{
	m_arrDia.RemoveAll();
	const CGuardFenceRebar* pRebar = GetCurRebar();
	const CString szLetter = pRebar != nullptr ? pRebar->GetRebarType() : CString("D");
	for (int d : kGuardBarDias)
	{
		CString s;
		s.Format("%s%d", (LPCTSTR)szLetter, d);
		m_arrDia.Add(s);
	}
}

void CDeckGuardFenceDlg::SetDataInitRebarPart()
{
	m_arrPart.clear();
	for (int i = 1; i <= kGuardMaxParts; ++i)
		m_arrPart.push_back(i);
}

void CDeckGuardFenceDlg::SetDataInitRebarCTC()
{
	m_arrCTC.clear();
	// Gives 100, 125 and so on up to 325 (i = 9). These are exact in a double, which the == in
	// GetIdxCTC relies on.
	for (int i = 0; i < 10; ++i)
		m_arrCTC.push_back(100.0 + 25.0 * i);
}

void CDeckGuardFenceDlg::SetDataInitComboGuardFence()
{
	if (m_comboGuard.GetSafeHwnd() == nullptr)
		return;
	m_comboGuard.ResetContent();
	const long n = GetGuardCount();
	for (long i = 0; i < n; ++i)
	{
		CString s;
		s.Format("방호벽 %ld", i + 1);
		m_comboGuard.AddString(s);
	}
	// An index left over from a larger number of barriers falls back to the first one. Indexes
	// count from 0, the shown names from 1; with no barrier the selection is cleared.
	if (m_nGuardFence < 0 || m_nGuardFence >= n)
		m_nGuardFence = 0;
	m_comboGuard.SetCurSel(n > 0 ? m_nGuardFence : -1);
}

// Refills the three lists for the current tab and selects their first entries. The record's own
// values are selected only by the SetDataInit that follows, so calling this alone leaves the lists
// out of step with the record.
void CDeckGuardFenceDlg::SetDataInitCombo()
{
	if (m_comboFirst.GetSafeHwnd() == nullptr)
		return;
	m_comboFirst.ResetContent();
	m_comboSecond.ResetContent();
	m_comboThird.ResetContent();
	RunForTab(&CDeckGuardFenceDlg::SetDataInitComboMainRebar, &CDeckGuardFenceDlg::SetDataInitComboDistRebar,
		&CDeckGuardFenceDlg::SetDataInitComboShearRebar);
	UpdateData(FALSE);
}

// SECOND and THIRD stay empty here, as the main tab hides them; FIRST holds the spacings.
void CDeckGuardFenceDlg::SetDataInitComboMainRebar()
{
	for (double d : m_arrCTC)
		m_comboFirst.AddString(StepNumber("%0.0f", d));
	m_comboFirst.SetCurSel(0);
}

void CDeckGuardFenceDlg::SetDataInitComboDistRebar()
{
	// FIRST counts the segments of list 0 and SECOND those of list 1. SECOND is filled even for
	// the types that hide it, and SetDataSaveDistRebar still reads its selection.
	AddPartNumbers(m_comboFirst);
	AddPartNumbers(m_comboSecond);
	AddDiaNames(m_comboThird);
	m_comboFirst.SetCurSel(0);
	m_comboSecond.SetCurSel(0);
	m_comboThird.SetCurSel(0);
}

void CDeckGuardFenceDlg::SetDataInitComboShearRebar()
{
	AddPartNumbers(m_comboFirst);
	AddDiaNames(m_comboSecond);
	m_comboFirst.SetCurSel(0);
	m_comboSecond.SetCurSel(0);
}

void CDeckGuardFenceDlg::AddPartNumbers(CComboBox& combo) const
{
	for (size_t i = 0; i < m_arrPart.size(); ++i)
	{
		CString s;
		s.Format("%d", (int)i + 1);
		combo.AddString(s);
	}
}

void CDeckGuardFenceDlg::AddDiaNames(CComboBox& combo) const
{
	for (int i = 0; i < m_arrDia.GetSize(); ++i)
		combo.AddString(m_arrDia[i]);
}

// ---- which controls show --------------------------------------------------------------------------

void CDeckGuardFenceDlg::ShowItem(UINT nID, BOOL bShow)
{
	if (CWnd* p = GetDlgItem(nID))
		p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CDeckGuardFenceDlg::EnableAll(BOOL bEnable)
{
	for (UINT id : {IDC_COMBO_GUARDWALL, IDC_BUTTON_BARPLACE_TYPE, IDC_TAB_REBAR, IDC_COMBO_FIRST, IDC_COMBO_SECOND,
	                IDC_COMBO_THIRD, IDC_GRID_UPPER, IDC_GRID_LOWER, IDC_EDIT_COVER, IDC_EDIT_FCK, IDC_EDIT_FY,
	                IDC_CHECK_PLUS_TO_SLAB})
		if (CWnd* p = GetDlgItem(id))
			p->EnableWindow(bEnable);
}

// Decides from the tab and the arrangement type which lists and grids are visible. Types 2 and 4
// have two distribution lists and so need both grids, type 3 shows nothing on that tab, and types
// 3 and 4 show nothing on the shear tab.
void CDeckGuardFenceDlg::ChangeViewControl()
{
	if (GetSafeHwnd() == nullptr)
		return;
	const CGuardFenceRebar* pRebar = GetCurRebar();
	// Without a record everything is disabled, including the barrier list, and type 0 is used for
	// the layout.
	EnableAll(pRebar != nullptr);
	const int nType = pRebar != nullptr ? pRebar->GetTypePlacingRebar() : 0;
	// One row of the table per state: the captions (null hides the caption
	// and its list), then the two grids.
	struct View
	{
		const char* pszFirst;
		const char* pszSecond;
		const char* pszThird;
		BOOL bUpper;
		BOOL bLower;
	} v = {"주철근CTC", nullptr, nullptr, TRUE, TRUE};
	if (m_nTab == kTabDist)
	{
		if (nType == 2 || nType == 4)
			v = {"측면구간수", "상부구간수", "철근직경", TRUE, TRUE};
		else if (nType == 3)
			v = {nullptr, nullptr, nullptr, FALSE, FALSE};
		else
			v = {"전면구간수", nullptr, "철근직경", TRUE, FALSE};
	}
	else if (m_nTab == kTabShear)
	{
		if (nType == 3 || nType == 4)
			v = {nullptr, nullptr, nullptr, FALSE, FALSE};
		else
			v = {"전단구간수", "철근직경", nullptr, TRUE, TRUE};
	}
	const struct
	{
		UINT nCaption;
		UINT nList;
		const char* psz;
	} lists[] = {{IDC_STATIC_FIRST, IDC_COMBO_FIRST, v.pszFirst},
	             {IDC_STATIC_SECOND, IDC_COMBO_SECOND, v.pszSecond},
	             {IDC_STATIC_THIRD, IDC_COMBO_THIRD, v.pszThird}};
	for (const auto& l : lists)
	{
		// A hidden caption keeps its last text; only shown ones are rewritten.
		if (l.psz != nullptr)
			SetDlgItemText(l.nCaption, l.psz);
		ShowItem(l.nCaption, l.psz != nullptr);
		ShowItem(l.nList, l.psz != nullptr);
	}
	ShowItem(IDC_GRID_UPPER, v.bUpper);
	ShowItem(IDC_GRID_LOWER, v.bLower);
}

// ---- defaults ---------------------------------------------------------------------------------------

CDPointArray CDeckGuardFenceDlg::ConvertGuardFenceData(const CDPoint* pts) const
{
	CDPointArray arr;
	// Reads points 1 to 8 and never point 0, so pts must hold nine entries. A point equal to the
	// one before it is dropped: if 7 and 8 repeat 6, six points go on to EraseSameVector.
	for (int i = 1; i < 9; ++i)
	{
		if (i > 1 && pts[i].x == pts[i - 1].x && pts[i].y == pts[i - 1].y)
			continue;
		arr.Add(pts[i]);
	}
	if (const CRimvoData* pDeck = Deck())
		pDeck->EraseSameVector(arr);
	return arr;
}

// Picks the arrangement from the number of corners left in the outline: 4 corners give type 4, 6
// give type 1 and 8 give type 3. Any other number gives 0, and type 2 is never chosen here, only
// through the arrangement dialog or an already stored record.
int CDeckGuardFenceDlg::GetBarPlacingType(const CDPointArray& outline)
{
	switch (outline.GetSize())
	{
	case 4:
		return 4;
	case 6:
		return 1;
	case 8:
		return 3;
	default:
		return 0;
	}
}

void CDeckGuardFenceDlg::DefaultOneGuard(long n, CPlateBasicIndex* pBx)
{
	CGuardFenceRebar* pRebar = GetRebar(n);
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	if (pRebar == nullptr)
		return;
	CDPoint pts[9];
	if (pBx != nullptr)
		pBridge->GetXyGuardFenceDom(pBx, pBridge->GetNumHDanByGuardFence(pBridge->GetGuardFence(n)), pts, 0);
	const CDPointArray outline = ConvertGuardFenceData(pts);
	// The type and the outline go into the record before its defaults are made, so SetDataDefault
	// works on a record that already holds both.
	pRebar->SetTypePlacingRebar(GetBarPlacingType(outline));
	pRebar->SetConcPosition(outline);
	pRebar->SetDataDefault(1);
}

void CDeckGuardFenceDlg::SetDataDefault()
{
	CPlateBasicIndex* pBx = GetSectionBx();
	// With the flag set only the selected barrier is reset; otherwise all of them are, and their
	// edited bars are replaced too.
	if (IsUsedFlag())
		DefaultOneGuard(m_nGuardFence, pBx);
	else
		for (long n = 0; n < GetGuardCount(); ++n)
			DefaultOneGuard(n, pBx);
	if (GetGuardCount() > 0)
	{
		SetModifyInputData(TRUE);
		// The defaults changed the project: closing it asks to save them.
		if (m_pStd != nullptr)
			m_pStd->SetModifiedFlag();
	}
	// The defaults may have changed the bar letter and the arrangement type, so the names and the
	// visible controls are worked out again.
	SetDataInitRebarDia();
	ChangeViewControl();
}

// ---- grids ------------------------------------------------------------------------------------------

void CDeckGuardFenceDlg::ResetGrid(CGridCtrl& grid, int nRows, int nCols, int nFixedCols)
{
	grid.DeleteAllItems();
	grid.EnableReturnPass(TRUE, TRUE);
	grid.EnableInsertRow(FALSE);
	grid.EnableInsertCol(TRUE);
	grid.SetTextBkColor(kGuardCellColor);
	grid.SetRowCount(nRows);
	grid.SetColumnCount(nCols);
	// The fixed row and columns are part of the totals set just above, not extra to them.
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(nFixedCols);
}

void CDeckGuardFenceDlg::SetGridTitle()
{
	if (m_Grid.GetSafeHwnd() == nullptr)
		return;
	if (GetCurRebar() == nullptr)
	{
		// No barrier: nothing to show or edit.
		m_Grid.DeleteAllItems();
		m_Grid2.DeleteAllItems();
		return;
	}
	// The title routines use the current record without testing it; the check above is what allows
	// that.
	RunForTab(&CDeckGuardFenceDlg::SetGridTitleMainRebar, &CDeckGuardFenceDlg::SetGridTitleDistRebar,
		&CDeckGuardFenceDlg::SetGridTitleShearRebar);
}

void CDeckGuardFenceDlg::SetGridTitleMainRebar()
{
	const CGuardFenceRebar* pRebar = GetCurRebar();
	const int nMain = pRebar->GetCntMainRebar();
	ResetGrid(m_Grid, 2, 1 + nMain, 1);
	m_Grid.SetTextMatrix(0, 0, "구분");
	m_Grid.SetTextMatrix(1, 0, "직경");
	for (int i = 0; i < nMain; ++i)
	{
		CString s;
		// Barrier index 1 and bar index 2 give "G2-3". SetCursorByHeader hands this same text to
		// the preview, so changing the format also changes what is looked up there.
		s.Format("%s%d-%d", "G", m_nGuardFence + 1, i + 1);
		m_Grid.SetTextMatrix(0, i + 1, s);
		m_Grid.SetCellType(1, i + 1, kGuardListCell);
	}
	const int nType = pRebar->GetTypePlacingRebar();
	const int nHeights = pRebar->GetCntRebarHeight();
	// Type 3 has no LW column, so its heights start at column 1 instead of 2. SetDataInitMainRebar
	// and SetDataSaveMainRebar walk the columns by the same rule, and all three must change
	// together.
	const BOOL bLW = nType != 3;
	ResetGrid(m_Grid2, 2, 1 + (bLW ? 1 : 0) + nHeights, 1);
	m_Grid2.SetTextMatrix(0, 0, "구분");
	m_Grid2.SetTextMatrix(1, 0, "길이");
	int c = 1;
	if (bLW)
		m_Grid2.SetTextMatrix(0, c++, "LW");
	for (int h = 1; h <= nHeights; ++h)
	{
		CString s;
		s.Format("H%d", h);
		m_Grid2.SetTextMatrix(0, c++, s);
	}
}

void CDeckGuardFenceDlg::SetGridTitleDistRebar()
{
	const CGuardFenceRebar* pRebar = GetCurRebar();
	const int nType = pRebar->GetTypePlacingRebar();
	CString szUpper, szLower;
	if (nType == 1 || nType >= 5)
		szUpper = "B";
	else if (nType == 2)
		szUpper = "F", szLower = "B";
	else if (nType == 4)
		szUpper = "B", szLower = "U";
	// Both lists are put into the grids whatever the type; ChangeViewControl hides the grid that
	// does not apply.
	FillDimGrid(m_Grid, pRebar->GetDistBarDimInfo(0), szUpper);
	FillDimGrid(m_Grid2, pRebar->GetDistBarDimInfo(1), szLower);
}

void CDeckGuardFenceDlg::SetGridTitleShearRebar()
{
	const CGuardFenceRebar* pRebar = GetCurRebar();
	FillDimGrid(m_Grid, pRebar->GetShearBarDimInfo(), "S");
	// No fixed column here, because both columns hold values to edit. The cell for the shear bar
	// kind opens m_dlgShearType to choose from.
	ResetGrid(m_Grid2, 2, 2, 0);
	m_Grid2.SetTextMatrix(0, 0, "주철근간격 개수");
	m_Grid2.SetTextMatrix(0, 1, "전단철근 종류");
	m_Grid2.SetColumnWidth(0, kGuardShearColWidth);
	m_Grid2.SetColumnWidth(1, kGuardShearColWidth);
	m_Grid2.SetUserComboDialog(1, 1, &m_dlgShearType);
}

// A grid of the "구분", "개수", "간격" rows and one column per segment,
// headed prefix and segment number; the titles only, values follow.
void CDeckGuardFenceDlg::FillDimGrid(CGridCtrl& grid, const CDPointArray& arr, const CString& szPrefix)
{
	const int n = (int)arr.GetSize();
	ResetGrid(grid, 3, n + 1, 1);
	grid.SetTextMatrix(0, 0, "구분");
	grid.SetTextMatrix(1, 0, "개수");
	grid.SetTextMatrix(2, 0, "간격");
	for (int j = 0; j < n; ++j)
	{
		CString s;
		s.Format("%s%d", (LPCTSTR)szPrefix, j + 1);
		grid.SetTextMatrix(0, j + 1, s);
		// Each segment is one point, with its count in x and its spacing in y. Both are filled in
		// here, so the distribution and shear init routines need only set the lists and, for
		// shear, the lower grid.
		grid.SetTextMatrix(1, j + 1, "%0.0f", arr[j].x);
		grid.SetTextMatrix(2, j + 1, "%0.0f", arr[j].y);
	}
}

void CDeckGuardFenceDlg::SetDataInit()
{
	if (GetSafeHwnd() == nullptr)
		return;
	SetDlgItemText(IDC_UNIT_FY, "MPa");
	SetDlgItemText(IDC_UNIT_FCK, "MPa");
	const CGuardFenceRebar* pRebar = GetCurRebar();
	// The record keeps kgf/cm² and the edit shows MPa, so a stored 4000 appears as 400.
	// OnStrengthEdit multiplies by 10 on the way back.
	SetDlgItemText(IDC_EDIT_FY, pRebar != nullptr ? StepNumber("%g", pRebar->GetFy() / 10.0) : CString());
	SetDlgItemText(IDC_EDIT_FCK, pRebar != nullptr ? StepNumber("%g", pRebar->GetFck() / 10.0) : CString());
	// This resets the grids, so it must come before the tab's init routine, which writes values
	// into them.
	SetGridTitle();
	SetDlgItemText(IDC_EDIT_COVER, pRebar != nullptr ? StepNumber("%g", pRebar->GetCover()) : CString());
	if (const CRimvoData* pDeck = Deck())
		m_bPlusToSlab = pDeck->m_bGuardWallOneBody;
	if (pRebar != nullptr)
		RunForTab(&CDeckGuardFenceDlg::SetDataInitMainRebar, &CDeckGuardFenceDlg::SetDataInitDistRebar,
			&CDeckGuardFenceDlg::SetDataInitShearRebar);
	// Moves m_bPlusToSlab, just read from the deck, into the check box.
	UpdateData(FALSE);
	m_Grid.Invalidate();
	m_Grid2.Invalidate();
}

void CDeckGuardFenceDlg::SetDataInitMainRebar()
{
	const CGuardFenceRebar* pRebar = GetCurRebar();
	for (int i = 0; i < pRebar->GetCntMainRebar(); ++i)
		m_Grid.SetTextMatrix(1, i + 1, pRebar->GetTextMainBarDia(i));
	m_Grid.SetComboString(m_arrDia);
	// Columns are taken in heading order. A type other than 3 with two heights fills 1 = LW, 2 =
	// lower height and 3 = upper height; type 3 fills 1 and 2 with the heights.
	int c = 1;
	if (pRebar->GetTypePlacingRebar() != 3)
		m_Grid2.SetTextMatrix(1, c++, "%0.0f", pRebar->GetWidthMainBarLower());
	if (pRebar->GetCntRebarHeight() > 0)
		m_Grid2.SetTextMatrix(1, c++, "%0.0f", pRebar->GetHeightMainBarLower());
	if (pRebar->GetCntRebarHeight() > 1)
		m_Grid2.SetTextMatrix(1, c++, "%0.0f", pRebar->GetHeightMainBarUpper());
	m_comboFirst.SetCurSel(GetIdxCTC(pRebar->GetMainRebarCTC()));
}

void CDeckGuardFenceDlg::SetDataInitDistRebar()
{
	const CGuardFenceRebar* pRebar = GetCurRebar();
	// Entry k stands for k + 1 segments. An empty list gives -1, which clears the selection, and
	// saving then reads 0 segments back.
	m_comboFirst.SetCurSel((int)pRebar->GetDistBarDimInfo(0).GetSize() - 1);
	const int nType = pRebar->GetTypePlacingRebar();
	// For the other types SECOND keeps what the list was filled with ("1").
	if (nType == 2 || nType == 4)
		m_comboSecond.SetCurSel((int)pRebar->GetDistBarDimInfo(1).GetSize() - 1);
	m_comboThird.SetCurSel(GetIdxDia(pRebar->GetDistRebarDia()));
}

void CDeckGuardFenceDlg::SetDataInitShearRebar()
{
	const CGuardFenceRebar* pRebar = GetCurRebar();
	CString s;
	s.Format("%d", pRebar->GetCntMainBarSet());
	m_Grid2.SetTextMatrix(1, 0, s);
	s.Format("%d", pRebar->GetTypeShearBar());
	m_Grid2.SetTextMatrix(1, 1, s);
	m_comboFirst.SetCurSel((int)pRebar->GetShearBarDimInfo().GetSize() - 1);
	m_comboSecond.SetCurSel(GetIdxDia(pRebar->GetShearRebarDia()));
}

// A stored spacing that is not among the ten selects the first entry. That is display only: the
// record changes only when the user picks a spacing.
int CDeckGuardFenceDlg::GetIdxCTC(double d) const
{
	for (size_t i = 0; i < m_arrCTC.size(); ++i)
		if (m_arrCTC[i] == d)
			return (int)i;
	return 0;
}

int CDeckGuardFenceDlg::GetIdxDia(double d) const
{
	for (int i = 0; i < m_arrDia.GetSize(); ++i)
		if (ReadGuardDiaTail(m_arrDia[i]) == d)
			return i;
	// Unlike GetIdxCTC, an unlisted diameter gives -1 and so leaves the list without a selection.
	return -1;
}

double CDeckGuardFenceDlg::GetDiaByIdx(int i) const
{
	// Covers -1 from a list with no selection as well as an index past the end; both give 0.
	if (i < 0 || i >= m_arrDia.GetSize())
		return 0.0;
	return ReadGuardDiaTail(m_arrDia[i]);
}

// ---- saving ------------------------------------------------------------------------------------------

CDPointArray CDeckGuardFenceDlg::ReadDimGrid(const CGridCtrl& grid, int nCount)
{
	CDPointArray arr;
	for (int j = 0; j < nCount; ++j)
	{
		// Column 0 holds the row names, so segment j is read from column j + 1. A column the grid
		// does not have becomes a (0, 0) segment, so the result always has nCount entries.
		const int c = j + 1;
		if (c < grid.GetColumnCount() && grid.GetRowCount() > 2)
			arr.Add(CDPoint(std::atof((LPCTSTR)grid.GetTextMatrix(1, c)), std::atof((LPCTSTR)grid.GetTextMatrix(2, c))));
		else
			arr.Add(CDPoint(0.0, 0.0));
	}
	return arr;
}

void CDeckGuardFenceDlg::SetDataSaveMainRebar()
{
	CGuardFenceRebar* pRebar = GetCurRebar();
	for (int i = 0; i < pRebar->GetCntMainRebar() && i + 1 < m_Grid.GetColumnCount(); ++i)
	{
		// A cell with no size keeps the stored diameter rather than 0.
		const int n = ReadGuardDiaTail(m_Grid.GetTextMatrix(1, i + 1));
		if (n > 0)
			pRebar->SetMainRebarDia(i, n);
	}
	if (m_Grid2.GetRowCount() < 2)
		return;
	int c = 1;
	// Each call takes the next column, so the three reads below must stay in heading order and
	// each be skipped exactly when its column is absent. A column past the end reads 0.
	auto next = [&]() { return c < m_Grid2.GetColumnCount() ? std::atof((LPCTSTR)m_Grid2.GetTextMatrix(1, c++)) : 0.0; };
	if (pRebar->GetTypePlacingRebar() != 3)
		pRebar->SetWidthMainBarLower(next());
	if (pRebar->GetCntRebarHeight() > 0)
		pRebar->SetHeightMainBarLower(next());
	if (pRebar->GetCntRebarHeight() > 1)
		pRebar->SetHeightMainBarUpper(next());
}

void CDeckGuardFenceDlg::SetDataSaveDistRebar()
{
	CGuardFenceRebar* pRebar = GetCurRebar();
	// Both lists are written whatever the type: a hidden lower grid gives
	// list 1 as many (0, 0) segments as SECOND shows.
	pRebar->SetDistBarDimInfo(0, ReadDimGrid(m_Grid, m_comboFirst.GetCurSel() + 1));
	pRebar->SetDistBarDimInfo(1, ReadDimGrid(m_Grid2, m_comboSecond.GetCurSel() + 1));
}

void CDeckGuardFenceDlg::SetDataSaveShearRebar()
{
	CGuardFenceRebar* pRebar = GetCurRebar();
	// The number of segments comes from FIRST, not from the width of the grid.
	pRebar->SetShearBarDimInfo(ReadDimGrid(m_Grid, m_comboFirst.GetCurSel() + 1));
	if (m_Grid2.GetRowCount() < 2 || m_Grid2.GetColumnCount() < 2)
		return;
	pRebar->SetCntMainBarSet((int)std::atof((LPCTSTR)m_Grid2.GetTextMatrix(1, 0)));
	pRebar->SetTypeShearBar(std::atoi((LPCTSTR)m_Grid2.GetTextMatrix(1, 1)));
}

// A tab value that matches none of the three runs nothing.
void CDeckGuardFenceDlg::RunForTab(TabRoutine main, TabRoutine dist, TabRoutine shear)
{
	if (m_nTab == kTabMain)
		(this->*main)();
	else if (m_nTab == kTabDist)
		(this->*dist)();
	else if (m_nTab == kTabShear)
		(this->*shear)();
}

void CDeckGuardFenceDlg::SetDataSaveTab()
{
	RunForTab(&CDeckGuardFenceDlg::SetDataSaveMainRebar, &CDeckGuardFenceDlg::SetDataSaveDistRebar,
		&CDeckGuardFenceDlg::SetDataSaveShearRebar);
}

// Saves the current tab's grids and the slab switch. Cover, Fy and fck are not read here, since
// their own handlers store them on entry.
void CDeckGuardFenceDlg::SetDataSave()
{
	if (GetSafeHwnd() == nullptr)
		return;
	if (GetCurRebar() != nullptr)
		SetDataSaveTab();
	UpdateData(TRUE);
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The switch is stored before RemakeJewonByRule is called with the same deck, so that call
	// already finds the new setting.
	pDeck->m_bGuardWallOneBody = m_bPlusToSlab;
	CDeckStepCommon::RemakeJewonByRule(m_pStd, pDeck);
}

// ---- user actions ------------------------------------------------------------------------------------

void CDeckGuardFenceDlg::ResizeList(int nList, int nSel)
{
	CGuardFenceRebar* pRebar = GetCurRebar();
	if (pRebar == nullptr || nSel < 0)
		return;
	const CDPointArray arr = nList < 0 ? pRebar->GetShearBarDimInfo() : pRebar->GetDistBarDimInfo(nList);
	const int n = nSel + 1;
	if ((int)arr.GetSize() == n)
		return;
	const CDPointArray changed = (int)arr.GetSize() < n ? AddDimInfo(arr, n) : DeleteDimInfo(arr, n);
	if (nList < 0)
		pRebar->SetShearBarDimInfo(changed);
	else
		pRebar->SetDistBarDimInfo(nList, changed);
	// The grid's columns are built from the record, so they are remade after the list has its new
	// length.
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

CDPointArray CDeckGuardFenceDlg::AddDimInfo(const CDPointArray& arr, int n)
{
	CDPointArray out = arr;
	while ((int)out.GetSize() < n)
		out.Add(CDPoint(0.0, 0.0));
	return out;
}

CDPointArray CDeckGuardFenceDlg::DeleteDimInfo(const CDPointArray& arr, int n)
{
	CDPointArray out = arr;
	while ((int)out.GetSize() > n && out.GetSize() > 0)
		out.RemoveAt(out.GetSize() - 1);
	return out;
}

// Returns a null record when nothing is selected, so the handlers need one test for both a missing
// record and a missing choice.
std::pair<CGuardFenceRebar*, int> CDeckGuardFenceDlg::GetRebarForChoice(const CComboBox& combo) const
{
	CGuardFenceRebar* pRebar = GetCurRebar();
	const int nSel = combo.GetCurSel();
	return {nSel >= 0 ? pRebar : nullptr, nSel};
}

// FIRST is the main bar spacing on the main tab, the segments of distribution list 0 on the next
// and the shear segments on the last. ResizeList redraws by itself, so only the spacing branch
// does so here.
void CDeckGuardFenceDlg::OnSelchangeCombo1()
{
	const auto [pRebar, nSel] = GetRebarForChoice(m_comboFirst);
	if (pRebar == nullptr)
		return;
	if (m_nTab == kTabMain)
	{
		if (nSel < (int)m_arrCTC.size())
			pRebar->SetMainRebarCTC(m_arrCTC[nSel]);
		DrawInputDavaroView(TRUE);
	}
	else if (m_nTab == kTabDist)
		ResizeList(0, nSel);
	else if (m_nTab == kTabShear)
		ResizeList(-1, nSel);
}

void CDeckGuardFenceDlg::OnSelchangeCombo2()
{
	const auto [pRebar, nSel] = GetRebarForChoice(m_comboSecond);
	if (pRebar == nullptr)
		return;
	// On the main tab this list is hidden and a change does nothing; on the shear tab it holds
	// diameters instead of a segment count.
	if (m_nTab == kTabDist)
		ResizeList(1, nSel);
	else if (m_nTab == kTabShear)
	{
		pRebar->SetShearRebarDia(GetDiaByIdx(nSel));
		DrawInputDavaroView(TRUE);
	}
}

void CDeckGuardFenceDlg::OnSelchangeCombo3()
{
	const auto [pRebar, nSel] = GetRebarForChoice(m_comboThird);
	if (pRebar == nullptr || m_nTab != kTabDist)
		return;
	pRebar->SetDistRebarDia(GetDiaByIdx(nSel));
	DrawInputDavaroView(TRUE);
}

void CDeckGuardFenceDlg::OnSelchangeComboGuardwall()
{
	const int nSel = m_comboGuard.GetCurSel();
	if (nSel < 0)
		return;
	m_nGuardFence = nSel;
	// The bar letter follows the barrier's own Fy.
	SetDataInitRebarDia();
	// Lists first, then SetDataInit: the refill selects first entries, and SetDataInit replaces
	// these with the new barrier's values.
	SetDataInitCombo();
	SetDataInit();
	ChangeViewControl();
	DrawInputDavaroView(TRUE);
}

LRESULT CDeckGuardFenceDlg::OnSelchangeTabRebar(WPARAM, LPARAM)
{
	// The focus moves before m_nTab changes, so whatever a control reports on losing it is still
	// handled under the old tab.
	m_ctlTab.SetFocus();
	m_nTab = m_ctlTab.GetCurSel();
	ChangeViewControl();
	SetDataInitCombo();
	SetDataInit();
	DrawInputDavaroView(TRUE);
	return 0;
}

void CDeckGuardFenceDlg::OnButtonBarplaceType()
{
	CGuardFenceRebar* pRebar = GetCurRebar();
	if (pRebar == nullptr)
		return;
	m_dlgType.SetRebarType(pRebar->GetTypePlacingRebar());
	if (m_dlgType.DoModal() != IDOK)
		return;
	// Reached on OK even when the type is unchanged, so confirming the dialog always remakes this
	// barrier's defaults. Cancel leaves the record as it was.
	pRebar->SetTypePlacingRebar(m_dlgType.GetRebarType());
	pRebar->SetDataDefault(1);
	SetDataInitRebarDia();
	SetDataInitCombo();
	SetDataInit();
	DrawInputDavaroView(TRUE);
	ChangeViewControl();
}

// Handles the three edits by kind: 0 is the cover in mm, 1 is Fy and 2 is fck. A strength can
// change the bar names, so it rebuilds the lists and controls, while the cover only needs a
// redraw.
void CDeckGuardFenceDlg::OnStrengthEdit(int nKind)
{
	CGuardFenceRebar* pRebar = GetCurRebar();
	if (pRebar == nullptr)
		return;
	UpdateData(TRUE);
	const UINT nID = nKind == 0 ? IDC_EDIT_COVER : nKind == 1 ? IDC_EDIT_FY : IDC_EDIT_FCK;
	CString szText;
	GetDlgItemText(nID, szText);
	double d = 0.0;
	// Rubbish, 0 or less leave the record alone: the user is told and the
	// edit shows the stored value again (Fy and fck in MPa).
	if (!ReadGuardNumber(szText, d) || d <= 0.0)
	{
		AfxMessageBox("피복두께, fck, fy는 0보다 큰 숫자로 입력하세요.");
		const double dStored = nKind == 0 ? pRebar->GetCover() : (nKind == 1 ? pRebar->GetFy() : pRebar->GetFck()) / 10.0;
		SetDlgItemText(nID, StepNumber("%g", dStored));
		return;
	}
	// An unchanged value leaves the record alone.
	if (nKind == 0)
	{
		if (d == pRebar->GetCover())
			return;
		pRebar->SetCover(d);
		DrawInputDavaroView(TRUE);
		return;
	}
	const double dShown = (nKind == 1 ? pRebar->GetFy() : pRebar->GetFck()) / 10.0;
	if (d == dShown)
		return;
	// Shown in MPa, stored in kgf/cm².
	const CString szStored = StepNumber("%g", d * 10.0);
	// The edit holds the kgf/cm² text only until SetDataInit runs below. Entering 400 writes
	// "4000", stores 4000 and then shows 400 again. What is stored is read back from this text, so
	// it carries the precision of %g.
	SetDlgItemText(nID, szStored);
	const double dStored = std::atof((LPCTSTR)szStored);
	if (nKind == 1)
		pRebar->SetFy(dStored);
	else
		pRebar->SetFck(dStored);
	SetDataInitRebarDia();
	SetDataInitCombo();
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CDeckGuardFenceDlg::OnKillfocusEditCover() { OnStrengthEdit(0); }
void CDeckGuardFenceDlg::OnKillfocusEditFy() { OnStrengthEdit(1); }
void CDeckGuardFenceDlg::OnKillfocusEditFck() { OnStrengthEdit(2); }

// Tells whether a changed cell may be saved, and shows the message itself when it may not. Header
// cells pass, the shear kind must be exactly 1, 2 or 3, and other cells need a number of 0 or
// more.
BOOL CDeckGuardFenceDlg::CheckCell(const CGridCtrl& grid, int nRow, int nCol)
{
	if (nRow < 1 || nCol < 0)
		return TRUE;
	const CString szText = grid.GetTextMatrix(nRow, nCol);
	// Diameter cells are read by their size; a text without one keeps the
	// stored diameter when saved.
	if (m_nTab == kTabMain && &grid == &m_Grid)
		return TRUE;
	const BOOL bShearKind = m_nTab == kTabShear && &grid == &m_Grid2 && nCol == 1;
	double d = 0.0;
	if (bShearKind)
	{
		if (ReadGuardNumber(szText, d) && (d == 1.0 || d == 2.0 || d == 3.0))
			return TRUE;
		AfxMessageBox(kGuardShearKindMsg);
		return FALSE;
	}
	if (ReadGuardNumber(szText, d) && d >= 0.0)
		return TRUE;
	AfxMessageBox(kGuardNegativeMsg);
	return FALSE;
}

void CDeckGuardFenceDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT*)
{
	if (GetCurRebar() == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	const CGridCtrl& grid = pGV != nullptr && pGV->hdr.idFrom == IDC_GRID_LOWER ? m_Grid2 : m_Grid;
	// A refused cell stops the save of the whole tab, so the record keeps its last accepted values
	// and SetDataInit puts them back into the grids.
	if (pGV == nullptr || CheckCell(grid, pGV->iRow, pGV->iColumn))
		SetDataSaveTab();
	// Refused or not, the grids show the record again.
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDeckGuardFenceDlg::SetCursorByHeader(const CGridCtrl& grid, int nCol)
{
	// Row 0 supplies the text, so selecting any cell in a column points the preview at that
	// column's heading.
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || nCol < 0 || nCol >= grid.GetColumnCount() || grid.GetRowCount() < 1)
		return;
	pDom->STMakeCursor(grid.GetTextMatrix(0, nCol));
}

void CDeckGuardFenceDlg::OnCellChangedFirstGrid(NMHDR* pNotify, LRESULT*)
{
	SetCursorByHeader(m_Grid, reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn);
}

void CDeckGuardFenceDlg::OnCellChangedSecondGrid(NMHDR* pNotify, LRESULT*)
{
	SetCursorByHeader(m_Grid2, reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn);
}

BOOL CDeckGuardFenceDlg::PreTranslateMessage(MSG* pMsg)
{
	// A click the upper grid claims is passed through the base class and then counts as handled,
	// whatever the base class returned. The focus cell is read only after that call, and the names
	// are given again when it lies in the diameter row.
	if (pMsg->message == WM_LBUTTONDOWN && m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
	{
		CGeneralBaseDlg::PreTranslateMessage(pMsg);
		// The diameter cells list the names of the barrier's bar letter.
		if (m_nTab == kTabMain && m_Grid.GetFocusCell().row == 1)
			m_Grid.SetComboString(m_arrDia);
		return TRUE;
	}
	// Other messages claimed by the upper grid go straight to it; those for the lower grid take
	// the base class path.
	if (m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// ---- preview -----------------------------------------------------------------------------------------

void CDeckGuardFenceDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || m_pStd == nullptr || m_pStd->GetDataManage() == nullptr)
		return;
	// The view is emptied before the barrier and section are looked up, so nothing of an earlier
	// barrier remains when either is missing.
	pDom->ClearEtt(TRUE, FALSE);
	pDom->SetScaleDim(kPreviewScale);
	CCentSeparation* pGuard = GetCurGuard();
	CPlateBasicIndex* pBx = GetSectionBx();
	if (pGuard == nullptr || pBx == nullptr)
	{
		// Without a barrier the view stays empty.
		CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
		return;
	}
	CDataManage* pData = m_pStd->GetDataManage();
	// Everything is drawn into a working drawing, which is added to the view in one step at the
	// end.
	CDavaro d(pDom);
	CVelmoDrawDanmyun danmyun(pData);
	danmyun.DstDrawGuardFence(&d, pBx, m_pStd->GetBridge()->GetNumHDanByGuardFence(pGuard), 0);
	CDrawGuardFenceRebar draw(pData);
	const long n = m_nGuardFence;
	draw.DrawRebar(&d, n);
	draw.DrawGroundLine(&d, n);
	// Only the current tab's bars are dimensioned, to match what is being edited, while the marks
	// of all three kinds are drawn on every tab.
	if (m_nTab == kTabMain)
		draw.DimMainRebar(&d, n);
	else if (m_nTab == kTabDist)
		draw.DimDistRebar(&d, n);
	else if (m_nTab == kTabShear)
		draw.DimShearRebar(&d, n);
	draw.MarkMainRebar(&d, n);
	draw.MarkDistRebar(&d, n);
	draw.MarkShearRebar(&d, n);
	*pDom << d;
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
