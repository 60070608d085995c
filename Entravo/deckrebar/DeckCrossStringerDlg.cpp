/*
 * Edits the reinforcing bars at cross beams, stringers and outer brackets and previews them. One
 * grid serves the tabs in turn, so its cells mean something only together with the current tab's
 * title; the title also picks the fill and save pair. The deck record is the shared state between
 * them: a fill rebuilds the grid from it and a save writes the cells back. Typed values must
 * therefore be saved before a refill or a tab change, while changes made directly in the record
 * need a refill before the next save.
 */
#include "Entravo/deckrebar/DeckCrossStringerDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "common/text/MaterialRules.h"
#include "common/text/NumberText.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr COLORREF kCrossCellColor = RGB(225, 250, 250);
constexpr int kCrossListCell = 1;  // XvGrid's drop-down list cell
constexpr int kCrossRowHeight = 20;
constexpr int kCrossFixLook = 2;   // a cell drawn like a fixed one
// Compared with m_dFy times 100: a deck with m_dFy 40 gives 4000 and names its bars "H", one with
// 30 gives 3000 and names them "D".
constexpr double kCrossHighFy = 4000.0;
constexpr int kCrossBarDias[] = {13, 16, 19, 22, 25, 29, 32, 35};
const char* const kCrossNegativeMsg = "0 이상의 숫자를 입력하세요.";

// Row 1 of the basic grid, columns 1 to 17.
const char* const kCrossBasicTitles[CDeckCrossStringerDlg::kBasicCols - 1] = {
    "C1", "C2", "C3", "CTC", "C2정착길이", "C3길이", "S1", "S2", "S3",
    "CTC", "S3길이", "OB1", "OB2", "OB3", "CTC", "OB2정착길이", "OB3길이"};

// A cell read as a number: an empty cell is 0; FALSE for rubbish.
BOOL ReadCrossNumber(const CString& szText, double& d)
{
	CString t = szText;
	t.Trim();
	if (t.IsEmpty())
	{
		d = 0.0;
		return TRUE;
	}
	const char* p = (LPCTSTR)t;
	char* pEnd = nullptr;
	const double v = std::strtod(p, &pEnd);
	// The whole text must be a number. "120" is read to its end and accepted, "12a" stops at the
	// "a" and "abc" yields no digits, so both are refused. On refusal d keeps the value the caller
	// gave it.
	if (pEnd == p || *pEnd != '\0')
		return FALSE;
	d = v;
	return TRUE;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDeckCrossStringerDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CDeckCrossStringerDlg::IDC_BUTTON_DELETE_REBAR, &CDeckCrossStringerDlg::OnButtonDeleteRebar)
ON_BN_CLICKED(CDeckCrossStringerDlg::IDC_BUTTON_ADD_REBAR, &CDeckCrossStringerDlg::OnButtonAddRebar)
ON_BN_CLICKED(CDeckCrossStringerDlg::IDC_CHECK_APPLY_C3, &CDeckCrossStringerDlg::OnCheckApplyC3)
ON_BN_CLICKED(CDeckCrossStringerDlg::IDC_CHECK_APPLY_S3, &CDeckCrossStringerDlg::OnCheckApplyS3)
ON_BN_CLICKED(CDeckCrossStringerDlg::IDC_CHECK_APPLY_OB3, &CDeckCrossStringerDlg::OnCheckApplyOB3)
ON_BN_CLICKED(CDeckCrossStringerDlg::IDC_CHECK_SHOW_HUNCHLINE, &CDeckCrossStringerDlg::OnCheckShowHunchLine)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckCrossStringerDlg::OnSelchangeTab)
ON_MESSAGE(WM_XT_TAB_SELCHANGING, &CDeckCrossStringerDlg::OnSelchangingTab)
END_MESSAGE_MAP()

CDeckCrossStringerDlg::CDeckCrossStringerDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The dialog's layout is built here in code and registered under IDD, so the template is in
	// place before the window of this object can be created.
	const DWORD tab = WS_TABSTOP;
	std::vector<CDlgItemTemplate> items = {
	    {IDC_CHECK_SHOW_HUNCHLINE, "AUTOCHECKBOX", "슬래브헌치라인 보이기", 0, 0, 120, 10, tab},
	    {IDC_TAB, "SysTabControl32", "", 0, 12, 475, 14, tab},
	    {IDC_GRID, "MFCGridCtrl", "", 0, 28, 475, 126, tab},
	    {IDC_BUTTON_ADD_REBAR, "PUSHBUTTON", "철근추가(+)", 0, 159, 60, 14, tab},
	    {IDC_BUTTON_DELETE_REBAR, "PUSHBUTTON", "철근삭제(-)", 64, 159, 60, 14, tab},
	    {IDC_CHECK_APPLY_C3, "AUTOCHECKBOX", "가로보(C3)적용", 140, 161, 80, 10, tab},
	    {IDC_CHECK_APPLY_S3, "AUTOCHECKBOX", "세로보(S3)적용", 226, 161, 80, 10, tab},
	    {IDC_CHECK_APPLY_OB3, "AUTOCHECKBOX", "외측가로보(OB3)적용", 312, 161, 100, 10, tab}};
	AfxRegisterStepTemplate(IDD, kCaption, 475, 175, items, true, true);
}

void CDeckCrossStringerDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_Check(pDX, IDC_CHECK_APPLY_C3, m_bApplyC3);
	DDX_Check(pDX, IDC_CHECK_APPLY_S3, m_bApplyS3);
	DDX_Check(pDX, IDC_CHECK_APPLY_OB3, m_bApplyOB3);
	DDX_Check(pDX, IDC_CHECK_SHOW_HUNCHLINE, m_bShowHunchLine);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Control(pDX, IDC_BUTTON_ADD_REBAR, m_btnAddRebar);
	DDX_Control(pDX, IDC_BUTTON_DELETE_REBAR, m_btnDeleteRebar);
}

CRimvoData* CDeckCrossStringerDlg::Deck() const { return CDeckStepCommon::GetDeckData(m_pStd); }

// The step applies only with the cross-beam hunch option on, the deck module included and a slab
// hunch present, plus a hunched cross beam or an outer bracket. Stringers alone do not bring it
// up.
BOOL CDeckCrossStringerDlg::IsValid()
{
	const CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	const CRimvoData* pDeck = Deck();
	if (pBridge == nullptr || pDeck == nullptr || pDeck->GetBridgeLink() == nullptr)
		return FALSE;
	return pBridge->m_bApplyCrossBeamHunch && (pDeck->IsBridgeHasCrossBeamHunch() || pDeck->IsBridgeHasOutBracket()) &&
	       CGeneralBaseStd::m_bInclude_Module_Deck && pDeck->IsBridgeHasSlabHunch();
}

CString CDeckCrossStringerDlg::GetCurTabTitle() const { return CDeckStepCommon::GetTabTitle(m_ctlTab, kTabBasic); }

CStringArray CDeckCrossStringerDlg::GetDiaComboTexts() const
{
	const CRimvoData* pDeck = Deck();
	const char* pszLetter = pDeck != nullptr && pDeck->m_dFy * 100.0 >= kCrossHighFy ? "H" : "D";
	CStringArray arr;
	for (int d : kCrossBarDias)
	{
		CString s;
		s.Format("%s%d", pszLetter, d);
		arr.Add(s);
	}
	return arr;
}

CString CDeckCrossStringerDlg::GetDiaText(double dDia) const
{
	// A bar of SD300 is a "D" bar: the cell names it as the list does.
	const CRimvoData* pDeck = Deck();
	const double dFy = pDeck != nullptr ? pDeck->m_dFy * 100.0 : kCrossHighFy;
	const int nIdx = GetRebarDiaIndex(dDia);
	// A size with a list index gets the common name for the deck's strength. One without an index
	// is written as it is, so 14.5 would become "H14.5" on a high-strength deck, and a size of
	// zero or less shows as "H 0" or "D 0".
	if (nIdx >= 0)
		return GetRebarDiaText(nIdx, dFy);
	CString s;
	if (dDia > 0.0)
		s.Format("%s%g", dFy >= kCrossHighFy ? "H" : "D", dDia);
	else
		s = dFy >= kCrossHighFy ? "H 0" : "D 0";
	return s;
}

// ---- preparing and defaults -------------------------------------------------------------------

void CDeckCrossStringerDlg::OnPreInitDialog()
{
	const CRimvoData* pDeck = Deck();
	// Clearing first keeps a second preparation from doubling the tabs. The positions are not
	// fixed: without hunched cross beams the stringer tab stands at 1 instead of 2, which is why
	// the other methods compare titles and not indexes.
	m_ctlTab.DeleteAllItems();
	m_ctlTab.InsertItem(0, kTabBasic);
	// A position beyond the tabs present appends.
	if (pDeck != nullptr && pDeck->IsBridgeHasCrossBeamHunch())
		m_ctlTab.InsertItem(m_ctlTab.GetItemCount(), kTabCrossBeam);
	if (pDeck != nullptr && pDeck->IsBridgeHasStringer())
		m_ctlTab.InsertItem(m_ctlTab.GetItemCount(), kTabStringer);
	if (pDeck != nullptr && pDeck->IsBridgeHasOutBracket())
		m_ctlTab.InsertItem(m_ctlTab.GetItemCount(), kTabOutBracket);
	m_ctlTab.SetCurSel(0);
	XTAuxData().nTheme = 1;
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	for (UINT id : {IDC_BUTTON_ADD_REBAR, IDC_BUTTON_DELETE_REBAR, IDC_CHECK_APPLY_C3, IDC_CHECK_APPLY_S3,
	                IDC_CHECK_APPLY_OB3})
		SetResize(id, 0, 1, 0, 1);
}

void CDeckCrossStringerDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	CRimvoData& d = *pDeck;
	// The left cantilever's general zone of the rebar information: main ①
	// upper (row 0), main ① lower (row 6), distribution lower (row 10);
	// the upper distribution spacing (row 1).
	const double dMainUp = d.m_dDiaRebar[0][0];
	const double dMainLo = d.m_dDiaRebar[6][0];
	const double dDistLo = d.m_dDiaRebar[10][0];
	// Index 0 to 2 follows the bar numbers, so C1 takes the lower distribution bar, C2 the lower
	// main bar and C3 the upper main bar. The outer brackets follow the cross beams, while S1
	// takes the lower main bar and S2 and S3 the lower distribution bar.
	const double cross[3] = {dDistLo, dMainLo, dMainUp};
	const double stringer[3] = {dMainLo, dDistLo, dDistLo};
	const double outBrk[3] = {dDistLo, dMainLo, dMainUp};
	for (int i = 0; i < 3; ++i)
	{
		d.m_dDiaCrossBeamRebar[i] = cross[i];
		d.m_dDiaStringerRebar[i] = stringer[i];
		d.m_dDiaOutBrkRebar[i] = outBrk[i];
	}
	d.m_dLengthC3 = 3000.0;
	d.m_dLengthC2Anchor = 600.0;
	d.m_dLengthS3 = 3000.0;
	d.m_dLengthOB3 = 2000.0;
	d.m_dLengthOB2Anchor = 300.0;
	d.m_xyBogangCrossBeam.y = d.m_dCTCRebar[1][0];
	// The third bars are switched off only while the used flag is not set; otherwise resetting the
	// sizes leaves the user's choice of C3, S3 and OB3 alone.
	if (!IsUsedFlag())
		d.m_bInstallC3 = d.m_bInstallS3 = d.m_bInstallOB3 = 0;
	// Runs after the diameters, lengths and spacing are stored, so that the recalculation starts
	// from the new defaults and not from the values they replace.
	d.CalcCTCBogangRebarAtCrossBeam();
	SetModifyInputData(TRUE);
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// ---- basic tab -----------------------------------------------------------------------------------

double* CDeckCrossStringerDlg::BasicField(CRimvoData& d, int c) const
{
	// The position in this table is the grid column, and column 0 has no field because it holds
	// the row title. The order must agree with kCrossBasicTitles, shifted by one, and with
	// IsDiaColumn and IsLengthColumn. Column 4, for example, has title index 3, "CTC", and edits
	// m_xyBogangCrossBeam.y. The pointer leads into the record itself, so writing through it
	// changes the deck at once.
	double* const fields[kBasicCols] = {nullptr,
	                                    &d.m_dDiaCrossBeamRebar[0],
	                                    &d.m_dDiaCrossBeamRebar[1],
	                                    &d.m_dDiaCrossBeamRebar[2],
	                                    &d.m_xyBogangCrossBeam.y,
	                                    &d.m_dLengthC2Anchor,
	                                    &d.m_dLengthC3,
	                                    &d.m_dDiaStringerRebar[0],
	                                    &d.m_dDiaStringerRebar[1],
	                                    &d.m_dDiaStringerRebar[2],
	                                    &d.m_xyBogangStringer.y,
	                                    &d.m_dLengthS3,
	                                    &d.m_dDiaOutBrkRebar[0],
	                                    &d.m_dDiaOutBrkRebar[1],
	                                    &d.m_dDiaOutBrkRebar[2],
	                                    &d.m_xyBogangOutBrk.y,
	                                    &d.m_dLengthOB2Anchor,
	                                    &d.m_dLengthOB3};
	// A column outside 0 to 17 gives null, as does column 0; callers that dereference the result
	// directly must stay within 1 to 17.
	return c >= 0 && c < kBasicCols ? fields[c] : nullptr;
}

bool CDeckCrossStringerDlg::IsDiaColumn(int c) { return (c >= 1 && c <= 3) || (c >= 7 && c <= 9) || (c >= 12 && c <= 14); }

// The columns that are neither diameters nor lengths are 4, 10 and 15, the three spacings.
bool CDeckCrossStringerDlg::IsLengthColumn(int c) { return c == 5 || c == 6 || c == 11 || c == 16 || c == 17; }

// Row 0 carries the group names, row 1 the bar names and row 2 the values. The first two rows and
// the first column are fixed, which leaves row 2 as the only one to type in.
void CDeckCrossStringerDlg::SetGridTitleBasic()
{
	CGridCtrl& g = m_Grid;
	g.DeleteAllItems();
	g.SetRowCount(3);
	g.SetColumnCount(kBasicCols);
	g.SetFixedRowCount(2);
	g.SetFixedColumnCount(1);
	g.SetTextBkColor(kCrossCellColor);
	g.SetRowHeightAll(kCrossRowHeight);
	g.SetColumnWidthAll(50);
	// These widths are set again on every fill, which is what brings back a column that
	// HideBasicColumns had set to 0 once its bar is switched on.
	g.SetColumnWidth(5, 130);
	g.SetColumnWidth(16, 130);
	for (int c : {6, 11, 17})
		g.SetColumnWidth(c, 100);
	g.SetTextMatrix(0, 0, "종류");
	g.SetTextMatrix(1, 0, "종류");
	g.SetMergeRow(0, 1, 0);
	const struct
	{
		int c1, c2;
		const char* psz;
	} groups[] = {{1, 6, "가로보 보강철근"}, {7, 11, "세로보 보강철근"}, {12, 17, "외측가로보 보강철근"}};
	for (const auto& grp : groups)
	{
		for (int c = grp.c1; c <= grp.c2; ++c)
			g.SetTextMatrix(0, c, grp.psz);
		g.SetMergeCol(0, grp.c1, grp.c2);
	}
	for (int c = 1; c < kBasicCols; ++c)
		g.SetTextMatrix(1, c, kCrossBasicTitles[c - 1]);
	g.SetTextMatrix(2, 0, "철근");
	// The list type marks the diameter cells; PreTranslateMessage looks for it before it renews
	// the drop-down texts.
	for (int c = 1; c < kBasicCols; ++c)
		if (IsDiaColumn(c))
			g.SetCellType(2, c, kCrossListCell);
}

