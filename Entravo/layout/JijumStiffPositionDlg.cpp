/*
 * Edits the stiffeners at the supports through one grid, where support j has row j + 1, and
 * carries them between that grid and the bridge. SetDataInit fills the grid from the bridge's
 * stored counts and distances and from the stiffeners of girders 0 and 1. SetDataSave goes the
 * other way and then runs SetDataBx, which sets up each girder's Bx and stiffeners again, and
 * SaveStiffSizes, which gives those stiffeners their plate sizes. A typed value must pass
 * IsCellAcceptable before it is stored, so a refusal only has to reload the grid.
 */
#include "Entravo/layout/JijumStiffPositionDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "Entravo/layout/SupportOffset.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace JijumStiffParts
{
// A new stiffener plate: width and thickness (mm).
const char* const kJijumStiffPositionNewWidth = "200";
const char* const kJijumStiffPositionNewThick = "20";
// Interior supports get three stiffeners this far apart (mm).
constexpr double kInteriorSpacing = 200.0;
constexpr UINT kJijumStiffPositionEditableState = 0x20;
// Why a typed or copied value is not taken.
const char* const kJijumStiffRefusal = "지점보강재의 폭(W)과 두께(T)는 '0' 보다 커야 하고, 지점보강재 위치는 거더의 "
                                       "시점과 종점 사이에 있어야 합니다.\n다시 확인해 주십시오.";
}
using namespace JijumStiffParts;

BEGIN_MESSAGE_MAP(CJijumStiffPositionDlg, CGeneralBaseDlg)
ON_BN_CLICKED(IDC_BUTTON_SAMEALL, &CJijumStiffPositionDlg::ApplySameToAllSupports)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CJijumStiffPositionDlg::OnCellChangedData)
END_MESSAGE_MAP()

CJijumStiffPositionDlg::CJijumStiffPositionDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// Registered in the constructor because the template must be known under IDD before a window
	// is created from that ID.
	AfxRegisterStepTemplate(IDD, "지점보강재 위치", 500, 150,
	                        {
	                            {IDC_GRID, "MFCGridCtrl", "", 7, 7, 486, 118, WS_TABSTOP},
	                            {IDC_BUTTON_SAMEALL, "PUSHBUTTON", "모든지점 동일적용", 7, 130, 80, 14, WS_TABSTOP},
	                        });
}

void CJijumStiffPositionDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CJijumStiffPositionDlg::OnInitDialog()
{
	// The base class goes first: the usual MFC start-up runs the data exchange, and with it
	// DoDataExchange, which ties m_Grid to its control.
	CGeneralBaseDlg::OnInitDialog();
	SetResize(IDC_BUTTON_SAMEALL, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	return TRUE;
}

BOOL CJijumStiffPositionDlg::IsOuterGirder(long nG) const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return TRUE;
	const long n = pBridge->GetQtyGirder();
	// With five girders, -1 (the centre line), 0 and 4 are outer and 1 to 3 are inner. With one or
	// two girders there is no inner one, which matches the grid leaving out the inner columns.
	return n <= 2 || nG < 0 || nG == 0 || nG >= n - 1;
}

// Callers pass both outcomes, not just the locked one, so that a cell locked under a small count
// opens again when the count grows.
void CJijumStiffPositionDlg::SetCellEditable(int nRow, int nCol, BOOL bEditable)
{
	m_Grid.SetItemState(nRow, nCol, bEditable ? kJijumStiffPositionEditableState : GVIS_READONLY);
}

// Needs a bridge, which both callers check first. Their loops over the size columns run to the
// grid's column count, so the titles must be set before any cell is filled.
void CJijumStiffPositionDlg::SetGridTitle()
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	// Two size columns end the grid at 10 columns, four at 12. The title index c - kColOuterW
	// therefore stops at 1 or at 3.
	const int nCols = pBridge->GetQtyGirder() > 2 ? 12 : 10;
	CGridCtrl& g = m_Grid;
	support_offset::TitleSupportGrid(g, *pBridge, pBridge->m_nQtyJigan, nCols, kColFirstDist, kMaxStiff, "J %d");
	g.SetColumnWidth(0, 80);
	g.SetTextMatrix(0, kColCount, "열수");
	const char* const kSizeTitle[4] = {"Wo (외측거더)", "To (외측거더)", "Wi (내측거더)", "Ti (내측거더)"};
	for (int c = kColOuterW; c < nCols; ++c)
	{
		g.SetColumnWidth(c, 100);
		g.SetTextMatrix(0, c, kSizeTitle[c - kColOuterW]);
	}
}

void CJijumStiffPositionDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	const long nSpans = pBridge->m_nQtyJigan;
	// Without a window the grid still holds the cells (the control keeps them).
	SetGridTitle();
	for (long j = 0; j <= nSpans; ++j)
	{
		// The two abutments get one stiffener on the support line itself, the supports between
		// them three.
		const BOOL bEnd = j == 0 || j == nSpans;
		pBridge->SetQtyJijumStiff(j, bEnd ? 1 : 3);
		const int r = (int)j + 1;
		m_Grid.SetTextMatrix(r, kColCount, StepNumber("%.lf", bEnd ? 1 : 3));
		// For k = 0, 1, 2 the factor k - 1 gives -200, 0 and 200, already in the ascending order
		// that SetDataSave stores.
		for (int k = 0; k < 3; ++k)
			m_Grid.SetTextMatrix(r, kColFirstDist + k, bEnd ? "0" : StepNumber("%.lf", (k - 1) * kInteriorSpacing));
		for (int k = 3; k < kMaxStiff; ++k)
			m_Grid.SetTextMatrix(r, kColFirstDist + k, "0");
		for (int c = kColOuterW; c < m_Grid.GetColumnCount(); c += 2)
		{
			m_Grid.SetTextMatrix(r, c, kJijumStiffPositionNewWidth);
			m_Grid.SetTextMatrix(r, c + 1, kJijumStiffPositionNewThick);
		}
	}
	// The defaults reach the distances, Bx and stiffeners by being read back from the grid, the
	// same way as typed values.
	SetDataSave();
}

void CJijumStiffPositionDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	SetGridTitle();
	// Girder 0 speaks for all outer girders and girder 1 for all inner ones, since SaveStiffSizes
	// writes one size to each group. With two girders the inner columns do not exist and pInner
	// goes unused.
	CPlateGirderApp* pG0 = pBridge->GetGirder(0);
	CPlateGirderApp* pG1 = pBridge->GetQtyGirder() > 1 ? pBridge->GetGirder(1) : nullptr;
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		const int r = (int)j + 1;
		const long c = pBridge->GetQtyJijumStiff(j);
		m_Grid.SetTextMatrix(r, kColCount, StepNumber("%g", (double)c));
		for (int k = 0; k < kMaxStiff; ++k)
		{
			m_Grid.SetTextMatrix(r, kColFirstDist + k, StepNumber("%.lf", pBridge->m_dJijumRowA[j][k]));
			// Only the first c distances can be typed in; the slots after them are locked.
			SetCellEditable(r, kColFirstDist + k, k < c);
		}
		CVStiff* pOuter = pG0 ? pG0->GetJijumVStiffByJijum(j, 0) : nullptr;
		// Girder 1 without a stiffener at the support shows its columns as
		// girder 0 does without one: "0", read only.
		CVStiff* pInner = pG1 ? pG1->GetJijumVStiffByJijum(j, 0) : nullptr;
		for (int col = kColOuterW; col < m_Grid.GetColumnCount(); col += 2)
		{
			CVStiff* p = col == kColOuterW ? pOuter : (pOuter ? pInner : nullptr);
			m_Grid.SetTextMatrix(r, col, p ? StepNumber("%.lf", p->m_dWidth[0]) : CString("0"));
			m_Grid.SetTextMatrix(r, col + 1, p ? StepNumber("%.lf", p->m_dThick[0]) : CString("0"));
			SetCellEditable(r, col, p != nullptr);
			SetCellEditable(r, col + 1, p != nullptr);
		}
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CJijumStiffPositionDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	// The grid must have a title row and one row per support: 3 spans have 4 supports, so 5 rows.
	// A grid not yet set up for this bridge is not saved, which keeps its empty cells from wiping
	// the stored values.
	if (pBridge == nullptr || m_Grid.GetRowCount() != pBridge->m_nQtyJigan + 2)
		return;
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		const int r = (int)j + 1;
		// A count outside the range is pulled to its limit: -1 becomes 0 and 9 becomes 6, so k
		// stays within the six distance columns.
		const long c = std::clamp((long)m_Grid.GetTextMatrixInt(r, kColCount), 0L, kMaxStiff);
		pBridge->SetQtyJijumStiff(j, c);
		std::vector<double> dist;
		for (long k = 0; k < c; ++k)
			dist.push_back(m_Grid.GetTextMatrixDouble(r, kColFirstDist + (int)k));
		// Typed 300, -200, 0 with a count of 3 are stored as -200, 0, 300, 0, 0, 0. The grid keeps
		// the typed order until SetDataInit fills it again.
		std::sort(dist.begin(), dist.end());
		for (long k = 0; k < kMaxStiff; ++k)
			pBridge->m_dJijumRowA[j][k] = k < c ? dist[(size_t)k] : 0.0;
	}
	m_pStd->SetModifiedFlag();
	SetDataBx();
}

