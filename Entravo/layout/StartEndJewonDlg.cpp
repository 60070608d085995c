/*
 * Edits the dimensions of a girder's two ends along with the taper, manhole, reinforcing plate and
 * corner choices, and draws the selected end. The bridge holds the lasting values; the grid and
 * controls are a working copy that SetDataInit fills and SetDataSave writes back for the one end
 * in m_nSide. Edit handlers save before they redraw, because the drawing is made from the
 * document's data and not from the grid. Handlers that change the bridge directly reload the grid
 * afterwards, so a later save does not put old cells back. With both ends kept equal, the start
 * row is the source and the end row is read-only.
 */
#include "Entravo/layout/StartEndJewonDlg.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoDBDraw/section/DrawJong.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Gdi.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace StartEndJewonParts
{
// Position d here is also the bridge's dimension index; the grid shows it in column d + 1, after
// the row label.
const char* const kDimTitle[CStartEndJewonDlg::kDims] = {"A", "B", "C", "D", "E", "G", "R"};
// The girder's sloped end rises 1 in 5: B = 5 C.
constexpr double kSlopeRatio = 5.0;
// B / 5 and C closer than this (mm) match.
constexpr double kSlopeTolerance = 0.001;
// A new manhole: D, E, G and R (mm), columns 4 to 7.
constexpr double kManholeDims[4] = {300.0, 800.0, 150.0, 50.0};
// Grid columns, one more than the bridge's indices: B is dimension 1 and C is dimension 2.
constexpr int kColB = 2;
constexpr int kColC = 3;
// A dimension index, not a column: D is dimension 3 and stands in column 4. kManholeDims is read
// at d - 3, so R (d = 6) takes 50.
constexpr int kFirstManholeDim = 3;
constexpr UINT kStartEndJewonEditableState = 0x20;
}
using namespace StartEndJewonParts;

// Both buttons of a radio pair share one handler, which learns the choice through the data
// exchange.
BEGIN_MESSAGE_MAP(CStartEndJewonDlg, CGeneralBaseDlg)
ON_BN_CLICKED(IDC_CHECK_MANHOLE, &CStartEndJewonDlg::OnCheckManhole)
ON_BN_CLICKED(IDC_CHECK_REINFORCE, &CStartEndJewonDlg::OnCheckReinforce)
ON_BN_CLICKED(IDC_RADIO_TAPER_SQUARE, &CStartEndJewonDlg::OnRadioTaper)
ON_BN_CLICKED(IDC_RADIO_TAPER_ANGLE, &CStartEndJewonDlg::OnRadioTaper)
ON_BN_CLICKED(IDC_RADIO_SQUARE, &CStartEndJewonDlg::OnRadioCorner)
ON_BN_CLICKED(IDC_RADIO_ROUND, &CStartEndJewonDlg::OnRadioCorner)
ON_BN_CLICKED(IDC_CHECK_SAMESTTEND, &CStartEndJewonDlg::OnCheckSameSttEnd)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CStartEndJewonDlg::OnRowChanged)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CStartEndJewonDlg::OnCellChangedData)
END_MESSAGE_MAP()

