// A module's command table registered with the document: its command runs
// from the menu, its update handler enables and checks the menu item, and
// the routing asks the view's table, the module tables, the frame's table
// and the application in that order.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/VelmoOutputDlg.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include <Tabwerk/XLControl.h>
#include <Xtreme/CommandBars.h>
#include <mfc/AfxMessage.h>
#include <mfc/CmdTable.h>
#include <mfcwnd/AfxMsg.h>

#include <QAction>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Stands for a module manager below the program (the report manager
// answering "구조계산서 출력"): it knows the table type and nothing of the
// shell.
class CFakeReportStd
{
public:
	CFakeReportStd()
	{
		static const CCmdRow<CFakeReportStd> rows[] = {
		    {ID_CALC_REPORT, &CFakeReportStd::OnCalcReport, &CFakeReportStd::OnUpdateCalcReport},
		    {ID_ZOOM_ALL, &CFakeReportStd::OnOther},
		    {ID_FILE_CLOSE, nullptr, &CFakeReportStd::OnUpdateOther},
		    {ID_MANUAL_HEADER1, &CFakeReportStd::OnOther},
		};
		m_table.Add(this, rows);
	}
	const CCmdTable* GetCmdTable() const { return &m_table; }

	void OnCalcReport() { ++m_nReports; }
	void OnUpdateCalcReport(CCmdUI* pCmdUI)
	{
		pCmdUI->Enable(m_bReady);
		pCmdUI->SetCheck(m_bReady ? 1 : 0);
	}
	void OnOther(UINT nID) { m_others.push_back(nID); }
	void OnUpdateOther(CCmdUI* pCmdUI) { pCmdUI->SetText("module"); }

	CCmdTable m_table;
	int m_nReports = 0;
	BOOL m_bReady = FALSE;
	std::vector<UINT> m_others;
};

struct CManagerWithoutCommands
{
	int m_nValue = 0;
};

class CommandTableTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		m_pDoc = m_pApp->OpenDocumentFile(nullptr);
		ASSERT_NE(m_pDoc, nullptr);
	}
	void TearDown() override
	{
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
	}
	QAction* Item(UINT nID) { return m_pFrame->GetCommandBars()->GetAction(nID); }

	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
	CVelmoDoc* m_pDoc = nullptr;
};

TEST_F(CommandTableTest, RegisteredModuleRunsItsCommandAndSetsItsMenuItem)
{
	// The frame's rule alone: the report needs step 30052 to have been shown.
	m_pFrame->UpdateCommandUI();
	EXPECT_FALSE(Item(ID_CALC_REPORT)->isEnabled());

	// The report manager answers the command itself (its rule is the
	// frame's); the fake stands in its place here.
	m_pDoc->UnregisterCmdTable(m_pDoc->m_pOutCalcStd->GetCmdTable());
	CFakeReportStd report;
	const int nBefore = m_pDoc->GetCmdTableCount();
	m_pDoc->RegisterCmdTable(CVelmoDoc::ModuleCmdTable(&report));
	EXPECT_EQ(m_pDoc->GetCmdTableCount(), nBefore + 1);

	// Its update handler comes before the frame's rule; the enabled item
	// runs the module's handler, the disabled one does not.
	report.m_bReady = TRUE;
	m_pFrame->UpdateCommandUI();
	EXPECT_TRUE(Item(ID_CALC_REPORT)->isEnabled());
	EXPECT_TRUE(Item(ID_CALC_REPORT)->isChecked());
	Item(ID_CALC_REPORT)->trigger();
	EXPECT_EQ(report.m_nReports, 1);
	report.m_bReady = FALSE;
	m_pFrame->UpdateCommandUI();
	EXPECT_FALSE(Item(ID_CALC_REPORT)->isEnabled());
	EXPECT_FALSE(Item(ID_CALC_REPORT)->isChecked());
	Item(ID_CALC_REPORT)->trigger();
	EXPECT_EQ(report.m_nReports, 1);
	// The message reaches it as the input library's commands do.
	m_pFrame->SendMessage(WM_COMMAND, ID_CALC_REPORT);
	EXPECT_EQ(report.m_nReports, 2);

	// A menu entry nobody else answers now runs in the module and is enabled.
	m_pFrame->UpdateCommandUI();
	EXPECT_TRUE(Item(ID_MANUAL_HEADER1)->isEnabled());
	m_pFrame->SendMessage(WM_COMMAND, ID_MANUAL_HEADER1);
	EXPECT_EQ(report.m_others, std::vector<UINT>{ID_MANUAL_HEADER1});

	m_pDoc->UnregisterCmdTable(&report.m_table);
	m_pFrame->SendMessage(WM_COMMAND, ID_CALC_REPORT);
	EXPECT_EQ(report.m_nReports, 2);
	m_pFrame->UpdateCommandUI();
	EXPECT_FALSE(Item(ID_MANUAL_HEADER1)->isEnabled());
}

