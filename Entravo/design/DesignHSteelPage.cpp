/*
 * Describes the H-section page as plain data and leaves the behaviour to the shared rolled-section
 * base. Make gathers the control ids, dimension columns and property lines, and the constructor
 * passes them on.
 */
#include "Entravo/design/DesignHSteelPage.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

namespace DesignHSteelPageShape
{
RolledPageShape Make()
{
	// Labels and member pointers match by position, so reorder them together; H sections fill five
	// of the six slots, the last being "" and nullptr. A property line holds either a heading
	// alone or two pairs of format and member.
	return {5,
	        CDesignHSteelPage::IDD,
	        CDesignHSteelPage::IDC_GRID_CATALOGUE,
	        CDesignHSteelPage::IDC_GRID_PROPERTY,
	        CDesignHSteelPage::IDC_VIEW,
	        5,
	        {"H", "B", "T1", "T2", "R", ""},
	        {&CSteelMaterialData::m_dH, &CSteelMaterialData::m_dB, &CSteelMaterialData::m_dT1, &CSteelMaterialData::m_dT2, &CSteelMaterialData::m_dR1, nullptr},
	        "단면적(cm2)",
	        145,
	        {{" · 2차 모멘트 ( cm⁴)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Jx       = %.3f", &CSteelMaterialData::m_dIx, "   Jy       = %.3f", &CSteelMaterialData::m_dIy},
            {" · 회전반경 ( cm )", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   lx       = %.3f", &CSteelMaterialData::m_dRx, "   ly       = %.3f", &CSteelMaterialData::m_dRy},
            {" · 단면계수 ( cm³)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Zx      = %.3f", &CSteelMaterialData::m_dZx, "   Zy      = %.3f", &CSteelMaterialData::m_dZy}}};
}
}

CDesignHSteelPage::CDesignHSteelPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignRolledSectionPage(DesignHSteelPageShape::Make(), pDataManage, pParent)
{
}
