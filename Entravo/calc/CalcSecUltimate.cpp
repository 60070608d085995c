/*
 * Lets the user edit the reinforcement of the deck zones in a grid and shows the check of the zone
 * selected by the tab as a text report. The calculation data is the store and the grid a view of
 * it: an edit goes through SetDataSave, then RunZone, then SetDataInit, which refills the grid,
 * rewrites the report and redraws. The grid has fixed row numbers: three blocks of 7 rows, 4 more
 * for intermediate supports if HasInner() holds, then 8 for the anchorage. The methods that build,
 * read and write it depend on that layout. Tab and row selection are kept on the same zone.
 */
#include "Entravo/calc/CalcSecUltimate.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "common/text/NumberText.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/UserFolder.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

// Where the step keeps its values in the calculation data (all archived
// fields of the deck records):
//   per deck portion (m_PartData[zone]):
//     main tension bars         spacing m_dEnd1[0], sizes m_sEnd1[0..1], indices m_nEnd1[0..1]
//     main compression bars     spacing m_dEnd2[0], sizes m_sEnd2[0..1], indices m_nEnd2[0..1]
//     distribution, general     spacing m_dRebar5[2], size m_sRebarDia[4], index m_nRebar[4]
//     main bars, end zone       spacing m_dRebar5[1], sizes m_sRebarDia[2..3], indices m_nRebar[2..3]
//     distribution, end zone    spacing m_dRebar5[3], size m_sRebarDia[5], index m_nRebar[5]
//   intermediate supports: top and bottom bars spacing m_dISupRebar[2], [3],
//     sizes m_sISupRebarDia[0], [1], indices m_nISupRebar[0], [1], sizes as
//     numbers deck_record::ISupSize
//   anchorage zone: the places the anchorage check reads (deck_record's
//     AnchorCount, AnchorIndex, AnchorText, AnchorPlateWidth/Height,
//     AnchorBarSpacing).
namespace sec_ultimate
{
// Indexed by Zone, as are the titles below, so both lists must keep the order of the enum.
const char* const kTabs[] = {"좌측 캔틸레버부", "우측 캔틸레버부", "중앙부 바닥판", "중간지점부", "정착부 보강"};
const char* const kCalcSecUltimateTitles[] = {"< 좌측 캔틸레버부 >", "< 우측 캔틸레버부 >", "< 중앙부 바닥판 >", "< 중간지점부 >",
                               "< 정착부 보강 >"};
// The position in this list is what the data stores as the size index, for example 3 for size 22.
// Reordering it or inserting in the middle would change the meaning of indices already saved.
const char* const kSizes[8] = {"13", "16", "19", "22", "25", "29", "32", "35"};
const char kBadNumber[] = "간격, 철근수와 정착판 치수는 0 이상의 숫자로, 간격은 0보다 크게 입력하십시오.";
const COLORREF kInputBk = RGB(255, 255, 200);
const COLORREF kWhite = RGB(255, 255, 255);

CString Count(double d)
{
	// "%.d" of the count: 0 shows an empty cell.
	CString s;
	s.Format("%.d", (int)d);
	return s;
}

// One bar row of a deck portion: its spacing, size texts and indices.
struct BarRow
{
	// The pointers lead straight into the record, so writing through them changes the calculation
	// data, and they hold only as long as the record does. A null second size marks a row with one
	// bar size.
	double* pSpacing;
	CString* pSize[2];
	int* pIndex[2];
};
// The five bar rows of deck portion z, in grid order.
void PartRows(_CALC_PART_DATA& d, BarRow rows[5])
{
	// Row i of this table is grid row z * 7 + 2 + i. Loading, saving and defaults all go through
	// it, so a field is tied to its grid row here alone.
	rows[0] = {&d.m_dEnd1[0], {&d.m_sEnd1[0], &d.m_sEnd1[1]}, {&d.m_nEnd1[0], &d.m_nEnd1[1]}};
	rows[1] = {&d.m_dEnd2[0], {&d.m_sEnd2[0], &d.m_sEnd2[1]}, {&d.m_nEnd2[0], &d.m_nEnd2[1]}};
	rows[2] = {&d.m_dRebar5[2], {&d.m_sRebarDia[4], nullptr}, {&d.m_nRebar[4], nullptr}};
	rows[3] = {&d.m_dRebar5[1], {&d.m_sRebarDia[2], &d.m_sRebarDia[3]}, {&d.m_nRebar[2], &d.m_nRebar[3]}};
	rows[4] = {&d.m_dRebar5[3], {&d.m_sRebarDia[5], nullptr}, {&d.m_nRebar[5], nullptr}};
}

CString SizeOfIndex(int n) { return n >= 0 && n < 8 ? CString(kSizes[n]) : CString(); }
}  // namespace sec_ultimate
using namespace sec_ultimate;

