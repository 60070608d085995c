#include "Velmo2010/shell/SplashWindow.h"

#include "Velmo2010/shell/ResImage.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimerEvent>

namespace
{
BOOL g_bEnabled = FALSE;
CSplashWindow* g_pSplash = nullptr;
// The progress bar sits under the picture's right half.
constexpr int kBarLeft = 340, kBarRight = 450, kBarTopFromBottom = 12, kBarBottomFromBottom = 5;
constexpr int kTextLeft = 340, kTextTopFromBottom = 32;
constexpr double kTextPoints = 8.5;

// Offers every key and mouse-button press of the program to the splash
// before any window sees it.
class CSplashFilter : public QObject
{
public:
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		MSG msg;
		msg.hwnd = qobject_cast<QWidget*>(obj);
		switch (e->type())
		{
		case QEvent::KeyPress:
			msg.message = WM_KEYDOWN;
			msg.wParam = static_cast<QKeyEvent*>(e)->key();
			break;
		case QEvent::MouseButtonPress:
		case QEvent::MouseButtonDblClick:
		case QEvent::NonClientAreaMouseButtonPress:
		{
			const bool nc = e->type() == QEvent::NonClientAreaMouseButtonPress;
			switch (static_cast<QMouseEvent*>(e)->button())
			{
			case Qt::RightButton: msg.message = nc ? CSplashWindow::kMsgNcRButtonDown : WM_RBUTTONDOWN; break;
			case Qt::MiddleButton: msg.message = nc ? CSplashWindow::kMsgNcMButtonDown : WM_MBUTTONDOWN; break;
			default: msg.message = nc ? CSplashWindow::kMsgNcLButtonDown : WM_LBUTTONDOWN; break;
			}
			break;
		}
		default:
			return false;
		}
		return CSplashWindow::PreTranslateAppMessage(&msg) != FALSE;
	}
};
CSplashFilter* g_pFilter = nullptr;
} // namespace

void CSplashWindow::EnableSplash(BOOL bEnable) { g_bEnabled = bEnable; }
BOOL CSplashWindow::IsSplashEnabled() { return g_bEnabled; }
CSplashWindow* CSplashWindow::GetSplash() { return g_pSplash; }

void CSplashWindow::ShowSplash(QWidget* pParent)
{
	if (!g_bEnabled || g_pSplash != nullptr || qApp == nullptr)
		return;
	const QImage bitmap = VelmoResImage(kBitmapID);
	if (bitmap.isNull())
		return;
	g_pSplash = new CSplashWindow(pParent, bitmap);
	if (g_pFilter == nullptr)
	{
		g_pFilter = new CSplashFilter;
		qApp->installEventFilter(g_pFilter);
	}
	g_pSplash->show();
	g_pSplash->raise();
	g_pSplash->repaint();
}

BOOL CSplashWindow::PreTranslateAppMessage(const MSG* pMsg)
{
	if (g_pSplash == nullptr || pMsg == nullptr)
		return FALSE;
	switch (pMsg->message)
	{
	case WM_KEYDOWN:
	case WM_SYSKEYDOWN:
	case WM_LBUTTONDOWN:
	case WM_RBUTTONDOWN:
	case WM_MBUTTONDOWN:
	case CSplashWindow::kMsgNcLButtonDown:
	case CSplashWindow::kMsgNcRButtonDown:
	case CSplashWindow::kMsgNcMButtonDown:
		HideSplash();
		return TRUE;
	default:
		return FALSE;
	}
}

void CSplashWindow::HideSplash()
{
	CSplashWindow* p = g_pSplash;
	if (p == nullptr)
		return;
	g_pSplash = nullptr;
	if (g_pFilter != nullptr)
	{
		qApp->removeEventFilter(g_pFilter);
		delete g_pFilter;
		g_pFilter = nullptr;
	}
	QPointer<QWidget> owner = p->parentWidget();
	p->hide();
	p->deleteLater();
	if (owner)
		owner->update();
}

CSplashWindow::CSplashWindow(QWidget* pParent, const QImage& bitmap)
    : QWidget(pParent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_bitmap(bitmap)
{
	setAttribute(Qt::WA_OpaquePaintEvent);
	setCursor(Qt::ArrowCursor);
	setFixedSize(m_bitmap.size());
	SubclassWindow(this);
	const int h = m_bitmap.height();
	const RECT rc{kBarLeft, h - kBarTopFromBottom, kBarRight, h - kBarBottomFromBottom};
	m_wndProgress.Create(WS_CHILD | WS_VISIBLE, rc, this, 0);
	QRect area;
	if (pParent != nullptr && pParent->isVisible())
		area = pParent->frameGeometry();
	else if (QScreen* s = QGuiApplication::primaryScreen())
		area = s->availableGeometry();
	if (area.isValid())
		move(area.center() - QPoint(width() / 2, height() / 2));
	m_nTimer = startTimer(kLifeMs);
}

CSplashWindow::~CSplashWindow()
{
	if (g_pSplash == this)
		g_pSplash = nullptr;
}

CString CSplashWindow::GetStatusText() const
{
	const QWidget* bar = m_wndProgress.GetSafeHwnd();
	return bar != nullptr && !bar->isHidden() ? "Engine Reading..." : "Program Initializing...";
}

void CSplashWindow::paintEvent(QPaintEvent*)
{
	// Qt paints widgets through its own back buffer, so the picture and the
	// text reach the screen together.
	QPainter p(this);
	p.drawImage(0, 0, m_bitmap);
	QFont f("Arial");
	f.setPointSizeF(kTextPoints);
	p.setFont(f);
	p.setPen(Qt::black);
	p.drawText(QRect(kTextLeft, height() - kTextTopFromBottom, width() - kTextLeft, 20), Qt::AlignLeft | Qt::AlignTop,
	           QStr(GetStatusText()));
}

void CSplashWindow::timerEvent(QTimerEvent* e)
{
	if (e->timerId() == m_nTimer)
	{
		killTimer(m_nTimer);
		m_nTimer = 0;
		if (g_pSplash == this)
			HideSplash();
	}
}
