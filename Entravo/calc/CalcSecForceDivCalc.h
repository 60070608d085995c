#pragma once
// Step 30042: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcSecForceDivCalc : public CPendingStepDlg
{
public:
	enum { IDD = 12137 };
	CCalcSecForceDivCalc() : CPendingStepDlg(IDD, "횡방향 하중분배") {}
};