BEGIN_MESSAGE_MAP(CCalcSecUltimate, CTabStepDlg)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcSecUltimate::IDC_GRID_REBAR, &CCalcSecUltimate::OnGridCellChanged)
ON_NOTIFY(GVN_ROW_CHANGED, CCalcSecUltimate::IDC_GRID_REBAR, &CCalcSecUltimate::OnGridSelChanged)
END_MESSAGE_MAP()

CCalcSecUltimate::CCalcSecUltimate(CWnd* pParent) : CTabStepDlg(IDD, IDC_TAB, pParent)
{
	AfxRegisterStepTemplate(IDD, "극한하중에 대한 단면검토", 475, 362,
	                        {{IDC_TAB, "SysTabControl32", "", 0, 0, 286, 14, 0},
	                         {IDC_RICHEDIT, "RICHEDIT", "", 0, 15, 286, 345, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
	                         {IDC_STATIC_REBAR, "LTEXT", "< 철근제원 >", 292, 2, 100, 9, 0},
	                         {IDC_GRID_REBAR, "MFCGridCtrl", "", 292, 14, 183, 346, 0}});
}

void CCalcSecUltimate::DoDataExchange(CDataExchange* pDX)
{
	CTabStepDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_RICHEDIT, m_Pane);
	DDX_GridControl(pDX, IDC_GRID_REBAR, m_Grid);
}

CDararIzidurApp* CCalcSecUltimate::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

BOOL CCalcSecUltimate::HasInner() const
{
	// Row numbers, tab numbers and saved fields all hang on this answer. It has to stay the same
	// between building the grid and reading it, or rows from 21 on would be taken for the wrong
	// zone.
	CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr && pBridge->m_nQtyJigan > 1;
}

BOOL CCalcSecUltimate::IsValid()
{
	// The bridge's transverse-prestress switch (the deck report's path).
	CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr && pBridge->m_nDeckReport != 0;
}

CCalcSecUltimate::Zone CCalcSecUltimate::ZoneOfTab(int nTab) const
{
	// With no tab selected the index is -1, which counts as the left zone. Tab 3 is the supports
	// or the anchorage, depending on whether the supports have a tab.
	if (nTab <= 2)
		return (Zone)std::max(nTab, 0);
	if (nTab == 3 && HasInner())
		return ZONE_INNER;
	return ZONE_ANCHOR;
}

// The inverse of ZoneOfTab. A result of -1 tells the caller that the zone has no tab.
int CCalcSecUltimate::TabOfZone(Zone z) const
{
	if (z <= ZONE_CENTER)
		return (int)z;
	if (z == ZONE_INNER)
		return HasInner() ? 3 : -1;
	return HasInner() ? 4 : 3;
}

CCalcSecUltimate::Zone CCalcSecUltimate::ZoneOfRow(int nRow) const
{
	// Whole division by the block height: row 13 gives 1, the right cantilever, and row 14 gives
	// 2, the central deck.
	if (nRow < 21)
		return (Zone)std::max(0, nRow / 7);
	if (HasInner() && nRow < 25)
		return ZONE_INNER;
	return ZONE_ANCHOR;
}

BOOL CCalcSecUltimate::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	// The tab and the pane grow with the window; the label and the grid keep
	// to its right edge, the grid growing in height.
	SetResize(IDC_TAB, 0, 0, 1, 0);
	SetResize(IDC_RICHEDIT, 0, 0, 1, 1);
	SetResize(IDC_STATIC_REBAR, 1, 0, 1, 0);
	SetResize(IDC_GRID_REBAR, 1, 0, 1, 1);
	return TRUE;
}

