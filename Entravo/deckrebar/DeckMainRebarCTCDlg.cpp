/*
 * Edits the main-bar spacing of a bridge deck: three lines across the slab (left edge, centre,
 * right edge) for the upper and lower face, each held once as real lengths and once as drawing
 * dimensions. The lists belong to the deck record. GetCTCArray picks one of them by line, set and
 * face, and both grids are filled with the addresses of its elements. Edits are checked, saved to
 * the record, optionally carried over to the other lines, then shown and drawn again. The tab
 * decides which face the grids, the copy button and the preview colours refer to. A list that
 * changes its length needs the grids rebuilt before their cells are read again.
 */
#include "Entravo/deckrebar/DeckMainRebarCTCDlg.h"

#include "Entravo/deckrebar/DeckCTCPreview.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/SpacingTable.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr UINT kMainCTCTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
const char* const kMainCTCUpper = "상면";
const char* const kMainCTCLower = "하면";
// Grid rows 1 to 6: the table line and the longitudinal position of each
// pair of rows (left edge, centre, right edge).
constexpr long kRowLine[3] = {0, 2, 1};
constexpr long kRowJongPos[3] = {1, 0, 2};
// OnCellChangedGrid searches the row's title for 좌측, 중앙 or 우측 to find the line edited, so a new
// wording here has to be matched there.
const char* const kRowTitle[3] = {"슬래브좌측\n", "슬래브중앙\n", "슬래브우측\n"};

}

// Only the dimension grid's cell changes are mapped here; those of the real-length grid arrive
// through the OnCellChangedData override. The column notifications of the two grids have separate
// handlers, which differ only in the set they pass on.
BEGIN_MESSAGE_MAP(CDeckMainRebarCTCDlg, CDeckCTCStepDlg)
ON_CBN_SELCHANGE(CDeckMainRebarCTCDlg::IDC_COMBO_BASE, &CDeckMainRebarCTCDlg::OnSelchangeComboBase)
ON_CBN_SELCHANGE(CDeckMainRebarCTCDlg::IDC_COMBO_REMAIN, &CDeckMainRebarCTCDlg::OnSelchangeComboRemain)
ON_FLATEDIT_ENTERED(CDeckMainRebarCTCDlg::IDC_EDIT_RANGE_STT, &CDeckMainRebarCTCDlg::OnEditRangeStt)
ON_FLATEDIT_ENTERED(CDeckMainRebarCTCDlg::IDC_EDIT_RANGE_END, &CDeckMainRebarCTCDlg::OnEditRangeEnd)
ON_FLATEDIT_ENTERED(CDeckMainRebarCTCDlg::IDC_EDIT_MERGE, &CDeckMainRebarCTCDlg::OnEditMerge)
ON_BN_CLICKED(CDeckMainRebarCTCDlg::IDC_BUTTON_MERGE_DIM, &CDeckMainRebarCTCDlg::OnButtonMergeDim)
ON_BN_CLICKED(CDeckMainRebarCTCDlg::IDC_BUTTON_COPY_FACE, &CDeckMainRebarCTCDlg::CopyCTCToOtherFace)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID, &CDeckMainRebarCTCDlg::OnNotifyInserted)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID, &CDeckMainRebarCTCDlg::OnNotifyDeleted)
ON_NOTIFY(GVN_COLUMN_INSERTED, CDeckMainRebarCTCDlg::IDC_GRID_DIM, &CDeckMainRebarCTCDlg::OnNotifyDimInserted)
ON_NOTIFY(GVN_COLUMN_DELETED, CDeckMainRebarCTCDlg::IDC_GRID_DIM, &CDeckMainRebarCTCDlg::OnNotifyDimDeleted)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDeckMainRebarCTCDlg::IDC_GRID_DIM, &CDeckMainRebarCTCDlg::OnNotifyDimData)
END_MESSAGE_MAP()

