#pragma once
// Step 30050: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcSecOutline : public CPendingStepDlg
{
public:
	enum { IDD = 12134 };
	CCalcSecOutline() : CPendingStepDlg(IDD, "단면 요약도") {}
};