void CCalcSecUltimate::OnPreInitDialog()
{
	// The symbol is put before the sizes in the grid and is needed again to recognise them, so it
	// is read before any size cell is filled.
	if (CCalcData* pCalc = CalcData())
		m_sSymbol = pCalc->m_sRebarType;
	m_ctlTab.DeleteAllItems();
	int nTab = 0;
	for (int z = ZONE_LEFT; z <= ZONE_ANCHOR; ++z)
		if (z != ZONE_INNER || HasInner())
			m_ctlTab.InsertItem(nTab++, kTabs[z]);
	m_ctlTab.SetCurSel(0);
	m_Grid.SetDefaultCharacterCount(2);
	SetGridTitle();
	SetGridColor();
}

// Rebuilds the layout and clears the cells, so the stored values are missing until SetDataInit
// fills them in again.
void CCalcSecUltimate::SetGridTitle()
{
	CGridCtrl& g = m_Grid;
	// The deck portions take 3 * 7 rows and the anchorage 8, which makes 29; the supports add 4.
	const int nRows = HasInner() ? 33 : 29;
	g.SetColumnCount(kCols);
	g.SetRowCount(nRows);
	g.SetFixedRowCount(0);
	g.SetFixedColumnCount(0);
	for (int r = 0; r < nRows; ++r)
		for (int c = 0; c < kCols; ++c)
		{
			g.SetCellType(r, c, GVET_EDIT);
			g.SetTextMatrix(r, c, "");
		}
	g.SetEditable(TRUE);
	g.SetListMode(FALSE);
	g.EnableDragAndDrop(TRUE);
	g.SetInsertThisOnly(FALSE);
	g.SetDeleteThisOnly(FALSE);
	g.SetEdgeInsert(FALSE);
	g.SetEdgeDelete(FALSE);
	g.SetHandleTabKey(TRUE);
	g.EnableReturnPass(TRUE);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(47);

	auto header = [&](int r, const char* szTitle, const char* szCol3) {
		g.SetTextMatrix(r, 0, szTitle);
		g.SetMergeCol(r, 0, 5);
		g.SetTextMatrix(r + 1, 0, "배근위치");
		g.SetMergeCol(r + 1, 0, 2);
		g.SetTextMatrix(r + 1, 3, szCol3);
		g.SetTextMatrix(r + 1, 4, "① 직경");
		g.SetTextMatrix(r + 1, 5, "② 직경");
	};
	for (int z = 0; z < 3; ++z)
	{
		// First row of the block: title at t, headings at t + 1, bars from t + 2 to t + 6. For the
		// central deck t is 14 and the bars stand in rows 16 to 20.
		const int t = z * 7;
		header(t, kCalcSecUltimateTitles[z], "간격");
		g.SetTextMatrix(t + 2, 0, "일반부");
		g.SetMergeRow(t + 2, t + 4, 0);
		g.SetTextMatrix(t + 2, 1, "주철근");
		g.SetMergeRow(t + 2, t + 3, 1);
		g.SetTextMatrix(t + 2, 2, "인장");
		g.SetTextMatrix(t + 3, 2, "압축");
		g.SetTextMatrix(t + 4, 1, "배력철근");
		g.SetMergeCol(t + 4, 1, 2);
		g.SetTextMatrix(t + 5, 0, "단부");
		g.SetMergeRow(t + 5, t + 6, 0);
		g.SetTextMatrix(t + 5, 1, "주철근");
		g.SetMergeCol(t + 5, 1, 2);
		g.SetTextMatrix(t + 6, 1, "배력철근");
		g.SetMergeCol(t + 6, 1, 2);
		for (int r = t + 2; r <= t + 6; ++r)
		{
			g.SetCellType(r, 4, GVET_LIST);
			if (r == t + 2 || r == t + 3 || r == t + 5)
				g.SetCellType(r, 5, GVET_LIST);
		}
		g.SetCellType(t + 6, 3, GVET_LIST);
	}
	if (HasInner())
	{
		header(21, kCalcSecUltimateTitles[ZONE_INNER], "간격");
		g.SetTextMatrix(23, 0, "상면철근");
		g.SetMergeCol(23, 0, 2);
		g.SetTextMatrix(24, 0, "하면철근");
		g.SetMergeCol(24, 0, 2);
		g.SetMergeRow(23, 24, 5);
		g.SetCellType(23, 4, GVET_LIST);
		g.SetCellType(24, 4, GVET_LIST);
	}
	const int a = AnchorRow();
	header(a, kCalcSecUltimateTitles[ZONE_ANCHOR], "철근수");
	const char* const kAnchorRows[] = {"수평철근(T2)", "수직철근(T2)", "단부 보강철근(T1)", "정착판폭원", "정착판높이",
	                                   "철근간격"};
	for (int i = 0; i < 6; ++i)
	{
		g.SetTextMatrix(a + 2 + i, 0, kAnchorRows[i]);
		g.SetMergeCol(a + 2 + i, 0, 2);
	}
	// The first three rows are bars with a size; the others are lengths and show their unit in
	// that column.
	for (int i = 0; i < 3; ++i)
		g.SetCellType(a + 2 + i, 4, GVET_LIST);
	for (int i = 3; i < 6; ++i)
		g.SetTextMatrix(a + 2 + i, 4, "mm");
	g.SetRedraw(TRUE, TRUE);
	g.ExpandColumnsToFit();
}

