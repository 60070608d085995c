#pragma once
// Step 30059: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckDistriRebarDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12120 };
	CDeckDistriRebarDlg() : CPendingStepDlg(IDD, "VelmoDeck 배력철근 조립") {}
};
