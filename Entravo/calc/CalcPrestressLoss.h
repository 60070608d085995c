#pragma once
// Step 30036: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcPrestressLoss : public CPendingStepDlg
{
public:
	enum { IDD = 12141 };
	CCalcPrestressLoss() : CPendingStepDlg(IDD, "프리스트레스의 손실") {}
};
