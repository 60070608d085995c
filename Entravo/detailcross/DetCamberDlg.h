#pragma once
// Step 30025: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetCamberDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12063 };
	CDetCamberDlg() : CPendingStepDlg(IDD, "솟음량 상세") {}
};
