/*
 * Edits the bearings of one support at a time, with a grid row for each girder and a tab for each
 * support. SetDataInit loads the bearings at m_nCurJijum and works out the read-only columns; a
 * cell edit is checked, saved and loaded again so that those columns follow. The copy commands and
 * the bearing catalogue change bearings in bulk, and where the plate is not level, copies to other
 * supports and catalogue entries thicken it for the target's slope. Because saving writes to
 * m_nCurJijum, the grid must be stored before that index changes.
 */
#include "Entravo/detail/DetShoePage.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "common/text/Rounding.h"

#include <Davaro/Davaro.h>
#include <Rulbor/DlgBearingDB.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Menu.h>
#include <mfcwnd/WinApp.h>

#include <cmath>
#include <cstdlib>

namespace ShoePageText
{
// The texts are also read back: SetDataSave and OnCellChangedData compare cells with them, and
// item 0 means that the level is applied.
const char* const kLevelItems[] = {"적용", "적용안함"};
const char* const kHoleItems[] = {"Hole", "Tap"};
// Texts of the bearing directions, by direction code.
const char* const kDirection[] = {"고정단", "양방향", "직각", "교축", "고정단"};
// Catalogue direction code of each bearing direction.
const int kCatalogueDirection[] = {0, 3, 2, 1, 0};
// Compared with the whole catalogue name in TakeCatalogue, so it has to match the menu's text
// exactly.
const char* const kUnisonPot = "유니슨_포트받침";
// Plan sizes of the sole plate and its rim (mm) and the sole plate's least
// thickness on a level support.
constexpr double kDefW = 500.0, kDefW2 = 50.0, kDefW3 = 300.0;
// The defaults, the copies, the catalogue and the check on typed values share this limit, so they
// agree on how thin the plate may get.
constexpr double kDefT = 22.0;
// The height from the shoe block's foot to the girder's sole face.
constexpr double kShoeSetHeight = 400.0;
// The anchor plate of the sole plate stands 40 mm inside its plan size.
constexpr double kAnchorInset = 40.0;
}
using namespace ShoePageText;

// The order is tied to the code: columns 2 to 8, 14 to 16 and 19 to 21 are addressed by plain
// number in SetDataInit and SetDataSave. The titles also serve as the names by which
// SetCursorLabel finds texts in the drawing.
const char* const CDetShoePage::kColTitles[kCols] = {"구분", "S(%)", "W",  "W2",  "W3",  "H",  "H2",  "H3",
                                                     "Ф",    "T1",   "T",  "T2",  "반력(t)", "sH1", "sH2", "sH3",
                                                     "sH4",  "LEVEL 적용", "Type", "mW1", "mW2", "mW3"};

BEGIN_MESSAGE_MAP(CDetShoePage, CDetEtcPage)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDetShoePage::OnTabChanged)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRID, &CDetShoePage::OnCellChanged)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDetShoePage::OnCellChangedData)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CDetShoePage::OnCellChangedRow)
ON_NOTIFY(GVN_CELL_CLICK, IDC_GRID, &CDetShoePage::OnCellClick)
ON_BN_CLICKED(CDetShoePage::IDC_BUTTON_CATALOGUE, &CDetShoePage::OnButtonCatalogue)
ON_BN_CLICKED(CDetShoePage::IDC_BUTTON_REFERENCE, &CDetShoePage::OnButtonReference)
END_MESSAGE_MAP()

CDetShoePage::CDetShoePage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEtcPage(IDD, pStd, pDialog)
{
	RegisterPage(IDD, 474, 118,
	             {{IDC_TAB, "SysTabControl32", "", 0, 16, 474, 102, 0},
	              {IDC_GRID, "MFCGridCtrl", "", 4, 35, 466, 78, WS_TABSTOP},
	              {IDC_BUTTON_CATALOGUE, "PUSHBUTTON", "교량받침제원참조", 232, 2, 170, 14, WS_TABSTOP},
	              {IDC_BUTTON_REFERENCE, "PUSHBUTTON", "참조", 403, 2, 60, 14, WS_TABSTOP}});
}

