/*
 * Edits the plate zones of the girders in three grids (upper flange, lower flange, web), where
 * each girder owns a group of rows for length, plates, grade and shift. The cells hold zone
 * lengths while the model holds stations: LoadGirderZones turns stored marks into cells, and
 * MakeZoneBx turns cells back into marks and plate records. Most handlers change cells, save the
 * grid, and then reload or redraw from the model. Girder index -1 has a row group of its own and
 * comes first in the fills, because it sets the column count. m_bLoading keeps a programmatic fill
 * from being handled as an edit.
 */
#include "Entravo/layout/SectionChangeDlg.h"

#include "Entravo/bridge/FlangeRefTableDlg.h"
#include "Entravo/bridge/GirderSectionRefTable.h"
#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/CellNumber.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/HiddenControls.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/layout/GirderLengthGrid.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawJong.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <DelvoConfig/EnvRegist.h>
#include <DelvoConfig/WarnDlg.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/WaitCursor.h>

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace SectionChangeParts
{
constexpr COLORREF kZoneEditCell = RGB(225, 250, 250);
constexpr COLORREF kZoneReadOnlyCell = RGB(255, 242, 200);
// Steps of the move buttons (mm) and the thinnest plate an edit or a move
// leaves.
constexpr double kSectionChangeThickStep = 2.0;
constexpr double kSectionChangeWidthStep = 50.0;
// Used by MoveZoneByStep on the rows that are neither length, thickness nor width: there the zone
// end moves by this plain distance instead of by a panel.
constexpr double kPlainStep = 50.0;
// Serves as the floor for widths too, since edits and moves clamp thickness and width alike.
constexpr double kLeastPlate = 2.0;
// Zone ends this close (mm) count as the same point.
constexpr double kSectionChangeZoneTolerance = 0.5;
// Distance per method step for the splices that the TU layout moves; method 2 moves them by 2000
// mm.
constexpr double kTUStep = 1000.0;
const char* const kTMC520 = "SM520C-TMC";
const char* const kTMC570 = "SM570-TMC";
// Row order within one girder's group, with %s taking the girder name. The web has no width row,
// so its grade and shift rows stand one higher. The row helpers must agree with this order, and
// RowsPer(2) must stop before the nullptr, which would otherwise go to Format.
const char* const kRowNames[3][5] = {{"길이(%s)", "두께(%s)", "폭  (%s)", "변경강종(%s)", "이동(%s)"},
                                     {"길이(%s)", "두께(%s)", "폭  (%s)", "변경강종(%s)", "이동(%s)"},
                                     {"길이(%s)", "두께(%s)", "변경강종(%s)", "이동(%s)", nullptr}};
}
using namespace SectionChangeParts;

