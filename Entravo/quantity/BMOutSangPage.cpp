#include "Entravo/quantity/BMOutSangPage.h"

#include "Entravo/framework/GridLook.h"
#include "Entravo/quantity/BMOutSheet.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/text/NumberText.h"

#include <Steelrol/BMCreator.h>
#include <Steelrol/BMRecord.h>
#include <Steelrol/GangjeBase.h>
#include <Steelrol/SteelrolText.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>
#include <vector>

namespace bmoutsangpage_detail
{

constexpr long kDetail = 0x1;
constexpr long kStandardShop = 0x4;
constexpr long kBMOutSangThick = 0x10;
constexpr long kThickSang = 0x20;
constexpr long kCar = 0x200;
constexpr long kCarTotal = 0x400;
constexpr long kBujeComp = 0x200000;
constexpr long kBasicComp = 0x400000;
constexpr long kSectionType = 0x800000;
constexpr long kBuje = 0x1000000;
constexpr long kBujeTotal = 0x2000000;
constexpr long kDeductDetail = 0x4000000;
constexpr long kDeductBuje = 0x8000000;
constexpr long kGirderTotal = 0x10000000;
constexpr long kBujeKindTotal = 0x20000000;

const CBMRecordList* ListOf(CBMOutSheet* pSheet, long nKind)
{
	CBMCreator* pBM = pSheet ? pSheet->GetCreator() : nullptr;
	return pBM ? pBM->GetList(nKind) : nullptr;
}

// The unit-weight column holds a plate's or a shape's density, but for the
// parts counted by the piece (bolt sets, shear studs) one piece's weight in
// grams, which the count times it over 1000 turns into kgf (the detail
// table's weight formula, the workbook read back): the title names both.
// Its three lines fill the title row, so it starts without a line break.
constexpr const char* kUnitWeightTitle = "단위중량\n(kgf/m³)\n(볼트·스터드 g/개)";
// The detail table's column is the factor of its weight formula: there a
// rolled section (angle, channel, H) holds its weight per metre.
constexpr const char* kDetailUnitWeightTitle = "단위중량(kgf/m³)\n(형강 kgf/m)\n(볼트·스터드 g/개)";

// The tables follow the units of the project whose quantities they show.
const CDataManage* RootOf(const CBMOutSheet* pSheet) { return pSheet != nullptr ? pSheet->m_pDataManage : nullptr; }
const CGlobarOption* Options(const CDataManage* pDM) { return CDataManage::GetGlobalOptionOf(pDM); }
BOOL IsTonf(const CDataManage* pDM) { return Options(pDM) && Options(pDM)->GetDesignUnitTonfMeter() != 0; }
double UnitFactor(const CDataManage* pDM) { return IsTonf(pDM) ? 0.001 : 1.0; }
// A weight text of the tables, nDec decimals (grouped by three as the
// program's number texts are).
CString WeightText(double dValue, long nDec) { return CGangjeBase(nullptr).GetStringWeight(dValue, nDec); }
// The decimals of the weights and of the unit weights a fill writes, and
// whether it writes tonf.
struct WeightUnits
{
	long nDec;
	long nUDec;
	BOOL bTonf;
};
WeightUnits UnitsOf(const CDataManage* pDM)
{
	return {quantity_decimals::Weight(pDM), quantity_decimals::Unit(pDM), IsTonf(pDM)};
}
}  // namespace bmoutsangpage_detail

using namespace bmoutsangpage_detail;

CBMOutSangPage::CBMOutSangPage(CBMOutSheet* pSheet, long nKind, LPCTSTR szTitle)
    : CQuantityOutPage(DetailPageTemplate(IDD), pSheet, nKind, szTitle), m_pSheet(pSheet)
{
}

CBMOutSangPage::~CBMOutSangPage() { WaitForWork(); }

