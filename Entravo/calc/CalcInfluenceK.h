#pragma once
// Step 30048: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcInfluenceK : public CPendingStepDlg
{
public:
	enum { IDD = 12142 };
	CCalcInfluenceK() : CPendingStepDlg(IDD, "영향계수계산") {}
};
