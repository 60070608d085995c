// The detail grid of the deck quantity option step: one layout per quantity
// item, built from the deck's CBMOption and read back into it after every
// edit.  Values live only in the record; each rebuild replaces the layout.
#include "Entravo/deckdesign/DeckBMOptionDlg.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/BMOption.h"
#include "common/text/NumberText.h"

#include <mfcwnd/AfxMsg.h>
#include <mfc/AfxMessage.h>

#include <cmath>
#include <cstdlib>

namespace DeckBMOptionGrid
{
constexpr int kDeckBMOptionGridsRowHeight = 20;
// These texts are also the values: the saver gets a flag back by comparing the cell text with
// them, so a changed wording must stay the same in builder, drop-down list and IsApplyText.
const char* const kApply = "적용";
const char* const kNotApply = "미적용";
// Counts as an "applied" text in IsApplyText, while kPerSupport does not; the basis row of item
// 1014 is read back through that difference.
const char* const kPerMeter = "단위 m당 수량";
const char* const kPerSupport = "지점별 수량";
const char* const kType1 = "TYPE 1 (건교부)";
const char* const kType2 = "TYPE 2";
const char* const kBadNumberMsg = "0 이상의 숫자를 입력하세요.";

// Drainage layouts by what the grid shows.
enum DrainLayout
{
	kDrainOff,
	kDrainRiver,
	kDrainOverpass1,
	kDrainOverpass2,
	kDrainBoth1,
	kDrainBoth2
};
// Picks the layout from the record. A drain type other than 0 or 1 falls through to the combined
// river and overpass layout, and the TYPE 1/TYPE 2 choice has no effect on the river layout.
DrainLayout DrainLayoutOf(const CBMOption& o)
{
	if (!o.m_bDrainage)
		return kDrainOff;
	if (o.m_nDrainType == 0)
		return kDrainRiver;
	const bool bType2 = o.m_bOverpassType2 != 0;
	if (o.m_nDrainType == 1)
		return bType2 ? kDrainOverpass2 : kDrainOverpass1;
	return bType2 ? kDrainBoth2 : kDrainBoth1;
}
// Head rows plus value rows: river 3 + 2 = 5, overpass 4 + 5 = 9 or 4 + 12 = 16, and the combined
// layouts add the two river rows, giving 11 and 18. The counts must stay distinct, because
// DisplayedDrainLayout tells the layouts apart by them.
int DrainRows(DrainLayout l)
{
	switch (l)
	{
	case kDrainOff: return 2;
	case kDrainRiver: return 5;
	case kDrainOverpass1: return 9;
	case kDrainOverpass2: return 16;
	case kDrainBoth1: return 11;
	default: return 18;
	}
}
// The layout on display, told by its row count and the texts of its head rows.
DrainLayout DisplayedDrainLayout(CGridCtrl& g)
{
	// The row count alone decides here, so these numbers must change together with DrainRows. A
	// count that matches none of the tests is taken as the combined TYPE 2 layout.
	const int nRows = g.GetRowCount();
	if (nRows <= 2)
		return kDrainOff;
	if (nRows == 5)
		return kDrainRiver;
	if (nRows == 9)
		return kDrainOverpass1;
	if (nRows == 16)
		return kDrainOverpass2;
	return nRows == 11 ? kDrainBoth1 : kDrainBoth2;
}

void AddAll(CStringArray& arr, std::initializer_list<const char*> items)
{
	for (const char* s : items)
		arr.Add(s);
}
}
using namespace DeckBMOptionGrid;

// ---- texts ----------------------------------------------------------------------------

CString CDeckBMOptionDlg::GetApplyText(int bApply) { return bApply ? kApply : kNotApply; }
CString CDeckBMOptionDlg::GetSttApplyText(int bApply) { return bApply ? "시점적용" : "시점미적용"; }
CString CDeckBMOptionDlg::GetEndApplyText(int bApply) { return bApply ? "종점적용" : "종점미적용"; }
CString CDeckBMOptionDlg::GetLeftApplyText(int bApply) { return bApply ? "좌측적용" : "좌측미적용"; }
CString CDeckBMOptionDlg::GetRightApplyText(int bApply) { return bApply ? "우측적용" : "우측미적용"; }

// Turns a cell text into a flag by exact comparison. An unlisted text, the empty one included,
// gives 0, so a cell that cannot be recognised reads as not applied.
int CDeckBMOptionDlg::IsApplyText(const CString& sText)
{
	for (const char* s : {kApply, "좌측적용", "우측적용", "시점적용", "종점적용", "편측적용", kPerMeter})
		if (sText == s)
			return 1;
	return 0;
}

// Only the left text gives 1; "우측적용" and anything else give 0, which the styrofoam item stores as
// the right side.
int CDeckBMOptionDlg::IsLeftApplyText(const CString& sText) { return sText == "좌측적용" ? 1 : 0; }

void CDeckBMOptionDlg::SetRebarDiaComboList(CStringArray& arr)
{
	// The yield strength chooses the bar prefix for the whole list: 13 becomes "H13" from
	// kFyHighStrength upwards and "D13" below it. GetRebarDiaIndex later turns the chosen text
	// back into the stored index.
	const char* prefix = GetDeckFy() >= CBMOption::kFyHighStrength ? "H" : "D";
	for (int nDia : {13, 16, 19, 22, 25, 29, 32, 35})
	{
		CString s;
		s.Format("%s%d", prefix, nDia);
		arr.Add(s);
	}
}

// ---- frame and builder helpers ---------------------------------------------------------

void CDeckBMOptionDlg::InitGridFrame()
{
	// This pass still runs over the outgoing layout, as the new size is set only further down.
	for (int r = 0; r < m_Grid.GetRowCount(); ++r)
		for (int c = 0; c < m_Grid.GetColumnCount(); ++c)
		{
			m_Grid.SetItemState(r, c, 0);
			m_Grid.SetCellType(r, c, GVET_EDIT);
			if (r != 0 && c != 0)
				m_Grid.SetItemBkColour(r, c, kColorHeader);
		}
	m_Grid.SetTextBkColor(kColorHeader);
	// The remembered numbers are keyed by row and column only. An entry left from the last layout
	// could match a cell at the same place with the same text, such as "0.000", and put a foreign
	// value into the record.
	m_shownNumbers.clear();
	// A layout never inherits the texts or merges of the one before.
	m_Grid.SetRowCount(0);
	// The size comes from m_nGridCols and m_nGridRows, so both must be set before this method
	// runs; BeginItemGrid does that.
	m_Grid.SetColumnCount(m_nGridCols);
	m_Grid.SetRowCount(m_nGridRows);
	m_Grid.SetRowHeightAll(kDeckBMOptionGridsRowHeight);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetTextMatrix(0, 0, "구 분");
	m_Grid.SetTextMatrix(0, 1, "적용 여부");
	for (int r = 1; r < m_nGridRows; ++r)
		for (int c = 1; c < m_nGridCols; ++c)
			m_Grid.SetItemBkColour(r, c, kColorData);
}

// Starts each layout: it makes nCode the current item, which the saver and the drop-down lists
// later dispatch on, and rebuilds the empty frame. It must come before any cell is written,
// because InitGridFrame drops the old contents.
void CDeckBMOptionDlg::BeginItemGrid(long nCode, int nCols, int nRows, std::initializer_list<int> widths)
{
	m_nCurItem = nCode;
	m_nGridCols = nCols;
	m_nGridRows = nRows;
	InitGridFrame();
	// Sets the height of all rows, so a builder that hides a row by giving it height 0 has to do
	// so after this call.
	m_Grid.SetRowHeightAll(kDeckBMOptionGridsRowHeight);
	int c = 0;
	// Widths go to the columns from the left. A shorter list is allowed: the "off" layout of the
	// drainage item gives two widths for four columns, and the other two are not set here.
	for (int w : widths)
		m_Grid.SetColumnWidth(c++, w);
}

