#pragma once
// Step 30035: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverLoadDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12155 };
	CCalcCantileverLoadDlg() : CPendingStepDlg(IDD, "바닥판 작용하중 계산") {}
};
