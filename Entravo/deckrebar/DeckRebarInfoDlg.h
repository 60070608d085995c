#pragma once
// Step 30056: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckRebarInfoDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12123 };
	CDeckRebarInfoDlg() : CPendingStepDlg(IDD, "VelmoDeck 배근정보") {}
};
