/*
 * Drives the dialog step that decides how the whole-deck rebar plan is cut into zones and where
 * its detail circles sit. Nearly all state lives in the deck data reached through Deck(); the
 * dialog itself keeps just the chosen circle kind and the slab-hunch check. Input handlers pull
 * the controls with UpdateData(TRUE), check and store the value, then redraw through
 * DrawInputDavaroView. A double-click runs through SetPosition and SetPositionAt, which turn a
 * view point into a model point and add or remove a circle. The grid's length cells are bound to
 * the elements of m_arrLengthPlanCut, so once that list is rebuilt, SetDataInit has to rebuild the
 * grid before the grid is read again.
 */
#include "Entravo/deckrebar/DeckPlanRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/geometry/Angle.h"
#include "common/geometry/Tangent.h"
#include "common/text/NumberText.h"
#include "common/text/Rounding.h"

#include <DavaroView/DavaroView.h>
#include <QzBaseConc/RebarPlacing.h>
#include <Trasso/LineInfo.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const char kDeckPlanRebarCaption[] = "VelmoDeck 전체배근";
// The pick area reaches this far beyond the slab edges and the slab ends.
constexpr double kPickAcross = 2000.0;
constexpr double kPickAlong = 1000.0;
// A trim ratio is the share of a span drawn on each side of a support:
// above a half the Trim zones would turn negative.
constexpr double kMaxTrimRatio = 50.0;
}  // namespace

// The five radio buttons share OnRadio because DDX_Radio reads the whole group at once, whichever
// button was clicked.
BEGIN_MESSAGE_MAP(CDeckPlanRebarDlg, CGeneralBaseDlg)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDeckPlanRebarDlg::OnNotifyData)
ON_FLATEDIT_ENTERED(CDeckPlanRebarDlg::IDC_EDIT_TRIM, &CDeckPlanRebarDlg::OnKillfocusEditTrim)
ON_FLATEDIT_ENTERED(CDeckPlanRebarDlg::IDC_EDIT_CB, &CDeckPlanRebarDlg::OnKillfocusEditCB)
ON_FLATEDIT_ENTERED(CDeckPlanRebarDlg::IDC_EDIT_CANT, &CDeckPlanRebarDlg::OnKillfocusEditCant)
ON_FLATEDIT_ENTERED(CDeckPlanRebarDlg::IDC_EDIT_DAN, &CDeckPlanRebarDlg::OnKillfocusEditDan)
ON_FLATEDIT_ENTERED(CDeckPlanRebarDlg::IDC_EDIT_OUTBK, &CDeckPlanRebarDlg::OnKillfocusEditOutbk)
ON_FLATEDIT_ENTERED(CDeckPlanRebarDlg::IDC_EDIT_ST, &CDeckPlanRebarDlg::OnKillfocusEditSt)
ON_BN_CLICKED(CDeckPlanRebarDlg::IDC_RADIO_CB, &CDeckPlanRebarDlg::OnRadio)
ON_BN_CLICKED(CDeckPlanRebarDlg::IDC_RADIO_ST, &CDeckPlanRebarDlg::OnRadio)
ON_BN_CLICKED(CDeckPlanRebarDlg::IDC_RADIO_OUTBK, &CDeckPlanRebarDlg::OnRadio)
ON_BN_CLICKED(CDeckPlanRebarDlg::IDC_RADIO_DAN, &CDeckPlanRebarDlg::OnRadio)
ON_BN_CLICKED(CDeckPlanRebarDlg::IDC_RADIO_CANT, &CDeckPlanRebarDlg::OnRadio)
ON_BN_CLICKED(CDeckPlanRebarDlg::IDC_CHECK_SHOW_SLABHUNCH, &CDeckPlanRebarDlg::OnCheckShowSlabhunch)
END_MESSAGE_MAP()

