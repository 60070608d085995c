// Centred attributes keep their alignment and their alignment point through
// a DXF written and read again (block definitions and insert attributes).
#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace davaro_attrib_align_test
{
TEST(DavaroAttribAlign, CentredAttributesSurviveTheFile)
{
	CDavaro d;
	auto pBlock = std::make_unique<CDavaro>(&d);
	pBlock->Circle(3.5, 0, 3.5);
	auto* pDef = new CObAttdef;
	pDef->m_sTag = "NO";
	pDef->m_Pos = pDef->m_Pos2 = CVector(3.5, 0, 0);
	pDef->m_Style.m_nAlignHorz = DAVARO_TA_CENTER;
	pDef->m_Style.m_nAlignVert = 2;
	pBlock->AddObject(pDef, FALSE);
	pBlock->SetBlockName("MARK");
	d.AddBlockArr(pBlock.release());
	CObInsert* pIns = d.Insert("MARK", CDPoint(100, 50));
	ASSERT_NE(pIns, nullptr);
	CObAttdef* pAtt = pIns->AddAttribute("NO", "S1");
	pAtt->m_Pos = pAtt->m_Pos2 = CVector(103.5, 50, 0);
	pAtt->m_Style.m_nAlignHorz = DAVARO_TA_CENTER;
	pAtt->m_Style.m_nAlignVert = 2;
	CObAttdef* pLeft = pIns->AddAttribute("DIA", "H13");
	pLeft->m_Pos = pLeft->m_Pos2 = CVector(108, 48.75, 0);

	velmo_test::ScratchDir dir("davaro-attrib-align");
	const std::string path = dir.File("align.dxf");
	ASSERT_TRUE(d.DxfOut(path.c_str()));
	CDavaro back;
	ASSERT_GT(back.DxfIn(path.c_str()), 0);
	const auto ins = back.GetObjectList(ETT_INSERT);
	ASSERT_EQ(ins.size(), 1u);
	const CObInsert* pBack = static_cast<const CObInsert*>(ins[0]);
	const CObAttdef* pNo = pBack->FindAttribute("NO");
	const CObAttdef* pDia = pBack->FindAttribute("DIA");
	ASSERT_TRUE(pNo && pDia);
	EXPECT_EQ(pNo->m_sValue, "S1");
	EXPECT_EQ(DavaroHorzAlign(pNo->m_Style.m_nAlignHorz), DAVARO_TA_CENTER);
	EXPECT_EQ(pNo->m_Style.m_nAlignVert, 2);
	EXPECT_NEAR(pNo->m_Pos.x, 103.5, 1e-9) << "placed by its alignment point";
	EXPECT_EQ(DavaroHorzAlign(pDia->m_Style.m_nAlignHorz), DAVARO_TA_LEFT);
	EXPECT_NEAR(pDia->m_Pos.x, 108.0, 1e-9);

	const auto defs = back.GetBlock("MARK")->GetObjectList(ETT_ATTDEF);
	ASSERT_EQ(defs.size(), 1u);
	const CObAttdef* pBackDef = static_cast<const CObAttdef*>(defs[0]);
	EXPECT_EQ(DavaroHorzAlign(pBackDef->m_Style.m_nAlignHorz), DAVARO_TA_CENTER);
	EXPECT_EQ(pBackDef->m_Style.m_nAlignVert, 2);
	EXPECT_NEAR(pBackDef->m_Pos.x, 3.5, 1e-9);
}
}  // namespace davaro_attrib_align_test
