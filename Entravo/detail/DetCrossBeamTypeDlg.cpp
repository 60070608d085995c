/*
 * Runs the input step for one cross beam at a time, picked by girder index and cross beam index,
 * and ties its controls and two grids to the beam in the bridge model. GetCurrentBx turns the two
 * indices into a model node, and loading and saving both start from it. SetDataInit takes the
 * beam's values into the window; SetDataSave and the step buttons put the member grid back into
 * the model, so a save has to come before the position changes. Next and Prev walk through the
 * position list first and leave the step only at its ends. Model lookups return null when a link
 * is absent, and several methods also work without a window.
 */
#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "Entravo/detail/DetailFit.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QWidget>

namespace CrossBeamStepLayout
{
const char* const kCaption = "가로보 상세";
}

// The two grids send the same cell-changed notification, so the control ID alone decides whether
// the member handler or the option handler runs. Messages without an entry here fall through to
// CGeneralBaseDlg.
BEGIN_MESSAGE_MAP(CDetCrossBeamTypeDlg, CGeneralBaseDlg)
ON_BN_CLICKED(IDC_BUTTON_NEXT, &CDetCrossBeamTypeDlg::OnButtonNext)
ON_BN_CLICKED(IDC_BUTTON_PREV, &CDetCrossBeamTypeDlg::OnButtonPrev)
ON_BN_CLICKED(IDC_COMMAND_RECOMMEND, &CDetCrossBeamTypeDlg::OnButtonRecommend)
ON_BN_CLICKED(IDC_BUTTON_INPUT_DONE, &CDetCrossBeamTypeDlg::OnButtonInputDone)
ON_BN_CLICKED(IDC_BUTTON_SAME_ALL_GIRDER, &CDetCrossBeamTypeDlg::OnButtonSameAllGirder)
ON_BN_CLICKED(IDC_RADIO_INCLINED, &CDetCrossBeamTypeDlg::OnRadioInclined)
ON_BN_CLICKED(IDC_RADIO_LEVEL, &CDetCrossBeamTypeDlg::OnRadioLevel)
ON_CBN_SELCHANGE(IDC_COMBO_POSITION, &CDetCrossBeamTypeDlg::OnSelchangePosition)
ON_BN_CLICKED(IDC_CHECK_TOTALVIEW, &CDetCrossBeamTypeDlg::OnCheckTotalView)
ON_BN_CLICKED(IDC_BUTTON_DESIGN_CHECK, &CDetCrossBeamTypeDlg::OnButtonDesignCheck)
ON_BN_CLICKED(IDC_BUTTON_SAME_ALL_CROSSBEAM, &CDetCrossBeamTypeDlg::OnButtonSameAllCrossBeam)
ON_BN_CLICKED(IDC_BUTTON_SAME_TYPE, &CDetCrossBeamTypeDlg::OnButtonSameType)
ON_BN_CLICKED(IDC_BUTTON_SAME_SUPPORT, &CDetCrossBeamTypeDlg::OnButtonSameSupport)
ON_BN_CLICKED(IDC_BUTTON_HEIGHT_RATIO, &CDetCrossBeamTypeDlg::OnButtonHeightRatio)
ON_CBN_SELCHANGE(IDC_COMBO_SECTION_TYPE, &CDetCrossBeamTypeDlg::OnSelchangeSectionType)
ON_CBN_SELCHANGE(IDC_COMBO_SECTION_SIZE, &CDetCrossBeamTypeDlg::OnSelchangeSectionSize)
ON_BN_CLICKED(IDC_CHECK_SECTION_CHECK, &CDetCrossBeamTypeDlg::OnCheckSectionCheck)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT_ALL, &CDetCrossBeamTypeDlg::OnButtonDefaultAll)
ON_CBN_SELCHANGE(IDC_COMBO_TYPE, &CDetCrossBeamTypeDlg::OnSelchangeType)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID_N, &CDetCrossBeamTypeDlg::OnMemberGridChanged)
ON_NOTIFY(GVN_BUTTON_PRESSED, IDC_GRID, &CDetCrossBeamTypeDlg::OnOptionGridCheck)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDetCrossBeamTypeDlg::OnOptionGridChanged)
ON_MESSAGE(kMsgPick, &CDetCrossBeamTypeDlg::OnPickCrossBeam)
ON_MESSAGE(kMsgOptionChanged, &CDetCrossBeamTypeDlg::OnOptionChanged)
END_MESSAGE_MAP()

