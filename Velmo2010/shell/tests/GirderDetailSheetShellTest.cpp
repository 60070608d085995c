// The girder detail sheet in the program, as a new user meets it: the page
// tree lists its twelve pages on the plate-girder sample bridge, choosing a
// leaf shows that page, and its first page written through the output path
// gives an audited DXF and a PNG with drawn pixels where the upper plan, the
// side view and the lower plan stand.  With VELMO_SCREENSHOT_DIR set, the
// view is saved.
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
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <Drovan/OutMovePoint.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace girder_detail_shell_test
{
void Shot(QWidget* w, const char* name)
{
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		w->grab().save(QString(dir) + "/" + name);
}

QTreeWidgetItem* FindLeaf(QTreeWidget* tree, const QString& prefix)
{
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		for (int k = 0; k < tree->topLevelItem(i)->childCount(); ++k)
			if (tree->topLevelItem(i)->child(k)->text(0).startsWith(prefix))
				return tree->topLevelItem(i)->child(k);
	return nullptr;
}
} // namespace girder_detail_shell_test

TEST_F(SampleBridgeDrawingMode, TheGirderDetailTreeListsTwelvePagesALeafShowsItsPageAndPageOneDrawsWhereItsViewsStand)
{
	using namespace girder_detail_shell_test;
	velmo_test::ScratchDir dir("girder-detail-shell");
	CVelmoView* pView = m_pView;
	CDrawStd* pStd = m_pStd;
	QTreeWidget* pTree = m_pTree;
	CStringArray& arrMsg = m_arrMsg;
	ASSERT_EQ(pTree->topLevelItemCount(), 18);
	EXPECT_EQ(pTree->topLevelItem(1)->text(0), "거더 상세도(12)");
	// The general sheet has four pages: the detail sheet's first is page 5.
	const long nFirst = pStd->GetPageManage()->GetPage(1)->GetSttPage() + 1;
	ASSERT_EQ(nFirst, 5);
	QTreeWidgetItem* pLeaf = FindLeaf(pTree, "06 : ");
	ASSERT_NE(pLeaf, nullptr);
	EXPECT_EQ(pLeaf->parent()->text(0), "거더 상세도(12)");
	pTree->setCurrentItem(pLeaf);
	QApplication::processEvents();
	EXPECT_EQ(pStd->GetCurPage(), 6);
	EXPECT_EQ(pView->GetDavaro()->STMakeCursor("거 더 상 세 도 (2/12)"), 1);
	for (const char* sz : {"평면도(상부)", "측면도", "평면도(하부)"})
		EXPECT_GE(pView->GetDavaro()->STMakeCursor(sz), 1) << sz;
	Shot(pView, "girder-detail-page2.png");

	CStringArray failed;
	EXPECT_EQ(pStd->OutputPages({nFirst}, dir.Path().c_str(), DRAW_OUT_DXF | DRAW_OUT_PNG, failed), 2);
	const std::filesystem::path dxf = dir.Path() / "005_거더상세도_01.dxf";
	ASSERT_TRUE(std::filesystem::exists(dxf));
	const EzdxfAuditResult a = RunEzdxfAudit(dxf);
	if (a.bAvailable)
	{
		EXPECT_TRUE(a.Clean()) << a.sOutput;
	}
	const QImage png(QString::fromStdString((dir.Path() / "005_거더상세도_01.png").string()));
	ASSERT_EQ(png.size(), QSize(CDrawStd::kPngWidth, CDrawStd::kPngHeight));
	auto px = [](double mm) { return (int)std::lround(mm * 4.0); };
	auto py = [](double mm) { return (int)std::lround((DOGAK_LAYOUT::kSheetH - mm) * 4.0); };
	auto dark = [&png](int x, int y) {
		return x >= 0 && y >= 0 && x < png.width() && y < png.height() && qGray(png.pixel(x, y)) < 200;
	};
	pStd->GetPageManage()->DrawPage(nFirst);
	// The scale the page was drawn at: a girder too long for the sheet at the
	// family's scale takes a smaller one.
	const double s = pStd->GetDogak()->GetLastScale();
	COutMovePoint* pMove = pStd->GetMovePoint(nFirst);
	const CDRect frame = pStd->GetDogak()->GetRectSheet(s);
	for (long id : {10L, 30L, 20L})
	{
		const OUT_MOVE_PART* pPart = pMove->FindPart(id);
		ASSERT_NE(pPart, nullptr) << id;
		// Inside the frame: clip the part's area to it.
		const double l = std::max(pPart->m_rtExt.left, frame.left), r = std::min(pPart->m_rtExt.right, frame.right);
		const double b = std::max(pPart->m_rtExt.top, frame.top), t = std::min(pPart->m_rtExt.bottom, frame.bottom);
		ASSERT_LT(l, r) << id;
		ASSERT_LT(b, t) << id;
		const int x0 = px(l / s), x1 = px(r / s), y0 = py(t / s), y1 = py(b / s);
		long nDrawn = 0;
		for (int y = std::max(0, y0); y <= std::min(png.height() - 1, y1); y += 2)
			for (int x = std::max(0, x0); x <= std::min(png.width() - 1, x1); x += 2)
				nDrawn += dark(x, y) ? 1 : 0;
		EXPECT_GT(nDrawn, 20) << "part " << id;
	}
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		png.save(QString(shots) + "/girder-detail-page1.png");
	EXPECT_EQ(arrMsg.GetSize(), 0) << (LPCTSTR)(arrMsg.GetSize() ? arrMsg[0] : CString());
}