// The three grids share one notify handler, which tells them apart by control id. The two
// EN_CHANGE entries also fire when the program fills the edits, which is why their handlers test
// m_bLoading.
BEGIN_MESSAGE_MAP(CSectionChangeDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CSectionChangeDlg::IDC_CHECK_SAMEAPPLY, &CSectionChangeDlg::OnCheckSameApply)
ON_BN_CLICKED(CSectionChangeDlg::IDC_CHECK_FIXTHICK, &CSectionChangeDlg::OnCheckFixThick)
ON_BN_CLICKED(CSectionChangeDlg::IDC_CHECK_VIEWMOVE, &CSectionChangeDlg::OnCheckView)
ON_BN_CLICKED(CSectionChangeDlg::IDC_CHECK_VIEWSTEEL, &CSectionChangeDlg::OnCheckView)
ON_BN_CLICKED(CSectionChangeDlg::IDC_RADIO_LENGTH_GIRDER, &CSectionChangeDlg::OnRadioLengthType)
ON_BN_CLICKED(CSectionChangeDlg::IDC_RADIO_LENGTH_LINE, &CSectionChangeDlg::OnRadioLengthType)
ON_EN_CHANGE(CSectionChangeDlg::IDC_EDIT_DISCENTER, &CSectionChangeDlg::OnChangeDisCenter)
ON_EN_CHANGE(CSectionChangeDlg::IDC_EDIT_MOVEDIST, &CSectionChangeDlg::OnChangeMoveDist)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_LEFT, &CSectionChangeDlg::OnButtonLeft)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_RIGHT, &CSectionChangeDlg::OnButtonRight)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_MOVE1, &CSectionChangeDlg::OnButtonMove1)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_MOVE2, &CSectionChangeDlg::OnButtonMove2)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_SYMMETRY, &CSectionChangeDlg::OnButtonSymmetry)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_ALLGIRDER, &CSectionChangeDlg::OnButtonAllGirder)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_DEFAULT1, &CSectionChangeDlg::OnButtonDefault1)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_DEFAULT2, &CSectionChangeDlg::OnButtonDefault2)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_DEFAULT3, &CSectionChangeDlg::OnButtonDefault3)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_RECOMMEND_ZONE, &CSectionChangeDlg::OnButtonRecommendZone)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_DEFAULT_STEEL, &CSectionChangeDlg::OnButtonDefaultSteel)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_FLANGEWIDTH, &CSectionChangeDlg::OnButtonFlangeWidth)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_REF_LENGTH, &CSectionChangeDlg::OnButtonRefLength)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_REF_THICK, &CSectionChangeDlg::OnButtonRefThick)
ON_BN_CLICKED(CSectionChangeDlg::IDC_BUTTON_REF_WIDTH, &CSectionChangeDlg::OnButtonRefWidth)
ON_NOTIFY(GVN_COLUMN_INSERTED, CSectionChangeDlg::IDC_GRID_UPPER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_DELETING, CSectionChangeDlg::IDC_GRID_UPPER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_DELETED, CSectionChangeDlg::IDC_GRID_UPPER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CSectionChangeDlg::IDC_GRID_UPPER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_CELLS_DROPPED, CSectionChangeDlg::IDC_GRID_UPPER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(LVN_ITEMCHANGED, CSectionChangeDlg::IDC_GRID_UPPER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_INSERTED, CSectionChangeDlg::IDC_GRID_LOWER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_DELETING, CSectionChangeDlg::IDC_GRID_LOWER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_DELETED, CSectionChangeDlg::IDC_GRID_LOWER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CSectionChangeDlg::IDC_GRID_LOWER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_CELLS_DROPPED, CSectionChangeDlg::IDC_GRID_LOWER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(LVN_ITEMCHANGED, CSectionChangeDlg::IDC_GRID_LOWER, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_INSERTED, CSectionChangeDlg::IDC_GRID_WEB, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_DELETING, CSectionChangeDlg::IDC_GRID_WEB, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_COLUMN_DELETED, CSectionChangeDlg::IDC_GRID_WEB, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CSectionChangeDlg::IDC_GRID_WEB, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(GVN_CELLS_DROPPED, CSectionChangeDlg::IDC_GRID_WEB, &CSectionChangeDlg::OnGridNotify)
ON_NOTIFY(LVN_ITEMCHANGED, CSectionChangeDlg::IDC_GRID_WEB, &CSectionChangeDlg::OnGridNotify)
ON_REGISTERED_MESSAGE(BCGM_CHANGE_ACTIVE_PRE_TAB, &CSectionChangeDlg::OnPreTab)
ON_REGISTERED_MESSAGE(BCGM_CHANGE_ACTIVE_TAB, &CSectionChangeDlg::OnTabChanged)
END_MESSAGE_MAP()

CSectionChangeDlg::CSectionChangeDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The tab window fills the left part; the check panel and the
	// proposal buttons stand at the right, the edits and buttons below.
	AfxRegisterStepTemplate(
	    IDD, "단면제원 변화구간", 460, 258,
	    {
	        {IDC_GROUP_PROPOSAL, "GROUPBOX", "TMC 강재 제안", 356, 5, 100, 47, 0},
	        {IDC_BITMAP_PROPOSAL, "LTEXT", "", 358, 5, 1, 1, 0},
	        {IDC_BUTTON_RECOMMEND_ZONE, "PUSHBUTTON", "공장이음 자동설정", 360, 15, 92, 13, WS_TABSTOP},
	        {IDC_BUTTON_REF_LENGTH, "PUSHBUTTON", "구간길이", 360, 32, 36, 13, WS_TABSTOP},
	        {IDC_BUTTON_REF_THICK, "PUSHBUTTON", "플랜지두께", 398, 32, 54, 13, WS_TABSTOP},
	        {IDC_BUTTON_REF_WIDTH, "PUSHBUTTON", "플랜지 폭원", 360, 32, 92, 13, WS_TABSTOP},
	        {IDC_EDIT_FLANGEWIDTH, "EDITTEXT", "", 356, 57, 55, 12, WS_TABSTOP},
	        {IDC_TEXT_MM, "LTEXT", "mm", 414, 59, 20, 10, 0},
	        {IDC_BUTTON_FLANGEWIDTH, "PUSHBUTTON", "플랜지폭원 동일적용", 356, 72, 100, 13, WS_TABSTOP},
	        {IDC_TEXT_CHECK_TITLE, "LTEXT", "플랜지두께검토(㎜)", 356, 92, 100, 10, 0},
	        {IDC_TEXT_CHECK1, "LTEXT", "", 356, 104, 100, 10, 0},
	        {IDC_TEXT_CHECK2, "LTEXT", "", 356, 116, 100, 10, 0},
	        {IDC_TEXT_CHECK3, "LTEXT", "", 356, 128, 100, 10, 0},
	        {IDC_TEXT_CHECK4, "LTEXT", "", 356, 140, 100, 10, 0},
	        {IDC_TEXT_CHECK5, "LTEXT", "", 356, 152, 100, 10, 0},
	        {IDC_GROUP_LENGTH, "GROUPBOX", "길이 기준", 4, 198, 112, 56, 0},
	        {IDC_RADIO_LENGTH_GIRDER, "AUTORADIOBUTTON", "각 거더중앙 실제길이", 8, 208, 105, 10, WS_GROUP | WS_TABSTOP},
	        {IDC_RADIO_LENGTH_LINE, "AUTORADIOBUTTON", "선형중심 이격 거리기준", 8, 221, 105, 10, 0},
	        {IDC_EDIT_DISCENTER, "EDITTEXT", "", 20, 236, 60, 12, WS_TABSTOP | WS_GROUP},
	        {IDC_CHECK_SAMEAPPLY, "AUTOCHECKBOX", "동일구간 동일적용", 120, 198, 86, 10, WS_TABSTOP},
	        {IDC_CHECK_FIXTHICK, "AUTOCHECKBOX", "두께, 폭 고정", 120, 211, 86, 10, WS_TABSTOP},
	        {IDC_CHECK_VIEWSTEEL, "AUTOCHECKBOX", "주거더 강종 변경적용", 120, 224, 86, 10, WS_TABSTOP},
	        {IDC_CHECK_VIEWMOVE, "AUTOCHECKBOX", "이동거리 보기", 120, 237, 86, 10, WS_TABSTOP},
	        {IDC_TEXT_MOVEDIST, "LTEXT", "단면중앙 기준 이동거리 :", 210, 198, 100, 10, 0},
	        {IDC_EDIT_MOVEDIST, "EDITTEXT", "", 210, 209, 40, 12, WS_TABSTOP},
	        {IDC_BUTTON_MOVE1, "PUSHBUTTON", "이동1", 253, 209, 32, 13, WS_TABSTOP},
	        {IDC_BUTTON_MOVE2, "PUSHBUTTON", "이동2", 287, 209, 32, 13, WS_TABSTOP},
	        {IDC_BUTTON_DEFAULT1, "PUSHBUTTON", "기본값1", 210, 225, 35, 13, WS_TABSTOP},
	        {IDC_BUTTON_DEFAULT2, "PUSHBUTTON", "기본값2", 247, 225, 35, 13, WS_TABSTOP},
	        {IDC_BUTTON_DEFAULT3, "PUSHBUTTON", "기본값3", 284, 225, 35, 13, WS_TABSTOP},
	        {IDC_BUTTON_DEFAULT_STEEL, "PUSHBUTTON", "기본강종 가져오기", 210, 241, 109, 13, WS_TABSTOP},
	        {IDC_BUTTON_LEFT, "PUSHBUTTON", "<< 좌로 이동", 324, 198, 64, 13, WS_TABSTOP},
	        {IDC_BUTTON_RIGHT, "PUSHBUTTON", "우로 이동 >>", 392, 198, 64, 13, WS_TABSTOP},
	        {IDC_BUTTON_SYMMETRY, "PUSHBUTTON", "자동 대칭", 324, 214, 132, 13, WS_TABSTOP},
	        {IDC_BUTTON_ALLGIRDER, "PUSHBUTTON", "모든 거더 동일적용", 324, 230, 132, 13, WS_TABSTOP},
	        {IDC_BUTTON_HIDDEN_CALC, "PUSHBUTTON", "두께 자동 계산(&A)", 0, 0, 1, 1, 0},
	        {IDC_BUTTON_HIDDEN_FIX, "PUSHBUTTON", "두께 자동 보정(&R)", 0, 0, 1, 1, 0},
	        {IDC_BUTTON_HIDDEN_USER, "PUSHBUTTON", "사용자 단면해석(&U)", 0, 0, 1, 1, 0},
	    });
}

CSectionChangeDlg::~CSectionChangeDlg() = default;

// Null while no m_pStd is set; the methods that load, lay out and save zones leave early in that
// case.
CDararIzidurApp* CSectionChangeDlg::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

CPlateGirderApp* CSectionChangeDlg::Girder(long g) const { return GirderLengthGrid::GirderOf(Bridge(), g); }

long CSectionChangeDlg::QtyGirder() const { return GirderLengthGrid::QtyGirderOf(Bridge()); }

// Grid index to mark type. An index other than 0 or 1 counts as the web.
uint64_t CSectionChangeDlg::MemberFlag(long m)
{
	return m == 0 ? BX_UPPERFLANGE : (m == 1 ? BX_LOWERFLANGE : BX_WEB);
}

// Without a section table the grade is an empty string, which goes into cells and records like any
// other grade.
CString CSectionChangeDlg::DefaultGrade(long m) const
{
	CSteelSection* pSection = m_pStd != nullptr ? m_pStd->GetDataManage()->GetSteelSection() : nullptr;
	return pSection != nullptr ? pSection->GetMaterialByMarkBuje(m) : CString();
}

void CSectionChangeDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Check(pDX, IDC_CHECK_SAMEAPPLY, m_bSameApply);
	DDX_Check(pDX, IDC_CHECK_FIXTHICK, m_bFixThickWidth);
	DDX_Check(pDX, IDC_CHECK_VIEWMOVE, m_bViewMove);
	DDX_Check(pDX, IDC_CHECK_VIEWSTEEL, m_bViewSteel);
	// The index counts from the radio button with WS_GROUP: 0 is the girder's own length, 1 the
	// distance from the alignment. WS_GROUP on the edit that follows them in the template closes
	// the group, so a control placed between them would change the numbering.
	DDX_Radio(pDX, IDC_RADIO_LENGTH_GIRDER, m_nLengthType);
	DDX_Text(pDX, IDC_EDIT_DISCENTER, m_sDisCenter);
	DDX_Text(pDX, IDC_EDIT_MOVEDIST, m_sMoveDist);
	DDX_Text(pDX, IDC_EDIT_FLANGEWIDTH, m_sFlangeWidth);
	const UINT ids[6] = {IDC_TEXT_CHECK_TITLE, IDC_TEXT_CHECK1, IDC_TEXT_CHECK2,
	                     IDC_TEXT_CHECK3,      IDC_TEXT_CHECK4, IDC_TEXT_CHECK5};
	// The check texts go one way, from members to dialog. An empty entry is skipped, so the
	// template's title text stays until a first check has filled m_sCheck.
	if (!pDX->m_bSaveAndValidate)
		for (int i = 0; i < 6; ++i)
			if (!m_sCheck[i].IsEmpty())
				SetDlgItemText((int)ids[i], m_sCheck[i]);
}

void CSectionChangeDlg::OnPreInitDialog()
{
	// The tab window takes the client area left of the check panel, 25
	// from the top, down to the controls below it; each grid fills its tab.
	CRect rc;
	GetClientRect(&rc);
	// Fallback limits for the case that the two group boxes have no window; otherwise the tab
	// window stops 4 short of each box.
	int nRight = rc.right - 140, nBottom = rc.bottom - 60;
	if (CWnd* p = GetDlgItem(IDC_GROUP_PROPOSAL); p != nullptr && p->GetSafeHwnd() != nullptr)
		nRight = p->GetSafeHwnd()->geometry().left() - 4;
	if (CWnd* p = GetDlgItem(IDC_GROUP_LENGTH); p != nullptr && p->GetSafeHwnd() != nullptr)
		nBottom = p->GetSafeHwnd()->geometry().top() - 4;
	// The right edge stays at least 100 from the left and the bottom at least 100 from the top. As
	// the window begins 25 down, it is at least 75 high even in a very small dialog.
	CRect rcTab(rc.left, rc.top + 25, std::max(rc.left + 100, nRight), std::max(rc.top + 100, nBottom));
	if (m_TabWnd.GetSafeHwnd() == nullptr)
		m_TabWnd.Create(WS_CHILD | WS_VISIBLE, rcTab, this, IDC_TABWND);
	const char* labels[3] = {"상판", "하판", "복부판공장이음"};
	CRect rcPage;
	m_TabWnd.GetWndArea(rcPage);
	for (long m = 0; m < 3; ++m)
	{
		if (m_Grid[m].GetSafeHwnd() == nullptr)
			m_Grid[m].Create(rcPage, &m_TabWnd, kGridID[m], WS_CHILD | WS_VISIBLE);
		// The grids are children of the tab window, while the handlers for their notifications are
		// in this dialog, so the messages have to be passed on.
		m_Grid[m].SetSendMessageToParentOwner(TRUE);
		m_TabWnd.AddTab(&m_Grid[m], labels[m]);
	}
	m_TabWnd.SetActiveTab((int)m_nGridTab);
	SetResize(IDC_TABWND, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	for (UINT id : {IDC_BUTTON_DEFAULT_STEEL, IDC_BUTTON_DEFAULT1, IDC_BUTTON_DEFAULT2, IDC_BUTTON_DEFAULT3,
	                IDC_CHECK_FIXTHICK, IDC_CHECK_SAMEAPPLY, IDC_CHECK_VIEWSTEEL, IDC_CHECK_VIEWMOVE, IDC_GROUP_LENGTH,
	                IDC_RADIO_LENGTH_GIRDER, IDC_RADIO_LENGTH_LINE, IDC_EDIT_DISCENTER})
		SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	for (UINT id : {IDC_BUTTON_ALLGIRDER, IDC_BUTTON_SYMMETRY, IDC_BUTTON_LEFT, IDC_BUTTON_RIGHT})
		SetResize(id, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	for (UINT id : {IDC_TEXT_MOVEDIST, IDC_EDIT_MOVEDIST, IDC_BUTTON_MOVE1, IDC_BUTTON_MOVE2})
		SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetResize(IDC_GROUP_PROPOSAL, SZ_TOP_RIGHT, SZ_BOTTOM_RIGHT);
	for (UINT id : {IDC_EDIT_FLANGEWIDTH, IDC_TEXT_MM, IDC_BUTTON_FLANGEWIDTH, IDC_TEXT_CHECK_TITLE, IDC_TEXT_CHECK1,
	                IDC_TEXT_CHECK2, IDC_TEXT_CHECK3, IDC_TEXT_CHECK4, IDC_TEXT_CHECK5, IDC_BITMAP_PROPOSAL,
	                IDC_BUTTON_REF_LENGTH, IDC_BUTTON_REF_THICK, IDC_BUTTON_RECOMMEND_ZONE})
		SetResize(id, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	// In the template the width table button covers the same place as the length and thickness
	// buttons, so it must stay hidden while those two are shown.
	for (UINT id : {IDC_BUTTON_HIDDEN_CALC, IDC_BUTTON_HIDDEN_FIX, IDC_BUTTON_HIDDEN_USER, IDC_BUTTON_REF_WIDTH})
		if (CWnd* p = GetDlgItem((int)id))
			p->ShowWindow(SW_HIDE);
	HideAndDisableControls(*this, {::IDC_BUTTON_RECOMMEND});
}

void CSectionChangeDlg::OnDestroy()
{
	// The cursor is taken out of the view before the base class tears the dialog down.
	if (CDavaro* pDom = GetDavaro())
		pDom->DeleteCursor();
	CGeneralBaseDlg::OnDestroy();
}

void CSectionChangeDlg::ReadDialog()
{
	UpdateDataIfCreated(*this, TRUE);
}

void CSectionChangeDlg::ShowValues()
{
	if (GetSafeHwnd() == nullptr)
		return;
	// The edits tell their changes while they are filled: those are no
	// person's changes.
	const bool bWas = m_bLoading;
	m_bLoading = true;
	UpdateData(FALSE);
	m_bLoading = bWas;
}

// Copies the settings from the members to the bridge, so ReadDialog has to run first. Text that is
// no number is stored as 0 by atof. The fix check is not among these values; OnCheckFixThick
// stores it.
void CSectionChangeDlg::WriteSettings()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	pBridge->SetZoneLengthType(m_nLengthType);
	pBridge->SetZoneDisCenter(DisCenter());
	pBridge->SetZoneSameApply(m_bSameApply);
	pBridge->SetZoneMoveDist(std::atof(m_sMoveDist));
	pBridge->SetZoneFlangeWidth(std::atof(m_sFlangeWidth));
}

BOOL CSectionChangeDlg::ContinueMsg()
{
	return AfxMessageBoxCaption(" 기존의 공장이음 길이가 수정됩니다.\n\n      계속 하시겠습니까? ", " 공장이음",
	                            MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// ---- conversions -------------------------------------------------------------------------------

double CSectionChangeDlg::SumLengths(long m, int nRow, int nCol) const
{
	return GirderLengthGrid::SumLengths(m_Grid[m], nRow, nCol);
}

// Station of the end of zone nCol. The row serves just to find the girder, whose length row is
// then read, so a shift or plate row may be passed as well. Callers take column c - 1 as the start
// of zone c, which makes column 0 the start of the first zone. Without a bridge or girder the
// result is 0.
double CSectionChangeDlg::GetStationByGrid(long m, int nRow, int nCol) const
{
	CDararIzidurApp* pBridge = Bridge();
	const long g = GirderOfRow(m, nRow);
	if (pBridge == nullptr || Girder(g) == nullptr)
		return 0.0;
	return GirderLengthGrid::StationAtColumn(m_Grid[m], *pBridge, g, LengthRow(m, g), nCol, m_nLengthType, DisCenter());
}

// Counterpart of GetStationByGrid: writes the cell that stands for station dSta. Since cells hold
// lengths, changing one shifts every later zone end. Callers therefore read the following end
// first and write it back afterwards, and whole rows are filled from left to right.
void CSectionChangeDlg::SetGridByStation(long m, int nRow, int nCol, double dSta)
{
	CDararIzidurApp* pBridge = Bridge();
	const long g = GirderOfRow(m, nRow);
	if (pBridge == nullptr || Girder(g) == nullptr || nCol < 1)
		return;
	GirderLengthGrid::SetCellByStation(m_Grid[m], *pBridge, g, nRow, LengthRow(m, g), ShiftRow(m, g), nCol, dSta,
	                                   m_nLengthType, DisCenter());
}

double CSectionChangeDlg::PanelMid(long g, double dSta, long nStep) const
{
	return GirderLengthGrid::PanelMidOf(Bridge(), g, dSta, nStep);
}

int CSectionChangeDlg::GetLastFilledCol(long m, int nLengthRow) const
{
	return GirderLengthGrid::LastFilledCol(m_Grid[m], nLengthRow);
}

// Tells which girders an edit in nRow reaches. With the same-apply check on it is all of them
// whatever the row, so three girders give -1, 0, 1, 2. With it off it is the row's own girder, and
// a title row falls back to -1. The list is empty if that girder does not exist.
std::vector<long> CSectionChangeDlg::AffectedGirders(long m, int nRow) const
{
	std::vector<long> v;
	if (m_bSameApply)
	{
		for (long g = -1; g < QtyGirder(); ++g)
			v.push_back(g);
		return v;
	}
	const long g = nRow >= 1 ? GirderOfRow(m, nRow) : -1;
	if (Girder(g) != nullptr)
		v.push_back(g);
	return v;
}

long CSectionChangeDlg::GetMoveDirection(long g, double dSta) const
{
	return GirderLengthGrid::MoveDirectionOf(Bridge(), g, dSta);
}

double CSectionChangeDlg::FindFreePanelMiddle(long g, double dSta, long nDir)
{
	CPlateGirderApp* pGir = Girder(g);
	double p = PanelMid(g, dSta);
	if (pGir == nullptr)
		return p;
	// Goes on panel by panel in direction nDir while the middle is taken by a flange change or a
	// splice. When a step gives the same station again there is no further panel and the loop must
	// end, so the result can then still be a taken middle.
	while (pGir->IsBxObjectInMidByStation(p, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_SPLICE))
	{
		const double q = PanelMid(g, p, nDir);
		if (q == p)
			break;
		p = q;
	}
	return p;
}

// ---- the grids ----------------------------------------------------------------------------------

void CSectionChangeDlg::SetGridTitle(long m)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	CGridCtrl& grid = m_Grid[m];
	grid.SetShowComboDownImage(FALSE);
	grid.SetTextBkColor(kZoneEditCell);
	// The grades of the steel table for the list cells.
	CStringArray arr;
	// Collected before PrepareJointGrid, which is handed the list of choices for the grade cells.
	if (CSteel* pSteel = m_pStd->GetDataManage()->GetSteel())
		for (long i = 0; i < pSteel->GetSize(); ++i)
			arr.Add(pSteel->GetSymbol(i));
	GirderLengthGrid::PrepareJointGrid(grid, 55, 80, arr, "%d");
	const long nStart = pBridge->GetNumberStartGirder();
	for (long g = -1; g < QtyGirder(); ++g)
	{
		const CString sName = GirderLengthGrid::GirderName(g, nStart);
		for (int i = 0; i < RowsPer(m); ++i)
		{
			CString s;
			s.Format(kRowNames[m][i], (LPCTSTR)sName);
			grid.SetTextMatrix(LengthRow(m, g) + i, 0, s);
		}
		const int s = LengthRow(m, g);
		// Read-only marks follow the filled cells, so this method has to run after the zones are
		// written.
		const int v = GetLastFilledCol(m, s);
		for (int c = 1; c <= v; ++c)
		{
			// The flag is cleared first because the number of zones may have changed: a cell that
			// was the last one, and locked, can now be in the middle of the row.
			grid.SetItemState(s, c, grid.GetItemState(s, c) & ~GVIS_READONLY);
			grid.SetItemBkColour(s, c, kZoneEditCell);
			grid.SetItemState(ShiftRow(m, g), c, grid.GetItemState(ShiftRow(m, g), c) | GVIS_READONLY);
			grid.SetItemBkColour(ShiftRow(m, g), c, kZoneReadOnlyCell);
		}
		// The last zone has to reach the girder end, so its length is shown and not typed. With
		// four zones, columns 1 to 3 take input and column 4 is locked.
		if (v >= 1)
		{
			grid.SetItemState(s, v, grid.GetItemState(s, v) | GVIS_READONLY);
			grid.SetItemBkColour(s, v, kZoneReadOnlyCell);
		}
		// A height of 0 hides the row but leaves it in the grid, so the row arithmetic of
		// LengthRow, ShiftRow and SteelRow holds in both states.
		grid.SetRowHeight(ShiftRow(m, g), m_bViewMove ? 20 : 0);
		grid.SetRowHeight(SteelRow(m, g), m_bViewSteel ? 20 : 0);
		// The web offers the grade list in every column, the flanges just up to their last zone.
		const int nSteelCols = m == 2 ? grid.GetColumnCount() - 1 : v;
		for (int c = 1; c <= nSteelCols; ++c)
		{
			grid.SetCellType(SteelRow(m, g), c, GVET_LIST);
			grid.SetItemFormat(SteelRow(m, g), c, 0x24);
		}
	}
	grid.SetRedraw(TRUE, TRUE);
}

void CSectionChangeDlg::LoadGirderZones(long m, long g)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(g);
	if (pBridge == nullptr || pGir == nullptr)
		return;
	CGridCtrl& grid = m_Grid[m];
	const uint64_t flag = MemberFlag(m);
	CPlateBxFinder finder(pGir);
	std::vector<CPlateBasicIndex*> bx;
	// The walk returns the girder start, the zone ends and the girder end, so n zones give n + 1
	// entries and bx[0] is the start.
	for (CPlateBasicIndex* p = finder.GetBxFirst(flag | BX_STT_GIRDER | BX_END_GIRDER); p != nullptr;
	     p = finder.GetBxNext())
		bx.push_back(p);
	// Girder -1 sets the column count for the whole grid, so it must be loaded first. Five marks
	// mean four zones, and with the title column that is again five columns. The least is 2, which
	// leaves room for one zone.
	if (g == -1)
		grid.SetColumnCount(std::max(2, (int)bx.size()));
	const int s = LengthRow(m, g);
	for (int c = 1; c < grid.GetColumnCount(); ++c)
		for (int i = 0; i < RowsPer(m); ++i)
			grid.SetTextMatrix(s + i, c, "");
	int k = 1;
	for (size_t i = 1; i < bx.size(); ++i)
	{
		CPlateBasicIndex* pBx = bx[i];
		// A mark may also be a splice. If the same plate record lies on both sides, nothing
		// changes there and no zone ends. The girder end is exempt from this, as it has to close
		// the last zone.
		if (pBx->IsState(BX_SPLICE) && !pBx->IsState(BX_END_GIRDER) &&
		    pBx->GetFactChain(m, FALSE) == pBx->GetFactChain(m, TRUE))
			continue;
		// FALSE asks for the piece that ends at the mark, TRUE for the one that begins there. Zone
		// k ends at this mark, hence FALSE.
		const CPlateFactChain* pRec = pBx->GetFactChain(m, FALSE);
		// A zone without a record shows the same values that MakeZoneBx gives to a girder without
		// zones: 24 thick and 800 wide, or 300 for the upper flange of a TU girder.
		const double dThick = pRec != nullptr ? pRec->m_dThick : 24.0;
		const double dWidth = pRec != nullptr ? pRec->m_dWidth : (pBridge->IsTUGir() && m == 0 ? 300.0 : 800.0);
		const double dSta = pBx->GetStation();
		SetGridByStation(m, s, k, dSta);
		grid.SetTextMatrix(ThickRow(m, g), k, "%.0f", dThick);
		if (m < 2)
			grid.SetTextMatrix(WidthRow(m, g), k, "%.0f", dWidth);
		grid.SetTextMatrix(SteelRow(m, g), k, pRec != nullptr ? (LPCTSTR)pRec->m_strMaterial : "", 0x24);
		// The shift row refers to the middle of the panel that holds the zone end; the last zone
		// refers to the girder end itself.
		SetGridByStation(m, ShiftRow(m, g), k, pBx->IsState(BX_END_GIRDER) ? dSta : PanelMid(g, dSta));
		++k;
	}
	grid.SetRedraw(TRUE, TRUE);
}

void CSectionChangeDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	// Set for the whole fill, since each cell written below could otherwise come back through
	// OnGridNotify as an edit and start a save of a half-filled grid.
	m_bLoading = true;
	m_nLengthType = (int)pBridge->GetZoneLengthType();
	m_bSameApply = pBridge->GetZoneSameApply() ? 1 : 0;
	m_bFixThickWidth = pBridge->GetZoneFixThickWidth() ? 1 : 0;
	m_sDisCenter.Format("%g", pBridge->GetZoneDisCenter());
	m_sMoveDist.Format("%g", pBridge->GetZoneMoveDist());
	m_sFlangeWidth.Format("%g", pBridge->GetZoneFlangeWidth());
	if (GetSafeHwnd() != nullptr)
	{
		ShowValues();
		const BOOL bShow = pBridge->GetBridgeType() != 0;
		for (UINT id : {IDC_GROUP_PROPOSAL, IDC_BITMAP_PROPOSAL, IDC_BUTTON_RECOMMEND_ZONE, IDC_BUTTON_REF_LENGTH,
		                IDC_BUTTON_REF_THICK})
			if (CWnd* p = GetDlgItem((int)id))
				p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
	}
	const long n = QtyGirder();
	for (long m = 0; m < 3; ++m)
	{
		// One title row plus a group for girder -1 and for each of the n others. With five rows
		// per group and three girders that is 5 * 3 + 5 + 1 = 21.
		m_Grid[m].SetRowCount(RowsPer(m) * (int)n + RowsPer(m) + 1);
		for (long g = -1; g < n; ++g)
			LoadGirderZones(m, g);
		// After the load, because it reads the filled cells to decide which ones are locked.
		SetGridTitle(m);
		// Without same-apply the grid inserts or deletes a cell in one row; OnColumnInserted and
		// OnColumnDeleting then bring the other rows of the girder's group into line.
		m_Grid[m].SetInsertThisOnly(!m_bSameApply);
		m_Grid[m].SetDeleteThisOnly(!m_bSameApply);
	}
	m_bLoading = false;
}

void CSectionChangeDlg::SetDataSave() { SaveZoneGrid(m_nGridTab); }

// Saves grid t, or all three when t is negative. The controls are read back into the members
// first, so a member changed in code must be put on screen with ShowValues beforehand or its value
// is lost here. The reading also has to come before MakeZoneBx, whose stations depend on the
// length type and distance.
void CSectionChangeDlg::SaveZoneGrid(long t)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	ReadDialog();
	WriteSettings();
	for (long m = 0; m < 3; ++m)
		if (t < 0 || t == m)
			MakeZoneBx(m);
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// Replaces the marks and plate records of member m on every girder by what the grid says. Lengths
// of 10000, 0, 20000 and 12000 give cols {1, 3, 4}: two marks, at the ends of columns 1 and 3, and
// three records filled from columns 1, 3 and 4.
void CSectionChangeDlg::MakeZoneBx(long m)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	CGridCtrl& grid = m_Grid[m];
	const uint64_t flag = MemberFlag(m);
	const int K = grid.GetColumnCount() - 1;
	for (long g = -1; g < QtyGirder(); ++g)
	{
		CPlateGirderApp* pGir = Girder(g);
		const int s = LengthRow(m, g);
		const int nLast = GetLastFilledCol(m, s);
		// The zones with a length, in order: a zone of length 0 has no
		// record and no end, and its neighbours close up.
		std::vector<int> cols;
		for (int c = 1; c <= K && c <= nLast; ++c)
			if (grid.GetTextMatrixDouble(s, c) > 0)
				cols.push_back(c);
		// made owns the new marks and list just borrows their pointers, so made may be emptied
		// after PressBxList has returned and not before.
		std::vector<std::unique_ptr<CPlateBasicIndex>> made;
		CPtrList list;
		double s0 = pGir->GetSSS(OFF_STT_GIRDER);
		// Stops one short: the last zone ends at the girder end, which needs no mark of this kind.
		for (size_t i = 0; i + 1 < cols.size(); ++i)
		{
			s0 = GetStationByGrid(m, s, cols[i]);
			auto p = std::make_unique<CPlateBasicIndex>();
			p->SetState(flag, TRUE);
			p->SetStation(s0);
			list.AddTail(p.get());
			made.push_back(std::move(p));
		}
		CDWordArray keep;
		for (DWORD k : {0u, 1u, 2u})
			keep.Add(k);
		pGir->PressBxList(list, flag, &keep);
		made.clear();
		// One record more than there are marks, and at least one even if no zone has a length;
		// that single record gets the default plates below.
		const long z = std::max<long>(1, (long)cols.size());
		pGir->MakeFactChain(z, m);
		pGir->SetLKPOS(m);
		for (long i = 0; i < z; ++i)
		{
			CPlateFactChain* pRec = pGir->GetFactChain(m, i);
			if (pRec == nullptr)
				continue;
			if (i >= (long)cols.size())
			{
				pRec->m_dThick = 24.0;
				pRec->m_dWidth = pBridge->IsTUGir() && m == 0 ? 300.0 : 800.0;
				continue;
			}
			// Record i belongs to the i-th zone with a length, which is not column i + 1 once an
			// empty zone has been passed over.
			const int c = cols[i];
			pRec->m_dThick = grid.GetTextMatrixDouble(ThickRow(m, g), c);
			if (m < 2)
				pRec->m_dWidth = grid.GetTextMatrixDouble(WidthRow(m, g), c);
			pRec->m_strMaterial = grid.GetTextMatrix(SteelRow(m, g), c);
		}
	}
	// Marks and records were replaced above, so the links between them are set again before
	// anything reads the girders.
	for (long g = -1; g < QtyGirder(); ++g)
		Girder(g)->SetPOSAndEachPointer();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// ---- layouts ---------------------------------------------------------------------------------------

void CSectionChangeDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	m_nLengthType = (int)pBridge->GetZoneLengthType();
	m_sDisCenter.Format("%g", pBridge->GetZoneDisCenter());
	m_bSameApply = pBridge->GetZoneSameApply() ? 1 : 0;
	m_bFixThickWidth = pBridge->GetZoneFixThickWidth() ? 1 : 0;
	// Stored in the bridge and in the edit text alike, because SaveZoneGrid writes the edit's
	// value back to the bridge.
	pBridge->SetZoneMoveDist(250.0);
	m_sMoveDist.Format("%g", 250.0);
	m_sFlangeWidth.Format("%g", pBridge->GetZoneFlangeWidth());
	// The controls must show the new values before the first save, which reads them back into the
	// members.
	ShowValues();
	CWaitCursor wait;
	// The lower flange is laid out from the upper flange's zone ends just
	// saved.
	for (long m = 0; m < 3; ++m)
	{
		MakeDefaultZones(m, 1, FALSE);
		SaveZoneGrid(m);
	}
}

// Lays out the cells of one grid for all girders and stores nothing in the bridge; the caller has
// to save the grid. Girder -1 goes first, as FillGirderZones takes the column count from it.
// Titles and locks come after the filling because they depend on which cells hold text.
void CSectionChangeDlg::MakeDefaultZones(long m, long nMethod, BOOL bRecommend)
{
	const long n = QtyGirder();
	m_Grid[m].SetRowCount(RowsPer(m) * (int)n + RowsPer(m) + 1);
	for (long g = -1; g < n; ++g)
	{
		std::vector<double> list;
		GetDefaultStations(m, g, nMethod, list);
		FillGirderZones(m, g, list, bRecommend);
	}
	SetGridTitle(m);
	m_Grid[m].DeleteUnusedColumn();
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// Collects the zone ends of one girder. The upper flange starts from the splices, the lower flange
// from the upper flange's stored marks, and the web from the interior supports. The list closes
// with the girder end, so its size is the number of zones. For the web, method 1 adds no ends and
// leaves one zone over the full length.
void CSectionChangeDlg::GetDefaultStations(long m, long g, long nMethod, std::vector<double>& list)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(g);
	if (pBridge == nullptr || pGir == nullptr)
		return;
	const BOOL bTU = pBridge->IsTUGir();
	std::vector<double> ends;
	if (m < 2)
	{
		CPlateBxFinder finder(pGir);
		const uint64_t src = m == 0 ? BX_SPLICE : BX_UPPERFLANGE;
		std::vector<double> from;
		for (CPlateBasicIndex* p = finder.GetBxFirst(src); p != nullptr; p = finder.GetBxNext())
		{
			// The lower flange takes over the upper flange's own ends; those that coincide with a
			// splice are left out unless it is a TU girder.
			if (m == 1 && !bTU && p->IsState(BX_SPLICE))
				continue;
			from.push_back(p->GetStation());
		}
		const long nFrom = (long)from.size();
		for (long i = 0; i < nFrom; ++i)
		{
			const double s = from[i];
			// Panels to move, with the sign of the direction: method 2 in direction -1 gives -2,
			// two panels back. Method 3 keeps the lower flange in the panel of the upper flange's
			// end.
			const long d = (m == 1 && nMethod == 3) ? 0 : nMethod * GetMoveDirection(g, s);
			if (!bTU)
				ends.push_back(PanelMid(g, s, d));
			else
			{
				double e = PanelMid(g, s);
				// The second splice and the second-to-last (with two splices,
				// both of them) move by the method's steps.
				if (i == 1 || i == nFrom - 2)
					e -= d * kTUStep;
				ends.push_back(e);
			}
		}
	}
	else if (nMethod >= 2)
	{
		// From 1 to one less than the number of spans, so the supports at both ends of the bridge
		// are left out.
		for (long j = 1; j < pBridge->m_nQtyJigan; ++j)
		{
			const double S = pGir->GetStationOnJijum(j);
			double a = PanelMid(g, S - kWebOverSupport), b = PanelMid(g, S + kWebOverSupport);
			if (nMethod == 2)
			{
				// The left end searches to the right and the right end to the left, both toward
				// the support, so they can meet or pass each other. The test below then drops the
				// pair and the support gets no web zone of its own.
				a = FindFreePanelMiddle(g, a, 1);
				b = FindFreePanelMiddle(g, b, -1);
			}
			if (a < S && S < b)
			{
				ends.push_back(a);
				ends.push_back(b);
			}
		}
	}
	// Ends may arrive out of order after the moves. Those on or beyond a girder end are dropped.
	// Two equal ends stay in the list, giving a zone of length 0 that MakeZoneBx passes over.
	std::sort(ends.begin(), ends.end());
	const double dEnd = pGir->GetSSS(OFF_END_GIRDER), dStt = pGir->GetSSS(OFF_STT_GIRDER);
	for (double e : ends)
		if (e > dStt && e < dEnd)
			list.push_back(e);
	list.push_back(dEnd);
}

// Writes one zone per entry of list into the girder's rows; list must be in ascending order and
// close with the girder end. Plates come from fixed defaults, from the reference table for a
// recommended layout, or for the lower flange from the upper flange's grid.
void CSectionChangeDlg::FillGirderZones(long m, long g, const std::vector<double>& list, BOOL bRecommend)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || Girder(g) == nullptr)
		return;
	CGridCtrl& grid = m_Grid[m];
	const BOOL bTU = pBridge->IsTUGir();
	const int N = (int)list.size();
	const int s = LengthRow(m, g);
	double dThick = 24.0, dWidth = 800.0;
	if (bTU)
		dThick = m == 1 ? 55.0 : 15.0;
	const CString sGrade = DefaultGrade(m);
	if (bRecommend)
	{
		CGirderSectionRefTable ref;
		const long nSpans = pBridge->m_nQtyJigan;
		dThick = ref.GetWebThick(ref.GetMaxRounded(nSpans, pBridge->m_dLengthJigan), nSpans, 0, 0,
		                         pBridge->GetMaterial(0) == kTMC520);
	}
	// Taken before the count changes. Later girders use it as well, to tell the columns that were
	// there before this fill from those it has added.
	if (g == -1)
		m_nPrevCols = grid.GetColumnCount();
	// Girder -1 sets the count, up or down; the others can just raise it, so that no zone already
	// written is cut off.
	if (g == -1 || N + 1 > grid.GetColumnCount())
		grid.SetColumnCount(N + 1);
	for (int k = 0; k < N; ++k)
	{
		const int c = k + 1;
		double t = dThick, w = dWidth;
		CString sG = sGrade;
		// The lower flange copies the plates of the same column and girder in grid 0, which must
		// therefore be filled first. An empty or zero cell there falls back to the defaults.
		if (m == 1 && !bTU && !m_bFixThickWidth)
		{
			t = m_Grid[0].GetTextMatrixDouble(ThickRow(0, g), c);
			w = m_Grid[0].GetTextMatrixDouble(WidthRow(0, g), c);
			sG = m_Grid[0].GetTextMatrix(SteelRow(0, g), c);
			if (t <= 0)
				t = dThick;
			if (w <= 0)
				w = dWidth;
		}
		// Width by position along a TU girder. With N = 5 the upper flange gets 400, 400, 700,
		// 400, 400 and the lower one below 800, 1100, 1200, 1100, 800.
		if (bTU && m == 0)
			w = k == N / 2 ? 700.0 : 400.0;
		if (bTU && m == 1)
			w = (k == 0 || k == N - 1) ? 800.0 : (k == N / 2 ? 1200.0 : 1100.0);
		SetGridByStation(m, s, c, list[k]);
		// With the fix check on, a thickness is kept if its column existed before this fill and
		// the cell holds a value; other cells take the new thickness.
		if (!(m_bFixThickWidth && c < m_nPrevCols && !grid.GetTextMatrix(ThickRow(m, g), c).IsEmpty()))
			grid.SetTextMatrix(ThickRow(m, g), c, "%.0lf", t);
		if (m < 2)
			grid.SetTextMatrix(WidthRow(m, g), c, "%.0lf", w);
		grid.SetTextMatrix(ShiftRow(m, g), c, "0");
		grid.SetTextMatrix(SteelRow(m, g), c, sG, 0x24);
	}
	// Old text to the right must go, since the last filled cell marks where the girder's zones
	// end.
	for (int c = N + 1; c < grid.GetColumnCount(); ++c)
		for (int i = 0; i < RowsPer(m); ++i)
			grid.SetTextMatrix(s + i, c, "");
}

