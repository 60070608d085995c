// Editing commands of the stud step's grids: regenerate or reload the
// reference zones, move a zone boundary to the neighbouring stiffener,
// split and merge zones, copy one girder's rows to all girders and keep the
// column numbers.  "동일구간 동일적용" applies an edit of the reference grid
// to every girder, each at its own stiffeners; a girder whose row does not
// reach the edited column is passed over.  No move or split leaves a zone
// without length.
#include "Entravo/detail/DetStudPositionDlg.h"

#include "Entravo/detail/DialogData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/NumberText.h"

#include <mfcwnd/AfxMsg.h>

#include <cmath>
#include <cstdlib>

namespace StudGridEditRules
{
constexpr uint64_t kStudBoundaryMask = BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_STT_GIRDER | BX_END_GIRDER;
// The shortest zone a boundary move or a split may leave (mm): a zone of
// no length would be an empty cell inside its girder's row.
constexpr double kStudMinZone = 1.0;

// Whether a station leaves both zones on either side of it their length.
bool InsideZones(double dSta, double dFrom, double dTo)
{
	return dSta - dFrom >= kStudMinZone && dTo - dSta >= kStudMinZone;
}

// Whether the girder's row holds a text in the column.
bool HasStudCell(CGridCtrl& grid, int nRow, int nCol)
{
	return nRow > 0 && nRow < grid.GetRowCount() && nCol > 0 && nCol < grid.GetColumnCount() &&
	       !grid.GetTextMatrix(nRow, nCol).IsEmpty();
}
}  // namespace StudGridEditRules
using namespace StudGridEditRules;

CPlateBasicIndex* CDetStudPositionDlg::GetBxStiffNear(CPlateGirderApp* pGir, double dSta)
{
	return pGir != nullptr ? pGir->GetBxByStation(dSta, kStudBoundaryMask) : nullptr;
}

double CDetStudPositionDlg::GetStationInGrid(CGridCtrl& grid, long nRow, long nCol) const
{
	const bool bSpace = &grid == &m_GridSpace;
	double dSum = 0.0;
	for (int c = 1; c <= nCol && c < grid.GetColumnCount(); ++c)
		dSum += grid.GetTextMatrixDouble((int)nRow, c) *
		        (bSpace ? (double)std::atol((LPCTSTR)grid.GetTextMatrix((int)nRow + 1, c)) : 1.0);
	return Bridge()->GetStationByLengthInGrid(0, GetGirderOfRow(nRow), dSum, m_nLengthType, 0.0);
}

void CDetStudPositionDlg::SetCellLengthToStation(CGridCtrl& grid, long nRow, long nCol, double dSta)
{
	const bool bSpace = &grid == &m_GridSpace;
	double dBefore = 0.0;
	for (int c = 1; c < nCol && c < grid.GetColumnCount(); ++c)
		dBefore += grid.GetTextMatrixDouble((int)nRow, c) *
		           (bSpace ? (double)std::atol((LPCTSTR)grid.GetTextMatrix((int)nRow + 1, c)) : 1.0);
	double dLen = Bridge()->GetLengthByStationInGrid(0, GetGirderOfRow(nRow), dSta, m_nLengthType, 0.0) - dBefore;
	if (bSpace)
	{
		const long nCount = std::atol((LPCTSTR)grid.GetTextMatrix((int)nRow + 1, (int)nCol));
		dLen = nCount != 0 ? dLen / nCount : 0.0;
	}
	grid.SetTextMatrix((int)nRow, (int)nCol, FormatDimValue(dLen));
}

void CDetStudPositionDlg::RenumberColumns(CGridCtrl& grid)
{
	for (int c = 1; c < grid.GetColumnCount(); ++c)
		grid.SetTextMatrix(0, c, FormatThousands(c));
	InvalidateIfCreated(grid);
}

void CDetStudPositionDlg::OnButtonDefaultBase()
{
	if (!ReadControls())
		return;
	SetDataDefaultStudBase();
	SetDataInit();
	SetGridTitle();
	DrawInputDavaroView(FALSE);
}