void CCalcSecUltimate::SetGridColor()
{
	CGridCtrl& g = m_Grid;
	const int nRows = g.GetRowCount();
	const Zone z = ZoneOfTab(m_ctlTab.GetCurSel());
	int nHead = 0, nBars = 0;
	switch (z)
	{
	case ZONE_INNER: nHead = 21; nBars = 2; break;
	case ZONE_ANCHOR: nHead = AnchorRow(); nBars = 6; break;
	default: nHead = (int)z * 7; nBars = 5; break;
	}
	for (int r = 0; r < nRows; ++r)
	{
		for (int c = 3; c < kCols; ++c)
		{
			// Only the bar rows of the selected zone take input; its row of
			// column headings ("간격", "철근수", "① 직경") shows white over them.
			const BOOL bBar = r >= nHead + 2 && r < nHead + 2 + nBars;
			g.SetItemBkColour(r, c, (r == nHead + 1 || bBar) ? kWhite : kInputBk);
			// OnGridCellChanged relies on this state: a column 3 cell that is read-only, such as a
			// heading, is not checked as a number.
			g.SetItemState(r, c, bBar ? GVIS_MODIFIED : GVIS_READONLY);
		}
		for (int c = 0; c < 3; ++c)
			g.SetCellFixType(r, c, GVFT_SUBHEADER);
	}
	g.SetRedraw(TRUE, TRUE);
}

CString CCalcSecUltimate::SizeCell(const CString& sSize) const
{
	return sSize.IsEmpty() ? CString() : m_sSymbol + sSize;
}

// Compares the cell with the texts SizeCell makes. A cell that matches none of the eight sizes
// yields an empty text and -1, and SetDataSave stores that, so unlike a number the old size is not
// kept.
void CCalcSecUltimate::ReadSizeCell(int nRow, int nCol, CString& sSize, int& nIndex) const
{
	const CString sCell = m_Grid.GetTextMatrix(nRow, nCol);
	sSize.Empty();
	nIndex = -1;
	for (int i = 0; i < 8; ++i)
		if (sCell == m_sSymbol + kSizes[i])
		{
			sSize = kSizes[i];
			nIndex = i;
			return;
		}
}

// dValue is written only on success, which lets callers keep their old value. With bPositive a 0
// is refused; without it both 0 and an empty cell give 0.
BOOL CCalcSecUltimate::ReadCell(int nRow, int nCol, double& dValue, BOOL bPositive) const
{
	double d = 0.0;
	CString s = m_Grid.GetTextMatrix(nRow, nCol);
	s.Trim();
	if (s.IsEmpty() && !bPositive)
		d = 0.0;  // an empty count is no bar
	else if (!ParseWholeNumber(s, d) || d < 0.0 || (bPositive && d == 0.0))
		return FALSE;
	dValue = d;
	return TRUE;
}

BOOL CCalcSecUltimate::IsSpacingCell(int nRow, int nCol) const
{
	if (nCol != 3)
		return FALSE;
	// The remainder is the place in the block: 0 and 1 are title and headings, 2 to 6 the bar
	// rows.
	if (nRow < 21)
		return nRow % 7 >= 2;
	if (HasInner() && nRow < 25)
		return nRow >= 23;
	// Of the anchorage rows, the last one holds a spacing; it matches the i == 2 case in
	// SetDataSave.
	return nRow == AnchorRow() + 7;
}