CDeckMainRebarCTCDlg::CDeckMainRebarCTCDlg(CWnd* pParent)
    // The plan and section titles stand under their drawings.
    : CDeckCTCStepDlg(IDD, pParent, {BX_STT_SLAB, BX_END_SLAB, "주철근", 4, FALSE, {}, {}})
{
	const DWORD tab = WS_TABSTOP;
	std::vector<CDlgItemTemplate> items = {
	    {IDC_LABEL_BASE, "LTEXT", "주철근 CTC 기준위치", 2, 4, 80, 10, 0},
	    {IDC_COMBO_BASE, "COMBOBOX", "", 84, 2, 80, 80, CBS_DROPDOWNLIST | tab},
	    {13256, "LTEXT", "잔여치수", 172, 4, 40, 10, 0},
	    {IDC_COMBO_REMAIN, "COMBOBOX", "", 214, 2, 70, 80, CBS_DROPDOWNLIST | tab},
	    {IDC_GROUP_RANGE, "GROUPBOX", "단부보강주철근배치범위(mm)", 290, 0, 150, 30, 0},
	    {13257, "LTEXT", "시점", 296, 14, 18, 10, 0},
	    {IDC_EDIT_RANGE_STT, "EDITTEXT", "", 316, 12, 48, 12, tab},
	    {13258, "LTEXT", "종점", 368, 14, 18, 10, 0},
	    {IDC_EDIT_RANGE_END, "EDITTEXT", "", 388, 12, 48, 12, tab},
	    {13259, "LTEXT", "통합기준길이(mm)", 2, 20, 70, 10, 0},
	    {IDC_EDIT_MERGE, "EDITTEXT", "", 74, 18, 40, 12, tab},
	    {IDC_BUTTON_MERGE_DIM, "PUSHBUTTON", "도면치수 오차통합", 118, 17, 80, 14, tab},
	    {IDC_GRID, "MFCGridCtrl", "", 0, 34, 440, 80, tab},
	    {IDC_TAB, "SysTabControl32", "", 0, 116, 440, 14, 0},
	    {IDC_GRID_DIM, "MFCGridCtrl", "", 0, 130, 440, 80, tab},
	    {IDC_GROUP_VIEW, "GROUPBOX", "보기옵션", 0, 212, 190, 26, 0},
	    {IDC_CHECK_ALL_BARS, "AUTOCHECKBOX", "전체철근보기", 6, 224, 64, 10, tab},
	    {IDC_CHECK_STRUCT_LINE, "AUTOCHECKBOX", "구조물라인보기", 74, 224, 74, 10, tab},
	    {IDC_GROUP_FACES, "GROUPBOX", "상,하면철근동시보기", 194, 212, 100, 26, 0},
	    {IDC_RADIO_ONE, "AUTORADIOBUTTON", "일체형", 200, 224, 40, 10, WS_GROUP | tab},
	    {IDC_RADIO_TWO, "AUTORADIOBUTTON", "분리형", 244, 224, 40, 10, 0},
	    {IDC_CHECK_AUTO_CTC, "AUTOCHECKBOX", "CTC자동계산", 298, 224, 60, 10, tab},
	    {IDC_BUTTON_COPY_FACE, "PUSHBUTTON", "현재탭 기준 철근간격 동일적용", 298, 240, 142, 14, tab}};
	// The layout is built in code and registered under IDD, so this has to happen before a window
	// is created from that template.
	AfxRegisterStepTemplate(IDD, "주철근 간격", 440, 256, items, true, true);
}

void CDeckMainRebarCTCDlg::DoDataExchange(CDataExchange* pDX)
{
	CDeckCTCStepDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_COMBO_BASE, m_comboBase);
	DDX_Control(pDX, IDC_COMBO_REMAIN, m_comboRemain);
	DDX_Control(pDX, IDC_EDIT_RANGE_STT, m_editRangeStt);
	DDX_Control(pDX, IDC_EDIT_RANGE_END, m_editRangeEnd);
	DDX_Control(pDX, IDC_EDIT_MERGE, m_editMerge);
	DDX_Check(pDX, IDC_CHECK_AUTO_CTC, m_bAutoCTC);
	DDX_GridControl(pDX, IDC_GRID_DIM, m_GridDim);
}

