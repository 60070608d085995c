#pragma once
// Calls that change a window and may come from a worker: run on the GUI
// thread, at once when already there, else posted in the order they were
// made and dropped when the widget is gone by then.

#include <mfcwnd/Wnd.h>

#include <QPointer>
#include <QWidget>

#include <utility>

template <class F> void RunOnGui(QWidget* w, F&& f)
{
	if (AfxIsGuiThread())
	{
		f();
		return;
	}
	QPointer<QWidget> guard(w);
	AfxPostToGuiThread([guard, f = std::forward<F>(f)]() { if (guard) f(); });
}