CDetCrossBeamTypeDlg::CDetCrossBeamTypeDlg() : CGeneralBaseDlg(IDD)
{
	m_dlgHeightRatio.SetOwnerDlg(this);
	// The template has to be registered under IDD before a window can be created from it. WS_GROUP
	// stands on the first radio button only, which makes the level and inclined buttons one
	// exclusive pair.
	AfxRegisterTemplateOnce(IDD, CrossBeamStepLayout::kCaption, 474, 232, WithDetailStepButtons({
	    {13197, "LTEXT", "위치", 2, 11, 15, 8, 0},
	    {IDC_COMBO_POSITION, "COMBOBOX", "", 18, 7, 50, 102, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {13196, "LTEXT", "타입", 71, 10, 15, 8, 0},
	    {IDC_COMBO_TYPE, "COMBOBOX", "", 87, 7, 77, 102, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {13276, "GROUPBOX", "단면배치", 166, 0, 60, 24, 0},
	    {IDC_RADIO_LEVEL, "AUTORADIOBUTTON", "수평", 171, 10, 25, 10, WS_GROUP | WS_TABSTOP},
	    {IDC_RADIO_INCLINED, "AUTORADIOBUTTON", "경사", 198, 10, 25, 10, 0},
	    {IDC_COMBO_SECTION_TYPE, "COMBOBOX", "", 228, 7, 48, 136, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {IDC_COMBO_SECTION_SIZE, "COMBOBOX", "", 278, 7, 74, 149, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {IDC_CHECK_SECTION_CHECK, "AUTOCHECKBOX", "현위치 계산적용", 335, 9, 66, 10, WS_TABSTOP},
	    {IDC_CHECK_TOTALVIEW, "AUTOCHECKBOX", "전체보기 (Ctrl-G)", 405, 9, 65, 10, WS_TABSTOP},
	    {IDC_GRID_N, "MFCGridCtrl", "", 5, 25, 326, 165, WS_TABSTOP},
	    {IDC_GRID, "MFCGridCtrl", "", 334, 25, 136, 165, WS_TABSTOP},
	    {IDC_BUTTON_DESIGN_CHECK, "PUSHBUTTON", "설계점검", 0, 199, 36, 15, WS_TABSTOP},
	    {IDC_BUTTON_SAME_ALL_CROSSBEAM, "PUSHBUTTON", "모든 가로보 동일적용", 37, 200, 70, 15, WS_TABSTOP},
	    {IDC_BUTTON_SAME_TYPE, "PUSHBUTTON", "동일타입 동일적용", 108, 200, 70, 15, WS_TABSTOP},
	    {IDC_BUTTON_SAME_ALL_GIRDER, "PUSHBUTTON", "모든 거더 동일적용", 179, 200, 70, 15, WS_TABSTOP},
	    {IDC_BUTTON_DEFAULT_ALL, "PUSHBUTTON", "모든 가로보 기본값", 37, 216, 70, 15, WS_TABSTOP},
	    {IDC_BUTTON_SAME_SUPPORT, "PUSHBUTTON", "지점부 동일적용", 108, 216, 70, 15, WS_TABSTOP},
	    {IDC_BUTTON_HEIGHT_RATIO, "PUSHBUTTON", "거더 높이에 대한 비율설정", 179, 216, 104, 15, WS_TABSTOP},
	    {IDC_BUTTON_INPUT_DONE, "PUSHBUTTON", "모든 가로보 입력완료", 275, 216, 82, 15, WS_TABSTOP},
	}, 216, 15), WS_CHILD, 20);
}

CDetCrossBeamTypeDlg::~CDetCrossBeamTypeDlg() = default;

CDararIzidurApp* CDetCrossBeamTypeDlg::Bridge() const
{
	return m_pStd ? m_pStd->GetBridge() : nullptr;
}

// Accepts null and returns null for a node with no section, so callers can pass a lookup result
// straight in and test only the final pointer.
CPlateCrossBeam* CDetCrossBeamTypeDlg::CrossBeamAt(CPlateBasicIndex* pBx)
{
	return pBx && pBx->GetSection() ? pBx->GetSection()->GetCrossBeam() : nullptr;
}

// Collects a beam with the girder and node at both of its ends. Without a beam at nG, nCr the
// result is empty; past that test pBridge and pGirA are known to be valid, because the beam was
// reached through them. The far node stays null when there is no next girder.
CDetCrossBeamTypeDlg::CrossBeamEnds CDetCrossBeamTypeDlg::CrossBeamEndsOf(long nG, long nCr) const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGirA = pBridge ? pBridge->GetGirder(nG) : nullptr;
	CPlateBasicIndex* pBxA = pGirA ? pGirA->GetBxCrossBeamOnly(nCr) : nullptr;
	CPlateCrossBeam* pBeam = CrossBeamAt(pBxA);
	if (pBeam == nullptr)
		return {};
	// The beam's other end is the next girder's Bx on the beam's own
	// transverse line, or none: the next girder's last cross member is
	// another member, and the defaults neither read nor write it.
	CPlateGirderApp* pGirB = pBridge->GetGirder(nG + 1);
	return {pGirA, pGirB, pBxA, pGirB ? pGirA->GetBxMatchByCrossBeam(pBxA, pGirB) : nullptr, pBeam};
}

std::vector<CDetCrossBeamTypeDlg::CrossBeamSlot> CDetCrossBeamTypeDlg::AllCrossBeams() const
{
	std::vector<CrossBeamSlot> out;
	CDararIzidurApp* pBridge = Bridge();
	// A beam spans from girder i to girder i + 1, so the last girder starts none: with 4 girders,
	// i runs over 0, 1 and 2.
	for (long i = 0; pBridge != nullptr && i + 1 < pBridge->GetGirdersu(); ++i)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(i);
		for (long j = 0; j < pGir->GetQtyCrossBeamOnly(); ++j)
		{
			// Nodes without a beam are skipped, so an entry's place in the list can differ from
			// its cross beam index; use the i and j stored in the slot.
			if (CPlateCrossBeam* p = CrossBeamAt(pGir->GetBxCrossBeamOnly(j)))
				out.push_back({i, j, p});
		}
	}
	return out;
}

// Both indices are checked against the current model, so a position left over from a larger bridge
// gives null instead of an out-of-range lookup. A non-null result also proves that Bridge() is not
// null.
CPlateBasicIndex* CDetCrossBeamTypeDlg::GetCurrentBx() const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge && m_nGirder >= 0 && m_nGirder < pBridge->GetGirdersu() ? pBridge->GetGirder(m_nGirder)
	                                                                                      : nullptr;
	if (pGir == nullptr || m_nCrossBeam < 0 || m_nCrossBeam >= pGir->GetQtyCrossBeamOnly())
		return nullptr;
	return pGir->GetBxCrossBeamOnly(m_nCrossBeam);
}

void CDetCrossBeamTypeDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_CBIndex(pDX, IDC_COMBO_TYPE, m_nType);
	// Counts from the first button of the radio group, so m_nSlope is 0 for level and 1 for
	// inclined.
	DDX_Radio(pDX, IDC_RADIO_LEVEL, m_nSlope);
	DDX_Check(pDX, IDC_CHECK_TOTALVIEW, m_bTotalView);
	DDX_GridControl(pDX, IDC_GRID_N, m_Grid);
	DDX_GridControl(pDX, IDC_GRID, m_GridOption);
	DDX_Control(pDX, IDC_COMBO_POSITION, m_cbPosition);
	DDX_Control(pDX, IDC_COMBO_TYPE, m_cbType);
	DDX_Control(pDX, IDC_COMBO_SECTION_TYPE, m_cbSectionType);
	DDX_Control(pDX, IDC_COMBO_SECTION_SIZE, m_cbSectionSize);
}

