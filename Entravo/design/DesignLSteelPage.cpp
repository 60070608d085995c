/*
 * Supplies the angle-section variant of the rolled-section page: Make returns the layout as data
 * and the constructor gives it to the base class, with no further code of its own.
 */
#include "Entravo/design/DesignLSteelPage.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

namespace DesignLSteelPageShape
{
RolledPageShape Make()
{
	// One thickness column, T, reads m_dT1, so R1 and R2 move up to the fourth and fifth slots and
	// the sixth is padded with "" and nullptr. Labels and pointers pair by position. A heading may
	// have several value lines under it: the moments and radii each have a second line, reading
	// m_dIu, m_dIv and m_dRu, m_dRv.
	return {0,
	        CDesignLSteelPage::IDD,
	        CDesignLSteelPage::IDC_GRID_CATALOGUE,
	        CDesignLSteelPage::IDC_GRID_PROPERTY,
	        CDesignLSteelPage::IDC_VIEW,
	        5,
	        {"H", "B", "T", "R1", "R2", ""},
	        {&CSteelMaterialData::m_dH, &CSteelMaterialData::m_dB, &CSteelMaterialData::m_dT1, &CSteelMaterialData::m_dR1, &CSteelMaterialData::m_dR2, nullptr},
	        "단면적(cm²)",
	        145,
	        {{" · 도심위치 ( cm )", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Cx       = %.3f", &CSteelMaterialData::m_dCx, "   Cy       = %.3f", &CSteelMaterialData::m_dCy},
            {" · 2차 모멘트 ( cm⁴)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Jx       = %.3f", &CSteelMaterialData::m_dIx, "   Jy       = %.3f", &CSteelMaterialData::m_dIy},
            {nullptr, "   최대 Jx = %.3f", &CSteelMaterialData::m_dIu, "   최대 Jy = %.3f", &CSteelMaterialData::m_dIv},
            {" · 회전반경 ( cm )", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   lx       = %.3f", &CSteelMaterialData::m_dRx, "   ly       = %.3f", &CSteelMaterialData::m_dRy},
            {nullptr, "   최대 lx = %.3f", &CSteelMaterialData::m_dRu, "   최대 ly = %.3f", &CSteelMaterialData::m_dRv},
            {" · 단면계수 ( cm³)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Zx      = %.3f", &CSteelMaterialData::m_dZx, "   Zy      = %.3f", &CSteelMaterialData::m_dZy}}};
}
}

CDesignLSteelPage::CDesignLSteelPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignRolledSectionPage(DesignLSteelPageShape::Make(), pDataManage, pParent)
{
}
