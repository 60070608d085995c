#include <XvControlBar/XvControls.h>
#include <XvControlBar/XvOptionsTreeCtrl.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

namespace
{
void RegisterPage()
{
	CDlgTemplate t;
	t.nIDD = 3520;
	t.cx = 200;
	t.cy = 200;
	t.items = {{3802, "SysTreeView32", "", 0, 0, 200, 200, WS_TABSTOP}};
	AfxRegisterDialogTemplate(t);
}

class COptionPage : public CDialog
{
public:
	COptionPage() : CDialog(3520) {}
	CXvOptions m_Options;
	CXvOptionsTreeCtrl m_ctlTree;
	void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 3802, m_ctlTree); }
	BOOL OnInitDialog() override
	{
		CDialog::OnInitDialog();
		m_ctlTree.SetOptionsOwner(&m_Options);
		m_Options.RemoveAll();
		m_Options.SetOptionItem("치수선", 3525, 3525);
		m_Options.SetOption("DimKind", 1);
		m_Options.SetOptionItem("DimKind", "\t전체 치수", 0, 3523, 3524, 0, 3);
		m_Options.SetOptionItem("DimKind", "\t부분 치수", 1, 3523, 3524, 0, 3);
		m_Options.SetOptionItem("DimKind", "\t치수 없음", 2, 3523, 3524, 0, 3);
		m_Options.SetOption("ShowText", 0);
		m_Options.SetOptionItem("ShowText", "\t문자 표기", -1, 3526, 3527, 0, 3);
		m_Options.SetOption("ShowSmall", -1);
		m_Options.SetOptionItem("ShowSmall", "\t\t작은 문자", -1, 3526, 3527, 0, 3);
		m_Options.BeginTrans();
		m_ctlTree.Initialize(NULL);
		return TRUE;
	}
};
} // namespace

TEST(OptionTreeTest, ClicksSetTheValuesAndInitializeTicksTheCurrentOnes)
{
	App();
	RegisterPage();
	COptionPage page;
	ASSERT_TRUE(page.Create(3520));
	page.ShowWindow(SW_SHOW);
	auto* tree = qobject_cast<QTreeWidget*>(page.m_ctlTree.GetSafeHwnd());
	ASSERT_NE(tree, nullptr);
	EXPECT_EQ(page.m_ctlTree.GetCount(), 6);
	ASSERT_EQ(tree->topLevelItemCount(), 1);
	QTreeWidgetItem* heading = tree->topLevelItem(0);
	EXPECT_EQ(heading->text(0), "치수선");
	ASSERT_EQ(heading->childCount(), 4);
	EXPECT_EQ(heading->child(0)->text(0), "전체 치수") << "tabs are not shown";
	// The item with two tabs hangs below the previous item.
	ASSERT_EQ(heading->child(3)->childCount(), 1);
	EXPECT_EQ(heading->child(3)->child(0)->text(0), "작은 문자");

	EXPECT_FALSE(page.m_Options.IsTicked(1));
	EXPECT_TRUE(page.m_Options.IsTicked(2));
	EXPECT_TRUE(page.m_Options.IsTicked(5));

	// A click on the third radio item and on the check item.
	emit tree->itemClicked(heading->child(2), 0);
	EXPECT_EQ(page.m_Options.GetOption("DimKind"), 2);
	emit tree->itemClicked(heading->child(3), 0);
	EXPECT_EQ(page.m_Options.GetOption("ShowText"), -1);
	// Space on the nested check item unticks it.
	tree->setCurrentItem(heading->child(3)->child(0));
	QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
	QCoreApplication::sendEvent(tree, &space);
	EXPECT_EQ(page.m_Options.GetOption("ShowSmall"), 0);
	emit tree->itemClicked(heading->child(3), 0);
	EXPECT_EQ(page.m_Options.GetOption("ShowText"), 0);

	// Rebuilt, the tree ticks the values as they now stand.
	page.m_ctlTree.DeleteAllItems();
	EXPECT_EQ(page.m_ctlTree.GetCount(), 0);
	page.m_ctlTree.Initialize(NULL);
	EXPECT_TRUE(page.m_Options.IsTicked(3));
	EXPECT_FALSE(page.m_Options.IsTicked(2));
	// Each item shows its own bitmap: the chosen radio 3523, the others 3524.
	tree->expandAll();
	heading = tree->topLevelItem(0);
	const QImage chosen = heading->child(2)->icon(0).pixmap(16, 16).toImage();
	const QImage other = heading->child(0)->icon(0).pixmap(16, 16).toImage();
	EXPECT_EQ(chosen.pixel(8, 8) & 0xFFFFFF, 0u);
	EXPECT_NE(other.pixel(8, 8) & 0xFFFFFF, 0u);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		page.GetSafeHwnd()->grab().save(QString(dir) + "/option-tree.png");

	// Item handles: the one top item has no sibling; collapsing it closes it.
	HTREEITEM hRoot = page.m_ctlTree.GetRootItem();
	ASSERT_EQ(reinterpret_cast<QTreeWidgetItem*>(hRoot), heading);
	EXPECT_EQ(page.m_ctlTree.GetNextSiblingItem(hRoot), nullptr);
	EXPECT_TRUE(page.m_ctlTree.Expand(hRoot, TVE_COLLAPSE));
	EXPECT_FALSE(heading->isExpanded());
	EXPECT_TRUE(page.m_ctlTree.Expand(hRoot, TVE_TOGGLE));
	EXPECT_TRUE(heading->isExpanded());
	const HTREEITEM hFirst = reinterpret_cast<HTREEITEM>(heading->child(0));
	EXPECT_EQ(page.m_ctlTree.GetNextSiblingItem(hFirst), reinterpret_cast<HTREEITEM>(heading->child(1)));
	page.DestroyWindow();
}

