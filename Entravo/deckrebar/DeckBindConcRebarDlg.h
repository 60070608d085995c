#pragma once
// Step 30063: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDeckBindConcRebarDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12116 };
	CDeckBindConcRebarDlg() : CPendingStepDlg(IDD, "구속콘크리트 배근") {}
};