void CDetShoePage::DoDataExchange(CDataExchange* pDX)
{
	CDetEtcPage::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_Tab);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Control(pDX, IDC_BUTTON_CATALOGUE, m_btnCatalogue);
	DDX_Control(pDX, IDC_BUTTON_REFERENCE, m_btnReference);
}

void CDetShoePage::OnPreInitDialog()
{
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_TAB, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_BUTTON_REFERENCE, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	SetResize(IDC_BUTTON_CATALOGUE, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	CDararIzidurApp* pBridge = Bridge();
	// There is one support more than m_nQtyJigan: a count of 3 gives four supports with the tabs
	// A1, P1, P2 and A2. Without a bridge there are no tabs.
	m_nJijumsu = pBridge != nullptr ? pBridge->m_nQtyJigan + 1 : 0;
	if (m_nCurJijum >= m_nJijumsu)
		m_nCurJijum = 0;
	// Fixed tab texts: the first and last supports are abutments, the ones
	// between piers, whatever the bridge calls them.
	m_Tab.DeleteAllItems();
	for (long j = 0; j < m_nJijumsu; ++j)
	{
		CString s;
		if (j == 0)
			s = "A1";
		else if (j == m_nJijumsu - 1)
			s = "A2";
		else
			s.Format("P%ld", j);
		m_Tab.InsertItem((int)j, s);
	}
	m_Tab.SetCurSel((int)m_nCurJijum);
	XTAuxData().nTheme = 1;
	if (m_pStd != nullptr)
		m_btnCatalogue.SetMenu(m_pStd->GetBearingMenu()->GetSubMenu(0));
	CWinApp* pApp = AfxGetApp();
	m_sItemPath = (pApp != nullptr ? pApp->GetProfileString("Afx Directory", "Fixed Directory", "") : CString()) + "\\DXF\\";
	// Stays disabled until OnButtonCatalogue has a catalogue to open.
	m_btnReference.EnableWindow(FALSE);
}

void CDetShoePage::SetGridTitle()
{
	CDararIzidurApp* pBridge = Bridge();
	const long nGirders = pBridge != nullptr ? pBridge->GetGirdersu() : 0;
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.SetRowCount(nGirders + 1);
	m_Grid.SetColumnCount(kCols);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetEditable(TRUE);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.EnableInsertCol(FALSE);
	m_Grid.SetTextBkColor(kEditableCell);
	for (int c = 0; c < kCols; ++c)
	{
		m_Grid.SetColumnWidth(c, c == kColLevel || c == kColHole ? 83 : 50);
		m_Grid.SetTextMatrix(0, c, kColTitles[c]);
	}
	for (int r = 0; r <= nGirders; ++r)
	{
		m_Grid.SetRowHeight(r, 20);
		if (r > 0)
			m_Grid.SetTextMatrix(r, 0, Num("G%.0f", r));
	}
}

// Returns the slope as a ratio, not in percent: 0.02 is shown as 2.000. A missing girder or
// support index gives 0. The call also switches the girder's level setting off before the slope is
// asked for, and leaves it off.
double CDetShoePage::SlopeAt(long g, long j) const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(g) : nullptr;
	if (pGir == nullptr)
		return 0.0;
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(j);
	pGir->SetEleLevel(FALSE);
	return pBx != nullptr ? pGir->GetGiulJongDanShoe(pBx) : 0.0;
}

// The button belongs to the surrounding dialog, not to this page, so nothing happens when either
// is absent.
void CDetShoePage::SetPartButtonText(const char* pszText)
{
	if (m_pDialog != nullptr)
		if (CWnd* p = m_pDialog->GetDlgItem(IDC_BUTTON_PART))
			p->SetWindowText(pszText);
}

