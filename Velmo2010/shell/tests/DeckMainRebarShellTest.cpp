// The first deck rebar steps reached from a new project's input tree: the
// deck rebar group lists them; showing each names it in the input pane's
// title and opens the step, valid, with its caption; Next on the basic data
// step leads on to the rebar information step.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include <Xtreme/DockingPane.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <QImage>
#include <QWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace deck_main_rebar_shell
{
TEST(deck_main_rebar_shell, InputTreeReachesTheFirstDeckRebarSteps)
{
	ShellTestSetUp();
	auto pApp = std::make_unique<CVelmoApp>();
	auto* pFrame = new CMainFrame(pApp.get());
	pApp->SetMainFrame(pFrame);
	AfxSetMainWnd(pFrame);
	ASSERT_TRUE(pFrame->LoadFrame());
	CVelmoDoc* pDoc = pApp->OpenDocumentFile(nullptr);
	ASSERT_NE(pDoc, nullptr);
	QTreeWidget* tree = pFrame->GetInputTree()->GetTree();
	ASSERT_EQ(tree->topLevelItemCount(), 4);
	QTreeWidgetItem* deck = tree->topLevelItem(3);
	EXPECT_EQ(deck->text(0), "배근도입력");
	QStringList items;
	for (int i = 0; i < deck->childCount(); ++i)
		items << deck->child(i)->text(0);
	for (const char* szItem : {"배근 기초자료", "배근 정보", "주철근 조립", "주철근 간격"})
		EXPECT_TRUE(items.contains(szItem)) << szItem << ": " << items.join(",").toStdString();
	struct Case
	{
		UINT nCommand;
		const char* caption;
		const char* pane;
	} cases[] = {{30055, "VelmoDeck 기초설정", "배근도입력 - 배근 기초자료"},
	             {30056, "VelmoDeck 배근정보", "배근도입력 - 배근 정보"},
	             {30057, "VelmoDeck 주철근 조립", "배근도입력 - 주철근 조립"},
	             {30060, "주철근 간격", "배근도입력 - 주철근 간격"}};
	for (const Case& c : cases)
	{
		pFrame->SendMessage(WM_SHOW_INPUT_STEP, c.nCommand, 1);
		EXPECT_EQ(pDoc->m_pGeneralBaseStd->GetCurMenuID(), c.nCommand);
		CGeneralBaseDlg* pStep = pDoc->m_pGeneralBaseStd->GetDlgOfMenuID(c.nCommand);
		ASSERT_NE(pStep, nullptr);
		EXPECT_TRUE(pStep->IsValid());
		EXPECT_STREQ((LPCTSTR)pStep->GetCaption(), c.caption);
		EXPECT_STREQ((LPCTSTR)pFrame->GetPaneManager()->GetTitle(IDR_PANE_INPUT), c.pane);
		// What a person sees: the main window with the step in its input pane
		// (a new project has no bridge yet, so the grid shows only its titles;
		// the steps' own tests take their picture on the sample bridge).
		pFrame->resize(1280, 900);
		const QImage shot = pFrame->grab().toImage();
		if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
			shot.save(QString("%1/deck-main-frame-%2.png").arg(dir).arg(c.nCommand));
		QWidget* w = pStep->GetWindow();
		ASSERT_NE(w, nullptr);
		EXPECT_TRUE(w->isVisibleTo(pFrame));
		const QRect inFrame(w->mapTo(pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(QRect(QPoint(0, 0), pFrame->size()).contains(inFrame)) << c.nCommand;
	}

	// "다음(&N)" on the basic data step, as a person clicks it.
	pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30055, 1);
	ASSERT_EQ(pDoc->m_pGeneralBaseStd->GetCurMenuID(), 30055u);
	CGeneralBaseDlg* pBasic = pDoc->m_pGeneralBaseStd->GetDlgOfMenuID(30055);
	ASSERT_NE(pBasic, nullptr);
	CWnd* pNext = pBasic->GetDlgItem(IDC_BUTTON_NEXT);
	ASSERT_NE(pNext, nullptr);
	EXPECT_TRUE(pNext->IsWindowEnabled());
	AfxClearRecordedMessages();
	pBasic->SendMessage(WM_COMMAND, MAKELONG(IDC_BUTTON_NEXT, BN_CLICKED), 0);
	EXPECT_TRUE(AfxGetRecordedMessages().empty()) << (LPCTSTR)AfxGetRecordedMessages()[0].text;
	EXPECT_EQ(pDoc->m_pGeneralBaseStd->GetCurMenuID(), 30056u);
	CGeneralBaseDlg* pInfo = pDoc->m_pGeneralBaseStd->GetDlgOfMenuID(30056);
	ASSERT_NE(pInfo, nullptr);
	EXPECT_EQ(pDoc->m_pGeneralBaseStd->GetCurruntDlg(), pInfo);
	EXPECT_TRUE(pInfo->IsValid());
	EXPECT_TRUE(pInfo->GetWindow()->isVisibleTo(pFrame));
	EXPECT_STREQ((LPCTSTR)pFrame->GetPaneManager()->GetTitle(IDR_PANE_INPUT), "배근도입력 - 배근 정보");
	// "현재 데이터 계산서 적용" changes the project's slab design: the project
	// asks to be saved.
	pDoc->SetModifiedFlag(FALSE);
	pInfo->SendMessage(WM_COMMAND, MAKELONG(14321, BN_CLICKED), 0);
	EXPECT_TRUE(pDoc->IsModified());
	pDoc->SetModifiedFlag(FALSE);

	AfxSetMessageBoxHandler(nullptr);
	pApp->CloseCurrentDocument();
	delete pFrame;
	pApp.reset();
}
}  // namespace deck_main_rebar_shell
