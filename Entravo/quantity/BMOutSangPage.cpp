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

CGlobarOption* Options() { return CDataManage::GetGlobalOption(); }
BOOL IsTonf() { return Options() && Options()->GetDesignUnitTonfMeter() != 0; }
long WeightDec() { return Options() ? Options()->GetPointValueOfGangJae() : 3; }
long UnitDec() { return Options() ? Options()->GetPointValueOfUnitGangJae() : 4; }
double UnitFactor() { return IsTonf() ? 0.001 : 1.0; }
}  // namespace bmoutsangpage_detail

using namespace bmoutsangpage_detail;

CBMOutSangPage::CBMOutSangPage(CBMOutSheet* pSheet, long nKind, LPCTSTR szTitle)
    : CQuantityOutPage((RegisterPageTemplate(IDD, "상세 집계표", 474, 291, "굴림체"), IDD), pSheet, nKind, szTitle),
      m_pSheet(pSheet)
{
}

CBMOutSangPage::~CBMOutSangPage() { WaitForWork(); }

BOOL CBMOutSangPage::IsTitleOnlyKind(long nKind)
{
	return nKind == kStandardShop || nKind == kThickSang || nKind == kBujeComp || nKind == kBasicComp;
}

BOOL CBMOutSangPage::OnSetActive()
{
	if (m_pSheet != nullptr)
	{
		const CString sRecord = GetRecordText(), sWeight = GetWeightText(), sArea = GetAreaText();
		ShowInLabel(m_pSheet->m_stcRecord, sRecord);
		ShowInLabel(m_pSheet->m_stcWeight, sWeight);
		// The area label is shown even empty: it clears the last page's.
		ShowInLabel(m_pSheet->m_stcArea, sArea, TRUE);
	}
	return CPropertyPage::OnSetActive();
}

// ---- set-up -------------------------------------------------------------------------

void CBMOutSangPage::SetGrid()
{
	if (GetSafeHwnd() == nullptr)
		return;
	switch (m_nKind)
	{
	case kDetail:
	case kDeductDetail: SetGridSangPage(); break;
	case kBuje:
	case kDeductBuje: SetGridBujePage(); break;
	case kBujeTotal: SetGridBujeTotalPage(); break;
	case kSectionType: SetGridSectionTypePage(); break;
	case kBMOutSangThick: SetGridThickPage(); break;
	case kCar: SetGridCarPage(); break;
	case kCarTotal: SetGridCarTotalPage(); break;
	case kGirderTotal: SetGridGirderTotalPage(); break;
	case kBujeKindTotal: SetGridBujeKindTotalPage(); break;
	case kStandardShop: SetGridStandardShopPage(); break;
	case kThickSang: SetGridThickSangPage(); break;
	case kBujeComp: SetGridBujeCompPage(); break;
	case kBasicComp: SetGridBasicCompPage(); break;
	default: break;
	}
}

CString CBMOutSangPage::TotalTitle() const { return IsTonf() ? "\n총중량\n(Tonf)" : "\n총중량\n(kgf)"; }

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
		"\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)", "\n단위중량\n(kgf/m³)", sTotal, "\n재질", "\n대조립\n마크",
		"\n중조립\n마크", "\n소조립\n마크", "\n기본단면", "\n부재종류", "\n면적\n(㎡)", "\n참조도면", "\n사용용도",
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
		"\n단위중량\n(kgf/m³)", sTotal, "\n재질"};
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
		"\n단위중량\n(kgf/m³)", sTotal, "\n재질"};
	SetColumns(9, 60, titles, {100, 100, 60, 60, 70, 40, 80, 100, 60});
}

void CBMOutSangPage::SetGridThickPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[7] = {"\n재질", "\n두께\n(mm)", "\n길이\n(mm)", "\n수량\n(개)", "\n단위중량\n(kgf/m³)", sTotal,
		"\n부재종류"};
	SetColumns(7, 70, titles, {70, 100, 70, 70, 70, 100, 80}, {6});
}

void CBMOutSangPage::SetGridCarPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[16] = {"\n거더", "\n현장\n이음", "\n종류", "\n부재명", "\n부재마크", "\n두께\n(mm)", "\n너비\n(mm)",
		"\n길이\n(mm)", "\n수량\n(개)", "\n단위중량\n(kgf/m³)", sTotal, "\n재질", "\n대조립\n마크", "\n중조립\n마크",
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
		"\n너비\n(mm)", "\n길이\n(mm)", "\n수량\n(개)", "\n단위중량\n(kgf/m³)", sTotal, "\n재질", "\n비고"};
	SetColumns(13, 70, titles, {80, 80, 0, 80, 80, -1, -1, -1, -1, -1, 100});
}