// A real mouse click on an item's label, pressed and released in the tree's
// viewport, changes the value as the page reads it; a click on a heading
// changes nothing.
TEST(OptionTreeTest, MouseClickOnAnItemChangesItsValue)
{
	App();
	RegisterPage();
	COptionPage page;
	ASSERT_TRUE(page.Create(3520));
	page.ShowWindow(SW_SHOW);
	auto* tree = qobject_cast<QTreeWidget*>(page.m_ctlTree.GetSafeHwnd());
	ASSERT_NE(tree, nullptr);
	QTreeWidgetItem* heading = tree->topLevelItem(0);
	auto click = [tree](QTreeWidgetItem* item) {
		const QPoint pos = tree->visualItemRect(item).center();
		const QPointF global = tree->viewport()->mapToGlobal(QPointF(pos));
		QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(tree->viewport(), &press);
		QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton,
		                    Qt::NoModifier);
		QCoreApplication::sendEvent(tree->viewport(), &release);
	};
	click(heading->child(0));
	EXPECT_EQ(page.m_Options.GetOption("DimKind"), 0);
	click(heading->child(3));
	EXPECT_EQ(page.m_Options.GetOption("ShowText"), -1);
	click(heading->child(3));
	EXPECT_EQ(page.m_Options.GetOption("ShowText"), 0);
	click(heading);
	EXPECT_EQ(page.m_Options.GetOption("DimKind"), 0);
	EXPECT_EQ(page.m_Options.GetOption("ShowSmall"), -1);
	page.DestroyWindow();
}

