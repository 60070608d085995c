#pragma once
// Step 30032: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverModelingDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12153 };
	CCalcCantileverModelingDlg() : CPendingStepDlg(IDD, "바닥판 모델링") {}
};