void CSectionChangeDlg::OnButtonDefault(long nMethod)
{
	if (!ContinueMsg())
		return;
	CWaitCursor wait;
	ReadDialog();
	MakeDefaultZones(m_nGridTab, nMethod, FALSE);
	// The preview draws from the stored data and not from the cells, so the save has to come
	// before the drawing.
	SaveZoneGrid(m_nGridTab);
	DrawInputDavaroView(TRUE);
	if (nMethod == 1)
		SetDataInit();
}

// ---- edits -----------------------------------------------------------------------------------------

void CSectionChangeDlg::OnCellEdited(long m, int r, int c)
{
	if (r < 1 || c < 1)
		return;
	CGridCtrl& grid = m_Grid[m];
	const long gEdit = GirderOfRow(m, r);
	// Offset within the girder's group: 0 is the length and 1 the thickness, while 2 is the width
	// on a flange but the grade on the web.
	const int nKind = r - LengthRow(m, gEdit);
	const CString sPrev = grid.GetLastChangeData();
	// A length, thickness or width that is no number (a slip such as "2O",
	// an emptied cell) is refused: read as 0 it would move the zone ends or
	// take the plates of every girder down to the thinnest.
	double dTyped = 0.0;
	if ((nKind == 0 || nKind == 1 || (m < 2 && nKind == 2)) && !ParseCellNumber(grid.GetTextMatrix(r, c), dTyped))
	{
		grid.SetTextMatrix(r, c, sPrev);
		AfxMessageBox("숫자를 입력하십시오.", MB_OK | MB_ICONINFORMATION);
		grid.SetRedraw(TRUE, TRUE);
		return;
	}
	if (nKind == 0)
	{
		// The cell already holds the typed length. Its zone end is read once with that and once
		// with the old text put back; the difference is how far the end has moved. The old text
		// has to stay for now, because the checks and writes below start from the state before the
		// edit.
		const double s1 = GetStationByGrid(m, r, c);
		grid.SetTextMatrix(r, c, sPrev);
		const double s0 = GetStationByGrid(m, r, c);
		const double d = s1 - s0;
		// The moved zone end stays between the start of its zone and the end
		// of the next one on every girder it moves: no negative zone.
		for (long g : AffectedGirders(m, r))
		{
			const int L = LengthRow(m, g);
			// The last zone's end is the girder end and does not move, so such a girder is left as
			// it is.
			if (c >= GetLastFilledCol(m, L))
				continue;
			const double a = GetStationByGrid(m, L, c) + d;
			// With zone ends at 10000 and 22000 and the zone starting at 0, the first end may move
			// by -10000 to +12000, plus the tolerance. All girders are tested before one is
			// written, so a refusal leaves every girder unchanged.
			if (a < GetStationByGrid(m, L, c - 1) - kSectionChangeZoneTolerance || a > GetStationByGrid(m, L, c + 1) + kSectionChangeZoneTolerance)
			{
				MessageBox("공장이음 구간 길이는 '0' 보다 작을 수 없습니다. 구간의 끝은 그 구간의 시작과 다음 구간의 끝 "
				           "사이에 있어야 합니다.\n다시 확인해 주십시오.",
				           " 공장이음", MB_OK | MB_ICONWARNING);
				grid.SetRedraw(TRUE, TRUE);
				return;
			}
		}
		for (long g : AffectedGirders(m, r))
		{
			const int L = LengthRow(m, g);
			if (c >= GetLastFilledCol(m, L))
				continue;
			// sn is read before the write, since a new length in column c would push the next end
			// along. Writing it back lets the next zone absorb the change: lengths 10000 and 12000
			// with d = 500 become 10500 and 11500.
			const double sc = GetStationByGrid(m, L, c), sn = GetStationByGrid(m, L, c + 1);
			SetGridByStation(m, L, c, sc + d);
			SetGridByStation(m, L, c + 1, sn);
			SetGridByStation(m, ShiftRow(m, g), c, PanelMid(g, sc + d));
		}
	}
	else if (nKind == 1 || (m < 2 && nKind == 2))
	{
		// The other girders get the change and not the typed value: going from 24 to 28 here turns
		// a 30 elsewhere into 34. Girders without a zone in this column are passed over.
		const double d = grid.GetTextMatrixDouble(r, c) - std::atof(sPrev);
		grid.SetTextMatrix(r, c, sPrev);
		for (long g : AffectedGirders(m, r))
		{
			const int R = LengthRow(m, g) + nKind;
			if (grid.GetTextMatrix(R, c).IsEmpty())
				continue;
			double v = grid.GetTextMatrixDouble(R, c) + d;
			if (v <= kLeastPlate)
				v = kLeastPlate;
			grid.SetTextMatrix(R, c, "%.0f", v);
		}
	}
	else if (r == SteelRow(m, gEdit))
	{
		const CString sGrade = grid.GetTextMatrix(r, c);
		for (long g : AffectedGirders(m, r))
			grid.SetTextMatrix(SteelRow(m, g), c, sGrade, 0x24);
		// The web check takes its grade from the stored marks, so the grid has to be saved before
		// the check is shown.
		if (m == 2)
		{
			SetDataSave();
			ShowWebCheckOfFocus();
		}
	}
	else
		return;
	grid.SetRedraw(TRUE, TRUE);
	SetDataSave();
}

