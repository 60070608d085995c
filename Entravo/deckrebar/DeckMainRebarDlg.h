#pragma once
// Step 30057: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckMainRebarDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12122 };
	CDeckMainRebarDlg() : CPendingStepDlg(IDD, "VelmoDeck 주철근 조립") {}
};