CRimvoData* CDeckMainRebarCTCDlg::Deck() const { return m_pStd != nullptr ? m_pStd->m_pDeckData : nullptr; }

CString CDeckMainRebarCTCDlg::GetCurTabTitle() const { return CDeckStepCommon::GetTabTitle(m_ctlTab, kMainCTCUpper); }

// Returns the deck's own list, not a copy, so callers change the record directly. An empty szFace
// means the face of the current tab. The result is null without a deck, for a line outside 0 to 2
// or for an unknown face name, and callers test for it.
CDPointArray* CDeckMainRebarCTCDlg::GetCTCArray(long nLine, BOOL bReal, CString szFace)
{
	CRimvoData* pDeck = Deck();
	if (szFace.IsEmpty())
		szFace = GetCurTabTitle();
	if (pDeck == nullptr || nLine < 0 || nLine > 2 || (szFace != kMainCTCUpper && szFace != kMainCTCLower))
		return nullptr;
	// The upper face takes elements 0 to 2 and the lower face 3 to 5: the centre line (2) of the
	// lower face is 3 + 2 = 5. Both sets use the same numbering.
	const long n = (szFace == kMainCTCUpper ? 0 : 3) + nLine;
	return bReal ? &pDeck->m_arrCTCMainRebar[n] : &pDeck->m_arrCTCMainRebarDim[n];
}

// ---- step operations ------------------------------------------------------------------------

void CDeckMainRebarCTCDlg::OnPreInitDialog()
{
	// The tab and the combos are emptied first, so running this again does not double their
	// entries.
	m_ctlTab.DeleteAllItems();
	m_ctlTab.InsertItem(0, kMainCTCUpper);
	m_ctlTab.InsertItem(1, kMainCTCLower);
	m_ctlTab.SetCurSel(0);
	m_comboBase.ResetContent();
	// The order of the entries is part of the stored data: the index plus 1 goes to
	// m_nTypeCTCMainRebar. The index of the remainder combo below is stored as it is.
	m_comboBase.AddString("슬래브중심");
	m_comboBase.AddString("곡률반경이 큰쪽");
	m_comboRemain.ResetContent();
	for (const char* s : {"슬래브 양측", "슬래브 시점", "슬래브 종점"})
		m_comboRemain.AddString(s);
	for (CGridCtrlMng* g : {&m_Grid, &m_GridDim})
		CDeckStepCommon::InitBarGrid(*g, Deck());
	XTAuxData().nTheme = 1;
	SetResize(IDC_GRID, 0, 0, 0, 0);
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID_DIM, 0, 0, 1, 1);
	SetResize(IDC_GROUP_VIEW, 0, 0, 0, 1);
	for (UINT id : std::initializer_list<UINT>{IDC_RADIO_ONE, IDC_RADIO_TWO, IDC_GROUP_FACES, IDC_BUTTON_COPY_FACE, IDC_CHECK_AUTO_CTC})
		SetResize(id, 0, 1, 0, 1);
}