void CBMOutSangPage::SetGridThickSangPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[11] = {"\n대분류", "\n중분류", "\n부재마크", "\n두께\n(mm)", "\n너비\n(mm)", "\n길이\n(mm)",
		"\n수량\n(개)", "\n단위중량\n(kgf/m³)", sTotal, "\n재질", "\n비고"};
	SetColumns(11, 70, titles, {120, 120, 100, -1, -1, -1, -1, -1, -1, 100});
}

void CBMOutSangPage::SetGridBujeCompPage()
{
	const CString sTotal = TotalTitle();
	const char* titles[11] = {"\n부재명", "\n너비\n(mm)", "\n두께\n(mm)", "\n길이\n(mm)", "\n수량\n(개)",
		"\n단위중량\n(kgf/m³)", sTotal, "\n재질", "\n부재마크", "\n대조립마크", "\n비고"};
	SetColumns(11, 70, titles, {100, -1, -1, -1, -1, -1, 100, -1, -1, 80});
}

// Two title rows: the basic-design values beside the shop-drawing ones.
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
		{1, "\n두께\n(mm)"}, {1, "\n너비\n(mm)"}, {1, "\n길이\n(mm)"}, {1, "\n수량\n(개)"}, {1, "\n단위중량\n(kgf/m³)"},
		{1, sTotal}, {1, "\n두께\n(mm)"}, {1, "\n너비\n(mm)"}, {1, "\n길이\n(mm)"}, {1, "\n수량\n(개)"},
		{1, "\n단위중량\n(kgf/m³)"}, {1, "\n총중량\n(kgf)"}, {0, "\n\n중량차\n(제작-기본)"}, {0, "\n\n재질"},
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
	switch (bListsBusy ? 0 : m_nKind)
	{
	case kDetail:
	case kDeductDetail: DrawGridSangPage(); break;
	case kBuje:
	case kBujeTotal:
	case kDeductBuje: DrawGridBujePage(); break;
	case kSectionType: DrawGridSectionTypePage(); break;
	case kBMOutSangThick: DrawGridThickPage(); break;
	case kCar: DrawGridCarPage(); break;
	case kCarTotal: DrawGridCarTotalPage(); break;
	case kGirderTotal: DrawGridGirderTotalPage(); break;
	case kBujeKindTotal: DrawGridBujeKindTotalPage(); break;
	default: break;  // the title-only kinds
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
	const double f = UnitFactor();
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

void CBMOutSangPage::DrawGridSangPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	const BOOL bDetail = m_nKind == kDetail;
	const long nCount = static_cast<long>(pList->GetCount());
	PostToSheet(0, nCount);
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	CGangjeBase base(pBridge);
	const long nDec = WeightDec(), nUDec = UnitDec();
	const BOOL bTonf = IsTonf();
	const double f = UnitFactor();
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	double dSub = 0.0, dTotal = 0.0;
	const CBMRecord* pPrev = nullptr;
	m_nRow = 0;
	ExpectRows(RowsWithSubtotals(*pList, [](const CBMRecord& a, const CBMRecord& b) { return a.m_nSplice != b.m_nSplice; }));
	long nDone = 0, nPosted = 0;
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
		{
			PostToSheet(2, 0);
			return;
		}
		if (pPrev && pPrev->m_nSplice != pRec->m_nSplice)
		{
			AppendWeightRow(10, 11, "SUB TOTAL", base.GetStringWeight(dSub, nDec), TRUE);
			dSub = f * pRec->m_dTWeight;
		}
		else
			dSub += f * pRec->m_dTWeight;
		const long r = AppendRow();
		SetCell(r, 0, pRec->GetStrGirder(nFirstGirder), kCellCenter);
		SetCell(r, 1, pRec->GetStrSplice(nFirstSplice), kCellCenter);
		SetCell(r, 2, pRec->GetStrEleName(), kCellLeft);
		SetCell(r, 3, pRec->GetStrSubEleName(), kCellLeft);
		SetCell(r, 6, pRec->GetStrThick(0), kCellRight);
		SetCell(r, 7, pRec->GetStrWidth(0), kCellRight);
		SetCell(r, 8, pRec->GetStrLength(0), kCellRight);
		SetCell(r, 9, pRec->GetStrQty(), kCellRight);
		// The saved book reads this cell back and its weight formula
		// multiplies it: the stored per-length weight of a rolled section.
		SetCell(r, 10, pRec->GetStrUWeightStored(nUDec), kCellRight);
		SetCell(r, 11, pRec->GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 12, pRec->GetStrMaterial(), kCellLeft);
		if (bDetail)
		{
			using steelrol::FixedText;
			using steelrol::LongText;
			SetCell(r, 17, pRec->GetStrBujeKindName(), kCellLeft);
			SetCell(r, 18, FixedText(pRec->m_dArea / 1000000.0, 4), kCellRight);
			SetCell(r, 19, pRec->m_strRefDrawing, kCellLeft);
			SetCell(r, 20, pRec->m_strUsage, kCellLeft);
			SetCell(r, 21, FixedText(pRec->m_dAreaFactor, 3, 7), kCellLeft);
			SetCell(r, 22, FixedText(pRec->m_dThick2, 2, 7), kCellLeft);
			SetCell(r, 23, FixedText(pRec->m_dWidth2, 2, 7), kCellLeft);
			// The weight again as a formula over the row's own cells.
			const long x = r + 1;
			CString s;
			switch (pRec->m_nKindName)
			{
			case 1:
			case 2:
			case 4:
			case 5:
				s.Format(bTonf ? "=ROUND(J%ld*K%ld/1000/1000,%ld)" : "=ROUND(J%ld*K%ld/1000,%ld)", x, x, nDec);
				break;
			case 3:
			case 7:
			case 8:
				s.Format(bTonf ? "=ROUND(I%ld*J%ld*K%ld/1000000000/1000,%ld)" : "=ROUND(I%ld*J%ld*K%ld/1000000000,%ld)",
					x, x, x, nDec);
				break;
			case 0:
			case 6:
			case 9:
			case 10:
			case 11:
			case 12:
				s.Format(bTonf ? "=ROUND(G%ld*H%ld*I%ld*J%ld*K%ld/1000000000*V%ld/1000,%ld)"
							   : "=ROUND(G%ld*H%ld*I%ld*J%ld*K%ld/1000000000*V%ld,%ld)",
					x, x, x, x, x, x, nDec);
				break;
			default: break;
			}
			SetCell(r, 24, s, kCellRight);
			SetCell(r, 25, LongText(pRec->m_nBujeNumber), kCellRight);
			SetCell(r, 31, LongText(pRec->m_nFirstClass), kCellRight);
			SetCell(r, 32, LongText(pRec->m_nKindNumber), kCellRight);
			SetCell(r, 33, FixedText(pRec->m_dStationRec, 3), kCellRight);
			SetCell(r, 34, LongText(static_cast<long>(pRec->m_dwFlag)), kCellRight);
			SetCell(r, 35, LongText(static_cast<long>(pRec->m_dwDisableFlag)), kCellRight);
			SetCell(r, 36, LongText(pRec->m_nKindName), kCellRight);
		}
		dTotal += f * pRec->m_dTWeight;
		pPrev = pRec;
		++nDone;
		PostFillStep(nDone, nCount, nPosted);
	}
	PostToSheet(2, 0);
	AppendWeightRow(10, 11, "SUB TOTAL", base.GetStringWeight(dSub, nDec), TRUE);
	AppendWeightRow(10, 11, "총중량", base.GetStringWeight(dTotal, nDec), TRUE);
	SetSummary(nCount, dTotal, TRUE);
}

