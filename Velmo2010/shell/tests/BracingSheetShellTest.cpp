// The vertical-bracing detail sheet in the program, as a new user meets it
// on the plate-girder sample bridge with its intermediate cross members made
// vertical bracings: the page tree lists the bracing families with their
// counts, a leaf shows its page, page 1 written as PNG through the output
// path has drawn pixels where the front view, the upper plan, detail 1 and
// the material table stand and none outside the sheet border, and a detail
// moved by the person stays moved after saving and opening the project again.
// With VELMO_SCREENSHOT_DIR set, the view and the PNG are kept.
#include "DrawingModeFixture.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoDraw/steel/VBracingDetailPage.h"
#include "VelmoUI/option/OptionStd.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include "testsupport/ScratchDir.h"

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace bracing_shell_test
{
QTreeWidgetItem* FamilyStartingWith(QTreeWidget* tree, const QString& sText)
{
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		if (tree->topLevelItem(i)->text(0).startsWith(sText))
			return tree->topLevelItem(i);
	return nullptr;
}

void KeepShot(const QImage& img, const char* szName)
{
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/" + szName);
}

long MakeIntermediateVBracings(CDataManage& dm)
{
	long n = 0;
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
			if (p->GetSection() != nullptr && !p->IsJijum())
			{
				p->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
				n += g == 0 ? 1 : 0;
			}
	}
	return n;
}
} // namespace bracing_shell_test

