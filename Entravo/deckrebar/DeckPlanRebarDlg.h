#pragma once
// Step 30066: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckPlanRebarDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12114 };
	CDeckPlanRebarDlg() : CPendingStepDlg(IDD, "VelmoDeck 전체배근") {}
};
