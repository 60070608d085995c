#include "ShellTestEnv.h"

#include "Entravo/framework/GeneralBaseStd.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <DelvoConfig/AppEnvProfile.h>
#include <DelvoConfig/EnvRegist.h>
#include <mfcwnd/UserFolder.h>

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace
{
int g_argc = 1;
char g_arg0[] = "VelmoShell_tests";
char* g_argv[] = {g_arg0, nullptr};

// The profile, home and user folder of the whole test program: made by the
// first test, removed with everything in it when the program ends.
const velmo_test::ScratchDir& TestDir()
{
	static const velmo_test::ScratchDir dir("velmo-shell");
	return dir;
}
}

void ShellTestSetUp()
{
	static const bool bOnce = [] {
		const QString root = ShellTestDir();
		qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
		qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
		qputenv("HOME", (root + "/home").toUtf8());
		QDir().mkpath(root + "/home");
		return true;
	}();
	(void)bOnce;
	// The program sets the module switches before any manager is made.
	CGeneralBaseStd::SetModuleDeck(TRUE);
	CGeneralBaseStd::SetModuleTUGirder(TRUE);
	if (QApplication::instance() == nullptr)
		new QApplication(g_argc, g_argv);
	AfxSetUserDataFolder((ShellTestDir() + "/user").toUtf8().constData());
	// The program's profile says the environment was set up, so that no
	// first-run options sheet opens in a test.
	DelvoUseAppEnvProfile("MorvekIT", "Velmo2010");
	CEnvRegist().SaveEnvInt(0, 1);
	AfxClearRecordedMessages();
	AfxSetMessageBoxHandler(nullptr);
}

QString ShellTestDir() { return QString::fromStdString(TestDir().Path().string()); }

QByteArray ReadBytes(const QString& path)
{
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QByteArray();
	return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
	QFile f(path);
	if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
		f.write(bytes);
}

void MakeSampleBridge(CVelmoDoc* pDoc)
{
	CDararIzidurApp* pBridge = pDoc->m_pDataManage->GetBridge();
	pBridge->m_sNameBridge = "시험교";
	pBridge->m_nQtyJigan = 3;
	pBridge->m_dLengthJigan[0] = 40000.0;
	pBridge->m_dLengthJigan[1] = 50000.0;
	pBridge->m_dLengthJigan[2] = 40000.0;
	pBridge->MakeGirder(4, TRUE);
}