void CCalcSecUltimate::SetDataInit()
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	m_Pane.SetSel(0, -1);
	m_Pane.ReplaceSel("");
	m_Pane.SetReadOnly(TRUE);
	CGridCtrl& g = m_Grid;
	for (int z = 0; z < 3; ++z)
	{
		BarRow rows[5];
		PartRows(pCalc->m_PartData[z], rows);
		for (int i = 0; i < 5; ++i)
		{
			const int r = z * 7 + 2 + i;
			g.SetTextMatrix(r, 3, StepNumber("%.0f", *rows[i].pSpacing));
			g.SetTextMatrix(r, 4, SizeCell(*rows[i].pSize[0]));
			g.SetTextMatrix(r, 5, rows[i].pSize[1] ? SizeCell(*rows[i].pSize[1]) : CString("-"));
		}
	}
	if (HasInner())
		for (int i = 0; i < 2; ++i)
		{
			g.SetTextMatrix(23 + i, 3, StepNumber("%.0f", pCalc->m_dISupRebar[2 + i]));
			g.SetTextMatrix(23 + i, 4, SizeCell(pCalc->m_sISupRebarDia[i]));
			g.SetTextMatrix(23 + i, 5, "-");
		}
	const int a = AnchorRow();
	// The second row has no size text of its own in the data, so it is made from the index;
	// SetDataSave leaves that text out likewise.
	const CString sSizes[3] = {deck_record::AnchorText(pCalc, 0), SizeOfIndex(deck_record::AnchorIndex(pCalc, 1)),
	                           deck_record::AnchorText(pCalc, 2)};
	for (int i = 0; i < 3; ++i)
	{
		g.SetTextMatrix(a + 2 + i, 3, Count(deck_record::AnchorCount(pCalc, i)));
		g.SetTextMatrix(a + 2 + i, 4, SizeCell(sSizes[i]));
		g.SetTextMatrix(a + 2 + i, 5, "-");
	}
	const double dPlate[3] = {deck_record::AnchorPlateWidth(pCalc), deck_record::AnchorPlateHeight(pCalc),
	                          deck_record::AnchorBarSpacing(pCalc)};
	for (int i = 0; i < 3; ++i)
		g.SetTextMatrix(a + 5 + i, 3, StepNumber("%.1f", dPlate[i]));
	g.SetRedraw(TRUE, TRUE);

	WriteZone(ZoneOfTab(m_ctlTab.GetCurSel()));
	m_Pane.ScrollToTop();
	DrawInputDavaroView(TRUE);
}

void CCalcSecUltimate::WriteZone(Zone z)
{
	CPlateStressOut out(m_pStd);
	switch (z)
	{
	// The zone number is passed on as the deck portion number, so the values of these three zones
	// must stay in step with the portions.
	case ZONE_LEFT:
	case ZONE_RIGHT:
	case ZONE_CENTER: out.Output_UltimateLoadCheck((long)z, m_Pane); break;
	case ZONE_INNER: out.Output_InnerFloor(m_Pane); break;
	case ZONE_ANCHOR:
	{
		out.Output_FixingPlate(m_Pane);
		// The same file DrawInputDavaroView loads; if it is absent the report says so, as the
		// drawing then stays without its figure.
		const CString sFile = AfxGetShippedDataFolder() + "/BlockDavaro/Fixing.dxf";
		if (!std::filesystem::exists((LPCTSTR)sFile))
			m_Pane.AddText(CString("\n") + kNoFigure + "\n");
		break;
	}
	}
}

