#include <mfcwnd/KeyRouter.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Wnd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <set>

namespace
{
// Keys down as seen by the router (GetKeyState).
std::set<UINT> g_keysDown;
Qt::KeyboardModifiers g_modifiers;

struct KeyPair
{
	int qt;
	UINT vk;
};
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
};

UINT MouseMessage(QEvent::Type t, Qt::MouseButton b)
{
	const bool down = t == QEvent::MouseButtonPress;
	const bool dbl = t == QEvent::MouseButtonDblClick;
	switch (b)
	{
	case Qt::LeftButton: return dbl ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
	case Qt::RightButton: return down || dbl ? WM_RBUTTONDOWN : WM_RBUTTONUP;
	case Qt::MiddleButton: return down || dbl ? WM_MBUTTONDOWN : WM_MBUTTONUP;
	default: return 0;
	}
}

class CKeyRouter : public QObject
{
public:
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		const QEvent::Type t = e->type();
		const bool key = t == QEvent::KeyPress || t == QEvent::KeyRelease;
		const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
		                   t == QEvent::MouseButtonDblClick;
		if (!key && !mouse)
			return false;
		QWidget* target = qobject_cast<QWidget*>(obj);
		if (target == nullptr)
			return false;
		// Qt offers an unhandled event to the parents again; the windows have
		// seen it once already.
		if (e == m_pLast && m_pLastTarget && m_pLastTarget->isAncestorOf(target) == false &&
		    target->isAncestorOf(m_pLastTarget))
			return false;
		if (e == m_pSynthetic)
			return false;
		m_pLast = e;
		m_pLastTarget = target;

		MSG msg;
		msg.hwnd = target;
		if (key)
		{
			auto* k = static_cast<QKeyEvent*>(e);
			const UINT vk = AfxVirtualKeyOfQtKey(k->key());
			if (vk == 0)
				return false;
			g_modifiers = k->modifiers();
			if (t == QEvent::KeyPress)
				g_keysDown.insert(vk);
			msg.message = t == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
			msg.wParam = vk;
			msg.lParam = k->isAutoRepeat() ? 0x40000000 : 0;
			const bool swallowed = Walk(target, &msg);
			if (t == QEvent::KeyRelease)
				g_keysDown.erase(vk);
			if (swallowed)
				return true;
			if (msg.wParam != vk)
			{
				// Delivered as the key the window asked for.
				const int qk = AfxQtKeyOfVirtualKey(static_cast<UINT>(msg.wParam));
				QKeyEvent other(t, qk, k->modifiers());
				QPointer<QWidget> guard(target);
				m_pSynthetic = &other;
				if (guard)
					QCoreApplication::sendEvent(guard, &other);
				m_pSynthetic = nullptr;
				return true;
			}
			return false;
		}
		auto* m = static_cast<QMouseEvent*>(e);
		msg.message = MouseMessage(t, m->button());
		if (msg.message == 0)
			return false;
		msg.lParam = MAKELONG(m->position().x(), m->position().y());
		return Walk(target, &msg);
	}

	// The windows from the target up to the top-level one, innermost first.
	static bool Walk(QWidget* target, MSG* pMsg)
	{
		QPointer<QWidget> guard(target);
		for (QWidget* w = target; w != nullptr; w = w->parentWidget())
		{
			if (CWnd* p = AfxWndOfWidget(w))
			{
				if (p->PreTranslateMessage(pMsg))
					return true;
				if (!guard)
					return true;
			}
			if (w->isWindow())
				break;
		}
		return false;
	}

	const QEvent* m_pLast = nullptr;
	QPointer<QWidget> m_pLastTarget;
	const QEvent* m_pSynthetic = nullptr;
};
} // namespace

void AfxInstallKeyRouter()
{
	static CKeyRouter* router = nullptr;
	if (router != nullptr || qApp == nullptr)
		return;
	router = new CKeyRouter;
	router->setParent(qApp);
	qApp->installEventFilter(router);
}