TEST(ControlBarTest, SmallControls)
{
	App();
	CRepeatButton repeat;
	EXPECT_TRUE(repeat.EnableSound(FALSE));
	EXPECT_FALSE(repeat.EnableSound(TRUE));

	CPaneInfo pane;
	EXPECT_EQ(pane.SetPos(5), -1);
	EXPECT_EQ(pane.StepIt(), -1);
	CXvProgressCtrl progress;
	pane.SetProgress(&progress);
	pane.SetRange(0, 10);
	pane.SetStep(2);
	EXPECT_EQ(pane.SetPos(3), 0);
	EXPECT_EQ(pane.StepIt(), 3);
	EXPECT_EQ(progress.GetPos(), 5);
	EXPECT_EQ(pane.OffsetPos(4), 5);
	EXPECT_EQ(progress.GetPos(), 9);

	CXvCheckList list;
	list.SetImages(0, 1, 2, 3);
	list.SetImages(1, 4, 5, 6);
	EXPECT_EQ(list.GetCheckImage(TRUE), 1u);
	EXPECT_EQ(list.GetUnCheckImage(FALSE), 5u);
	EXPECT_EQ(list.GetMiddleImage(FALSE), 6u);
}

namespace
{
class CMenuHost : public CDialog
{
public:
	CMenuHost() : CDialog(3520) {}
	CXvMenuButton m_btn;
	int m_nClicked = 0;
	void OnMenu() { ++m_nClicked; }
	DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMenuHost, CDialog)
	ON_BN_CLICKED(4001, &CMenuHost::OnMenu)
END_MESSAGE_MAP()
} // namespace

TEST(ControlBarTest, MenuButtonSendsItsIdAndTellsTheItem)
{
	App();
	RegisterPage();
	CMenuHost host;
	ASSERT_TRUE(host.Create(3520));
	ASSERT_TRUE(host.m_btn.Create("출력", CRect(0, 0, 80, 24), &host, 4001));
	host.m_btn.AddMenuItem("강재집계표");
	host.m_btn.AddMenuItem("도장집계표");
	host.m_btn.PickItem(1);
	EXPECT_EQ(host.m_nClicked, 1);
	EXPECT_EQ(host.m_btn.GetPickedItem(), 1);
	host.DestroyWindow();
}

namespace
{
class CTreeOnlyPage : public CDialog
{
public:
	CTreeOnlyPage() : CDialog(3520) {}
	CXvOptionsTreeCtrl m_ctlTree;
	void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 3802, m_ctlTree); }
};
} // namespace

TEST(OptionTreeTest, SubHeadingsHangBelowTheirHeading)
{
	App();
	RegisterPage();
	CTreeOnlyPage page;
	CXvOptions options;
	ASSERT_TRUE(page.Create(3520));
	CXvOptionsTreeCtrl& tree = page.m_ctlTree;
	tree.SetOptionsOwner(&options);
	options.SetOptionItem("제원표현", 3525, 3525);
	options.SetOptionItem("\t상하판", 3525, 3525);
	options.SetOption("FLANGEBUJE", -1);
	options.SetOptionItem("FLANGEBUJE", "\t\t부재명", -1, 3526, 3527, 0, 3);
	options.SetOptionItem("\t복부판", 3525, 3525);
	options.SetOption("WEBBUJE", 0);
	options.SetOptionItem("WEBBUJE", "\t\t부재명", -1, 3526, 3527, 0, 3);
	options.BeginTrans();
	tree.Initialize(NULL);
	EXPECT_EQ(options.GetItem(1).sLabel, "상하판");
	EXPECT_EQ(options.GetItem(1).nDepth, 1);
	auto* t = qobject_cast<QTreeWidget*>(tree.GetSafeHwnd());
	ASSERT_NE(t, nullptr);
	ASSERT_EQ(t->topLevelItemCount(), 1);
	QTreeWidgetItem* top = t->topLevelItem(0);
	ASSERT_EQ(top->childCount(), 2);
	EXPECT_EQ(top->child(0)->text(0), "상하판");
	ASSERT_EQ(top->child(1)->childCount(), 1);
	EXPECT_EQ(top->child(1)->child(0)->text(0), "부재명");
	tree.ClickItem(4);
	EXPECT_EQ(options.GetOption("WEBBUJE"), -1);
	page.DestroyWindow();
}