// Hiding means a width of 0, not removal. The column numbers and texts stay as they are, so
// BasicField still matches and SetDataSaveBasic can read hidden cells like shown ones. It must run
// after the titles, which set the full widths.
void CDeckCrossStringerDlg::HideBasicColumns()
{
	const CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	auto hide = [this](int c1, int c2) {
		for (int c = c1; c <= c2; ++c)
			m_Grid.SetColumnWidth(c, 0);
	};
	// A third bar owns two columns, its diameter and its length: 3 and 6 for C3, 9 and 11 for S3,
	// 14 and 17 for OB3. Its group's other columns stay visible.
	if (!pDeck->m_bInstallC3)
		hide(3, 3), hide(6, 6);
	if (!pDeck->m_bInstallS3)
		hide(9, 9), hide(11, 11);
	if (!pDeck->m_bInstallOB3)
		hide(14, 14), hide(17, 17);
	// An element the bridge lacks loses its whole group, whatever its third-bar flag says.
	if (!pDeck->IsBridgeHasCrossBeamHunch())
		hide(1, 6);
	if (!pDeck->IsBridgeHasStringer())
		hide(7, 11);
	if (!pDeck->IsBridgeHasOutBracket())
		hide(12, 17);
}

void CDeckCrossStringerDlg::SetDataInitBasic()
{
	CRimvoData* pDeck = Deck();
	SetGridTitleBasic();
	if (pDeck == nullptr)
		return;
	for (int c = 1; c < kBasicCols; ++c)
	{
		const double v = *BasicField(*pDeck, c);
		m_Grid.SetTextMatrix(2, c, IsDiaColumn(c) ? GetDiaText(v) : FormatDimValue(v));
	}
	m_Grid.SetComboString(GetDiaComboTexts());
	HideBasicColumns();
	m_Grid.Invalidate();
	// The check boxes are taken from the record and then pushed to the controls. A click not yet
	// saved would be undone here, so OnCheckApply saves before it fills.
	m_bApplyC3 = pDeck->m_bInstallC3;
	m_bApplyS3 = pDeck->m_bInstallS3;
	m_bApplyOB3 = pDeck->m_bInstallOB3;
	UpdateData(FALSE);
}

void CDeckCrossStringerDlg::SetDataSaveBasic()
{
	CRimvoData* pDeck = Deck();
	// A grid that was emptied or is laid out too small for this tab is not read, so the record
	// keeps its values.
	if (pDeck == nullptr || m_Grid.GetRowCount() < 3 || m_Grid.GetColumnCount() < kBasicCols)
		return;
	for (int c = 1; c < kBasicCols; ++c)
	{
		const CString t = m_Grid.GetTextMatrix(2, c);
		// The && binds tighter than the ?:, so the sign test belongs to the plain numbers only. A
		// length of "-5" fails it and leaves the record as it was, while an empty length cell
		// reads as 0 and is stored as 0.
		double v = 0.0;
		// A cell without a size keeps the stored diameter; other cells that
		// are no number were refused when typed and read as the record.
		if (IsDiaColumn(c) ? CDeckStepCommon::ReadDiaFromName(t, v) : ReadCrossNumber(t, v) && v >= 0.0)
			*BasicField(*pDeck, c) = v;
	}
	pDeck->m_bInstallC3 = m_bApplyC3;
	pDeck->m_bInstallS3 = m_bApplyS3;
	pDeck->m_bInstallOB3 = m_bApplyOB3;
}

// ---- cross-beam and stringer tabs ---------------------------------------------------------------

void CDeckCrossStringerDlg::SetDataInitCrossBeam()
{
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	const CRimvoData* pDeck = Deck();
	CGridCtrl& g = m_Grid;
	g.DeleteAllItems();
	const long nGir = pBridge != nullptr ? pBridge->GetGirdersu() : 0;
	// Each group of rows stands for the bay between a girder and the next, so fewer than two
	// girders leave the grid empty.
	if (pDeck == nullptr || nGir < 2)
		return;
	// All bays share the columns, so the bay with the most hunched cross beams sets their number.
	// With four girders and counts of 5, 5 and 6 the grid gets 9 rows and 8 columns, two of them
	// titles.
	long nMax = 0;
	for (long i = 0; i + 1 < nGir; ++i)
		nMax = std::max(nMax, pBridge->GetGirder(i)->GetQtyCrossBeamVBracingHunch());
	g.SetRowCount(3 * (nGir - 1));
	g.SetColumnCount(2 + (int)nMax);
	g.SetFixedRowCount(0);
	g.SetFixedColumnCount(2);
	g.SetRowHeightAll(kCrossRowHeight);
	g.SetColumnWidthAll(35);
	g.SetColumnWidth(0, 70);
	g.SetTextBkColor(kCrossCellColor);
	for (long i = 0; i + 1 < nGir; ++i)
	{
		const int r = 3 * (int)i;
		CString s;
		s.Format("G%ld", i + 1);
		for (int k = 0; k < 3; ++k)
			g.SetTextMatrix(r + k, 0, s);
		g.SetMergeRow(r, r + 2, 0);
		g.SetTextMatrix(r, 1, "구분");
		g.SetTextMatrix(r + 1, 1, "개수");
		g.SetTextMatrix(r + 2, 1, "CTC");
		CPlateGirderApp* pGir = pBridge->GetGirder(i);
		CPlateBxFinder finder(pGir);
		int c = 2;
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
		{
			// Cross beams without a hunch take no column, because c moves on only past the ones
			// shown. The column test keeps a walk that finds more beams than were counted from
			// writing beyond the grid.
			if (!pGir->IsCrossBeamBxHasHunch(pBx) || c >= g.GetColumnCount())
				continue;
			// GetCTCRebarAtCB reports the beam's place in the list through nIndex. The heading
			// shows that place plus one and is the only link back to the entry when the grid is
			// saved, so its "C" and number format must match what SetDataSaveCrossBeam parses.
			long nIndex = -1;
			const CDPoint xy = pDeck->GetCTCRebarAtCB(pBx, nIndex);
			g.SetCellFixType(r, c, kCrossFixLook);
			if (nIndex < 0)
			{
				// A haunched cross beam the list has no entry for (made
				// after the defaults): shown, never saved over another.
				g.SetTextMatrix(r, c, "-");
				g.SetItemState(r + 1, c, GVIS_READONLY);
				g.SetItemState(r + 2, c, GVIS_READONLY);
			}
			else
			{
				s.Format("C%ld", nIndex + 1);
				g.SetTextMatrix(r, c, s);
				g.SetTextMatrix(r + 1, c, StepNumber("%.0f", xy.x));
				g.SetTextMatrix(r + 2, c, StepNumber("%.0f", xy.y));
			}
			++c;
		}
	}
	g.Invalidate();
}

