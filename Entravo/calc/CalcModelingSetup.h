#pragma once
// Step 30045: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcModelingSetup : public CPendingStepDlg
{
public:
	enum { IDD = 12138 };
	CCalcModelingSetup() : CPendingStepDlg(IDD, "모델링고려사항") {}
};
