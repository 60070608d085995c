// The page controls of toolbar 5012 and the drawing push: the page number
// and the category move the view to a page, shown back in both controls;
// the push is offered once a project has started and says that the
// drawing-management product is not installed.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Tabwerk/XvRichEdit.h>
#include <mfcwnd/FileDialog.h>

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Xtreme/CommandBars.h>
#include <Xtreme/DockingPane.h>
#include <mfc/AfxMessage.h>
#include <mfc/CmdUI.h>
#include <mfcwnd/AfxMsg.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A family of a fixed number of pages that draws nothing.
class CCountedPages : public CDrawPage
{
public:
	CCountedPages(const char* szTitle, long nPages) : CDrawPage(szTitle), m_nCount(nPages) {}
	// The count goes into the inherited m_nPage as well as the return value, so both give the
	// number passed to the constructor. A count of 0 makes a category without pages.
	int CalcPageCount() override
	{
		m_nPage = m_nCount;
		return static_cast<int>(m_nCount);
	}

private:
	long m_nCount;
};

// Each test gets its own app, main frame and new document, built in SetUp and taken down in
// TearDown, so page positions and toolbar contents don't carry over.
class PageControlTest : public ::testing::Test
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
		m_pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
		// Messages recorded while the frame and document came up are dropped here; the tests'
		// checks for no message, or exactly one, count only what the test itself caused.
		AfxClearRecordedMessages();
	}
	void TearDown() override
	{
		// Taken down in reverse: the document closes while frame and app still exist, then the
		// frame goes before the app whose pointer it was given.
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
	}
	// Lays out five pages in two categories: index 0 holds pages 1 to 3, index 1 holds pages 4 and
	// 5. The toolbar refresh is sent last, once the pages are counted and page 1 is current.
	void MakeGroups()
	{
		CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
		pMng->RemoveAllPages();
		pMng->AddOnePage(new CCountedPages("첫째 묶음", 3), "첫째 묶음", m_pDoc->m_pDrawStd);
		pMng->AddOnePage(new CCountedPages("둘째 묶음", 2), "둘째 묶음", m_pDoc->m_pDrawStd);
		pMng->InitPage();
		m_pDoc->m_pDrawStd->SetCurPage(1);
		m_pFrame->SendMessage(WM_REFRESH_PAGE_TOOLBAR);
	}
	QLineEdit* Edit() { return qobject_cast<QLineEdit*>(m_pFrame->GetCommandBars()->GetControl(5012, 0)); }
	QComboBox* Combo() { return qobject_cast<QComboBox*>(m_pFrame->GetCommandBars()->GetControl(5012, 1)); }
	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
	CVelmoDoc* m_pDoc = nullptr;
};

