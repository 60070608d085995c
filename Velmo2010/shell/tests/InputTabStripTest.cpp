// The input tab strip: tabs of the current step with their colours,
// choosing, dragging, scrolling and the close button.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/InputTabStrip.h"

#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfcwnd/QtText.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CTabbedStep : public CGeneralBaseDlg
{
public:
	CTabbedStep(std::vector<CString> titles) : CGeneralBaseDlg(12999), m_titles(std::move(titles)) {}
	long GetTabCount() override { return (long)m_titles.size(); }
	CString GetTabTitle(long n) override { return m_titles[(size_t)n]; }
	void OnSelChangedTab(long n) override { m_changed.push_back(n); }
	void DrawInputDavaroView(BOOL bZoomAll) override { m_draws.push_back(bZoomAll); }

	std::vector<CString> m_titles;
	std::vector<long> m_changed;
	std::vector<BOOL> m_draws;
};

void Mouse(QWidget* w, QEvent::Type type, const QPoint& pt, Qt::MouseButton button = Qt::LeftButton)
{
	const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
	QMouseEvent e(type, QPointF(pt), w->mapToGlobal(QPointF(pt)), type == QEvent::MouseMove ? Qt::NoButton : button,
	              held, Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}

void Click(QWidget* w, const QPoint& down, const QPoint& up)
{
	Mouse(w, QEvent::MouseButtonPress, down);
	Mouse(w, QEvent::MouseMove, up);
	Mouse(w, QEvent::MouseButtonRelease, up);
}

class TabStripTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_pFrame = new CChildFrame;
		m_pFrame->resize(600, 300);
		m_pStrip = m_pFrame->GetTabStrip();
	}
	void TearDown() override { delete m_pFrame; }

	CChildFrame* m_pFrame = nullptr;
	CInputTabStrip* m_pStrip = nullptr;
};

TEST_F(TabStripTest, TabsFollowTheStepAndChoosingOneRedrawsItsPreview)
{
	CTabbedStep step({"일반도", "단면도", "상세도"});
	m_pFrame->show();
	m_pStrip->SyncTabs(&step);
	ASSERT_EQ(m_pStrip->GetItemCount(), 3);
	EXPECT_FALSE(m_pStrip->isHidden());
	EXPECT_GE(m_pStrip->height(), 29);
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(m_pStrip->GetItem(i).nColorIndex, i);
		EXPECT_EQ(m_pStrip->GetItem(i).window, m_pFrame);
	}
	// The colour table by index modulo 8.
	EXPECT_EQ(CInputTabStrip::TabColor(0), QColor(138, 168, 228));
	EXPECT_EQ(CInputTabStrip::TabColor(3), QColor(240, 158, 159));
	EXPECT_EQ(CInputTabStrip::TabColor(9), QColor(255, 219, 117));
	// Tabs follow each other from x = 6 without gap.
	EXPECT_EQ(m_pStrip->GetItem(0).rect.left(), CInputTabStrip::kFirstTabX);
	EXPECT_EQ(m_pStrip->GetItem(1).rect.left(), m_pStrip->GetItem(0).rect.right() + 1);

	const QPoint third = m_pStrip->GetItem(2).rect.center();
	EXPECT_EQ(m_pStrip->HitTest(third), 2);
	if (!qEnvironmentVariableIsEmpty("VELMO_TABSTRIP_PNG"))
	{
		Mouse(m_pStrip, QEvent::MouseMove, m_pStrip->GetItem(1).rect.center());
		m_pStrip->grab().scaled(m_pStrip->size() * 2).save(qEnvironmentVariable("VELMO_TABSTRIP_PNG"));
	}
	Click(m_pStrip, third, third);
	ASSERT_EQ(step.m_changed.size(), 1u);
	EXPECT_EQ(step.m_changed[0], 2);
	EXPECT_EQ(step.GetCurTabNumber(), 2);
	ASSERT_EQ(step.m_draws.size(), 1u);
	EXPECT_TRUE(step.m_draws[0]);
	EXPECT_EQ(m_pStrip->GetSelectedIndex(), 2);
	EXPECT_EQ(m_pStrip->GetPressedIndex(), -1);

	// The tabs of the next step take the colours that follow.
	CTabbedStep next({"평면도", "측면도"});
	m_pStrip->SyncTabs(&next);
	ASSERT_EQ(m_pStrip->GetItemCount(), 2);
	EXPECT_EQ(m_pStrip->GetItem(0).nColorIndex, 3);
	EXPECT_EQ(m_pStrip->GetItem(1).nColorIndex, 4);

	// A step without tabs: no band, the view gets the whole area.
	CTabbedStep plain({});
	m_pStrip->SyncTabs(&plain);
	EXPECT_EQ(m_pStrip->GetItemCount(), 0);
	EXPECT_TRUE(m_pStrip->isHidden());
	m_pStrip->SyncTabs(nullptr);
	EXPECT_TRUE(m_pStrip->isHidden());
}

