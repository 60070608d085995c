// The editing of the moment zone grids: the cursor mark of the focused
// zone, the move buttons, length edits, splitting and merging zones, the
// measuring mode, the copy to all girders and the symmetry.
#include "Entravo/framework/StepText.h"
#include "Entravo/layout/MomentZoneDlg.h"

#include "Entravo/framework/CellNumber.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/layout/GirderLengthGrid.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>
#include <mfcwnd/AfxMsg.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace MomentZoneEditParts
{
const char* const kCompressText = "압축";
const char* const kTensionText = "인장";
// Zone ends this close (mm) count as the same point.
constexpr double kMomentZoneTolerance = 0.5;

void CellOf(NMHDR* p, int& nRow, int& nCol)
{
	if (p == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(p);
	nRow = pGV->iRow;
	nCol = pGV->iColumn;
}
}
using namespace MomentZoneEditParts;

// ---- notifications ------------------------------------------------------------------------

void CMomentZoneDlg::OnGridNotify(CGridCtrl* pGrid, NMHDR* pNotifyStruct, int nCode)
{
	CCellID cell = pGrid->GetFocusCell();
	CellOf(pNotifyStruct, cell.row, cell.col);
	switch (nCode)
	{
	case LVN_ITEMCHANGED:
		OnFocusCell(pGrid, cell.row, cell.col);
		break;
	case GVN_CELL_CHANGED_DATA:
		OnEditCell(pGrid, cell.row, cell.col);
		break;
	case GVN_COLUMN_INSERTED:
		// The grid's own insert is undone: the step splits the zone instead.
		m_pCurGrid = pGrid;
		pGrid->DeleteColumn(cell.col);
		pGrid->SetFocusCell(cell.row, cell.col);
		ApplyInsertDelete(TRUE);
		break;
	case GVN_COLUMN_DELETING:
		// An empty column takes the grid's own deletion.
		m_pCurGrid = pGrid;
		pGrid->InsertColumn("", 0, cell.col);
		break;
	case GVN_COLUMN_DELETED:
		m_pCurGrid = pGrid;
		pGrid->SetFocusCell(cell.row, cell.col);
		ApplyInsertDelete(FALSE);
		pGrid->DeleteUnusedColumn();
		break;
	default:
		break;
	}
}

void CMomentZoneDlg::OnFocusUpper(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridUpper, p, LVN_ITEMCHANGED); }
void CMomentZoneDlg::OnFocusLower(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridLower, p, LVN_ITEMCHANGED); }
void CMomentZoneDlg::OnEditUpper(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridUpper, p, GVN_CELL_CHANGED_DATA); }
void CMomentZoneDlg::OnEditLower(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridLower, p, GVN_CELL_CHANGED_DATA); }
void CMomentZoneDlg::OnInsertedUpper(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridUpper, p, GVN_COLUMN_INSERTED); }
void CMomentZoneDlg::OnInsertedLower(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridLower, p, GVN_COLUMN_INSERTED); }
void CMomentZoneDlg::OnDeletingUpper(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridUpper, p, GVN_COLUMN_DELETING); }
void CMomentZoneDlg::OnDeletingLower(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridLower, p, GVN_COLUMN_DELETING); }
void CMomentZoneDlg::OnDeletedUpper(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridUpper, p, GVN_COLUMN_DELETED); }
void CMomentZoneDlg::OnDeletedLower(NMHDR* p, LRESULT* r) { (void)r; OnGridNotify(&m_GridLower, p, GVN_COLUMN_DELETED); }

void CMomentZoneDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	OnEditUpper(pNotifyStruct, result);
}

// ---- focus and marks ----------------------------------------------------------------------

void CMomentZoneDlg::OnFocusCell(CGridCtrl* pGrid, int nRow, int nCol)
{
	m_pCurGrid = pGrid;
	(void)nRow;
	(void)nCol;
	MarkZoneCursor(*pGrid);
}

