#pragma once
// Step 30030: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverSetup : public CPendingStepDlg
{
public:
	enum { IDD = 12148 };
	CCalcCantileverSetup() : CPendingStepDlg(IDD, "바닥판 설계 고려사항") {}
};