TEST_F(TabStripTest, DraggingATabOverItsNeighbourExchangesThem)
{
	CTabbedStep step({"가", "나나나나", "다"});
	m_pFrame->show();
	m_pStrip->SyncTabs(&step);
	const QPoint first = m_pStrip->GetItem(0).rect.center();
	const QPoint second = m_pStrip->GetItem(1).rect.center();
	Mouse(m_pStrip, QEvent::MouseButtonPress, first);
	EXPECT_EQ(m_pStrip->GetPressedIndex(), 0);
	Mouse(m_pStrip, QEvent::MouseMove, second);
	EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(0).title, "나나나나");
	EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(1).title, "가");
	EXPECT_EQ(m_pStrip->GetPressedIndex(), 1) << "the moved tab stays the pressed one";
	Mouse(m_pStrip, QEvent::MouseButtonRelease, second);
	// The step shows the tab that was dragged, not the one that was there.
	EXPECT_EQ(step.GetCurTabNumber(), 0);
	ASSERT_EQ(step.m_changed.size(), 1u);
	EXPECT_EQ(step.m_changed[0], 0);
	// The new order stays while the step is shown, its tab selected.
	for (int n = 0; n < 2; ++n)
	{
		EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(0).title, "나나나나");
		EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(1).title, "가");
		EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(2).title, "다");
		EXPECT_EQ(m_pStrip->GetSelectedIndex(), 1);
		m_pStrip->SyncTabs(&step);
	}
	// Choosing the tab now first in the strip shows the step's second tab.
	Click(m_pStrip, m_pStrip->GetItem(0).rect.center(), m_pStrip->GetItem(0).rect.center());
	EXPECT_EQ(step.GetCurTabNumber(), 1);
	EXPECT_EQ(m_pStrip->GetSelectedIndex(), 0);

	// A press whose release went elsewhere ends at the next move: the tab
	// is not chosen and no longer follows the pointer.
	const long nChanged = (long)step.m_changed.size();
	Mouse(m_pStrip, QEvent::MouseButtonPress, m_pStrip->GetItem(0).rect.center());
	QMouseEvent loose(QEvent::MouseMove, QPointF(m_pStrip->GetItem(1).rect.center()),
	                  m_pStrip->mapToGlobal(QPointF(m_pStrip->GetItem(1).rect.center())), Qt::NoButton, Qt::NoButton,
	                  Qt::NoModifier);
	QApplication::sendEvent(m_pStrip, &loose);
	EXPECT_EQ(m_pStrip->GetPressedIndex(), -1);
	EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(0).title, "나나나나");
	EXPECT_EQ((long)step.m_changed.size(), nChanged);
	EXPECT_EQ(m_pStrip->HitTest(m_pStrip->GetItem(2).rect.center()), 2);

	// Another step with as many tabs lists them in its own order.
	CTabbedStep other({"라", "마", "바"});
	m_pStrip->SyncTabs(&other);
	EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(0).title, "라");
	EXPECT_STREQ((LPCTSTR)m_pStrip->GetItem(1).title, "마");
	EXPECT_EQ(m_pStrip->GetSelectedIndex(), 0);
	Click(m_pStrip, m_pStrip->GetItem(1).rect.center(), m_pStrip->GetItem(1).rect.center());
	EXPECT_EQ(other.GetCurTabNumber(), 1);
}

