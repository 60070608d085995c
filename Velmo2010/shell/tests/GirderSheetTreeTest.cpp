// The camber, alignment-data and other-detail sheets as a new user meets
// them: a project of the plate-girder test bridge in drawing mode lists the
// three families with their page counts in the page tree, and choosing a
// leaf shows that page.  With VELMO_SCREENSHOT_DIR set, each view is saved.
#include "DrawingModeFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/quantity/BMOutSheet.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoUI/option/OptionStd.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Wnd.h>

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace girder_sheet_tree_test
{
QTreeWidgetItem* Family(QTreeWidget* tree, const QString& sText)
{
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		if (tree->topLevelItem(i)->text(0) == sText)
			return tree->topLevelItem(i);
	return nullptr;
}

// Pixels of the view that differ from its corner (the background).
long DrawnPixels(QWidget* w, const char* szName)
{
	const QImage img = w->grab().toImage();
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/" + szName);
	const QRgb bg = img.pixel(1, 1);
	long n = 0;
	for (int y = 0; y < img.height(); y += 2)
		for (int x = 0; x < img.width(); x += 2)
			n += img.pixel(x, y) != bg ? 1 : 0;
	return n;
}

// Every text of the tree, groups and leaves, one a line.
std::string TreeTexts(QTreeWidget* tree)
{
	QStringList texts;
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
	{
		QTreeWidgetItem* gi = tree->topLevelItem(i);
		texts << gi->text(0);
		for (int k = 0; k < gi->childCount(); ++k)
			texts << gi->child(k)->text(0);
	}
	return texts.join('\n').toStdString();
}
} // namespace girder_sheet_tree_test

TEST_F(SampleBridgeDrawingMode, TheTreeListsTheGirderSheetsAndALeafShowsItsPage)
{
	using namespace girder_sheet_tree_test;
	CVelmoDoc* pDoc = m_pDoc;
	CVelmoView* pView = m_pView;
	CDrawStd* pStd = m_pStd;
	QTreeWidget* pTree = m_pTree;
	CStringArray& arrMsg = m_arrMsg;
	const struct
	{
		const char* szFamily;
		int nLeaf;
		const char* szTitle;
		const char* szShot;
	} cases[] = {{"기타 상세도(5)", 2, "기 타 상 세 도 (2/5)", "tree-other-detail-2.png"},
	             {"솟음도(4)", 2, "솟 음 도 (2/4)", "tree-camber-2.png"},
	             {"선형 제원도(3)", 1, "평 면 선 형 제 원 도", "tree-alignment-1.png"}};
	for (const auto& c : cases)
	{
		QTreeWidgetItem* pFamily = Family(pTree, QString::fromUtf8(c.szFamily));
		ASSERT_NE(pFamily, nullptr) << c.szFamily;
		ASSERT_GE(pFamily->childCount(), c.nLeaf) << c.szFamily;
		pTree->setCurrentItem(pFamily->child(c.nLeaf - 1));
		QApplication::processEvents();
		EXPECT_EQ(pView->GetDavaro()->STMakeCursor(c.szTitle), 1) << c.szTitle;
		EXPECT_GT(DrawnPixels(pView, c.szShot), 1000) << c.szTitle;
	}
	// Other-detail page 2 as a picture of the sheet: the bearing table stands
	// at 570 to 730 paper mm across, 230 to 270 mm up.
	velmo_test::ScratchDir dir("girder-sheet-png");
	const long nPage = pDoc->m_pDrawStd->GetPageManage()->GetPage(6)->GetSttPage() + 2;
	CStringArray failed;
	ASSERT_EQ(pStd->OutputPages({nPage}, dir.Path().c_str(), DRAW_OUT_PNG, failed), 1);
	QImage png;
	for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
		if (e.path().extension() == ".png")
			png.load(QString::fromStdString(e.path().string()));
	ASSERT_EQ(png.width(), 3364);
	ASSERT_EQ(png.height(), 2376);
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		png.save(QString(shots) + "/other-detail-page2.png");
	long nInk = 0;
	for (int y = (594 - 270) * 4; y < (594 - 230) * 4; ++y)
		for (int x = 570 * 4; x < 730 * 4; ++x)
			nInk += png.pixel(x, y) != png.pixel(1, 1) ? 1 : 0;
	EXPECT_GT(nInk, 2000);
	EXPECT_EQ(arrMsg.GetSize(), 0) << (LPCTSTR)(arrMsg.GetSize() ? arrMsg[0] : CString());
}