void CDetShoePage::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	UpdateDataIfCreated(*this, FALSE);
	SetGridTitle();
	const long nGirders = pBridge->GetGirdersu();
	for (long r = 1; r <= nGirders; ++r)
	{
		m_Grid.SetCellType((int)r, kColLevel, GVET_LIST);
		m_Grid.SetCellType((int)r, kColHole, GVET_LIST);
		CPlateGirderApp* pGir = pBridge->GetGirder(r - 1);
		CShoe* pShoe = pGir != nullptr ? pGir->GetShoeByJijumNo(m_nCurJijum) : nullptr;
		if (pShoe == nullptr)
			continue;
		const double S = SlopeAt(r - 1, m_nCurJijum);
		const int row = (int)r;
		const CShoe& s = *pShoe;
		m_Grid.SetTextMatrix(row, kColSlope, Num("%.3f", S * 100.0));
		// The order must match columns 2 to 8, because the loop below places the values by index.
		const double values[] = {s.GetWSolePlate(), s.GetW2SolePlate(), s.GetW3SolePlate(),  s.GetHSolePlate(),
		                         s.GetH2SolePlate(), s.GetH3SolePlate(), s.GetDiaSolePlateHole()};
		for (int i = 0; i < 7; ++i)
			m_Grid.SetTextMatrix(row, 2 + i, Num("%g", values[i]));
		m_Grid.SetTextMatrix(row, kColT, Num("%.3f", s.GetThickSolePlate()));
		if (s.GetLevelSolePlate())
		{
			const CString t = Num("%.3f", std::atof(m_Grid.GetTextMatrix(row, kColT)));
			m_Grid.SetTextMatrix(row, kColT1, t);
			m_Grid.SetTextMatrix(row, kColT2, t);
		}
		else
		{
			// T is the thickness at mid-width, and the two ends differ from it by half the width
			// times the slope. With T = 30, a total width of 600 and a slope of 0.02, T1 is 24 and
			// T2 is 36; a negative slope swaps them.
			const double half = s.GetWidthTotalSolePlate() / 2.0;
			m_Grid.SetTextMatrix(row, kColT1, Num("%.3f", s.GetThickSolePlate() - half * S));
			m_Grid.SetTextMatrix(row, kColT2, Num("%.3f", s.GetThickSolePlate() + half * S));
		}
		m_Grid.SetTextMatrix(row, kColForce, Num("%.0f", (double)s.GetForceShoe()));
		m_Grid.SetTextMatrix(row, kColSH1, m_Grid.GetTextMatrix(row, kColT));
		m_Grid.SetTextMatrix(row, 14, Num("%g", s.GetThickShoe()));
		m_Grid.SetTextMatrix(row, 15, Num("%g", s.GetThickMortar()));
		m_Grid.SetTextMatrix(row, 16, Num("%.3f", s.GetThickBlock()));
		m_Grid.SetTextMatrix(row, kColLevel, s.GetLevelSolePlate() ? kLevelItems[0] : kLevelItems[1]);
		m_Grid.SetTextMatrix(row, kColHole, s.IsHoleSolePlate() ? kHoleItems[0] : kHoleItems[1]);
		for (int i = 0; i < 3; ++i)
			m_Grid.SetTextMatrix(row, 19 + i, Num("%g", pShoe->m_dDrawDim[i]));
		// These columns are worked out from other values and SetDataSave does not read them, so
		// they are locked. The flag is added to the cell's state to keep the flags already there.
		for (int c : {kColSlope, kColT1, kColT2, kColSH1})
		{
			m_Grid.SetItemState(row, c, m_Grid.GetItemState(row, c) | GVIS_READONLY);
			m_Grid.SetItemBkColour(row, c, kReadOnlyCell);
		}
	}
	InvalidateIfCreated(m_Grid);
	// The text names the target ApplyIdentityPart will use from this support: the last one from
	// the first, the first from the last, or the other intermediate ones.
	if (m_nCurJijum == 0)
		SetPartButtonText("종점 동일적용");
	else if (m_nCurJijum == m_nJijumsu - 1)
		SetPartButtonText("시점 동일적용");
	else
		SetPartButtonText("중간 지점 동일적용");
}

