/*
 * Edits the deck's shear bars, spacers, drain holes and drain-hole bars in one form, whose
 * template the constructor builds. SetDataInit copies the deck data into the controls; the
 * handlers store a changed value once it passes its check, while typed yield strengths wait for
 * SetDataSave. m_nTypeBar picks the drain-hole bar record being edited and m_nTypeWaterHole the
 * shape of the hole, so both have to be set before the controls are loaded. A refused text brings
 * a message and a reload, which puts the stored values back.
 */
#include "Entravo/deckrebar/DeckEtcRebarDlg.h"

#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/OpenBar.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/Spacer.h"
#include "VelmoData/deckdata/SupportRFBar.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include "common/geometry/GeoConst.h"
#include "common/text/MaterialRules.h"
#include "common/text/NumberText.h"
#include "common/text/Rounding.h"

#include <QzBaseConc/Rebar.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace
{
// A length, count or angle is a number of 0 or more, a yield strength above 0.
const char* const kEditRefused = "0 이상의 숫자를 입력하세요. (항복강도는 0보다 큰 값)";
// The A Type bar bends its arc between legs that slope apart: at 180° or
// more they no longer do (no step between the pairs), and a total length
// shorter than the arc leaves no legs.
const char* const kBentAngleRefused = "철근 각도는 0°보다 크고 180°보다 작은 값을 입력하세요.";
// The figure filled in is LengthBentArc, already rounded up to a whole number, so the message
// names the smallest length that is accepted.
const char* const kBentLengthRefused = "전체길이는 원호 길이(%.0f㎜) 이상이어야 합니다.";
// The bar sizes the three diameter combos offer, in this order.
constexpr double kEtcBarDias[] = {13.0, 16.0, 19.0, 22.0, 25.0, 29.0, 32.0, 35.0};
// The stud connector kind of the girder details that takes shear bars.
constexpr int kEtcStudKind = 1;
}  // namespace

// The order matters: entry i is the control bound to m_edits[i] in DoDataExchange. The array is
// sized by kEdits, so an ID left out here would leave a 0 at the end.
const UINT CDeckEtcRebarDlg::kEditIds[CDeckEtcRebarDlg::kEdits] = {
    IDC_EDIT_SHEAR_RADIUS,   IDC_EDIT_SHEAR_LENGTH,   IDC_EDIT_SHEAR_ANGLE,    IDC_EDIT_SHEAR_COUNT_DAN,
    IDC_EDIT_SHEAR_COUNT_CEN, IDC_EDIT_SPACER_MAINBAR, IDC_EDIT_SPACER_DISTBAR, IDC_EDIT_SPACER_COUNT,
    IDC_EDIT_SPACER_LEN_A,   IDC_EDIT_SPACER_LEN_B,   IDC_EDIT_SPACER_MAX_C,   IDC_EDIT_SPACER_MIN_C,
    IDC_EDIT_SPACER_LEN_D,   IDC_EDIT_HOLE_COUNT,     IDC_EDIT_HOLE_WIDTH,     IDC_EDIT_HOLE_LENGTH,
    IDC_EDIT_FY_SHEAR,       IDC_EDIT_FY_SPACER,      IDC_EDIT_FY_HOLE,        IDC_EDIT_HOLEBAR_LAYER,
    IDC_EDIT_HOLEBAR_SPACE,  IDC_EDIT_HOLEBAR_RADIUS, IDC_EDIT_HOLEBAR_LENGTH, IDC_EDIT_HOLEBAR_ANCHOR,
    IDC_EDIT_HOLEBAR_ANGLE};

// The edits report when their text is entered, the combos when their selection changes. The three
// yield-strength edits have no entry, so what is typed there reaches the deck data through
// SetDataSave.
BEGIN_MESSAGE_MAP(CDeckEtcRebarDlg, CGeneralBaseDlg)
ON_CBN_SELCHANGE(CDeckEtcRebarDlg::IDC_COMBO_HOLEBAR_TYPE, &CDeckEtcRebarDlg::OnSelchangeComboType)
ON_CBN_SELCHANGE(CDeckEtcRebarDlg::IDC_COMBO_HOLEBAR_COUNT, &CDeckEtcRebarDlg::OnSelchangeComboBarCount)
ON_CBN_SELCHANGE(CDeckEtcRebarDlg::IDC_COMBO_HOLEBAR_DIA, &CDeckEtcRebarDlg::OnSelchangeComboWaterHolebarDia)
ON_CBN_SELCHANGE(CDeckEtcRebarDlg::IDC_COMBO_SHEAR_DIA, &CDeckEtcRebarDlg::OnSelchangeComboEndRfbarDia)
ON_CBN_SELCHANGE(CDeckEtcRebarDlg::IDC_COMBO_SPACER_DIA, &CDeckEtcRebarDlg::OnSelchangeComboSpacerDia)
ON_CBN_SELCHANGE(CDeckEtcRebarDlg::IDC_COMBO_HOLE_TYPE, &CDeckEtcRebarDlg::OnSelchangeComboWaterHoleType)
ON_BN_CLICKED(CDeckEtcRebarDlg::IDC_CHECK_SHEAR, &CDeckEtcRebarDlg::OnCheckShear)
ON_BN_CLICKED(CDeckEtcRebarDlg::IDC_CHECK_HOLEBAR, &CDeckEtcRebarDlg::OnCheckWaterhole)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLEBAR_SPACE, &CDeckEtcRebarDlg::OnKillfocusEditBarSpace)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLEBAR_LENGTH, &CDeckEtcRebarDlg::OnKillfocusEditBarLength)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLEBAR_RADIUS, &CDeckEtcRebarDlg::OnKillfocusEditWaterR)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLEBAR_ANCHOR, &CDeckEtcRebarDlg::OnKillfocusEditWaterS)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLEBAR_ANGLE, &CDeckEtcRebarDlg::OnKillfocusEditBarAngle)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_LEN_A, &CDeckEtcRebarDlg::OnKillfocusEditSpacerLenA)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_LEN_B, &CDeckEtcRebarDlg::OnKillfocusEditSpacerLenB)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_LEN_D, &CDeckEtcRebarDlg::OnKillfocusEditSpacerLenD)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_MAX_C, &CDeckEtcRebarDlg::OnKillfocusEditSpacerMaxC)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_MIN_C, &CDeckEtcRebarDlg::OnKillfocusEditSpacerMinC)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_MAINBAR, &CDeckEtcRebarDlg::OnKillfocusEditSpacerMainbar)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_DISTBAR, &CDeckEtcRebarDlg::OnKillfocusEditSpacerDistbar)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SPACER_COUNT, &CDeckEtcRebarDlg::OnKillfocusEditSpacerCount)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SHEAR_ANGLE, &CDeckEtcRebarDlg::OnKillfocusEditEndRfbarAngle)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SHEAR_COUNT_DAN, &CDeckEtcRebarDlg::OnKillfocusEditEndRfbarCount)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SHEAR_LENGTH, &CDeckEtcRebarDlg::OnKillfocusEditEndRfbarLength)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SHEAR_RADIUS, &CDeckEtcRebarDlg::OnKillfocusEditEndRfbarRadius)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_SHEAR_COUNT_CEN, &CDeckEtcRebarDlg::OnKillfocusEditMidRfbarCount)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLE_COUNT, &CDeckEtcRebarDlg::OnKillfocusEditWaterHoleCount)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLEBAR_LAYER, &CDeckEtcRebarDlg::OnKillfocusEditWaterHoleFloor)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLE_LENGTH, &CDeckEtcRebarDlg::OnKillfocusEditWaterHoleLength)
ON_FLATEDIT_ENTERED(CDeckEtcRebarDlg::IDC_EDIT_HOLE_WIDTH, &CDeckEtcRebarDlg::OnKillfocusEditWaterHoleWidth)
END_MESSAGE_MAP()

