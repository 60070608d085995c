#pragma once
// Step 30067: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckEtcRebarDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12113 };
	CDeckEtcRebarDlg() : CPendingStepDlg(IDD, "VelmoDeck 기타철근") {}
};
