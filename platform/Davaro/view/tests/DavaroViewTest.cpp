#include <DavaroView/DavaroView.h>
#include <DavaroView/MagnetThread.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <filesystem>
#include <unistd.h>

namespace
{
class QtEnvironment : public ::testing::Environment
{
public:
	void SetUp() override
	{
		if (!QApplication::instance())
		{
			static int argc = 1;
			static char name[] = "DavaroView_tests";
			static char* argv[] = {name, nullptr};
			qputenv("QT_QPA_PLATFORM", "offscreen");
			new QApplication(argc, argv);
		}
	}
};
[[maybe_unused]] ::testing::Environment* const s_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

void Mouse(QWidget& w, QEvent::Type t, QPointF p, Qt::MouseButton b = Qt::LeftButton)
{
	QMouseEvent e(t, p, w.mapToGlobal(p), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
	QCoreApplication::sendEvent(&w, &e);
}

class ViewFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		view.resize(400, 300);
		dom.LineTo(0, 0, 100, 0);
		dom.LineTo(100, 0, 100, 50);
		dom.SetTextHeight(5.0);
		text = dom.TextOutA(10, 10, "교량");
		view.SetDavaro(&dom);
	}
	CDavaro dom;
	CObText* text = nullptr;
	CDavaroGLView view;
};
}

TEST_F(ViewFixture, PixelAndDrawingUnits)
{
	view.SetRatioWindow(2.0);
	view.SetOffset(5.0, -3.0);
	// x = (px - L)/r - ox; y = (B - py)/r - oy on the draw area (0, 0, 400, 300).
	const CDPoint e = view.ClientToExt(QPointF(110, 220));
	EXPECT_DOUBLE_EQ(e.x, 50.0);
	EXPECT_DOUBLE_EQ(e.y, 43.0);
	EXPECT_EQ(view.ExtToClient(CDPoint(50.7, 43.2)), QPoint(111, 219));
	// The drawing converts the same way for the view it is shown in.
	const CDPoint d = dom.ClientToExt(110, 220);
	EXPECT_DOUBLE_EQ(d.x, 50.0);
	EXPECT_DOUBLE_EQ(d.y, 43.0);
	const CDRect r = view.ClientToExt(QRect(QPoint(110, 220), QPoint(130, 240)));
	EXPECT_DOUBLE_EQ(r.left, 50.0);
	EXPECT_DOUBLE_EQ(r.bottom, 33.0);
}

TEST_F(ViewFixture, ZoomAllInOutPreviousAndWheel)
{
	view.ZoomAll();
	const CDRect ext = [&] {
		dom.SetCalcExtRect();
		return dom.GetExtRect();
	}();
	const double r0 = std::min(400.0 / (ext.right - ext.left), 300.0 / (ext.bottom - ext.top)) * 0.95;
	EXPECT_NEAR(view.GetRatioWindow(), r0, 1e-12);
	const QPoint c = view.ExtToClient(CDPoint((ext.left + ext.right) / 2, (ext.top + ext.bottom) / 2));
	EXPECT_NEAR(c.x(), 200, 1);
	EXPECT_NEAR(c.y(), 150, 1);

	view.ZoomPlusNegaExt(1, 1, 0.1);
	EXPECT_NEAR(view.GetRatioWindow(), r0 * 1.1, 1e-12);
	const CDPoint mid = view.ClientToExt(QPointF(200, 150));
	view.ZoomPlusNegaExt(0, 1, 0.1);
	EXPECT_NEAR(view.GetRatioWindow(), r0, 1e-12);
	const CDPoint mid2 = view.ClientToExt(QPointF(200, 150));
	EXPECT_NEAR(mid.x, mid2.x, 1e-9);
	EXPECT_NEAR(mid.y, mid2.y, 1e-9);
	view.ZoomPrew();
	EXPECT_NEAR(view.GetRatioWindow(), r0 * 1.1, 1e-12);
	view.ZoomPrew();
	EXPECT_NEAR(view.GetRatioWindow(), r0, 1e-12);

	// A wheel notch zooms in about the mouse point, which keeps its drawing point.
	const QPointF at(100, 80);
	const CDPoint before = view.ClientToExt(at);
	QWheelEvent w(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
	QCoreApplication::sendEvent(&view, &w);
	EXPECT_NEAR(view.GetRatioWindow(), r0 * 1.1, 1e-12);
	const CDPoint after = view.ClientToExt(at);
	EXPECT_NEAR(before.x, after.x, 1e-9);
	EXPECT_NEAR(before.y, after.y, 1e-9);
}

TEST_F(ViewFixture, ZoomWindowPanAndDistanceTools)
{
	view.ZoomAll();
	view.SetTool(DAVARO_TOOL_ZOOMWINDOW);
	const QPoint a = view.ExtToClient(CDPoint(0, 50)), b = view.ExtToClient(CDPoint(50, 0));
	Mouse(view, QEvent::MouseButtonPress, a);
	Mouse(view, QEvent::MouseMove, b);
	Mouse(view, QEvent::MouseButtonRelease, b);
	EXPECT_EQ(view.GetTool(), 0);
	const QPoint c = view.ExtToClient(CDPoint(25, 25));
	EXPECT_NEAR(c.x(), 200, 2);
	EXPECT_NEAR(c.y(), 150, 2);

	// Pan with the middle button moves the picture with the mouse.
	const CDPoint under = view.ClientToExt(QPointF(200, 150));
	Mouse(view, QEvent::MouseButtonPress, QPointF(200, 150), Qt::MiddleButton);
	QMouseEvent mv(QEvent::MouseMove, QPointF(230, 140), view.mapToGlobal(QPointF(230, 140)), Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
	QCoreApplication::sendEvent(&view, &mv);
	Mouse(view, QEvent::MouseButtonRelease, QPointF(230, 140), Qt::MiddleButton);
	const CDPoint moved = view.ClientToExt(QPointF(230, 140));
	EXPECT_NEAR(moved.x, under.x, 1e-9);
	EXPECT_NEAR(moved.y, under.y, 1e-9);

	// Distance between two end points, snapped from a few pixels away.
	view.ZoomAll();
	view.SetOsnapMode(OSNAP_END);
	QSignalSpy spy(&view, &CDavaroView::distanceMeasured);
	view.SetTool(DAVARO_TOOL_DISTANCE);
	Mouse(view, QEvent::MouseButtonPress, view.ExtToClient(CDPoint(0, 0)) + QPoint(2, -1));
	Mouse(view, QEvent::MouseButtonPress, view.ExtToClient(CDPoint(100, 50)) + QPoint(-1, 2));
	ASSERT_EQ(spy.count(), 1);
	EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), std::hypot(100.0, 50.0));
	EXPECT_EQ(view.GetDistEndPoint(), CDPoint(100, 50));
	long how = 0;
	view.SetOsnapMode(OSNAP_MID);
	EXPECT_EQ(view.SnapPoint(view.ExtToClient(CDPoint(50, 0)) + QPoint(1, 1), &how), CDPoint(50, 0));
	EXPECT_EQ(how, OSNAP_MID);
}