void CMomentZoneDlg::MarkZoneCursor(CGridCtrl& grid)
{
	const CCellID f = grid.GetFocusCell();
	CDavaro* pDom = GetDavaro();
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (m_nCurTab == 1 || f.row < 1 || f.col < 1 || pBridge == nullptr)
		return;
	if (pDom != nullptr)
	{
		pDom->ClearEtt(FALSE, FALSE);
		CVelmoDrawPyung draw(m_pStd->GetDataManage());
		pDom->FixEtt(TRUE);
		const long nFocusG = GirderOfRow(f.row % 2 == 1 ? f.row : f.row - 1);
		auto mark = [&](long g, double dSize, long nLast) {
			const int r = LengthRowOf(g);
			draw.SetCursorPosition(g, GetStationByGrid(grid, r, f.col - 1), GetStationByGrid(grid, r, f.col), pDom,
			                       TRUE, dSize, 0, nLast);
		};
		if (m_bSameApply)
			for (long g = -1; g < pBridge->GetGirdersu(); ++g)
				if (g != nFocusG)
					mark(g, 150.0, -1);
		mark(nFocusG, 400.0, 100);
		pDom->FixEtt(FALSE);
	}
	UpdateMoveButtons();
}

void CMomentZoneDlg::UpdateMoveButtons()
{
	if (GetSafeHwnd() == nullptr || m_pCurGrid == nullptr)
		return;
	const CGridCtrl& g = *m_pCurGrid;
	const CCellID f = g.GetFocusCell();
	const BOOL bLengthRow = f.row % 2 == 1;
	BOOL bEnable = TRUE;
	if (g.GetColumnCount() == 2)
		bEnable = !bLengthRow;
	else if (f.row < 1 || f.col < 1 || g.GetTextMatrix(f.row, f.col).IsEmpty())
		bEnable = FALSE;
	else if (bLengthRow && IsLastZone(g, f.row, f.col))
		bEnable = FALSE;
	GetDlgItem(IDC_BUTTON_MOVE_LEFT)->EnableWindow(bEnable);
	GetDlgItem(IDC_BUTTON_MOVE_RIGHT)->EnableWindow(bEnable);
}

// ---- length edits -------------------------------------------------------------------------

BOOL CMomentZoneDlg::IsLastZone(const CGridCtrl& grid, int nRow, int nCol) const
{
	// A girder with fewer zones than the grid has columns ends before the
	// grid's last column.
	return nCol >= LastFilledColumn(grid, nRow);
}

void CMomentZoneDlg::OnEditCell(CGridCtrl* pGrid, int nRow, int nCol)
{
	m_pCurGrid = pGrid;
	CGridCtrl& grid = *pGrid;
	if (nRow < 1 || nCol < 1 || nRow % 2 == 0)
		return;
	const CString sOld = grid.GetLastChangeData();
	if (IsLastZone(grid, nRow, nCol))
	{
		// The last zone always ends at the girder end.
		grid.SetTextMatrix(nRow, nCol, sOld);
		grid.SetRedraw(TRUE, TRUE);
		return;
	}
	// A length that is no number (a slip, an emptied cell) is refused: read
	// as 0 it would close the zone on every girder it moves.
	double dTyped = 0.0;
	if (!ParseCellNumber(grid.GetTextMatrix(nRow, nCol), dTyped))
	{
		grid.SetTextMatrix(nRow, nCol, sOld);
		AfxMessageBox("숫자를 입력하십시오.", MB_OK | MB_ICONINFORMATION);
		grid.SetRedraw(TRUE, TRUE);
		return;
	}
	const double s1 = GetStationByGrid(grid, nRow, nCol);
	grid.SetTextMatrix(nRow, nCol, sOld);
	const double d = s1 - GetStationByGrid(grid, nRow, nCol);
	// The moved end stays between the start of its zone and the end of the
	// next one on every girder it moves: no zone gets a negative length.
	for (int p = 1; p < grid.GetRowCount(); p += 2)
	{
		if (p != nRow && (!m_bSameApply || IsLastZone(grid, p, nCol)))
			continue;
		const double a = GetStationByGrid(grid, p, nCol) + d;
		const BOOL bNext = !grid.GetTextMatrix(p, nCol + 1).IsEmpty();
		if (a < GetStationByGrid(grid, p, nCol - 1) - kMomentZoneTolerance ||
		    (bNext && a > GetStationByGrid(grid, p, nCol + 1) + kMomentZoneTolerance))
		{
			MessageBox("구간 길이는 '0' 보다 작을 수 없습니다. 구간의 끝은 그 구간의 시작과 다음 구간의 끝 사이에 "
			           "있어야 합니다.\n다시 확인해 주십시오.",
			           "모멘트구간 설정", MB_OK | MB_ICONWARNING);
			grid.SetRedraw(TRUE, TRUE);
			return;
		}
	}
	for (int p = 1; p < grid.GetRowCount(); p += 2)
	{
		if (p != nRow && (!m_bSameApply || IsLastZone(grid, p, nCol)))
			continue;
		const double a = GetStationByGrid(grid, p, nCol) + d;
		const double b = GetStationByGrid(grid, p, nCol + 1);
		SetGridByStation(grid, p, nCol, a);
		if (!grid.GetTextMatrix(p, nCol + 1).IsEmpty())
			SetGridByStation(grid, p, nCol + 1, b);
	}
	grid.SetRedraw(TRUE, TRUE);
}

