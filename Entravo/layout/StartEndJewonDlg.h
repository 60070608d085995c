#pragma once
// Step 30008: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CStartEndJewonDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12018 };
	CStartEndJewonDlg() : CPendingStepDlg(IDD, "시종점부 제원") {}
};
