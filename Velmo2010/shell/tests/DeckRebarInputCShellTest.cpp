// The rebar schedule, barrier, cross-beam reinforcing-bar and
// confining-concrete steps reached from a new project's input tree: the
// deck rebar group lists them under their menu texts; showing one names it
// in the input pane's title and opens its form inside the pane, also before
// the project has a bridge (no girder, no barrier: empty grids, no crash).
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/deckrebar/DeckBindConcRebarDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Xtreme/DockingPane.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <QCoreApplication>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace deck_rebar_input_c_shell
{
using DeckRebarInputCShell = ShellShotFixture;

TEST_F(DeckRebarInputCShell, InputTreeReachesTheFourSteps)
{
	CMainFrame* pFrame = m_pFrame;
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	std::vector<std::string> asked;
	AfxSetMessageBoxHandler([&asked](const CString& text, const CString&, UINT) {
		asked.emplace_back((LPCTSTR)text);
		return IDOK;
	});
	QTreeWidget* tree = pFrame->GetInputTree()->GetTree();
	ASSERT_EQ(tree->topLevelItemCount(), 4);
	QTreeWidgetItem* deck = tree->topLevelItem(3);
	QStringList items;
	for (int i = 0; i < deck->childCount(); ++i)
		items << deck->child(i)->text(0);

	struct Case
	{
		UINT nCommand;
		const char* pszMenu;
		const char* pszCaption;
	};
	const Case cases[] = {
	    {30068, "철근제원", "VelmoDeck 철근제원"},
	    {30065, "방호벽 배근", "방호벽 배근"},
	    {30064, "가로보보강철근", "가로보보강철근"},
	    {30063, "구속콘크리트배근", "구속콘크리트 배근"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.pszMenu);
		EXPECT_TRUE(items.contains(QString::fromUtf8(c.pszMenu))) << items.join(",").toStdString();
		pFrame->SendMessage(WM_SHOW_INPUT_STEP, c.nCommand, 1);
		EXPECT_EQ(pDoc->m_pGeneralBaseStd->GetCurMenuID(), c.nCommand);
		CGeneralBaseDlg* pStep = pDoc->m_pGeneralBaseStd->GetDlgOfMenuID(c.nCommand);
		ASSERT_NE(pStep, nullptr);
		EXPECT_STREQ((LPCTSTR)pStep->GetCaption(), c.pszCaption);
		EXPECT_EQ(std::string((LPCTSTR)pFrame->GetPaneManager()->GetTitle(IDR_PANE_INPUT)),
		          std::string("배근도입력 - ") + c.pszMenu);
		QCoreApplication::processEvents();
		QWidget* w = pStep->GetWindow();
		ASSERT_NE(w, nullptr);
		EXPECT_TRUE(w->isVisibleTo(pFrame));
		const QRect inFrame(w->mapTo(pFrame, QPoint(0, 0)), w->size());
		EXPECT_TRUE(QRect(QPoint(0, 0), pFrame->size()).contains(inFrame));
		EXPECT_EQ(pFrame->GetPaneManager()->GetChild(IDR_PANE_INPUT), w);
		if (auto* pBind = dynamic_cast<CDeckBindConcRebarDlg*>(pStep))
		{
			// No girder yet: the placement grid has no girder rows.
			ASSERT_EQ(pDoc->m_pGeneralBaseStd->GetBridge()->GetGirdersu(), 0);
			EXPECT_LE(pBind->GetGridJong().GetRowCount(), 1);
		}
		if (c.nCommand != 30068)
			continue;
		// Every control of the schedule's form lies inside the pane as the
		// pane sizes it.
		for (UINT id : {13340u, 13111u, 13787u, 16158u, 14376u, 13522u, 13549u, 13225u, 14082u, 13403u, 13310u,
		                50001u, 50002u, 50003u})
		{
			CWnd* pItem = pStep->GetDlgItem(id);
			ASSERT_NE(pItem, nullptr) << id;
			const QWidget* q = pItem->GetSafeHwnd();
			ASSERT_NE(q, nullptr) << id;
			const QRect rc(q->mapTo(w, QPoint(0, 0)), q->size());
			EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(rc)) << id;
		}
	}
	// Nothing to say about an empty project.
	EXPECT_TRUE(asked.empty()) << (asked.empty() ? std::string() : asked[0]);
	AfxSetMessageBoxHandler(nullptr);
}
}  // namespace deck_rebar_input_c_shell