// Stores the grid in the bearings of the support at m_nCurJijum. The row count is held to the
// smaller of girders and grid rows, so a grid not yet set up is not read past its end. Rows
// without a bearing are passed over.
void CDetShoePage::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const long nRows = std::min<long>(pBridge->GetGirdersu(), m_Grid.GetRowCount() - 1);
	auto val = [this](int r, int c) { return std::atof(m_Grid.GetTextMatrix(r, c)); };
	for (long r = 1; r <= nRows; ++r)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(r - 1);
		CShoe* pShoe = pGir != nullptr ? pGir->GetShoeByJijumNo(m_nCurJijum) : nullptr;
		if (pShoe == nullptr)
			continue;
		const int row = (int)r;
		CShoe& s = *pShoe;
		s.SetSolePlate_W(val(row, 2));
		s.SetSolePlate_W2(val(row, 3));
		s.SetSolePlate_W3(val(row, 4));
		s.SetSolePlate_H(val(row, 5));
		s.SetSolePlate_H2(val(row, 6));
		s.SetSolePlate_H3(val(row, 7));
		s.SetSolePlate_HoleSize(val(row, 8));
		s.SetSolePlate_T(val(row, kColT));
		// The cast drops decimals, so a typed 200.7 is stored as 200.
		s.SetTon((long)val(row, kColForce));
		s.SetH2(val(row, 14));
		s.SetH3(val(row, 15));
		s.SetH4(val(row, 16));
		for (int i = 0; i < 3; ++i)
			s.m_dDrawDim[i] = val(row, 19 + i);
		// A text that is neither item leaves the level flag unchanged, while for the hole column
		// anything but the first item counts as a tap.
		const CString sLevel = m_Grid.GetTextMatrix(row, kColLevel);
		if (sLevel == kLevelItems[0])
			s.SetbLevelApply(1);
		else if (sLevel == kLevelItems[1])
			s.SetbLevelApply(0);
		s.SetHole(m_Grid.GetTextMatrix(row, kColHole) == kHoleItems[0] ? 1 : 0);
	}
}

namespace
{
// The sole plate thickness that keeps the thin end at 22 mm on the slope,
// in whole millimetres and even.
double SolePlateThickFor(const CShoe& s, double dSlope)
{
	// With a slope of 0.015 and a total width of 600 this is 4.5 + 22 = 26.5, rounded up to 27 and
	// then made even as 28. The absolute value makes the result independent of which end is the
	// low one.
	double T = RoundUp(std::fabs(dSlope) * (s.GetWidthTotalSolePlate() / 2.0) + kDefT, 0);
	if (std::fmod(T, 2.0) != 0.0)
		T += 1.0;
	return T;
}
}

// The plan sizes have to be set before the thickness, which depends on the total width, and the
// shoe, mortar and plate thicknesses before the block, which takes up the remaining height.
void CDetShoePage::SetShoeDefault(CShoe& s, double dSlope)
{
	s.SetbLevelApply(0);
	s.SetTon(200);
	s.SetSolePlate_W(kDefW);
	s.SetSolePlate_W2(kDefW2);
	s.SetSolePlate_W3(kDefW3);
	s.SetSolePlate_H(kDefW);
	s.SetSolePlate_H2(kDefW2);
	s.SetSolePlate_H3(kDefW3);
	s.SetSolePlate_HoleSize(50.0);
	s.SetHole(1);
	for (double& d : s.m_dDrawDim)
		d = 250.0;
	s.SetH2(80.0);
	s.SetH3(50.0);
	// The sole plate is thick enough at its low end for the slope, in whole
	// millimetres and even.
	const double T = SolePlateThickFor(s, dSlope);
	s.SetSolePlate_T(T);
	// On a level support T is 22, so the block gets 400 - (50 + 80 + 22) = 248. A steeper slope
	// thickens the plate and lowers the block by the same amount.
	s.SetH4(kShoeSetHeight - (s.GetThickMortar() + s.GetThickShoe() + T));
}

void CDetShoePage::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	// Resets the bearings of all supports and girders, not just those on the shown tab, each with
	// the slope at its own place.
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			if (CShoe* pShoe = pBridge->GetGirder(g)->GetShoeByJijumNo(j))
				SetShoeDefault(*pShoe, SlopeAt(g, j));
	// The page's title names the bridge, the girder of the focus row and
	// the support shown.
	CString s;
	s.Format("%s - 교좌받침 상세", (LPCTSTR)pBridge->m_sNameBridge);
	CString sTitle;
	const CString sJijum = m_nCurJijum >= 0 && m_nCurJijum < CDararIzidur::kMaxJijum ? pBridge->m_strJijumName[m_nCurJijum]
	                                                                                  : CString();
	sTitle.Format("%s [G%ld%s]", (LPCTSTR)s, std::max(1L, FocusRow()), (LPCTSTR)sJijum);
	if (GetSafeHwnd() != nullptr)
		SetWindowText(sTitle);
	const BOOL bEnd = m_nCurJijum == 0 || m_nCurJijum == m_nJijumsu - 1;
	SetPartButtonText(bEnd ? "시종점 동일적용" : "중앙지점 동일적용");
}

