// The girder detail sheet's page.
#include "VelmoUI/option/OptionPages.h"

#include <vector>

namespace
{
// clang-format off
const COptionTreeRow kDetailTree[] = {
    {COptionTreeRow::kHeading, nullptr, "도면 표현", 0, 0, false},
    {COptionTreeRow::kCheck, "PLANVIEW", "평면도", 1, 0, true, &COptionStd::m_bDetailPlanView},
    {COptionTreeRow::kCheck, "JONGVIEW", "측면도", 1, 0, true, &COptionStd::m_bDetailJongView},
    {COptionTreeRow::kCheck, "DANVIEW", "단면도", 1, 0, true, &COptionStd::m_bDetailDanView},
    {COptionTreeRow::kCheck, "KEYPLAN", "요약도", 1, 0, true, &COptionStd::m_bDetailKeyPlan},
    {COptionTreeRow::kCheck, "SPLICE", "현장이음 마크 표현", 2, 0, true, &COptionStd::m_bDetailSplice},
    {COptionTreeRow::kCheck, "JIJUMMARK", "지점마크 표현", 2, 0, true, &COptionStd::m_bDetailJijumMark},
    {COptionTreeRow::kCheck, "CROSS", "가로보 표현", 2, 0, true, &COptionStd::m_bDetailCross},
    {COptionTreeRow::kCheck, "KEYDIMENSION", "치수선 표현", 2, 0, true, &COptionStd::m_bDetailKeyDimension},
    {COptionTreeRow::kCheck, "DIRECTION", "진행방향 표현", 2, 0, true, &COptionStd::m_bDetailDirection},
    {COptionTreeRow::kCheck, "KEYPLAN_ONELINE", "부재한선으로 표현", 2, 0, true, &COptionStd::m_bDetailKeyPlanOneLine},
    {COptionTreeRow::kCheck, "KEYPLAN_ROVER", "요약도 수직 회전", 2, 0, false, &COptionStd::m_bDetailKeyPlanRover},
    {COptionTreeRow::kCheck, "WELDDET", "용접상세", 1, 0, true, &COptionStd::m_bDetailWeldDet},
    {COptionTreeRow::kCheck, "FIELDWELDDET", "현장용접상세", 1, 0, true, &COptionStd::m_bDetailFieldWeldDet},
    {COptionTreeRow::kCheck, "SOLEPLATE", "교좌받침 상세", 1, 0, true, &COptionStd::m_bDetailSolePlate},
    {COptionTreeRow::kCheck, "VSTIFF", "수직보강재 부착 상세", 1, 0, true, &COptionStd::m_bDetailVstiff},
    {COptionTreeRow::kCheck, "VSTIFF_ALL", "수직보강재 전체 출력", 2, 0, false, &COptionStd::m_bDetailVstiffAll},
    {COptionTreeRow::kCheck, "HSTIFF", "수평보강재 부착 상세", 1, 0, true, &COptionStd::m_bDetailHstiff},
    {COptionTreeRow::kCheck, "LEGEND", "범례", 1, 0, true, &COptionStd::m_bDetailLegend},
    {COptionTreeRow::kCheck, "BASICNOTE", "기본노트", 1, 0, true, &COptionStd::m_bDetailBasicNote},
    {COptionTreeRow::kCheck, "NOTETABLE_VERT", "수직으로 출력", 2, 0, false, &COptionStd::m_bDetailNoteTableVert},
    {COptionTreeRow::kHeading, nullptr, "평면도 설정", 0, 0, false},
    {COptionTreeRow::kCheck, "STTENDSTATIONPYUNG", "시종점 스테이션 표현", 1, 0, true, &COptionStd::m_bDetailSttEndStationPyung},
    {COptionTreeRow::kCheck, "PIERABUTPYUNG", "교대, 교각 교좌면 표현", 1, 0, false, &COptionStd::m_bDetailPierAbutPyung},
    {COptionTreeRow::kCheck, "LINEINFOPYUNG", "선형정보 표현", 1, 0, true, &COptionStd::m_bDetailLineInfoPyung},
    {COptionTreeRow::kCheck, "UPWELDGRIND", "상부플랜지 용접 G표현", 1, 0, true, &COptionStd::m_bDetailUpWeldGrind},
    {COptionTreeRow::kCheck, "DNWELDGRIND", "하부플랜지 용접 G표현", 1, 0, true, &COptionStd::m_bDetailDnWeldGrind},
    {COptionTreeRow::kHeading, nullptr, "측면도 설정", 0, 0, false},
    {COptionTreeRow::kCheck, "JONGLEVEL", "측면도 LEVEL로 표현", 1, 0, true, &COptionStd::m_bDetailJongLevel},
    {COptionTreeRow::kCheck, "SECTIONMARKJONG", "단면마크 표현", 1, 0, true, &COptionStd::m_bDetailSectionMarkJong},
    {COptionTreeRow::kCheck, "SOLEPLATEJONG", "솔플레이트 표현", 1, 0, true, &COptionStd::m_bDetailSolePlateJong},
    {COptionTreeRow::kCheck, "PIERABUTJONG", "교대, 교각 교좌면 표현", 1, 0, false, &COptionStd::m_bDetailPierAbutJong},
    {COptionTreeRow::kCheck, "VSTIFFLEFTRIGHVIEW", "수직보강재 제원 좌(우)표현", 1, 0, false, &COptionStd::m_bDetailVStiffLeftRighView},
    {COptionTreeRow::kHeading, nullptr, "도면분할 방식", 0, 0, false},
    {COptionTreeRow::kChoice, "DIV_DOM", "경간 단위로 분할", 1, 0, false, &COptionStd::m_nDetailDivDom},
    {COptionTreeRow::kChoice, "DIV_DOM", "현장이음 단위로 분할", 1, 1, false, &COptionStd::m_nDetailDivDom},
    {COptionTreeRow::kChoice, "DIV_DOM", "가로보 개수로 분할", 1, 2, true, &COptionStd::m_nDetailDivDom},
    {COptionTreeRow::kChoice, "DIV_DOM", "전체 교량을 한장으로", 1, 3, false, &COptionStd::m_nDetailDivDom},
    {COptionTreeRow::kHeading, nullptr, "제원표현", 0, 0, false},
    {COptionTreeRow::kCheck, "VSTIFFJEWON", "수직보강재&잭업보강재", 1, 0, true, &COptionStd::m_bDetailVstiffJewon},
};
// clang-format on
} // namespace

