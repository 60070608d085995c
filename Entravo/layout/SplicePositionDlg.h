#pragma once
// Step 30015: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CSplicePositionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12011 };
	CSplicePositionDlg() : CPendingStepDlg(IDD, "현장이음 위치") {}
};