// Any answer but yes returns FALSE, and the callers then stop before they change anything.
BOOL CDetShoePage::AskReplace()
{
	return AfxMessageBoxCaption("기존의 입력한 데이터가 모두 지워집니다.\n 계속 하시겠습니까", "교좌받침 상세 기본값",
	                            MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Copies the sizes, load, hole type and level flag. The direction, the catalogue code m_nShoeCode
// and the three values of m_dDrawDim are not copied, so the target keeps its own. SetH2, SetH3 and
// SetH4 pair with the getters for shoe, mortar and block thickness.
void CDetShoePage::CopyShoe(const CShoe& src, CShoe& dst)
{
	if (&src == &dst)
		return;
	dst.SetbLevelApply(src.GetLevelSolePlate());
	dst.SetTon(src.GetForceShoe());
	dst.SetSolePlate_W(src.GetWSolePlate());
	dst.SetSolePlate_W2(src.GetW2SolePlate());
	dst.SetSolePlate_W3(src.GetW3SolePlate());
	dst.SetSolePlate_H(src.GetHSolePlate());
	dst.SetSolePlate_H2(src.GetH2SolePlate());
	dst.SetSolePlate_H3(src.GetH3SolePlate());
	dst.SetSolePlate_HoleSize(src.GetDiaSolePlateHole());
	dst.SetHole(src.IsHoleSolePlate());
	dst.SetSolePlate_T(src.GetThickSolePlate());
	dst.SetH2(src.GetThickShoe());
	dst.SetH3(src.GetThickMortar());
	dst.SetH4(src.GetThickBlock());
}

// The plate can grow here but not shrink: where the slope needs 28, a copied 24 becomes 28 and a
// copied 40 stays. The level flag tested is the source's, as it has just been copied.
void CDetShoePage::CopyShoeOnSlope(const CShoe& src, CShoe& dst, double dSlope)
{
	if (&src == &dst)
		return;
	CopyShoe(src, dst);
	// Another support has its own slope: a sole plate copied from a flatter
	// one is thickened so that its thin end keeps 22 mm there too.
	if (!dst.GetLevelSolePlate())
		dst.SetSolePlate_T(std::max(dst.GetThickSolePlate(), SolePlateThickFor(dst, dSlope)));
}

void CDetShoePage::CopyShoeToSupport(const CShoe& src, CShoe& dst, long g, long j) const
{
	CopyShoeOnSlope(src, dst, SlopeAt(g, j));
}

// Works on the grid's texts and then lets SetDataSave store them, unlike the copies between
// supports, which go from bearing to bearing. Column 1 is left out because the slope belongs to
// each girder.
void CDetShoePage::ApplyIdentityAllgirder()
{
	if (!AskReplace())
		return;
	const long nSrc = FocusRow() >= 1 ? FocusRow() : 1;
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
		for (int c = 2; c < kCols; ++c)
			m_Grid.SetTextMatrix(r, c, m_Grid.GetTextMatrix((int)nSrc, c));
	InvalidateIfCreated(m_Grid);
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

// The copies were made in the bearings while the grid still holds the old texts. SetDataInit must
// therefore run before SetDataSave, or the save would overwrite the copies at the shown support.
void CDetShoePage::RefreshAfterCopy()
{
	InvalidateIfCreated(m_Grid);
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

// With four supports, numbered 0 to 3, support 1 or 2 is copied to both intermediate ones, 0 to 3,
// and 3 to 0. Where source and target are the same bearing, CopyShoeOnSlope returns at once. Each
// girder is copied from its own bearing.
void CDetShoePage::ApplyIdentityPart()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || !AskReplace())
		return;
	const long nLast = pBridge->m_nQtyJigan;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CShoe* pSrc = pGir->GetShoeByJijumNo(m_nCurJijum);
		if (pSrc == nullptr)
			continue;
		if (m_nCurJijum > 0 && m_nCurJijum < nLast)
		{
			for (long j = 1; j < nLast; ++j)
				if (CShoe* p = pGir->GetShoeByJijumNo(j))
					CopyShoeToSupport(*pSrc, *p, g, j);
		}
		else
		{
			const long j = m_nCurJijum == 0 ? nLast : 0;
			if (CShoe* p = pGir->GetShoeByJijumNo(j))
				CopyShoeToSupport(*pSrc, *p, g, j);
		}
	}
	RefreshAfterCopy();
}

// Spreads each girder's bearing at the shown support over that girder's other supports; nothing
// passes from one girder to another.
void CDetShoePage::ApplyIdentityAlljijum()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || !AskReplace())
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CShoe* pSrc = pGir->GetShoeByJijumNo(m_nCurJijum);
		if (pSrc == nullptr)
			continue;
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
			if (CShoe* p = pGir->GetShoeByJijumNo(j))
				CopyShoeToSupport(*pSrc, *p, g, j);
	}
	RefreshAfterCopy();
}