void CDeckCrossStringerDlg::SetDataSaveCrossBeam()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	CDPointArray& arr = pDeck->m_arrCTCBogangCrossBeam;
	// Steps through the bays in threes: heading, count and spacing. The loop needs all three rows
	// to exist, so an emptied grid saves nothing.
	for (int r = 0; r + 2 < m_Grid.GetRowCount(); r += 3)
		for (int c = 2; c < m_Grid.GetColumnCount(); ++c)
		{
			const CString szHead = m_Grid.GetTextMatrix(r, c);
			// The heading decides where a column goes. "C7" becomes 7 after the first letter is
			// dropped and is stored at index 6; a "-" or an unused cell has no "C" and is passed
			// over.
			if (szHead.Find('C') < 0)
				continue;
			const long k = std::atol((LPCTSTR)szHead.Mid(1)) - 1;
			// A heading that no longer fits the list is skipped, so the save can change entries
			// but never adds one.
			if (k < 0 || k >= (long)arr.GetSize())
				continue;
			// The count and the spacing are both read as whole numbers, which agrees with the way
			// the fill shows them without decimals.
			arr[k] = CDPoint(std::atoi((LPCTSTR)m_Grid.GetTextMatrix(r + 1, c)),
			                 std::atoi((LPCTSTR)m_Grid.GetTextMatrix(r + 2, c)));
		}
}

void CDeckCrossStringerDlg::SetGridTitleStringer()
{
	const CRimvoData* pDeck = Deck();
	// One column for each list entry, in list order. The save relies on this, since it rebuilds
	// the list from the columns alone.
	const int n = pDeck != nullptr ? (int)pDeck->m_arrCTCBogangStringer.GetSize() : 0;
	CGridCtrl& g = m_Grid;
	g.DeleteAllItems();
	g.SetRowCount(3);
	g.SetColumnCount(1 + n);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(1);
	g.SetRowHeightAll(kCrossRowHeight);
	g.SetColumnWidthAll(35);
	g.SetColumnWidth(0, 70);
	g.SetTextBkColor(kCrossCellColor);
	g.SetTextMatrix(0, 0, "구분");
	g.SetTextMatrix(1, 0, "개수");
	g.SetTextMatrix(2, 0, "CTC");
	for (int i = 0; i < n; ++i)
	{
		CString s;
		s.Format("S%d", i + 1);
		g.SetTextMatrix(0, i + 1, s);
	}
}

void CDeckCrossStringerDlg::SetDataInitStringer()
{
	SetGridTitleStringer();
	const CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	const CDPointArray& arr = pDeck->m_arrCTCBogangStringer;
	for (int i = 0; i < (int)arr.GetSize() && i + 1 < m_Grid.GetColumnCount(); ++i)
	{
		m_Grid.SetTextMatrix(1, i + 1, StepNumber("%.0f", arr[i].x));
		m_Grid.SetTextMatrix(2, i + 1, StepNumber("%.0f", arr[i].y));
	}
}

void CDeckCrossStringerDlg::SetDataSaveStringer()
{
	CRimvoData* pDeck = Deck();
	// The guard matters because the list is cleared below: an emptied grid has no rows, and
	// reading it would wipe out the stored stringer entries.
	if (pDeck == nullptr || m_Grid.GetRowCount() < 3)
		return;
	CDPointArray& arr = pDeck->m_arrCTCBogangStringer;
	// The list is replaced as a whole, so column 1 becomes entry 0, column 2 entry 1 and so on.
	// The number of entries stays the same as long as the columns are those made by
	// SetGridTitleStringer.
	arr.RemoveAll();
	for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
		arr.Add(CDPoint(std::atof((LPCTSTR)m_Grid.GetTextMatrix(1, c)), std::atof((LPCTSTR)m_Grid.GetTextMatrix(2, c))));
}