void CSectionChangeDlg::OnColumnInserted(long m, int r, int c)
{
	if (c < 1 || r < 1)
		return;
	CGridCtrl& grid = m_Grid[m];
	// Inserted in one row only, the cell goes into every row of the girder's
	// group, so each zone keeps its plates.
	if (!m_bSameApply)
	{
		const int L = LengthRow(m, GirderOfRow(m, r));
		for (int i = 0; i < RowsPer(m); ++i)
			if (L + i != r)
				InsertGroupCell(m, L + i, c);
	}
	for (long g : AffectedGirders(m, r))
	{
		const int L = LengthRow(m, g);
		// Nothing to split if the new cell lies at or beyond the girder's last filled one.
		if (c + 1 > GetLastFilledCol(m, L))
			continue;
		const double a = GetStationByGrid(m, L, c), b = GetStationByGrid(m, L, c + 1);
		// The new cell is still empty: a is the end of zone c - 1.
		const double dMid = PanelMid(g, (a + b) / 2);
		// A zone from 10000 to 22000 is split at the panel middle for 16000. Writing b back into
		// the next column keeps the old end in place, so the remaining zones do not shift.
		SetGridByStation(m, L, c, dMid);
		SetGridByStation(m, L, c + 1, b);
		// Both halves keep the plates of the zone that was split; its values now stand in column c
		// + 1.
		for (int i = 1; i < RowsPer(m); ++i)
			if (L + i != ShiftRow(m, g))
				grid.SetTextMatrix(L + i, c, grid.GetTextMatrix(L + i, c + 1), i == SteelRow(m, g) - L ? 0x24 : 0x25);
		grid.SetTextMatrix(ShiftRow(m, g), c, "0");
	}
	SetGridTitle(m);
	SetDataSave();
}

