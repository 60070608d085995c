#pragma once
// Step 30054: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcWeldCheck : public CPendingStepDlg
{
public:
	enum { IDD = 12126 };
	CCalcWeldCheck() : CPendingStepDlg(IDD, " 용접 검토") {}
};
