#pragma once
// Step 30026: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetHStiffJewonDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12062 };
	CDetHStiffJewonDlg() : CPendingStepDlg(IDD, "수평보강재 제원 상세") {}
};