void CSectionChangeDlg::OnColumnDeleting(long m, int r, int c)
{
	CGridCtrl& grid = m_Grid[m];
	// Emptied before the early return, so texts left from an earlier deletion cannot be written
	// back by OnColumnDeleted.
	m_keptOnlyZone.clear();
	if (grid.GetColumnCount() <= 2 || c < 1)
		return;
	// Runs while the cell is still there, so its length can be handed to a neighbour: deleting a
	// zone of 8000 before one of 12000 leaves 20000.
	for (long g : AffectedGirders(m, r))
	{
		const int L = LengthRow(m, g);
		const int nLast = GetLastFilledCol(m, L);
		// A girder must not lose its only zone. Its texts are put aside here, and OnColumnDeleted
		// writes them back once the grid has removed the cell.
		if (c == 1 && nLast == 1)
			for (int i = 0; i < RowsPer(m); ++i)
				m_keptOnlyZone.emplace_back(L + i, grid.GetTextMatrix(L + i, 1));
		if (c < nLast)
			// The length of the deleted zone goes to the next one, so the
			// later zone ends keep their stations.
			grid.SetTextMatrix(L, c + 1, "%.0f", grid.GetTextMatrixDouble(L, c) + grid.GetTextMatrixDouble(L, c + 1));
		else if (c == nLast && c > 1)
		{
			// A girder's last zone has no zone after it: the zone before
			// takes its length and reaches the girder end with its own plates.
			grid.SetTextMatrix(L, c - 1, "%.0f", grid.GetTextMatrixDouble(L, c - 1) + grid.GetTextMatrixDouble(L, c));
			grid.SetTextMatrix(ShiftRow(m, g), c - 1, "0");
		}
	}
	// Deleted in one row only, the cell leaves every row of the girder's
	// group, so each zone keeps its plates.
	if (!m_bSameApply)
	{
		const int L = LengthRow(m, GirderOfRow(m, r));
		for (int i = 0; i < RowsPer(m); ++i)
			if (L + i != r)
				DeleteGroupCell(m, L + i, c);
	}
}

// Shifts one row to the right from nCol and leaves that cell empty. A column is added if the last
// cell holds text, which would be lost otherwise. The copying runs from right to left, so each
// value is read before it is overwritten.
void CSectionChangeDlg::InsertGroupCell(long m, int nRow, int nCol)
{
	CGridCtrl& grid = m_Grid[m];
	if (!grid.GetTextMatrix(nRow, grid.GetColumnCount() - 1).IsEmpty())
		grid.SetColumnCount(grid.GetColumnCount() + 1);
	for (int cc = grid.GetColumnCount() - 1; cc > nCol; --cc)
		grid.SetTextMatrix(nRow, cc, grid.GetTextMatrix(nRow, cc - 1), (int)grid.GetItemFormat(nRow, cc - 1));
	grid.SetTextMatrix(nRow, nCol, "", 0x25);
}

// Shifts one row to the left over nCol. The copying runs from left to right for the same reason,
// and the last cell is emptied because its text now stands one column earlier.
void CSectionChangeDlg::DeleteGroupCell(long m, int nRow, int nCol)
{
	CGridCtrl& grid = m_Grid[m];
	const int nLast = grid.GetColumnCount() - 1;
	for (int cc = nCol; cc < nLast; ++cc)
		grid.SetTextMatrix(nRow, cc, grid.GetTextMatrix(nRow, cc + 1), (int)grid.GetItemFormat(nRow, cc + 1));
	grid.SetTextMatrix(nRow, nLast, "", 0x25);
}

void CSectionChangeDlg::OnColumnDeleted(long m, int c)
{
	CGridCtrl& grid = m_Grid[m];
	for (const auto& [nRow, sText] : m_keptOnlyZone)
		grid.SetTextMatrix(nRow, 1, sText, nRow == SteelRow(m, GirderOfRow(m, nRow)) ? 0x24 : 0x25);
	m_keptOnlyZone.clear();
	// The titles are plain column numbers, so those from the deleted column onwards are written
	// anew to stay consecutive.
	for (int cc = std::max(1, c); cc < grid.GetColumnCount(); ++cc)
	{
		CString s;
		s.Format("%d", cc);
		grid.SetTextMatrix(0, cc, s);
	}
	if (grid.GetSafeHwnd() != nullptr)
		grid.SetFocus();
	SetDataSave();
}

void CSectionChangeDlg::MoveZoneByStep(long nDir)
{
	const long m = m_nGridTab;
	CGridCtrl& grid = m_Grid[m];
	const CCellID cell = grid.GetFocusCell();
	const int r = cell.row, c = cell.col;
	if (r < 1 || c < 1)
		return;
	// Same offset as in OnCellEdited, taken from the row alone: with five rows per group, row 8
	// gives (8 - 1) % 5 = 2, the width.
	const int nKind = (r - 1) % RowsPer(m);
	if (nKind == 0 && c >= grid.GetColumnCount() - 1)
		return;
	for (long g : AffectedGirders(m, r))
	{
		const int L = LengthRow(m, g);
		const int R = L + nKind;
		if (nKind == 1 || (m < 2 && nKind == 2))
		{
			if (grid.GetTextMatrix(R, c).IsEmpty())
				continue;
			// Held at the thinnest plate an edit allows.
			const double dStep = nKind == 1 ? kSectionChangeThickStep : kSectionChangeWidthStep;
			const double v = std::max(kLeastPlate, grid.GetTextMatrixDouble(R, c) + dStep * nDir);
			grid.SetTextMatrix(R, c, "%.0f", v);
			continue;
		}
		if (c >= GetLastFilledCol(m, L))
			continue;
		const double a = GetStationByGrid(m, L, c), b = GetStationByGrid(m, L, c + 1);
		// The end moves by the distance between two panel middles and so keeps its offset from the
		// middle. If it stands 250 past the middle and the next middle is 5000 away, it moves by
		// 5000 and is again 250 past.
		const double dStep = nKind == 0 ? PanelMid(g, a, nDir) - PanelMid(g, a, 0) : kPlainStep * nDir;
		SetGridByStation(m, L, c, a + dStep);
		SetGridByStation(m, ShiftRow(m, g), c, PanelMid(g, a + dStep));
		// Puts the next zone's end back, so one zone grows by what the other loses.
		SetGridByStation(m, L, c + 1, b);
	}
	if (grid.GetSafeHwnd() != nullptr)
		grid.SetFocus();
	grid.SetRedraw(TRUE, TRUE);
	DrawInputDavaroView(FALSE);
}