// ---- reading and saving by tab -------------------------------------------------------------------

void CDeckCrossStringerDlg::ShowCheckBoxes()
{
	const CRimvoData* pDeck = Deck();
	const BOOL bBasic = GetCurTabTitle() == kTabBasic;
	auto show = [this](UINT nID, BOOL b) {
		if (CWnd* p = GetDlgItem(nID))
			p->ShowWindow(b ? SW_SHOW : SW_HIDE);
	};
	// The hunch line option belongs to the tabs other than the basic one. The apply boxes show
	// only on the basic tab, each only if the bridge has its element, in line with the columns
	// hidden there.
	show(IDC_CHECK_SHOW_HUNCHLINE, !bBasic);
	show(IDC_CHECK_APPLY_C3, bBasic && pDeck != nullptr && pDeck->IsBridgeHasCrossBeamHunch());
	show(IDC_CHECK_APPLY_S3, bBasic && pDeck != nullptr && pDeck->IsBridgeHasStringer());
	show(IDC_CHECK_APPLY_OB3, bBasic && pDeck != nullptr && pDeck->IsBridgeHasOutBracket());
}

void CDeckCrossStringerDlg::SetDataInit()
{
	if (GetSafeHwnd() == nullptr)
		return;
	// The row's member function pointer is called on this dialog. The outer bracket tab has no row
	// in the table, so its grid is emptied instead of keeping the cells of the tab before.
	if (const TabGrid* pTab = GetCurTabGrid())
		(this->*pTab->fill)();
	else if (GetCurTabTitle() == kTabOutBracket)
		m_Grid.DeleteAllItems();
	ShowCheckBoxes();
}

// Pairs each tab title with its fill and its save, so that the two cannot be chosen for different
// tabs. Null means the tab has no grid of its own, and callers must test for it.
const CDeckCrossStringerDlg::TabGrid* CDeckCrossStringerDlg::GetCurTabGrid() const
{
	static const TabGrid kTabs[] = {
	    {kTabBasic, &CDeckCrossStringerDlg::SetDataInitBasic, &CDeckCrossStringerDlg::SetDataSaveBasic},
	    {kTabCrossBeam, &CDeckCrossStringerDlg::SetDataInitCrossBeam, &CDeckCrossStringerDlg::SetDataSaveCrossBeam},
	    {kTabStringer, &CDeckCrossStringerDlg::SetDataInitStringer, &CDeckCrossStringerDlg::SetDataSaveStringer}};
	const CString szTab = GetCurTabTitle();
	for (const TabGrid& t : kTabs)
		if (szTab == t.szTitle)
			return &t;
	return nullptr;
}

void CDeckCrossStringerDlg::SaveCurTab()
{
	if (const TabGrid* pTab = GetCurTabGrid())
		(this->*pTab->save)();
}

void CDeckCrossStringerDlg::SetDataSave()
{
	if (GetSafeHwnd() == nullptr)
		return;
	// The cells must be in the record before it is remade by rule. SaveCurTab alone, as used for
	// tab changes and count steps, leaves that second part out.
	SaveCurTab();
	CDeckStepCommon::RemakeJewonByRule(m_pStd, Deck());
}

// ---- user actions ----------------------------------------------------------------------------------

BOOL CDeckCrossStringerDlg::IsRefusedCell(int nRow, int nCol)
{
	// A position outside the grid is not refused, since there is no text to judge.
	if (nRow < 0 || nCol < 0 || nRow >= m_Grid.GetRowCount() || nCol >= m_Grid.GetColumnCount())
		return FALSE;
	const CString szTab = GetCurTabTitle();
	// Diameter cells are read by their size; one without keeps the record's.
	if (szTab == kTabBasic && IsDiaColumn(nCol))
		return FALSE;
	double v = 0.0;
	// An empty cell counts as 0 and passes; "-5" and "abc" bring up the message and are refused.
	if (ReadCrossNumber(m_Grid.GetTextMatrix(nRow, nCol), v) && v >= 0.0)
		return FALSE;
	AfxMessageBox(kCrossNegativeMsg);
	return TRUE;
}

void CDeckCrossStringerDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	// A refused value returns before the base class handles the change, so its handling never
	// starts from that text.
	if (pGV != nullptr && IsRefusedCell(pGV->iRow, pGV->iColumn))
	{
		// The record still holds the old value: the grid shows it again.
		SetDataInit();
		return;
	}
	// The base class has to handle the change first: a refill before it would replace the typed
	// text with the record's old value.
	CGeneralBaseDlg::OnCellChangedData(pNotifyStruct, result);
	// The diameter cells show the record's names again, with the deck's letter.
	SetDataInit();
}

// The order is fixed: the click goes into the members, the save stores it with the typed cells,
// and the fill then shows or hides the third bar's columns by the stored flag.
void CDeckCrossStringerDlg::OnCheckApply()
{
	UpdateData(TRUE);
	if (GetCurTabTitle() != kTabBasic)
		return;
	SetDataSaveBasic();
	SetDataInitBasic();
	DrawInputDavaroView(TRUE);
}

void CDeckCrossStringerDlg::OnCheckShowHunchLine()
{
	// Nothing is saved here, because this option only affects the drawing: DrawPlanBogangCrossBeam
	// reads it to decide on the cross beams' plan lines.
	UpdateData(TRUE);
	DrawInputDavaroView(TRUE);
}

