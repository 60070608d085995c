// The TU girder and transverse tendon sheets in the program, on the shared
// turnover-girder test bridge: the page tree lists "Turnover 거더(6)", and
// the tendon sheet appears once the deck is prestressed across, each of its
// pages written through the output path as an audited DXF and a picture
// (saved with VELMO_SCREENSHOT_DIR set).
#include "DrawingModeFixture.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace deck_tu_sheet_shell
{
constexpr long kTendonFamily = 15;
constexpr long kTurnoverFamily = 17;

class DeckTurnoverDrawingMode : public SampleBridgeDrawingMode
{
protected:
	void SetUp() override
	{
		SampleBridgeDrawingMode::SetUp();
		m_pDoc->m_pDataManage->GetOwnGlobalOption()->SetDesignBridgeType(2);
		m_pDoc->m_pDataManage->GetOwnGlobalOption()->SetDesignHeigtBase(2);
		Refresh();
	}
	void Refresh()
	{
		m_pStd->GetPageManage()->RecountPages();
		m_pFrame->GetPageTree()->Refresh(m_pDoc);
		m_pTree = m_pFrame->GetPageTree()->GetTree();
	}
};
} // namespace deck_tu_sheet_shell

using namespace deck_tu_sheet_shell;

TEST_F(DeckTurnoverDrawingMode, ThePageTreeListsTheTUAndTendonSheets)
{
	EXPECT_EQ(m_pTree->topLevelItem(kTurnoverFamily)->text(0), "Turnover 거더(6)");
	m_pDoc->m_pDataManage->GetBridge()->SetTendonOn(TRUE);
	Refresh();
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	const long nTendon = pMng->GetPageCountOfIdx(kTendonFamily);
	ASSERT_GT(nTendon, 0);
	EXPECT_EQ(m_pTree->topLevelItem(kTendonFamily)->text(0),
	          QString("횡방향 TENDON 배치도(%1)").arg(nTendon));

	velmo_test::ScratchDir dir("deck-tu-shell");
	const long nFirst = pMng->GetPage(kTendonFamily)->GetSttPage() + 1;
	const long nTU = pMng->GetPage(kTurnoverFamily)->GetSttPage() + 1;
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages({nFirst, nTU, nTU + 4}, dir.Path().c_str(), DRAW_OUT_DXF | DRAW_OUT_PNG, failed), 6);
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
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		for (size_t i = 0; i < pngs.size(); ++i)
			QImage(QString::fromStdString(pngs[i].string())).save(QString(shots) + QString("/dsc-shell-%1.png").arg(i + 1));
	EXPECT_EQ(m_arrMsg.GetSize(), 0) << (LPCTSTR)(m_arrMsg.GetSize() ? m_arrMsg[0] : CString());
}
