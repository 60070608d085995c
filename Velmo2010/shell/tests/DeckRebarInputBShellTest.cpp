// The distribution-bar, skew-zone, whole-deck plan and other-bars steps of
// the deck rebar input, reached as a person reaches them: each visited once
// in the order of the steps, then chosen again in the input tree, which
// shows it in the input pane under its own caption and title.
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include <Xtreme/DockingPane.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace deck_rebar_input_b_shell
{
struct DeckInputBShell_Case
{
	UINT nCommand;
	const char* leaf;
	const char* caption;
};

const DeckInputBShell_Case kDeckInputBShell_Cases[] = {
    {30058, "배력철근 간격", "VelmoDeck 배력철근 간격"},
    {30059, "배력철근 조립", "VelmoDeck 배력철근 조립"},
    {30061, "사각부주철근 간격", "사각부주철근 간격"},
    {30062, "사보강철근 간격", "사보강철근 간격"},
    {30066, "전체배근", "VelmoDeck 전체배근"},
    {30067, "기타철근 배치", "VelmoDeck 기타철근"},
};

QTreeWidgetItem* DeckInputBShell_Leaf(QTreeWidget* tree, const char* szText)
{
	QTreeWidgetItem* deck = tree->topLevelItem(3);
	for (int i = 0; deck != nullptr && i < deck->childCount(); ++i)
		if (deck->child(i)->text(0) == QString::fromUtf8(szText))
			return deck->child(i);
	return nullptr;
}

using DeckRebarInputBShell = ShellShotFixture;

TEST_F(DeckRebarInputBShell, InputTreeReachesEveryStepWithItsCaption)
{
	CMainFrame* pFrame = m_pFrame;
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	// The sample bridge turned to 60 degrees, so both skew steps apply,
	// with its deck and bars in place as the earlier steps leave them.
	CDataManage* pData = pDoc->m_pDataManage;
	velmo_test::MakeSampleGirderBridge(*pData, 60.0);
	velmo_test::GivePlates(*pData);
	velmo_test::PlaceDeckOnBridge(*pData);
	velmo_test::GenerateDeckData(*pData->GetDeckData());
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;
	for (UINT nFirst : {30057u, 30060u})
		pFrame->SendMessage(WM_SHOW_INPUT_STEP, nFirst, 1);
	for (const DeckInputBShell_Case& c : kDeckInputBShell_Cases)
	{
		pFrame->SendMessage(WM_SHOW_INPUT_STEP, c.nCommand, 1);
		ASSERT_EQ(pStd->GetCurMenuID(), c.nCommand);
	}

	QTreeWidget* tree = pFrame->GetInputTree()->GetTree();
	ASSERT_EQ(tree->topLevelItemCount(), 4);
	for (const DeckInputBShell_Case& c : kDeckInputBShell_Cases)
	{
		// Another step first, so that the choice is a change.
		pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30055, 1);
		QTreeWidgetItem* leaf = DeckInputBShell_Leaf(tree, c.leaf);
		ASSERT_NE(leaf, nullptr) << c.leaf;
		tree->setCurrentItem(leaf);
		EXPECT_EQ(pStd->GetCurMenuID(), c.nCommand) << c.leaf;
		CGeneralBaseDlg* pStep = pStd->GetDlgOfMenuID(c.nCommand);
		ASSERT_NE(pStep, nullptr);
		EXPECT_TRUE(pStep->IsValid()) << c.leaf;
		EXPECT_STREQ((LPCTSTR)pStep->GetCaption(), c.caption);
		EXPECT_EQ(std::string((LPCTSTR)pFrame->GetPaneManager()->GetTitle(IDR_PANE_INPUT)),
		          std::string("배근도입력 - ") + c.leaf);
		QWidget* w = pStep->GetWindow();
		ASSERT_NE(w, nullptr) << c.leaf;
		EXPECT_TRUE(w->isVisibleTo(pFrame)) << c.leaf;
	}
	AfxSetMessageBoxHandler(nullptr);
}
}  // namespace deck_rebar_input_b_shell
