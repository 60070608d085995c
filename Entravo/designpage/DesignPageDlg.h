#pragma once
// Step 30001: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDesignPageDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12041 };
	CDesignPageDlg() : CPendingStepDlg(IDD, "기초설정") {}
};
