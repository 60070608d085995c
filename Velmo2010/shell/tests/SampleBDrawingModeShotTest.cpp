// The girder sheets of the curved sample bridge as a person meets them in
// drawing mode: page 1 of "거더 일반도" and page 1 of "거더 상세도" chosen in
// the page tree, the view grabbed offscreen and read by its pixels.  The
// drawing lies inside the sheet's frame: ink inside it, none between the
// frame and the sheet's edge nor outside the sheet (the frame's and the
// edge's own lines allowed), and the title block holds its texts.  With
// VELMO_SHOTS_DIR set the pictures are kept there.
#include "SampleProjectFixture.h"
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <Davaro/Davaro.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawStd.h>
#include <Drovan/OutMovePoint.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace sample_b_drawing_shot
{
std::string Rect(const QRect& r)
{
	std::ostringstream s;
	s << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
	return s.str();
}

QTreeWidgetItem* Family(QTreeWidget* tree, const QString& sPrefix)
{
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		if (tree->topLevelItem(i)->text(0).startsWith(sPrefix))
			return tree->topLevelItem(i);
	return nullptr;
}

// Pixels of the shot inside rc that differ from back.
long CountInk(const QImage& shot, const QRect& rc, QRgb back)
{
	long n = 0;
	const QRect r = rc.intersected(shot.rect());
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			n += shot.pixel(x, y) != back ? 1 : 0;
	return n;
}

// Pixels that differ from back inside outer but not inside inner; the box
// around them in *pAt.
long CountInkBetween(const QImage& shot, const QRect& outer, const QRect& inner, QRgb back, QRect* pAt)
{
	long n = 0;
	*pAt = QRect();
	const QRect r = outer.intersected(shot.rect());
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			if (!inner.contains(x, y) && shot.pixel(x, y) != back)
			{
				++n;
				*pAt |= QRect(x, y, 1, 1);
			}
	return n;
}

class SampleBDrawingMode : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/SampleBDrawingMode";
		QDir().mkpath(m_dir);
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		m_pFrame->resize(1600, 1000);
		m_pFrame->show();
		SettleShot();
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(nullptr);
		if (CVelmoDoc* pDoc = m_pApp->GetDocument())
			pDoc->SetModifiedFlag(FALSE);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
		SettleShot();
		QDir(m_dir).removeRecursively();
	}
	// As a person waits a moment after a click.
	void Settle()
	{
		QElapsedTimer t;
		t.start();
		while (t.elapsed() < 300)
			QApplication::processEvents(QEventLoop::AllEvents, 20);
		SettleShot();
	}

	QString m_dir;
	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};
} // namespace sample_b_drawing_shot

using namespace sample_b_drawing_shot;

