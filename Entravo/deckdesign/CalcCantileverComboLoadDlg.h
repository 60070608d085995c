#pragma once
// Step 30033: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverComboLoadDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12154 };
	CCalcCantileverComboLoadDlg() : CPendingStepDlg(IDD, "바닥판 하중조합") {}
};