CDeckEtcRebarDlg::CDeckEtcRebarDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The two combo styles differ in whether text can be typed: list offers its entries alone,
	// drop has an edit field too. Neither has CBS_SORT, so the entries keep the order in which
	// they are added, and the handlers rely on that when they use the index as the stored type or
	// as count - 1.
	const DWORD tab = WS_TABSTOP;
	const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | tab;
	const DWORD drop = CBS_DROPDOWN | WS_VSCROLL | tab;
	// Four quarters: shear bars (with their counts), then drain holes and
	// the yield strengths side by side on the left; spacers and drain-hole
	// bars on the right.  The drain holes keep their width and the yield
	// strengths take the left half's growth, so the two never meet.
	std::vector<CDlgItemTemplate> items = {
	    {IDC_GROUP_SHEAR, "GROUPBOX", "전단보강철근", 0, 0, 180, 84, 0},
	    {IDC_CHECK_SHEAR, "AUTOCHECKBOX", "전단보강철근적용", 8, 11, 100, 10, tab},
	    {13156, "LTEXT", "철근직경", 8, 27, 48, 10, 0},
	    {IDC_COMBO_SHEAR_DIA, "COMBOBOX", "", 64, 25, 56, 100, list},
	    {13145, "LTEXT", "반지름", 8, 42, 48, 10, 0},
	    {IDC_EDIT_SHEAR_RADIUS, "EDITTEXT", "", 64, 40, 56, 12, tab},
	    {13127, "LTEXT", "㎜", 124, 42, 16, 10, 0},
	    {13134, "LTEXT", "전체길이", 8, 56, 48, 10, 0},
	    {IDC_EDIT_SHEAR_LENGTH, "EDITTEXT", "", 64, 54, 56, 12, tab},
	    {13126, "LTEXT", "㎜", 124, 56, 16, 10, 0},
	    {13128, "LTEXT", "각      도", 8, 70, 48, 10, 0},
	    {IDC_EDIT_SHEAR_ANGLE, "EDITTEXT", "", 64, 68, 56, 12, tab},
	    {13125, "LTEXT", " °", 124, 70, 16, 10, 0},
	    {IDC_GROUP_SHEAR_COUNT, "GROUPBOX", "철근개수", 0, 86, 180, 32, 0},
	    {13166, "LTEXT", "단지점부", 8, 101, 40, 10, 0},
	    {IDC_EDIT_SHEAR_COUNT_DAN, "EDITTEXT", "", 48, 99, 28, 12, tab},
	    {13165, "LTEXT", "개", 80, 101, 10, 10, 0},
	    {13164, "LTEXT", "중간지점부", 94, 101, 44, 10, 0},
	    {IDC_EDIT_SHEAR_COUNT_CEN, "EDITTEXT", "", 138, 99, 26, 12, tab},
	    {13163, "LTEXT", "개", 167, 101, 10, 10, 0},
	    {IDC_GROUP_HOLE, "GROUPBOX", "배수구 설정", 0, 120, 84, 86, 0},
	    {13161, "LTEXT", "개수 ", 6, 135, 28, 10, 0},
	    {IDC_EDIT_HOLE_COUNT, "EDITTEXT", "", 36, 133, 30, 12, tab},
	    {13160, "LTEXT", "개", 68, 135, 12, 10, 0},
	    {13158, "LTEXT", "타입", 6, 151, 28, 10, 0},
	    {IDC_COMBO_HOLE_TYPE, "COMBOBOX", "", 36, 149, 44, 60, drop},
	    {IDC_STATIC_HOLE_WIDTH, "LTEXT", "가로", 6, 167, 28, 10, 0},
	    {IDC_EDIT_HOLE_WIDTH, "EDITTEXT", "", 36, 165, 30, 12, tab},
	    {13159, "LTEXT", "㎜", 68, 167, 12, 10, 0},
	    {IDC_STATIC_HOLE_LENGTH, "LTEXT", "세로", 6, 183, 28, 10, 0},
	    {IDC_EDIT_HOLE_LENGTH, "EDITTEXT", "", 36, 181, 30, 12, tab},
	    {IDC_UNIT_HOLE_LENGTH, "LTEXT", "㎜", 68, 183, 12, 10, 0},
	    {IDC_GROUP_FY, "GROUPBOX", "항복강도(kgf/㎠)", 88, 120, 92, 86, 0},
	    {13171, "LTEXT", "전단보강철근", 94, 132, 80, 10, 0},
	    {IDC_EDIT_FY_SHEAR, "EDITTEXT", "", 94, 142, 44, 12, tab},
	    {13170, "LTEXT", "간격재", 94, 156, 80, 10, 0},
	    {IDC_EDIT_FY_SPACER, "EDITTEXT", "", 94, 166, 44, 12, tab},
	    {13169, "LTEXT", "배수구보강철근", 94, 180, 80, 10, 0},
	    {IDC_EDIT_FY_HOLE, "EDITTEXT", "", 94, 190, 44, 12, tab},

	    {IDC_GROUP_SPACER, "GROUPBOX", "간격재 입력", 186, 0, 180, 150, 0},
	    {13155, "LTEXT", "철근직경", 194, 14, 64, 10, 0},
	    {IDC_COMBO_SPACER_DIA, "COMBOBOX", "", 262, 12, 50, 100, list},
	    {13257, "LTEXT", "주철근간격", 194, 30, 64, 10, 0},
	    {IDC_EDIT_SPACER_MAINBAR, "EDITTEXT", "", 262, 28, 40, 12, tab},
	    {13153, "LTEXT", "개", 306, 30, 12, 10, 0},
	    {13303, "LTEXT", "배력철근간격", 194, 44, 64, 10, 0},
	    {IDC_EDIT_SPACER_DISTBAR, "EDITTEXT", "", 262, 42, 40, 12, tab},
	    {13152, "LTEXT", "개", 306, 44, 12, 10, 0},
	    {13154, "LTEXT", "철근개수", 194, 58, 64, 10, 0},
	    {IDC_EDIT_SPACER_COUNT, "EDITTEXT", "", 262, 56, 40, 12, tab},
	    {IDC_STATIC_SPACER_AREA, "LTEXT", "", 306, 58, 58, 10, 0},
	    {IDC_STATIC_SPACER_LEN_A, "LTEXT", "철근길이(A)", 194, 74, 64, 10, 0},
	    {IDC_EDIT_SPACER_LEN_A, "EDITTEXT", "", 262, 72, 40, 12, tab},
	    {IDC_UNIT_SPACER_LEN_A, "LTEXT", "㎜", 306, 74, 12, 10, 0},
	    {IDC_STATIC_SPACER_LEN_B, "LTEXT", "철근길이(B)", 194, 88, 64, 10, 0},
	    {IDC_EDIT_SPACER_LEN_B, "EDITTEXT", "", 262, 86, 40, 12, tab},
	    {IDC_UNIT_SPACER_LEN_B, "LTEXT", "㎜", 306, 88, 12, 10, 0},
	    {IDC_STATIC_SPACER_MAX_C, "LTEXT", "최대철근길이(C)", 194, 102, 64, 10, 0},
	    {IDC_EDIT_SPACER_MAX_C, "EDITTEXT", "", 262, 100, 40, 12, tab},
	    {IDC_UNIT_SPACER_MAX_C, "LTEXT", "㎜", 306, 102, 12, 10, 0},
	    {IDC_STATIC_SPACER_MIN_C, "LTEXT", "최소철근길이(C)", 194, 116, 64, 10, 0},
	    {IDC_EDIT_SPACER_MIN_C, "EDITTEXT", "", 262, 114, 40, 12, tab},
	    {IDC_UNIT_SPACER_MIN_C, "LTEXT", "㎜", 306, 116, 12, 10, 0},
	    {IDC_STATIC_SPACER_LEN_D, "LTEXT", "철근길이(D)", 194, 130, 64, 10, 0},
	    {IDC_EDIT_SPACER_LEN_D, "EDITTEXT", "", 262, 128, 40, 12, tab},
	    {IDC_UNIT_SPACER_LEN_D, "LTEXT", "㎜", 306, 130, 12, 10, 0},

	    {IDC_GROUP_HOLEBAR, "GROUPBOX", "배수구 보강철근", 186, 152, 180, 96, 0},
	    {IDC_CHECK_HOLEBAR, "AUTOCHECKBOX", "배수구 보강철근 입력", 194, 163, 110, 10, tab},
	    {13139, "LTEXT", "철근타입", 194, 178, 38, 10, 0},
	    {IDC_COMBO_HOLEBAR_TYPE, "COMBOBOX", "", 232, 176, 44, 60, drop},
	    {13138, "LTEXT", "철근직경", 282, 178, 38, 10, 0},
	    {IDC_COMBO_HOLEBAR_DIA, "COMBOBOX", "", 320, 176, 42, 100, list},
	    {13137, "LTEXT", "단     수 ", 194, 193, 38, 10, 0},
	    {IDC_EDIT_HOLEBAR_LAYER, "EDITTEXT", "", 232, 191, 30, 12, tab},
	    {13136, "LTEXT", "단", 265, 193, 12, 10, 0},
	    {13133, "LTEXT", "철근개수", 282, 193, 38, 10, 0},
	    {IDC_COMBO_HOLEBAR_COUNT, "COMBOBOX", "", 320, 191, 30, 100, drop},
	    {13131, "LTEXT", "개", 353, 193, 10, 10, 0},
	    {13135, "LTEXT", "철근간격", 194, 207, 38, 10, 0},
	    {IDC_EDIT_HOLEBAR_SPACE, "EDITTEXT", "", 232, 205, 30, 12, tab},
	    {13132, "LTEXT", "㎜", 265, 207, 12, 10, 0},
	    {IDC_STATIC_HOLEBAR_RADIUS, "LTEXT", "반 지 름", 282, 207, 38, 10, 0},
	    {IDC_EDIT_HOLEBAR_RADIUS, "EDITTEXT", "", 320, 205, 30, 12, tab},
	    {IDC_UNIT_HOLEBAR_RADIUS, "LTEXT", "㎜", 353, 207, 10, 10, 0},
	    {13265, "LTEXT", "전체길이", 194, 221, 38, 10, 0},
	    {IDC_EDIT_HOLEBAR_LENGTH, "EDITTEXT", "", 232, 219, 30, 12, tab},
	    {13130, "LTEXT", "㎜", 265, 221, 12, 10, 0},
	    {IDC_STATIC_HOLEBAR_ANGLE, "LTEXT", "각      도", 282, 221, 38, 10, 0},
	    {IDC_EDIT_HOLEBAR_ANGLE, "EDITTEXT", "", 320, 219, 30, 12, tab},
	    {13129, "LTEXT", " °", 353, 221, 10, 10, 0},
	    {IDC_STATIC_HOLEBAR_ANCHOR, "LTEXT", "정착길이", 194, 235, 44, 10, 0},
	    {IDC_EDIT_HOLEBAR_ANCHOR, "EDITTEXT", "", 240, 233, 36, 12, tab},
	    {IDC_UNIT_HOLEBAR_ANCHOR, "LTEXT", "㎜", 280, 235, 12, 10, 0}};
	// The size encloses the groups: the right column ends at 186 + 180 = 366 and the lowest group
	// at 152 + 96 = 248.
	AfxRegisterStepTemplate(IDD, kCaption, 366, 250, items, true, true);
}

