#include "Entravo/bridge/CrossSectionDlg.h"

#include "Entravo/framework/StepTemplate.h"

CCrossSectionDlg::CCrossSectionDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "횡단구성 및 거더높이", 300, 30, {{(UINT)-1, "LTEXT", "횡단구성 및 거더높이", 7, 7, 286, 12, 0}}, true);
}
