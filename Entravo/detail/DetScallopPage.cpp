/*
 * Shows the scallop sizes of a bridge in three grids and draws three sketches in the preview.
 * SetDataInit fills the grids, and an accepted cell edit sends all three back through SetDataSave
 * before the preview is redrawn. Stiffener sizes are shown from the centre record but stored in
 * each girder that has a record, while joint and bracing sizes belong to the bridge. A click on a
 * bracing column picks the thickness class for the first sketch; the other two sketches use fixed
 * sizes.
 */
#include "Entravo/detail/DetScallopPage.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/bridge/HBracingRibTable.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDBDraw/crossmember/DrawHBracing.h"
#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>

#include <cstdlib>

namespace ScallopPageText
{
// In these lists heading c stands over stored index c - 1, so reordering one would put values
// under the wrong thickness range.
const char* const kVStiffCols[] = {"구분", "t ≤ 16", "t ＞ 16"};
const char* const kFieldWeldCols[] = {"구분", "복부판t < 기준t", "복부판t ≥ 기준t"};
const char* const kHBracingCols[] = {"구분", "t ≤ 12", "12 ＜ t ≤ 22", "22 ＜ t ≤ 32"};
}
using namespace ScallopPageText;
using namespace detail_fields;

BEGIN_MESSAGE_MAP(CDetScallopPage, CDetEtcPage)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDetScallopPage::IDC_GRID_VSTIFF, &CDetScallopPage::OnCellChangedData)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDetScallopPage::IDC_GRID_FIELDWELD, &CDetScallopPage::OnCellChangedData)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDetScallopPage::IDC_GRID_HBRACING, &CDetScallopPage::OnCellChangedData)
ON_NOTIFY(GVN_CELL_CLICK, CDetScallopPage::IDC_GRID_HBRACING, &CDetScallopPage::OnHBracingCellClick)
END_MESSAGE_MAP()

CDetScallopPage::CDetScallopPage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEtcPage(IDD, pStd, pDialog)
{
	// The group boxes 13364 to 13366 have no named constants. OnPreInitDialog anchors them by the
	// same numbers, so both places must change together.
	RegisterPage(IDD, 509, 214,
	             {{13366, "GROUPBOX", "수직보강재", 3, 3, 502, 65, 0},
	              {IDC_GRID_VSTIFF, "MFCGridCtrl", "", 7, 13, 494, 49, WS_TABSTOP},
	              {13365, "GROUPBOX", "현장용접부", 3, 73, 502, 65, 0},
	              {IDC_GRID_FIELDWELD, "MFCGridCtrl", "", 7, 84, 494, 49, WS_TABSTOP},
	              {13364, "GROUPBOX", "횡브레이싱부", 3, 144, 502, 65, 0},
	              {IDC_GRID_HBRACING, "MFCGridCtrl", "", 7, 153, 494, 49, WS_TABSTOP},
	              {IDC_CHECK_COMPRESS, "AUTOCHECKBOX", "지점부 보강재부분의 스켈럽을 압축측 형태로 적용", 327, 139,
	               171, 10, 0}});
}

void CDetScallopPage::DoDataExchange(CDataExchange* pDX)
{
	CDetEtcPage::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID_VSTIFF, m_GridVStiff);
	DDX_GridControl(pDX, IDC_GRID_FIELDWELD, m_GridFieldWeld);
	DDX_GridControl(pDX, IDC_GRID_HBRACING, m_GridHBracing);
}

