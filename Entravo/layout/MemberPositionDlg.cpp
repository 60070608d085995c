/*
 * Holds the handling of a member position grid that its derived dialogs share: turning intervals
 * into stations and back, and passing edits on. Rows come in pairs, a length row with an odd
 * number and the angle row below it, and row / 2 - 1 of a length row is its girder, with -1 for
 * the centre line. An edit is first split into old value, change and station move here, and the
 * derived class then decides what to do with it. Conversions in both directions depend on
 * m_nLengthType and m_dDisCenter, so the grid's text is only right for the reference it was
 * written in.
 */
#include "Entravo/layout/MemberPositionDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/layout/GirderLengthGrid.h"
#include "Entravo/layout/MemberPositionGrid.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>

#include <algorithm>
#include <cstdlib>

// The column handlers are virtual, so these entries reach the versions of the derived class.
BEGIN_MESSAGE_MAP(CMemberPositionDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CMemberPositionDlg::IDC_CHECK_SAMEAPPLY, &CMemberPositionDlg::OnCheckSameApply)
ON_NOTIFY(GVN_COLUMN_INSERTING, IDC_GRID, &CMemberPositionDlg::OnColumnInserting)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID, &CMemberPositionDlg::OnColumnInserted)
ON_NOTIFY(GVN_COLUMN_DELETING, IDC_GRID, &CMemberPositionDlg::OnColumnDeleting)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID, &CMemberPositionDlg::OnColumnDeleted)
END_MESSAGE_MAP()

CMemberPositionDlg::CMemberPositionDlg(UINT nIDD, CWnd* pParent, double dSpacing)
    : CGeneralBaseDlg(nIDD, pParent), m_dSpacing(dSpacing)
{
}

CDararIzidurApp* CMemberPositionDlg::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

long CMemberPositionDlg::QtyGirder() const { return GirderLengthGrid::QtyGirderOf(Bridge()); }

std::vector<long> CMemberPositionDlg::AffectedLengthRows(long nRow) const
{
	return MemberPositionGrid::AffectedLengthRows(m_Grid, m_bSameApply, nRow);
}

// Adds up the intervals to the end of the column before converting: 5000, 5000 and 6000 give a
// length of 16000 for column 3. Needs a bridge, which is not checked here.
double CMemberPositionDlg::GetStationByGrid(long nRow, long nCol) const
{
	const double L = GirderLengthGrid::SumLengths(m_Grid, (int)nRow, (int)nCol);
	return Bridge()->GetStationByLengthInGrid(1, nRow / 2 - 1, L, m_nLengthType, m_dDisCenter);
}

void CMemberPositionDlg::SetRowGestures(BOOL bThisRowOnly)
{
	m_Grid.SetInsertThisOnly(bThisRowOnly);
	m_Grid.SetDeleteThisOnly(bThisRowOnly);
}

void CMemberPositionDlg::OnCheckSameApply()
{
	// The exchange comes first because FollowSameApply reads m_bSameApply, which would otherwise
	// still hold the former state of the switch.
	UpdateData(TRUE);
	FollowSameApply();
}

// The reverse of GetStationByGrid. If dSta lies at length 16000 and the columns before add up to
// 10000, the cell gets 6000.0. Those columns must already be right, so a row is rewritten from
// left to right; a station before their end gives a negative interval.
void CMemberPositionDlg::SetIntervalEndingAt(long nRow, long nCol, double dSta)
{
	const double dSum = GirderLengthGrid::SumLengths(m_Grid, (int)nRow, (int)nCol - 1);
	const double L = Bridge()->GetLengthByStationInGrid(1, nRow / 2 - 1, dSta, m_nLengthType, m_dDisCenter);
	m_Grid.SetTextMatrix((int)nRow, (int)nCol, "%.1f", L - dSum);
}

BOOL CMemberPositionDlg::TitleLengthGrid(COLORREF bk, int nAngleRowHeight)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return FALSE;
	// The look goes first because it sets one height for all rows, which would undo the height of
	// the angle rows.
	MemberPositionGrid::PrepareGrid(m_Grid, bk);
	MemberPositionGrid::SetRowTitles(m_Grid, pBridge->GetNumberStartGirder(), nAngleRowHeight);
	return TRUE;
}

