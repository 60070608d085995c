/*
 * Fits the shared skew-spacing step to positions that have a single table each. The base class
 * runs the tabs, edits and buttons and calls back here for the table, the recalculation and the
 * plan records. SetGridTitle builds the grid from the current table through AddSegCell, and
 * SetDataSave lets the base write changed cells back to that table.
 */
#include "Entravo/deckrebar/DeckSabogangCTCDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/SpacingTable.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoData.h"

namespace
{
constexpr UINT kSabogangFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
}

// Unlike the skew-zone main bars the zone lengths are always worked out
// again, so hand edits of the tables give way to generated ones.
CDeckSabogangCTCDlg::CDeckSabogangCTCDlg(CWnd* pParent)
    : CDeckSkewCTCBase(IDD, pParent,
                       {.nRangeValue = 0,
                        .bKeepVisitedRanges = FALSE,
                        .nBaseBxStt = BX_STT_SLAB,
                        .nBaseBxEnd = BX_END_SLAB,
                        // Over the sections, with their scale.
                        .jongTitle = {.bAbove = 1, .bScale = 1, .nUnderLine = 0, .nSecondElement = 1}})
{
	AfxRegisterStepTemplate(IDD, "사보강철근 간격", 440, 110, TabGridAndViewItems(2, 16, 60, 80), true, true);
}

void CDeckSabogangCTCDlg::OnPreInitDialog()
{
	CDeckSkewCTCBase::OnPreInitDialog();
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	for (UINT id : {(UINT)IDC_GROUP_VIEW, (UINT)IDC_GROUP_FACES, (UINT)IDC_CHECK_ALL_BARS,
	                (UINT)IDC_CHECK_STRUCT_LINE, (UINT)IDC_RADIO_ONE, (UINT)IDC_RADIO_TWO})
		SetResize(id, 0, 1, 0, 1);
}

void CDeckSabogangCTCDlg::MakePlan()
{
	if (CRimvoData* pDeck = Deck())
		pDeck->MakePlanSabogang();
}

CDPointArray* CDeckSabogangCTCDlg::GetCTCArray(CString szTitle)
{
	CRimvoData* pDeck = Deck();
	if (szTitle.IsEmpty())
		szTitle = GetCurTabTitle();
	const int nPos = GetPosOfTitle(szTitle);
	// GetPosOfTitle gives -1 for an unknown title, so such a title leads to null and not to
	// another position's table.
	return pDeck != nullptr && nPos >= 0 ? &pDeck->m_arrCTCSabogang[nPos] : nullptr;
}

void CDeckSabogangCTCDlg::SetCTCArray(const CDPointArray& src, CString szTitle)
{
	// Given the table itself as the source, emptying it first would lose the data, so that case
	// does nothing.
	if (CDPointArray* p = GetCTCArray(szTitle); p != nullptr && p != &src)
	{
		p->RemoveAll();
		*p = src;
	}
}

// Insert, delete and copy work on this list. It holds one table here, and is empty when there is
// no deck data or the title is unknown.
std::vector<CDPointArray*> CDeckSabogangCTCDlg::GetPosTables(CString szTitle)
{
	std::vector<CDPointArray*> v;
	if (CDPointArray* p = GetCTCArray(szTitle))
		v.push_back(p);
	return v;
}

void CDeckSabogangCTCDlg::CalcSkewCTC(CRimvoData& deck) { deck.CalcCTCSabogangRebar(); }

void CDeckSabogangCTCDlg::SetGridTitle()
{
	ClearGrid();
	CDPointArray* pArr = GetCTCArray();
	if (pArr == nullptr)
		return;
	const int n = (int)pArr->GetSize();
	// The two extra columns are the row names and the totals: 3 segments make 5 columns, with the
	// totals in column 4.
	m_Grid.SetGridDefault(3, n + 2, 1, 1, TRUE, FALSE);
	SetSegColumnCount(n);
	CDeckStepCommon::AddSegmentHeadings(m_Grid, {"구분"}, n);
	m_Grid.AddCell(1, 0, CString("개수"), kSabogangFormat);
	m_Grid.AddCell(2, 0, CString("간격"), kSabogangFormat);
	for (int j = 0; j < n; ++j)
	{
		// x of an entry is the bar count, shown whole; y is the spacing, shown with three
		// decimals.
		AddSegCell(1, kFirstSegCol + j, pArr, j, TRUE, 0);
		AddSegCell(2, kFirstSegCol + j, pArr, j, FALSE, 3);
	}
	CString s;
	s.Format("%.0f", CSpacingTable::GetCount(*pArr));
	m_Grid.AddCell(1, n + 1, s, kSabogangFormat);
	s.Format("%.3f", CSpacingTable::GetLength(*pArr));
	m_Grid.AddCell(2, n + 1, s, kSabogangFormat);
	CDeckStepCommon::FinishSpacingGrid(m_Grid, -1, n + 1, 1);
}

void CDeckSabogangCTCDlg::SetDataInit()
{
	SetGridTitle();
	// This call may empty the grid just built when the deck has no skew. It returns null without a
	// window, and the control update is then skipped.
	if (ClearGridUnlessSkew() != nullptr)
		FinishDataInit(GetCTCArray());
}

void CDeckSabogangCTCDlg::SetDataSave() { SaveSegCells(); }