BOOL CDetCrossBeamTypeDlg::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	detail_fit::FitCaptions(*this);
	// With no current cross beam the option grid gets no layout and no resize rules are set.
	if (GetCurrentBx() == nullptr)
		return TRUE;
	// The type goes into the member before UpdateData(FALSE), which would otherwise select
	// whatever m_nType held earlier.
	if (m_pCrossBeam != nullptr)
		m_nType = (int)m_pCrossBeam->GetType();
	UpdateData(FALSE);
	InitOptionGridLayout();
	SetOptionGridData();
	for (UINT nID : {IDC_BUTTON_DESIGN_CHECK, IDC_BUTTON_SAME_ALL_CROSSBEAM, IDC_BUTTON_SAME_TYPE, IDC_BUTTON_SAME_ALL_GIRDER,
	                 IDC_BUTTON_DEFAULT_ALL, IDC_BUTTON_SAME_SUPPORT, IDC_BUTTON_HEIGHT_RATIO})
		SetResize((int)nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_BUTTON_INPUT_DONE, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_GRID_N, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_CHECK_TOTALVIEW, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	SetResize(IDC_CHECK_SECTION_CHECK, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	SetResize(IDC_GRID, SZ_TOP_RIGHT, SZ_BOTTOM_RIGHT);
	return TRUE;
}

void CDetCrossBeamTypeDlg::OnPreInitDialog()
{
	// Filled only while empty, so a repeated call adds no duplicates. The order of the strings is
	// the numeric order of the beam's type, since GetType() is used directly as the combo index.
	if (m_cbType.GetCount() == 0)
		for (const char* s : {"형강 타입 ", "제작 타입 ", "수직보강재 연결 타입 "})
			m_cbType.AddString(s);
	InitPositionList();
	SetTypeFromCrossBeam();
}

void CDetCrossBeamTypeDlg::SetDataInit()
{
	CPlateBasicIndex* pBx = GetCurrentBx();
	if (pBx == nullptr)
		return;
	if (CWnd* pBtn = GetSafeHwnd() ? GetDlgItem(IDC_BUTTON_HEIGHT_RATIO) : nullptr)
		pBtn->ShowWindow(Bridge()->IsPlateGir() ? SW_HIDE : SW_SHOW);
	CSection* pSec = pBx->GetSection();
	// A node without a beam ends the load here, leaving m_pCrossBeam and the grids as they were.
	if (pSec == nullptr || pSec->GetCrossBeam() == nullptr)
		return;
	m_pCrossBeam = pSec->GetCrossBeam();
	m_nType = (int)m_pCrossBeam->GetType();
	if (GetSafeHwnd() != nullptr)
	{
		CheckDlgButton(IDC_CHECK_SECTION_CHECK, m_pCrossBeam->IsSectionCheck() ? 1 : 0);
		// The beam's type is selected before UpdateData(TRUE) reads the controls back; in the
		// reverse order the previous beam's selection would overwrite m_nType.
		m_cbType.SetCurSel(m_nType);
		UpdateData(TRUE);
	}
	SetMemberGridData();
	SetOptionGridData();
	InitSectionTypeCombo();
	InitSectionSizeCombo();
	UpdateDataIfCreated(*this, FALSE);
	SetVStiffAtCrossBeam(pBx);
	// The controls show the beam's own type and arrangement.
	SetTypeFromCrossBeam();
	SetSameApplyButtonText();
}

// One button serves support and general cross beams, and only its caption changes with the node.
// It reads m_pCrossBeam, so SetDataInit calls it after setting that pointer.
void CDetCrossBeamTypeDlg::SetSameApplyButtonText()
{
	CPlateBasicIndex* pBx = m_pCrossBeam ? m_pCrossBeam->GetBx() : nullptr;
	if (pBx == nullptr || GetSafeHwnd() == nullptr)
		return;
	SetDlgItemText(IDC_BUTTON_SAME_SUPPORT, pBx->IsJijum() ? "지점부 동일적용" : "일반부 동일적용");
}

void CDetCrossBeamTypeDlg::SetDataSave()
{
	UpdateDataIfCreated(*this, TRUE);
	// The target is found again from the current indices rather than taken from m_pCrossBeam, so
	// the indices must still name the beam on screen. Without a window the beam keeps its section
	// check flag.
	CPlateCrossBeam* pCr = CrossBeamAt(GetCurrentBx());
	if (pCr == nullptr)
		return;
	if (GetSafeHwnd() != nullptr)
		pCr->SetSectionCheck(IsDlgButtonChecked(IDC_CHECK_SECTION_CHECK) ? TRUE : FALSE);
	GetMemberGridData();
}

void CDetCrossBeamTypeDlg::OnButtonNext()
{
	// The grid is stored before the selection moves, while the indices still point at the beam
	// being left.
	GetMemberGridData();
	const int n = m_cbPosition.GetCount();
	const int nSel = m_cbPosition.GetCurSel();
	// With 5 positions, selection 3 moves on to 4, and selection 4 goes to the next step. An empty
	// list goes there at once.
	if (n == 0 || nSel >= n - 1)
	{
		if (m_pStd != nullptr)
			m_pStd->MoveNextDialog();
		return;
	}
	m_cbPosition.SetCurSel(nSel + 1);
	// SetCurSel sends no selection-change notification, so the handler is called directly.
	OnSelchangePosition();
}

void CDetCrossBeamTypeDlg::OnButtonPrev()
{
	GetMemberGridData();
	const int nSel = m_cbPosition.GetCurSel();
	// The first position, or no selection (-1), falls through to the previous step.
	if (nSel > 0)
	{
		m_cbPosition.SetCurSel(nSel - 1);
		OnSelchangePosition();
		return;
	}
	if (m_pStd == nullptr)
		return;
	// The splice step starts again at its first splice: its own step
	// (built alongside) resets itself when it is entered from here.
	m_pStd->MovePrevDialog();
}

void CDetCrossBeamTypeDlg::SetDlgTitle()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || pBridge->m_sNameBridge.IsEmpty() || GetSafeHwnd() == nullptr)
		return;
	CString s;
	// The step number is the menu ID less 30000, and girders are shown counting from 1: ID 30026
	// with girder index 0 gives "Step 26" and "G1-G2".
	s.Format("[Step %d] %s - 가로보 상세입력 [G%ld-G%ld-%ld]", (int)GetMenuID() - 30000, (LPCTSTR)pBridge->m_sNameBridge,
	         m_nGirder + 1, m_nGirder + 2, m_nPosition);
	SetWindowText(s);
}

