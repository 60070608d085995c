#pragma once
// Step 30055: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckBasicDataDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12124 };
	CDeckBasicDataDlg() : CPendingStepDlg(IDD, "VelmoDeck 기초설정") {}
};
