#pragma once
// Routes AfxMessageBox to Qt message boxes over the given parent window.

class QWidget;

void AfxInstallWidgetMessageBox(QWidget* pParent);