void CDetStudPositionDlg::OnButtonAutoSymmetry()
{
	SetDataInitGridBase();
	SetGridTitle();
}

void CDetStudPositionDlg::OnButtonMoveLeft()
{
	MoveZoneBoundary(-1);
}

void CDetStudPositionDlg::OnButtonMoveRight()
{
	MoveZoneBoundary(1);
}

std::vector<long> CDetStudPositionDlg::GirdersWithFollowingZone(long gFocus, int col)
{
	std::vector<long> out;
	CDararIzidurApp* pBridge = Bridge();
	for (long g = 0; pBridge != nullptr && g < pBridge->GetGirdersu(); ++g)
	{
		if (!m_bSameZone && g != gFocus)
			continue;
		const int r = (int)GetRowOfGirder(g);
		if (HasStudCell(m_GridBase, r, col) && HasStudCell(m_GridBase, r, col + 1))
			out.push_back(g);
	}
	return out;
}

void CDetStudPositionDlg::MoveZoneBoundary(long nDir)
{
	CDararIzidurApp* pBridge = Bridge();
	ReadControls();
	const CCellID cell = m_GridBase.GetFocusCell();
	if (pBridge == nullptr || !cell.IsValid() || cell.row <= 0 || cell.col <= 0 ||
	    cell.col >= m_GridBase.GetColumnCount() - 1)
		return;
	const int col = cell.col;
	// The girder end cannot move: a girder without a following zone is passed over.
	for (long g : GirdersWithFollowingZone(GetGirderOfRow(cell.row), col))
	{
		const int r = (int)GetRowOfGirder(g);
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double s1 = GetStationInGrid(m_GridBase, r, col);
		const double s2 = GetStationInGrid(m_GridBase, r, col + 1);
		CPlateBasicIndex* pNear = GetBxStiffNear(pGir, s1);
		double t = s1;
		if (pNear != nullptr)
		{
			CPlateBxFinder finder(pGir);
			CPlateBasicIndex* pPrev = nullptr;
			CPlateBasicIndex* pNext = nullptr;
			for (CPlateBasicIndex* p = finder.GetBxFirst(kStudBoundaryMask); p != nullptr; p = finder.GetBxNext())
			{
				if (p != pNear)
				{
					pPrev = p;
					continue;
				}
				pNext = finder.GetBxNext();
				break;
			}
			CPlateBasicIndex* pTo = nDir < 0 ? pPrev : pNext;
			if (pTo != nullptr)
				t = pTo->GetStation();
		}
		// The boundary moves neither onto the girder start nor onto or past
		// the zone's other boundary: each zone keeps a length.
		if (t == pGir->GetSSS(OFF_STT_GIRDER) || !InsideZones(t, GetStationInGrid(m_GridBase, r, col - 1), s2))
			t = s1;
		SetCellLengthToStation(m_GridBase, r, col, t);
		SetCellLengthToStation(m_GridBase, r, col + 1, s2);
	}
	m_bCurrentBase = TRUE;
	if (m_GridBase.GetSafeHwnd() != nullptr)
	{
		m_GridBase.Invalidate();
		m_GridBase.SetFocus();
	}
	SetLengthInfo();
}

void CDetStudPositionDlg::OnCellInsertingBase(NMHDR*, LRESULT*)
{
	m_rowsBeforeInsert.assign(m_GridBase.GetRowCount(), {});
	for (int r = 0; r < m_GridBase.GetRowCount(); ++r)
		for (int c = 0; c < m_GridBase.GetColumnCount(); ++c)
			m_rowsBeforeInsert[r].push_back(m_GridBase.GetTextMatrix(r, c));
}

