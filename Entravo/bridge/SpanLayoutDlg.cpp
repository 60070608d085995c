#include "Entravo/bridge/SpanLayoutDlg.h"

#include "Entravo/framework/StepTemplate.h"

CSpanLayoutDlg::CSpanLayoutDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "지간 구성", 300, 30, {{(UINT)-1, "LTEXT", "지간 구성", 7, 7, 286, 12, 0}}, true);
}
