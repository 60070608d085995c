#include "Entravo/framework/StepTemplate.h"

#include "Entravo/framework/GeneralBaseDlg.h"

namespace StepTemplateLayout
{
// Button row in dialog units.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kMargin = 7;
constexpr int kGap = 4;
}

void AfxRegisterStepTemplate(UINT nIDD, const char* caption, int cx, int cy, std::vector<CDlgItemTemplate> items,
                             bool bPrevButton, bool bRecommendButton)
{
	using namespace StepTemplateLayout;
	if (AfxFindDialogTemplate(nIDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = nIDD;
	t.caption = caption;
	t.style = WS_CHILD;
	t.cx = cx;
	t.cy = cy + kButtonHeight + 2 * kMargin;
	t.items = std::move(items);
	const int y = cy + kMargin;
	int x = cx - kMargin - kButtonWidth;
	t.items.push_back({IDC_BUTTON_APPLY, "PUSHBUTTON", "적용(&A)", x, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	x -= kButtonWidth + kGap;
	t.items.push_back({IDC_BUTTON_NEXT, "PUSHBUTTON", "다음(&N)", x, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	x -= kButtonWidth + kGap;
	if (bPrevButton)
		t.items.push_back({IDC_BUTTON_PREV, "PUSHBUTTON", "이전(&P)", x, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	if (bRecommendButton)
		t.items.push_back(
		    {IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "기본값(&R)", kMargin, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	AfxRegisterDialogTemplate(t);
}
