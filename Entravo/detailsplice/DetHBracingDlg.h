#pragma once
// Step 30023: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetHBracingDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12065 };
	CDetHBracingDlg() : CPendingStepDlg(IDD, "수평브레이싱 상세") {}
};