CStartEndJewonDlg::CStartEndJewonDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// WS_GROUP on the first button of each radio pair marks where DDX_Radio starts counting, so
	// the order of the entries fixes the stored values. The two pictures share one rectangle and
	// ShowTaperBitmap shows one at a time.
	AfxRegisterStepTemplate(
	    IDD, "시종점부 제원", 470, 130,
	    {
	        {IDC_GRID, "MFCGridCtrl", "", 7, 7, 300, 45, WS_TABSTOP},
	        {IDC_GROUP_TAPER, "GROUPBOX", "테이퍼 처리", 315, 5, 148, 118, 0},
	        {IDC_RADIO_TAPER_SQUARE, "AUTORADIOBUTTON", "90도 처리", 322, 17, 60, 10, WS_GROUP | WS_TABSTOP},
	        {IDC_RADIO_TAPER_ANGLE, "AUTORADIOBUTTON", "시종점 동일각도", 385, 17, 75, 10, 0},
	        {IDC_BITMAP_SQUARE, "STATIC", "", 322, 32, 134, 86, 0},
	        {IDC_BITMAP_ANGLE, "STATIC", "", 322, 32, 134, 86, 0},
	        {IDC_CHECK_MANHOLE, "AUTOCHECKBOX", "맨홀설치", 7, 62, 50, 10, WS_TABSTOP},
	        {IDC_CHECK_REINFORCE, "AUTOCHECKBOX", "보강판설치", 60, 62, 55, 10, WS_TABSTOP},
	        {IDC_LABEL_OPEN, "LTEXT", "[", 118, 62, 5, 10, 0},
	        {IDC_RADIO_SQUARE, "AUTORADIOBUTTON", "직각", 125, 62, 35, 10, WS_GROUP | WS_TABSTOP},
	        {IDC_RADIO_ROUND, "AUTORADIOBUTTON", "Round", 162, 62, 40, 10, 0},
	        {IDC_LABEL_CLOSE, "LTEXT", "]", 204, 62, 5, 10, 0},
	        {IDC_CHECK_SAMESTTEND, "AUTOCHECKBOX", "시종점부동일적용", 7, 78, 90, 10, WS_TABSTOP},
	    });
}

void CStartEndJewonDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	// Taper 0 is the square end and 1 the angled one; corner 0 is square and 1 round. The bridge's
	// switches use the same numbers.
	DDX_Radio(pDX, IDC_RADIO_TAPER_SQUARE, m_nTaperType);
	DDX_Radio(pDX, IDC_RADIO_SQUARE, m_nCornerType);
	DDX_Check(pDX, IDC_CHECK_MANHOLE, m_bManhole);
	DDX_Check(pDX, IDC_CHECK_REINFORCE, m_bReinforcePlate);
	DDX_Check(pDX, IDC_CHECK_SAMESTTEND, m_bSameSttEnd);
}

