#pragma once
// Step 30064: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckCrossStringerDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12115 };
	CDeckCrossStringerDlg() : CPendingStepDlg(IDD, "가로보보강철근") {}
};