// Adds nStep to the bar count of every entry in the current tab's list and does nothing on the
// basic tab. With a step of -1, counts of 3, 1 and 0 become 2, 0 and 0; with +1 they become 4, 2
// and 0.
void CDeckCrossStringerDlg::ChangeBarCounts(int nStep)
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	const CString szTab = GetCurTabTitle();
	CDPointArray* pArr = nullptr;
	if (szTab == kTabCrossBeam)
		pArr = &pDeck->m_arrCTCBogangCrossBeam;
	else if (szTab == kTabStringer)
		pArr = &pDeck->m_arrCTCBogangStringer;
	else if (szTab == kTabOutBracket)
		pArr = &pDeck->m_arrCTCBogangOutBrk;
	if (pArr == nullptr)
		return;
	// An entry with 0 bars never changes: deleting takes 1 bar to 0 and
	// the count stays editable in the grid.
	for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
		if ((*pArr)[i].x > 0.0)
			(*pArr)[i].x += nStep;
	// The counts were changed in the record, so the grid is refilled before it is saved. Saving
	// first would read the old counts from the cells and undo the step.
	SetDataInit();
	SaveCurTab();
	DrawInputDavaroView(TRUE);
}

LRESULT CDeckCrossStringerDlg::OnSelchangingTab(WPARAM, LPARAM)
{
	// Has to happen while the old tab is still current: after the switch the same cells would be
	// read with the new tab's layout.
	SaveCurTab();
	return 0;
}

LRESULT CDeckCrossStringerDlg::OnSelchangeTab(WPARAM, LPARAM)
{
	UpdateData(TRUE);
	m_Grid.DeleteAllItems();
	SetDataInit();
	DrawInputDavaroView(TRUE);
	return 0;
}