// Seeds the settings only while the step is unused, but recalculates the spacing on each call. The
// two combo handlers rely on this to recalculate with the settings already stored.
void CDeckMainRebarCTCDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	if (pDeck == nullptr || pBridge == nullptr)
		return;
	if (!IsUsedFlag())
	{
		pDeck->m_dOption4[6] = 0.01;
		// S1 + G1 + A + B at the start, S2 + G2 + A + B at the end.
		pDeck->m_dLengthDanbuStt = pBridge->m_dDisEnd[1] + pBridge->m_dDisEnd[2] + pBridge->GetGirderEndDim(0, 0) +
		                           pBridge->GetGirderEndDim(0, 1);
		pDeck->m_dLengthDanbuEnd = pBridge->m_dDisEnd[4] + pBridge->m_dDisEnd[3] + pBridge->GetGirderEndDim(1, 0) +
		                           pBridge->GetGirderEndDim(1, 1);
		// Type 2 is the second entry of the base combo, because the type is stored from 1; option
		// 0 is the first entry of the remainder combo, stored from 0.
		pDeck->m_nTypeCTCMainRebar = 2;
		pDeck->m_nOptionCTCMainBase = 0;
	}
	pDeck->CalcCTCMainRebar();
	// As the step has always done: the skew pair is run when the deck has no skew end.
	if (!pDeck->IsSkew())
	{
		pDeck->CalcCTCMainRebarAtSkew();
		pDeck->CalcCTCSabogangRebar();
	}
	// The plan is made from the spacing, so it comes after the calculations.
	pDeck->MakePlanMainRebar();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// Rebuilds one grid from the lists of the current face: bReal takes the real lengths, otherwise
// the drawing dimensions. Each line gets a count row and a spacing row, followed by its total, the
// range to be covered and the difference.
void CDeckMainRebarCTCDlg::SetGridTitle(CGridCtrlMng& g, BOOL bReal)
{
	CRimvoData* pDeck = Deck();
	CDPointArray* pLeft = GetCTCArray(0, bReal);
	CDPointArray* pRight = GetCTCArray(1, bReal);
	// The two edge lines decide the number of segment columns; a line with fewer segments is
	// filled up with empty cells.
	const int n = (int)std::max(pLeft != nullptr ? pLeft->GetSize() : 0, pRight != nullptr ? pRight->GetSize() : 0);
	// Seven rows are the heading and three pairs. With n = 5 there are 11 columns: 3 of titles, 5
	// of segments, then the total in column 8, the range in 9 and the difference in 10.
	g.SetGridDefault(7, n + 6, 1, 3, TRUE, FALSE);
	const CString szSet = bReal ? "실제길이\n" : "도면치수\n";
	CDeckStepCommon::AddSegmentHeadings(g, {"구분", "위치", "구분"}, n);
	g.AddCell(0, n + 4, CString("배근범위"), kMainCTCTextFormat);
	g.AddCell(0, n + 5, CString("오차"), kMainCTCTextFormat);
	const BOOL bUpper = GetCurTabTitle() == kMainCTCUpper;
	for (int k = 0; k < 3; ++k)
	{
		// Pair k = 0, 1, 2 gives the count rows 1, 3, 5 and the spacing rows 2, 4, 6.
		const int rCount = 1 + 2 * k, rSpace = rCount + 1;
		CDPointArray* pArr = GetCTCArray(kRowLine[k], bReal);
		CDeckStepCommon::AddLineTitles(g, rCount, szSet, kRowTitle[k]);
		const int nSeg = pArr != nullptr ? (int)std::min<INT_PTR>(pArr->GetSize(), n) : 0;
		for (int j = 0; j < n; ++j)
		{
			if (j < nSeg)
			{
				// The cell gets the address of the element's x (count), and below that of its y
				// (spacing). Adding or removing segments can move the elements, so the grid has to
				// be rebuilt after that.
				g.AddCell(rCount, kFirstSegCol + j, &pArr->GetAt(j).x, kMainCTCTextFormat);
				g.SetCellDec(0);
				g.AddCell(rSpace, kFirstSegCol + j, &pArr->GetAt(j).y, kMainCTCTextFormat);
				g.SetCellDec(3);
			}
			else
			{
				// No element stands behind these cells, so they get plain empty text instead of an
				// address.
				g.AddCell(rCount, kFirstSegCol + j, CString(), kMainCTCTextFormat);
				g.AddCell(rSpace, kFirstSegCol + j, CString(), kMainCTCTextFormat);
			}
		}
		const double dCount = pArr != nullptr ? CSpacingTable::GetCount(*pArr) : 0.0;
		const double dLength = pArr != nullptr ? CSpacingTable::GetLength(*pArr) : 0.0;
		// The range of the face on screen: the upper bars stop at the
		// expansion-joint block-out, the lower bars run under it.
		const double dRange = pDeck != nullptr ? pDeck->GetLengthRebarRangeAtJongPos(kRowJongPos[k], bUpper) : 0.0;
		CString s;
		s.Format("%.0f", dCount);
		g.AddCell(rCount, n + 3, s, kMainCTCTextFormat);
		g.AddCell(rCount, n + 4, CString("-"), kMainCTCTextFormat);
		g.AddCell(rCount, n + 5, CString("-"), kMainCTCTextFormat);
		s.Format("%.3f", dLength);
		g.AddCell(rSpace, n + 3, s, kMainCTCTextFormat);
		s.Format("%.3f", dRange);
		g.AddCell(rSpace, n + 4, s, kMainCTCTextFormat);
		// Positive when the spacings run past the range, negative when they fall short: a length
		// of 9990 against a range of 10000 shows -10.000.
		s.Format("%.3f", dLength - dRange);
		g.AddCell(rSpace, n + 5, s, kMainCTCTextFormat);
	}
	CDeckStepCommon::FinishSpacingGrid(g, 6, n + 3, 2);
}

