#pragma once
// The six pages of the tree group "형강제원", one per group of the
// rolled-section catalogue.  They differ only in their ids and in the
// columns and property rows of their group (see the .cpp).

#include "Entravo/design/DesignRolledSectionPage.h"

// Page 12086 "등변  ㄱ형강": the equal-leg angles of the catalogue.
class CDesignLSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12086 };
	enum : UINT { IDC_GRID_CATALOGUE = 13761, IDC_GRID_PROPERTY = 13760, IDC_VIEW = 13677 };
	explicit CDesignLSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};

// Page 12085 "부등변ㄱ형강": the unequal-leg angles of the catalogue.
class CDesignUnequalLSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12085 };
	enum : UINT { IDC_GRID_CATALOGUE = 13759, IDC_GRID_PROPERTY = 13758, IDC_VIEW = 13676 };
	explicit CDesignUnequalLSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};

// Page 12090 "ㄷ형강": the channels (tapered flanges) of the catalogue.
class CDesignCSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12090 };
	enum : UINT { IDC_GRID_CATALOGUE = 13779, IDC_GRID_PROPERTY = 13778, IDC_VIEW = 14016 };
	explicit CDesignCSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};

// Page 12089 "CT형강": the CT sections of the catalogue.
class CDesignCTSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12089 };
	enum : UINT { IDC_GRID_CATALOGUE = 13776, IDC_GRID_PROPERTY = 13775, IDC_VIEW = 14015 };
	explicit CDesignCTSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};

// Page 12087 "I 형강": the I sections (tapered flanges) of the catalogue.
class CDesignISteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12087 };
	enum : UINT { IDC_GRID_CATALOGUE = 13765, IDC_GRID_PROPERTY = 13764, IDC_VIEW = 13719 };
	explicit CDesignISteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};

// Page 12088 "H 형강": the H sections of the catalogue.
class CDesignHSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = 12088 };
	enum : UINT { IDC_GRID_CATALOGUE = 13768, IDC_GRID_PROPERTY = 13767, IDC_VIEW = 13733 };
	explicit CDesignHSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr);
};
