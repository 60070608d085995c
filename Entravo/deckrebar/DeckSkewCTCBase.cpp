/*
 * Runs a step that edits bar spacing tables at the skewed ends of a slab, with a tab for each face
 * of a skewed end. A derived step supplies the tables (GetPosTables), the grid (SetDataInit), the
 * recalculation (CalcSkewCTC) and the plan records (MakePlan). The grid is only a copy of the
 * tables: AddSegCell notes which table entry a cell shows, and SaveSegCells writes changed cells
 * back. An edit must therefore be saved before the grid is rebuilt. Segment operations go the
 * other way, changing the tables first and reloading the grid from them.
 */
#include "Entravo/deckrebar/DeckSkewCTCBase.h"

#include "Entravo/deckrebar/DeckCTCPreview.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/SpacingTable.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepControls.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cmath>
#include <cstdlib>

// The index is also the position number: add 0 for the upper or 2 for the lower face, and 0 for
// the start or 1 for the end. Titles are matched by exact text, so the tabs must carry these same
// strings.
const char* const CDeckSkewCTCBase::kPosTitles[4] = {"상면(시점)", "상면(종점)", "하면(시점)", "하면(종점)"};

BEGIN_MESSAGE_MAP(CDeckSkewCTCBase, CDeckCTCStepDlg)
ON_BN_CLICKED(CDeckSkewCTCBase::IDC_BUTTON_COPY_POS, &CDeckSkewCTCBase::CopyCTCToOtherPos)
ON_BN_CLICKED(CDeckSkewCTCBase::IDC_BUTTON_ADD_SEG, &CDeckSkewCTCBase::AddCTCSegment)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID, &CDeckSkewCTCBase::OnNotifyInserted)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID, &CDeckSkewCTCBase::OnNotifyDeleted)
END_MESSAGE_MAP()

CDeckSkewCTCBase::CDeckSkewCTCBase(UINT nIDD, CWnd* pParent, const StepFacts& facts)
    : CDeckCTCStepDlg(nIDD, pParent,
                      {facts.nBaseBxStt, facts.nBaseBxEnd, "사각부주철근", -1, TRUE,
                       // The plans are titled over the drawing with their scale.
                       {.bAbove = 1, .bScale = 1, .nUnderLine = 0, .nSecondElement = 1}, facts.jongTitle}),
      m_facts(facts)
{
}

std::vector<CDlgItemTemplate> CDeckSkewCTCBase::TabGridAndViewItems(int yTab, int yGrid, int nGridHeight, int yView)
{
	const DWORD tab = WS_TABSTOP;
	const int y = yView + 12;
	return {{IDC_TAB, "SysTabControl32", "", 0, yTab, 440, 14, 0},
	        {IDC_GRID, "MFCGridCtrl", "", 0, yGrid, 440, nGridHeight, tab},
	        {IDC_GROUP_VIEW, "GROUPBOX", "보기옵션", 0, yView, 150, 26, 0},
	        {IDC_CHECK_ALL_BARS, "AUTOCHECKBOX", "전체철근보기", 6, y, 64, 10, tab},
	        {IDC_CHECK_STRUCT_LINE, "AUTOCHECKBOX", "구조물라인보기", 72, y, 74, 10, tab},
	        {IDC_GROUP_FACES, "GROUPBOX", "상,하면철근동시보기", 154, yView, 100, 26, 0},
	        {IDC_RADIO_ONE, "AUTORADIOBUTTON", "일체형", 160, y, 40, 10, WS_GROUP | tab},
	        {IDC_RADIO_TWO, "AUTORADIOBUTTON", "분리형", 204, y, 40, 10, 0},
	        {IDC_BUTTON_ADD_SEG, "PUSHBUTTON", "구간추가", 258, y, 50, 14, tab},
	        {IDC_BUTTON_COPY_POS, "PUSHBUTTON", "현재탭 기준 철근간격 동일적용", 312, y, 128, 14, tab}};
}

int CDeckSkewCTCBase::GetPosOfTitle(const CString& szTitle)
{
	for (int i = 0; i < 4; ++i)
		if (szTitle == kPosTitles[i])
			return i;
	return -1;
}

