#include <mfc/AfxMessage.h>

#include <mutex>

namespace {
struct MessageState {
  std::mutex mutex;
  CString appName = "Velmo2010";
  AfxMessageBoxHandler handler;
  std::vector<AfxRecordedMessage> recorded;
};
MessageState& State() {
  static MessageState s;
  return s;
}
}  // namespace

LPCTSTR AfxGetAppName() {
  MessageState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.appName.GetString();
}

void AfxSetAppName(LPCTSTR lpszAppName) {
  MessageState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.appName = lpszAppName;
}

int AfxDefaultMessageBoxAnswer(UINT nType) {
  static const int kButtons[][3] = {
      {IDOK, IDOK, IDOK},              // MB_OK
      {IDOK, IDCANCEL, IDCANCEL},      // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},    // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},         // MB_YESNOCANCEL
      {IDYES, IDNO, IDNO},             // MB_YESNO
      {IDRETRY, IDCANCEL, IDCANCEL}};  // MB_RETRYCANCEL
  UINT type = nType & MB_TYPEMASK;
  if (type >= sizeof kButtons / sizeof kButtons[0]) type = 0;
  UINT def = (nType & MB_DEFMASK) >> 8;
  if (def > 2) def = 0;
  return kButtons[type][def];
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  (void)nIDHelp;
  MessageState& s = State();
  AfxMessageBoxHandler handler;
  CString caption;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    handler = s.handler;
    caption = s.appName;
    if (!handler) {
      s.recorded.push_back(AfxRecordedMessage{CString(lpszText), caption, nType});
      return AfxDefaultMessageBoxAnswer(nType);
    }
  }
  return handler(CString(lpszText), caption, nType);
}

int AfxMessageBoxCaption(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
  MessageState& s = State();
  AfxMessageBoxHandler handler;
  const CString caption(lpszCaption);
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    handler = s.handler;
    if (!handler) {
      s.recorded.push_back(AfxRecordedMessage{CString(lpszText), caption, nType});
      return AfxDefaultMessageBoxAnswer(nType);
    }
  }
  return handler(CString(lpszText), caption, nType);
}

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler) {
  MessageState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  AfxMessageBoxHandler old = std::move(s.handler);
  s.handler = std::move(handler);
  return old;
}

std::vector<AfxRecordedMessage> AfxGetRecordedMessages() {
  MessageState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.recorded;
}

void AfxClearRecordedMessages() {
  MessageState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.recorded.clear();
}
