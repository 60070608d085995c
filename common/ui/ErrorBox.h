#pragma once
// Report of a caught class-library exception: a message box with the
// source position, and an optional log file of such exceptions.  Handlers
// follow one pattern:
//     if (IsExceptionLogging()) LogExceptionMessage(e);
//     ShowMfcErrorMessage(e, __FILE__, __LINE__);

#include <mfc/Afx.h>

// Shows "Modul: <file> / Line: <line>\nMsg:<error text>" with the caption
// "MFC-Error" and the error icon.  The exception is not deleted here.
void ShowMfcErrorMessage(CException* e, LPCSTR lpszSourceFile, int nLine);
// "ERROR: <error text>" to the log; the result of WriteLogLine.
BOOL LogExceptionMessage(CException* e);
// One line "dd.mm.yyyy HH:MM:SS - <text>" appended to "<application>.log"
// in the current directory.  TRUE without writing while logging is off;
// FALSE when the file cannot be opened or written.
BOOL WriteLogLine(LPCSTR lpszText);

// The process-wide logging switch, off at start.
void SetExceptionLogging(BOOL bOn);
BOOL IsExceptionLogging();
// The text of the last error box.
CString GetLastErrorBoxText();
