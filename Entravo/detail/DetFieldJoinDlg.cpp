/*
 * Edits the bolted splices of a bridge one at a time, moving values between the splice object and
 * a grid of symbol and value rows. The pair m_nGirder and m_nSplice names the splice on show, and
 * nearly every method works through it. SetGridData fills the grid from the model and GetGridData
 * stores it back, merging bolt zones and deriving the moment-shear gap on the way. Navigation has
 * to store before it changes the pair, then reload the grid, and only then the bolt size list,
 * because that last step reads the controls back into the members.
 */
#include "Entravo/detail/DetFieldJoinDlg.h"
#include "Entravo/detail/DetailFit.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/detail/FactChainSize.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "Entravo/layout/GirderLengthGrid.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace FieldJoinGrid
{
constexpr COLORREF kSpliceGridEditCell = RGB(225, 250, 250);
constexpr COLORREF kSpliceGridReadOnlyCell = RGB(255, 242, 200);
const char* const kSpliceGroupNames[4] = {"상부 플랜지", "하부 플랜지", "복부판", "모멘트이음판"};
// Entry [k][c - 1] labels column c of group k. The order is also the column order used by
// SetGridData, GetGridData and SetCellStateByType, so moving a symbol means changing all of them.
// The flange groups have nine symbols and are padded with empty strings to eleven.
const char* const kSpliceGridSymbols[4][11] = {
    {"uA", "uB", "uC", "uC1", "uE", "uF", "uT", "uW", "uL", "", ""},
    {"dA", "dB", "dC", "dC1", "dE", "dF", "dT", "dW", "dL", "", ""},
    {"sA", "sB", "sC", "sC1", "sE", "sF", "sE1", "sF1", "sT", "sW", "sL"},
    {"mA", "mB", "mC", "mC1", "mD", "mG", "mE", "mF", "mW", "mT", "mL"}};
}
using namespace FieldJoinGrid;

BEGIN_MESSAGE_MAP(CDetFieldJoinDlg, CGeneralBaseDlg)
ON_BN_CLICKED(IDC_BUTTON_PREV, &CDetFieldJoinDlg::OnButtonPrev)
ON_BN_CLICKED(IDC_BUTTON_NEXT, &CDetFieldJoinDlg::OnButtonNext)
ON_BN_CLICKED(IDC_BUTTON_APPLY, &CDetFieldJoinDlg::OnButtonApply)
ON_BN_CLICKED(IDC_BUTTON_RECOMMEND, &CDetFieldJoinDlg::OnButtonRecommend)
ON_CBN_SELCHANGE(CDetFieldJoinDlg::IDC_COMBO_POSITION, &CDetFieldJoinDlg::OnSelchangePosition)
ON_CBN_SELCHANGE(CDetFieldJoinDlg::IDC_COMBO_BOLTSIZE, &CDetFieldJoinDlg::OnSelchangeBoltSize)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_CHECK_TYPEBYWIDTHHEIGHT, &CDetFieldJoinDlg::OnCheckTypeByWidthHeight)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_INPUT_COMPLETE, &CDetFieldJoinDlg::OnButtonInputComplete)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_SAME_ALLGIRDER, &CDetFieldJoinDlg::OnButtonSameAllGirder)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_SAME_ALLSPLICE, &CDetFieldJoinDlg::OnButtonSameAllSplice)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_SAME_WEB, &CDetFieldJoinDlg::OnButtonSameAllWeb)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_SAME_TENSION, &CDetFieldJoinDlg::OnButtonSameAllTension)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_SAME_COMPRESSION, &CDetFieldJoinDlg::OnButtonSameAllCompression)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_UPPER_TO_LOWER, &CDetFieldJoinDlg::OnButtonUpperToLower)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_SAME_TYPE, &CDetFieldJoinDlg::OnButtonSameType)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_BOLTLENGTH, &CDetFieldJoinDlg::OnButtonBoltLength)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_BOLTLENGTH_ALL, &CDetFieldJoinDlg::OnButtonBoltLengthAll)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_DESIGN_CHECK, &CDetFieldJoinDlg::OnButtonDesignCheck)
ON_BN_CLICKED(CDetFieldJoinDlg::IDC_BUTTON_AUTO_DESIGN, &CDetFieldJoinDlg::OnButtonAutoDesign)
ON_BN_CLICKED(IDC_CHECK_TOTALVIEW, &CDetFieldJoinDlg::OnCheckTotalView)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRID_N, &CDetFieldJoinDlg::OnGridSelChanged)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID_N, &CDetFieldJoinDlg::OnCellChangedData)
ON_MESSAGE(CDetFieldJoinDlg::kSelectSpliceMessage, &CDetFieldJoinDlg::OnSelectSplice)
END_MESSAGE_MAP()

