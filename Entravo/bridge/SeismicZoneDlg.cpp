#include "Entravo/bridge/SeismicZoneDlg.h"

#include "Entravo/bridge/PopupControls.h"

#include <mfcwnd/DataExchange.h>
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

CDlgTemplate MakeTemplate()
{
	CDlgTemplate t;
	t.nIDD = CSeismicZoneDlg::IDD;
	t.caption = "지진구역 구분";
	t.cx = 281;
	t.cy = 161;
	const UINT s = (UINT)-1;
	auto& v = t.items;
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
	for (int yLine : {kTop, kRow1, kRow2, kBottom})
		v.push_back({s, kRuleLineKind, "", kLeft, yLine, kRight - kLeft, 1, 0});
	v.push_back({s, kRuleLineKind, "", kCol1, kRowDo, kCol2 - kCol1, 1, 0});
	for (int xLine : {kLeft, kCol1, kCol2, kRight})
		v.push_back({s, kRuleLineKind, "", xLine, kTop, 1, kBottom - kTop, 0});
	v.push_back({s, kRuleLineKind, "", kCol1Text, kRow1, 1, kBottom - kRow1, 0});
	v.push_back({IDOK, "DEFPUSHBUTTON", "확 인", 167, 140, 50, 14, WS_TABSTOP});
	v.push_back({IDCANCEL, "PUSHBUTTON", "취 소", 224, 140, 50, 14, WS_TABSTOP});
	return t;
}
}

const char* const CSeismicZoneDlg::kZoneI = "I 구역";
const char* const CSeismicZoneDlg::kZoneII = "II구역";

CSeismicZoneDlg::CSeismicZoneDlg(CWnd* pParent) : CUserDialog(IDD, pParent)
{
	RegisterRuleLineClass();
	if (AfxFindDialogTemplate(IDD) == nullptr)
		AfxRegisterDialogTemplate(SeismicZoneParts::MakeTemplate());
}

void CSeismicZoneDlg::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, SeismicZoneParts::IDC_RADIO_ZONE1, m_nRadio);
}

BOOL CSeismicZoneDlg::OnInitDialog()
{
	m_nRadio = m_strText == kZoneI ? 0 : 1;
	CUserDialog::OnInitDialog();
	return TRUE;
}

void CSeismicZoneDlg::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	m_strText = m_nRadio == 0 ? kZoneI : kZoneII;
	EndDialog(IDOK);
}