void CBMOutSangPage::DrawGridBujePage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	const BOOL bTotalKind = m_nKind == kBujeTotal;
	CGangjeBase base(m_pSheet->m_pDataManage->GetBridge());
	const long nDec = WeightDec(), nUDec = UnitDec();
	const BOOL bTonf = IsTonf();
	const double f = UnitFactor();
	const long nLabel = bTotalKind ? 0 : 5, nValue = bTotalKind ? 1 : 6;
	double dSub = 0.0, dTotal = 0.0;
	const CBMRecord* pPrev = nullptr;
	m_nRow = 0;
	ExpectRows(bTotalKind ? static_cast<long>(pList->GetCount()) + 1
	                      : RowsWithSubtotals(*pList, [](const CBMRecord& a, const CBMRecord& b) {
		                        return a.GetStrSubEleName() != b.GetStrSubEleName();
	                        }));
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
			return;
		if (!bTotalKind && pPrev && pPrev->GetStrSubEleName() != pRec->GetStrSubEleName())
		{
			AppendWeightRow(nLabel, nValue, "SUB TOTAL", base.GetStringWeight(dSub, nDec), FALSE);
			dSub = f * pRec->m_dTWeight;
		}
		else
			dSub += f * pRec->m_dTWeight;
		const long r = AppendRow();
		long c = 0;
		SetCell(r, c++, pRec->GetStrSubEleName(), kCellLeft);
		if (!bTotalKind)
		{
			SetCell(r, c++, pRec->GetStrThick(0), kCellRight);
			SetCell(r, c++, pRec->GetStrWidth(0), kCellRight);
			SetCell(r, c++, pRec->GetStrLength(0), kCellRight);
			SetCell(r, c++, pRec->GetStrQty(), kCellRight);
			SetCell(r, c++, pRec->GetStrUWeight(nUDec), kCellRight);
		}
		SetCell(r, c++, pRec->GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, c, pRec->GetStrMaterial(), kCellLeft);
		dTotal += f * pRec->m_dTWeight;
		pPrev = pRec;
	}
	if (!bTotalKind)
		AppendWeightRow(nLabel, nValue, "SUB TOTAL", base.GetStringWeight(dSub, nDec), FALSE);
	AppendWeightRow(nLabel, nValue, "총중량", base.GetStringWeight(dTotal, nDec), TRUE);
	SetSummary(static_cast<long>(pList->GetCount()), dTotal, TRUE);
}

