#pragma once
// Step 30019: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetEtcInputDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12080 };
	CDetEtcInputDlg() : CPendingStepDlg(IDD, "기타입력") {}
};