// The grid table is passed empty because the number of rows depends on the bridge and on the
// stored list, which a fixed table cannot express. InitOptionGrid and StoreGrid below build and
// read the grid from kScaleRows and the two count rows instead.
COptionDetail::COptionDetail() : COptionPage(IDD, 3, kFamilyGirderDetail, kDetailTree, std::span<const COptionGridRow>(), -1) {}

#include "VelmoUI/option/OptionFile.h"
#include "VelmoUI/option/OptionHost.h"

namespace velmo_option_detail
{
// The scale rows; the ninth, the TU cross section, exists on a TU bridge or
// while the list holds nine entries.
const COptionGridRow kScaleRows[] = {
    {.kind = COptionGridRow::kScale, .label = "거더 상세도", .reset = 30.0, .list = &COptionStd::m_arrDetailScale, .index = 0},
    {.kind = COptionGridRow::kScale, .label = "요약도(수평)", .reset = 500.0, .list = &COptionStd::m_arrDetailScale, .index = 1},
    {.kind = COptionGridRow::kScale, .label = "요약도(수직)", .reset = 500.0, .list = &COptionStd::m_arrDetailScale, .index = 2},
    {.kind = COptionGridRow::kScale, .label = "용 접 상 세", .reset = 3.0, .list = &COptionStd::m_arrDetailScale, .index = 3},
    {.kind = COptionGridRow::kScale, .label = "교좌받침 상세", .reset = 20.0, .list = &COptionStd::m_arrDetailScale, .index = 4},
    {.kind = COptionGridRow::kScale, .label = "수직보강재 부착 상세", .reset = 10.0, .list = &COptionStd::m_arrDetailScale, .index = 5},
    {.kind = COptionGridRow::kScale, .label = "수평보강재 부착 상세", .reset = 10.0, .list = &COptionStd::m_arrDetailScale, .index = 6},
    {.kind = COptionGridRow::kScale, .label = "수평보강재 부착(횡리브) 상세", .reset = 10.0, .list = &COptionStd::m_arrDetailScale, .index = 7},
    {.kind = COptionGridRow::kScale, .label = "TU 단면도", .reset = 30.0, .list = &COptionStd::m_arrDetailScale, .index = 8},
};
// The rows every bridge has, at indices 0 to 7; the TU row is index 8. It must stay one less than
// the number of entries in kScaleRows, because InitOptionGrid reads kScaleRows[8] when the list is
// longer than this.
constexpr int kPlainScaleRows = 8;
// The reset value of 2 is not what Default uses: InitOptionGrid writes 4 on a TU bridge and 2
// otherwise. This row supplies the label, the field and the number format.
const COptionGridRow kDivCountRow = {.kind = COptionGridRow::kInt, .label = "가로보 분할 개수", .reset = 2,
                                     .ifield = &COptionStd::m_nDetailCrossBeamDivCount, .decimals = 0};
const COptionGridRow kMaxDetailRow = {.kind = COptionGridRow::kInt, .label = "세부 상세 최대 출력 개수", .reset = 0,
                                      .ifield = &COptionStd::m_nDetailMaxSubDetailCount, .decimals = 0};
} // namespace velmo_option_detail

using namespace velmo_option_detail;

