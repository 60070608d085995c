/*
 * Supplies the I-section variant of the rolled-section page: Make returns its ids, dimension
 * columns and property lines, and the constructor hands them to the base class.
 */
#include "Entravo/design/DesignISteelPage.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

namespace DesignISteelPageShape
{
RolledPageShape Make()
{
	// All six dimension slots are filled, as R1 and R2 each have a column; label and member
	// pointer must stay at the same position. In the property lines each format prints the member
	// right after it, so lx and ly show m_dRx and m_dRy.
	return {4,
	        CDesignISteelPage::IDD,
	        CDesignISteelPage::IDC_GRID_CATALOGUE,
	        CDesignISteelPage::IDC_GRID_PROPERTY,
	        CDesignISteelPage::IDC_VIEW,
	        6,
	        {"H", "B", "T1", "T2", "R1", "R2"},
	        {&CSteelMaterialData::m_dH, &CSteelMaterialData::m_dB, &CSteelMaterialData::m_dT1, &CSteelMaterialData::m_dT2, &CSteelMaterialData::m_dR1, &CSteelMaterialData::m_dR2},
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

CDesignISteelPage::CDesignISteelPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignRolledSectionPage(DesignISteelPageShape::Make(), pDataManage, pParent)
{
}