// Starts from the column's end as the grid shows it. OnCellChangedData puts the old interval back
// before it calls OnLengthEdited, so from there this is the end before the edit.
double CMemberPositionDlg::LengthOfStationMove(long nRow, long nCol, double dMove) const
{
	CPlateGirderApp* pGir = Bridge()->GetGirder(nRow / 2 - 1);
	double L = 0.0;
	for (long k = 1; k <= nCol; ++k)
		L += std::atof((LPCTSTR)m_Grid.GetTextMatrix((int)nRow, (int)k));
	const double t = pGir->GetStationByActLength(pGir->GetSSS(OFF_STT_SHOE), L, 0.0);
	// The length is rounded to a whole number and given the sign of the move: 249.6 for a move
	// backwards becomes -250.
	const double dLen = Round(pGir->GetLengthDimType(t, t + dMove, 0.0, TRUE, 0), 0);
	return dMove < 0 ? -dLen : dLen;
}

void CMemberPositionDlg::ConvertLengthType()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	// Kept before UpdateData replaces them, since the text in the grid was written in the old
	// reference and has to be read in it.
	const int nOldMode = m_nLengthType;
	const double dOldDis = m_dDisCenter;
	UpdateData(TRUE);
	for (long r = 1; r < m_Grid.GetRowCount(); r += 2)
	{
		const long nLast = LastLengthColumn(r);
		// The whole row is read before any cell is rewritten. Each station depends on the sum of
		// the intervals before it, so mixing the two would add up lengths of both references.
		const std::vector<double> stations =
		    MemberPositionGrid::RowStations(m_Grid, *pBridge->GetGirder(r / 2 - 1), r, nLast, nOldMode, dOldDis);
		for (long c = 1; c <= nLast; ++c)
			SetGridByStation(r, c, stations[c]);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

long CMemberPositionDlg::AskSameAllBaseRow(const char* szQuestion)
{
	const int nFocus = std::max(1, m_Grid.GetFocusCell().row);
	// An angle row stands for the length row above it: focus row 4 gives 3, and 3 / 2 names girder
	// 1. A title cell or no focus falls back to row 1, the centre line. As 0 is not a length row
	// it can mean a refusal.
	const long b = nFocus % 2 == 1 ? nFocus : nFocus - 1;
	CString s;
	s.Format(szQuestion, b / 2);
	return MessageBox(s, "모든 거더 동일적용", MB_OKCANCEL | MB_ICONQUESTION) == IDOK ? b : 0;
}

// The outputs are left as they were when the result is FALSE.
BOOL CMemberPositionDlg::ColumnNotified(const NMHDR* pNotifyStruct, int& nRow, int& nCol)
{
	const auto* pNM = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	if (pNM == nullptr)
		return FALSE;
	nRow = pNM->iRow;
	nCol = pNM->iColumn;
	return TRUE;
}

BOOL CMemberPositionDlg::EditedCell(const NMHDR* pNotifyStruct, long& nRow, long& nCol) const
{
	CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	// A notification without a row stands for the focus cell.
	if (cell.row < 0)
		cell = m_Grid.GetFocusCell();
	nRow = cell.row;
	nCol = cell.col;
	return nRow >= 1 && nCol >= 1;
}

// Leaves the old interval in the grid and hands the edit to the derived class as differences. With
// 5000 replaced by 5500, dOld is 5000 and dChange is 500.
void CMemberPositionDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	if (Bridge() == nullptr)
		return;
	long r = 0, c = 0;
	if (!EditedCell(pNotifyStruct, r, c))
		return;
	if (r % 2 == 0)
	{
		OnAngleEdited();
		return;
	}
	const double dOld = std::atof((LPCTSTR)m_Grid.GetLastChangeData());
	const double dChange = std::atof((LPCTSTR)m_Grid.GetTextMatrix((int)r, (int)c)) - dOld;
	double dMove = 0.0;
	if (m_nLengthType != 1)
	{
		// The order matters: the station is read with the new text, the old text is put back, and
		// the second reading then gives the station before the edit.
		const double sNew = GetStationByGrid(r, c);
		m_Grid.SetTextMatrix((int)r, (int)c, "%.1lf", dOld);
		dMove = sNew - GetStationByGrid(r, c);
	}
	else
		m_Grid.SetTextMatrix((int)r, (int)c, "%.1lf", dOld);
	OnLengthEdited(r, c, dChange, dOld, dMove);
}

// Moving the focus redraws the mark; the station lookup is handed over as a callback because it
// needs this dialog's length reference.
void CMemberPositionDlg::OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	CGeneralBaseDlg::OnCellChanged(pNotifyStruct, result);
	if (m_pStd != nullptr)
		MemberPositionGrid::DrawFocusCursor(GetDavaro(), m_pStd->GetDataManage(), m_Grid, m_bSameApply,
		                                    [this](long nRow, long nCol) { return GetStationByGrid(nRow, nCol); });
}