TEST_F(CommandTableTest, TheReportCommandShowsTheOutputDialog)
{
	CVelmoOutputDlg* pDlg = m_pDoc->m_pOutCalcStd->GetVelmoOutputDlg();
	ASSERT_NE(pDlg, nullptr);
	bool bShown = false;
	QTimer::singleShot(0, [&]() {
		bShown = pDlg->IsWindow() && pDlg->IsModal();
		pDlg->OnCancel();
	});
	m_pFrame->SendMessage(WM_COMMAND, ID_CALC_REPORT);
	EXPECT_TRUE(bShown);
	EXPECT_EQ(pDlg->m_pOwnerWnd, m_pFrame);

	// The user's section check reaches the section-check writer with its book.
	CXLControl xl(0);
	m_pFrame->SendMessage(WM_SECTION_USER_CHECK, reinterpret_cast<WPARAM>(&xl));
	EXPECT_EQ(m_pDoc->m_pOutCalcStd->GetSectionCheck()->m_pXL, &xl);
}

TEST_F(CommandTableTest, ViewTableBeforeModulesBeforeFrame)
{
	CFakeReportStd report;
	m_pDoc->RegisterCmdTable(report.GetCmdTable());

	// The view answers its zoom command; the module's row is not reached.
	m_pFrame->SendMessage(WM_COMMAND, ID_ZOOM_ALL);
	EXPECT_TRUE(report.m_others.empty());

	// The module's update handler comes before the frame's (Close is
	// enabled with a project either way; the text shows who answered).
	CCmdUI ui = m_pFrame->GetCommandBars()->QueryState(ID_FILE_CLOSE);
	EXPECT_TRUE(ui.m_bHandled);
	EXPECT_STREQ((LPCTSTR)ui.m_strText, "module");
	// An update-only row passes running on: the frame's Close runs.
	m_pFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
	EXPECT_EQ(m_pApp->GetDocument(), nullptr);
}

TEST(CommandTableRegistrationTest, ManagersWithATableAreFound)
{
	CFakeReportStd report;
	CManagerWithoutCommands plain;
	EXPECT_EQ(CVelmoDoc::ModuleCmdTable(&report), &report.m_table);
	EXPECT_EQ(CVelmoDoc::ModuleCmdTable(&plain), nullptr);
	EXPECT_EQ(CVelmoDoc::ModuleCmdTable<CFakeReportStd>(nullptr), nullptr);
}
}

TEST_F(CommandTableTest, AnAbsentBoltCatalogueIsSaidSo)
{
	// The test installation holds no bolt catalogue: the command says so
	// instead of opening nothing without a word.
	AfxClearRecordedMessages();
	m_pFrame->SendMessage(WM_COMMAND, ID_MANUAL_BOLT);
	const std::vector<AfxRecordedMessage> msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_EQ(msgs[0].text.Find("고력볼트 카탈로그가 설치되어 있지 않습니다."), 0);
}
