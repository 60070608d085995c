#pragma once
// Step 30016: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CSectionChangeDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12010 };
	CSectionChangeDlg() : CPendingStepDlg(IDD, "단면제원 변화구간") {}
};