// ---- move buttons -------------------------------------------------------------------------

BOOL CMomentZoneDlg::ReadFocusForEdit(CCellID& f)
{
	if (m_pCurGrid == nullptr)
		return FALSE;
	ReadMembers();
	f = m_pCurGrid->GetFocusCell();
	return f.row >= 1 && f.col >= 1;
}

void CMomentZoneDlg::OnButtonMove(BOOL bLeft)
{
	CCellID f;
	if (!ReadFocusForEdit(f))
		return;
	const int nKind = f.row % 2 == 1 ? 0 : 1;
	const long nG = GirderOfRow(f.row - nKind);
	if (m_bSameApply)
		for (long g = -1; g < m_pStd->GetBridge()->GetGirdersu(); ++g)
			MoveZoneByStep(g, nKind, f.col, bLeft);
	else
		MoveZoneByStep(nG, nKind, f.col, bLeft);
	m_pCurGrid->SetFocusCell(f.row, f.col);
	m_pCurGrid->SetRedraw(TRUE, TRUE);
	DrawInputDavaroView(FALSE);
}

void CMomentZoneDlg::MoveZoneByStep(long nG, int nKind, int nCol, BOOL bLeft)
{
	CGridCtrl& grid = *m_pCurGrid;
	const int q = LengthRowOf(nG) + nKind;
	if (nKind == 1)
	{
		grid.SetTextMatrix(q, nCol, grid.GetTextMatrix(q, nCol) == kCompressText ? kTensionText : kCompressText);
		return;
	}
	// The girder's last zone ends at the girder end (an empty cell is no zone).
	if (IsLastZone(grid, q, nCol))
		return;
	CPlateGirderApp* pGir = m_pStd->GetBridge()->GetGirder(nG);
	CPlateBasicIndex* pBx = pGir->GetBxByStation(GetStationByGrid(grid, q, nCol), kZoneEndMask);
	if (pBx == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx2 = bLeft ? finder.GetBxLast(kZoneEndMask, pBx, nullptr, FALSE)
	                               : finder.GetBxFirst(kZoneEndMask, pBx, nullptr, FALSE);
	if (pBx2 == nullptr)
		pBx2 = pBx;
	const double y = GetStationByGrid(grid, q, nCol + 1);
	SetGridByStation(grid, q, nCol, pBx2->GetStation());
	if (nCol + 1 < grid.GetColumnCount() && !grid.GetTextMatrix(q, nCol + 1).IsEmpty())
		SetGridByStation(grid, q, nCol + 1, y);
}

// ---- split and merge ----------------------------------------------------------------------

void CMomentZoneDlg::ApplyInsertDelete(BOOL bInsert)
{
	CCellID f;
	if (!ReadFocusForEdit(f))
		return;
	if (m_bSameApply)
		for (long g = -1; g < m_pStd->GetBridge()->GetGirdersu(); ++g)
			InsertDeleteZone(g, f.col, bInsert);
	else
		InsertDeleteZone(GirderOfRow(f.row % 2 == 1 ? f.row : f.row - 1), f.col, bInsert);
	UpdateMoveButtons();
	m_pCurGrid->SetRedraw(TRUE, TRUE);
}

BOOL CMomentZoneDlg::IsColumnUsed(int nRow, int nCol) const
{
	const CGridCtrl& g = *m_pCurGrid;
	if (nCol >= g.GetColumnCount())
		return FALSE;
	return std::atol(g.GetTextMatrix(nRow, nCol)) != 0 || !g.GetTextMatrix(nRow + 1, nCol).IsEmpty();
}

void CMomentZoneDlg::InsertDeleteZone(long nG, int nCol, BOOL bInsert)
{
	CGridCtrl& grid = *m_pCurGrid;
	const int m = grid.GetColumnCount();
	const int p = LengthRowOf(nG);
	if (bInsert)
	{
		if (IsColumnUsed(p, m - 1))
		{
			grid.SetCols(m + 1);
			SetColumnTitles(grid);
		}
		SplitOrMergeZone(p, nCol, TRUE);
		return;
	}
	SplitOrMergeZone(p, nCol, FALSE);
	SetColumnTitles(grid);
	BOOL bUsed = FALSE;
	for (int r = 1; r < grid.GetRowCount() && !bUsed; r += 2)
		bUsed = IsColumnUsed(r, m - 1);
	if (!bUsed && m > 2)
		grid.SetCols(m - 1);
}

void CMomentZoneDlg::SplitOrMergeZone(int nRow, int nCol, BOOL bSplit)
{
	CGridCtrl& grid = *m_pCurGrid;
	const int w = grid.GetColumnCount();
	auto copy = [&](int from, int to) {
		for (int r : {nRow, nRow + 1})
			grid.SetTextMatrix(r, to, grid.GetTextMatrix(r, from));
	};
	if (bSplit)
	{
		if (grid.GetTextMatrix(nRow, nCol).IsEmpty())
			return;
		for (int c = w - 2; c >= nCol; --c)
			copy(c, c + 1);
		const double a = GetStationByGrid(grid, nRow, nCol - 1);
		const double b = GetStationByGrid(grid, nRow, nCol);
		CPlateBasicIndex* pBx = m_pStd->GetBridge()->GetGirder(GirderOfRow(nRow))->GetBxByStation((a + b) / 2, kZoneEndMask);
		const double s = pBx ? pBx->GetStation() : (a + b) / 2;
		// Both halves in the grid's own measure: on a curve a length along
		// the measuring line is no station difference, and the later zone
		// ends keep their stations only so.
		SetGridByStation(grid, nRow, nCol, s);
		SetGridByStation(grid, nRow, nCol + 1, b);
		return;
	}
	const int nLast = LastFilledColumn(grid, nRow);
	// A row's only zone stays; the last zone merges into the one before,
	// which then ends at the girder end.
	if (nCol > nLast || nLast <= 1)
		return;
	if (nCol == nLast)
	{
		grid.SetTextMatrix(nRow, nCol - 1,
		                   StepNumber("%.0f", std::atof(grid.GetTextMatrix(nRow, nCol - 1)) + std::atof(grid.GetTextMatrix(nRow, nCol))));
		grid.SetTextMatrix(nRow, nCol, "");
		grid.SetTextMatrix(nRow + 1, nCol, "");
		return;
	}
	grid.SetTextMatrix(nRow, nCol + 1,
	                   StepNumber("%.0f", std::atof(grid.GetTextMatrix(nRow, nCol)) + std::atof(grid.GetTextMatrix(nRow, nCol + 1))));
	for (int c = nCol + 1; c < w; ++c)
		copy(c, c - 1);
	grid.SetTextMatrix(nRow, w - 1, "");
	grid.SetTextMatrix(nRow + 1, w - 1, "");
}

// ---- measuring mode and check boxes -------------------------------------------------------

void CMomentZoneDlg::OnRadioLengthType()
{
	const int nOldType = m_nLengthType;
	const double dOldDis = m_dDisCenter;
	ReadMembers();
	ConvertLengthType(m_GridUpper, nOldType, dOldDis);
	ConvertLengthType(m_GridLower, nOldType, dOldDis);
}

void CMomentZoneDlg::ConvertLengthType(CGridCtrl& grid, int nOldType, double dOldDis)
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	for (int p = 1; p < grid.GetRowCount(); p += 2)
	{
		const long g = GirderOfRow(p);
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double a = pGir->GetSSS(OFF_STT_GIRDER);
		const int nLast = LastFilledColumn(grid, p);
		std::vector<double> ends;
		double sum = 0.0;
		for (int k = 1; k <= nLast; ++k)
		{
			sum += std::atof(grid.GetTextMatrix(p, k));
			if (k == grid.GetColumnCount() - 1)
				ends.push_back(pGir->GetSSS(OFF_END_GIRDER));
			else if (nOldType == 1 && pGir->GetLine() != nullptr)
				ends.push_back(pGir->GetLine()->GetStationByDisLength(a, sum, dOldDis));
			else
				ends.push_back(pGir->GetStationByActLength(a, sum, 0.0));
		}
		for (int k = 1; k <= nLast; ++k)
			SetGridByStation(grid, p, k, ends[(size_t)k - 1]);
	}
	grid.SetRedraw(TRUE, TRUE);
}

