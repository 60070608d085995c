#include "Entravo/bridge/LineBridgeSetDlg.h"

#include "Entravo/framework/StepTemplate.h"

CLineBridgeSetDlg::CLineBridgeSetDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "선형파일 및 교량설정", 300, 30, {{(UINT)-1, "LTEXT", "선형파일 및 교량설정", 7, 7, 286, 12, 0}}, false);
}
