#pragma once
// Page 12086 "등변  ㄱ형강": the equal-leg angles of the catalogue.

#include "Entravo/design/DesignRolledSectionPage.h"

class CDesignLSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12086 };
	enum : UINT { IDC_GRID_CATALOGUE = 13761, IDC_GRID_PROPERTY = 13760, IDC_VIEW = 13677 };
	explicit CDesignLSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};
