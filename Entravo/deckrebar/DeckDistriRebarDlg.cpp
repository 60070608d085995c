/*
 * Edits the distribution bars of a bridge deck along its length: for each cycle and base line, the
 * segment lengths of the top and bottom face, plus six end lengths and three placement options.
 * The deck data object is the single store; SetDataInit shows it in the grid and controls, and
 * SetDataSave writes them back. A change to options that affect the cycles regenerates them from
 * the zero-moment stations of the outer girders, and the bar shapes are then rebuilt before the
 * view is drawn. Edits on an edge line are carried to the lines between the edges. The functions
 * that take only arrays or a single cycle hold the length rules and need no window.
 */
#include "Entravo/deckrebar/DeckDistriRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RebarRecords.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr UINT kDistriTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// The row kind is recognised by comparing column 1 with these two texts, so the code that fills
// the grid and the code that reads it have to share the constants.
const char* const kDistriRowLength = "길이";
const char* const kDistriRowDia = "직경";
const char* const kDistriRefused = "배력철근 길이는 0 이상이어야 하며, 같은 묶음의 가운데 길이가 0보다 작아지지 않도록 입력하세요.";
const char* const kDistriEndRefused = "단부 길이는 0 이상의 숫자로 입력하세요.";
// The frame results summed as the dead load: steel, slab and the loads
// after the slab hardens.
constexpr int kDistriDeadLoadSelectors[3] = {1, 8, 16};
constexpr int kDistriMomentComponent = 4;
// Rows of the deck's diameter table: distribution bars of the general and
// the end zone, top and bottom face (the rebar information step's rows).
constexpr int kDiaRowBeryukGenUp = 4, kDiaRowBeryukEndUp = 5;
constexpr int kDiaRowBeryukGenLo = 10, kDiaRowBeryukEndLo = 11;

// The edits of the six end lengths in the stored order A1, B1, C1, A2, B2, C2.
constexpr UINT kDistriEndEdits[6] = {CDeckDistriRebarDlg::IDC_EDIT_A1, CDeckDistriRebarDlg::IDC_EDIT_B1,
                                     CDeckDistriRebarDlg::IDC_EDIT_C1, CDeckDistriRebarDlg::IDC_EDIT_A2,
                                     CDeckDistriRebarDlg::IDC_EDIT_B2, CDeckDistriRebarDlg::IDC_EDIT_C2};

// Index i runs through both ends: i / 3 picks the end and i % 3 the length A, B or C, so i = 4 is
// [1][1], the edit B2. The result is a reference into the deck, which callers assign through, and
// pDeck must not be null.
double& DistriEndLength(CRimvoData* pDeck, int i) { return pDeck->m_dLengthBeryukDanbu[i / 3][i % 3]; }

// The number that a whole text reads as; FALSE for an empty text or rubbish.
BOOL DistriReadNumber(const CString& s, double& d)
{
	const char* p = (LPCTSTR)s;
	char* pEnd = nullptr;
	// strtod stops at the first character it cannot use, so the rest of the text is checked below:
	// "12 " passes, while "12 mm" is refused at the "m".
	const double v = std::strtod(p, &pEnd);
	// No character consumed means an empty or non-numeric text. The finite test also refuses
	// "inf", "nan" and a number too large for a double.
	if (pEnd == p || !std::isfinite(v))
		return FALSE;
	while (*pEnd == ' ')
		++pEnd;
	if (*pEnd != '\0')
		return FALSE;
	// The output is written only on success, so a caller's value survives a refused text.
	d = v;
	return TRUE;
}

// The cycle number in column 0 ("2" or "2\n").
long DistriCycleOfText(const CString& s) { return s.IsEmpty() ? 0 : std::atol((LPCTSTR)s); }
}  // namespace

// A column insertion is handled after the event alone, but a deletion needs both the notification
// before it, while the heading can still be read, and the one after it.
BEGIN_MESSAGE_MAP(CDeckDistriRebarDlg, CGeneralBaseDlg)
ON_CBN_SELCHANGE(CDeckDistriRebarDlg::IDC_COMBO_TAPER, &CDeckDistriRebarDlg::OnSelchangeTaper)
ON_CBN_SELCHANGE(CDeckDistriRebarDlg::IDC_COMBO_INSTALL, &CDeckDistriRebarDlg::OnSelchangeInstall)
ON_CBN_SELCHANGE(CDeckDistriRebarDlg::IDC_COMBO_PLACE, &CDeckDistriRebarDlg::OnSelchangePlace)
ON_CBN_SELCHANGE(CDeckDistriRebarDlg::IDC_COMBO_CYCLE, &CDeckDistriRebarDlg::OnSelchangeCycle)
ON_BN_CLICKED(CDeckDistriRebarDlg::IDC_BUTTON_JOINT_COPY, &CDeckDistriRebarDlg::OnButtonJointCopy)
ON_BN_CLICKED(CDeckDistriRebarDlg::IDC_BUTTON_RESET_DIA, &CDeckDistriRebarDlg::OnButtonResetDia)
ON_BN_CLICKED(CDeckDistriRebarDlg::IDC_CHECK_SHOW_DIA, &CDeckDistriRebarDlg::OnCheckShowDia)
ON_EN_KILLFOCUS(CDeckDistriRebarDlg::IDC_EDIT_A1, &CDeckDistriRebarDlg::OnKillFocusA1)
ON_EN_KILLFOCUS(CDeckDistriRebarDlg::IDC_EDIT_B1, &CDeckDistriRebarDlg::OnKillFocusB1)
ON_EN_KILLFOCUS(CDeckDistriRebarDlg::IDC_EDIT_C1, &CDeckDistriRebarDlg::OnKillFocusC1)
ON_EN_KILLFOCUS(CDeckDistriRebarDlg::IDC_EDIT_A2, &CDeckDistriRebarDlg::OnKillFocusA2)
ON_EN_KILLFOCUS(CDeckDistriRebarDlg::IDC_EDIT_B2, &CDeckDistriRebarDlg::OnKillFocusB2)
ON_EN_KILLFOCUS(CDeckDistriRebarDlg::IDC_EDIT_C2, &CDeckDistriRebarDlg::OnKillFocusC2)
ON_WM_HSCROLL()
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckDistriRebarDlg::OnTabChanged)
ON_MESSAGE(WM_XT_TAB_SELCHANGING, &CDeckDistriRebarDlg::OnTabChanging)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CDeckDistriRebarDlg::OnNotifyRowChosen)
ON_NOTIFY(GVN_COLUMN_INSERTED, IDC_GRID, &CDeckDistriRebarDlg::OnNotifyInserted)
ON_NOTIFY(GVN_COLUMN_DELETING, IDC_GRID, &CDeckDistriRebarDlg::OnNotifyDeleting)
ON_NOTIFY(GVN_COLUMN_DELETED, IDC_GRID, &CDeckDistriRebarDlg::OnNotifyDeleted)
END_MESSAGE_MAP()