TEST_F(TabStripTest, ScrollButtonsMoveTheTabsWhileHeld)
{
	std::vector<CString> titles;
	for (int i = 0; i < 12; ++i)
		titles.push_back(CStr(QString("단면 검토 결과표 %1").arg(i)));
	CTabbedStep step(titles);
	m_pFrame->show();
	m_pStrip->SyncTabs(&step);
	EXPECT_FALSE(m_pStrip->GetRightButton().IsDisabled()) << "tabs wider than the strip";
	EXPECT_TRUE(m_pStrip->GetLeftButton().IsDisabled()) << "the first tab is at its start";

	// Holding the right-scroll button moves the tabs by 40 every 20 ms.
	const QPoint right = m_pStrip->GetRightButton().m_rect.center();
	Mouse(m_pStrip, QEvent::MouseButtonPress, right);
	QElapsedTimer clock;
	clock.start();
	while (clock.elapsed() < 2000 && m_pStrip->GetScrollOffset() > CInputTabStrip::kFirstTabX - 2 * CInputTabStrip::kScrollStep)
		QApplication::processEvents(QEventLoop::AllEvents, 5);
	Mouse(m_pStrip, QEvent::MouseButtonRelease, right);
	const int offset = m_pStrip->GetScrollOffset();
	EXPECT_LT(offset, CInputTabStrip::kFirstTabX);
	EXPECT_EQ((CInputTabStrip::kFirstTabX - offset) % CInputTabStrip::kScrollStep, 0);
	EXPECT_EQ(m_pStrip->GetItem(0).rect.left(), offset);
	EXPECT_FALSE(m_pStrip->GetLeftButton().IsDisabled());

	// The left-scroll button never moves the first tab beyond x = 6.
	const QPoint left = m_pStrip->GetLeftButton().m_rect.center();
	Mouse(m_pStrip, QEvent::MouseButtonPress, left);
	clock.restart();
	while (clock.elapsed() < 2000 && !m_pStrip->GetLeftButton().IsDisabled())
		QApplication::processEvents(QEventLoop::AllEvents, 5);
	// Held on, the button stays at the start.
	clock.restart();
	while (clock.elapsed() < 60)
		QApplication::processEvents(QEventLoop::AllEvents, 5);
	Mouse(m_pStrip, QEvent::MouseButtonRelease, left);
	EXPECT_EQ(m_pStrip->GetScrollOffset(), CInputTabStrip::kFirstTabX);
	EXPECT_TRUE(m_pStrip->GetLeftButton().IsDisabled());
}

TEST_F(TabStripTest, CloseButtonActsOnlyWhenReleasedOverItself)
{
	CTabbedStep step({"일반도"});
	m_pFrame->show();
	m_pStrip->SyncTabs(&step);
	int nClosed = 0;
	QObject::connect(m_pStrip, &CInputTabStrip::closeClicked, [&nClosed]() { ++nClosed; });
	const QPoint close = m_pStrip->GetCloseButton().m_rect.center();
	Click(m_pStrip, close, QPoint(close.x() - 100, close.y()));
	EXPECT_EQ(nClosed, 0);
	EXPECT_FALSE(m_pStrip->GetCloseButton().Has(CTabStripButton::kPressed));
	Click(m_pStrip, close, close);
	EXPECT_EQ(nClosed, 1);

	// Escape while the button is held ends it without closing; the key
	// reaches the strip as the window system sends it, though the strip
	// takes no focus.
	Mouse(m_pStrip, QEvent::MouseButtonPress, close);
	EXPECT_TRUE(m_pStrip->GetCloseButton().Has(CTabStripButton::kPressed));
	QTest::keyClick(m_pFrame->windowHandle(), Qt::Key_Escape);
	EXPECT_FALSE(m_pStrip->GetCloseButton().Has(CTabStripButton::kPressed));
	Mouse(m_pStrip, QEvent::MouseButtonRelease, close);
	EXPECT_EQ(nClosed, 1);
	EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);

	// So does a move that shows the button was let go elsewhere.
	Mouse(m_pStrip, QEvent::MouseButtonPress, close);
	QMouseEvent loose(QEvent::MouseMove, QPointF(close), m_pStrip->mapToGlobal(QPointF(close)), Qt::NoButton,
	                  Qt::NoButton, Qt::NoModifier);
	QApplication::sendEvent(m_pStrip, &loose);
	EXPECT_FALSE(m_pStrip->GetCloseButton().Has(CTabStripButton::kPressed));
	Mouse(m_pStrip, QEvent::MouseButtonRelease, close);
	EXPECT_EQ(nClosed, 1);
}
} // namespace