// Sets the inner zone ends to the middle of their panel plus a signed distance. The stations come
// from the stored marks, not from the cells, and the distance counts from the panel middle, so
// pressing again does not add up as long as the end stays inside its panel.
void CSectionChangeDlg::MoveZoneByDistance(double v)
{
	const long mFocus = m_nGridTab;
	const int rFocus = m_Grid[mFocus].GetFocusCell().row;
	const long gFocus = rFocus >= 1 ? GirderOfRow(mFocus, rFocus) : -1;
	for (long g = -1; g < QtyGirder(); ++g)
	{
		if (!m_bSameApply && g != gFocus)
			continue;
		CPlateGirderApp* pGir = Girder(g);
		for (long m = 0; m < 3; ++m)
		{
			// The flanges move in opposite ways and the web goes to the panel middle. With v =
			// 250, an upper and a lower end in the same panel stand 500 apart.
			const double dm = m == 0 ? -v : (m == 1 ? v : 0.0);
			const int L = LengthRow(m, g);
			const int nLast = GetLastFilledCol(m, L);
			if (nLast < 1)
				continue;
			// Read before the loop changes the lengths in front of it, and written back last so
			// the final zone still reaches the same point.
			const double dEnd = GetStationByGrid(m, L, nLast);
			CPlateBxFinder finder(pGir);
			int k = 1;
			for (CPlateBasicIndex* p = finder.GetBxFirst(MemberFlag(m)); p != nullptr && k < nLast;
			     p = finder.GetBxNext(), ++k)
			{
				const double sta = p->GetStation();
				const double pm = PanelMid(g, sta);
				SetGridByStation(m, L, k, pm + GetMoveDirection(g, sta) * dm);
				SetGridByStation(m, ShiftRow(m, g), k, pm);
			}
			SetGridByStation(m, L, nLast, dEnd);
		}
	}
	CWaitCursor wait;
	DrawInputDavaroView(FALSE);
	for (auto& grid : m_Grid)
		grid.SetRedraw(TRUE, TRUE);
}