void CDeckEtcRebarDlg::DoDataExchange(CDataExchange* pDX)
{
	// The exchange carries values for the two check boxes alone. Edits and combos are bound as
	// controls, and their contents are read and written by the helpers below, so UpdateData
	// neither stores nor refreshes a number.
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_COMBO_HOLE_TYPE, m_comboHoleType);
	DDX_Control(pDX, IDC_COMBO_SPACER_DIA, m_comboSpacerDia);
	DDX_Control(pDX, IDC_COMBO_HOLEBAR_DIA, m_comboHoleBarDia);
	DDX_Control(pDX, IDC_COMBO_SHEAR_DIA, m_comboShearDia);
	DDX_Control(pDX, IDC_COMBO_HOLEBAR_COUNT, m_comboHoleBarCount);
	DDX_Control(pDX, IDC_COMBO_HOLEBAR_TYPE, m_comboHoleBarType);
	for (int i = 0; i < kEdits; ++i)
		DDX_Control(pDX, kEditIds[i], m_edits[i]);
	DDX_Check(pDX, IDC_CHECK_SHEAR, m_bShearBar);
	DDX_Check(pDX, IDC_CHECK_HOLEBAR, m_bWaterHoleBar);
}

// ---- look-ups and small helpers -------------------------------------------------------------

CRimvoData* CDeckEtcRebarDlg::Deck() const { return CDeckStepCommon::GetDeckData(m_pStd); }

CDararIzidurApp* CDeckEtcRebarDlg::Bridge() const { return CDeckStepCommon::GetBridge(m_pStd); }

COpenBar* CDeckEtcRebarDlg::CurOpenBar() const
{
	// Picks the record behind the drain-hole bar controls: the round one for type 0, the box one
	// for another type. It is null when there is no deck and not otherwise, which OnPreInitDialog
	// and SetDataInitWaterHoleBar rely on after testing the deck. The cast gives both branches the
	// common base type.
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return nullptr;
	return m_nTypeBar == 0 ? static_cast<COpenBar*>(&pDeck->m_RoundOpenBar) : &pDeck->m_BoxOpenBar;
}

CComboBox& CDeckEtcRebarDlg::GetCombo(UINT nID)
{
	switch (nID)
	{
	case IDC_COMBO_HOLE_TYPE: return m_comboHoleType;
	case IDC_COMBO_SPACER_DIA: return m_comboSpacerDia;
	case IDC_COMBO_HOLEBAR_DIA: return m_comboHoleBarDia;
	case IDC_COMBO_SHEAR_DIA: return m_comboShearDia;
	case IDC_COMBO_HOLEBAR_COUNT: return m_comboHoleBarCount;
	// An ID not listed above ends here as well, so a new combo needs its own case or it would
	// share the bar type's control.
	default: return m_comboHoleBarType;
	}
}

double CDeckEtcRebarDlg::ReadReal(UINT nID) const
{
	CString s;
	GetDlgItemText(nID, s);
	// atof gives 0 for text without a leading number and reads "12abc" as 12, so the text should
	// have passed IsEditNumber before its value is stored.
	return std::atof(s);
}

BOOL CDeckEtcRebarDlg::IsEditNumber(UINT nID, BOOL bPositive) const
{
	CString s;
	GetDlgItemText(nID, s);
	double d = 0.0;
	// The limit depends on the use: 0 is accepted for lengths, counts and angles, but refused with
	// bPositive, which SetDataSave asks for with the yield strengths.
	return ParseWholeNumber(s, d) && (bPositive ? d > 0.0 : d >= 0.0);
}

BOOL CDeckEtcRebarDlg::CheckEdit(UINT nID)
{
	if (IsEditNumber(nID, FALSE))
		return TRUE;
	// The message comes first, then the controls are reloaded from the deck data, which replaces
	// the refused text. The reload covers the whole form, so a yield strength typed but not yet
	// saved goes back to its stored value too.
	AfxMessageBox(kEditRefused);
	SetDataInit();
	return FALSE;
}

long CDeckEtcRebarDlg::ReadInt(UINT nID) const
{
	CString s;
	GetDlgItemText(nID, s);
	// atol stops at the first character that is no digit, so "12.7" is stored as 12.
	return std::atol(s);
}

void CDeckEtcRebarDlg::WriteReal(UINT nID, double d)
{
	CString s;
	// %g keeps six significant digits and drops trailing zeros: 150.0 is shown as "150" and
	// 1234.567 as "1234.57". A later save reads the shown text, not the full value.
	s.Format("%g", d);
	SetDlgItemText(nID, s);
}

void CDeckEtcRebarDlg::WriteInt(UINT nID, long n)
{
	CString s;
	s.Format("%ld", n);
	SetDlgItemText(nID, s);
}

BOOL CDeckEtcRebarDlg::ReadComboDia(UINT nID, double& dDia) const
{
	// GetCombo hands out a reference that can be changed and so is not const; the cast is needed
	// because this reader is. The combo is only read here.
	CComboBox& combo = const_cast<CDeckEtcRebarDlg*>(this)->GetCombo(nID);
	const int nSel = combo.GetSafeHwnd() != nullptr ? combo.GetCurSel() : -1;
	// FALSE without a window or a selection, with dDia left as the caller set it. The callers then
	// keep the stored diameter.
	if (nSel < 0)
		return FALSE;
	CString s;
	combo.GetLBText(nSel, s);
	return CDeckStepCommon::ReadDiaFromName(s, dDia);
}

void CDeckEtcRebarDlg::FillComboDia(UINT nID, double dFy)
{
	CComboBox& combo = GetCombo(nID);
	if (combo.GetSafeHwnd() == nullptr)
		return;
	// Refilling drops the current selection, so SelectComboDia has to follow, as it does in
	// SetDataInit.
	combo.ResetContent();
	// The letter tells the strength class: a 16 mm bar is listed as "H16" from kFyHighStrength
	// upwards and as "D16" below it.
	const char* pszLetter = dFy >= CDeckStepCommon::kFyHighStrength ? "H" : "D";
	for (INT_PTR i = 0; i < m_dArrDia.GetSize(); ++i)
	{
		CString s;
		s.Format("%s%0.0f", pszLetter, m_dArrDia[i]);
		// Entry i is the diameter m_dArrDia[i]; the index must keep matching that array.
		combo.InsertString(static_cast<int>(i), s);
	}
}

void CDeckEtcRebarDlg::SelectComboDia(UINT nID, double dDia)
{
	// A size outside the eight offered leaves the combo without a selection.
	CComboBox& combo = GetCombo(nID);
	if (combo.GetSafeHwnd() != nullptr)
		combo.SetCurSel(GetRebarDiaIndex(dDia));
}

void CDeckEtcRebarDlg::SetRecordDia(const char* pszName, double dDia)
{
	CRimvoData* pDeck = Deck();
	// The named bar record of the deck is separate from the diameters kept in the spacer, shear
	// and drain-hole objects, so the diameter handlers write both. Without a record of that name
	// nothing is written.
	if (CRebar* pRB = pDeck != nullptr ? pDeck->GetRebarByName(pszName) : nullptr)
		pRB->m_dDia = dDia;
}

void CDeckEtcRebarDlg::EnableItem(UINT nID, BOOL bEnable)
{
	// A control that does not exist is skipped, so the view methods may run without the complete
	// form.
	if (CWnd* p = GetDlgItem(nID))
		p->EnableWindow(bEnable);
}

