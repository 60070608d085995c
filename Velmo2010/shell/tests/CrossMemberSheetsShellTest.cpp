// The cross-beam detail sheet and the steel material table sheet in the
// program, as a new user meets them on the plate-girder sample bridge: with
// the quantity lists built, the page tree lists both families with their
// page counts; a cross-beam detail page shown in the view, and both sheets'
// pages written as PNG through the output path, have ink where their parts
// are registered (the steel table's header lines where the table's rows
// start); and a drag of the dimension table on the cross-beam summary page
// survives save and reopen.  With VELMO_SCREENSHOT_DIR set, the pictures are
// kept there.
#include "DrawingModeFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/steel/SteelMaterialTablePage.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>
#include <Drovan/OutMovePoint.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/PaintCreator.h>
#include <Steelrol/WeldStandard.h>
#include <mfcwnd/AfxMsg.h>

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace cross_member_sheets_shell_test
{
constexpr long kCrossFamily = 4;  // "가로보 상세도"
constexpr long kSteelFamily = 7;  // "강재 재료표"

void Keep(const QImage& img, const char* szName)
{
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/" + szName);
}

// The steel, paint and weld lists built as the quantity step builds them.
void BuildQuantities(CDataManage* pDM)
{
	CQuantityRun* runs[] = {pDM->GetBMStandard(), pDM->GetPaintStandard(), pDM->GetWeldStandard()};
	for (CQuantityRun* p : runs)
	{
		ASSERT_NE(p, nullptr);
		p->SetWorkValue(QUANTITY_WORK_BUILD, "", 0, 0);
		p->DoWork();
	}
}

// The sheet's PNG picture: 4 pixels a paper millimetre, the sheet's lower
// left corner at the picture's lower left.
struct SheetPicture
{
	QImage png;
	double s = 1.0;
	int X(double x) const { return (int)std::lround(x / s * 4.0); }
	int Y(double y) const { return (int)std::lround((DOGAK_LAYOUT::kSheetH - y / s) * 4.0); }
	bool Dark(int x, int y) const
	{
		return x >= 0 && y >= 0 && x < png.width() && y < png.height() && qGray(png.pixel(x, y)) < 200;
	}
	// Dark pixels (every second one each way) inside a rectangle of drawing units.
	long InkIn(double l, double b, double r, double t) const
	{
		long n = 0;
		for (int y = std::max(0, Y(t)); y <= std::min(png.height() - 1, Y(b)); y += 2)
			for (int x = std::max(0, X(l)); x <= std::min(png.width() - 1, X(r)); x += 2)
				n += Dark(x, y) ? 1 : 0;
		return n;
	}
	long InkIn(const CDRect& rc) const { return InkIn(rc.left, rc.top, rc.right, rc.bottom); }
};

QImage LoadPng(const std::filesystem::path& dir, long nPage, const CString& sFamily, long nSubPage)
{
	const CString sName = CDrawStd::OutputFileName(nPage, sFamily, nSubPage, "png");
	return QImage(QString::fromStdString((dir / (LPCTSTR)sName).string()));
}

void Mouse(QWidget* w, QEvent::Type t, const QPoint& at, Qt::MouseButtons buttons)
{
	QMouseEvent e(t, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}
} // namespace cross_member_sheets_shell_test

TEST_F(SampleBridgeDrawingMode, TheTreeCountsBothCrossMemberSheetsAndTheirPagesShowInkWhereTheirPartsStand)
{
	using namespace cross_member_sheets_shell_test;
	velmo_test::ScratchDir dir("cross-member-sheets-shell");
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	auto* pCross = dynamic_cast<CCrossBeamDetailPage*>(pMng->GetPage(kCrossFamily));
	auto* pSteel = dynamic_cast<CSteelMaterialTablePage*>(pMng->GetPage(kSteelFamily));
	ASSERT_NE(pCross, nullptr);
	ASSERT_NE(pSteel, nullptr);
	// Before the quantities are built the steel tables have no page.
	EXPECT_EQ(m_pTree->topLevelItem(kSteelFamily)->text(0), "강재 재료표(0)");
	// Built in the quantity step, then back to the drawings.
	BuildQuantities(m_pDoc->m_pDataManage);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	m_pFrame->GetPageTree()->Refresh(m_pDoc);
	const long nCross = pCross->CalcPageCount(), nSteel = pSteel->CalcPageCount();
	ASSERT_GT(nCross, 1);
	ASSERT_GT(nSteel, 0);
	EXPECT_EQ(m_pTree->topLevelItem(kCrossFamily)->text(0), QString("가로보 상세도(%1)").arg(nCross));
	EXPECT_EQ(m_pTree->topLevelItem(kSteelFamily)->text(0), QString("강재 재료표(%1)").arg(nSteel));
	ASSERT_EQ(m_pTree->topLevelItem(kCrossFamily)->childCount(), nCross);
	ASSERT_EQ(m_pTree->topLevelItem(kSteelFamily)->childCount(), nSteel);

	// The first detail page chosen in the tree: the view shows it, and the
	// kept screenshot has ink inside every view the page registered.
	m_pTree->setCurrentItem(m_pTree->topLevelItem(kCrossFamily)->child(1));
	QApplication::processEvents();
	const long nCrossFirst = pCross->GetSttPage() + 1;
	ASSERT_EQ(m_pStd->GetCurPage(), nCrossFirst + 1);
	const CString sTitle = QString("가로보 상세도 (2/%1)").arg(nCross).toUtf8().constData();
	EXPECT_GE(m_pView->GetDavaro()->STMakeCursor(sTitle), 1);
	const QImage shot = m_pView->grab().toImage();
	Keep(shot, "cross-beam-detail-page2.png");
	const QRgb bg = shot.pixel(1, 1);
	COutMovePoint* pMove = m_pStd->GetMovePoint(nCrossFirst + 1);
	for (long id : {140L, 160L, 150L})
	{
		const OUT_MOVE_PART* pPart = pMove->FindPart(id);
		ASSERT_NE(pPart, nullptr) << id;
		const QRect rc = m_pView->ExtToClient(pPart->m_rtExt).normalized().intersected(shot.rect());
		ASSERT_FALSE(rc.isEmpty()) << id;
		long n = 0;
		for (int y = rc.top(); y <= rc.bottom(); ++y)
			for (int x = rc.left(); x <= rc.right(); ++x)
				n += shot.pixel(x, y) != bg ? 1 : 0;
		EXPECT_GT(n, 20) << "view of part " << id;
	}

	// The PNG pages: the summary and first detail page of the cross beams,
	// the first steel page.
	const long nSteelFirst = pSteel->GetSttPage() + 1;
	CStringArray failed;
	ASSERT_EQ(m_pStd->OutputPages({nCrossFirst, nCrossFirst + 1, nSteelFirst}, dir.Path().c_str(), DRAW_OUT_PNG,
	                              failed),
	          3);
	const struct
	{
		long nPage, nSub;
		const char* szFamily;
		std::vector<long> ids;
		const char* szKeep;
	} kPages[] = {
		{nCrossFirst, 1, "가로보 상세도", {220, 110, 120}, "cross-beam-summary.png"},
		{nCrossFirst + 1, 2, "가로보 상세도", {140, 141, 160, 161, 150, 175, 177}, "cross-beam-detail.png"},
		{nSteelFirst, 1, "강재 재료표", {100, 150}, "steel-material-table-page1.png"},
	};
	for (const auto& c : kPages)
	{
		SheetPicture pic;
		pic.png = LoadPng(dir.Path(), c.nPage, c.szFamily, c.nSub);
		ASSERT_EQ(pic.png.size(), QSize(CDrawStd::kPngWidth, CDrawStd::kPngHeight)) << c.szKeep;
		Keep(pic.png, c.szKeep);
		pic.s = pMng->GetPage(c.nPage == nSteelFirst ? kSteelFamily : kCrossFamily)->GetScale();
		pMng->DrawPage(c.nPage);
		COutMovePoint* pParts = m_pStd->GetMovePoint(c.nPage);
		for (long id : c.ids)
		{
			const OUT_MOVE_PART* pPart = pParts->FindPart(id);
			ASSERT_NE(pPart, nullptr) << c.szKeep << " " << id;
			EXPECT_GT(pic.InkIn(pPart->m_rtExt), 10) << c.szKeep << " part " << id;
		}
	}

	// The first steel table: its header grid's top at 520·s and bottom at
	// 504·s are drawn lines across the table (± 2 pixels), and every column
	// has ink in its body.
	SheetPicture pic;
	pic.png = LoadPng(dir.Path(), nSteelFirst, "강재 재료표", 1);
	pic.s = pSteel->GetScale();
	long nKindPage = 0;
	ASSERT_EQ(pSteel->FindKindOfPage(1, nKindPage), CSteelMaterialTablePage::KIND_BM_SANG);
	const OUT_MOVE_PART* pTable = m_pStd->GetMovePoint(nSteelFirst)->FindPart(100);
	ASSERT_NE(pTable, nullptr);
	const double s = pic.s;
	EXPECT_NEAR(pTable->m_rtExt.left, 25 * s, 1e-6);
	const CSteelMaterialTablePage::TABLE_LOOK look = pSteel->GetTableLook(CSteelMaterialTablePage::TB_BM_SANG);
	double xRight = 25 * s;
	for (double w : look.m_dWidths)
		xRight += w * s;
	for (double yLine : {520.0, 504.0})
	{
		const int y0 = pic.Y(yLine * s);
		long nAcross = 0, nColumns = 0;
		for (int x = pic.X(25 * s) + 2; x < pic.X(xRight) - 2; ++x, ++nColumns)
		{
			bool bInk = false;
			for (int y = y0 - 2; y <= y0 + 2 && !bInk; ++y)
				bInk = pic.Dark(x, y);
			nAcross += bInk ? 1 : 0;
		}
		EXPECT_GT(nAcross, nColumns * 95 / 100) << "header line at " << yLine;
	}
	double x = 25 * s;
	const double yBottom = pTable->m_rtExt.top;
	for (size_t c = 0; c < look.m_dWidths.size(); ++c)
	{
		const double w = look.m_dWidths[c] * s;
		// Inside the cell borders: the column's texts only.
		EXPECT_GT(pic.InkIn(x + 1.5 * s, yBottom + 1.5 * s, x + w - 1.5 * s, 504 * s - 1.5 * s), 5)
		    << "column " << c;
		x += w;
	}
	EXPECT_EQ(m_arrMsg.GetSize(), 0) << (LPCTSTR)(m_arrMsg.GetSize() ? m_arrMsg[0] : CString());
}

TEST_F(SampleBridgeDrawingMode, ADragOfTheCrossBeamDimensionTableSurvivesSaveAndReopen)
{
	using namespace cross_member_sheets_shell_test;
	velmo_test::ScratchDir dir("cross-member-sheets-drag");
	const CString sPath = (dir.Path() / "drag.brp").string().c_str();
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	const long nSummary = pMng->GetPage(kCrossFamily)->GetSttPage() + 1;
	m_pTree->setCurrentItem(m_pTree->topLevelItem(kCrossFamily)->child(0));
	QApplication::processEvents();
	ASSERT_EQ(m_pStd->GetCurPage(), nSummary);
	m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
	COutMovePoint* pMove = m_pStd->GetMovePoint(nSummary);
	const OUT_MOVE_PART* pTable = pMove->FindPart(110);
	ASSERT_NE(pTable, nullptr);
	// A point of the table that no later part covers.
	QPoint at;
	bool bFound = false;
	for (int i = 1; i < 10 && !bFound; ++i)
		for (int k = 1; k < 10 && !bFound; ++k)
		{
			const CDPoint p(pTable->m_rtExt.left + pTable->m_rtExt.Width() * i / 10,
			                pTable->m_rtExt.top + (pTable->m_rtExt.bottom - pTable->m_rtExt.top) * k / 10);
			if (pMove->HitTest(p) == 110)
			{
				at = m_pView->ExtToClient(p);
				bFound = true;
			}
		}
	ASSERT_TRUE(bFound);
	Mouse(m_pView, QEvent::MouseButtonPress, at, Qt::LeftButton);
	Mouse(m_pView, QEvent::MouseButtonRelease, at, Qt::NoButton);
	ASSERT_TRUE(pMove->IsSelected(110));
	Mouse(m_pView, QEvent::MouseButtonPress, at, Qt::LeftButton);
	Mouse(m_pView, QEvent::MouseMove, at + QPoint(30, 10), Qt::LeftButton);
	Mouse(m_pView, QEvent::MouseMove, at + QPoint(60, 20), Qt::LeftButton);
	Mouse(m_pView, QEvent::MouseButtonRelease, at + QPoint(60, 20), Qt::NoButton);
	QApplication::processEvents();
	m_pFrame->SendMessage(WM_COMMAND, ID_MOVE_MODE);
	const CDPoint dragged = m_pStd->GetMovePoint(nSummary)->GetPoint(110);
	EXPECT_GT(dragged.x, 0);
	EXPECT_LT(dragged.y, 0);
	const CDRect before = m_pStd->GetMovePoint(nSummary)->FindPart(110)->m_rtExt;

	ASSERT_TRUE(m_pDoc->DoSave(sPath));
	ASSERT_TRUE(m_pApp->CloseCurrentDocument());
	m_pDoc = m_pApp->OpenDocumentFile(sPath);
	ASSERT_NE(m_pDoc, nullptr);
	ASSERT_TRUE(m_pApp->LastOpenSucceeded());
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	CDrawStd* pStd = m_pDoc->m_pDrawStd;
	pStd->SetCurPage(nSummary);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	EXPECT_EQ(pStd->GetMovePoint(nSummary)->GetPoint(110), dragged);
	const OUT_MOVE_PART* pAgain = pStd->GetMovePoint(nSummary)->FindPart(110);
	ASSERT_NE(pAgain, nullptr);
	EXPECT_NEAR(pAgain->m_rtExt.left, before.left, 1e-6);
	EXPECT_NEAR(pAgain->m_rtExt.top, before.top, 1e-6);
	Keep(m_pFrame->GetActiveProjectView()->grab().toImage(), "cross-beam-summary-dragged-reopened.png");
	EXPECT_EQ(m_arrMsg.GetSize(), 0) << (LPCTSTR)(m_arrMsg.GetSize() ? m_arrMsg[0] : CString());
}

TEST_F(SampleBridgeDrawingMode, ReopenedProjectShowsTheSavedPageCountAndPage)
{
	using namespace cross_member_sheets_shell_test;
	velmo_test::ScratchDir dir("reopen-page-state");
	const CString sPath = (dir.Path() / "page state.brp").string().c_str();
	BuildQuantities(m_pDoc->m_pDataManage);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	auto* pSteel = dynamic_cast<CSteelMaterialTablePage*>(pMng->GetPage(kSteelFamily));
	ASSERT_NE(pSteel, nullptr);
	const long nSteel = pSteel->CalcPageCount();
	ASSERT_GT(nSteel, 0);
	const long nTotal = pMng->GetTotalPageCount();
	const long nPage = pSteel->GetSttPage() + nSteel;  // the last steel table
	m_pStd->SetCurPage(nPage);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	ASSERT_EQ(m_pStd->m_nCurPage, nPage);

	ASSERT_TRUE(m_pDoc->DoSave(sPath));
	ASSERT_TRUE(m_pApp->CloseCurrentDocument());
	m_pDoc = m_pApp->OpenDocumentFile(sPath);
	ASSERT_TRUE(m_pApp->LastOpenSucceeded());
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	m_pFrame->GetPageTree()->Refresh(m_pDoc);
	CDrawStd* pStd = m_pDoc->m_pDrawStd;
	EXPECT_EQ(pStd->GetPageManage()->GetTotalPageCount(), nTotal);
	EXPECT_EQ(pStd->m_nCurPage, nPage);
	QTreeWidget* pTree = m_pFrame->GetPageTree()->GetTree();
	EXPECT_EQ(pTree->topLevelItem(kSteelFamily)->text(0), QString("강재 재료표(%1)").arg(nSteel));
}

// Sample A itself (data/samples/sample-plate.brp), as a person opens it: in
// drawing mode on the last steel table, saved, closed and opened again, it
// shows the same page count and the same page, and the tree counts the steel
// tables it had.
TEST_F(ShellFrameFixture, SampleAReopenedInDrawingModeShowsTheSavedPageCountAndPage)
{
	using namespace cross_member_sheets_shell_test;
	CStringArray arrMsg;
	AfxMessageBoxHandler old = AfxSetMessageBoxHandler([&arrMsg](const CString& s, const CString&, UINT) {
		arrMsg.Add(s);
		return IDYES;
	});
	velmo_test::ScratchDir dir("reopen-sample-a");
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const std::filesystem::path from =
	    std::filesystem::path(szSource != nullptr ? szSource : ".") / "data" / "samples" / "sample-plate.brp";
	const std::filesystem::path to = dir.Path() / "sample A.brp";
	std::filesystem::copy_file(from, to);
	const CString sPath = to.string().c_str();
	m_pFrame->resize(1400, 1000);
	m_pFrame->show();
	CVelmoDoc* pDoc = m_pApp->OpenDocumentFile(sPath);
	ASSERT_TRUE(m_pApp->LastOpenSucceeded());
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	m_pFrame->GetPageTree()->Refresh(pDoc);
	CDrawStd* pStd = pDoc->m_pDrawStd;
	CDrawPageMng* pMng = pStd->GetPageManage();
	auto* pSteel = dynamic_cast<CSteelMaterialTablePage*>(pMng->GetPage(kSteelFamily));
	ASSERT_NE(pSteel, nullptr);
	const long nSteel = pSteel->CalcPageCount();
	ASSERT_GT(nSteel, 0);
	const long nTotal = pMng->GetTotalPageCount();
	const long nPage = pSteel->GetSttPage() + nSteel;
	pStd->SetCurPage(nPage);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	ASSERT_EQ(pStd->m_nCurPage, nPage);

	ASSERT_TRUE(pDoc->DoSave(sPath));
	ASSERT_TRUE(m_pApp->CloseCurrentDocument());
	pDoc = m_pApp->OpenDocumentFile(sPath);
	ASSERT_TRUE(m_pApp->LastOpenSucceeded());
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	QApplication::processEvents();
	m_pFrame->GetPageTree()->Refresh(pDoc);
	pStd = pDoc->m_pDrawStd;
	EXPECT_EQ(pStd->GetPageManage()->GetTotalPageCount(), nTotal);
	EXPECT_EQ(pStd->m_nCurPage, nPage);
	QTreeWidget* pTree = m_pFrame->GetPageTree()->GetTree();
	EXPECT_EQ(pTree->topLevelItem(kSteelFamily)->text(0), QString("강재 재료표(%1)").arg(nSteel));
	AfxSetMessageBoxHandler(old);
}
