#pragma once
// Step 30014: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CSectionTypeDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12012 };
	CSectionTypeDlg() : CPendingStepDlg(IDD, "단면타입 설정") {}
};