// Fills row 1, the on/off row, from the item's flag. The pointer from ItemFlag is used unchecked,
// so the option must exist and nCode must be an item that has a flag.
void CDeckBMOptionDlg::SetItemRow(long nCode, BOOL bCombo)
{
	m_Grid.SetTextMatrix(1, 0, CBMOption::GetBMOptItem(nCode));
	m_Grid.SetTextMatrix(1, 1, GetApplyText(*ItemFlag(*Option(), nCode)));
	if (bCombo)
		m_Grid.SetCellType(1, 1, GVET_LIST);
}

// Adds the read-only bit and keeps the other state bits of the cell. With bColour FALSE the cell
// keeps its normal background, which the builders use for cells that are closed although the item
// itself is applied.
void CDeckBMOptionDlg::LockCell(int nRow, int nCol, BOOL bColour)
{
	m_Grid.SetItemState(nRow, nCol, m_Grid.GetItemState(nRow, nCol) | GVIS_READONLY);
	if (bColour)
		m_Grid.SetItemBkColour(nRow, nCol, kColorLocked);
}

// Shows a value and remembers what was shown, so that rounding for display never reaches the
// record by itself. With "%.3f" in metres, a stored 1234.56 appears as "1.235"; StoredNumber gives
// back 1234.56 as long as that text stands. The format must take exactly one double.
void CDeckBMOptionDlg::SetNumberCell(int nRow, int nCol, const char* szFormat, double dStored, BOOL bMetres)
{
	CString s;
	s.Format(szFormat, bMetres ? MmToM(dStored) : dStored);
	m_Grid.SetTextMatrix(nRow, nCol, s);
	// The text kept here must be exactly the one put into the cell, since StoredNumber compares
	// the two to see whether the cell was edited.
	m_shownNumbers[{nRow, nCol}] = ShownNumber{s, dStored, bMetres};
}

// Last step of each builder: copies the item's flag to its check button and turns redrawing on.
// The button may be absent or have no window yet, and is then skipped.
void CDeckBMOptionDlg::FinishItemGrid(long nCode)
{
	if (CCheckMarkButton* pButton = GetItemButton(nCode); pButton != nullptr && pButton->GetSafeHwnd() != nullptr)
		pButton->SetCheckState(*ItemFlag(*Option(), nCode));
	m_Grid.SetRedraw(TRUE);
}

// Rebuilds the layout of the current item from the record. A code without a case leaves the grid
// as it is.
void CDeckBMOptionDlg::SetGridByItem()
{
	if (Option() == nullptr)
		return;
	switch (m_nCurItem)
	{
	case 1001: SetGridConcBuy(); break;
	case 1002: SetGridConcPour(); break;
	case 1003: SetGridForm(); break;
	case 1004: SetGridSpacer(); break;
	case 1005: SetGridRebarWork(); break;
	case 1006: SetGridPave(); break;
	case 1007: SetGridTackCoat(); break;
	case 1008: SetGridWaterproof(); break;
	case 1009: SetGridNamePost(); break;
	case 1010: SetGridNamePlate(); break;
	case 1011: SetGridDescPlate(); break;
	case 1012: SetGridTBM(); break;
	case 1013: SetGridStyrofoam(); break;
	case 1014: SetGridExpJoint(); break;
	case 1015: SetGridExpJointCover(); break;
	case 1016: SetGridNonShrinkConc(); break;
	case 1017: SetGridDeckDrain(); break;
	case 1018: SetGridNotch(); break;
	case 1019: SetGridGuardFence(); break;
	case 1020: SetGridNoisePanel(); break;
	case 1021: SetGridRailing(); break;
	case 1022: SetGridShadeNet(); break;
	case 1023: SetGridDropPrevent(); break;
	case 1024: SetGridSteelQty(); break;
	case 1025: SetGridSteelPaint(); break;
	case 1026: SetGridDrainage(); break;
	case 1027: SetGridWingWall(); break;
	case 1028: SetGridShoring(); break;
	case 1029: SetGridConduit(); break;
	default: break;
	}
}

// ---- the builders ----------------------------------------------------------------------

void CDeckBMOptionDlg::SetGridFlagOnly(long nCode)
{
	// The layout of items that have nothing but a flag: a head row and the on/off row.
	if (Option() == nullptr)
		return;
	BeginItemGrid(nCode, 2, 2, {140, 235});
	SetItemRow(nCode);
	FinishItemGrid(nCode);
}

void CDeckBMOptionDlg::SetGridConcBuy() { SetGridFlagOnly(1001); }
void CDeckBMOptionDlg::SetGridConcPour() { SetGridFlagOnly(1002); }
void CDeckBMOptionDlg::SetGridForm() { SetGridFlagOnly(1003); }
void CDeckBMOptionDlg::SetGridSpacer() { SetGridFlagOnly(1004); }
void CDeckBMOptionDlg::SetGridWaterproof() { SetGridFlagOnly(1008); }
void CDeckBMOptionDlg::SetGridDeckDrain() { SetGridFlagOnly(1017); }
void CDeckBMOptionDlg::SetGridShadeNet() { SetGridFlagOnly(1022); }
void CDeckBMOptionDlg::SetGridSteelQty() { SetGridFlagOnly(1024); }
void CDeckBMOptionDlg::SetGridSteelPaint() { SetGridFlagOnly(1025); }

void CDeckBMOptionDlg::SetGridRebarWork()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	struct Line
	{
		const char* szLabel;
		int nValue;
	};
	// The slab row is always there, the other three depend on the bridge. With guard walls, no
	// expansion joint and a TU bridge the rows are 2 slab, 3 guard wall, 4 confined concrete. The
	// saver finds its targets by the same conditions in the same order, so both lists must be
	// changed together.
	std::vector<Line> lines = {{"슬 래 브", o->m_nRebarManufacture[0]}};
	if (GetGuardWallCount() > 0)
		lines.push_back({"방 호 벽", o->m_nRebarManufacture[1]});
	if (o->m_bExpJoint)
		lines.push_back({"신축이음", o->m_nRebarManufacture[2]});
	if (IsTUBridge())
		lines.push_back({"구속콘크리트", o->m_nRebarManufactureConfined});
	BeginItemGrid(1005, 2, 2 + (int)lines.size(), {140, 235});
	SetItemRow(1005);
	for (size_t i = 0; i < lines.size(); ++i)
	{
		const int r = 2 + (int)i;
		m_Grid.SetTextMatrix(r, 0, lines[i].szLabel);
		m_Grid.SetTextMatrix(r, 1, CBMOption::GetRebarManufactureType(lines[i].nValue));
		m_Grid.SetCellType(r, 1, GVET_LIST);
		// A locked row still shows its grade and is still read back, so switching the item off
		// does not lose it.
		if (!o->m_bRebarManufacture)
			LockCell(r, 1);
	}
	FinishItemGrid(1005);
}

