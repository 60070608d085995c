#pragma once
// Page 12089 "CT형강": the CT sections of the catalogue.

#include "Entravo/design/DesignRolledSectionPage.h"

class CDesignCTSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12089 };
	enum : UINT { IDC_GRID_CATALOGUE = 13776, IDC_GRID_PROPERTY = 13775, IDC_VIEW = 14015 };
	explicit CDesignCTSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};