void CDeckSkewCTCBase::OnDestroy()
{
	// The cell records hold plain pointers into the deck's tables and belong to a grid that is
	// going away. With the list empty, a later save has nothing to write.
	m_segCells.clear();
	CDeckCTCStepDlg::OnDestroy();
}

CRimvoData* CDeckSkewCTCBase::Deck() const { return CDeckStepCommon::GetDeckData(m_pStd); }

BOOL CDeckSkewCTCBase::IsValid()
{
	CRimvoData* pDeck = Deck();
	return pDeck != nullptr && pDeck->IsSkew();
}

CString CDeckSkewCTCBase::GetCurTabTitle() const { return CDeckStepCommon::GetTabTitle(m_ctlTab, CString()); }

// A skewed end gets two tabs, a square end none. With both ends skewed the tabs run 0, 2, 1, 3 in
// position numbers, so the second tab is position 2. That is why a position is found by its title
// and never by the tab's index.
void CDeckSkewCTCBase::SetDataInitTab()
{
	m_ctlTab.DeleteAllItems();
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	int n = 0;
	if (pDeck->IsSkewStt())
	{
		m_ctlTab.InsertItem(n++, kPosTitles[0]);
		m_ctlTab.InsertItem(n++, kPosTitles[2]);
	}
	if (pDeck->IsSkewEnd())
	{
		m_ctlTab.InsertItem(n++, kPosTitles[1]);
		m_ctlTab.InsertItem(n++, kPosTitles[3]);
	}
	if (n > 0)
		m_ctlTab.SetCurSel(0);
}

void CDeckSkewCTCBase::OnPreInitDialog()
{
	SetDataInitTab();
	XTAuxData().nTheme = 1;
	CDeckStepCommon::InitBarGrid(m_Grid, Deck());
}

// ---- grid frame -----------------------------------------------------------------------------

void CDeckSkewCTCBase::ClearGrid()
{
	// The records go together with the grid. Left behind, they would tie cells of the next grid to
	// entries of the old one.
	m_segCells.clear();
	m_nSegCols = 0;
	m_Grid.SetGridDefault(0, 0, 0, 0, FALSE, FALSE);
}

CRimvoData* CDeckSkewCTCBase::ClearGridUnlessSkew()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || !pDeck->IsSkew())
		ClearGrid();
	// The result tells whether there is a window to update, not whether the deck is skewed: an
	// unskewed deck is still returned, with the grid already cleared.
	return GetSafeHwnd() != nullptr ? pDeck : nullptr;
}

void CDeckSkewCTCBase::FinishDataInit(const CDPointArray* pFirst)
{
	// An empty table has no segment column to insert beside, so only then is the add button shown.
	// A missing table hides it.
	if (CWnd* p = GetDlgItem(IDC_BUTTON_ADD_SEG))
		p->ShowWindow(pFirst != nullptr && pFirst->GetSize() == 0 ? SW_SHOW : SW_HIDE);
	UpdateData(FALSE);
	m_Grid.Invalidate();
}

void CDeckSkewCTCBase::AddSegCell(int nRow, int nCol, CDPointArray* pArr, int nSeg, BOOL bX, int nDec)
{
	constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
	if (pArr == nullptr || nSeg >= (int)pArr->GetSize())
	{
		// A segment this table lacks gets a blank cell and no record, so text typed there is never
		// written to a table.
		m_Grid.AddCell(nRow, nCol, CString(), kFormat);
		return;
	}
	const CDPoint& pt = pArr->GetAt(nSeg);
	CString s;
	s.Format("%.*f", nDec, bX ? pt.x : pt.y);
	m_Grid.AddCell(nRow, nCol, s, kFormat, FALSE);
	// The text is kept as shown, because SaveSegCells finds edits by comparing the cell with it.
	m_segCells.push_back({nRow, nCol, pArr, nSeg, bX, nDec, s});
}