CDetFieldJoinDlg::CDetFieldJoinDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The template is built in code and registered under IDD here, ahead of the window that is
	// created from it.
	AfxRegisterTemplateOnce(
	    IDD, " 현장이음 상세", 475, 187,
	    WithDetailStepButtons({
	        {IDC_GRID_N, "MFCGridCtrl", "", 0, 23, 414, 127, WS_TABSTOP},
	        {(UINT)-1, "LTEXT", "위치", 3, 6, 15, 8, 0},
	        {IDC_COMBO_POSITION, "COMBOBOX", "", 19, 3, 48, 121, CBS_DROPDOWNLIST | WS_TABSTOP},
	        {13200, "LTEXT", "볼트치수", 74, 6, 28, 8, 0},
	        {IDC_COMBO_BOLTSIZE, "COMBOBOX", "", 105, 3, 35, 68, CBS_DROPDOWNLIST | WS_TABSTOP},
	        {IDC_BUTTON_BOLTLENGTH, "PUSHBUTTON", "볼트길이자동계산", 148, 3, 60, 14, WS_TABSTOP},
	        {IDC_BUTTON_BOLTLENGTH_ALL, "PUSHBUTTON", "모든SP 볼트길이자동계산", 209, 3, 85, 14, WS_TABSTOP},
	        {IDC_CHECK_TYPEBYWIDTHHEIGHT, "AUTOCHECKBOX", "상하판폭, 복부판 높이구분", 299, 5, 98, 10, WS_TABSTOP},
	        {IDC_CHECK_TOTALVIEW, "AUTOCHECKBOX", "전체보기 (Ctrl-G)", 405, 5, 65, 10, WS_TABSTOP},
	        {IDC_GROUP_SAMEAPPLY, "GROUPBOX", "동일적용", 418, 19, 52, 112, 0},
	        {IDC_BUTTON_SAME_TENSION, "PUSHBUTTON", "모든 인장부", 423, 29, 43, 13, WS_TABSTOP},
	        {IDC_BUTTON_SAME_COMPRESSION, "PUSHBUTTON", "모든 압축부", 423, 43, 43, 13, WS_TABSTOP},
	        {IDC_BUTTON_SAME_WEB, "PUSHBUTTON", "모든 복부판", 423, 57, 43, 13, WS_TABSTOP},
	        {IDC_BUTTON_UPPER_TO_LOWER, "PUSHBUTTON", "상판 ->하판", 423, 71, 43, 13, WS_TABSTOP},
	        {IDC_BUTTON_SAME_TYPE, "PUSHBUTTON", "동일타입", 423, 85, 43, 13, WS_TABSTOP},
	        {IDC_BUTTON_SAME_ALLGIRDER, "PUSHBUTTON", "모든거더", 423, 99, 43, 13, WS_TABSTOP},
	        {IDC_BUTTON_SAME_ALLSPLICE, "PUSHBUTTON", "모든[SP]", 423, 113, 43, 13, WS_TABSTOP},
	        {IDC_BUTTON_DESIGN_CHECK, "PUSHBUTTON", "설계점검", 0, 155, 36, 15, WS_TABSTOP},
	        {IDC_BUTTON_AUTO_DESIGN, "PUSHBUTTON", "현장이음 자동계산", 37, 171, 68, 15, WS_TABSTOP},
	        {IDC_CHECK_ALLGIRDER, "AUTOCHECKBOX", "주거더 전체", 109, 174, 48, 10, WS_TABSTOP},
	        {13167, "LTEXT", "[ 허용률", 157, 175, 27, 8, 0},
	        {IDC_EDIT_ALLOWRATIO, "EDITTEXT", "", 186, 172, 18, 14, WS_TABSTOP},
	        {13156, "LTEXT", "% ]", 206, 175, 12, 8, 0},
	        {IDC_BUTTON_INPUT_COMPLETE, "PUSHBUTTON", "모든 현장이음 입력완료", 275, 171, 82, 15, WS_TABSTOP},
	    }, 171, 15), WS_CHILD);
	// Both default checks capture this and read m_pStd when called, not now, so a later change of
	// the pointer is followed. A copy of either function must not outlive the dialog.
	// SetSpliceCheck and SetLeastForceCheck replace them.
	m_fnCheck = [this](CStringArray& lines, long nG, long nSp, CPlateStressOut::Results& values) {
		CPlateStressOut out(m_pStd);
		out.SpliceCheckOutput(lines, nG, nSp, values);
	};
	m_fnLeastCheck = [this](CStringArray& lines, long nG, long nSp, CPlateStressOut::Results& values) {
		CPlateStressOut out(m_pStd);
		out.SpliceLeastForceCheck(lines, nG, nSp, values);
	};
}

// ---- helpers ---------------------------------------------------------------------------------

CDararIzidurApp* CDetFieldJoinDlg::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

// Index -1 asks for the centre-line girder; side girders count from 0.
CPlateGirderApp* CDetFieldJoinDlg::Girder(long g) const { return GirderLengthGrid::GirderOf(Bridge(), g); }

