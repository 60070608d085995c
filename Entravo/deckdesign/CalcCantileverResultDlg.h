#pragma once
// Step 30034: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverResultDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12152 };
	CCalcCantileverResultDlg() : CPendingStepDlg(IDD, "바닥판 해석결과") {}
};