const CBMOutSangPage::KindRoutines* CBMOutSangPage::RoutinesOf(long nKind)
{
	using P = CBMOutSangPage;
	static const KindRoutines kRoutines[] = {
		{kDetail, &P::SetGridSangPage, &P::DrawGridSangPage},
		{kDeductDetail, &P::SetGridSangPage, &P::DrawGridSangPage},
		{kBuje, &P::SetGridBujePage, &P::DrawGridBujePage},
		{kDeductBuje, &P::SetGridBujePage, &P::DrawGridBujePage},
		{kBujeTotal, &P::SetGridBujeTotalPage, &P::DrawGridBujePage},
		{kSectionType, &P::SetGridSectionTypePage, &P::DrawGridSectionTypePage},
		{kBMOutSangThick, &P::SetGridThickPage, &P::DrawGridThickPage},
		{kCar, &P::SetGridCarPage, &P::DrawGridCarPage},
		{kCarTotal, &P::SetGridCarTotalPage, &P::DrawGridCarTotalPage},
		{kGirderTotal, &P::SetGridGirderTotalPage, &P::DrawGridGirderTotalPage},
		{kBujeKindTotal, &P::SetGridBujeKindTotalPage, &P::DrawGridBujeKindTotalPage},
		{kStandardShop, &P::SetGridStandardShopPage, nullptr},
		{kThickSang, &P::SetGridThickSangPage, nullptr},
		{kBujeComp, &P::SetGridBujeCompPage, nullptr},
		{kBasicComp, &P::SetGridBasicCompPage, nullptr},
	};
	for (const KindRoutines& k : kRoutines)
		if (k.nKind == nKind)
			return &k;
	return nullptr;
}

BOOL CBMOutSangPage::OnSetActive()
{
	if (m_pSheet != nullptr)
	{
		const CString sRecord = GetRecordText(), sWeight = GetWeightText(), sArea = GetAreaText();
		// A table without records (none in its list, or titles only)
		// clears the labels: the count and weight of the page shown before
		// are not this table's.
		ShowInLabel(m_pSheet->m_stcRecord, sRecord, TRUE);
		ShowInLabel(m_pSheet->m_stcWeight, sWeight, TRUE);
		ShowInLabel(m_pSheet->m_stcArea, sArea, TRUE);
	}
	return CPropertyPage::OnSetActive();
}

// ---- set-up -------------------------------------------------------------------------

void CBMOutSangPage::SetGrid()
{
	if (GetSafeHwnd() == nullptr)
		return;
	if (const KindRoutines* pKind = RoutinesOf(m_nKind))
		(this->*pKind->setGrid)();
}

CString CBMOutSangPage::TotalTitle() const { return IsTonf(RootOf(m_pSheet)) ? "\n총중량\n(Tonf)" : "\n총중량\n(kgf)"; }

// The common set-up: the grid settings, rows 18 high under a title row 50
// high, the default then the kind's own widths (-1 keeps the default), the
// titles; the mark columns hidden while the sheet's mark switch is 0.
void CBMOutSangPage::SetColumns(long nCols, long nDefaultWidth, const char* const* titles,
	std::initializer_list<int> widths, std::initializer_list<int> markCols)
{
	m_pGrid->SetHeaderSort(FALSE);
	PrepareGrid(0, nCols, 0xFFFFFF);
	m_pGrid->SetRowHeightAll(kRowHeight);
	m_pGrid->SetRowHeight(0, kTitleRowHeight);
	if (nDefaultWidth > 0)
		m_pGrid->SetColumnWidthAll(nDefaultWidth);
	int c = 0;
	for (int w : widths)
	{
		if (w >= 0)
			m_pGrid->SetColumnWidth(c, w);
		++c;
	}
	SetTitles(nCols, titles);
	if (m_pSheet && m_pSheet->m_nShowMark == 0)
		for (int m : markCols)
			m_pGrid->SetColumnWidth(m, 0);
}

void CBMOutSangPage::SetGridSangPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[37] = {"\n거더", "\n현장\n이음", "\n종류", "\n부재명", "\n단면마크", "\n부재마크", "\n두께\n(mm)",
		"\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)", m_nKind == kDetail ? kDetailUnitWeightTitle : kUnitWeightTitle,
		sTotal, "\n재질", "\n대조립\n마크", "\n중조립\n마크", "\n소조립\n마크", "\n기본단면", "\n부재종류", "\n면적\n(㎡)", "\n참조도면", "\n사용용도",
		"\n면적계수", "\n두께2\n(mm)", "\n너비2\n(mm)", "중량함수", "부재번호", "소조립번호", "중조립번호", "대조립번호",
		"기본단면번호", "단면번호", "1차분류", "종류번호", "m_dStationRec", "m_dwFlag", "m_dwDisableFlag", "m_nKindName"};
	SetColumns(37, 70, titles,
		{45, 45, 120, 100, 70, 70, 70, 70, 70, 70, 70, 70, 70, 100, 70, 70, 70, 70, 70, 70, 70, 70, 0, 0, 0, 0, 0, 0,
			0, 0, 0, 0, 0, 0, 0, 0, 0},
		{4, 5, 13, 14, 15, 16, 17, 19, 20});
}

