#pragma once
// Page 12088 "H 형강": the H sections of the catalogue.

#include "Entravo/design/DesignRolledSectionPage.h"

class CDesignHSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12088 };
	enum : UINT { IDC_GRID_CATALOGUE = 13768, IDC_GRID_PROPERTY = 13767, IDC_VIEW = 13733 };
	explicit CDesignHSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};
