// The bearing layout and general plan sheets in the program: the page tree
// lists them, and their pages written through the output path give audited
// DXF files and PNG pictures with drawn pixels inside the border and where
// the bearing summary table's grid stands.  With VELMO_SCREENSHOT_DIR set,
// the pictures are saved.
#include "DrawingModeFixture.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <Drovan/OutMovePoint.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST_F(SampleBridgeDrawingMode, BearingLayoutAndGeneralPlanPagesShowTheirDrawingsInPictures)
{
	velmo_test::ScratchDir dir("shoe-layout-shell");
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	const long nShoeFamily = 9, nPlanFamily = 12;
	EXPECT_EQ(m_pTree->topLevelItem(nShoeFamily)->text(0), "교량받침 배치도(2)");
	EXPECT_EQ(m_pTree->topLevelItem(nPlanFamily)->text(0), "일반 평면도(1)");
	const long nShoe = pMng->GetPage(nShoeFamily)->GetSttPage() + 1;
	const long nPlan = pMng->GetPage(nPlanFamily)->GetSttPage() + 1;
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages({nShoe, nShoe + 1, nPlan}, dir.Path().c_str(), DRAW_OUT_DXF | DRAW_OUT_PNG, failed), 6);
	std::vector<std::filesystem::path> pngs;
	for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
	{
		if (e.path().extension() == ".png")
			pngs.push_back(e.path());
		if (e.path().extension() != ".dxf")
			continue;
		const EzdxfAuditResult a = RunEzdxfAudit(e.path());
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << e.path() << "\n" << a.sOutput;
		}
		std::filesystem::remove(e.path().parent_path() / (e.path().stem().string() + "_audit.py"));
	}
	ASSERT_EQ(pngs.size(), 3u);
	std::sort(pngs.begin(), pngs.end());
	auto px = [](double mm) { return (int)std::lround(mm * 4.0); };
	auto py = [](double mm) { return (int)std::lround((DOGAK_LAYOUT::kSheetH - mm) * 4.0); };
	for (const auto& f : pngs)
	{
		const QImage png(QString::fromStdString(f.string()));
		ASSERT_EQ(png.size(), QSize(CDrawStd::kPngWidth, CDrawStd::kPngHeight)) << f;
		// Drawn pixels inside the border's drawable area.
		long nDark = 0;
		for (int y = py(DOGAK_LAYOUT::kFrameT) + 4; y < py(DOGAK_LAYOUT::kTitleT) - 4; y += 3)
			for (int x = px(DOGAK_LAYOUT::kFrameL) + 4; x < px(DOGAK_LAYOUT::kFrameR) - 4; x += 3)
				nDark += qGray(png.pixel(x, y)) < 200 ? 1 : 0;
		EXPECT_GT(nDark, 200) << f;
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
			png.save(QString(shots) + "/" + QString::fromStdString(f.filename().string()));
	}
	// The summary table's grid lines at its place on page 1: a row of dark
	// pixels along its top edge.
	pMng->DrawPage(nShoe);
	const OUT_MOVE_PART* pTable = m_pStd->GetMovePoint(nShoe)->FindPart(130);
	ASSERT_NE(pTable, nullptr);
	const double s = 300.0;
	const QImage page1(QString::fromStdString(pngs[0].string()));
	const int y = py(pTable->m_rtExt.bottom / s);
	long nOnEdge = 0, nAll = 0;
	for (int x = px(pTable->m_rtExt.left / s) + 2; x < px(pTable->m_rtExt.right / s) - 2; ++x, ++nAll)
		for (int dy = -1; dy <= 1; ++dy)
			if (y + dy >= 0 && y + dy < page1.height() && qGray(page1.pixel(x, y + dy)) < 200)
			{
				++nOnEdge;
				break;
			}
	ASSERT_GT(nAll, 50);
	EXPECT_GT(nOnEdge, nAll * 8 / 10);
	EXPECT_EQ(m_arrMsg.GetSize(), 0) << (LPCTSTR)(m_arrMsg.GetSize() ? m_arrMsg[0] : CString());
}
