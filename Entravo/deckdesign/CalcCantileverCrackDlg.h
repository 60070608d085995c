#pragma once
// Step 30040: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverCrackDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12156 };
	CCalcCantileverCrackDlg() : CPendingStepDlg(IDD, "처짐 및 균열검토") {}
};