TEST_F(PageControlTest, PageNumberAndCategoryMoveTheView)
{
	MakeGroups();
	ASSERT_NE(Edit(), nullptr);
	ASSERT_NE(Combo(), nullptr);
	ASSERT_EQ(m_pDoc->m_pDrawStd->GetPageManage()->GetTotalPageCount(), 5);
	const struct
	{
		const char* text;
		long page;
		const char* shown;
		int category;
	} cases[] = {{"0", 1, "1", 0}, {"-3", 1, "1", 0}, {"abc", 1, "1", 0}, {"9", 5, "5", 1},
	             {"99999999999", 5, "5", 1}, {"3", 3, "3", 0}, {"4", 4, "4", 1},
	             // Read as the C library reads a number: a huge negative one is
	             // below 1, and a full-width digit or blank makes no number.
	             {"-99999999999999999999999", 1, "1", 0}, {" 2x", 2, "2", 0},
	             {"４", 1, "1", 0}, {"\u30004", 1, "1", 0}};
	// The rows run on from each other without a reset. "9" is held to the last page, 5, which lies
	// in category 1, while "0" and "abc" end at page 1 and the edit must be rewritten to "1". The
	// huge negative number follows page 4 and the full-width digit follows page 2, so for them the
	// view really has to move back.
	for (const auto& c : cases)
	{
		Edit()->setText(c.text);
		// setText doesn't emit returnPressed, so Enter is imitated by hand.
		emit Edit()->returnPressed();
		EXPECT_EQ(m_pDoc->m_pDrawStd->GetCurPage(), c.page) << c.text;
		EXPECT_EQ(Edit()->text(), QString(c.shown)) << c.text;
		EXPECT_EQ(Combo()->currentIndex(), c.category) << c.text;
		// The jump flag must be down again once the jump is done.
		EXPECT_EQ(m_pFrame->m_bPageJump, 0);
		EXPECT_EQ(m_pFrame->GetPaneManager()->GetTitle(IDR_PANE_CONTROL), CString("도면"));
		EXPECT_EQ(m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD(), 88888);
	}
	// The second category goes to its first page.
	Edit()->setText("1");
	emit Edit()->returnPressed();
	Combo()->setCurrentIndex(1);
	// setCurrentIndex alone doesn't emit activated, which Qt keeps for a choice by the user. Three
	// pages precede this category, so its first page is 3 + 1 = 4.
	emit Combo()->activated(1);
	EXPECT_EQ(m_pDoc->m_pDrawStd->GetCurPage(), 4);
	EXPECT_EQ(Edit()->text(), QString("4"));
	EXPECT_EQ(Combo()->currentIndex(), 1);
	// What the toolbar shows after the jump.
	const QImage shot = Edit()->grab().toImage();
	EXPECT_FALSE(shot.isNull());
	EXPECT_EQ(Combo()->currentText(), QString("둘째 묶음"));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST_F(PageControlTest, ACategoryWithoutPagesLeavesThePageAsItIs)
{
	CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
	pMng->RemoveAllPages();
	pMng->AddOnePage(new CCountedPages("첫째 묶음", 3), "첫째 묶음", m_pDoc->m_pDrawStd);
	pMng->AddOnePage(new CCountedPages("빈 묶음", 0), "빈 묶음", m_pDoc->m_pDrawStd);
	pMng->InitPage();
	m_pDoc->m_pDrawStd->SetCurPage(2);
	m_pFrame->SendMessage(WM_REFRESH_PAGE_TOOLBAR);
	ASSERT_NE(Combo(), nullptr);
	ASSERT_EQ(Combo()->count(), 2);
	Combo()->setCurrentIndex(1);
	emit Combo()->activated(1);
	EXPECT_EQ(m_pDoc->m_pDrawStd->GetCurPage(), 2);
	// The test itself moved the combo to 1; it must be set back to 0, the category that holds page
	// 2.
	EXPECT_EQ(Combo()->currentIndex(), 0);
	EXPECT_EQ(Edit()->text(), QString("2"));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST_F(PageControlTest, NoPagesNothingChanges)
{
	CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
	pMng->RemoveAllPages();
	pMng->InitPage();
	// The current page without any pages is read, not assumed; the test only asks that it stays
	// the same.
	const long nBefore = m_pDoc->m_pDrawStd->GetCurPage();
	Edit()->setText("3");
	m_pFrame->GetActiveProjectView()->OnPageControl(ID_PAGE_NUMBER);
	m_pFrame->GetActiveProjectView()->OnPageControl(ID_PAGE_CATEGORY);
	EXPECT_EQ(m_pDoc->m_pDrawStd->GetCurPage(), nBefore);
	// With no pages the typed text is left alone, unlike the out-of-range numbers above, which are
	// replaced by the page reached.
	EXPECT_EQ(Edit()->text(), QString("3"));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST_F(PageControlTest, PushIsOfferedOnceStartedAndSaysHexmoIsMissing)
{
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	m_pDoc->m_bStarted = FALSE;
	CCmdUI before(ID_VIEW_32894);
	// Passing a CCmdUI only asks for the command's state; the nullptr call further down carries
	// the command out.
	pView->OnCmdMsg(ID_VIEW_32894, &before);
	EXPECT_FALSE(before.m_bEnabled);
	m_pDoc->m_bStarted = TRUE;
	CCmdUI after(ID_VIEW_32894);
	pView->OnCmdMsg(ID_VIEW_32894, &after);
	EXPECT_TRUE(after.m_bEnabled);
	pView->OnCmdMsg(ID_VIEW_32894, nullptr);
	const auto msgs = AfxGetRecordedMessages();
	// Exactly one message also shows that the two state queries raised none.
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_EQ(msgs[0].text, CString("Hexmo가 설치되지 않았습니다."));
}
TEST_F(PageControlTest, BtxExportShowsTheWrittenFile)
{
	CDararIzidurApp* pB = m_pDoc->m_pDataManage->GetBridge();
	pB->m_nQtyJigan = 1;
	pB->m_dLengthJigan[0] = 30000.0;
	pB->MakeGirder(1, TRUE);
	const QString dir = ShellTestDir() + "/btx-view";
	QDir().mkpath(dir);
	const CString sPath = CString((dir + "/Shown.btx").toUtf8().constData());
	CFileDialogRequest seen;
	// Stands in for the file dialog: it keeps the request for the checks below and answers with
	// the path as if the user had picked it.
	AfxSetFileDialogHandler([&](const CFileDialogRequest& r) {
		seen = r;
		return sPath;
	});
	m_pDoc->m_bStarted = TRUE;
	m_pFrame->GetActiveProjectView()->OnCmdMsg(ID_EXPORT_32875, nullptr);
	// The handler holds references to locals of this test, so it is removed before they go out of
	// scope, and ahead of the ASSERT that could return early.
	AfxSetFileDialogHandler(nullptr);
	EXPECT_EQ(seen.strTitle, CString("교량정보파일 저장"));
	EXPECT_EQ(seen.strFilter, CString("교량정보파일 Files (*.btx)|*.btx||"));
	CResultTextWnd* pWnd = CResultTextWnd::GetMyselfWindow();
	ASSERT_NE(pWnd, nullptr);
	EXPECT_EQ(pWnd->GetPath(), sPath);
	// Find giving 0 means the shown text begins with this header, not merely contains it.
	EXPECT_EQ(pWnd->GetText().Find("; Delvo 정보파일 - FileName : "), 0);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}
}  // namespace
