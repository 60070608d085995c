/*
 * Shows an input step's tabs as a coloured strip and passes clicks back to that step. SyncTabs
 * copies the step's tab count, titles and current tab, LayoutTabs turns them into rectangles, and
 * painting and hit testing read those rectangles. The mouse handlers work in one of three states:
 * a button held (m_pTracking), a tab held (m_nPressed at 0 or more), or neither, when moves only
 * update the hot marks. The step is kept as a plain pointer, so SyncTabs must be given another
 * step or null before that step is deleted.
 */
#include "Velmo2010/shell/InputTabStrip.h"
#include "Velmo2010/shell/Edge3d.h"

#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfcwnd/QtText.h>

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

const unsigned CInputTabStrip::kTabColors[8] = {0x8AA8E4, 0xFFDB75, 0xBDCD9F, 0xF09E9F,
                                                0xBAA6E1, 0x9ABFB4, 0xF7B683, 0xD8ABC0};

namespace
{
// A shortened title has 15 + 3 + 15 = 33 characters, so 34 is the first length that shortening
// reduces; change the two constants together.
constexpr int kLongTitle = 34;
constexpr int kTitleKeep = 15;
// A tab is as wide as its text plus this.
constexpr int kTabTextPad = 12;
// Band of the strip: text height plus a margin, never below the minimum.
constexpr int kBandTextPad = 9;
constexpr int kBandMinimum = 29;
// Tabs are clipped from this x on.
constexpr int kClipLeft = 2;
// Buttons: 14 x 15 pixels, the close button 5 pixels from the right edge.
constexpr int kButtonWidth = 14, kButtonHeight = 15, kCloseRightGap = 5;
// Painter colours: the strip's face, the tab outlines, the hot tab's fill.
const QColor kFace(236, 233, 216);
const QColor kFaceLight(246, 244, 236);
const QColor kBorder(172, 168, 153);
const QColor kAccent(255, 213, 140);
const QColor kHotBorder(206, 144, 46);
const QColor kShadow(172, 168, 153), kHighlight(255, 255, 255);
const QColor kText(0, 0, 0);

// A colour moved towards white (nPart of 255 from the colour).
QColor Lighten(const QColor& c, int nPart)
{
	// With nPart 160 a channel of 140 becomes (140 * 95 + 255 * 160) / 255 = 212; 0 keeps the
	// colour and 255 gives white.
	auto mix = [nPart](int a) { return (a * (255 - nPart) + 255 * nPart) / 255; };
	return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}
} // namespace

CInputTabStrip::CInputTabStrip(QWidget* parent) : QWidget(parent)
{
	// Without tracking, Qt sends moves only while a button is down, and no tab or button would
	// turn hot.
	setMouseTracking(true);
	// Qt does not erase the background first, so paintEvent has to fill the whole rectangle
	// itself.
	setAttribute(Qt::WA_OpaquePaintEvent);
	setFocusPolicy(Qt::NoFocus);
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	m_pRepeat = new QTimer(this);
	m_pRepeat->setInterval(kScrollRepeatMs);
	connect(m_pRepeat, &QTimer::timeout, this, [this]() {
		// Only while the pointer is over the button; a button that became
		// disabled (the last tab is in view, the first at its start) stops.
		if (m_pTracking == nullptr || !m_pTracking->Has(CTabStripButton::kPressed) || m_pTracking->IsDisabled())
			return;
		if (m_pTracking == &m_btnLeft)
			Scroll(kScrollStep);
		else if (m_pTracking == &m_btnRight)
			Scroll(-kScrollStep);
	});
	hide();
}