// Layout for items with a single quantity, held in cell (1, 2). The saver must read that cell with
// the same bMetres as is passed here, or StoredNumber ignores the remembered value and parses the
// rounded text.
void CDeckBMOptionDlg::SetGridOneValue(long nCode, const char* szTitle, const char* szFormat, double dStored,
                                       BOOL bMetres, const char* szUnit)
{
	BeginItemGrid(nCode, 4, 2, {140, 70, 70, 70});
	m_Grid.SetTextMatrix(0, 2, szTitle);
	m_Grid.SetTextMatrix(0, 3, "단위");
	SetItemRow(nCode);
	SetNumberCell(1, 2, szFormat, dStored, bMetres);
	m_Grid.SetTextMatrix(1, 3, szUnit);
	// Row 1 also holds the on/off cell, which stays open so that the item can be switched on
	// again.
	if (!*ItemFlag(*Option(), nCode))
	{
		LockCell(1, 2);
		LockCell(1, 3);
	}
	FinishItemGrid(nCode);
}

void CDeckBMOptionDlg::SetGridPave()
{
	if (CBMOption* o = Option())
		SetGridOneValue(1006, "두께", "%.0f", o->m_dPaveThick, FALSE, "mm");
}

void CDeckBMOptionDlg::SetGridTackCoat()
{
	if (CBMOption* o = Option())
		SetGridOneValue(1007, "도포", "%.1f", o->m_dTackCoat, FALSE, "배");
}

// Layout for items with a number of pieces in cell (2, 1). A whole number loses nothing in its
// text, so it is written directly and not remembered through SetNumberCell.
void CDeckBMOptionDlg::SetGridCount(long nCode, int nCount)
{
	BeginItemGrid(nCode, 3, 3, {140, 180, 60});
	// SetMergeCol joins a span of columns within one row, and SetMergeRow a span of rows within
	// one column; the text goes into the first cell of the span.
	m_Grid.SetMergeCol(0, 1, 2);
	m_Grid.SetMergeCol(1, 1, 2);
	SetItemRow(nCode);
	m_Grid.SetTextMatrix(2, 0, "설치갯수");
	CString s;
	s.Format("%d", nCount);
	m_Grid.SetTextMatrix(2, 1, s);
	m_Grid.SetTextMatrix(2, 2, "EA");
	if (!*ItemFlag(*Option(), nCode))
	{
		LockCell(2, 1);
		LockCell(2, 2);
	}
	FinishItemGrid(nCode);
}

void CDeckBMOptionDlg::SetGridNamePost()
{
	if (CBMOption* o = Option())
		SetGridCount(1009, o->m_nNamePostCount);
}
void CDeckBMOptionDlg::SetGridNamePlate()
{
	if (CBMOption* o = Option())
		SetGridCount(1010, o->m_nNamePlateCount);
}
void CDeckBMOptionDlg::SetGridDescPlate()
{
	if (CBMOption* o = Option())
		SetGridCount(1011, o->m_nExplainPlateCount);
}
void CDeckBMOptionDlg::SetGridTBM()
{
	if (CBMOption* o = Option())
		SetGridCount(1012, o->m_nTBMCount);
}

void CDeckBMOptionDlg::SetGridStyrofoam()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1013, 3, 4, {100, 140, 70});
	for (int r = 0; r <= 2; ++r)
		m_Grid.SetMergeCol(r, 1, 2);
	SetItemRow(1013);
	m_Grid.SetTextMatrix(2, 0, "위     치");
	// IsLeftApplyText reads this cell back, so the left text must be the one it compares with.
	m_Grid.SetTextMatrix(2, 1, o->m_bStyrofoamLeft ? "좌측적용" : "우측적용");
	m_Grid.SetTextMatrix(3, 0, "두     께");
	// Shown without decimals: a stored 12.4 appears as "12" and stays 12.4 until another text is
	// chosen.
	SetNumberCell(3, 1, "%.0f", o->m_dStyrofoamThick);
	m_Grid.SetTextMatrix(3, 2, "mm");
	m_Grid.SetCellType(2, 1, GVET_LIST);
	m_Grid.SetCellType(3, 1, GVET_LIST);
	if (!o->m_bStyrofoam)
	{
		LockCell(2, 1);
		LockCell(3, 1);
		LockCell(3, 2);
	}
	FinishItemGrid(1013);
}

void CDeckBMOptionDlg::SetGridExpJoint()
{
	CBMOption* o = Option();
	CDararIzidurApp* pBridge = Bridge();
	if (o == nullptr)
		return;
	// One node of value type 3 is enough to count the bridge as having a sidewalk. Without a
	// bridge the answer stays FALSE.
	BOOL bSidewalk = FALSE;
	if (pBridge != nullptr)
		for (long i = 0; i < pBridge->GetQtyHDanNode(); ++i)
			if (pBridge->GetValueTypeHDan(i, 1) == 3)
				bSidewalk = TRUE;

	// Fixed rows: 1 flag, 2 quantity basis, 3 sidewalk, 4 to 6 start side, 7 to 9 end side, 10
	// margin, 11 margin count. SaveGridExpJoint reads by these numbers, so a row that does not
	// apply is hidden instead of left out.
	BeginItemGrid(1014, 4, 12, {100, 85, 85, 85});
	for (int r : {0, 1, 2, 3, 4, 7})
		m_Grid.SetMergeCol(r, 1, 3);
	m_Grid.SetMergeCol(10, 1, 2);
	m_Grid.SetMergeCol(11, 1, 2);
	m_Grid.SetMergeRow(4, 6, 0);
	m_Grid.SetMergeRow(7, 9, 0);
	// The drop-down cells. GetCellComboList must offer a list for the same rows.
	for (int r : {1, 3, 5, 6, 8, 9})
		m_Grid.SetCellType(r, 1, GVET_LIST);
	m_Grid.SetTextMatrix(1, 0, CBMOption::GetBMOptItem(1014));
	m_Grid.SetTextMatrix(2, 0, "수량기준");
	m_Grid.SetTextMatrix(3, 0, "보도구간포함");
	m_Grid.SetTextMatrix(4, 0, "시점");
	m_Grid.SetTextMatrix(7, 0, "종점");
	m_Grid.SetTextMatrix(10, 0, "여유치수");
	m_Grid.SetTextMatrix(11, 0, "여유치수개수");
	m_Grid.SetTextMatrix(1, 1, GetApplyText(o->m_bExpJoint));
	m_Grid.SetTextMatrix(2, 1, o->m_bExpJointPerMeter ? kPerMeter : kPerSupport);
	if (!bSidewalk)
	{
		// Here the builder writes to the record: without a sidewalk the flag is cleared, so the
		// hidden row 3 holds the "not applied" text and later saves read 0 from it.
		o->m_nExpJointV1 = 0;
		m_Grid.SetRowHeight(3, 0);
	}
	m_Grid.SetTextMatrix(3, 1, GetApplyText(o->m_nExpJointV1));
	m_Grid.SetTextMatrix(4, 1, o->m_sExpJointTypeStt);
	m_Grid.SetTextMatrix(7, 1, o->m_sExpJointTypeEnd);

	const double dFy = GetDeckFy();
	// Rows 5 and 8 carry rebar A (line 0), rows 6 and 9 rebar B (line 1).
	struct Line
	{
		int nRow;
		int nDia;
		double dQty;
	} lines[] = {{5, o->m_nExpJointRebarA[0], o->m_dExpJointQtyA[0]},
	             {6, o->m_nExpJointRebarB[0], o->m_dExpJointQtyB[0]},
	             {8, o->m_nExpJointRebarA[1], o->m_dExpJointQtyA[1]},
	             {9, o->m_nExpJointRebarB[1], o->m_dExpJointQtyB[1]}};
	// Array index 0 is the start side in rows 5 and 6, index 1 the end side in rows 8 and 9.
	for (const Line& l : lines)
	{
		m_Grid.SetTextMatrix(l.nRow, 1, CBMOption::GetRebarDia(l.nDia, dFy));
		// The metre switch serves weights too, as both conversions use the factor 1000. Per
		// support, a stored 1250 shows as "1.250" tonf; per metre it shows as "1250.000" Kgf/m.
		SetNumberCell(l.nRow, 2, "%.3f", l.dQty, !o->m_bExpJointPerMeter);
		m_Grid.SetTextMatrix(l.nRow, 3, o->m_bExpJointPerMeter ? "Kgf/m" : "tonf");
	}
	SetNumberCell(10, 1, "%.0f", o->m_dExpJointMargin);
	m_Grid.SetTextMatrix(10, 3, "mm");
	CString s;
	s.Format("%d", o->m_nExpJointMarginCount);
	m_Grid.SetTextMatrix(11, 1, s);
	m_Grid.SetTextMatrix(11, 3, "EA");
	if (!o->m_bExpJoint)
	{
		// Row 1 is left out, so the item can be switched on again.
		for (int r = 2; r <= 11; ++r)
			LockCell(r, 1);
		// Only the rebar rows have cells of their own in columns 2 and 3; the margin rows have
		// just a unit in column 3.
		for (int r : {5, 6, 8, 9})
		{
			LockCell(r, 2);
			LockCell(r, 3);
		}
		LockCell(10, 3);
		LockCell(11, 3);
	}
	FinishItemGrid(1014);
}