// Returns a grid row counted from 1, so callers subtract 1 for a girder or shoe index. A focus on
// the heading or outside the grid counts as row 1.
long CDetShoePage::FocusRow() const
{
	const CCellID cell = m_Grid.GetFocusCell();
	return cell.row >= 1 && cell.row < m_Grid.GetRowCount() ? cell.row : 1;
}

BOOL CDetShoePage::PreTranslateMessage(MSG* pMsg)
{
	if (pMsg == nullptr)
		return FALSE;
	const BOOL bEditor = pMsg->hwnd != nullptr && pMsg->hwnd == m_Grid.GetInPlaceEditor();
	// Escape outside the cell editor is swallowed, since a dialog would take it as Cancel. Inside
	// the editor it goes on, so that the editor can handle it.
	if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && !bEditor)
		return TRUE;
	// Enter is turned into Tab, or into the right arrow on the last column, so it acts as a move
	// in the grid and not as the dialog's default button.
	if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
		pMsg->wParam = m_Grid.GetFocusCell().col == kColLast ? VK_RIGHT : VK_TAB;
	return PreTranslateListGrid(pMsg, m_Grid, [](int nCol, CStringArray& items) {
		if (nCol == kColLevel)
			for (const char* s : kLevelItems)
				items.Add(s);
		else if (nCol == kColHole)
			for (const char* s : kHoleItems)
				items.Add(s);
	});
}

LRESULT CDetShoePage::OnTabChanged(WPARAM wParam, LPARAM lParam)
{
	(void)wParam;
	(void)lParam;
	// Must run while m_nCurJijum still names the old support; after the change the old tab's texts
	// would be written into the new support's bearings.
	SetDataSave();
	const int nSel = m_Tab.GetCurSel();
	m_nCurJijum = nSel >= 0 && nSel < m_nJijumsu ? nSel : 0;
	SetDataInit();
	DrawInputDavaroView(TRUE);
	if (m_Grid.GetSafeHwnd() != nullptr)
		m_Grid.SetFocus();
	SetCursorLabel(m_Grid.GetFocusCell().col);
	return 0;
}

void CDetShoePage::SetCursorLabel(int nCol, BOOL bClick)
{
	CDavaro* pView = ViewDrawing();
	if (pView == nullptr || nCol < 0 || nCol >= kCols)
		return;
	// A new focus marks the text named by the column's title; a click on a
	// column marks afresh, the slope under "S %".
	if (!bClick)
	{
		pView->STMakeCursor(m_Grid.GetTextMatrix(0, nCol));
		return;
	}
	pView->DeleteCursor();
	pView->STMakeCursor(nCol == kColSlope ? CString("S %") : m_Grid.GetTextMatrix(0, nCol));
}

