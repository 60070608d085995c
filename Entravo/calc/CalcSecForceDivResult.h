#pragma once
// Step 30043: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcSecForceDivResult : public CPendingStepDlg
{
public:
	enum { IDD = 12136 };
	CCalcSecForceDivResult() : CPendingStepDlg(IDD, "하중분배의 결과") {}
};