void CBMOutSangPage::DrawGridSectionTypePage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	CGangjeBase base(m_pSheet->m_pDataManage->GetBridge());
	const long nDec = WeightDec(), nUDec = UnitDec();
	const BOOL bTonf = IsTonf();
	const double f = UnitFactor();
	double dSub = 0.0, dTotal = 0.0;
	const CBMRecord* pPrev = nullptr;
	m_nRow = 0;
	auto isEnd = [](const CBMRecord& a, const CBMRecord& b) {
		return a.GetStrEleName() != b.GetStrEleName() ||
			   (a.GetStrEleName() == "일반" && a.GetStrSubEleName() != b.GetStrSubEleName());
	};
	ExpectRows(RowsWithSubtotals(*pList, isEnd));
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
			return;
		const BOOL bEnd = pPrev && isEnd(*pPrev, *pRec);
		if (bEnd)
		{
			AppendWeightRow(6, 7, "SUB TOTAL", base.GetStringWeight(dSub, nDec), FALSE);
			dSub = f * pRec->m_dTWeight;
		}
		else
			dSub += f * pRec->m_dTWeight;
		const long r = AppendRow();
		SetCell(r, 0, pRec->GetStrEleName(), kCellLeft);
		SetCell(r, 1, pRec->GetStrSubEleName(), kCellLeft);
		SetCell(r, 2, pRec->GetStrThick(0), kCellRight);
		SetCell(r, 3, pRec->GetStrWidth(0), kCellRight);
		SetCell(r, 4, pRec->GetStrLength(0), kCellRight);
		SetCell(r, 5, pRec->GetStrQty(), kCellRight);
		SetCell(r, 6, pRec->GetStrUWeight(nUDec), kCellRight);
		SetCell(r, 7, pRec->GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 8, pRec->GetStrMaterial(), kCellLeft);
		dTotal += f * pRec->m_dTWeight;
		pPrev = pRec;
	}
	AppendWeightRow(6, 7, "SUB TOTAL", base.GetStringWeight(dSub, nDec), FALSE);
	AppendWeightRow(6, 7, "총중량", base.GetStringWeight(dTotal, nDec), TRUE);
	SetSummary(static_cast<long>(pList->GetCount()), dTotal, FALSE);
}

