#pragma once

// The one QApplication of the Xtreme_tests test program, made by the first test
// that needs it (or the one already running).  Inline, so every test file
// shares it.

#include <QApplication>

inline QApplication* App()
{
	static int argc = 1;
	static char name[] = "Xtreme_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	return app;
}
