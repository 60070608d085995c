// The force diagram of a transverse model: members, loads and a moment diagram.
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>

#include <gtest/gtest.h>

TEST(ForceDiagram, DrawsModelLoadsAndForces)
{
	CFEMManage fem;
	for (int j = 0; j <= 4; ++j)
		fem.AddJoint((unsigned short)j, 2.0 * j, 0.0, 0.0);
	fem.GetJoint(0)->SetRestraint(1, 1, 1, 1, 0, 0);
	fem.GetJoint(4)->SetRestraint(0, 1, 1);
	fem.AddMaterial("CONC", 2.8e7, 0.0, 'C', 0, 0, 0, 0);
	fem.AddFrameSectionOfRectangle("MSLAB", "CONC", 0.25, 1.0);
	for (int e = 0; e < 4; ++e)
		fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4)->m_szFrameSectionName = "MSLAB";
	fem.MakeElementLoadForce(1);
	fem.m_szLCName.Add("BEFORE");
	fem.GetElement(1)->GetLoadForce(0)->SetDistForce(0.5, CVector(0, 0, -10.0), "", 0, "");
	fem.GetElement(2)->GetLoadForce(0)->SetLoadForce(0.0, 1.0, CVector(0, 0, -5.0), CVector(0, 0, -5.0), CVector(), CVector(), "");
	CFEMAnalysis fa(nullptr, &fem);
	ASSERT_EQ(fa.RunFemAnalysisOnASolver(0), 1) << fa.GetErrorText();

	CForceDiagram diagram(&fem);
	diagram.SetScaleDim(0.1);
	diagram.SetTextHeight(1.5);
	diagram.SetRofJoint(0.3);
	EXPECT_EQ(diagram.GetRofJoint(), 0.3);
	diagram.DrawFrameModel(1, 0, 1);
	const long model = diagram.GetEttCount();
	EXPECT_GE(model, 4 + 5 + 2);  // members, joints, supports
	diagram.SetCalcExtRect();
	const CDRect frame = diagram.GetExtRect();  // top is the smallest y
	EXPECT_NEAR(frame.right - frame.left, 8000.0, 100.0);
	diagram.DrawLoadCase(0, 0, 1, 0.02, 0, 1.0, 0);
	const long loads = diagram.GetEttCount();
	EXPECT_GT(loads, model);
	diagram.DrawResultForce(0, 1);
	EXPECT_GT(diagram.GetEttCount(), loads);
	// The sagging moment diagram stands above the members.
	diagram.SetCalcExtRect();
	EXPECT_GT(diagram.GetExtRect().bottom, frame.bottom + 1000.0);
}
