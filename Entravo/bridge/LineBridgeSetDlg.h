#pragma once
// Step 30000 "선형파일 및 교량설정".

#include "Entravo/framework/GeneralBaseDlg.h"

class CLineBridgeSetDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12026 };
	explicit CLineBridgeSetDlg(CWnd* pParent = nullptr);
};
