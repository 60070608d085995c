#pragma once
// Step 30029: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcDesignCondition : public CPendingStepDlg
{
public:
	enum { IDD = 12147 };
	CCalcDesignCondition() : CPendingStepDlg(IDD, "설계조건") {}
};
