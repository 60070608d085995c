// The slab general sheet in the program, on the shared turnover-girder test
// bridge: the page tree lists it with its four pages, page 1 written through
// the output path gives an audited DXF and a picture with drawn pixels
// inside the placed plan and the border lines where the border layout puts
// them, and a moved plan keeps its offset when the page is drawn again.
// With VELMO_SCREENSHOT_DIR set, the picture is saved.
#include "DrawingModeFixture.h"

#include "VelmoData/bridge/GlobarOption.h"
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

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace deck_general_sheet_shell
{
constexpr long kSlabGeneralFamily = 14;

class DeckGeneralDrawingMode : public SampleBridgeDrawingMode
{
protected:
	void SetUp() override
	{
		SampleBridgeDrawingMode::SetUp();
		// Back to the shared bridge as built: turnover girders.
		m_pDoc->m_pDataManage->GetOwnGlobalOption()->SetDesignBridgeType(2);
		m_pDoc->m_pDataManage->GetOwnGlobalOption()->SetDesignHeigtBase(2);
		m_pStd->GetPageManage()->RecountPages();
		m_pFrame->GetPageTree()->Refresh(m_pDoc);
		m_pTree = m_pFrame->GetPageTree()->GetTree();
	}
};
} // namespace deck_general_sheet_shell

using namespace deck_general_sheet_shell;

TEST_F(DeckGeneralDrawingMode, SlabGeneralPageOneShowsItsPlanInsideTheBorder)
{
	velmo_test::ScratchDir dir("deck-general-shell");
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	EXPECT_EQ(m_pTree->topLevelItem(kSlabGeneralFamily)->text(0), "슬래브 일반도(4)");
	const long nPage = pMng->GetPage(kSlabGeneralFamily)->GetSttPage() + 1;
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages({nPage, nPage + 1, nPage + 2, nPage + 3}, dir.Path().c_str(), DRAW_OUT_DXF | DRAW_OUT_PNG, failed), 8);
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
	ASSERT_EQ(pngs.size(), 4u);
	std::sort(pngs.begin(), pngs.end());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		for (size_t i = 0; i < pngs.size(); ++i)
			QImage(QString::fromStdString(pngs[i].string()))
			    .save(QString(shots) + QString("/dsa-slab-general-%1.png").arg(i + 1));
	const QImage img(QString::fromStdString(pngs[0].string()));
	ASSERT_EQ(img.size(), QSize(CDrawStd::kPngWidth, CDrawStd::kPngHeight));
	auto px = [](double mm) { return (int)std::lround(mm * 4.0); };
	auto py = [](double mm) { return (int)std::lround((DOGAK_LAYOUT::kSheetH - mm) * 4.0); };
	auto dark = [&](int x, int y) { return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 200; };
	// The border's frame lines, within 2 px of their places.
	auto darkNearX = [&](int x, int y) {
		for (int d = -2; d <= 2; ++d)
			if (dark(x + d, y))
				return true;
		return false;
	};
	auto darkNearY = [&](int x, int y) {
		for (int d = -2; d <= 2; ++d)
			if (dark(x, y + d))
				return true;
		return false;
	};
	const int yMid = py((DOGAK_LAYOUT::kFrameT + DOGAK_LAYOUT::kTitleT) / 2);
	EXPECT_TRUE(darkNearX(px(DOGAK_LAYOUT::kFrameL), yMid));
	EXPECT_TRUE(darkNearX(px(DOGAK_LAYOUT::kFrameR), yMid));
	EXPECT_TRUE(darkNearY(px(300), py(DOGAK_LAYOUT::kFrameT)));
	// Drawn pixels inside the placed plan.
	pMng->DrawPage(nPage);
	const OUT_MOVE_PART* pPlan = m_pStd->GetMovePoint(nPage)->FindPart(10);
	ASSERT_NE(pPlan, nullptr);
	const double s = pMng->GetPage(kSlabGeneralFamily)->GetScale();
	long nDark = 0;
	for (int y = py(pPlan->m_rtExt.bottom / s); y <= py(pPlan->m_rtExt.top / s); y += 2)
		for (int x = px(pPlan->m_rtExt.left / s); x <= px(pPlan->m_rtExt.right / s); x += 2)
			nDark += dark(x, y) ? 1 : 0;
	EXPECT_GT(nDark, 100);

	// A moved plan stays where the user put it when the page is drawn again.
	const CDRect before = pPlan->m_rtExt;
	m_pStd->GetMovePoint(nPage)->SetPoint(10, CDPoint(2000, -1000));
	m_pStd->GetMovePoint(nPage)->ClearParts();
	ASSERT_TRUE(pMng->DrawPage(nPage));
	const OUT_MOVE_PART* pMoved = m_pStd->GetMovePoint(nPage)->FindPart(10);
	ASSERT_NE(pMoved, nullptr);
	EXPECT_NEAR(pMoved->m_rtExt.left, before.left + 2000, 1e-6);
	EXPECT_NEAR(pMoved->m_rtExt.top, before.top - 1000, 1e-6);
	EXPECT_EQ(m_arrMsg.GetSize(), 0) << (LPCTSTR)(m_arrMsg.GetSize() ? m_arrMsg[0] : CString());
}
