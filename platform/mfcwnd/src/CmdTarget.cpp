#include <mfcwnd/CmdTarget.h>

#include <QCoreApplication>
#include <QMetaObject>

namespace
{
CWnd* g_pMainWnd = nullptr;
}

CWnd* AfxGetMainWnd() { return g_pMainWnd; }
void AfxSetMainWnd(CWnd* pWnd) { g_pMainWnd = pWnd; }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
	QCoreApplication* app = QCoreApplication::instance();
	if (app == nullptr)
		return FALSE;
	// Posted messages run on the GUI thread after the current event.
	QMetaObject::invokeMethod(
	    app, [this, message, wParam, lParam]() { SendMessage(message, wParam, lParam); }, Qt::QueuedConnection);
	return TRUE;
}