long CDetFieldJoinDlg::QtyGirder() const { return GirderLengthGrid::QtyGirderOf(Bridge()); }

// nSp is the zero-based place among the girder's bolted splices, not among all its splices. A
// missing girder or a negative index gives null, which callers have to test.
CPlateBasicIndex* CDetFieldJoinDlg::SpliceBx(long nG, long nSp) const
{
	CPlateGirderApp* pGir = Girder(nG);
	return pGir != nullptr && nSp >= 0 ? pGir->GetBxBySpliceNoSPType(nSp) : nullptr;
}

CPlateSplice* CDetFieldJoinDlg::Splice(long nG, long nSp) const
{
	CPlateBasicIndex* pBx = SpliceBx(nG, nSp);
	return pBx != nullptr ? pBx->GetSplice() : nullptr;
}

long CDetFieldJoinDlg::QtyBoltedSplice(long nG) const
{
	CPlateGirderApp* pGir = Girder(nG);
	// A missing girder counts as having no splices, so loops over the count simply do not run.
	return pGir != nullptr ? pGir->GetQtySplice(0) : 0;
}

void CDetFieldJoinDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID_N, m_Grid);
	DDX_Control(pDX, IDC_COMBO_POSITION, m_cbPosition);
	DDX_Control(pDX, IDC_COMBO_BOLTSIZE, m_cbBoltSize);
	DDX_CBString(pDX, IDC_COMBO_BOLTSIZE, m_strBolt);
	DDX_Check(pDX, IDC_CHECK_TYPEBYWIDTHHEIGHT, m_bTypeByWidthHeight);
	DDX_Check(pDX, IDC_CHECK_TOTALVIEW, m_bTotalView);
	DDX_Check(pDX, IDC_CHECK_ALLGIRDER, m_bAllGirder);
	// The allowance ratio is taken only between 1 and 100 %.
	const double dOld = m_dAllowRatio;
	DDX_Text(pDX, IDC_EDIT_ALLOWRATIO, m_dAllowRatio);
	// Written as a negated range so that a NaN is refused too. With 90 stored, an entry of 0.5
	// brings the message and the member stays 90; the exchange itself is not failed, so the other
	// controls' values are still taken.
	if (pDX->m_bSaveAndValidate && !(m_dAllowRatio >= 1.0 && m_dAllowRatio <= 100.0))
	{
		AfxMessageBox("허용률은 1에서 100 사이로 입력하십시오.", MB_OK);
		m_dAllowRatio = dOld;
	}
}

void CDetFieldJoinDlg::ReadControls()
{
	UpdateDataIfCreated(*this, TRUE);
}

void CDetFieldJoinDlg::WriteControls()
{
	UpdateDataIfCreated(*this, FALSE);
}

// ---- step operations -------------------------------------------------------------------------