void CDeckBMOptionDlg::SetGridExpJointCover()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	// Two head rows and room for seven positions. A larger kCoverPositions needs more rows here,
	// because the loop below writes one row for each position.
	BeginItemGrid(1015, 5, 9, {90, 80, 80, 50, 50});
	m_Grid.SetMergeCol(0, 1, 4);
	m_Grid.SetMergeCol(1, 1, 4);
	SetItemRow(1015);
	for (int i = 0; i < CBMOption::kCoverPositions; ++i)
	{
		const int r = i + 2;
		m_Grid.SetTextMatrix(r, 0, CBMOption::GetExpansionJointCoverPos(i));
		SetNumberCell(r, 1, "%.3f", o->m_dCoverHeight[i], TRUE);
		m_Grid.SetTextMatrix(r, 2, "m");
		CString s;
		s.Format("%d", o->m_nCoverCount[i]);
		m_Grid.SetTextMatrix(r, 3, s);
		m_Grid.SetTextMatrix(r, 4, "EA");
		if (!o->m_bExpJointCover)
			for (int c = 1; c <= 4; ++c)
				LockCell(r, c);
	}
	FinishItemGrid(1015);
}

void CDeckBMOptionDlg::SetGridNonShrinkConc()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1016, 4, 4, {140, 100, 80, 80});
	m_Grid.SetMergeCol(0, 1, 3);
	m_Grid.SetMergeCol(1, 1, 3);
	SetItemRow(1016);
	// The block-out of this project's joints, not of the project opened last.
	const CGlobarOption* g = CDataManage::GetGlobalOptionOf(DataManage());
	// Stays empty when there are no global options, which leaves the size cell blank while the
	// counts are still shown.
	CString s;
	m_Grid.SetTextMatrix(2, 0, "시점적용 갯수");
	// The block-out size is for display only; the saver reads just the counts in column 2.
	if (g != nullptr)
		s.Format("%.0f × %.0f", g->GetSttExpansionJointWidth(), g->GetSttExpansionJointHeight());
	m_Grid.SetTextMatrix(2, 1, s);
	s.Format("%d", o->m_nNonShrinkCount[0]);
	m_Grid.SetTextMatrix(2, 2, s);
	m_Grid.SetTextMatrix(2, 3, "EA");
	m_Grid.SetTextMatrix(3, 0, "종점적용 갯수");
	// The string still holds the start side's count. Without this, and with no global options,
	// that count would appear as the size of the end side.
	s.Empty();
	if (g != nullptr)
		s.Format("%.0f × %.0f", g->GetEndExpansionJointWidth(), g->GetEndExpansionJointHeight());
	m_Grid.SetTextMatrix(3, 1, s);
	s.Format("%d", o->m_nNonShrinkCount[1]);
	m_Grid.SetTextMatrix(3, 2, s);
	m_Grid.SetTextMatrix(3, 3, "EA");
	FinishItemGrid(1016);
}

void CDeckBMOptionDlg::SetGridNotch()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1018, 2, 4, {140, 235});
	m_Grid.SetMergeRow(1, 2, 0);
	SetItemRow(1018);
	// GetNotchPos works both ways: a number gives the text here, and the text gives the number in
	// the saver.
	m_Grid.SetTextMatrix(2, 1, CBMOption::GetNotchPos((long)o->m_nNotchPos));
	m_Grid.SetCellType(2, 1, GVET_LIST);
	m_Grid.SetTextMatrix(3, 0, "NOTCH 종류");
	m_Grid.SetTextMatrix(3, 1, o->m_sNotchType);
	if (!o->m_bNotch)
	{
		LockCell(2, 1);
		LockCell(3, 1);
	}
	FinishItemGrid(1018);
}

void CDeckBMOptionDlg::SetGridGuardFence()
{
	// One decimal in metres: a stored 1234 shows as "1.2" and stays 1234 unless the text is
	// changed.
	if (CBMOption* o = Option())
		SetGridOneValue(1019, "높이", "%.1f", o->m_dGuardFenceHeight, TRUE, "m");
}

void CDeckBMOptionDlg::SetGridNoisePanel()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1020, 3, 4, {140, 180, 60});
	m_Grid.SetMergeCol(0, 1, 2);
	m_Grid.SetMergeCol(1, 1, 2);
	SetItemRow(1020);
	const struct
	{
		int nRow;
		const char* szLabel;
		double dHeight;
	} edges[] = {{2, "높이(좌)", o->m_dSoundProofHeightLeft}, {3, "높이(우)", o->m_dSoundProofHeightRight}};
	for (long nEdge = 0; nEdge < 2; ++nEdge)
	{
		const int r = edges[nEdge].nRow;
		// An edge without a noise panel keeps its row at height 0, so the right edge is in row 3
		// either way. Its cell stays empty, and the next save of this item stores 0 for that edge.
		if (!IsNoisePanelEdge(nEdge))
		{
			m_Grid.SetRowHeight(r, 0);
			continue;
		}
		m_Grid.SetTextMatrix(r, 0, edges[nEdge].szLabel);
		SetNumberCell(r, 1, "%.3f", edges[nEdge].dHeight, TRUE);
		m_Grid.SetTextMatrix(r, 2, "m");
		if (!o->m_bSoundProof)
		{
			LockCell(r, 1);
			LockCell(r, 2);
		}
	}
	FinishItemGrid(1020);
}

