#pragma once
// Step 30006: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CJijumStiffPositionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12019 };
	CJijumStiffPositionDlg() : CPendingStepDlg(IDD, "지점보강재 위치") {}
};
