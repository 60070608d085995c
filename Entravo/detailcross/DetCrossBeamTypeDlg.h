#pragma once
// Step 30021: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetCrossBeamTypeDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12068 };
	CDetCrossBeamTypeDlg() : CPendingStepDlg(IDD, "가로보 상세") {}
};