void CDeckBMOptionDlg::SetGridRailing()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1021, 4, 6, {100, 120, 120, 70});
	m_Grid.SetMergeCol(0, 1, 3);
	m_Grid.SetMergeCol(1, 1, 3);
	m_Grid.SetMergeRow(2, 3, 0);
	m_Grid.SetMergeRow(4, 5, 0);
	SetItemRow(1021);
	m_Grid.SetTextMatrix(2, 0, "방호벽용");
	m_Grid.SetTextMatrix(4, 0, "연석용");
	const char* labels[] = {"좌측길이", "우측길이", "난간길이", "적용갯수"};
	for (int i = 0; i < 4; ++i)
	{
		m_Grid.SetTextMatrix(2 + i, 1, labels[i]);
		m_Grid.SetTextMatrix(2 + i, 3, i < 3 ? "m" : "EA");
		// The three lengths go through SetNumberCell; the fourth row is a count and is written as
		// plain text below.
		if (i < 3)
			SetNumberCell(2 + i, 2, "%.3f", o->m_dNumbers[i], TRUE);
	}
	CString s;
	s.Format("%d", o->m_nIntAfterNumbers);
	m_Grid.SetTextMatrix(5, 2, s);

	CCalcData* pCalc = CalcData();
	// Part 0 decides the left row and part 1 the right one. A row opens only with a railing in
	// that part and a guard wall type of at most 8; without calculation data all three length rows
	// stay closed.
	const BOOL bLeft = pCalc != nullptr && pCalc->m_PartTable[0].m_nRailing != 0 && GuardWallType(0) <= 8;
	const BOOL bRight = pCalc != nullptr && pCalc->m_PartTable[1].m_nRailing != 0 && GuardWallType(1) <= 8;
	const BOOL bCurb =
	    pCalc != nullptr && (pCalc->m_PartTable[0].m_nSidewalk != 0 || pCalc->m_PartTable[1].m_nSidewalk != 0);
	// In row order 2 to 5; the count in row 5 depends on nothing but the item's flag.
	const BOOL bOpen[4] = {bLeft, bRight, bCurb, TRUE};
	// With the item off, every cell is locked and coloured. With it on, only the rows that do not
	// apply are locked, and they keep the data colour.
	for (int i = 0; i < 4; ++i)
		for (int c = 1; c <= 3; ++c)
			if (!o->m_bRailing)
				LockCell(2 + i, c);
			else if (!bOpen[i])
				LockCell(2 + i, c, FALSE);
	FinishItemGrid(1021);
}

void CDeckBMOptionDlg::SetGridDropPrevent()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	// Any direction but 0 means horizontal only and drops the vertical row, giving 4 rows instead
	// of 5. The saver uses the row count to see whether that row was on display.
	const BOOL bHorOnly = o->m_nDroppingPreventDir != 0;
	BeginItemGrid(1023, 3, bHorOnly ? 4 : 5, {140, 180, 60});
	for (int r = 0; r <= 2; ++r)
		m_Grid.SetMergeCol(r, 1, 2);
	SetItemRow(1023);
	m_Grid.SetTextMatrix(2, 0, "적용 방향");
	m_Grid.SetTextMatrix(2, 1, CBMOption::GetDroppingPrevent((int)bHorOnly));
	m_Grid.SetCellType(2, 1, GVET_LIST);
	m_Grid.SetTextMatrix(3, 0, "수평 여유폭");
	SetNumberCell(3, 1, "%.3f", o->m_dDroppingPreventMargin[0], TRUE);
	m_Grid.SetTextMatrix(3, 2, "m");
	if (!bHorOnly)
	{
		m_Grid.SetTextMatrix(4, 0, "수직 여유폭");
		SetNumberCell(4, 1, "%.3f", o->m_dDroppingPreventMargin[1], TRUE);
		m_Grid.SetTextMatrix(4, 2, "m");
	}
	if (!o->m_bDroppingPrevent)
	{
		LockCell(2, 1);
		LockCell(3, 1);
		LockCell(3, 2);
		if (!bHorOnly)
		{
			LockCell(4, 1);
			LockCell(4, 2);
		}
	}
	FinishItemGrid(1023);
}

void CDeckBMOptionDlg::SetGridDrainage()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	const DrainLayout layout = DrainLayoutOf(*o);
	if (layout == kDrainOff)
	{
		// Switched off, the grid shows just the on/off row; the stored drain type and quantities
		// are not touched.
		BeginItemGrid(1026, 4, 2, {90, 120});
		m_Grid.SetCellType(1, 1, GVET_LIST);
		m_Grid.SetMergeCol(0, 1, 3);
		m_Grid.SetMergeCol(1, 1, 3);
		m_Grid.SetTextMatrix(1, 0, CBMOption::GetBMOptItem(1026));
		m_Grid.SetTextMatrix(1, 1, kNotApply);
		FinishItemGrid(1026);
		return;
	}
	const bool bOverpass = layout != kDrainRiver;
	const bool bBoth = layout == kDrainBoth1 || layout == kDrainBoth2;
	const bool bType2 = layout == kDrainOverpass2 || layout == kDrainBoth2;
	const int nRows = DrainRows(layout);
	BeginItemGrid(1026, 4, nRows, {90, 110, 90, 60});
	m_Grid.SetCellType(1, 1, GVET_LIST);
	m_Grid.SetCellType(2, 1, GVET_LIST);
	// Only the overpass layouts have the TYPE 1/TYPE 2 row; in the river layout row 3 is already a
	// quantity.
	if (bOverpass)
		m_Grid.SetCellType(3, 1, GVET_LIST);
	const int nLastHead = bOverpass ? 3 : 2;
	for (int r = 0; r <= nLastHead; ++r)
		m_Grid.SetMergeCol(r, 1, 3);
	// FALSE because the cell type was already set above.
	SetItemRow(1026, FALSE);
	m_Grid.SetTextMatrix(2, 0, "타입 설정");
	m_Grid.SetTextMatrix(2, 1, o->GetDrainEstablishType());
	if (bOverpass)
	{
		m_Grid.SetTextMatrix(3, 0, "형      식");
		m_Grid.SetTextMatrix(3, 1, bType2 ? kType2 : kType1);
	}
	auto row = [&](int r, const char* szLabel, const char* szSpec, const CString& sValue, const char* szUnit) {
		m_Grid.SetTextMatrix(r, 0, szLabel);
		m_Grid.SetTextMatrix(r, 1, szSpec);
		m_Grid.SetTextMatrix(r, 2, sValue);
		m_Grid.SetTextMatrix(r, 3, szUnit);
	};
	auto count = [](int n) {
		CString s;
		s.Format("%d", n);
		return s;
	};
	// The record holds mm and the grid shows metres: 12500 becomes "12.500". SaveGridDrainage
	// converts back.
	auto length = [](double d) {
		CString s;
		s.Format("%.3f", MmToM(d));
		return s;
	};
	if (layout == kDrainRiver || bBoth)
	{
		// The river rows follow the head rows: rows 3 and 4 when alone, rows 4 and 5 when the TYPE
		// row stands above them.
		const int s = bBoth ? 4 : 3;
		row(s, "집 수 구", "스테인레스 Plate", count(o->m_nRiverInlet), "EA");
		row(s + 1, "배 수 구", "스테인레스 강관", length(o->m_dRiverDrainPipe), "m");
	}
	if (bOverpass)
	{
		// The overpass rows start at 4, or at 6 below the two river rows. In the combined TYPE 2
		// layout they fill rows 6 to 17, the last of 18. SaveGridDrainage repeats these offsets,
		// so a row added or moved here must be moved there and in DrainRows.
		const int s = bBoth ? 6 : 4;
		if (!bType2)
		{
			row(s, "집  수  구", "-", count(o->m_nOverpass[0]), "EA");
			row(s + 1, "연결집수거", "-", count(o->m_nType1Collector), "EA");
			row(s + 2, "직      관", "-", length(o->m_dStraightPipe[0]), "m");
			row(s + 3, "곡      관", "-", count(o->m_nBend[0]), "EA");
			row(s + 4, "연  결  부", "-", count(o->m_nType1Connect), "EA");
			// The "-" cells carry no specification to edit; they are closed but keep the normal
			// colour.
			for (int r = s; r <= s + 4; ++r)
				LockCell(r, 1, FALSE);
		}
		else
		{
			row(s, "집  수  구", "스테인레스 강관", count(o->m_nOverpass[0]), "EA");
			row(s + 1, "배  수  구", "스테인레스강관", count(o->m_nOverpass[1]), "EA");
			row(s + 2, "연결배수구", "8×10", count(o->m_nOverpass[2]), "EA");
			row(s + 3, "직      관", "150A", length(o->m_dStraightPipe[0]), "m");
			row(s + 4, "직      관", "200A", length(o->m_dStraightPipe[1]), "m");
			row(s + 5, "곡      관", "150A", count(o->m_nBend[0]), "EA");
			row(s + 6, "곡      관", "200A", count(o->m_nBend[1]), "EA");
			row(s + 7, "청  소  구", "150A", count(o->m_nCleanout[0]), "EA");
			row(s + 8, "청  소  구", "200A", count(o->m_nCleanout[1]), "EA");
			row(s + 9, "상부고정대", "150A", count(o->m_nTopBracket[0]), "EA");
			row(s + 10, "상부고정대", "200A", count(o->m_nTopBracket[1]), "EA");
			row(s + 11, "침  전  조", "-", count(o->m_nSettlingTank), "EA");
			LockCell(s + 11, 1, FALSE);
		}
	}
	if (bBoth)
	{
		// Tints the river rows and the overpass rows differently, so the two blocks can be told
		// apart.
		for (int r = 4; r <= 5; ++r)
			for (int c = 1; c < 4; ++c)
				m_Grid.SetItemBkColour(r, c, RGB(255, 255, 200));
		for (int r = 6; r < nRows; ++r)
			for (int c = 1; c < 4; ++c)
				m_Grid.SetItemBkColour(r, c, RGB(200, 255, 255));
	}
	FinishItemGrid(1026);
}