void CDetStudPositionDlg::OnCellInsertedBase(NMHDR* pNotifyStruct, LRESULT*)
{
	CDararIzidurApp* pBridge = Bridge();
	const NM_GRIDVIEW* pNM = reinterpret_cast<NM_GRIDVIEW*>(pNotifyStruct);
	if (pBridge == nullptr || pNM == nullptr || pNM->iRow <= 0 || pNM->iColumn <= 0)
		return;
	const int col = pNM->iColumn;
	const long gFocus = GetGirderOfRow(pNM->iRow);
	// Whether a row took the new cell: its texts from the column on moved right.
	auto took = [&](int r) {
		if (r >= (int)m_rowsBeforeInsert.size())
			return true;
		const auto& before = m_rowsBeforeInsert[r];
		if (!m_GridBase.GetTextMatrix(r, col).IsEmpty())
			return false;
		for (int c = col; c < (int)before.size() && c + 1 < m_GridBase.GetColumnCount(); ++c)
			if (m_GridBase.GetTextMatrix(r, c + 1) != before[c])
				return false;
		return true;
	};
	auto insertCell = [&](int r) {
		for (int c = m_GridBase.GetColumnCount() - 1; c > col; --c)
			m_GridBase.SetTextMatrix(r, c, m_GridBase.GetTextMatrix(r, c - 1));
		m_GridBase.SetTextMatrix(r, col, "");
	};
	auto removeCell = [&](int r) {
		for (int c = col; c + 1 < m_GridBase.GetColumnCount(); ++c)
			m_GridBase.SetTextMatrix(r, c, m_GridBase.GetTextMatrix(r, c + 1));
		m_GridBase.SetTextMatrix(r, m_GridBase.GetColumnCount() - 1, "");
	};
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const int r = (int)GetRowOfGirder(g);
		if (r + 1 >= m_GridBase.GetRowCount())
			continue;
		if (!m_bSameZone && g != gFocus)
		{
			// An insertion in every row leaves the other girders as they were.
			for (int k : {r, r + 1})
				if (took(k))
					removeCell(k);
			continue;
		}
		// Both rows of the girder keep their columns together.
		for (int k : {r, r + 1})
			if (!took(k))
			{
				if (!m_GridBase.GetTextMatrix(k, m_GridBase.GetColumnCount() - 1).IsEmpty())
					m_GridBase.SetColumnCount(m_GridBase.GetColumnCount() + 1);
				insertCell(k);
			}
		// A girder whose row ends before the column has no zone to split.
		if (!HasStudCell(m_GridBase, r, col + 1))
		{
			removeCell(r);
			removeCell(r + 1);
			continue;
		}
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double s1 = GetStationInGrid(m_GridBase, r, col);
		const double s2 = GetStationInGrid(m_GridBase, r, col + 1);
		// At the stiffener nearest the zone's middle; a zone without a
		// stiffener inside is split at its middle.
		CPlateBasicIndex* pNear = GetBxStiffNear(pGir, (s1 + s2) / 2.0);
		double t = pNear != nullptr ? pNear->GetStation() : (s1 + s2) / 2.0;
		if (!InsideZones(t, s1, s2))
			t = (s1 + s2) / 2.0;
		SetCellLengthToStation(m_GridBase, r, col, t);
		SetCellLengthToStation(m_GridBase, r, col + 1, s2);
		m_GridBase.SetTextMatrix(r + 1, col, m_GridBase.GetTextMatrix(r + 1, col + 1));
	}
	m_rowsBeforeInsert.clear();
	RenumberColumns(m_GridBase);
	m_bCurrentBase = TRUE;
	if (m_GridBase.GetSafeHwnd() != nullptr)
		m_GridBase.SetFocus();
	SetLengthInfo();
}