BOOL CStartEndJewonDlg::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	// The pictures are fitted to their labels once, keeping their proportions.
	for (UINT nID : {IDC_BITMAP_SQUARE, IDC_BITMAP_ANGLE})
		if (auto* pLabel = qobject_cast<QLabel*>(GetDlgItem(nID)->GetSafeHwnd()))
			pLabel->setPixmap(QPixmap::fromImage(AfxLoadResourceImage(nID)).scaled(
			    pLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
	for (UINT nID : {IDC_CHECK_MANHOLE, IDC_CHECK_REINFORCE, IDC_LABEL_OPEN, IDC_RADIO_SQUARE, IDC_RADIO_ROUND,
	                 IDC_LABEL_CLOSE, IDC_CHECK_SAMESTTEND})
		SetResize((int)nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	for (UINT nID : {IDC_BITMAP_SQUARE, IDC_BITMAP_ANGLE, IDC_GROUP_TAPER, IDC_RADIO_TAPER_SQUARE, IDC_RADIO_TAPER_ANGLE})
		SetResize((int)nID, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	// The grid takes up the extra space when the dialog grows; the other controls keep their size
	// at their corner.
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	return TRUE;
}

void CStartEndJewonDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	m_nTaperType = 0;
	m_nCornerType = 1;
	m_bManhole = 0;
	m_bReinforcePlate = 0;
	// Brings the check boxes and radios in line when the window exists; the grid is not refilled
	// here.
	UpdateDataIfCreated(*this, FALSE);
	const BOOL bTU = pBridge->IsTUGir();
	// A turnover girder's end sits in the restraint concrete: its height
	// is the concrete's thickness less the embedment of its top.
	const double dBind = pBridge->m_dHeightBindConc - pBridge->m_dDepthBindConcEmbed;
	for (int nSide = 0; nSide < 2; ++nSide)
	{
		// Indexing by side relies on kTaperEnd coming directly after kTaperStt.
		pBridge->m_cGirderEndSwitch[CDararIzidur::kTaperStt + nSide] = 0;
		pBridge->SetGirderEndDim(nSide, 0, bTU ? 750.0 : 1500.0);
		// Both kinds of girder start on the 1 in 5 slope: 1000 / 200 normally, and for a turnover
		// girder a concrete thickness of 900 with 100 embedded gives C = 800 and B = 4000.
		pBridge->SetGirderEndDim(nSide, 1, bTU ? kSlopeRatio * dBind : 1000.0);
		pBridge->SetGirderEndDim(nSide, 2, bTU ? dBind : 200.0);
		// No manhole by default, so D, E, G and R are zero for both ends.
		for (int d = kFirstManholeDim; d < kDims; ++d)
			pBridge->SetGirderEndDim(nSide, d, 0.0);
	}
	pBridge->m_cGirderEndSwitch[CDararIzidur::kManhole] = 0;
	pBridge->m_cGirderEndSwitch[CDararIzidur::kReinforcePlate] = 0;
	pBridge->m_cGirderEndSwitch[CDararIzidur::kCornerType] = 1;
	// The slab end at the start rises by the start's C, as the sections draw it.
	pBridge->m_dSlabEndCStt = pBridge->GetGirderEndDim(0, 2);
}

void CStartEndJewonDlg::SetGridTitle()
{
	// Row 1 is the start and row 2 the end, so side n is found in row n + 1.
	CGridCtrl& g = m_Grid;
	ResetInputGrid(g, 3, kDims + 1);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(50);
	g.SetColumnWidth(0, 90);
	g.SetTextMatrix(0, 0, "구 분");
	for (int c = 0; c < kDims; ++c)
		g.SetTextMatrix(0, c + 1, kDimTitle[c]);
	g.SetTextMatrix(1, 0, "시점부(mm)");
	g.SetTextMatrix(2, 0, "종점부(mm)");
}

void CStartEndJewonDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	SetGridTitle();
	// Must come before the members are loaded: it calls UpdateData(TRUE), which would overwrite
	// them with what the controls still show. It also needs row 2, which SetGridTitle has just set
	// up.
	SetEndRowState();
	m_nTaperType = pBridge->m_cGirderEndSwitch[m_nSide == 0 ? CDararIzidur::kTaperStt : CDararIzidur::kTaperEnd] != 0;
	m_bManhole = pBridge->m_cGirderEndSwitch[CDararIzidur::kManhole] != 0;
	m_bReinforcePlate = pBridge->m_cGirderEndSwitch[CDararIzidur::kReinforcePlate] != 0;
	m_nCornerType = pBridge->m_cGirderEndSwitch[CDararIzidur::kCornerType] != 0;
	ShowTaperBitmap(m_nTaperType);
	for (int nSide = 0; nSide < 2; ++nSide)
		for (int d = 0; d < kDims; ++d)
			m_Grid.SetTextMatrix(nSide + 1, d + 1, StepNumber("%g", pBridge->GetGirderEndDim(nSide, d)));
	// The controls must hold the new values before UpdateManholeControls, which reads them back
	// into the members.
	UpdateData(FALSE);
	UpdateManholeControls();
}

void CStartEndJewonDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	// Without the heading and the two end rows there are no dimensions to store.
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr || m_Grid.GetRowCount() != 3)
		return;
	UpdateData(TRUE);
	pBridge->m_cGirderEndSwitch[CDararIzidur::kManhole] = m_bManhole ? 1 : 0;
	pBridge->m_cGirderEndSwitch[CDararIzidur::kReinforcePlate] = m_bReinforcePlate ? 1 : 0;
	pBridge->m_cGirderEndSwitch[CDararIzidur::kCornerType] = (BYTE)m_nCornerType;
	// Only the selected end's taper and row are written; the other end keeps what the bridge has.
	// The manhole, plate and corner switches are common to both ends.
	const int nSide = m_nSide == 0 ? 0 : 1;
	pBridge->m_cGirderEndSwitch[CDararIzidur::kTaperStt + nSide] = (BYTE)m_nTaperType;
	for (int d = 0; d < kDims; ++d)
		pBridge->SetGirderEndDim(nSide, d, m_Grid.GetTextMatrixDouble(nSide + 1, d + 1));
	// Read back from the bridge, so it follows the start's C even when the end row was the one
	// saved.
	pBridge->m_dSlabEndCStt = pBridge->GetGirderEndDim(0, 2);
	m_pStd->SetModifiedFlag();
}