void CDetFieldJoinDlg::OnPreInitDialog()
{
	SetResize(IDC_GRID_N, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	const CXTResizePoint rightMiddle(1.0, 0.5);
	for (UINT id : {IDC_GROUP_SAMEAPPLY, IDC_BUTTON_SAME_TENSION, IDC_BUTTON_SAME_COMPRESSION, IDC_BUTTON_SAME_WEB,
	                IDC_BUTTON_UPPER_TO_LOWER, IDC_BUTTON_SAME_TYPE, IDC_BUTTON_SAME_ALLGIRDER,
	                IDC_BUTTON_SAME_ALLSPLICE})
		SetResize(id, rightMiddle, rightMiddle);
	for (UINT id : std::initializer_list<UINT>{IDC_CHECK_TYPEBYWIDTHHEIGHT, IDC_CHECK_TOTALVIEW})
		SetResize(id, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	// The labels 13167 and 13156 carry ids of their own, unlike the position label with id -1, so
	// that they can move together with the ratio box.
	for (UINT id : std::initializer_list<UINT>{IDC_BUTTON_DESIGN_CHECK, IDC_BUTTON_AUTO_DESIGN, IDC_CHECK_ALLGIRDER, 13167u,
	                IDC_EDIT_ALLOWRATIO, 13156u})
		SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_BUTTON_INPUT_COMPLETE, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	for (UINT id : {IDC_BUTTON_BOLTLENGTH, IDC_BUTTON_BOLTLENGTH_ALL})
		SetResize(id, SZ_TOP_CENTER, SZ_TOP_CENTER);

	// The two bolt-length buttons are not shown.
	for (UINT id : {IDC_BUTTON_BOLTLENGTH, IDC_BUTTON_BOLTLENGTH_ALL})
		if (CWnd* p = GetDlgItem(id))
			p->ShowWindow(SW_HIDE);
	SetGridTitle();
	InitPositionList();
	InitBoltSizeList();
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(Bridge());
	if (pOpt != nullptr && pOpt->GetBoltLengthAuto())
		for (UINT id : {IDC_BUTTON_BOLTLENGTH, IDC_BUTTON_BOLTLENGTH_ALL})
			if (CWnd* p = GetDlgItem(id))
				p->EnableWindow(FALSE);
	detail_fit::FitCaptions(*this);
}

// The order matters: SetBoltSizeFromSplice ends by reading all exchanged controls into the
// members, so the grid and the check box must show the splice's data before it runs. WriteControls
// comes last and puts the settled members on screen.
void CDetFieldJoinDlg::SetDataInit()
{
	SetPositionFromCurrent();
	SetDataInitSplice();
	SetBoltSizeFromSplice(m_nGirder, m_nSplice);
	WriteControls();
}

void CDetFieldJoinDlg::SetDataSave() { GetGridData(m_nGirder, m_nSplice); }

void CDetFieldJoinDlg::SetDlgTitle()
{
	CDararIzidurApp* pBridge = Bridge();
	if (GetSafeHwnd() == nullptr || pBridge == nullptr)
		return;
	CString s;
	s.Format("%s - 현장 이음 [G%d SP%d] 상세 입력", (LPCTSTR)pBridge->m_sNameBridge, (int)m_nGirder + 1,
	         (int)m_nSplice + 1);
	SetWindowText(s);
}

// Looks at the centre-line girder only; the first bolted splice found there is enough for the step
// to be valid.
BOOL CDetFieldJoinDlg::IsValid()
{
	CPlateGirderApp* pGir = Girder(-1);
	if (pGir == nullptr)
		return FALSE;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx != nullptr; pBx = finder.GetBxNext())
		if (CPlateSplice* pSp = pBx->GetSplice(); pSp != nullptr && pSp->IsSPType())
			return TRUE;
	return FALSE;
}

BOOL CDetFieldJoinDlg::ContinueMsg()
{
	return AfxMessageBoxCaption(" 기존의 데이타가 수정됩니다.\n\n 계속 하시겠습니까? ", " 현장이음 상세",
	                            MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CDetFieldJoinDlg::OnButtonApply()
{
	// Stored first and then reloaded, so the grid shows what the model made of the entries, such
	// as two bolt zones merged into one.
	GetGridData(m_nGirder, m_nSplice);
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CDetFieldJoinDlg::OnButtonInputComplete() { CompleteInput(TRUE); }

// Only the member changes here; the next GetGridData passes it to the bridge.
void CDetFieldJoinDlg::OnCheckTypeByWidthHeight() { ReadControls(); }

// ---- the grid --------------------------------------------------------------------------------

void CDetFieldJoinDlg::SetGridTitle()
{
	// Four groups of two rows, and one caption column plus the eleven symbol columns.
	m_Grid.SetRowCount(8);
	m_Grid.SetColumnCount(12);
	// The symbol rows alternate with value rows, so a block of fixed header rows cannot cover
	// them; the loop below fixes caption and symbol cells one by one.
	m_Grid.SetFixedRowCount(0);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.EnableReturnPass(TRUE);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.EnableInsertCol(FALSE);
	m_Grid.SetTextBkColor(kSpliceGridEditCell);
	m_Grid.SetRowHeightAll(20);
	m_Grid.SetColumnWidthAll(50);
	m_Grid.SetColumnWidth(0, 100);
	for (int k = 0; k < 4; ++k)
	{
		// Group k has its symbols in row 2k and its values in row 2k + 1: the web plate, k = 2,
		// uses rows 4 and 5.
		const int r = 2 * k;
		m_Grid.SetTextMatrix(r, 0, kSpliceGroupNames[k]);
		m_Grid.SetMergeRow(r, r + 1, 0);
		m_Grid.SetCellFixType(r, 0, 2);
		for (int c = 1; c < 12; ++c)
		{
			m_Grid.SetTextMatrix(r, c, kSpliceGridSymbols[k][c - 1]);
			m_Grid.SetCellFixType(r, c, 1);
		}
	}
}

// Writes one splice into the value rows 1, 3, 5 and 7. Bolt counts go in as whole numbers,
// dimensions as decimals, and each last column is a length worked out from the thickness of the
// joined plate.
void CDetFieldJoinDlg::SetGridData(long nG, long nSp)
{
	CPlateBasicIndex* pBx = SpliceBx(nG, nSp);
	CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr;
	if (pSp == nullptr || !pSp->IsSPType())
	{
		// No splice is shown: the value cells read 0.
		for (int k = 0; k < 4; ++k)
			for (int c = 1; c < 12; ++c)
				m_Grid.SetTextMatrix(2 * k + 1, c, kSpliceGridSymbols[k][c - 1][0] != '\0' ? "0" : "");
		m_Grid.Invalidate();
		return;
	}
	// Kinds 0, 1 and 2 are upper flange, lower flange and web; the moment plates sit on the web
	// and therefore share kind 2 with the shear plate.
	auto thick = [pBx](long nKind) { return FactChainThick(pBx, nKind, TRUE); };
	// The %g format keeps six significant digits and drops trailing zeros: 75.0 reads 75 and
	// 1234.567 reads 1234.57.
	auto setD = [this](int r, int c, double d) { m_Grid.SetTextMatrix(r, c, "%g", d); };
	auto setN = [this](int r, int c, long n) {
		CString s;
		s.Format("%d", (int)n);
		m_Grid.SetTextMatrix(r, c, s);
	};
	const CPlateSplice& s = *pSp;
	setD(1, 1, s.uA), setN(1, 2, s.uB), setD(1, 3, s.uC), setD(1, 4, s.uC1), setN(1, 5, s.uE), setD(1, 6, s.uF),
	    setD(1, 7, s.uT), setD(1, 8, s.uW), setD(1, 9, s.GetuL(thick(0)));
	setD(3, 1, s.dA), setN(3, 2, s.dB), setD(3, 3, s.dC), setD(3, 4, s.dC1), setN(3, 5, s.dE), setD(3, 6, s.dF),
	    setD(3, 7, s.dT), setD(3, 8, s.dW), setD(3, 9, s.GetdL(thick(1)));
	setD(5, 1, s.sA), setN(5, 2, s.sB), setD(5, 3, s.sC), setD(5, 4, s.sC1), setN(5, 5, s.sE), setD(5, 6, s.sF),
	    setN(5, 7, s.sE1), setD(5, 8, s.sF1), setD(5, 9, s.sT), setD(5, 10, s.sW), setD(5, 11, s.GetsL(thick(2)));
	setD(7, 1, s.mA), setN(7, 2, s.mB), setD(7, 3, s.mC), setD(7, 4, s.mC1), setD(7, 5, s.mD), setD(7, 6, s.mG),
	    setN(7, 7, s.mE), setD(7, 8, s.mF), setD(7, 9, s.mW), setD(7, 10, s.mT), setD(7, 11, s.GetmL(thick(2)));
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(Bridge());
	const BOOL bAuto = pOpt != nullptr && pOpt->GetBoltLengthAuto();
	for (const auto& rc : {std::pair{1, 9}, std::pair{3, 9}, std::pair{7, 11}})
	{
		// Only the read-only bit is switched here, so the other state bits of the length cell
		// survive.
		const UINT st = m_Grid.GetItemState(rc.first, rc.second);
		m_Grid.SetItemState(rc.first, rc.second, bAuto ? (st | GVIS_READONLY) : (st & ~GVIS_READONLY));
		m_Grid.SetItemBkColour(rc.first, rc.second, bAuto ? kSpliceGridReadOnlyCell : kSpliceGridEditCell);
	}
	// Unlike the loop above, this replaces the whole state, which also clears a read-only bit left
	// in the cell.
	m_Grid.SetItemState(5, 11, GVIS_MODIFIED);
	m_Grid.SetItemBkColour(5, 11, kSpliceGridEditCell);
	const BOOL bType2 = s.GetWebSpliceType() == 2;
	m_Grid.SetItemState(5, 10, bType2 ? GVIS_READONLY : GVIS_MODIFIED);
	m_Grid.SetItemBkColour(5, 10, bType2 ? kSpliceGridReadOnlyCell : kSpliceGridEditCell);
	m_strBolt = s.GetStrBoltSize();
	// Has to follow the length loop: for web types 0, 1 and 2 it locks cell (7, 11) whatever the
	// automatic-length option put there. It looks up the current splice rather than nG and nSp, so
	// the arguments should name the current pair, as SetDataInitSplice does.
	SetCellStateByType();
	m_Grid.Invalidate();
}

void CDetFieldJoinDlg::SetCellStateByType()
{
	CPlateSplice* pSp = Splice(m_nGirder, m_nSplice);
	if (pSp == nullptr)
		return;
	// Sets state and colour together, so a locked cell can be told by its colour. The state is
	// replaced, not combined.
	auto set = [this](int r, int c, BOOL bReadOnly) {
		m_Grid.SetItemState(r, c, bReadOnly ? GVIS_READONLY : GVIS_MODIFIED);
		m_Grid.SetItemBkColour(r, c, bReadOnly ? kSpliceGridReadOnlyCell : kSpliceGridEditCell);
	};
	switch (pSp->GetWebSpliceType())
	{
	// Without moment plates the whole moment row is locked, and the web's end-zone cells sE1 and
	// sF1 are open.
	case 0:
		for (int c = 1; c < 12; ++c)
			set(7, c, TRUE);
		set(5, 7, FALSE);
		set(5, 8, FALSE);
		break;
	// Separate moment plates: everything in their row can be edited except the length mL.
	case 1:
		for (int c = 1; c < 12; ++c)
			set(7, c, FALSE);
		set(7, 11, TRUE);
		break;
	// Of the moment row only mB, mC, mE and mF stay open. The end zone sE1 and sF1 and the web
	// plate width sW are locked as well.
	case 2:
		for (int c = 1; c < 12; ++c)
			set(7, c, FALSE);
		for (const auto& rc : {std::pair{5, 7}, std::pair{5, 8}, std::pair{5, 10}, std::pair{7, 1}, std::pair{7, 4},
		                       std::pair{7, 5}, std::pair{7, 6}, std::pair{7, 9}, std::pair{7, 10}, std::pair{7, 11}})
			set(rc.first, rc.second, TRUE);
		break;
	default:
		break;
	}
	m_Grid.Invalidate();
}

// Stores every value cell in the splice, locked cells included, so the grid must already show that
// same splice. A call made after the current pair has moved but before the grid is reloaded would
// overwrite the new splice with the old one's values.
void CDetFieldJoinDlg::GetGridData(long nG, long nSp)
{
	CPlateBasicIndex* pBx = SpliceBx(nG, nSp);
	CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr;
	if (pSp == nullptr)
		return;
	auto d = [this](int r, int c) { return m_Grid.GetTextMatrixDouble(r, c); };
	// The cast cuts towards zero, so a typed 3.7 is stored as 3 bolts.
	auto n = [this](int r, int c) { return (long)m_Grid.GetTextMatrixDouble(r, c); };
	CPlateSplice& s = *pSp;
	s.SetuA(d(1, 1)), s.SetuB(n(1, 2)), s.SetuC(d(1, 3)), s.SetuC1(d(1, 4)), s.SetuE(n(1, 5)), s.SetuF(d(1, 6)),
	    s.SetuT(d(1, 7)), s.SetuW(d(1, 8)), s.SetuL(d(1, 9));
	s.SetdA(d(3, 1)), s.SetdB(n(3, 2)), s.SetdC(d(3, 3)), s.SetdC1(d(3, 4)), s.SetdE(n(3, 5)), s.SetdF(d(3, 6)),
	    s.SetdT(d(3, 7)), s.SetdW(d(3, 8)), s.SetdL(d(3, 9));
	s.SetsA(d(5, 1)), s.SetsB(n(5, 2)), s.SetsC(d(5, 3)), s.SetsC1(d(5, 4)), s.SetsE(n(5, 5)), s.SetsF(d(5, 6)),
	    s.SetsE1(n(5, 7)), s.SetsF1(d(5, 8)), s.SetsT(d(5, 9)), s.SetsW(d(5, 10)), s.SetsL(d(5, 11));
	s.SetmA(d(7, 1)), s.SetmB(n(7, 2)), s.SetmC(d(7, 3)), s.SetmC1(d(7, 4)), s.SetmD(d(7, 5)), s.SetmG(d(7, 6)),
	    s.SetmE(n(7, 7)), s.SetmF(d(7, 8)), s.SetmW(d(7, 9)), s.SetmT(d(7, 10)), s.SetmL(d(7, 11));
	// Equal pitches of the main and end zones make one zone.
	if (s.sF == s.sF1)
	{
		s.SetsE(s.sE + 2 * s.sE1);
		s.SetsE1(0);
		s.SetsF1(0.0);
	}
	// An empty bolt size list gives no size: the splice keeps its own.
	if (!m_strBolt.IsEmpty())
		s.SetStrBoltSize(m_strBolt);
	// This choice belongs to the whole bridge, not to the splice being stored.
	if (Bridge() != nullptr)
		Bridge()->SetSpliceTypeByWidthHeight(m_bTypeByWidthHeight);
	const double H = pBx->GetHeightGirderByBx(TRUE);
	// One zero among these five factors means there is no moment bolt layout to measure from, and
	// the gap is set to 0.
	if ((double)s.mE * s.mW * s.mF * (double)s.mB * s.mC != 0.0)
		s.SetMomentShearGap(s.mW + (s.sW - s.sE * s.sF - 2.0 * s.sE1 * s.sF1) / 2.0 +
		                    (H - (2.0 * s.mG + 2.0 * s.mW + s.sW)) / 2.0 - (s.mD - s.mG + s.mE * s.mF));
	else
		s.SetMomentShearGap(0.0);
	WriteControls();
}

void CDetFieldJoinDlg::SetDataInitSplice()
{
	m_bTypeByWidthHeight = Bridge() != nullptr && Bridge()->GetSpliceTypeByWidthHeight();
	// The check box shows the project's choice at once: the controls are
	// read back into the members right after (the bolt size), and a box
	// still showing the step's first state would overwrite the choice.
	if (GetSafeHwnd() != nullptr)
		CheckDlgButton(IDC_CHECK_TYPEBYWIDTHHEIGHT, m_bTypeByWidthHeight ? 1u : 0u);
	SetGridData(m_nGirder, m_nSplice);
}

// Lists the splices girder by girder. OnSelchangePosition turns a list index back into girder and
// splice by counting in this same order, so the two must change together.
void CDetFieldJoinDlg::InitPositionList()
{
	m_cbPosition.ResetContent();
	for (long g = 0; g < QtyGirder(); ++g)
		for (long j = 0; j < QtyBoltedSplice(g); ++j)
		{
			CString s;
			s.Format("G%d SP%d", (int)g + 1, (int)j + 1);
			m_cbPosition.AddString(s);
		}
	// Selecting from code sends no change notification, so the current pair is set by hand.
	m_cbPosition.SetCurSel(0);
	m_nGirder = 0;
	m_nSplice = 0;
}

void CDetFieldJoinDlg::SetPositionFromCurrent()
{
	// With no current splice both the list and the title stay as they are.
	if (Splice(m_nGirder, m_nSplice) == nullptr)
		return;
	CString s;
	s.Format("G%d SP%d", (int)m_nGirder + 1, (int)m_nSplice + 1);
	// The exact search keeps "G1 SP1" from matching "G1 SP10".
	const int k = m_cbPosition.FindStringExact(-1, s);
	if (k >= 0)
		m_cbPosition.SetCurSel(k);
	SetDlgTitle();
}

void CDetFieldJoinDlg::InitBoltSizeList()
{
	m_cbBoltSize.ResetContent();
	CDararIzidurApp* pBridge = Bridge();
	CPlateBasicIndex* pBx = SpliceBx(0, 0);
	CSteelBolt* pBolt = m_pStd != nullptr && m_pStd->GetDataManage() != nullptr
	                        ? m_pStd->GetDataManage()->GetSteelBolt()
	                        : nullptr;
	if (pBridge != nullptr && pBx != nullptr && pBolt != nullptr)
	{
		// The grade of the upper flange bolts at the first splice of girder 0 decides which sizes
		// are offered, for all splices of the bridge.
		const CString sGrade = pBridge->GetMaterial(CPlateSpliceBase::kMarkBujeBoltUpper, pBx, 0, 0);
		for (long i = 0; i < pBolt->GetSize(); ++i)
			if (pBolt->GetStringData(i, BOLT_GRADE) == sGrade)
				m_cbBoltSize.AddString(pBolt->GetStringData(i, BOLT_SIZE));
	}
	// Selects the second size; with fewer than two entries the list is left without a selection.
	m_cbBoltSize.SetCurSel(1);
	ReadControls();
}

// Selects the splice's bolt size in the list and takes it into m_strBolt. This can change the
// model: a size missing from a filled list is replaced by M22 in the splice itself.
void CDetFieldJoinDlg::SetBoltSizeFromSplice(long nG, long nSp)
{
	CPlateSplice* pSp = Splice(nG, nSp);
	if (pSp == nullptr)
		return;
	int k = m_cbBoltSize.FindStringExact(-1, pSp->GetStrBoltSize());
	// An empty list (girder 1 without a bolted splice) knows no size to
	// put in place of the splice's own: the splice keeps it.
	if (k < 0 && m_cbBoltSize.GetCount() > 0)
	{
		pSp->SetStrBoltSize("M22");
		k = m_cbBoltSize.FindStringExact(-1, "M22");
	}
	// If M22 is not listed either, k is -1 and the selection is cleared.
	m_cbBoltSize.SetCurSel(k);
	ReadControls();
	// Without a window there is no control to read from, so the member is taken from the splice
	// directly.
	if (GetSafeHwnd() == nullptr)
		m_strBolt = pSp->GetStrBoltSize();
}

// Moves only the indices and the title; storing the old splice and showing the new one is left to
// the caller. Going forward from the last splice leads to the first one of the next girder, or, on
// the last girder, back to its own first.
void CDetFieldJoinDlg::MoveCurrentSplice(BOOL bForward)
{
	if (bForward)
	{
		if (++m_nSplice >= QtyBoltedSplice(m_nGirder))
		{
			m_nSplice = 0;
			if (m_nGirder + 1 < QtyGirder())
				++m_nGirder;
		}
	}
	else if (--m_nSplice < 0)
	{
		m_nSplice = 0;
		if (m_nGirder > 0)
			--m_nGirder;
	}
	SetDlgTitle();
}

void CDetFieldJoinDlg::OnSelchangeBoltSize()
{
	ReadControls();
	if (CPlateSplice* pSp = Splice(m_nGirder, m_nSplice))
		pSp->SetStrBoltSize(m_strBolt);
}

// ---- navigation ------------------------------------------------------------------------------

void CDetFieldJoinDlg::OnButtonNext()
{
	// Stored while the pair still names the splice in the grid; the copy below then passes on the
	// entries just made.
	GetGridData(m_nGirder, m_nSplice);
	// The copy to the centre-line girder is made only when a girder's first splice is being left.
	if (m_nSplice == 0)
	{
		// The centre-line girder's splices follow girder 0's.
		CPlateGirderApp* pCen = Girder(-1);
		const long n0 = QtyBoltedSplice(0);
		if (pCen != nullptr && n0 > 0)
			for (long i = 0; i < QtyBoltedSplice(-1); ++i)
			{
				// When the centre-line girder has more splices than girder 0, the last one is
				// repeated: with 2 against 3 the sources are 0, 1 and 1.
				CPlateBasicIndex* pSrcBx = SpliceBx(0, std::min(i, n0 - 1));
				CPlateSplice* pDst = Splice(-1, i);
				if (pSrcBx != nullptr && pSrcBx->IsState(BX_SPLICE) && pSrcBx->GetSplice() != nullptr &&
				    pDst != nullptr)
					*pDst <<= *pSrcBx->GetSplice();
			}
	}
	// Next stays within the current girder; after its last bolted splice the step is left for the
	// following dialog.
	if (m_nSplice + 1 < QtyBoltedSplice(m_nGirder))
	{
		++m_nSplice;
		// Splices of one girder are neighbours in the list, so the next entry is the next splice.
		ShowSpliceAt(m_cbPosition.GetCurSel() + 1);
	}
	else if (m_pStd != nullptr)
		m_pStd->MoveNextDialog();
}

// Expects m_nSplice to be moved already and the old splice to be stored, since the grid is
// refilled here without saving.
void CDetFieldJoinDlg::ShowSpliceAt(int nListIndex)
{
	m_cbPosition.SetCurSel(nListIndex);
	SetGridTitle();
	SetDataInitSplice();
	SetBoltSizeFromSplice(m_nGirder, m_nSplice);
	SetDlgTitle();
	DrawInputDavaroView(TRUE);
}

void CDetFieldJoinDlg::OnButtonPrev()
{
	GetGridData(m_nGirder, m_nSplice);
	if (m_nSplice > 0)
	{
		--m_nSplice;
		// Without a selection GetCurSel gives -1; the lower bound then keeps the index at the
		// first entry.
		ShowSpliceAt(std::max(0, m_cbPosition.GetCurSel() - 1));
	}
	else if (m_pStd != nullptr)
		m_pStd->MovePrevDialog();
}

void CDetFieldJoinDlg::OnSelchangePosition()
{
	const long k = m_cbPosition.GetCurSel();
	if (k < 0)
		return;
	// nFirst is the list index of girder g's first splice. With 3 and 2 splices, k = 4 passes
	// girder 0, nFirst becomes 3, and the result is girder 1, splice 4 - 3 = 1, listed as "G2
	// SP2".
	long nFirst = 0;
	long g = 0;
	for (; g < QtyGirder(); ++g)
	{
		const long n = QtyBoltedSplice(g);
		// The last girder ends the search in any case, so g stays a valid index after the loop.
		if (k < nFirst + n || g == QtyGirder() - 1)
			break;
		nFirst += n;
	}
	m_nGirder = g;
	m_nSplice = k - nFirst;
	SetDlgTitle();
	m_cbPosition.SetCurSel((int)k);
	// The focused column is remembered before the grid is set up again, and is restored below in
	// the first value row.
	const int nFocusCol = m_Grid.GetFocusCell().col;
	SetGridTitle();
	SetDataInitSplice();
	// Writing the freshly loaded values back runs the zone merge and the gap calculation for this
	// splice. Its bolt size is kept, because SetGridData has just put it into m_strBolt.
	GetGridData(m_nGirder, m_nSplice);
	SetBoltSizeFromSplice(m_nGirder, m_nSplice);
	if (nFocusCol >= 1)
		m_Grid.SetFocusCell(1, nFocusCol);
	SetDlgTitle();
	DrawInputDavaroView(TRUE);
}

// Makes the splice whose index object arrives in wParam the current one. The pointer is used
// directly, so the object must still exist when the message is handled.
LRESULT CDetFieldJoinDlg::OnSelectSplice(WPARAM wParam, LPARAM lParam)
{
	(void)lParam;
	// Comes first, while the pair still names the splice whose values are in the grid; it is
	// stored even if the message then turns out to name no bolted splice.
	SetDataSave();
	auto* pBx = reinterpret_cast<CPlateBasicIndex*>(wParam);
	CPlateSplice* pSp = pBx != nullptr && pBx->IsState(BX_SPLICE) ? pBx->GetSplice() : nullptr;
	if (pSp == nullptr || !pSp->IsSPType())
		return 0;
	CPlateGirderApp* pGir = pBx->GetGirder();
	if (pGir == nullptr)
		return 0;
	// The place among bolted splices is the number of bolted ones before pBx. If the girder has a
	// bolted, an unbolted and another bolted splice, picking the third gives 1, shown as SP2.
	// SpliceBx expects this same count.
	long nBefore = 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_SPLICE); p != nullptr && p != pBx; p = finder.GetBxNext())
		if (CPlateSplice* q = p->GetSplice(); q != nullptr && q->IsSPType())
			++nBefore;
	m_nGirder = pBx->GetNumberGirder();
	m_nSplice = nBefore;
	SetDataInit();
	DrawInputDavaroView(TRUE);
	return 0;
}
