#include "Entravo/bridge/SeismicZoneDlg.h"

#include "Entravo/bridge/PopupControls.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/DialogTemplate.h>

namespace SeismicZoneParts
{
enum : UINT
{
	IDC_RADIO_ZONE1 = 13560,
	IDC_RADIO_ZONE2 = 13550
};
// Columns and rows of the reference table (dialog units); the area column
// has the "시"/"도" labels before its texts.
constexpr int kLeft = 2, kCol1 = 44, kCol1Text = 58, kCol2 = 238, kRight = 279;
constexpr int kTop = 7, kRow1 = 22, kRowDo = 47, kRow2 = 72, kBottom = 90;

// The controls of the popup's template.
std::vector<CDlgItemTemplate> MakeItems()
{
	const UINT s = (UINT)-1;
	std::vector<CDlgItemTemplate> v;
	v.push_back({IDC_RADIO_ZONE1, "AUTORADIOBUTTON", "Ⅰ", kLeft + 10, 43, kCol1 - kLeft - 12, 10,
	             WS_GROUP | WS_TABSTOP});
	v.push_back({IDC_RADIO_ZONE2, "AUTORADIOBUTTON", "Ⅱ", kLeft + 10, 76, kCol1 - kLeft - 12, 10, 0});
	v.push_back({s, "CTEXT", "지진구역", kLeft + 1, 11, kCol1 - kLeft - 2, 9, 0});
	v.push_back({s, "CTEXT", "행정구역", kCol1 + 1, 11, kCol2 - kCol1 - 2, 9, 0});
	v.push_back({s, "CTEXT", "구역계수", kCol2 + 1, 11, kRight - kCol2 - 2, 9, 0});
	v.push_back({s, "CTEXT", "시", kCol1 + 1, 30, kCol1Text - kCol1 - 2, 9, 0});
	v.push_back({s, "LTEXT", "서울특별시, 인천광역시, 대전광역시, 부산광역시,", kCol1Text + 3, 26,
	             kCol2 - kCol1Text - 5, 9, 0});
	v.push_back({s, "LTEXT", "대구광역시, 울산광역시, 광주광역시", kCol1Text + 3, 36, kCol2 - kCol1Text - 5, 9, 0});
	v.push_back({s, "CTEXT", "도", kCol1 + 1, 55, kCol1Text - kCol1 - 2, 9, 0});
	v.push_back({s, "LTEXT", "경기도, 강원도 남부, 충청북도, 충청남도, 경상북도,", kCol1Text + 3, 50,
	             kCol2 - kCol1Text - 5, 9, 0});
	v.push_back({s, "LTEXT", "경상남도, 전라북도, 전라남도 북동부", kCol1Text + 3, 60, kCol2 - kCol1Text - 5, 9, 0});
	v.push_back({s, "CTEXT", "도", kCol1 + 1, 77, kCol1Text - kCol1 - 2, 9, 0});
	v.push_back({s, "LTEXT", "강원도 북부, 전라남도 남서부, 제주도", kCol1Text + 3, 77, kCol2 - kCol1Text - 5, 9, 0});
	v.push_back({s, "CTEXT", "0.11", kCol2 + 1, 43, kRight - kCol2 - 2, 9, 0});
	v.push_back({s, "CTEXT", "0.07", kCol2 + 1, 77, kRight - kCol2 - 2, 9, 0});
	CTwoChoicePopup::AddRowLines(v, kLeft, kRight, {kTop, kRow1, kRow2, kBottom});
	CTwoChoicePopup::AddRowLines(v, kCol1, kCol2, {kRowDo});
	CTwoChoicePopup::AddColumnLines(v, kTop, kBottom, {kLeft, kCol1, kCol2, kRight});
	CTwoChoicePopup::AddColumnLines(v, kRow1, kBottom, {kCol1Text});
	CTwoChoicePopup::AddOkCancel(v, 167, 140);
	return v;
}
}

const char* const CSeismicZoneDlg::kZoneI = "I 구역";
const char* const CSeismicZoneDlg::kZoneII = "II구역";

// A cell holding neither text opens on zone II.
CSeismicZoneDlg::CSeismicZoneDlg(CWnd* pParent)
    : CTwoChoicePopup(IDD, pParent, SeismicZoneParts::IDC_RADIO_ZONE1, kZoneI, kZoneII, 1)
{
	RegisterRuleLineClass();
	AfxRegisterTemplateOnce(IDD, "지진구역 구분", 281, 161, SeismicZoneParts::MakeItems());
}
