#include "common/ui/ErrorBox.h"

#include <mfc/ProcessLocal.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

// The logging switch and the last box's text, once per process: every
// shared library of the program carries its own copy of this code.  The
// type has external linkage, so every copy names the same type.
struct ErrorBoxState
{
	std::atomic<bool> bLogExceptions{ false };
	std::mutex boxLock;
	CString sBoxText;
};

namespace
{

// The exception's own text is taken into a buffer of this size.
const UINT kErrorTextSize = 1024;

ErrorBoxState& State()
{
	return AfxProcessLocal<ErrorBoxState>("common.ErrorBox");
}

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
	State().bLogExceptions.store(bOn != FALSE);
}

BOOL IsExceptionLogging()
{
	return State().bLogExceptions.load();
}

CString GetLastErrorBoxText()
{
	ErrorBoxState& state = State();
	std::lock_guard<std::mutex> lock(state.boxLock);
	return state.sBoxText;
}

void ShowMfcErrorMessage(CException* e, LPCSTR lpszSourceFile, int nLine)
{
	CString sText;
	sText.Format("Modul: %s / Line: %i\nMsg:%s", lpszSourceFile != nullptr ? lpszSourceFile : "", nLine,
	             ErrorText(e));
	{
		ErrorBoxState& state = State();
		std::lock_guard<std::mutex> lock(state.boxLock);
		state.sBoxText = sText;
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
