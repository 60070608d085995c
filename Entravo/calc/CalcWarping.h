#pragma once
// Step 30051: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcWarping : public CPendingStepDlg
{
public:
	enum { IDD = 12127 };
	CCalcWarping() : CPendingStepDlg(IDD, " Warping 검토 ") {}
};
