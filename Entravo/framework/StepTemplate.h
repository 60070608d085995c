#pragma once
// The dialog template of an input step: the step's own controls plus the
// row of buttons every step has along its bottom edge (defaults at the
// left; Previous, Next and Apply at the right).  A step's window lives in
// the input pane: WS_CHILD, no caption.

#include <mfcwnd/DialogTemplate.h>

#include <vector>

// Registers the template once (a later call for the same id does nothing).
// cx and cy are the size of the step's own area in dialog units; the
// button row is added below it.
void AfxRegisterStepTemplate(UINT nIDD, const char* caption, int cx, int cy, std::vector<CDlgItemTemplate> items,
                             bool bPrevButton = true, bool bRecommendButton = true);
