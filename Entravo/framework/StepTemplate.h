#pragma once
// The dialog template of an input step: the step's own controls plus the
// row of buttons every step has along its bottom edge (defaults at the
// left; Previous, Next and Apply at the right).  A step's window lives in
// the input pane: WS_CHILD, no caption.

#include <mfcwnd/DialogTemplate.h>

#include <vector>

// The look of a popup's template: a caption with a close box.
constexpr DWORD kPopupTemplateStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// A detail step's controls followed by its row of buttons at height y
// (dialog units), each 36 wide and h high: defaults at the left edge,
// Previous, Next and Apply at the right of a template 474 wide.
std::vector<CDlgItemTemplate> WithDetailStepButtons(std::vector<CDlgItemTemplate> items, int y, int h);

// Registers the template of a dialog once: a later call for the same id
// does nothing, unless the template registered holds no more than
// nReplaceUpTo items (a placeholder), which this one then replaces.
void AfxRegisterTemplateOnce(UINT nIDD, const char* caption, int cx, int cy, std::vector<CDlgItemTemplate> items,
                             DWORD style = kPopupTemplateStyle, size_t nReplaceUpTo = 0);
// The same for a template written whole as one table.
void AfxRegisterTemplateOnce(const CDlgTemplate& tmpl, size_t nReplaceUpTo = 0);

// Registers the template once (a later call for the same id does nothing).
// cx and cy are the size of the step's own area in dialog units; the
// button row is added below it.
void AfxRegisterStepTemplate(UINT nIDD, const char* caption, int cx, int cy, std::vector<CDlgItemTemplate> items,
                             bool bPrevButton = true, bool bRecommendButton = true);