void CDeckSkewCTCBase::SaveSegCells()
{
	if (m_Grid.GetSafeHwnd() == nullptr)
		return;
	for (const SegCell& c : m_segCells)
	{
		if (c.nRow >= m_Grid.GetRowCount() || c.nCol >= m_Grid.GetColumnCount())
			continue;
		const CString s = m_Grid.GetTextMatrix(c.nRow, c.nCol);
		// An untouched cell keeps the table's value, also a fraction the
		// cell shows rounded.
		if (s == c.szShown || c.nSeg >= (int)c.pArr->GetSize())
			continue;
		// A refused text leaves the table's value.
		double d = 0.0;
		if (!CDeckStepCommon::ReadSpacing(s, d))
			continue;
		// A cell shows either the count or the spacing, so the entry is read first and only that
		// half replaced.
		CDPoint pt = c.pArr->GetAt(c.nSeg);
		(c.bX ? pt.x : pt.y) = d;
		c.pArr->SetAt(c.nSeg, pt);
	}
}

BOOL CDeckSkewCTCBase::IsSegmentColumn(int nCol) const
{
	// Judged by the grid as it was built: the grid has already shifted its
	// own cells when it reports an inserted or deleted column.
	return nCol >= GetFirstSegCol() && nCol < GetFirstSegCol() + m_nSegCols;
}

// Takes one edited cell into the tables or puts the old value back. A refused text is replaced by
// reloading, since the tables were not touched.
void CDeckSkewCTCBase::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	if (pNotifyStruct == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	if (pGV->iRow >= 0 && pGV->iColumn >= 0 &&
	    !CDeckStepCommon::AcceptSpacingCell(m_Grid.GetTextMatrix(pGV->iRow, pGV->iColumn)))
	{
		// The table still holds the old value: the grid shows it again.
		SetDataInit();
		return;
	}
	// Saving comes first: the reload rebuilds every cell from the tables and would drop the edit.
	SetDataSave();
	// The totals follow the edited cell.
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

// ---- segment operations ---------------------------------------------------------------------

BOOL CDeckSkewCTCBase::CanMergeAll(const std::vector<CDPointArray*>& tables, long j)
{
	for (const CDPointArray* p : tables)
	{
		const long n = (long)p->GetSize();
		// A table with fewer than two segments, or without segment j, has nothing to merge and so
		// does not block the others.
		if (n < 2 || j < 0 || j >= n)
			continue;
		// The neighbour is the next segment, or the previous one for the last. With 3 segments, j
		// = 0 looks at 1 and j = 2 looks at 1. A neighbour with zero spacing refuses the merge.
		const long k = j == n - 1 ? j - 1 : j + 1;
		if (p->GetAt(k).y == 0.0)
			return FALSE;
	}
	return TRUE;
}

void CDeckSkewCTCBase::InsertCTCSegment(int nCol)
{
	// The grid has already added the column itself. Outside the segments, as at the row names or
	// the totals, the reload takes it away again and the tables stay as they are.
	if (!IsSegmentColumn(nCol))
	{
		SetDataInit();
		return;
	}
	const long j = nCol - GetFirstSegCol();
	// A table without that segment is left as it is.
	for (CDPointArray* p : GetPosTables(CString()))
		CSpacingTable::Split(*p, j);
	ReloadSaveRedraw();
}

void CDeckSkewCTCBase::DeleteCTCSegment(int nCol)
{
	if (!IsSegmentColumn(nCol))
	{
		SetDataInit();
		return;
	}
	const long j = nCol - GetFirstSegCol();
	// The check runs over all tables before the first merge, so a refusal leaves none of them half
	// changed. The reload then brings back the column the grid has already removed.
	const std::vector<CDPointArray*> tables = GetPosTables(CString());
	// The tables of a position keep equal segments: one that cannot take the
	// length refuses the merge for all of them.
	if (!CanMergeAll(tables, j))
	{
		AfxMessageBox(CSpacingTable::kZeroSpacingRefused);
		SetDataInit();
		return;
	}
	for (CDPointArray* p : tables)
		CSpacingTable::Merge(*p, j);
	ReloadSaveRedraw();
}

// Sets the defaults in the order ranges, tables, plan records. The tables are recalculated only
// for a skewed deck, while the plan records are made again in either case.
void CDeckSkewCTCBase::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	const BOOL bFirstVisit = !IsUsedFlag();
	// The merge length is set on the first visit only, so a later run of the defaults keeps a
	// changed value.
	if (bFirstVisit)
		pDeck->m_dOption4[6] = 0.01;
	// After the first visit the facts decide: with bKeepVisitedRanges set, the zone lengths stay
	// as they are; without it they are worked out on every run.
	if (bFirstVisit || !m_facts.bKeepVisitedRanges)
		SetDataDefaultRange();
	if (pDeck->IsSkew())
		CalcSkewCTC(*pDeck);
	MakePlan();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

void CDeckSkewCTCBase::SetDataDefaultRange()
{
	// The start and end values lie two places apart: an nRangeValue of 0 fills entries 0 and 2.
	// Both are passed by reference and overwritten.
	if (CRimvoData* pDeck = Deck())
		CalcDefaultRanges(pDeck->m_dSkewValue[m_facts.nRangeValue], pDeck->m_dSkewValue[m_facts.nRangeValue + 2]);
}

void CDeckSkewCTCBase::AddCTCSegment()
{
	for (CDPointArray* p : GetPosTables(CString()))
	{
		p->RemoveAll();
		// Every table of the position is reduced to one segment, count 1 at spacing 125. As the
		// table is no longer empty, the reload can hide the add button.
		p->Add(CDPoint(1, 125));
	}
	SetDataInit();
}

void CDeckSkewCTCBase::CopyCTCToOtherPos()
{
	const CString szCur = GetCurTabTitle();
	const std::vector<CDPointArray*> from = GetPosTables(szCur);
	// With no source table there is nothing to copy, and the other positions must not be emptied.
	if (from.empty())
		return;
	// Copies first: a source is never read after a target was written.
	std::vector<CDPointArray> src;
	for (const CDPointArray* p : from)
		src.push_back(*p);
	// Every position takes part, also those of a square end without a tab.
	for (const char* szTitle : {kPosTitles[0], kPosTitles[2], kPosTitles[1], kPosTitles[3]})
	{
		if (szCur == szTitle)
			continue;
		const std::vector<CDPointArray*> to = GetPosTables(szTitle);
		// Tables are paired by their place in the two lists. If the lists differ in length, the
		// surplus ones are left alone.
		for (size_t i = 0; i < to.size() && i < src.size(); ++i)
		{
			to[i]->RemoveAll();
			*to[i] = src[i];
		}
	}
	ReloadSaveRedraw();
}

void CDeckSkewCTCBase::OnNotifyInserted(NMHDR* pNotify, LRESULT*)
{
	InsertCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn);
}

