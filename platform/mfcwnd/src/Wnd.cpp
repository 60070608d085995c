#include <mfcwnd/Wnd.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/KeyRouter.h>
#include <mfcwnd/QtText.h>

#include "RunOnGui.h"

#include <mfc/Exception.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QMetaObject>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>
#include <QWidget>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace
{
const char* const kWndProperty = "velmoWnd";
const char* const kIdProperty = "dlgCtrlId";

void RequireGuiThread(const char* what)
{
	if (!AfxIsGuiThread())
	{
		std::fprintf(stderr, "window call %s made off the GUI thread\n", what);
		std::abort();
	}
}
} // namespace

// Listens to the widget of one window: timers, size, activation, its end.
class CWndHook : public QObject
{
public:
	explicit CWndHook(CWnd* pWnd) : m_pWnd(pWnd) {}

	bool eventFilter(QObject* obj, QEvent* e) override
	{
		if (obj != m_pWnd->m_hWnd)
			return false;
		switch (e->type())
		{
		case QEvent::Timer:
		{
			const int qtId = static_cast<QTimerEvent*>(e)->timerId();
			for (const auto& [id, q] : m_pWnd->m_timers)
				if (q == qtId)
				{
					m_pWnd->SendMessage(WM_TIMER, id, 0);
					return true;
				}
			break;
		}
		case QEvent::Resize:
		{
			const QSize s = static_cast<QResizeEvent*>(e)->size();
			m_pWnd->SendMessage(WM_SIZE, 0, MAKELONG(s.width(), s.height()));
			break;
		}
		case QEvent::MouseButtonPress:
		case QEvent::MouseButtonRelease:
		case QEvent::MouseButtonDblClick:
		case QEvent::MouseMove:
			return Mouse(static_cast<QMouseEvent*>(e));
		case QEvent::WindowActivate:
			m_pWnd->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
			break;
		case QEvent::WindowDeactivate:
			m_pWnd->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
			break;
		default:
			break;
		}
		return false;
	}

	// A mouse message the window's map answers; TRUE swallows the event
	// unless the handler asked for the widget's own handling (Default).
	bool Mouse(QMouseEvent* me)
	{
		UINT message = 0;
		switch (me->type())
		{
		case QEvent::MouseButtonPress: message = me->button() == Qt::LeftButton ? UINT(WM_LBUTTONDOWN) : 0u; break;
		case QEvent::MouseButtonRelease: message = me->button() == Qt::LeftButton ? UINT(WM_LBUTTONUP) : 0u; break;
		case QEvent::MouseButtonDblClick: message = me->button() == Qt::LeftButton ? UINT(WM_LBUTTONDBLCLK) : 0u; break;
		case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
		default: break;
		}
		if (message == 0 || !HasEntry(message))
			return false;
		const QPoint p = me->position().toPoint();
		const UINT kLButton = 0x0001, kShift = 0x0004, kControl = 0x0008;
		UINT flags = 0;
		if (me->buttons() & Qt::LeftButton)
			flags |= kLButton;
		if (me->modifiers() & Qt::ShiftModifier)
			flags |= kShift;
		if (me->modifiers() & Qt::ControlModifier)
			flags |= kControl;
		m_pWnd->m_bDefaultCalled = false;
		m_pWnd->SendMessage(message, flags, MAKELONG(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())));
		return !m_pWnd->m_bDefaultCalled;
	}

	bool HasEntry(UINT message) const
	{
		for (const AFX_MSGMAP* map = m_pWnd->GetMessageMap(); map != nullptr;
		     map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
		{
			for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e)
				if (e->pRegistered == nullptr && e->nMessage == message)
					return true;
			if (map->pfnGetBaseMap == nullptr)
				break;
		}
		return false;
	}

	CWnd* m_pWnd;
};

namespace
{
CWnd* g_pCapture = nullptr;
}

bool AfxIsGuiThread()
{
	QCoreApplication* app = QCoreApplication::instance();
	return app == nullptr || QThread::currentThread() == app->thread();
}