// Works from the grid, not from the distances SetDataSave has just stored, and so repeats the
// check of the row count. For each girder the order is fixed: first the Bx, then as many
// stiffeners as there are Bx, then the link positions. The sizes follow once all girders have
// their stiffeners.
void CJijumStiffPositionDlg::SetDataBx()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetRowCount() != pBridge->m_nQtyJigan + 2)
		return;
	for (long nG = -1; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		if (pGir == nullptr)
			continue;
		CDWordArray keep;
		support_offset::PressOffsetBx(*pGir, pBridge->m_nQtyJigan, BX_JIJUMSTIFF, [&](long j) {
			const long c = std::clamp((long)m_Grid.GetTextMatrixInt((int)j + 1, kColCount), 0L, kMaxStiff);
			std::vector<double> offsets;
			for (long k = 0; k < c; ++k)
				offsets.push_back(m_Grid.GetTextMatrixDouble((int)j + 1, kColFirstDist + (int)k));
			return offsets;
		}, keep);
		CPlateBxFinder finder(pGir);
		// The count is taken from the girder after the press. Three spans with the default counts
		// give 1 + 3 + 3 + 1 = 8 distances; a girder with no such Bx passes 0.
		pGir->MakeJiJumStiff(finder.GetBxFirst(BX_JIJUMSTIFF) ? finder.GetCountBx() : 0);
		pGir->SetLKPOS(LK_JIJUM_STIFF);
	}
	SaveStiffSizes();
}

// Runs after SetDataBx has made the stiffeners, because it reaches each one through its Bx; a Bx
// without a stiffener is passed over.
void CJijumStiffPositionDlg::SaveStiffSizes()
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	// In a grid of 12 columns this is 10, the inner width. In one of 10 columns it is 8, the same
	// as kColOuterW, so both choices below read columns that exist.
	const int nLast = m_Grid.GetColumnCount() - 2;
	for (long nG = -1; nG < pBridge->GetQtyGirder(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		if (pGir == nullptr)
			continue;
		const int col = IsOuterGirder(nG) ? kColOuterW : nLast;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUMSTIFF); pBx != nullptr; pBx = finder.GetBxNext())
		{
			CVStiff* pVStiff = pBx->GetJijumStiff();
			if (pVStiff == nullptr)
				continue;
			// The Bx tells which support it belongs to, and support j is row j + 1. Stiffeners at
			// the same support thus share one size.
			const int r = (int)pGir->GetNumberJijumByBx(pBx) + 1;
			pVStiff->SetSection(pBx->GetSection());
			// The grid has a single width and thickness, so every face gets the same pair.
			for (int side = 0; side < CVStiff::kFaces; ++side)
			{
				pVStiff->m_dWidth[side] = m_Grid.GetTextMatrixDouble(r, col);
				pVStiff->m_dThick[side] = m_Grid.GetTextMatrixDouble(r, col + 1);
			}
			for (double& d : pVStiff->m_dGap)
				d = 0.0;
		}
	}
}