void CDeckSkewCTCBase::OnNotifyDeleted(NMHDR* pNotify, LRESULT*)
{
	DeleteCTCSegment(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn);
}

// ---- buttons and tabs -----------------------------------------------------------------------

void CDeckSkewCTCBase::OnButtonApply()
{
	// Controls and cells are read before the reload, which would otherwise overwrite them. The
	// plan records follow, so they are made from the tables just saved.
	UpdateData(TRUE);
	SetDataSave();
	SetDataInit();
	MakePlan();
	// The skew tables decide how many bars the schedule counts at the
	// skewed ends: with "[적용]시 철근제원재계산" on, Apply brings the
	// schedule up to the plan.
	CDeckStepCommon::RemakeJewonByRule(m_pStd, Deck());
	DrawInputDavaroView(TRUE);
}

void CDeckSkewCTCBase::OnButtonNext()
{
	// The edits are saved before the plan records are made, and the move to the next step comes
	// last.
	SaveBeforeLeaving();
	MakePlan();
	if (m_pStd != nullptr)
		m_pStd->MoveNextDialog();
}

void CDeckSkewCTCBase::OnButtonPrev()
{
	SaveBeforeLeaving();
	MakePlan();
	if (m_pStd != nullptr)
		m_pStd->MovePrevDialog();
}

// ---- default ranges -------------------------------------------------------------------------