void CDeckEtcRebarDlg::ShowItem(UINT nID, BOOL bShow)
{
	if (CWnd* p = GetDlgItem(nID))
		p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// ---- rules ------------------------------------------------------------------------------------

int CDeckEtcRebarDlg::DefaultHoleCount(double dSlabLength)
{
	// The negated test sends a length that is not a number to 0 as well as zero and negative ones.
	// The division below is cut to whole pairs before doubling: a slab of 2.7 times
	// kSlabPerHolePair gets 2 pairs, so 4 holes, and one shorter than kSlabPerHolePair gets none.
	if (!(dSlabLength > 0.0))
		return 0;
	return 2 * static_cast<int>(dSlabLength / kSlabPerHolePair);
}

double CDeckEtcRebarDlg::CellArea(long nMain, double dSm, long nDist, double dSd)
{
	// Half the main-bar length times the full distribution-bar length, turned from mm² into m²
	// with three decimals. With 4 main bars at 125 and 2 distribution bars at 150 this is 250 ×
	// 300 = 75000 mm², so 0.075 m².
	return Round((nMain * dSm / 2.0) * (nDist * dSd) / 1000000.0, 3);
}

void CDeckEtcRebarDlg::BuildShearBars(CSupportRFBarSet& set, const CDPointArray& studs, double dSpace, long nCount)
{
	// The old bars go first, so the call replaces the set and does not add to it; a count of 0 or
	// less leaves it empty.
	set.RemoveRebarPos();
	CDPointArray row(studs);
	for (long i = 0; i < nCount; ++i)
	{
		// The shift adds up over the loop and comes before the bar is made, so no bar stands on
		// the first studs themselves. A stud at x = 100 with a spacing of 150 and three bars gives
		// 250, 400 and 550. With a spacing of 0 the bars would share one place.
		for (INT_PTR k = 0; k < row.GetSize(); ++k)
			row[k].x += dSpace;
		CSupportRFBar bar;
		// A new bar takes its default shape here and then its stud positions. A length, radius or
		// angle chosen by the user has to be put back afterwards, which
		// RebuildShearSetFromControls does.
		bar.SetDataDefault(1);
		bar.SetPosStud(row);
		set.AddRFBar(bar);
	}
}

// ---- opening --------------------------------------------------------------------------------

void CDeckEtcRebarDlg::OnPreInitDialog()
{
	CRimvoData* pDeck = Deck();
	if (pDeck != nullptr)
	{
		m_bShearBar = pDeck->m_bInstallShearBar;
		m_bWaterHoleBar = pDeck->m_bInstallWaterHoleBar;
		// The bar type must be known before the next line, because CurOpenBar chooses the record
		// by it.
		m_nTypeBar = pDeck->m_nTypeWaterHole;
		m_nTypeWaterHole = static_cast<int>(CurOpenBar()->GetOpenType());
	}
	// The lists of fixed entries are filled before SetDataInit selects from them. The diameter
	// lists are left to SetDataInit, as their letter depends on the yield strength.
	SetComboBarType();
	SetComboBarCount();
	ChangeViewControlShearBar();
	ChangeViewControlWaterHoleBar();
	ChangeViewControlWaterHole();

	// The form grows by quarters: the left groups keep their width, the
	// right ones move with half the growth.
	XTAuxData().nTheme = 1;
	// The two points are the shares of the form's growth that the top left and the bottom right
	// corner follow. When the form grows by 100 in both directions, this group gains 50 in width
	// and 50 in height.
	SetResize(IDC_GROUP_SHEAR, CXTResizePoint(0, 0), CXTResizePoint(0.5, 0.5));
	for (UINT id : std::initializer_list<UINT>{IDC_CHECK_SHEAR, IDC_COMBO_SHEAR_DIA, IDC_EDIT_SHEAR_RADIUS, IDC_EDIT_SHEAR_LENGTH,
	                IDC_EDIT_SHEAR_ANGLE, 13156u, 13145u, 13127u, 13134u, 13126u, 13128u, 13125u})
		SetResize(id, 0, 0, 0, 0);
	SetResize(IDC_GROUP_SHEAR_COUNT, CXTResizePoint(0, 0.5), CXTResizePoint(0.5, 0.5));
	// With a horizontal share of 0 at both corners the drain-hole group keeps its width; in height
	// it starts half the growth lower and takes the other half.
	SetResize(IDC_GROUP_HOLE, CXTResizePoint(0, 0.5), CXTResizePoint(0, 1));
	SetResize(IDC_GROUP_FY, CXTResizePoint(0, 0.5), CXTResizePoint(0.5, 1));
	for (UINT id : std::initializer_list<UINT>{IDC_EDIT_SHEAR_COUNT_DAN, IDC_EDIT_SHEAR_COUNT_CEN, 13166u, 13165u, 13164u, 13163u,
	                IDC_EDIT_HOLE_COUNT, IDC_COMBO_HOLE_TYPE, IDC_STATIC_HOLE_WIDTH, IDC_EDIT_HOLE_WIDTH,
	                IDC_STATIC_HOLE_LENGTH, IDC_EDIT_HOLE_LENGTH, IDC_UNIT_HOLE_LENGTH, 13161u, 13160u, 13158u,
	                13159u, IDC_EDIT_FY_SHEAR, IDC_EDIT_FY_SPACER, IDC_EDIT_FY_HOLE, 13171u, 13170u, 13169u})
		SetResize(id, 0, 0.5, 0, 0.5);
	// The left edge moves by half the growth and the right edge by the whole, so the right column
	// widens as much as the shear group does and the gap between them stays.
	SetResize(IDC_GROUP_SPACER, CXTResizePoint(0.5, 0), CXTResizePoint(1, 0.5));
	// Equal shares at both corners move a control with its group without stretching it. A control
	// added to the template needs its place in one of these lists, or it stays behind when its
	// group moves.
	for (UINT id : std::initializer_list<UINT>{IDC_COMBO_SPACER_DIA, IDC_EDIT_SPACER_MAINBAR, IDC_EDIT_SPACER_DISTBAR, IDC_EDIT_SPACER_COUNT,
	                IDC_STATIC_SPACER_AREA, IDC_EDIT_SPACER_LEN_A, IDC_EDIT_SPACER_LEN_B, IDC_EDIT_SPACER_MAX_C,
	                IDC_EDIT_SPACER_MIN_C, IDC_EDIT_SPACER_LEN_D, 13155u, 13257u, 13153u, 13303u, 13152u, 13154u,
	                IDC_STATIC_SPACER_LEN_A, IDC_UNIT_SPACER_LEN_A, IDC_STATIC_SPACER_LEN_B, IDC_UNIT_SPACER_LEN_B,
	                IDC_STATIC_SPACER_MAX_C, IDC_UNIT_SPACER_MAX_C, IDC_STATIC_SPACER_MIN_C, IDC_UNIT_SPACER_MIN_C,
	                IDC_STATIC_SPACER_LEN_D, IDC_UNIT_SPACER_LEN_D})
		SetResize(id, 0.5, 0, 0.5, 0);
	SetResize(IDC_GROUP_HOLEBAR, CXTResizePoint(0.5, 0.5), CXTResizePoint(1, 1));
	for (UINT id : std::initializer_list<UINT>{IDC_CHECK_HOLEBAR, IDC_COMBO_HOLEBAR_TYPE, IDC_COMBO_HOLEBAR_DIA, IDC_EDIT_HOLEBAR_LAYER,
	                IDC_COMBO_HOLEBAR_COUNT, IDC_EDIT_HOLEBAR_SPACE, IDC_EDIT_HOLEBAR_RADIUS,
	                IDC_STATIC_HOLEBAR_RADIUS, IDC_UNIT_HOLEBAR_RADIUS, IDC_EDIT_HOLEBAR_LENGTH,
	                IDC_EDIT_HOLEBAR_ANCHOR, IDC_STATIC_HOLEBAR_ANCHOR, IDC_UNIT_HOLEBAR_ANCHOR,
	                IDC_EDIT_HOLEBAR_ANGLE, IDC_STATIC_HOLEBAR_ANGLE, 13139u, 13138u, 13137u, 13136u, 13133u, 13131u,
	                13135u, 13132u, 13265u, 13130u, 13129u})
		SetResize(id, 0.5, 0.5, 0.5, 0.5);
	UpdateData(FALSE);
}

void CDeckEtcRebarDlg::SetComboBarType()
{
	if (m_comboHoleBarType.GetSafeHwnd() == nullptr)
		return;
	// The position is the stored value: entry 0 is type 0, the round record, and entry 1 the box
	// record. In the hole list 0 is a circle and 1 a rectangle, the same numbers m_nTypeWaterHole
	// is tested for.
	m_comboHoleBarType.ResetContent();
	m_comboHoleBarType.AddString("A Type");
	m_comboHoleBarType.AddString("B Type");
	m_comboHoleType.ResetContent();
	m_comboHoleType.AddString("원형");
	m_comboHoleType.AddString("사각형");
}

void CDeckEtcRebarDlg::SetComboBarCount()
{
	if (m_comboHoleBarCount.GetSafeHwnd() == nullptr)
		return;
	m_comboHoleBarCount.ResetContent();
	// The counts start at 1, so the entry for n bars has index n - 1; loading subtracts the 1 and
	// OnSelchangeComboBarCount adds it back.
	for (int i = 1; i <= 10; ++i)
	{
		CString s;
		s.Format("%d", i);
		m_comboHoleBarCount.AddString(s);
	}
}

// ---- defaults ----------------------------------------------------------------------------------

void CDeckEtcRebarDlg::MakeShearBarDan()
{
	// Rebuilds the end-support bars from the count now in the edit, leaving them with their
	// default shape.
	CRimvoData* pDeck = Deck();
	if (pDeck != nullptr)
		RebuildShearSet(pDeck->m_SupportRFBarSetDan, IDC_EDIT_SHEAR_COUNT_DAN);
}

void CDeckEtcRebarDlg::MakeShearBarCen()
{
	CRimvoData* pDeck = Deck();
	if (pDeck != nullptr)
		RebuildShearSet(pDeck->m_SupportRFBarSetCen, IDC_EDIT_SHEAR_COUNT_CEN);
}

double CDeckEtcRebarDlg::GetStudSpace() const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge != nullptr && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	// The smallest stud spacing of the first girder, rounded to one decimal. Without a bridge, a
	// girder or its details the result is 0.
	return pGir != nullptr && pGir->GetSangse() != nullptr ? Round(pGir->GetSangse()->GetStudMinSpace(), 1) : 0.0;
}

void CDeckEtcRebarDlg::RebuildShearSet(CSupportRFBarSet& set, UINT nCountID)
{
	// The count comes from the edit's text, and a missing edit reads as 0, which empties the set.
	// Code that may run before the form exists must pass its count to BuildShearBars itself.
	if (CRimvoData* pDeck = Deck())
		BuildShearBars(set, pDeck->GetPosFirstStud(), GetStudSpace(), ReadInt(nCountID));
}

