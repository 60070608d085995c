#pragma once
// Page 12090 "ㄷ형강": the channels (tapered flanges) of the catalogue.

#include "Entravo/design/DesignRolledSectionPage.h"

class CDesignCSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12090 };
	enum : UINT { IDC_GRID_CATALOGUE = 13779, IDC_GRID_PROPERTY = 13778, IDC_VIEW = 14016 };
	explicit CDesignCSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};