void CBMOutSangPage::SetGridBujePage()
{
	const CString sTotal = TotalTitle();
	const char* titles[8] = {"\n부재명", "\n두께\n(mm)", "\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)",
		kUnitWeightTitle, sTotal, "\n재질"};
	SetColumns(8, 60, titles, {100, 60, 60, 70, 40, 80, 100, 60});
}

void CBMOutSangPage::SetGridBujeTotalPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[3] = {"\n부재명", sTotal, "\n재질"};
	SetColumns(3, 60, titles, {100, 80, 100});
}

void CBMOutSangPage::SetGridSectionTypePage()
{
	const CString sTotal = TotalTitle();
	const char* titles[9] = {"\n단면타입", "\n부재명", "\n두께\n(mm)", "\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)",
		kUnitWeightTitle, sTotal, "\n재질"};
	SetColumns(9, 60, titles, {100, 100, 60, 60, 70, 40, 80, 100, 60});
}

void CBMOutSangPage::SetGridThickPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[7] = {"\n재질", "\n두께\n(mm)", "\n길이\n(mm)", "\n수량\n(개)", kUnitWeightTitle, sTotal,
		"\n부재종류"};
	SetColumns(7, 70, titles, {70, 100, 70, 70, 70, 100, 80}, {6});
}

void CBMOutSangPage::SetGridCarPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[16] = {"\n거더", "\n현장\n이음", "\n종류", "\n부재명", "\n부재마크", "\n두께\n(mm)", "\n너비\n(mm)",
		"\n길이\n(mm)", "\n수량\n(개)", kUnitWeightTitle, sTotal, "\n재질", "\n대조립\n마크", "\n중조립\n마크",
		"\n소조립\n마크", "\n비고"};
	SetColumns(16, 70, titles, {45, 45, 120, 100, 70, 70, 70, 70, 70, 70, 70, 70, 100, 70, 70, 70}, {4, 12, 13, 14});
}

void CBMOutSangPage::SetGridCarTotalPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[4] = {"\n거더", "\n현장이음", "\n대조립마크", sTotal};
	SetColumns(4, 70, titles, {70, 70, 120, 100});
}

void CBMOutSangPage::SetGridGirderTotalPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[2] = {"\n거더", sTotal};
	SetColumns(2, 0, titles, {80, 100});
}

void CBMOutSangPage::SetGridBujeKindTotalPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[4] = {"\n부재종류", "\n부재명", sTotal, "\n재질"};
	SetColumns(4, 0, titles, {80, 150, 100, 100});
}

void CBMOutSangPage::SetGridStandardShopPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[13] = {"\n대조립마크", "\n중조립마크", "\n소조립마크", "\n단면마크", "\n부재마크", "\n두께\n(mm)",
		"\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)", kUnitWeightTitle, sTotal, "\n재질", "\n비고"};
	SetColumns(13, 70, titles, {80, 80, 0, 80, 80, -1, -1, -1, -1, -1, 100});
}

void CBMOutSangPage::SetGridThickSangPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[11] = {"\n대분류", "\n중분류", "\n부재마크", "\n두께\n(mm)", "\n너비\n(mm)", "\n길이\n(mm)",
		"\n수량\n(개)", kUnitWeightTitle, sTotal, "\n재질", "\n비고"};
	SetColumns(11, 70, titles, {120, 120, 100, -1, -1, -1, -1, -1, -1, 100});
}

void CBMOutSangPage::SetGridBujeCompPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[11] = {"\n부재명", "\n너비\n(mm)", "\n두께\n(mm)", "\n길이\n(mm)", "\n수량\n(개)",
		kUnitWeightTitle, sTotal, "\n재질", "\n부재마크", "\n대조립마크", "\n비고"};
	SetColumns(11, 70, titles, {100, -1, -1, -1, -1, -1, 100, -1, -1, 80});
}