void CDeckSkewCTCBase::CalcDefaultRanges(double& dStt, double& dEnd) const
{
	// Both results start at zero, so a square end, or a deck or girder line that cannot be
	// reached, gives a zone length of 0 and not an old value.
	dStt = dEnd = 0.0;
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	const CLineInfo* pLine = pGir != nullptr ? pGir->GetLine() : nullptr;
	if (pDeck == nullptr || pLine == nullptr)
		return;
	const double s1 = pGir->GetSSS(OFF_STT_SLAB), s2 = pGir->GetSSS(OFF_END_SLAB);
	// Both edge lines are taken at the slab start and used for both ends.
	const double dL = pBridge->GetDisSlabLeftAct(s1) + pDeck->m_dCoverSd;
	// The cover moves both edges inward. With edges at -6000 and 6000 and a cover of 100, the
	// lines lie at -5900 and 5900 and their middle at 0.
	const double dR = pBridge->GetDisSlabRighAct(s1) - pDeck->m_dCoverSd;
	// Gives half the length the skewed end line takes up along the bridge. The line through dSta
	// is met with the left and right edge lines, and the distance between the two stations is
	// measured midway between the edges. Stations 10000 apart on a straight line give 5000.
	auto half = [&](double dSta, const CDPoint& vAng) {
		const double a = pLine->GetStationByScInLine(dSta, dL, vAng, 0.0);
		const double b = pLine->GetStationByScInLine(dSta, dR, vAng, 0.0);
		return pLine->GetLengthByDis(a, b, (dL + dR) / 2.0) / 2.0;
	};
	if (pDeck->IsSkewStt())
		dStt = half(s1, pGir->GetAAA(OFF_STT_SLAB));
	if (pDeck->IsSkewEnd())
		dEnd = half(s2, pGir->GetAAA(OFF_END_SLAB));
}

// ---- previews -------------------------------------------------------------------------------

void CDeckSkewCTCBase::DrawInputDavaroView(BOOL bZoomAll)
{
	// A deck that lost its skew after the visit shows nothing.
	const CRimvoData* pDeck = Deck();
	DrawSpacingPreview(bZoomAll, pDeck != nullptr && pDeck->IsSkew());
}

void CDeckSkewCTCBase::DrawPlanHead(CVelmoDrawPyung& pyung, CDavaro* pDom, double dStaStt, double dStaEnd)
{
	pyung.DrawCenterLine(pDom, -1, dStaStt, dStaEnd, 1, 1, 1, 1);
	pyung.DrawAbutPierCenterLine(pDom);
	// The symbols stand at every girder's supports already; one call.
	pyung.DrawAbutPierSymbol(pDom, 0, 1);
}

void CDeckSkewCTCBase::DrawPlanBars(CDeckCTCPreview& preview, CDavaro& d, int nFace)
{
	const CString szCur = GetCurTabTitle();
	preview.SetEnv(&d, 10);
	// A negative nFace draws both faces in one plan; otherwise 1 is the upper face and 0 the
	// lower.
	if (nFace < 0)
	{
		// The face of the current position stands out in colour 2.
		const BOOL bUpperCur = szCur.Find("상면") >= 0;
		d.SetLineColor(bUpperCur ? 2 : 3);
		preview.GetDrawPlan().DrawMainRebarAtSkew(&d, 1, -1, 1, 1, 0);
		d.SetLineColor(bUpperCur ? 3 : 2);
		preview.GetDrawPlan().DrawMainRebarAtSkew(&d, 0, 1, 1, 1, 0);
		return;
	}
	// The two ends are drawn by separate calls because only the end of the current tab gets colour
	// 2.
	for (int bStt : {1, 0})
	{
		// The index follows kPosTitles: the upper face at the end gives 0 + 1 = 1, the lower face
		// at the start 2 + 0 = 2. Reordering the titles would highlight the wrong bars.
		const CString szTitle = kPosTitles[(nFace ? 0 : 2) + (bStt ? 0 : 1)];
		d.SetLineColor(szTitle == szCur ? 2 : 3);
		preview.GetDrawPlan().DrawMainRebarAtSkew(&d, nFace, 0, bStt, !bStt, 0);
	}
}