// Judges one cell as it now stands in the grid. Title cells, the count and distances beyond the
// count pass; a count out of range is not refused here but clamped by the caller.
BOOL CJijumStiffPositionDlg::IsCellAcceptable(int nRow, int nCol) const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || nRow < 1 || nRow >= m_Grid.GetRowCount())
		return TRUE;
	const long nCount = std::clamp((long)m_Grid.GetTextMatrixInt(nRow, kColCount), 0L, kMaxStiff);
	// With a count of 0 the sizes may be 0, as the grid itself shows them for a support without
	// stiffeners.
	const double v = m_Grid.GetTextMatrixDouble(nRow, nCol);
	// A support stiffener is a plate with a width and a thickness.
	if (nCol >= kColOuterW)
		return nCount == 0 || v > 0.0;
	// It stands on every girder between the girder's ends.
	if (nCol >= kColFirstDist && nCol < kColFirstDist + nCount)
		return support_offset::OnEveryGirder(*pBridge, nRow - 1, v) ? TRUE : FALSE;
	return TRUE;
}

// Checks the edit, brings the rest of the row into line when the count changed, then saves and
// redraws.
void CJijumStiffPositionDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	if (!IsCellAcceptable(cell.row, cell.col))
	{
		MessageBox(kJijumStiffRefusal, "지점보강재 위치", MB_OK | MB_ICONWARNING);
		// Nothing has been saved yet, so the bridge still holds the values from before the edit
		// and the reload drops the typed one.
		SetDataInit();
		return;
	}
	if (cell.col == kColCount && cell.row >= 1 && cell.row < m_Grid.GetRowCount())
	{
		const int r = cell.row;
		const long q = std::clamp((long)m_Grid.GetTextMatrixInt(r, kColCount), 0L, kMaxStiff);
		m_Grid.SetTextMatrix(r, kColCount, StepNumber("%.lf", (double)q));
		// The bridge still holds the count from before this edit because SetDataSave runs further
		// down. Going from 0 to 2 therefore fills in the sizes 200 and 20, while going from 2 to 4
		// keeps the sizes in the row and leaves the new distances at 0.
		const long p = pBridge->GetQtyJijumStiff(r - 1);
		for (int k = 0; k < kMaxStiff; ++k)
		{
			SetCellEditable(r, kColFirstDist + k, k < q);
			if (k >= q)
				m_Grid.SetTextMatrix(r, kColFirstDist + k, "0");
		}
		for (int c = kColOuterW; c < m_Grid.GetColumnCount(); ++c)
		{
			SetCellEditable(r, c, q > 0);
			if (q == 0)
				m_Grid.SetTextMatrix(r, c, "0");
			else if (p == 0)
				m_Grid.SetTextMatrix(r, c, (c - kColOuterW) % 2 == 0 ? kJijumStiffPositionNewWidth : kJijumStiffPositionNewThick);
		}
	}
	m_Grid.SetRedraw(TRUE, TRUE);
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

// Gives the station of a distance cell on girder nG, or that of the support itself for a column
// before the distances. The bridge and the girder must exist.
double CJijumStiffPositionDlg::GetStiffStation(long nRow, long nCol, long nG) const
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (nCol < kColFirstDist)
		return pGir->GetStationOnJijum(nRow - 1);
	CPlateBasicIndex* pBxJ = pGir->GetBxOnJijum(nRow - 1);
	CPlateBasicIndex* pBx0 = pGir->GetBxOnJijum(0);
	// The distance is converted without naming the support, then moved by how far this support
	// lies from the first. If 200 converts to station 700, with the first support at 500 and this
	// one at 40500, the result is 700 + 40000 = 40700. Without either Bx the shift is 0.
	const double dShift = pBxJ && pBx0 ? pBxJ->GetStation() - pBx0->GetStation() : 0.0;
	return pBridge->GetStationByLengthInGrid(TRUE, nG, m_Grid.GetTextMatrixDouble((int)nRow, (int)nCol), 0, 0) + dShift;
}

void CJijumStiffPositionDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || nRow < 1)
		return;
	pDom->ClearEtt(FALSE, FALSE);
	CVelmoDrawPyung draw(m_pStd->GetDataManage());
	pDom->FixEtt(TRUE);
	// A distance of 0 lies on the support line and gives no interval to mark. The size columns
	// mark nothing either.
	if (nCol >= kColCount && nCol < kColOuterW && m_Grid.GetTextMatrixDouble((int)nRow, (int)nCol) != 0.0)
		for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
			draw.SetCursorPosition(nG, GetStiffStation(nRow, 0, nG), GetStiffStation(nRow, nCol, nG), pDom, TRUE, 40.0,
			                       -1, 0);
	pDom->FixEtt(FALSE);
}

// Copies the focus row to every support, turned round where the bridge ends on the other side. All
// distances are checked before the first cell is written.
void CJijumStiffPositionDlg::ApplySameToAllSupports()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	const int b = m_Grid.GetFocusCell().row;
	if (pBridge == nullptr || b < 1 || b >= m_Grid.GetRowCount())
		return;
	CString sAsk;
	sAsk.Format("  %s번 기준으로 동일적용을 합니다. \n    계속하시겠습니까?", (LPCTSTR)m_Grid.GetTextMatrix(b, 0));
	if (MessageBox(sAsk, "모든지점 동일적용", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
		return;
	const long c = std::clamp((long)m_Grid.GetTextMatrixInt(b, kColCount), 0L, kMaxStiff);
	std::vector<double> L;
	for (long k = 0; k < c; ++k)
		L.push_back(m_Grid.GetTextMatrixDouble(b, kColFirstDist + (int)k));
	std::sort(L.begin(), L.end());
	// L now has a fixed layout: six distances, padded with 0, then four sizes. Grid column k is
	// thus L[k - 2], from column 2 at L[0] to column 11 at L[9].
	L.resize(kMaxStiff, 0.0);
	for (int col = kColOuterW; col < kColOuterW + 4; ++col)
		L.push_back(col < m_Grid.GetColumnCount() ? m_Grid.GetTextMatrixDouble(b, col) : 0.0);
	const int nFirst = 1, nLast = m_Grid.GetRowCount() - 1;
	// The end support looks the other way: its distances are mirrored.
	auto isMirrored = [&](int r) {
		// From the first support only the last is mirrored, and from the last only the first. From
		// a pier, the last is mirrored and the first is copied as it stands.
		return (b == nFirst && r == nLast) || (b == nLast && r == nFirst) || (b != nFirst && b != nLast && r == nLast);
	};
	// A distance a pier takes may lie beyond the girder's end at an
	// abutment: such a copy is refused as a typed one is, and every support
	// keeps its stiffeners.
	for (int r = nFirst; r <= nLast; ++r)
		for (long k = 0; k < c; ++k)
			if (!support_offset::OnEveryGirder(*pBridge, r - 1, isMirrored(r) ? -L[(size_t)k] : L[(size_t)k]))
			{
				MessageBox(kJijumStiffRefusal, "지점보강재 위치", MB_OK | MB_ICONWARNING);
				// No cell has been changed up to here, so there is nothing to undo.
				return;
			}
	for (int r = nFirst; r <= nLast; ++r)
	{
		const BOOL bMirror = isMirrored(r);
		m_Grid.SetTextMatrix(r, kColCount, StepNumber("%g", (double)c));
		for (int k = kColFirstDist; k < m_Grid.GetColumnCount(); ++k)
		{
			// Mirroring flips the sign and the order together, so the row stays ascending: 100,
			// 300 with c = 2 goes to column 3 as -100 and to column 2 as -300. Unused distances
			// and the sizes take the plain branch.
			if (bMirror && k < c + kColFirstDist)
				m_Grid.SetTextMatrix(r, (int)c + 3 - k, StepNumber("%g", -L[(size_t)k - 2]));
			else
				m_Grid.SetTextMatrix(r, k, StepNumber("%g", L[(size_t)k - 2]));
		}
	}
	m_Grid.SetRedraw(TRUE, TRUE);
	SetDataSave();
	// Copying text does not change which cells are locked; the reload sets that for the new
	// counts.
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

// A single edit passes FALSE and a copy to all supports TRUE, so only the latter asks for the
// whole plan to be zoomed.
void CJijumStiffPositionDlg::DrawInputDavaroView(BOOL bZoomAll) { DrawPlanView(bZoomAll, 4); }