// Answers a move of the focus and stores nothing. The drawing follows the focus row, so it is
// redrawn before the column is marked in it.
void CDetShoePage::OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	DrawInputDavaroView(TRUE);
	const int nCol = NotifiedColumn(pNotifyStruct, m_Grid);
	SetCursorLabel(nCol);
}

void CDetShoePage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	if (result != nullptr)
		*result = 0;
	// A plan size, hole or thickness below 0 is refused: the cell shows the
	// stored value again and the other cells are kept.
	const CCellID cell = m_Grid.GetFocusCell();
	// The slope in column 1 and the two list columns are not checked as numbers. Zero passes this
	// test, and so does text without a number, which atof reads as 0.
	const BOOL bNumber = cell.col >= 2 && cell.col < kCols && cell.col != kColLevel && cell.col != kColHole;
	if (cell.row >= 1 && bNumber && std::atof(m_Grid.GetTextMatrix(cell.row, cell.col)) < 0.0)
	{
		AfxMessageBox("0 보다 작은 값은 입력할 수 없습니다.", MB_OK | MB_ICONINFORMATION);
		SetDataInit();
		m_Grid.SetFocusCell(cell);
		return;
	}
	// The sole plate is 22 mm thick at its thin end at the least (the
	// thickness the defaults keep there); a T, W or W2 that would make it
	// thinner under the slope is refused.
	if (cell.row >= 1 && (cell.col == 2 || cell.col == 3 || cell.col == kColT || cell.col == kColLevel))
	{
		auto val = [this, &cell](int c) { return std::atof(m_Grid.GetTextMatrix(cell.row, c)); };
		const BOOL bLevel = m_Grid.GetTextMatrix(cell.row, kColLevel) == kLevelItems[0];
		const double S = bLevel ? 0.0 : std::fabs(SlopeAt(cell.row - 1, m_nCurJijum));
		// With T = 24, W = 500, W2 = 50 and a slope of 0.02 the thin end is 24 - 300 * 0.02 = 18
		// and the input is refused; T = 28 leaves exactly 22 and passes. The tolerance is half of
		// the last decimal that T is shown with.
		const double dThin = val(kColT) - (val(2) + 2.0 * val(3)) / 2.0 * S;
		if (dThin < kDefT - 0.0005)
		{
			CString sMessage;
			sMessage.Format("솔플레이트의 얇은 쪽 두께가 %.3f mm입니다.\n두께 T는 %.0f mm 이상을 확보하도록 입력하십시오.", dThin,
			                kDefT);
			AfxMessageBox(sMessage, MB_OK | MB_ICONINFORMATION);
			SetDataInit();
			m_Grid.SetFocusCell(cell);
			return;
		}
	}
	// Loading again after the save brings T1, T2 and sH1 in line with the new input.
	SetDataSave();
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CDetShoePage::OnCellClick(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const int nCol = NotifiedColumn(pNotifyStruct, m_Grid);
	SetCursorLabel(nCol, TRUE);
}

// The button's own text holds the chosen catalogue: OnButtonReference reads it back to build the
// file name.
void CDetShoePage::OnButtonCatalogue()
{
	const CString sName = CGeneralBaseStd::GetBearingDBName(m_btnCatalogue.GetMenuResult());
	m_btnCatalogue.SetWindowText(sName);
	m_btnReference.EnableWindow(!sName.IsEmpty() && sName != kNoCatalogue);
}