CDeckDistriRebarDlg::CDeckDistriRebarDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	const DWORD tab = WS_TABSTOP;
	const DWORD list = CBS_DROPDOWNLIST | tab;
	// In the end length rows the edits at x = 118 and 162 are the start and end of the bridge for
	// A and B; the pair for C stands at 310 and 354 in the row of B.
	std::vector<CDlgItemTemplate> items = {
	    {IDC_GROUP, "GROUPBOX", "배력철근 배치 옵션", 0, 0, 400, 96, 0},
	    {13701, "LTEXT", "단부Taper위치 배력철근형상", 6, 12, 110, 10, 0},
	    {IDC_COMBO_TAPER, "COMBOBOX", "", 118, 10, 182, 80, list},
	    {13702, "LTEXT", "주장율철근 설치옵션", 6, 28, 110, 10, 0},
	    {IDC_COMBO_INSTALL, "COMBOBOX", "", 118, 26, 182, 80, list},
	    {13703, "LTEXT", "주장율철근 배치형태", 6, 44, 110, 10, 0},
	    {IDC_COMBO_PLACE, "COMBOBOX", "", 118, 42, 182, 80, list},
	    {13704, "LTEXT", "단부보강절곡길이(mm)", 6, 60, 110, 10, 0},
	    {IDC_EDIT_A1, "EDITTEXT", "", 118, 58, 40, 12, tab},
	    {IDC_EDIT_A2, "EDITTEXT", "", 162, 58, 40, 12, tab},
	    {13705, "LTEXT", "단부하면정착길이1 (mm)", 6, 74, 110, 10, 0},
	    {IDC_EDIT_B1, "EDITTEXT", "", 118, 72, 40, 12, tab},
	    {IDC_EDIT_B2, "EDITTEXT", "", 162, 72, 40, 12, tab},
	    {13706, "LTEXT", "단부하면정착길이2 (mm)", 210, 74, 100, 10, 0},
	    {IDC_EDIT_C1, "EDITTEXT", "", 310, 72, 40, 12, tab},
	    {IDC_EDIT_C2, "EDITTEXT", "", 354, 72, 40, 12, tab},
	    {13707, "LTEXT", "시점 / 종점", 210, 60, 100, 10, 0},
	    {13708, "LTEXT", "Cycle 선택", 306, 12, 44, 10, 0},
	    {IDC_COMBO_CYCLE, "COMBOBOX", "", 350, 10, 46, 80, list},
	    {IDC_TAB, "SysTabControl32", "", 0, 100, 400, 14, 0},
	    {IDC_GRID, "MFCGridCtrl", "", 0, 114, 400, 100, tab},
	    {IDC_CHECK_SHOW_DIA, "AUTOCHECKBOX", "직경보기", 2, 220, 50, 10, tab},
	    {IDC_SLIDER_SCALE, "msctls_trackbar32", "", 54, 218, 80, 14, tab},
	    {IDC_LABEL_SCALE, "LTEXT", "", 136, 220, 70, 10, 0},
	    {IDC_BUTTON_JOINT_COPY, "PUSHBUTTON", "현재탭기준 이음위치 동일적용", 210, 218, 110, 14, tab},
	    {IDC_BUTTON_RESET_DIA, "PUSHBUTTON", "조립형태재계산", 324, 218, 76, 14, tab}};
	// The template is registered under IDD here, in the constructor, so that it exists before a
	// window is created from that id.
	AfxRegisterStepTemplate(IDD, "VelmoDeck 배력철근 조립", 400, 236, items, true, true);
	UpdateScaleLabel();
}

void CDeckDistriRebarDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	// The controls are attached during the first exchange. Methods that may run earlier therefore
	// test GetSafeHwnd before they touch a control.
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_Control(pDX, IDC_COMBO_CYCLE, m_comboCycle);
	DDX_Control(pDX, IDC_COMBO_TAPER, m_comboTaper);
	DDX_Control(pDX, IDC_COMBO_INSTALL, m_comboInstall);
	DDX_Control(pDX, IDC_COMBO_PLACE, m_comboPlace);
	DDX_Control(pDX, IDC_SLIDER_SCALE, m_ctlSlider);
	DDX_Check(pDX, IDC_CHECK_SHOW_DIA, m_bShowDia);
	DDX_Text(pDX, IDC_LABEL_SCALE, m_szScale);
	// The end lengths are exchanged as text and not as numbers, because the numeric exchange of
	// MFC would show its own message and abort on a bad entry. DistriReadNumber decides later what
	// counts as a number.
	for (int i = 0; i < 6; ++i)
		DDX_Text(pDX, kDistriEndEdits[i], m_szEnd[i]);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

// Null as long as no step data or no deck is attached; the operations that can be reached in that
// state check for it first.
CRimvoData* CDeckDistriRebarDlg::Deck() const { return m_pStd != nullptr ? m_pStd->m_pDeckData : nullptr; }

long CDeckDistriRebarDlg::GetGirderCount() const { return CDeckStepCommon::GetGirderCount(m_pStd); }

long CDeckDistriRebarDlg::GetSpanCount() const { return CDeckStepCommon::GetSpanCount(m_pStd); }

BOOL CDeckDistriRebarDlg::IsValid() { return CGeneralBaseStd::IsModuleDeck(); }

CString CDeckDistriRebarDlg::GetTabTitle(long nTab)
{
	// Any index other than 0 and 1 is titled as the bottom plan.
	if (nTab == 0)
		return "종단면도";
	return nTab == 1 ? "평면도(상부)" : "평면도(하부)";
}

// ---- base lines and tabs --------------------------------------------------------------------

long CDeckDistriRebarDlg::GetJongBasePosByTitle(const CString& szTitle)
{
	// These titles have to match the texts that InitTabCtrl inserts, letter for letter. Callers
	// take a negative result as "no base line" and then do nothing or show an empty grid.
	return CDeckStepCommon::FindTitle(
	    {{"슬래브좌측", kLineLeft}, {"슬래브우측", kLineRight}, {"슬래브중앙", kLineCenter}, {"가로보중앙", kLineCrossBeam}},
	    szTitle);
}

long CDeckDistriRebarDlg::GetCurJongBasePos() const
{
	// The line is found by the tab's text and not by its index, so it does not depend on whether
	// the optional fourth tab is there.
	return GetJongBasePosByTitle(CDeckStepCommon::GetTabTitle(m_ctlTab, CString()));
}