void CDetScallopPage::OnPreInitDialog()
{
	SetResize(13366, SZ_TOP_LEFT, SZ_TOP_RIGHT);
	SetResize(IDC_GRID_VSTIFF, SZ_TOP_LEFT, SZ_TOP_RIGHT);
	SetResize(13365, SZ_TOP_LEFT, SZ_TOP_RIGHT);
	SetResize(IDC_GRID_FIELDWELD, SZ_TOP_LEFT, SZ_TOP_RIGHT);
	SetResize(13364, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_GRID_HBRACING, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	// The checkbox stays hidden and SetDataSave does not read it. On this page the flag
	// ScallopCompressAtJijum is written by SetDataDefault alone, as 0.
	if (CWnd* p = GetDlgItem(IDC_CHECK_COMPRESS))
		p->ShowWindow(SW_HIDE);
	SetGridTitle();
}

void CDetScallopPage::SetGridTitle()
{
	struct GridRows
	{
		CGridCtrl* grid;
		const char* const* cols;
		int nCols;
		const char* rows[2];
	};
	const GridRows grids[] = {{&m_GridVStiff, kVStiffCols, 3, {"R", "C"}},
	                          {&m_GridFieldWeld, kFieldWeldCols, 3, {"R", "기준t"}},
	                          {&m_GridHBracing, kHBracingCols, 4, {"A", "R2"}}};
	for (const GridRows& g : grids)
	{
		CGridCtrl& grid = *g.grid;
		// Undoes the merge SetDataInit makes in the field-weld grid, before the cells are set up
		// and filled anew.
		grid.SetMergeCol(2, 1, 2, FALSE);
		SetupGrid(grid, 3, g.nCols);
		grid.SetColumnWidth(0, 50);
		for (int c = 0; c < g.nCols; ++c)
		{
			if (c > 0)
				grid.SetColumnWidth(c, 120);
			grid.SetTextMatrix(0, c, g.cols[c]);
		}
		grid.SetTextMatrix(1, 0, g.rows[0]);
		grid.SetTextMatrix(2, 0, g.rows[1]);
	}
	// SetDataInit runs this method too, so a reload, even the one after a refused edit, puts the
	// bracing grid's focus back on its first value.
	m_GridHBracing.SetFocusCell(1, 1);
}

void CDetScallopPage::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateSangSeDo* pRec = CenterRecord();
	if (pBridge == nullptr || pRec == nullptr)
		return;
	SetGridTitle();
	for (int i = 0; i < 2; ++i)
	{
		m_GridVStiff.SetTextMatrix(1, 1 + i, Num("%g", ScallopVStiffR(*pRec, i)));
		m_GridVStiff.SetTextMatrix(2, 1 + i, Num("%g", ScallopVStiffC(*pRec, i)));
		m_GridFieldWeld.SetTextMatrix(1, 1 + i, Num("%g", ScallopFieldWeldR(*pBridge, i)));
	}
	// One threshold thickness serves both columns: it is written to both cells, which are then
	// merged. SetDataSave reads it back from column 1.
	m_GridFieldWeld.SetTextMatrix(2, 1, Num("%g", ScallopFieldWeldBaseT(*pBridge)));
	m_GridFieldWeld.SetTextMatrix(2, 2, Num("%g", ScallopFieldWeldBaseT(*pBridge)));
	m_GridFieldWeld.SetMergeCol(2, 1, 2);
	for (long k = 0; k < 3; ++k)
	{
		m_GridHBracing.SetTextMatrix(1, 1 + k, Num("%g", hbracing_rib::m_dScallopHBracingA(*pBridge, k)));
		m_GridHBracing.SetTextMatrix(2, 1 + k, Num("%g", hbracing_rib::m_dScallopHBracingR2(*pBridge, k)));
	}
	for (CGridCtrl* g : {&m_GridVStiff, &m_GridFieldWeld, &m_GridHBracing})
		if (g->GetSafeHwnd() != nullptr)
			g->Invalidate();
}

