#pragma once
// The dialog manager's key handling over Qt: every key and mouse-button
// event aimed at a widget is first offered, as a MSG, to PreTranslateMessage
// of the widget's window and of each window above it (innermost first).
// A window may swallow it (TRUE) or change its key code; a changed key is
// delivered to the widget in place of the one pressed.

#include <mfcwnd/WinTypes.h>

class QString;
class QWidget;

// Installs the router on the application once (done by every window bind).
void AfxInstallKeyRouter();

// Key codes of the window system and of Qt.
UINT AfxVirtualKeyOfQtKey(int nQtKey);
int AfxQtKeyOfVirtualKey(UINT nVirtKey);

// Sends a press and a release of the key to the focus widget, through the
// router (a posted Tab of a step's OnOK).
void AfxSendKeyPress(UINT nVirtKey, bool bShift = false);
// The same, queued after the current event.
void AfxPostKeyPress(UINT nVirtKey, bool bShift = false);

// The text shown by a widget of any kind (edit, button, label, combo box ...).
QString AfxWidgetText(const QWidget* w);
void AfxSetWidgetText(QWidget* w, const QString& text);