// Without a document the bridge counts as not TU, so the page then drops the cross-section item.
BOOL COptionDetail::IsTU() const { return m_pDoc != nullptr && m_pDoc->IsTUGirderBridge(); }

void COptionDetail::InitOptionTree(BOOL bDefault)
{
	// The cross-section item only on a TU girder bridge.
	std::vector<COptionTreeRow> rows;
	// The item is recognised by its field pointer, not by its key or position, so the table can be
	// reordered freely. m_tree itself stays whole; only the local copy loses the row.
	for (const COptionTreeRow& r : m_tree)
		if (IsTU() || r.field != &COptionStd::m_bDetailDanView)
			rows.push_back(r);
	// The option store is attached and emptied before it is filled, so a second call does not add
	// to the items of the first. Initialize comes last because the control builds its items from
	// the filled store.
	m_ctlTree.SetOptionsOwner(&m_Options);
	m_Options.RemoveAll();
	FillTree(m_Options, rows, bDefault);
	m_Options.BeginTrans();
	m_ctlTree.Initialize(nullptr);
}

void COptionDetail::StoreTree()
{
	// The base class runs first so that the zero below is the last write to the flag, whatever the
	// base stored for a row that has no item in the tree.
	COptionPage::StoreTree();
	// Without its item the flag is off.
	if (!IsTU())
		GetStore()->m_bDetailDanView = 0;
}

// Fills the grid from the store, and changes the store on the way: the added TU entry and the
// defaults are written at once, not on OK, because RowText reads the cells' text from there.
void COptionDetail::InitOptionGrid(BOOL bDefault)
{
	COptionStd* opt = GetStore();
	const BOOL bTU = IsTU();
	CDoubleArray& arr = opt->m_arrDetailScale;
	// Only a list of exactly eight gets the TU scale, so repeated calls do not append again: the
	// first makes it nine and the next finds nine. A user's own ninth value is kept.
	if (bTU && arr.GetSize() == kPlainScaleRows)
		arr.Add(30.0);
	if (bDefault)
	{
		// Rebuilding from empty also drops surplus entries. On a plain bridge a list of nine
		// becomes eight, and the TU row disappears with it, since the row count is taken only
		// afterwards.
		arr.RemoveAll();
		for (int k = 0; k < kPlainScaleRows + (bTU ? 1 : 0); ++k)
			arr.Add(kScaleRows[k].reset);
		opt->m_nDetailCrossBeamDivCount = bTU ? 4 : 2;
		opt->m_nDetailMaxSubDetailCount = 0;
	}
	// Eight or nine scale rows: the TU row while the list holds it.
	m_nScaleRows = arr.GetSize() > kPlainScaleRows ? kPlainScaleRows + 1 : kPlainScaleRows;
	// The three extra rows are the header and the two counts. With 8 scale rows the grid has 11:
	// header 0, scales 1 to 8, counts 9 and 10. With 9 it has 12, and the counts move to 10 and
	// 11.
	SetupGrid(m_Grid, m_nScaleRows + 3, 2);
	CRect rc;
	m_Grid.GetClientRect(&rc);
	m_Grid.SetColumnWidth(0, rc.Width() * 2 / 3);
	m_Grid.SetColumnWidth(1, rc.Width() / 3);
	m_Grid.SetTextMatrix(0, 0, "설정항목");
	m_Grid.SetTextMatrix(0, 1, "설정값");
	for (int k = 0; k < m_nScaleRows; ++k)
	{
		m_Grid.SetTextMatrix(k + 1, 0, kScaleRows[k].label);
		m_Grid.SetTextMatrix(k + 1, 1, RowText(*opt, kScaleRows[k]));
	}
	m_Grid.SetTextMatrix(m_nScaleRows + 1, 0, kDivCountRow.label);
	m_Grid.SetTextMatrix(m_nScaleRows + 1, 1, RowText(*opt, kDivCountRow));
	m_Grid.SetTextMatrix(m_nScaleRows + 2, 0, kMaxDetailRow.label);
	m_Grid.SetTextMatrix(m_nScaleRows + 2, 1, RowText(*opt, kMaxDetailRow));
	m_Grid.SetRedraw(TRUE, TRUE);
}

// Uses the m_nScaleRows that InitOptionGrid left, so it must run after it. The cell positions have
// to match the ones written there, or a count would be stored as a scale.
void COptionDetail::StoreGrid()
{
	COptionStd* opt = GetStore();
	for (int k = 0; k < m_nScaleRows; ++k)
		StoreRowText(*opt, kScaleRows[k], m_Grid.GetTextMatrix(k + 1, 1));
	StoreRowText(*opt, kDivCountRow, m_Grid.GetTextMatrix(m_nScaleRows + 1, 1));
	StoreRowText(*opt, kMaxDetailRow, m_Grid.GetTextMatrix(m_nScaleRows + 2, 1));
}
