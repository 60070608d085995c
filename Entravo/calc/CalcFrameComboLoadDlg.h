#pragma once
// Step 30046: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcFrameComboLoadDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12143 };
	CCalcFrameComboLoadDlg() : CPendingStepDlg(IDD, "모델링 하중조합") {}
};