void CDeckBMOptionDlg::SetGridWingWall()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1027, 4, 6, {140, 70, 70, 70});
	m_Grid.SetMergeCol(0, 1, 3);
	m_Grid.SetMergeCol(1, 1, 3);
	m_Grid.SetMergeRow(2, 3, 0);
	m_Grid.SetMergeRow(4, 5, 0);
	SetItemRow(1027);
	m_Grid.SetTextMatrix(2, 0, "좌측");
	m_Grid.SetTextMatrix(4, 0, "우측");
	// Index order is left start, left end, right start, right end, in rows 2 to 5; the saver uses
	// the same order.
	for (int i = 0; i < 4; ++i)
	{
		const int r = 2 + i;
		m_Grid.SetTextMatrix(r, 1, i % 2 == 0 ? "시점" : "종점");
		SetNumberCell(r, 2, "%.1f", o->m_dWingWall[i], TRUE);
		m_Grid.SetTextMatrix(r, 3, "m");
		// The side name and the unit are never editable; they turn to the locked colour only when
		// the item is off.
		LockCell(r, 1, !o->m_bWingWall);
		LockCell(r, 3, !o->m_bWingWall);
		if (!o->m_bWingWall)
			LockCell(r, 2);
	}
	FinishItemGrid(1027);
}

void CDeckBMOptionDlg::SetGridShoring()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1028, 3, 5, {140, 140, 80});
	for (int r = 0; r <= 3; ++r)
		m_Grid.SetMergeCol(r, 1, 2);
	SetItemRow(1028);
	m_Grid.SetTextMatrix(2, 0, "동바리재질");
	// Stored as an index and shown as text. The saver maps the text back, so the choices in
	// GetCellComboList must be texts that GetIdxTimberQuality and GetIdxDeckFinisher know.
	m_Grid.SetTextMatrix(2, 1, CBMOption::GetTimberQuality(o->m_nShoringMaterial));
	m_Grid.SetTextMatrix(3, 0, "데크피니셔 위치");
	m_Grid.SetTextMatrix(3, 1, CBMOption::GetPosDeckFinisher(o->m_nDeckFinisherPos));
	m_Grid.SetTextMatrix(4, 0, "데크피니셔 작업폭");
	SetNumberCell(4, 1, "%.3f", o->m_dDeckFinisherWidth, TRUE);
	m_Grid.SetTextMatrix(4, 2, "m");
	m_Grid.SetCellType(2, 1, GVET_LIST);
	m_Grid.SetCellType(3, 1, GVET_LIST);
	if (!o->m_bShoring)
	{
		LockCell(2, 1);
		LockCell(3, 1);
		LockCell(4, 1);
		LockCell(4, 2);
	}
	FinishItemGrid(1028);
}

void CDeckBMOptionDlg::SetGridConduit()
{
	CBMOption* o = Option();
	if (o == nullptr)
		return;
	BeginItemGrid(1029, 4, 8, {140, 70, 70, 70});
	m_Grid.SetMergeCol(0, 1, 3);
	m_Grid.SetMergeCol(1, 1, 3);
	SetItemRow(1029);
	const char* dia[] = {"φ100", "φ125", "φ150"};
	const int* counts[] = {o->m_nConduit100, o->m_nConduit125, o->m_nConduit150};
	for (int d = 0; d < 3; ++d)
	{
		m_Grid.SetMergeRow(2 + 2 * d, 3 + 2 * d, 0);
		m_Grid.SetTextMatrix(2 + 2 * d, 0, dia[d]);
		for (int side = 0; side < 2; ++side)
		{
			// Two rows for each diameter, left first: φ125 on the right is d = 1, side = 1, so row
			// 5. The saver lists its six targets in that order.
			const int r = 2 + 2 * d + side;
			m_Grid.SetTextMatrix(r, 1, side == 0 ? "좌측" : "우측");
			// The cast is needed because "%.0f" takes a double and the counts are ints.
			m_Grid.SetTextMatrix(r, 2, "%.0f", (double)counts[d][side]);
			m_Grid.SetTextMatrix(r, 3, "EA");
			LockCell(r, 1, !o->m_bConduit);
			LockCell(r, 3, !o->m_bConduit);
			if (!o->m_bConduit)
				LockCell(r, 2);
		}
	}
	FinishItemGrid(1029);
}

// ---- the saver ---------------------------------------------------------------------------

void CDeckBMOptionDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	// The result pointer may be null.
	if (result != nullptr)
		*result = 0;
	if (Option() == nullptr || m_nCurItem < kFirstItem || m_nCurItem > kLastItem)
		return;
	// Every quantity, length and count of the grid is 0 or more: an edit
	// that is no such number changes nothing, says so, and the grid shows
	// the stored values again.
	const CBMOption kept = *Option();
	// CellNumber only ever raises this flag, so it has to be cleared before each save, or one bad
	// entry would reject all later edits.
	m_bBadNumber = FALSE;
	// The saver writes straight into the record and puts 0 where a number is bad. Its result
	// therefore counts only if the flag is still down afterwards; otherwise the copy taken above
	// goes back.
	const BOOL bRebuild = SaveGridOfItem();
	if (m_bBadNumber)
	{
		*Option() = kept;
		// The record is already restored when the message appears, and the rebuild must follow the
		// restore because the builders read the record.
		AfxMessageBox(kBadNumberMsg, MB_OK | MB_ICONSTOP);
		SetGridByItem();
	}
	else if (bRebuild)
		SetGridByItem();
	// Runs after accepted and rejected edits alike.
	SetDataInit();
}

