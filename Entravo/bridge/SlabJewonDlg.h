#pragma once
// Step 30017: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CSlabJewonDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12009 };
	CSlabJewonDlg() : CPendingStepDlg(IDD, "슬래브 제원") {}
};
