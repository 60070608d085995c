#include "Velmo2010/shell/UpdateCheck.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/WinApp.h>

#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <mutex>
#include <thread>

namespace
{
const char kBuildTag[] = "Last Build:";
constexpr int kBuildTagLength = 11;
constexpr int kBuildTextLength = 8;
constexpr int kNetworkTimeoutMs = 30000;

std::mutex g_mutex;
CString g_strProgramName;
CString g_strInstalled;  // taken the first time a page was read, then kept
CString g_strLatest;
BOOL g_bTaken = FALSE;

QDate StoredDate(const CString& s, const QDate& today)
{
	if (s.GetLength() != 8)
		return today;
	int y = atoi(s.Left(4)), m = atoi(s.Mid(4, 2)), d = atoi(s.Mid(6, 2));
	// A day beyond the month's end names the day as many days into the next month.
	QDate first(y, m, 1);
	if (!first.isValid())
		return today;
	return first.addDays(d - 1);
}

CString Profile(LPCTSTR section, LPCTSTR entry)
{
	if (CWinApp* app = AfxGetApp())
		return app->GetProfileString(section, entry, "");
	return CString();
}
}

BOOL DecideUpdateCheck(int nMode, const QDate& today, const CString& sLastRunDate, CString& sNewDate)
{
	QDate base = StoredDate(sLastRunDate, today);
	int nWait = 0;
	switch (nMode)
	{
	case UPDATE_CHECK_ALWAYS:
	case UPDATE_CHECK_STARTUP: return TRUE;
	case UPDATE_CHECK_DAILY: nWait = 0; break;
	case UPDATE_CHECK_WEEKLY: nWait = 6; break;
	case UPDATE_CHECK_MONTHLY: nWait = 30; break;
	default: return FALSE;
	}
	if (today < base.addDays(nWait))
		return FALSE;
	sNewDate.Format("%4d%02d%02d", today.year(), today.month(), today.day() + 1);
	return TRUE;
}

void ScheduleUpdateCheck(LPCTSTR lpszProgramName, int nMode, CString& sNewDate)
{
	if (lpszProgramName != nullptr && *lpszProgramName != 0)
	{
		std::lock_guard<std::mutex> lock(g_mutex);
		g_strProgramName = lpszProgramName;
	}
	if (!DecideUpdateCheck(nMode, QDate::currentDate(), Profile("Settings", "LastRunDate"), sNewDate))
		return;
	if (GetUpdatePageAddress().IsEmpty())
		return;  // no server set: nothing to ask
	std::thread([]() { UpdateCheckThread(); }).detach();
}

CString GetUpdatePageAddress()
{
	CString server = Profile("Program Option", "UpdateServer");
	server.Trim();
	if (server.IsEmpty())
		return server;
	while (server.Right(1) == "/")
		server = server.Left(server.GetLength() - 1);
	CString no = Profile("Program Option", "UpdateProgramNo");
	CString page;
	page.Format("%s/22-download/getversion.asp?no=%d&btable=pds_delvo", (LPCTSTR)server, atoi(no));
	return page;
}

CString ReadUpdatePage(const CString& sAddress)
{
	QUrl url(QStr(sAddress));
	QByteArray bytes;
	if (url.isLocalFile() || url.scheme().isEmpty())
	{
		// A local page: the query is not part of the file's name.
		QFile f(url.isLocalFile() ? url.toLocalFile() : QStr(sAddress).section('?', 0, 0));
		if (!f.open(QIODevice::ReadOnly))
			return CString();
		bytes = f.readAll();
	}
	else
	{
		QNetworkAccessManager nam;
		QNetworkRequest req(url);
		req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
		QNetworkReply* reply = nam.get(req);
		QEventLoop loop;
		QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
		QTimer::singleShot(kNetworkTimeoutMs, &loop, &QEventLoop::quit);
		loop.exec();
		if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
			bytes = reply->readAll();
		reply->abort();
		reply->deleteLater();
	}
	// The lines are joined without their line ends.
	bytes.replace("\r", "");
	bytes.replace("\n", "");
	return CString(bytes.constData());
}

BOOL CompareUpdatePage(const CString& sPage, const CString& sInstalled, CString& sCurrent, CString& sNew)
{
	if (sPage.Left(kBuildTagLength) != kBuildTag)
		return FALSE;
	std::lock_guard<std::mutex> lock(g_mutex);
	if (!g_bTaken)
	{
		g_strInstalled = sInstalled;
		g_strLatest = sPage.Mid(kBuildTagLength, kBuildTextLength);
		g_bTaken = TRUE;
	}
	if (g_strInstalled == g_strLatest)
		return FALSE;
	if (g_strInstalled.IsEmpty())
		g_strInstalled = "Version Information is not found.";
	sCurrent = g_strInstalled;
	sNew = g_strLatest;
	return TRUE;
}

BOOL UpdateCheckThread()
{
	CString address = GetUpdatePageAddress();
	if (address.IsEmpty())
		return FALSE;
	CString page = ReadUpdatePage(address);
	CString cur, latest;
	if (!CompareUpdatePage(page, Profile("Settings", "BuildVersion"), cur, latest))
		return FALSE;
	CWnd* pMain = AfxGetMainWnd();
	if (pMain == nullptr)
		return FALSE;
	return pMain->PostMessage(WM_REGMSG_SHOW_UPDATEDLG, (WPARAM)&GetUpdateCurrentBuild(), (LPARAM)&GetUpdateNewBuild());
}

const CString& GetUpdateCurrentBuild() { return g_strInstalled; }
const CString& GetUpdateNewBuild() { return g_strLatest; }

CString GetZelpaDirectory()
{
	QSettings s("MorvekIT", "Zelpa");
	return CStr(s.value("Afx Directory/Fixed Directory").toString().left(200));
}

void ResetUpdateCheckState()
{
	std::lock_guard<std::mutex> lock(g_mutex);
	g_strInstalled.Empty();
	g_strLatest.Empty();
	g_bTaken = FALSE;
}
