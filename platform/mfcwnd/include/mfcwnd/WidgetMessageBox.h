#pragma once
// Routes AfxMessageBox to Qt message boxes over the given parent window,
// on the GUI thread whichever thread asks.

class QWidget;

void AfxInstallWidgetMessageBox(QWidget* pParent);

// Message boxes asked for on a worker are shown on the GUI thread: installs
// a handler that runs inner there and keeps the worker waiting until the box
// is answered (the GUI thread must not be waiting for that worker).  On the
// GUI thread inner runs at once.  An empty inner removes the handler.
#include <mfc/AfxMessage.h>
void AfxSetGuiThreadMessageBoxHandler(AfxMessageBoxHandler inner);
