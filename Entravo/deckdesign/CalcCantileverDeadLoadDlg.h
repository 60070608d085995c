#pragma once
// Step 30031: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverDeadLoadDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12157 };
	CCalcCantileverDeadLoadDlg() : CPendingStepDlg(IDD, "바닥판 고정하중 계산") {}
};
