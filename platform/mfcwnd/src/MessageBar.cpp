#include <mfcwnd/MessageBar.h>

#include <mfcwnd/Wnd.h>

#include <QStatusBar>
#include <QWidget>

CWnd* AfxGetMessageBar(CWnd* pFrame)
{
	QWidget* w = pFrame != nullptr ? pFrame->GetSafeHwnd() : nullptr;
	if (w == nullptr)
		return nullptr;
	// The frame's own bar, not one of a docked child's.
	auto* bar = w->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
	return bar != nullptr ? CWnd::FromHandle(bar) : nullptr;
}
