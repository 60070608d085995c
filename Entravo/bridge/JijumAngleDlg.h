#pragma once
// Step 30005 "지점 각도".

#include "Entravo/framework/GeneralBaseDlg.h"

class CJijumAngleDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12022 };
	explicit CJijumAngleDlg(CWnd* pParent = nullptr);
};