CDeckPlanRebarDlg::CDeckPlanRebarDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The radio group runs 13644, 13582, 13608, 13634, 13645 (the detail
	// kinds 0 to 4); the stringer and outside-bracket pairs stay hidden.
	AfxRegisterStepTemplate(
	    IDD, kDeckPlanRebarCaption, 330, 200,
	    {{IDC_GRID, "MFCGridCtrl", "", 0, 0, 330, 110, WS_TABSTOP},
	     {IDC_STATIC_TRIM, "LTEXT", "기본값 Trim 비율 :", 200, 116, 70, 10, 0},
	     {IDC_EDIT_TRIM, "EDITTEXT", "", 272, 114, 40, 13, WS_TABSTOP},
	     {IDC_STATIC_PERCENT, "LTEXT", "%", 316, 116, 12, 10, 0},
	     {IDC_GROUP_DETAIL, "GROUPBOX", "상세도 위치 (직경mm)", 0, 114, 190, 70, 0},
	     {IDC_RADIO_CB, "AUTORADIOBUTTON", "가로보", 6, 126, 60, 12, WS_GROUP | WS_TABSTOP},
	     {IDC_RADIO_ST, "AUTORADIOBUTTON", "세로보", 6, 126, 60, 12, 0},
	     {IDC_RADIO_OUTBK, "AUTORADIOBUTTON", "외측가로보", 6, 126, 60, 12, 0},
	     {IDC_RADIO_DAN, "AUTORADIOBUTTON", "단부", 6, 142, 60, 12, 0},
	     {IDC_RADIO_CANT, "AUTORADIOBUTTON", "캔틸레버", 6, 158, 60, 12, 0},
	     {IDC_EDIT_CB, "EDITTEXT", "", 72, 126, 50, 12, WS_TABSTOP},
	     {IDC_EDIT_ST, "EDITTEXT", "", 72, 126, 50, 12, WS_TABSTOP},
	     {IDC_EDIT_OUTBK, "EDITTEXT", "", 72, 126, 50, 12, WS_TABSTOP},
	     {IDC_EDIT_DAN, "EDITTEXT", "", 72, 142, 50, 12, WS_TABSTOP},
	     {IDC_EDIT_CANT, "EDITTEXT", "", 72, 158, 50, 12, WS_TABSTOP},
	     {IDC_CHECK_SHOW_SLABHUNCH, "AUTOCHECKBOX", "슬래브헌치라인 보이기", 200, 170, 120, 10, WS_TABSTOP}});
}

void CDeckPlanRebarDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Control(pDX, IDC_EDIT_TRIM, m_editTrim);
	DDX_Control(pDX, IDC_EDIT_CB, m_editCB);
	DDX_Control(pDX, IDC_EDIT_CANT, m_editCant);
	DDX_Control(pDX, IDC_EDIT_DAN, m_editDan);
	DDX_Control(pDX, IDC_EDIT_OUTBK, m_editOutbk);
	DDX_Control(pDX, IDC_EDIT_ST, m_editSt);
	DDX_Control(pDX, IDC_RADIO_ST, m_radioSt);
	DDX_Control(pDX, IDC_RADIO_OUTBK, m_radioOutbk);
	DDX_Control(pDX, IDC_RADIO_DAN, m_radioDan);
	DDX_Control(pDX, IDC_RADIO_CANT, m_radioCant);
	DDX_Check(pDX, IDC_CHECK_SHOW_SLABHUNCH, m_bShowSlabHunch);
	// DDX_Radio yields the zero-based place of the checked button in the group that starts at
	// IDC_RADIO_CB, so the order of the radio buttons in the template must stay the order of
	// SangseType: the fourth button gives 3, which is kDanbu. With no button checked the value is
	// -1, which SetPositionAt drops in its default branch.
	DDX_Radio(pDX, IDC_RADIO_CB, m_nSangseType);
}

BOOL CDeckPlanRebarDlg::PreTranslateMessage(MSG* pMsg) { return CGeneralBaseDlg::PreTranslateMessage(pMsg); }

// ---- look-ups ----------------------------------------------------------------------------

CRimvoData* CDeckPlanRebarDlg::Deck() const
{
	// Gives null while the step has no standard object or data manager, so callers test the result
	// before use. The pointer leads straight into the project's deck data: a write through it
	// takes effect at once, with no copy to commit.
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	return pData != nullptr ? pData->GetDeckData() : nullptr;
}

CDararIzidurApp* CDeckPlanRebarDlg::Bridge() const { return CDeckStepCommon::GetBridge(m_pStd); }

// Tab 0 is the short view, for which DrawPlanPreview stops after the outline and break lines; the
// other tab goes on to dimensions, bars and circle contents.
CString CDeckPlanRebarDlg::GetTabTitle(long nTab) { return nTab == 0 ? "간략보기" : "상세보기"; }

// ---- zone lengths ----------------------------------------------------------------------------

std::vector<double> CDeckPlanRebarDlg::MakeTrimLengths(const std::vector<double>& spans, double dRatio)
{
	// Produces 2n + 1 zones for n spans, so the list starts and ends with a Draw zone. Spans of
	// 40000 and 50000 at 35 % give 14000, 12000, 31500, 15000, 17500, which add up to 90000.
	std::vector<double> zones;
	if (spans.empty())
		return zones;
	double dCarry = 0.0;
	for (const double L : spans)
	{
		// The part is rounded before it is taken off the span twice and carried on, so the zones
		// of one span add up to that span rounded to hundreds. A span of 40100 at 35 % has a part
		// of 14035, rounded to 14000, and a Trim zone of 40100 - 28000 = 12100.
		const double dPart = Round(L * dRatio / 100.0, -2);
		zones.push_back(Round(L * dRatio / 100.0 + dCarry, -2));
		zones.push_back(Round(L - 2.0 * dPart, -2));
		// The share at the far end of this span is not stored yet: it joins the first share of the
		// next span in one Draw zone over the common support. After the last span the closing
		// push_back stores it alone.
		dCarry = dPart;
	}
	zones.push_back(Round(spans.back() * dRatio / 100.0, -2));
	return zones;
}