// Works on the bridge alone, so the start row must be saved before and the grid reloaded after.
// Only the dimensions are copied; each end's taper switch stays as it is.
void CStartEndJewonDlg::CopyStartToEnd()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	for (int d = 0; d < kDims; ++d)
		pBridge->SetGirderEndDim(1, d, pBridge->GetGirderEndDim(0, d));
}

void CStartEndJewonDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	const auto [nRow, nCol] = NotifiedCell(pNotifyStruct, m_Grid);
	// A girder end has no negative length, height or manhole size: such a
	// value goes back to the bridge's.
	if (nRow >= 1 && nRow <= 2 && nCol >= 1 && nCol <= kDims && m_Grid.GetTextMatrixDouble(nRow, nCol) < 0)
	{
		MessageBox("시종점부 제원은 '0' 보다 작을 수 없습니다.\n다시 확인해 주십시오.", nRow == 1 ? "시점부 제원" : "종점부 제원",
		           MB_OK | MB_ICONWARNING);
		// Nothing has been saved yet, so the bridge still has the value from before the edit.
		SetDataInit();
		return;
	}
	// Runs before the save so that the partner value it sets is stored together with the edited
	// one.
	if (nCol == kColB || nCol == kColC)
		CheckSlopeRatio(nRow == 2 ? 2 : 1, nCol);
	SetDataSave();
	if (m_bSameSttEnd)
	{
		// The copy reads the start from the bridge, which the save above has just updated.
		CopyStartToEnd();
		SetDataInit();
	}
	DrawInputDavaroView(TRUE);
}

