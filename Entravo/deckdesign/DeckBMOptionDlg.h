#pragma once
// Step 30069: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckBMOptionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12110 };
	CDeckBMOptionDlg() : CPendingStepDlg(IDD, "수량 출력 옵션") {}
};