// Two title rows: the basic-design values beside the shop-drawing ones.
// Both total weights are in the project's unit: the weight difference
// (shop minus basic) is only read off two weights of the same unit.
void CBMOutSangPage::SetGridBasicCompPage()
{
	CGridCtrl& g = *m_pGrid;
	SetTableGridLook(g, TRUE);
	g.EnableTitleTips(FALSE);
	g.SetTextBkColor(0xFFFFFF);
	if (g.GetRowCount() <= 1)
		g.SetRowCount(2, 1);
	g.SetColumnCount(20, 1);
	g.SetFixedRowCount(2);
	g.SetFixedColumnCount(0);
	g.SetRowHeight(0, 25);
	g.SetRowHeight(1, kTitleRowHeight);
	g.SetColumnWidthAll(80);
	const int widths[20] = {45, 45, 120, 100, 80, 80, 80, 80, 80, 100, 100, 80, 80, 80, 80, 100, 100, 100, 80, 80};
	for (int c = 0; c < 20; ++c)
		g.SetColumnWidth(c, widths[c]);
	const CString sTotal = TotalTitle();
	const struct
	{
		int row;
		const char* text;
	} titles[20] = {{0, "\n\n거더"}, {0, "\n\n현장\n이음"}, {0, "\n\n종류"}, {0, "\n\n부재명"}, {0, "\n\n부재마크"},
		{1, "\n두께\n(mm)"}, {1, "\n너비\n(mm)"}, {1, "\n길이\n(mm)"}, {1, "\n수량\n(개)"}, {1, kUnitWeightTitle},
		{1, sTotal}, {1, "\n두께\n(mm)"}, {1, "\n너비\n(mm)"}, {1, "\n길이\n(mm)"}, {1, "\n수량\n(개)"},
		{1, kUnitWeightTitle}, {1, sTotal}, {0, "\n\n중량차\n(제작-기본)"}, {0, "\n\n재질"},
		{0, "\n\n비고"}};
	auto put = [&](int row, int col, LPCTSTR text) {
		GV_ITEM item;
		item.mask = GVIF_TEXT | GVIF_FORMAT;
		item.row = row;
		item.col = col;
		item.nFormat = DT_CENTER | DT_VCENTER;
		item.strText = text;
		g.SetItem(&item);
	};
	for (int c = 0; c < 20; ++c)
		put(titles[c].row, c, titles[c].text);
	put(0, 5, "기 본 도");
	put(0, 11, "제 작 도");
	for (int c : {0, 1, 2, 3, 4, 17, 18, 19})
		g.SetMergeRow(0, 1, c, TRUE);
	g.SetMergeCol(0, 5, 10, TRUE);
	g.SetMergeCol(0, 11, 16, TRUE);
}

// ---- fills --------------------------------------------------------------------------

void CBMOutSangPage::DrawGrid()
{
	if (GetSafeHwnd() == nullptr)
		return;
	// The lists are read only between runs: a page opened during a run is
	// filled when the run ends.
	CBMCreator* pBM = m_pSheet ? m_pSheet->GetCreator() : nullptr;
	const BOOL bListsBusy = !AfxIsGuiThread() && pBM != nullptr && pBM->IsRunning();
	const KindRoutines* pKind = bListsBusy ? nullptr : RoutinesOf(m_nKind);
	if (pKind != nullptr && pKind->drawGrid != nullptr)
	{
		const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
		if (pList == nullptr || pList->IsEmpty())
			ClearTable();
		else
			(this->*pKind->drawGrid)();
	}
	if (IsFillCut())
		return;
	// Stripes; a "SUB TOTAL" or "총중량" label and its right neighbour stand out.
	CGridCtrl& g = *m_pGrid;
	std::vector<CString> texts;
	EndRows(m_nKind == kBasicComp ? 2 : 1, [&g, &texts](int r) {
		const int nCols = g.GetColumnCount();
		g.GetRowTexts(r, texts);
		for (int c = 0; c < nCols; ++c)
		{
			const CString& s = texts[static_cast<size_t>(c)];
			if (s == "SUB TOTAL" || s == "총중량")
			{
				g.SetItemBkColour(r, c, kTotalBk);
				if (c + 1 < nCols)
					g.SetItemBkColour(r, c + 1, kTotalBk);
			}
		}
	});
}

// A table whose list holds no record: the rows and the summary of an
// earlier creation go, so that no weight of a model that changed since is
// shown as the present one.
void CBMOutSangPage::ClearTable()
{
	ClearRows();
	std::lock_guard<std::mutex> lock(m_textLock);
	m_strRecord.Empty();
	m_strWeight.Empty();
	m_strArea.Empty();
}

void CBMOutSangPage::SetColorSubTotal(long nRow)
{
	m_pGrid->SetRowBkColour(nRow, kTotalBk);
}

void CBMOutSangPage::AppendWeightRow(long nLabelCol, long nValueCol, const char* szLabel, const CString& strValue,
                                     BOOL bTint)
{
	const long r = AppendRow();
	if (bTint)
		SetColorSubTotal(r);
	SetCell(r, nLabelCol, szLabel, kCellRight);
	SetCell(r, nValueCol, strValue, kCellRight);
}