// The move fills the cells of all three grids, but just the current one is saved; SetDataInit then
// loads the other two from their stored zone ends again.
void CSectionChangeDlg::OnButtonMove1()
{
	ReadDialog();
	MoveZoneByDistance(std::atof(m_sMoveDist));
	ReadDialog();
	SaveZoneGrid(m_nGridTab);
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

// Moves by the opposite sign of OnButtonMove1 and saves all three grids before the reload, so the
// moved ends of both flanges and the web are kept.
void CSectionChangeDlg::OnButtonMove2()
{
	ReadDialog();
	MoveZoneByDistance(-std::atof(m_sMoveDist));
	for (long m = 0; m < 3; ++m)
		SaveZoneGrid(m);
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CSectionChangeDlg::MakeSymmetry(long m, long g)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(g);
	if (pBridge == nullptr || pGir == nullptr)
		return;
	CGridCtrl& grid = m_Grid[m];
	const int L = LengthRow(m, g);
	const int nLast = GetLastFilledCol(m, L);
	if (nLast < 1)
		return;
	const long nSpans = pBridge->m_nQtyJigan;
	const double dEnd = GetStationByGrid(m, L, nLast);
	int nCol = 1;
	const std::vector<GirderLengthGrid::MirroredJoint> mirrors = GirderLengthGrid::MirrorJoints(
	    *pGir, nSpans, dEnd, nLast, [&](int c) { return GetStationByGrid(m, L, c); }, nCol);
	// The zone after each mirrored end takes the values of the zone before
	// the end it mirrors.
	std::vector<std::vector<CString>> values(mirrors.size());
	for (size_t i = 0; i < mirrors.size(); ++i)
		for (int j = 1; j < RowsPer(m); ++j)
			values[i].push_back(grid.GetTextMatrix(L + j, mirrors[i].nSrcCol));
	// The mirrored ends are taken in reverse order: the source nearest the middle comes first on
	// the far side. Each pass writes one end and the plates of the zone after it, so nCol is left
	// on the last zone.
	for (size_t i = mirrors.size(); i-- > 0; ++nCol)
	{
		SetGridByStation(m, L, nCol, mirrors[i].dSta);
		for (int j = 1; j < RowsPer(m); ++j)
			if (L + j != ShiftRow(m, g))
				grid.SetTextMatrix(L + j, nCol + 1, values[i][j - 1], L + j == SteelRow(m, g) ? 0x24 : 0x25);
		SetGridByStation(m, ShiftRow(m, g), nCol, PanelMid(g, mirrors[i].dSta));
	}
	SetGridByStation(m, L, nCol, dEnd);
	grid.SetTextMatrix(ShiftRow(m, g), nCol, "0");
	for (int cc = nCol + 1; cc < grid.GetColumnCount(); ++cc)
		for (int j = 0; j < RowsPer(m); ++j)
			grid.SetTextMatrix(L + j, cc, "");
}

void CSectionChangeDlg::OnButtonSymmetry()
{
	// Runs before the question, so edits in the grid are stored even if the answer is no. It also
	// brings the members up to date with the controls.
	SaveZoneGrid(m_nGridTab);
	if (!ContinueMsg())
		return;
	const long m = m_nGridTab;
	if (m_bSameApply)
	{
		for (long g = -1; g < QtyGirder(); ++g)
			MakeSymmetry(m, g);
	}
	else
	{
		// With no cell in focus the mirroring applies to girder -1.
		const int r = m_Grid[m].GetFocusCell().row;
		MakeSymmetry(m, r >= 1 ? GirderOfRow(m, r) : -1);
	}
	m_Grid[m].DeleteUnusedColumn();
	SetGridTitle(m);
	CWaitCursor wait;
	SaveZoneGrid(m);
	DrawInputDavaroView(FALSE);
}

void CSectionChangeDlg::CopyZonesToAllGirders(long m)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	CGridCtrl& grid = m_Grid[m];
	const int rFocus = grid.GetFocusCell().row;
	// The girder with the focus is the pattern for the others; a focus in the title row counts as
	// row 1, the first group.
	const long R = GirderOfRow(m, std::max(1, rFocus));
	CString sAsk;
	sAsk.Format("  %ld번 거더 기준으로 공장이음을 배치합니다. \n    계속하시겠습니까?", R + 1);
	if (AfxMessageBoxCaption(sAsk, "모든 거더 동일적용", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
		return;
	const int LR = LengthRow(m, R);
	const int V = GetLastFilledCol(m, LR);
	CPlateGirderApp* pRef = Girder(R);
	const long nSpans = pBridge->m_nQtyJigan;
	std::vector<double> refSta;
	// The last zone is left out, as each target girder gets its own end further down.
	for (int c = 1; c < V; ++c)
		refSta.push_back(GetStationByGrid(m, LR, c));
	for (long T = -1; T < QtyGirder(); ++T)
	{
		if (T == R)
			continue;
		CPlateGirderApp* pT = Girder(T);
		const int LT = LengthRow(m, T);
		// Each zone end lands at the same fraction of the target's own span:
		// the intervals move on over every support passed, so a span without
		// a zone end does not leave the next ones mapped by its neighbour.
		const std::vector<GirderLengthGrid::CopiedJoint> ends =
		    GirderLengthGrid::CopyJoints(*pRef, *pT, nSpans, refSta, true);
		for (int c = 1; c < V; ++c)
		{
			SetGridByStation(m, LT, c, ends[c - 1].dSta);
			SetGridByStation(m, ShiftRow(m, T), c, ends[c - 1].dPanelMid);
			for (int j = 1; j < RowsPer(m); ++j)
				if (LT + j != ShiftRow(m, T))
					grid.SetTextMatrix(LT + j, c, grid.GetTextMatrix(LR + j, c));
		}
		if (V >= 1)
		{
			// The pattern's end station would not fit a girder of another length, so the last zone
			// runs to the target's own end.
			SetGridByStation(m, LT, V, pT->GetSSS(OFF_END_GIRDER));
			grid.SetTextMatrix(ShiftRow(m, T), V, "0");
			for (int j = 1; j < RowsPer(m); ++j)
				if (LT + j != ShiftRow(m, T))
					grid.SetTextMatrix(LT + j, V, grid.GetTextMatrix(LR + j, V));
		}
		// A target that had more zones than the pattern must lose them, or its last filled column
		// would be wrong.
		for (int cc = V + 1; cc < grid.GetColumnCount(); ++cc)
			for (int j = 0; j < RowsPer(m); ++j)
				grid.SetTextMatrix(LT + j, cc, "");
	}
	grid.DeleteUnusedColumn();
	SetGridTitle(m);
	SaveZoneGrid(m_nGridTab);
	DrawInputDavaroView(FALSE);
}

// Rewrites the lengths of one grid for another way of measuring them, with the zone ends staying
// where they are. The old type and distance come as arguments, while SetGridByStation uses the
// members, so those must already hold the new values.
void CSectionChangeDlg::ConvertLengthType(long m, long nOldType, double dOldDis)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	for (long g = -1; g < QtyGirder(); ++g)
	{
		const int L = LengthRow(m, g);
		const int nLast = GetLastFilledCol(m, L);
		// All stations are read before the first cell is written, since each write changes the
		// sums that the later ones are read from.
		std::vector<double> sta;
		for (int c = 1; c <= nLast; ++c)
			sta.push_back(pBridge->GetStationByLengthInGrid(FALSE, g, SumLengths(m, L, c), nOldType, dOldDis));
		// The last zone is tied to the girder end, so differences in the conversion cannot leave
		// it short or too long.
		if (nLast >= 1)
			sta.back() = Girder(g)->GetSSS(OFF_END_GIRDER);
		for (int c = 1; c <= nLast; ++c)
		{
			SetGridByStation(m, L, c, sta[c - 1]);
			if (c < nLast)
				SetGridByStation(m, ShiftRow(m, g), c, PanelMid(g, sta[c - 1]));
			else
				m_Grid[m].SetTextMatrix(ShiftRow(m, g), c, "0");
		}
	}
	m_Grid[m].SetRedraw(TRUE, TRUE);
}

// ---- proposals and checks ---------------------------------------------------------------------------

void CSectionChangeDlg::MakeRecommendedZones()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const CString sUpper = pBridge->GetMaterial(0), sLower = pBridge->GetMaterial(1);
	auto isTMC = [](const CString& s) { return s == kTMC520 || s == kTMC570; };
	// Asked of both flanges whichever tab is open, so the web proposal depends on it too.
	if (!isTMC(sUpper) || !isTMC(sLower))
	{
		AfxMessageBox("상하판 강재재질이 SM520C-TMC 또는 SM570-TMC일때만 지원됩니다.", MB_OK | MB_ICONWARNING);
		return;
	}
	// The flange tables are those of continuous girders: their side-span
	// columns run from an abutment (thin plates) to an interior support
	// (the thickest), so on a single span they would put the thickest
	// plates at the end abutment and the thinnest at mid-span, where a
	// simple span has its greatest moment.
	if (m_nGridTab < 2 && pBridge->m_nQtyJigan < 2)
	{
		AfxMessageBox("플랜지 공장이음 자동설정은 2경간 이상의 연속교에만 지원됩니다.", MB_OK | MB_ICONWARNING);
		return;
	}
	if (!ContinueMsg())
		return;
	CWaitCursor wait;
	const long m = m_nGridTab;
	// Chooses the table values by the upper flange's grade alone: true for SM520C-TMC, false for
	// SM570-TMC.
	const BOOL bTMC = sUpper == kTMC520;
	const long N = pBridge->m_nQtyJigan;
	CGirderSectionRefTable ref;
	const double L = ref.GetMaxRounded(N, pBridge->m_dLengthJigan);
	if (m == 2)
	{
		MakeDefaultZones(2, 1, TRUE);
		SaveZoneGrid(2);
		DrawInputDavaroView(TRUE);
		return;
	}
	const uint64_t flag = MemberFlag(m);
	const CString sGrade = DefaultGrade(m);
	for (long g = -1; g < QtyGirder(); ++g)
	{
		CPlateGirderApp* pGir = Girder(g);
		// The outer spans run to the girder's own ends instead of to a support station.
		auto spanStt = [&](long j) { return j == 0 ? pGir->GetSSS(OFF_STT_GIRDER) : pGir->GetStationOnJijum(j); };
		auto spanEnd = [&](long j) { return j == N - 1 ? pGir->GetSSS(OFF_END_GIRDER) : pGir->GetStationOnJijum(j + 1); };
		// Zones per span, where the zone over an interior support counts in both its spans. Three
		// spans give 5 + 7 + 5 = 17, less 2 shared, so 15 zones and 14 marks.
		auto zones = [&](long j) -> long { return (j == 0 || j == N - 1) ? 5 : 7; };
		// The zone ends.
		std::vector<std::unique_ptr<CPlateBasicIndex>> made;
		CPtrList list;
		double x = pGir->GetSSS(OFF_STT_GIRDER);
		long z0 = 0;
		for (long j = 0; j < N; ++j)
		{
			const double Lj = spanEnd(j) - spanStt(j);
			// The very last zone closes at the girder end and needs no mark, so the last span
			// makes one fewer.
			long nCount = zones(j);
			if (j == N - 1)
				--nCount;
			for (long i = z0; i < nCount; ++i)
			{
				x += Lj * ref.GetZoneLengthRatio(L, N, j, i, bTMC);
				// The last zone of a span runs on over the support by the first share of the next
				// span. That is why z0 becomes 1 afterwards: the share of zone 0 has already been
				// used.
				if (j < N - 1 && i == zones(j) - 1)
					x += (spanEnd(j + 1) - spanStt(j + 1)) * ref.GetZoneLengthRatio(L, N, j + 1, 0, bTMC);
				auto p = std::make_unique<CPlateBasicIndex>();
				p->SetState(flag, TRUE);
				p->SetStation(x);
				list.AddTail(p.get());
				made.push_back(std::move(p));
			}
			z0 = 1;
		}
		CDWordArray keep;
		for (DWORD k : {0u, 1u, 2u})
			keep.Add(k);
		pGir->PressBxList(list, flag, &keep);
		// Counted while made still holds the marks, since it is emptied on the next line.
		const long nRecords = (long)made.size() + 1;
		made.clear();
		pGir->MakeFactChain(nRecords, m);
		pGir->SetLKPOS(m);
		// The plates, zone by zone.
		long r = 0;
		z0 = 0;
		for (long j = 0; j < N && r < nRecords; ++j)
		{
			for (long i = z0; i < zones(j) && r < nRecords; ++i, ++r)
			{
				CPlateFactChain* pRec = pGir->GetFactChain(m, r);
				if (pRec == nullptr)
					continue;
				pRec->m_dWidth = ref.GetRecommendedFlangeWidth(pGir->GetHeightGirderByJijum(j, FALSE), L, bTMC, m == 0);
				pRec->m_strMaterial = sGrade;
				double t = ref.GetFlangeThick(L, N, j, i, bTMC, m == 0);
				// The thickness goes up in steps until it is at least 1/16 of the free width: with
				// b = 400 the least is 25, so 20 becomes 22, 24, 26. A table value of 0 is left at
				// 0 instead of being raised from nothing.
				const double b = pGir->GetLengthSharpOnBx(pRec->GetBx(), m == 0);
				while (t > 0 && b / 16 > t)
					t += kSectionChangeThickStep;
				pRec->m_dThick = t;
			}
			z0 = 1;
		}
		pGir->SetPOSAndEachPointer();
	}
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
	// The new marks have to be loaded into the cells first, because the move works on the grids.
	// The moved ends are then saved and loaded once more, so grid and model agree.
	SetDataInit();
	MoveZoneByDistance(std::atof(m_sMoveDist));
	SaveZoneGrid(m);
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CSectionChangeDlg::ShowRefTable(int nMode)
{
	CFlangeRefTableDlg dlg(nMode, nullptr);
	dlg.DoModal();
}

void CSectionChangeDlg::ApplyDefaultSteel()
{
	if (AfxMessageBox("기존에 입력한 강종이 변경됩니다.\n계속하시겠습니까?", MB_YESNO | MB_ICONINFORMATION) != IDYES)
		return;
	// Writes to the plate records directly, then reloads the grids from them. Each mark gives the
	// piece that ends there; the null test covers marks with no such piece.
	for (long m = 0; m < 3; ++m)
	{
		const CString sGrade = DefaultGrade(m);
		for (long g = -1; g < QtyGirder(); ++g)
		{
			CPlateBxFinder finder(Girder(g));
			for (CPlateBasicIndex* p = finder.GetBxFirst(MemberFlag(m) | BX_SPLICE | BX_STT_GIRDER | BX_END_GIRDER);
			     p != nullptr; p = finder.GetBxNext())
				if (CPlateFactChain* pRec = p->GetFactChain(m, FALSE))
					pRec->m_strMaterial = sGrade;
		}
	}
	SetDataInit();
}

void CSectionChangeDlg::ApplyCommonFlangeWidth()
{
	ReadDialog();
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const double dWidth = std::atof(m_sFlangeWidth);
	// A flange of no width has no section: every zone keeps its own.
	if (!(dWidth > 0.0))
	{
		MessageBox("플랜지 폭원은 '0' 보다 커야 합니다.\n다시 확인해 주십시오.", "단면제원 변화구간",
		           MB_OK | MB_ICONWARNING);
		m_sFlangeWidth.Format("%g", pBridge->GetZoneFlangeWidth());
		SetDlgItemText(IDC_EDIT_FLANGEWIDTH, m_sFlangeWidth);
		return;
	}
	// Edits in the grid are stored first, or the reload further down would replace them.
	SetDataSave();
	pBridge->SetZoneFlangeWidth(dWidth);
	const long m = m_nGridTab;
	if (m < 2)
		for (long g = -1; g < QtyGirder(); ++g)
		{
			CPlateBxFinder finder(Girder(g));
			// TRUE takes the piece that begins at each mark. From the girder start through the
			// inner zone ends this reaches every zone, and the girder end has none to give.
			for (CPlateBasicIndex* p = finder.GetBxFirst(MemberFlag(m) | BX_STT_GIRDER | BX_END_GIRDER); p != nullptr;
			     p = finder.GetBxNext())
				if (CPlateFactChain* pRec = p->GetFactChain(m, TRUE))
					pRec->m_dWidth = dWidth;
		}
	SetDataInit();
	// -1 stores all three grids.
	SaveZoneGrid(-1);
	DrawInputDavaroView(FALSE);
	if (m < 2)
	{
		const CCellID cell = m_Grid[m].GetFocusCell();
		ShowFlangeCheckOfCell(m, cell.row, cell.col);
	}
}

void CSectionChangeDlg::ShowFlangeCheckOfCell(long m, int nRow, int nCol)
{
	if (m > 1)
		return;
	// Without a zone cell in focus the first zone of girder -1 is shown.
	if (nRow < 1 || nCol < 1)
	{
		nRow = LengthRow(m, -1);
		nCol = 1;
	}
	CPlateGirderApp* pGir = Girder(GirderOfRow(m, nRow));
	// Zone columns count from 1 and plate records from 0.
	CPlateFactChain* pRec = pGir != nullptr ? pGir->GetFactChain(m, nCol - 1) : nullptr;
	if (pRec == nullptr)
		return;
	ShowFlangeCheck(pRec, pGir->GetLengthSharpOnBx(pRec->GetBx(), m == 0));
}

void CSectionChangeDlg::ShowFlangeCheck(CPlateFactChain* pRec, double b)
{
	if (pRec == nullptr)
		return;
	const double t = pRec->m_dThick;
	m_sCheck[0] = "플랜지두께검토(㎜)";
	m_sCheck[1].Format("자유돌출폭: %.2lf mm", b);
	m_sCheck[2] = "최소두께";
	m_sCheck[3].Format("%.2lf/16 = %.2lf mm", b, b / 16);
	m_sCheck[4].Format("Use : %.2lf mm", t);
	// The thickness must be at least 1/16 of the free width, and equal is enough. With b = 400 the
	// least is 25.00, so 24 is N.G and 26 is O.K.
	if (b / 16 > t)
		m_sCheck[5].Format("%.2lf >  %.2lf N.G", b / 16, t);
	else
		m_sCheck[5].Format("%.2lf <= %.2lf O.K", b / 16, t);
	ShowValues();
}

void CSectionChangeDlg::ShowWebCheck(long g, double s1, double s2)
{
	CPlateGirderApp* pGir = Girder(g);
	if (pGir == nullptr || m_pStd == nullptr)
		return;
	// The Bx where the zone begins (the girder start or a web plate change):
	// the grade of a Bx is that of the piece beginning there, so the Bx at
	// the zone's end would give the next zone's grade.
	CPlateBasicIndex* pBx = pGir->GetBxByStation(s1, BX_WEB | BX_STT_GIRDER);
	// If no web change or girder start lies at s1, a mark of another kind at that station will do.
	if (pBx == nullptr)
		pBx = pGir->GetBxByStation(s1);
	CPlateDesigCalc design(m_pStd->GetDataManage(), m_pStd->GetCalcStd());
	const double h = design.GetMaxGirderHight(pBx, g, s1, s2);
	CString sGrade, sSuffix;
	CCalcGeneral general(m_pStd->GetDataManage());
	general.GetMaterial(pBx, 2, sGrade, sSuffix);
	const CAllowStress allow(11, 2);
	const double r[3] = {allow.GetAllowStress(sGrade, 0), allow.GetAllowStress(sGrade, 1),
	                     allow.GetAllowStress(sGrade, 2)};
	m_sCheck[0] = "복부판두께검토(㎜)";
	m_sCheck[1] = "비합성(b/강종별)";
	m_sCheck[2] = "(☞ 도.설.기 3.8.4.1)";
	// A grade without a depth-to-thickness limit names the missing limit
	// rather than showing a limit of 0.
	const char* const kRows[3] = {"없음", "1  단", "2  단"};
	for (int i = 0; i < 3; ++i)
	{
		// Each row divides the girder depth by its limit to get the least web thickness: a depth
		// of 2500 and a limit of 125 end in 20 mm.
		if (r[i] > 0)
			m_sCheck[3 + i].Format("%s:%.0f/%.0f=%.0f mm", kRows[i], h, r[i], h / r[i]);
		else
			m_sCheck[3 + i].Format("%s:%.0f/- (%s 기준값 없음)", kRows[i], h, (LPCTSTR)sGrade);
	}
	ShowValues();
}

void CSectionChangeDlg::ShowWebCheckOfFocus()
{
	CGridCtrl& grid = m_Grid[2];
	CCellID cell = grid.GetFocusCell();
	if (cell.row < 1 || cell.col < 1)
		cell = CCellID(LengthRow(2, -1), 1);
	const long g = GirderOfRow(2, cell.row);
	const int L = LengthRow(2, g);
	if (Girder(g) == nullptr)
		return;
	// The zone in column c runs from the end of column c - 1 to its own end; for column 1 that is
	// the start of the girder.
	ShowWebCheck(g, GetStationByGrid(2, L, cell.col - 1), GetStationByGrid(2, L, cell.col));
}

CString CSectionChangeDlg::MakeThickDifferenceReport() const
{
	CString sReport;
	CEnvRegist env;
	// An empty report means that the check is switched off or that nothing was found;
	// CheckThickDifference shows no dialog in either case.
	if (env.LoadEnvInt(11) == 0 || !OwnGlobalOption()->GetDesignAllowDeflection())
		return sReport;
	for (long m = 0; m < 2; ++m)
		for (long g = 0; g < QtyGirder(); ++g)
		{
			CPlateBxFinder finder(Girder(g));
			for (CPlateBasicIndex* p = finder.GetBxFirst(MemberFlag(m)); p != nullptr; p = finder.GetBxNext())
			{
				const CPlateFactChain* p0 = p->GetFactChain(m, FALSE);
				const CPlateFactChain* p1 = p->GetFactChain(m, TRUE);
				if (p0 == nullptr || p1 == nullptr)
					continue;
				const double t0 = p0->m_dThick, t1 = p1->m_dThick;
				// A difference above the thinner plate is the same as the thicker being more than
				// twice the thinner: 12 and 26 are reported (14 > 12), 12 and 24 are not.
				if (std::fabs(t1 - t0) > std::min(t0, t1))
				{
					CString s;
					s.Format("Sta. %.3f에서 판두께의 차이가 두꺼운쪽 부재 두께의 1/2을 넘음. \r\n", p->GetStation());
					sReport += (m == 0 ? "상부 플랜지\r\n" : "하부 플랜지\r\n") + s;
				}
			}
		}
	return sReport;
}

void CSectionChangeDlg::CheckThickDifference()
{
	const CString sReport = MakeThickDifferenceReport();
	if (sReport.IsEmpty())
		return;
	CWarnDlg dlg("입력 부적절 오류 경고 !", sReport);
	dlg.DoModal();
}

void CSectionChangeDlg::OnButtonApply()
{
	ReadDialog();
	// The order matters: the thickness check and the drawing both work on the stored records, so
	// the current grid is saved before either runs.
	SaveZoneGrid(m_nGridTab);
	SetDataInit();
	CheckThickDifference();
	DrawInputDavaroView(TRUE);
}

// ---- tabs, focus and the other controls -----------------------------------------------------------------

void CSectionChangeDlg::OnGridTabChanging(long nOld)
{
	// The tab being left is stored now, because a later reload from the model would drop its
	// unsaved cells.
	if (nOld >= 0 && nOld < 3)
		SaveZoneGrid(nOld);
}

void CSectionChangeDlg::OnGridTabChanged(long t)
{
	if (t < 0)
		return;
	m_nGridTab = t;
	// The web belongs to preview tab 1, both flanges to tab 0. MarkZoneCursor draws nothing when
	// grid and preview tab do not match.
	SetCurTabNumber(t == 2 ? 1 : 0);
	// Set before the drawing, which marks the zone of the grid named here.
	m_nLastMarkTab = t;
	DrawInputDavaroView(TRUE);
	if (t < 2)
	{
		const CCellID cell = m_Grid[t].GetFocusCell();
		ShowFlangeCheckOfCell(t, cell.row, cell.col);
	}
	else
		ShowWebCheckOfFocus();
	// The common width has no meaning for the web, which has no width row.
	if (CWnd* p = GetDlgItem(IDC_BUTTON_FLANGEWIDTH))
		p->EnableWindow(t < 2);
}

LRESULT CSectionChangeDlg::OnPreTab(WPARAM wParam, LPARAM lParam)
{
	(void)wParam;
	(void)lParam;
	// m_nGridTab still names the old tab at this point; OnGridTabChanged sets the new one
	// afterwards.
	OnGridTabChanging(m_nGridTab);
	return 0;
}

LRESULT CSectionChangeDlg::OnTabChanged(WPARAM wParam, LPARAM lParam)
{
	(void)lParam;
	OnGridTabChanged((long)wParam);
	return 0;
}

void CSectionChangeDlg::OnGridNotify(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	// Changes that come in while the program itself fills the grids are dropped.
	if (pNotifyStruct == nullptr || m_bLoading)
		return;
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	long m = 0;
	for (long i = 0; i < 3; ++i)
		if (pNotifyStruct->idFrom == kGridID[i])
			m = i;
	const int code = (int)pNotifyStruct->code;
	if (code == GVN_CELL_CHANGED_DATA)
		OnCellEdited(m, pGV->iRow, pGV->iColumn);
	else if (code == GVN_COLUMN_INSERTED)
		OnColumnInserted(m, pGV->iRow, pGV->iColumn);
	else if (code == GVN_COLUMN_DELETING)
		OnColumnDeleting(m, pGV->iRow, pGV->iColumn);
	else if (code == GVN_COLUMN_DELETED)
		OnColumnDeleted(m, pGV->iColumn);
	else if (code == GVN_CELLS_DROPPED)
	{
		// Dropped cells can change several zones at once, so instead of a step for each cell the
		// grid is saved whole and loaded again.
		SaveZoneGrid(m_nGridTab);
		SetDataInit();
		DrawInputDavaroView(FALSE);
	}
	else if (code == (int)LVN_ITEMCHANGED)
	{
		if (m < 2)
		{
			if (GetCurTabNumber() == 0)
				MarkZoneCursor(m, pGV->iRow, pGV->iColumn);
			ShowFlangeCheckOfCell(m, pGV->iRow, pGV->iColumn);
		}
		else
		{
			if (GetCurTabNumber() == 1)
				MarkZoneCursor(m, pGV->iRow, pGV->iColumn);
			ShowWebCheckOfFocus();
		}
	}
}

BOOL CSectionChangeDlg::PreTranslateMessage(MSG* pMsg)
{
	// The visible grid sees each message before the dialog does, so keys it uses do not reach the
	// dialog's own handling. The clamp keeps the index inside the three grids.
	CGridCtrl& grid = m_Grid[std::clamp(m_nGridTab, 0L, 2L)];
	if (grid.GetSafeHwnd() != nullptr && grid.TranslateMsg(pMsg))
		return TRUE;
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// Switches how later edits, inserts and deletes spread. The zones already in the grids are not
// made equal by it.
void CSectionChangeDlg::OnCheckSameApply()
{
	ReadDialog();
	for (auto& grid : m_Grid)
	{
		grid.SetInsertThisOnly(!m_bSameApply);
		grid.SetDeleteThisOnly(!m_bSameApply);
	}
}

void CSectionChangeDlg::OnCheckFixThick()
{
	ReadDialog();
	if (CDararIzidurApp* pBridge = Bridge())
		pBridge->SetZoneFixThickWidth(m_bFixThickWidth);
}

void CSectionChangeDlg::OnCheckView()
{
	ReadDialog();
	// The two view checks take effect through the row heights that SetGridTitle sets, so no zone
	// data is loaded again.
	for (long m = 0; m < 3; ++m)
		SetGridTitle(m);
}

void CSectionChangeDlg::OnRadioLengthType()
{
	// Both arguments are taken before ReadDialog replaces the members, so they still hold the type
	// and distance that the present lengths were written with.
	ReadDialogConvertingLengths(m_nLengthType, DisCenter());
}

void CSectionChangeDlg::ReadDialogConvertingLengths(long nOldType, double dOldDis)
{
	ReadDialog();
	for (long m = 0; m < 3; ++m)
		ConvertLengthType(m, nOldType, dOldDis);
}

void CSectionChangeDlg::OnChangeDisCenter()
{
	// EN_CHANGE comes with each keystroke, and also when ShowValues fills the edit; the flag lets
	// the second kind pass without converting anything.
	if (m_bLoading || GetSafeHwnd() == nullptr)
		return;
	CString sNow;
	GetDlgItemText(IDC_EDIT_DISCENTER, sNow);
	// The lengths are re-expressed with the new distance: they keep their
	// values, so they are read with the distance as it now reads.
	ReadDialogConvertingLengths(m_nLengthType, std::atof(sNow));
}

void CSectionChangeDlg::OnChangeMoveDist()
{
	if (m_bLoading || GetSafeHwnd() == nullptr)
		return;
	ReadDialog();
	if (CDararIzidurApp* pBridge = Bridge())
		pBridge->SetZoneMoveDist(std::atof(m_sMoveDist));
}

// ---- preview ----------------------------------------------------------------------------------------------

void CSectionChangeDlg::MarkZoneCursor(long t, int nRow, int nCol)
{
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || m_pStd == nullptr || t < 0 || t > 2)
		return;
	const BOOL bJong = GetCurTabNumber() == 1;
	if ((t == 2 && !bJong) || (t < 2 && bJong))
		return;
	// The old mark is cleared ahead of the tests that follow, so it goes away even if no new one
	// can be drawn.
	pDom->ClearEtt(FALSE, FALSE);
	CGridCtrl& grid = m_Grid[t];
	// Without a valid cell the grid's focus cell is used, which lets DrawInputDavaroView ask for a
	// mark by tab alone.
	if (nRow < 1 || nCol < 1)
	{
		nRow = grid.GetFocusCell().row;
		nCol = grid.GetFocusCell().col;
	}
	if (nRow < 1 || nCol < 1)
		return;
	const long gFocus = GirderOfRow(t, nRow);
	CPlateGirderApp* pGir = Girder(gFocus);
	if (pGir == nullptr)
		return;
	long nZoneBx = 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(MemberFlag(t) | BX_STT_GIRDER | BX_END_GIRDER); p != nullptr;
	     p = finder.GetBxNext())
		++nZoneBx;
	if (nCol > nZoneBx)
		return;
	// Every early return lies above this line, so the matching FixEtt(FALSE) at the end is reached
	// each time.
	pDom->FixEtt(TRUE);
	CVelmoDrawPyung plan(m_pStd->GetDataManage());
	CVelmoDrawJong jong(m_pStd->GetDataManage());
	for (long g = -1; g < QtyGirder(); ++g)
	{
		// With same-apply on, the column is marked on all girders, except that the flange plan
		// leaves out girder -1. Otherwise just the girder of the chosen row is marked.
		if (m_bSameApply ? (g == -1 && t != 2) : g != gFocus)
			continue;
		const int L = LengthRow(t, g);
		const double a = GetStationByGrid(t, L, nCol - 1), b = GetStationByGrid(t, L, nCol);
		if (bJong)
			jong.SetCursorPosition(g, a, b, pDom, TRUE, 40, 2, 0);
		else
			plan.SetCursorPosition(g, a, b, pDom, TRUE, 40, 2, 0);
	}
	pDom->FixEtt(FALSE);
	m_nLastMarkTab = t;
}

void CSectionChangeDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	if (pDom != nullptr && m_pStd != nullptr)
	{
		pDom->ClearEtt(TRUE, FALSE);
		// The drawing is built in a separate object and then added to the cleared view in one go.
		CDavaro Dom(pDom);
		if (GetCurTabNumber() == 1)
		{
			CVelmoDrawJong draw(m_pStd->GetDataManage());
			draw.DrawJongGirderTotal(&Dom);
		}
		else
		{
			CVelmoDrawPyung draw(m_pStd->GetDataManage());
			// The last argument is false for the lower flange tab and true for the others.
			draw.DrawPyung(&Dom, 5, m_nGridTab != 1);
		}
		*pDom << Dom;
		// Marked after the drawing has been added, because the full clear above removed the
		// earlier mark.
		MarkZoneCursor(m_nLastMarkTab);
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
