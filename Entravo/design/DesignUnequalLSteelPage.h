#pragma once
// Page 12085 "부등변ㄱ형강": the unequal-leg angles of the catalogue.

#include "Entravo/design/DesignRolledSectionPage.h"

class CDesignUnequalLSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12085 };
	enum : UINT { IDC_GRID_CATALOGUE = 13759, IDC_GRID_PROPERTY = 13758, IDC_VIEW = 13676 };
	explicit CDesignUnequalLSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};