// Writes back all zones, not just the selected one. The cells of the others are read-only and hold
// what SetDataInit put there.
void CCalcSecUltimate::SetDataSave()
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	// A cell that holds no acceptable number keeps its stored value.
	double d = 0.0;
	for (int z = 0; z < 3; ++z)
	{
		BarRow rows[5];
		PartRows(pCalc->m_PartData[z], rows);
		for (int i = 0; i < 5; ++i)
		{
			const int r = z * 7 + 2 + i;
			if (ReadCell(r, 3, d, TRUE))
				*rows[i].pSpacing = d;
			for (int k = 0; k < 2; ++k)
				if (rows[i].pSize[k] != nullptr)
					ReadSizeCell(r, 4 + k, *rows[i].pSize[k], *rows[i].pIndex[k]);
		}
	}
	if (HasInner())
		for (int i = 0; i < 2; ++i)
		{
			if (ReadCell(23 + i, 3, d, TRUE))
				pCalc->m_dISupRebar[2 + i] = d;
			ReadSizeCell(23 + i, 4, pCalc->m_sISupRebarDia[i], pCalc->m_nISupRebar[i]);
			// The size as a number too (0 for none): the rebar information
			// takes this one before the index.
			deck_record::ISupSize(pCalc, i) = std::atof((LPCTSTR)pCalc->m_sISupRebarDia[i]);
		}
	const int a = AnchorRow();
	for (int i = 0; i < 3; ++i)
	{
		if (ReadCell(a + 2 + i, 3, d, FALSE))
			deck_record::AnchorCount(pCalc, i) = (int)std::floor(d);
		CString sSize;
		int nIndex = -1;
		ReadSizeCell(a + 2 + i, 4, sSize, nIndex);
		deck_record::AnchorIndex(pCalc, i) = nIndex;
		if (i != 1)
			deck_record::AnchorText(pCalc, i) = sSize;
	}
	double* pPlate[3] = {&deck_record::AnchorPlateWidth(pCalc), &deck_record::AnchorPlateHeight(pCalc),
	                     &deck_record::AnchorBarSpacing(pCalc)};
	// Plate width and height may be 0, the bar spacing may not.
	for (int i = 0; i < 3; ++i)
		if (ReadCell(a + 5 + i, 3, d, i == 2))
			*pPlate[i] = d;
}

// Works on the stored data, so edits must be saved before it is called. Without a calculation
// object nothing happens.
void CCalcSecUltimate::RunZone(Zone z)
{
	CVelmoCalcStd* pCalcStd = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	CCalcFloor* pFloor = pCalcStd != nullptr ? pCalcStd->GetCalcFloor() : nullptr;
	if (pFloor == nullptr)
		return;
	if (z <= ZONE_CENTER)
	{
		CMap<CString, LPCTSTR, double, double> map(10);
		pFloor->SetCantileverUltimateLoad((long)z, map);
	}
	else if (z == ZONE_INNER)
		pFloor->SetInnerJijumRebar();
	else
		pFloor->SetAnchorageRebar();
}

void CCalcSecUltimate::SetDataDefault()
{
	CCalcData* pCalc = CalcData();
	if (pCalc == nullptr)
		return;
	// On first use all deck portions get defaults; afterwards just the one whose tab is selected,
	// so the user's values in the other portions stay.
	const BOOL bFirst = !IsUsedFlag();
	const Zone zSel = ZoneOfTab(m_ctlTab.GetSafeHwnd() ? m_ctlTab.GetCurSel() : 0);
	for (int z = 0; z < 3; ++z)
	{
		if (!bFirst && zSel != (Zone)z)
			continue;
		_CALC_PART_DATA& d = pCalc->m_PartData[z];
		BarRow rows[5];
		PartRows(d, rows);
		const double dSpacing[5] = {250.0, 250.0, 125.0, 250.0, 125.0};
		// Positions in kSizes: 2, 2, 3, 1 and 2 stand for the sizes 19, 19, 22, 16 and 19.
		const int nIndex[5] = {2, 2, 3, 1, 2};
		for (int i = 0; i < 5; ++i)
		{
			*rows[i].pSpacing = dSpacing[i];
			for (int k = 0; k < 2; ++k)
				if (rows[i].pSize[k] != nullptr)
				{
					*rows[i].pSize[k] = kSizes[nIndex[i]];
					*rows[i].pIndex[k] = nIndex[i];
				}
		}
		RunZone((Zone)z);
	}
	if (HasInner() && (bFirst || zSel == ZONE_INNER))
	{
		for (int i = 0; i < 2; ++i)
		{
			pCalc->m_dISupRebar[2 + i] = 125.0;
			// The size is held as text, index and number; 4 is the position of 25 in kSizes, so
			// the three must change together.
			pCalc->m_sISupRebarDia[i] = "25";
			pCalc->m_nISupRebar[i] = 4;
			deck_record::ISupSize(pCalc, i) = 25.0;
		}
		RunZone(ZONE_INNER);
	}
	for (int i = 0; i < 3; ++i)
	{
		deck_record::AnchorCount(pCalc, i) = 4;
		deck_record::AnchorIndex(pCalc, i) = 0;
	}
	deck_record::AnchorText(pCalc, 0) = "13";
	deck_record::AnchorText(pCalc, 2) = "13";
	deck_record::AnchorPlateWidth(pCalc) = 230.0;
	deck_record::AnchorPlateHeight(pCalc) = 90.0;
	deck_record::AnchorBarSpacing(pCalc) = 70.0;
	RunZone(ZONE_ANCHOR);
	if (m_Grid.GetSafeHwnd() != nullptr)
	{
		SetGridTitle();
		SetGridColor();
	}
}

