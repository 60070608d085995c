#pragma once
// Step 30039: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcSecUltimate : public CPendingStepDlg
{
public:
	enum { IDD = 12128 };
	CCalcSecUltimate() : CPendingStepDlg(IDD, "극한하중에 대한 단면검토") {}
};
