#include <mfcwnd/CmdTarget.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace
{
CWnd* g_pMainWnd = nullptr;
}

CWnd* AfxGetMainWnd() { return g_pMainWnd; }
void AfxSetMainWnd(CWnd* pWnd) { g_pMainWnd = pWnd; }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
	QCoreApplication* app = QCoreApplication::instance();
	// As with a window handle that is gone: a window object without its
	// window cannot be posted to.
	if (app == nullptr || m_hWnd == nullptr)
		return FALSE;
	// Posted messages run on the GUI thread after the current event.  The
	// window may be destroyed (or its object deleted) before then: the
	// message is dropped unless the same widget still belongs to the same
	// window object.
	QPointer<QWidget> guard(m_hWnd);
	CWnd* self = this;
	QMetaObject::invokeMethod(
	    app,
	    [guard, self, message, wParam, lParam]() {
		    if (guard && AfxWndOfWidget(guard) == self)
			    self->SendMessage(message, wParam, lParam);
	    },
	    Qt::QueuedConnection);
	return TRUE;
}
