#include "Entravo/bridge/JijumAngleDlg.h"

#include "Entravo/framework/StepTemplate.h"

CJijumAngleDlg::CJijumAngleDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "지점 각도", 300, 30, {{(UINT)-1, "LTEXT", "지점 각도", 7, 7, 286, 12, 0}}, true);
}
