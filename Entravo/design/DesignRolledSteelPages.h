#pragma once
// The six pages of the tree group "형강제원", one per group of the
// rolled-section catalogue.  They differ only in their ids and in the
// columns and property rows of their group (see the .cpp), so one template
// makes them all.

#include "Entravo/design/DesignRolledSectionPage.h"

// The shape of the page of catalogue group nType (0 equal-leg angles, 1
// unequal-leg angles, 2 channels, 3 CT, 4 I, 5 H) with the page's ids.
RolledPageShape RolledSteelPageShape(long nType, UINT nIDD, UINT nGridID, UINT nPropID, UINT nViewID);

template <UINT nIDD, UINT nGridID, UINT nPropID, UINT nViewID, long nType>
class TDesignRolledSteelPage : public CDesignRolledSectionPage
{
public:
	enum { IDD = nIDD };
	enum : UINT { IDC_GRID_CATALOGUE = nGridID, IDC_GRID_PROPERTY = nPropID, IDC_VIEW = nViewID };
	explicit TDesignRolledSteelPage(CDataManage* pDataManage, CWnd* pParent = nullptr)
	    : CDesignRolledSectionPage(RolledSteelPageShape(nType, nIDD, nGridID, nPropID, nViewID), pDataManage, pParent)
	{
	}
};

// Page 12086 "등변  ㄱ형강": the equal-leg angles of the catalogue.
using CDesignLSteelPage = TDesignRolledSteelPage<12086, 13761, 13760, 13677, 0>;
// Page 12085 "부등변ㄱ형강": the unequal-leg angles of the catalogue.
using CDesignUnequalLSteelPage = TDesignRolledSteelPage<12085, 13759, 13758, 13676, 1>;
// Page 12090 "ㄷ형강": the channels (tapered flanges) of the catalogue.
using CDesignCSteelPage = TDesignRolledSteelPage<12090, 13779, 13778, 14016, 2>;
// Page 12089 "CT형강": the CT sections of the catalogue.
using CDesignCTSteelPage = TDesignRolledSteelPage<12089, 13776, 13775, 14015, 3>;
// Page 12087 "I 형강": the I sections (tapered flanges) of the catalogue.
using CDesignISteelPage = TDesignRolledSteelPage<12087, 13765, 13764, 13719, 4>;
// Page 12088 "H 형강": the H sections of the catalogue.
using CDesignHSteelPage = TDesignRolledSteelPage<12088, 13768, 13767, 13733, 5>;