TEST_F(ViewFixture, PicksTextsAndObjects)
{
	view.ZoomAll();
	const QRect box = view.GetTextRect(text);
	EXPECT_EQ(view.PickText(box.center()), text);
	EXPECT_EQ(view.PickText(view.ExtToClient(CDPoint(90, 40))), nullptr);
	QSignalSpy spy(&view, &CDavaroView::objectPicked);
	view.SetTool(DAVARO_TOOL_OBJECTINFO);
	Mouse(view, QEvent::MouseButtonPress, view.ExtToClient(CDPoint(100, 25)));
	ASSERT_EQ(spy.count(), 1);
	EXPECT_TRUE(spy.at(0).at(0).toString().startsWith("LINE"));
	EXPECT_EQ(view.GetSelObjType(), ETT_LINE);
}

TEST_F(ViewFixture, PaintsDrawingOverlayAndGlMode)
{
	view.ZoomAll();
	int overlays = 0;
	view.SetOverlayHook([&](QPainter& p) {
		++overlays;
		p.fillRect(QRect(0, 0, 5, 5), Qt::blue);
	});
	QImage img = view.grab().toImage();
	EXPECT_GT(overlays, 0);
	const QPoint onLine = view.ExtToClient(CDPoint(50, 0));
	bool ink = false;
	for (int dy = -1; dy <= 1; ++dy)
		ink |= qGray(img.pixel(onLine + QPoint(0, dy))) < 128;
	EXPECT_TRUE(ink);
	EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::blue));

	int glPaints = 0;
	view.SetGLPaintHook([&](QPainter& p, const QRect& r) {
		++glPaints;
		p.fillRect(r, Qt::black);
	});
	view.SetGL(TRUE);
	img = view.grab().toImage();
	EXPECT_GT(glPaints, 0);
	EXPECT_EQ(img.pixelColor(200, 150), QColor(Qt::black));
}

TEST_F(ViewFixture, PrintsToAFile)
{
	const velmo_test::ScratchDir scratch("davaro-view");
	const std::string pdf = scratch.File("print.pdf");
	QPrinter printer(QPrinter::ScreenResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(QString::fromStdString(pdf));
	view.PrintTo(printer);
	EXPECT_GT(std::filesystem::file_size(pdf), 500u);
}

TEST_F(ViewFixture, MagnetThreadSnapsOnAWorker)
{
	CMagnetThread m;
	m.SetDavaroView(&view);
	m.SetSearch(CVector(99, 1, 0), 3.0, OSNAP_END);
	ASSERT_TRUE(m.Begin(nullptr, 0));
	m.WaitForWork();
	EXPECT_EQ(m.GetResult(), 1u);
	EXPECT_EQ(m.GetSnapPoint(), CDPoint(100, 0));
	EXPECT_EQ(m.GetSnapKind(), OSNAP_END);
	CMagnetThread copy(m);
	EXPECT_EQ(copy.GetSnapPoint(), CDPoint(100, 0));
	EXPECT_EQ(copy.GetDavaroView(), &view);
}

TEST_F(ViewFixture, DrawingLeadsBackToItsView)
{
	EXPECT_EQ(CDavaroView::FromDavaro(&dom), &view);
	EXPECT_EQ(CDavaroView::FromDavaro(nullptr), nullptr);
	EXPECT_EQ(dom.GetCWnd(), nullptr);  // the shell's to set
	dom.Invalidate();
	EXPECT_EQ(view.GetBasicDavaro()->GetEttCount(), 0);
	view.SetDavaro(nullptr);
	EXPECT_EQ(view.GetDavaro(), view.GetBasicDavaro());
	view.GetBasicDavaro()->LineTo(0, 0, 1, 1);
	view.Clear();
	EXPECT_EQ(view.GetBasicDavaro()->GetEttCount(), 0);
}
