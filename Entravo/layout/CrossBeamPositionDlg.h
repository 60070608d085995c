#pragma once
// Step 30010: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCrossBeamPositionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12016 };
	CCrossBeamPositionDlg() : CPendingStepDlg(IDD, "가로보 및 수직브레이싱 위치") {}
};