void CMomentZoneDlg::OnCheckSameApply()
{
	ReadMembers();
	if (m_pCurGrid != nullptr && m_pCurGrid->GetSafeHwnd() != nullptr)
		m_pCurGrid->SetFocus();
}

void CMomentZoneDlg::OnCheckLengthOnly()
{
	ReadMembers();
	SetGridTitle(m_GridUpper, m_GridUpper.GetColumnCount());
	SetGridTitle(m_GridLower, m_GridLower.GetColumnCount());
}

// ---- copy to all girders and symmetry -----------------------------------------------------

void CMomentZoneDlg::CopyZonesToAllGirders()
{
	if (m_pCurGrid == nullptr)
		return;
	CGridCtrl& grid = *m_pCurGrid;
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	const int nFocus = std::max(1, grid.GetFocusCell().row);
	const int b = nFocus % 2 == 1 ? nFocus : nFocus - 1;
	CString sAsk;
	sAsk.Format("  %d번 거더 기준으로 %s종리브를 설정합니다. \n    계속하시겠습니까?", (b - 1) / 2,
	            &grid == &m_GridUpper ? "상부" : "하부");
	if (MessageBox(sAsk, "모든 거더 동일적용", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
		return;
	const int v = LastFilledColumn(grid, b);
	const long nBase = GirderOfRow(b);
	CPlateGirderApp* pG = pBridge->GetGirder(nBase);
	std::vector<double> refSta;
	for (int j = 1; j < v; ++j)
		refSta.push_back(GetStationByGrid(grid, b, j));
	const long nSpans = pBridge->m_nQtyJigan;
	for (int r = 1; r < grid.GetRowCount(); r += 2)
	{
		if (r == b || v < 1)
			continue;
		CPlateGirderApp* pT = pBridge->GetGirder(GirderOfRow(r));
		// Each zone end goes to the same fraction of the target's own span:
		// the support intervals move on over every support passed, so a span
		// without a zone end does not leave the later ends mapped by the
		// proportion of the span before it.
		const std::vector<GirderLengthGrid::CopiedJoint> ends =
		    GirderLengthGrid::CopyJoints(*pG, *pT, nSpans, refSta, true);
		for (int j = 1; j < v; ++j)
		{
			SetGridByStation(grid, r, j, ends[(size_t)j - 1].dSta);
			grid.SetTextMatrix(r + 1, j, grid.GetTextMatrix(b + 1, j));
		}
		SetGridByStation(grid, r, v, pT->GetSSS(OFF_END_GIRDER));
		grid.SetTextMatrix(r + 1, v, grid.GetTextMatrix(b + 1, v));
		for (int c = v + 1; c < grid.GetColumnCount(); ++c)
		{
			grid.SetTextMatrix(r, c, "");
			grid.SetTextMatrix(r + 1, c, "");
		}
	}
	grid.DeleteUnusedColumn();
	grid.SetRedraw(TRUE, TRUE);
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CMomentZoneDlg::OnButtonSymmetry()
{
	if (m_pCurGrid == nullptr)
		return;
	ReadMembers();
	const CCellID f = m_pCurGrid->GetFocusCell();
	if (m_bSameApply)
		for (long g = -1; g < m_pStd->GetBridge()->GetGirdersu(); ++g)
			MakeSymmetry(g);
	else if (f.row >= 1)
		MakeSymmetry(GirderOfRow(f.row % 2 == 1 ? f.row : f.row - 1));
	m_pCurGrid->DeleteUnusedColumn();
	SetColumnTitles(*m_pCurGrid);
	m_pCurGrid->SetRedraw(TRUE, TRUE);
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CMomentZoneDlg::MakeSymmetry(long nG)
{
	CGridCtrl& grid = *m_pCurGrid;
	CPlateGirderApp* pGir = m_pStd->GetBridge()->GetGirder(nG);
	const long N = m_pStd->GetBridge()->m_nQtyJigan;
	const int p = LengthRowOf(nG);
	const int m = grid.GetColumnCount();
	double M = (pGir->GetSSS(OFF_STT_GIRDER) + pGir->GetSSS(OFF_END_GIRDER)) / 2;
	long i = 1;
	std::vector<double> L;
	int j0 = 1;
	for (int j = 1; j < m; ++j)
	{
		const double x = GetStationByGrid(grid, p, j);
		if (pGir->GetStationOnJijum(i) < x)
		{
			if (i >= N)
				break;
			M = (pGir->GetStationOnJijum(i) + pGir->GetStationOnJijum(N - i)) / 2;
			++i;
		}
		if (x == M)
		{
			j0 = j + 1;
			break;
		}
		if (x > M)
			break;
		const double y = pGir->GetStationByOneStepMid(x, 0, GirderLengthGrid::kPanelMask);
		const double z = pGir->GetStationByOneStepMid(2 * M - y, 0, GirderLengthGrid::kPanelMask);
		L.push_back(z - (x - y));
		j0 = j + 1;
	}
	const int nNeed = j0 + (int)L.size() + 1;
	if (grid.GetColumnCount() < nNeed)
	{
		grid.SetColumnCount(nNeed);
		SetColumnTitles(grid);
	}
	// The stress texts of the kept zones, read before they are overwritten.
	std::vector<CString> stress;
	for (int c = 0; c < grid.GetColumnCount(); ++c)
		stress.push_back(grid.GetTextMatrix(p + 1, c));
	for (size_t t = 0; t < L.size(); ++t)
	{
		SetGridByStation(grid, p, j0 + (int)t, L[L.size() - 1 - t]);
		grid.SetTextMatrix(p + 1, j0 + (int)t + 1, stress[L.size() - t]);
	}
	const int nEnd = j0 + (int)L.size();
	SetGridByStation(grid, p, nEnd, pGir->GetSSS(OFF_END_GIRDER));
	if (grid.GetTextMatrix(p + 1, nEnd).IsEmpty())
		grid.SetTextMatrix(p + 1, nEnd, stress[1]);
	for (int c = nEnd + 1; c < grid.GetColumnCount(); ++c)
	{
		grid.SetTextMatrix(p, c, "");
		grid.SetTextMatrix(p + 1, c, "");
	}
}