void CBMOutSangPage::DrawGridThickPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	CGangjeBase base(m_pSheet->m_pDataManage->GetBridge());
	const long nDec = WeightDec(), nUDec = UnitDec();
	const BOOL bTonf = IsTonf();
	const double f = UnitFactor();
	const long nCount = static_cast<long>(pList->GetCount());
	m_pGrid->SetRowCount(nCount + 1, 1);
	double dTotal = 0.0;
	long nMaterialRow = 0, nKindRow = 0;
	m_nRow = 0;
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
			return;
		const long r = ++m_nRow;
		m_pGrid->SetRowHeight(r, kRowHeight);
		if (pRec->GetStrMaterial() != m_pGrid->GetTextMatrix(nMaterialRow, 0))
		{
			SetCell(r, 0, pRec->GetStrMaterial(), kCellLeft);
			nMaterialRow = r;
		}
		else
			SetCell(r, 0, "", kCellLeft);
		CString sThick = pRec->GetStrThick(0);
		if (pRec->m_nKindName == BM_KIND_ROLLEDPLATE)
			sThick.Format("%s-%sX%s", (LPCTSTR)pRec->GetStrSteelBujeKindName(), (LPCTSTR)pRec->GetStrWidth(0),
				(LPCTSTR)pRec->GetStrThick(0));
		SetCell(r, 1, sThick, kCellRight);
		SetCell(r, 2, pRec->GetStrLength(0), kCellRight);
		SetCell(r, 3, pRec->GetStrQty(), kCellRight);
		SetCell(r, 4, pRec->GetStrUWeight(nUDec), kCellRight);
		SetCell(r, 5, pRec->GetStrTWeight(bTonf, nDec), kCellRight);
		if (pRec->GetStrBujeKindName() != m_pGrid->GetTextMatrix(nKindRow, 6))
		{
			SetCell(r, 6, pRec->GetStrBujeKindName(), kCellLeft);
			nKindRow = r;
		}
		else
			SetCell(r, 6, "", kCellLeft);
		dTotal += f * pRec->m_dTWeight;
	}
	AppendWeightRow(4, 5, "총중량", base.GetStringWeight(dTotal, nDec), TRUE);
	SetSummary(nCount, dTotal, FALSE);
}

void CBMOutSangPage::DrawGridCarPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	CBMCreator* pBM = m_pSheet ? m_pSheet->GetCreator() : nullptr;
	if (pList == nullptr || pList->IsEmpty() || pBM == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	CGangjeBase base(pBridge);
	const long nDec = WeightDec(), nUDec = UnitDec();
	const BOOL bTonf = IsTonf();
	const double f = UnitFactor();
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	double dSub = 0.0, dTotal = 0.0;
	const CBMRecord* pPrev = nullptr;
	m_nRow = 0;
	auto isEnd = [pBM](const CBMRecord& a, const CBMRecord& b) {
		return !pBM->IsCarBuje(&a) || !pBM->IsCarBuje(&b) || a.m_nSplice != b.m_nSplice;
	};
	ExpectRows(RowsWithSubtotals(*pList, isEnd));
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
			return;
		const BOOL bEnd = pPrev && isEnd(*pPrev, *pRec);
		if (bEnd)
		{
			AppendWeightRow(9, 10, "SUB TOTAL", base.GetStringWeight(dSub, nDec), TRUE);
			dSub = f * pRec->m_dTWeight;
		}
		else
			dSub += f * pRec->m_dTWeight;
		const long r = AppendRow();
		SetCell(r, 0, pRec->GetStrGirder(nFirstGirder), kCellCenter);
		SetCell(r, 1, pRec->GetStrSplice(nFirstSplice), kCellCenter);
		SetCell(r, 2, pRec->GetStrEleName(), kCellLeft);
		SetCell(r, 3, pRec->GetStrSubEleName(), kCellLeft);
		SetCell(r, 4, "", kCellLeft);
		SetCell(r, 5, pRec->GetStrThick(0), kCellRight);
		SetCell(r, 6, pRec->GetStrWidth(0), kCellRight);
		SetCell(r, 7, pRec->GetStrLength(0), kCellRight);
		SetCell(r, 8, pRec->GetStrQty(), kCellRight);
		SetCell(r, 9, pRec->GetStrUWeight(nUDec), kCellRight);
		SetCell(r, 10, pRec->GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 11, pRec->GetStrMaterial(), kCellLeft);
		for (long c : {12, 13, 14})
			SetCell(r, c, "", kCellLeft);
		dTotal += f * pRec->m_dTWeight;
		pPrev = pRec;
	}
	AppendWeightRow(9, 10, "SUB TOTAL", base.GetStringWeight(dSub, nDec), TRUE);
	AppendWeightRow(9, 10, "총중량", base.GetStringWeight(dTotal, nDec), TRUE);
	SetSummary(static_cast<long>(pList->GetCount()), dTotal, TRUE);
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
	CGangjeBase base(pBridge);
	const long nDec = WeightDec();
	const BOOL bTonf = IsTonf();
	const double f = UnitFactor();
	const long nFirstGirder = pBridge->GetNumberStartGirder(), nFirstSplice = pBridge->GetNumberStartSplice();
	const BOOL bMark = m_pSheet->m_nShowMark != 0;
	const long nLabel = bMark ? 2 : 1;
	double dTotal = 0.0;
	m_nRow = 0;
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
			return;
		const long r = ++m_nRow;
		m_pGrid->SetRowHeight(r, kRowHeight);
		CString s;
		if (pBM->IsCarBuje(pRec))
		{
			s.Format("G%ld", pRec->m_nGirder + nFirstGirder + 1);
			SetCell(r, 0, s, kCellRight);
			s.Format("S%ld", pRec->m_nSplice + nFirstSplice + 1);
			SetCell(r, 1, s, kCellRight);
			if (bMark)
				SetCell(r, nLabel, "", kCellRight);
		}
		else
			SetCell(r, nLabel, pRec->GetStrEleName(), kCellRight);
		SetCell(r, 3, pRec->GetStrTWeight(bTonf, nDec), kCellRight);
		dTotal += f * pRec->m_dTWeight;
	}
	const long r = AppendRow();
	SetCell(r, nLabel, "총중량", kCellRight);
	if (!bMark)
		SetCell(r, nLabel + 1, "총중량", kCellRight);
	SetCell(r, 3, base.GetStringWeight(dTotal, nDec), kCellRight);
	SetSummary(nCount, dTotal, FALSE);
}