// Two places rely on the same answer: SetDataInit locks the right edge's cells, and
// CarryToOtherLines overwrites the right edge with the left one. If they disagreed, lengths typed
// on the right edge would be lost.
BOOL CDeckDistriRebarDlg::IsSymmetricDeck() const
{
	CRimvoData* pDeck = Deck();
	const CRimvoBridge* p = pDeck != nullptr ? pDeck->GetBridgeLink() : nullptr;
	if (p == nullptr || p->GetGirdersu() < 1)
		return FALSE;
	if (pDeck->IsBridgeHasCurveLine())
		return FALSE;
	// Both coordinates must agree within 1e-9. A larger difference makes the deck unsymmetric, so
	// both edges are typed separately and the inner lines are worked out from the two.
	const CDPoint a = p->GetAAA(-1, 1), b = p->GetAAA(-1, 9);
	return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

void CDeckDistriRebarDlg::InitTabCtrl()
{
	if (m_ctlTab.GetSafeHwnd() == nullptr)
		return;
	// Emptied first, so that a repeated call does not double the tabs.
	m_ctlTab.DeleteAllItems();
	int n = 0;
	m_ctlTab.InsertItem(n++, "슬래브좌측");
	m_ctlTab.InsertItem(n++, "슬래브우측");
	m_ctlTab.InsertItem(n++, "슬래브중앙");
	// A line over the cross beams is offered only where at least two girders exist.
	if (GetGirderCount() > 1)
		m_ctlTab.InsertItem(n++, "가로보중앙");
	m_ctlTab.SetCurSel(0);
}

// Entry i stands for cycle i and "ALL" comes last: three cycles give the entries 0 to 2 and "ALL"
// at 3. OnGridRowChosen relies on this order when it selects an entry by cycle number.
void CDeckDistriRebarDlg::SetComboCycle()
{
	if (m_comboCycle.GetSafeHwnd() == nullptr)
		return;
	m_comboCycle.ResetContent();
	CRimvoData* pDeck = Deck();
	const long nPos = GetCurJongBasePos();
	const long n = pDeck != nullptr && nPos >= 0 ? pDeck->GetRebarCycleSuByJongBasePos(nPos) : 0;
	for (long i = 1; i <= n; ++i)
		m_comboCycle.AddString(CProgramSettingMng::Comma((double)i));
	m_comboCycle.AddString("ALL");
	m_comboCycle.SetCurSel(m_comboCycle.GetCount() - 1);
	// Refilling ends with "ALL" chosen. The flag makes the next row notification of the grid leave
	// that choice alone; OnGridRowChosen then clears it.
	m_bKeepCycleSel = TRUE;
}

void CDeckDistriRebarDlg::SetScaleHor(int n)
{
	// Out-of-range values are pulled to the nearest limit instead of being refused, and the label
	// text is renewed with every change.
	m_nScaleHor = std::clamp(n, kScaleMin, kScaleMax);
	UpdateScaleLabel();
}

// The slider counts in twentieths: position 20 reads "1 / 1.00" and 30 reads "1 / 1.50". Only the
// text member changes here; the window shows it after the next UpdateData(FALSE).
void CDeckDistriRebarDlg::UpdateScaleLabel() { m_szScale.Format("SCALE: 1 / %.2f", m_nScaleHor / 20.0); }

// ---- step operations ------------------------------------------------------------------------

void CDeckDistriRebarDlg::OnPreInitDialog()
{
	// The tabs come first, because SetComboCycle counts the cycles of the line whose tab is
	// selected.
	InitTabCtrl();
	SetComboCycle();
	auto fill = [](CComboBox& c, std::initializer_list<const char*> texts) {
		if (c.GetSafeHwnd() == nullptr)
			return;
		c.ResetContent();
		for (const char* t : texts)
			c.AddString(t);
	};
	// The order of the texts is part of the stored data: the selected index itself goes into the
	// deck's option fields, so the second text is saved as 1. Reordering them would change the
	// meaning of saved decks.
	fill(m_comboTaper, {"헌치부에서 정착길이만큼 연장", "단부측면 피복위치까지 연장"});
	fill(m_comboInstall, {"총철근량1/3을 순지간1/16까지 배근", "총철근량1/2을 순지간1/16까지 배근"});
	fill(m_comboPlace, {"교축직각 방향", "지점각과 동일배치", "지점각과 평행배치"});
	CDeckStepCommon::InitBarGrid(m_Grid, Deck());
	// The kit draws the anchored controls in its theme.
	XTAuxData().nTheme = 1;
	SetResize(IDC_GROUP, 0, 0, 0, 1);
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	for (UINT id : {IDC_BUTTON_JOINT_COPY, IDC_BUTTON_RESET_DIA, IDC_CHECK_SHOW_DIA, IDC_SLIDER_SCALE, IDC_LABEL_SCALE})
		SetResize(id, 0, 1, 0, 1);
}

void CDeckDistriRebarDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The options and end lengths are reset only if the step was not used before or the stored
	// option is negative. Otherwise the user's choices stay, and only the generation below runs
	// again.
	if (!IsUsedFlag() || pDeck->m_nOptionJujangRebar < 0)
	{
		pDeck->m_nTypeBeryukAtDanTaper = 0;
		pDeck->m_nOptionJujangRebar = 0;
		pDeck->m_nTypeJujangRebarPlace = 2;
		// The end-zone main bar ① at the slab centre: A takes its anchorage,
		// B and C thirty diameters.
		const double dDia = pDeck->m_dDiaRebar[1][2];
		// The strengths go in multiplied by 100 and the cover and bar spacing divided by 10, while
		// the diameter is passed as stored. The result becomes length A at both ends; with a
		// diameter of 13, B and C become 390.
		const double dA = pDeck->GetValueSettle(pDeck->m_dFck * 100.0, pDeck->m_dFy * 100.0, dDia, 1,
		                                        pDeck->m_dCoverUp / 10.0, pDeck->m_dCTCRebar[3][2] / 10.0, 2, 1);
		for (int nEnd = 0; nEnd < 2; ++nEnd)
		{
			pDeck->m_dLengthBeryukDanbu[nEnd][0] = dA;
			pDeck->m_dLengthBeryukDanbu[nEnd][1] = 30.0 * dDia;
			pDeck->m_dLengthBeryukDanbu[nEnd][2] = 30.0 * dDia;
		}
		SetScaleHor(kScaleDefault);
	}
	// Runs on each call, with or without new defaults. The cycles have to exist before the shapes
	// are built from them, and the combo is refilled last because the number of cycles may have
	// changed.
	MakeCycleBeryuk();
	pDeck->MakeShapeBeryukRebar();
	SetComboCycle();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

void CDeckDistriRebarDlg::MakeCycleBeryuk()
{
	CRimvoData* pDeck = Deck();
	// Without a girder there is no station to work from, and the existing cycles are left as they
	// are.
	if (pDeck == nullptr || m_pStd == nullptr || GetGirderCount() < 1)
		return;
	CDataManage* pData = m_pStd->GetDataManage();
	CVelmoCalcStd* pCalc = m_pStd->GetCalcStd();
	// The generation gets the stations of the first and the last girder. On a deck with a single
	// girder both lists come from girder 0.
	CDoubleArray r0 = GetZeroMomentStations(pData, pCalc, 0);
	CDoubleArray r1 = GetZeroMomentStations(pData, pCalc, GetGirderCount() - 1);
	pDeck->MakeCycleBeryukRebar(r0, r1);
}

// ---- zero-moment stations ---------------------------------------------------------------------

BOOL CDeckDistriRebarDlg::HasFrameResults(CVelmoCalcStd* pCalc)
{
	if (pCalc == nullptr || pCalc->GetSizeModelingResultArray() < 1)
		return FALSE;
	// Only the first modelling result is looked at; an empty element list there counts as no
	// analysis. GetZeroMomentStations then works with the support stations alone.
	const CResultArray* pRes = pCalc->GetModelingResult(0);
	return pRes != nullptr && !pRes->m_arrElementResult.empty();
}

double CDeckDistriRebarDlg::GetDeadLoadMoment(CDataManage* pData, CVelmoCalcStd* pCalc, long nG, double dSta)
{
	if (pData == nullptr || pCalc == nullptr)
		return 0.0;
	CFemStressCalc stress(pData, pCalc);
	double dSum = 0.0;
	for (int nSel : kDistriDeadLoadSelectors)
	{
		// Each selector gets its own copies of girder and station, so nothing the call does to its
		// arguments can reach the next selector.
		long g = nG;
		double s = dSta;
		dSum += stress.GetElementForce(kDistriMomentComponent, nSel, g, s, 0);
	}
	return dSum;
}

// Gives the joint stations of one girder. The list is empty if the bridge or girder is missing or
// nG is out of range; without frame results it holds the supports after the first, and otherwise
// the list made by CollectZeroMomentStations.
CDoubleArray CDeckDistriRebarDlg::GetZeroMomentStations(CDataManage* pData, CVelmoCalcStd* pCalc, long nG)
{
	CDoubleArray out;
	CDararIzidurApp* pBridge = pData != nullptr ? pData->GetBridge() : nullptr;
	if (pBridge == nullptr || nG < 0 || nG >= pBridge->GetGirdersu())
		return out;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (pGir == nullptr)
		return out;
	// A bridge of n spans has n + 1 supports, so the loop includes nSpans itself.
	const long nSpans = pBridge->m_nQtyJigan;
	std::vector<double> supports;
	for (long n = 0; n <= nSpans; ++n)
		supports.push_back(pGir->GetStationOnJijum(n));
	// The fallback leaves out the first support: supports at 0, 40 and 90 give 40 and 90. Taking
	// begin() + 1 relies on a span count that is not negative, so that at least one support was
	// put in.
	std::vector<double> v(supports.begin() + 1, supports.end());
	if (HasFrameResults(pCalc))
	{
		// One calculation object serves all samples of the girder; the lambda keeps a reference to
		// it, so it has to outlive the CollectZeroMomentStations call.
		CFemStressCalc stress(pData, pCalc);
		auto moment = [&stress, nG](double x) {
			double dSum = 0.0;
			for (int nSel : kDistriDeadLoadSelectors)
			{
				long g = nG;
				double s = x;
				dSum += stress.GetElementForce(kDistriMomentComponent, nSel, g, s, 0);
			}
			return dSum;
		};
		CPlateBxFinder finder(pGir);
		const uint64_t kWalk = BX_STT_GIRDER | BX_END_GIRDER | BX_CROSSBEAM_VBRACING | BX_SPLICE | BX_JIJUM;
		// The girder start is looked up before the walk, because the walk uses the same finder.
		// Points with a station ahead of the start are left out, and if no start is found the
		// station list stays empty.
		CPlateBasicIndex* pFirst = finder.GetBxFirst(BX_STT_GIRDER);
		std::vector<double> stations;
		for (CPlateBasicIndex* p = pFirst != nullptr ? finder.GetBxFirst(kWalk) : nullptr; p != nullptr;
		     p = finder.GetBxNext())
			if (p->GetStation() >= pFirst->GetStation())
				stations.push_back(p->GetStation());
		auto spanOf = [pGir](double x) { return pGir->GetNumberJiganByStation(x); };
		v = CollectZeroMomentStations(stations, moment, spanOf, nSpans, supports);
	}
	for (double d : v)
		out.Add(d);
	return out;
}

std::vector<double> CDeckDistriRebarDlg::CollectZeroMomentStations(const std::vector<double>& bxStations,
                                                                    const std::function<double(double)>& moment,
                                                                    const std::function<long(double)>& spanOf,
                                                                    long nSpans, const std::vector<double>& supports)
{
	// Each span yields three values: where its left part ends, where its right part begins, and
	// its end support. Supports 0, 40, 80 with crossings at 30 and 50 give 0, 30, 40 for the first
	// span and 50, 80, 80 for the second.
	std::vector<double> cross = FindZeroCrossings(bxStations, moment, spanOf, nSpans);
	// FindZeroCrossings lists the rising crossings before the falling ones, so they are not yet in
	// station order; front() and back() below need them sorted.
	std::sort(cross.begin(), cross.end());
	std::vector<double> sup = supports;
	std::sort(sup.begin(), sup.end());
	// Without exactly one more support than spans the triples cannot be formed, and the supports
	// after the first are returned. The inner test keeps an empty list from being stepped past its
	// end.
	if (nSpans < 1 || (long)sup.size() != nSpans + 1)
		return std::vector<double>(sup.begin() + (sup.empty() ? 0 : 1), sup.end());
	// The generation reads span j's three values at 3j, 3j + 1 and 3j + 2:
	// a shorter or unordered list would put the joints at the wrong points.
	std::vector<double> v;
	for (long j = 0; j < nSpans; ++j)
	{
		const double a = sup[j], b = sup[j + 1];
		// The comparison is strict on both sides, so a crossing exactly on a support belongs to
		// neither of its spans.
		std::vector<double> inside;
		for (double x : cross)
			if (x > a && x < b)
				inside.push_back(x);
		const bool bFirst = j == 0, bLast = j == nSpans - 1;
		// One span without a crossing gives up the triples for the whole girder, since a gap would
		// shift the values of all later spans. A single-span bridge is exempt: both of its values
		// come from the supports.
		if (inside.empty() && !(bFirst && bLast))
			return std::vector<double>(sup.begin() + 1, sup.end());
		// The outer sides of the first and last span take the support itself in place of a
		// crossing. An inner span with just one crossing uses it for both values.
		v.push_back(bFirst ? a : inside.front());
		v.push_back(bLast ? b : inside.back());
		v.push_back(b);
	}
	return v;
}

std::vector<double> CDeckDistriRebarDlg::FindZeroCrossings(const std::vector<double>& bxStations,
                                                            const std::function<double(double)>& moment,
                                                            const std::function<long(double)>& spanOf, long nSpans)
{
	// xs and ms run in parallel, each station beside its moment. The input stations have to be in
	// walking order, because neighbouring samples are compared.
	std::vector<double> xs, ms, out;
	if (!bxStations.empty())
	{
		xs.push_back(bxStations.front());
		ms.push_back(moment(bxStations.front()));
	}
	for (size_t j = 1; j < bxStations.size(); ++j)
		for (int q = 1; q <= 4; ++q)
		{
			// Each stretch between two stations is sampled at its quarters: 0 and 10 add 2.5, 5,
			// 7.5 and 10. The left end is already in the list as the previous stretch's last
			// sample, so no station is taken twice.
			const double x = bxStations[j - 1] + (bxStations[j] - bxStations[j - 1]) * q / 4.0;
			xs.push_back(x);
			ms.push_back(moment(x));
		}
	// Rising through zero anywhere.
	for (size_t i = 1; i < xs.size(); ++i)
		if (ms[i - 1] <= 0.0 && ms[i] > 0.0)
			out.push_back(CFemStressCalc::Bogan(ms[i - 1], ms[i], xs[i - 1], xs[i], 0.0));
	// Falling through zero; next to the end supports the moment only counts
	// where it runs towards the support.
	for (size_t i = 1; i < xs.size(); ++i)
	{
		const long nSpan = spanOf(xs[i - 1]);
		// A fall through zero has ms[i] below ms[i - 1], so falls that begin in the last span are
		// skipped here. In a single-span bridge both tests apply to the same span, and only rising
		// crossings remain.
		if ((nSpan == 0 && ms[i] > ms[i - 1]) || (nSpan == nSpans - 1 && ms[i] < ms[i - 1]))
			continue;
		// A sample of exactly zero counts only for the pair that leaves it: 1, 0, -2 gives one
		// crossing, from the second pair. The rising test is built the same way.
		if (ms[i - 1] >= 0.0 && ms[i] < 0.0)
			out.push_back(CFemStressCalc::Bogan(ms[i - 1], ms[i], xs[i - 1], xs[i], 0.0));
	}
	return out;
}

// ---- the rules of a face ----------------------------------------------------------------------

long CDeckDistriRebarDlg::GetPartnerSegment(long nSegment, long nCount)
{
	// Tells which neighbour gives or takes length when a segment changes; -1 means none. With six
	// segments, 0 and 2 pair with 1, 3 and 5 pair with 4, and the middles 1 and 4 have no partner.
	if (nSegment < 0 || nSegment >= nCount || nCount < 2)
		return -1;
	if (nSegment == 0)
		return 1;
	// The outermost segments are settled before the rule of three, because a count that is no
	// multiple of three would break it: with seven segments, segment 6 would be paired with a
	// segment 7 that does not exist.
	if (nSegment == nCount - 1)
		return nSegment - 1;
	if (nSegment % 3 == 1)
		return -1;
	return nSegment % 3 == 0 ? nSegment + 1 : nSegment - 1;
}

// Changes one segment and lets its partner absorb the difference, so that their sum stays. From
// 10, 30, 10, setting segment 0 to 15 gives 15, 25, 10; setting it to 45 would leave -5 and is
// refused.
BOOL CDeckDistriRebarDlg::SetSegmentLength(CDoubleArray& arr, long nSegment, double dNew)
{
	const long nCount = (long)arr.GetSize();
	// Written as a negated comparison so that NaN is refused as well; dNew < 0.0 would let it
	// through.
	if (nSegment < 0 || nSegment >= nCount || !(dNew >= 0.0))
		return FALSE;
	const long nPartner = GetPartnerSegment(nSegment, nCount);
	const double dOld = arr.GetAt(nSegment);
	if (nPartner >= 0)
	{
		const double dPartner = arr.GetAt(nPartner) + dOld - dNew;
		if (dPartner < 0.0)
			return FALSE;
		// Nothing is written before the partner's new length has been checked, so a refusal leaves
		// the face unchanged.
		arr.SetAt(nPartner, dPartner);
	}
	arr.SetAt(nSegment, dNew);
	return TRUE;
}

BOOL CDeckDistriRebarDlg::SplitSegment(_REBAR_CYCLE& cycle, BOOL bUpper, long s)
{
	// Lengths, diameters and the third array are indexed by the same segment number, so inserting
	// or removing a segment has to touch all three.
	CDoubleArray& len = bUpper ? cycle.m_dArrJointUp : cycle.m_dArrJointDn;
	CDoubleArray& dia = bUpper ? cycle.m_dArrValue1 : cycle.m_dArrValue2;
	CDoubleArray& exist = bUpper ? cycle.m_dArrValue3 : cycle.m_dArrValue4;
	if (s < 0 || s >= len.GetSize())
		return FALSE;
	// The segment is replaced by two halves, 40 becoming 20 and 20, which keeps the face's total.
	// Every later segment moves up by one number, and with it changes its place in the groups of
	// three.
	const double dHalf = len.GetAt(s) / 2.0;
	len.SetAt(s, dHalf);
	len.InsertAt(s, dHalf);
	// The new half inherits its diameter. The two companion arrays may be shorter than the length
	// array; where they have no entry for the segment, they stay as they are.
	if (s < dia.GetSize())
		dia.InsertAt(s, dia.GetAt(s));
	if (s < exist.GetSize())
		exist.InsertAt(s, exist.GetAt(s));
	return TRUE;
}

BOOL CDeckDistriRebarDlg::MergeSegment(_REBAR_CYCLE& cycle, BOOL bUpper, long s)
{
	CDoubleArray& len = bUpper ? cycle.m_dArrJointUp : cycle.m_dArrJointDn;
	CDoubleArray& dia = bUpper ? cycle.m_dArrValue1 : cycle.m_dArrValue2;
	CDoubleArray& exist = bUpper ? cycle.m_dArrValue3 : cycle.m_dArrValue4;
	const long n = (long)len.GetSize();
	// The last remaining segment cannot be merged, since no neighbour could take its length.
	if (s < 0 || s >= n || n < 2)
		return FALSE;
	const double d = len.GetAt(s);
	len.RemoveAt(s);
	if (s < dia.GetSize())
		dia.RemoveAt(s);
	if (s < exist.GetSize())
		exist.RemoveAt(s);
	// After the removal, index s already holds the following segment, which takes the length; only
	// a removed last segment gives it to the one before. From 10, 20, 30, removing segment 1 or
	// segment 2 gives 10, 50.
	len.GetAt(s == n - 1 ? s - 1 : s) += d;
	return TRUE;
}

// Copies the outer segments of each group of three and lets the middle one make up the target's
// own total. Source 12, 20, 8 on target 10, 30, 10 gives 12, 30, 8, still 50 long.
void CDeckDistriRebarDlg::CopyJointsKeepingTotals(const CDoubleArray& src, CDoubleArray& dst)
{
	const long n = (long)dst.GetSize();
	for (long g = 0; g < n; g += 3)
	{
		const long nEnd = std::min(g + 3, n);
		// The total has to be summed before the first write to the group, as it is taken from the
		// lengths about to be replaced.
		double dTotal = 0.0, dCopied = 0.0;
		for (long i = g; i < nEnd; ++i)
			dTotal += dst.GetAt(i);
		for (long i = g; i < nEnd; ++i)
			if (i % 3 != 1 && i < src.GetSize())
				dst.SetAt(i, src.GetAt(i));
		// Summed from the target and not from the source, so that outer segments the source does
		// not have count with the length they kept.
		for (long i = g; i < nEnd; ++i)
			if (i % 3 != 1)
				dCopied += dst.GetAt(i);
		// A trailing group of one segment has no middle, and its length is just the copied one.
		if (g + 1 < nEnd)
			dst.SetAt(g + 1, dTotal - dCopied);
	}
}

void CDeckDistriRebarDlg::CarryToOtherLines(long nCycle)
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The two edges are the sources; the other lines are derived from them. Only the lengths are
	// carried, and each line keeps its own diameters.
	_REBAR_CYCLE* pLeft = pDeck->GetRebarCycleByJongBasePos(kLineLeft, nCycle);
	_REBAR_CYCLE* pRight = pDeck->GetRebarCycleByJongBasePos(kLineRight, nCycle);
	if (pLeft == nullptr)
		return;
	// One length per segment: a line keeps its segment count, only its values move.
	auto assign = [](CDoubleArray& dst, auto value) {
		for (INT_PTR i = 0; i < dst.GetSize(); ++i)
			dst.SetAt(i, value(i));
	};
	// The lines inside the cantilevers (3, 4) and over the cross beams (5)
	// lie between the edges as the generation places them: the bar
	// schedule takes its lengths from them too, so they follow every edit.
	constexpr long kBetweenEdges[] = {JONGBASEPOS_SLABLC, JONGBASEPOS_SLABRC, kLineCrossBeam};
	// Without a right edge cycle there is nothing to average with, so that case is treated like a
	// symmetric deck: the lines take the left edge's arrays whole, including their segment count.
	if (IsSymmetricDeck() || pRight == nullptr)
	{
		for (long nLine : {(long)kLineRight, (long)kLineCenter, kBetweenEdges[0], kBetweenEdges[1], kBetweenEdges[2]})
			if (_REBAR_CYCLE* p = pDeck->GetRebarCycleByJongBasePos(nLine, nCycle); p != nullptr && p != pLeft)
			{
				p->m_dArrJointUp = pLeft->m_dArrJointUp;
				p->m_dArrJointDn = pLeft->m_dArrJointDn;
			}
		return;
	}
	const double d1 = pDeck->GetDistByJongBase(kLineLeft);
	const double d2 = pDeck->GetDistByJongBase(kLineRight);
	for (BOOL bUpper : {TRUE, FALSE})
	{
		const CDoubleArray& L = bUpper ? pLeft->m_dArrJointUp : pLeft->m_dArrJointDn;
		const CDoubleArray& R = bUpper ? pRight->m_dArrJointUp : pRight->m_dArrJointDn;
		// An edge with fewer segments than the derived line counts as 0 for the missing ones,
		// which keeps the index inside the array.
		auto at = [](const CDoubleArray& a, INT_PTR i) { return i < a.GetSize() ? a.GetAt(i) : 0.0; };
		// The centre line takes the plain mean of both edges: 10 on the left and 14 on the right
		// give 12.
		if (_REBAR_CYCLE* pC = pDeck->GetRebarCycleByJongBasePos(kLineCenter, nCycle))
			assign(bUpper ? pC->m_dArrJointUp : pC->m_dArrJointDn,
			       [&](INT_PTR i) { return (at(L, i) + at(R, i)) / 2.0; });
		for (long nLine : kBetweenEdges)
			if (_REBAR_CYCLE* pB = pDeck->GetRebarCycleByJongBasePos(nLine, nCycle))
			{
				// These lines are weighted by where they lie between the edges, so their distance
				// is needed next to those of the two edges.
				const double dp = pDeck->GetDistByJongBase(nLine);
				assign(bUpper ? pB->m_dArrJointUp : pB->m_dArrJointDn,
				       [&](INT_PTR i) { return pDeck->Bogan(d1, d2, at(L, i), at(R, i), dp); });
			}
	}
}

