#include <mfcwnd/UserFolder.h>
#include <mfcwnd/QtText.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
CString g_override;

QString Ensure(const QString& path)
{
	QDir().mkpath(path);
	return QDir::cleanPath(path);
}
}

void AfxSetUserDataFolder(LPCTSTR lpszFolder) { g_override = lpszFolder ? lpszFolder : ""; }

CString AfxGetUserDataFolder()
{
	QString base;
	if (!g_override.IsEmpty())
		base = QStr(g_override);
	else if (qEnvironmentVariableIsSet("VELMO_USER_DIR"))
		base = qEnvironmentVariable("VELMO_USER_DIR");
	else
		base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/MorvekIT/Velmo2010";
	return CString(Ensure(base).toUtf8().constData());
}

CString AfxGetUserDataFile(LPCTSTR lpszName)
{
	CString path = AfxGetUserDataFolder();
	path += "/";
	path += lpszName ? lpszName : "";
	return path;
}

CString AfxGetTempPictureFolder()
{
	QString dir = QStr(AfxGetUserDataFolder()) + "/TempPictures";
	return CString(Ensure(dir).toUtf8().constData());
}

int AfxDeleteTempPictures()
{
	QDir dir(QStr(AfxGetTempPictureFolder()));
	int n = 0;
	for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden))
		if (QFile::remove(fi.absoluteFilePath()))
			++n;
	return n;
}

CString AfxGetShippedDataFolder()
{
	if (qEnvironmentVariableIsSet("VELMO_DATA_DIR"))
		return CString(qEnvironmentVariable("VELMO_DATA_DIR").toUtf8().constData());
	QStringList candidates;
	if (QCoreApplication::instance() != nullptr)
		candidates << QCoreApplication::applicationDirPath() + "/../data" << QCoreApplication::applicationDirPath() + "/data";
	if (qEnvironmentVariableIsSet("VELMO_SOURCE_DIR"))
		candidates << qEnvironmentVariable("VELMO_SOURCE_DIR") + "/data";
#ifdef VELMO_SOURCE_DATA_DIR
	candidates << QStringLiteral(VELMO_SOURCE_DATA_DIR);
#endif
	for (const QString& c : candidates)
		if (QFileInfo(c).isDir())
			return CString(QDir::cleanPath(QFileInfo(c).absoluteFilePath()).toUtf8().constData());
	return CString();
}