void CStartEndJewonDlg::CheckSlopeRatio(int nRow, int nCol)
{
	// The sloped end of the girder on the row edited rises 1 in 5: a new B
	// sets its C, a C that does not match sets its B. The other end keeps
	// its own values. C is compared as a number, so "250.0" matches 250.
	const double dB = m_Grid.GetTextMatrixDouble(nRow, kColB);
	// Editing B to 1200 sets C to 240 without a message. Editing C to 250 beside B = 1000 compares
	// 200 with 250, warns and sets B to 1250.
	const double dC = m_Grid.GetTextMatrixDouble(nRow, kColC);
	if (nCol == kColB)
		m_Grid.SetTextMatrix(nRow, kColC, StepNumber("%g", dB / kSlopeRatio));
	else if (nCol == kColC && std::fabs(dB / kSlopeRatio - dC) > kSlopeTolerance)
	{
		MessageBox("거더 경사면과 높이의 비(5:1)가 맞지 않습니다.\n다시 확인해 주십시오",
		           nRow == 1 ? "시점부 제원" : "종점부 제원", MB_OK | MB_ICONWARNING);
		CString b;
		// B is written in whole mm.
		b.Format("%.lf", kSlopeRatio * dC);
		m_Grid.SetTextMatrix(nRow, kColB, b);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CStartEndJewonDlg::OnCheckManhole()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	UpdateData(TRUE);
	pBridge->m_cGirderEndSwitch[CDararIzidur::kManhole] = m_bManhole ? 1 : 0;
	// A reinforcing plate goes only with a manhole, so clearing the manhole clears the plate too.
	if (!m_bManhole)
		pBridge->m_cGirderEndSwitch[CDararIzidur::kReinforcePlate] = 0;
	// Both ends get the same sizes, replacing earlier entries; clearing the box sets them to zero.
	for (int nSide = 0; nSide < 2; ++nSide)
		for (int d = kFirstManholeDim; d < kDims; ++d)
			pBridge->SetGirderEndDim(nSide, d, m_bManhole ? kManholeDims[d - kFirstManholeDim] : 0.0);
	// Reload first, then save: saving first would write the grid's old D to R over the sizes just
	// set.
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

void CStartEndJewonDlg::OnCheckReinforce()
{
	// The save also reads the check box into its member, and the corner controls are then enabled
	// to match.
	SetDataSave();
	UpdateManholeControls();
	DrawInputDavaroView(TRUE);
}

void CStartEndJewonDlg::OnRadioTaper()
{
	// Only the pictures follow; the type reaches the bridge with the next save.
	UpdateData(TRUE);
	ShowTaperBitmap(m_nTaperType);
}

void CStartEndJewonDlg::OnRadioCorner()
{
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

void CStartEndJewonDlg::OnCheckSameSttEnd()
{
	UpdateData(TRUE);
	// Clearing the box only unlocks the end row; its values stay as last copied.
	SetEndRowState();
	if (m_bSameSttEnd)
	{
		CopyStartToEnd();
		SetDataInit();
	}
}

void CStartEndJewonDlg::OnRowChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	SelectRow(NotifiedCell(pNotifyStruct, m_Grid).row);
}

void CStartEndJewonDlg::SelectRow(int nRow)
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	// Must run while m_nSide still names the row being left; after the switch that row's values
	// and taper choice would not be stored.
	SetDataSave();
	// A row other than 1 counts as the end.
	m_nSide = nRow == 1 ? 0 : 1;
	m_nTaperType = pBridge->m_cGirderEndSwitch[m_nSide == 0 ? CDararIzidur::kTaperStt : CDararIzidur::kTaperEnd] != 0;
	UpdateData(FALSE);
	ShowTaperBitmap(m_nTaperType);
	DrawInputDavaroView(TRUE);
}

void CStartEndJewonDlg::UpdateManholeControls()
{
	if (GetSafeHwnd() == nullptr)
		return;
	UpdateData(TRUE);
	// The plate depends on the manhole, and the corner choice on both: with the manhole off, a
	// ticked plate box still leaves the corner buttons disabled.
	GetDlgItem(IDC_CHECK_REINFORCE)->EnableWindow(m_bManhole);
	for (UINT nID : {IDC_LABEL_OPEN, IDC_LABEL_CLOSE, IDC_RADIO_SQUARE, IDC_RADIO_ROUND})
		GetDlgItem(nID)->EnableWindow(m_bManhole && m_bReinforcePlate);
}

void CStartEndJewonDlg::SetEndRowState()
{
	if (m_Grid.GetSafeHwnd() == nullptr)
		return;
	// Brings m_bSameSttEnd up to date, but overwrites the other exchanged members from the
	// controls as well.
	UpdateData(TRUE);
	for (int c = 1; c <= kDims; ++c)
		m_Grid.SetItemState(2, c, m_bSameSttEnd ? GVIS_READONLY : kStartEndJewonEditableState);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CStartEndJewonDlg::ShowTaperBitmap(int nType)
{
	if (GetSafeHwnd() == nullptr)
		return;
	GetDlgItem(IDC_BITMAP_SQUARE)->ShowWindow(nType == 0 ? SW_SHOW : SW_HIDE);
	GetDlgItem(IDC_BITMAP_ANGLE)->ShowWindow(nType == 1 ? SW_SHOW : SW_HIDE);
}

void CStartEndJewonDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	CDavaro* pDom = GetDavaro();
	// Column 0 holds the row labels; the other columns pass their heading letter to the cursor.
	if (pDom != nullptr && nCol >= 1 && nCol <= kDims)
		pDom->STMakeCursor(m_Grid.GetTextMatrix(0, (int)nCol));
}

void CStartEndJewonDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || m_pStd == nullptr)
		return;
	pDom->ClearEtt(TRUE, FALSE);
	// The end is drawn and dimensioned in a separate drawing, then added to the cleared view in
	// one go.
	CDavaro Dom(pDom);
	CVelmoDrawJong draw(m_pStd->GetDataManage());
	draw.DrawJongSttEnd(&Dom, m_nSide == 0);
	draw.DimJongSttEnd(&Dom, m_nSide == 0);
	*pDom << Dom;
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