void PumpMessages()
{
	QCoreApplication::sendPostedEvents();
	QCoreApplication::processEvents(QEventLoop::AllEvents);
}

CWnd* AfxWndOfWidget(QObject* pWidget)
{
	if (pWidget == nullptr)
		return nullptr;
	const QVariant v = pWidget->property(kWndProperty);
	return v.isValid() ? reinterpret_cast<CWnd*>(v.value<quintptr>()) : nullptr;
}

UINT RegisterWindowMessage(const char* lpszName)
{
	static std::mutex mutex;
	static std::map<std::string, UINT> numbers;
	std::lock_guard<std::mutex> lock(mutex);
	const std::string name(lpszName ? lpszName : "");
	auto it = numbers.find(name);
	if (it != numbers.end())
		return it->second;
	const UINT n = WM_REGISTERED_FIRST + static_cast<UINT>(numbers.size());
	numbers.emplace(name, n);
	return n;
}

// ---- system values ---------------------------------------------------------------

int GetSystemMetrics(int nIndex)
{
	// The classic look at 96 dpi: the Parts place caption buttons and strip
	// captions by these numbers.
	switch (nIndex)
	{
	case SM_CXSCREEN:
	case SM_CYSCREEN:
	{
		QScreen* s = QGuiApplication::primaryScreen();
		if (s == nullptr)
			return nIndex == SM_CXSCREEN ? 1920 : 1080;
		return nIndex == SM_CXSCREEN ? s->geometry().width() : s->geometry().height();
	}
	case SM_CXVSCROLL:
	case SM_CYHSCROLL:
		return 17;
	case SM_CYCAPTION:
		return 19;
	case SM_CXBORDER:
	case SM_CYBORDER:
		return 1;
	case SM_CXDLGFRAME:
	case SM_CYDLGFRAME:
		return 3;
	case SM_CXSIZE:
	case SM_CYSIZE:
		return 18;
	case SM_CXFRAME:
	case SM_CYFRAME:
		return 4;
	case SM_CXEDGE:
	case SM_CYEDGE:
		return 2;
	default:
		return 0;
	}
}

COLORREF GetSysColor(int nIndex)
{
	switch (nIndex)
	{
	case COLOR_WINDOW: return RGB(255, 255, 255);
	case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
	case COLOR_HIGHLIGHT: return RGB(49, 106, 197);
	case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
	case COLOR_BTNFACE: return RGB(236, 233, 216);
	case COLOR_BTNSHADOW: return RGB(172, 168, 153);
	case COLOR_GRAYTEXT: return RGB(172, 168, 153);
	case COLOR_BTNTEXT: return RGB(0, 0, 0);
	case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
	default: return RGB(0, 0, 0);
	}
}

// ---- CWnd ------------------------------------------------------------------------

CWnd::CWnd() = default;

CWnd::~CWnd()
{
	if (m_hWnd != nullptr)
	{
		if (m_bOwnsWidget)
			DestroyWindow();
		else
			UnsubclassWindow();
	}
	delete m_pHook;
	if (g_pCapture == this)
		g_pCapture = nullptr;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
	static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
	static const AFX_MSGMAP map = {nullptr, &entries[0]};
	return &map;
}

