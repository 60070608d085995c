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

std::vector<CDlgItemTemplate> WithDetailStepButtons(std::vector<CDlgItemTemplate> items, int y, int h)
{
	items.push_back({IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "기본값(&R)", 0, y, 36, h, WS_TABSTOP});
	items.push_back({IDC_BUTTON_PREV, "PUSHBUTTON", "이전(&P)", 359, y, 36, h, WS_TABSTOP});
	items.push_back({IDC_BUTTON_NEXT, "PUSHBUTTON", "다음(&N)", 396, y, 36, h, WS_TABSTOP});
	items.push_back({IDC_BUTTON_APPLY, "PUSHBUTTON", "적용(&A)", 435, y, 36, h, WS_TABSTOP});
	return items;
}

void AfxRegisterTemplateOnce(const CDlgTemplate& tmpl, size_t nReplaceUpTo)
{
	if (const CDlgTemplate* pOld = AfxFindDialogTemplate(tmpl.nIDD); pOld != nullptr && pOld->items.size() > nReplaceUpTo)
		return;
	AfxRegisterDialogTemplate(tmpl);
}

void AfxRegisterTemplateOnce(UINT nIDD, const char* caption, int cx, int cy, std::vector<CDlgItemTemplate> items,
                             DWORD style, size_t nReplaceUpTo)
{
	AfxRegisterTemplateOnce({.nIDD = nIDD, .caption = caption, .cx = cx, .cy = cy, .style = style, .items = std::move(items)},
	                        nReplaceUpTo);
}

void AfxRegisterStepTemplate(UINT nIDD, const char* caption, int cx, int cy, std::vector<CDlgItemTemplate> items,
                             bool bPrevButton, bool bRecommendButton)
{
	using namespace StepTemplateLayout;
	if (AfxFindDialogTemplate(nIDD) != nullptr)
		return;
	const int y = cy + kMargin;
	int x = cx - kMargin - kButtonWidth;
	items.push_back({IDC_BUTTON_APPLY, "PUSHBUTTON", "적용(&A)", x, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	x -= kButtonWidth + kGap;
	items.push_back({IDC_BUTTON_NEXT, "PUSHBUTTON", "다음(&N)", x, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	x -= kButtonWidth + kGap;
	if (bPrevButton)
		items.push_back({IDC_BUTTON_PREV, "PUSHBUTTON", "이전(&P)", x, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	if (bRecommendButton)
		items.push_back(
		    {IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "기본값(&R)", kMargin, y, kButtonWidth, kButtonHeight, WS_TABSTOP});
	AfxRegisterTemplateOnce(nIDD, caption, cx, cy + kButtonHeight + 2 * kMargin, std::move(items), WS_CHILD);
}
