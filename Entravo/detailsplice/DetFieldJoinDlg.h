#pragma once
// Step 30020: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetFieldJoinDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12069 };
	CDetFieldJoinDlg() : CPendingStepDlg(IDD, " 현장이음 상세") {}
};
