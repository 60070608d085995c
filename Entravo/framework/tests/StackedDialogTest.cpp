// Stacked steps: pages made up front, one shown at a time at the
// placeholder, and gone with the step's window.
#include "EntravoTestApp.h"

#include "Entravo/framework/StackedDialog.h"
#include "Entravo/framework/StackedPage.h"
#include "Entravo/framework/StepTemplate.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Collects a short token for each page event, so one string comparison checks both which calls
// came and in what order. CLogPage writes C, A, D or X for create, activate, deactivate and
// destroy, and CTestStacked adds + or - when the shown page changes. Ids are logged less 12900, so
// activating page 12902 gives "A2 ". The string is global and is cleared before each phase that is
// compared.
std::string g_log;

class CLogPage : public TStackedPage
{
public:
	explicit CLogPage(UINT nIDD) : TStackedPage(nIDD), m_nIDD(nIDD) {}
	void SetDataInit() override {}
	void OnPageCreate() override { Log("C"); }
	void OnPageActivate() override { Log("A"); }
	void OnPageDeactivate() override { Log("D"); }
	void OnPageDestroy() override { Log("X"); }
	void Log(const char* s) { g_log += s + std::to_string(m_nIDD - 12900) + " "; }
	UINT m_nIDD;
};

class CTestStacked : public TStackedDialog
{
public:
	enum { IDD = 12990 + 5 };
	// The 100 passed to the base is the id of the group box in the template below, the placeholder
	// at whose corner the pages stand.
	CTestStacked() : TStackedDialog(100, IDD)
	{
		AfxRegisterStepTemplate(IDD, "시험", 200, 100, {{100, "GROUPBOX", "", 20, 30, 150, 60, 0}});
		for (UINT id : {12901u, 12902u, 12903u})
		{
			CDlgTemplate t;
			t.nIDD = id;
			t.style = WS_CHILD;
			t.cx = 100;
			t.cy = 40;
			AfxRegisterDialogTemplate(t);
		}
	}
	TStackedPage* CreatePage(UINT nPageID) override { return new CLogPage(nPageID); }
	void OnPreInitDialog() override
	{
		for (UINT id : {12901u, 12902u, 12903u})
			AddPage(id);
	}
	void OnPageChanged(UINT nPageID, BOOL bActive) override
	{
		g_log += (bActive ? "+" : "-") + std::to_string(nPageID - 12900) + " ";
	}
};
}

TEST(StackedDialogTest, OnePageIsShownAtATimeAndThePagesGoWithTheWindow)
{
	EntravoApp();
	g_log.clear();
	CTestStacked step;
	ASSERT_NE(step.CreateWindow(nullptr), nullptr);
	EXPECT_EQ(g_log, "C1 C2 C3 ");
	ASSERT_EQ(step.GetPageCount(), 3);
	// Creating the pages activates none of them; that waits for SetFirstPage.
	EXPECT_EQ(step.GetPage(), nullptr);
	// Every page stands at the placeholder's corner.
	QWidget* p1 = step.GetPage(12901)->GetPage()->GetSafeHwnd();
	QWidget* holder = step.GetDlgItem(100)->GetSafeHwnd();
	EXPECT_EQ(p1->pos(), holder->pos());
	EXPECT_TRUE(p1->isHidden());

	g_log.clear();
	step.SetFirstPage();
	step.SetNextPage();
	// The old page is left completely before the new one is entered, and each page's own hook runs
	// before OnPageChanged.
	EXPECT_EQ(g_log, "A1 +1 D1 -1 A2 +2 ");
	EXPECT_EQ(step.GetPage()->GetPageID(), 12902u);
	// From page 2 the first call goes to page 3 and the second wraps round to page 1.
	step.SetNextPage();
	step.SetNextPage();
	EXPECT_EQ(step.GetPage()->GetPageID(), 12901u) << "after the last page the first";

	// An id never added hides the shown page and shows none.
	step.SetPage(4711);
	EXPECT_EQ(step.GetPage(), nullptr);

	step.SetPage(12903);
	g_log.clear();
	step.DestroyWindow();
	// Hidden pages get a deactivate before their destroy too. The shown page 3 is searched for
	// separately, which allows other entries ahead of its pair.
	EXPECT_EQ(g_log.substr(0, 12), "D1 X1 D2 X2 ");
	EXPECT_NE(g_log.find("D3 X3"), std::string::npos);
	EXPECT_EQ(step.GetPageCount(), 0);
}