// The deck area (m²): the centre-line girder's length times the mean
// width of the deck at the supports.
double CBMOutSangPage::DeckArea(CDararIzidurApp* pBridge) const
{
	CPlateGirderApp* pCen = pBridge ? pBridge->GetGirder(-1) : nullptr;
	if (pCen == nullptr)
		return 0.0;
	const long n = pBridge->m_nQtyJigan;
	double dSum = 0.0;
	for (long i = 0; i <= n; ++i)
		dSum += pBridge->GetWidthAct(pCen->GetStationOnJijum(i));
	const double dWidth = dSum / static_cast<double>(n + 1);
	return (pCen->GetStationEnd() - pCen->GetStationStt()) * dWidth / 1000000.0;
}

void CBMOutSangPage::SetSummary(long nCount, double dTotal, BOOL bArea)
{
	const double f = UnitFactor(RootOf(m_pSheet));
	CString sRecord, sWeight, sArea;
	sRecord.Format("총레코드 수 : %ld", nCount);
	sWeight.Format("총중량 : %.3f tonf", dTotal / 1000.0 / f);
	if (bArea)
	{
		CDararIzidurApp* pBridge = m_pSheet && m_pSheet->m_pDataManage ? m_pSheet->m_pDataManage->GetBridge() : nullptr;
		const double A = DeckArea(pBridge);
		if (A > 0.0)
			sArea.Format("면적당중량 : %.1f kgf/㎡", dTotal / f / A);
	}
	std::lock_guard<std::mutex> lock(m_textLock);
	m_strRecord = sRecord;
	m_strWeight = sWeight;
	m_strArea = sArea;
}

BOOL CBMOutSangPage::ForEachUncut(const CBMRecordList& list, const std::function<void(const CBMRecord& rec)>& fn)
{
	for (POSITION pos = list.GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = list.GetNext(pos);
		if (IsFillCut())
			return FALSE;
		fn(*pRec);
	}
	return TRUE;
}

CBMOutSangPage::FillSums CBMOutSangPage::FillGroups(const CBMRecordList& list, const SubtotalCells& cells,
	long nDec, const std::function<bool(const CBMRecord&, const CBMRecord&)>& isBreak,
	const std::function<void(long nRow, const CBMRecord& rec)>& writeRow, const std::function<void()>& afterRecord)
{
	const double f = UnitFactor(RootOf(m_pSheet));
	FillSums sums;
	const CBMRecord* pPrev = nullptr;
	m_nRow = 0;
	ExpectRows(cells.bSubtotals ? RowsWithSubtotals(list, isBreak) : static_cast<long>(list.GetCount()) + 1);
	sums.bDone = ForEachUncut(list, [&](const CBMRecord& rec) {
		if (cells.bSubtotals && pPrev && isBreak(*pPrev, rec))
		{
			AppendWeightRow(cells.nLabel, cells.nValue, "SUB TOTAL", WeightText(sums.dSub, nDec), cells.bTint);
			sums.dSub = f * rec.m_dTWeight;
		}
		else
			sums.dSub += f * rec.m_dTWeight;
		writeRow(AppendRow(), rec);
		sums.dTotal += f * rec.m_dTWeight;
		pPrev = &rec;
		if (afterRecord)
			afterRecord();
	});
	return sums;
}

CBMOutSangPage::FillSums CBMOutSangPage::FillRecordRows(const CBMRecordList& list,
	const std::function<void(long nRow, const CBMRecord& rec)>& writeRow)
{
	const double f = UnitFactor(RootOf(m_pSheet));
	FillSums sums;
	m_nRow = 0;
	sums.bDone = ForEachUncut(list, [&](const CBMRecord& rec) {
		const long r = ++m_nRow;
		m_pGrid->SetRowHeight(r, kRowHeight);
		writeRow(r, rec);
		sums.dTotal += f * rec.m_dTWeight;
	});
	return sums;
}

void CBMOutSangPage::FinishGroups(const SubtotalCells& cells, long nDec,
	const FillSums& sums, long nCount, BOOL bArea)
{
	if (!sums.bDone)
		return;
	if (cells.bSubtotals)
		AppendWeightRow(cells.nLabel, cells.nValue, "SUB TOTAL", WeightText(sums.dSub, nDec), cells.bTint);
	AppendWeightRow(cells.nLabel, cells.nValue, "총중량", WeightText(sums.dTotal, nDec), TRUE);
	SetSummary(nCount, sums.dTotal, bArea);
}

void CBMOutSangPage::SetNameCells(long nRow, const CBMRecord& rec, long nFirstGirder, long nFirstSplice)
{
	SetCell(nRow, 0, rec.GetStrGirder(nFirstGirder), kCellCenter);
	SetCell(nRow, 1, rec.GetStrSplice(nFirstSplice), kCellCenter);
	SetCell(nRow, 2, rec.GetStrEleName(), kCellLeft);
	SetCell(nRow, 3, rec.GetStrSubEleName(), kCellLeft);
}

