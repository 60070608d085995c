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
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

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
