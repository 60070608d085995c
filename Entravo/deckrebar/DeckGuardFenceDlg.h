#pragma once
// Step 30065: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckGuardFenceDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12111 };
	CDeckGuardFenceDlg() : CPendingStepDlg(IDD, "방호벽 배근") {}
};