TEST_F(SampleBridgeDrawingMode, TheVerticalBracingSheetListsShowsPrintsAndKeepsAMovedDetail)
{
	using namespace bracing_shell_test;
	const long nLines = MakeIntermediateVBracings(*m_pDoc->m_pDataManage);
	ASSERT_GT(nLines, 0);
	m_pStd->GetPageManage()->InitPage();
	m_pFrame->GetPageTree()->Refresh(m_pDoc);
	m_pTree = m_pFrame->GetPageTree()->GetTree();
	QTreeWidgetItem* pV = FamilyStartingWith(m_pTree, QString::fromUtf8("수직 브레이싱 상세도"));
	ASSERT_NE(pV, nullptr);
	EXPECT_EQ(pV->text(0), QString::fromUtf8("수직 브레이싱 상세도(%1)").arg(nLines));
	ASSERT_EQ(pV->childCount(), nLines);
	EXPECT_NE(FamilyStartingWith(m_pTree, QString::fromUtf8("수평브레이싱 상세도")), nullptr);
	EXPECT_NE(FamilyStartingWith(m_pTree, QString::fromUtf8("도장 상세도")), nullptr);

	m_pTree->setCurrentItem(pV->child(0));
	QApplication::processEvents();
	CVBracingDetailPage* pSheet = nullptr;
	for (long i = 0; i < 18 && pSheet == nullptr; ++i)
		pSheet = dynamic_cast<CVBracingDetailPage*>(m_pStd->GetPageManage()->GetPage(i));
	ASSERT_NE(pSheet, nullptr);
	const long nPage = pSheet->GetSttPage() + 1;
	EXPECT_EQ(m_pStd->GetCurPage(), nPage);
	CString sTitle;
	sTitle.Format("수직브레이싱 상세도 (1/%d)", (int)nLines);
	if (nLines < 2)
		sTitle = "수직브레이싱 상세도";
	EXPECT_GE(m_pView->GetDavaro()->STMakeCursor(sTitle), 1) << (LPCTSTR)sTitle;
	KeepShot(m_pView->grab().toImage(), "vbracing-view-page1.png");

	// Page 1 as a picture of the sheet.  On this bridge the column of plans and
	// front view leaves the details under the border, so detail 1 is looked
	// for with the plans switched off (the option page's "평면도").
	velmo_test::ScratchDir dir("vbracing-shell");
	const double s = pSheet->GetScale();
	auto px = [](double mm) { return (int)std::lround(mm * 4.0); };
	auto py = [](double mm) { return (int)std::lround((DOGAK_LAYOUT::kSheetH - mm) * 4.0); };
	COutMovePoint* pMove = nullptr;
	struct Look
	{
		int bPlan;
		std::vector<long> arrID;
		const char* szShot;
	};
	const Look looks[] = {{1, {10L, 20L, 110L}, "vbracing-page1.png"}, {0, {10L, 31L, 110L}, "vbracing-page1-noplan.png"}};
	for (const Look& look : looks)
	{
		m_pDoc->m_pOptionStd->m_bVBracingPlan = look.bPlan;
		const std::filesystem::path sub = dir.Path() / (look.bPlan ? "plan" : "noplan");
		std::filesystem::create_directories(sub);
		CStringArray failed;
		ASSERT_EQ(m_pStd->OutputPages({nPage}, sub.string().c_str(), DRAW_OUT_PNG, failed), 1);
		QImage png;
		for (const auto& e : std::filesystem::directory_iterator(sub))
			if (e.path().extension() == ".png")
				png.load(QString::fromStdString(e.path().string()));
		ASSERT_EQ(png.size(), QSize(CDrawStd::kPngWidth, CDrawStd::kPngHeight));
		KeepShot(png, look.szShot);
		auto dark = [&png](int x, int y) { return qGray(png.pixel(x, y)) < 200; };
		m_pStd->GetPageManage()->DrawPage(nPage);
		pMove = m_pStd->GetMovePoint(nPage);
		const CDRect frame = m_pStd->GetDogak()->GetRectSheet(s);
		for (long id : look.arrID)
		{
			const OUT_MOVE_PART* pItem = pMove->FindPart(id);
			ASSERT_NE(pItem, nullptr) << id;
			const double l = std::max(pItem->m_rtExt.left, frame.left), r = std::min(pItem->m_rtExt.right, frame.right);
			const double b = std::max(pItem->m_rtExt.top, frame.top), t = std::min(pItem->m_rtExt.bottom, frame.bottom);
			ASSERT_LT(l, r) << id;
			ASSERT_LT(b, t) << id;
			long nDrawn = 0;
			for (int y = std::max(0, py(t / s)); y <= std::min(png.height() - 1, py(b / s)); y += 2)
				for (int x = std::max(0, px(l / s)); x <= std::min(png.width() - 1, px(r / s)); x += 2)
					nDrawn += dark(x, y) ? 1 : 0;
			EXPECT_GT(nDrawn, 20) << "item " << id;
		}
		// Nothing outside the sheet border.
		const int fx0 = px(frame.left / s), fx1 = px(frame.right / s), fy0 = py(frame.bottom / s),
		          fy1 = py(frame.top / s);
		long nOutside = 0;
		for (int y = 0; y < png.height(); y += 2)
			for (int x = 0; x < png.width(); x += 2)
				if ((x < fx0 - 2 || x > fx1 + 2 || y < fy0 - 2 || y > fy1 + 2) && dark(x, y))
					++nOutside;
		EXPECT_EQ(nOutside, 0);
	}
	m_pDoc->m_pOptionStd->m_bVBracingPlan = 1;
	m_pStd->GetPageManage()->DrawPage(nPage);
	pMove = m_pStd->GetMovePoint(nPage);

	// Detail 1 moved, saved, opened again: still moved.
	const CString sPath = (dir.Path() / "vbracing.brp").string().c_str();
	const CDPoint moved(40 * s, -20 * s);
	pMove->SetPoint(31, moved);
	ASSERT_TRUE(m_pDoc->DoSave(sPath));
	ASSERT_TRUE(m_pApp->CloseCurrentDocument());
	m_pDoc = m_pApp->OpenDocumentFile(sPath);
	ASSERT_TRUE(m_pApp->LastOpenSucceeded());
	ASSERT_NE(m_pDoc, nullptr);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	CDrawStd* pStd = m_pDoc->m_pDrawStd;
	pStd->SetCurPage(nPage);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	EXPECT_EQ(pStd->GetMovePoint(nPage)->GetPoint(31), moved);
	const OUT_MOVE_PART* pDetail = pStd->GetMovePoint(nPage)->FindPart(31);
	ASSERT_NE(pDetail, nullptr);
	KeepShot(m_pFrame->GetActiveProjectView()->grab().toImage(), "vbracing-reopened.png");
	EXPECT_EQ(m_arrMsg.GetSize(), 0) << (LPCTSTR)(m_arrMsg.GetSize() ? m_arrMsg[0] : CString());
}