long CBMOutSangPage::SetSizeCells(long nRow, long nCol, const CBMRecord& rec)
{
	SetCell(nRow, nCol++, rec.GetStrThickSize(), kCellRight);
	SetCell(nRow, nCol++, rec.GetStrWidth(0), kCellRight);
	SetCell(nRow, nCol++, rec.GetStrLength(0), kCellRight);
	SetCell(nRow, nCol++, rec.GetStrQty(), kCellRight);
	return nCol;
}

void CBMOutSangPage::DrawGridSangPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	const BOOL bDetail = m_nKind == kDetail;
	const long nCount = static_cast<long>(pList->GetCount());
	PostToSheet(0, nCount);
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	const auto [nDec, nUDec, bTonf] = UnitsOf(RootOf(m_pSheet));
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	// A subtotal per field-splice segment of one girder (as the paint and
	// weld tables group theirs): the splice index restarts on every girder,
	// so segments of two girders with one index are two groups.
	auto isBreak = [](const CBMRecord& a, const CBMRecord& b) {
		return a.m_nGirder != b.m_nGirder || a.m_nSplice != b.m_nSplice;
	};
	long nDone = 0, nPosted = 0;
	const SubtotalCells cells{10, 11, TRUE};
	const FillSums sums = FillGroups(*pList, cells, nDec, isBreak, [&](long r, const CBMRecord& rec) {
		SetNameCells(r, rec, nFirstGirder, nFirstSplice);
		SetSizeCells(r, 6, rec);
		// The saved detail book reads this cell back and its weight formula
		// multiplies it: there a rolled section shows its weight per metre.
		// The deduction table has no formula and shows the grade's density,
		// as every other table does.
		SetCell(r, 10, bDetail ? rec.GetStrUWeightStored(nUDec) : rec.GetStrUWeight(nUDec), kCellRight);
		SetCell(r, 11, rec.GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 12, rec.GetStrMaterial(), kCellLeft);
		if (bDetail)
		{
			using steelrol::FixedText;
			using steelrol::LongText;
			SetCell(r, 17, rec.GetStrBujeKindName(), kCellLeft);
			SetCell(r, 18, FixedText(rec.m_dArea / 1000000.0, 4), kCellRight);
			SetCell(r, 19, rec.m_strRefDrawing, kCellLeft);
			SetCell(r, 20, rec.m_strUsage, kCellLeft);
			SetCell(r, 21, FixedText(rec.m_dAreaFactor, 3, 7), kCellLeft);
			SetCell(r, 22, FixedText(rec.m_dThick2, 2, 7), kCellLeft);
			SetCell(r, 23, FixedText(rec.m_dWidth2, 2, 7), kCellLeft);
			// The weight again as a formula over the row's own cells.
			const CString s = rec.GetDetailWeightFormula(r + 1, bTonf, nDec);
			SetCell(r, 24, s, kCellRight);
			SetCell(r, 25, LongText(rec.m_nBujeNumber), kCellRight);
			SetCell(r, 31, LongText(rec.m_nFirstClass), kCellRight);
			SetCell(r, 32, LongText(rec.m_nKindNumber), kCellRight);
			SetCell(r, 33, FixedText(rec.m_dStationRec, 3), kCellRight);
			SetCell(r, 34, LongText(static_cast<long>(rec.m_dwFlag)), kCellRight);
			SetCell(r, 35, LongText(static_cast<long>(rec.m_dwDisableFlag)), kCellRight);
			SetCell(r, 36, LongText(rec.m_nKindName), kCellRight);
		}
	}, [&] { PostFillStep(++nDone, nCount, nPosted); });
	PostToSheet(2, 0);
	FinishGroups(cells, nDec, sums, nCount, TRUE);
}

void CBMOutSangPage::DrawGridBujePage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	const BOOL bTotalKind = m_nKind == kBujeTotal;
	const auto [nDec, nUDec, bTonf] = UnitsOf(RootOf(m_pSheet));
	auto isBreak = [](const CBMRecord& a, const CBMRecord& b) { return a.GetStrSubEleName() != b.GetStrSubEleName(); };
	const SubtotalCells cells{bTotalKind ? 0 : 5, bTotalKind ? 1 : 6, FALSE, !bTotalKind};
	const FillSums sums = FillGroups(*pList, cells, nDec, isBreak, [&](long r, const CBMRecord& rec) {
		long c = 0;
		SetCell(r, c++, rec.GetStrSubEleName(), kCellLeft);
		if (!bTotalKind)
		{
			c = SetSizeCells(r, c, rec);
			SetCell(r, c++, rec.GetStrUWeight(nUDec), kCellRight);
		}
		SetCell(r, c++, rec.GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, c, rec.GetStrMaterial(), kCellLeft);
	});
	FinishGroups(cells, nDec, sums, static_cast<long>(pList->GetCount()), TRUE);
}

