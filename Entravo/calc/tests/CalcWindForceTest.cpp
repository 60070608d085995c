// Step 30044: on the road only with wind on the noise barriers; the
// barrier joint loads by the barriers present, an edited load solved again
// at once, and the girders' forces on the results tab.
#include "Entravo/calc/CalcWindForce.h"
#include "Entravo/calc/tests/CalcStepFixture.h"

#include "testsupport/ScratchDir.h"

#include <Kelvo/Joint.h>
#include <Tabwerk/XvRichEdit.h>
#include <mfcwnd/Document.h>

using namespace calc_step_test;

namespace
{
struct WindStepProject : CalcProject
{
	WindStepProject(BOOL bLeft, BOOL bRight, int nWind)
	{
		data.GetCalcData()->m_PartTable[0].m_nSoundWall = bLeft;
		data.GetCalcData()->m_PartTable[1].m_nSoundWall = bRight;
		data.GetCalcData()->m_nBeforeLane[1] = nWind;
		for (UINT id : {30043u, 30044u, 30045u})
			std.GetDlgOfMenuID(id)->SetView(nullptr, &dom);
	}
};
}

TEST(CalcWindForce, SkippedByNextWithoutWindOnBarriers)
{
	WindStepProject p(TRUE, TRUE, 0);
	p.Open(30043);
	EXPECT_FALSE(p.Step<CCalcWindForce>(30044)->IsValid());
	p.std.GetCurruntDlg()->OnButtonNext();
	EXPECT_EQ(p.std.GetCurMenuID(), 30045u);
}

TEST(CalcWindForce, LeftBarrierOnlyLoadsTheFirstJointBothWays)
{
	WindStepProject p(TRUE, FALSE, 1);
	p.Open(30044);
	auto* s = p.Step<CCalcWindForce>(30044);
	EXPECT_TRUE(s->IsValid());
	ASSERT_NE(s->SelectedModel(), nullptr);
	CGridCtrl& g = s->GetGrid();
	ASSERT_EQ(g.GetRowCount(), 4);
	EXPECT_EQ(g.GetTextMatrix(2, 0), CString("좌측방음벽(좌->우)"));
	EXPECT_EQ(g.GetTextMatrix(3, 0), CString("좌측방음벽(우->좌)"));
	EXPECT_EQ(g.GetTextMatrix(2, 2), CString("1"));
	EXPECT_EQ(g.GetTextMatrix(3, 2), CString("1"));
	EXPECT_EQ(s->GetCombo().GetCount(), 1);
	EXPECT_EQ(s->GetStationText().Find("STA."), 0);

	// A changed horizontal load is solved at once: the girders' horizontal
	// forces take it all.
	CFEMManage* pFEM = s->SelectedModel();
	g.SetTextMatrix(2, 4, "10.0");
	g.SetFocusCell(2, 4);
	s->OnCellChangedData(nullptr, nullptr);
	EXPECT_TRUE(p.Messages().empty());
	double dH = 0.0;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (const CResultForce* r = pFEM->GetJoint((WORD)j)->GetResultForce(0))
			dH += r->m_vForce.x;
	EXPECT_NEAR(dH, -10.0, 1e-9 * 10.0);

	s->SelectTab(1);
	ASSERT_EQ(g.GetRowCount(), 3);
	EXPECT_EQ(g.GetTextMatrix(0, 1), CString("P1"));
	EXPECT_EQ(g.GetTextMatrix(0, 12), CString("H4"));
	EXPECT_FALSE(g.GetTextMatrix(1, 1).IsEmpty());
}

TEST(CalcWindForce, InputFilesNamedAfterTheProject)
{
	velmo_test::ScratchDir dir("wind-files");
	CDocument doc;
	doc.SetPathName(dir.File("bridge.brp").c_str(), FALSE);
	WindStepProject p(TRUE, TRUE, 1);
	p.std.m_pDoc = &doc;
	p.Open(30044);
	auto* s = p.Step<CCalcWindForce>(30044);
	EXPECT_EQ(s->GetPath(), CString(dir.File("bridge풍하중").c_str()));
	ASSERT_TRUE(s->WriteInputFiles());
	ASSERT_EQ(s->GetWrittenFiles().GetSize(), p.calc.GetSizeWindFemData());
	EXPECT_EQ(s->GetWrittenFiles()[0], CString(dir.File("bridge풍하중01.s2k").c_str()));
	CResultTextWnd::CloseAll();
}