BOOL CWnd::FindEntry(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
	UINT nCode = 0;
	UINT nID = 0;
	if (message == WM_COMMAND)
	{
		nCode = HIWORD(wParam);
		nID = LOWORD(wParam);
	}
	else if (message == WM_NOTIFY)
	{
		const NMHDR* p = reinterpret_cast<const NMHDR*>(lParam);
		if (p == nullptr)
			return FALSE;
		nCode = static_cast<UINT>(p->code);
		nID = static_cast<UINT>(p->idFrom);
	}
	for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
	     map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
	{
		for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e)
		{
			const UINT entryMessage = e->pRegistered ? *e->pRegistered : e->nMessage;
			if (entryMessage != message)
				continue;
			if (message == WM_COMMAND || message == WM_NOTIFY)
			{
				if (e->nCode != nCode || nID < e->nID || nID > e->nLastID)
					continue;
			}
			if (e->pfn(this, wParam, lParam, pResult))
				return TRUE;
		}
		if (map->pfnGetBaseMap == nullptr)
			break;
	}
	return FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
	if (!AfxIsGuiThread())
	{
		// The worker waits for the GUI thread (see the header).
		LRESULT result = 0;
		AfxCallOnGuiThread([&]() { result = SendMessage(message, wParam, lParam); });
		return result;
	}
	try
	{
		return WindowProc(message, wParam, lParam);
	}
	catch (CException* e)
	{
		// The handler's fault is told to the person; the window stays open.
		const CString text = e->GetErrorMessage();
		e->Delete();
		AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
		return 0;
	}
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
	LRESULT result = 0;
	if (message == WM_COMMAND)
	{
		if (OnCommand(wParam, lParam))
			return 0;
		return DefWindowProc(message, wParam, lParam);
	}
	if (message == WM_NOTIFY)
	{
		if (OnNotify(wParam, lParam, &result))
			return result;
		return DefWindowProc(message, wParam, lParam);
	}
	if (FindEntry(message, wParam, lParam, &result))
		return result;
	return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
	LRESULT result = 0;
	return FindEntry(WM_COMMAND, wParam, lParam, &result);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
	return FindEntry(WM_NOTIFY, wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
	switch (message)
	{
	case WM_TIMER:
		OnTimer(wParam);
		break;
	case WM_SIZE:
		OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
		break;
	case WM_ACTIVATE:
		OnActivate(LOWORD(wParam), reinterpret_cast<CWnd*>(lParam), HIWORD(wParam));
		break;
	case WM_DESTROY:
		OnDestroy();
		break;
	case WM_HSCROLL:
		OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(lParam));
		break;
	case WM_VSCROLL:
		OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(lParam));
		break;
	default:
		break;
	}
	return 0;
}

BOOL CWnd::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
	if (pCmdUI != nullptr)
		return FALSE;
	LRESULT result = 0;
	return FindEntry(WM_COMMAND, MAKELONG(nID, 0), 0, &result);
}

void CWnd::PostThreadMessage(UINT nMessage, WPARAM wCode, LPARAM lValue)
{
	QPointer<QWidget> guard(m_hWnd);
	CWnd* self = this;
	AfxPostToGuiThread([guard, self, nMessage, wCode, lValue]() {
		if (guard && AfxWndOfWidget(guard) == self)
			self->SendMessage(nMessage, wCode, lValue);
	});
}

void CWnd::PostThreadText(UINT nMessage, WPARAM wCode, const CString& text)
{
	QPointer<QWidget> guard(m_hWnd);
	CWnd* self = this;
	auto copy = std::make_shared<CString>(text);
	AfxPostToGuiThread([guard, self, nMessage, wCode, copy]() {
		if (guard && AfxWndOfWidget(guard) == self)
			self->SendMessage(nMessage, wCode, reinterpret_cast<LPARAM>(copy.get()));
	});
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
	(void)pMsg;
	return FALSE;
}

// ---- binding ---------------------------------------------------------------------

