#pragma once
// Step 30022: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetVBracingTypeDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12067 };
	CDetVBracingTypeDlg() : CPendingStepDlg(IDD, "수직브레이싱 상세") {}
	// The bracing shown; the horizontal bracing step sets it back to the
	// first when it moves back to this step.
	long m_nCurrentItem = 0;
};