// ---- grid -----------------------------------------------------------------------------------

void CDeckDistriRebarDlg::SetGridData()
{
	CGridCtrlMng& g = m_Grid;
	CRimvoData* pDeck = Deck();
	const long nPos = GetCurJongBasePos();
	const long nCycles = pDeck != nullptr && nPos >= 0 ? pDeck->GetRebarCycleSuByJongBasePos(nPos) : 0;
	// The first cycle fixes the columns for all cycles of the line. Cycles with fewer segments
	// show "-" in the surplus cells.
	_REBAR_CYCLE* pFirst = nCycles > 0 ? pDeck->GetRebarCycleByJongBasePos(nPos, 0) : nullptr;
	// The grid has a title row and two rows for each cycle, and two leading columns before the
	// segments: three cycles with six top and six bottom segments make 7 rows and 14 columns.
	const long nUp = pFirst != nullptr ? (long)pFirst->m_dArrJointUp.GetSize() : 0;
	const long nDn = pFirst != nullptr ? (long)pFirst->m_dArrJointDn.GetSize() : 0;
	// Without cycles the grid holds the titles only, so that no cell stays
	// bound to a cycle that a regeneration removed.
	g.SetGridDefault(2 * (pFirst != nullptr ? nCycles : 0) + 1, nUp + nDn + 2, 1, 2, FALSE, FALSE);
	g.AddCell(0, 0, CString("Cycle"), kDistriTextFormat);
	g.AddCell(0, 1, CString("구분"), kDistriTextFormat);
	for (long i = 0; i < nUp + nDn; ++i)
	{
		CString s;
		// The headings are read back as data: the letter gives the face and the number the
		// segment, counted anew for the bottom face. With six top segments, i = 7 becomes "D2".
		// ReadLengthCell, SetDataInit and ApplyColumnGesture depend on this form.
		s.Format(i < nUp ? "U%ld" : "D%ld", i < nUp ? i + 1 : i - nUp + 1);
		g.AddCell(0, 2 + (int)i, s, kDistriTextFormat);
	}
	if (pFirst == nullptr)
		return;
	const double dFy = pDeck->m_dFy;
	for (long c = 0; c < nCycles; ++c)
	{
		_REBAR_CYCLE* pCycle = pDeck->GetRebarCycleByJongBasePos(nPos, c);
		const int rL = 2 * (int)c + 1, rD = rL + 1;
		CString szCycle;
		szCycle.Format(m_bShowDia ? "%ld\n" : "%ld", c + 1);
		g.AddCell(rL, 0, szCycle, kDistriTextFormat);
		g.AddCell(rD, 0, szCycle, kDistriTextFormat);
		g.AddCell(rL, 1, CString(kDistriRowLength), kDistriTextFormat);
		g.AddCell(rD, 1, CString(kDistriRowDia), kDistriTextFormat);
		for (BOOL bUpper : {TRUE, FALSE})
		{
			CDoubleArray& len = bUpper ? pCycle->m_dArrJointUp : pCycle->m_dArrJointDn;
			const CDoubleArray& dia = bUpper ? pCycle->m_dArrValue1 : pCycle->m_dArrValue2;
			const long nCols = bUpper ? nUp : nDn;
			const int col0 = 2 + (bUpper ? 0 : (int)nUp);
			for (long i = 0; i < nCols; ++i)
			{
				if (i < len.GetSize())
				{
					// The cell is handed the address of the model's own element. Anything that
					// resizes or replaces the array therefore has to be followed by a new
					// SetGridData before the grid is exchanged again.
					g.AddCell(rL, col0 + (int)i, &len.GetAt(i), kDistriTextFormat);
					g.SetCellDec(0);
				}
				else
					g.AddCell(rL, col0 + (int)i, CString("-"), kDistriTextFormat);
				// The diameter goes in as text, not by address, so what is typed there does not
				// reach the diameter array.
				const CString szDia =
				    i < dia.GetSize() ? CDeckStepCommon::GetRebarName(dia.GetAt(i), dFy) : CString("-");
				g.AddCell(rD, col0 + (int)i, szDia, kDistriTextFormat);
			}
		}
	}
}