bool CDeckPlanRebarDlg::MoveZoneDifference(std::vector<double>& zones, size_t nZone, double dOld, double dNew)
{
	if (nZone >= zones.size())
		return false;
	// The old length comes in as dOld, since this line overwrites the entry before the difference
	// is worked out.
	zones[nZone] = dNew;
	// A single zone has no neighbour, and nZone - 1 below would wrap round for index 0.
	if (zones.size() == 1)
		return true;
	// The last zone has no following one: the previous zone takes the
	// difference, so the zones still add up to the slab length.
	const size_t nOther = nZone + 1 < zones.size() ? nZone + 1 : nZone - 1;
	// Zones 14000, 12000, 14000 with the first edited to 15000 leave 14000 + 12000 - 15000 = 11000
	// for the second. An edit to 30000 would leave -4000, which is held at 0; the total then grows
	// by the 4000 the neighbour could not give.
	const double d = dOld + zones[nOther] - dNew;
	zones[nOther] = d > 0.0 ? d : 0.0;
	return true;
}

void CDeckPlanRebarDlg::SetDataDefaultByTrimRatio()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	if (pDeck == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(-1);
	const long nSpans = pBridge->m_nQtyJigan;
	// The list is emptied before the girder and the span count are checked, so a bridge without
	// them ends up with no zones instead of outdated ones. It also discards lengths edited by
	// hand.
	pDeck->m_arrLengthPlanCut.RemoveAll();
	if (pGir == nullptr || nSpans < 1)
		return;
	std::vector<double> spans;
	double dPrev = pGir->GetSSS(OFF_STT_SLAB);
	for (long i = 1; i <= nSpans; ++i)
	{
		// The outer spans are measured to the slab ends, not to the end supports. With three spans
		// the limits are slab start, support 1, support 2 and slab end.
		const double dSta = i == nSpans ? pGir->GetSSS(OFF_END_SLAB) : pGir->GetStationOnJijum(i);
		spans.push_back(dSta - dPrev);
		dPrev = dSta;
	}
	for (const double d : MakeTrimLengths(spans, pDeck->m_dOption8))
		pDeck->m_arrLengthPlanCut.Add(d);
}

// ---- step operations -----------------------------------------------------------------------

void CDeckPlanRebarDlg::OnPreInitDialog()
{
	SetCurTabNumber(0);
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge != nullptr && pBridge->IsTUGir())
		m_radioDan.EnableWindow(FALSE);
	XTAuxData().nTheme = 1;
	// The resize values are fractions of the dialog's growth that each edge follows: 0 stays put,
	// 1 moves along fully. The grid with 0, 0, 1, 1 stretches both ways, while the ratio controls
	// with 1, 0, 1, 0 keep their size and follow the right edge.
	SetResize(IDC_GROUP_DETAIL, CXTResizePoint(0, 0), CXTResizePoint(0, 0.5));
	for (UINT id : {IDC_RADIO_CB, IDC_RADIO_ST, IDC_RADIO_OUTBK, IDC_RADIO_DAN, IDC_RADIO_CANT, IDC_EDIT_CB,
	                IDC_EDIT_ST, IDC_EDIT_OUTBK, IDC_EDIT_DAN, IDC_EDIT_CANT})
		SetResize(id, 0, 0, 0, 0);
	for (UINT id : {IDC_STATIC_TRIM, IDC_EDIT_TRIM, IDC_STATIC_PERCENT})
		SetResize(id, 1, 0, 1, 0);
	SetResize(IDC_CHECK_SHOW_SLABHUNCH, 0, 1, 0, 1);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	// Hiding is what keeps these pairs out of use: SetDataInit sets their enabled state again from
	// the bridge but never shows them.
	for (UINT id : {IDC_RADIO_ST, IDC_RADIO_OUTBK, IDC_EDIT_ST, IDC_EDIT_OUTBK})
		if (CWnd* p = GetDlgItem(id))
		{
			p->ShowWindow(SW_HIDE);
			p->EnableWindow(FALSE);
		}
}

void CDeckPlanRebarDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The circle lists are emptied together because some are parallel: m_arrPointOption1 with
	// m_arrMarkPosCross, m_arrPointOption3 with m_arrPointOption2, and m_arrPointOption5 with
	// m_arrPointOption4. Clearing one of a pair alone would break the match by index that
	// TogglePair relies on.
	pDeck->m_arrMarkPosCross.RemoveAll();
	pDeck->m_arrPointOption1.RemoveAll();
	pDeck->m_arrPointOption2.RemoveAll();
	pDeck->m_arrPointOption3.RemoveAll();
	pDeck->m_arrPointOption4.RemoveAll();
	pDeck->m_arrPointOption5.RemoveAll();
	pDeck->m_arrMarkPosSangseDanbu.RemoveAll();
	pDeck->m_arrMarkPosSangseCant.RemoveAll();
	if (GetWindow() != nullptr)
		UpdateData(TRUE);
	// With the used flag set, the stored ratio survives the reset. The ratio has to be settled
	// here, as the next call derives the zone lengths from it.
	if (!IsUsedFlag())
		pDeck->m_dOption8 = kDefaultTrimRatio;
	SetDataDefaultByTrimRatio();
	for (double& d : pDeck->m_dMarkPos)
		d = kDefaultDiameter;
}

void CDeckPlanRebarDlg::SetGridData()
{
	CRimvoData* pDeck = Deck();
	const int nZones = pDeck != nullptr ? static_cast<int>(pDeck->m_arrLengthPlanCut.GetSize()) : 0;
	// One heading column plus one column per zone, so zone z stands in column z and at list index
	// z - 1. Without deck data or zones the heading column remains alone.
	m_Grid.SetGridDefault(3, nZones + 1, 1, 1);
	const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
	m_Grid.AddCell(0, 0, "구 분", nFormat);
	m_Grid.AddCell(1, 0, "길이", nFormat);
	m_Grid.AddCell(2, 0, "상태", nFormat);
	for (int z = 1; z <= nZones; ++z)
	{
		CString s;
		s.Format("구간%d", z);
		m_Grid.AddCell(0, z, s, nFormat);
		// The cell gets the address of the list element, which is how m_Grid.UpdateData moves
		// lengths both ways. Refilling the list can move its elements, so the cells must then be
		// added anew.
		m_Grid.AddCell(1, z, &pDeck->m_arrLengthPlanCut[z - 1], nFormat);
		m_Grid.SetCellDec(1);
		// Zones alternate from a Draw zone at the slab start, so odd numbers are Draw and even
		// ones Trim.
		m_Grid.AddCell(2, z, z % 2 == 1 ? "Draw" : "Trim", nFormat);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDeckPlanRebarDlg::ShowEdits()
{
	// Fills the edits from the stored values, which also makes it the way back after a refused
	// entry: whatever was typed and not stored is replaced in every edit.
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	CString s;
	s.Format("%g", pDeck->m_dOption8);
	m_editTrim.SetWindowText(s);
	m_editCB.SetWindowText(FormatDimValue(pDeck->m_dMarkPos[kCrossBeam]));
	m_editSt.SetWindowText(FormatDimValue(pDeck->m_dMarkPos[kStringer]));
	m_editOutbk.SetWindowText(FormatDimValue(pDeck->m_dMarkPos[kOutBracket]));
	m_editDan.SetWindowText(FormatDimValue(pDeck->m_dMarkPos[kDanbu]));
	m_editCant.SetWindowText(FormatDimValue(pDeck->m_dMarkPos[kCant]));
}

void CDeckPlanRebarDlg::SetDataInit()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	if (pDeck == nullptr || GetWindow() == nullptr)
		return;
	// The grid is rebuilt before its UpdateData(FALSE), so that the cells point at the current
	// list elements when their values are shown.
	SetGridData();
	m_Grid.UpdateData(FALSE);
	m_Grid.SetColumnWidthAll(80);
	m_Grid.SetRowHeightAll(20);
	m_Grid.SetColumnWidth(0, 65);
	m_Grid.SetRedraw(TRUE, TRUE);
	ShowEdits();
	const BOOL bCB = pBridge != nullptr && pBridge->GetsuCrossBeamBxHasHunch() > 0;
	for (UINT id : {IDC_RADIO_CB, IDC_EDIT_CB})
		if (CWnd* p = GetDlgItem(id))
			p->EnableWindow(bCB);
	const BOOL bST = pDeck->IsBridgeHasStringer(), bOBK = pDeck->IsBridgeHasOutBracket();
	for (UINT id : {IDC_RADIO_ST, IDC_EDIT_ST})
		if (CWnd* p = GetDlgItem(id))
			p->EnableWindow(bST);
	for (UINT id : {IDC_RADIO_OUTBK, IDC_EDIT_OUTBK})
		if (CWnd* p = GetDlgItem(id))
			p->EnableWindow(bOBK);
	// Writes the radio choice and the hunch check from the members to the controls. A handler that
	// gets here must have called UpdateData(TRUE) first, or a fresh click would be undone by the
	// old member value.
	UpdateData(FALSE);
}

void CDeckPlanRebarDlg::SetDataSave()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || GetWindow() == nullptr)
		return;
	// Stores the cell values in m_arrLengthPlanCut. Reading the ratio afterwards does not
	// recompute the zones, so lengths edited one by one survive a save.
	m_Grid.UpdateData(TRUE);
	ReadEdit(IDC_EDIT_TRIM, &pDeck->m_dOption8, 0.0, kMaxTrimRatio);
	// HUGE_VAL as the upper limit leaves a diameter unbounded above.
	ReadEdit(IDC_EDIT_CB, &pDeck->m_dMarkPos[kCrossBeam], 0.0, HUGE_VAL);
	ReadEdit(IDC_EDIT_ST, &pDeck->m_dMarkPos[kStringer], 0.0, HUGE_VAL);
	ReadEdit(IDC_EDIT_OUTBK, &pDeck->m_dMarkPos[kOutBracket], 0.0, HUGE_VAL);
	ReadEdit(IDC_EDIT_CANT, &pDeck->m_dMarkPos[kCant], 0.0, HUGE_VAL);
	ReadEdit(IDC_EDIT_DAN, &pDeck->m_dMarkPos[kDanbu], 0.0, HUGE_VAL);
}

