#pragma once
// Step 30021: registered with its dialog and command; its controls and data
// come with the step's own work.  Until then Next and Previous pass it.

#include "Entravo/framework/PendingStepDlg.h"

class CPlateCrossBeam;

class CDetCrossBeamTypeDlg : public CPendingStepDlg
{
public:
	enum { IDD = 12068 };
	CDetCrossBeamTypeDlg() : CPendingStepDlg(IDD, "가로보 상세") {}

	// The web height of cross beams = the girder height at the beam times
	// the ratio of its place (end support, intermediate support, elsewhere),
	// rounded to 10 mm: every cross beam of every girder (bAll, then the
	// step is read again and redrawn), or only pCrossBeam.
	virtual void SetCrossBeamHeightByRatio(BOOL bAll, double dRatioEnd, double dRatioGen, double dRatioMid,
	                               CPlateCrossBeam* pCrossBeam = nullptr);
};
