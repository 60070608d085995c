#pragma once
// What the two skew-zone spacing steps share: 30061 "사각부주철근 간격"
// (the main bars laid parallel to a skewed slab end) and 30062 "사보강철근
// 간격" (the skew reinforcing bars there).  Both show the tables of one
// position at a time, chosen by the position tab:
//   "상면(시점)" 0, "상면(종점)" 1, "하면(시점)" 2, "하면(종점)" 3
// (the start's two items only when the slab start is skewed, the end's only
// when the slab end is).  The base owns the tab, the grid frame with its
// column split and merge, the copy onto the other positions, the first
// segment of an empty table, and the plan and longitudinal previews; a step
// names its tables, builds its grid rows and rebuilds its plan records.
// The view options and the previews' frame are those of every spacing step
// of the bars across the bridge (CDeckCTCStepDlg).
//
// The grid's number cells are read back by the table and segment they were
// made for, never through pointers into a table, so a table that changed
// size under the grid (a default, a copy) is never written through a stale
// cell.

#include "Entravo/deckrebar/DeckCTCStepDlg.h"

#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/DialogTemplate.h>

#include <cstdint>
#include <vector>

class CDPointArray;
class CRimvoData;
class CPlateBasicIndex;

class CDeckSkewCTCBase : public CDeckCTCStepDlg
{
public:
	enum : UINT
	{
		IDC_BUTTON_COPY_POS = 14217,
		IDC_BUTTON_ADD_SEG = 14336,
		IDC_GROUP_VIEW = 13176,
		IDC_GROUP_FACES = 13175
	};
	// The position titles by position number (0 upper start, 1 upper end,
	// 2 lower start, 3 lower end).
	static const char* const kPosTitles[4];
	// Position number of a title, -1 for any other text.
	static int GetPosOfTitle(const CString& szTitle);

	// What tells the two steps apart besides their tables.
	struct StepFacts
	{
		// The zone lengths are the deck's m_dSkewValue[nRangeValue] (start)
		// and [nRangeValue + 2] (end).
		int nRangeValue;
		// A visited step keeps the lengths a person set; only its tables are
		// generated again.
		BOOL bKeepVisitedRanges;
		// The Bx flags between which the base drawing's centre and up/down
		// lines run on the reference girder.
		uint64_t nBaseBxStt;
		uint64_t nBaseBxEnd;
		// How the titles of the three longitudinal sections stand.
		CDeckCTCPreview::TitleStyle jongTitle;
	};
	CDeckSkewCTCBase(UINT nIDD, CWnd* pParent, const StepFacts& facts);
	// The template rows both steps end with, the tab at yTab over the grid
	// at yGrid, nGridHeight high, and below them from yView: the view options
	// ("보기옵션", "상,하면철근동시보기"), "구간추가" and the copy onto the
	// other positions.
	static std::vector<CDlgItemTemplate> TabGridAndViewItems(int yTab, int yGrid, int nGridHeight, int yView);

	// The step is offered only while a slab end is skewed.
	BOOL IsValid() override;
	// The defaults: the merge tolerance of a step not visited yet, the
	// zone lengths, on a skewed deck the spacing tables, then the plan bars.
	void SetDataDefault() override;
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override { return nTab == 0 ? "평면" : "종단면"; }
	void OnPreInitDialog() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnButtonApply() override;
	void OnButtonNext() override;
	void OnButtonPrev() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// Text of the selected position item; empty without a tab item.
	CString GetCurTabTitle() const;
	// The tables a column operation of the grid acts on, for a title (empty:
	// the current position); none for a text that names no position.
	virtual std::vector<CDPointArray*> GetPosTables(CString szTitle) = 0;

	// ---- open for the tests ----
	void InsertCTCSegment(int nCol);
	void DeleteCTCSegment(int nCol);
	void CopyCTCToOtherPos();
	void AddCTCSegment();
	// Half the length along the alignment between the crossings of each
	// skewed slab end line with the two edge lines (m_dCoverSd inside the
	// slab edges at the slab start), measured at their mean offset; 0 for
	// a square end.
	void CalcDefaultRanges(double& dStt, double& dEnd) const;
	// The default zone lengths of the step's bars (CalcDefaultRanges).
	void SetDataDefaultRange();

protected:
	// The cell links end with the window: a new window builds its own.
	void OnDestroy() override;
	DECLARE_MESSAGE_MAP()
protected:
	void OnNotifyInserted(NMHDR* pNotify, LRESULT* pResult);
	void OnNotifyDeleted(NMHDR* pNotify, LRESULT* pResult);

	CRimvoData* Deck() const override;
	void DrawPlanHead(CVelmoDrawPyung& pyung, CDavaro* pDom, double dStaStt, double dStaEnd) override;
	void DrawPlanBars(CDeckCTCPreview& preview, CDavaro& d, int nFace) override;
	// Rebuilds the plan records of the step's bars.
	virtual void MakePlan() = 0;
	// The spacing tables of the step's bars worked out from the zone lengths.
	virtual void CalcSkewCTC(CRimvoData& deck) = 0;

	void SetDataInitTab();
	// A number cell of segment nSeg of *pArr (x the count with bX, else the
	// spacing), shown with nDec decimals; an empty cell past the table's end.
	void AddSegCell(int nRow, int nCol, CDPointArray* pArr, int nSeg, BOOL bX, int nDec);
	// Takes every segment cell whose text differs from its shown value into
	// its table; a text that is no number reads as 0, a value below 0 is
	// left out (the table keeps its value).
	void SaveSegCells();
	// Drops every cell link and empties the grid.
	void ClearGrid();
	// The start of SetDataInit after the grid is titled: a deck without a
	// skew shows an empty grid; the deck, or null without one or without a
	// window (nothing more to show then).
	CRimvoData* ClearGridUnlessSkew();
	// The end of SetDataInit: "구간추가" shows only while *pFirst has no
	// segment, then the controls and the grid are shown anew.
	void FinishDataInit(const CDPointArray* pFirst);
	// The grid shows nCount segment columns from the first one on; any
	// other column takes no split or merge.
	void SetSegColumnCount(int nCount) { m_nSegCols = nCount; }

private:
	struct SegCell
	{
		int nRow;
		int nCol;
		CDPointArray* pArr;
		int nSeg;
		BOOL bX;
		int nDec;
		CString szShown;
	};
	std::vector<SegCell> m_segCells;
	int m_nSegCols = 0;
	const StepFacts m_facts;

	// FALSE (a message shown) when merging segment j away in one of the
	// tables would carry its length into a neighbour of spacing 0.
	static BOOL CanMergeAll(const std::vector<CDPointArray*>& tables, long j);
	BOOL IsSegmentColumn(int nCol) const;
};
