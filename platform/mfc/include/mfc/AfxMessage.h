#pragma once
// The program's registered name and the message box.  AfxMessageBox goes to
// the handler the program installs (a window in the program); with no
// handler the message is recorded in a process-wide list (tests and batch
// runs) and the box's default button is the answer.  It never waits for
// standard input.

#include <mfc/AfxTypes.h>
#include <mfc/String.h>

#include <functional>
#include <vector>

LPCTSTR AfxGetAppName();
void AfxSetAppName(LPCTSTR lpszAppName);

// Returns IDOK, IDCANCEL, IDYES, IDNO ... as the class library does.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// A box with a caption of its own instead of the program's name (the
// window system's message box without an owner window).
int AfxMessageBoxCaption(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType = MB_OK);

typedef std::function<int(const CString& text, const CString& caption, UINT nType)> AfxMessageBoxHandler;
// Installs the handler (an empty one removes it); returns the previous one.
AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);

struct AfxRecordedMessage {
  CString text;
  CString caption;
  UINT nType;
};
std::vector<AfxRecordedMessage> AfxGetRecordedMessages();
void AfxClearRecordedMessages();
// The answer a box of this type gives when nobody chooses: its default button.
int AfxDefaultMessageBoxAnswer(UINT nType);