void CDeckEtcRebarDlg::DefaultShearBars()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The counts the edits are given (they may not exist yet).
	WriteInt(IDC_EDIT_SHEAR_COUNT_DAN, kShearBarsDan);
	WriteInt(IDC_EDIT_SHEAR_COUNT_CEN, kShearBarsCen);
	// The counts go in as constants and not through the edits, so the bars are also made when
	// there is no form to read from. Both sets start from the same first studs and spacing.
	const CDPointArray studs = pDeck->GetPosFirstStud();
	BuildShearBars(pDeck->m_SupportRFBarSetDan, studs, GetStudSpace(), kShearBarsDan);
	BuildShearBars(pDeck->m_SupportRFBarSetCen, studs, GetStudSpace(), kShearBarsCen);
	pDeck->m_SupportRFBarSetDan.SetDataDefault(1);
	pDeck->m_SupportRFBarSetCen.SetDataDefault(1);
}

void CDeckEtcRebarDlg::DefaultWaterHoles()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The shape starts as a rectangle (1) and the bar arrangement as A Type (0). The arrangement
	// is kept twice, in the deck and in m_nTypeBar, and both are set here so that CurOpenBar and
	// the stored type name the same record.
	m_nTypeWaterHole = 1;
	pDeck->m_nCountWaterHole = DefaultHoleCount(pDeck->GetLengthSlabTotal(0));
	pDeck->m_nOptionWaterHole = 1;
	// The edits show the new values at once; the layer edit shows m_nOptionWaterHole.
	WriteInt(IDC_EDIT_HOLE_COUNT, pDeck->m_nCountWaterHole);
	WriteInt(IDC_EDIT_HOLEBAR_LAYER, pDeck->m_nOptionWaterHole);
	pDeck->m_nTypeWaterHole = 0;
	m_nTypeBar = 0;
	pDeck->m_RoundOpenBar.SetDataDefault(1);
	pDeck->m_BoxOpenBar.SetDataDefault(1);
}

void CDeckEtcRebarDlg::SetDataDefault()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	if (pDeck == nullptr)
		return;
	CPlateGirderApp* pCen = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	// Shear bars are installed by default when the girder details show the stud kind that takes
	// them; without a girder or its details the switch is off.
	const BOOL bStuds = pCen != nullptr && pCen->GetSangse() != nullptr &&
	                    pCen->GetSangse()->GetStudAttachType() == kEtcStudKind;
	pDeck->m_bInstallShearBar = bStuds ? 1 : 0;
	m_bShearBar = pDeck->m_bInstallShearBar;
	if (pDeck->m_bInstallShearBar)
		DefaultShearBars();
	// The drain-hole switch is not changed here: its defaults are made again when it is already
	// on.
	if (pDeck->m_bInstallWaterHoleBar)
		DefaultWaterHoles();

	// The spacer stands from the lower mat to the upper one: the largest leg
	// where the slab end thickens, the smallest over a haunch.
	pDeck->m_Spacer.SetDataDefault(1);
	if (const CRimvoBridge* pLink = pDeck->GetBridgeLink())
	{
		const CRimvoBridge::SlabDims dims = pLink->GetSlabDims();
		const double dCovers = pDeck->m_dCoverUp + pDeck->m_dCoverDn;
		// Both legs are a slab depth less the two covers. With dT 240, dDs 60, dHh 30 and covers
		// of 60 and 40, the largest leg is 240 + 60 - 100 = 200 and the smallest 240 - 30 - 100 =
		// 110. They are stored as C and E, and shown in the edits for the greatest and least C.
		pDeck->m_Spacer.SetRebarLength_C(dims.dT + dims.dDs - dCovers);
		pDeck->m_Spacer.SetRebarLength_E(dims.dT - dims.dHh - dCovers);
	}
	if (GetWindow() != nullptr)
	{
		// The shear-bar switch may have changed above: its controls follow
		// it at once, not only at the next opening.
		ChangeViewControlShearBar();
		ChangeViewControlWaterHoleBar();
		ChangeViewControlWaterHole();
		UpdateData(FALSE);
	}
	// The yield strengths are set after the SetDataDefault calls above, so kFyDefault holds
	// whatever those calls put in. The edits and the letters of the diameter lists follow at the
	// next SetDataInit.
	pDeck->m_SupportRFBarSetDan.SetFy(kFyDefault);
	pDeck->m_SupportRFBarSetCen.SetFy(kFyDefault);
	pDeck->m_RoundOpenBar.SetFy(kFyDefault);
	pDeck->m_BoxOpenBar.SetFy(kFyDefault);
	pDeck->m_Spacer.SetFy(kFyDefault);
	if (m_pStd != nullptr)
		m_pStd->SetModifiedFlag();
}

// ---- loading the controls ------------------------------------------------------------------------

void CDeckEtcRebarDlg::SetComboDia()
{
	// The array is emptied before it is filled, since this runs at each SetDataInit and would
	// otherwise grow by eight sizes a time. It has to be complete before the three lists are built
	// from it.
	m_dArrDia.RemoveAll();
	for (const double d : kEtcBarDias)
		m_dArrDia.Add(d);
	SetComboDiaWaterHole();
	SetComboDiaSpacer();
	SetComboDiaShearBar();
}

void CDeckEtcRebarDlg::SetComboDiaWaterHole()
{
	// One list serves both arrangements, and its letter follows the round record; SetDataSave and
	// SetDataDefault give both records the same yield strength.
	if (CRimvoData* pDeck = Deck())
		FillComboDia(IDC_COMBO_HOLEBAR_DIA, pDeck->m_RoundOpenBar.GetFy());
}

void CDeckEtcRebarDlg::SetComboDiaSpacer()
{
	if (CRimvoData* pDeck = Deck())
		FillComboDia(IDC_COMBO_SPACER_DIA, pDeck->m_Spacer.GetFy());
}

void CDeckEtcRebarDlg::SetComboDiaShearBar()
{
	if (CRimvoData* pDeck = Deck())
		FillComboDia(IDC_COMBO_SHEAR_DIA, pDeck->m_SupportRFBarSetDan.GetFy());
}

void CDeckEtcRebarDlg::SetDataInitWaterHoleBar()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// Setting a selection in code sends no CBN_SELCHANGE, so loading the combos does not start
	// their handlers, which would call SetDataInit again.
	m_comboHoleBarType.SetCurSel(m_nTypeBar);
	WriteInt(IDC_EDIT_HOLE_COUNT, pDeck->m_nCountWaterHole);
	WriteInt(IDC_EDIT_HOLEBAR_LAYER, pDeck->m_nOptionWaterHole);
	const COpenBar* pOpen = CurOpenBar();
	m_comboHoleType.SetCurSel(static_cast<int>(pOpen->GetOpenType()));
	// The first size edit has two uses: the radius of a circle, or the width of a rectangle. The
	// length edit is left as it is for a circle, where ChangeViewControlWaterHole hides it.
	if (m_nTypeWaterHole == 0)
		WriteReal(IDC_EDIT_HOLE_WIDTH, pOpen->GetOpenRadius());
	else
	{
		WriteReal(IDC_EDIT_HOLE_WIDTH, pOpen->GetWidthOpen());
		WriteReal(IDC_EDIT_HOLE_LENGTH, pOpen->GetLengthOpen());
	}
	SelectComboDia(IDC_COMBO_HOLEBAR_DIA, pOpen->GetDiaRebar());
	// Three bars select index 2. A count of 0 or one above 10 leaves the combo without a
	// selection.
	m_comboHoleBarCount.SetCurSel(static_cast<int>(pOpen->GetCntRebar()) - 1);
	WriteReal(IDC_EDIT_HOLEBAR_SPACE, pOpen->GetSpaceRebar());
	WriteReal(IDC_EDIT_HOLEBAR_LENGTH, pOpen->GetLengthRebar());
	// The last edits depend on the arrangement: A Type has an angle, an anchorage and a radius,
	// while B Type puts its cover in the anchorage edit.
	if (m_nTypeBar == 0)
	{
		const CRoundOpenBar& round = pDeck->m_RoundOpenBar;
		WriteReal(IDC_EDIT_HOLEBAR_ANGLE, ShownAngle(round.GetAngle()));
		WriteReal(IDC_EDIT_HOLEBAR_ANCHOR, round.GetLengthAnchorage());
		WriteReal(IDC_EDIT_HOLEBAR_RADIUS, round.GetRadius());
	}
	else
		WriteReal(IDC_EDIT_HOLEBAR_ANCHOR, pDeck->m_BoxOpenBar.GetCover());
	ChangeViewControlWaterHoleBar();
}

void CDeckEtcRebarDlg::SetDataInitShearBar()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The shape is read from the end-support set alone and stands for both sets, because the shape
	// edits write to both. The two counts are shown separately.
	const CSupportRFBarSet& set = pDeck->m_SupportRFBarSetDan;
	SelectComboDia(IDC_COMBO_SHEAR_DIA, set.GetDiaRFBar());
	WriteReal(IDC_EDIT_SHEAR_LENGTH, set.GetLenRFBar());
	WriteReal(IDC_EDIT_SHEAR_RADIUS, set.GetArcRadiusRFBar());
	// ShownAngle is used for loading and for storing alike, so it must give the first value back
	// when applied twice. An edit that skipped it in one direction would store another angle than
	// the one shown.
	WriteReal(IDC_EDIT_SHEAR_ANGLE, ShownAngle(set.GetArcAngleRFBar()));
	WriteInt(IDC_EDIT_SHEAR_COUNT_DAN, set.GetSize());
	WriteInt(IDC_EDIT_SHEAR_COUNT_CEN, pDeck->m_SupportRFBarSetCen.GetSize());
}

