#include "common/ui/ErrorBox.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace
{

// The exception's own text is taken into a buffer of this size.
const UINT kErrorTextSize = 1024;

std::atomic<bool> g_bLogExceptions(false);
std::mutex g_boxLock;
CString g_sBoxText;

CString ErrorText(CException* e)
{
	char szError[kErrorTextSize] = {};
	if (e != nullptr)
		e->GetErrorMessage(szError, kErrorTextSize);
	szError[kErrorTextSize - 1] = '\0';
	return CString(szError);
}

} // namespace

void SetExceptionLogging(BOOL bOn)
{
	g_bLogExceptions.store(bOn != FALSE);
}

BOOL IsExceptionLogging()
{
	return g_bLogExceptions.load();
}

CString GetLastErrorBoxText()
{
	std::lock_guard<std::mutex> lock(g_boxLock);
	return g_sBoxText;
}

void ShowMfcErrorMessage(CException* e, LPCSTR lpszSourceFile, int nLine)
{
	CString sText;
	sText.Format("Modul: %s / Line: %i\nMsg:%s", lpszSourceFile != nullptr ? lpszSourceFile : "", nLine,
	             ErrorText(e));
	{
		std::lock_guard<std::mutex> lock(g_boxLock);
		g_sBoxText = sText;
	}
	AfxMessageBoxCaption(sText, "MFC-Error", MB_OK | MB_ICONERROR);
}

BOOL LogExceptionMessage(CException* e)
{
	const CString sLine = "ERROR: " + ErrorText(e);
	return WriteLogLine(sLine);
}

BOOL WriteLogLine(LPCSTR lpszText)
{
	if (!IsExceptionLogging())
		return TRUE;
	CString sName;
	sName.Format("%s.log", AfxGetAppName());
	std::FILE* fp = std::fopen(sName, "ab");
	if (fp == nullptr)
		return FALSE;

	char szTime[64] = {};
	const std::time_t now = std::time(nullptr);
	std::tm local = {};
	localtime_r(&now, &local);
	std::strftime(szTime, sizeof szTime, "%d.%m.%Y %H:%M:%S", &local);
	// The log has always been a text file with CR LF line ends.
	CString sLine;
	sLine.Format("%s - %s\r\n", szTime, lpszText != nullptr ? lpszText : "");
	const size_t nWritten = std::fwrite(sLine.GetString(), 1, static_cast<size_t>(sLine.GetLength()), fp);
	const bool bClosed = std::fclose(fp) == 0;
	return nWritten == static_cast<size_t>(sLine.GetLength()) && bClosed;
}
