#include "Entravo/design/DesignUnequalLSteelPage.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

namespace DesignUnequalLSteelPageShape
{
RolledPageShape Make()
{
	return {1,
	        CDesignUnequalLSteelPage::IDD,
	        CDesignUnequalLSteelPage::IDC_GRID_CATALOGUE,
	        CDesignUnequalLSteelPage::IDC_GRID_PROPERTY,
	        CDesignUnequalLSteelPage::IDC_VIEW,
	        5,
	        {"H", "B", "T", "R1", "R2", ""},
	        {&CSteelMaterialData::m_dH, &CSteelMaterialData::m_dB, &CSteelMaterialData::m_dT1, &CSteelMaterialData::m_dR1, &CSteelMaterialData::m_dR2, nullptr},
	        "단면적(cm2)",
	        137,
	        {{" · 도심위치 ( cm )", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Cx       = %.3f", &CSteelMaterialData::m_dCx, "   Cy       = %.3f", &CSteelMaterialData::m_dCy},
            {" · 2차 모멘트 ( cm⁴)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Jx       = %.3f", &CSteelMaterialData::m_dIx, "   Jy       = %.3f", &CSteelMaterialData::m_dIy},
            {nullptr, "   최대 Jx = %.3f", &CSteelMaterialData::m_dIu, "   최대 Jy = %.3f", &CSteelMaterialData::m_dIv},
            {" · 회전반경 ( cm )", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   lx       = %.3f", &CSteelMaterialData::m_dRx, "   ly       = %.3f", &CSteelMaterialData::m_dRy},
            {nullptr, "   최대 lx = %.3f", &CSteelMaterialData::m_dRu, "   최대 ly = %.3f", &CSteelMaterialData::m_dRv},
            {" · Tan α", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   α      = %.3f", &CSteelMaterialData::m_dTanAlpha, nullptr, nullptr},
            {" · 단면계수 ( cm³)", nullptr, nullptr, nullptr, nullptr},
            {nullptr, "   Zx      = %.3f", &CSteelMaterialData::m_dZx, "   Zy      = %.3f", &CSteelMaterialData::m_dZy}}};
}
}

CDesignUnequalLSteelPage::CDesignUnequalLSteelPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignRolledSectionPage(DesignUnequalLSteelPageShape::Make(), pDataManage, pParent)
{
}
