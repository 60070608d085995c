/*
 * Describes the channel page to the shared rolled-section page: control ids, dimension columns and
 * property lines, with each value given as a pointer to a CSteelMaterialData member.
 */
#include "Entravo/design/DesignCSteelPage.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

namespace DesignCSteelPageShape
{
RolledPageShape Make()
{
	// Labels and member pointers pair up by position, so "T1" goes with m_dT1. A property line has
	// either a heading or two formats with their members; the places it does not use are null.
	return {2,
	        CDesignCSteelPage::IDD,
	        CDesignCSteelPage::IDC_GRID_CATALOGUE,
	        CDesignCSteelPage::IDC_GRID_PROPERTY,
	        CDesignCSteelPage::IDC_VIEW,
	        6,
	        {"H", "B", "T1", "T2", "R1", "R2"},
	        {&CSteelMaterialData::m_dH, &CSteelMaterialData::m_dB, &CSteelMaterialData::m_dT1, &CSteelMaterialData::m_dT2, &CSteelMaterialData::m_dR1, &CSteelMaterialData::m_dR2},
	        "단면적(cm2)",
	        145,
	        {{" · 도심위치 ( cm )", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Cx       = %.3f", &CSteelMaterialData::m_dCx, "   Cy       = %.3f", &CSteelMaterialData::m_dCy},
            {" · 2차 모멘트 ( cm⁴)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Jx       = %.3f", &CSteelMaterialData::m_dIx, "   Jy       = %.3f", &CSteelMaterialData::m_dIy},
            {" · 회전반경 ( cm )", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   lx       = %.3f", &CSteelMaterialData::m_dRx, "   ly       = %.3f", &CSteelMaterialData::m_dRy},
            {" · 단면계수 ( cm³)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Zx      = %.3f", &CSteelMaterialData::m_dZx, "   Zy      = %.3f", &CSteelMaterialData::m_dZy}}};
}
}

// Make uses no page state, so it can run before the base class is constructed.
CDesignCSteelPage::CDesignCSteelPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignRolledSectionPage(DesignCSteelPageShape::Make(), pDataManage, pParent)
{
}
