#pragma once
// Step 30038: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverRebarDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12151 };
	CCalcCantileverRebarDlg() : CPendingStepDlg(IDD, "바닥판철근량검토") {}
};
