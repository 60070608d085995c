// Step 30054: the notice without results, the section list of frame model 0
// and the index and support flag handed to the weld review.
#include "Entravo/calc/CalcWeldCheck.h"
#include "Entravo/calc/tests/CalcStepFixture.h"

#include <Kelvo/FrameSection.h>

using namespace calc_step_test;

namespace
{
long WeldGirderSections(CVelmoCalcStd& calc)
{
	CFEMManage* pFEM = calc.GetModelingFemData(0);
	long n = 0;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
		n += pFEM->GetFrameSection(i)->m_nKind == 0 ? 1 : 0;
	return n;
}
}

TEST(CalcWeldCheck, WithoutResultsThePaneHoldsOnlyTheNotice)
{
	CalcProject p;
	p.BuildModels();
	p.std.GetDlgOfMenuID(30054)->SetView(nullptr, &p.dom);
	p.Open(30054);
	auto* s = p.Step<CCalcWeldCheck>(30054);
	EXPECT_EQ(s->GetPane().GetText(), CString(CCalcWeldCheck::kNoResults));
	EXPECT_EQ(s->GetCombo().GetCount(), WeldGirderSections(p.calc) + 1);
	EXPECT_EQ(s->GetLastSection(), -1);
}

TEST(CalcWeldCheck, SectionsThenSupportZoneWithItsFlag)
{
	CalcProject p;
	p.BuildModels();
	p.Solve();
	p.std.GetDlgOfMenuID(30054)->SetView(nullptr, &p.dom);
	p.Open(30054);
	auto* s = p.Step<CCalcWeldCheck>(30054);
	const long n = WeldGirderSections(p.calc);
	ASSERT_GT(n, 0);
	ASSERT_EQ(s->GetCombo().GetCount(), n + 1);
	CString t;
	for (long i = 0; i < n; ++i)
	{
		s->GetCombo().GetLBText((int)i, t);
		CString e;
		e.Format("단면 - %d", (int)(i + 1));
		EXPECT_EQ(t, e);
	}
	s->GetCombo().GetLBText((int)n, t);
	EXPECT_EQ(t, CString("지점부"));
	EXPECT_EQ(s->GetLastSection(), 0);
	EXPECT_FALSE(s->GetLastSupport());
	EXPECT_FALSE(s->GetPane().GetText().IsEmpty());
	s->GetCombo().SetCurSel((int)n);
	s->OnSelchangeCombo();
	EXPECT_EQ(s->GetLastSection(), n);
	EXPECT_TRUE(s->GetLastSupport());
}

TEST(CalcWeldCheck, WithoutAGirderFrameModelOnlyTheSupportZoneIsListed)
{
	CalcProject p;
	p.data.GetCalcData()->SetFrameResultFlag(0, 1);
	p.std.GetDlgOfMenuID(30054)->SetView(nullptr, &p.dom);
	p.Open(30054);
	auto* s = p.Step<CCalcWeldCheck>(30054);
	ASSERT_EQ(s->GetCombo().GetCount(), 1);
	CString t;
	s->GetCombo().GetLBText(0, t);
	EXPECT_EQ(t, CString("지점부"));
	// The one item is the last: the support zone's review, index 0.
	EXPECT_EQ(s->GetLastSection(), 0);
	EXPECT_TRUE(s->GetLastSupport());
	EXPECT_NE(s->GetPane().GetText(), CString(CCalcWeldCheck::kNoResults));
}
