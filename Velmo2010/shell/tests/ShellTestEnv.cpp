#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfcwnd/UserFolder.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{
QTemporaryDir* g_dir = nullptr;
int g_argc = 1;
char g_arg0[] = "VelmoShell_tests";
char* g_argv[] = {g_arg0, nullptr};
}

void ShellTestSetUp()
{
	if (g_dir == nullptr)
	{
		g_dir = new QTemporaryDir();
		qputenv("XDG_CONFIG_HOME", (g_dir->path() + "/config").toUtf8());
		qputenv("XDG_DATA_HOME", (g_dir->path() + "/data").toUtf8());
		qputenv("HOME", (g_dir->path() + "/home").toUtf8());
		QDir().mkpath(g_dir->path() + "/home");
	}
	if (QApplication::instance() == nullptr)
		new QApplication(g_argc, g_argv);
	AfxSetUserDataFolder((g_dir->path() + "/user").toUtf8().constData());
	AfxClearRecordedMessages();
	AfxSetMessageBoxHandler(nullptr);
}

QString ShellTestDir() { return g_dir->path(); }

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