void CDeckEtcRebarDlg::SetDataInitSpacer()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	const CSpacer& sp = pDeck->m_Spacer;
	SelectComboDia(IDC_COMBO_SPACER_DIA, sp.GetRebarDiameter());
	WriteInt(IDC_EDIT_SPACER_COUNT, sp.GetRebarCntInSquare());
	WriteInt(IDC_EDIT_SPACER_MAINBAR, sp.GetCntMainRebarSet());
	WriteInt(IDC_EDIT_SPACER_DISTBAR, sp.GetCntDistRebarSet());
	WriteReal(IDC_EDIT_SPACER_LEN_A, sp.GetRebarLength_A());
	WriteReal(IDC_EDIT_SPACER_LEN_B, sp.GetRebarLength_B());
	WriteReal(IDC_EDIT_SPACER_MAX_C, sp.GetRebarLength_C());
	WriteReal(IDC_EDIT_SPACER_MIN_C, sp.GetRebarLength_E());
	WriteReal(IDC_EDIT_SPACER_LEN_D, sp.GetRebarLength_D());
	// Sm and Sd: the upper main and distribution spacings of the general
	// zone of the left cantilever.
	const double dArea = CellArea(sp.GetCntMainRebarSet(), pDeck->m_dCTCRebar[0][0], sp.GetCntDistRebarSet(),
	                              pDeck->m_dCTCRebar[1][0]);
	CString s;
	s.Format("개/%0.3f㎡", dArea);
	SetDlgItemText(IDC_STATIC_SPACER_AREA, s);
}

void CDeckEtcRebarDlg::SetDataInit()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || GetWindow() == nullptr)
		return;
	// First the lists, then the selections: SetComboDia empties the diameter combos, so a
	// selection made earlier would be lost.
	SetComboDia();
	SetDataInitWaterHoleBar();
	SetDataInitShearBar();
	SetDataInitSpacer();
	// The stored yield strength is ten times the shown one: 4000 appears as 400.
	WriteReal(IDC_EDIT_FY_SHEAR, pDeck->m_SupportRFBarSetDan.GetFy() / 10.0);
	WriteReal(IDC_EDIT_FY_HOLE, pDeck->m_RoundOpenBar.GetFy() / 10.0);
	WriteReal(IDC_EDIT_FY_SPACER, pDeck->m_Spacer.GetFy() / 10.0);
	// The template's caption gives kgf/㎠, the unit of the stored figure; the edits show a tenth of
	// it, so the caption is replaced.
	SetDlgItemText(IDC_GROUP_FY, kFyTitle);
	UpdateData(FALSE);
}

// ---- storing ---------------------------------------------------------------------------------------

void CDeckEtcRebarDlg::SetDataSaveShearBar()
{
	// Does nothing while shear bars are switched off, so their stored shape outlasts the time they
	// are not used. SetDataSave relies on this when it skips the check of the three texts.
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr || !pDeck->m_bInstallShearBar)
		return;
	for (CSupportRFBarSet* pSet : {&pDeck->m_SupportRFBarSetDan, &pDeck->m_SupportRFBarSetCen})
	{
		pSet->SetLenRFBar(ReadReal(IDC_EDIT_SHEAR_LENGTH));
		pSet->SetArcRadiusRFBar(ReadReal(IDC_EDIT_SHEAR_RADIUS));
		pSet->SetArcAngleRFBar(ShownAngle(ReadReal(IDC_EDIT_SHEAR_ANGLE)));
	}
}

void CDeckEtcRebarDlg::SetDataSaveSpacer()
{
	CRimvoData* pDeck = Deck();
	double dDia = 0.0;
	// Without a selected size the spacer keeps its diameter.
	if (pDeck != nullptr && ReadComboDia(IDC_COMBO_SPACER_DIA, dDia))
		pDeck->m_Spacer.SetRebarDiameter(dDia);
}

void CDeckEtcRebarDlg::SetDataSave()
{
	CRimvoData* pDeck = Deck();
	// Without a window the edits would read as empty text, so nothing is stored.
	if (pDeck == nullptr || GetWindow() == nullptr)
		return;
	UpdateData(TRUE);
	// The switches are stored before the edits, because the shear-bar branch below goes by the
	// stored one.
	pDeck->m_bInstallShearBar = m_bShearBar;
	pDeck->m_bInstallWaterHoleBar = m_bWaterHoleBar;
	// Texts that are no number (or a yield strength of 0 or less) keep the
	// stored values: one message, then the edits show them again.
	BOOL bRefused = FALSE;
	// The lambda notes a refusal and lets the save go on, so one bad text does not keep the other
	// edits from being stored, and several bad ones still bring a single message.
	auto accept = [&](UINT nID, BOOL bPositive) {
		if (IsEditNumber(nID, bPositive))
			return TRUE;
		bRefused = TRUE;
		return FALSE;
	};
	// Length, radius and angle are stored together or not at all: one refused text keeps the old
	// shape complete. With the shear bars off their texts are not checked.
	if (!pDeck->m_bInstallShearBar ||
	    (accept(IDC_EDIT_SHEAR_LENGTH, FALSE) & accept(IDC_EDIT_SHEAR_RADIUS, FALSE) & accept(IDC_EDIT_SHEAR_ANGLE, FALSE)))
		SetDataSaveShearBar();
	SetDataSaveSpacer();
	// Fy is typed in MPa and kept in kgf/cm².
	if (accept(IDC_EDIT_FY_SHEAR, TRUE))
	{
		// 400 in the edit is stored as 4000, in both sets, which share one strength.
		const double dFyShear = ReadReal(IDC_EDIT_FY_SHEAR) * 10.0;
		pDeck->m_SupportRFBarSetDan.SetFy(dFyShear);
		pDeck->m_SupportRFBarSetCen.SetFy(dFyShear);
	}
	if (accept(IDC_EDIT_FY_HOLE, TRUE))
	{
		const double dFyHole = ReadReal(IDC_EDIT_FY_HOLE) * 10.0;
		pDeck->m_RoundOpenBar.SetFy(dFyHole);
		pDeck->m_BoxOpenBar.SetFy(dFyHole);
	}
	if (accept(IDC_EDIT_FY_SPACER, TRUE))
		pDeck->m_Spacer.SetFy(ReadReal(IDC_EDIT_FY_SPACER) * 10.0);
	if (bRefused)
	{
		AfxMessageBox(kEditRefused);
		// The reload comes after the accepted values are stored; run earlier, it would overwrite
		// their texts before they were read.
		SetDataInit();
	}
	// The deck's schedule, and on a TU-girder bridge the confining
	// concrete's too, when the deck asks for it.
	CDeckStepCommon::RemakeJewonByRule(m_pStd, pDeck);
}

// ---- enabling and labels --------------------------------------------------------------------------

void CDeckEtcRebarDlg::ChangeViewControlShearBar()
{
	CRimvoData* pDeck = Deck();
	CDararIzidurApp* pBridge = Bridge();
	// Goes by the stored switch and not the check box, so a caller has to store the new state
	// before calling.
	const BOOL bOn = pDeck != nullptr && pDeck->m_bInstallShearBar;
	for (UINT id : std::initializer_list<UINT>{IDC_COMBO_SHEAR_DIA, IDC_EDIT_SHEAR_LENGTH, IDC_EDIT_SHEAR_RADIUS, IDC_EDIT_SHEAR_ANGLE,
	                IDC_EDIT_SHEAR_COUNT_DAN})
		EnableItem(id, bOn);
	// Intermediate supports exist only with two spans or more.
	EnableItem(IDC_EDIT_SHEAR_COUNT_CEN, bOn && pBridge != nullptr && pBridge->m_nQtyJigan >= 2);
}

void CDeckEtcRebarDlg::ChangeViewControlWaterHole()
{
	const UINT ids[] = {IDC_EDIT_HOLE_LENGTH, IDC_EDIT_HOLE_COUNT,    IDC_EDIT_HOLE_WIDTH,    IDC_COMBO_HOLE_TYPE,
	                    IDC_EDIT_FY_HOLE,     IDC_COMBO_HOLEBAR_TYPE, IDC_COMBO_HOLEBAR_DIA, IDC_EDIT_HOLEBAR_LAYER,
	                    IDC_EDIT_HOLEBAR_SPACE, IDC_COMBO_HOLEBAR_COUNT, IDC_EDIT_HOLEBAR_LENGTH};
	// The switch decides here for the hole and its bar together. When it is off the method returns
	// with labels and visibility as they were; they are set again when it is switched on.
	for (UINT id : ids)
		EnableItem(id, m_bWaterHoleBar);
	if (!m_bWaterHoleBar)
		return;
	const BOOL bRound = m_nTypeWaterHole == 0;
	// The label follows the double use of the first size edit: radius for a circle, width for a
	// rectangle, which alone shows the length row.
	SetDlgItemText(IDC_STATIC_HOLE_WIDTH, bRound ? "반지름" : "가로");
	for (UINT id : std::initializer_list<UINT>{IDC_STATIC_HOLE_LENGTH, IDC_EDIT_HOLE_LENGTH, IDC_UNIT_HOLE_LENGTH})
		ShowItem(id, !bRound);
}

