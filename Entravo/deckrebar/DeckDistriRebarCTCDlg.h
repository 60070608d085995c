#pragma once
// Step 30058: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckDistriRebarCTCDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12121 };
	CDeckDistriRebarCTCDlg() : CPendingStepDlg(IDD, "VelmoDeck 배력철근 간격") {}
};
