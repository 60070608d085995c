#include "Entravo/framework/PendingStepDlg.h"

#include "Entravo/framework/StepTemplate.h"

CPendingStepDlg::CPendingStepDlg(UINT nIDD, const char* pszCaption) : CGeneralBaseDlg(nIDD)
{
	// The caption text lives as long as the program (a literal).
	AfxRegisterStepTemplate(nIDD, pszCaption, 300, 30, {{(UINT)-1, "LTEXT", pszCaption, 7, 7, 286, 12, 0}});
}
