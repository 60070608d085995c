#pragma once
// Step 30062: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckSabogangCTCDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12117 };
	CDeckSabogangCTCDlg() : CPendingStepDlg(IDD, "사보강철근 간격") {}
};