// Writes all three grids, not just the edited one, so they must have been filled by SetDataInit
// first: atof turns an empty cell into 0. A girder whose stiffener sizes differed from the centre
// record takes over the ones shown.
void CDetScallopPage::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	auto cell = [](CGridCtrl& g, int r, int c) { return std::atof(g.GetTextMatrix(r, c)); };
	for (long k = 0; k < 3; ++k)
	{
		hbracing_rib::m_dScallopHBracingA(*pBridge, k) = cell(m_GridHBracing, 1, 1 + k);
		hbracing_rib::m_dScallopHBracingR2(*pBridge, k) = cell(m_GridHBracing, 2, 1 + k);
	}
	for (CPlateGirderApp* pGir : GirdersWithRecord())
	{
		CPlateSangSeDo* pRec = pGir->GetSangse();
		for (int i = 0; i < 2; ++i)
		{
			ScallopVStiffR(*pRec, i) = cell(m_GridVStiff, 1, 1 + i);
			ScallopVStiffC(*pRec, i) = cell(m_GridVStiff, 2, 1 + i);
		}
	}
	ScallopFieldWeldR(*pBridge, 0) = cell(m_GridFieldWeld, 1, 1);
	ScallopFieldWeldR(*pBridge, 1) = cell(m_GridFieldWeld, 1, 2);
	ScallopFieldWeldBaseT(*pBridge) = cell(m_GridFieldWeld, 2, 1);
}

void CDetScallopPage::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	// Index k is the thickness class: a 14 mm plate falls in class 1 and gets 80, 55, 35 and 20.
	// kB and kR have no row in the grid, so SetDataSave leaves them as they were set here.
	const double kA[3] = {70, 80, 90}, kB[3] = {50, 55, 65}, kR[3] = {35, 35, 35}, kR2[3] = {20, 20, 25};
	for (long k = 0; k < 3; ++k)
	{
		hbracing_rib::m_dScallopHBracingA(*pBridge, k) = kA[k];
		hbracing_rib::m_dScallopHBracingB(*pBridge, k) = kB[k];
		hbracing_rib::m_dScallopHBracingR(*pBridge, k) = kR[k];
		hbracing_rib::m_dScallopHBracingR2(*pBridge, k) = kR2[k];
	}
	ScallopCompressAtJijum(*pBridge) = 0;
	ScallopFieldWeldR(*pBridge, 0) = 40.0;
	ScallopFieldWeldR(*pBridge, 1) = 50.0;
	ScallopFieldWeldBaseT(*pBridge) = 25.0;
	for (CPlateGirderApp* pGir : GirdersWithRecord())
	{
		CPlateSangSeDo* pRec = pGir->GetSangse();
		ScallopVStiffR(*pRec, 0) = 35.0;
		ScallopVStiffR(*pRec, 1) = 40.0;
		ScallopVStiffC(*pRec, 0) = 10.0;
		ScallopVStiffC(*pRec, 1) = 15.0;
	}
	for (CGridCtrl* g : {&m_GridVStiff, &m_GridFieldWeld, &m_GridHBracing})
		if (g->GetSafeHwnd() != nullptr)
			g->Invalidate();
}

void CDetScallopPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	if (result != nullptr)
		*result = 0;
	// A radius, cut or thickness at or below 0 is refused: the cell shows
	// the stored value again.
	for (CGridCtrl* g : {&m_GridVStiff, &m_GridFieldWeld, &m_GridHBracing})
	{
		// Each grid has a focus cell of its own, so the grids that did not send the notification
		// are passed over. With a null notification all three are checked. Row 0 and column 0 hold
		// headings and are not read.
		const CCellID cell = g->GetFocusCell();
		if (pNotifyStruct != nullptr && pNotifyStruct->idFrom != (UINT_PTR)g->GetDlgCtrlID())
			continue;
		double d = 0.0;
		if (cell.row >= 1 && cell.col >= 1 && !ReadDimension(*g, cell.row, cell.col, d))
		{
			SetDataInit();
			return;
		}
	}
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

void CDetScallopPage::OnHBracingCellClick(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	if (pNotifyStruct == nullptr)
		return;
	const auto* pNm = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	// Columns 1 to 3 become classes 0 to 2; column 2 gives class 1 and a preview thickness of 14
	// mm. GetPreviewThick indexes its table of three without a test, so the range must hold here.
	if (pNm->iColumn < 1 || pNm->iColumn > 3)
		return;
	m_nCurThickClass = pNm->iColumn - 1;
	DrawInputDavaroView(TRUE);
}

