#pragma once
// Step 30004 "지간 구성".

#include "Entravo/framework/GeneralBaseDlg.h"

class CSpanLayoutDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12023 };
	explicit CSpanLayoutDlg(CWnd* pParent = nullptr);
};