UINT AfxVirtualKeyOfQtKey(int nQtKey)
{
	for (const KeyPair& k : kKeys)
		if (k.qt == nQtKey)
			return k.vk;
	if (nQtKey >= Qt::Key_F1 && nQtKey <= Qt::Key_F24)
		return VK_F1 + static_cast<UINT>(nQtKey - Qt::Key_F1);
	if ((nQtKey >= Qt::Key_A && nQtKey <= Qt::Key_Z) || (nQtKey >= Qt::Key_0 && nQtKey <= Qt::Key_9))
		return static_cast<UINT>(nQtKey);
	return 0;
}

int AfxQtKeyOfVirtualKey(UINT nVirtKey)
{
	for (const KeyPair& k : kKeys)
		if (k.vk == nVirtKey)
			return k.qt;
	if (nVirtKey >= VK_F1 && nVirtKey < VK_F1 + 24)
		return Qt::Key_F1 + static_cast<int>(nVirtKey - VK_F1);
	return static_cast<int>(nVirtKey);
}

short GetKeyState(int nVirtKey)
{
	const UINT vk = static_cast<UINT>(nVirtKey);
	bool down = g_keysDown.count(vk) != 0;
	if (vk == VK_SHIFT)
		down = down || (g_modifiers & Qt::ShiftModifier);
	if (vk == VK_CONTROL)
		down = down || (g_modifiers & Qt::ControlModifier);
	return down ? static_cast<short>(0x8000) : 0;
}

void AfxSendKeyPress(UINT nVirtKey, bool bShift)
{
	QPointer<QWidget> f = QApplication::focusWidget();
	if (!f)
		return;
	const int qk = (nVirtKey == VK_TAB && bShift) ? Qt::Key_Backtab : AfxQtKeyOfVirtualKey(nVirtKey);
	const Qt::KeyboardModifiers mods = bShift ? Qt::ShiftModifier : Qt::NoModifier;
	QKeyEvent press(QEvent::KeyPress, qk, mods);
	QCoreApplication::sendEvent(f, &press);
	QKeyEvent release(QEvent::KeyRelease, qk, mods);
	if (f)
		QCoreApplication::sendEvent(f, &release);
}

void AfxPostKeyPress(UINT nVirtKey, bool bShift)
{
	QMetaObject::invokeMethod(qApp, [nVirtKey, bShift]() { AfxSendKeyPress(nVirtKey, bShift); }, Qt::QueuedConnection);
}

QString AfxWidgetText(const QWidget* w)
{
	if (auto* e = qobject_cast<const QLineEdit*>(w))
		return e->text();
	if (auto* b = qobject_cast<const QAbstractButton*>(w))
		return b->text();
	if (auto* l = qobject_cast<const QLabel*>(w))
		return l->text();
	if (auto* c = qobject_cast<const QComboBox*>(w))
		return c->currentText();
	if (auto* g = qobject_cast<const QGroupBox*>(w))
		return g->title();
	if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
		return p->toPlainText();
	if (auto* t = qobject_cast<const QTextEdit*>(w))
		return t->toPlainText();
	if (w != nullptr && w->isWindow())
		return w->windowTitle();
	return w ? w->property("windowText").toString() : QString();
}

void AfxSetWidgetText(QWidget* w, const QString& text)
{
	if (auto* e = qobject_cast<QLineEdit*>(w))
		e->setText(text);
	else if (auto* b = qobject_cast<QAbstractButton*>(w))
		b->setText(text);
	else if (auto* l = qobject_cast<QLabel*>(w))
		l->setText(text);
	else if (auto* c = qobject_cast<QComboBox*>(w))
	{
		if (c->isEditable())
			c->setEditText(text);
		else
			c->setCurrentIndex(c->findText(text));
	}
	else if (auto* g = qobject_cast<QGroupBox*>(w))
		g->setTitle(text);
	else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
		p->setPlainText(text);
	else if (auto* t = qobject_cast<QTextEdit*>(w))
		t->setPlainText(text);
	else if (w != nullptr && w->isWindow())
		w->setWindowTitle(text);
	else if (w != nullptr)
		w->setProperty("windowText", text);
}
