#pragma once
// Step 30052: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcDisplacement : public CPendingStepDlg
{
public:
	enum { IDD = 12146 };
	CCalcDisplacement() : CPendingStepDlg(IDD, " 처짐량검토") {}
};