void CCalcSecUltimate::OnGridCellChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	if (cell.col == 3 && cell.row >= 0 && (m_Grid.GetItemState(cell.row, 3) & GVIS_READONLY) == 0)
	{
		// Column 3 holds numbers only: spacings above 0, counts and plate
		// sizes from 0.
		double d = 0.0;
		if (!ReadCell(cell.row, 3, d, IsSpacingCell(cell.row, cell.col)))
		{
			AfxMessageBox(kBadNumber, MB_OK | MB_ICONWARNING);
			SetDataInit();  // the stored value again
			return;
		}
	}
	// The order matters: RunZone works on the stored values, and SetDataInit then writes the
	// report. Calculating before saving would leave the calculation one edit behind.
	SetDataSave();
	RunZone(ZoneOfTab(m_ctlTab.GetCurSel()));
	SetDataInit();
}

void CCalcSecUltimate::OnGridSelChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const int nRow = NotifiedCell(pNotifyStruct, m_Grid).row;
	if (nRow < 0)
		return;
	const int nTab = TabOfZone(ZoneOfRow(nRow));
	if (nTab < 0 || nTab == m_ctlTab.GetCurSel())
		return;
	// Setting the tab from code sends no selection message, so colours and report are brought up
	// to date here.
	m_ctlTab.SetCurSel(nTab);
	SetGridColor();
	SetDataInit();
}

LRESULT CCalcSecUltimate::OnSelchangeTab(WPARAM, LPARAM)
{
	SetGridColor();
	SetGridTitle();
	SetGridColor();
	SetDataInit();
	return 0;
}

void CCalcSecUltimate::PrepareCellList(int nRow, int nCol)
{
	if (nRow < 0 || nCol < 3 || m_Grid.GetCellType(nRow, nCol) != GVET_LIST)
		return;
	CStringArray items;
	if (nCol == 3 && nRow < 21 && nRow % 7 == 6)
	{
		// The end-zone distribution spacing: fractions and multiples of the
		// general zone's.
		double x = 0.0;
		// nRow - 2 is the general distribution row of the same block, so row 6 takes its spacing
		// from row 4. A spacing of 125 offers 31.25, 62.5, 125, 250 and 500.
		ParseWholeNumber(m_Grid.GetTextMatrix(nRow - 2, 3), x);
		for (double f : {0.25, 0.5, 1.0, 2.0, 4.0})
			items.Add(StepNumber("%.2f", x * f));
	}
	else
		for (const char* s : kSizes)
			items.Add(m_sSymbol + s);
	m_Grid.SetComboString(items);
}

BOOL CCalcSecUltimate::PreTranslateMessage(MSG* pMsg)
{
	if (pMsg == nullptr)
		return FALSE;
	if ((pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) && m_Grid.GetSafeHwnd() != nullptr)
	{
		// The list is made before the grid handles the mouse press, so it is ready if the press
		// opens it. It is made for the cell that has the focus at that moment.
		const CCellID cell = m_Grid.GetFocusCell();
		PrepareCellList(cell.row, cell.col);
	}
	// A message the grid claims goes to the grid alone, so that the dialog does not handle the
	// same key too.
	if (m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

void CCalcSecUltimate::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	if (pView != nullptr)
	{
		pView->ClearEtt(TRUE, FALSE);
		CDavaro Dom(pView);
		// Just the anchorage has a figure; for the other zones nothing is added to the cleared
		// drawing here.
		if (m_ctlTab.GetSafeHwnd() != nullptr && ZoneOfTab(m_ctlTab.GetCurSel()) == ZONE_ANCHOR)
		{
			// Our own standard anchorage figure, shipped with the program.
			const CString sFile = AfxGetShippedDataFolder() + "/BlockDavaro/Fixing.dxf";
			if (std::filesystem::exists((LPCTSTR)sFile))
				Dom.DxfIn(sFile);
		}
		*pView << Dom;
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
