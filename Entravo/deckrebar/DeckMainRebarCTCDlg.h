#pragma once
// Step 30060: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckMainRebarCTCDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12119 };
	CDeckMainRebarCTCDlg() : CPendingStepDlg(IDD, "주철근 간격") {}
};