// Shows the record again, dropping whatever was typed but not saved. The grids come first and do
// not depend on the dialog's window; the edits, combos and redrawing are left out when there is
// none.
void CDeckMainRebarCTCDlg::SetDataInit()
{
	SetGridTitle(m_Grid, TRUE);
	for (int r = 0; r < m_Grid.GetRowCount(); ++r)
		m_Grid.SetRowHeight(r, 17);
	SetGridTitle(m_GridDim, FALSE);
	if (m_Grid.GetSafeHwnd() != nullptr)
		m_Grid.SetFocusCell(1, kFirstSegCol);
	ShowEdits();
	if (GetSafeHwnd() == nullptr)
		return;
	SetDlgItemText(IDC_LABEL_BASE, "주철근 CTC 기준위치");
	for (UINT id : {IDC_EDIT_MERGE, IDC_BUTTON_MERGE_DIM, IDC_COMBO_BASE})
		if (CWnd* p = GetDlgItem(id))
			p->EnableWindow(TRUE);
	UpdateData(FALSE);
	m_Grid.Invalidate();
	m_GridDim.Invalidate();
}

// Takes over both grids, then the edits and combos. Without a deck or a window only the grids are
// updated. Input that is not a valid number leaves its stored value alone, without a message.
void CDeckMainRebarCTCDlg::SetDataSave()
{
	CRimvoData* pDeck = Deck();
	m_Grid.UpdateData(TRUE);
	m_GridDim.UpdateData(TRUE);
	if (pDeck == nullptr || GetSafeHwnd() == nullptr)
		return;
	ReadEditInto(IDC_EDIT_MERGE, pDeck->m_dOption4[6]);
	ReadEditInto(IDC_EDIT_RANGE_STT, pDeck->m_dLengthDanbuStt);
	ReadEditInto(IDC_EDIT_RANGE_END, pDeck->m_dLengthDanbuEnd);
	// A combo without a selection returns -1 and must not reach the record. The second entry,
	// index 1, is stored as type 2; ShowEdits subtracts the 1 again.
	if (m_comboBase.GetCurSel() >= 0)
		pDeck->m_nTypeCTCMainRebar = m_comboBase.GetCurSel() + 1;
	if (m_comboRemain.GetCurSel() >= 0)
		pDeck->m_nOptionCTCMainBase = m_comboRemain.GetCurSel();
}

// The silent form of reading an edit: a refused text keeps dStored as it was. OnEditNumber is the
// one that tells the user.
void CDeckMainRebarCTCDlg::ReadEditInto(UINT nID, double& dStored)
{
	double d = 0.0;
	if (ReadEdit(nID, d))
		dStored = d;
}

