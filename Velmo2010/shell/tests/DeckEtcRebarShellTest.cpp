// The other-bars step reached from a new project's input tree: the deck
// rebar group lists it; showing it names it in the input pane's title and
// opens the form inside the pane, even before the project has a bridge.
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

#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace deck_etc_rebar_shell
{
TEST(deck_etc_rebar_shell, InputTreeReachesTheOtherBarsStep)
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
	QStringList items;
	for (int i = 0; i < deck->childCount(); ++i)
		items << deck->child(i)->text(0);
	EXPECT_TRUE(items.contains("기타철근 배치")) << items.join(",").toStdString();

	pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30067, 1);
	EXPECT_EQ(pDoc->m_pGeneralBaseStd->GetCurMenuID(), 30067u);
	CGeneralBaseDlg* pStep = pDoc->m_pGeneralBaseStd->GetDlgOfMenuID(30067);
	ASSERT_NE(pStep, nullptr);
	EXPECT_TRUE(pStep->IsValid());
	EXPECT_STREQ((LPCTSTR)pStep->GetCaption(), "VelmoDeck 기타철근");
	EXPECT_STREQ((LPCTSTR)pFrame->GetPaneManager()->GetTitle(IDR_PANE_INPUT), "배근도입력 - 기타철근 배치");
	pFrame->resize(1280, 900);
	QWidget* w = pStep->GetWindow();
	ASSERT_NE(w, nullptr);
	EXPECT_TRUE(w->isVisibleTo(pFrame));
	const QRect inFrame(w->mapTo(pFrame, QPoint(0, 0)), w->size());
	EXPECT_TRUE(QRect(QPoint(0, 0), pFrame->size()).contains(inFrame));
	AfxSetMessageBoxHandler(nullptr);
	pApp->CloseCurrentDocument();
	delete pFrame;
	pApp.reset();
}
}  // namespace deck_etc_rebar_shell