BOOL CWnd::SubclassWindow(HWND hWnd)
{
	if (hWnd == nullptr)
		return FALSE;
	RequireGuiThread("SubclassWindow");
	if (m_hWnd != nullptr)
		UnsubclassWindow();
	m_hWnd = hWnd;
	m_bOwnsWidget = false;
	hWnd->setProperty(kWndProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
	if (m_pHook == nullptr)
		m_pHook = new CWndHook(this);
	hWnd->installEventFilter(m_pHook);
	QObject::connect(hWnd, &QObject::destroyed, m_pHook, [this]() { WidgetDestroyed(); });
	AfxInstallKeyRouter();
	PreSubclassWindow();
	return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
	HWND h = m_hWnd;
	if (h == nullptr)
		return nullptr;
	for (const auto& [id, q] : m_timers)
		h->killTimer(q);
	m_timers.clear();
	if (m_pHook != nullptr)
	{
		h->removeEventFilter(m_pHook);
		QObject::disconnect(h, nullptr, m_pHook, nullptr);
	}
	if (AfxWndOfWidget(h) == this)
		h->setProperty(kWndProperty, QVariant());
	m_hWnd = nullptr;
	m_bOwnsWidget = false;
	return h;
}

void CWnd::AttachOwned(HWND hWnd)
{
	SubclassWindow(hWnd);
	m_bOwnsWidget = true;
}

void CWnd::WidgetDestroyed()
{
	m_timers.clear();
	m_hWnd = nullptr;
	m_bOwnsWidget = false;
	m_tempItems.clear();
}

BOOL CWnd::DestroyWindow()
{
	if (m_hWnd == nullptr)
		return FALSE;
	RequireGuiThread("DestroyWindow");
	SendMessage(WM_DESTROY, 0, 0);
	if (m_hWnd == nullptr)
		return TRUE;
	// The window objects of the children let go of their widgets now, so
	// that a new window can bind them again before Qt deletes the old ones.
	m_tempItems.clear();
	for (QWidget* child : m_hWnd->findChildren<QWidget*>())
		if (CWnd* w = AfxWndOfWidget(child))
			w->UnsubclassWindow();
	// Views the dialog object owns (DDX_DomControl) leave the window.
	for (QWidget* child : m_hWnd->findChildren<QWidget*>())
		if (child->property("velmoExternalView").toBool())
		{
			child->hide();
			child->setParent(nullptr);
			child->setProperty("velmoExternalView", QVariant());
		}
	const bool owned = m_bOwnsWidget;
	HWND h = UnsubclassWindow();
	if (owned)
	{
		// The widget may be in the middle of one of its own events (a button
		// of the dialog closing it): hide now, delete once the event is done.
		h->hide();
		h->setParent(nullptr);
		h->deleteLater();
	}
	PostNcDestroy();
	return TRUE;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return AfxWndOfWidget(hWnd); }

CWnd* CWnd::FromHandle(HWND hWnd)
{
	if (hWnd == nullptr)
		return nullptr;
	if (CWnd* p = AfxWndOfWidget(hWnd))
		return p;
	// A window object for a foreign widget, deleted with the widget.
	CWnd* p = new CWnd;
	p->SubclassWindow(hWnd);
	QObject::connect(hWnd, &QObject::destroyed, [p]() { delete p; });
	return p;
}

CWnd* CWnd::GetParent() const
{
	if (m_hWnd == nullptr)
		return nullptr;
	for (QWidget* w = m_hWnd->parentWidget(); w != nullptr; w = w->parentWidget())
		if (CWnd* p = AfxWndOfWidget(w))
			return p;
	return nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
	if (m_hWnd == nullptr)
		return nullptr;
	RequireGuiThread("GetDlgItem");
	for (QWidget* w : m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
	{
		const QVariant v = w->property(kIdProperty);
		if (!v.isValid() || v.toInt() != nID)
			continue;
		if (CWnd* p = AfxWndOfWidget(w))
			return p;
		auto item = std::make_unique<CWnd>();
		item->SubclassWindow(w);
		CWnd* p = item.get();
		m_tempItems[nID] = std::move(item);
		return p;
	}
	return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
	if (m_hWnd == nullptr)
		return 0;
	const QVariant v = m_hWnd->property(kIdProperty);
	return v.isValid() ? v.toInt() : 0;
}

void CWnd::SetDlgCtrlID(int nID)
{
	if (m_hWnd != nullptr)
		m_hWnd->setProperty(kIdProperty, nID);
}

// ---- text --------------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR lpszString)
{
	if (m_hWnd == nullptr)
		return;
	const QString text = QStr(lpszString);
	RunOnGui(m_hWnd, [w = m_hWnd, text]() { AfxSetWidgetText(w, text); });
}

void CWnd::GetWindowText(CString& rString) const
{
	rString.Empty();
	if (m_hWnd == nullptr)
		return;
	RequireGuiThread("GetWindowText");
	rString = CStr(AfxWidgetText(m_hWnd));
}

int CWnd::GetWindowTextLength() const
{
	CString s;
	GetWindowText(s);
	return s.GetLength();
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
	if (CWnd* p = GetDlgItem(nID))
		p->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
	rString.Empty();
	if (CWnd* p = GetDlgItem(nID))
		p->GetWindowText(rString);
	return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
	CString s;
	if (bSigned)
		s.Format("%d", static_cast<int>(nValue));
	else
		s.Format("%u", nValue);
	SetDlgItemText(nID, s);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
	CString s;
	GetDlgItemText(nID, s);
	bool ok = false;
	const QString q = QStr(s).trimmed();
	const long long v = q.toLongLong(&ok);
	if (ok && !bSigned && v < 0)
		ok = false;
	if (lpTrans)
		*lpTrans = ok ? TRUE : FALSE;
	return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
	if (CWnd* p = GetDlgItem(nIDButton))
		if (auto* b = qobject_cast<QAbstractButton*>(p->m_hWnd))
			b->setChecked(nCheck != 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
	if (CWnd* p = GetDlgItem(nIDButton))
		if (auto* b = qobject_cast<QAbstractButton*>(p->m_hWnd))
			return b->isChecked() ? 1 : 0;
	return 0;
}

// ---- place and state ----------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow)
{
	if (m_hWnd == nullptr)
		return FALSE;
	const BOOL wasVisible = m_hWnd->isVisible();
	RunOnGui(m_hWnd, [w = m_hWnd, nCmdShow]() { w->setVisible(nCmdShow != SW_HIDE); });
	return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd != nullptr && m_hWnd->isVisible(); }

BOOL CWnd::EnableWindow(BOOL bEnable)
{
	if (m_hWnd == nullptr)
		return FALSE;
	const BOOL wasDisabled = !m_hWnd->isEnabled();
	RunOnGui(m_hWnd, [w = m_hWnd, bEnable]() { w->setEnabled(bEnable != FALSE); });
	return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd != nullptr && m_hWnd->isEnabled(); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
	(void)bRepaint;
	if (m_hWnd == nullptr)
		return;
	RequireGuiThread("MoveWindow");
	m_hWnd->setGeometry(x, y, nWidth, nHeight);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
	MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
	(void)pWndInsertAfter;
	if (m_hWnd == nullptr)
		return FALSE;
	RequireGuiThread("SetWindowPos");
	if (!(nFlags & SWP_NOMOVE))
		m_hWnd->move(x, y);
	if (!(nFlags & SWP_NOSIZE))
		m_hWnd->resize(cx, cy);
	if (nFlags & SWP_SHOWWINDOW)
		m_hWnd->show();
	if (nFlags & SWP_HIDEWINDOW)
		m_hWnd->hide();
	return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
	*lpRect = RECT{0, 0, 0, 0};
	if (m_hWnd == nullptr)
		return;
	const QPoint tl = m_hWnd->mapToGlobal(QPoint(0, 0));
	const QRect frame = m_hWnd->isWindow() ? m_hWnd->frameGeometry() : QRect(tl, m_hWnd->size());
	const QPoint origin = m_hWnd->isWindow() ? frame.topLeft() : tl;
	*lpRect = RECT{origin.x(), origin.y(), origin.x() + frame.width(), origin.y() + frame.height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
	*lpRect = RECT{0, 0, 0, 0};
	if (m_hWnd != nullptr)
		*lpRect = RECT{0, 0, m_hWnd->width(), m_hWnd->height()};
}

namespace
{
// The widget's mapping of a point between screen and client coordinates;
// a window without a widget leaves the point as it is.
using PointMap = QPoint (QWidget::*)(const QPoint&) const;

void MapPoint(HWND hWnd, PointMap map, LPPOINT lpPoint)
{
	if (hWnd == nullptr)
		return;
	const QPoint p = (hWnd->*map)(QPoint(lpPoint->x, lpPoint->y));
	lpPoint->x = p.x();
	lpPoint->y = p.y();
}

// A rectangle, corner by corner.
void MapRect(HWND hWnd, PointMap map, LPRECT lpRect)
{
	POINT a{lpRect->left, lpRect->top};
	POINT b{lpRect->right, lpRect->bottom};
	MapPoint(hWnd, map, &a);
	MapPoint(hWnd, map, &b);
	*lpRect = RECT{a.x, a.y, b.x, b.y};
}
}  // namespace

void CWnd::ScreenToClient(LPPOINT lpPoint) const { MapPoint(m_hWnd, &QWidget::mapFromGlobal, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const { MapRect(m_hWnd, &QWidget::mapFromGlobal, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { MapPoint(m_hWnd, &QWidget::mapToGlobal, lpPoint); }
void CWnd::ClientToScreen(LPRECT lpRect) const { MapRect(m_hWnd, &QWidget::mapToGlobal, lpRect); }

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
	if (m_hWnd == nullptr)
		return;
	RequireGuiThread("CenterWindow");
	QRect area;
	CWnd* owner = pAlternateOwner ? pAlternateOwner : GetParent();
	if (owner != nullptr && owner->m_hWnd != nullptr && m_hWnd->isWindow())
		area = QRect(owner->m_hWnd->mapToGlobal(QPoint(0, 0)), owner->m_hWnd->size());
	else if (!m_hWnd->isWindow() && m_hWnd->parentWidget() != nullptr)
		area = m_hWnd->parentWidget()->rect();
	else if (QScreen* s = QGuiApplication::primaryScreen())
		area = s->availableGeometry();
	else
		return;
	m_hWnd->move(area.center() - QPoint(m_hWnd->width() / 2, m_hWnd->height() / 2));
}

CWnd* CWnd::SetFocus()
{
	CWnd* old = GetFocus();
	if (m_hWnd != nullptr)
	{
		RequireGuiThread("SetFocus");
		m_hWnd->setFocus(Qt::OtherFocusReason);
	}
	return old;
}

CWnd* CWnd::GetFocus() { return FromHandle(QApplication::focusWidget()); }

void CWnd::Invalidate(BOOL bErase)
{
	(void)bErase;
	if (m_hWnd != nullptr)
		RunOnGui(m_hWnd, [w = m_hWnd]() { w->update(); });
}

void CWnd::UpdateWindow()
{
	if (m_hWnd != nullptr)
		m_hWnd->repaint();
}

void CWnd::SetRedraw(BOOL bRedraw)
{
	if (m_hWnd == nullptr)
		return;
	m_hWnd->setUpdatesEnabled(bRedraw != FALSE);
	if (bRedraw)
		m_hWnd->update();
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
	(void)nFlags;
	const DWORD old = m_dwStyle;
	m_dwStyle = (m_dwStyle & ~dwRemove) | dwAdd;
	if (m_hWnd != nullptr && m_hWnd->isWindow() && ((old ^ m_dwStyle) & WS_CAPTION))
	{
		const bool visible = m_hWnd->isVisible();
		m_hWnd->setWindowFlag(Qt::FramelessWindowHint, (m_dwStyle & WS_CAPTION) == 0);
		if (visible)
			m_hWnd->show();
	}
	return old != m_dwStyle;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer)
{
	(void)lpfnTimer;
	if (m_hWnd == nullptr)
		return 0;
	RequireGuiThread("SetTimer");
	KillTimer(nIDEvent);
	const int q = m_hWnd->startTimer(static_cast<int>(nElapse));
	if (q == 0)
		return 0;
	m_timers[nIDEvent] = q;
	return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
	auto it = m_timers.find(nIDEvent);
	if (it == m_timers.end())
		return FALSE;
	if (m_hWnd != nullptr)
		m_hWnd->killTimer(it->second);
	m_timers.erase(it);
	return TRUE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
	if (lpszCaption == nullptr)
		return AfxMessageBox(lpszText, nType);
	return AfxMessageBoxCaption(lpszText, lpszCaption, nType);
}

void CWnd::NextDlgCtrl() const { AfxSendKeyPress(VK_TAB, false); }

void CWnd::PrevDlgCtrl() const { AfxSendKeyPress(VK_TAB, true); }

// ---- mouse, capture and font ------------------------------------------------------

void CWnd::OnLButtonDown(UINT nFlags, CPoint point) { (void)nFlags; (void)point; Default(); }
void CWnd::OnLButtonUp(UINT nFlags, CPoint point) { (void)nFlags; (void)point; Default(); }
void CWnd::OnLButtonDblClk(UINT nFlags, CPoint point) { (void)nFlags; (void)point; Default(); }
void CWnd::OnMouseMove(UINT nFlags, CPoint point) { (void)nFlags; (void)point; Default(); }

LRESULT CWnd::Default()
{
	m_bDefaultCalled = true;
	return 0;
}

CWnd* CWnd::SetCapture()
{
	CWnd* old = g_pCapture;
	g_pCapture = this;
	return old;
}

CWnd* CWnd::GetCapture() { return g_pCapture; }

BOOL ReleaseCapture()
{
	const BOOL had = g_pCapture != nullptr;
	g_pCapture = nullptr;
	return had;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
	m_pFont = pFont;
	if (m_hWnd == nullptr || pFont == nullptr || pFont->GetSafeHandle() == nullptr)
		return;
	RequireGuiThread("SetFont");
	QFont f = AfxDialogFont(pFont->GetFaceName(), 9);
	f.setPointSizeF(pFont->GetPointSize10() / 10.0);
	f.setWeight(pFont->GetWeight() >= 700 ? QFont::Bold : QFont::Normal);
	f.setItalic(pFont->IsItalic());
	f.setUnderline(pFont->IsUnderline());
	m_hWnd->setFont(f);
	if (bRedraw)
		m_hWnd->update();
}

void CWnd::RedrawWindow()
{
	if (m_hWnd == nullptr)
		return;
	RunOnGui(m_hWnd, [w = m_hWnd]() { w->repaint(); });
}

// ---- calls handed to the GUI thread ------------------------------------------------

namespace
{
std::mutex g_queueMutex;
std::deque<std::function<void()>>& GuiQueue()
{
	static std::deque<std::function<void()>> q;
	return q;
}
} // namespace

void AfxPostToGuiThread(std::function<void()> f)
{
	if (QCoreApplication::instance() == nullptr)
	{
		// No event loop to wait for (a program without windows).
		f();
		return;
	}
	{
		std::lock_guard<std::mutex> lock(g_queueMutex);
		GuiQueue().push_back(std::move(f));
	}
	// One event per call, each taking the oldest call: the calls keep their
	// order among themselves and with other events posted between them.
	QMetaObject::invokeMethod(
	    qApp,
	    []() {
		    std::function<void()> next;
		    {
			    std::lock_guard<std::mutex> lock(g_queueMutex);
			    if (GuiQueue().empty())
				    return;
			    next = std::move(GuiQueue().front());
			    GuiQueue().pop_front();
		    }
		    next();
	    },
	    Qt::QueuedConnection);
}

void AfxCallOnGuiThread(const std::function<void()>& f)
{
	if (AfxIsGuiThread())
	{
		f();
		return;
	}
	struct CCall
	{
		std::mutex mutex;
		std::condition_variable cv;
		bool bDone = false;
	};
	auto call = std::make_shared<CCall>();
	AfxPostToGuiThread([call, &f]() {
		f();
		std::lock_guard<std::mutex> lock(call->mutex);
		call->bDone = true;
		call->cv.notify_all();
	});
	std::unique_lock<std::mutex> lock(call->mutex);
	call->cv.wait(lock, [&call] { return call->bDone; });
}