// Accepts a finite number of 0 or more, with nothing but spaces after it, and leaves dValue
// untouched otherwise. "12.5 " gives 12.5; an empty text, "12mm", "-1" and "inf" are refused.
BOOL CDeckMainRebarCTCDlg::ReadEdit(UINT nID, double& dValue)
{
	CString s;
	GetDlgItemText(nID, s);
	char* pEnd = nullptr;
	const double d = std::strtod((LPCTSTR)s, &pEnd);
	// strtod leaves pEnd at the start when it finds no number, which is how an empty text is told
	// from a typed 0.
	const bool bNumber = pEnd != (LPCTSTR)s && std::isfinite(d);
	while (bNumber && *pEnd == ' ')
		++pEnd;
	if (!bNumber || *pEnd != '\0' || d < 0.0)
		return FALSE;
	dValue = d;
	return TRUE;
}

// Saving comes before SetDataInit, which would otherwise put the old values over the new ones; it
// also restores the stored number in an edit whose text was refused. The plan is made before the
// schedule that is brought up to it.
void CDeckMainRebarCTCDlg::OnButtonApply()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	UpdateData(TRUE);
	SetDataSave();
	SetDataInit();
	pDeck->MakePlanMainRebar();
	// The spacing decides how many main bars the schedule counts: with
	// "[적용]시 철근제원재계산" on, Apply brings the schedule up to the plan.
	CDeckStepCommon::RemakeJewonByRule(m_pStd, pDeck);
	DrawInputDavaroView(TRUE);
}

// ---- edits ----------------------------------------------------------------------------------

BOOL CDeckMainRebarCTCDlg::CheckCellValue(CGridCtrlMng& g, int nRow, int nCol)
{
	return CDeckStepCommon::AcceptSpacingCell(g.GetTextMatrix(nRow, nCol));
}

// Runs after the cell's value has been accepted. With automatic spacing on, an edit of a real
// length makes the deck recalculate from the edited line; an edit of a drawing dimension is only
// stored and drawn.
void CDeckMainRebarCTCDlg::OnCellChangedGrid(int nRow, BOOL bDim)
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The new value must be in the list before the deck calculates from it.
	SetDataSave();
	if (!bDim && m_bAutoCTC)
	{
		const CString szLine = m_Grid.GetTextMatrix(nRow, 1);
		if (szLine.Find("좌측") >= 0)
			pDeck->CalcCTCMainRebarBySlabLeftRighCTCBySlabUpper(TRUE);
		else if (szLine.Find("우측") >= 0)
			pDeck->CalcCTCMainRebarBySlabLeftRighCTCBySlabUpper(FALSE);
		else if (szLine.Find("중앙") >= 0)
			pDeck->CalcCTCMainRebarBySlabCentCTCBySlabUpper();
	}
	// The recalculation can change the lists, and the totals and differences are fixed text, so
	// the grids are built anew.
	if (!bDim)
		SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDeckMainRebarCTCDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	if (pNotifyStruct == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	// A refused count or spacing comes back from the table, which still holds it.
	if (!CheckCellValue(m_Grid, pGV->iRow, pGV->iColumn))
	{
		// The check stands before any saving, so the refused text never gets into the record and a
		// rebuild is enough to undo it.
		SetDataInit();
		return;
	}
	OnCellChangedGrid(pGV->iRow, FALSE);
}

void CDeckMainRebarCTCDlg::OnNotifyDimData(NMHDR* pNotify, LRESULT*)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotify);
	if (!CheckCellValue(m_GridDim, pGV->iRow, pGV->iColumn))
	{
		SetDataInit();
		return;
	}
	OnCellChangedGrid(pGV->iRow, TRUE);
}

// Splits the segment in all three lines of the current face, which keeps their columns in step.
// The other set and the other face are not touched.
void CDeckMainRebarCTCDlg::InsertCTCSegment(int nCol, BOOL bDim)
{
	// Grid columns include the title columns; the lists count segments from 0, so the first
	// segment column gives j = 0.
	const long j = nCol - kFirstSegCol;
	for (long nLine = 0; nLine < 3; ++nLine)
		if (CDPointArray* p = GetCTCArray(nLine, !bDim))
			CSpacingTable::Split(*p, j);
	ReloadSaveRedraw();
}

