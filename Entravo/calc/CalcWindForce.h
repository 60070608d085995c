#pragma once
// Step 30044: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcWindForce : public CPendingStepDlg
{
public:
	enum { IDD = 12125 };
	CCalcWindForce() : CPendingStepDlg(IDD, "풍하중 계산") {}
};