bool CDeckPlanRebarDlg::ReadEdit(UINT nID, double* pValue, double dMin, double dMax)
{
	// Writes *pValue only on success. A refused text brings a message, puts the stored values back
	// into the edits and returns false, leaving the deck data as it was: a ratio of 50.5, for one,
	// is above the limit of 50 and is turned down.
	CString s;
	GetDlgItemText(nID, s);
	// The whole text a number in the range; a diameter edit shows 0 as an
	// empty text, so an emptied one reads 0 again.  Anything else is refused.
	double d = 0.0;
	// An emptied ratio edit gets no such reading as 0; its text goes on to ParseWholeNumber like
	// any other.
	const BOOL bEmptyDia = nID != IDC_EDIT_TRIM && s.Trim().IsEmpty();
	if (!bEmptyDia && (!ParseWholeNumber(s, d) || d < dMin || d > dMax))
	{
		CString msg;
		if (nID == IDC_EDIT_TRIM)
			msg.Format("Trim 비율은 0 ~ %g %% 사이의 숫자로 입력하세요", kMaxTrimRatio);
		else
			msg = "상세도 직경은 0 이상의 숫자로 입력하세요";
		AfxMessageBox(msg, MB_OK);
		ShowEdits();
		return false;
	}
	*pValue = d;
	return true;
}