void CBMOutSangPage::DrawGridGirderTotalPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	const long nCount = pList ? static_cast<long>(pList->GetCount()) : 0;
	m_pGrid->SetRowCount(nCount + 1, 1);
	if (nCount == 0)
		return;
	CDararIzidurApp* pBridge = m_pSheet->m_pDataManage->GetBridge();
	const long nDec = WeightDec();
	const double f = UnitFactor();
	const long nFirstGirder = pBridge->GetNumberStartGirder();
	double dTotal = 0.0;
	m_nRow = 0;
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
			return;
		const long r = ++m_nRow;
		m_pGrid->SetRowHeight(r, kRowHeight);
		CString s;
		s.Format("G%ld", pRec->m_nGirder + nFirstGirder + 1);
		SetCell(r, 0, s, kCellRight);
		SetCell(r, 1, FormatDoubleByDec(f * pRec->m_dTWeight, static_cast<int>(nDec)), kCellRight);
		dTotal += f * pRec->m_dTWeight;
	}
	AppendWeightRow(0, 1, "총중량", FormatDoubleByDec(dTotal, static_cast<int>(nDec)), TRUE);
	SetSummary(nCount, dTotal, TRUE);
}

void CBMOutSangPage::DrawGridBujeKindTotalPage()
{
	const CBMRecordList* pList = ListOf(m_pSheet, m_nKind);
	if (pList == nullptr || pList->IsEmpty())
		return;
	CGangjeBase base(m_pSheet->m_pDataManage->GetBridge());
	const long nDec = WeightDec();
	const BOOL bTonf = IsTonf();
	const double f = UnitFactor();
	double dSub = 0.0, dTotal = 0.0;
	const CBMRecord* pPrev = nullptr;
	m_nRow = 0;
	ExpectRows(RowsWithSubtotals(*pList, [](const CBMRecord& a, const CBMRecord& b) { return a.m_nSizeClass != b.m_nSizeClass; }));
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* pRec = pList->GetNext(pos);
		if (IsFillCut())
			return;
		if (pPrev && pPrev->m_nSizeClass != pRec->m_nSizeClass)
		{
			AppendWeightRow(1, 2, "SUB TOTAL", base.GetStringWeight(dSub, nDec), FALSE);
			dSub = f * pRec->m_dTWeight;
		}
		else
			dSub += f * pRec->m_dTWeight;
		const long r = AppendRow();
		SetCell(r, 0, pRec->m_nSizeClass == 1 ? "대형부재" : (pRec->m_nSizeClass == 2 ? "소형부재" : "기타부재"), kCellCenter);
		SetCell(r, 1, pRec->GetStrSubEleName(), kCellLeft);
		SetCell(r, 2, pRec->GetStrTWeight(bTonf, nDec), kCellRight);
		SetCell(r, 3, pRec->GetStrMaterial(), kCellLeft);
		dTotal += f * pRec->m_dTWeight;
		pPrev = pRec;
	}
	AppendWeightRow(1, 2, "SUB TOTAL", base.GetStringWeight(dSub, nDec), FALSE);
	AppendWeightRow(1, 2, "총중량", base.GetStringWeight(dTotal, nDec), TRUE);
	SetSummary(static_cast<long>(pList->GetCount()), dTotal, TRUE);
}
