#pragma once
// Step 30061: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckMainSkewRebarCTCDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12118 };
	CDeckMainSkewRebarCTCDlg() : CPendingStepDlg(IDD, "사각부주철근 간격") {}
};