// The steel quantity book tells the main window that the material-table
// pages are out of date when its quantities are made; the page tree is
// read anew only when that changes what it lists (a rebuild reads every
// page's title, which takes seconds on a large bridge), but the pages are
// still redrawn on their next showing.
TEST_F(SampleBridgeDrawingMode, TheSteelBookRebuildsThePageTreeOnlyWhenItsPagesChange)
{
	using namespace girder_sheet_tree_test;
	CPageTreePane* pPane = m_pFrame->GetPageTree();
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	const long kMaterial = 7;
	ASSERT_EQ(pMng->GetPage(kMaterial)->GetPartTitle(), CString("강재 재료표"));
	CBMOutSheet* pSheet = m_pDoc->m_pGeneralBaseStd->GetBMOutSheet();
	auto makeBook = [&]() {
		m_pFrame->SendMessage(WM_COMMAND, ID_STEEL_SHEET);
		QApplication::processEvents();
		ASSERT_NE(pSheet->GetSafeHwnd(), nullptr);
		pSheet->OnMakeCommand(CQuantityOutSheet::ID_MAKE_AUTO);
		for (int i = 0; i < 600000 && pSheet->IsRunning(); ++i)
		{
			PumpMessages();
			QApplication::processEvents();
		}
		ASSERT_FALSE(pSheet->IsRunning());
		pSheet->DestroyWindow();
		QApplication::processEvents();
	};

	// No quantities yet: the first book gives the material tables their
	// pages, and the tree lists them.
	const long nBuilt0 = pPane->GetBuildCount();
	ASSERT_EQ(pMng->GetPageCountOfIdx(kMaterial), 0);
	ASSERT_NO_FATAL_FAILURE(makeBook());
	const long nPages = pMng->GetPageCountOfIdx(kMaterial);
	ASSERT_GT(nPages, 0);
	EXPECT_EQ(pPane->GetBuildCount(), nBuilt0 + 1);
	EXPECT_EQ(m_pTree->topLevelItem((int)kMaterial)->childCount(), (int)nPages);

	// The same quantities again: the tree stays, every page is redrawn.
	const std::string before = TreeTexts(m_pTree);
	for (long nPage = 1; nPage <= pMng->GetTotalPageCount(); ++nPage)
		pMng->SetPageModified(nPage, FALSE);
	ASSERT_NO_FATAL_FAILURE(makeBook());
	m_pFrame->SendMessage(WM_PAGES_MODIFIED, kMaterial, 0);
	EXPECT_EQ(pPane->GetBuildCount(), nBuilt0 + 1);
	EXPECT_EQ(TreeTexts(m_pTree), before);
	long nStale = 0;
	for (long nPage = 1; nPage <= pMng->GetTotalPageCount(); ++nPage)
		nStale += pMng->IsPageModified(nPage) ? 1 : 0;
	EXPECT_EQ(nStale, pMng->GetTotalPageCount());

	// A tree that no longer lists the pages is built again.
	m_pTree->clear();
	m_pFrame->SendMessage(WM_PAGES_MODIFIED, kMaterial, 0);
	EXPECT_EQ(pPane->GetBuildCount(), nBuilt0 + 2);
	EXPECT_EQ(TreeTexts(m_pTree), before);
}

// Turning pages keeps the counts taken since the last change; a change of a
// family's options or of the project is counted anew on the next turn.
TEST_F(SampleBridgeDrawingMode, PageTurnsCountAnewAfterTheOptionsChange)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	const long kCamber = 10;
	ASSERT_EQ(pMng->GetPage(kCamber)->GetPartTitle(), CString("솟음도"));
	auto countsRight = [pMng]() {
		for (long j = 0; j < pMng->GetPagesSize(); ++j)
			if (pMng->GetPageCountOfIdx(j) != pMng->GetPage(j)->CalcPageCount())
				return ::testing::AssertionFailure() << "family " << j;
		return ::testing::AssertionSuccess();
	};
	m_pStd->SetCurPage(1);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_NEXT);
	EXPECT_TRUE(countsRight());
	const long nBefore = pMng->GetPageCountOfIdx(kCamber);

	// Options loaded from a file: every family is marked, none recounted.
	COptionStd* pOpt = m_pDoc->m_pOptionStd;
	const auto nType = pOpt->m_nCamberType;
	const auto nDivType = pOpt->m_nCamberDivType;
	pOpt->m_nCamberType = 1;
	pOpt->m_nCamberDivType = 0;
	pOpt->m_nCamberOutUnitCount = 1;
	m_pDoc->m_optionHost.SetModifiedAll();
	ASSERT_NE(pMng->GetPage(kCamber)->CalcPageCount(), nBefore);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_PREV);
	EXPECT_TRUE(countsRight());
	EXPECT_NE(pMng->GetPageCountOfIdx(kCamber), nBefore);
	EXPECT_EQ(pMng->GetTotalPageCount(), pMng->GetPageByIdx(pMng->GetPagesSize() - 1) +
	                                         pMng->GetPageCountOfIdx(pMng->GetPagesSize() - 1) - 1);

	// Back as they were, the project marked changed (as a step's apply does).
	pOpt->m_nCamberType = nType;
	pOpt->m_nCamberDivType = nDivType;
	m_pDoc->SetModifiedFlag(TRUE);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_NEXT);
	EXPECT_TRUE(countsRight());
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_NEXT);
	EXPECT_TRUE(countsRight());
}
