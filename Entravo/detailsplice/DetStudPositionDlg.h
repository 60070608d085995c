#pragma once
// Step 30027: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CDetStudPositionDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12060 };
	CDetStudPositionDlg() : CPendingStepDlg(IDD, "전단연결재 종방향 위치 상세") {}
};