void CDeckEtcRebarDlg::ChangeViewControlWaterHoleBar()
{
	for (UINT id : std::initializer_list<UINT>{IDC_EDIT_HOLEBAR_RADIUS, IDC_EDIT_HOLEBAR_ANGLE, IDC_EDIT_HOLEBAR_ANCHOR})
		EnableItem(id, m_bWaterHoleBar);
	if (m_bWaterHoleBar)
	{
		// Radius and angle belong to A Type and are hidden for B Type, together with their labels
		// and units; 13129 is the degree sign. The anchorage edit stays for both, and its label
		// changes to the cover.
		const BOOL bA = m_nTypeBar == 0;
		for (UINT id : std::initializer_list<UINT>{IDC_EDIT_HOLEBAR_RADIUS, IDC_EDIT_HOLEBAR_ANGLE, IDC_STATIC_HOLEBAR_RADIUS,
		                IDC_UNIT_HOLEBAR_RADIUS, IDC_STATIC_HOLEBAR_ANGLE})
			ShowItem(id, bA);
		ShowItem(13129, bA);
		ShowItem(IDC_EDIT_HOLEBAR_ANCHOR, TRUE);
		ShowItem(IDC_UNIT_HOLEBAR_ANCHOR, TRUE);
		SetDlgItemText(IDC_STATIC_HOLEBAR_ANCHOR, bA ? "정착길이" : "피복두께(P)");
	}
	// Writes the two switches back to their check boxes. A handler must therefore call
	// UpdateData(TRUE) before it gets here, or the user's click would be undone.
	UpdateData(FALSE);
}

// ---- control handlers --------------------------------------------------------------------------------

void CDeckEtcRebarDlg::OnCheckShear()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	// The order counts: read the box, store the switch, make the bars, then load the controls.
	// Switching on starts again from the default bars; switching off clears the switch and leaves
	// the bars in the deck data.
	UpdateData(TRUE);
	pDeck->m_bInstallShearBar = m_bShearBar;
	if (pDeck->m_bInstallShearBar)
		DefaultShearBars();
	SetDataInit();
	Redraw();
	ChangeViewControlShearBar();
}

void CDeckEtcRebarDlg::OnCheckWaterhole()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	UpdateData(TRUE);
	pDeck->m_bInstallWaterHoleBar = m_bWaterHoleBar;
	// Switching on also resets the arrangement and the shape of the hole, so the two view methods
	// run after this and use the new types.
	if (pDeck->m_bInstallWaterHoleBar)
		DefaultWaterHoles();
	SetDataInit();
	Redraw();
	ChangeViewControlWaterHole();
	ChangeViewControlWaterHoleBar();
}

void CDeckEtcRebarDlg::OnSelchangeComboType()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	UpdateData(TRUE);
	const int nSel = m_comboHoleBarType.GetCurSel();
	if (nSel < 0)
		return;
	// Set before SetDataInit, which then reads the other record through CurOpenBar and fills the
	// edits with its values. The two records keep their own numbers, so switching back shows the
	// earlier ones again.
	m_nTypeBar = nSel;
	pDeck->m_nTypeWaterHole = nSel;
	ChangeViewControlWaterHole();
	SetDataInit();
	Redraw();
}

void CDeckEtcRebarDlg::OnSelchangeComboWaterHoleType()
{
	CRimvoData* pDeck = Deck();
	if (pDeck == nullptr)
		return;
	UpdateData(TRUE);
	const int nSel = m_comboHoleType.GetCurSel();
	if (nSel < 0)
		return;
	m_nTypeWaterHole = nSel;
	// Both records take the shape of the hole, so it stays the same when the bar arrangement is
	// changed.
	pDeck->m_RoundOpenBar.SetOpenType(nSel);
	pDeck->m_BoxOpenBar.SetOpenType(nSel);
	ChangeViewControlWaterHole();
	SetDataInit();
	Redraw();
}

void CDeckEtcRebarDlg::OnSelchangeComboBarCount()
{
	COpenBar* pOpen = CurOpenBar();
	const int nSel = m_comboHoleBarCount.GetCurSel();
	if (pOpen == nullptr || nSel < 0)
		return;
	// The third entry, index 2, stores 3 bars, in the record now being edited.
	pOpen->SetCntRebar(nSel + 1);
	Redraw();
}

void CDeckEtcRebarDlg::OnSelchangeComboWaterHolebarDia()
{
	UpdateData(TRUE);
	COpenBar* pOpen = CurOpenBar();
	double dDia = 0.0;
	if (pOpen == nullptr || !ReadComboDia(IDC_COMBO_HOLEBAR_DIA, dDia))
		return;
	pOpen->SetDiaRebar(dDia);
	// The diameter goes to the current arrangement and to the deck's named record, which both
	// arrangements share.
	SetRecordDia(deck_names::kDrainBar, dDia);
	Redraw();
}

void CDeckEtcRebarDlg::OnSelchangeComboEndRfbarDia()
{
	UpdateData(TRUE);
	CRimvoData* pDeck = Deck();
	double dDia = 0.0;
	if (pDeck == nullptr || !ReadComboDia(IDC_COMBO_SHEAR_DIA, dDia))
		return;
	// End and intermediate supports use one bar size, so both sets and the named record change
	// together.
	pDeck->m_SupportRFBarSetDan.SetDiaRFBar(dDia);
	pDeck->m_SupportRFBarSetCen.SetDiaRFBar(dDia);
	SetRecordDia(deck_names::kShearBar, dDia);
	Redraw();
}

void CDeckEtcRebarDlg::OnSelchangeComboSpacerDia()
{
	UpdateData(TRUE);
	CRimvoData* pDeck = Deck();
	double dDia = 0.0;
	if (pDeck == nullptr || !ReadComboDia(IDC_COMBO_SPACER_DIA, dDia))
		return;
	pDeck->m_Spacer.SetRebarDiameter(dDia);
	SetRecordDia(deck_names::kSpacerBar, dDia);
	Redraw();
}

CRimvoData* CDeckEtcRebarDlg::DeckForEdit(UINT nID)
{
	UpdateData(TRUE);
	// The common entry of most edit handlers: null means that the text was refused, with the user
	// already told, or that there is no deck. The caller just returns.
	return CheckEdit(nID) ? Deck() : nullptr;
}

void CDeckEtcRebarDlg::SetOpenBarValue(UINT nID, void (COpenBar::*pSet)(double))
{
	UpdateData(TRUE);
	if (!CheckEdit(nID))
		return;
	// The setter is called on the record chosen by m_nTypeBar, so the other arrangement keeps its
	// own value.
	if (COpenBar* pOpen = CurOpenBar())
	{
		(pOpen->*pSet)(ReadReal(nID));
		Redraw();
	}
}

void CDeckEtcRebarDlg::SetSpacerLength(UINT nID, void (CSpacer::*pSet)(double))
{
	if (CRimvoData* pDeck = DeckForEdit(nID))
	{
		(pDeck->m_Spacer.*pSet)(ReadReal(nID));
		Redraw();
	}
}

void CDeckEtcRebarDlg::SetSpacerCount(UINT nID, void (CSpacer::*pSet)(long), BOOL bRefill)
{
	if (CRimvoData* pDeck = DeckForEdit(nID))
	{
		(pDeck->m_Spacer.*pSet)(ReadInt(nID));
		// The main and distribution counts change the area in the label, so they ask for the
		// refill; the bar count is not part of that area and does not.
		if (bRefill)
			SetDataInitSpacer();
		Redraw();
	}
}

void CDeckEtcRebarDlg::SetShearSetsValue(UINT nID, void (CSupportRFBarSet::*pSet)(double), BOOL bAngle)
{
	if (CRimvoData* pDeck = DeckForEdit(nID))
	{
		// Both sets get the same value, which keeps the end-support set valid as the source for
		// showing the shape. Angles go through ShownAngle, as they do when loaded.
		const double d = bAngle ? ShownAngle(ReadReal(nID)) : ReadReal(nID);
		(pDeck->m_SupportRFBarSetDan.*pSet)(d);
		(pDeck->m_SupportRFBarSetCen.*pSet)(d);
		Redraw();
	}
}

void CDeckEtcRebarDlg::OnKillfocusEditBarSpace() { SetOpenBarValue(IDC_EDIT_HOLEBAR_SPACE, &COpenBar::SetSpaceRebar); }

BOOL CDeckEtcRebarDlg::CheckBentBar(const CRoundOpenBar& bar, BOOL bAngle)
{
	CString sTold;
	// The angle is tested when it is the value being edited, and then the length too, so one
	// message at most appears. Both limits are excluded: 0 and 180 are refused.
	if (bAngle && !(bar.GetAngle() > 0.0 && bar.GetAngle() < 180.0))
		sTold = kBentAngleRefused;
	else if (bar.GetLengthRebar() < LengthBentArc(bar))
		sTold.Format(kBentLengthRefused, LengthBentArc(bar));
	if (sTold.IsEmpty())
		return TRUE;
	AfxMessageBox(sTold);
	SetDataInit();
	return FALSE;
}

double CDeckEtcRebarDlg::LengthBentArc(const CRoundOpenBar& bar)
{
	// The arc as the bar's legs count it: θ / 360 × 2πR, rounded up to a millimetre.
	return RoundUp(bar.GetAngle() / 360.0 * 2.0 * geo::kPi * bar.GetRadius(), 0);
}

void CDeckEtcRebarDlg::OnKillfocusEditBarLength()
{
	// B Type has no arc, so its length needs no more than the number check.
	if (m_nTypeBar != 0)
	{
		SetOpenBarValue(IDC_EDIT_HOLEBAR_LENGTH, &COpenBar::SetLengthRebar);
		return;
	}
	CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLEBAR_LENGTH);
	if (pDeck == nullptr)
		return;
	// The new length is tried on a copy, because the check needs it together with the stored angle
	// and radius. The deck data changes after the check has passed, and CheckBentBar can reload
	// the old value if it fails.
	CRoundOpenBar bar = pDeck->m_RoundOpenBar;
	bar.SetLengthRebar(ReadReal(IDC_EDIT_HOLEBAR_LENGTH));
	if (!CheckBentBar(bar, FALSE))
		return;
	pDeck->m_RoundOpenBar.SetLengthRebar(bar.GetLengthRebar());
	Redraw();
}

