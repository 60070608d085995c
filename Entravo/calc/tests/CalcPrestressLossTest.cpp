// Step 30036: offered only with deck tendons, the defaults, the report of
// the current tab in a read-only control, and refused spacing and strand
// counts that keep the stored values.
#include "Entravo/calc/CalcPrestressLoss.h"
#include "Entravo/calc/tests/CalcStepFixture.h"
#include "Entravo/stressout/PlateStressOut.h"

#include <Tabwerk/XvRichEdit.h>
#include <Xtreme/ResizeDialog.h>

#include <string>


using namespace calc_step_test;

namespace
{
struct PrestressStep : CalcProject
{
	CCalcPrestressLoss* s = nullptr;
	PrestressStep()
	{
		Bridge()->m_nQtyTendon = 2;
		Open(30036);
		s = Step<CCalcPrestressLoss>(30036);
	}
	void Type(UINT nID, const char* text) { s->GetDlgItem((int)nID)->SetWindowText(text); }
	CString Text(UINT nID)
	{
		CString t;
		s->GetDlgItem((int)nID)->GetWindowText(t);
		return t;
	}
};

TEST(CalcPrestressLoss, OfferedOnlyWithDeckTendons)
{
	CalcProject p;
	auto* s = p.Step<CCalcPrestressLoss>(30036);
	p.Bridge()->m_nQtyTendon = 0;
	EXPECT_FALSE(s->IsValid());
	p.Bridge()->m_nQtyTendon = 3;
	EXPECT_TRUE(s->IsValid());
}

TEST(CalcPrestressLoss, DefaultsTabsAndAReadOnlyReport)
{
	XTAuxData().nTheme = 0;
	PrestressStep p;
	EXPECT_EQ(XTAuxData().nTheme, 1);
	ASSERT_NE(p.s->GetSafeHwnd(), nullptr);
	EXPECT_DOUBLE_EQ(p.data.GetCalcData()->m_dTendonCTC, 500.0);
	EXPECT_EQ(p.data.GetCalcData()->m_Tendon.m_nStrandsPerSet, 4);
	EXPECT_EQ(p.Text(CCalcPrestressLoss::IDC_EDIT_CTC), CString("500"));
	EXPECT_EQ(p.s->GetTab().GetItemCount(), 3);
	EXPECT_EQ(p.s->GetTab().GetItemText(2), CString("중앙부 바닥판"));
	EXPECT_TRUE(p.s->GetReport().IsReadOnly());
	// The pane holds the report of the tab's section, written once.
	auto report = [&](long nSection) {
		CXvRichEdit edit;
		CPlateStressOut(&p.std).SlabSectionPrestress(nSection, edit);
		return edit.GetText();
	};
	EXPECT_FALSE(report(0).IsEmpty());
	EXPECT_EQ(p.s->GetReport().GetText(), report(0));
	// The tendon report of the portion of the tab, shown once.
	auto count = [&](const char* szText) {
		const std::string all = (LPCTSTR)p.s->GetReport().GetText();
		int n = 0;
		for (size_t i = all.find(szText); i != std::string::npos; i = all.find(szText, i + 1))
			++n;
		return n;
	};
	EXPECT_EQ(count("    < 단면제원 >"), 1);
	EXPECT_EQ(count("    좌측 캔틸레버부"), 1);
	// A new spacing then another tab: kept, and the new tab's report shown once.
	p.Type(CCalcPrestressLoss::IDC_EDIT_CTC, "450");
	p.s->GetTab().SelectByUser(1);
	EXPECT_EQ(p.s->GetSection(), 1);
	EXPECT_DOUBLE_EQ(p.data.GetCalcData()->m_dTendonCTC, 450.0);
	EXPECT_EQ(p.s->GetReport().GetText(), report(1));
	EXPECT_EQ(count("    < 단면제원 >"), 1);
	EXPECT_EQ(count("    우측 캔틸레버부"), 1);
	EXPECT_EQ(count("    좌측 캔틸레버부"), 0);
	// The defaults button.
	p.Click(p.s, IDC_BUTTON_RECOMMEND);
	EXPECT_DOUBLE_EQ(p.data.GetCalcData()->m_dTendonCTC, 500.0);
	EXPECT_EQ(p.Text(CCalcPrestressLoss::IDC_EDIT_STRANDS), CString("4"));
}

TEST(CalcPrestressLoss, BadSpacingOrStrandCountIsRefusedAndTheStoredValuesStay)
{
	PrestressStep p;
	struct Case
	{
		const char* ctc;
		const char* strands;
	};
	for (const Case& c : {Case{"abc", "4"}, Case{"0", "4"}, Case{"-100", "4"}, Case{"500", "0"}, Case{"500", "2.5"},
	                      Case{"500", ""}, Case{"12mm", "4"}})
	{
		p.Type(CCalcPrestressLoss::IDC_EDIT_CTC, c.ctc);
		p.Type(CCalcPrestressLoss::IDC_EDIT_STRANDS, c.strands);
		AfxClearRecordedMessages();
		p.s->SetDataSave();
		EXPECT_EQ(p.Messages().size(), 1u) << c.ctc << "/" << c.strands;
		EXPECT_DOUBLE_EQ(p.data.GetCalcData()->m_dTendonCTC, 500.0);
		EXPECT_EQ(p.data.GetCalcData()->m_Tendon.m_nStrandsPerSet, 4);
		EXPECT_EQ(p.Text(CCalcPrestressLoss::IDC_EDIT_CTC), CString("500"));
	}
	p.Type(CCalcPrestressLoss::IDC_EDIT_CTC, " 600 ");
	p.Type(CCalcPrestressLoss::IDC_EDIT_STRANDS, "7");
	AfxClearRecordedMessages();
	p.s->SetDataSave();
	EXPECT_TRUE(p.Messages().empty());
	EXPECT_DOUBLE_EQ(p.data.GetCalcData()->m_dTendonCTC, 600.0);
	EXPECT_EQ(p.data.GetCalcData()->m_Tendon.m_nStrandsPerSet, 7);
}
}
