// Velmo: design of steel plate-girder and TU-girder road bridges.
#include "Velmo2010/shell/BuildInfo.h"
#include "Velmo2010/shell/QtTranslation.h"
#include "Velmo2010/shell/VelmoApp.h"

#include <mfcwnd/WinApp.h>

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
	for (int i = 1; i < argc; ++i)
		if (std::strcmp(argv[i], "--version") == 0)
		{
			// The build text as the status bar shows it: the installed
			// build's, else this build's own date and revision.
			CWinApp profile(g_szVelmoProgramName);
			profile.SetRegistryKey("MorvekIT");
			std::printf("%s %s\nBuild Date : %s\n", g_szVelmoProgramName, VELMO_VERSION,
			            (LPCTSTR)VelmoBuildText(&profile));
			return 0;
		}
	// Run from the build tree, the program finds its data (bitmaps,
	// templates, symbols) in the source tree; an installed program has its
	// data folder beside its own folder, which is looked at first.
	if (!qEnvironmentVariableIsSet("VELMO_SOURCE_DIR"))
		qputenv("VELMO_SOURCE_DIR", VELMO_SOURCE_ROOT);
	QApplication qapp(argc, argv);
	QApplication::setOrganizationName("MorvekIT");
	QApplication::setApplicationName("Velmo2010");
	VelmoInstallQtTranslation();
	int nExit = 0;
	int nResult;
	{
		CVelmoApp app;
		if (!app.InitInstance(argc, argv, nExit))
			return nExit;
		nResult = QApplication::exec();
		app.ExitInstance();
	}
	return nResult;
}