void CDeckDistriRebarDlg::SetDataInit()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	if (pDeck == nullptr)
		return;
	// The grid is rebuilt before its contents are shown, because its cells have to be bound to the
	// current arrays first.
	SetGridData();
	m_Grid.UpdateData(FALSE);
	m_Grid.SetColumnWidthAll(50);
	m_Grid.SetColumnWidth(0, 100);
	const int nRows = m_Grid.GetRowCount();
	const int nCols = m_Grid.GetColumnCount();
	const long nPos = GetCurJongBasePos();
	// The inner lines follow the edges, and on a symmetric deck the right
	// edge follows the left one: only the left edge's first and third
	// segments of a group are typed there.
	const BOOL bLineFixed = nPos == kLineCenter || nPos == kLineCrossBeam || (nPos == kLineRight && IsSymmetricDeck());
	// Length rows are the odd ones, and each has its diameter row right below. The diameter rows
	// are always present and only get the height 0 when hidden, so the row numbers stay the same
	// in both views.
	for (int r = 1; r < nRows; r += 2)
	{
		for (int c = 2; c < nCols; ++c)
		{
			const CString szHead = m_Grid.GetTextMatrix(0, c);
			// The segment is taken from the heading and not from the column, because the bottom
			// face starts counting at 1 again.
			const long nSegment = std::atol((LPCTSTR)szHead + 1) - 1;
			if (bLineFixed || nSegment % 3 == 1 || m_Grid.GetTextMatrix(r, c) == "-")
				m_Grid.SetCellFixType(r, c, GVFT_READONLY);
		}
		if (r + 1 < nRows)
			m_Grid.SetRowHeight(r + 1, m_bShowDia ? 20 : 0);
	}
	if (m_bShowDia)
		m_Grid.MergeGrid(1, nRows - 1, 0, 0);
	else
		m_Grid.SetColumnWidth(1, 0);
	m_Grid.EnableReturnPass(TRUE);
	m_Grid.EnableInsertCol(FALSE);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.SetRedraw(TRUE, TRUE);

	// A scale of 0 or less, or of 100 and more, is replaced by the default rather than clamped to
	// a limit.
	if (m_nScaleHor <= 0 || m_nScaleHor >= 100)
		m_nScaleHor = kScaleDefault;
	SetScaleHor(m_nScaleHor);
	if (m_ctlSlider.GetSafeHwnd() != nullptr)
	{
		// Setting the range moves the bar, which reports a scroll: the
		// scale is not taken from it meanwhile.
		m_bSettingSlider = TRUE;
		m_ctlSlider.SetRange(kScaleMin, kScaleMax);
		m_ctlSlider.SetPos(m_nScaleHor);
		m_bSettingSlider = FALSE;
	}
	// With this option on, length A of both ends is set to 0 in the deck itself, not only in the
	// display, so an earlier value does not come back when the option is turned off.
	if (pDeck->m_bInstallBeryukAtBlockOut)
	{
		pDeck->m_dLengthBeryukDanbu[0][0] = 0.0;
		pDeck->m_dLengthBeryukDanbu[1][0] = 0.0;
	}
	// Length C exists only at an end whose taper switch is 1 and is otherwise cleared in the deck.
	// Without a bridge the stored values are left alone.
	for (int nEnd = 0; nEnd < 2; ++nEnd)
		if (pBridge != nullptr && pBridge->m_cGirderEndSwitch[CDararIzidur::kTaperStt + nEnd] != 1)
			pDeck->m_dLengthBeryukDanbu[nEnd][2] = 0.0;
	// Follows the clearing above, so that the texts show the zeros; a later SetDataSave reads
	// those texts back into the deck.
	ShowEndLengths();
	// Everything up to here also works without a window. The rest needs real controls.
	if (GetSafeHwnd() == nullptr)
		return;
	EnableEndLengths();
	m_comboTaper.SetCurSel(pDeck->m_nTypeBeryukAtDanTaper);
	m_comboInstall.SetCurSel(pDeck->m_nOptionJujangRebar);
	m_comboPlace.SetCurSel(pDeck->m_nTypeJujangRebarPlace);
	// The choice between the support bar shares matters only with an inner support, hence more
	// than one span; the placement choice only on a skew deck.
	m_comboInstall.EnableWindow(GetSpanCount() > 1);
	m_comboPlace.EnableWindow(pDeck->IsSkew());
	UpdateData(FALSE);
	if (m_Grid.GetSafeHwnd() != nullptr)
		m_Grid.Invalidate();
}