void CDeckPlanRebarDlg::OnButtonApply()
{
	// The controls are read first because SetDataInit ends by writing the members back to them.
	UpdateData(TRUE);
	SetDataSave();
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

// ---- control handlers ----------------------------------------------------------------------

void CDeckPlanRebarDlg::OnNotifyData(NMHDR* pNotify, LRESULT* pResult)
{
	const auto* pCell = reinterpret_cast<const NM_GRIDVIEW*>(pNotify);
	OnCellChangedData(pCell->iRow, pCell->iColumn);
	*pResult = 0;
}

void CDeckPlanRebarDlg::OnCellChangedData(int nRow, int nCol)
{
	CRimvoData* pDeck = Deck();
	// Only the length row can be edited with effect; the heading column and the other rows are
	// ignored.
	if (pDeck == nullptr || nRow != 1 || nCol < 1 || nCol > pDeck->m_arrLengthPlanCut.GetSize())
		return;
	const double dOld = std::atof(m_Grid.GetLastChangeData());
	double dNew = 0.0;
	// Works on a copy, so a refused length leaves the stored list untouched.
	std::vector<double> zones;
	for (INT_PTR i = 0; i < pDeck->m_arrLengthPlanCut.GetSize(); ++i)
		zones.push_back(pDeck->m_arrLengthPlanCut[i]);
	if (!ParseWholeNumber(m_Grid.GetTextMatrix(nRow, nCol), dNew) || dNew < 0.0 ||
	    !MoveZoneDifference(zones, static_cast<size_t>(nCol - 1), dOld, dNew))
	{
		// A zone length that is no number or is negative is refused: the
		// cell shows the stored value.
		AfxMessageBox("구간 길이는 0 이상의 숫자로 입력하세요", MB_OK);
		m_Grid.UpdateData(FALSE);
		return;
	}
	// All lengths go back into the cells as text, because SetDataSave takes them from the grid.
	// Writing only the edited cell would lose the change made to its neighbour.
	for (int z = 1; z <= static_cast<int>(zones.size()); ++z)
	{
		CString s;
		s.Format("%.1f", zones[z - 1]);
		m_Grid.SetTextMatrix(1, z, s);
	}
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CDeckPlanRebarDlg::OnKillfocusEditTrim()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	UpdateData(TRUE);
	// A refused ratio leaves the zones as they are.
	if (!ReadEdit(IDC_EDIT_TRIM, &pDeck->m_dOption8, 0.0, kMaxTrimRatio))
		return;
	// The new zones must exist before SetDataInit binds the grid to them. An accepted ratio
	// rebuilds them even when it equals the old one, and replaces lengths edited by hand.
	SetDataDefaultByTrimRatio();
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDeckPlanRebarDlg::ReadMarkPos(UINT nID, SangseType nKind)
{
	if (CRimvoData* pDeck = Deck())
	{
		UpdateData(TRUE);
		// The kind serves as index into m_dMarkPos, so one enum ties together edit, diameter and
		// radio choice. After a refusal the redraw simply shows the old diameter.
		ReadEdit(nID, &pDeck->m_dMarkPos[nKind], 0.0, HUGE_VAL);
		DrawInputDavaroView(FALSE);
	}
}

void CDeckPlanRebarDlg::OnKillfocusEditCB() { ReadMarkPos(IDC_EDIT_CB, kCrossBeam); }

void CDeckPlanRebarDlg::OnKillfocusEditSt() { ReadMarkPos(IDC_EDIT_ST, kStringer); }

void CDeckPlanRebarDlg::OnKillfocusEditOutbk() { ReadMarkPos(IDC_EDIT_OUTBK, kOutBracket); }

void CDeckPlanRebarDlg::OnKillfocusEditDan() { ReadMarkPos(IDC_EDIT_DAN, kDanbu); }

void CDeckPlanRebarDlg::OnKillfocusEditCant() { ReadMarkPos(IDC_EDIT_CANT, kCant); }

void CDeckPlanRebarDlg::OnRadio() { UpdateData(TRUE); }

void CDeckPlanRebarDlg::OnCheckShowSlabhunch()
{
	UpdateData(TRUE);
	DrawInputDavaroView(TRUE);
}

// ---- detail circles --------------------------------------------------------------------------

bool CDeckPlanRebarDlg::GetTurnBase(CDPoint& S, CDPoint& E) const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	const CLineInfo* pLine = pGir != nullptr ? pGir->GetLine() : nullptr;
	if (pLine == nullptr)
		return false;
	S = pLine->GetXyLine(pGir->GetSSS(OFF_STT_SLAB));
	E = pLine->GetXyLine(pGir->GetSSS(OFF_END_SLAB));
	// A slab start and end at the same point give no direction for Unit(), so false tells the
	// callers to leave the plan unturned. S and E count only when the result is true.
	return (E - S).GetLength() > 0.0;
}

CDPoint CDeckPlanRebarDlg::ModelToDrawing(const CDPoint& p) const
{
	CDPoint S, E;
	if (!CVelmoDrawPyung::IsInputDomRotate() || !GetTurnBase(S, E))
		return p;
	// Uses the same base point and mirrored direction as the turn in DrawInputDavaroView; the two
	// must agree, or points computed here would miss the drawn plan.
	return RotateXyAroundPoint(S, p, (E - S).Unit().Mirror());
}

CDPoint CDeckPlanRebarDlg::DrawingToModel(const CDPoint& p) const
{
	CDPoint S, E;
	if (!CVelmoDrawPyung::IsInputDomRotate() || !GetTurnBase(S, E))
		return p;
	// The reverse of ModelToDrawing: the unmirrored direction turns the point back about S. With S
	// at the origin and a bridge direction of (0.6, 0.8), the drawing point (10, 0) becomes (6,
	// 8).
	return RotateXyAroundPoint(S, p, (E - S).Unit());
}

CDPointArray CDeckPlanRebarDlg::GetPickPolygon() const
{
	CDPointArray poly;
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	const CLineInfo* pLine = pGir != nullptr ? pGir->GetLine() : nullptr;
	const long nSpans = pBridge != nullptr ? pBridge->m_nQtyJigan : 0;
	if (pLine == nullptr || nSpans < 1)
		return poly;
	// n spans have n + 1 limits. The outer two are pushed past the slab ends, the inner ones lie
	// on the supports, so the area follows a bridge whose alignment bends from span to span.
	std::vector<double> sta(nSpans + 1);
	for (long j = 0; j <= nSpans; ++j)
		sta[j] = j == 0         ? pGir->GetSSS(OFF_STT_SLAB) - kPickAlong
		         : j == nSpans ? pGir->GetSSS(OFF_END_SLAB) + kPickAlong
		                       : pGir->GetStationOnJijum(j);
	// Runs up the left side and back down the right to give a ring that does not cross itself.
	// Offsets to the left are negative, hence the minus for reaching outward. Three spans give 4 +
	// 4 points and the closing one, 9 in all.
	for (long j = 0; j <= nSpans; ++j)
		poly.Add(pLine->GetXyLineDisByAng(sta[j], pBridge->GetDisSlabLeftAct(sta[j]) - kPickAcross,
		                                  pGir->GetAngleOnJijum(j), 0.0));
	for (long j = nSpans; j >= 0; --j)
		poly.Add(pLine->GetXyLineDisByAng(sta[j], pBridge->GetDisSlabRighAct(sta[j]) + kPickAcross,
		                                  pGir->GetAngleOnJijum(j), 0.0));
	poly.Add(poly[0]);
	return poly;
}

CDPoint CDeckPlanRebarDlg::FindXyPosByIndexCB(long nG, long nCross) const
{
	CDararIzidurApp* pBridge = Bridge();
	// The last girder is refused too, as it has no neighbour on its right to span the gap to.
	if (pBridge == nullptr || nG < 0 || nG + 1 >= pBridge->GetGirdersu() || nCross < 0)
		return CDPoint(0.0, 0.0);
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxByCrossNo(nCross) : nullptr;
	CSection* pSec = pBx != nullptr ? pBx->GetSection() : nullptr;
	if (pSec == nullptr || pSec->GetCrossBeam() == nullptr)
		return CDPoint(0.0, 0.0);
	CPlateBasicIndex* pBxR = pBx->GetBxInRighGirderSection();
	CPlateGirderApp* pGirR = pBxR != nullptr ? pBxR->GetGirder() : nullptr;
	if (pGirR == nullptr)
		return CDPoint(0.0, 0.0);
	// Half the flange width is positive towards the right edge of the left girder and negative
	// towards the left edge of the right one. Taking edges instead of axes matters when the widths
	// differ: axes 3000 apart with flanges of 800 and 400 have edges at 400 and 2800, so the
	// middle is 1600, not 1500.
	const double wL = pGir->GetWidthFlangeUpper(pBx), wR = pGirR->GetWidthFlangeUpper(pBxR);
	// The station is shifted along the angle of the cross beam, so that on a skew the edge point
	// still lies on its line.
	const double sL = pGir->GetStationBySc(pBx->GetStation(), wL / 2.0, pBx->GetAngle());
	const double sR = pGirR->GetStationBySc(pBxR->GetStation(), -wR / 2.0, pBxR->GetAngle());
	const CDPoint PL = pGir->GetXyGirderDis(sL, wL / 2.0, CDPoint(0.0, 1.0));
	const CDPoint PR = pGirR->GetXyGirderDis(sR, -wR / 2.0, CDPoint(0.0, 1.0));
	return (PL + PR) / 2.0;
}

void CDeckPlanRebarDlg::SetPosition(CPoint pt)
{
	CDavaroGLView* pView = GetView();
	if (pView == nullptr)
		return;
	// A click lands in the drawing as shown, which may be turned; the stored circles are in model
	// coordinates, so the turn is undone first.
	SetPositionAt(DrawingToModel(pView->ClientToExt(QPointF(pt.x, pt.y))));
}

namespace
{
// Toggles the pair (g, c) in the index list and its centre in the position
// list (parallel lists).
void TogglePair(CDPointArray& arrIndex, CDPointArray& arrPos, const CDPoint& key, const CDPoint& pos)
{
	// Exact comparison of doubles works here because the keys are made from whole numbers.
	for (INT_PTR i = 0; i < arrIndex.GetSize(); ++i)
		if (arrIndex[i].x == key.x && arrIndex[i].y == key.y)
		{
			arrIndex.RemoveAt(i);
			// The position goes with its index so that the lists stay parallel; the test covers a
			// position list shorter than the index list.
			if (i < arrPos.GetSize())
				arrPos.RemoveAt(i);
			return;
		}
	arrIndex.Add(key);
	arrPos.Add(pos);
}

// Removes the first circle closer to p than half the diameter; false when
// none is.
bool RemoveNear(CVectorArray& arr, const CDPoint& p, double dDia)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const CVector v = arr.GetAt(i);
		// With a diameter of 2500 a click 1249 from the centre hits and one at 1250 does not. A
		// diameter of 0 is never hit, so every click then adds a circle.
		if ((CDPoint(v.x, v.y) - p).GetLength() < dDia / 2.0)
		{
			arr.RemoveAt(i);
			return true;
		}
	}
	return false;
}
}  // namespace