void CDeckMainRebarCTCDlg::DeleteCTCSegment(int nCol, BOOL bDim)
{
	const long j = nCol - kFirstSegCol;
	// Collected over the three lines so that the message appears once, after the loop. A refusal
	// on one line does not stop the merge on the others.
	BOOL bRefused = FALSE;
	for (long nLine = 0; nLine < 3; ++nLine)
		if (CDPointArray* p = GetCTCArray(nLine, !bDim))
			bRefused |= CSpacingTable::Merge(*p, j) == CSpacingTable::EResult::ZeroSpacing;
	// A neighbour of spacing 0 cannot take the length: that line keeps the segment.
	if (bRefused)
		AfxMessageBox(CSpacingTable::kZeroSpacingRefused);
	ReloadSaveRedraw();
}

void CDeckMainRebarCTCDlg::OnNotifyInserted(NMHDR* pNotify, LRESULT*)
{
	InsertCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, FALSE);
}

void CDeckMainRebarCTCDlg::OnNotifyDeleted(NMHDR* pNotify, LRESULT*)
{
	DeleteCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, FALSE);
}

void CDeckMainRebarCTCDlg::OnNotifyDimInserted(NMHDR* pNotify, LRESULT*)
{
	InsertCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, TRUE);
}

void CDeckMainRebarCTCDlg::OnNotifyDimDeleted(NMHDR* pNotify, LRESULT*)
{
	DeleteCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn, TRUE);
}

// Overwrites the other face with the current one in both sets, six lists in all. From the upper
// tab, elements 0 to 2 go to 3 to 5; the current face stays as it is.
void CDeckMainRebarCTCDlg::CopyCTCToOtherFace()
{
	const CString szFace = GetCurTabTitle();
	const CString szOther = szFace == kMainCTCUpper ? kMainCTCLower : kMainCTCUpper;
	for (BOOL bReal : {TRUE, FALSE})
		for (long nLine = 0; nLine < 3; ++nLine)
		{
			CDPointArray* pFrom = GetCTCArray(nLine, bReal, szFace);
			CDPointArray* pTo = GetCTCArray(nLine, bReal, szOther);
			if (pFrom != nullptr && pTo != nullptr)
			{
				pTo->RemoveAll();
				*pTo = *pFrom;
			}
		}
	ReloadSaveRedraw();
}

// The choice is stored first because SetDataDefault calculates from the record, not from the
// combo.
void CDeckMainRebarCTCDlg::OnSelchangeComboBase()
{
	if (CRimvoData* pDeck = Deck(); pDeck != nullptr && m_comboBase.GetCurSel() >= 0)
		pDeck->m_nTypeCTCMainRebar = m_comboBase.GetCurSel() + 1;
	SetDataDefault();
	ReloadSaveRedraw();
}

void CDeckMainRebarCTCDlg::OnSelchangeComboRemain()
{
	if (CRimvoData* pDeck = Deck(); pDeck != nullptr && m_comboRemain.GetCurSel() >= 0)
		pDeck->m_nOptionCTCMainBase = m_comboRemain.GetCurSel();
	SetDataDefault();
	ReloadSaveRedraw();
}

// Goes from the record to the controls only. A stored type of 0 would give index -1, which shows
// the base combo without a selection.
void CDeckMainRebarCTCDlg::ShowEdits()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || GetSafeHwnd() == nullptr)
		return;
	CDeckStepCommon::ShowNumber(m_editRangeStt, "%g", pDeck->m_dLengthDanbuStt);
	CDeckStepCommon::ShowNumber(m_editRangeEnd, "%g", pDeck->m_dLengthDanbuEnd);
	CDeckStepCommon::ShowNumber(m_editMerge, "%g", pDeck->m_dOption4[6]);
	m_comboBase.SetCurSel((int)pDeck->m_nTypeCTCMainRebar - 1);
	m_comboRemain.SetCurSel((int)pDeck->m_nOptionCTCMainBase);
}