void CDetShoePage::TakeCatalogue(CShoe& shoe, const CBearingData& rec, long nReference, double dW2, double dH2,
                                 const CString& sCatalogue, double dSlope)
{
	shoe.m_nShoeCode = nReference;
	shoe.SetTon((long)rec.m_dForce);
	// The catalogue gives the size over the rims, so both rims come off: 600 wide with rims of 50
	// gives W = 500 and W3 = 460. The shoe's own rim sizes are not changed.
	const double W = rec.m_dWidth - 2.0 * dW2;
	const double H = rec.m_dLength - 2.0 * dH2;
	shoe.SetSolePlate_W(W);
	shoe.SetSolePlate_W3(W - kAnchorInset);
	shoe.SetSolePlate_H(H);
	shoe.SetSolePlate_H3(H - kAnchorInset);
	shoe.SetH2(rec.m_dHeight);
	// A fixed pot bearing of this maker is square in plan across its diagonal.
	if (shoe.GetDirectionShoe() == 0 && sCatalogue == kUnisonPot)
	{
		// W = 500 becomes 707.1 and is rounded to 710. W3 and H3 keep the sizes worked out before
		// this step. The width has to be final before the thickness below is derived from it.
		shoe.SetSolePlate_W(Round(std::sqrt(2.0) * W, -1));
		shoe.SetSolePlate_H(Round(std::sqrt(2.0) * H, -1));
	}
	// A wider sole plate drops further across the slope: T grows so that
	// the thin end keeps its 22 mm, as the defaults give it.
	if (!shoe.GetLevelSolePlate())
		shoe.SetSolePlate_T(std::max(shoe.GetThickSolePlate(), SolePlateThickFor(shoe, dSlope)));
}

void CDetShoePage::OnButtonReference()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	// Typed values go into the bearings first, because the rim sizes are read from there and
	// SetDataInit refills the grid at the end.
	UpdateDataIfCreated(*this, TRUE);
	SetDataSave();
	const long nRow = FocusRow();
	const long nG = pBridge->GetNumberGirderByShoe(nRow - 1, m_nCurJijum);
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CShoe* pShoe = pGir != nullptr ? pGir->GetShoeByJijumNo(m_nCurJijum) : nullptr;
	if (pShoe == nullptr)
		return;
	// Codes above 4 have no entry in the direction tables; they become -1, give an empty text and
	// end the call before the dialog opens. Code 3, for instance, looks up catalogue direction 1.
	const int nDir = pShoe->GetDirectionShoe() <= 4 ? pShoe->GetDirectionShoe() : -1;
	CString sName;
	m_btnCatalogue.GetWindowText(sName);
	const CString sDir = nDir >= 0 ? CString(kDirection[nDir]) : CString();
	if (sName.IsEmpty() || sDir.IsEmpty())
		return;
	CBearingData rec;
	rec.m_nDirection = kCatalogueDirection[nDir];
	CDlgBearingDB dlg(nullptr);
	dlg.SetItemPath(m_sItemPath);
	dlg.SetOpenFileInfo(sName + "_" + sDir);
	dlg.SetBearing(&rec);
	dlg.SetStdHeightShoeSeat(0.0);
	if (dlg.DoModal() != IDOK)
		return;
	// The chosen bearing keeps the catalogue's row, each like bearing its
	// product number.
	TakeCatalogue(*pShoe, rec, rec.m_nIndex, pShoe->GetW2SolePlate(), pShoe->GetH2SolePlate(), sName,
	              SlopeAt(nG, m_nCurJijum));
	if (AfxMessageBox("동일한 톤수,방향의 교량받침에 모두 적용하시겠습니까?", MB_YESNO | MB_ICONQUESTION) == IDYES)
	{
		for (int r = 1; r < m_Grid.GetRowCount(); ++r)
		{
			// Goes through the bearings at the shown support. The chosen bearing has already taken
			// the catalogue's tonnage, so that new value is the one compared. Matches get the
			// chosen bearing's rims for the size calculation but the slope of their own girder.
			CShoe* pOther = pBridge->GetShoeByRowCol(r - 1, m_nCurJijum);
			if (pOther == nullptr || pOther == pShoe || pOther->GetForceShoe() != pShoe->GetForceShoe() ||
			    pOther->GetDirectionShoe() != pShoe->GetDirectionShoe())
				continue;
			TakeCatalogue(*pOther, rec, rec.m_nCode, pShoe->GetW2SolePlate(), pShoe->GetH2SolePlate(), sName,
			              SlopeAt(pBridge->GetNumberGirderByShoe(r - 1, m_nCurJijum), m_nCurJijum));
		}
	}
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CDetShoePage::DrawPreview(CDavaro& view, CDavaro& D)
{
	const long nRow = FocusRow();
	CVelmoDrawDanmyun draw(DataManage());
	// Takes both the grid row, counted from 1, and the index counted from 0.
	draw.DrawInputSolePlate(&D, nRow, nRow - 1, m_nCurJijum);
	view << D;
}