void CDeckEtcRebarDlg::OnKillfocusEditWaterR()
{
	CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLEBAR_RADIUS);
	if (pDeck == nullptr)
		return;
	CRoundOpenBar bar = pDeck->m_RoundOpenBar;
	// A larger radius lengthens the arc. At 90° and a total length of 300, a radius of 190 needs
	// 299 and passes, while 200 needs 315 and is refused.
	bar.SetRadius(ReadReal(IDC_EDIT_HOLEBAR_RADIUS));
	if (!CheckBentBar(bar, FALSE))
		return;
	pDeck->m_RoundOpenBar.SetRadius(bar.GetRadius());
	Redraw();
}

void CDeckEtcRebarDlg::OnKillfocusEditWaterS()
{
	CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLEBAR_ANCHOR);
	if (pDeck == nullptr)
		return;
	// One edit, two meanings: the anchorage of A Type, the cover of B Type.
	if (m_nTypeBar == 0)
		pDeck->m_RoundOpenBar.SetLengthAnchorage(ReadReal(IDC_EDIT_HOLEBAR_ANCHOR));
	else
		pDeck->m_BoxOpenBar.SetCover(ReadReal(IDC_EDIT_HOLEBAR_ANCHOR));
	Redraw();
}

void CDeckEtcRebarDlg::OnKillfocusEditBarAngle()
{
	CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLEBAR_ANGLE);
	if (pDeck == nullptr)
		return;
	CRoundOpenBar bar = pDeck->m_RoundOpenBar;
	// The angle is converted before the check, so the limits and the arc are tested with the value
	// that would be stored. For a radius of 200 and a length of 300, a stored angle of 80 needs
	// 280 and passes; 90 needs 315 and does not.
	bar.SetAngle(ShownAngle(ReadReal(IDC_EDIT_HOLEBAR_ANGLE)));
	if (!CheckBentBar(bar, TRUE))
		return;
	pDeck->m_RoundOpenBar.SetAngle(bar.GetAngle());
	Redraw();
}

void CDeckEtcRebarDlg::OnKillfocusEditWaterHoleWidth()
{
	CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLE_WIDTH);
	if (pDeck == nullptr)
		return;
	const double d = ReadReal(IDC_EDIT_HOLE_WIDTH);
	// The size goes to both arrangements, as the shape does. The shape decides which field takes
	// it, so a radius does not overwrite a stored width, nor a width the radius.
	for (COpenBar* pOpen : {static_cast<COpenBar*>(&pDeck->m_RoundOpenBar), static_cast<COpenBar*>(&pDeck->m_BoxOpenBar)})
	{
		if (m_nTypeWaterHole == 0)
			pOpen->SetOpenRadius(d);
		else
			pOpen->SetWidthOpen(d);
	}
	Redraw();
}

void CDeckEtcRebarDlg::OnKillfocusEditWaterHoleLength()
{
	CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLE_LENGTH);
	if (pDeck == nullptr)
		return;
	// Only the arrangement the stored type selects keeps this length.
	COpenBar* pOpen = pDeck->m_nTypeWaterHole == 0 ? static_cast<COpenBar*>(&pDeck->m_RoundOpenBar)
	                                               : static_cast<COpenBar*>(&pDeck->m_BoxOpenBar);
	pOpen->SetLengthOpen(ReadReal(IDC_EDIT_HOLE_LENGTH));
	Redraw();
}

void CDeckEtcRebarDlg::OnKillfocusEditWaterHoleCount()
{
	// Stores the number without a redraw; 0 is accepted.
	if (CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLE_COUNT))
		pDeck->m_nCountWaterHole = static_cast<int>(ReadInt(IDC_EDIT_HOLE_COUNT));
}

void CDeckEtcRebarDlg::OnKillfocusEditWaterHoleFloor()
{
	if (CRimvoData* pDeck = DeckForEdit(IDC_EDIT_HOLEBAR_LAYER))
		pDeck->m_nOptionWaterHole = static_cast<int>(ReadInt(IDC_EDIT_HOLEBAR_LAYER));
}

void CDeckEtcRebarDlg::OnKillfocusEditSpacerLenA() { SetSpacerLength(IDC_EDIT_SPACER_LEN_A, &CSpacer::SetRebarLength_A); }

void CDeckEtcRebarDlg::OnKillfocusEditSpacerLenB() { SetSpacerLength(IDC_EDIT_SPACER_LEN_B, &CSpacer::SetRebarLength_B); }

void CDeckEtcRebarDlg::OnKillfocusEditSpacerLenD() { SetSpacerLength(IDC_EDIT_SPACER_LEN_D, &CSpacer::SetRebarLength_D); }

void CDeckEtcRebarDlg::OnKillfocusEditSpacerMaxC()
{
	// The largest leg is read as a whole number: any fraction is dropped.
	if (CRimvoData* pDeck = DeckForEdit(IDC_EDIT_SPACER_MAX_C))
	{
		pDeck->m_Spacer.SetRebarLength_C(static_cast<double>(ReadInt(IDC_EDIT_SPACER_MAX_C)));
		Redraw();
	}
}

// The edit for the least C writes the spacer's length E, the same pair SetDataInitSpacer and
// SetDataDefault use.
void CDeckEtcRebarDlg::OnKillfocusEditSpacerMinC() { SetSpacerLength(IDC_EDIT_SPACER_MIN_C, &CSpacer::SetRebarLength_E); }

void CDeckEtcRebarDlg::OnKillfocusEditSpacerMainbar()
{
	SetSpacerCount(IDC_EDIT_SPACER_MAINBAR, &CSpacer::SetCntMainRebarSet, TRUE);
}

void CDeckEtcRebarDlg::OnKillfocusEditSpacerDistbar()
{
	SetSpacerCount(IDC_EDIT_SPACER_DISTBAR, &CSpacer::SetCntDistRebarSet, TRUE);
}

void CDeckEtcRebarDlg::OnKillfocusEditSpacerCount()
{
	SetSpacerCount(IDC_EDIT_SPACER_COUNT, &CSpacer::SetRebarCntInSquare, FALSE);
}

void CDeckEtcRebarDlg::RebuildShearSetOnEdit(UINT nCountID, BOOL bCen)
{
	// The shape texts are checked along with the count, since the rebuilt bars take their shape
	// from those edits. The checks come before the rebuild, so a refused text leaves the old set
	// whole.
	UpdateData(TRUE);
	// The count first, then the shape edits; the first refused text stops.
	for (UINT nID : std::initializer_list<UINT>{nCountID, IDC_EDIT_SHEAR_LENGTH, IDC_EDIT_SHEAR_ANGLE, IDC_EDIT_SHEAR_RADIUS})
		if (!CheckEdit(nID))
			return;
	if (CRimvoData* pDeck = Deck())
	{
		RebuildShearSetFromControls(bCen ? pDeck->m_SupportRFBarSetCen : pDeck->m_SupportRFBarSetDan, nCountID);
		Redraw();
	}
}

void CDeckEtcRebarDlg::OnKillfocusEditEndRfbarCount() { RebuildShearSetOnEdit(IDC_EDIT_SHEAR_COUNT_DAN, FALSE); }

void CDeckEtcRebarDlg::OnKillfocusEditMidRfbarCount() { RebuildShearSetOnEdit(IDC_EDIT_SHEAR_COUNT_CEN, TRUE); }

void CDeckEtcRebarDlg::RebuildShearSetFromControls(CSupportRFBarSet& set, UINT nCountID)
{
	// The rebuild makes new bars with the default shape, so the length, angle, radius and diameter
	// from the controls are put on them afterwards. In the other order the rebuild would throw
	// them away.
	RebuildShearSet(set, nCountID);
	// A count of 0 or less leaves the set empty and its shape untouched.
	if (ReadInt(nCountID) <= 0)
		return;
	set.SetLenRFBar(ReadReal(IDC_EDIT_SHEAR_LENGTH));
	set.SetArcAngleRFBar(ShownAngle(ReadReal(IDC_EDIT_SHEAR_ANGLE)));
	set.SetArcRadiusRFBar(ReadReal(IDC_EDIT_SHEAR_RADIUS));
	// With no diameter selected the set keeps its stored one.
	double dDia = 0.0;
	if (ReadComboDia(IDC_COMBO_SHEAR_DIA, dDia))
		set.SetDiaRFBar(dDia);
	else
		set.SetDiaRFBar(set.GetDiaRFBar());
}

void CDeckEtcRebarDlg::OnKillfocusEditEndRfbarLength()
{
	SetShearSetsValue(IDC_EDIT_SHEAR_LENGTH, &CSupportRFBarSet::SetLenRFBar, FALSE);
}

void CDeckEtcRebarDlg::OnKillfocusEditEndRfbarRadius()
{
	SetShearSetsValue(IDC_EDIT_SHEAR_RADIUS, &CSupportRFBarSet::SetArcRadiusRFBar, FALSE);
}

void CDeckEtcRebarDlg::OnKillfocusEditEndRfbarAngle()
{
	// TRUE sends the typed angle through ShownAngle; the length and radius handlers pass FALSE and
	// store their number as typed.
	SetShearSetsValue(IDC_EDIT_SHEAR_ANGLE, &CSupportRFBarSet::SetArcAngleRFBar, TRUE);
}