// Parses one cell. A cell outside the grid or an empty one gives 0 without complaint; a text that
// does not parse or a negative number also gives 0 but raises m_bBadNumber, so the caller must
// look at the flag before trusting the value.
double CDeckBMOptionDlg::CellNumber(int nRow, int nCol)
{
	if (nRow >= m_Grid.GetRowCount() || nCol >= m_Grid.GetColumnCount())
		return 0.0;
	CString t = m_Grid.GetTextMatrix(nRow, nCol);
	t.Trim();
	// A row the layout hides (a noise-panel edge without a wall) is empty.
	if (t.IsEmpty())
		return 0.0;
	double d = 0.0;
	if (!ParseWholeNumber(t, d) || d < 0.0)
	{
		m_bBadNumber = TRUE;
		return 0.0;
	}
	return d;
}

// Gives the value to store for a cell. If the text is still the one shown, the exact stored number
// comes back; otherwise the text is parsed and, for metres, converted, so "2.5" typed into a metre
// cell gives 2500.
double CDeckBMOptionDlg::StoredNumber(int nRow, int nCol, BOOL bMetres)
{
	if (nRow >= m_Grid.GetRowCount() || nCol >= m_Grid.GetColumnCount())
		return 0.0;
	const auto it = m_shownNumbers.find({nRow, nCol});
	// The unit must match as well as the text. If "1.250" was shown as tonf and the basis is now
	// per metre, the remembered 1250 no longer applies and the text is read as 1.25.
	if (it != m_shownNumbers.end() && it->second.bMetres == bMetres &&
	    m_Grid.GetTextMatrix(nRow, nCol) == it->second.sText)
		return it->second.dStored;
	const double d = CellNumber(nRow, nCol);
	return bMetres ? MToMm(d) : d;
}

// Reads the grid into the record by fixed cell positions, which must agree with the builder of the
// current item. Returns TRUE when the layout has to be rebuilt, because locks, rows or number
// texts may have changed.
BOOL CDeckBMOptionDlg::SaveGridOfItem()
{
	CBMOption& o = *Option();
	CGridCtrl& g = m_Grid;
	const int nRows = g.GetRowCount();
	// A row the grid does not have reads as empty text or 0.
	auto text = [&](int r, int c) { return r < nRows ? g.GetTextMatrix(r, c) : CString(); };
	auto number = [&](int r, int c) { return StoredNumber(r, c); };
	auto length = [&](int r, int c) { return StoredNumber(r, c, TRUE); };
	// The fraction is cut off: "2.7" is stored as 2, and the rebuild then shows 2.
	auto integer = [&](int r, int c) { return r < nRows ? (int)CellNumber(r, c) : 0; };
	// The drainage and expansion joint items store their flag in their own savers, so they branch
	// off before the common flag line.
	if (m_nCurItem == 1026)
	{
		SaveGridDrainage();
		return TRUE;
	}
	if (m_nCurItem == 1014)
	{
		SaveGridExpJoint();
		return TRUE;
	}
	*ItemFlag(o, m_nCurItem) = IsApplyText(text(1, 1));
	switch (m_nCurItem)
	{
	case 1005:
	{
		// The complexity rows in the order the builder wrote them.
		std::vector<int*> targets = {&o.m_nRebarManufacture[0]};
		// The same conditions as in SetGridRebarWork. This grid does not change them, so they
		// still describe the rows on display.
		if (GetGuardWallCount() > 0)
			targets.push_back(&o.m_nRebarManufacture[1]);
		if (o.m_bExpJoint)
			targets.push_back(&o.m_nRebarManufacture[2]);
		if (IsTUBridge())
			targets.push_back(&o.m_nRebarManufactureConfined);
		// Stops at whichever ends first, the targets or the rows.
		for (size_t i = 0; i < targets.size() && 2 + (int)i < nRows; ++i)
			*targets[i] = (int)CBMOption::GetIdxRebarManufactureType(text(2 + (int)i, 1));
		break;
	}
	case 1006: o.m_dPaveThick = number(1, 2); break;
	case 1007: o.m_dTackCoat = number(1, 2); break;
	case 1009: o.m_nNamePostCount = integer(2, 1); break;
	case 1010: o.m_nNamePlateCount = integer(2, 1); break;
	case 1011: o.m_nExplainPlateCount = integer(2, 1); break;
	case 1012: o.m_nTBMCount = integer(2, 1); break;
	case 1013:
		// The list offers left and right; whatever is not the left text is stored as right.
		o.m_bStyrofoamLeft = IsLeftApplyText(text(2, 1));
		o.m_dStyrofoamThick = number(3, 1);
		break;
	case 1015:
		for (int i = 0; i < CBMOption::kCoverPositions && i + 2 < nRows; ++i)
		{
			o.m_dCoverHeight[i] = length(i + 2, 1);
			o.m_nCoverCount[i] = integer(i + 2, 3);
		}
		break;
	case 1016:
		o.m_nNonShrinkCount[0] = integer(2, 2);
		o.m_nNonShrinkCount[1] = integer(3, 2);
		break;
	case 1018:
		o.m_nNotchPos = (int)CBMOption::GetNotchPos(text(2, 1));
		o.m_sNotchType = text(3, 1);
		break;
	case 1019: o.m_dGuardFenceHeight = length(1, 2); break;
	case 1020:
		// A hidden edge has an empty cell and is stored as 0.
		o.m_dSoundProofHeightLeft = length(2, 1);
		o.m_dSoundProofHeightRight = length(3, 1);
		break;
	case 1021:
		for (int i = 0; i < 3; ++i)
			o.m_dNumbers[i] = length(2 + i, 2);
		o.m_nIntAfterNumbers = integer(5, 2);
		break;
	case 1023:
		// The direction is taken first, as it decides whether the vertical margin is read.
		o.m_nDroppingPreventDir = (int)CBMOption::GetDroppingPrevent(text(2, 1));
		o.m_dDroppingPreventMargin[0] = length(3, 1);
		// After a change from horizontal only to both directions the grid still has 4 rows, so the
		// vertical margin keeps its stored value and appears with the rebuild. After the opposite
		// change it is kept as well.
		if (!o.m_nDroppingPreventDir && nRows > 4)
			o.m_dDroppingPreventMargin[1] = length(4, 1);
		break;
	case 1027:
		for (int i = 0; i < 4; ++i)
			o.m_dWingWall[i] = length(2 + i, 2);
		break;
	case 1028:
		o.m_nShoringMaterial = (int)CBMOption::GetIdxTimberQuality(text(2, 1));
		o.m_nDeckFinisherPos = (int)CBMOption::GetIdxDeckFinisher(text(3, 1));
		o.m_dDeckFinisherWidth = length(4, 1);
		break;
	case 1029:
	{
		// Same order as the rows: left and right for each diameter.
		int* counts[] = {&o.m_nConduit100[0], &o.m_nConduit100[1], &o.m_nConduit125[0],
		                 &o.m_nConduit125[1], &o.m_nConduit150[0], &o.m_nConduit150[1]};
		for (int i = 0; i < 6; ++i)
			*counts[i] = integer(2 + i, 2);
		break;
	}
	default:
		// The flag-only items: nothing in their grid follows from the flag.
		return FALSE;
	}
	return TRUE;
}

