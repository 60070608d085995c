#pragma once
// Step 30041: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcSecForceDivSetup : public CPendingStepDlg
{
public:
	enum { IDD = 12131 };
	CCalcSecForceDivSetup() : CPendingStepDlg(IDD, "횡방향 하중분배 고려사항") {}
};
