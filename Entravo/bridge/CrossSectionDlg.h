#pragma once
// Step 30003 "횡단구성 및 거더높이".

#include "Entravo/framework/GeneralBaseDlg.h"

class CCrossSectionDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12024 };
	explicit CCrossSectionDlg(CWnd* pParent = nullptr);
};