void CBMOutSangPage::DrawGridSectionTypePage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	// A group is an element, or a sub-element of the plain ("일반") ones.
	auto isBreak = [](const CBMRecord& a, const CBMRecord& b) {
		return a.GetStrEleName() != b.GetStrEleName() ||
			   (a.GetStrEleName() == "일반" && a.GetStrSubEleName() != b.GetStrSubEleName());
	};
	const auto [nDec, nUDec, bTonf] = UnitsOf(RootOf(m_pSheet));
	const SubtotalCells cells{6, 7, FALSE};
	const FillSums sums = FillGroups(*pList, cells, nDec, isBreak, [&](long r, const CBMRecord& rec) {
		SetCell(r, 0, rec.GetStrEleName(), kCellLeft);
		SetCell(r, 1, rec.GetStrSubEleName(), kCellLeft);
		SetSizeCells(r, 2, rec);
		SetCell(r, 6, rec.GetStrUWeight(nUDec), kCellRight);
		SetCell(r, 7, rec.GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 8, rec.GetStrMaterial(), kCellLeft);
	});
	FinishGroups(cells, nDec, sums, static_cast<long>(pList->GetCount()), FALSE);
}

void CBMOutSangPage::DrawGridThickPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	const auto [nDec, nUDec, bTonf] = UnitsOf(RootOf(m_pSheet));
	const long nCount = static_cast<long>(pList->GetCount());
	m_pGrid->SetRowCount(nCount + 1, 1);
	// A text of column c written only where it differs from the last row
	// that shows it (nShownRow).
	auto setWhereChanged = [this](long r, long c, const CString& s, long& nShownRow) {
		if (s != m_pGrid->GetTextMatrix(nShownRow, c))
		{
			SetCell(r, c, s, kCellLeft);
			nShownRow = r;
		}
		else
			SetCell(r, c, "", kCellLeft);
	};
	long nMaterialRow = 0, nKindRow = 0;
	const FillSums sums = FillRecordRows(*pList, [&](long r, const CBMRecord& rec) {
		setWhereChanged(r, 0, rec.GetStrMaterial(), nMaterialRow);
		CString sThick = rec.GetStrThickSize();
		if (rec.m_nKindName == BM_KIND_ROLLEDPLATE)
			sThick.Format("%s-%sX%s", (LPCTSTR)rec.GetStrSteelBujeKindName(), (LPCTSTR)rec.GetStrWidth(0),
				(LPCTSTR)rec.GetStrThickSize());
		SetCell(r, 1, sThick, kCellRight);
		SetCell(r, 2, rec.GetStrLength(0), kCellRight);
		SetCell(r, 3, rec.GetStrQty(), kCellRight);
		SetCell(r, 4, rec.GetStrUWeight(nUDec), kCellRight);
		SetCell(r, 5, rec.GetStrTWeight(bTonf, nDec), kCellRight);
		setWhereChanged(r, 6, rec.GetStrBujeKindName(), nKindRow);
	});
	if (!sums.bDone)
		return;
	AppendWeightRow(4, 5, "총중량", WeightText(sums.dTotal, nDec), TRUE);
	SetSummary(nCount, sums.dTotal, FALSE);
}

void CBMOutSangPage::DrawGridCarPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	CBMCreator* pBM = m_pSheet ? m_pSheet->GetCreator() : nullptr;
	if (pList == nullptr || pList->IsEmpty() || pBM == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	const auto [nDec, nUDec, bTonf] = UnitsOf(RootOf(m_pSheet));
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	// One truck carries one girder segment: the vehicle-load pieces are
	// summed per girder and splice, every other record alone.
	auto isBreak = [pBM](const CBMRecord& a, const CBMRecord& b) {
		return !pBM->IsCarBuje(&a) || !pBM->IsCarBuje(&b) || a.m_nGirder != b.m_nGirder || a.m_nSplice != b.m_nSplice;
	};
	const SubtotalCells cells{9, 10, TRUE};
	const FillSums sums = FillGroups(*pList, cells, nDec, isBreak, [&](long r, const CBMRecord& rec) {
		SetNameCells(r, rec, nFirstGirder, nFirstSplice);
		SetCell(r, 4, "", kCellLeft);
		SetSizeCells(r, 5, rec);
		SetCell(r, 9, rec.GetStrUWeight(nUDec), kCellRight);
		SetCell(r, 10, rec.GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 11, rec.GetStrMaterial(), kCellLeft);
		for (long c : {12, 13, 14})
			SetCell(r, c, "", kCellLeft);
	});
	FinishGroups(cells, nDec, sums, static_cast<long>(pList->GetCount()), TRUE);
}

