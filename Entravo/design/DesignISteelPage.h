#pragma once
// Page 12087 "I 형강": the I sections (tapered flanges) of the catalogue.

#include "Entravo/design/DesignRolledSectionPage.h"

class CDesignISteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12087 };
	enum : UINT { IDC_GRID_CATALOGUE = 13765, IDC_GRID_PROPERTY = 13764, IDC_VIEW = 13719 };
	explicit CDesignISteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};