void CDeckDistriRebarDlg::ShowEndLengths()
{
	CRimvoData* pDeck = Deck();
	// The lengths are shown without decimals and the text is what SetDataSave reads, so a stored
	// 412.6 appears as 413 and is stored as 413 with the next save. The deck must not be null
	// here.
	for (int i = 0; i < 6; ++i)
		m_szEnd[i].Format("%.0lf", DistriEndLength(pDeck, i));
}

void CDeckDistriRebarDlg::EnableEndLengths()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = CDeckStepCommon::GetBridge(m_pStd);
	// The edits are greyed out by the same conditions under which SetDataInit clears their
	// lengths; the two have to be changed together.
	const BOOL bBend = !pDeck->m_bInstallBeryukAtBlockOut;
	for (UINT id : {IDC_EDIT_A1, IDC_EDIT_A2})
		if (CWnd* p = GetDlgItem(id))
			p->EnableWindow(bBend);
	for (int nEnd = 0; nEnd < 2; ++nEnd)
		if (CWnd* p = GetDlgItem(nEnd == 0 ? IDC_EDIT_C1 : IDC_EDIT_C2))
			p->EnableWindow(pBridge != nullptr && pBridge->m_cGirderEndSwitch[CDararIzidur::kTaperStt + nEnd] == 1);
}

// Reads the text member and not the control, so UpdateData(TRUE) has to come first. An id that is
// none of the six edits gives FALSE.
BOOL CDeckDistriRebarDlg::ReadEditNumber(UINT nID, double& d) const
{
	for (int i = 0; i < 6; ++i)
		if (kDistriEndEdits[i] == nID)
			return DistriReadNumber(m_szEnd[i], d);
	return FALSE;
}

