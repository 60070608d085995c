#pragma once
// Step 30007: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CJackupPositionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12020 };
	CJackupPositionDlg() : CPendingStepDlg(IDD, "잭업보강재 위치") {}
};