void CDetStudPositionDlg::OnCellDeletedBase(NMHDR* pNotifyStruct, LRESULT*)
{
	CDararIzidurApp* pBridge = Bridge();
	const NM_GRIDVIEW* pNM = reinterpret_cast<NM_GRIDVIEW*>(pNotifyStruct);
	m_rowsDeleteFollow.clear();
	m_rowsBeforeInsert.clear();
	m_bDeleteRefused = false;
	if (pBridge == nullptr || pNM == nullptr || pNM->iRow <= 0 || pNM->iColumn <= 0)
		return;
	const int col = pNM->iColumn;
	if (col >= m_GridBase.GetColumnCount() - 1)
	{
		// The girder end cannot move: the grid is left as it stands.
		OnCellInsertingBase(nullptr, nullptr);
		m_bDeleteRefused = true;
		return;
	}
	m_nDeleteCol = col;
	const long gFocus = GetGirderOfRow(pNM->iRow);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		if (!m_bSameZone && g != gFocus)
			continue;
		const int r = (int)GetRowOfGirder(g);
		if (r + 1 >= m_GridBase.GetRowCount())
			continue;
		// The following zone takes over the deleted zone's length; after a
		// girder's last zone its length stays as the row's shortfall.  A
		// girder whose row ends before the column is passed over, but the
		// clicked girder's two rows always lose the cell together.
		const bool bZone = HasStudCell(m_GridBase, r, col);
		// Written as every length cell is (to 0.1 mm), so that the girder's
		// total stays also for girder-line lengths with tenths.
		if (bZone)
			m_GridBase.SetTextMatrix(r, col + 1,
			                         FormatDimValue(m_GridBase.GetTextMatrixDouble(r, col) +
			                                        m_GridBase.GetTextMatrixDouble(r, col + 1)));
		if (bZone || g == gFocus)
		{
			m_rowsDeleteFollow.push_back(r);
			m_rowsDeleteFollow.push_back(r + 1);
		}
	}
	// The rows as they stand before the grid removes its cell, to tell
	// afterwards which rows must lose theirs as well.
	OnCellInsertingBase(nullptr, nullptr);
}

void CDetStudPositionDlg::OnColumnsChangedBase(NMHDR*, LRESULT*)
{
	if (m_bDeleteRefused)
	{
		m_bDeleteRefused = false;
		m_rowsDeleteFollow.clear();
		const int nCols = m_rowsBeforeInsert.empty() ? 0 : (int)m_rowsBeforeInsert[0].size();
		if (m_GridBase.GetColumnCount() < nCols)
			m_GridBase.SetColumnCount(nCols);
		for (int r = 0; r < (int)m_rowsBeforeInsert.size() && r < m_GridBase.GetRowCount(); ++r)
			for (int c = 0; c < (int)m_rowsBeforeInsert[r].size(); ++c)
				m_GridBase.SetTextMatrix(r, c, m_rowsBeforeInsert[r][c]);
	}
	for (int r : m_rowsDeleteFollow)
	{
		if (r >= (int)m_rowsBeforeInsert.size() || r >= m_GridBase.GetRowCount())
			continue;
		bool bSame = true;
		for (int c = 0; c < m_GridBase.GetColumnCount() && c < (int)m_rowsBeforeInsert[r].size() && bSame; ++c)
			bSame = m_GridBase.GetTextMatrix(r, c) == m_rowsBeforeInsert[r][c];
		if (!bSame)
			continue;
		for (int c = m_nDeleteCol; c + 1 < m_GridBase.GetColumnCount(); ++c)
			m_GridBase.SetTextMatrix(r, c, m_GridBase.GetTextMatrix(r, c + 1));
		m_GridBase.SetTextMatrix(r, m_GridBase.GetColumnCount() - 1, "");
	}
	m_rowsDeleteFollow.clear();
	m_rowsBeforeInsert.clear();
	// Columns left without any text go.
	for (int c = m_GridBase.GetColumnCount() - 1; c >= 1; --c)
	{
		bool bEmpty = true;
		for (int r = 1; r < m_GridBase.GetRowCount() && bEmpty; ++r)
			bEmpty = m_GridBase.GetTextMatrix(r, c).IsEmpty();
		if (bEmpty)
			m_GridBase.DeleteColumn(c);
	}
	RenumberColumns(m_GridBase);
	m_bCurrentBase = TRUE;
	if (m_GridBase.GetSafeHwnd() != nullptr)
		m_GridBase.SetFocus();
	SetLengthInfo();
}

