#pragma once
// Step 30037: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CCalcCantileverStressDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12144 };
	CCalcCantileverStressDlg() : CPendingStepDlg(IDD, "바닥판 슬래브 응력검토") {}
};
