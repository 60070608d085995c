#pragma once
// Step 30024: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetVStiffJewonDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12064 };
	CDetVStiffJewonDlg() : CPendingStepDlg(IDD, "수직보강재 상세") {}
	// The selected entry of the step's position list; the camber step puts
	// it back to the first when it moves back here.
	long m_nCurPos = 0;
};
