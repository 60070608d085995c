#include "Entravo/bridge/SeismicGradeDlg.h"

#include "Entravo/bridge/PopupControls.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/DialogTemplate.h>

namespace SeismicGradeParts
{
enum : UINT
{
	IDC_RADIO_GRADE1 = 13560,
	IDC_RADIO_GRADE2 = 13550
};
// Columns and rows of the reference table (dialog units).
constexpr int kLeft = 2, kCol1 = 64, kCol2 = 268, kCol3 = 314, kRight = 359;
constexpr int kTop = 7, kRow1 = 27, kRow2 = 105, kBottom = 125;
constexpr int kLineStep = 12;
const char* const kAreaGrade1[] = {"-고속도로, 자동차전용도로, 특별시도, 광역시도 또는",
                                   "  일반국도상의 교량",
                                   "-지방도, 시도 및 군도 중 지역의 방재계획상 필요한",
                                   "  도로에 건설된 교량, 해당도로의 일일계획교통량을 기준",
                                   "  으로 판단했을 때 중요한 교량",
                                   "-내진 I등급교가 건설되는 도로위를 넘어가는 고가교량"};

// The controls of the popup's template.
std::vector<CDlgItemTemplate> MakeItems()
{
	const UINT s = (UINT)-1;
	std::vector<CDlgItemTemplate> v;
	v.push_back({IDC_RADIO_GRADE1, "AUTORADIOBUTTON", "내진 I 등급교", kLeft + 2, 60, kCol1 - kLeft - 3, 10,
	             WS_GROUP | WS_TABSTOP});
	v.push_back({IDC_RADIO_GRADE2, "AUTORADIOBUTTON", "내진 II등급교", kLeft + 2, 111, kCol1 - kLeft - 3, 10, 0});
	v.push_back({s, "CTEXT", "내진등급", kLeft + 1, 13, kCol1 - kLeft - 2, 9, 0});
	v.push_back({s, "CTEXT", "행정구역", kCol1 + 1, 13, kCol2 - kCol1 - 2, 9, 0});
	v.push_back({s, "CTEXT", "설계지진의", kCol2 + 1, 9, kCol3 - kCol2 - 2, 9, 0});
	v.push_back({s, "CTEXT", "평균재현주기", kCol2 + 1, 18, kCol3 - kCol2 - 2, 9, 0});
	v.push_back({s, "CTEXT", "위험도계수", kCol3 + 1, 13, kRight - kCol3 - 2, 9, 0});
	int y = kRow1 + 4;
	for (const char* line : kAreaGrade1)
	{
		v.push_back({s, "LTEXT", line, kCol1 + 2, y, kCol2 - kCol1 - 3, 9, 0});
		y += kLineStep;
	}
	v.push_back({s, "LTEXT", "내진 I등급에 속하지 않는 교량", kCol1 + 2, 111, kCol2 - kCol1 - 3, 9, 0});
	v.push_back({s, "CTEXT", "1000년", kCol2 + 1, 61, kCol3 - kCol2 - 2, 9, 0});
	v.push_back({s, "CTEXT", "500년", kCol2 + 1, 111, kCol3 - kCol2 - 2, 9, 0});
	v.push_back({s, "CTEXT", "1.4", kCol3 + 1, 61, kRight - kCol3 - 2, 9, 0});
	v.push_back({s, "CTEXT", "1.0", kCol3 + 1, 111, kRight - kCol3 - 2, 9, 0});
	CTwoChoicePopup::AddRowLines(v, kLeft, kRight, {kTop, kRow1, kRow2, kBottom});
	CTwoChoicePopup::AddColumnLines(v, kTop, kBottom, {kLeft, kCol1, kCol2, kCol3, kRight});
	CTwoChoicePopup::AddOkCancel(v, 249, 172);
	return v;
}
}

const char* const CSeismicGradeDlg::kGradeI = "내진I 등급";
const char* const CSeismicGradeDlg::kGradeII = "내진II등급";

CSeismicGradeDlg::CSeismicGradeDlg(CWnd* pParent)
    : CTwoChoicePopup(IDD, pParent, SeismicGradeParts::IDC_RADIO_GRADE1, kGradeI, kGradeII, -1)
{
	RegisterRuleLineClass();
	AfxRegisterTemplateOnce(IDD, "내진 등급", 363, 193, SeismicGradeParts::MakeItems());
}