CString CDetCrossBeamTypeDlg::GetTabTitle(long nTab)
{
	return nTab == 0 ? CString("입력") : CString("횡단면도");
}

BOOL CDetCrossBeamTypeDlg::PreTranslateMessage(MSG* pMsg)
{
	// A press on the option grid (its cells lie in a child window of it) or
	// any double click gives the focused list cell its choices first.
	HWND hGrid = m_GridOption.GetSafeHwnd();
	// The handles are tested for null first because isAncestorOf is called through hGrid itself.
	// It looks only within one window, so a press inside a separate popup does not count as being
	// on the grid.
	const bool bOnOptionGrid =
	    pMsg != nullptr && hGrid != nullptr && pMsg->hwnd != nullptr && (pMsg->hwnd == hGrid || hGrid->isAncestorOf(pMsg->hwnd));
	// This runs before the message is dispatched, so the choices are in place when the grid
	// handles the press. A double click counts wherever it lands, a single press only on the
	// option grid.
	if (pMsg != nullptr && ((pMsg->message == WM_LBUTTONDOWN && bOnOptionGrid) || pMsg->message == WM_LBUTTONDBLCLK))
		SetOptionGridChoices();
	// The framework's plain dialog handling: the step keys of the base do
	// not apply here.
	return CXTResizeDialog::PreTranslateMessage(pMsg);
}
