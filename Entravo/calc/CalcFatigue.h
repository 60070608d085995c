#pragma once
// Step 30053: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcFatigue : public CPendingStepDlg
{
public:
	enum { IDD = 12145 };
	CCalcFatigue() : CPendingStepDlg(IDD, " 피로 응력 검토") {}
};