BOOL CDeckCrossStringerDlg::PreTranslateMessage(MSG* pMsg)
{
	// Renews the diameter names before the grid handles the click, so that its list carries the
	// letter of the deck's present strength. Only a list cell in the value row needs this.
	if (GetCurTabTitle() == kTabBasic && m_Grid.GetSafeHwnd() != nullptr &&
	    ((pMsg->message == WM_LBUTTONDOWN && m_Grid.TranslateMsg(pMsg)) || pMsg->message == WM_LBUTTONDBLCLK))
	{
		const CCellID cell = m_Grid.GetFocusCell();
		if (cell.row == 2 && m_Grid.GetCellType(cell.row, cell.col) == kCrossListCell)
			m_Grid.SetComboString(GetDiaComboTexts());
	}
	// A message the grid claims goes to the grid alone and does not reach the base class's
	// handling.
	if (m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// ---- preview -----------------------------------------------------------------------------------------

void CDeckCrossStringerDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || m_pStd == nullptr || m_pStd->GetDataManage() == nullptr || Deck() == nullptr)
		return;
	pDom->ClearEtt(TRUE, FALSE);
	CDataManage* pData = m_pStd->GetDataManage();
	CDavaro d(pDom);
	const CString szTab = GetCurTabTitle();
	double dScale = 100.0;
	CString szTitle;
	if (szTab == kTabBasic)
	{
		dScale = 50.0;
		d.SetScaleDim(dScale);
		DrawSangseAll(&d);
	}
	else
	{
		d.SetScaleDim(dScale);
		if (szTab == kTabCrossBeam)
		{
			szTitle = "가로보 보강철근";
			// The factor is 1 at a drawing scale of 100; at 150 it is 1.5 and the dimension texts
			// grow by half.
			DrawPlanBogangCrossBeam(&d, GetDrawScaleDim() / 100.0);
		}
		else if (szTab == kTabStringer)
			szTitle = "세로보 보강철근";
		else if (szTab == kTabOutBracket)
			szTitle = "외측가로보 보강철근";
	}
	// The title is placed by the drawing's extent, so the extent is worked out once everything
	// else has been drawn.
	d.SetCalcExtRect();
	// The basic tab's details carry titles of their own.
	if (!szTitle.IsEmpty())
	{
		CVelmoDrawStandard drawStd(pData);
		drawStd.AddTitleOnDom(&d, dScale, d.GetExtRect(), szTitle, 1, 0, 0, 0, CString(), 3, 0.0);
	}
	*pDom << d;
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CDeckCrossStringerDlg::DrawSangseAll(CDavaro* pDom)
{
	const CRimvoData* pDeck = Deck();
	CDataManage* pData = m_pStd->GetDataManage();
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	CDrawDBFrontRebar front(pData);
	CVelmoDrawStandard drawStd(pData);
	// Each detail in its own child, titled, then placed right of the ones
	// before it; a detail not drawn counts with width 0.
	double dWidthBefore = 0.0;
	auto place = [&](BOOL bOn, auto draw, const char* pszTitle) {
		if (!bOn)
			return;
		CDavaro c(pDom);
		c.SetDirection("TOP");
		CDeckStepCommon::SetEnv(pOpt, &c, 22);
		c.SetScaleDim(35);
		draw(c);
		c.SetCalcExtRect();
		// Taken before the title is added, so a long title does not widen the spacing between the
		// details.
		const CDRect rc = c.GetExtRect();
		drawStd.AddTitleOnDom(&c, 50, rc, pszTitle, 1, 0, 0, 0, CString(), 3, 0.0);
		// The gap grows with the widths so far. With details 100 and 80 wide, the second moves by
		// 1.2 * 100 = 120 and the third by 1.2 * 180 = 216; the first stays in place.
		if (dWidthBefore != 0.0)
			c.Move(1.2 * dWidthBefore, 0.0);
		dWidthBefore += rc.Width();
		*pDom << c;
	};
	place(pDeck->IsBridgeHasCrossBeamHunch(), [&](CDavaro& c) { front.DrawSangseCrossBeam(&c); }, "가로보 조립도");
	place(pDeck->IsBridgeHasStringer(), [&](CDavaro& c) { front.DrawSangseStringer(&c); }, "세로보 조립도");
	place(pDeck->IsBridgeHasOutBracket(), [&](CDavaro& c) { front.DrawSangseOutBracket(&c); }, "외측가로보 조립도");
}

void CDeckCrossStringerDlg::DrawPlanBogangCrossBeam(CDavaro* pDom, double dTextFactor)
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	CDataManage* pData = m_pStd->GetDataManage();
	CDelvoOptionStd* pOpt = pData->GetOptionStd();
	if (pBridge == nullptr)
		return;
	CVelmoDrawPyung pyung(pData);
	CDrawDBBaseRebarPlan plan(pData);
	// The whole plan is collected in this child, so that the rotation at the end turns the slab,
	// lines, bars and dimensions together.
	CDavaro c(pDom);
	c.SetDirection("TOP");
	pyung.DrawSlabTotal(&c);
	pyung.DrawAbutPierCenterLine(&c);
	const long nGir = pBridge->GetGirdersu();
	for (long g = 0; g < nGir; ++g)
		pyung.DrawAbutPierSymbol(&c, g, 1);
	// The slab's start and end on the centre line: the bridge centre line
	// runs between them, and a turned plan lays that direction along x.
	CPlateBasicIndex* pSlabStt = nullptr;
	CPlateBasicIndex* pSlabEnd = nullptr;
	// Without this girder both slab ends stay null, which skips the centre line here and the
	// rotation at the end.
	if (CPlateGirderApp* pCR = pBridge->GetGirder(-1))
	{
		CPlateBxFinder finder(pCR);
		pSlabStt = finder.GetBxFirst(BX_STT_SLAB);
		pSlabEnd = finder.GetBxFirst(BX_END_SLAB);
		if (pSlabStt != nullptr && pSlabEnd != nullptr)
			pyung.DrawCenterLine(&c, -1, pSlabStt->GetStation(), pSlabEnd->GetStation(), 1, 1, 1, 1);
	}
	pyung.DrawTaperLinePyung(&c, 1, 1);
	pyung.DrawCRBeamCLTotalGirder(&c);
	auto env = [&](long nElement) { CDeckStepCommon::SetEnv(pOpt, &c, nElement); };
	// The last girder has no bay beyond it, so the loop stops one short, the same range as in the
	// cross-beam grid.
	for (long g = 0; g + 1 < nGir; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
		CPlateBasicIndex* pEnd = finder.GetBxFirst(BX_END_GIRDER);
		env(22);
		pyung.DrawGirder(&c, 1, 0);
		if (m_bShowHunchLine)
		{
			env(22);
			pyung.DrawPlanCrossBeam(&c, pStt, pEnd);
		}
		if (pOpt != nullptr)
			pOpt->SetEnvLType(&c, 2);
		// A finder remembers where its walk stands for GetBxNext, so the cross beams get one of
		// their own, limited to the girder's start and end.
		CPlateBxFinder cbFinder(pGir);
		for (CPlateBasicIndex* pBx = cbFinder.GetBxFirst(BX_CROSSBEAM_VBRACING, pStt, pEnd); pBx != nullptr;
		     pBx = cbFinder.GetBxNext())
		{
			// The same test as in SetDataInitCrossBeam, so beams left out of the grid get no bars
			// in the plan either.
			if (!pGir->IsCrossBeamBxHasHunch(pBx))
				continue;
			env(10);
			plan.DrawBogangRebarAtCrossBeamBx(&c, pBx, 0, 1);
			// Bars and dimensions use different settings on the same child, so both are set again
			// for each beam; otherwise the next beam's bars would be drawn in the dimension style.
			env(40);
			// The dimension style sets no text height of its own: the height
			// is scaled for this dimension and given back, so every cross
			// beam's dimension is the style height times the factor.
			const double dStyleText = c.GetTextHeight(FALSE);
			if (dTextFactor != 1.0)
				c.SetTextHeight(dStyleText * dTextFactor);
			plan.DimBogangRebarAtCrossBeamBx(&c, pBx, 0, 1);
			// With a height of 2.5 and a factor of 1.5 the text is drawn at 3.75. Without giving
			// back 2.5, the next beam would start from 3.75 and come out at 5.625.
			c.SetTextHeight(dStyleText);
		}
	}
	// Comes last, because the rotation acts on what the child already holds; anything added
	// afterwards would stay unturned.
	if (CVelmoDrawPyung::IsInputDomRotate() && pSlabStt != nullptr && pSlabEnd != nullptr)
		c.Rotate(pyung.GetRotateAnglePyung(pSlabStt, pSlabEnd), 0, 0);
	*pDom << c;
}
