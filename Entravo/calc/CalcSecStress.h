#pragma once
// Step 30049: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcSecStress : public CPendingStepDlg
{
public:
	enum { IDD = 12133 };
	CCalcSecStress() : CPendingStepDlg(IDD, "단면응력검토") {}
};