// Each sketch is drawn about its own origin, moved to its place and then handed to the view, so
// Move has to come before the output.
void CDetScallopPage::DrawPreview(CDavaro& view, CDavaro& D)
{
	D.SetScaleDim(7.5);
	CVelmoDrawHBracing drawHBracing(DataManage());
	drawHBracing.DrawInputHBracingScallop(&D, GetPreviewThick());
	D.Move(800, 200);
	view << D;

	DrawFieldWeldSketch(&D);
	D.Move(400, 500);
	view << D;

	DrawVStiffSketch(&D);
	D.Move(-300, 0);
	view << D;
}

void CDetScallopPage::DrawFieldWeldSketch(CDavaro* pDom)
{
	pDom->SetScaleDim(10);
	SetEnv(pDom, 22);
	const double dThick = 24.0, dWidth = 400.0, dR = 50.0;
	// The plate with its butt joint at x = 0, its top at y = 0.
	pDom->Rectangle(-dWidth / 2, -dThick, dWidth / 2, 0.0);
	pDom->LineTo(0.0, 0.0, 0.0, -dThick);
	// The scallop under the plate, centred on the joint.
	pDom->Arc(0.0, -dThick, dR, 180.0, 180.0);
	pDom->LineTo(0.0, -dThick - dR, 0.0, -500.0);
	CDararIzidurApp* pBridge = Bridge();
	// Without a bridge or a girder pBx stays null, and the weld mark is requested with that null.
	CPlateGirderApp* pGir = pBridge != nullptr && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxOnJijum(0) : nullptr;
	CVelmoSymbolDom sym(pDom, DataManage());
	sym.DrawWeldMark(CDPoint(0.0, 0.0), 0, 0, pBx, -1, 12, 0, 0, 1, 0, 0, "", -1, 0, 1, 1, 2);
	*pDom << sym;
	SetEnv(pDom, 40);
	// 0.7 is close to the cosine of 45 degrees, so the arrow's point (-35, -59) lies about 49.5
	// from the arc's centre, practically on the scallop.
	pDom->GiSiArrow(-dR * 0.7, -dThick - dR * 0.7, pDom->Always(8), pDom->Always(15), 5, "R40~R50");
}

void CDetScallopPage::DrawVStiffSketch(CDavaro* pDom)
{
	pDom->SetScaleDim(10);
	SetEnv(pDom, 22);
	const double tw = 12.0, h = 700.0, bf = 400.0, tf = 12.0, cut = 30.0, ws = 150.0;
	// Flange at the bottom, web standing on it.
	pDom->Rectangle(-bf / 2, 0.0, bf / 2, tf);
	pDom->Rectangle(-tw / 2, tf, tw / 2, tf + h);
	for (int side : {-1, 1})
	{
		// side mirrors the stiffener about the web. On the right x0 is 6 and x1 is 156, and the
		// corner is cut from (6, 42) to (36, 12).
		const double x0 = side * tw / 2, x1 = side * (tw / 2 + ws);
		pDom->LineTo(x0, tf + cut, x0 + side * cut, tf);
		pDom->LineTo(x0 + side * cut, tf, x1, tf);
		pDom->LineTo(x1, tf, x1, tf + h);
	}
	// The sketch is broken off across the top of the web and stiffeners.
	SetEnv(pDom, 37);
	pDom->LineTo(-(tw / 2 + ws) - 20, tf + h, tw / 2 + ws + 20, tf + h);
	SetEnv(pDom, 40);
	// The stiffener's label leads off the left stiffener up and out to the
	// left, so its circle stands clear of the plates.
	pDom->CircleArrow(-(tw / 2 + ws * 0.75), tf + h * 0.5, pDom->Always(10), pDom->Always(5), 3, "보강재 (t = 두께)");
	// Points at the middle of the right-hand cut, (21, 27).
	pDom->GiSiArrow(tw / 2 + cut / 2, tf + cut / 2, pDom->Always(10), pDom->Always(12), 3, "  C  ");
}