TEST_F(SampleBDrawingMode, TheFirstGirderPagesDrawInsideTheFrameAndFillTheTitleBlock)
{
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-curved.brp";
	const QString path = m_dir + "/sample-curved.brp";
	ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
	std::vector<std::string> boxes;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT nType) {
		boxes.push_back((LPCTSTR)text);
		return AfxDefaultMessageBoxAnswer(nType);
	});
	ASSERT_NE(m_pApp->OpenDocumentFile(path.toUtf8().constData()), nullptr);
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	SettleShot();
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	Settle();
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	CDrawStd* pStd = pDoc->m_pDrawStd;
	ASSERT_NE(pStd, nullptr);
	QTreeWidget* pTree = m_pFrame->GetPageTree()->GetTree();
	ASSERT_GT(pTree->topLevelItemCount(), 1);

	const QString shotsDir = qEnvironmentVariable("VELMO_SHOTS_DIR");
	if (!shotsDir.isEmpty())
		QDir().mkpath(shotsDir);
	const struct
	{
		const char* szFamily;
		const char* szShot;
		bool bPartsClear; // no view, detail or table lies over another
	} cases[] = {{"거더 일반도(", "sample-b-girder-general-1.png", false},
	             {"거더 상세도(", "sample-b-girder-detail-1.png", true}};
	long nPrevPage = -1;
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szFamily);
		QTreeWidgetItem* pFamily = Family(pTree, QString::fromUtf8(c.szFamily));
		ASSERT_NE(pFamily, nullptr);
		ASSERT_GT(pFamily->childCount(), 0);
		pTree->setCurrentItem(pFamily->child(0));
		Settle();
		const long nPage = pStd->GetCurPage();
		EXPECT_NE(nPage, nPrevPage) << "the leaf shows no page of its own";
		nPrevPage = nPage;

		if (c.bPartsClear)
		{
			// The page's parts as it registered them, by their extents.
			COutMovePoint* pMove = pStd->GetMovePoint(nPage);
			ASSERT_NE(pMove, nullptr);
			EXPECT_GT(pMove->GetParts().size(), 5u);
			const std::vector<std::string> over = sheet_border_check::OverlappingParts(*pMove, 1.0);
			for (const std::string& o : over)
				ADD_FAILURE() << "parts lie over each other: " << o;
		}

		const QImage shot = pView->grab().toImage();
		if (!shotsDir.isEmpty())
			shot.save(shotsDir + "/" + c.szShot);
		ASSERT_FALSE(shot.isNull());

		// The border the page was drawn with, in the view's pixels.
		CDrawDogak* pDogak = pStd->GetDogak();
		const double s = pDogak->GetLastScale();
		ASSERT_GT(s, 0.0);
		auto toView = [&](const CDRect& mm) {
			return QRect(pView->ExtToClient(CDPoint(mm.left * s, mm.top * s)),
			             pView->ExtToClient(CDPoint(mm.right * s, mm.bottom * s)))
			    .normalized();
		};
		const CDRect rtDraw = pDogak->GetRectDraw(1.0), rtTitle = pDogak->GetRectTitle(1.0),
		             rtSheet = pDogak->GetRectSheet(1.0);
		CDRect rtFrame = rtDraw;
		if (rtTitle.right > rtTitle.left)
			rtFrame = CDRect(std::min(rtDraw.left, rtTitle.left), std::min(rtDraw.top, rtTitle.top),
			                 std::max(rtDraw.right, rtTitle.right), std::max(rtDraw.bottom, rtTitle.bottom));
		const QRect sheet = toView(rtSheet), frame = toView(rtFrame), draw = toView(rtDraw), title = toView(rtTitle);
		// The page fits the view as it is shown.
		ASSERT_TRUE(shot.rect().adjusted(-2, -2, 2, 2).contains(sheet))
		    << "sheet " << Rect(sheet) << " view " << Rect(shot.rect());
		ASSERT_GT(frame.width(), 200) << Rect(frame);

		// The frame's line is 0.7 paper mm; smoothing adds a pixel or two.
		const double pxPerMm = std::abs(pView->ExtToClient(CDPoint(100.0 * s, 0)).x() -
		                                pView->ExtToClient(CDPoint(0, 0)).x()) / 100.0;
		const int nLine = std::max(3, (int)std::ceil(0.7 * pxPerMm) + 2);
		const QRgb back = shot.pixel(1, 1);
		// The paper between the frame and the sheet's edge: its colour taken
		// halfway across the left margin.
		const QPoint margin((sheet.left() + frame.left()) / 2, frame.center().y());
		const QRgb paper = shot.pixel(margin);

		QRect at;
		const long nOutside = CountInkBetween(shot, shot.rect(), sheet.adjusted(-nLine, -nLine, nLine, nLine), back, &at);
		EXPECT_EQ(nOutside, 0) << "ink outside the sheet " << Rect(sheet) << ", around " << Rect(at);
		const long nMargin = CountInkBetween(shot, sheet.adjusted(nLine, nLine, -nLine, -nLine),
		                                     frame.adjusted(-nLine, -nLine, nLine, nLine), paper, &at);
		EXPECT_EQ(nMargin, 0) << "ink between the frame " << Rect(frame) << " and the sheet's edge " << Rect(sheet)
		                      << ", around " << Rect(at);

		const long nDrawn = CountInk(shot, draw.adjusted(nLine, nLine, -nLine, -nLine), paper);
		EXPECT_GT(nDrawn, 2000) << "drawing area " << Rect(draw);
		// The title block's inside, its outline left out: its texts.
		const long nTitle = CountInk(shot, title.adjusted(nLine, nLine, -nLine, -nLine), paper);
		EXPECT_GT(nTitle, 200) << "title block " << Rect(title);
	}
	for (const std::string& b : boxes)
		ADD_FAILURE() << "a box came up: " << b;
}