void CDeckDistriRebarDlg::SetDataSave()
{
	CRimvoData* pDeck = Deck();
	// The length cells are bound to the deck's arrays, so this exchange writes the lengths
	// directly into the cycles. The arrays must still be the ones the grid was built from.
	m_Grid.UpdateData(TRUE);
	if (pDeck == nullptr || GetSafeHwnd() == nullptr)
		return;
	UpdateData(TRUE);
	// GetCurSel gives -1 when nothing is selected; storing that would lose the option, and
	// SetDataDefault would take a negative install option as unset.
	if (m_comboTaper.GetCurSel() >= 0)
		pDeck->m_nTypeBeryukAtDanTaper = m_comboTaper.GetCurSel();
	if (m_comboInstall.GetCurSel() >= 0)
		pDeck->m_nOptionJujangRebar = m_comboInstall.GetCurSel();
	if (m_comboPlace.GetCurSel() >= 0)
		pDeck->m_nTypeJujangRebarPlace = m_comboPlace.GetCurSel();
	// A text that is no number, or a negative length, keeps the stored
	// length (the edit's own focus loss said why).
	for (int i = 0; i < 6; ++i)
	{
		double d = 0.0;
		if (DistriReadNumber(m_szEnd[i], d) && d >= 0.0)
			DistriEndLength(pDeck, i) = d;
	}
}

void CDeckDistriRebarDlg::OnKillFocusEndLength(UINT nID)
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	double d = 0.0;
	if (!ReadEditNumber(nID, d) || d < 0.0)
	{
		AfxMessageBox(kDistriEndRefused);
		// All six texts are renewed from the deck, so the refused entry disappears and the last
		// accepted length returns.
		ShowEndLengths();
		if (GetSafeHwnd() != nullptr)
			UpdateData(FALSE);
		return;
	}
	for (int i = 0; i < 6; ++i)
		if (kDistriEndEdits[i] == nID)
			DistriEndLength(pDeck, i) = d;
	// The end lengths shape the bars but do not move the joints, so the cycles are not regenerated
	// and hand-typed segment lengths survive.
	pDeck->MakeShapeBeryukRebar();
	DrawInputDavaroView(FALSE);
}

// Turns a cell into face, segment and cycle, the last two counted from 0: heading "D2" in a row of
// cycle 3 gives the bottom face, segment 1, cycle 2. The outputs mean something only if the result
// is TRUE.
BOOL CDeckDistriRebarDlg::ReadLengthCell(int nRow, int nCol, BOOL& bUpper, long& nSegment, long& nCycle) const
{
	if (nRow < 1 || nCol < 2 || nRow >= m_Grid.GetRowCount() || nCol >= m_Grid.GetColumnCount())
		return FALSE;
	if (m_Grid.GetTextMatrix(nRow, 1) != kDistriRowLength)
		return FALSE;
	const CString szHead = m_Grid.GetTextMatrix(0, nCol);
	if (szHead.GetLength() < 2)
		return FALSE;
	bUpper = szHead[0] == 'U';
	nSegment = std::atol((LPCTSTR)szHead + 1) - 1;
	nCycle = DistriCycleOfText(m_Grid.GetTextMatrix(nRow, 0)) - 1;
	// A heading or cycle text without a number reads as 0 and becomes -1, which is refused here.
	return nSegment >= 0 && nCycle >= 0;
}

void CDeckDistriRebarDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || pNotifyStruct == nullptr)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	// Diameters are not typed in this grid: the row is simply shown again from the deck.
	if (m_Grid.GetTextMatrix(pGV->iRow, 1) == kDistriRowDia)
	{
		SetDataSave();
		SetDataInit();
	}
	else
	{
		BOOL bUpper = TRUE;
		long nSegment = 0, nCycle = 0;
		const long nPos = GetCurJongBasePos();
		_REBAR_CYCLE* pCycle = nullptr;
		if (nPos < 0 || !ReadLengthCell(pGV->iRow, pGV->iColumn, bUpper, nSegment, nCycle) ||
		    (pCycle = pDeck->GetRebarCycleByJongBasePos(nPos, nCycle)) == nullptr)
			return;
		double dNew = 0.0;
		// The array still holds the old length here, and SetSegmentLength needs it to work out the
		// partner. Exchanging the grid beforehand would write the new length first, and the
		// partner would then stay unchanged.
		CDoubleArray& arr = bUpper ? pCycle->m_dArrJointUp : pCycle->m_dArrJointDn;
		// A refused length is shown again from the model, which still holds it.
		if (!DistriReadNumber(m_Grid.GetTextMatrix(pGV->iRow, pGV->iColumn), dNew) ||
		    !SetSegmentLength(arr, nSegment, dNew))
		{
			AfxMessageBox(kDistriRefused);
			SetDataInit();
			return;
		}
		// The order matters: the carried and balanced lengths are shown first and saved
		// afterwards. Saving first would write the partner cell's outdated length back over the
		// new one.
		CarryToOtherLines(nCycle);
		SetDataInit();
		SetDataSave();
	}
	pDeck->MakeShapeBeryukRebar();
	DrawInputDavaroView(FALSE);
}

// ---- buttons and controls ---------------------------------------------------------------------

void CDeckDistriRebarDlg::OnButtonJointCopy()
{
	CRimvoData* pDeck = Deck();
	const long nPos = GetCurJongBasePos();
	if (pDeck == nullptr || nPos < 0)
		return;
	// Lengths typed but not yet stored have to be in the deck before they are copied from it.
	SetDataSave();
	for (long i = 0; i < pDeck->GetRebarCycleSuByJongBasePos(nPos); ++i)
	{
		_REBAR_CYCLE* pSrc = pDeck->GetRebarCycleByJongBasePos(nPos, i);
		for (long j = 0; j < kLineCount; ++j)
		{
			// Each cycle is copied to the cycle of the same number on the other lines. The current
			// line is left out, and a line without that cycle is skipped.
			_REBAR_CYCLE* pDst = j != nPos ? pDeck->GetRebarCycleByJongBasePos(j, i) : nullptr;
			if (pSrc == nullptr || pDst == nullptr)
				continue;
			CopyJointsKeepingTotals(pSrc->m_dArrJointUp, pDst->m_dArrJointUp);
			CopyJointsKeepingTotals(pSrc->m_dArrJointDn, pDst->m_dArrJointDn);
		}
	}
	pDeck->MakeShapeBeryukRebar();
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CDeckDistriRebarDlg::OnButtonResetDia()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	SetDataSave();
	// The left edge's cycle count is used for all lines; a line that lacks one of these cycles is
	// passed over.
	for (long i = 0; i < pDeck->GetRebarCycleSuByJongBasePos(kLineLeft); ++i)
		for (long j = 0; j < kLineCount; ++j)
		{
			_REBAR_CYCLE* p = pDeck->GetRebarCycleByJongBasePos(j, i);
			if (p == nullptr)
				continue;
			// Entry 1 of a triple is the right edge's, 2 the centre line's.
			const int e = j == kLineRight ? 1 : (j == kLineCenter ? 2 : 0);
			for (BOOL bUpper : {TRUE, FALSE})
			{
				// One diameter per segment of the face itself, so a face
				// whose segment count differs from the other still gets a
				// diameter for every segment.
				const long n = (long)(bUpper ? p->m_dArrJointUp : p->m_dArrJointDn).GetSize();
				CDoubleArray& dia = bUpper ? p->m_dArrValue1 : p->m_dArrValue2;
				// Each face takes its own sizes of the rebar information, as
				// the generation lays them out: the bottom bars the bottom
				// end-zone, general-zone and support sizes.
				const double dSupport = pDeck->m_dDiaBeryukJijum[bUpper ? 0 : 1][e];
				const double dEnd = pDeck->m_dDiaRebar[bUpper ? kDiaRowBeryukEndUp : kDiaRowBeryukEndLo][e];
				const double dGen = pDeck->m_dDiaRebar[bUpper ? kDiaRowBeryukGenUp : kDiaRowBeryukGenLo][e];
				dia.RemoveAll();
				for (long k = 0; k < n; ++k)
				{
					// The outermost segments are end zone, the middle of each group is general
					// zone, and the rest lie at the supports. Six segments get end, general,
					// support, support, general, end.
					if (k == 0 || k == n - 1)
						dia.Add(dEnd);
					else if (k % 3 == 1)
						dia.Add(dGen);
					else
						dia.Add(dSupport);
				}
			}
		}
	pDeck->MakeShapeBeryukRebar();
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

void CDeckDistriRebarDlg::OnCheckShowDia()
{
	// Fetches the check box state first, since SetDataInit lays out the diameter rows by
	// m_bShowDia.
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	SetDataInit();
}

void CDeckDistriRebarDlg::OnSelchangeTaper()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	if (m_comboTaper.GetCurSel() >= 0)
		pDeck->m_nTypeBeryukAtDanTaper = m_comboTaper.GetCurSel();
	// The taper form changes only the bar shapes, so the cycles and their typed lengths are kept.
	pDeck->MakeShapeBeryukRebar();
	SetDataInit();
	SetComboCycle();
	DrawInputDavaroView(TRUE);
}