void CDetStudPositionDlg::OnColumnsChangedSpace(NMHDR*, LRESULT*)
{
	RenumberColumns(m_GridSpace);
	m_bCurrentBase = FALSE;
	SetLengthInfo();
}

void CDetStudPositionDlg::OnCellChangingSpace(NMHDR*, LRESULT*)
{
	m_spaceBefore.assign(m_GridSpace.GetRowCount(), {});
	for (int r = 0; r < m_GridSpace.GetRowCount(); ++r)
		for (int c = 0; c < m_GridSpace.GetColumnCount(); ++c)
			m_spaceBefore[r].push_back(m_GridSpace.GetTextMatrix(r, c));
}

void CDetStudPositionDlg::FollowSpaceRow(const NMHDR* pNotifyStruct, bool bInsert)
{
	const NM_GRIDVIEW* pNM = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	CGridCtrl& g = m_GridSpace;
	if (pNM == nullptr || pNM->iRow <= 0 || pNM->iColumn <= 0 || pNM->iRow >= g.GetRowCount())
		return;
	const int col = pNM->iColumn;
	const int r = (int)GetRowOfGirder(GetGirderOfRow(pNM->iRow));
	const int other = pNM->iRow == r ? r + 1 : r;
	if (other >= g.GetRowCount() || other >= (int)m_spaceBefore.size())
		return;
	// The other row still stands as it was: the grid changed one row only.
	const auto& before = m_spaceBefore[(size_t)other];
	for (int c = 0; c < g.GetColumnCount(); ++c)
		if (g.GetTextMatrix(other, c) != (c < (int)before.size() ? before[(size_t)c] : CString()))
			return;
	const int last = g.GetColumnCount() - 1;
	if (bInsert)
	{
		if (!g.GetTextMatrix(other, last).IsEmpty())
			g.SetColumnCount(g.GetColumnCount() + 1);
		for (int c = g.GetColumnCount() - 1; c > col; --c)
			g.SetTextMatrix(other, c, g.GetTextMatrix(other, c - 1));
		g.SetTextMatrix(other, col, "");
	}
	else
	{
		for (int c = col; c < last; ++c)
			g.SetTextMatrix(other, c, g.GetTextMatrix(other, c + 1));
		g.SetTextMatrix(other, last, "");
	}
}

void CDetStudPositionDlg::OnCellInsertedSpace(NMHDR* pNotifyStruct, LRESULT* result)
{
	FollowSpaceRow(pNotifyStruct, true);
	m_spaceBefore.clear();
	OnColumnsChangedSpace(pNotifyStruct, result);
}

void CDetStudPositionDlg::OnCellDeletedSpace(NMHDR* pNotifyStruct, LRESULT* result)
{
	FollowSpaceRow(pNotifyStruct, false);
	m_spaceBefore.clear();
	OnColumnsChangedSpace(pNotifyStruct, result);
}

void CDetStudPositionDlg::OnButtonSameAllGirder()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	CGridCtrl& grid = GetCurrentGrid();
	const CCellID cell = grid.GetFocusCell();
	const long gSrc = cell.IsValid() && cell.row > 0 ? GetGirderOfRow(cell.row) : 0;
	const int rSrc = (int)GetRowOfGirder(gSrc);
	if (rSrc + 1 >= grid.GetRowCount())
		return;
	for (long j = 0; j < pBridge->GetGirdersu(); ++j)
	{
		const int r = (int)GetRowOfGirder(j);
		if (j == gSrc || r + 1 >= grid.GetRowCount())
			continue;
		for (int c = 1; c < grid.GetColumnCount(); ++c)
		{
			grid.SetTextMatrix(r, c, grid.GetTextMatrix(rSrc, c));
			grid.SetTextMatrix(r + 1, c, grid.GetTextMatrix(rSrc + 1, c));
		}
	}
	SetDataSave();
	InvalidateIfCreated(grid);
	SetLengthInfo();
	DrawInputDavaroView(FALSE);
}