void CDeckBMOptionDlg::SaveGridExpJoint()
{
	CBMOption& o = *Option();
	CGridCtrl& g = m_Grid;
	// With fewer rows than the full layout nothing is read and the record stays as it is.
	if (g.GetRowCount() < 12)
		return;
	o.m_bExpJoint = IsApplyText(g.GetTextMatrix(1, 1));
	// Must be stored before the quantities are read: the lambda below looks at this field on each
	// call to choose between tonf and Kgf/m.
	o.m_bExpJointPerMeter = IsApplyText(g.GetTextMatrix(2, 1));
	o.m_nExpJointV1 = IsApplyText(g.GetTextMatrix(3, 1));
	o.m_sExpJointTypeStt = g.GetTextMatrix(4, 1);
	o.m_sExpJointTypeEnd = g.GetTextMatrix(7, 1);
	// The basis just chosen decides how the quantities typed beside it read;
	// under the basis they were shown in, an untouched one keeps its value.
	auto qty = [&](int r) { return StoredNumber(r, 2, !o.m_bExpJointPerMeter); };
	o.m_nExpJointRebarA[0] = (int)CBMOption::GetRebarDiaIndex(g.GetTextMatrix(5, 1));
	o.m_nExpJointRebarB[0] = (int)CBMOption::GetRebarDiaIndex(g.GetTextMatrix(6, 1));
	o.m_dExpJointQtyA[0] = qty(5);
	o.m_dExpJointQtyB[0] = qty(6);
	o.m_nExpJointRebarA[1] = (int)CBMOption::GetRebarDiaIndex(g.GetTextMatrix(8, 1));
	o.m_nExpJointRebarB[1] = (int)CBMOption::GetRebarDiaIndex(g.GetTextMatrix(9, 1));
	o.m_dExpJointQtyA[1] = qty(8);
	o.m_dExpJointQtyB[1] = qty(9);
	// The margin is shown and stored in mm, so it is read without the metre conversion.
	o.m_dExpJointMargin = StoredNumber(10, 1);
	o.m_nExpJointMarginCount = (int)CellNumber(11, 1);
}

void CDeckBMOptionDlg::SaveGridDrainage()
{
	CBMOption& o = *Option();
	CGridCtrl& g = m_Grid;
	// The cells are read by the layout on display, not by the type just chosen. When river is
	// changed to the combined type, the grid still has 5 rows: rows 3 and 4 are saved as river
	// values, then the new type is stored, and the rebuild shows the 11 or 18 rows.
	const DrainLayout shown = DisplayedDrainLayout(g);
	auto count = [&](int r) { return (int)CellNumber(r, 2); };
	auto length = [&](int r) { return MToMm(CellNumber(r, 2)); };
	// Only the flag changes here; the quantities on display are saved even when the item is being
	// switched off, so they return when it is switched on again.
	o.m_bDrainage = IsApplyText(g.GetTextMatrix(1, 1));
	if (shown == kDrainRiver)
	{
		o.m_nRiverInlet = count(3);
		o.m_dRiverDrainPipe = length(4);
	}
	const bool bBoth = shown == kDrainBoth1 || shown == kDrainBoth2;
	if (bBoth)
	{
		o.m_nRiverInlet = count(4);
		o.m_dRiverDrainPipe = length(5);
	}
	if (shown != kDrainOff && shown != kDrainRiver)
	{
		// Same start rows as in SetGridDrainage.
		const int s = bBoth ? 6 : 4;
		if (shown == kDrainOverpass1 || shown == kDrainBoth1)
		{
			// TYPE 1 and TYPE 2 share the first inlet, straight pipe and bend fields, so those
			// values carry over when the type changes. Fields that belong only to the other type
			// are left alone.
			o.m_nOverpass[0] = count(s);
			o.m_nType1Collector = count(s + 1);
			o.m_dStraightPipe[0] = length(s + 2);
			o.m_nBend[0] = count(s + 3);
			o.m_nType1Connect = count(s + 4);
		}
		else
		{
			o.m_nOverpass[0] = count(s);
			o.m_nOverpass[1] = count(s + 1);
			o.m_nOverpass[2] = count(s + 2);
			o.m_dStraightPipe[0] = length(s + 3);
			o.m_dStraightPipe[1] = length(s + 4);
			o.m_nBend[0] = count(s + 5);
			o.m_nBend[1] = count(s + 6);
			o.m_nCleanout[0] = count(s + 7);
			o.m_nCleanout[1] = count(s + 8);
			o.m_nTopBracket[0] = count(s + 9);
			o.m_nTopBracket[1] = count(s + 10);
			o.m_nSettlingTank = count(s + 11);
		}
		// Only the exact TYPE 1 text gives 0; any other text is stored as TYPE 2.
		o.m_bOverpassType2 = g.GetTextMatrix(3, 1) == kType1 ? 0 : 1;
	}
	// The "off" layout has no type row, so the stored type is kept for the next time drainage is
	// applied.
	if (shown != kDrainOff)
		o.m_nDrainType = (int)CBMOption::GetIdxDrainEstablishType(g.GetTextMatrix(2, 1));
}

// ---- drop-down lists ---------------------------------------------------------------------

BOOL CDeckBMOptionDlg::GetCellComboList(long nRow, long nCol, CStringArray& arr)
{
	CBMOption* o = Option();
	// Drop-down lists exist only in column 1.
	if (o == nullptr || nCol != 1 || m_nCurItem < kFirstItem || m_nCurItem > kLastItem)
		return FALSE;
	// The on/off row is the same for all items, so it is answered before the switch on the item.
	if (nRow == 1)
	{
		AddAll(arr, {kApply, kNotApply});
		return TRUE;
	}
	switch (m_nCurItem)
	{
	case 1005:
		// The number of grade rows varies with the bridge, so the limit is the current row count.
		if (nRow >= 2 && nRow < m_Grid.GetRowCount())
			AddAll(arr, {"매우복잡", "복잡", "보통", "간단", "미적용"});
		break;
	case 1013:
		if (nRow == 2)
			AddAll(arr, {"좌측적용", "우측적용"});
		else if (nRow == 3)
			AddAll(arr, {"10", "20"});
		break;
	case 1014:
		if (nRow == 3)
			AddAll(arr, {kApply, kNotApply});
		else if (nRow == 5 || nRow == 6 || nRow == 8 || nRow == 9)
			SetRebarDiaComboList(arr);
		break;
	case 1018:
		if (nRow == 2)
			AddAll(arr, {"좌측적용", "우측적용", "양측적용"});
		break;
	case 1023:
		if (nRow == 2)
			AddAll(arr, {"수평적용", "수평수직적용"});
		break;
	case 1026:
		// Row 3 has a list only for drain types 1 and 2; in the river layout that row is the inlet
		// quantity.
		if (nRow == 2)
			AddAll(arr, {"하천용", "육교용", "하천및육교용"});
		else if (nRow == 3 && (o->m_nDrainType == 1 || o->m_nDrainType == 2))
			AddAll(arr, {kType1, kType2});
		break;
	case 1028:
		if (nRow == 2)
			AddAll(arr, {"목재", "강관"});
		else if (nRow == 3)
			AddAll(arr, {"미적용", "좌측적용", "우측적용", "양측적용"});
		break;
	default: break;
	}
	// Entries are only appended, so the caller must pass an empty array; old entries would make a
	// cell without a list look as if it had one.
	return arr.GetSize() > 0;
}

BOOL CDeckBMOptionDlg::PreTranslateMessage(MSG* pMsg)
{
	// The grid gets the first say, and a message it claims does not reach the base dialog from
	// here.
	if (m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	const BOOL bResult = CGeneralBaseDlg::PreTranslateMessage(pMsg);
	// The choices are built anew at each click, since they depend on the item, the row and, for
	// rebar, the deck's yield strength.
	if (pMsg != nullptr && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK))
	{
		const CCellID cell = m_Grid.GetFocusCell();
		CStringArray arr;
		// When the focus cell has no list, the strings already in the grid are left as they are.
		if (cell.IsValid() && GetCellComboList(cell.row, cell.col, arr))
			m_Grid.SetComboString(arr);
	}
	return bResult;
}