void CDeckDistriRebarDlg::OnSelchangeInstall()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	if (m_comboInstall.GetCurSel() >= 0)
		pDeck->m_nOptionJujangRebar = m_comboInstall.GetCurSel();
	// This option enters the generation of the cycles, so they are made anew and typed joints are
	// replaced. SetDataInit has to follow, since the grid's cells are still bound to the arrays as
	// they were before.
	MakeCycleBeryuk();
	pDeck->MakeShapeBeryukRebar();
	SetDataInit();
	SetComboCycle();
	DrawInputDavaroView(TRUE);
}

void CDeckDistriRebarDlg::OnSelchangePlace()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	if (m_comboPlace.GetCurSel() >= 0)
		pDeck->m_nTypeJujangRebarPlace = m_comboPlace.GetCurSel();
	// As with the install option, the cycles come first, then the shapes, then the grid and the
	// cycle list.
	MakeCycleBeryuk();
	pDeck->MakeShapeBeryukRebar();
	SetDataInit();
	SetComboCycle();
	DrawInputDavaroView(TRUE);
}

void CDeckDistriRebarDlg::OnSelchangeCycle() { DrawInputDavaroView(TRUE); }

void CDeckDistriRebarDlg::OnScaleChanged()
{
	// SetDataInit moves the slider itself while this flag is set; the scale must not be read from
	// a half-set control.
	if (m_bSettingSlider)
		return;
	if (m_ctlSlider.GetSafeHwnd() != nullptr)
		SetScaleHor(m_ctlSlider.GetPos());
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
	DrawInputDavaroView(TRUE);
}

void CDeckDistriRebarDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
	// The position is read from the slider and not from the message's arguments, so every kind of
	// scroll event is treated alike.
	OnScaleChanged();
	CGeneralBaseDlg::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CDeckDistriRebarDlg::OnButtonApply()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// Saving comes before showing, and the shapes last, because SetDataInit may still clear end
	// lengths A and C in the deck and the shapes have to be built with the cleared values.
	SetDataSave();
	SetDataInit();
	pDeck->MakeShapeBeryukRebar();
	// With "[적용]시 철근제원재계산" on, a TU deck's confining-concrete
	// schedule is made anew with the deck schedule, as every deck step does.
	CDeckStepCommon::RemakeJewonByRule(m_pStd, pDeck);
	DrawInputDavaroView(TRUE);
}

LRESULT CDeckDistriRebarDlg::OnTabChanging(WPARAM, LPARAM)
{
	// Saved before the tab changes, while the grid is still bound to the line being left.
	SetDataSave();
	if (CRimvoData* pDeck = Deck())
		pDeck->MakeShapeBeryukRebar();
	return 0;
}

LRESULT CDeckDistriRebarDlg::OnTabChanged(WPARAM, LPARAM)
{
	// The base lines are generated with the same cycles: the chosen one stays
	// chosen on the new line.
	SetFocus();
	SetDataInit();
	UpdateData(TRUE);
	// A grid with titles only has no cell (1, 2) to put the focus on.
	if (m_Grid.GetRowCount() > 1 && m_Grid.GetColumnCount() > 2)
		m_Grid.SetFocusCell(1, 2);
	DrawInputDavaroView(TRUE);
	return 0;
}

void CDeckDistriRebarDlg::OnGridRowChosen(int nRow)
{
	// Both rows of a cycle carry its number, so rows 1 and 2 lead to cycle 1 and combo entry 0. A
	// title row or a row outside the grid reads as 0 and changes no selection.
	const long nCycle = nRow >= 1 && nRow < m_Grid.GetRowCount() ? DistriCycleOfText(m_Grid.GetTextMatrix(nRow, 0)) : 0;
	if (!m_bKeepCycleSel && nCycle >= 1 && m_comboCycle.GetSafeHwnd() != nullptr)
		m_comboCycle.SetCurSel((int)nCycle - 1);
	m_bKeepCycleSel = FALSE;
	DrawInputDavaroView(FALSE);
}

void CDeckDistriRebarDlg::ApplyColumnGesture(const CString& szHead, BOOL bSplit)
{
	CRimvoData* pDeck = Deck();
	const long nPos = GetCurJongBasePos();
	// An empty heading gives -1: no cycle is changed, but the grid is still rebuilt, which undoes
	// its own column change.
	const long nSegment = szHead.GetLength() > 1 ? std::atol((LPCTSTR)szHead + 1) - 1 : -1;
	// The gesture goes to every cycle of the current line, so that they keep matching the shared
	// columns. One cycle that accepts it is enough to have the view drawn again.
	BOOL bDone = FALSE;
	if (pDeck != nullptr && nPos >= 0 && nSegment >= 0)
		for (long i = 0; i < pDeck->GetRebarCycleSuByJongBasePos(nPos); ++i)
			if (_REBAR_CYCLE* p = pDeck->GetRebarCycleByJongBasePos(nPos, i))
				bDone |= bSplit ? SplitSegment(*p, szHead[0] == 'U', nSegment) : MergeSegment(*p, szHead[0] == 'U', nSegment);
	// The grid's own column change is replaced by the model's columns.
	SetDataInit();
	if (bDone)
		DrawInputDavaroView(FALSE);
}

void CDeckDistriRebarDlg::OnNotifyInserted(NMHDR* pNotify, LRESULT*)
{
	// The segment to split is read one column to the right of the reported one. If there is no
	// such column, the heading stays empty and nothing is split.
	const int nCol = reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn + 1;
	ApplyColumnGesture(nCol < m_Grid.GetColumnCount() ? m_Grid.GetTextMatrix(0, nCol) : CString(), TRUE);
}

void CDeckDistriRebarDlg::OnNotifyDeleting(NMHDR* pNotify, LRESULT*)
{
	const int nCol = reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iColumn;
	// The heading is remembered now, because it can no longer be read once the column is gone. The
	// two leading columns leave it empty, so deleting one of them merges nothing.
	m_szDelHead = nCol >= 2 && nCol < m_Grid.GetColumnCount() ? m_Grid.GetTextMatrix(0, nCol) : CString();
}

void CDeckDistriRebarDlg::OnNotifyDeleted(NMHDR*, LRESULT*)
{
	const CString szHead = m_szDelHead;
	// Cleared after copying, so that a heading serves only one deletion.
	m_szDelHead.Empty();
	ApplyColumnGesture(szHead, FALSE);
}

void CDeckDistriRebarDlg::OnNotifyRowChosen(NMHDR* pNotify, LRESULT*)
{
	OnGridRowChosen(reinterpret_cast<const NM_GRIDVIEW*>(pNotify)->iRow);
}

BOOL CDeckDistriRebarDlg::PreTranslateMessage(MSG* pMsg)
{
	if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && m_Grid.GetSafeHwnd() != nullptr &&
	    m_Grid.GetFocusCell().IsValid())
	{
		const CCellID cell = m_Grid.GetFocusCell();
		// Enter is turned into a move through the grid instead of reaching the dialog as Enter:
		// Right in the last column, Tab elsewhere. The message has to be changed before the base
		// class sees it.
		pMsg->wParam = cell.col == m_Grid.GetColumnCount() - 1 ? VK_RIGHT : VK_TAB;
	}
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}