void CBMOutSangPage::DrawGridCarTotalPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	CBMCreator* pBM = m_pSheet ? m_pSheet->GetCreator() : nullptr;
	const long nCount = pList ? static_cast<long>(pList->GetCount()) : 0;
	m_pGrid->SetRowCount(nCount + 1, 1);
	if (nCount == 0 || pBM == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	const long nDec = quantity_decimals::Weight(RootOf(m_pSheet));
	const BOOL bTonf = IsTonf(RootOf(m_pSheet));
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	const BOOL bMark = m_pSheet->m_nShowMark != 0;
	const long nLabel = bMark ? 2 : 1;
	const FillSums sums = FillRecordRows(*pList, [&](long r, const CBMRecord& rec) {
		CString s;
		if (pBM->IsCarBuje(&rec))
		{
			s.Format("G%ld", rec.m_nGirder + nFirstGirder + 1);
			SetCell(r, 0, s, kCellRight);
			s.Format("S%ld", rec.m_nSplice + nFirstSplice + 1);
			SetCell(r, 1, s, kCellRight);
			if (bMark)
				SetCell(r, nLabel, "", kCellRight);
		}
		else
			SetCell(r, nLabel, rec.GetStrEleName(), kCellRight);
		SetCell(r, 3, rec.GetStrTWeight(bTonf, nDec), kCellRight);
	});
	if (!sums.bDone)
		return;
	const long r = AppendRow();
	SetCell(r, nLabel, "총중량", kCellRight);
	if (!bMark)
		SetCell(r, nLabel + 1, "총중량", kCellRight);
	SetCell(r, 3, WeightText(sums.dTotal, nDec), kCellRight);
	SetSummary(nCount, sums.dTotal, FALSE);
}

void CBMOutSangPage::DrawGridGirderTotalPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	const long nCount = pList ? static_cast<long>(pList->GetCount()) : 0;
	m_pGrid->SetRowCount(nCount + 1, 1);
	if (nCount == 0)
		return;
	const long nDec = quantity_decimals::Weight(RootOf(m_pSheet));
	const double f = UnitFactor(RootOf(m_pSheet));
	const long nFirstGirder = m_pSheet->m_pDataManage->GetBridge()->GetNumberStartGirder();
	const FillSums sums = FillRecordRows(*pList, [&](long r, const CBMRecord& rec) {
		CString s;
		s.Format("G%ld", rec.m_nGirder + nFirstGirder + 1);
		SetCell(r, 0, s, kCellRight);
		SetCell(r, 1, FormatDoubleByDec(f * rec.m_dTWeight, static_cast<int>(nDec)), kCellRight);
	});
	if (!sums.bDone)
		return;
	AppendWeightRow(0, 1, "총중량", FormatDoubleByDec(sums.dTotal, static_cast<int>(nDec)), TRUE);
	SetSummary(nCount, sums.dTotal, TRUE);
}

void CBMOutSangPage::DrawGridBujeKindTotalPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	const long nDec = quantity_decimals::Weight(RootOf(m_pSheet));
	const BOOL bTonf = IsTonf(RootOf(m_pSheet));
	auto isBreak = [](const CBMRecord& a, const CBMRecord& b) { return a.m_nSizeClass != b.m_nSizeClass; };
	const SubtotalCells cells{1, 2, FALSE};
	const FillSums sums = FillGroups(*pList, cells, nDec, isBreak, [&](long r, const CBMRecord& rec) {
		SetCell(r, 0, rec.m_nSizeClass == 1 ? "대형부재" : (rec.m_nSizeClass == 2 ? "소형부재" : "기타부재"), kCellCenter);
		SetCell(r, 1, rec.GetStrSubEleName(), kCellLeft);
		SetCell(r, 2, rec.GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 3, rec.GetStrMaterial(), kCellLeft);
	});
	FinishGroups(cells, nDec, sums, static_cast<long>(pList->GetCount()), TRUE);
}
