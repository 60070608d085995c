// A new user's first walk through the sheets: open a project of the test
// bridge, enter drawing mode, page with the toolbar and the page tree, drag
// the plan in move mode, undo and redo the drag, save and open again.  With
// VELMO_SCREENSHOT_DIR set, the view is saved at each step.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <Drovan/OutMovePoint.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace sheet_walk_test
{
void Shot(QWidget* w, const char* name)
{
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		w->grab().save(QString(dir) + "/" + name);
}

void Mouse(QWidget* w, QEvent::Type t, const QPoint& at, Qt::MouseButtons buttons)
{
	QMouseEvent e(t, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}

QTreeWidgetItem* FindLeaf(QTreeWidget* tree, const QString& prefix)
{
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		for (int k = 0; k < tree->topLevelItem(i)->childCount(); ++k)
			if (tree->topLevelItem(i)->child(k)->text(0).startsWith(prefix))
				return tree->topLevelItem(i)->child(k);
	return nullptr;
}
} // namespace sheet_walk_test

TEST(SheetWalk, ANewUserPagesDragsUndoesRedoesAndFindsTheDragAfterReopening)
{
	using namespace sheet_walk_test;
	ShellTestSetUp();
	velmo_test::ScratchDir dir("sheet-walk");
	const CString sPath = (dir.Path() / "walk.brp").string().c_str();
	auto pApp = std::make_unique<CVelmoApp>();
	auto* pFrame = new CMainFrame(pApp.get());
	pApp->SetMainFrame(pFrame);
	AfxSetMainWnd(pFrame);
	ASSERT_TRUE(pFrame->LoadFrame());
	CStringArray arrMsg;
	AfxMessageBoxHandler old = AfxSetMessageBoxHandler([&arrMsg](const CString& s, const CString&, UINT) {
		arrMsg.Add(s);
		return IDYES;
	});
	// The project of the test bridge, saved and opened as a user would.
	CVelmoDoc* pDoc = pApp->OpenDocumentFile(nullptr);
	ASSERT_NE(pDoc, nullptr);
	velmo_test::BuildBridge(*pDoc->m_pDataManage);
	// The input steps were gone through (the page list waits for the stud step).
	pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
	ASSERT_TRUE(pDoc->DoSave(sPath));
	pDoc = pApp->OpenDocumentFile(sPath);
	ASSERT_TRUE(pApp->LastOpenSucceeded());
	pFrame->resize(1400, 1000);
	pFrame->show();
	QApplication::processEvents();

	pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	CVelmoView* pView = pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	CDrawStd* pStd = pDoc->m_pDrawStd;
	ASSERT_EQ(pStd->GetCurPage(), 1);
	CDavaro* pShown = pView->GetDavaro();
	for (const char* sz : {"거 더 일 반 도 (1/4)", "평 면 도", "횡 단 면 도", "측 면 도"})
		EXPECT_GE(pShown->STMakeCursor(sz), 1) << sz;
	for (long id : {1100L, 1200L, 10L, 90L, 20L, 100L, 80L, 110L})
		EXPECT_NE(pStd->GetMovePoint(1)->FindPart(id), nullptr) << id;
	Shot(pView, "walk-1-page1.png");

	pFrame->SendMessage(WM_COMMAND, ID_PAGE_NEXT);
	EXPECT_EQ(pStd->GetCurPage(), 2);
	EXPECT_EQ(pView->GetDavaro()->STMakeCursor("거 더 일 반 도 (2/4)"), 1);
	pFrame->GetPageTree()->Refresh(pDoc);
	QTreeWidget* pTree = pFrame->GetPageTree()->GetTree();
	QTreeWidgetItem* pLeaf3 = FindLeaf(pTree, "03 : ");
	ASSERT_NE(pLeaf3, nullptr);
	EXPECT_EQ(pLeaf3->parent()->text(0), "거더 일반도(4)");
	// Every family is listed; the TU girder sheet has a page per girder and two more.
	ASSERT_EQ(pTree->topLevelItemCount(), 18);
	EXPECT_EQ(pTree->topLevelItem(1)->text(0), "거더 상세도(12)");
	EXPECT_EQ(pTree->topLevelItem(17)->text(0), "Turnover 거더(6)");
	pTree->setCurrentItem(pLeaf3);
	QApplication::processEvents();
	EXPECT_EQ(pStd->GetCurPage(), 3);
	EXPECT_EQ(pView->GetDavaro()->STMakeCursor("거 더 일 반 도 (3/4)"), 1);
	Shot(pView, "walk-2-page3.png");

	// Back to page 1: click the plan, then drag it 80 pixels right and 40 down.
	QTreeWidgetItem* pLeaf1 = FindLeaf(pTree, "01 : ");
	ASSERT_NE(pLeaf1, nullptr);
	pTree->setCurrentItem(pLeaf1);
	QApplication::processEvents();
	ASSERT_EQ(pStd->GetCurPage(), 1);
	pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
	COutMovePoint* pMove = pStd->GetMovePoint(1);
	const OUT_MOVE_PART* pPlan = pMove->FindPart(10);
	ASSERT_NE(pPlan, nullptr);
	// A point of the plan that no later part covers.
	QPoint at;
	bool bFound = false;
	for (int i = 1; i < 10 && !bFound; ++i)
		for (int k = 1; k < 10 && !bFound; ++k)
		{
			const CDPoint p(pPlan->m_rtExt.left + pPlan->m_rtExt.Width() * i / 10,
			                pPlan->m_rtExt.top + (pPlan->m_rtExt.bottom - pPlan->m_rtExt.top) * k / 10);
			if (pMove->HitTest(p) == 10)
			{
				at = pView->ExtToClient(p);
				bFound = true;
			}
		}
	ASSERT_TRUE(bFound);
	pDoc->SetModifiedFlag(FALSE);
	Mouse(pView, QEvent::MouseButtonPress, at, Qt::LeftButton);
	Mouse(pView, QEvent::MouseButtonRelease, at, Qt::NoButton);
	ASSERT_TRUE(pMove->IsSelected(10));
	Mouse(pView, QEvent::MouseButtonPress, at, Qt::LeftButton);
	Mouse(pView, QEvent::MouseMove, at + QPoint(40, 20), Qt::LeftButton);
	Shot(pView, "walk-3-dragging.png");
	Mouse(pView, QEvent::MouseMove, at + QPoint(80, 40), Qt::LeftButton);
	Mouse(pView, QEvent::MouseButtonRelease, at + QPoint(80, 40), Qt::NoButton);
	QApplication::processEvents();
	const CDPoint dragged = pStd->GetMovePoint(1)->GetPoint(10);
	EXPECT_GT(dragged.x, 0);
	EXPECT_LT(dragged.y, 0);
	EXPECT_TRUE(pDoc->IsModified());
	const CDPoint expect = pView->ClientToExt(QPointF(at + QPoint(80, 40))) - pView->ClientToExt(QPointF(at));
	EXPECT_NEAR(dragged.x, expect.x, 1e-6 * std::abs(expect.x) + 1e-6);
	EXPECT_NEAR(dragged.y, expect.y, 1e-6 * std::abs(expect.y) + 1e-6);
	Shot(pView, "walk-4-dragged.png");

	pFrame->SendMessage(WM_COMMAND, ID_MOVE_UNDO);
	EXPECT_EQ(pStd->GetMovePoint(1)->GetPoint(10), CDPoint(0, 0));
	Shot(pView, "walk-5-undone.png");
	pFrame->SendMessage(WM_COMMAND, ID_MOVE_REDO);
	EXPECT_EQ(pStd->GetMovePoint(1)->GetPoint(10), dragged);
	Shot(pView, "walk-6-redone.png");
	pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);

	// Saved and opened again, the plan stands where it was dragged.
	ASSERT_TRUE(pDoc->DoSave(sPath));
	ASSERT_TRUE(pApp->CloseCurrentDocument());
	pDoc = pApp->OpenDocumentFile(sPath);
	ASSERT_TRUE(pApp->LastOpenSucceeded());
	pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	pStd = pDoc->m_pDrawStd;
	pStd->SetCurPage(1);
	pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	EXPECT_EQ(pStd->GetMovePoint(1)->GetPoint(10), dragged);
	ASSERT_NE(pStd->GetMovePoint(1)->FindPart(10), nullptr);
	Shot(pFrame->GetActiveProjectView(), "walk-7-reopened.png");
	EXPECT_EQ(arrMsg.GetSize(), 0) << (LPCTSTR)(arrMsg.GetSize() ? arrMsg[0] : CString());

	AfxSetMessageBoxHandler(old);
	pApp->CloseCurrentDocument();
	delete pFrame;
	pApp.reset();
}
