#pragma once
// Step 30009: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CByunDanJewonDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12017 };
	CByunDanJewonDlg() : CPendingStepDlg(IDD, "변단면 제원") {}
};
