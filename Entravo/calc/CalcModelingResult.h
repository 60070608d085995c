#pragma once
// Step 30047: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcModelingResult : public CPendingStepDlg
{
public:
	enum { IDD = 12139 };
	CCalcModelingResult() : CPendingStepDlg(IDD, "3D Frame  해석결과") {}
};
