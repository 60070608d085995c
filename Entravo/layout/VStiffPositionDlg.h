#pragma once
// Step 30011: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CVStiffPositionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12015 };
	CVStiffPositionDlg() : CPendingStepDlg(IDD, "수직보강재 위치") {}
};
