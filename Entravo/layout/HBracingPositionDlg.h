#pragma once
// Step 30012: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CHBracingPositionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12014 };
	CHBracingPositionDlg() : CPendingStepDlg(IDD, "수평브레이싱 배치") {}
};
