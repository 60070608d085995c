#pragma once
// Step 30068: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckRebarJewonDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12112 };
	CDeckRebarJewonDlg() : CPendingStepDlg(IDD, "VelmoDeck 철근제원") {}
};
