// Sections and materials added again under their names, and the arrows of
// concentrated loads on members and on joints.
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

TEST(FEMRecords, TaperRectangleTakesItsIEndAndNamesStayUnique)
{
	CFEMManage fem;
	fem.AddMaterial("CONC", 2.0e7, 24.0, 'C', 0, 0, 0.2, 1e-5, "CONC");
	// Added again under the same name: the one record takes the new values.
	CMaterial* m = fem.AddMaterial("CONC", 2.8e7, 25.0, 'C', 0, 0, 0.18, 1e-5, "CONC");
	EXPECT_EQ(fem.GetMaterialSize(), 1);
	EXPECT_EQ(fem.GetMaterial(CString("CONC")), m);
	EXPECT_EQ(m->m_dE, 2.8e7);
	EXPECT_EQ(m->m_dUnitWeight, 25.0);

	fem.AddFrameSectionOfRectangle("T1", "CONC", 1.0, 1.0);
	// I end 2.0 deep, 0.5 wide; J end 1.0 deep, 0.5 wide.
	CFrameSection* s = fem.AddFrameSectionOfTaperRectangle("T1", "CONC", 2.0, 0.5, 1.0, 0.5);
	EXPECT_EQ(fem.GetFrameSectionSize(), 1);
	EXPECT_EQ(s->m_nShape, SECTION_TAPER_RECTANGLE);
	EXPECT_EQ(s->m_szMaterial, "CONC");
	EXPECT_EQ(s->m_dDepth, 2.0);
	EXPECT_EQ(s->m_dWidth, 0.5);
	EXPECT_EQ(s->m_dDepthJ, 1.0);
	EXPECT_EQ(s->m_dWidthJ, 0.5);
	EXPECT_EQ(s->m_nEIVar33, 3);
	EXPECT_EQ(s->m_nEIVar22, 1);
	EXPECT_EQ(s->m_nKind, 5);
	EXPECT_DOUBLE_EQ(s->m_dA, 1.0);                      // 0.5 x 2.0
	EXPECT_DOUBLE_EQ(s->m_dI33, 0.5 * 8.0 / 12.0);       // b d^3 / 12
	EXPECT_DOUBLE_EQ(s->m_dI22, 2.0 * 0.125 / 12.0);     // d b^3 / 12
	EXPECT_TRUE(s->IsTaper());
}

TEST(FEMRecords, MemberAndJointPointLoadsDrawTheSameArrow)
{
	CFEMManage fem;
	for (int j = 0; j <= 2; ++j)
		fem.AddJoint((unsigned short)j, 2.0 * j, 0.0, 0.0);
	for (int e = 0; e < 2; ++e)
		fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4);
	fem.MakeElementLoadForce(1);
	fem.m_szLCName.Add("LIVE");
	// 10 kN down at the middle of element 0 (x = 1 m), 20 kN down on joint 2 (x = 4 m).
	fem.GetElement(0)->GetLoadForce(0)->SetDistForce(0.5, CVector(0, 0, -10.0), "", 1, "");
	fem.GetJoint(2)->GetLoadForce(0)->SetLoadForce("", CVector(0, 0, -20.0), CVector(), CVector(), "");

	CForceDiagram d(&fem);
	d.DrawLoadCase(0, TRUE, FALSE, 0.02, FALSE, 1.0, TRUE);
	// 0.02 x 1000 = 20 drawing mm per kN: the shafts stand 200 and 400 mm
	// above the loaded points, their values written at the tails.
	std::set<std::string> texts;
	for (CDrawObject* o : d.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<const CObText*>(o);
		texts.insert(std::string(t->m_sText) + "@" + std::to_string((int)t->m_Pos.x) + "," +
		             std::to_string((int)t->m_Pos.y));
	}
	EXPECT_EQ(texts, (std::set<std::string>{"-10.000@1000,200", "-20.000@4000,400"}));
	std::set<std::string> shafts;
	for (CDrawObject* o : d.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<const CObLine*>(o);
		shafts.insert(std::to_string((int)l->m_SttPoint.x) + "," + std::to_string((int)l->m_SttPoint.y) + ">" +
		              std::to_string((int)l->m_EndPoint.x) + "," + std::to_string((int)l->m_EndPoint.y));
	}
	EXPECT_EQ(shafts, (std::set<std::string>{"1000,200>1000,0", "4000,400>4000,0"}));
}

TEST(FEMRecords, LoadArrowHeadsPointAlongTheLoad)
{
	CFEMManage fem;
	for (int j = 0; j <= 1; ++j)
		fem.AddJoint((unsigned short)j, 4.0 * j, 0.0, 0.0);
	fem.AddElement(0, 0, 1, 4);
	fem.MakeElementLoadForce(1);
	fem.m_szLCName.Add("LIVE");
	// 10 kN down at the middle, and 20 kN up at joint 1.
	fem.GetElement(0)->GetLoadForce(0)->SetDistForce(0.5, CVector(0, 0, -10.0), "", 1, "");
	fem.GetJoint(1)->GetLoadForce(0)->SetLoadForce("", CVector(0, 0, 20.0), CVector(), CVector(), "");

	CForceDiagram d(&fem);
	d.DrawLoadCase(0, FALSE, TRUE, 0.02, FALSE, 1.0, TRUE);
	int nHeads = 0;
	for (CDrawObject* o : d.GetObjectList(ETT_SOLID))
	{
		const CObSolid* h = static_cast<const CObSolid*>(o);
		const CVector tip = h->GetP(0);
		const double bx = 0.5 * (h->GetP(1).x + h->GetP(2).x), by = 0.5 * (h->GetP(1).y + h->GetP(2).y);
		// The head's base stands on the shaft, behind the tip: above it for
		// the downward load at x = 2000, below it for the upward one.
		EXPECT_NEAR(bx, tip.x, 1e-6);
		if (std::abs(tip.x - 2000.0) < 1e-6)
			EXPECT_GT(by, tip.y);
		else
			EXPECT_LT(by, tip.y);
		++nHeads;
	}
	EXPECT_EQ(nHeads, 2);
}