void CDeckPlanRebarDlg::SetPositionAt(const CDPoint& p)
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pRef = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	const CLineInfo* pLine = pRef != nullptr ? pRef->GetLine() : nullptr;
	// Without a span or a slab the plan has nothing to place a circle on.
	if (pDeck == nullptr || pLine == nullptr || pBridge->m_nQtyJigan < 1 || pBridge->GetGirdersu() < 1 ||
	    pRef->GetBxByStation(pRef->GetSSS(OFF_STT_SLAB), BX_STT_SLAB) == nullptr)
		return;
	const CDPointArray poly = GetPickPolygon();
	CRebarPlacing placing;
	// The closed ring of even one span has 5 points; fewer than 4 enclose no area and count as
	// outside.
	if (poly.GetSize() < 4 || placing.CheckXyByPolygon(p, poly, 1) == 0)
	{
		AfxMessageBox(kOutsideMessage, MB_OK);
		return;
	}
	long g = 0, c = 0;
	if (m_nSangseType == kCrossBeam || m_nSangseType == kStringer)
	{
		CPlateBasicIndex* pBx = pBridge->GetBxOnNearByPoint(p, BX_CROSSBEAM_VBRACING, 1);
		if (pBx != nullptr && (pBx->GetSection() == nullptr || pBx->GetSection()->GetCrossBeam() == nullptr))
		{
			// The nearest Bx belongs to the girder on the right of its cross
			// beam: the cross beam is kept by the girder on its left.
			const long nG = pBx->GetNumberGirder();
			// Girder 0 has no girder on its left, so there is none to look the cross beam up in.
			CPlateGirderApp* pLeft = nG > 0 ? pBridge->GetGirder(nG - 1) : nullptr;
			pBx = pLeft != nullptr ? pBx->GetGirder()->GetBxMatchByCrossBeam(pBx, pLeft) : nullptr;
		}
		if (pBx != nullptr)
		{
			g = pBx->GetNumberGirder();
			c = pBx->GetNumberCrossBeam();
		}
	}
	switch (m_nSangseType)
	{
	case kCrossBeam:
		// Cross beams are toggled by girder and cross-beam number, not by distance: a second click
		// anywhere nearest the same one removes its circle. The centre stored is the middle of the
		// gap, not the clicked point.
		TogglePair(pDeck->m_arrPointOption1, pDeck->m_arrMarkPosCross, CDPoint(g, c), FindXyPosByIndexCB(g, c));
		break;
	case kStringer:
		// TogglePair takes the index list first and the position list second; here that is
		// m_arrPointOption3 before m_arrPointOption2.
		TogglePair(pDeck->m_arrPointOption3, pDeck->m_arrPointOption2, CDPoint(g, c), FindXyPosByIndexST(g, c));
		break;
	case kOutBracket:
		TogglePair(pDeck->m_arrPointOption5, pDeck->m_arrPointOption4, CDPoint(0, 0), FindXyPosByIndexOBK(0, 0));
		break;
	case kDanbu:
		if (!RemoveNear(pDeck->m_arrMarkPosSangseDanbu, p, pDeck->m_dMarkPos[kDanbu]))
		{
			double dSta = 0.0;
			pLine->GetStationMatchVerticalByXy(p, dSta);
			const double dMid = (pRef->GetSSS(OFF_STT_SLAB) + pRef->GetSSS(OFF_END_SLAB)) / 2.0;
			// The third component records the slab end the circle belongs to: -1 before the middle
			// station, 1 from it on. On a slab from 0 to 90000 a click at station 30000 gives -1
			// and one at 45000 gives 1.
			pDeck->m_arrMarkPosSangseDanbu.Add(CVector(p.x, p.y, dSta < dMid ? -1.0 : 1.0));
		}
		break;
	case kCant:
		if (!RemoveNear(pDeck->m_arrMarkPosSangseCant, p, pDeck->m_dMarkPos[kCant]))
		{
			CDPoint a[4], b[4];
			pBridge->GetXySss(OFF_STT_SLAB, a);
			pBridge->GetXySss(OFF_END_SLAB, b);
			// The middles of the two slab end edges form an axis, and the third component keeps
			// the side of it on which the click lies. The preview picks the bar layer for the
			// circle from such a side value.
			const CDPoint M1 = (a[0] + a[3]) / 2.0, M9 = (b[0] + b[3]) / 2.0;
			pDeck->m_arrMarkPosSangseCant.Add(CVector(p.x, p.y, GetTurnDirection(M9, M1, p)));
		}
		break;
	default:
		// Returns before the project is marked as changed, since nothing was toggled.
		return;
	}
	SetModifyInputData(TRUE);
	// A placed or removed detail circle is an edit of the project.
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
	// FALSE leaves the zoom alone, so the user can go on placing circles in the same view.
	DrawInputDavaroView(FALSE);
}