QColor CInputTabStrip::TabColor(int nColorIndex)
{
	// The second modulo keeps a negative index in the table: -3 gives -3 + 8 = 5, while 9 gives 1.
	const unsigned c = kTabColors[((nColorIndex % 8) + 8) % 8];
	return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

CString CInputTabStrip::FormatTitle(const CString& sTitle)
{
	QString t = QStr(sTitle);
	if (t.isEmpty())
		return "   ";
	// Lengths count QString's 16-bit units, not the bytes of the CString, so a Korean syllable
	// counts as one.
	if (t.size() >= kLongTitle)
		t = t.left(kTitleKeep) + "..." + t.right(kTitleKeep);
	return CStr(t);
}

int CInputTabStrip::GetBandHeight() const
{
	if (m_arrItems.empty())
		return 0;
	// A font 16 pixels high gives 25, so the minimum of 29 applies; one of 24 pixels gives 33.
	return std::max(fontMetrics().height() + kBandTextPad, kBandMinimum);
}

QSize CInputTabStrip::sizeHint() const { return QSize(200, GetBandHeight()); }
QSize CInputTabStrip::minimumSizeHint() const { return QSize(0, GetBandHeight()); }

// The frame also calls this from its idle timer, so a call with nothing new must not disturb a
// drag, the tab order or the scrolling. Only a changed tab count rebuilds the list; a different
// step with the same count reuses the items and their colours.
void CInputTabStrip::SyncTabs(CGeneralBaseDlg* pStep)
{
	const bool bOtherStep = pStep != m_pStep;
	m_pStep = pStep;
	const long nWanted = pStep != nullptr ? std::max(0L, pStep->GetTabCount()) : 0;
	bool bLayout = false;
	if (nWanted != (long)m_arrItems.size())
	{
		m_arrItems.clear();
		// Both indices point into the list just cleared.
		m_nPressed = -1;
		m_nHot = -1;
		for (long j = 0; j < nWanted; ++j)
		{
			TabStripItem item;
			item.title = pStep->GetTabTitle(j);
			item.window = m_pTabWindow;
			item.nShown = 1;
			// Every added tab takes the next colour, also across steps.
			item.nColorIndex = m_nNextColor++;
			item.nTab = j;
			m_arrItems.push_back(item);
			// Provisional: the search below replaces it with the step's current tab.
			m_nSelected = (int)j;
		}
		if (m_arrItems.empty())
		{
			m_nSelected = -1;
			m_nScrollOffset = kFirstTabX;
		}
		bLayout = true;
	}
	else if (pStep != nullptr)
	{
		// A tab keeps the step's tab it stands for, wherever it was dragged;
		// the order dragged on one step does not carry over to another.
		// Titles may change with the step's data.
		for (long j = 0; j < nWanted; ++j)
		{
			TabStripItem& it = m_arrItems[(size_t)j];
			if (bOtherStep)
				it.nTab = j;
			it.title = pStep->GetTabTitle(it.nTab);
		}
	}
	if (pStep != nullptr && !m_arrItems.empty())
	{
		// The nTab values are the numbers 0 to count - 1 in dragged order, so the clamped number
		// is found in the list. With the order 2, 0, 1 and current tab 0, the strip selects index
		// 1.
		const long nCur = std::clamp(pStep->GetCurTabNumber(), 0L, (long)m_arrItems.size() - 1);
		for (size_t i = 0; i < m_arrItems.size(); ++i)
			if (m_arrItems[i].nTab == nCur)
				m_nSelected = (int)i;
	}
	if (bLayout)
	{
		setFixedHeight(GetBandHeight());
		setVisible(!m_arrItems.empty());
		updateGeometry();
	}
	LayoutTabs();
	update();
}

// Has to run after any change of width, titles, order or scroll offset, because hit testing and
// painting use the stored rectangles.
void CInputTabStrip::LayoutTabs()
{
	const int w = width();
	const int band = GetBandHeight();
	const int top = (band - kButtonHeight + 2) / 2;
	// The buttons are placed from the right: in a strip 300 wide, close starts at 281, right at
	// 267 and left at 253. The tab area ends at 300 - 49 = 251, just before them.
	m_btnClose.m_rect = QRect(w - kCloseRightGap - kButtonWidth, top, kButtonWidth, kButtonHeight);
	m_btnRight.m_rect = m_btnClose.m_rect.translated(-kButtonWidth, 0);
	m_btnLeft.m_rect = m_btnRight.m_rect.translated(-kButtonWidth, 0);

	int x = m_nScrollOffset;
	const QFontMetrics fm(font());
	for (TabStripItem& it : m_arrItems)
	{
		const int tw = fm.horizontalAdvance(QStr(FormatTitle(it.title))) + kTabTextPad;
		it.rect = QRect(x, 4, tw, std::max(0, band - 4));
		x += tw;
	}
	const int areaRight = w - kButtonArea;
	// These flags also limit the scrolling: the repeat timer does nothing for a disabled button,
	// so tabs stop moving left once the last one is fully in view.
	m_btnRight.SetDisabled(m_arrItems.empty() || m_arrItems.back().rect.right() < areaRight);
	m_btnLeft.SetDisabled(m_nScrollOffset >= kFirstTabX);
}

void CInputTabStrip::resizeEvent(QResizeEvent* e)
{
	QWidget::resizeEvent(e);
	LayoutTabs();
}

int CInputTabStrip::HitTest(const QPoint& pt) const
{
	if (m_nPressed >= 0)
		return m_nPressed;
	// The same limits as the clipping in paintEvent, so the hidden part of a scrolled tab cannot
	// be hit.
	if (pt.x() < kClipLeft || pt.x() >= width() - kButtonArea)
		return -1;
	for (size_t i = 0; i < m_arrItems.size(); ++i)
		if (m_arrItems[i].rect.contains(pt))
			return (int)i;
	return -1;
}

// Disabled buttons are returned as well, and the caller has to test for that; hidden ones are not.
CTabStripButton* CInputTabStrip::ButtonAt(const QPoint& pt)
{
	if (m_arrItems.empty())
		return nullptr;
	if (!(m_nOptions & 2) && m_btnClose.m_rect.contains(pt))
		return &m_btnClose;
	if (!(m_nOptions & 1) && m_btnRight.m_rect.contains(pt))
		return &m_btnRight;
	if (!(m_nOptions & 1) && m_btnLeft.m_rect.contains(pt))
		return &m_btnLeft;
	return nullptr;
}

void CInputTabStrip::Scroll(int nDelta)
{
	// Stops at the unscrolled place: -10 + 40 would be 30 and becomes 6. There is no lower limit
	// here; the right button's disabled state provides it.
	m_nScrollOffset = std::min(kFirstTabX, m_nScrollOffset + nDelta);
	LayoutTabs();
	update();
}

void CInputTabStrip::mousePressEvent(QMouseEvent* e)
{
	const QPoint pt = e->position().toPoint();
	if (m_pTracking != nullptr)
	{
		// Another button ends the tracking without effect.
		EndButtonTracking(FALSE);
		return;
	}
	if (e->button() != Qt::LeftButton)
		return;
	if (CTabStripButton* b = ButtonAt(pt))
	{
		if (b->IsDisabled())
			return;
		m_pTracking = b;
		// Escape ends the tracking: the strip takes no focus, so it takes
		// the keys while a button is held.
		grabKeyboard();
		b->SetFlag(CTabStripButton::kPressed, TRUE);
		// Starting the timer does not scroll yet; the first 40 pixels come with the first timeout,
		// about 20 ms later.
		if (b != &m_btnClose)
			m_pRepeat->start();
		update();
		return;
	}
	const int i = HitTest(pt);
	if (i < 0)
		return;
	// Dragging is tested against the places at the time of the press, not the live ones. Take tabs
	// 60 and 100 wide at x 6 and 66: dragging the first to x 70 swaps them, and the wide one now
	// covers 6 to 105. Live rectangles would find it under the pointer and swap back at each move;
	// the kept ones say the pointer is already in the pressed tab's slot.
	m_arrPressRects.clear();
	for (const TabStripItem& it : m_arrItems)
		m_arrPressRects.push_back(it.rect);
	m_nPressed = i;
	update();
}

// Qt sends this event in place of the second press, so without it every second quick click would
// be lost.
void CInputTabStrip::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void CInputTabStrip::mouseMoveEvent(QMouseEvent* e)
{
	const QPoint pt = e->position().toPoint();
	// A move without the left button means the release never arrived here; the tracking ends and
	// the move is then handled as a plain one.
	if (m_pTracking != nullptr && !(e->buttons() & Qt::LeftButton))
		EndButtonTracking(FALSE);
	if (m_pTracking != nullptr)
	{
		const BOOL bInside = m_pTracking->m_rect.contains(pt);
		if (bInside != m_pTracking->Has(CTabStripButton::kPressed))
		{
			// The repeat timer tests this flag, so scrolling pauses when the pointer slides off
			// the held button and resumes when it returns.
			m_pTracking->SetFlag(CTabStripButton::kPressed, bInside);
			update();
		}
		return;
	}
	if (m_nPressed >= 0 && !(e->buttons() & Qt::LeftButton))
	{
		// The button was let go where the strip did not see it (a popup
		// took the mouse): the press ends without choosing the tab.
		if (m_pTabWindow)
			m_pTabWindow->activateWindow();
		m_nPressed = -1;
		m_arrPressRects.clear();
		update();
	}
	if (m_nPressed >= 0)
	{
		// Dragging a tab over another exchanges the two.
		for (size_t i = 0; i < m_arrPressRects.size() && i < m_arrItems.size(); ++i)
			if ((int)i != m_nPressed && m_arrPressRects[i].contains(pt))
			{
				// Whole items change places, so title, colour and nTab travel together, and
				// m_nPressed has to follow the dragged tab.
				std::swap(m_arrItems[i], m_arrItems[(size_t)m_nPressed]);
				m_nPressed = (int)i;
				LayoutTabs();
				update();
				break;
			}
		return;
	}
	BOOL bChanged = FALSE;
	for (CTabStripButton* b : {&m_btnClose, &m_btnLeft, &m_btnRight})
	{
		const BOOL bHot = !b->IsDisabled() && b->m_rect.contains(pt);
		if (bHot != b->Has(CTabStripButton::kHot))
		{
			b->SetFlag(CTabStripButton::kHot, bHot);
			bChanged = TRUE;
		}
	}
	const int nHot = HitTest(pt);
	if (nHot != m_nHot)
	{
		m_nHot = nHot;
		bChanged = TRUE;
	}
	if (bChanged)
		update();
}

void CInputTabStrip::mouseReleaseEvent(QMouseEvent* e)
{
	if (m_pTracking != nullptr)
	{
		if (e->button() == Qt::LeftButton)
			EndButtonTracking(m_pTracking->m_rect.contains(e->position().toPoint()));
		return;
	}
	// The release point is not tested: a held tab is chosen even when let go outside the strip.
	if (m_nPressed >= 0 && e->button() == Qt::LeftButton)
		SelectPressedTab();
}

void CInputTabStrip::SelectPressedTab()
{
	const int i = m_nPressed;
	if (m_pTabWindow)
		m_pTabWindow->activateWindow();
	if (m_pStep != nullptr && i >= 0 && i < (int)m_arrItems.size())
	{
		// The step shows the tab that was chosen, also after it was dragged
		// to another place in the strip.
		const long nTab = m_arrItems[(size_t)i].nTab;
		// The step has its new number before it is notified and redraws. SyncTabs below reads the
		// number back, so the strip shows what the step really took.
		m_pStep->SetCurTabNumber(nTab);
		m_pStep->OnSelChangedTab(nTab);
		m_pStep->DrawInputDavaroView(TRUE);
	}
	m_nPressed = -1;
	m_nHot = 0;
	m_arrPressRects.clear();
	SyncTabs(m_pStep);
}

void CInputTabStrip::EndButtonTracking(BOOL bReport)
{
	CTabStripButton* b = m_pTracking;
	m_pTracking = nullptr;
	m_pRepeat->stop();
	if (QWidget::keyboardGrabber() == this)
		releaseKeyboard();
	if (b == nullptr)
		return;
	b->SetFlag(CTabStripButton::kPressed, FALSE);
	update();
	// Emitted last, with the tracking already cleared: the frame answers by closing the project,
	// which hides the strip's child frame and schedules its deletion.
	if (bReport && b == &m_btnClose)
		emit closeClicked();
}

void CInputTabStrip::keyPressEvent(QKeyEvent* e)
{
	if (m_pTracking != nullptr && e->key() == Qt::Key_Escape)
	{
		EndButtonTracking(FALSE);
		return;
	}
	QWidget::keyPressEvent(e);
}

void CInputTabStrip::leaveEvent(QEvent* e)
{
	QWidget::leaveEvent(e);
	// No more moves arrive once the pointer is outside, so the hot marks would otherwise stay lit.
	m_nHot = -1;
	for (CTabStripButton* b : {&m_btnClose, &m_btnLeft, &m_btnRight})
		b->SetFlag(CTabStripButton::kHot, FALSE);
	update();
}

void CInputTabStrip::PaintButton(QPainter& p, const CTabStripButton& b) const
{
	const QRect r = b.m_rect;
	if (!b.IsDisabled())
	{
		// A pressed button is drawn sunk in, a hot one raised.
		if (b.Has(CTabStripButton::kPressed))
			DrawEdge3d(p, r, kShadow, kHighlight);
		else if (b.Has(CTabStripButton::kHot))
			DrawEdge3d(p, r, kHighlight, kShadow);
	}
	const int d = b.Has(CTabStripButton::kPressed) ? 1 : 0;
	const QPoint o = r.topLeft() + QPoint(d, d);
	const QColor ink = b.IsDisabled() ? kShadow : kText;
	p.save();
	p.setRenderHint(QPainter::Antialiasing, true);
	if (b.Has(CTabStripButton::kClose))
	{
		p.setPen(QPen(ink, 2));
		p.drawLine(QPointF(o.x() + 4, o.y() + 4), QPointF(o.x() + 10, o.y() + 10));
		p.drawLine(QPointF(o.x() + 10, o.y() + 4), QPointF(o.x() + 4, o.y() + 10));
	}
	else
	{
		QPolygonF tri;
		if (b.Has(CTabStripButton::kLeftScroll))
		{
			// Measured from the right edge to mirror the other arrow: in a button 14 wide, right -
			// 9 and right - 5 are 4 and 8 pixels from its left.
			const int right = r.right() + d;
			tri << QPointF(right - 5, o.y() + 2) << QPointF(right - 9, o.y() + 6) << QPointF(right - 5, o.y() + 10);
		}
		else
			tri << QPointF(o.x() + 4, o.y() + 2) << QPointF(o.x() + 8, o.y() + 6) << QPointF(o.x() + 4, o.y() + 10);
		p.setPen(QPen(ink, 1));
		// A disabled glyph is hollow.
		p.setBrush(b.IsDisabled() ? QBrush(Qt::NoBrush) : QBrush(ink));
		p.drawPolygon(tri);
	}
	p.restore();
}

void CInputTabStrip::paintEvent(QPaintEvent*)
{
	QPainter p(this);
	const QRect rc = rect();
	QLinearGradient bg(0, 0, 0, rc.height());
	bg.setColorAt(0, kFaceLight);
	bg.setColorAt(1, kFace);
	p.fillRect(rc, bg);
	if (m_arrItems.empty())
		return;

	const int hot = m_nPressed >= 0 ? m_nPressed : m_nHot;
	const int areaRight = width() - kButtonArea;
	QFont bold = font();
	bold.setBold(true);

	auto tabPath = [](const QRect& r) {
		// A tab with a slanted left edge.
		const double slant = std::min(6.0, r.height() / 2.0);
		QPainterPath path;
		// The foot reaches up to 6 pixels into the tab on the left, which is why the order of
		// drawing matters.
		path.moveTo(r.left() - slant, r.bottom() + 1);
		path.lineTo(r.left() + 2, r.top());
		path.lineTo(r.right() - 1, r.top());
		path.lineTo(r.right() + 1, r.top() + 2);
		path.lineTo(r.right() + 1, r.bottom() + 1);
		path.closeSubpath();
		return path;
	};
	auto drawTab = [&](int i, bool bSelected) {
		const TabStripItem& it = m_arrItems[(size_t)i];
		const QRect r = it.rect;
		const QColor c = TabColor(it.nColorIndex);
		QLinearGradient fill(0, r.top(), 0, r.bottom());
		if (i == hot && !bSelected)
		{
			fill.setColorAt(0, Lighten(kAccent, 160));
			fill.setColorAt(1, kAccent);
		}
		else
		{
			fill.setColorAt(0, Lighten(c, 200));
			fill.setColorAt(1, c);
		}
		const QPainterPath path = tabPath(r);
		p.setRenderHint(QPainter::Antialiasing, true);
		p.setPen(QPen(i == hot && !bSelected ? kHotBorder : (bSelected ? c.darker(160) : kBorder), 1));
		p.setBrush(fill);
		p.drawPath(path);
		if (bSelected)
		{
			p.setPen(QPen(QColor(255, 255, 255, 200), 1));
			p.setBrush(Qt::NoBrush);
			p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 1, r.top() + 1.5));
		}
		p.setRenderHint(QPainter::Antialiasing, false);
		p.setFont(bSelected ? bold : font());
		p.setPen(kText);
		p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStr(FormatTitle(it.title)));
	};

	p.save();
	p.setClipRect(QRect(kClipLeft, 0, std::max(0, areaRight - kClipLeft), rc.height()));
	// Drawn from last to first, so each tab covers the slanted foot of its right neighbour; the
	// selected one comes last and lies over both neighbours and the band's line.
	for (int i = (int)m_arrItems.size() - 1; i >= 0; --i)
		if (i != m_nSelected)
			drawTab(i, false);
	// The line that closes the band, opened under the selected tab.
	p.setPen(m_nSelected >= 0 ? TabColor(m_arrItems[(size_t)m_nSelected].nColorIndex).darker(160) : kBorder);
	p.drawLine(0, rc.bottom(), rc.right(), rc.bottom());
	if (m_nSelected >= 0 && m_nSelected < (int)m_arrItems.size())
		drawTab(m_nSelected, true);
	// Drops the clip as well; the buttons lie outside it and would not show.
	p.restore();

	if (!(m_nOptions & 1))
	{
		PaintButton(p, m_btnLeft);
		PaintButton(p, m_btnRight);
	}
	if (!(m_nOptions & 2))
		PaintButton(p, m_btnClose);
}

CChildFrame::CChildFrame(QWidget* parent) : QWidget(parent)
{
	auto* lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(0);
	m_pTabs = new CInputTabStrip(this);
	// Choosing a tab activates this window. The strip is first in the layout, so the view the
	// frame adds later comes below it.
	m_pTabs->SetTabWindow(this);
	lay->addWidget(m_pTabs);
}