// Common to the three number edits; stored names the field to write and is called only once a deck
// exists and the text is valid. A refused text brings a message and the stored numbers back.
// Nothing is recalculated here.
void CDeckMainRebarCTCDlg::OnEditNumber(UINT nID, const std::function<double&(CRimvoData&)>& stored)
{
	CRimvoData* pDeck = Deck();
	double d = 0.0;
	if (pDeck != nullptr && ReadEdit(nID, d))
		stored(*pDeck) = d;
	else if (pDeck != nullptr)
	{
		AfxMessageBox("0 이상의 숫자를 입력하세요.");
		ShowEdits();
	}
}

void CDeckMainRebarCTCDlg::OnEditRangeStt()
{
	// The return type has to be written out: without it the lambda would return a copy of the
	// number, and there would be no field to assign to.
	OnEditNumber(IDC_EDIT_RANGE_STT, [](CRimvoData& deck) -> double& { return deck.m_dLengthDanbuStt; });
}

void CDeckMainRebarCTCDlg::OnEditRangeEnd()
{
	OnEditNumber(IDC_EDIT_RANGE_END, [](CRimvoData& deck) -> double& { return deck.m_dLengthDanbuEnd; });
}

void CDeckMainRebarCTCDlg::OnEditMerge()
{
	OnEditNumber(IDC_EDIT_MERGE, [](CRimvoData& deck) -> double& { return deck.m_dOption4[6]; });
}

void CDeckMainRebarCTCDlg::OnButtonMergeDim()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	UpdateData(TRUE);
	// Only the merging length is taken from the edits, so that the text now in the box counts for
	// this calculation. If it is refused, the stored length is used.
	ReadEditInto(IDC_EDIT_MERGE, pDeck->m_dOption4[6]);
	pDeck->CalcCTCMainRebarForDim();
	ReloadSaveRedraw();
}

// ---- preview --------------------------------------------------------------------------------

void CDeckMainRebarCTCDlg::DrawInputDavaroView(BOOL bZoomAll) { DrawSpacingPreview(bZoomAll, TRUE); }

void CDeckMainRebarCTCDlg::DrawPlanHead(CVelmoDrawPyung& pyung, CDavaro* pDom, double dStaStt, double dStaEnd)
{
	pyung.DrawAbutPierCenterLine(pDom);
	pyung.DrawAbutPierSymbol(pDom, 0, 0);
	pyung.DrawCenterLine(pDom, -1, dStaStt, dStaEnd, 1, 1, 1, 1);
}

// A negative nFace draws both faces, each on its own side: upper on -1, lower on 1. Otherwise the
// one face named (0 lower, nonzero upper) is drawn with side 0.
void CDeckMainRebarCTCDlg::DrawPlanBars(CDeckCTCPreview& preview, CDavaro& d, int nFace)
{
	const BOOL bCurUpper = GetCurTabTitle() == kMainCTCUpper;
	// Main bars of a face on a side; the face of the tab in colour 2, the other in 3.
	auto mainBars = [&](int bUpper, long nSide, long nColour) {
		preview.SetEnv(&d, 10);
		d.SetLineColor(nColour);
		preview.GetDrawPlan().DrawMainRebar(&d, preview.GetBxStt(), preview.GetBxEnd(), bUpper, nSide, 1, 0);
	};
	if (nFace < 0)
	{
		// The colour follows the tab, not the face: on the lower tab the upper bars get 3 and the
		// lower bars 2. For a single face the comparison below does the same, so nFace = 0 on the
		// lower tab gives 2.
		mainBars(1, -1, bCurUpper ? 2 : 3);
		mainBars(0, 1, bCurUpper ? 3 : 2);
	}
	else
		mainBars(nFace, 0, (nFace != 0) == (bCurUpper != 0) ? 2 : 3);
}
