#pragma once
// Step 30013: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CMomentZoneDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12013 };
	CMomentZoneDlg() : CPendingStepDlg(IDD, "모멘트구간 설정") {}
};
