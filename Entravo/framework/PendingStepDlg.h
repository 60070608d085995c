#pragma once
// A step whose controls and data come with its own subsystem's work: it is
// registered with its dialog and command so that the project keeps its
// flags, says it is not valid (Next and Previous pass it, its command stays
// disabled), and shows only its caption when it is opened all the same.

#include "Entravo/framework/GeneralBaseDlg.h"

class CPendingStepDlg : public CGeneralBaseDlg
{
public:
	CPendingStepDlg(UINT nIDD, const char* pszCaption);
	BOOL IsValid() override { return FALSE; }
};
